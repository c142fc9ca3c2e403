/*
 * Plays model clips on timers, apart from any firing. The cover script runs one clip forwards to
 * open and backwards to close, and each change sets the timer for the next. The shotgun script
 * replays its clip at a fixed interval.
 */
#include "game/weapons/gun_mechanisms.h"

#include "base/random.h"
#include "engine/animation/animation.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"

namespace zy {

ZY_COMPONENT(WeaponAnimationScript);
ZY_COMPONENT(AdvancedShotgunAnimationScript);

namespace {

constexpr float CYCLE_SECONDS = 0.5f;

// False when the model has no such clip.
bool PlayFromStart(Object& model, const std::string& name, WrapMode mode, bool forwards) {
    const Ref<Animation> animation = model.GetComponent<Animation>();
    const auto clip = animation ? animation->State(name) : nullptr;
    if (!clip) return false;
    animation->Play(name);
    clip->wrap = mode;
    clip->speed = forwards ? 1 : -1;
    // A reversed clip has to begin at its end, since from time 0 it would have nothing left to
    // play.
    clip->SetNormalizedTime(forwards ? 0 : 1);
    return true;
}

}  // namespace

void WeaponAnimationScript::Describe(Fields& f) {
    f("minRandomTime", minRandomTime);
    f("maxRandomTime", maxRandomTime);
    f("closeTime", closeTime);
    f("animationName", animationName);
}

void WeaponAnimationScript::Start() { SetOpen(true); }

void WeaponAnimationScript::Update() {
    if (animationTimer.Ready()) SetOpen(!isCurrentStatusOpen);
}

void WeaponAnimationScript::SetOpen(bool open) {
    // Without the clip the state stays as it was and no new timer is set.
    if (!PlayFromStart(Owner(), animationName, WrapMode::ClampForever, open)) return;
    isCurrentStatusOpen = open;
    // The wait counts from the start of the movement, so it includes the clip itself. With the
    // defaults the cover has 3 to 5 seconds for opening and staying open, then 1 second for
    // closing.
    animationTimer.SetTimer(open ? Random::Range(minRandomTime, maxRandomTime) : closeTime, false);
}

void AdvancedShotgunAnimationScript::Start() { aniTimer.SetTimer(CYCLE_SECONDS, false); }

void AdvancedShotgunAnimationScript::Update() {
    if (aniTimer.Ready2()) PlayFromStart(Owner(), "fire", WrapMode::Once, true);
}

}  // namespace zy
