// Where the Big Bee, which hovers high and spits from afar, is seen in the picture: how often and how long its middle
// lies under a panel of the HUD, how often it is above the picture while it is within its reach of him, and where the
// bees were when a spit struck him.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/text.h"
#include "drive/battle_steps.h"
#include "drive/panel_strength.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/hud/hud_base.h"
#include "game/hud/panel_gives_way.h"
#include "game/player/local_player.h"
#include "game/player/third_person_standard_camera_script.h"

namespace zy {
namespace {

using Script = ThirdPersonStandardCameraScript;

constexpr float REACH = 25;  // metres across the ground from which it spits at him

// The panels that hang from the picture's top edge and its left, where the radio's call stands.
constexpr std::span<const HudPanel, 6> PANELS{HUD_PANELS.data(), 6};


// Where a Big Bee's middle, the point the crosshair takes, lies now.
struct Seen {
    bool ahead = false;   // before the lens
    bool in = false;      // in the picture
    bool above = false;   // over its top edge
    int panel = -1;       // the first panel whose plate it lies under, or -1
    bool hidden = false;  // under a panel drawn at more than half its strength: its plate, or the radar's map
    float across = 0;     // metres from him across the ground
};

std::vector<Seen> LookAtBees() {
    std::vector<Seen> bees;
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    const Ref<Camera> camera = Camera::Main();
    if (!soldier || !camera) return bees;
    std::vector<std::optional<Rect>> plates;
    std::vector<bool> strong;
    for (const HudPanel& panel : PANELS) {
        for (const char* path : panel.plates) {
            const Ref<Object> plate = path ? HudPlate(path) : nullptr;
            plates.push_back(plate && plate->ActiveInHierarchy() ? PanelGivesWay::ScreenRect(*plate) : std::nullopt);
            strong.push_back(!plate || DrawnSolid(*plate));
        }
    }
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy || enemy->EnemyType != EnemyType::BIGBEE || !enemy->InPlayingState()) continue;
        Seen bee;
        bee.across = (enemy->GetPosition() - soldier->GetPosition()).Flat().Length();
        const Vector3 view = camera->WorldToViewportPoint(enemy->GetColliderCenterPosition());
        const Vector3 screen = camera->WorldToScreenPoint(enemy->GetColliderCenterPosition());
        bee.ahead = view.z > 0;
        bee.in = bee.ahead && view.x >= 0 && view.x <= 1 && view.y >= 0 && view.y <= 1;
        bee.above = bee.ahead && view.x >= 0 && view.x <= 1 && view.y > 1;
        for (size_t i = 0; bee.in && bee.panel < 0 && i < plates.size(); ++i) {
            if (!plates[i] || !plates[i]->Contains({screen.x, screen.y})) continue;
            bee.panel = static_cast<int>(i / std::extent_v<decltype(HudPanel::plates)>);
            bee.hidden = strong[i];
        }
        bees.push_back(bee);
    }
    return bees;
}

bool FiringView() {
    const Ref<Camera> camera = Camera::Main();
    return camera && camera->fieldOfView < Script::CAMERA_AIM_FOV + 8;
}

struct Tally {
    int frames = 0;       // with a Big Bee in play within its reach of him
    int seen = 0;         // one's middle in the picture
    int under = 0;        // one's middle under a panel
    int underFiring = 0;  // of those, in the firing view
    int hidden = 0;       // of those, under a panel drawn at more than half its strength
    int above = 0;        // one above the picture, none in it
    std::array<int, PANELS.size()> by{};
    int spells = 0;
    float spell = 0, longest = 0, total = 0;  // seconds
    float nearest = INFINITY, farthest = 0;   // metres across the ground, of those under a panel
} gTally;

// The frames in which his hit points fell with a Big Bee within its reach and no other enemy within biting reach of
// him: its spit struck him, and where the picture had the bees then.
struct Spits {
    int struck = 0;
    int lost = 0;   // hit points
    int in = 0;     // one's middle in the picture
    int under = 0;  // of those, under a panel and none clear
    int above = 0;  // none in it, one over its top edge
    std::optional<int> lastHp;
} gSpits;
constexpr float BITING = 4;  // metres from his feet to a biter's

bool BiterClose(const GameWorld& world, const LocalPlayer& soldier) {
    for (const Ref<Enemy>& enemy : world.GetEnemies()) {
        if (enemy && enemy->EnemyType != EnemyType::BIGBEE && enemy->InPlayingState() &&
            Distance(enemy->GetPosition(), soldier.GetPosition()) < BITING)
            return true;
    }
    return false;
}

void CountSpit(const GameWorld& world, const LocalPlayer& soldier, const std::vector<Seen>& bees) {
    const int hp = soldier.Hp();
    const int before = gSpits.lastHp.value_or(hp);
    gSpits.lastHp = hp;
    if (hp >= before || bees.empty() || BiterClose(world, soldier)) return;
    ++gSpits.struck;
    gSpits.lost += before - hp;
    const bool clear = std::ranges::any_of(bees, [](const Seen& bee) { return bee.in && bee.panel < 0; });
    const bool in = std::ranges::any_of(bees, [](const Seen& bee) { return bee.in; });
    gSpits.in += in;
    gSpits.under += in && !clear;
    gSpits.above += !in && std::ranges::any_of(bees, [](const Seen& bee) { return bee.above; });
}

void WatchTheBees() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!IsBattleRunning() || !soldier || !soldier->InPlayingState() || soldier->IsInVehicleState() ||
        !HUDBase::instance) {
        gTally.spell = 0;
        gSpits.lastHp.reset();
        return;
    }
    std::vector<Seen> bees = LookAtBees();
    std::erase_if(bees, [](const Seen& bee) { return bee.across > REACH; });
    CountSpit(*world, *soldier, bees);
    if (bees.empty()) {
        gTally.spell = 0;
        return;
    }
    ++gTally.frames;
    const bool seen = std::ranges::any_of(bees, [](const Seen& bee) { return bee.in; });
    gTally.seen += seen;
    gTally.above += !seen && std::ranges::any_of(bees, [](const Seen& bee) { return bee.above; });
    const auto under = std::ranges::find_if(bees, [](const Seen& bee) { return bee.panel >= 0; });
    if (under == bees.end()) {
        gTally.spell = 0;
        return;
    }
    ++gTally.under;
    gTally.underFiring += FiringView();
    gTally.hidden += std::ranges::any_of(bees, [](const Seen& bee) { return bee.hidden; });
    ++gTally.by[static_cast<size_t>(under->panel)];
    gTally.nearest = std::min(gTally.nearest, under->across);
    gTally.farthest = std::max(gTally.farthest, under->across);
    if (gTally.spell == 0) ++gTally.spells;
    gTally.spell += Time::Delta();
    gTally.total += Time::Delta();
    gTally.longest = std::max(gTally.longest, gTally.spell);
}
ZY_SCRIPT_STEP_HOOK(WatchTheBees);

// Of the run's frames in play with a Big Bee within 25 m of him across the ground: how many had one's middle in the
// picture, under a panel of the HUD (of those, in the firing view, and under a panel drawn at more than half its
// strength, its plate or the radar's map not given way), and above the picture with none in it; then the frames under
// each panel, the spells under one with the longest and all their seconds, and how far off across the ground the ones
// under a panel were: "frames F seen S under U firing UF hidden UH above A mission M pause P map R clock C health H
// radio D spells N longest L total T at NEAR-FAR".
std::string BeesUnderHud() {
    std::string text = fmt::format("frames {} seen {} under {} firing {} hidden {} above {}", gTally.frames,
                                   gTally.seen, gTally.under, gTally.underFiring, gTally.hidden, gTally.above);
    for (size_t i = 0; i < PANELS.size(); ++i) text += fmt::format(" {} {}", PANELS[i].name, gTally.by[i]);
    text += fmt::format(" spells {} longest {} total {}", gTally.spells, FloatText(gTally.longest, 2),
                        FloatText(gTally.total, 2));
    if (gTally.under > 0) text += fmt::format(" at {}-{}", FloatText(gTally.nearest, 1), FloatText(gTally.farthest, 1));
    return text;
}
ZY_SCRIPT_KEY("beesunderhud", BeesUnderHud);

std::string ShareOfFrames(int frames) { return FloatText(gTally.frames ? 100.0 * frames / gTally.frames : 0.0, 2); }

// Of the run's frames in play with a Big Bee within 25 m of him across the ground, the per cent in which one's middle
// lay under a panel of the HUD.
std::string BeesUnder() { return ShareOfFrames(gTally.under); }
ZY_SCRIPT_KEY("beesunder", BeesUnder);

// The same for those in which it lay under a panel drawn at more than half its strength.
std::string BeesHidden() { return ShareOfFrames(gTally.hidden); }
ZY_SCRIPT_KEY("beeshidden", BeesHidden);

// And those in which one was above the picture, none in it.
std::string BeesAbove() { return ShareOfFrames(gTally.above); }
ZY_SCRIPT_KEY("beesabove", BeesAbove);

// Of the run, the frames in which his hit points fell with a Big Bee within 25 m of him and no other enemy within 4 m,
// the hit points lost in them, and how many of them had one's middle in the picture, under a panel with none clear
// of one, and above the picture with none in it: "struck N lost H in I under U above A".
std::string BeeSpits() {
    return fmt::format("struck {} lost {} in {} under {} above {}", gSpits.struck, gSpits.lost, gSpits.in, gSpits.under,
                       gSpits.above);
}
ZY_SCRIPT_KEY("beespits", BeeSpits);

// Right now, each Big Bee in play as PANEL@METRES across the ground from him, where PANEL is the one its middle lies
// under, "clear" in the picture elsewhere, "above" over its top edge, "out" elsewhere off it; none without one.
std::string BeesNow() {
    std::vector<std::string> found;
    for (const Seen& bee : LookAtBees()) {
        const std::string where = bee.panel >= 0 ? PANELS[static_cast<size_t>(bee.panel)].name
                                  : bee.in       ? "clear"
                                  : bee.above    ? "above"
                                                 : "out";
        found.push_back(fmt::format("{}@{}", where, FloatText(bee.across, 1)));
    }
    return found.empty() ? "none" : Join(found, " ");
}
ZY_SCRIPT_KEY("beesnow", BeesNow);

// Right now, the least height over the floor under it of a Big Bee's middle, the point the crosshair takes, in metres
// ("none" without one in play, or with none over a floor).
std::string BeeLift() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    std::optional<float> least;
    for (const Ref<Enemy>& enemy : world ? world->GetEnemies() : std::vector<Ref<Enemy>>{}) {
        if (!enemy || enemy->EnemyType != EnemyType::BIGBEE || !enemy->InPlayingState()) continue;
        const Vector3 middle = enemy->GetColliderCenterPosition();
        const auto floor = Physics::Raycast({middle, Vector3::DOWN}, 100, MaskOf(PhysicsLayer::FLOOR));
        if (floor) least = std::min(least.value_or(floor->distance), floor->distance);
    }
    return least ? FloatText(*least, 2) : "none";
}
ZY_SCRIPT_KEY("beelift", BeeLift);

}  // namespace
}  // namespace zy
