/*
 * Builds clip names from a posture, the weapon family and an action, and plays them on the
 * carrier. Flight and movement are read once, in the constructor, and every later choice rests on
 * them, so an object fits one frame and must be made anew for the next.
 */
#include "game/weapons/carrier_clips.h"

#include <utility>

#include "game/frame/animation_string.h"
#include "game/player/input_controller.h"
#include "game/player/player.h"

namespace zy {

CarrierClips::CarrierClips(Player& player) : CarrierClips(player, player.GetWeaponAnimationSuffix()) {}

CarrierClips::CarrierClips(Player& player, std::string clipFamily)
    : flying(player.CanFly()),
      moving(player.inputController && player.inputController->inputInfo.IsMoving()),
      carrier(player),
      family(std::move(clipFamily)) {}

std::string CarrierClips::Stand(const std::string& action) const {
    // A family F and an action A give the posture's name followed by _F_A.
    return AnimationString::Stand + ("_" + family + "_" + action);
}

std::string CarrierClips::Fly(const std::string& action) const {
    return AnimationString::Fly + ("_" + family + "_" + action);
}

std::string CarrierClips::Clip(const std::string& action) const { return flying ? Fly(action) : Stand(action); }

std::string CarrierClips::AttackClip() const {
    return Clip(moving ? AnimationString::RunAttack : AnimationString::Attack);
}

std::string CarrierClips::PoseClip() const { return Clip(moving ? AnimationString::Run : AnimationString::Idle); }

std::string CarrierClips::FlightLegs() const {
    if (!moving) return AnimationString::FlyIdle;
    // No null check is needed here: moving is true only when the constructor found an input
    // controller.
    return AnimationString::GetFlyAniString(static_cast<int>(carrier.inputController->inputInfo.dir));
}

void CarrierClips::Loop(const std::string& clip) const { carrier.PlayAnimation(clip, WrapMode::Loop); }

void CarrierClips::LoopOnAllLayers(const std::string& clip) const {
    carrier.PlayAnimationAllLayers(clip, WrapMode::Loop);
}

void CarrierClips::Pose() const {
    if (flying) Loop(FlightLegs());
    Loop(PoseClip());
}

void CarrierClips::PoseOnAllLayers() const {
    if (flying)
        Pose();
    else
        LoopOnAllLayers(PoseClip());
}

void CarrierClips::Rest() const {
    if (flying) {
        Loop(AnimationString::FlyIdle);
        Loop(Fly(AnimationString::Idle));
    } else {
        LoopOnAllLayers(Stand(AnimationString::Idle));
    }
}

void CarrierClips::Strike(const std::string& clip, WrapMode mode) const {
    // Standing on the ground, he has no leg movement to keep, so the attack may take all layers.
    // Otherwise the legs' loop starts first and the attack clip goes over it.
    if (!flying && !moving) {
        carrier.PlayAnimationAllLayers(clip, mode);
        return;
    }
    Loop(flying ? FlightLegs() : Stand(AnimationString::Run));
    carrier.PlayAnimation(clip, mode);
}

void CarrierClips::FireFromTheHip() const {
    if (flying || !moving) {
        Strike(AttackClip(), WrapMode::Loop);
        return;
    }
    Loop(Stand(AnimationString::RunAttackDown));
    Loop(Stand(AnimationString::RunAttackUp));
}

void CarrierClips::Recover(const std::string& clip) const {
    if (moving && !flying) Loop(Stand(AnimationString::Run));
    // The running legs are looped before this test, so they keep going while the attack clip still
    // plays.
    if (!carrier.IsPlayingAnimationFinished(clip)) return;
    // Moving flight gets the same clip as the full pose would give, but the legs' clip is not
    // started again.
    if (moving && flying)
        Loop(Fly(AnimationString::Run));
    else
        PoseOnAllLayers();
}

bool CarrierClips::IsStillAttacking(const std::string& runningAction) const {
    // All four are asked, whatever the posture now, since he may have landed, taken off or stopped
    // after the clip began.
    return carrier.IsPlayingAnimationNotFinished(Stand(AnimationString::Attack)) ||
           carrier.IsPlayingAnimationNotFinished(Stand(runningAction)) ||
           carrier.IsPlayingAnimationNotFinished(Fly(AnimationString::Attack)) ||
           carrier.IsPlayingAnimationNotFinished(Fly(AnimationString::RunAttack));
}

bool CarrierClips::IsStillAttacking() const { return IsStillAttacking(AnimationString::RunAttack); }

}  // namespace zy
