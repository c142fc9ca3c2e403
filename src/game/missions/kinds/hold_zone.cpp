#include "game/missions/kinds/hold_zone.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/hud/mission_details_hud.h"
#include "game/missions/mission_context.h"
#include "game/player/local_player.h"

namespace zy {

using namespace Missions;

namespace {

constexpr float BLINK_SECONDS = 2;    // how long a ring's line blinks after he has stepped out of it
constexpr float BLINK_PERIOD = 0.4f;  // lit for half of each
constexpr float KNOCK_RIM = 0.3f;     // metres within its radius at which a knock-back stops

}  // namespace

bool BlinksLit(float seconds) {
    return seconds >= 0 && seconds < BLINK_SECONDS && std::fmod(seconds, BLINK_PERIOD) < BLINK_PERIOD / 2;
}

ZY_COMPONENT(HoldZoneLook);

void HoldZone::Describe(Fields& f) {
    f("Distance", Distance);
    f("Time", Time);
}

void HoldZone::Start() { mCheckTimer.SetTimer(mTick, false); }

void HoldZone::Update() {
    if (NeedsPanel() && (!Panel() || !World())) return;
    if (!mCheckTimer.Ready2()) return;
    const bool inside = HoldsSoldier();
    if (mStay && !inside) mLetGoAt = Time::Now();
    mStayTime = !inside ? 0 : mStay ? mStayTime + mTick : mStayTime;
    mStay = inside;
    const bool held = inside && mStayTime > Time;
    if (const Ref<MissionDetailsHUD> panel = Panel()) {
        panel->SetProgressBarActive(inside && !held);
        if (inside) panel->SetProgressBar(Clamp01(mStayTime / Time));
    }
    if (held) OnHeld();
}

float HoldZone::SecondsSinceLetGo() const { return Time::Now() - mLetGoAt; }

// A blow that knocks him back in a ring he holds carried him a step or two past its line, and the bar went back to
// nothing: played by hand on 2-5, a new player who planted the last charge among its guards was knocked out of the
// nest's ring three times, the line out of the picture under the lens, and stood there fifty seconds. He still walks
// out of it as he likes; only the knock stops at its rim.
Vector3 HoldZone::KnockKeptInTheHeldRing(const Vector3& from, const Vector3& move) {
    for (const Ref<HoldZone>& zone : Scene::FindComponents<HoldZone>()) {
        if (!zone->Enabled() || !zone->Owner().ActiveInHierarchy() || !zone->Holds() || zone->mStayTime > zone->Time)
            continue;
        const Vector3 middle = zone->Owner().Position();
        const Vector3 to = from + move;
        const Vector3 out = (to - middle).Flat();
        const float rim = std::max(zone->Distance - KNOCK_RIM, (from - middle).Flat().Length());
        if (out.Length() <= rim) return move;
        const Vector3 kept = middle + out.Normalized() * rim;
        return Vector3{kept.x, to.y, kept.z} - from;
    }
    return move;
}

bool HoldZone::HoldsSoldier() const {
    const Ref<LocalPlayer> soldier = Soldier();
    if (!soldier || !soldier->GetTransform() || (NeedsPlayingState() && !soldier->InPlayingState())) return false;
    return SqrDistance(soldier->GetPosition(), Owner().Position()) < Square(Distance);
}

void HoldZoneLook::Describe(Fields& f) {
    f("Held", Held).Required();
    f("Left", Left);
}

void HoldZoneLook::Update() {
    const Ref<HoldZone> zone = Owner().GetComponentInParents<HoldZone>();
    const bool live = zone && zone->Enabled();
    const bool held = live && zone->LitAsHolding();
    if (Held->ActiveSelf() != held) Held->SetActive(held);
    const bool blinks = live && BlinksLit(zone->SecondsSinceLetGo());
    if (Left && Left->ActiveSelf() != blinks) Left->SetActive(blinks);
}

}  // namespace zy
