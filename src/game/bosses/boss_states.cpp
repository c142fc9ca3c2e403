// The states that the bosses share: the entrance, the rage, the step back and the dash.
#include "base/numbers.h"
#include "game/bosses/boss_dash_state.h"
#include "game/bosses/boss_moves.h"
#include "game/bosses/enemy_boss.h"
#include "game/enemies/enemy_factory.h"
#include "game/frame/animation_string.h"
#include "game/net/bytes_buffer.h"

namespace zy {
namespace {

// The cast is to a reference, so a unit that is not an EnemyBoss throws std::bad_cast instead of
// giving null.
EnemyBoss& AsBoss(GameUnit& unit) { return dynamic_cast<EnemyBoss&>(unit); }

class BossInitState : public EnemyState {
public:
    void Start(Enemy& enemy) override { AsBoss(enemy).StartBossInit(); }
    void Update(Enemy& enemy, float /*deltaTime*/) override { AsBoss(enemy).DoBossInit(); }
    void End(Enemy& enemy) override { AsBoss(enemy).EndBossInit(); }
};

// The sound's name is read from the boss, so one state serves them all. End stops it so that a
// rage cut short does not leave it playing.
class BossRageState : public EnemyState {
public:
    void Start(Enemy& enemy) override { enemy.PlaySound(AsBoss(enemy).RageSoundName); }
    void Update(Enemy& enemy, float /*deltaTime*/) override { PlayOnce(enemy, AnimationString::ENEMY_RAGE); }
    void End(Enemy& enemy) override { enemy.StopSound(AsBoss(enemy).RageSoundName); }
};

class BossStepBackState : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        enemy.LookAtTargetHorizontal();
        PlayOnce(enemy, AnimationString::BOSS_STEP_BACK);
        // The lunge is kept in the unit's data. Without the reset, a second step back could find
        // it already started and would skip the push off.
        GetData<MyData>(enemy).lunge.Reset();
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        constexpr float PUSH_OFF = 0.37f;  // share of the clip
        enemy.LookAtTargetHorizontal();
        Lunge& lunge = GetData<MyData>(enemy).lunge;
        // The frame that starts the lunge does not advance it; that begins with the next Update.
        // Until 0.37 of the clip has played she just turns with the target.
        if (lunge.Started()) {
            lunge.Update(enemy);
        } else if (enemy.CurrentAnimTime >= PUSH_OFF) {
            lunge.StartBackward(enemy, AsBoss(enemy).StepBack);
        }
    }

    void End(Enemy& enemy) override { enemy.StopNavMesh(); }

private:
    struct MyData : GameUnitStateData {
        Lunge lunge;
    };
};

// The phase is a plain int so that DoResponse can compare it with a byte from the network and step
// it on by one.
struct DashData : GameUnitStateData {
    int InnerState = BossDashState::WIND_UP;
};

}  // namespace

ZY_ENEMY_STATE_ID(BOSS_RAGE, EnemyBoss::BOSS_RAGE_STATE);

EnemyState& EnemyBoss::BOSS_INIT_STATE() { return SharedState<BossInitState>(); }
EnemyState& EnemyBoss::BOSS_RAGE_STATE() { return SharedState<BossRageState>(); }
EnemyState& EnemyBoss::BOSS_STEP_BACK_STATE() { return SharedState<BossStepBackState>(); }

// The phase sits under a key of its own, apart from the data that a state reaches through plain
// GetData, and it belongs to the unit and not to the state.
int BossDashState::PhaseOf(GameUnit& unit) const { return mPhaseKey.GetData<DashData>(unit).InnerState; }

void BossDashState::Start(Enemy& enemy) {
    mPhaseKey.GetData<DashData>(enemy).InnerState = WIND_UP;
    PlayOnce(enemy, AnimationString::BOSS_DASH01);
    enemy.LookAtTargetHorizontal();
}

// The phases run from WIND_UP through HOMING and COMMITTED to HALTING. The end of the first clip
// starts the run, nearness to the target commits it to a fixed point, and nearness to that point
// halts it.
void BossDashState::Update(Enemy& enemy, float /*deltaTime*/) {
    EnemyBoss& boss = AsBoss(enemy);
    const sDashAttack& dash = boss.DashAttackParameter;
    const float homingSpeed = At(dash.DASH_SPEED, boss.GetMindStateInt());
    int& phase = mPhaseKey.GetData<DashData>(enemy).InnerState;
    if (phase == HALTING) return;

    if (phase == WIND_UP) {
        if (!boss.IsAnimationFinish()) {
            // With a rotate speed of 0 the boss keeps the facing that Start gave it.
            if (mRotateSpeed > 0) LookAtTargetPosition(boss, mRotateSpeed);
            return;
        }
        phase = HOMING;
        boss.PlayAnimation(AnimationString::BOSS_DASH02, WrapMode::Loop);
        boss.ResetAttack(DashSkill(boss));
        boss.MoveToward(boss.GetTargetPosition(), homingSpeed);
        OnRunStarted(boss);
        return;
    }

    // Checked before the phase tests, so that the frame which commits or halts the dash can still
    // land a hit.
    boss.CheckHit2(DashSkill(boss));
    OnRunning(boss);
    if (phase == COMMITTED) {
        // Heights are left out and squares compared. With a stop distance of 3, a point 2 ahead
        // and 2 aside gives 8 against 9, so the boss halts.
        if ((boss.DashTarget - boss.GetPosition()).Flat().SqrLength() >= Square(StopDistance(boss))) return;
        phase = HALTING;
        PlayOnce(boss, AnimationString::BOSS_DASH03);
        OnHalting(boss);
    } else if ((boss.GetTargetPosition() - boss.GetPosition()).Flat().SqrLength() >= Square(dash.DASH_LOCK_DISTANCE)) {
        boss.UpdateNavMeshInDash(false, homingSpeed);
    } else if (GameUnit::IsMasterPlayer()) {
        phase = COMMITTED;
        boss.DashTarget = Commit(boss);
    }
}

Vector3 BossDashState::Commit(EnemyBoss& boss) {
    return ChooseDashOverPoint(boss, boss.DashAttackParameter, COMMITTED, mWallDistance);
}

float BossDashState::StopDistance(const EnemyBoss& boss) const { return boss.DashAttackParameter.DASH_STOP_DISTANCE; }

void BossDashState::End(Enemy& enemy) { enemy.StopNavMesh(); }

// The clip alone is not enough, since the wind-up clip also finishes.
bool BossDashState::IsFinish(GameUnit& unit) { return PhaseOf(unit) == HALTING && unit.IsAnimationFinish(); }

void BossDashState::DoResponse(GameUnit& unit, BytesBuffer& buffer) {
    int& phase = mPhaseKey.GetData<DashData>(unit).InnerState;
    // A message for a phase already reached is dropped before its target is read, so a repeated
    // one cannot redirect the dash. The sender must write the phase byte first and then the point.
    if (phase >= buffer.ReadByte()) return;
    EnemyBoss& boss = AsBoss(unit);
    boss.DashTarget = buffer.ReadVector3();
    boss.MoveToward(boss.DashTarget, At(boss.DashAttackParameter.DASH_SPEED1, boss.GetMindStateInt()));
    ++phase;
}

}  // namespace zy
