/*
 * Draws a group of renderers at one shared strength by switching them on or off and scaling each
 * paint's alpha. Gather must come first, as it fills the lists that DrawWithStrength walks.
 */
#include "game/missions/fading_paints.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace zy {

void FadingPaints::Gather(Object& owner) {
    mRenderers = owner.GetComponentsInChildren<Renderer>(Search::IncludeInactive);
    mPaints.clear();
    mPaintAlphas.clear();
    for (const Ref<Renderer>& renderer : mRenderers) {
        for (const std::shared_ptr<Material>& paint : renderer->GetMaterials()) {
            mPaints.push_back(paint);
            mPaintAlphas.push_back(paint->HasProperty("_Alpha") ? paint->GetFloat("_Alpha") : 1);
        }
    }
    // No real strength equals -1, so the draw below is not skipped as unchanged.
    mStrength = -1;
    DrawWithStrength(0);
}

void FadingPaints::DrawWithStrength(float strength) {
    if (strength == mStrength) return;
    mStrength = strength;
    for (const Ref<Renderer>& renderer : mRenderers) {
        if (renderer) renderer->SetEnabled(strength > 0);
    }
    // Both lists share an index: an own alpha of 0.8 at strength 0.5 is drawn at 0.4.
    for (size_t i = 0; i < mPaints.size(); ++i) mPaints[i]->SetFloat("_Alpha", mPaintAlphas[i] * strength);
}

}  // namespace zy
