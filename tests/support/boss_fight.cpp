/*
 * Sets one boss against a soldier who cannot be worn down, and measures what the boss does to him.
 * Running goes through RunUntil, which adds up the soldier's losses and heals him at every frame,
 * so stepping the battle by other means leaves harm uncounted until the next run. Single attacks
 * are staged with fixed places and measured, while the long runs move the soldier about at random
 * and watch where the boss goes.
 */
#include "support/boss_fight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "base/random.h"
#include "drive/body_depth.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/graphs/condition_graph.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"

namespace zy {

BossFight::BossFight(EnemyType type, const std::string& scene, EDifficultMode difficulty)
    : Battle({.scene = scene, .withoutMission = true}) {
    constexpr int MORE_THAN_ANY_BLOW = 1000000;
    Step(2);  // he is protected for that long after he appears
    Soldier().SetMaxHp(MORE_THAN_ANY_BLOW);
    Soldier().SetHp(MORE_THAN_ANY_BLOW);
    Profile().SetSelectedDifficultMode(difficulty);  // the arena has chosen normal
    // The cast to a reference throws if the type is not a boss. The difficulty is set by now, so
    // he is spawned under it.
    mBoss = dynamic_cast<EnemyBoss&>(Spawn(type, Scene::FindWithTag(TagName::BOSS_SPAWN_POINT)->Position()));
}

bool BossFight::RunUntil(const std::function<bool()>& holds, float limitSeconds) {
    const auto healAndAsk = [&] {
        // Counted before the condition is asked, so a blow that lands in the very frame that ends
        // the run is included.
        mHarm += Soldier().MaxHp() - Soldier().Hp();
        Soldier().SetHp(Soldier().MaxHp());
        return holds();
    };
    return StepUntil(healAndAsk, limitSeconds);
}

bool BossFight::RunUntilIn(const EnemyState& state, float limitSeconds) {
    return RunUntil([&] { return mBoss->IsIn(state); }, limitSeconds);
}

void BossFight::Run(float seconds) {
    std::ignore = RunUntil([] { return false; }, seconds);
}

void BossFight::PlaceSoldier(Vector3 position) { Soldier().SetPosition(position); }

void BossFight::Start(EnemyState& state, Vector3 bossPosition) {
    mBoss->SetState(Enemy::IDLE_STATE());
    mBoss->PlayAnimationWithoutBlend("idle", WrapMode::Loop);
    mBoss->CreateNavMeshAgent();
    mBoss->SetPosition(bossPosition);
    // Turning is switched off, so he keeps the direction that LookAtPointHorizontalAtOnce gives
    // him. That needs his new position, and the state comes last so that it begins with place,
    // target and facing settled.
    mBoss->SetCanTurn(false);
    mBoss->ChangeTarget(Soldier());
    mBoss->LookAtPointHorizontalAtOnce(Soldier().GetPosition());
    mBoss->SetState(state);
}

void BossFight::Wound(float share) {
    // The share is of full health, not of what is left.
    DamageProperty hit(Soldier(), ToInt(mBoss->MaxHp() * share));
    mBoss->HitEnemy(Soldier(), hit);
}

int BossFight::TakeHarm() { return std::exchange(mHarm, 0); }

int BossFight::HarmOf(const Blow& blow, const EnemyState& rest, float height, const std::function<void()>& prepare) {
    constexpr float SOLDIER_Z = -15;
    PlaceSoldier({0, 0.1f, SOLDIER_Z});
    // The distance is taken along z: 5 puts the boss at -10, with the soldier at -15.
    Start(blow.attack, {0, height, blow.distance + SOLDIER_Z});
    if (prepare) prepare();
    // Drops what was counted before the attack, including late harm from the blow before it.
    TakeHarm();
    EXPECT_TRUE(RunUntilIn(rest));
    const int harm = TakeHarm();
    // Gives leftovers of the attack two seconds to run out before the next one is staged.
    mBoss->SetState("CoopLongIdle");
    Run(2);
    return harm;
}

void BossFight::ExpectEachHurts(std::initializer_list<Blow> blows, const EnemyState& rest,
                               const std::function<void()>& prepare) {
    constexpr int MOST = 1000;
    for (const Blow& blow : blows) {
        const int harm = HarmOf(blow, rest, 0, prepare);
        // The boss's own parameters give the least a hit may do. The upper limit shows up a blow
        // that is counted over and over.
        EXPECT_GE(harm, mBoss->mBossParameter->GetDamage(blow.damageIndex))
            << "attack " << blow.damageIndex << " from " << blow.distance;
        EXPECT_LE(harm, MOST) << "attack " << blow.damageIndex << " from " << blow.distance;
    }
}

void BossFight::Endure(float seconds, float half, float patience) {
    // Keeps the soldier at least one unit inside the square's edge.
    const float reach = half - 1;
    for (const float end = Time::Now() + seconds; Time::Now() < end;) {
        PlaceSoldier({Random::Range(-reach, reach), 0.1f, Random::Range(-reach, reach)});
        Run(Random::Range(2.0f, 8.0f));
        const Vector3 at = mBoss->GetPosition();
        ASSERT_TRUE(std::abs(at.x) < half && std::abs(at.z) < half && at.y > -1) << at.x << " " << at.y << " " << at.z;
        // A boss who stays too long in one state is stuck. This is asked only between runs of 2 to
        // 8 seconds, so it may be noticed that much later.
        ASSERT_LT(Time::Now() - mBoss->StateStartTime, patience) << "node " << int{mBoss->mConditionState->ID};
    }
}

testing::AssertionResult BossFight::Visits(std::set<int> nodes, float half) {
    constexpr int MOST_PLACES = 400;
    const auto noteAndAsk = [&] {
        // The set is a copy that shrinks with each node seen, so a failure can print the ones
        // still missing.
        nodes.erase(mBoss->mConditionState->ID);
        return nodes.empty();
    };
    for (int place = 0; place < MOST_PLACES; ++place) {
        PlaceSoldier({Random::Range(1 - half, half - 1), 0.1f, Random::Range(1 - half, half - 1)});
        if (RunUntil(noteAndAsk, Random::Range(4.0f, 20.0f))) return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "never in " << testing::PrintToString(nodes);
}

BossFight::Rim BossFight::AtTheRim(float seconds, float nearest, float farthest) {
    const Ref<CharacterController> body = mBoss->GetCharacterController();
    const Vector3 middle{0, 1, 0};
    Rim rim;
    const auto feel = [&] {
        rim.deepest = std::max(rim.deepest, BodyDepthInWalls(*body));
        const Object& boss = *mBoss->GetObject();
        if (StandsOrHangs(boss) && Physics::Linecast(middle, BodyMiddle(boss), PhysicsLayer::WALKER_WALLS)) ++rim.beyond;
        // Never true, so each run lasts its full time and every frame is felt.
        return false;
    };
    bool wounded = false;
    for (const float end = Time::Now() + seconds; Time::Now() < end;) {
        const float heading = Random::Range(0.0f, 360.0f), distance = Random::Range(nearest, farthest);
        PlaceSoldier(Quaternion::Euler(0, heading, 0) * Vector3::FORWARD * distance + Vector3::UP * 0.1f);
        std::ignore = RunUntil(feel, Random::Range(2.0f, 8.0f));
        // The exchange is reached only in the second half and lets the wound through once. Over 60
        // seconds it falls at the end of the first run that passes 30, so the rim is tried both
        // before and after it.
        if (Time::Now() > end - seconds / 2 && !std::exchange(wounded, true)) Wound(0.5f);
    }
    // The boss must survive the wound, or the second half would have measured a dead one.
    EXPECT_TRUE(wounded && mBoss->Hp() > 0);
    return rim;
}

}  // namespace zy
