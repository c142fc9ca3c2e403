// How the Dead Eye gets up to the ceiling, moves there, and comes down again.
#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "game/bosses/boss_moves.h"
#include "game/bosses/dead_eye/dead_eye.h"
#include "game/bosses/dead_eye/dead_eye_parameter.h"
#include "game/enemies/enemy_state.h"
#include "game/frame/game_app.h"
#include "game/frame/physics_layer.h"
#include "game/fx/audio_name.h"
#include "game/profile/achievement_state.h"
#include "game/profile/user_state.h"

namespace zy {
namespace {

using Tuning = DeadEyeParameter;

constexpr float SHADOW_GROWTH = 2;  // of its scale, a second
constexpr const char* ROOF_RUN = "roof_run";

// Leaves `point` as it was when there is no such surface. The ray starts a little up, to find the floor underfoot too.
void FindSurface(const Enemy& enemy, Vector3 direction, int layer, const char* complaint, Vector3& point) {
    constexpr float REACH = 50;
    if (const auto hit =
            Physics::Raycast({enemy.GetPosition() + Vector3::UP * 0.5f, direction}, REACH, MaskOf(layer))) {
        point = hit->point;
    } else {
        LogError("{}", complaint);
    }
}

// Sets the height directly, so the states that call it stop the nav agent in Start.
void SetHeight(Enemy& enemy, float height) { enemy.SetPosition(enemy.GetPosition().WithY(height)); }

void ReportPositionWhenDue(Enemy& enemy) {
    if (GameUnit::IsMasterPlayer() && enemy.TakePositionReportTurn()) enemy.SendStateChangeRequest();
}

// It leaves its shadow behind on the floor.
class DeadEyeUpState : public EnemyState {
public:
    // What begins here ends in DeadEyeDropState::End: hanging from the ceiling, and the shadow
    // without a parent. The climb has to be followed in the end by a state built on that one, or
    // both remain.
    void Start(Enemy& enemy) override {
        PlayOnce(enemy, "roof_up");
        enemy.StopNavMesh();
        MyData& data = GetData<MyData>(enemy);
        data.Speed = Tuning::ROOF_UP_SPEED;
        FindSurface(enemy, Vector3::UP, PhysicsLayer::WALL_AGAINST_PALYER, "No roof", data.Position);
        DeadEye::Of(enemy).GroundRoofStartTime = Time::Now();
        DeadEye::Of(enemy).HangsFromTheCeiling(true);
        enemy.Shadow->SetParent(nullptr);
    }

    void Update(Enemy& enemy, float deltaTime) override {
        constexpr float PUSH_ENDS = 0.6f;
        // Still on the floor for the first 0.385 of the clip, and at rest once the ceiling is
        // reached.
        if (enemy.CurrentAnimTime < Tuning::ROOF_UP_TIME || IsFinish(enemy)) return;
        MyData& data = GetData<MyData>(enemy);
        // 50 units a second until 0.6 of the clip, then the speed in the data. That one has been
        // falling during the push too, so after a push of half a second the climb goes on at 25.
        const float speed =
            enemy.CurrentAnimTime <= PUSH_ENDS ? Tuning::ROOF_UP_SPEED + Tuning::ROOF_UP_EXTRA_SPEED : data.Speed;
        // Clamped to the ceiling's exact height, which is what IsFinish waits for.
        SetHeight(enemy, std::min(enemy.GetPosition().y + speed * deltaTime, data.Position.y));
        data.Speed -= Tuning::ROOF_UP_DECELERATE * deltaTime;

        // Kept at 0 or above, as a negative scale would turn the shadow inside out.
        const float shadow = std::max(enemy.Shadow->LocalScale().x - SHADOW_GROWTH * deltaTime, 0.0f);
        enemy.Shadow->SetLocalScale(Vector3::ONE * shadow);
    }

    void End(Enemy& enemy) override {
        DeadEye::Of(enemy).SetShadow(false);
        enemy.PlaySound(AudioName::DEADEYE_ROOF_DOWN);
    }

    bool IsFinish(GameUnit& unit) override { return unit.GetPosition().y >= GetData<MyData>(unit).Position.y; }

private:
    struct MyData : GameUnitStateData {
        float Speed = 0;
        Vector3 Position;  // on the ceiling
    };
};

class DeadEyeRoofRockAttackState : public EnemyPlayAnimState {
public:
    DeadEyeRoofRockAttackState() : EnemyPlayAnimState("roof_rockAttack", true) {}
};

class DeadEyeRoofIdleState : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        constexpr float SHORT_IDLE = 0.2f;
        enemy.PlayAnimation("roof_idle", WrapMode::Loop);
        // 0.2 seconds in about three draws of ten, otherwise the entry for the mind state.
        GetData<MyData>(enemy).time = Random::Value() <= Tuning::ROOF_IDLE_TIME_SHORT_CHANCE
                                          ? SHORT_IDLE
                                          : At(Tuning::ROOF_IDLE_TIME, DeadEye::Of(enemy).GetMindStateInt());
    }

    // The clip loops, so the end is told by seconds and not by a share of it.
    bool IsFinish(GameUnit& unit) override { return Time::Now() - unit.StateStartTime > GetData<MyData>(unit).time; }

private:
    struct MyData : GameUnitStateData {
        float time = 0;
    };
};

// A slow shuffle away from the target, between two lasers.
class DeadEyeRoofMoveBackState : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        constexpr float SPEED = Tuning::ROOF_RUN_BACK_TIME;
        enemy.PlayAnimation(ROOF_RUN, WrapMode::Loop);
        const Vector3 away = (enemy.GetPosition() - enemy.GetTargetPosition()).Flat();
        // The offset isn't normalised, so it grows with the distance: from 10 units away the goal
        // lies 10 * 0.64 = 6.4 units further out.
        enemy.MoveToward(enemy.GetPosition() + away * (SPEED * Tuning::ROOF_RUN_BACK_TIME), SPEED);
        enemy.SetCanTurn(true);
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override { ReportPositionWhenDue(enemy); }

    void End(Enemy& enemy) override {
        // The goal may not have been reached yet, and the agent must not go on walking to it in
        // the next state.
        enemy.StopNavMesh();
        enemy.PlaySound(AudioName::DEADEYE_ROOF_DOWN);
    }
};

// Runs to above the target.
class DeadEyeRoofCatchState : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        enemy.PlayAnimation(ROOF_RUN, WrapMode::Loop);
        enemy.StartCatching();
        enemy.UpdateNavMeshInDash(true, Tuning::ROOF_RUN_SPEED);
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        enemy.UpdateNavMeshInDash(false, Tuning::ROOF_RUN_SPEED);
        ReportPositionWhenDue(enemy);
    }

    // EnemyBoss loops the run sound in StartCatching and stops it in EndCatching, so the two calls
    // have to stay a pair.
    void End(Enemy& enemy) override { enemy.EndCatching(); }
};

// What a pounce and a fall have in common: straight down, onto a shadow that grows.
class DeadEyeDropState : public EnemyState {
public:
    // Both kinds of drop call this right after starting their clip, since it finds the floor that
    // Drop, Altitude and HasLanded measure from.
    void Start(Enemy& enemy) override {
        constexpr float SHADOW_LIFT = 0.2f;
        enemy.StopNavMesh();
        MyData& data = GetData<MyData>(enemy);
        data.SpawnVFX = false;
        FindSurface(enemy, Vector3::DOWN, PhysicsLayer::FLOOR, "No ground", data.Position);
        DeadEye::Of(enemy).SetShadow(true);
        // A little above the floor, so that the two surfaces don't flicker through each other.
        enemy.Shadow->SetPosition(data.Position + Vector3::UP * SHADOW_LIFT);
    }

    // Puts back what the climb changed. The parent comes before the pose, because the pose is
    // local to it; the full scale is set even if the drop was cut short before the shadow had
    // grown.
    void End(Enemy& enemy) override {
        DeadEye& boss = DeadEye::Of(enemy);
        boss.HangsFromTheCeiling(false);
        boss.Shadow->SetParent(boss.GetObject());
        boss.Shadow->SetLocalPose({0, boss.ShadowLocalY, 0}, {}, Vector3::ONE * boss.ShadowScale);
    }

protected:
    struct MyData : GameUnitStateData {
        Vector3 Position;  // on the floor
        bool SpawnVFX = false;
    };

    float Altitude(GameUnit& unit) const { return unit.GetPosition().y - GetData<MyData>(unit).Position.y; }
    bool HasLanded(GameUnit& unit) const { return Altitude(unit) <= 0; }

    void Drop(Enemy& enemy, float deltaTime) const {
        const float floor = GetData<MyData>(enemy).Position.y;
        // Stops exactly on the floor, so that HasLanded turns true. At 55 units a second a frame
        // of 0.02 seconds takes off 1.1 units.
        SetHeight(enemy, std::max(enemy.GetPosition().y - Tuning::ROOF_DOWN_SPEED * deltaTime, floor));
        const float shadow = enemy.Shadow->LocalScale().x + SHADOW_GROWTH * deltaTime;
        enemy.Shadow->SetLocalScale(Vector3::ONE * std::min(shadow, DeadEye::Of(enemy).ShadowScale));
    }
};

class DeadEyeDownState : public DeadEyeDropState {
public:
    void Start(Enemy& enemy) override {
        PlayOnce(enemy, "roof_down");
        DeadEyeDropState::Start(enemy);
        DeadEye& boss = DeadEye::Of(enemy);
        boss.GroundRoofStartTime = Time::Now();
        boss.ResetAttack(boss.mSkill.DownAttackSkill);
    }

    void Update(Enemy& enemy, float deltaTime) override {
        constexpr float DUST_ALTITUDE = 16;
        // Landing is tested before and after Drop, so the sound comes once, in the frame of
        // landing.
        if (!HasLanded(enemy) && enemy.CurrentAnimTime >= Tuning::ROOF_DOWN_TIME) {
            Drop(enemy, deltaTime);
            if (HasLanded(enemy)) enemy.PlaySound(AudioName::DEADEYE_ROOF_DOWN);
        }
        // Dust rises 16 units before the floor, about 0.29 seconds ahead of the landing at 55
        // units a second; SpawnVFX keeps it to one cloud.
        if (MyData& data = GetData<MyData>(enemy); !data.SpawnVFX && Altitude(enemy) <= DUST_ALTITUDE) {
            data.SpawnVFX = true;
            Instantiate("ZY2_Effect/B2_Dash01_smoke", data.Position);
        }
        enemy.CheckHit2(DeadEye::Of(enemy).mSkill.DownAttackSkill);
    }

    // On a short drop the clip outlasts the fall, and on a long one the fall may outlast the clip;
    // both have to be over.
    bool IsFinish(GameUnit& unit) override { return HasLanded(unit) && unit.CurrentAnimTime >= 1; }
};

class DeadEyeRoofFallState : public DeadEyeDropState {
public:
    void Start(Enemy& enemy) override {
        PlayOnce(enemy, "roof_fall");
        DeadEyeDropState::Start(enemy);
    }

    void Update(Enemy& enemy, float deltaTime) override {
        constexpr float LETS_GO = 0.2f;
        if (enemy.CurrentAnimTime >= LETS_GO) Drop(enemy, deltaTime);
        // Death waits for the floor, so that the body doesn't collapse in mid-air. Below 1 is the
        // same limit at which EnemyBoss::OnHit leaves off flinching.
        if (HasLanded(enemy) && enemy.Hp() < 1) enemy.SetState(DeadEye::DEAD_EYE_ROOF_DEAD_STATE());
    }

    void End(Enemy& enemy) override {
        // If the fall is broken off in mid-air, this still leaves the boss on the floor, ready for
        // the states of the ground.
        SetHeight(enemy, GetData<MyData>(enemy).Position.y);
        DeadEyeDropState::End(enemy);
        enemy.PlaySound(AudioName::DEADEYE_ROOF_DOWN);
    }

    bool IsFinish(GameUnit& unit) override { return HasLanded(unit); }
};

class DeadEyeRoofDeadState : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        DeadEye::Of(enemy).Collapse("roof_dead");
        GameApp::GetInstance().GetUserState().Achievement->CheckAchievement_RoofKill();
    }

    // Waits for the timer that Collapse has started.
    void Update(Enemy& enemy, float /*deltaTime*/) override { enemy.DoDead(); }
};

}  // namespace

EnemyState& DeadEye::DEAD_EYE_UP_STATE() { return SharedState<DeadEyeUpState>(); }
EnemyState& DeadEye::DEAD_EYE_ROOF_ROCK_ATTACK_STATE() { return SharedState<DeadEyeRoofRockAttackState>(); }
EnemyState& DeadEye::DEAD_EYE_ROOF_IDLE_STATE() { return SharedState<DeadEyeRoofIdleState>(); }
EnemyState& DeadEye::DEAD_EYE_ROOF_CATCH_STATE() { return SharedState<DeadEyeRoofCatchState>(); }
EnemyState& DeadEye::DEAD_EYE_ROOF_MOVE_BACK_STATE() { return SharedState<DeadEyeRoofMoveBackState>(); }
EnemyState& DeadEye::DEAD_EYE_ROOF_DOWN_STATE() { return SharedState<DeadEyeDownState>(); }
EnemyState& DeadEye::DEAD_EYE_ROOF_FALL_STATE() { return SharedState<DeadEyeRoofFallState>(); }
EnemyState& DeadEye::DEAD_EYE_ROOF_DEAD_STATE() { return SharedState<DeadEyeRoofDeadState>(); }

EnemyState& DeadEye::DEAD_EYE_FALL_RECOVER_STATE() {
    // Built with a clip's name, so it keeps its own static object; SharedState is given no
    // arguments.
    static EnemyPlayAnimState state("roof_recover");
    return state;
}

}  // namespace zy
