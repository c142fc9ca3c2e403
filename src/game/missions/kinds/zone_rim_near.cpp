#include "game/missions/kinds/zone_rim_near.h"

#include <cmath>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/quaternion.h"
#include "engine/math/scalar.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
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
    mRenderers = Owner().GetComponentsInChildren<Renderer>(Search::IncludeInactive);
    for (const Ref<Renderer>& renderer : mRenderers) {
        for (const std::shared_ptr<Material>& paint : renderer->GetMaterials()) {
            mPaints.push_back(paint);
            mPaintAlphas.push_back(paint->HasProperty("_Alpha") ? paint->GetFloat("_Alpha") : 1);
        }
    }
    DrawWithStrength(0);
}

// A ring that goes out, and comes on again for the next battle, starts out.
void ZoneRimNear::OnDisable() { DrawWithStrength(0); }

float ZoneRimNear::StrengthAt(float radius, float fromMiddle, float near, float full) {
    if (fromMiddle >= radius) return 0;
    return InverseLerp(radius - near, radius - full, fromMiddle);
}

void ZoneRimNear::LateUpdate() {
    const Ref<LocalPlayer> soldier = Soldier();
    if (!soldier || !soldier->GetTransform() || !soldier->InPlayingState()) {
        DrawWithStrength(0);
        return;
    }
    const Vector3 outwards = (soldier->GetPosition() - Owner().Position()).Flat();
    const float strength = StrengthAt(mRadius, outwards.Length(), mNear, mFull);
    if (strength > 0) Owner().SetRotation(Quaternion::Euler(0, std::atan2(outwards.x, outwards.z) * RAD_TO_DEG, 0));
    DrawWithStrength(strength);
}

void ZoneRimNear::DrawWithStrength(float strength) {
    if (strength == mStrength) return;
    mStrength = strength;
    for (const Ref<Renderer>& renderer : mRenderers) {
        if (renderer) renderer->SetEnabled(strength > 0);
    }
    for (size_t i = 0; i < mPaints.size(); ++i) mPaints[i]->SetFloat("_Alpha", mPaintAlphas[i] * strength);
}

}  // namespace zy
