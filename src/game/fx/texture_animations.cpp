/*
 * Moves or swaps the textures of renderers as time passes. The scripts that use Scroll derive the
 * offset from absolute time, so those of equal speed stay in step, while KeyAnimationScript and
 * AnimationUV2 build on the previous frame, the latter keeping its offset in the material.
 * ChangeSceneTexture only describes its data here.
 */
#include "game/fx/texture_animations.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/fx/fx_support.h"

namespace zy {
namespace {

void Scroll(Material& material, const std::string& property, bool u, bool v, float speed) {
    // Keeps the fraction: speed 0.25 at 10 seconds gives 2.5, hence 0.5. A negative speed gives an
    // offset between -1 and 0.
    const float offset = std::fmod(Time::Now() * speed, 1.0f);
    if (u || v) material.SetTextureOffset(property, {u ? offset : 0, v ? offset : 0});
}

}  // namespace

ZY_COMPONENT(KeyAnimationScript);
ZY_COMPONENT(UVAnimationScript);
ZY_COMPONENT(UVAnimationSceneScript);
ZY_COMPONENT(TwoUVAnimationScript);
ZY_COMPONENT(AnimationUV2);
ZY_COMPONENT(ChangeSceneTexture);

void KeyAnimationScript::Describe(Fields& f) {
    f("frameRate", frameRate)("texturePropertyName", texturePropertyName);
    f("textures", textures).Required();
}

void KeyAnimationScript::Update() {
    deltaTime += Time::Delta();
    if (deltaTime <= frameRate) return;
    // The surplus time is dropped and an update advances one picture at most, so slow frames slow
    // the sequence instead of skipping pictures.
    deltaTime = 0;
    // Raised before use, so three textures appear as 1, 2, 0.
    if (++currentIndex >= Count(textures)) currentIndex = 0;
    OwnMaterial(*this).SetTexture(texturePropertyName, At(textures, currentIndex));
}

void UVAnimationScript::Describe(Fields& f) {
    f("u", u)("v", v)("scrollSpeed", scrollSpeed)("texturePropertyName", texturePropertyName);
}

void UVAnimationScript::Update() { Scroll(OwnMaterial(*this), texturePropertyName, u, v, scrollSpeed); }

void TwoUVAnimationScript::Describe(Fields& f) {
    f("u1", u1)("v1", v1)("scrollSpeed1", scrollSpeed1);
    f("u2", u2)("v2", v2)("scrollSpeed2", scrollSpeed2);
    f("texturePropertyName", texturePropertyName);
}

void TwoUVAnimationScript::Update() {
    const Renderer::Materials& materials = RendererOf(*this).GetMaterials();
    // Both slots are tested for presence and for null, so an object with one material scrolls just
    // that one.
    if (HasIndex(materials, 0) && materials[0]) Scroll(*materials[0], texturePropertyName, u1, v1, scrollSpeed1);
    if (HasIndex(materials, 1) && materials[1]) Scroll(*materials[1], texturePropertyName, u2, v2, scrollSpeed2);
}

void AnimationUV2::Describe(Fields& f) { f("speed", speed); }

void AnimationUV2::Update() {
    Vector2 offset = OwnMaterial(*this).GetTextureOffset("_MainTex");
    offset.x += speed * Time::Delta();
    // Jumps to the opposite edge without keeping the remainder: 1.003 becomes 0. The next test
    // does the same for a negative speed.
    if (offset.x > 1) offset.x = 0;
    if (offset.x < 0) offset.x = 1;
    OwnMaterial(*this).SetTextureOffset("_MainTex", offset);
}

void ChangeSceneTexture::IndexName::Describe(Fields& f) { f("property", property)("name", name); }

void ChangeSceneTexture::Data::Describe(Fields& f) { f("material", material)("indexNames", indexNames); }

void ChangeSceneTexture::Describe(Fields& f) { f("mData", mData)("SceneIndex", SceneIndex); }

}  // namespace zy
