// How much of the picture the effects' particles cover: a burst of blood or a flash that lies over all of it hides
// what he fights.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/text.h"
#include "drive/lens_nearness.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/math/color.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"
#include "engine/render/stock_images.h"
#include "game/frame/effect_pool.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/player/local_player.h"
#include "game/vehicles/vehicle.h"

namespace zy {
namespace {

// The picture is looked at on a grid of this many points across and down.
constexpr int ACROSS = 96;
constexpr int DOWN = 64;
// A point counts as covered where what the particles draw over it is this opaque or more.
constexpr float COVERED = 0.5f;
// A frame counts as filled from this share of the picture.
constexpr float FILLED = 0.25f;

struct Cover {
    float share = 0;
    std::string what;  // the effect that covers most of it
    // Each effect's own share of the picture, and of the box round its middle a fifth of the picture either way, in
    // which the crosshair takes what it holds.
    std::map<std::string, std::pair<float, float>> each;
    float middle = 0;  // the share of that box that all of them cover
};

const Image& Sheet() {
    static const Image sheet = stock_images::SpriteSheet();
    return sheet;
}

float SheetAlpha(Vector2 uv) {
    const Image& sheet = Sheet();
    const int x = std::clamp(static_cast<int>(uv.x * sheet.width), 0, sheet.width - 1);
    const int y = std::clamp(static_cast<int>((1 - uv.y) * sheet.height), 0, sheet.height - 1);
    return sheet.At(x, y)[3] / 255.0f;
}

bool InPlay(Ref<LocalPlayer>& soldier) {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    soldier = world ? world->GetLocalPlayer() : nullptr;
    return soldier && soldier->GetObject() && soldier->InPlayingState() && !soldier->InCutscene;
}

// The roots that hold the pooled effects and shots, each as a folder of them.
bool PoolRoot(const Object& root) { return root.Name() == EffectPool::ROOT_NAME || root.Name() == "_Pool"; }

// The object that stands for the effect a renderer belongs to: its root, or for one of the pooled effects and shots,
// the pooled object under it.
const Object& EffectObject(const Renderer& renderer) {
    const Object* up = &renderer.Owner();
    while (up->Parent() && up->Parent()->Parent()) up = up->Parent().Get();
    const Object* root = up->Parent() ? up->Parent().Get() : up;
    return PoolRoot(*root) ? *up : *root;
}

std::string EffectName(const Renderer& renderer) {
    const Object& effect = EffectObject(renderer);
    return effect.Parent() ? effect.Parent()->Name() + "/" + effect.Name() : effect.Name();
}

bool BodyLayer(int layer) {
    using namespace PhysicsLayer;
    return layer == PLAYER || layer == BOSS || layer == ENEMY || layer == ROBOT || layer == REMOTE_PLAYER ||
           layer == VEHICLE || layer == BOSS_BODY;
}

// Whether a model is an effect's own: one made for the fight, as a shot, a blast or a mark is, from a template, and not
// part of a body on the way down to it, nor of the scenery, the lens's own overlays or what he wears.
bool EffectModel(const Renderer& renderer) {
    bool made = false;
    for (const Object* up = &renderer.Owner(); up; up = up->Parent().Get()) {
        if (BodyLayer(up->Layer())) return false;
        made = made || up->Name().ends_with("(Clone)");
    }
    return made;
}

// The picture's grid, each point with how much of what lies behind it still shows through.
using Cells = std::vector<float>;

// Lays a triangle of the picture over the cells: its corners where the picture has them and the depth before the lens
// of each, and by its barycentric place, how opaque it is there.
template <class Opacity>
void Lay(const std::array<Vector4, 3>& clip, Opacity&& opacity, std::initializer_list<Cells*> into) {
    std::array<Vector2, 3> at;
    for (int k = 0; k < 3; ++k) {
        if (clip[k].w <= 0.01f) return;
        at[k] = {(clip[k].x / clip[k].w + 1) / 2 * ACROSS, (clip[k].y / clip[k].w + 1) / 2 * DOWN};
    }
    const float area = (at[1].x - at[0].x) * (at[2].y - at[0].y) - (at[2].x - at[0].x) * (at[1].y - at[0].y);
    if (std::abs(area) < 1e-6f) return;
    const int left = std::max(0, static_cast<int>(std::floor(std::min({at[0].x, at[1].x, at[2].x}))));
    const int right = std::min(ACROSS - 1, static_cast<int>(std::ceil(std::max({at[0].x, at[1].x, at[2].x}))));
    const int bottom = std::max(0, static_cast<int>(std::floor(std::min({at[0].y, at[1].y, at[2].y}))));
    const int top = std::min(DOWN - 1, static_cast<int>(std::ceil(std::max({at[0].y, at[1].y, at[2].y}))));
    for (int y = bottom; y <= top; ++y) {
        for (int x = left; x <= right; ++x) {
            const Vector2 p{x + 0.5f, y + 0.5f};
            const float w1 = ((p.x - at[0].x) * (at[2].y - at[0].y) - (at[2].x - at[0].x) * (p.y - at[0].y)) / area;
            const float w2 = ((at[1].x - at[0].x) * (p.y - at[0].y) - (p.x - at[0].x) * (at[1].y - at[0].y)) / area;
            const float w0 = 1 - w1 - w2;
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            // The depth there, as the picture spreads it: its inverse runs evenly across the screen.
            const float depth = 1 / (w0 / clip[0].w + w1 / clip[1].w + w2 / clip[2].w);
            const float alpha = Clamp01(opacity(w0, w1, w2, depth));
            for (Cells* cells : into) (*cells)[y * ACROSS + x] *= 1 - alpha;
        }
    }
}

// What a paint does to the colours laid with it, as the flat shader has it: its tint and its colour, how brightly it
// adds its light (`_MMultiplier`), and its own strength (`_Alpha`, which fades the glow at a gun's muzzle with the gun).
// A paint without one of them leaves that part as it is.
Color PaintWeight(const Material* paint) {
    if (!paint) return {};
    const auto color = [&](const char* name) { return paint->HasProperty(name) ? paint->GetColor(name) : Color{}; };
    const auto number = [&](const char* name) { return paint->HasProperty(name) ? paint->GetFloat(name) : 1.0f; };
    const Color tint = color("_TintColor"), own = color("_Color");
    const float bright = number("_MMultiplier");
    return {tint.r * own.r * bright, tint.g * own.g * bright, tint.b * own.b * bright,
            tint.a * own.a * Clamp01(number("_Alpha"))};
}

// How strongly a triangle's tint is drawn at that barycentric place, its paint's weight on its colours: by its alpha,
// and where it adds its light to the picture, by how bright it is as well (a dark one adds next to nothing).
float Tint(const std::array<const Vertex*, 3>& corner, float w0, float w1, float w2, bool additive, Color weight) {
    float strength = 0;
    const float weights[3] = {w0, w1, w2};
    for (int k = 0; k < 3; ++k) {
        const auto& c = corner[k]->color;
        const float bright = additive ? std::max({c[0] * weight.r, c[1] * weight.g, c[2] * weight.b}) / 255.0f : 1;
        strength += weights[k] * c[3] / 255.0f * weight.a * bright;
    }
    return strength;
}

Vector4 ClipOf(const View& view, Vector3 point) { return view.viewProjection * Vector4{point.x, point.y, point.z, 1}; }

// Everything the effects draw now, as the picture has it: the share of the grid's points over which they lie at half
// strength or more, and the effect that is over most of them. Particles, beams and trails count by their tint's
// strength and their sprite's own, an effect's models by their paint's strength there, a see-through one's fade near
// the lens worked out as its shader does it; what adds its light to the picture by its brightness as well.
Cover EffectCover(const Camera& camera, const Object* within = nullptr) {
    const View view(camera);
    Cells clear(ACROSS * DOWN, 1.0f);
    std::map<std::string, Cells> byEffect;
    const auto ownCells = [&](const Renderer& renderer) -> Cells& {
        return byEffect.try_emplace(EffectName(renderer), ACROSS * DOWN, 1.0f).first->second;
    };
    // The objects that stand for effects now, and those of them that are bodies, his own and what he rides among them.
    std::set<const Object*> effects, bodies;
    for (Renderer* renderer : Renderer::Running()) {
        const Object& effect = EffectObject(*renderer);
        if (dynamic_cast<const GeneratedRenderer*>(renderer)) effects.insert(&effect);
        if (dynamic_cast<const SkinnedMeshRenderer*>(renderer)) bodies.insert(&effect);
    }
    if (Ref<LocalPlayer> soldier; InPlay(soldier)) {
        bodies.insert(&soldier->GetObject()->Root());
        if (soldier->mVehicle && soldier->mVehicle->GetObject()) bodies.insert(&soldier->mVehicle->GetObject()->Root());
    }
    Mesh batch;
    for (Renderer* renderer : Renderer::Running()) {
        if (within && !renderer->Owner().IsInside(*within)) continue;
        if (const auto* generated = dynamic_cast<const GeneratedRenderer*>(renderer)) {
            const auto* emitter = dynamic_cast<const ParticleEmitter*>(renderer);
            if (emitter && emitter->ParticleCount() == 0) continue;
            const bool additive = generated->blend == BlendMode::Additive;
            const Material* paint = renderer->SharedMaterial().get();
            const Color weight = PaintWeight(paint);
            batch.vertices.clear();
            batch.indices.clear();
            generated->Generate(batch, view);
            if (batch.indices.empty()) continue;
            Cells& own = ownCells(*renderer);
            for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
                std::array<const Vertex*, 3> corner;
                std::array<Vector4, 3> clip;
                for (int k = 0; k < 3; ++k) {
                    corner[k] = &batch.vertices[batch.indices[i + k]];
                    clip[k] = ClipOf(view, corner[k]->position);
                }
                Lay(clip,
                    [&](float w0, float w1, float w2, float depth) {
                        // Only what adds its light fades near the lens.
                        const float nearness = additive && paint ? LensNearness(*paint, view, depth) : 1;
                        return Tint(corner, w0, w1, w2, additive, weight) * nearness *
                               SheetAlpha(corner[0]->uv * w0 + corner[1]->uv * w1 + corner[2]->uv * w2);
                    },
                    {&clear, &own});
            }
            continue;
        }
        auto* model = dynamic_cast<MeshRenderer*>(renderer);
        if (!model || !model->mesh || model->mesh->indices.empty()) continue;
        const Object& effect = EffectObject(*renderer);
        if (!effects.contains(&effect) || bodies.contains(&effect) || !EffectModel(*renderer) ||
            !view.Sees(model->WorldBounds()))
            continue;
        const Mesh& mesh = *model->mesh;
        const Matrix4& toWorld = renderer->Owner().LocalToWorld();
        const Renderer::Materials& paints = renderer->SharedMaterials();
        Cells& own = ownCells(*renderer);
        std::vector<Mesh::Part> parts = mesh.Parts();
        if (parts.empty()) parts.push_back({.indexCount = static_cast<int>(mesh.indices.size())});
        for (const Mesh::Part& part : parts) {
            const Material* paint = HasIndex(paints, part.material) ? paints[part.material].get() : nullptr;
            if (!paint) continue;
            const Color weight = PaintWeight(paint);
            const bool additive = paint->ShaderName() == "Additive";
            for (int i = part.firstIndex; i + 2 < part.firstIndex + part.indexCount; i += 3) {
                std::array<const Vertex*, 3> corner;
                std::array<Vector4, 3> clip;
                for (int k = 0; k < 3; ++k) {
                    corner[k] = &mesh.vertices[mesh.indices[i + k]];
                    clip[k] = ClipOf(view, toWorld.TransformPoint(corner[k]->position));
                }
                Lay(clip,
                    [&](float w0, float w1, float w2, float depth) {
                        return Tint(corner, w0, w1, w2, additive, weight) * LensNearness(*paint, view, depth);
                    },
                    {&clear, &own});
            }
        }
    }
    const auto share = [](const Cells& cells) {
        return static_cast<float>(std::count_if(cells.begin(), cells.end(), [](float c) { return c <= 1 - COVERED; })) /
               (ACROSS * DOWN);
    };
    const auto middle = [](const Cells& cells) {
        int covered = 0, all = 0;
        for (int y = DOWN * 3 / 10; y < DOWN * 7 / 10; ++y) {
            for (int x = ACROSS * 3 / 10; x < ACROSS * 7 / 10; ++x, ++all)
                covered += cells[y * ACROSS + x] <= 1 - COVERED;
        }
        return static_cast<float>(covered) / all;
    };
    Cover cover{share(clear), "", {}, middle(clear)};
    float most = 0;
    for (const auto& [name, cells] : byEffect) {
        const float own = share(cells);
        cover.each[name] = {own, middle(cells)};
        if (own > most) most = own, cover.what = name;
    }
    return cover;
}

struct CoverTally {
    int frames = 0;
    int filled = 0;
    float most = 0;
    float mostAt = 0;
    std::string mostWhat;
};
CoverTally gCover;

void WatchTheEffectsCover() {
    Ref<LocalPlayer> soldier;
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !InPlay(soldier)) return;
    ++gCover.frames;
    const Cover cover = EffectCover(*camera);
    gCover.filled += cover.share >= FILLED;
    if (cover.share > gCover.most) gCover.most = cover.share, gCover.mostAt = Time::Now(), gCover.mostWhat = cover.what;
}
ZY_SCRIPT_STEP_HOOK(WatchTheEffectsCover);

// Right now: the share of the picture (0 to 1) that the effects' particles cover at half strength or more, and the
// effect that covers most of it.
std::string EffectFill() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return "0";
    const Cover cover = EffectCover(*camera);
    return FloatText(cover.share, 2) + (cover.what.empty() ? "" : " " + cover.what);
}
ZY_SCRIPT_KEY("effectfill", EffectFill);

// Of the run's frames in play, those in which they covered a quarter of the picture or more, and the most they
// covered, when, and by which effect.
std::string EffectFilled() {
    return fmt::format("frames {} filled {} most {:.2f}@{:.2f} {}", gCover.frames, gCover.filled, gCover.most,
                       gCover.mostAt, gCover.mostWhat.empty() ? "none" : gCover.mostWhat);
}
ZY_SCRIPT_KEY("effectfilled", EffectFilled);

// The most of the picture they covered in one frame of the run's play, from 0 to 1.
std::string EffectMost() { return FloatText(gCover.most, 2); }
ZY_SCRIPT_KEY("effectmost", EffectMost);

}  // namespace
}  // namespace zy

namespace zy {
namespace {

// Right now, each effect whose particles cover some of the picture at half strength or more, as NAME:WHOLE/MIDDLE:
// its share of the picture and of the box round the picture's middle, a fifth of it either way, where the crosshair
// takes what it holds; most of the picture first (`none`).
std::string EffectFills() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return "none";
    const Cover cover = EffectCover(*camera);
    std::vector<std::pair<std::string, std::pair<float, float>>> each(cover.each.begin(), cover.each.end());
    std::erase_if(each, [](const auto& effect) { return effect.second.first <= 0; });
    std::ranges::sort(each, [](const auto& a, const auto& b) { return a.second.first > b.second.first; });
    std::vector<std::string> words;
    for (const auto& [name, share] : each) {
        words.push_back(name + ":" + FloatText(share.first, 3) + "/" + FloatText(share.second, 3));
    }
    return words.empty() ? "none" : Join(words, " ");
}
ZY_SCRIPT_KEY("effectfills", EffectFills);

// Right now, the share of the box round the picture's middle, a fifth of it either way, that the particles of the
// effects on the soldier, or on what he rides while he rides, cover at half strength or more: his gun's flash.
std::string GunFlash() {
    const Ref<Camera> camera = Camera::Main();
    Ref<LocalPlayer> soldier;
    if (!camera || !InPlay(soldier)) return "0";
    const Ref<Object> owner = soldier->mVehicle ? soldier->mVehicle->GetObject() : soldier->GetObject();
    return owner ? FloatText(EffectCover(*camera, owner.Get()).middle, 3) : "0";
}
ZY_SCRIPT_KEY("gunflash", GunFlash);

}  // namespace
}  // namespace zy
