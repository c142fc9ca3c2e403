// What the Frost Stone does curled up into a boulder: its dashes and its jump.
#include "base/log.h"
#include "base/random.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/bosses/boss_dash_state.h"
#include "game/bosses/boss_moves.h"
#include "game/bosses/frost_stone/frost_stone.h"
#include "game/bosses/frost_stone/frost_stone_parameter.h"
#include "game/bosses/frost_stone/frost_stone_scripts.h"
#include "game/enemies/enemy_state.h"
#include "game/frame/animation_string.h"
#include "game/frame/physics_layer.h"
#include "game/frame/pool.h"
#include "game/fx/audio_name.h"
#include "game/net/bytes_buffer.h"

namespace zy {
namespace {

using Tuning = FrostStoneParameter;

// The floor is left out on purpose. The downward probe of the jump uses this mask to tell the top
// of a wall from ordinary ground, and Roll adds the floor for itself.
constexpr LayerMask WALLS = PhysicsLayer::WALKER_WALLS;

// Only the level stops the boulder. It would otherwise stall against a soldier, or land on his head.
void Roll(Enemy& enemy, Vector3 displacement) {
    // Callers push the boulder downwards as well as forwards, so the floor has to be in the mask
    // to hold it up.
    enemy.GetCharacterController()->Move(displacement, WALLS | MaskOf(PhysicsLayer::FLOOR));
}

// The snow and the rumble of a dash, and the ice that an armoured one leaves behind.
class Wake {
public:
    void Start(Enemy& enemy) {
        constexpr float BURST_LIFE = 4;
        // Counting from the starting place means that the first patch of ice comes 8 further on,
        // not under the boss as it sets off.
        mLastPatch = enemy.GetPosition();
        Pool::sAllocate("ZY2_Effect/B3_Dash01_smoke", enemy.GetPosition(), BURST_LIFE);
        // Unlike the burst, this smoke is taken without a lifetime, since the length of the dash
        // is not known yet. It follows the boss, and Stop must give it back.
        mSmoke = Pool::sGetInstance().Allocate("ZY2_Effect/B3_Dash02_smoke", enemy.GetPosition());
        if (mSmoke) mSmoke->AttachTo(*enemy.GetObject());
        enemy.PlaySoundLoop(AudioName::FROSTSTONE_DASH);
    }

    void LayIce(FrostStone& boss) {
        // The distance is taken straight from the last patch and not along the path. At a speed of
        // 30 an armoured boss lays one about every 0.27 seconds.
        if (!boss.HasIceArmor || SqrDistance(boss.GetPosition(), mLastPatch) < Tuning::ICE_GROUND_VFX_DISTANCE_SQR)
            return;
        mLastPatch = boss.GetPosition();
        FrostStoneIceGroundScript::Lay(boss);
    }

    void Stop(Enemy& enemy) {
        // The exchange empties mSmoke, so the same object cannot be given back twice. Deallocate
        // has to accept null, because mSmoke is empty when the pool had nothing to give.
        Pool::sGetInstance().Deallocate(std::exchange(mSmoke, nullptr));
        enemy.StopSound(AudioName::FROSTSTONE_DASH);
    }

private:
    Ref<Object> mSmoke;
    Vector3 mLastPatch;
};

// BossDashState runs the dash and calls the hooks below. This class adds the skill that hits and
// the wake, which it keeps per unit in MyData. The rumble stops as the boss begins to halt, while
// the smoke stays until End.
class StraightDashState : public BossDashState {
public:
    StraightDashState() : BossDashState(Tuning::MINIMUM_DISTANCE_BEFORE_WALL) {}

    // The wake is stopped here too, and not just in OnHalting, so a dash that is broken off leaves
    // neither smoke nor sound behind.
    void End(Enemy& enemy) override {
        BossDashState::End(enemy);
        WakeOf(enemy).Stop(enemy);
    }

protected:
    Wake& WakeOf(GameUnit& unit) const { return GetData<MyData>(unit).wake; }

private:
    struct MyData : GameUnitStateData {
        Wake wake;
    };

    const CreatureMeleeAttackSkill& DashSkill(EnemyBoss& boss) override {
        return FrostStone::Of(boss).mSkill.DashAttackSkill;
    }
    void OnRunStarted(EnemyBoss& boss) override { WakeOf(boss).Start(boss); }
    void OnHalting(EnemyBoss& boss) override { boss.StopSound(AudioName::FROSTSTONE_DASH); }
};

// Ice is laid from this hook, which FrostStoneDashMoveState leaves alone, so the move to a given
// place leaves no trail even with armour on.
class FrostStoneDashAttackState : public StraightDashState {
    void OnRunning(EnemyBoss& boss) override { WakeOf(boss).LayIce(FrostStone::Of(boss)); }
};

// Right onto the place that it was given in a twin fight.
class FrostStoneDashMoveState : public StraightDashState {
    Vector3 Commit(EnemyBoss& boss) override {
        sDashAttack dash = boss.DashAttackParameter;
        // Changed on a copy, so the boss's own parameters keep their overshoot for the next
        // ordinary dash. With 0 the aim is the place itself and not a point beyond it.
        dash.DASH_OVER_DISTANCE = 0;
        return ChooseDashOverPoint(boss, dash, COMMITTED, Tuning::MINIMUM_DISTANCE_BEFORE_WALL);
    }

    // Much tighter than the 2 of DASH_STOP_DISTANCE, because this dash is meant to end on its
    // spot.
    float StopDistance(const EnemyBoss&) const override { return 0.5f; }
};

// From wall to wall, at the target on even legs and wide of it on odd ones. The master steers.
class FrostStoneRandomDashState : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        FrostStone& boss = FrostStone::Of(enemy);
        boss.PlayAnimation(AnimationString::BOSS_DASH02, WrapMode::Loop);
        boss.CurrentRandomDashHitNum = 0;
        MyData& data = GetData<MyData>(boss);
        // Another client heads for the target until the master's word arrives.
        data.Position = boss.GetTargetPosition();
        // Position has to be set before this call, since ChooseWallPoint falls back on it when its
        // ray meets no wall.
        StartLeg(boss, 0, GameUnit::IsMasterPlayer() ? ChooseWallPoint(boss, 0) : data.Position);
        data.wake.Start(boss);
    }

    void Update(Enemy& enemy, float deltaTime) override {
        constexpr float SHORTEST_LEG = 1;  // seconds
        // Once the last leg is done the boss stays put until the state is changed.
        if (IsFinish(enemy)) return;
        FrostStone& boss = FrostStone::Of(enemy);
        MyData& data = GetData<MyData>(boss);
        // Its wall sensor is in front, and must come round to a wall along which it slides.
        boss.LookAtPointHorizontalAtOnce(data.Position);
        // The way ahead is levelled, so a difference in height does not slow it. The push down is
        // a full unit on each call, not scaled by time, and keeps the boulder on uneven ground. At
        // a speed of 50 and a frame of 0.02 seconds it moves 1 ahead and 1 down.
        Roll(boss, (data.Position - boss.GetPosition()).Flat().Normalized() * (data.Speed * deltaTime) + Vector3::DOWN);
        data.Speed = MoveTowards(data.Speed, Tuning::RANDOM_DASH_MAX_SPEED[GameUnit::IsHardMode() ? 1 : 0],
                                 Tuning::RANDOM_DASH_ACCELERATE * deltaTime);
        data.wake.LayIce(boss);

        // A leg ends at the wall sensor, not on reaching Position. When a new leg begins, the boss
        // is still beside the wall that it has just hit, and without the minimum of 1 second the
        // sensor could use up several legs at once. By then it has rolled some 25 away.
        if (GameUnit::IsMasterPlayer() && boss.mWallCheck->IsHitWall && Time::Now() - data.StartTime > SHORTEST_LEG) {
            // Outside heroic mode one hit is enough to end the dash, but not before the boss meets
            // its next wall. In heroic mode it runs its five legs whatever it hits.
            if (!GameUnit::IsHardMode() && boss.CurrentRandomDashHitNum >= Tuning::RANDOM_DASH_QUIT_HIT_NUM) {
                data.Leg = Tuning::RANDOM_DASH_TIMES;
            } else {
                // The wall at the end of leg 4 takes this path as well. Leg 5 is then recorded and
                // sent, and by IsFinish it ends the dash here and on the clients that receive it.
                StartLeg(boss, data.Leg + 1, ChooseWallPoint(boss, data.Leg + 1));
            }
        }
        boss.CheckHit2(boss.mSkill.RandomDashAttackSkill);
    }

    void End(Enemy& enemy) override { GetData<MyData>(enemy).wake.Stop(enemy); }

    bool IsFinish(GameUnit& unit) override { return GetData<MyData>(unit).Leg >= Tuning::RANDOM_DASH_TIMES; }

    void DoResponse(GameUnit& unit, BytesBuffer& buffer) override {
        // Read in a statement of its own, because C++ does not fix the order in which arguments
        // are evaluated, and the byte must leave the buffer before the vector.
        const int leg = buffer.ReadByte();
        StartLeg(FrostStone::Of(unit), leg, buffer.ReadVector3());
    }

private:
    struct MyData : GameUnitStateData {
        int Leg = 0;
        Vector3 Position;  // where this leg meets the wall
        Vector3 Direction;
        float Speed = 0;
        float StartTime = 0;
        Wake wake;
    };

    // Used by the master for its own choice and by the others for what they are sent. The wall
    // point must be chosen before this runs, because ChooseWallPoint may still need the Direction
    // of the leg before. Each leg starts again from a standstill with its attack reset.
    void StartLeg(FrostStone& boss, int leg, Vector3 wallPoint) const {
        MyData& data = GetData<MyData>(boss);
        data.Leg = leg;
        data.Position = wallPoint;
        data.Direction = wallPoint - boss.GetPosition();
        data.Speed = 0;
        data.StartTime = Time::Now();
        boss.ResetAttack(boss.mSkill.RandomDashAttackSkill);
        boss.SetCanTurn(false);
        boss.LookAtPointHorizontalAtOnce(wallPoint);
    }

    // Also tells the other clients. With the target too near to aim at, it goes back the way it came.
    Vector3 ChooseWallPoint(FrostStone& boss, int leg) const {
        constexpr float REACH = 500;
        const MyData& data = GetData<MyData>(boss);
        Vector3 heading = boss.GetTargetPosition() - boss.GetPosition();
        // Within 5 of the target the heading would be little more than chance, so the last leg is
        // reversed.
        if (heading.Length() < Tuning::RANDOM_DASH_CHANGE_DIR_DISTANCE) heading = -data.Direction;
        // A heading that points straight up or down has no level part, and the ray needs one.
        if (heading.Flat() == Vector3::ZERO) heading = boss.GetObject()->Forward();
        // Legs 0, 2 and 4 go straight at the target, while 1 and 3 swerve by up to 30 degrees to
        // either side.
        const float swerve =
            leg % 2 == 0 ? 0 : Random::Range(-Tuning::RANDOM_DASH_DELTA_ANGLE, Tuning::RANDOM_DASH_DELTA_ANGLE);
        const Ray ray{boss.GetPosition() + Vector3::UP, Quaternion::Euler(0, swerve, 0) * heading.Flat()};
        const auto wall = Physics::Raycast(ray, REACH, WALLS);
        // The message exclaims that there is no wall. The dash goes on with the old Position: the
        // target's place on the first leg, the last wall point on a later one.
        if (!wall) LogError("居然没墙？？");
        const Vector3 point = wall ? wall->point : data.Position;

        BytesBuffer payload;
        // The leg goes first and then the point, as DoResponse reads them.
        payload.AddByte(leg);
        payload.AddVector3(point);
        boss.SendStateData(payload);
        return point;
    }
};

// The flight onto where the target stood.
class FrostStoneJumpAttack2 : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        constexpr float PROBE_INTERVAL = 0.1f;
        FrostStone& boss = FrostStone::Of(enemy);
        MyData& data = GetData<MyData>(boss);
        // The arc is settled at take-off from the distance, the height and the time, so the boss
        // comes down where the target stood and does not follow it. A target 17 away on level
        // ground gives 20 per second across and a peak of 7.5.
        const Arc arc(boss.GetTargetPosition() - boss.GetPosition(), Tuning::JUMP_ATTACK_HEIGHT,
                      Tuning::JUMP_ATTACK_TIME);
        data.HasLanded = false;
        data.CheckTimer.SetTimer(PROBE_INTERVAL, false);
        data.Speed = arc.velocity;
        data.Gravity = arc.gravity;
        // Of this, TouchesDown reads nothing but the height.
        data.Position = boss.GetTargetPosition();
        boss.PlayAnimation(AnimationString::BOSS_DASH02, WrapMode::Loop);
        boss.SetCanTurn(false);
        boss.SetShadow(false);
        boss.PlaySoundLoop(AudioName::FROSTSTONE_JUMP_ATTACK);
        boss.ResetAttack(boss.mSkill.JumpAttackSkill);
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        FrostStone& boss = FrostStone::Of(enemy);
        MyData& data = GetData<MyData>(boss);
        // Together with the check after the move, this makes the blow and the snowballs happen
        // once, on the frame of the landing.
        if (data.HasLanded) return;
        Roll(boss, FallStep(data.Speed, data.Gravity));
        data.HasLanded = TouchesDown(boss, data);
        if (!data.HasLanded) return;
        boss.CheckHit2(boss.mSkill.JumpAttackSkill);
        if (boss.HasIceArmor) ScatterSnowBalls(boss);
    }

    void End(Enemy& enemy) override {
        FrostStone::Of(enemy).SetShadow(true);
        enemy.StopSound(AudioName::FROSTSTONE_JUMP_ATTACK);
    }

    bool IsFinish(GameUnit& unit) override { return GetData<MyData>(unit).HasLanded; }

private:
    struct MyData : GameUnitStateData {
        bool HasLanded = false;
        Vector3 Speed;
        float Gravity = 0;
        Vector3 Position;
        Timer CheckTimer;
    };

    // On ground that is no higher than the target's, or on top of a wall.
    static bool TouchesDown(const Enemy& enemy, MyData& data) {
        constexpr float KNEE_HEIGHT = 0.5f;
        constexpr float PROBE_LENGTH = 0.7f;
        const Ray down{enemy.GetPosition() + Vector3::UP * KNEE_HEIGHT, Vector3::DOWN};
        // The ray starts at 0.5 above the feet and is 0.7 long, so it looks 0.2 below them. It is
        // cast when the timer allows, not on each frame. Without it the boss could come to rest on
        // a wall that is too high for the test below and never land.
        if (data.CheckTimer.Ready2() && Physics::Raycast(down, PROBE_LENGTH, WALLS)) return true;
        // With the target at a height of 2, ground at 2.4 counts as a landing and a ledge at 3
        // does not.
        return enemy.IsOnGround() && enemy.GetPosition().y < data.Position.y + KNEE_HEIGHT;
    }

    static void ScatterSnowBalls(Enemy& boss) {
        const Vector3 first = RandomHeading();
        for (int i = 0; i < Tuning::JUMP_ATTACK_BALL_NUM; ++i) {
            // Eight balls go out 45 degrees apart, the fourth at 135 from the random first
            // heading. Multiplying by 360.0f before the division keeps the sum out of whole
            // numbers.
            const Vector3 heading = Quaternion::Euler(0, i * 360.0f / Tuning::JUMP_ATTACK_BALL_NUM, 0) * first;
            const float distance = Random::Range(Tuning::JUMP_ATTACK_BALL_RADIUS.x, Tuning::JUMP_ATTACK_BALL_RADIUS.y);
            ThrowSmallSnowBall(boss, boss.GetPosition(), boss.GetPosition() + heading * distance, false);
        }
    }
};

// The landing.
class FrostStoneJumpAttack3 : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        constexpr float SMOKE_LIFE = 2;
        PlayOnce(enemy, AnimationString::ENEMY_JUMPING);
        enemy.LookAtTargetHorizontal();
        Pool::sAllocate("ZY2_Effect/B3_Jump02_smoke", enemy.GetPosition(), SMOKE_LIFE);
        enemy.PlaySound(AudioName::FROSTSTONE_JUMP02);
    }

    // A light push of 1 per second settles the boss on the ground while the clip plays.
    void Update(Enemy& enemy, float deltaTime) override { Roll(enemy, Vector3::DOWN * deltaTime); }
};

}  // namespace

EnemyState& FrostStone::FROST_STONE_DASH_ATTACK_STATE() { return SharedState<FrostStoneDashAttackState>(); }
EnemyState& FrostStone::FROST_STONE_DASH_MOVE_STATE() { return SharedState<FrostStoneDashMoveState>(); }
EnemyState& FrostStone::FROST_STONE_RANDOM_DASH_ATTACK_STATE02() { return SharedState<FrostStoneRandomDashState>(); }
EnemyState& FrostStone::FROST_STONE_JUMP_ATTACK_STATE02() { return SharedState<FrostStoneJumpAttack2>(); }
EnemyState& FrostStone::FROST_STONE_JUMP_ATTACK_STATE03() { return SharedState<FrostStoneJumpAttack3>(); }

// This state needs arguments, so it is built here as a local static on the first call. Later calls
// return the same object.
EnemyState& FrostStone::FROST_STONE_JUMP_ATTACK_STATE01() {
    static EnemyPlayAnimState state(AnimationString::ENEMY_JUMPSTART, true, AudioName::FROSTSTONE_JUMP01, 0);
    return state;
}

EnemyState& FrostStone::FROST_STONE_RANDOM_DASH_ATTACK_STATE01() {
    static EnemyPlayAnimState state("random", true, AudioName::FROSTSTONE_RANDOM, 0.2f);
    return state;
}

EnemyState& FrostStone::FROST_STONE_RANDOM_DASH_ATTACK_STATE03() {
    static EnemyPlayAnimState state(AnimationString::BOSS_DASH03, true);
    return state;
}

}  // namespace zy
