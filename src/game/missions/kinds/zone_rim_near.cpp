#include "game/missions/kinds/zone_rim_near.h"

#include <cmath>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/quaternion.h"
#include "engine/math/scalar.h"
#include "game/missions/kinds/hold_zone.h"
#include "game/missions/mission_context.h"
#include "game/player/local_player.h"

namespace zy {

using namespace Missions;

ZY_COMPONENT(ZoneRimNear);

void ZoneRimNear::Describe(Fields& f) {
    f("Radius", mRadius);
    f("Near", mNear);
    f("Full", mFull);
}

// Out from the first frame it is drawn.
void ZoneRimNear::OnCreate() {
    mPaints.Gather(Owner());
}

// A ring that goes out, and comes on again for the next battle, starts out.
void ZoneRimNear::OnDisable() { mPaints.DrawWithStrength(0); }

float ZoneRimNear::StrengthAt(float radius, float fromMiddle, float near, float full) {
    if (fromMiddle >= radius) return 0;
    return InverseLerp(radius - near, radius - full, fromMiddle);
}

void ZoneRimNear::LateUpdate() {
    const Ref<LocalPlayer> soldier = Soldier();
    // A ring he has to hold shows it only while its bar fills, where a step out would lose it, so that its floor is
    // lit round his feet only once it holds him; and a nest's, planted, waits for its blast while he runs from it.
    const Ref<HoldZone> zone = Owner().GetComponentInParents<HoldZone>();
    const bool losable = !zone || (zone->Holds() && zone->StayTime() <= zone->Time);
    if (!soldier || !soldier->GetTransform() || !soldier->InPlayingState() || !losable) {
        mPaints.DrawWithStrength(0);
        return;
    }
    const Vector3 outwards = (soldier->GetPosition() - Owner().Position()).Flat();
    const float strength = StrengthAt(mRadius, outwards.Length(), mNear, mFull);
    if (strength > 0) Owner().SetRotation(Quaternion::Euler(0, std::atan2(outwards.x, outwards.z) * RAD_TO_DEG, 0));
    mPaints.DrawWithStrength(strength);
}

}  // namespace zy
