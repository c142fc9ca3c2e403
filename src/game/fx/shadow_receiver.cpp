/*
 * Makes a mesh's materials read the shadow camera's target texture. OnCreate chooses the shader
 * suffix and installs a draw hook, ChangeTexture or ChangeMaterial finds the camera and sets the
 * map, and from then on the hook hands over a fresh matrix before drawing. Until a camera is found
 * the hook does nothing. The subclass varies the suffix through Init and adds its textures through
 * the overload that takes a Material.
 */
#include "game/fx/shadow_receiver.h"

#include "base/log.h"
#include "engine/core/fields.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/frame/game_app.h"
#include "game/fx/fx_support.h"
#include "game/fx/shadow_camera.h"
#include "game/profile/user_state.h"

namespace zy {
namespace {

constexpr Vector3 SCALE_NUDGE{0, 0.001f, 0};

// The tolerance of 0.01 is wider than the nudge of 0.001, so a nudged scale still counts as
// uniform.
bool IsUniform(Vector3 scale) {
    return ShadowReceiver::Equal(scale.x, scale.y) && ShadowReceiver::Equal(scale.x, scale.z);
}

}  // namespace

ZY_COMPONENT(ShadowReceiver);
ZY_COMPONENT(POMShadowReceiver);

bool ShadowReceiver::Equal(float a, float b) { return std::fabs(a - b) < 0.01f; }

void ShadowReceiver::Describe(Fields& f) {
    f("_ShadowDarkness", _ShadowDarkness);
    f("_ShadowColor", _ShadowColor);
}

void ShadowReceiver::OnCreate() {
    if (GameApp::GetInstance().GetUserState().IsLowQuality()) return SetEnabled(false);
    Init();
    // The renderer keeps this closure, so it captures a Ref and tests it before use instead of
    // holding a bare pointer.
    RendererOf(*this).beforeDraw = [self = Ref(*this)] {
        if (self && self->Enabled() && self->shadow_cam) self->HandOverMatrix();
    };
}

bool ShadowReceiver::FindShadowCamera() {
    for (const Ref<Camera>& camera : Camera::All()) {
        // The first camera of that name is kept; later calls do not replace it.
        if (!shadow_cam && camera->Owner().Name() == ShadowCamera::OBJECT_NAME) shadow_cam = camera;
    }
    return static_cast<bool>(shadow_cam);
}

void ShadowReceiver::ChangeTexture() {
    if (!FindShadowCamera()) return;
    for (const std::shared_ptr<Material>& material : RendererOf(*this).GetMaterials()) {
        // Each goes by its own shader: a floor's lava or glass has no receiving form, and must stay what it is.
        if (!material || material->ShaderName().ends_with(shaderSuffix)) continue;
        // A shader "Floor" is looked up as "Floor_Shadow", or "Floor_Parallax_Shadow" for the
        // subclass. The suffix test above makes a second call leave switched materials alone.
        const std::shared_ptr<Shader> receiving = Shader::Find(material->ShaderName() + shaderSuffix);
        if (!receiving) continue;
        material->SetShader(receiving);
        material->SetTexture("_ShadowMap", shadow_cam->targetTexture);
        material->SetFloat("_ShadowDarkness", _ShadowDarkness);
        material->SetColor("_ShadowColor", _ShadowColor);
        // The argument picks the virtual overload, which runs once the receiving shader is in
        // place.
        ChangeMaterial(*material);
    }
    NudgeScale();
}

void ShadowReceiver::ChangeMaterial(const std::string& newMaterialName) {
    if (!FindShadowCamera()) return;
    const std::shared_ptr<Material> replacement = Resources::TryLoad<Material>(newMaterialName);
    if (!replacement) LogError("could not find material: {}", newMaterialName);
    RendererOf(*this).SetMaterial(replacement);
    if (replacement) OwnMaterial(*this).SetTexture("_ShadowMap", shadow_cam->targetTexture);
    NudgeScale();
}

void ShadowReceiver::NudgeScale() {
    const Vector3 scale = Owner().LocalScale();
    // A scale of (2, 2, 2) becomes (2, 2.001, 2); uneven scales and those of 1 or less stay as
    // they are.
    if (IsUniform(scale) && scale.x > 1) Owner().SetLocalScale(scale + SCALE_NUDGE);
}

// The matrix takes vertices that are already scaled, so the shader is given the scale as well.
void ShadowReceiver::HandOverMatrix() {
    Vector3 scale = Owner().LocalScale();
    // For a uniform scale of 1 or less the inverse below is the identity, so the object's whole
    // scale stays in the matrix.
    if (IsUniform(scale)) scale = scale.x > 1 ? scale + SCALE_NUDGE : Vector3::ONE;
    // Read from right to left: the inverse undoes the scale already in the vertices, then come the
    // world, the camera's view and its projection.
    const Matrix4 toShadow = shadow_cam->ProjectionMatrix() * shadow_cam->WorldToCameraMatrix() *
                             Owner().LocalToWorld() * Matrix4::Compose(Vector3::ZERO, {}, scale).Inverse();
    for (const std::shared_ptr<Material>& material : RendererOf(*this).GetMaterials()) {
        if (!material) continue;
        material->SetMatrix("_LocalToShadowMatrix", toShadow);
        material->SetVector("_ShadowScale", {scale.x, scale.y, scale.z, 1});
    }
}

void POMShadowReceiver::Describe(Fields& f) {
    ShadowReceiver::Describe(f);
    f("normalMap", normalMap);
    f("heightMap", heightMap);
    f("lightDir", lightDir);
    f("_Parallax", _Parallax);
}

void POMShadowReceiver::ChangeMaterial(Material& mat) {
    mat.SetTexture("_BumpMap", normalMap);
    mat.SetTexture("_ParallaxMap", heightMap);
    mat.SetVector("_LightDir", lightDir);
    mat.SetFloat("_Parallax", _Parallax);
}

}  // namespace zy
