#include "game/vehicles/rider_fade.h"

#include <algorithm>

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
constexpr const char* SEE_THROUGH_GUN_SHADER = "LitAlpha";  // a paint of the gun's own that blends
constexpr const char* FADING_GUN_SHADER = "HeldAlpha";
constexpr const char* GHOST_EDGE = "_GhostEdge";
constexpr const char* NEAR_FADE = "_NearFade";
constexpr const char* GHOST_RIM = "_GhostRim";
// Pressed against a wall, the lens comes within a metre of the gun in his hands, which then lies across the bottom of
// the picture larger than he is: what of it is that near the lens fades further, gone at 0.35 of this.
constexpr float GUN_NEAR_FADE = 1.6f;

}  // namespace

void RiderFade::Hide(Player& player, Extent extent, float alpha, float edge, float nearFade, float rim) {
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
            material->SetFloat(NEAR_FADE, nearFade);
            material->SetFloat(GHOST_RIM, rim);
        }
    }
    if (const Ref<Object> bag = player.GetBagObj()) bag->SetActive(false);
    FadeGun(player, alpha);
}

// Its paint fades, and the flash or glow at its muzzle with it, by as much. Whether the gun is shown at all stays the
// weapon's business. The gun keeps no outline: its barrel points along the view, so nearly all of it is seen side on,
// and an outline would leave it almost solid in front of a faint soldier.
void RiderFade::FadeGun(const Player& player, float alpha) {
    const Ref<Weapon> held = player.GetWeapon();
    const std::vector<Ref<Renderer>> shown = held ? held->ModelRenderers() : std::vector<Ref<Renderer>>{};
    // He took another weapon, or its model was made anew.
    if (shown != mGunRenderers) {
        RestoreGun();
        mGunRenderers = shown;
        for (const Ref<Renderer>& renderer : shown) {
            if (!renderer) continue;
            for (const auto& material : renderer->GetMaterials()) {
                const std::string& shader = material->ShaderName();
                if (shader != SOLID_GUN_SHADER && shader != SEE_THROUGH_GUN_SHADER && shader != FADING_GUN_SHADER)
                    continue;
                const float own = material->HasProperty("_Alpha") ? material->GetFloat("_Alpha") : 1;
                const float near = material->HasProperty(NEAR_FADE) ? material->GetFloat(NEAR_FADE) : 0;
                mGunPaints.push_back({material, material->GetShader(), own, near});
            }
        }
    }
    for (const GunPaint& paint : mGunPaints) {
        paint.material->SetShader(FADING_GUN_SHADER);
        paint.material->SetFloat("_Alpha", paint.alpha * alpha);
        paint.material->SetFloat(GHOST_EDGE, 0);
        paint.material->SetFloat(NEAR_FADE, std::max(paint.nearFade, GUN_NEAR_FADE));
    }
    FadeGlows(player, alpha);
}

// A glow left whole at the muzzle of a faint gun, in the firing view a hand before the lens, reads as a shot bursting
// short in a cloud. The flashes are made on the first shot and come and go with each, so they are looked for anew.
void RiderFade::FadeGlows(const Player& player, float alpha) {
    const Ref<Weapon> held = player.GetWeapon();
    std::vector<Ref<Renderer>> glows;
    for (const Ref<Object>& model : held ? held->HeldModels() : std::vector<Ref<Object>>{}) {
        if (!model) continue;
        for (const Ref<GeneratedRenderer>& glow :
             model->GetComponentsInChildren<GeneratedRenderer>(Search::IncludeInactive))
            glows.push_back(glow);
    }
    if (glows != mGlowRenderers) {
        RestoreGlows();
        mGlowRenderers = glows;
        for (const Ref<Renderer>& renderer : glows) {
            for (const auto& material : renderer->GetMaterials()) {
                if (material->HasProperty("_Alpha")) mGlowPaints.push_back({material, material->GetFloat("_Alpha")});
            }
        }
    }
    for (const GlowPaint& paint : mGlowPaints) paint.material->SetFloat("_Alpha", paint.alpha * alpha);
}

void RiderFade::RestoreGlows() {
    for (const GlowPaint& paint : mGlowPaints) paint.material->SetFloat("_Alpha", paint.alpha);
    mGlowPaints.clear();
    mGlowRenderers.clear();
}

void RiderFade::LetGo() {
    // The body's paints stay in the fading shader for their new owner, without this fade's outline.
    for (const Ref<Renderer>& renderer : mRenderers) {
        if (!renderer) continue;
        for (const auto& material : renderer->GetMaterials()) {
            material->SetFloat(GHOST_EDGE, 0);
            material->SetFloat(NEAR_FADE, 0);
            material->SetFloat(GHOST_RIM, 0);
        }
    }
    RestoreGun();
    *this = {};
}

void RiderFade::RestoreGun() {
    for (const GunPaint& paint : mGunPaints) {
        // In the fading paint, which has the property, before its own, which may not.
        if (paint.material->HasProperty("_Alpha")) paint.material->SetFloat("_Alpha", paint.alpha);
        if (paint.material->HasProperty(NEAR_FADE)) paint.material->SetFloat(NEAR_FADE, paint.nearFade);
        paint.material->SetFloat(GHOST_EDGE, 0);
        paint.material->SetShader(paint.shader);
    }
    mGunPaints.clear();
    mGunRenderers.clear();
    RestoreGlows();
}

void RiderFade::Show() {
    for (const Ref<Renderer>& renderer : mRenderers) {
        if (!renderer) continue;
        renderer->SetEnabled(true);
        for (const auto& material : renderer->GetMaterials()) {
            material->SetFloat("_Alpha", 1);
            material->SetFloat(GHOST_EDGE, 0);
            material->SetFloat(NEAR_FADE, 0);
            material->SetFloat(GHOST_RIM, 0);
            material->SetShader(oldShader ? oldShader->name : SOLID_SHADER);
        }
    }
    if (mPlayer && mPlayer->GetBagObj()) mPlayer->GetBagObj()->SetActive(true);
    RestoreGun();
    *this = {};
}

}  // namespace zy
