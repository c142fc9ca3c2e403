// What an enemy's body changes of the picture: how much of it it covers, and as what.
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"

namespace zy {
namespace {

constexpr int COVERED = 24;  // a channel off by more than this against the picture without them: covered
constexpr int STRONG = 64;   // and by more than this: drawn strongly enough to read over anything

struct Edge {
    float cover = 0, line = 0, patch = 0;
};

// Right now, the picture against the same picture drawn without the living enemy nearest the lens: the share of it
// that the body changes at all, and of what it changes strongly, the share that lies in lines, with some pixel not so
// changed within a hundredth of the picture's height on either axis, and the share that lies in solid patches. A body
// faded to a trace covers without any strong change; its outer edge drawn as a line is a line; a solid body, and a limb
// drawn solid before the lens, is a patch. Nothing without a living enemy.
std::optional<Edge> Measure() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<Camera> lens = Camera::Main();
    if (!world || !lens) return std::nullopt;
    const Vector3 eye = lens->Owner().Position();
    Ref<Enemy> nearest;
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy || !enemy->GetObject() || enemy->IsDead() || enemy->IsIn(Enemy::FADE_OUT_STATE())) continue;
        if (!nearest || SqrDistance(enemy->GetPosition(), eye) < SqrDistance(nearest->GetPosition(), eye))
            nearest = enemy;
    }
    if (!nearest) return std::nullopt;
    std::vector<Ref<Renderer>> drawn;
    for (const Ref<Renderer>& piece : nearest->GetObject()->GetComponentsInChildren<Renderer>()) {
        if (piece->Enabled()) drawn.push_back(piece);
    }
    const Image with = Display::Capture();
    for (const Ref<Renderer>& piece : drawn) piece->SetEnabled(false);
    const Image without = Display::Capture();
    for (const Ref<Renderer>& piece : drawn) {
        if (piece) piece->SetEnabled(true);
    }
    const int width = with.width, height = with.height;
    int covered = 0;
    // Strongly changed pixels summed over the rectangle from the corner to each pixel.
    std::vector<int> sums(static_cast<size_t>(width + 1) * (height + 1), 0);
    const auto at = [&](int x, int y) -> int& { return sums[static_cast<size_t>(y) * (width + 1) + x]; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t* a = with.At(x, y);
            const uint8_t* b = without.At(x, y);
            int most = 0;
            for (int channel = 0; channel < 3; ++channel) most = std::max(most, std::abs(a[channel] - b[channel]));
            if (most > COVERED) ++covered;
            at(x + 1, y + 1) = at(x, y + 1) + at(x + 1, y) - at(x, y) + (most > STRONG ? 1 : 0);
        }
    }
    const int reach = std::max(1, height / 100);
    const int strong = at(width, height);
    int patch = 0;
    for (int y = reach; y + reach < height; ++y) {
        for (int x = reach; x + reach < width; ++x) {
            const int x0 = x - reach, y0 = y - reach, x1 = x + reach + 1, y1 = y + reach + 1;
            if (at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0) == (2 * reach + 1) * (2 * reach + 1)) ++patch;
        }
    }
    const float pixels = static_cast<float>(width) * static_cast<float>(height);
    return Edge{covered / pixels, (strong - patch) / pixels, patch / pixels};
}

// `cover C line L patch P`, or `none`.
std::string BodyEdge() {
    const std::optional<Edge> edge = Measure();
    return edge ? fmt::format("cover {:.4f} line {:.4f} patch {:.4f}", edge->cover, edge->line, edge->patch) : "none";
}
ZY_SCRIPT_KEY("bodyedge", BodyEdge);

// Its line alone, and its patch (-1 without a living enemy).
std::string BodyLine() {
    const std::optional<Edge> edge = Measure();
    return fmt::format("{:.4f}", edge ? edge->line : -1.0f);
}
ZY_SCRIPT_KEY("bodyline", BodyLine);

std::string BodyPatch() {
    const std::optional<Edge> edge = Measure();
    return fmt::format("{:.4f}", edge ? edge->patch : -1.0f);
}
ZY_SCRIPT_KEY("bodypatch", BodyPatch);

// The pieces of a body that the picture draws now.
std::vector<Ref<Renderer>> Drawn(const Enemy& enemy) {
    std::vector<Ref<Renderer>> drawn;
    for (const Ref<Renderer>& piece : enemy.GetObject()->GetComponentsInChildren<Renderer>()) {
        if (piece->Enabled()) drawn.push_back(piece);
    }
    return drawn;
}

void Draw(const std::vector<Ref<Renderer>>& pieces, bool on) {
    for (const Ref<Renderer>& piece : pieces) {
        if (piece) piece->SetEnabled(on);
    }
}

struct Heel {
    Edge edge;
    float ahead = -1;  // -1: no second one that the picture shows
};

// Of the living enemy nearest the lens, what it changes of the picture; and, of the living enemy farthest from the
// lens, the one he fights ahead, the share of what the picture shows of it that the near one leaves plain.
std::optional<Heel> MeasureHeel() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<Camera> lens = Camera::Main();
    if (!world || !lens) return std::nullopt;
    const Vector3 eye = lens->Owner().Position();
    Ref<Enemy> nearest, farthest;
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy || !enemy->GetObject() || enemy->IsDead() || enemy->IsIn(Enemy::FADE_OUT_STATE())) continue;
        const float gap = SqrDistance(enemy->GetPosition(), eye);
        if (!nearest || gap < SqrDistance(nearest->GetPosition(), eye)) nearest = enemy;
        if (!farthest || gap > SqrDistance(farthest->GetPosition(), eye)) farthest = enemy;
    }
    if (!nearest) return std::nullopt;
    const std::optional<Edge> edge = Measure();
    if (!edge) return std::nullopt;
    Heel heel{*edge};
    if (farthest && farthest.Get() != nearest.Get()) {
        const std::vector<Ref<Renderer>> near = Drawn(*nearest), far = Drawn(*farthest);
        const Image all = Display::Capture();
        Draw(near, false);
        const Image withoutNear = Display::Capture();
        Draw(far, false);
        const Image neither = Display::Capture();
        Draw(near, true);
        Draw(far, true);
        int shown = 0, plain = 0;
        for (int y = 0; y < all.height; ++y) {
            for (int x = 0; x < all.width; ++x) {
                int its = 0, covered = 0;
                for (int channel = 0; channel < 3; ++channel) {
                    its = std::max(its, std::abs(withoutNear.At(x, y)[channel] - neither.At(x, y)[channel]));
                    covered = std::max(covered, std::abs(all.At(x, y)[channel] - withoutNear.At(x, y)[channel]));
                }
                if (its <= COVERED) continue;
                ++shown;
                if (covered <= STRONG) ++plain;
            }
        }
        if (shown > 0) heel.ahead = static_cast<float>(plain) / static_cast<float>(shown);
    }
    return heel;
}

// `cover C solid S line L faint F ahead A`: of the living enemy nearest the lens, the share of the picture it changes
// at all, the share it changes strongly in solid patches and in lines (as `bodyedge` tells them), and the share it
// changes only faintly; then, of the living enemy farthest from the lens, the share of what the picture shows of it
// that the near one leaves plain (`none` without a second one, or with one the picture does not show). `none`
// without a living enemy.
std::string HeelView() {
    const std::optional<Heel> heel = MeasureHeel();
    if (!heel) return "none";
    const Edge& edge = heel->edge;
    const float strong = edge.line + edge.patch;
    return fmt::format("cover {:.4f} solid {:.4f} line {:.4f} faint {:.4f} ahead {}", edge.cover, edge.patch,
                       edge.line, std::max(edge.cover - strong, 0.0f),
                       heel->ahead < 0 ? "none" : fmt::format("{:.2f}", heel->ahead));
}
ZY_SCRIPT_KEY("heelview", HeelView);

// Its solid share alone, and that share of the one ahead (-1 for none).
std::string HeelSolid() {
    const std::optional<Heel> heel = MeasureHeel();
    return fmt::format("{:.4f}", heel ? heel->edge.patch : -1.0f);
}
ZY_SCRIPT_KEY("heelsolid", HeelSolid);

std::string HeelAhead() {
    const std::optional<Heel> heel = MeasureHeel();
    return fmt::format("{:.2f}", heel ? heel->ahead : -1.0f);
}
ZY_SCRIPT_KEY("heelahead", HeelAhead);

}  // namespace
}  // namespace zy
