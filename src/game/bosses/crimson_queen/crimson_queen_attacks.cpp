// The Crimson Queen's strikes, dash, tail laser, rockets and bombing flight.
#include <algorithm>

#include "base/numbers.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/bosses/boss_moves.h"
#include "game/bosses/crimson_queen/crimson_queen.h"
#include "game/bosses/crimson_queen/crimson_queen_parameter.h"
#include "game/bosses/crimson_queen/crimson_queen_scripts.h"
#include "game/enemies/hazards.h"
#include "game/frame/pool.h"
#include "game/fx/audio_name.h"
#include "game/net/bytes_buffer.h"

namespace zy {
namespace {

using Tuning = CrimsonQueenParameter;

// One class serves both strikes, and what differs between them is in Strike. It keeps nothing
// about the fight, so a single object can serve any queen.
class CrimsonQueenMeleeAttackState : public EnemyState {
public:
    struct Strike {
        const char* clip;
        // A pointer to member names the record without naming a queen; it is resolved against the
        // mSkill of the one who is striking.
        CreatureMeleeAttackSkill CrimsonQueen::Skill::*record;
        float lungeSpeed;
        const char* effect;
        const char* sound;
    };

    explicit CrimsonQueenMeleeAttackState(const Strike& strike) : mStrike(strike) {}

    void Start(Enemy& enemy) override {
        CrimsonQueen& queen = CrimsonQueen::Of(enemy);
        PlayOnce(queen, mStrike.clip);
        queen.ResetAttack(queen.mSkill.*mStrike.record);
        // She is turned once, at the start. The lunge follows her own forward direction, so a
        // target that moves aside is not tracked.
        queen.FaceAtOnce(queen.GetTargetPosition());
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        constexpr float SWING = 0.37f;
        const CreatureMeleeAttackSkill& record = CrimsonQueen::Of(enemy).mSkill.*mStrike.record;
        enemy.CheckColliderHit(record);
        // The lunge is confined to the record's CheckTime window, so outside it she strikes on the
        // spot.
        if (IsInClipWindow(enemy, record.CheckTime))
            enemy.SimpleMove(enemy.GetObject()->Forward() * mStrike.lungeSpeed);
        // Effect and sound belong to one moment of the clip, so nothing that must run on each
        // frame may follow this return.
        if (!enemy.IsAnimationTriggered(SWING)) return;
        Instantiate(mStrike.effect, *enemy.GetObject());
        enemy.PlaySound(mStrike.sound);
    }

private:
    Strike mStrike;
};

// Adds the wake and the sounds to the dash; the phases, the hits and the movement are left to the
// base.
class CrimsonQueenDashAttackState : public SkiddingDashState {
public:
    CrimsonQueenDashAttackState()
        : SkiddingDashState(Tuning::MINIMUM_DISTANCE_BEFORE_WALL, Tuning::DASH_ROTATE_SPEED) {}

    void Start(Enemy& enemy) override {
        CrimsonQueen::Of(enemy).FaceAtOnce(enemy.GetTargetPosition());
        SkiddingDashState::Start(enemy);
        Ref<Object>& wake = GetData<MyData>(enemy).DashVFX;
        // Made on her first dash and kept in her data, so later dashes just switch it on and off.
        // It is hidden during the wind-up and shown by OnRunStarted.
        if (!wake) wake = Instantiate("ZY2_Effect/B5_rush", *enemy.GetObject());
        wake->SetActive(false);
        enemy.PlaySound(AudioName::CRIMSONQUEEN_DASH01);
    }

    void End(Enemy& enemy) override {
        SkiddingDashState::End(enemy);
        // Counts on Start having made the wake, as it is used without a test.
        GetData<MyData>(enemy).DashVFX->SetActive(false);
    }

private:
    struct MyData : GameUnitStateData {
        Ref<Object> DashVFX;
    };

    // The base asks for the record through this hook, both when it resets the attack and when it
    // checks for hits.
    const CreatureMeleeAttackSkill& DashSkill(EnemyBoss& boss) override {
        return CrimsonQueen::Of(boss).mSkill.DashAttackSkill;
    }

    void OnRunStarted(EnemyBoss& boss) override {
        GetData<MyData>(boss).DashVFX->SetActive(true);
        boss.PlaySound(AudioName::CRIMSONQUEEN_DASH02);
    }
};

// A level beam from her sting, which she swings towards the side on which the target stood when it lit.
class CrimsonQueenTailLaserState : public EnemyState {
public:
    // The charge effect comes from the pool and rides on her sting until Fire replaces it with the
    // beam. She stays in CHARGING for as long as "laser01" plays.
    void Start(Enemy& enemy) override {
        CrimsonQueen& queen = CrimsonQueen::Of(enemy);
        MyData& data = GetData<MyData>(queen);
        data.InnerState = CHARGING;
        data.VFX = Pool::sGetInstance().Allocate("ZY2_Effect/B5_Laser_Charge_small");
        data.VFX->AttachTo(*queen.LaserPoint);
        PlayOnce(queen, "laser01");
        queen.FaceAtOnce(queen.GetTargetPosition());
        queen.PlaySound(AudioName::DEADEYE_LASER_LONG0);
    }

    void Update(Enemy& enemy, float deltaTime) override {
        CrimsonQueen& queen = CrimsonQueen::Of(enemy);
        MyData& data = GetData<MyData>(queen);
        if (data.InnerState == CHARGING) {
            if (queen.IsAnimationFinish()) Fire(queen, data);
        } else if (data.InnerState == FIRING) {
            // The angle grows with the frame time and SideValue gives its sign. At a speed of 40,
            // a frame of 0.02 s would turn her by 0.8 degrees.
            queen.GetObject()->Rotate(Vector3::UP, Tuning::TAIL_LASER_ROTATE_SPEED * deltaTime * data.SideValue,
                                      Space::World);
            // The beam is not attached to her, so it is placed again on each frame, and after the
            // turn, or it would trail one frame behind.
            data.Laser->SetPose(Muzzle(queen), queen.GetObject()->Rotation());
            if (Time::Now() - data.StartTime <= Tuning::TAIL_LASER_DURATION) return;
            data.InnerState = COOLING;
            PlayOnce(queen, "laser03");
            // Puts the beam away while "laser03" still plays. End runs again when the state is
            // left, so Deallocate has to accept the null that PutAway left behind.
            End(queen);
        }
    }

    // Also serves an attack that is broken off, whether the charge effect or the beam is out at
    // that time.
    void End(Enemy& enemy) override {
        MyData& data = GetData<MyData>(enemy);
        PutAway(data.Laser);
        PutAway(data.VFX);
        enemy.StopSound(AudioName::CRIMSONQUEEN_LASER02);
    }

    bool IsFinish(GameUnit& unit) override {
        // The phase is needed too, because the charging clip also finishes.
        return GetData<MyData>(unit).InnerState == COOLING && unit.IsAnimationFinish();
    }

    void DoResponse(GameUnit& unit, BytesBuffer& buffer) override {
        // Replaces the side that this client worked out for itself, so that the beam swings the
        // same way as the master's. It reads the single bool that Fire writes.
        GetData<MyData>(unit).SideValue = buffer.ReadBool() ? 1 : -1;
    }

private:
    enum Phase { CHARGING, FIRING, COOLING };

    struct MyData : GameUnitStateData {
        Phase InnerState = CHARGING;
        Ref<Object> Laser;
        Ref<Object> VFX;
        float StartTime = 0;
        float SideValue = 0;
    };

    // One unit along the sting's own right axis, so the point follows the bone however it is
    // turned.
    static Vector3 Muzzle(const CrimsonQueen& queen) { return queen.LaserPoint->TransformPoint(Vector3::RIGHT); }

    static void PutAway(Ref<Object>& effect) {
        Pool::sGetInstance().Deallocate(effect);
        // The pool may hand the object to another user. A reference kept here would then move or
        // return an effect that is no longer hers.
        effect = nullptr;
    }

    static void Fire(CrimsonQueen& queen, MyData& data) {
        const Vector3 ahead = queen.GetObject()->Forward();
        PutAway(data.VFX);
        data.InnerState = FIRING;
        data.StartTime = Time::Now();
        queen.PlayAnimation("laser02", WrapMode::Loop);
        queen.PlaySoundLoopSingle(AudioName::CRIMSONQUEEN_LASER02);

        data.Laser = Pool::sGetInstance().Allocate("ZY2_Effect/B5_laser", Muzzle(queen), ahead);
        // The beam is a pooled object, so damage, attacker and knock speed are set anew for each
        // shot.
        LaserScript& beam = *data.Laser->GetComponent<LaserScript>();
        beam.SetDamageInfo(Tuning::GetInstance(), Tuning::TAIL_LASER);
        beam.Attacker = queen;
        beam.KnockSpeed = Tuning::TAIL_LASER_KNOCK_SPEED;

        // The sign of the cross product's y tells the side. Facing (0, 0, 1) with the target at
        // (2, 0, 3) from her, it is 2, so she swings right. A target dead ahead gives 0 and counts
        // as left, as does having none.
        const bool toTheRight = queen.mTarget && Cross(ahead, queen.GetTargetPosition() - queen.GetPosition()).y > 0;
        data.SideValue = toTheRight ? 1 : -1;
        queen.SetCanTurn(false);
        BytesBuffer payload;
        payload.AddBool(toTheRight);
        queen.SendStateData(payload);
    }
};

// One wave of rockets, or two in a rage. The other clients learn of each from the funnel message.
class CrimsonQueenTrackingRPGState : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        CrimsonQueen& queen = CrimsonQueen::Of(enemy);
        MyData& data = GetData<MyData>(queen);
        data.InnerState = OPENING;
        data.SecondWaveIsDue = queen.GetMindState() != MindState::NORMAL;
        // The second wave lengthens the opening by its own delay. With a duration of 3 and a delay
        // of 2, the hive is open for 5: the wave leaves after 2, and 3 remain as after a single
        // wave.
        data.State2Duration =
            Tuning::TRACKING_RPG_STATE2_DURATION + (data.SecondWaveIsDue ? Tuning::TRACKING_RPG_SECOND_WAVE_TIME : 0);
        PlayOnce(queen, "bee01");
        queen.FaceAtOnce(queen.GetTargetPosition());
        queen.IsStateRotateFinish = true;
        queen.LastRPGTime = Time::Now();
        // Done before the first launch, so that the ids of this attack start from the beginning
        // again.
        queen.ClearTrackingRPGList();
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        CrimsonQueen& queen = CrimsonQueen::Of(enemy);
        MyData& data = GetData<MyData>(queen);
        // Start faced her at the target once; this keeps her turning after it through all phases,
        // even while the hive closes.
        LookAtTargetPosition(queen, Tuning::TRACKING_RPG_BOSS_ROTATE_SPEED);
        if (data.InnerState == OPENING) {
            if (!queen.OpenHive()) return;
            data.InnerState = OPEN;
            data.StartTime = Time::Now();
            LaunchWave(queen);
        } else if (data.InnerState == OPEN) {
            const float openFor = Time::Now() - data.StartTime;
            if (data.SecondWaveIsDue && openFor > Tuning::TRACKING_RPG_SECOND_WAVE_TIME) {
                // Cleared before the launch, as the time test stays true on the frames that
                // follow.
                data.SecondWaveIsDue = false;
                LaunchWave(queen);
            }
            if (openFor <= data.State2Duration) return;
            data.InnerState = CLOSING;
            queen.CloseHive();
        }
    }

    bool IsFinish(GameUnit& unit) override {
        return GetData<MyData>(unit).InnerState == CLOSING && unit.IsAnimationFinish();
    }

private:
    enum Phase { OPENING, OPEN, CLOSING };

    struct MyData : GameUnitStateData {
        Phase InnerState = OPENING;
        float StartTime = 0;
        bool SecondWaveIsDue = false;
        float State2Duration = 0;
    };

    static void LaunchWave(CrimsonQueen& queen) {
        // If the other clients launched here as well, they would have these rockets twice: their
        // own, and those that the message announces.
        if (GameUnit::IsMasterPlayer()) queen.SpawnRPG(Tuning::TRACKING_RPG_NUM);
    }
};

// She climbs from the middle of the arena and spirals outwards ever faster, dropping bombs.
class CrimsonQueenExplosionSpawnState : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        MyData& data = GetData<MyData>(enemy);
        data.InnerState = TO_START;
        data.StartPosition = CrimsonQueen::Of(enemy).RunToStartPosition(Tuning::EXPLOSION_SPAWN_MOVE_TO_START_SPEED);
        // Both speeds grow during the flight, so they are set back here, or the next flight would
        // begin as fast as the last one ended.
        data.MoveUpSpeed = Tuning::EXPLOSION_SPAWN_MOVE_UP_SPEED;
        data.FlySpeed = Tuning::EXPLOSION_SPAWN_FLY_SPEED;
        // Bombs left from an earlier flight go off now, before the list forgets them. References
        // that have become null are skipped.
        for (const Ref<CrimsonQueenBomb>& bomb : data.BombList) {
            if (bomb) bomb->Explode();
        }
        data.BombList.clear();
    }

    void Update(Enemy& enemy, float deltaTime) override {
        CrimsonQueen& queen = CrimsonQueen::Of(enemy);
        MyData& data = GetData<MyData>(queen);
        // The phases follow one another in the order of the enum. Each case does the work of one
        // frame and moves on when its own limit is met.
        switch (data.InnerState) {
            case TO_START:
                if (queen.HasReached(data.StartPosition)) TakeOff(queen, data);
                break;
            case CLIMBING:
                // Until the clip has come this far she stays on the ground, so that the take-off
                // can be seen.
                if (queen.CurrentAnimTime >= Tuning::EXPLOSION_SPAWN_MOVE_UP_TIME) Climb(queen, data, deltaTime);
                break;
            case SPIRALLING:
                // FlyRound returns a squared radius, hence the squared limit.
                if (FlyRound(queen, data, true) <= Square(Tuning::EXPLOSION_SPAWN_FLY_MAX_RADIUS)) break;
                data.InnerState = CIRCLING;
                data.OutsideMoveStartTime = Time::Now();
                break;
            case CIRCLING:
                FlyRound(queen, data, false);
                if (Time::Now() - data.OutsideMoveStartTime > Tuning::EXPLOSION_SPAWN_OUTSIDE_MOVE_TIME)
                    TurnInwards(queen, data);
                break;
            case RETURNING: Return(queen, data, deltaTime); break;
            case DESCENDING:
                if (queen.Descend()) data.InnerState = LANDED;
                break;
            case LANDED: break;
        }
    }

    // Matters when she is stopped on her run to the start. Stopped in the air, she still has her
    // landing height, and DoLogic brings her down.
    void End(Enemy& enemy) override { enemy.StopNavMesh(); }

    // No clip is waited for: the state ends with her landing, even if "fly03" has not played out.
    bool IsFinish(GameUnit& unit) override { return GetData<MyData>(unit).InnerState == LANDED; }

private:
    enum Phase { TO_START, CLIMBING, SPIRALLING, CIRCLING, RETURNING, DESCENDING, LANDED };

    struct MyData : GameUnitStateData {
        Phase InnerState = TO_START;
        Vector3 StartPosition;  // the centre of the flight
        Vector3 EndPosition;
        float MoveUpSpeed = 0;
        float FlySpeed = 0;
        float BombDistance = 0;  // flown since the last bomb
        float OutsideMoveStartTime = 0;
        std::vector<Ref<CrimsonQueenBomb>> BombList;
    };

    // The point of a level circle round the centre that is nearest to `position`.
    static Vector3 OntoCircle(const MyData& data, Vector3 position, float radius) {
        // With the centre at the origin and a radius of 10, the position (3, 8, 4) becomes (6, 8,
        // 8): same direction, new distance, unchanged height.
        return (data.StartPosition + (position - data.StartPosition).Flat().Normalized() * radius).WithY(position.y);
    }

    static void TakeOff(CrimsonQueen& queen, MyData& data) {
        data.InnerState = CLIMBING;
        PlayOnce(queen, "fly01");
        // The agent has to let go before the climb, or it could go on steering her along the
        // ground.
        queen.StopNavMesh();
        // From here she counts as airborne, so a flight that is broken off ends at this height.
        queen.mLandingHeight = data.StartPosition.y;
        if (queen.mTarget) queen.FaceAtOnce(queen.GetTargetPosition());
    }

    static void Climb(CrimsonQueen& queen, MyData& data, float deltaTime) {
        queen.GetObject()->Translate(Vector3::UP * data.MoveUpSpeed * deltaTime, Space::World);
        data.MoveUpSpeed += Tuning::EXPLOSION_SPAWN_MOVE_UP_ACC * deltaTime;
        // Measured from the height of the centre, not from the world's zero.
        if (queen.GetPosition().y - data.StartPosition.y <= Tuning::EXPLOSION_SPAWN_MOVE_UP_HEIGHT) return;
        data.InnerState = SPIRALLING;
        queen.PlayAnimation("fly02", WrapMode::Loop);
        // She took off less than one unit from the centre, so moving it by a whole unit cannot put
        // it right beneath her. With no radius, FlyRound's cross product would be zero and she
        // would have no heading.
        data.StartPosition -= queen.GetObject()->Right();  // the spiral needs a radius to begin with
        data.BombDistance = 0;
    }

    // One frame of flight. Answers the squared radius that it began at.
    static float FlyRound(CrimsonQueen& queen, MyData& data, bool widen) {
        // Bombs are spaced by the distance flown and not by time, so the gaps stay alike while she
        // gains speed. The interval depends on her mind state.
        if (data.BombDistance > At(Tuning::EXPLOSION_SPAWN_BOMB_INTERVAL_DISTANCE, queen.GetMindStateInt())) {
            data.BombDistance = 0;
            data.BombList.emplace_back(CrimsonQueenBomb::Drop(queen));
        }
        const Vector3 radius = (queen.GetPosition() - data.StartPosition).Flat();
        const Quaternion outwards = Quaternion::Euler(0, widen ? Tuning::EXPLOSION_SPAWN_FLY_ROTATE_ANGLE : 0, 0);
        // The cross product gives the tangent: a radius of (1, 0, 0) gives (0, 0, 1). A positive
        // yaw leans that towards the radius, which widens the circle into a spiral.
        const Vector3 heading = outwards * Cross(radius, Vector3::UP).Normalized();
        const float step = data.FlySpeed * Time::Delta();
        const Vector3 next = queen.GetPosition() + heading * step;
        // A straight step along the tangent always ends a little farther out: from a radius of 10,
        // a step of 1 leads to about 10.05. When circling she is therefore drawn back onto the
        // circle.
        queen.SetPosition(widen ? next : OntoCircle(data, next, Tuning::EXPLOSION_SPAWN_FLY_MAX_RADIUS));
        queen.GetObject()->SetForward(heading);
        data.BombDistance += step;
        data.FlySpeed += Tuning::EXPLOSION_SPAWN_FLY_ACC * Time::Delta();
        return radius.SqrLength();
    }

    static void TurnInwards(CrimsonQueen& queen, MyData& data) {
        data.InnerState = RETURNING;
        // Straight in towards the centre at her present height; the descent comes later.
        data.EndPosition = OntoCircle(data, queen.GetPosition(), Tuning::EXPLOSION_SPAWN_FLY_BACK_RADIUS);
        queen.FaceAtOnce(data.EndPosition);
    }

    static void Return(CrimsonQueen& queen, MyData& data, float deltaTime) {
        // She flies back at the speed that she had reached by the end of the circling.
        queen.SetPosition(MoveTowards(queen.GetPosition(), data.EndPosition, data.FlySpeed * deltaTime));
        if (!queen.HasReached(data.EndPosition)) return;
        data.InnerState = DESCENDING;
        PlayOnce(queen, "fly03");
        // She comes down away from where she took off, so the floor is looked up again here. If
        // none is found, the height of the centre serves.
        queen.mLandingHeight = FloorUnder(queen.GetPosition()).value_or(data.StartPosition).y;
    }
};

}  // namespace

EnemyState& CrimsonQueen::CRIMSON_QUEEN_MELEE_ATTACK_STATE01() {
    // Built on the first call and shared from then on, so it must hold nothing that belongs to one
    // queen or one fight.
    static CrimsonQueenMeleeAttackState hands({"attack01", &Skill::MeleeAttackSkill1,
                                               Tuning::MELEE_ATTACK_MOVE_FORWARD_SPEED1, "ZY2_Effect/B5_attack01",
                                               AudioName::CRIMSONQUEEN_ATTACK01});
    return hands;
}

EnemyState& CrimsonQueen::CRIMSON_QUEEN_MELEE_ATTACK_STATE02() {
    static CrimsonQueenMeleeAttackState tail({"attack02", &Skill::MeleeAttackSkill2,
                                              Tuning::MELEE_ATTACK_MOVE_FORWARD_SPEED2, "ZY2_Effect/B5_attack02",
                                              AudioName::CRIMSONQUEEN_ATTACK02});
    return tail;
}

// These states keep their phases and effects in data fetched through the unit, which is what lets
// them be shared.
EnemyState& CrimsonQueen::CRIMSON_QUEEN_TAIL_LASER_STATE() { return SharedState<CrimsonQueenTailLaserState>(); }
EnemyState& CrimsonQueen::CRIMSON_QUEEN_TRACKING_RPG_STATE() { return SharedState<CrimsonQueenTrackingRPGState>(); }
EnemyState& CrimsonQueen::CRIMSON_QUEEN_EXPLOSION_SPAWN_STATE() {
    return SharedState<CrimsonQueenExplosionSpawnState>();
}
EnemyState& CrimsonQueen::CRIMSON_QUEEN_DASH_ATTACK_STATE() { return SharedState<CrimsonQueenDashAttackState>(); }

}  // namespace zy
