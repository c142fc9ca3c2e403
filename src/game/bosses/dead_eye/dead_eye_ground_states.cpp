// What the Dead Eye does on the ground.
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/bosses/boss_moves.h"
#include "game/bosses/dead_eye/dead_eye.h"
#include "game/bosses/dead_eye/dead_eye_lasers.h"
#include "game/bosses/delay_activate_script.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/hazards.h"
#include "game/frame/animation_string.h"
#include "game/fx/audio_name.h"
#include "game/fx/play_sound_in.h"

namespace zy {
namespace {

using Tuning = DeadEyeParameter;

// Of casts to a reference, so running one of these states on a unit that is not a DeadEye throws
// std::bad_cast.
const DeadEye::Skill& SkillOf(Enemy& enemy) { return DeadEye::Of(enemy).mSkill; }

Vector3 HeadingToTarget(const Enemy& enemy) { return (enemy.GetTargetPosition() - enemy.GetPosition()).Normalized(); }

// To `overshoot` beyond the target, or to just short of a wall.
float LengthPastTarget(const Enemy& enemy, float overshoot) {
    const float length = Distance(enemy.GetPosition(), enemy.GetTargetPosition()) + overshoot;
    return LengthBeforeWall(enemy.GetPosition(), HeadingToTarget(enemy), length, Tuning::MINIMUM_DISTANCE_BEFORE_WALL);
}

// Leaves the end point in DashTarget, which outlives the state: the homing dash measures its stop
// distance to it, the slide runs on to it, and the run-up to the roof ends at it.
void DashPastTarget(DeadEye& boss, float speed) {
    const float length = LengthPastTarget(boss, Tuning::DASH_ATTACK.DASH_OVER_DISTANCE);
    boss.DashTarget = boss.GetPosition() + HeadingToTarget(boss) * length;
    boss.MoveToward(boss.DashTarget, speed);
}

// Both speeds are looked up by mind state at every call, so a change of mind during a dash counts
// from the next call on. The first serves until the dash locks, the second from then on.
float HomingSpeed(const DeadEye& boss) { return At(Tuning::DASH_ATTACK.DASH_SPEED, boss.GetMindStateInt()); }
float CommittedSpeed(const DeadEye& boss) { return At(Tuning::DASH_ATTACK.DASH_SPEED1, boss.GetMindStateInt()); }

// It enters with an X laser across the floor in front of the player.
class DeadEyeBornState : public EnemyState {
public:
    // It does not turn to its target as DeadEyeXLaserState does. The component works out its own
    // heading from the two positions, so the cross lands in front of the player whichever way the
    // boss faces.
    void Start(Enemy& enemy) override {
        PlayOnce(enemy, AnimationString::DEAD_EYE_X_RAY);
        component.Start(enemy, *this, false);
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override { component.Update(enemy, *this); }
    void End(Enemy& enemy) override { component.End(enemy, *this); }

private:
    // Damage, times and speed are those of the ordinary ground cross. Only the last flag differs,
    // and it moves the crossing to 5 units short of the local player.
    DeadEyeXLaserComponent component{{Tuning::X_RAY, Tuning::X_RAY_CHECK_TIME, Tuning::X_RAY_SPEED, true}};
};

// A slam of the left scythe.
class DeadEyeMeleeAttack1 : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        constexpr Vector3 IMPACT{-0.7f, 0, 9};
        PlayOnce(enemy, AnimationString::BOSS_ATTACK01);
        enemy.ResetAttack(SkillOf(enemy).MeleeAttackSkill);
        // Both melee states add to this one count.
        ++DeadEye::Of(enemy).MeleeAttackHasUsedNum;
        Instantiate("ZY2_Effect/B2_Attack01_Swing", *enemy.GetObject());
        // The offset is local to the boss, so the smoke lands where the scythe does whichever way
        // the boss is turned.
        if (const Ref<Object> smoke = Instantiate("ZY2_Effect/B2_Attack01_smoke", *enemy.GetObject()))
            smoke->SetLocalPosition(IMPACT);
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        constexpr float SWISH = 0.25f;
        enemy.CheckColliderHit(SkillOf(enemy).MeleeAttackSkill);
        if (enemy.IsAnimationTriggered(SWISH)) enemy.PlaySound(AudioName::DEADEYE_ATTACK01);
    }
};

// Both scythes in turn, while it presses forward.
class DeadEyeMeleeAttack3State : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        PlayOnce(enemy, AnimationString::BOSS_ATTACK03);
        enemy.ResetAttack(SkillOf(enemy).MeleeAttackSkill1);
        ++DeadEye::Of(enemy).MeleeAttackHasUsedNum;
        enemy.PlaySound(AudioName::DEADEYE_ATTACK03);
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        constexpr float STANDOFF = 2;
        enemy.CheckColliderHit(SkillOf(enemy).MeleeAttackSkill1);
        // The end of the window is tested first, so the next branch needs only its start. Before
        // the window opens neither branch runs and the boss strikes on the spot.
        if (enemy.CurrentAnimTime > Tuning::MELEE_ATTACK_2_MOVE_TIME.y) {
            enemy.StopNavMesh();
        } else if (enemy.CurrentAnimTime >= Tuning::MELEE_ATTACK_2_MOVE_TIME.x) {
            // The goal is pulled back along the line to the target, so that the boss does not walk
            // into it: with the target 10 away, it heads for a point 8 away. This must come before
            // the nav mesh update, which is given only a speed.
            enemy.SetTargetPosition(enemy.GetTargetPosition() - HeadingToTarget(enemy) * STANDOFF);
            enemy.UpdateNavMeshInDash(false, Tuning::MELEE_ATTACK_2_MOVE_SPEED);
        }
    }

    // The state can be left inside the movement window, before Update has stopped the agent.
    void End(Enemy& enemy) override { enemy.StopNavMesh(); }
};

// It goes on facing the target while the beams burn. That moves the muzzles but not the far ends,
// which keep the course they were given on firing, so turning does not make the beams home in.
class DeadEyeXLaserState : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        PlayOnce(enemy, AnimationString::DEAD_EYE_X_RAY);
        enemy.LookAtTargetHorizontal();
        component.Start(enemy, *this, false);
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        enemy.LookAtTargetHorizontal();
        component.Update(enemy, *this);
    }

    void End(Enemy& enemy) override { component.End(enemy, *this); }

private:
    DeadEyeXLaserComponent component;
};

// The turn only changes where the eyes are, because each bolt is aimed at the target position
// itself. End is not forwarded, as this component borrows nothing and its End is empty.
class DeadEye4LaserState : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        PlayOnce(enemy, AnimationString::DEAD_EYE_4_RAY);
        enemy.LookAtTargetHorizontal();
        component.Start(enemy, *this);
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        LookAtTargetPosition(enemy, Tuning::DEAD_EYE_4_RAY_ROTATE_SPEED);
        component.Update(enemy, *this, false);
    }

private:
    DeadEye4LaserComponent component;
};

// The rate of turn decides how well this attack hits: the component fires along the boss's facing
// and not at the target. Turning comes before the component's update so that the shot uses this
// frame's facing.
class DeadEyeShoulderLaserState : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        PlayOnce(enemy, AnimationString::DEAD_EYE_SHOULDER_RAY);
        enemy.LookAtTargetHorizontal();
        component.Start(enemy, *this);
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        LookAtTargetPosition(enemy, Tuning::SHOULDER_RAY_ROTATE_SPEED);
        component.Update(enemy, *this);
    }

    void End(Enemy& enemy) override { component.End(enemy, *this); }

private:
    DeadEyeShoulderLaserComponent component;
};

// The leap has three stages by clip time: it tracks the target until take-off, lunges along a
// fixed line, and then stands still for the rest of the clip. Hits are checked in all three.
class DeadEyeLeapAttackState : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        PlayOnce(enemy, "leapattack");
        // If the record still held a lunge that had started, Update would skip both the tracking
        // and the take-off.
        GetData<MyData>(enemy).lunge.Reset();
        enemy.ResetAttack(SkillOf(enemy).LeapAttackSkill);
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        if (enemy.IsAnimationTriggered(Tuning::LEAP_SOUND_TIME)) enemy.PlaySound(AudioName::DEADEYE_LEAP_ATTACK);
        Lunge& lunge = GetData<MyData>(enemy).lunge;
        if (!lunge.Started()) {
            enemy.LookAtTargetHorizontal();
            if (enemy.CurrentAnimTime >= Tuning::LEAP_START_JUMP_TIME) {
                // Heading and length are taken once, here, so a target that moves after take-off
                // is not followed. The length is cut short where a wall is in the way.
                lunge.Start(enemy, HeadingToTarget(enemy), LengthPastTarget(enemy, Tuning::LEAP_OVER_DISTANCE),
                            Tuning::LEAP_MAXIMUM_SPEED, Tuning::LEAP_MINIMUM_SPEED, Tuning::LEAP_TIME);
            }
        } else if (enemy.CurrentAnimTime < Tuning::LEAP_STOP_MOVE_TIME) {
            lunge.Update(enemy);
        } else {
            enemy.StopNavMesh();
        }
        enemy.CheckHit2(SkillOf(enemy).LeapAttackSkill);
    }

    void End(Enemy& enemy) override { enemy.StopNavMesh(); }

private:
    struct MyData : GameUnitStateData {
        Lunge lunge;
    };
};

// The wind-up of every dash.
class DeadEyeRushAttackState1 : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        PlayOnce(enemy, AnimationString::BOSS_DASH01);
        enemy.LookAtTargetHorizontal();
        // The smoke is placed in the world and not on the boss, so it stays behind when the boss
        // runs off.
        Instantiate("ZY2_Effect/B2_Dash01_smoke", enemy.GetPosition());
    }
};

// A gallop that tramples whoever is in the way. The derived state says where to.
class DeadEyeGallopState : public EnemyState {
public:
    // The clip loops, so its end cannot mark the arrival. The homing dash goes by distance
    // instead, and the run-up to the roof by distance or time.
    void Start(Enemy& enemy) override {
        enemy.PlayAnimation(AnimationString::BOSS_DASH02, WrapMode::Loop);
        enemy.ResetAttack(SkillOf(enemy).DashAttackSkill);
        MyData& data = GetData<MyData>(enemy);
        data.Vfx = Instantiate("ZY2_Effect/B2_Dash02_smoke", *enemy.GetObject());
        // Only the homing dash reads this flag. Left set, it would make that dash measure its
        // distance to the DashTarget of an earlier run.
        data.IsLocked = false;
        SetOff(DeadEye::Of(enemy));
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        enemy.CheckHit2(SkillOf(enemy).DashAttackSkill);
        if (enemy.IsAnimationTriggered(0) || enemy.IsAnimationTriggered(0.5f)) enemy.PlaySound(AudioName::DEADEYE_DASH);
    }

    void End(Enemy& enemy) override {
        enemy.StopNavMesh();
        // The smoke hangs on the boss and would otherwise follow it into the next state.
        Destroy(GetData<MyData>(enemy).Vfx);
    }

protected:
    struct MyData : GameUnitStateData {
        Ref<Object> Vfx;
        bool IsLocked = false;
    };

    // Called once, as the last step of Start, when the attack and the record are ready. It has to
    // set the boss moving, since the shared Update only checks hits and plays sounds.
    virtual void SetOff(DeadEye& boss) = 0;
};

// To the target position, which in a twin fight is the place that the boss was given.
class DeadEyeDashMoveState : public DeadEyeGallopState {
    // The place is read once, on setting off; this state does not steer again on the way.
    void SetOff(DeadEye& boss) override { boss.MoveToward(boss.GetTargetPosition(), HomingSpeed(boss)); }
};

// Homes on the target, locks on a point beyond it, and goes into the slide well before that point.
class DeadEyeRushAttackState2 : public DeadEyeDashMoveState {
public:
    // Locking is one way: once set, the flag is tested first and homing is never reached again in
    // this dash. The frame that locks only picks the end point, so the slide can begin on the next
    // frame at the earliest.
    void Update(Enemy& enemy, float deltaTime) override {
        // Skips nothing but the empty step between: the trampling hits and the hoof sounds come
        // from the gallop and are needed in both phases.
        DeadEyeGallopState::Update(enemy, deltaTime);
        DeadEye& boss = DeadEye::Of(enemy);
        const sDashAttack& dash = Tuning::DASH_ATTACK;
        bool& isLocked = GetData<MyData>(boss).IsLocked;
        if (isLocked) {
            // DashTarget is already shortened for walls, so a target close to a wall brings on the
            // slide sooner.
            if (SqrDistance(boss.GetPosition(), boss.DashTarget) < Square(dash.DASH_STOP_DISTANCE))
                boss.SetState(DeadEye::DEAD_EYE_DASH03_ATTACK_STATE());
        } else if (SqrDistance(boss.GetPosition(), boss.GetTargetPosition()) >= Square(dash.DASH_LOCK_DISTANCE)) {
            boss.UpdateNavMeshInDash(false, HomingSpeed(boss));
        } else {
            isLocked = true;
            DashPastTarget(boss, CommittedSpeed(boss));
        }
    }
};

class DeadEyeRushAttackState3 : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        DeadEye& boss = DeadEye::Of(enemy);
        PlayOnce(boss, AnimationString::BOSS_DASH03);
        // This relies on the DashTarget that the homing dash stored when it locked, so the state
        // must follow that one. It carries on at the same committed speed, and with the same
        // attack, which is not reset here.
        boss.MoveToward(boss.DashTarget, CommittedSpeed(boss));
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        constexpr float POUNCE = 0.22f;
        enemy.CheckHit2(SkillOf(enemy).DashAttackSkill);
        if (enemy.IsAnimationTriggered(POUNCE)) enemy.PlaySound(AudioName::DEADEYE_LEAP_ATTACK);
    }

    void End(Enemy& enemy) override { enemy.StopNavMesh(); }
};

// The run-up to the roof, through the target.
class DeadEyeDashUpState : public DeadEyeGallopState {
public:
    // Height is ignored and the distance is compared squared: 0.3 short gives 0.09 and ends the
    // run, while 0.4 gives 0.16 and lets it go on. The 3 second limit ends a run that cannot reach
    // its point.
    bool IsFinish(GameUnit& unit) override {
        constexpr float ARRIVED_SQR = 0.1f;
        constexpr float LONGEST_RUN = 3;
        return (DeadEye::Of(unit).DashTarget - unit.GetPosition()).Flat().SqrLength() <= ARRIVED_SQR ||
               Time::Now() - unit.StateStartTime > LONGEST_RUN;
    }

private:
    // Always the first entry of the table, whatever the mind state, unlike the attacking dashes.
    void SetOff(DeadEye& boss) override { DashPastTarget(boss, Tuning::DASH_ATTACK.DASH_SPEED[0]); }
};

// It pounds the floor, and five rocks come down: one on the target and the others ever further round it.
class DeadEyeRockAttackState : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        PlayOnce(enemy, "rockattack");
        enemy.LookAtTargetHorizontal();
        GetData<MyData>(enemy).HasDropped = false;
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        constexpr float POUNDS[] = {0.2f, 0.67f};
        bool& hasDropped = GetData<MyData>(enemy).HasDropped;
        // The flag makes the drop happen once, on the first frame at or after the shadow time,
        // counted from the start of the state and not by the clip.
        if (!hasDropped && Time::Now() - enemy.StateStartTime >= Tuning::ShowShadowTime) {
            hasDropped = true;
            // The target is read once for all the rocks, so a player who moves off after the
            // shadows appear leaves them behind.
            const std::vector<Vector3> points =
                SpiralRound(enemy.GetTargetPosition(), Tuning::ROCK_ATTACK_RANDOM_OFFSET);
            // The table counts from the start of the state, but the rocks are created only at the
            // shadow time, so that much is taken off. If an entry were 1.5 and the shadow time
            // 0.5, the fuse would run for 1 second.
            for (int i = 0; i < Count(points); ++i)
                DropRock(enemy, points[i], At(Tuning::ROCK_ATTACK_TIME, i) - Tuning::ShowShadowTime);
        }
        for (float pound : POUNDS) {
            if (enemy.IsAnimationTriggered(pound)) enemy.PlaySound(AudioName::DEADEYE_ROCK_ATTACK);
        }
    }

private:
    struct MyData : GameUnitStateData {
        bool HasDropped = false;
    };

    static void DropRock(Enemy& boss, Vector3 point, float delay) {
        constexpr float FALL_SECONDS = 0.3f;
        const Ref<Object> rock = Instantiate("ZY2_Effect/B2_RockAttack_Fall", point);
        if (!rock) return;
        DelayActivateScript& fuse = *rock->GetComponent<DelayActivateScript>();
        // The delay goes in before Reset, so that the fuse restarts with this rock's own time.
        fuse.ActivateTime = delay;
        fuse.Reset();

        // The search includes inactive children because the impact may still be switched off while
        // the fuse runs.
        LaserScript& impact = *rock->GetComponentInChildren<LaserScript>(Search::IncludeInactive);
        impact.SetDamageInfo(Tuning::GetInstance(), Tuning::ROCK_ATTACK);
        impact.Attacker = boss;
        // The crash sits on the impact's object and not on the rock's root, with 0.3 seconds
        // allowed for the fall.
        PlaySoundIn& crash = *impact.Owner().GetOrAddComponent<PlaySoundIn>();
        crash.InTime = FALL_SECONDS;
        crash.Sound = AudioName::DEADEYE_ROCK_FALL;
    }
};

}  // namespace

// Each state class has one shared instance, so a state must not keep a boss's progress in its own
// fields. That belongs in the record from GetData; the laser components held as members carry only
// settings.
EnemyState& DeadEye::DEAD_EYE_BORN_STATE() { return SharedState<DeadEyeBornState>(); }
EnemyState& DeadEye::DEAD_EYE_MELEE_ATTACK01_STATE() { return SharedState<DeadEyeMeleeAttack1>(); }
// The numbers differ here: the second melee state is the class numbered 3, which plays
// BOSS_ATTACK03.
EnemyState& DeadEye::DEAD_EYE_MELEE_ATTACK02_STATE() { return SharedState<DeadEyeMeleeAttack3State>(); }
EnemyState& DeadEye::DEAD_EYE_X_RAY_STATE() { return SharedState<DeadEyeXLaserState>(); }
EnemyState& DeadEye::DEAD_EYE_4_RAY_STATE() { return SharedState<DeadEye4LaserState>(); }
EnemyState& DeadEye::DEAD_EYE_SHOULDER_RAY_STATE() { return SharedState<DeadEyeShoulderLaserState>(); }
EnemyState& DeadEye::DEAD_EYE_LEAP_ATTACK_STATE() { return SharedState<DeadEyeLeapAttackState>(); }
EnemyState& DeadEye::DEAD_EYE_DASH01_ATTACK_STATE() { return SharedState<DeadEyeRushAttackState1>(); }
EnemyState& DeadEye::DEAD_EYE_DASH02_ATTACK_STATE() { return SharedState<DeadEyeRushAttackState2>(); }
EnemyState& DeadEye::DEAD_EYE_DASH03_ATTACK_STATE() { return SharedState<DeadEyeRushAttackState3>(); }
EnemyState& DeadEye::DEAD_EYE_ROCK_ATTACK_STATE() { return SharedState<DeadEyeRockAttackState>(); }
EnemyState& DeadEye::DEAD_EYE_DASH_UP_STATE() { return SharedState<DeadEyeDashUpState>(); }
EnemyState& DeadEye::DEAD_EYE_DASH_MOVE_STATE() { return SharedState<DeadEyeDashMoveState>(); }

}  // namespace zy
