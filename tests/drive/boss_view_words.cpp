// Script keys for how much of a boss fight the picture shows the boss, and where it stands when it does not.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "drive/battle_picture.h"
#include "drive/battle_steps.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/math/shapes.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/bosses/enemy_boss.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/hud/mini_map.h"
#include "game/hud/ui_radar.h"
#include "game/player/local_player.h"
#include "gui/gui.h"
#include "gui/sprite.h"

namespace zy {
namespace {

Ref<EnemyBoss> LivingBoss() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    if (!world) return nullptr;
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (const Ref<EnemyBoss> boss = enemy.As<EnemyBoss>(); boss && boss->GetObject() && boss->Hp() > 0) return boss;
    }
    return nullptr;
}

bool InPicture(Vector3 viewport) {
    return viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

// Where the picture has the boss: "in" with its middle in it, "part" with only the middle of one of its bodies (a
// claw, the tail), else where its middle lies: "above", "below", "sides" or "behind" the lens.
std::string WhereInPicture(const Camera& camera, EnemyBoss& boss) {
    const Vector3 middle = camera.WorldToViewportPoint(boss.GetColliderCenterPosition());
    if (InPicture(middle)) return "in";
    for (const Ref<Collider>& limb : boss.GetObject()->GetComponentsInChildren<Collider>()) {
        if (!limb->Enabled() || limb->Owner().Layer() != PhysicsLayer::ENEMY) continue;
        if (InPicture(camera.WorldToViewportPoint(limb->WorldBounds().Center()))) return "part";
    }
    if (middle.z <= 0) return "behind";
    if (middle.x < 0 || middle.x > 1) return "sides";
    return middle.y > 1 ? "above" : "below";
}

// How far from the radar's arrow the boss's dot lies, in shares of the dot's half width: under 1, the dot covers the
// arrow's middle. None while the radar draws no dot for it.
std::optional<float> DotOffArrow(const Enemy& boss) {
    const Ref<UIRadar> radar = UIRadar::mInstance;
    if (!radar || !radar->m_UIMiniMap) return std::nullopt;
    const Ref<gui::Root> root = gui::Root::Of(radar->Owner());
    const Ref<Object> arrow = radar->m_UIMiniMap->GetSpriteWorldPosition("Player");
    const Ref<Object> dot = radar->m_UIMiniMap->GetSpriteWorldPosition(boss.Name);
    const Ref<gui::Sprite> sprite = radar->m_UIMiniMap->GetSprite(boss.Name);
    if (!root || !arrow || !dot || !sprite || !dot->ActiveInHierarchy()) return std::nullopt;
    const Vector2 at = root->WorldToScreen(dot->Position());
    const float half = (root->WorldToScreen(dot->TransformPoint({sprite->Width() / 2.0f, 0, 0})) - at).Length();
    if (half <= 0) return std::nullopt;
    return (root->WorldToScreen(arrow->Position()) - at).Length() / half;
}

// Whether none of the soldier's paints is drawn below full strength.
bool DrawnSolid(const Player& soldier) {
    for (const Ref<Renderer>& piece : soldier.GetObject()->GetComponentsInChildren<Renderer>()) {
        if (!piece->Enabled()) continue;
        for (const auto& material : piece->GetMaterials()) {
            if (material->HasProperty("_Alpha") && material->GetFloat("_Alpha") < 1) return false;
        }
    }
    return true;
}

constexpr std::array<float, 4> BANDS{4, 8, 15, 30};  // metres across the floor from his feet to its middle

struct Band {
    float seconds = 0;
    float in = 0;
    float part = 0;
};

struct BossView {
    std::map<std::string, float> where;        // seconds by WhereInPicture
    std::map<std::string, Band> byPose;        // the clip it plays
    std::array<Band, BANDS.size() + 1> byGap;  // by BANDS, and farther
    float seconds = 0;
    float heightSum = 0;  // of its middle over the lens, for the mean
    float dotSeconds = 0;
    float dotOnArrow = 0;
    float middleThird = 0;  // its middle in the picture, within the middle third across it
    float behindHim = 0;    // its middle in the picture, the line from the lens to it passing through his body
    float behindSolid = 0;  // and he drawn solid meanwhile
    std::optional<float> last;
};
BossView gView;

void WatchTheBossInView() {
    const Ref<EnemyBoss> boss = LivingBoss();
    const Ref<Camera> camera = ShowingTheBattle();
    if (!boss || !camera || !IsBattleRunning() || !boss->mLocalPlayer || !boss->mLocalPlayer->InPlayingState()) {
        gView.last.reset();
        return;
    }
    const float now = Time::Now();
    const float step = gView.last ? now - *gView.last : 0;
    gView.last = now;
    const std::string where = WhereInPicture(*camera, *boss);
    const Vector3 him = boss->mLocalPlayer->GetPosition(), it = boss->GetPosition();
    const float gap = std::hypot(him.x - it.x, him.z - it.z);
    size_t band = 0;
    while (band < BANDS.size() && gap >= BANDS[band]) ++band;
    for (Band* tally : {&gView.byPose[boss->CurrentAnimationName()], &gView.byGap[band]}) {
        tally->seconds += step;
        if (where == "in") tally->in += step;
        if (where == "part") tally->part += step;
    }
    gView.where[where] += step;
    gView.seconds += step;
    const Vector3 middle = boss->GetColliderCenterPosition();
    const Vector3 shown = camera->WorldToViewportPoint(middle);
    if (where == "in" && shown.x >= 1.0f / 3 && shown.x <= 2.0f / 3) gView.middleThird += step;
    const Vector3 lens = camera->Owner().Position();
    if (where == "in" && Distance(lens.Flat(), it.Flat()) > Distance(lens.Flat(), him.Flat()) &&
        SegmentDistance(lens, middle, him + Vector3::UP * 0.3f, him + Vector3::UP * 1.8f) < 0.45f) {
        gView.behindHim += step;
        if (DrawnSolid(*boss->mLocalPlayer)) gView.behindSolid += step;
    }
    gView.heightSum += step * (boss->GetColliderCenterPosition().y - camera->Owner().Position().y);
    if (const std::optional<float> off = DotOffArrow(*boss)) {
        gView.dotSeconds += step;
        if (*off < 1) gView.dotOnArrow += step;
    }
}
ZY_SCRIPT_STEP_HOOK(WatchTheBossInView);

std::string Share(float part, float whole) { return fmt::format("{:.2f}", whole > 0 ? part / whole : 0); }

std::string BandText(const Band& band) {
    return fmt::format("{:.1f}s in {} part {}", band.seconds, Share(band.in, band.seconds),
                       Share(band.part, band.seconds));
}

// Of the run's seconds in play with a living boss: "seconds S in I part P above A below B sides C behind D height H
// dot D" (shares of S; H the mean height of its middle over the lens, D the share of the seconds with a radar dot
// in which that dot covered his arrow's middle).
std::string BossViewText() {
    const auto at = [](const char* where) {
        const auto found = gView.where.find(where);
        return found == gView.where.end() ? 0.0f : found->second;
    };
    return fmt::format(
        "seconds {:.1f} in {} part {} above {} below {} sides {} behind {} height {:.1f} dot {}", gView.seconds,
        Share(at("in"), gView.seconds), Share(at("part"), gView.seconds), Share(at("above"), gView.seconds),
        Share(at("below"), gView.seconds), Share(at("sides"), gView.seconds), Share(at("behind"), gView.seconds),
        gView.seconds > 0 ? gView.heightSum / gView.seconds : 0.0f, Share(gView.dotOnArrow, gView.dotSeconds));
}
ZY_SCRIPT_KEY("bossview", BossViewText);

// Of those seconds, the share with its middle in the picture.
std::string BossInView() {
    const auto found = gView.where.find("in");
    return Share(found == gView.where.end() ? 0 : found->second, gView.seconds);
}
ZY_SCRIPT_KEY("bossinview", BossInView);

// Of those seconds, the share with its middle in the middle third of the picture across it, and the share with its
// middle in the picture but behind his body as the lens sees it, and of those the share with him drawn solid:
// "middle M behindhim B solid S".
std::string BossFrame() {
    return fmt::format("middle {} behindhim {} solid {}", Share(gView.middleThird, gView.seconds),
                       Share(gView.behindHim, gView.seconds), Share(gView.behindSolid, gView.behindHim));
}
ZY_SCRIPT_KEY("bossframe", BossFrame);

// And the share of the seconds with its dot on the radar in which that dot lay over the middle of his arrow.
std::string BossDotOver() { return Share(gView.dotOnArrow, gView.dotSeconds); }
ZY_SCRIPT_KEY("bossdotover", BossDotOver);

// The same by how far it stood from him across the floor: "<4 ...; <8 ...; <15 ...; <30 ...; far ...".
std::string BossViewGaps() {
    std::string text;
    for (size_t i = 0; i < gView.byGap.size(); ++i) {
        const std::string name = i < BANDS.size() ? fmt::format("<{:.0f}", BANDS[i]) : "far";
        text += fmt::format("{}{} {}", text.empty() ? "" : "; ", name, BandText(gView.byGap[i]));
    }
    return text;
}
ZY_SCRIPT_KEY("bossviewgaps", BossViewGaps);

// And by the clip it played, the longest first.
std::string BossViewPoses() {
    std::vector<std::pair<std::string, Band>> poses(gView.byPose.begin(), gView.byPose.end());
    std::ranges::stable_sort(poses, [](const auto& a, const auto& b) { return a.second.seconds > b.second.seconds; });
    std::string text;
    for (const auto& [pose, band] : poses)
        text += fmt::format("{}{}: {}", text.empty() ? "" : "; ", pose, BandText(band));
    return text.empty() ? "none" : text;
}
ZY_SCRIPT_KEY("bossviewposes", BossViewPoses);

// Right now, the boss's dot against his arrow: "off O metres M" (O as DotOffArrow gives it, M the metres across the
// floor between them), "none" without a dot.
std::string BossDot() {
    const Ref<EnemyBoss> boss = LivingBoss();
    if (!boss || !boss->mLocalPlayer) return "none";
    const std::optional<float> off = DotOffArrow(*boss);
    if (!off) return "none";
    const Vector3 him = boss->mLocalPlayer->GetPosition(), it = boss->GetPosition();
    return fmt::format("off {:.2f} metres {:.1f}", *off, std::hypot(him.x - it.x, him.z - it.z));
}
ZY_SCRIPT_KEY("bossdot", BossDot);

}  // namespace
}  // namespace zy
