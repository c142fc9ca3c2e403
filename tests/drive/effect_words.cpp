// How much of the picture the effects' particles cover: a burst of blood or a flash that lies over all of it hides
// what he fights.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "base/text.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"
#include "engine/render/stock_images.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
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

std::string EffectName(const Renderer& renderer) {
    const Object& root = renderer.Owner().Root();
    return root.Name();
}

// Every particle drawn now, as the picture has it: the share of the grid's points over which they lie at half
// strength or more (their tint's strength by the sprite's own), and the effect whose particles are over most of them.
Cover EffectCover(const Camera& camera, const Object* within = nullptr) {
    const View view(camera);
    std::vector<float> clear(ACROSS * DOWN, 1.0f);
    std::map<std::string, std::vector<float>> byEffect;
    Mesh batch;
    for (Renderer* renderer : Renderer::Running()) {
        const auto* emitter = dynamic_cast<const ParticleEmitter*>(renderer);
        if (!emitter || emitter->ParticleCount() == 0) continue;
        if (within && !renderer->Owner().IsInside(*within)) continue;
        batch.vertices.clear();
        batch.indices.clear();
        emitter->Generate(batch, view);
        if (batch.indices.empty()) continue;
        std::vector<float>& own = byEffect.try_emplace(EffectName(*renderer), ACROSS * DOWN, 1.0f).first->second;
        for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
            std::array<Vector2, 3> at;
            std::array<const Vertex*, 3> corner;
            bool behind = false;
            for (int k = 0; k < 3; ++k) {
                corner[k] = &batch.vertices[batch.indices[i + k]];
                const Vector4 clip = view.viewProjection *
                                     Vector4{corner[k]->position.x, corner[k]->position.y, corner[k]->position.z, 1};
                if (clip.w <= 0.01f) behind = true;
                at[k] = {(clip.x / clip.w + 1) / 2 * ACROSS, (clip.y / clip.w + 1) / 2 * DOWN};
            }
            if (behind) continue;
            const float area = (at[1].x - at[0].x) * (at[2].y - at[0].y) - (at[2].x - at[0].x) * (at[1].y - at[0].y);
            if (std::abs(area) < 1e-6f) continue;
            const int left = std::max(0, static_cast<int>(std::floor(std::min({at[0].x, at[1].x, at[2].x}))));
            const int right = std::min(ACROSS - 1, static_cast<int>(std::ceil(std::max({at[0].x, at[1].x, at[2].x}))));
            const int bottom = std::max(0, static_cast<int>(std::floor(std::min({at[0].y, at[1].y, at[2].y}))));
            const int top = std::min(DOWN - 1, static_cast<int>(std::ceil(std::max({at[0].y, at[1].y, at[2].y}))));
            for (int y = bottom; y <= top; ++y) {
                for (int x = left; x <= right; ++x) {
                    const Vector2 p{x + 0.5f, y + 0.5f};
                    const float w1 =
                        ((p.x - at[0].x) * (at[2].y - at[0].y) - (at[2].x - at[0].x) * (p.y - at[0].y)) / area;
                    const float w2 =
                        ((at[1].x - at[0].x) * (p.y - at[0].y) - (p.x - at[0].x) * (at[1].y - at[0].y)) / area;
                    const float w0 = 1 - w1 - w2;
                    if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                    const Vector2 uv = corner[0]->uv * w0 + corner[1]->uv * w1 + corner[2]->uv * w2;
                    const float tint =
                        (corner[0]->color[3] * w0 + corner[1]->color[3] * w1 + corner[2]->color[3] * w2) / 255;
                    const float alpha = Clamp01(tint * SheetAlpha(uv));
                    clear[y * ACROSS + x] *= 1 - alpha;
                    own[y * ACROSS + x] *= 1 - alpha;
                }
            }
        }
    }
    const auto share = [](const std::vector<float>& cells) {
        return static_cast<float>(std::count_if(cells.begin(), cells.end(), [](float c) { return c <= 1 - COVERED; })) /
               (ACROSS * DOWN);
    };
    const auto middle = [](const std::vector<float>& cells) {
        int covered = 0, all = 0;
        for (int y = DOWN * 3 / 10; y < DOWN * 7 / 10; ++y) {
            for (int x = ACROSS * 3 / 10; x < ACROSS * 7 / 10; ++x, ++all) covered += cells[y * ACROSS + x] <= 1 - COVERED;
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

bool InPlay(Ref<LocalPlayer>& soldier) {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    soldier = world ? world->GetLocalPlayer() : nullptr;
    return soldier && soldier->GetObject() && soldier->InPlayingState() && !soldier->InCutscene;
}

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
