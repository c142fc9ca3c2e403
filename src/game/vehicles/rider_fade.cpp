#include "game/vehicles/rider_fade.h"

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "game/player/player.h"
#include "game/weapons/weapon.h"

namespace zy {

namespace {

constexpr const char* SOLID_SHADER = "Zyrecraft/SNDM_new";
constexpr const char* FADING_SHADER = "Zyrecraft/SNDM_new_Alpha";
constexpr const char* SOLID_GUN_SHADER = "Lit";
constexpr const char* FADING_GUN_SHADER = "LitAlpha";
constexpr const char* GHOST_EDGE = "_GhostEdge";

}  // namespace

void RiderFade::Hide(Player& player, Extent extent, float alpha, float edge) {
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
            material->SetFloat(GHOST_EDGE, edge);
        }
    }
    if (const Ref<Object> bag = player.GetBagObj()) bag->SetActive(false);
    FadeGun(player, alpha, edge);
}

// Only the solid paint fades; the glow and flash effects on a gun are see-through already and run their own alpha.
// Whether the gun is shown at all stays the weapon's business.
void RiderFade::FadeGun(const Player& player, float alpha, float edge) {
    const Ref<Weapon> held = player.GetWeapon();
    const std::vector<Ref<Renderer>> shown = held ? held->ModelRenderers() : std::vector<Ref<Renderer>>{};
    // He took another weapon, or its model was made anew.
    if (shown != mGunRenderers) {
        RestoreGun();
        mGunRenderers = shown;
        for (const Ref<Renderer>& renderer : shown) {
            if (!renderer) continue;
            for (const auto& material : renderer->GetMaterials()) {
                if (material->ShaderName() != SOLID_GUN_SHADER && material->ShaderName() != FADING_GUN_SHADER) continue;
                const float own = material->HasProperty("_Alpha") ? material->GetFloat("_Alpha") : 1;
                mGunPaints.push_back({material, material->GetShader(), own});
            }
        }
    }
    for (const GunPaint& paint : mGunPaints) {
        paint.material->SetShader(FADING_GUN_SHADER);
        paint.material->SetFloat("_Alpha", paint.alpha * alpha);
        paint.material->SetFloat(GHOST_EDGE, edge);
    }
}

void RiderFade::LetGo() {
    // The body's paints stay in the fading shader for their new owner, without this fade's outline.
    for (const Ref<Renderer>& renderer : mRenderers) {
        if (!renderer) continue;
        for (const auto& material : renderer->GetMaterials()) material->SetFloat(GHOST_EDGE, 0);
    }
    RestoreGun();
    *this = {};
}

void RiderFade::RestoreGun() {
    for (const GunPaint& paint : mGunPaints) {
        // In the fading paint, which has the property, before its own, which may not.
        if (paint.material->HasProperty("_Alpha")) paint.material->SetFloat("_Alpha", paint.alpha);
        paint.material->SetFloat(GHOST_EDGE, 0);
        paint.material->SetShader(paint.shader);
    }
    mGunPaints.clear();
    mGunRenderers.clear();
}

void RiderFade::Show() {
    for (const Ref<Renderer>& renderer : mRenderers) {
        if (!renderer) continue;
        renderer->SetEnabled(true);
        for (const auto& material : renderer->GetMaterials()) {
            material->SetFloat("_Alpha", 1);
            material->SetFloat(GHOST_EDGE, 0);
            material->SetShader(oldShader ? oldShader->name : SOLID_SHADER);
        }
    }
    if (mPlayer && mPlayer->GetBagObj()) mPlayer->GetBagObj()->SetActive(true);
    RestoreGun();
    *this = {};
}

}  // namespace zy
