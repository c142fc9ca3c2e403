#include "engine/render/gl/painter.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>

#include "base/text.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"

namespace zy::gl {
namespace {

// Half the height a view 60 degrees high shows one metre ahead, by which the shaders tell how much larger a view draws.
constexpr float WIDE_HALF_HEIGHT = 0.57735f;
constexpr float EVERYWHERE = std::numeric_limits<float>::infinity();
// Metres past that depth from which a face counts as whole, for the card's own rounding.
constexpr float WHOLE_SLACK = 1e-3f;
// Of a surface that fades near the lens, nothing shows nearer than this share of its near fade.
constexpr float NEAR_FADE_GONE = 0.35f;
// One that gives way to the one the lens follows is whole from this share of its fade before him on.
constexpr float FOCUS_FADE_WHOLE = 0.25f;
// The halo runs this many times as wide as the rim's line, and the faces are kept out of the picture by twice as far as
// that pushes them, for the card's rounding.
constexpr float HALO_WIDTHS = 2;
constexpr float RIM_PUSH_SLACK = 2;
// A corner counts as out of the picture only this far out, as a share of its depth.
constexpr float OUT_OF_PICTURE_SLACK = 1e-3f;

// The fewest draws worth handing over to a software rasteriser as a lot of their own.
constexpr int HAND_OVER_DRAWS = 8;
// The share of the wall's time that the game's thread must have run for while it recorded the screen's picture for the
// rasteriser to be handed lots as it goes. Below it, the machine has other work for every core, and the rasteriser's
// threads, busy while the frame is recorded, would take turns with that thread: the frame would wait longer for both.
constexpr double UNHINDERED = 0.8;

// Things larger than this have too few vertices to be lit by lamps there.
constexpr float LARGEST_LIT_AT_VERTICES = 9;
constexpr float GLOW_OF_LIGHT = 0.55f;
constexpr int LOD_WITHOUT_PIXEL_LIGHTS = 200;
// At this detail and below a surface shows its pattern in one tone, as it looks from afar: reading a pattern's texels
// is half of what a patterned pixel costs where the processor draws.
constexpr int LOD_WITHOUT_PATTERN_TEXELS = 200;
// What is laid over the picture of the world, and is drawn after the faded faces of the props before the lens.
constexpr int OVER_THE_PICTURE = 4000;

void SetSwitch(GLenum feature, bool on) { (on ? glEnable : glDisable)(feature); }

void SetColor(GLint location, Color color) { glUniform3f(location, color.r, color.g, color.b); }

// The shaders take an affine matrix as its first three rows.
void WriteRows(const Matrix4& matrix, Vector4* rows) {
    for (int row = 0; row < 3; ++row) rows[row] = {matrix(row, 0), matrix(row, 1), matrix(row, 2), matrix(row, 3)};
}

// The width of a texel of a target `height` texels high, in metres at one metre ahead, or anywhere when orthographic.
float TexelAt(const View& view, int height) {
    const Matrix4& projection = view.viewProjection;
    const float zoom = Vector3{projection(1, 0), projection(1, 1), projection(1, 2)}.Length();
    return zoom > 0 && height > 0 ? 2 / (zoom * static_cast<float>(height)) : 0;
}

bool Mirrors(const Matrix4& matrix) { return Dot(Cross(matrix.Column(0), matrix.Column(1)), matrix.Column(2)) < 0; }

const SkinnedMeshRenderer* SkinOf(const DrawItem& item) {
    return item.mesh->boneNames.empty() ? nullptr : dynamic_cast<const SkinnedMeshRenderer*>(item.renderer);
}

}  // namespace

Painter::Painter() : mNoise(Resources::Load<Texture>("Textures/noise")) {
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Painter::BeginFrame() {
    mCounts = {};
    mBatchesUsed = 0;
    mHandedOver = {};
}

void Painter::BeginScreen() { mScreenBegan = Clocks::Now(); }

void Painter::EndFrame() {
    const Clocks now = Clocks::Now();
    const double wall = now.wall - mScreenBegan.wall;
    mFeedAsDrawn = wall <= 0 || now.own - mScreenBegan.own >= UNHINDERED * wall;
}

Painter::Clocks Painter::Clocks::Now() {
    timespec own{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &own);
    return {std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(),
            static_cast<double>(own.tv_sec) + static_cast<double>(own.tv_nsec) * 1e-9};
}

// A software rasteriser fills what it is handed on threads of its own, and only then: until the frame is shown, all it
// is handed later waits. So once it has filled one lot, it is handed what has been drawn since, without waiting for it:
// it fills the frame as it is recorded, and what is left to fill once the recording ends is the last lot alone. Never
// more than one lot at a time, which could hold up the recording until the rasteriser is done with one.
void Painter::KeepRasteriserBusy() {
    if (!mFeedAsDrawn || !IsSoftware() || mCounts.draws - mHandedOver.draws < HAND_OVER_DRAWS) return;
    if (mHandedOver.done.Passed()) HandOver();
}

void Painter::HandOver() {
    ++mCounts.lots;
    mHandedOver.draws = mCounts.draws;
    mHandedOver.done = Fence::Now();
    glFlush();
}

void Painter::Clear(Color color, GLbitfield buffers) {
    mStateShader = nullptr;
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    if (buffers & GL_DEPTH_BUFFER_BIT) {
        buffers |= GL_STENCIL_BUFFER_BIT;
        glStencilMask(0xff);
    }
    glClear(buffers);
}

void Painter::Paint(Camera& camera, Canvas& canvas) {
    if (camera.beforeRender) Engine::Guarded(&camera, camera.beforeRender);
    const DrawList list = DrawList::Of(camera);
    const std::span<const DrawItem> items = list.Items();
    const Ref<GlowEffect> glow = camera.Owner().GetComponent<GlowEffect>();
    Pass pass{list.GetView(), Lighting(camera, list.GetView()), glow && glow->Enabled(), canvas.IsAntiAliased()};
    pass.texel = TexelAt(pass.view, canvas.Height());
    pass.sunShadow = pass.lighting.sunCastsShadows && QualitySettings::Current().level >= 1 &&
                     !camera.replacementShader && std::any_of(items.begin(), items.end(), [](const DrawItem& item) {
                         return item.material->GetShader()->scenery;
                     });
    if (pass.sunShadow) UpdateSunShadow(camera, pass.lighting);

    canvas.Use();
    const Color background = pass.glowInAlpha ? camera.backgroundColor.WithAlpha(0) : camera.backgroundColor;
    // A layer over the picture, such as a page of widgets, whose things leave the depth alone passes every depth test
    // of a cleared buffer. So it is drawn with none, and the clear waits for whoever comes next and reads the depth.
    pass.depthLeftClear = camera.clearFlags == ClearFlags::Depth && (!mDepthOwed || mDepthOwed == &canvas) &&
                          LeavesDepthAlone(camera, items);
    const bool clearsDepth = camera.clearFlags != ClearFlags::Nothing || mDepthOwed == &canvas;
    if (camera.clearFlags == ClearFlags::Skybox || camera.clearFlags == ClearFlags::SolidColor) {
        Clear(background, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (clearsDepth && !pass.depthLeftClear) {
        Clear(background, GL_DEPTH_BUFFER_BIT);
    }
    if (clearsDepth) mDepthOwed = pass.depthLeftClear ? &canvas : nullptr;

    BeginPass(std::move(pass));
    std::optional<Material> replacement;
    if (camera.replacementShader) replacement.emplace(camera.replacementShader);
    const auto transparent = std::partition_point(
        items.begin(), items.end(), [](const DrawItem& item) { return item.queue < RenderQueue::TRANSPARENT; });
    PaintItems({items.begin(), transparent}, replacement ? &*replacement : nullptr);
    // A software rasteriser fills the solid part while the rest is recorded, or what it has not yet been handed of it
    // once it is done with its last lot. A tiled GPU is left alone: it would have to write its tiles out and read them
    // back in.
    if (transparent != items.begin() && IsSoftware() && (!mFeedAsDrawn || mHandedOver.done.Passed())) HandOver();
    if (camera.clearFlags == ClearFlags::Skybox) PaintSky();
    PaintItems({transparent, items.end()}, replacement ? &*replacement : nullptr);
    if (!replacement) PaintHighlights(list);
    ApplyImageEffects(camera.Owner(), canvas);
}

bool Painter::LeavesDepthAlone(const Camera& camera, std::span<const DrawItem> items) const {
    if (camera.replacementShader || HasHighlights()) return false;
    return std::none_of(items.begin(), items.end(), [](const DrawItem& item) {
        const Shader& shader = item.material->GetShader()->Affordable();
        return shader.depthWrite || (shader.outline && shader.outline->depthWrite);
    });
}

void Painter::BeginPass(Pass pass) {
    mPass = std::move(pass);
    ++mPassNumber;
    mStateShader = nullptr;
    mProgram = nullptr;
}

void Painter::PaintItems(std::span<const DrawItem> items, const Material* replacement) {
    GatherNearestOnly(items, replacement);
    for (size_t next = 0; next < items.size();) {
        DrawItem item = items[next];
        if (item.queue >= OVER_THE_PICTURE) PaintFadedLast();
        if (item.mesh && !replacement && DrawsNothing(*item.material)) {
            ++next;
            continue;
        }
        if (item.mesh) {
            const int group = mGroupOf[next++];
            // A part of a body that shows only its nearest faces is drawn with the rest of it, where the last comes.
            if (group >= 0) {
                if (mGroups[group].last == next - 1) PaintNearestOnly(items, mGroups[group]);
                continue;
            }
        } else {
            Mesh& batch = NextBatch();
            for (; next < items.size() && !items[next].mesh && items[next].material == item.material; ++next) {
                static_cast<const GeneratedRenderer*>(items[next].renderer)->Generate(batch, mPass->view);
            }
            batch.Changed();
            if (batch.Parts().empty()) continue;
            item = {nullptr, item.material, &batch, &batch.Parts().front(), batch.GetBounds(), item.queue, 0};
        }
        const Material& material = replacement ? *replacement : *item.material;
        const Shader& shader = material.GetShader()->Affordable();
        if (shader.silhouette) item = Silhouette(item);
        if (!replacement && FadesInPartBeforeTheLens(item, material, shader)) {
            PaintFadedApart(item, material, shader);
        } else {
            PaintWhole(item, material, shader);
        }
    }
    PaintFadedLast();
}

bool Painter::FadesInPartBeforeTheLens(const DrawItem& item, const Material& material, const Shader& shader) const {
    if (!item.renderer || item.queue < RenderQueue::TRANSPARENT || shader.blend != BlendMode::Alpha) return false;
    if (!shader.depthWrite || shader.nearestOnly || shader.outline || !material.HasProperty("_AlphaAfterDead")) {
        return false;
    }
    if (material.GetFloat("_NearFadedLaysDepth") >= 0.5f) return false;
    const float from = WholeFrom(material);
    return from != EVERYWHERE && !DrawnWhole(item, material);
}

// A prop that fades before the lens, as a crate or a lamp post beside him does, is drawn before the effects and before
// the bodies that give way to the lens, and its faces laid their depth however far they had faded: where one had faded
// away beside the lens it stood there as an unseen wall, and the shield round him was cut off down its edge, and he
// himself, see-through, was sliced off behind a post that showed the floor behind it. A prop of its own is drawn after
// everything else of the world, over what lies behind it, as it was drawn before: its faded faces nearer the lens hide
// its farther ones, and it reads faint as a whole. Of the props of a level drawn together, whose faces stand all over
// it, those that stand whole are drawn in their place, and hide what they stand before; those that reach into the fade
// come after the rest of the world.
void Painter::PaintFadedApart(const DrawItem& item, const Material& material, const Shader& shader) {
    constexpr float LARGEST_PROP_HALF_SIZE = 4;
    if (mFadedKept == mFadedParts.size()) mFadedParts.emplace_back();
    FadedPart& faded = mFadedParts[mFadedKept];
    const std::span<const uint32_t> sent = FacesToSend(item, material, shader);
    faded.faces.assign(sent.begin(), sent.end());
    const Vector3 half = item.bounds.Extents();
    if (std::max({half.x, half.y, half.z}) > LARGEST_PROP_HALF_SIZE) {
        mWholeFaces.clear();
        KeepWhereFaded(item, material, faded.faces, &mWholeFaces);
        mOnlyFaces = mWholeFaces;
        PaintItem(item, material, shader);
        mOnlyFaces.reset();
    }
    if (faded.faces.empty()) return;
    faded.item = item;
    faded.material = &material;
    faded.shader = &shader;
    ++mFadedKept;
}

void Painter::PaintFadedLast() {
    for (size_t part = 0; part < mFadedKept; ++part) {
        const FadedPart& faded = mFadedParts[part];
        mOnlyFaces = faded.faces;
        PaintItem(faded.item, *faded.material, *faded.shader);
    }
    mOnlyFaces.reset();
    mFadedKept = 0;
}

// Its outline passes follow, one after another: a faded body's rim only while it keeps one, and off its own inside.
void Painter::PaintWhole(const DrawItem& item, const Material& material, const Shader& shader) {
    PaintItem(item, material, shader);
    if (!shader.outline) return;
    const bool rim = material.HasProperty("_GhostRim");
    if (rim && material.GetFloat("_GhostRim") <= 0) return;
    const bool whereFaded = rim && material.GetFloat("_RimWhereFaded") >= 1;
    // A rim drawn only where the body is faded draws nothing of a part that stands whole. And an enemy's part that
    // the near plane leaves whole hides its faces turned away behind its nearer ones: it has no inside to mark, and
    // marking it cost as much as drawing its rim once more.
    if (whereFaded && DrawnWhole(item, material)) return;
    const bool inside = rim && (!whereFaded || CutByTheNearPlane(item));
    if (inside) MarkInside(item);
    for (const Shader* pass = shader.outline.get(); pass; pass = pass->outline.get()) PaintItem(item, material, *pass);
    if (inside) glDisable(GL_STENCIL_TEST);
}

// A corner of its box lies on or behind the near plane, as the picture places it.
bool Painter::CutByTheNearPlane(const DrawItem& item) const {
    const Matrix4& picture = mPass->view.viewProjection;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 at = item.bounds.Corner(corner);
        const float z = picture(2, 0) * at.x + picture(2, 1) * at.y + picture(2, 2) * at.z + picture(2, 3);
        const float w = picture(3, 0) * at.x + picture(3, 1) * at.y + picture(3, 2) * at.z + picture(3, 3);
        if (z + w <= 0) return true;
    }
    return false;
}

// The rim is the part's back faces pushed out across the picture, and its own nearer faces hide them within its shape.
// Where the near plane cuts through the part, his forearm pressed against the lens by a wall at his back, those faces
// are gone, and the rim filled the part's inside with solid ink: the back faces that nothing hides are marked first,
// and the rim is drawn off the marks only. Each part takes a mark of its own, so that one part's inside leaves the
// rim of another, beyond it, alone.
void Painter::MarkInside(const DrawItem& item) {
    constexpr int MARKS = 255;
    if (++mInsideMark > MARKS) {
        glStencilMask(0xff);
        glClear(GL_STENCIL_BUFFER_BIT);
        mInsideMark = 1;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, mInsideMark, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    PaintItem(item, mRimInside, *mRimInside.GetShader());
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_NOTEQUAL, mInsideMark, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// Each body's parts whose shaders show only their nearest faces, as they come in the drawing order.
void Painter::GatherNearestOnly(std::span<const DrawItem> items, const Material* replacement) {
    mGroupOf.assign(items.size(), -1);
    mGroups.clear();
    if (replacement) return;
    for (size_t index = 0; index < items.size(); ++index) {
        const DrawItem& item = items[index];
        if (!item.mesh || !item.renderer) continue;
        const Shader& shader = item.material->GetShader()->Affordable();
        // A solid one hides what is behind it whatever it lays.
        if (!shader.nearestOnly || shader.blend == BlendMode::Opaque || shader.silhouette) continue;
        if (DrawsNothing(*item.material)) continue;
        if (shader.nearestOnlyLarge && !LiesLarge(item)) continue;
        const Object* body = &item.renderer->Owner().Root();
        auto group = std::find_if(mGroups.begin(), mGroups.end(), [&](const Group& each) { return each.body == body; });
        if (group == mGroups.end()) group = mGroups.insert(mGroups.end(), Group{body, {}, 0});
        group->members.push_back(index);
        group->last = index;
        mGroupOf[index] = static_cast<int>(group - mGroups.begin());
    }
}

// The body is drawn where its nearest part comes, after what stands farther off, so that what it stands before reads
// through it. Its parts lay their depth first, with colour writes off, and are then drawn over it: only the nearest
// face of the body at each point blends. A part that would lay the depth of none but its whole faces lays none first,
// and nor does a part that stands whole and lays its depth as it is drawn: at its full strength it covers what it
// hides as a solid one does, the faces of its body's other parts that it stands before among them, whether they were
// drawn before it or come after it and meet its depth.
void Painter::PaintNearestOnly(std::span<const DrawItem> items, const Group& group) {
    // A body that stands whole, all of it beyond where its fade reaches, blends as a solid one draws, each face over
    // what it hides: the depth laid first would change nothing.
    mWholeMembers.clear();
    for (const size_t index : group.members) mWholeMembers.push_back(DrawnWhole(items[index], *items[index].material));
    const bool whole = std::all_of(mWholeMembers.begin(), mWholeMembers.end(), [](bool each) { return each; });
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    for (size_t member = 0; member < group.members.size(); ++member) {
        const DrawItem& item = items[group.members[member]];
        const Shader& shader = item.material->GetShader()->Affordable();
        if (whole || LaysOnlyWholeFaces(*item.material) || (mWholeMembers[member] && shader.depthWrite)) continue;
        PaintItem(item, *item.material, shader, LaysEveryDepth(*item.material) ? DEPTH_ONLY | EVERY_DEPTH : DEPTH_ONLY);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    for (const size_t index : group.members) {
        const DrawItem& item = items[index];
        PaintWhole(item, *item.material, item.material->GetShader()->Affordable());
    }
}

// Faces one behind another add up to a mass only over a good part of the picture: a body 3 m across or more. A small
// one is not worth the depth laid first.
bool Painter::LiesLarge(const DrawItem& item) {
    constexpr float LARGE_HALF_SIZE = 1.5f;
    const Vector3 half = item.bounds.Extents();
    return std::max({half.x, half.y, half.z}) >= LARGE_HALF_SIZE;
}

// A body drawn at its full strength that fades only where the lens comes near it, and whose faces so faded lay no
// depth, as an ally does, would lay the depth of none but its whole faces. Those hide what lies behind them as they are
// drawn, so it blends just as it would after the pass, and the pass would only draw it twice.
bool Painter::LaysOnlyWholeFaces(const Material& material) {
    return material.GetFloat("_Alpha") * material.GetFloat("_AlphaAfterDead") >= 1 &&
           material.GetFloat("_NearFadedLaysDepth") < 0.5f;
}

// A body whose faces lay their depth however far the lens's nearness fades them, as an enemy's do, throws none of it
// away: the card can then test each face's depth before it runs the shader, and runs it for none of those hidden behind
// another.
bool Painter::LaysEveryDepth(const Material& material) {
    return material.HasProperty("_NearFadedLaysDepth") && material.GetFloat("_NearFadedLaysDepth") >= 0.5f;
}

// A body faded away to nothing, as a dead one is near the lens or over what still fights him in the gun's sight, draws
// no colour, and its depth alone would hide what is drawn after it and lies behind it: the sparks and blood of the
// hits on the one beyond it, the ring it lies in, the beam over the goal. It is not drawn at all. Its strength is the
// fading shader's: its own and its fade, or its outline's where it keeps one.
bool Painter::DrawsNothing(const Material& material) {
    if (!material.HasProperty("_AlphaAfterDead")) return false;
    const bool faded = material.GetFloat("_AlphaAfterDead") <= 0 ||
                       (material.GetFloat("_Alpha") <= 0 && material.GetFloat("_GhostEdge") <= 0);
    return faded && material.GetFloat("_TraceEdge") <= 0;
}

// The fading shaders' strength is their own times their nearness, kept down to a floor: whole where both its ramps are.
float Painter::WholeFrom(const Material& material) const {
    if (material.GetFloat("_Alpha") < 1 || material.GetFloat("_AlphaAfterDead") < 1) return EVERYWHERE;
    if (material.GetFloat("_NearFloor") >= 1) return -EVERYWHERE;
    const NearRamps ramps = NearRampsOf(material);
    return std::max(ramps.nearFade.whole, ramps.beforeFocus.whole);
}

float Painter::ShownLarger() const {
    const View& view = mPass->view;
    return view.halfHeightAtOneMetre > 0 ? WIDE_HALF_HEIGHT / view.halfHeightAtOneMetre : 1;
}

// As frame.glsl's Nearness takes them: the near fade, in metres or as the picture shows it, and the fade before the one
// the lens follows, which a surface with no near fade does not have either.
Painter::NearRamps Painter::NearRampsOf(const Material& material) const {
    const View& view = mPass->view;
    const float nearFade =
        material.GetFloat("_NearFade") * std::lerp(1.0f, ShownLarger(), material.GetFloat("_FadeAsShown"));
    if (nearFade <= 0) return {};
    NearRamps ramps{.nearFade = {NEAR_FADE_GONE * nearFade, nearFade}};
    const float beforeFocus = material.GetFloat("_FadeBeforeFocus");
    if (beforeFocus > 0 && view.focus > 0) {
        ramps.beforeFocus = {view.focus - beforeFocus, view.focus - FOCUS_FADE_WHOLE * beforeFocus};
    }
    return ramps;
}

// Each ramp as the depth's multiple and offset that run from 0 where it starts to 1 where it is whole: one that is
// whole everywhere stays at 1. A faded body's rim is whole from `_RimFromLens` out, as the picture shows it, and gone
// within a third of that.
void Painter::SetNearness(const Program& program, const Material& material) {
    const auto along = [](Ramp ramp) -> std::pair<float, float> {
        if (ramp.whole == -EVERYWHERE) return {0, 1};
        const float scale = 1 / (ramp.whole - ramp.from);
        return {scale, -ramp.from * scale};
    };
    if (program.at.nearness >= 0) {
        const NearRamps ramps = NearRampsOf(material);
        const auto [nearScale, nearOffset] = along(ramps.nearFade);
        const auto [focusScale, focusOffset] = along(ramps.beforeFocus);
        glUniform4f(program.at.nearness, nearScale, nearOffset, focusScale, focusOffset);
    }
    if (program.at.rimNearness >= 0) {
        const float whole = material.GetFloat("_RimFromLens") * ShownLarger();
        const auto [scale, offset] = along(whole > 0 ? Ramp{whole / 3, whole} : Ramp{});
        glUniform2f(program.at.rimNearness, scale, offset);
    }
}

// Its depth is the picture's: what the shaders take for it, the fourth coordinate of a corner placed in the picture.
bool Painter::DrawnWhole(const DrawItem& item, const Material& material) const {
    if (!material.HasProperty("_AlphaAfterDead")) return false;
    const float from = WholeFrom(material);
    if (from == EVERYWHERE) return false;
    const Matrix4& picture = mPass->view.viewProjection;
    float nearest = EVERYWHERE;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 at = item.bounds.Corner(corner);
        nearest = std::min(nearest, picture(3, 0) * at.x + picture(3, 1) * at.y + picture(3, 2) * at.z + picture(3, 3));
    }
    return nearest >= from + WHOLE_SLACK;
}

// Its rim is drawn as strongly as it is faded: a face that lies, corners and all, where it is whole draws nothing. The
// rim is its faces turned away from the lens, pushed out across the picture, and the card throws away those turned to
// it: of those only the ones seen nearly side on are sent, which a push of a few pixels could turn over.
std::span<const uint32_t> Painter::RimWhereFaded(const DrawItem& item, const Material& material,
                                                 std::span<const uint32_t> whole) {
    LookAtFaces(item, whole);
    const SkinnedMeshRenderer* skin = SkinOf(item);
    const std::vector<Mesh::Facing>& facings = item.mesh->Facings();
    const int firstFace = item.part->firstIndex / 3;
    // A limb out of the picture by more than the rim's push across it draws nothing of it.
    if (skin) {
        const Matrix4& picture = mPass->view.viewProjection;
        const float wide = Vector3{picture(1, 0), picture(1, 1), picture(1, 2)}.Length() /
                           std::max(Vector3{picture(0, 0), picture(0, 1), picture(0, 2)}.Length(), 1e-6f);
        const float push = RIM_PUSH_SLACK * 2 * HALO_WIDTHS * material.GetFloat("_RimWidth");
        const Vector2 pushed{push / std::max(wide, 1e-6f), push};
        mRimBoneShown.assign(std::min(Count(item.mesh->boneNames), Mesh::MAX_BONES), -1);
        for (size_t face = 0; face < mLooks.size(); ++face) {
            const int bone = facings[firstFace + face].bone;
            if (bone < 0 || bone >= Count(mRimBoneShown) || mRimBoneShown[bone] >= 0) continue;
            const Bounds box = item.mesh->BoneBounds()[bone].Transformed(skin->BoneMatrix(bone));
            mRimBoneShown[bone] = mPass->view.Sees(box, pushed) ? 1 : 0;
        }
    }
    mFacing.clear();
    for (size_t face = 0; face < mLooks.size(); ++face) {
        const uint32_t* corners = &whole[face * 3];
        if (!(mLooks[face].turn <= 0 || mLooks[face].sideOn)) continue;
        const int bone = facings[firstFace + face].bone;
        if (skin && bone >= 0 && bone < Count(mRimBoneShown) && mRimBoneShown[bone] == 0) continue;
        mFacing.insert(mFacing.end(), corners, corners + 3);
    }
    KeepWhereFaded(item, material, mFacing);
    return mFacing;
}

// A face of a bone's shape has its corners placed by that bone, as the shaders place them.
void Painter::KeepWhereFaded(const DrawItem& item, const Material& material, std::vector<uint32_t>& faces,
                             std::vector<uint32_t>* rest) {
    const float from = WholeFrom(material);
    if (from == EVERYWHERE) return;
    const SkinnedMeshRenderer* skin = SkinOf(item);
    const Matrix4& picture = mPass->view.viewProjection;
    mDepthRows.resize(skin ? std::min(Count(item.mesh->boneNames), Mesh::MAX_BONES) : 1);
    for (size_t bone = 0; bone < mDepthRows.size(); ++bone) {
        const Matrix4& placement =
            skin ? skin->BoneMatrix(static_cast<int>(bone)) : item.renderer->Owner().LocalToWorld();
        float row[4];
        for (int column = 0; column < 4; ++column) {
            row[column] = 0;
            for (int k = 0; k < 4; ++k) row[column] += picture(3, k) * placement(k, column);
        }
        mDepthRows[bone] = {row[0], row[1], row[2], row[3]};
    }
    const auto depth = [&](uint32_t index) {
        const Vertex& corner = item.mesh->vertices[index];
        const Vector4& row = mDepthRows[skin && corner.bone < mDepthRows.size() ? corner.bone : 0];
        return row.x * corner.position.x + row.y * corner.position.y + row.z * corner.position.z + row.w;
    };
    size_t kept = 0;
    for (size_t at = 0; at + 2 < faces.size(); at += 3) {
        const uint32_t* corners = &faces[at];
        if (!(std::min({depth(corners[0]), depth(corners[1]), depth(corners[2])}) < from + WHOLE_SLACK)) {
            if (rest) rest->insert(rest->end(), corners, corners + 3);
            continue;
        }
        std::copy(corners, corners + 3, &faces[kept]);
        kept += 3;
    }
    faces.resize(kept);
}

DrawItem Painter::Silhouette(DrawItem item) const {
    const float texel = mPass->view.orthographic
                            ? mPass->texel
                            : mPass->texel * Distance(item.bounds.ClosestPoint(mPass->view.eye), mPass->view.eye);
    const Mesh* copy =
        texel >= Mesh::COARSE_TEXEL && item.mesh->coarse ? item.mesh->coarse.get() : item.mesh->plain.get();
    if (!copy) return item;
    item.part = &copy->Parts()[item.part - item.mesh->Parts().data()];
    item.mesh = copy;
    return item;
}

Mesh& Painter::NextBatch() {
    if (mBatchesUsed == mBatches.size()) mBatches.push_back(std::make_unique<Mesh>());
    Mesh& batch = *mBatches[mBatchesUsed++];
    batch.Clear();
    return batch;
}

void Painter::PaintItem(const DrawItem& item, const Material& material, const Shader& shader, unsigned extra) {
    std::span<const uint32_t> sent = mOnlyFaces ? *mOnlyFaces : FacesToSend(item, material, shader);
    // A face of a fading body that stands whole, all its corners beyond where the fade reaches, is drawn at its full
    // strength and lays its depth as it is drawn: it covers what it hides as a solid one does, so the depth laid first
    // of the body's faded faces is all that its nearest faces need.
    if ((extra & DEPTH_ONLY) && shader.depthWrite && material.HasProperty("_AlphaAfterDead") &&
        WholeFrom(material) != EVERYWHERE) {
        if (sent.data() != mFacing.data()) mFacing.assign(sent.begin(), sent.end());
        KeepWhereFaded(item, material, mFacing);
        sent = mFacing;
    }
    if (sent.empty()) return;
    unsigned features = (SkinOf(item) ? SKINNED : 0u) | extra;
    Lighting::Lamps lamps;
    if (shader.lit) {
        const bool large = !(features & SKINNED) && item.bounds.Size().Length() > LARGEST_LIT_AT_VERTICES;
        if (!large || QualitySettings::Current().maximumShaderLod > LOD_WITHOUT_PIXEL_LIGHTS) {
            lamps = mPass->lighting.LampsOn(item.bounds);
        }
        if (large && lamps.count > 0) features |= PIXEL_LIGHTS;
        if (mPass->sunShadow) features |= mPass->smooth ? SUN_SHADOW | SMOOTH : SUN_SHADOW;
        if (item.part->patterns && QualitySettings::Current().maximumShaderLod <= LOD_WITHOUT_PATTERN_TEXELS) {
            features |= PATTERN_TONES;
        } else if (item.part->patterns) {
            features |= PATTERNED;
            glActiveTexture(GL_TEXTURE0 + PATTERNS_UNIT);
            mPatterns.Bind(item.part->patterns);
        }
    }
    // A flat colour on the white texture would read a texel of 1 for every pixel.
    if (shader.source == "unlit.glsl") {
        const std::shared_ptr<Texture> texture = material.GetTexture("_MainTex");
        if (!texture || texture == Texture::White()) features |= UNTEXTURED;
    }
    const Program* program = Prepare(shader, features, material);
    if (!program) return;
    if (shader.lit) glUniform1i(program->at.lampCount, lamps.count);
    if (features & PATTERN_TONES) {
        const auto& tones = mPatterns.Tones(item.part->patterns);
        glUniform2fv(program->at.patternTones, PatternLayers::MOST, &tones[0].brightness);
    }
    if (lamps.count > 0) {
        glUniform4fv(program->at.lampPlaces, lamps.count, &lamps.places[0].x);
        glUniform3fv(program->at.lampColors, lamps.count, &lamps.colors[0].x);
    }
    SetPlacement(*program, item);
    int count = item.part->indexCount;
    const void* first = reinterpret_cast<void*>(item.part->firstIndex * sizeof(uint32_t));
    if (Count(sent) < count) {
        item.mesh->BindWith(sent);
        count = Count(sent);
        first = nullptr;
    } else {
        item.mesh->Bind();
    }
    if (shader.copies > 1) {
        glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, first, shader.copies);
    } else {
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, first);
    }
    ++mCounts.draws;
    mCounts.triangles += count / 3 * shader.copies;
    KeepRasteriserBusy();
}

// What the card would throw away is not sent to it: the faces turned away from the lens, where the shader culls them (a
// body shows its back to the lens in about half its faces), and the faces of a body's limbs that lie out of the
// picture. A shader that moves its corners, as an outline's swelling does, is sent them all, and so is a face across
// bones, which may bend. All the part's indices when none is left out.
std::span<const uint32_t> Painter::FacesToSend(const DrawItem& item, const Material& material, const Shader& shader) {
    const std::span<const uint32_t> whole{item.mesh->indices.data() + item.part->firstIndex,
                                          static_cast<size_t>(item.part->indexCount)};
    if (!item.renderer || shader.fillsScreen) return whole;
    if (MovesCorners(shader, material)) {
        const bool rimWhereFaded =
            material.GetFloat("_RimWhereFaded") >= 1 && Contains(SplitWords(shader.defines), std::string("RIM"));
        return rimWhereFaded ? RimWhereFaded(item, material, whole) : whole;
    }
    const SkinnedMeshRenderer* skin = SkinOf(item);
    const bool culls = shader.cull != CullMode::Off;
    if (!culls && !skin) return whole;
    LookAtFaces(item, whole);
    mFacing.clear();
    for (size_t face = 0; face < mLooks.size(); ++face) {
        const FaceLook look = mLooks[face];
        const bool unseen = !look.seen || (culls && (shader.cull == CullMode::Back ? look.turn < 0 : look.turn > 0));
        if (!unseen) mFacing.insert(mFacing.end(), whole.begin() + face * 3, whole.begin() + face * 3 + 3);
    }
    if (!skin) KeepInThePicture(item);
    return mFacing;
}

// A face whose corners all lie beyond one edge of the picture, or before its near plane or past its far one, draws
// nothing. Only a thing that stands across an edge has such faces among others, as the scenery round him does.
void Painter::KeepInThePicture(const DrawItem& item) {
    const Matrix4& view = mPass->view.viewProjection;
    const Matrix4 picture = view * item.renderer->Owner().LocalToWorld();
    const auto outside = [&](const Matrix4& picture, Vector3 at) {
        float clip[4];
        for (int row = 0; row < 4; ++row)
            clip[row] = picture(row, 0) * at.x + picture(row, 1) * at.y + picture(row, 2) * at.z + picture(row, 3);
        // Out of reach of the card's rounding.
        const float slack = OUT_OF_PICTURE_SLACK * std::abs(clip[3]);
        unsigned sides = 0;
        for (int axis = 0; axis < 3; ++axis) {
            if (clip[axis] + clip[3] < -slack) sides |= 1u << (2 * axis);
            if (clip[3] - clip[axis] < -slack) sides |= 2u << (2 * axis);
        }
        return sides;
    };
    unsigned boxSides = ~0u;
    bool boxInside = true;
    for (int corner = 0; corner < 8; ++corner) {
        const unsigned sides = outside(view, item.bounds.Corner(corner));  // the box is the world's
        boxSides &= sides;
        boxInside = boxInside && sides == 0;
    }
    // Wholly in the picture, nothing is left out; wholly out of it, it was not drawn at all.
    if (boxInside || boxSides != 0) return;
    const std::vector<Vertex>& corners = item.mesh->vertices;
    size_t kept = 0;
    for (size_t at = 0; at + 2 < mFacing.size(); at += 3) {
        const uint32_t* face = &mFacing[at];
        if (outside(picture, corners[face[0]].position) & outside(picture, corners[face[1]].position) &
            outside(picture, corners[face[2]].position))
            continue;
        std::copy(face, face + 3, &mFacing[kept]);
        kept += 3;
    }
    mFacing.resize(kept);
}

void Painter::LookAtFaces(const DrawItem& item, std::span<const uint32_t> whole) {
    // A body's passes look at the same faces one after another: its depth, its colour, its rim.
    // And the parts of a body that shows only its nearest faces lay their depth one after another before each is drawn.
    const LookedAt key{item.renderer, item.mesh, item.part, mPassNumber};
    // Those come within the looks last kept.
    constexpr size_t LOOKS_SEARCHED = 64;
    if (mLookCache.empty() || mLookCache.front().key.pass != mPassNumber) mLooksKept = 0;
    const auto end = mLookCache.begin() + static_cast<ptrdiff_t>(mLooksKept);
    const auto kept = std::find_if(end - static_cast<ptrdiff_t>(std::min(mLooksKept, LOOKS_SEARCHED)), end,
                                   [&](const KeptLooks& each) { return each.key == key; });
    if (kept != end) {
        mLooks = kept->looks;
        return;
    }
    if (mLooksKept == mLookCache.size()) mLookCache.emplace_back();
    KeptLooks& entry = mLookCache[mLooksKept++];
    entry.key = key;
    std::vector<FaceLook>& looks = entry.looks;
    const SkinnedMeshRenderer* skin = SkinOf(item);
    const std::vector<Mesh::Facing>& facings = item.mesh->Facings();
    const View& view = mPass->view;
    const bool mirrored = Mirrors(item.renderer->Owner().LocalToWorld());
    mViewers.assign(skin ? item.mesh->boneNames.size() : 1, {});
    const auto viewer = [&](int bone) -> const Viewer& {
        Viewer& each = mViewers[bone];
        if (each.front != 0) return each;
        const Matrix4& matrix = skin ? skin->BoneMatrix(bone) : item.renderer->Owner().LocalToWorld();
        const Matrix4 inverse = matrix.Inverse();
        each.place =
            view.orthographic ? inverse.TransformVector(-view.forward).Normalized() : inverse.TransformPoint(view.eye);
        each.front = Mirrors(matrix) == mirrored ? 1 : -1;
        each.seen = !skin || view.Sees(item.mesh->BoneBounds()[bone].Transformed(matrix));
        return each;
    };
    // Faces seen this near edge on turn either way: the card's own rounding could take either side of them.
    constexpr float EDGE_ON = 1e-3f;
    // And those seen this near side on could be turned over by a push across the picture of a few pixels.
    constexpr float SIDE_ON = 0.25f;
    looks.clear();
    const int firstFace = item.part->firstIndex / 3;
    for (size_t at = 0; at + 2 < whole.size(); at += 3) {
        const Mesh::Facing& face = facings[firstFace + at / 3];
        FaceLook look;
        if (face.bone >= 0 && face.bone < Count(mViewers)) {
            const Viewer& from = viewer(face.bone);
            const Vector3 toViewer = view.orthographic ? from.place : from.place - face.corner;
            const float side = Dot(face.normal, toViewer) * from.front;
            const float reach = view.orthographic ? 1 : toViewer.Length();
            look = {static_cast<int8_t>(side > EDGE_ON * reach    ? 1
                                        : side < -EDGE_ON * reach ? -1
                                                                  : 0),
                    from.seen, std::abs(side) < SIDE_ON * reach};
        }
        looks.push_back(look);
    }
    mLooks = looks;
}

// Only the outline's swelling and the faded body's rim move a shape's corners off its surface.
bool Painter::MovesCorners(const Shader& shader, const Material& material) {
    if (shader.source != "silhouette.glsl") return false;
    return Contains(SplitWords(shader.defines), std::string("RIM")) || !material.HasProperty("_Outline") ||
           material.GetFloat("_Outline") != 0;
}

void Painter::SetPlacement(const Program& program, const DrawItem& item) {
    static std::array<Vector4, Mesh::MAX_BONES * 3> rows;
    const Matrix4 placement = item.renderer ? item.renderer->Owner().LocalToWorld() : Matrix4{};
    if (const SkinnedMeshRenderer* skin = SkinOf(item)) {
        const int bones = std::min(Count(item.mesh->boneNames), Mesh::MAX_BONES);
        for (int bone = 0; bone < bones; ++bone) WriteRows(skin->BoneMatrix(bone), &rows[bone * 3]);
        glUniform4fv(program.at.bones, bones * 3, &rows[0].x);
    } else {
        WriteRows(placement, rows.data());
        glUniform4fv(program.at.model, 3, &rows[0].x);
    }
    glFrontFace(Mirrors(placement) ? GL_CCW : GL_CW);
}

Program* Painter::Prepare(const Shader& shader, unsigned features, const Material& material) {
    Program& program = Program::Of(shader, features);
    if (!program.IsValid()) return nullptr;
    if (std::exchange(mProgram, &program) != &program) {
        program.Use();
        mMaterial = nullptr;
    }
    const bool newPass = std::exchange(program.pass, mPassNumber) != mPassNumber;
    if (newPass) SetPassUniforms(program);
    const bool newMaterial = std::exchange(mMaterial, &material) != &material;
    if (newMaterial) program.Apply(material);
    if (newPass || newMaterial) SetNearness(program, material);
    if (std::exchange(mStateShader, &shader) != &shader) SetState(shader);
    return &program;
}

void Painter::SetPassUniforms(const Program& program) {
    // An orthographic camera's rays are parallel, as if from very far behind it.
    constexpr float FAR_BEHIND = 1e4f;
    const Program::Locations& at = program.at;
    const View& view = mPass->view;
    const Lighting& lighting = mPass->lighting;
    const Vector3 eye = view.orthographic ? view.eye - view.forward * FAR_BEHIND : view.eye;
    const Vector4 fog = lighting.FogFactors();
    glUniformMatrix4fv(at.viewProjection, 1, GL_FALSE, view.viewProjection.m);
    glUniform3f(at.eye, eye.x, eye.y, eye.z);
    glUniform1f(at.focus, view.focus);
    glUniform1f(at.halfHeight, view.halfHeightAtOneMetre);
    glUniform1f(at.time, Time::RealNow());
    glUniform1f(at.glowInAlpha, mPass->glowInAlpha ? 1 : 0);
    glUniform4f(at.fog, fog.x, fog.y, fog.z, fog.w);
    SetColor(at.fogColor, lighting.settings.fogColor);
    SetColor(at.ambient, lighting.settings.ambientLight);
    glUniform3fv(at.toSun, Lighting::MAX_SUNS, &lighting.toSun[0].x);
    glUniform3fv(at.sunColors, Lighting::MAX_SUNS, &lighting.sunColors[0].x);
    if (at.sunShadowMatrix >= 0) {
        glUniformMatrix4fv(at.sunShadowMatrix, 1, GL_FALSE, mSunShadow->matrix.m);
        glActiveTexture(GL_TEXTURE0 + SUN_SHADOW_UNIT);
        mSunShadow->map.texture.Bind();
    }
    if (at.noise >= 0) {
        glActiveTexture(GL_TEXTURE0 + NOISE_UNIT);
        mNoise->Bind();
    }
}

void Painter::SetState(const Shader& shader) {
    SetSwitch(GL_DEPTH_TEST, shader.depthTest && !mPass->depthLeftClear);
    glDepthMask(shader.depthWrite);
    SetSwitch(GL_CULL_FACE, shader.cull != CullMode::Off);
    glCullFace(shader.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    SetSwitch(GL_BLEND, shader.blend != BlendMode::Opaque);
    if (shader.blend == BlendMode::Additive) {
        glBlendColor(0, 0, 0, mPass->glowInAlpha ? GLOW_OF_LIGHT : 1);
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_CONSTANT_ALPHA,
                            mPass->glowInAlpha ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
        return;
    }
    // What is laid over the picture covers more of it, and hides some of the glow behind.
    glBlendFuncSeparate(shader.blend == BlendMode::Premultiplied ? GL_ONE : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                        mPass->glowInAlpha ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Painter::Cover(const Material& material, const TextureObject* source, const TextureObject* halo) {
    mMaterial = nullptr;  // its values change between covers
    const Program* program = Prepare(*material.GetShader(), 0, material);
    if (!program) return;
    if (source) program->Bind("_MainTex", *source);
    if (halo) program->Bind("_Halo", *halo);
    glBindVertexArray(mNoVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++mCounts.draws;
    KeepRasteriserBusy();
}

}  // namespace zy::gl
