/*
 * These components act on shared quality settings, on materials or on highlighting, mostly once at
 * creation or start. Only the queue offset is written again in every update. The shader detail
 * toggle waits for its OnClick method, which it registers by name through Describe().
 */
#include "game/fx/render_switches.h"

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/render/image_effects.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"

namespace zy {
namespace {

constexpr int LOWER_SHADER_LOD = 400;
constexpr int HIGHER_SHADER_LOD = 600;
constexpr const char* SOLID_SHADER = "Lit";
constexpr const char* SEE_THROUGH_SHADER = "LitAlpha";

}  // namespace

ZY_COMPONENT(ModifyShaderMaxLod);
ZY_COMPONENT(SetRenderQueue);
ZY_COMPONENT(ParticleFrontScript);
ZY_COMPONENT(FadeNearTheLens);
ZY_COMPONENT(StaticOccluderController);

void ModifyShaderMaxLod::Describe(Fields& f) {
    f("isUse", isUse);
    f.Method("OnClick", [this] { OnClick(); });
}

void ModifyShaderMaxLod::OnClick() {
    if (!isUse) return;
    // With isUse set, the first click selects LOWER_SHADER_LOD and the second HIGHER_SHADER_LOD.
    // The flag belongs to this button, while the setting it writes is global.
    hasChanged = !hasChanged;
    QualitySettings::Current().maximumShaderLod = hasChanged ? LOWER_SHADER_LOD : HIGHER_SHADER_LOD;
}

void SetRenderQueue::Describe(Fields& f) { f("mRendererQueue", mRendererQueue); }

// Collected once, so renderers added below the object later are not moved.
void SetRenderQueue::Start() { mRd = Owner().GetComponentsInChildren<Renderer>(); }

void SetRenderQueue::Update() {
    for (const Ref<Renderer>& renderer : mRd) {
        // A renderer from the list may have been destroyed since Start().
        if (!renderer) continue;
        for (const std::shared_ptr<Material>& material : renderer->GetMaterials()) {
            // Counted from the shader's queue, not the material's present one, so repeating it
            // does not add up: 3000 with an offset of 5 gives 3005 in every frame.
            if (material) material->SetRenderQueue(material->GetShader()->renderQueue + mRendererQueue);
        }
    }
}

void ParticleFrontScript::Describe(Fields& f) { f("renderQueue", renderQueue); }

void ParticleFrontScript::SetRenderQueue(Object& object) {
    for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        // An absolute queue, not an offset. It is set on the shared material, so other renderers
        // using that material move too.
        if (renderer->SharedMaterial()) renderer->SharedMaterial()->SetRenderQueue(renderQueue);
    }
}

void FadeNearTheLens::Describe(Fields& f) {
    f("NearFade", NearFade);
    f("BeforeFocus", BeforeFocus);
    f("AsShown", AsShown);
}

void FadeNearTheLens::OnCreate() {
    for (const Ref<Renderer>& renderer : Owner().GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        for (const std::shared_ptr<Material>& material : renderer->GetMaterials()) {
            if (!material) continue;
            // The swap comes first, because the property test below must look at the shader that
            // will draw the material. Materials with other shaders keep them, and take part only
            // if they have the property.
            if (material->ShaderName() == SOLID_SHADER) material->SetShader(SEE_THROUGH_SHADER);
            if (!material->HasProperty("_NearFade")) continue;
            material->SetFloat("_NearFade", NearFade);
            material->SetFloat("_FadeBeforeFocus", BeforeFocus);
            material->SetFloat("_FadeAsShown", AsShown ? 1 : 0);
        }
    }
}

// Reuses a Highlightable already on the object and adds one only if there is none.
void StaticOccluderController::OnCreate() { Owner().GetOrAddComponent<Highlightable>()->Occlude(); }

}  // namespace zy
