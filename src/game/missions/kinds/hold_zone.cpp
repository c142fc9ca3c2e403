#include "game/missions/kinds/hold_zone.h"

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "game/hud/mission_details_hud.h"
#include "game/missions/mission_context.h"
#include "game/player/local_player.h"

namespace zy {

using namespace Missions;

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
    mStayTime = !inside ? 0 : mStay ? mStayTime + mTick : mStayTime;
    mStay = inside;
    const bool held = inside && mStayTime > Time;
    if (const Ref<MissionDetailsHUD> panel = Panel()) {
        panel->SetProgressBarActive(inside && !held);
        if (inside) panel->SetProgressBar(Clamp01(mStayTime / Time));
    }
    if (held) OnHeld();
}

bool HoldZone::HoldsSoldier() const {
    const Ref<LocalPlayer> soldier = Soldier();
    if (!soldier || !soldier->GetTransform() || (NeedsPlayingState() && !soldier->InPlayingState())) return false;
    return SqrDistance(soldier->GetPosition(), Owner().Position()) < Square(Distance);
}

void HoldZoneLook::Describe(Fields& f) { f("Held", Held).Required(); }

void HoldZoneLook::Update() {
    const Ref<HoldZone> zone = Owner().GetComponentInParents<HoldZone>();
    const bool held = zone && zone->Enabled() && zone->LitAsHolding();
    if (Held->ActiveSelf() != held) Held->SetActive(held);
}

}  // namespace zy
