// The passes round a camera's own draws: the sun's shadow before them, then sky, highlights and image effects.
#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/gl/painter.h"
#include "engine/render/image_effects.h"

namespace zy::gl {
namespace {

// The map spans 160 metres, so one of its texels is 160 / 2048 = 0.078125 metres wide and a step
// of 20 metres is exactly 256 texels. As the step is an eighth of the span, this size has to stay
// a multiple of 8.
constexpr int SUN_SHADOW_SIZE = 2048;
constexpr float SUN_SHADOW_REACH = 80;  // from the middle of the map to its edge
// Taken both ways along the light from the middle of the map, so that tall casters on the sunward
// side are kept too.
constexpr float SUN_SHADOW_DEPTH = 300;
// The map follows the camera in steps of whole texels, so that edges do not crawl.
constexpr float SUN_SHADOW_STEP = SUN_SHADOW_REACH / 4;
constexpr float HIGHLIGHT_WIDTH = 0.04f;

Vector4 Widened(Vector3 v) { return {v.x, v.y, v.z, 0}; }

// Goes by the first material alone; a renderer with no materials, or with an empty first one, is
// not scenery.
bool IsScenery(Renderer& renderer, const Camera& camera) {
    const Renderer::Materials& materials = renderer.SharedMaterials();
    return !materials.empty() && materials.front() && materials.front()->GetShader()->scenery &&
           camera.SharesStageWith(renderer.Owner());
}

// An effect that is switched off counts the same as one that is missing.
template <class Effect>
std::optional<typename Effect::Settings> SettingsOf(const Object& camera) {
    const Ref<Effect> effect = camera.GetComponent<Effect>();
    return effect && effect->Enabled() ? std::optional(effect->settings) : std::nullopt;
}

// Each curve becomes the parabola through its three points.
void SetCurves(Material& material, const ColorCorrectionCurves::Settings& curves) {
    // A curve's x, y and z are its values at 0, one half and 1. For 0, 0.6 and 1 the linear term
    // is 2.4 - 0 - 1 = 1.4 and the square term 2 - 2.4 = -0.4, which gives 0.7 - 0.1 = 0.6 at one
    // half and 1 at the end.
    const Vector3 black{curves.red.x, curves.green.x, curves.blue.x};
    const Vector3 grey{curves.red.y, curves.green.y, curves.blue.y};
    const Vector3 white{curves.red.z, curves.green.z, curves.blue.z};
    material.SetVector("_Constant", Widened(black));
    material.SetVector("_Linear", Widened(grey * 4 - black * 3 - white));
    material.SetVector("_Square", Widened((black + white) * 2 - grey * 4));
    material.SetFloat("_Saturation", curves.saturation);
}

}  // namespace

// When it redraws, it takes over the render target and begins a pass of its own, so the camera's
// own target and pass have to be set up after it.
void Painter::UpdateSunShadow(const Camera& camera, const Lighting& lighting) {
    const Quaternion facing = Quaternion::LookRotation(-lighting.toSun[0]);
    // Rounding is done along the light's own axes, since only there is a step a whole number of
    // texels. At 47 metres along an axis the middle stays at 40, and from 50 it jumps to 60, so
    // the camera is never more than 10 metres off it on any axis.
    Vector3 middle = facing.Inverse() * camera.Owner().Position();
    for (int axis = 0; axis < 3; ++axis) middle[axis] = std::round(middle[axis] / SUN_SHADOW_STEP) * SUN_SHADOW_STEP;
    const View view(facing * middle, facing,
                    Matrix4::Orthographic(-SUN_SHADOW_REACH, SUN_SHADOW_REACH, -SUN_SHADOW_REACH, SUN_SHADOW_REACH,
                                          -SUN_SHADOW_DEPTH, SUN_SHADOW_DEPTH),
                    true);
    DrawList casters(view);
    for (Renderer* renderer : Renderer::Running()) {
        if (renderer->castShadows && IsScenery(*renderer, camera)) renderer->Submit(casters);
    }
    std::vector<DrawItem> items = casters.Items();
    // See-through scenery casts no shadow, but for what is solid until the lens comes near and so writes its depth.
    std::erase_if(items, [](const DrawItem& item) {
        return item.queue >= RenderQueue::TRANSPARENT && !item.material->GetShader()->depthWrite;
    });
    // The matrix comes first and unsorted, then one number for each caster's box, with a different
    // weight for each axis and corner so that a move or a change of size shows. Sorting only those
    // numbers makes the order in which renderers submit their items irrelevant.
    std::vector<float> key(std::begin(view.viewProjection.m), std::end(view.viewProjection.m));
    for (const DrawItem& item : items) key.push_back(Dot(item.bounds.min + item.bounds.max * 3, {1, 7, 13}));
    std::sort(key.begin() + Count(view.viewProjection.m), key.end());

    if (!mSunShadow) mSunShadow.reset(new SunShadow{{SUN_SHADOW_SIZE, SUN_SHADOW_SIZE, GL_DEPTH_COMPONENT16}, {}, {}});
    // A new map has an empty key, which never equals one that holds a matrix, so the first call
    // always draws.
    if (key == mSunShadow->key) return;
    mSunShadow->key = std::move(key);
    mSunShadow->matrix = view.viewProjection;
    mSunShadow->map.Use();
    Clear(Color::CLEAR, GL_DEPTH_BUFFER_BIT);
    BeginPass({view, {}});
    // Pushes the stored depth a little away from the sun, more on slanted faces, lest lit surfaces
    // shadow themselves. It must be off again before other passes draw.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3);
    PaintItems(items, &mDepthOnly);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Painter::PaintSky() {
    const View& view = mPass->view;
    const Sky& sky = mPass->lighting.settings.sky;
    const Matrix4& projection = view.viewProjection;
    // A row's length is the projection's scale on that axis, because the camera's turn does not
    // alter lengths. Dividing by it makes forward + x * right + y * up point through the spot (x,
    // y) of the picture, each from -1 to 1. A view 60 degrees high has a scale of 1.732, so up
    // gets the length 0.577.
    const auto zoom = [&](int row) {
        return Vector3{projection(row, 0), projection(row, 1), projection(row, 2)}.Length();
    };
    mSky.SetVector("_Forward", Widened(view.forward));
    mSky.SetVector("_Right", Widened(view.orthographic ? view.right : view.right / zoom(0)));
    mSky.SetVector("_Up", Widened(view.orthographic ? view.up : view.up / zoom(1)));
    mSky.SetColor("_Top", sky.top);
    mSky.SetColor("_Horizon", sky.horizon);
    mSky.SetColor("_Bottom", sky.bottom);
    mSky.SetColor("_CloudColor", sky.cloudColor);
    mSky.SetVector("_Amounts", {sky.clouds, sky.stars, sky.sun, 0});
    Cover(mSky);
}

// Occluders with a clear outline do not count: alone they would have nothing to hide.
bool Painter::HasHighlights() {
    const std::vector<Highlightable*>& marked = Highlightable::Running();
    return std::any_of(marked.begin(), marked.end(), [](Highlightable* each) { return each->Outline().a > 0; });
}

// With the depth cleared, only occluders and the highlighted things themselves can hide an outline.
void Painter::PaintHighlights(const DrawList& list) {
    if (!HasHighlights()) return;
    const std::vector<Highlightable*>& marked = Highlightable::Running();
    const auto paint = [&](const Highlightable& owner, const Material& material) {
        for (const DrawItem& item : list.Items()) {
            if (item.mesh && item.renderer->Owner().IsInside(owner.Owner()))
                PaintItem(item, material, *material.GetShader());
        }
    };
    // The scene's depth is lost here, so whatever tests against it has to be drawn earlier.
    Clear(Color::CLEAR, GL_DEPTH_BUFFER_BIT);
    // The first round lays depth only, for all marked things before any outline, so that the
    // result does not hang on their order.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    for (const Highlightable* each : marked) {
        if (each->IsOccluder() || each->Outline().a > 0) paint(*each, mDepthOnly);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    mOutline.SetFloat("_Outline", HIGHLIGHT_WIDTH);
    for (const Highlightable* each : marked) {
        mOutline.SetColor("_OutlineColor", each->Outline());
        // One material serves all outlines and only its colour changes, so the remembered material
        // is forgotten lest the next draw pass for already set up and keep the former colour.
        mMaterial = nullptr;
        if (each->Outline().a > 0) paint(*each, mOutline);
    }
}

void Painter::ApplyImageEffects(const Object& camera, Canvas& canvas) {
    const auto glow = SettingsOf<GlowEffect>(camera);
    const auto bloom = SettingsOf<Bloom>(camera);
    const auto curves = SettingsOf<ColorCorrectionCurves>(camera);
    if (!glow && !bloom && !curves) return;
    // The last step draws onto the canvas while reading the picture, and GL does not define
    // reading a texture that is being drawn into, hence the copy.
    const TextureObject& picture = canvas.Snapshot();

    canvas.Halo(1);
    canvas.Halo(0).Use();
    const Target* halo = &canvas.Halo(0);
    if (glow || bloom) {
        // The intensity scales the colour only; the tint's own alpha is put back.
        const Color tint = glow ? (glow->glowTint * glow->glowIntensity).WithAlpha(glow->glowTint.a) : Color::CLEAR;
        mGather.SetColor("_GlowTint", tint);
        mGather.SetVector("_Bloom", bloom ? Vector4{bloom->threshold, bloom->intensity, 0, 0} : Vector4{});
        mGather.SetVector("_Step", {0.25f / halo->width, 0.25f / halo->height, 0, 0});
        Cover(mGather, &picture);
        // With both effects on they share one halo, and the glow's blur settings win.
        halo = &BlurHalo(canvas, glow ? glow->blurIterations : bloom->blurIterations,
                         glow ? glow->blurSpread : bloom->blurSize);
    } else {
        // The last step reads a halo in any case, so with curves alone it gets an empty one.
        Clear(Color::CLEAR, GL_COLOR_BUFFER_BIT);
    }

    canvas.Use();
    // The material outlives the camera, so the default curves are set too, lest those of another
    // camera linger.
    SetCurves(mCompose, curves.value_or(ColorCorrectionCurves::Settings{}));
    Cover(mCompose, &picture, &halo->texture);
}

// The two halos take turns as source and target, and the one written last is returned: Halo(1)
// after three rounds, Halo(0) untouched after none.
const Target& Painter::BlurHalo(Canvas& canvas, int iterations, float spread) {
    constexpr int MOST_ITERATIONS = 8;
    int from = 0;
    for (int i = 0; i < std::min(iterations, MOST_ITERATIONS); ++i, from = 1 - from) {
        const Target& to = canvas.Halo(1 - from);
        // Each round reaches further: with a spread of 0.5 the steps are 0.5, 1.2 and 1.9 texels.
        const float texels = 0.5f + i * spread * 1.4f;
        to.Use();
        mBlur.SetVector("_Step", {texels / to.width, texels / to.height, 0, 0});
        Cover(mBlur, &canvas.Halo(from).texture);
    }
    return canvas.Halo(from);
}

}  // namespace zy::gl
