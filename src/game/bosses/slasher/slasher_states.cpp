// The Slasher's states. Those that it has both bare-handed and with a stick are written once, for either `armed`.
#include "base/numbers.h"
#include "base/random.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/bosses/slasher.h"
#include "game/bosses/slasher/slasher_scripts.h"
#include "game/bosses/slasher_parameter.h"
#include "game/enemies/enemy_factory.h"
#include "game/enemies/enemy_state.h"
#include "game/frame/animation_string.h"
#include "game/frame/effect_name.h"
#include "game/fx/audio_name.h"
#include "game/player/player.h"

namespace zy {
namespace {

using Tuning = SlasherParameter;
namespace Clip = AnimationString;

// Names for the `armed` argument, used both for the templates and for the helper functions below.
constexpr bool BARE = false;
constexpr bool ARMED = true;

// Casts the enemy once, so that each state below works on a Slasher through Enter, Step and Leave.
// The cast is to a reference and throws std::bad_cast for any other enemy. The state objects are
// shared, so whatever belongs to one fight, such as latches, targets and counters, has to live in
// the Slasher; kept in a state, it would be mixed up between two bosses.
class SlasherState : public EnemyState {
public:
    void Start(Enemy& enemy) final { Enter(dynamic_cast<Slasher&>(enemy)); }
    void Update(Enemy& enemy, float /*deltaTime*/) final { Step(dynamic_cast<Slasher&>(enemy)); }
    void End(Enemy& enemy) final { Leave(dynamic_cast<Slasher&>(enemy)); }

private:
    // The empty bodies let a state override just the hooks it needs.
    virtual void Enter(Slasher&) {}
    virtual void Step(Slasher&) {}
    virtual void Leave(Slasher&) {}
};

// Where most moves end. The armed idle is the Slasher's own, while the bare one is the idle that
// Enemy provides.
EnemyState& IdleOf(bool armed) { return armed ? Slasher::SLASHER_WEAPON_IDLE_STATE() : Enemy::IDLE_STATE(); }

// The common entry of the melee strikes. The strike is counted on entry, so one that misses or is
// cut short counts as well.
void StartStrike(Slasher& boss, const char* sound) {
    boss.mIsShoot = false;
    boss.LookAtTargetHorizontal();
    boss.CountStrike();
    boss.PlaySound(sound);
}

// Compares the bounds of the two colliders rather than their shapes, so a close miss can still
// count. Only the local player is tested; each client judges its own.
bool TouchesPlayer(const Slasher& boss, const Collider& arm) {
    return arm.WorldBounds().Intersects(boss.mLocalPlayer->GetCollider()->WorldBounds());
}

// A chop of the right scythe.
class SlasherAttack01State : public SlasherState {
    void Enter(Slasher& boss) override {
        // The latch lives in the boss, since this state object is shared. Left true from the last
        // chop, it would suppress the trace.
        boss.mIsTraceEffect = false;
        StartStrike(boss, AudioName::SLASHER_ATTACK01);
    }

    void Step(Slasher& boss) override {
        constexpr float SWING = 0.35f;
        const float time = PlayOnce(boss, Clip::BOSS_ATTACK01);
        // Spawns the trace once, on the first frame past the swing, even when a long frame skips
        // the hit window.
        if (time > SWING && !boss.mIsTraceEffect) {
            boss.mIsTraceEffect = true;
            Instantiate(EffectName::SLASHER_TRACE, *boss.GetObject());
        }
        // The arm moves with the clip, so the touch is tested anew in every frame of the window
        // from 0.35 to 0.55.
        if (IsBetween(time, SWING, 0.55f) && TouchesPlayer(boss, *boss.mRightArmCollider))
            StrikePlayerOnce(boss, Tuning::MELEE_ATTACK01, Tuning::MELEE_ATTACK01_KNOCK_SPEED);
        if (time > 1) boss.SetState(Enemy::IDLE_STATE());
    }

    void Leave(Slasher& boss) override { boss.StopSound(AudioName::SLASHER_ATTACK01); }
};

// Both scythes, closing like shears.
class SlasherAttack02State : public SlasherState {
    void Enter(Slasher& boss) override { StartStrike(boss, AudioName::SLASHER_ATTACK01); }

    void Step(Slasher& boss) override {
        const float time = PlayOnce(boss, Clip::BOSS_ATTACK02);
        // One arm is enough. The window is narrower than that of the single chop, 0.12 of the clip
        // against 0.2.
        if (IsBetween(time, 0.48f, 0.6f) &&
            (TouchesPlayer(boss, *boss.mLeftArmCollider) || TouchesPlayer(boss, *boss.mRightArmCollider))) {
            StrikePlayerOnce(boss, Tuning::MELEE_ATTACK02, Tuning::MELEE_ATTACK02_KNOCK_SPEED);
        }
        if (time >= 1) boss.SetState(Enemy::IDLE_STATE());
    }

    void Leave(Slasher& boss) override { boss.StopSound(AudioName::SLASHER_ATTACK01); }
};

// One class for both strikes with the stick. What differs is a clip, a sound and a pointer to a
// member of Skill, which picks the record out of whichever boss is passed in. The hit progress
// therefore stays with the boss and not in this shared object.
class WeaponStrikeState : public SlasherState {
public:
    using Record = CreatureMeleeAttackSkill Slasher::Skill::*;

    // Only the pointers are kept, so the strings must live as long as the state; the accessors
    // below pass named constants.
    WeaponStrikeState(const char* clip, const char* sound, Record record)
        : mClip(clip), mSound(sound), mRecord(record) {}

private:
    void Enter(Slasher& boss) override {
        StartStrike(boss, mSound);
        // Resets the record that Step goes on to check, so that a new strike does not start from
        // the state the last one left.
        boss.ResetAttack(boss.mSkill.*mRecord);
    }

    void Step(Slasher& boss) override {
        const float time = PlayOnce(boss, mClip);
        // Called in every frame, whatever the time: unlike in the bare strikes, no hit window is
        // written here.
        boss.CheckHit2(boss.mSkill.*mRecord);
        if (time > 1) boss.SetState(IdleOf(ARMED));
    }

    void Leave(Slasher& boss) override { boss.StopSound(mSound); }

    const char* mClip;
    const char* mSound;
    Record mRecord;
};

// The bare and the armed wave share their entry and exit. Only the bare one adds the round wave
// about the point of impact, through DoWave.
template <bool armed>
class WaveState : public SlasherState {
    void Enter(Slasher& boss) override { boss.mMoves.StartWave(); }

    void Step(Slasher& boss) override {
        // `armed` is fixed when the template is compiled, so it picks both the move and the idle
        // that follows, and the two cannot disagree.
        if (armed ? boss.mMoves.DoWeaponWave() : boss.mMoves.DoWave()) boss.SetState(IdleOf(armed));
    }

    void Leave(Slasher& boss) override { boss.mMoves.EndWave(); }
};

// Armed or not, the rain is the same move, with the same firing window and pace; only the clip and
// the idle that follows differ.
template <bool armed>
class RainState : public SlasherState {
    void Enter(Slasher& boss) override { boss.mMoves.StartRain(); }

    void Step(Slasher& boss) override {
        if (boss.mMoves.DoRain(armed ? Clip::SLASHER_WEAPON_RANGE01 : Clip::SLASHER_RANGE01))
            boss.SetState(IdleOf(armed));
    }

    void Leave(Slasher& boss) override { boss.mMoves.EndRain(); }
};

// The leap.
class SlasherRange02State : public SlasherState {
    void Enter(Slasher& boss) override { boss.mMoves.StartLeap(); }

    void Step(Slasher& boss) override {
        // The target's position is passed in every frame, but DoLeap stops using it once the lunge
        // has begun, so a player who moves after take-off is not followed.
        if (boss.mMoves.DoLeap(boss.GetTargetPosition())) boss.SetState(Enemy::IDLE_STATE());
    }

    void Leave(Slasher& boss) override { boss.mMoves.EndLeap(); }
};

// A wave always follows.
template <bool armed>
class StepbackState : public SlasherState {
    void Enter(Slasher& boss) override {
        // Cleared on entry, so a step back that is cut short has still reset the count.
        boss.mMeleeAttackCount = 0;
        boss.mMoves.StartStepBack();
    }

    void Step(Slasher& boss) override {
        // SLASHER_ATTACK03 is the bare wave, despite its name. Armed and bare therefore go on to
        // the same kind of attack, and neither passes through idle first.
        if (boss.mMoves.DoStepBack(armed))
            boss.SetState(armed ? Slasher::SLASHER_WEAPON_WAVE_STATE() : Slasher::SLASHER_ATTACK03_STATE());
    }

    void Leave(Slasher& boss) override { boss.mMoves.EndStepBack(); }
};

// The bare speed depends on the mind state, looked up at the moment of the call; the armed speed
// is one fixed value.
float DashSpeed(const Slasher& boss, bool armed) {
    return armed ? Tuning::WEAPON_DASH_SPEED : At(Tuning::DASH_SPEED, boss.GetMindState());
}

const char* DashSound(bool armed) { return armed ? AudioName::SLASHER_WEAPON_DASH02 : AudioName::SLASHER_DASH02; }

void CheckDashHit(Slasher& boss, bool armed) { armed ? boss.mMoves.CheckWeaponDashHit() : boss.mMoves.CheckDashHit(); }

// The run's sound is looped, so it goes on until it is stopped. Leaving the state has to end it
// together with the movement.
void EndRun(Slasher& boss, const char* sound) {
    boss.StopNavMesh();
    boss.StopSound(sound);
}

template <bool armed>
class DashWindUpState : public SlasherState {
    void Enter(Slasher& boss) override {
        boss.LookAtTargetHorizontal();
        // The bare wind-up only turns to the target. The armed one also notes where the target
        // stands now and lights the eye as a warning.
        if (!armed) return;
        boss.DashTarget = boss.GetTargetPosition();
        boss.mMoves.PlayEyeEffect();
    }

    void Step(Slasher& boss) override {
        // The run starts only when the clip is over. No blow is checked during the wind-up.
        if (PlayOnce(boss, armed ? Clip::SLASHER_WEAPON_DASH01 : Clip::BOSS_DASH01) >= 1)
            boss.SetState(armed ? Slasher::SLASHER_WEAPON_DASH02_STATE() : Slasher::SLASHER_DASH02_STATE());
    }
};

// It homes on the target until the player is close, and then keeps its line.
template <bool armed>
class DashRunState : public SlasherState {
    // The run has two phases, kept apart by mIsTargetLock: it homes first, then holds its line to
    // DashTarget. Only the second can end it, so every run has to lock before it can halt.
    void Enter(Slasher& boss) override {
        boss.UpdateNavMeshInDash(true, DashSpeed(boss, armed));
        // A lock left over from the last dash would skip the homing and compare the boss with an
        // old target.
        boss.mIsTargetLock = boss.mIsShoot = false;
        boss.PlaySoundLoop(DashSound(armed));
    }

    void Step(Slasher& boss) override {
        boss.PlayAnimation(armed ? Clip::SLASHER_WEAPON_DASH02 : Clip::BOSS_DASH02, WrapMode::Loop);
        // Checked before the phases are told apart, so the boss can hit both while it homes and
        // after it has locked.
        CheckDashHit(boss, armed);
        if (boss.mIsTargetLock) {
            // Squares are compared to save the root: at a stop distance of 2, a boss 1.5 away has
            // 2.25 against 4 and halts.
            if (SqrDistance(boss.GetPosition(), boss.DashTarget) < Square(Tuning::DASH_STOP_DISTANCE))
                boss.SetState(armed ? Slasher::SLASHER_WEAPON_DASH03_STATE() : Slasher::SLASHER_DASH03_STATE());
        } else if (IsPlayerInReach(boss, Tuning::DASH_LOCK_DISTANCE) || HasNothingToHomeOn(boss)) {
            // Taken once per run. The test against DashTarget starts with the next frame, after
            // the agent has been set for the locked line.
            boss.mIsTargetLock = true;
            boss.SetNavMeshAgentForDash(DashSpeed(boss, armed));
        } else {
            boss.UpdateNavMeshInDash(false, DashSpeed(boss, armed));
        }
    }

    void Leave(Slasher& boss) override { EndRun(boss, DashSound(armed)); }

    // Its target may have fallen, or be another player far from this one: it must not run on the spot for ever.
    static bool HasNothingToHomeOn(const Slasher& boss) {
        // The missing target must be tested first, so that no distance is asked for without one. A
        // boss already within the stop distance counts as well, since homing would bring it no
        // nearer.
        return !boss.mTarget || boss.GetSqrDistanceFromTarget() < Square(Tuning::DASH_STOP_DISTANCE);
    }
};

template <bool armed>
class DashHaltState : public SlasherState {
    // The halt is still a movement: the run stopped the agent when it was left, and the boss
    // covers the rest of the way to DashTarget while the clip plays.
    void Enter(Slasher& boss) override { boss.MoveToward(boss.DashTarget, DashSpeed(boss, armed)); }

    void Step(Slasher& boss) override {
        const float time = PlayOnce(boss, armed ? Clip::SLASHER_WEAPON_DASH03 : Clip::BOSS_DASH03);
        // The boss can still hit while it brakes, with the same reach and damage as in the run.
        CheckDashHit(boss, armed);
        if (time >= 1) boss.SetState(IdleOf(armed));
    }

    void Leave(Slasher& boss) override { boss.StopNavMesh(); }
};

// The run to its point in a twin-boss fight. The graph ends it.
class SlasherDashMoveState : public SlasherState {
    void Enter(Slasher& boss) override {
        boss.PlayAnimation(Clip::BOSS_DASH02, WrapMode::Loop);
        // The target position is read once, on entry. Later moves of the target do not bend this
        // run.
        boss.MoveToward(boss.GetTargetPosition(), DashSpeed(boss, BARE));
        boss.PlaySoundLoop(DashSound(BARE));
    }

    void Step(Slasher& boss) override { boss.mMoves.CheckDashHit(); }
    void Leave(Slasher& boss) override { EndRun(boss, DashSound(BARE)); }
};

// The first of four steps to the stick: this wind-up, a run to SlasherStart, a run to SlasherEnd,
// and the pull, which ends in the armed idle. Each step sets the next itself.
class SlasherWeaponGetDash01State : public SlasherState {
    void Enter(Slasher& boss) override {
        // Turns to the first mark rather than to the player, because that is where the run will
        // go.
        if (boss.mTargetStick) boss.LookAtPointHorizontal(boss.mTargetStick->SlasherStart->Position());
        boss.mMeleeAttackCount = 0;
    }

    void Step(Slasher& boss) override {
        if (PlayOnce(boss, Clip::BOSS_DASH01) >= 1) boss.SetState(Slasher::SLASHER_WEAPON_GET_DASH02_STATE());
    }
};

// Runs to one of the stick's two marks. Without a stick there is nowhere to go, and it passes straight on.
class RunToStickState : public SlasherState {
public:
    using Mark = Ref<Object> SlasherStickScript::*;

    // The mark is a pointer to a member, so it names which of the two marks to run to without
    // being tied to one stick. The stick itself is read from the boss each time.
    RunToStickState(Mark mark, EnemyState& next) : mMark(mark), mNext(next) {}

private:
    void Enter(Slasher& boss) override {
        // Both marks are fixed objects of the stick, so the way is set once here and not updated
        // in Step.
        if (boss.mTargetStick) boss.MoveToward(Goal(boss), Tuning::GET_WEAPON_DASH_SPEED);
        boss.mIsShoot = false;
        boss.PlaySoundLoop(DashSound(BARE));
    }

    void Step(Slasher& boss) override {
        boss.PlayAnimation(Clip::BOSS_DASH02, WrapMode::Loop);
        // No sector is passed, so this run does not use the narrower cone of CheckDashHit, though
        // damage and knock are those of the bare dash.
        if (IsPlayerInReach(boss, Tuning::DASH_CHECK_RADIUS))
            StrikePlayerOnce(boss, Tuning::DASH, Tuning::DASH_KNOCK_SPEED);
        // The stick is tested first because Goal dereferences it. The distance is squared, and 1
        // squared is 1, so the run ends less than one unit from the mark.
        if (!boss.mTargetStick || SqrDistance(boss.GetPosition(), Goal(boss)) < 1) boss.SetState(mNext);
    }

    void Leave(Slasher& boss) override { EndRun(boss, DashSound(BARE)); }
    // Requires a target stick; both callers test for one first.
    Vector3 Goal(const Slasher& boss) const { return ((*boss.mTargetStick).*mMark)->Position(); }

    Mark mMark;
    EnemyState& mNext;
};

class SlasherWeaponGetState : public SlasherState {
    void Enter(Slasher& boss) override {
        if (boss.mTargetStick) {
            const Object& mark = *boss.mTargetStick->SlasherEnd;
            // The run may end up to a unit short of the mark, so the boss is put exactly on it,
            // where the clip's hands can meet the stick.
            boss.SetPosition(mark.Position());
            // A point one step ahead of the mark gives its facing: a mark at (5, 0, 5) that faces
            // (1, 0, 0) gives (6, 0, 5). The turn is made at once, so the pull starts aligned.
            boss.LookAtPointHorizontalAtOnce(mark.Position() + mark.Forward());
        }
        boss.mIsShoot = false;
        boss.PlaySound(AudioName::SLASHER_WEAPON_GET);
    }

    void Step(Slasher& boss) override {
        constexpr float GRIP = 0.13f;
        const float time = PlayOnce(boss, Clip::SLASHER_WEAPON_GET);
        // mIsShoot serves as the latch for the grip, so TakeStick runs once. A pull cut short
        // before 0.13 of the clip leaves the stick where it is.
        if (time >= GRIP && !boss.mIsShoot) {
            boss.mIsShoot = true;
            boss.TakeStick();
        }
        if (time >= 1) boss.SetState(IdleOf(ARMED));
    }

    void Leave(Slasher& boss) override { boss.StopSound(AudioName::SLASHER_WEAPON_GET); }
};

class SlasherWeaponIdleState : public SlasherState {
    void Enter(Slasher& boss) override {
        // The idle time and its limit are set together on each entry. The limit is drawn between
        // two bounds that depend on the mind state.
        boss.SetIdleTimeNow();
        boss.mMaxIdleTime = Random::Range(At(Tuning::MIN_WEAPON_IDLE_TIME, boss.GetMindState()),
                                          At(Tuning::MAX_WEAPON_IDLE_TIME, boss.GetMindState()));
    }

    void Step(Slasher& boss) override {
        boss.PlayAnimation(Clip::SLASHER_WEAPON_IDLE, WrapMode::Loop);
        // Only the master player decides. If each client drew its own choice, the boss would do
        // different things on different screens.
        if (GameUnit::IsMasterPlayer()) boss.MakeDecisionInWeaponIdle();
    }
};

class SlasherWeaponRunState : public SlasherState {
    void Enter(Slasher& boss) override { boss.StartCatching(); }

    void Step(Slasher& boss) override {
        boss.PlayAnimation(Clip::SLASHER_WEAPON_RUN, WrapMode::Loop);
        boss.UpdateNavMeshInCatching(false);
        // A frame that sends a position report makes no decision. Otherwise the target is checked
        // on every client and only then is the master asked; the other way round, the other
        // clients would skip the check.
        if (boss.TakePositionReportTurn()) {
            boss.SendStateChangeRequest();
        } else if (boss.CheckTargetInWeaponRun() && GameUnit::IsMasterPlayer()) {
            boss.MakeDecisionInWeaponRun();
        }
    }

    void Leave(Slasher& boss) override { boss.EndCatching(); }
};

class SlasherWeaponBladeState : public SlasherState {
    void Enter(Slasher& boss) override {
        boss.LookAtTargetHorizontal();
        // DoBlade uses this as its latch and does not clear it, so the blades depend on this line.
        boss.mIsShoot = false;
        boss.PlaySound(AudioName::SLASHER_WEAPON_ATTACK02);
    }

    void Step(Slasher& boss) override {
        // The number of blades comes from the boss, read in each frame; the value at the release
        // is the one that counts.
        if (boss.mMoves.DoBlade(Clip::SLASHER_WEAPON_ATTACK02, boss.BladeWindNumber)) boss.SetState(IdleOf(ARMED));
    }

    void Leave(Slasher& boss) override { boss.StopSound(AudioName::SLASHER_WEAPON_ATTACK02); }
};

// It hurls the stick and charges after it.
class SlasherWeaponDropState : public SlasherState {
    void Enter(Slasher& boss) override {
        boss.LookAtTargetHorizontal();
        boss.mMeleeAttackCount = 0;
        boss.mIsShoot = false;
        boss.PlaySound(AudioName::SLASHER_WEAPON_DROP);
    }

    void Step(Slasher& boss) override {
        constexpr float RELEASE = 0.51f;
        // The boss turns throughout the clip, after the release too, so it already faces the
        // target when the charge begins.
        boss.LookAtTargetHorizontal();
        const float time = PlayOnce(boss, Clip::SLASHER_WEAPON_DROP);
        // Throws once, on the first frame at or past 0.51. If the move is interrupted before that,
        // the boss keeps the stick.
        if (time >= RELEASE && !boss.mIsShoot) {
            boss.mIsShoot = true;
            boss.ThrowStick();
        }
        // The bare dash follows, since the stick has left its hands, and the idle is skipped.
        if (time >= 1) boss.SetState(Slasher::SLASHER_DASH01_STATE());
    }

    void Leave(Slasher& boss) override { boss.StopSound(AudioName::SLASHER_WEAPON_DROP); }
};

// Never entered: an armed flinch is the ordinary hit state. Its node keeps the ids after it in place.
class SlasherWeaponAttackedState : public SlasherState {};

}  // namespace

// Each accessor returns the same object on every call, so states can be compared and handed on by
// reference. The BARE and ARMED versions of a template are different classes and so have separate
// objects.
EnemyState& Slasher::SLASHER_ATTACK01_STATE() { return SharedState<SlasherAttack01State>(); }
EnemyState& Slasher::SLASHER_ATTACK02_STATE() { return SharedState<SlasherAttack02State>(); }
EnemyState& Slasher::SLASHER_ATTACK03_STATE() { return SharedState<WaveState<BARE>>(); }
EnemyState& Slasher::SLASHER_DASH01_STATE() { return SharedState<DashWindUpState<BARE>>(); }
EnemyState& Slasher::SLASHER_DASH02_STATE() { return SharedState<DashRunState<BARE>>(); }
EnemyState& Slasher::SLASHER_DASH03_STATE() { return SharedState<DashHaltState<BARE>>(); }
EnemyState& Slasher::SLASHER_RANGE01_STATE() { return SharedState<RainState<BARE>>(); }
EnemyState& Slasher::SLASHER_RANGE02_STATE() { return SharedState<SlasherRange02State>(); }
EnemyState& Slasher::SLASHER_STEPBACK_STATE() { return SharedState<StepbackState<BARE>>(); }
EnemyState& Slasher::SLASHER_WEAPON_GET_DASH01_STATE() { return SharedState<SlasherWeaponGetDash01State>(); }
EnemyState& Slasher::SLASHER_WEAPON_GET_STATE() { return SharedState<SlasherWeaponGetState>(); }
EnemyState& Slasher::SLASHER_WEAPON_IDLE_STATE() { return SharedState<SlasherWeaponIdleState>(); }
EnemyState& Slasher::SLASHER_WEAPON_RUN_STATE() { return SharedState<SlasherWeaponRunState>(); }
EnemyState& Slasher::SLASHER_WEAPON_DASH01_STATE() { return SharedState<DashWindUpState<ARMED>>(); }
EnemyState& Slasher::SLASHER_WEAPON_DASH02_STATE() { return SharedState<DashRunState<ARMED>>(); }
EnemyState& Slasher::SLASHER_WEAPON_DASH03_STATE() { return SharedState<DashHaltState<ARMED>>(); }
EnemyState& Slasher::SLASHER_WEAPON_RANGE01_STATE() { return SharedState<RainState<ARMED>>(); }
EnemyState& Slasher::SLASHER_WEAPON_ATTACKED_STATE() { return SharedState<SlasherWeaponAttackedState>(); }
EnemyState& Slasher::SLASHER_WEAPON_DROP_STATE() { return SharedState<SlasherWeaponDropState>(); }
EnemyState& Slasher::SLASHER_WEAPON_WAVE_STATE() { return SharedState<WaveState<ARMED>>(); }
EnemyState& Slasher::SLASHER_WEAPON_BLADE_STATE() { return SharedState<SlasherWeaponBladeState>(); }
EnemyState& Slasher::SLASHER_WEAPON_STEPBACK_STATE() { return SharedState<StepbackState<ARMED>>(); }
EnemyState& Slasher::SLASHER_DASH_MOVE_STATE2() { return SharedState<SlasherDashMoveState>(); }

EnemyState& Slasher::SLASHER_DASH_MOVE_STATE1() {
    // Built on the first call, because this state needs an argument and SharedState takes only a
    // type.
    static EnemyPlayAnimState state(Clip::BOSS_DASH01);
    return state;
}

EnemyState& Slasher::SLASHER_WEAPON_GET_DASH02_STATE() {
    // Building this state asks for the next one, which in turn asks for the pull. The chain has no
    // loop back, so each static is finished before it is used.
    static RunToStickState state(&SlasherStickScript::SlasherStart, SLASHER_WEAPON_GET_DASH03_STATE());
    return state;
}

EnemyState& Slasher::SLASHER_WEAPON_GET_DASH03_STATE() {
    static RunToStickState state(&SlasherStickScript::SlasherEnd, SLASHER_WEAPON_GET_STATE());
    return state;
}

EnemyState& Slasher::SLASHER_WEAPON_ATTACK01_STATE() {
    // This and the state below are two objects of one class, so SharedState, which goes by class,
    // could not tell them apart.
    static WeaponStrikeState state(Clip::SLASHER_WEAPON_ATTACK01, AudioName::SLASHER_WEAPON_ATTACK01,
                                   &Skill::WeaponMeleeAttackSkill1);
    return state;
}

EnemyState& Slasher::SLASHER_WEAPON_ATTACK02_STATE() {
    static WeaponStrikeState state(Clip::SLASHER_WEAPON_ATTACK02, AudioName::SLASHER_WEAPON_ATTACK02,
                                   &Skill::WeaponMeleeAttackSkill2);
    return state;
}

// Not every state has an entry here. Follow-ups such as SLASHER_DASH02 and SLASHER_DASH03 are
// reached through SetState from the step before them.
ZY_ENEMY_STATE_ID(SLASHER_ATTACK01, Slasher::SLASHER_ATTACK01_STATE);
ZY_ENEMY_STATE_ID(SLASHER_ATTACK02, Slasher::SLASHER_ATTACK02_STATE);
ZY_ENEMY_STATE_ID(SLASHER_ATTACK03, Slasher::SLASHER_ATTACK03_STATE);
ZY_ENEMY_STATE_ID(SLASHER_DASH01, Slasher::SLASHER_DASH01_STATE);
ZY_ENEMY_STATE_ID(SLASHER_RANGE01, Slasher::SLASHER_RANGE01_STATE);
ZY_ENEMY_STATE_ID(SLASHER_RANGE02, Slasher::SLASHER_RANGE02_STATE);
ZY_ENEMY_STATE_ID(SLASHER_WEAPON_GET_DASH01, Slasher::SLASHER_WEAPON_GET_DASH01_STATE);
ZY_ENEMY_STATE_ID(SLASHER_WEAPON_RUN, Slasher::SLASHER_WEAPON_RUN_STATE);
ZY_ENEMY_STATE_ID(SLASHER_WEAPON_ATTACK01, Slasher::SLASHER_WEAPON_ATTACK01_STATE);
ZY_ENEMY_STATE_ID(SLASHER_WEAPON_ATTACK02, Slasher::SLASHER_WEAPON_ATTACK02_STATE);
ZY_ENEMY_STATE_ID(SLASHER_WEAPON_DASH01, Slasher::SLASHER_WEAPON_DASH01_STATE);
ZY_ENEMY_STATE_ID(SLASHER_WEAPON_RANGE01, Slasher::SLASHER_WEAPON_RANGE01_STATE);
ZY_ENEMY_STATE_ID(SLASHER_WEAPON_DROP, Slasher::SLASHER_WEAPON_DROP_STATE);
ZY_ENEMY_STATE_ID(SLASHER_WEAPON_WAVE, Slasher::SLASHER_WEAPON_WAVE_STATE);
ZY_ENEMY_STATE_ID(SLASHER_WEAPON_BLADE, Slasher::SLASHER_WEAPON_BLADE_STATE);
ZY_ENEMY_STATE_ID(SLASHER_STEPBACK, Slasher::SLASHER_STEPBACK_STATE);
ZY_ENEMY_STATE_ID(SLASHER_WEAPON_STEPBACK, Slasher::SLASHER_WEAPON_STEPBACK_STATE);

}  // namespace zy
