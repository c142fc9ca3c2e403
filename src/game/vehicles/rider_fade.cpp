#include "game/vehicles/rider_fade.h"

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/player/player.h"

namespace zy {

namespace {

constexpr const char* SOLID_SHADER = "Zyrecraft/SNDM_new";
constexpr const char* FADING_SHADER = "Zyrecraft/SNDM_new_Alpha";

}  // namespace

void RiderFade::Hide(Player& player, Extent extent, float alpha) {
    mPlayer = player;
    mRenderers.clear();
    const Ref<Object> feet = extent == Extent::WholeBody ? player.GetFootObj() : nullptr;
    for (const Ref<Object>& part : {player.GetHeadObj(), player.GetBodyObj(), player.GetHandObj(), feet}) {
        if (part) mRenderers.push_back(part->GetComponentInChildren<Renderer>(Search::IncludeInactive));
    }
    for (const Ref<Renderer>& renderer : mRenderers) {
        if (alpha == 0) renderer->SetEnabled(false);
        for (const auto& material : renderer->GetMaterials()) {
            if (!oldShader && material->ShaderName() != FADING_SHADER) oldShader = material->GetShader();
            material->SetShader(FADING_SHADER);
            material->SetFloat("_Alpha", alpha);
        }
    }
    if (const Ref<Object> bag = player.GetBagObj()) bag->SetActive(false);
}

void RiderFade::Show() {
    for (const Ref<Renderer>& renderer : mRenderers) {
        if (!renderer) continue;
        renderer->SetEnabled(true);
        for (const auto& material : renderer->GetMaterials()) {
            material->SetFloat("_Alpha", 1);
            material->SetShader(oldShader ? oldShader->name : SOLID_SHADER);
        }
    }
    if (mPlayer && mPlayer->GetBagObj()) mPlayer->GetBagObj()->SetActive(true);
    *this = {};
}

}  // namespace zy
