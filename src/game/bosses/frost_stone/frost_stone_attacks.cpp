// What the Frost Stone does without leaving its place: blows, snowballs, spikes and growing its armour.
#include "base/log.h"
#include "base/random.h"
#include "engine/core/object.h"
#include "game/bosses/boss_moves.h"
#include "game/bosses/frost_stone/frost_stone.h"
#include "game/bosses/frost_stone/frost_stone_parameter.h"
#include "game/bosses/frost_stone/frost_stone_scripts.h"
#include "game/enemies/enemy_state.h"
#include "game/frame/animation_string.h"
#include "game/frame/game_app.h"
#include "game/frame/pool.h"
#include "game/fx/audio_name.h"
#include "game/net/bytes_buffer.h"
#include "game/player/player.h"

namespace zy {
namespace {

using Tuning = FrostStoneParameter;

constexpr float SMOKE_LIFE = 4;

// It tears its snowballs out of the floor here.
Vector3 ThrowingPoint(const Enemy& enemy) { return enemy.GetObject()->TransformPoint(Vector3::FORWARD * 4); }

// The effect takes the boss's rotation once, as it starts, and is not attached to it, so the snow
// stays as it was laid while the boss turns on. The pool may hand back nothing, and then the turn
// is skipped.
void KickUpSnow(const Enemy& enemy, const char* effect) {
    if (const Ref<Object> snow = Pool::sAllocate(effect, enemy.GetPosition(), SMOKE_LIFE))
        snow->SetRotation(enemy.GetObject()->Rotation());
}

// A head butt, in which the second animation throws the whole body forward.
class FrostStoneMeleeAttackState1 : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        FrostStone& boss = FrostStone::Of(enemy);
        PlayOnce(boss, AnimationString::BOSS_ATTACK03);
        boss.PlaySecondAnimation("attack03point");
        // The skill belongs to the boss and outlives this state, and Update tests the same object
        // on each frame, so it has to be reset on entry, before the first test.
        boss.ResetAttack(boss.mSkill.MeleeAttackSkill1);
        ++boss.MeleeAttackHasUsedNum;
        boss.PlaySound(AudioName::FROSTSTONE_ATTACK01);
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        constexpr float COMMITTED = 0.4f;
        enemy.CheckColliderHit(FrostStone::Of(enemy).mSkill.MeleeAttackSkill1);
        // Until two fifths of the clip the boss may still turn after its target. The lock falls
        // just behind the opening of MELEE_ATTACK_CHECK_TIME1 at 0.37, so the lunge keeps its line
        // for nearly the whole time in which it can hit.
        if (enemy.IsAnimationTriggered(COMMITTED)) enemy.SetCanTurn(false);
    }

    // The second animation runs beside the state's own clip, so it has to be stopped by hand, also
    // when the head butt is cut short.
    void End(Enemy& enemy) override { enemy.StopSecondAnimation(); }
};

// A swipe of the right arm.
class FrostStoneMeleeAttackState2 : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        FrostStone& boss = FrostStone::Of(enemy);
        PlayOnce(boss, AnimationString::BOSS_ATTACK02);
        boss.ResetAttack(boss.mSkill.MeleeAttackSkill2);
        ++boss.MeleeAttackHasUsedNum;
        boss.PlaySound(AudioName::FROSTSTONE_ATTACK02);
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        enemy.CheckColliderHit(FrostStone::Of(enemy).mSkill.MeleeAttackSkill2);
    }
};

// Shared course of a big throw, for the entrance and for the attack. A subclass supplies AimPoint,
// which is asked at the moment of release and not at the start, so the ball goes where the aim
// lies 57% into the clip.
class BigSnowBallState : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        PlayOnce(enemy, "snowball2");
        KickUpSnow(enemy, "ZY2_Effect/B3_Snowball02_smoke");
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        constexpr float HEAVE = 0.26f;
        if (enemy.IsAnimationTriggered(HEAVE)) enemy.PlaySound(AudioName::FROSTSTONE_SNOWBALL2);
        // Nothing else guards against a second throw. The state relies on the trigger being true
        // on a single frame as the clip passes this share.
        if (enemy.IsAnimationTriggered(Tuning::BIG_SNOW_BALL_TRIGGER_TIME))
            FrostStoneBigSnowBallScript::Throw(enemy, ThrowingPoint(enemy), AimPoint(enemy));
    }

private:
    virtual Vector3 AimPoint(const Enemy& enemy) const = 0;
};

// It enters with a throw that falls just short of the player.
class FrostStoneBornState : public BigSnowBallState {
    Vector3 AimPoint(const Enemy& enemy) const override {
        constexpr float SHORT_BY = 6;
        const Vector3 player = enemy.mLocalPlayer->GetPosition();
        // The step back is measured along the level line from the throwing point, so the aim keeps
        // the player's own height. With the player 20 ahead of that point, the ball is sent to 14
        // ahead. It goes by the local player, not by the boss's target.
        return player - (player - ThrowingPoint(enemy)).Flat().Normalized() * SHORT_BY;
    }
};

class FrostStoneBigSnowBallAttack : public BigSnowBallState {
public:
    void Start(Enemy& enemy) override {
        BigSnowBallState::Start(enemy);
        enemy.LookAtTargetHorizontal();
    }

    void Update(Enemy& enemy, float deltaTime) override {
        // ThrowingPoint lies 4 ahead of the boss in its own space, so this turn also swings the
        // launch point round towards the target. From the release on, the boss keeps its heading.
        if (enemy.CurrentAnimTime < Tuning::BIG_SNOW_BALL_TRIGGER_TIME)
            LookAtTargetPosition(enemy, Tuning::BIG_SNOW_BALL_ROTATE_SPEED);
        BigSnowBallState::Update(enemy, deltaTime);
    }

private:
    Vector3 AimPoint(const Enemy& enemy) const override { return enemy.GetTargetPosition(); }
};

// An attack on a fixed number of points, which the clients tell each other.
class PointsAttackState : public EnemyState {
public:
    // The count is part of the message format. Points travel without a length in front, so sender
    // and receiver must agree on it, and a subclass must fill Positions with exactly this many.
    // What belongs to one boss lives in MyData, fetched by unit, and the state itself holds
    // nothing but the count.
    explicit PointsAttackState(int count) : mCount(count) {}

    void DoResponse(GameUnit& unit, BytesBuffer& buffer) override {
        std::vector<Vector3> points(mCount);
        // Reads in the order in which SendPositions wrote. The new list replaces the old one
        // whole, so Update works with the latest points received.
        for (Vector3& point : points) point = buffer.ReadVector3();
        GetData<MyData>(unit).Positions = std::move(points);
    }

protected:
    struct MyData : GameUnitStateData {
        std::vector<Vector3> Positions;
        Timer ResendTimer;
    };

    void SendPositions(Enemy& enemy) const {
        BytesBuffer payload;
        for (const Vector3& point : GetData<MyData>(enemy).Positions) payload.AddVector3(point);
        FrostStone::Of(enemy).SendStateData(payload);
    }

private:
    int mCount;
};

// Online, the master keeps the others up to date with its aim until the balls fly.
class FrostStoneSmallSnowBallAttackState : public PointsAttackState {
public:
    FrostStoneSmallSnowBallAttackState() : PointsAttackState(Tuning::SMALL_SNOW_BALL_NUM) {}

    void Start(Enemy& enemy) override {
        constexpr float RESEND_INTERVAL = 0.1f;
        GetData<MyData>(enemy).ResendTimer.SetTimer(RESEND_INTERVAL, false);
        PlayOnce(enemy, "snowball");
        ShareAim(enemy);
        enemy.LookAtTargetHorizontal();
        KickUpSnow(enemy, "ZY2_Effect/B3_Snowball01_smoke");
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        constexpr float SCOOP = 0.35f;
        MyData& data = GetData<MyData>(enemy);
        if (enemy.IsAnimationTriggered(SCOOP)) enemy.PlaySound(AudioName::FROSTSTONE_SNOWBALL);
        // The first aim goes out in Start, and fresh ones follow at intervals of 0.1 seconds until
        // the release at about 0.37 of the clip.
        if (enemy.CurrentAnimTime < Tuning::SMALL_SNOW_BALL_TRIGGER_TIME && data.ResendTimer.Ready2()) ShareAim(enemy);
        if (!enemy.IsAnimationTriggered(Tuning::SMALL_SNOW_BALL_TRIGGER_TIME)) return;
        // The master draws its points anew from where the target stands at the release. Outside
        // multiplayer ShareAim returns early, so this is where the points are first drawn. Another
        // client throws at the last ones it was sent.
        if (GameUnit::IsMasterPlayer()) data.Positions = GetPositions(enemy.GetPosition(), enemy.GetTargetPosition());
        for (const Vector3& point : data.Positions) ThrowSmallSnowBall(enemy, ThrowingPoint(enemy), point, true);
    }

private:
    // The last lies just behind the target, and the others to the right and the left of it in turn.
    static std::vector<Vector3> GetPositions(Vector3 boss, Vector3 target) {
        // With the boss at the origin and the target 10 ahead, the centre lies 12 ahead. A yaw of
        // 90 and a distance of 5 then put a ball 5 to the side of that centre. Yaws of 45 to 135
        // keep the side balls off the line between boss and target.
        const Vector3 heading = (target - boss).Normalized();
        const Vector3 center = target + heading * Tuning::SMALL_SNOW_BALL_BEHIND_PLAYER_DISTANCE;
        std::vector<Vector3> points;
        // One ball is left over for the centre: four to the sides and one behind the target make
        // the five that DoResponse reads.
        for (int i = 0; i < Tuning::SMALL_SNOW_BALL_NUM - 1; ++i) {
            const float yaw = Random::Range(45.0f, 135.0f) * (i % 2 == 0 ? 1 : -1);
            const float distance = Random::Range(Tuning::SAMLL_SNOW_BALL_RADIUS.x, Tuning::SAMLL_SNOW_BALL_RADIUS.y);
            points.push_back(center + Quaternion::Euler(0, yaw, 0) * heading * distance);
        }
        points.push_back(center);
        return points;
    }

    void ShareAim(Enemy& enemy) const {
        // The points are needed this early just for the other clients, so without any, or on a
        // client that is not the master, there is nothing to do.
        if (!GameUnit::IsMasterPlayer() || !GameApp::GetInstance().GetGameMode().IsMultiPlayer()) return;
        GetData<MyData>(enemy).Positions = GetPositions(enemy.GetPosition(), enemy.GetTargetPosition());
        SendPositions(enemy);
    }
};

// One spike under the target and four ever further round it, each after a warning.
class FrostStoneIceSpikeState : public PointsAttackState {
public:
    // The length of the offset table sets the number of spikes, and with it the length of the
    // message.
    FrostStoneIceSpikeState() : PointsAttackState(Count(Tuning::ICE_SPIKE_RANDOM_OFFSET)) {}

    void Start(Enemy& enemy) override {
        PlayOnce(enemy, "icespik");
        enemy.LookAtTargetHorizontal();
        std::vector<Vector3>& points = GetData<MyData>(enemy).Positions;
        points = SpiralRound(enemy.GetTargetPosition(), Tuning::ICE_SPIKE_RANDOM_OFFSET);
        for (Vector3& point : points) {
            const std::optional<Vector3> floor = FloorUnder(point);
            if (!floor) Log("No floor: ({}, {}, {})", point.x, point.y, point.z);
            // A point with no floor beneath it is logged and keeps the height that it had, so the
            // number of points stays at five.
            point = floor.value_or(point);
        }
        // Sent after the points have been put on the floor, so that a receiver need not search for
        // it again.
        SendPositions(enemy);
        enemy.PlaySound(AudioName::FROSTSTONE_SPIKE);
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        for (const Vector3& point : GetData<MyData>(enemy).Positions) {
            // The five points ask the same question within one frame, so this relies on
            // IsAnimationTriggered giving each of them the same answer and not using the trigger
            // up.
            if (enemy.IsAnimationTriggered(Tuning::ICE_SPIKE_VFX_APPEAR_TIME))
                Pool::sAllocate("ZY2_Effect/B3_Icespike_show", point, Tuning::ICE_SPIKE_VFX_DURATION);
            if (enemy.IsAnimationTriggered(Tuning::ICE_SPIKE_APPEAR_TIME))
                FrostStoneIceSpikeScript::Raise(enemy, point);
        }
    }
};

class FrostStoneArmorUpState : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        constexpr float BLIZZARD_LIFE = 5;
        PlayOnce(enemy, "armorup");
        Pool::sAllocate("ZY2_Effect/B3_Armorup_show", enemy.GetPosition(), BLIZZARD_LIFE);
        enemy.PlaySound(AudioName::FROSTSTONE_ARMOR_UP);
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        // The armour comes halfway through the clip, not on entry. If the state is left before
        // that, this call is not made and no armour grows.
        if (enemy.IsAnimationTriggered(Tuning::ICE_ARMOR_SHOW_TIME)) FrostStone::Of(enemy).GrowArmor();
    }
};

}  // namespace

// The state classes sit in the unnamed namespace, so other source files reach them through these
// functions and see a plain EnemyState.
EnemyState& FrostStone::FROST_STONE_BORN_STATE() { return SharedState<FrostStoneBornState>(); }
EnemyState& FrostStone::FROST_STONE_MELEE_ATTACK_STATE01() { return SharedState<FrostStoneMeleeAttackState1>(); }
EnemyState& FrostStone::FROST_STONE_MELEE_ATTACK_STATE02() { return SharedState<FrostStoneMeleeAttackState2>(); }
EnemyState& FrostStone::FROST_STONE_BIG_SNOW_BALL_ATTACK_STATE() { return SharedState<FrostStoneBigSnowBallAttack>(); }
EnemyState& FrostStone::FROST_STONE_ICE_SPIKE_ATTACK_STATE() { return SharedState<FrostStoneIceSpikeState>(); }
EnemyState& FrostStone::FROST_STONE_ARMOR_UP_STATE() { return SharedState<FrostStoneArmorUpState>(); }
EnemyState& FrostStone::FROST_STONE_SMALL_SNOW_BALL_ATTACK_STATE() {
    return SharedState<FrostStoneSmallSnowBallAttackState>();
}

}  // namespace zy
