/*
 * Tests the reach and timing of a melee swing, a unit's animation clock, and who counts as master.
 * A Dummy makes its object from the "Dummy" template, so the fixture defines that before any Dummy
 * is built. CheckHit2 goes by CurrentAnimTime, which a test either sets by hand or moves with
 * Engine::Step followed by UpdateAnimationTime.
 */
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/frame/creature_skill.h"
#include "game/frame/game_app.h"
#include "game/frame/game_unit.h"
#include "game/net/lobby.h"

namespace zy {
namespace {

class Dummy : public GameUnit {
public:
    explicit Dummy(Vector3 position = {}) { SetObject(*Instantiate("Dummy", position)); }

    bool InPlayingState() const override { return true; }
    float GetHitColliderRadius() const override { return radius; }
    // Keeps the count that comes with each hit, so a test sees both how many landed and in which
    // order.
    void OnHitTarget(GameUnit&, const CreatureSkill&, int count) override { hits.push_back(count); }

    float radius = 0;
    std::vector<int> hits;
};

class Units : public testing::Test {
protected:
    void SetUp() override {
        Resources::Define(R"(<Resources>
            <Clip path="Dummy/swing" length="1"><Wave bone="Arm" turn="20 0 0"/></Clip>
            <Clip path="Dummy/walk" length="1"><Wave bone="Arm" turn="0 20 0"/></Clip>
            <Template path="Dummy"><Animation Clips="Dummy/*"/><Object name="Arm"/></Template>
        </Resources>)");
        mSwing.CheckTime = {0.4f, 0.6f};
        mSwing.SetRadius(4);
        mSwing.SetHitRadius(1);
        mSwing.SetAngle(60);
    }

    CreatureMeleeAttackSkill mSwing;
};

TEST_F(Units, ASwingReachesItsSectorAndItsInnerCircle) {
    // The angle of 60 is the whole sector, 30 to each side: (1.5, 3) lies about 27 degrees off and
    // is hit, (2, 3) about 34 degrees off and is not, though its distance of 3.6 is within 4. The
    // target's radius shortens the way: 5.5 - 2 = 3.5. Behind the attacker only the inner circle
    // of 1 counts.
    const struct {
        Vector3 at;
        float radius;
        bool hit;
    } cases[] = {
        {{0, 0, 3.9f}, 0, true}, {{0, 0, 4.1f}, 0, false}, {{0, 0, 5.5f}, 2, true}, {{1.5f, 0, 3}, 0, true},
        {{2, 0, 3}, 0, false},   {{0, 0, -0.9f}, 0, true}, {{0, 0, -2}, 0, false},  {{0, 0, 0.2f}, 2, true},
    };
    for (const auto& place : cases) {
        Dummy attacker;
        Dummy target(place.at);
        target.radius = place.radius;
        attacker.AddToHitList(target, mSwing.Interval);
        attacker.CurrentAnimTime = 0.5f;
        attacker.CheckHit2(mSwing);
        EXPECT_EQ(attacker.HasHitEnemy(), place.hit) << place.at.x << " " << place.at.z;
    }
}

TEST_F(Units, ASwingHitsOnlyInItsWindowAndOnceInEachInterval) {
    Dummy attacker;
    Dummy target({0, 0, 2});
    // The window from 0.4 to 0.6 has room for a first hit and another 0.12 s later; a third would
    // come 0.24 s after the first, too late.
    attacker.AddToHitList(target, 0.12f);
    attacker.PlayAnimation("swing", WrapMode::ClampForever);
    while (!attacker.IsAnimationFinish()) {
        Engine::Step();
        attacker.UpdateAnimationTime();
        attacker.CheckHit2(mSwing);
    }
    EXPECT_EQ(attacker.hits, (std::vector{0, 1}));
}

TEST_F(Units, AMomentOfALoopTriggersOnceInEachRound) {
    Dummy unit;
    unit.PlayAnimation("walk", WrapMode::Loop);
    int triggers = 0;
    for (int frame = 0; frame < 200; ++frame) {
        Engine::Step();
        unit.UpdateAnimationTime();
        // 0.995 is so near the end of the clip that one frame can pass both it and the restart,
        // and the round must still count.
        triggers += unit.IsAnimationTriggered(0.995f);
    }
    EXPECT_EQ(triggers, 3);
    unit.PlayAnimation("swing", WrapMode::ClampForever);
    EXPECT_EQ(unit.CurrentAnimTime, -1);
    EXPECT_EQ(unit.LastAnimTime, -1);
}

TEST(GameUnit, DecidesWhenAloneOrMaster) {
    EXPECT_TRUE(GameUnit::IsMasterPlayer());
    // In a network game the lobby's flag decides; before this line the answer is true without it.
    GameApp::GetInstance().GetGameMode().TypeOfNetwork = NetworkType::MultiPlayer_Internet;
    EXPECT_FALSE(GameUnit::IsMasterPlayer());
    Lobby::GetInstance().IsMasterPlayer = true;
    EXPECT_TRUE(GameUnit::IsMasterPlayer());
}

}  // namespace
}  // namespace zy
