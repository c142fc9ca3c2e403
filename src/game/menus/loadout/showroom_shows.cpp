/*
 * Plays the soldier's shows: the clips in which he fires or poses after a choice or after a long
 * idle time. UpdateShowroom is the frame step and picks a routine by weapon type; each routine
 * first fires the shots that are due, then may start a show, and goes back to idle when the clip
 * has run out. idleAnimationName names the clip that is playing, whether idle or show, and
 * mAnimTimeList holds the shot times measured on that clip, so the two have to change together.
 * lastMotionTime is the clock for pauses and for the end of a clip.
 */
#include "game/menus/loadout/inter_mission_script.h"

#include "base/random.h"
#include "engine/animation/animation.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/companions/zy_void.h"
#include "game/frame/animation_string.h"
#include "game/menus/loadout/weapon_show_manager.h"
#include "game/weapons/bow_sword.h"

namespace zy {
namespace {

// The entries of a timing list.
constexpr int NEXT_SHOT = 0;
// Seconds into the clip at which the firing ends. The entry before it moves on with each shot.
constexpr int LAST_SHOT = 1;

constexpr float IDLE_FADE = 0.2f;
constexpr float SHOW_FADE = 0.6f;
constexpr float BOW_SWORD_FADE = 0.3f;

constexpr float SLOW_FIRE_INTERVAL = 0.5f;
constexpr float SWORD_INTERVAL = 10;  // longer than any show: one swing
constexpr float PAUSE_AFTER_ATTACK = 4;
constexpr float PAUSE_AFTER_CHANGE = 8;

float ShowFireInterval(const Weapon& weapon) {
    switch (weapon.GetWeaponType()) {
        case WeaponType::Fist:
        case WeaponType::Myth370Fist:
        case WeaponType::QuadrupleFist:
        case WeaponType::RailGun: return SLOW_FIRE_INTERVAL;
        default: return weapon.AttackFrequency();
    }
}

std::vector<float> TimeList(const Weapon& weapon, int showNum) {
    return WeaponShowManager::GetInstance().GetTimeList(weapon, showNum);
}

}  // namespace

// Most weapons only note the request, which the frame step serves once the pause is over. The
// bow-sword starts at once, and is put into bow form first because its attack begins with the bow.
void InterMissionScript::ConfirmEquipAnimation(bool isChangeWeapon) {
    if (!mModel) return;
    if (currentWeapon->GetWeaponType() != WeaponType::BowSword) {
        (isChangeWeapon ? mReadyToShowWeapon : mReadyToShowEquip) = true;
        return;
    }
    ShowBowSwordForm(false);
    StartBowAttack();
}

void InterMissionScript::UpdateShowroom() {
    if (mModel) {
        switch (currentWeapon->GetWeaponType()) {
            case WeaponType::BowSword: UpdateAvatarBowSword(); break;
            case WeaponType::Sword: UpdateAvatarSword(); break;
            default: UpdateAvatar();
        }
    }
    if (mZyVoid) mZyVoid->Loop(Time::Delta());
}

void InterMissionScript::UpdateAvatar() {
    UpdateFire(ShowFireInterval(*currentWeapon), true, true);
    // This type plays no shows and stays in its idle clip.
    if (currentWeapon->GetWeaponType() == WeaponType::TwinRPG) return;

    // A request that comes too early stays pending, because the flag is cleared only once the
    // pause has passed. With both pending, the weapon goes first, and its StartShow restarts the
    // pause that the other one must wait out.
    const bool takesRequest = SinceLastMotion() > mWaitForShowWeaponTime;
    if (takesRequest && std::exchange(mReadyToShowWeapon, false)) {
        StartShow(AnimationString::Show1, 1);
    } else if (takesRequest && std::exchange(mReadyToShowEquip, false)) {
        StartShow(AnimationString::Show2, 2);
    } else if (IsIdleShowDue()) {
        lastRandomAnimationTime = Time::Now();
        // Clip and number have to match, since the number picks the list of shot times for that
        // clip.
        const bool second = Random::Range(0, 100) < 50;
        StartShow(second ? AnimationString::Show2 : AnimationString::Show1, second ? 2 : 1);
    }
    if (IsClipOver()) ReturnToIdle();
}

void InterMissionScript::UpdateAvatarSword() {
    UpdateFire(SWORD_INTERVAL, false, true);
    if (TakeAnyRequest()) {
        StartShow(AnimationString::Sword_Attack, 1);
    } else if (IsIdleShowDue()) {
        lastRandomAnimationTime = Time::Now();
        StartShow(AnimationString::Sword_Attack, 1);
    }
    if (IsClipOver()) ReturnToIdle();
}

void InterMissionScript::UpdateAvatarBowSword() {
    UpdateFire(currentWeapon->AttackFrequency(), true, false);
    // After an attack the next step comes once 4 seconds have passed, after a change of form once
    // 8 have, and in both cases not before the clip is over.
    const bool attacked = mBowSwordState == BowSwordState::BowAttack || mBowSwordState == BowSwordState::SwordAttack;
    if (TakeAnyRequest()) {
        StartBowAttack();
    } else if (SinceLastMotion() > (attacked ? PAUSE_AFTER_ATTACK : PAUSE_AFTER_CHANGE) && IsClipOver()) {
        if (CurrentPage != InterMissionPageType::Mission) AdvanceBowSword();
        // Makes the clip just started count as running. Without it the test below would still
        // measure from the previous motion and return to idle at once. On the Mission page nothing
        // advances and only the pause starts again.
        lastMotionTime = Time::Now();
    }

    if (!IsClipOver()) return;
    // The change clip is over, so the real bow or sword takes the place of the changing piece. The
    // state itself stays, which tells AdvanceBowSword what comes next.
    if (mBowSwordState == BowSwordState::ToBow) ShowBowSwordForm(false);
    if (mBowSwordState == BowSwordState::ToSword) ShowBowSwordForm(true);
    ReturnToIdle();
}

void InterMissionScript::UpdateFire(float interval, bool drawsShots, bool stopsSound) {
    if (!mAnimTimeList.empty()) {
        float& nextShot = mAnimTimeList[NEXT_SHOT];
        // Fires at most one shot a frame. With a list of 0.3 and 1.0 and an interval of 0.4, shots
        // fall at 0.3 and 0.7; the next time, 1.1, lies past the end, and from 1.0 on the weapon
        // is put back to idle.
        if (AnimationPlayed(idleAnimationName, nextShot) && nextShot <= mAnimTimeList[LAST_SHOT]) {
            if (drawsShots) currentWeapon->CreateTrajectoryUI(*mModel, *mWeapon, mWeapon2);
            currentWeapon->PlayFireAnim();
            nextShot += interval;
        }
        if (AnimationPlayed(idleAnimationName, mAnimTimeList[LAST_SHOT])) {
            currentWeapon->PlayIdleAnim();
            if (stopsSound) currentWeapon->StopSoundForUI(*mModel);
        }
    }
    // Comes after the block above, because UpdateAnimation empties the list that nextShot refers
    // into.
    if (std::exchange(justCreateNewAvatar, false)) UpdateAnimation();
}

// One show serves both kinds of request.
bool InterMissionScript::TakeAnyRequest() {
    if (!(mReadyToShowWeapon || mReadyToShowEquip) || SinceLastMotion() <= mWaitForShowWeaponTime) return false;
    mReadyToShowWeapon = mReadyToShowEquip = false;
    return true;
}

// Silences the weapon before the new clip begins. If the model lacks the clip, nothing fades in,
// IsClipOver holds at once and the caller goes back to idle.
void InterMissionScript::StartShow(const char* action, int showNum) {
    currentWeapon->PlayIdleAnim();
    currentWeapon->StopSoundForUI(*mModel);
    idleAnimationName = ClipName(action);
    lastMotionTime = Time::Now();
    if (const Ref<AnimationState> clip = ClipState(idleAnimationName)) {
        clip->wrap = WrapMode::Once;
        // A show that is still running goes on with the shots that it has left.
        if (clip->time == 0) mAnimTimeList = TimeList(*currentWeapon, showNum);
    }
    CrossFade(SHOW_FADE);
}

void InterMissionScript::StartBowAttack() {
    mBowSwordState = BowSwordState::BowAttack;
    idleAnimationName = ClipName(AnimationString::Sword_Attack);
    lastMotionTime = Time::Now();
    mAnimTimeList = TimeList(*currentWeapon, 1);
    CrossFade(BOW_SWORD_FADE);
}

// One step of the round: bow attack, change to sword, sword attack, change to bow, and again. The
// sword attack plays the same clip name as the bow attack but loads no shot times.
void InterMissionScript::AdvanceBowSword() {
    switch (mBowSwordState) {
        case BowSwordState::Bow:
        case BowSwordState::ToBow: return StartBowAttack();
        case BowSwordState::BowAttack:
            mBowSwordState = BowSwordState::ToSword;
            // The soldier's clip has a composed name, while the changing piece has its own clip
            // under the bare action name.
            idleAnimationName = ClipName(AnimationString::Show1);
            ShowBowSwordChange(AnimationString::Show1);
            break;
        case BowSwordState::ToSword:
            mBowSwordState = BowSwordState::SwordAttack;
            idleAnimationName = ClipName(AnimationString::Sword_Attack);
            break;
        case BowSwordState::SwordAttack:
            mBowSwordState = BowSwordState::ToBow;
            idleAnimationName = "shop_LaserBow_show2";
            ShowBowSwordChange(AnimationString::Show2);
            break;
    }
    CrossFade(BOW_SWORD_FADE);
}

// The current weapon must be a BowSword and its three objects must exist, as none of them is
// tested here.
void InterMissionScript::ShowBowSwordForm(bool sword) {
    const Ref<BowSword> weapon = currentWeapon.As<BowSword>();
    weapon->SetInnerState(sword ? BowSword::EInnerState::ESword : BowSword::EInnerState::EBow);
    mWeapon->SetActive(!sword);
    mWeapon2->SetActive(sword);
    mBowSwordAnim->SetActive(false);
    if (sword) weapon->UIShowTail();
}

void InterMissionScript::ShowBowSwordChange(const char* clip) {
    mWeapon->SetActive(false);
    mWeapon2->SetActive(false);
    mBowSwordAnim->SetActive(true);
    mBowSwordAnim->SetLocalPosition(Vector3::ZERO);
    const Ref<Animation> animation = mBowSwordAnim->GetComponent<Animation>();
    // Holds the last pose when the clip ends, until ShowBowSwordForm hides the piece. The next
    // change therefore has to rewind it.
    animation->State(clip)->wrap = WrapMode::ClampForever;
    animation->Rewind(clip);
    animation->CrossFade(clip, 0);
}

void InterMissionScript::ReturnToIdle() {
    idleAnimationName = ClipName(AnimationString::Idle);
    UpdateAnimation();
}

void InterMissionScript::UpdateAnimation() {
    if (!mModel) return;
    // The shot times belong to the clip that is being left; kept, they would be measured against
    // the idle clip and fire there.
    mAnimTimeList.clear();
    CrossFade(IDLE_FADE);
}

void InterMissionScript::CrossFade(float seconds) {
    if (ClipState(idleAnimationName)) mModel->GetComponent<Animation>()->CrossFade(idleAnimationName, seconds);
}

std::string InterMissionScript::ClipName(const char* action) const {
    return fmt::format("{}_{}_{}", AnimationString::Shop, currentWeapon->GetAnimationSuffix(), action);
}

Ref<AnimationState> InterMissionScript::ClipState(const std::string& clip) const {
    // Empty without a model or without such a clip, so callers test the result.
    return mModel ? mModel->GetComponent<Animation>()->State(clip) : nullptr;
}

// A missing clip counts as not played, so no shot is fired for it. IsClipOver takes the opposite
// view, so that a missing clip cannot hold up the return to idle.
bool InterMissionScript::AnimationPlayed(const std::string& clip, float seconds) const {
    const Ref<AnimationState> state = ClipState(clip);
    return state && state->time >= seconds;
}

bool InterMissionScript::AnimationEntirePlayed(const std::string& clip) const {
    const Ref<AnimationState> state = ClipState(clip);
    return state && state->time >= state->Length();
}

float InterMissionScript::SinceLastMotion() const { return Time::Now() - lastMotionTime; }

// Goes by the time since the last motion and not by the clip's own time. For the looped idle clip
// it therefore stays true once one length has passed.
bool InterMissionScript::IsClipOver() const {
    const Ref<AnimationState> state = ClipState(idleAnimationName);
    return !state || state->Length() < SinceLastMotion();
}

bool InterMissionScript::IsIdleShowDue() const {
    return Time::Now() - lastRandomAnimationTime > RandomAnimationTime && IsClipOver() &&
           CurrentPage != InterMissionPageType::Mission;
}

}  // namespace zy
