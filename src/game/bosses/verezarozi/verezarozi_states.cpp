// The Verezarozi's attacks. They run on every client, and each client moves and hurts only its own player.
#include <cmath>

#include "base/numbers.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/bosses/boss_moves.h"
#include "game/bosses/verezarozi/verezarozi.h"
#include "game/bosses/verezarozi/verezarozi_parameter.h"
#include "game/bosses/verezarozi/verezarozi_scripts.h"
#include "game/fx/audio_name.h"
#include "game/player/player.h"

namespace zy {
namespace {

using Tuning = VerezaroziParameter;

// An effect at one of the mouths, and the sound that loops while it shows.
struct Breath {
    // Safe to call on every update: the effect object's active flag doubles as the record that the
    // loop is playing, so the loop starts only when the effect goes from hidden to shown.
    void Show(Verezarozi& boss) const {
        Object& object = *(boss.mSkill.*effect);
        if (object.ActiveSelf()) return;
        object.SetActive(true);
        boss.PlaySoundLoop(sound);
    }

    // Does nothing for an effect that is already hidden. The two BREATHE effects loop the same
    // sound, so without the early return hiding the idle one would silence the other.
    void Hide(Verezarozi& boss) const {
        Object& object = *(boss.mSkill.*effect);
        if (!object.ActiveSelf()) return;
        object.SetActive(false);
        boss.StopSound(sound);
    }

    // A pointer to a member, not to an object: it says which effect to take and is resolved
    // against the boss passed in, so one constant serves any Verezarozi.
    Ref<Object> Verezarozi::Skill::*effect;
    const char* sound;
};

constexpr Breath PRE_FIRE{&Verezarozi::Skill::PreFireVfx, AudioName::VEREZAROZI_PRE_FIRE};
constexpr Breath PRE_WIND{&Verezarozi::Skill::PreWindVfx, AudioName::VEREZAROZI_PRE_WIND};
constexpr Breath BREATHE_IN{&Verezarozi::Skill::BreatheInVfx, AudioName::VEREZAROZI_PUSH};
constexpr Breath BREATHE_OUT{&Verezarozi::Skill::BreatheOutVfx, AudioName::VEREZAROZI_PUSH};

// Moves a player who is anywhere in front away from the left head, or with a negative speed towards it.
void BlowOnPlayer(Verezarozi& boss, float speed) {
    // The offset is in the boss's own space, x to the side and z ahead, so the test turns with the
    // body.
    Player& player = *boss.mLocalPlayer;
    const Vector3 offset = boss.GetObject()->InverseTransformPoint(player.GetPosition());
    // With a BREATH_ANGLE of 90 the tangent is 1: a player at x 2, z 3 is inside and one at x 3, z
    // 2 is not. Behind the boss z is negative, and an absolute value is never below a negative
    // bound.
    const bool inCone = std::abs(offset.x) < offset.z * std::tan(Tuning::BREATH_ANGLE / 2 * DEG_TO_RAD);
    if (!player.InPlayingState() || !inCone || offset.SqrLength() > Tuning::BREATH_RADIUS_SQR) return;
    // The direction runs from the head and not from the body's centre, and is flattened so that
    // the wind neither lifts the player nor presses him down.
    const Vector3 away = (player.GetPosition() - boss.mSkill.LeftHeadTransform->Position()).Flat().Normalized();
    // Speed is in units per second. At -3, a frame of 0.02 seconds moves him 0.06 units towards
    // the head.
    player.MoveDelta(away * speed * Time::Delta());
}

// Meant for every update of a clip. Inside the window the pull replaces the warning effect and
// drags the player; before and after it the pull is hidden, which costs nothing when it isn't
// showing.
void PullDuring(Verezarozi& boss, Vector2 window) {
    if (!IsInClipWindow(boss, window)) {
        BREATHE_IN.Hide(boss);
        return;
    }
    PRE_WIND.Hide(boss);
    BREATHE_IN.Show(boss);
    BlowOnPlayer(boss, -Verezarozi::GetBreathInSpeed());
}

// The share is a point of the clip, where 0.2 is a fifth of the way through. Callers ask on every
// update and count on IsAnimationTriggered to answer true once for each pass.
void PlaySoundAtShare(Verezarozi& boss, float share, const char* sound) {
    if (boss.IsAnimationTriggered(share)) boss.PlaySound(sound);
}

// One clip. However it ends, it leaves no breath showing and no root motion running.
class VerezaroziState : public EnemyState {
public:
    // Keeps the pointer and not a copy, so the name must outlive the state. The literals passed
    // below do.
    explicit VerezaroziState(const char* clip) : mClip(clip) {}

    // Starts the clip before Begin, so that a subclass can lay root motion over it. Subclasses
    // fill in Begin and Act and can't replace this order.
    void Start(Enemy& enemy) final {
        PlayOnce(enemy, mClip);
        Begin(Verezarozi::Of(enemy));
    }

    void Update(Enemy& enemy, float /*deltaTime*/) final { Act(Verezarozi::Of(enemy)); }

    // A clip may be cut short at any point, so all four breaths are hidden here, whichever the
    // state used. Otherwise a looping sound would play on into the next state.
    void End(Enemy& enemy) final {
        for (const Breath& breath : {PRE_FIRE, PRE_WIND, BREATHE_IN, BREATHE_OUT}) breath.Hide(Verezarozi::Of(enemy));
        enemy.StopSecondAnimation();
    }

protected:
    // Runs once on entry, after the clip has been started.
    virtual void Begin(Verezarozi& boss) = 0;
    // Runs on every update until the state ends.
    virtual void Act(Verezarozi& boss) = 0;

    // The clip's twin, which carries the body forward.
    void PlayRootMotion(Verezarozi& boss) const { boss.PlaySecondAnimation(std::string(mClip) + "_point"); }

private:
    // Set in the constructor and then left alone. State objects are shared statics, so whatever
    // changes during an attack belongs in the boss and not in a state's fields.
    const char* mClip;
};

// The right claw.
class VerezaroziMeleeAttack1 : public VerezaroziState {
public:
    VerezaroziMeleeAttack1() : VerezaroziState("attack01") {}

    // The skill data lives in the boss and outlasts this state, so each swing resets it before Act
    // begins to check for hits.
    void Begin(Verezarozi& boss) override { boss.ResetAttack(boss.mSkill.MeleeAttackSkill1); }

    void Act(Verezarozi& boss) override {
        constexpr float SNARL = 0.2f;
        boss.CheckColliderHit(boss.mSkill.MeleeAttackSkill1);
        PlaySoundAtShare(boss, SNARL, AudioName::VEREZAROZI_ATTACK01);
    }
};

// Both heads.
class VerezaroziMeleeAttack2 : public VerezaroziState {
public:
    VerezaroziMeleeAttack2() : VerezaroziState("attack02") {}

    void Begin(Verezarozi& boss) override {
        boss.ResetAttack(boss.mSkill.MeleeAttackSkill2);
        boss.PlaySound(AudioName::VEREZAROZI_ATTACK02);
    }

    void Act(Verezarozi& boss) override { boss.CheckColliderHit(boss.mSkill.MeleeAttackSkill2); }
};

// It pounds the floor with each fist before the combo.
class VerezaroziThreeAttackPre : public VerezaroziState {
public:
    VerezaroziThreeAttackPre() : VerezaroziState("3hitpre") {}

    void Begin(Verezarozi& boss) override { boss.LookAtTargetHorizontal(); }

    void Act(Verezarozi& boss) override {
        // Sound only, once for each fist. This state checks no hit, so the damage comes from the
        // strikes that follow.
        for (const float pound : {0.38f, 0.63f}) PlaySoundAtShare(boss, pound, AudioName::VEREZAROZI_3HIT_PRE);
    }
};

// One class serves the three strikes of the combo, which differ in clip, skill entry and the
// moment of the sound.
class Verezarozi3HitAttack : public VerezaroziState {
public:
    Verezarozi3HitAttack(int index, const char* clip, float soundTime)
        : VerezaroziState(clip), mIndex(index), mSoundTime(soundTime) {}

    void Begin(Verezarozi& boss) override {
        boss.IsStateRotateFinish = true;
        // For the clip "3hit01" this plays "3hit01_point". The twin has to be stopped separately,
        // which End does.
        PlayRootMotion(boss);
        boss.ResetAttack(boss.mSkill.ThreeHitAttacks[mIndex]);
        boss.SetCanTurn(false);
    }

    void Act(Verezarozi& boss) override {
        boss.CheckHit2(boss.mSkill.ThreeHitAttacks[mIndex]);
        // Tracks the target only early in the strike. After that this state asks for no more
        // turning, so a player can step aside.
        if (boss.CurrentAnimTime < Tuning::THREE_ATTACK_ROTATE_TIME)
            LookAtTargetPosition(boss, Tuning::THREE_ATTACK_ROTATE_SPEED);
        PlaySoundAtShare(boss, mSoundTime, AudioName::VEREZAROZI_3HIT);
    }

private:
    // Index into ThreeHitAttacks, from 0 to 2, one less than the number in the clip's name.
    int mIndex;
    float mSoundTime;
};

// Tracks the target until the first of three fans.
class VerezaroziFanState : public VerezaroziState {
protected:
    using VerezaroziState::VerezaroziState;

    // Expects the times in rising order, because the first entry also ends the tracking.
    void SpitFans(Verezarozi& boss, const Tuning::FanTimes& times, float rotateSpeed) {
        // The turning stops at the first fan because the fans are laid about the boss's heading: a
        // turn between them would shift the pattern, and a later fan would miss the gaps it should
        // fill.
        if (boss.CurrentAnimTime < times[0]) LookAtTargetPosition(boss, rotateSpeed);
        for (int fan = 0; fan < Count(times); ++fan) {
            if (!boss.IsAnimationTriggered(times[fan])) continue;
            // Matters at the first fan only; at the later ones the effect is already hidden.
            PRE_FIRE.Hide(boss);
            ShootVerezaroziFan(boss, boss.mSkill.FirePosition->Position(), fan);
        }
    }
};

class Verezarozi3FireBallState : public VerezaroziFanState {
public:
    Verezarozi3FireBallState() : VerezaroziFanState("3fireball") {}

    void Begin(Verezarozi& boss) override {
        // Faces the target at once, then SpitFans follows him at a limited speed until the first
        // fan.
        boss.LookAtTargetHorizontal();
        PRE_FIRE.Show(boss);
        boss.PlaySound(AudioName::VEREZAROZI_3FIREBALL);
    }

    void Act(Verezarozi& boss) override {
        SpitFans(boss, Tuning::THREE_FIRE_BALL_TIME, Tuning::THREE_FIRE_BALL_ROTATE_SPEED);
    }
};

// One head draws the player into the fans that the other spits.
class VerezaroziBreatheInFireBallState : public VerezaroziFanState {
public:
    VerezaroziBreatheInFireBallState() : VerezaroziFanState("suckfireball") {}

    // Doesn't snap round to the target as the plain three fans do. The boss turns only through
    // SpitFans, and the cone of the pull turns with it.
    void Begin(Verezarozi& boss) override {
        boss.ResetAttack(boss.mSkill.MouthAttackSkill2);
        PRE_FIRE.Show(boss);
        PRE_WIND.Show(boss);
    }

    void Act(Verezarozi& boss) override {
        constexpr float RETCH = 0.15f;
        PlaySoundAtShare(boss, RETCH, AudioName::VEREZAROZI_3FIREBALL);
        // The pull and the fans run on separate timings, so the player can be dragged while the
        // fans are in the air.
        PullDuring(boss, Tuning::BREATHE_FIRE_BALL_TIME);
        boss.CheckColliderHit(boss.mSkill.MouthAttackSkill2);
        SpitFans(boss, Tuning::BREATHE_FIRE_BALL_FIRE_TIME, Tuning::BREATHE_FIRE_BALL_ROTATE_SPEED);
    }
};

// Draws the player in and bites. The mouth and the bite share one hit list, so only one of them hurts him.
class VerezaroziBreatheInState : public VerezaroziState {
public:
    VerezaroziBreatheInState() : VerezaroziState("suck") {}

    void Begin(Verezarozi& boss) override {
        // One reset covers both checks in Act, since the mouth skill uses the same hit list.
        boss.ResetAttack(boss.mSkill.BreathInAttack);
        PlayRootMotion(boss);
        PRE_WIND.Show(boss);
    }

    void Act(Verezarozi& boss) override {
        // The y of a window is its end, so the snarl sounds as the pull lets go.
        PlaySoundAtShare(boss, Tuning::BREATHE_IN_TIME.y, AudioName::VEREZAROZI_ATTACK01);
        // Turning has a window of its own, apart from that of the pull. Outside it the heading is
        // left to the clip.
        if (IsInClipWindow(boss, Tuning::BREATHE_IN_ROTATE_TIME))
            LookAtTargetPosition(boss, Tuning::BREATHE_IN_ROTATE_SPEED);
        PullDuring(boss, Tuning::BREATHE_IN_TIME);
        boss.CheckHit2(boss.mSkill.BreathInAttack);
        boss.CheckColliderHit(boss.mSkill.MouthAttackSkill1);
    }
};

// Warns, then blows the player away. It faces the target once in Begin and doesn't track him
// afterwards, so leaving the cone during the warning avoids the push.
class VerezaroziPushState : public VerezaroziState {
public:
    VerezaroziPushState() : VerezaroziState("push") {}

    void Begin(Verezarozi& boss) override {
        boss.LookAtTargetHorizontal();
        // Activated directly and not through Show, so the sound below plays once and doesn't loop.
        // Hide still works, as it looks only at the object's active flag.
        boss.mSkill.PreWindVfx->SetActive(true);
        boss.PlaySound(AudioName::VEREZAROZI_PRE_WIND);
    }

    void Act(Verezarozi& boss) override {
        // Past the window the player is no longer moved, but the breath stays visible until End
        // hides it.
        if (!IsInClipWindow(boss, Tuning::PUSH_TIME)) return;
        PRE_WIND.Hide(boss);
        BREATHE_OUT.Show(boss);
        BlowOnPlayer(boss, Verezarozi::GetPushSpeed());
    }
};

// The ball flies where the boss faces, and it turns slowly: running across its front escapes the blast.
class VerezaroziBigFireBallState : public VerezaroziState {
public:
    explicit VerezaroziBigFireBallState(bool isInitState) : VerezaroziState("bigfireball"), IsInitState(isInitState) {}

    void Begin(Verezarozi& boss) override {
        // The entrance keeps the heading it has and only turns slowly in Act.
        if (!IsInitState) boss.LookAtTargetHorizontal();
        PRE_FIRE.Show(boss);
    }

    void Act(Verezarozi& boss) override {
        constexpr float GULP = 0.1f;
        PlaySoundAtShare(boss, GULP, AudioName::VEREZAROZI_BIG_FIREBALL);
        if (boss.CurrentAnimTime < Tuning::BIG_FIRE_BALL_TRIGGER_TIME)
            LookAtTargetPosition(boss, Tuning::BIG_FIRE_BALL_ROTATE_SPEED);
        // Everything below happens once in the clip, at the moment the tracking stops.
        if (!boss.IsAnimationTriggered(Tuning::BIG_FIRE_BALL_TRIGGER_TIME)) return;
        PRE_FIRE.Hide(boss);
        // Aims along the heading at the target's distance, not at the target. Facing z from the
        // origin with a target 10 units off, the aim is (0, 1, 10), even if he has run to the
        // side.
        const Vector3 aimPoint = boss.GetPosition() + boss.GetObject()->Forward() * Reach(boss) + Vector3::UP;
        VerezaroziBigFireBallScript::Launch(boss, boss.mSkill.FirePosition->Position(), aimPoint);
    }

private:
    float Reach(const Verezarozi& boss) const {
        constexpr float ENTRANCE_FALLS_SHORT = 4;
        // The entrance measures to the client's own player, whoever the target is. At a distance
        // of 10 it reaches 6.
        if (IsInitState) return Distance(boss.GetPosition(), boss.mLocalPlayer->GetPosition()) - ENTRANCE_FALLS_SHORT;
        return Distance(boss.GetPosition(), boss.GetTargetPosition());
    }

    bool IsInitState;
};

// One head lights a fire, and the other blows it into a cyclone.
class VerezaroziCycloneState : public VerezaroziState {
public:
    VerezaroziCycloneState() : VerezaroziState("cyclone") {}

    void Begin(Verezarozi& boss) override {
        boss.LookAtTargetHorizontal();
        PRE_FIRE.Show(boss);
        // Shown without a sound, unlike in the breathing attacks.
        boss.mSkill.PreWindVfx->SetActive(true);
    }

    void Act(Verezarozi& boss) override {
        constexpr float GULP = 0.08f;
        // Has no time limit: the boss keeps turning to the target after the ball has left.
        LookAtTargetPosition(boss, Tuning::CYCLONE_ROTATE_SPEED);
        PlaySoundAtShare(boss, GULP, AudioName::VEREZAROZI_BIG_FIREBALL);
        if (boss.IsAnimationTriggered(Tuning::CYCLONE_FIRE_TIME)) Spit(boss);
        if (!boss.IsAnimationTriggered(Tuning::CYCLONE_START_BREATHE_OUT_TIME)) return;
        PRE_WIND.Hide(boss);
        // For show only: this state never calls BlowOnPlayer, so the breath moves nobody. End
        // hides it.
        BREATHE_OUT.Show(boss);
    }

private:
    static void Spit(Verezarozi& boss) {
        PRE_FIRE.Hide(boss);
        const Vector3 target = boss.GetTargetPosition();
        // Aims past the target on the line from the boss. With the target 10 units away and an
        // offset of 2, the aim lies 12 units away.
        const Vector3 aimPoint = target + (target - boss.GetPosition()).Normalized() * Tuning::CYCLONE_OFFSET;
        // There may be no target object. The ball is still launched at the target position, with
        // nothing for the cyclone to follow.
        const Ref<Object> prey = boss.mTarget ? boss.mTarget->GetObject() : nullptr;
        VerezaroziCycloneFireBallScript::Launch(boss, boss.mSkill.FirePosition->Position(), aimPoint, prey);
    }
};

// The run itself belongs to SkiddingDashState, which calls the hooks below. This class supplies
// the skill and the sounds.
class VerezaroziDashAttackState : public SkiddingDashState {
public:
    VerezaroziDashAttackState() : SkiddingDashState(Tuning::MINIMUM_DISTANCE_BEFORE_WALL, Tuning::DASH_ROTATE_SPEED) {}

    // The dash can end before OnHalting has run, and the cleaning up in VerezaroziState doesn't
    // apply to this class, so the loop is stopped here too.
    void End(Enemy& enemy) override {
        SkiddingDashState::End(enemy);
        enemy.StopSound(AudioName::VEREZAROZI_DASH02);
    }

private:
    const CreatureMeleeAttackSkill& DashSkill(EnemyBoss& boss) override {
        return Verezarozi::Of(boss).mSkill.DashAttackSkill;
    }

    void OnRunStarted(EnemyBoss& boss) override { boss.PlaySoundLoop(AudioName::VEREZAROZI_DASH02); }

    // Exchanges the running loop for a single sound as the skid begins.
    void OnHalting(EnemyBoss& boss) override {
        boss.StopSound(AudioName::VEREZAROZI_DASH02);
        boss.PlaySound(AudioName::VEREZAROZI_3HIT);
    }
};

}  // namespace

// The entrance and the attack are two objects of one class, told apart by the flag. Each is built
// on first use.
EnemyState& Verezarozi::VEREZAROZI_INIT_STATE() {
    static VerezaroziBigFireBallState state(true);
    return state;
}

EnemyState& Verezarozi::VEREZAROZI_BIG_FIRE_BALL() {
    static VerezaroziBigFireBallState state(false);
    return state;
}

// The three strikes need constructor arguments, so each has its own static object. The last number
// is the share of the clip at which its sound plays.
EnemyState& Verezarozi::VEREZAROZI_THREE_ATTACK1() {
    static Verezarozi3HitAttack state(0, "3hit01", 0.21f);
    return state;
}

EnemyState& Verezarozi::VEREZAROZI_THREE_ATTACK2() {
    static Verezarozi3HitAttack state(1, "3hit02", 0.54f);
    return state;
}

EnemyState& Verezarozi::VEREZAROZI_THREE_ATTACK3() {
    static Verezarozi3HitAttack state(2, "3hit03", 0.51f);
    return state;
}

// These states need no arguments, so SharedState can supply the one object for each type.
EnemyState& Verezarozi::VEREZAROZI_MELEE_ATTACK_STATEO1() { return SharedState<VerezaroziMeleeAttack1>(); }
EnemyState& Verezarozi::VEREZAROZI_MELEE_ATTACK_STATEO2() { return SharedState<VerezaroziMeleeAttack2>(); }
EnemyState& Verezarozi::VEREZAROZI_THREE_ATTACK_PRE() { return SharedState<VerezaroziThreeAttackPre>(); }
EnemyState& Verezarozi::VEREZAROZI_THREE_FIRE_BALL() { return SharedState<Verezarozi3FireBallState>(); }
EnemyState& Verezarozi::VEREZAROZI_BREATHE_IN_STATE() { return SharedState<VerezaroziBreatheInState>(); }
EnemyState& Verezarozi::VEREZAROZI_DASH_ATTACK() { return SharedState<VerezaroziDashAttackState>(); }
EnemyState& Verezarozi::VEREZAROZI_PUSH_STATE() { return SharedState<VerezaroziPushState>(); }
EnemyState& Verezarozi::VEREZAROZI_BREATHE_FIRE_BALL_STATE() { return SharedState<VerezaroziBreatheInFireBallState>(); }
EnemyState& Verezarozi::VEREZAROZI_CYCLONE_STATE() { return SharedState<VerezaroziCycloneState>(); }

}  // namespace zy
