// Whether the HUD's panels hide what fights the soldier: how often an enemy within reach of him, of any kind, a boss at
// any distance, is drawn under a panel, and how often under one that is drawn solid over it, not given way.
#include <fmt/core.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum_names.h"
#include "base/text.h"
#include "drive/battle_steps.h"
#include "drive/panel_strength.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/hud/hud_base.h"
#include "game/hud/panel_gives_way.h"
#include "game/player/local_player.h"
#include "gui/gui.h"

namespace zy {
namespace {

// Metres from him across the ground within which an enemy is in reach: what flies spits at him from as far.
constexpr float REACH = 25;

constexpr std::array<HudPanel, 8> PANELS = HUD_PANELS;


struct Covered {
    std::array<bool, PANELS.size()> under{};
    std::array<bool, PANELS.size()> solid{};  // and drawn solid over it
    bool any = false;                         // an enemy in reach at all
    bool boss = false;                        // one under a solid panel is a boss
    std::string kinds;                        // of those under a solid panel, now
};

Covered LookNow() {
    Covered now;
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!soldier) return now;
    std::vector<Rect> rects;
    std::vector<size_t> panelOf;
    std::vector<bool> solid;
    for (size_t panel = 0; panel < PANELS.size(); ++panel) {
        for (const char* path : PANELS[panel].plates) {
            const Ref<Object> plate = path ? HudPlate(path) : nullptr;
            if (!plate || !plate->ActiveInHierarchy()) continue;
            if (const std::optional<Rect> rect = PanelGivesWay::ScreenRect(*plate)) {
                rects.push_back(*rect);
                panelOf.push_back(panel);
                solid.push_back(DrawnSolid(*plate));
            }
        }
    }
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy || !enemy->InPlayingState()) continue;
        const float across = (enemy->GetPosition() - soldier->GetPosition()).Flat().Length();
        if (!enemy->IsBoss() && across > REACH) continue;
        now.any = true;
        const std::vector<bool> over = PanelGivesWay::BodyDrawnOver(*enemy, rects);
        bool hidden = false;
        for (size_t i = 0; i < over.size(); ++i) {
            if (!over[i]) continue;
            now.under[panelOf[i]] = true;
            if (solid[i]) {
                now.solid[panelOf[i]] = true;
                hidden = true;
            }
        }
        if (hidden) {
            now.boss = now.boss || enemy->IsBoss();
            now.kinds += (now.kinds.empty() ? "" : " ") + EnumName(enemy->EnemyType);
        }
    }
    return now;
}

struct Tally {
    int frames = 0;  // in play with an enemy in reach
    int under = 0;   // one drawn under a panel
    int hidden = 0;  // under one drawn solid over it
    int bossFrames = 0, bossHidden = 0;
    std::array<int, PANELS.size()> by{};
    std::array<int, PANELS.size()> solidBy{};
    float spell = 0, longest = 0;  // seconds under a solid panel
} gTally;

void WatchTheCover() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!IsBattleRunning() || !soldier || !soldier->InPlayingState() || soldier->IsInVehicleState() ||
        !HUDBase::instance) {
        gTally.spell = 0;
        return;
    }
    const Covered now = LookNow();
    if (!now.any) {
        gTally.spell = 0;
        return;
    }
    ++gTally.frames;
    bool under = false, hidden = false;
    for (size_t i = 0; i < PANELS.size(); ++i) {
        under = under || now.under[i];
        hidden = hidden || now.solid[i];
        gTally.by[i] += now.under[i];
        gTally.solidBy[i] += now.solid[i];
    }
    gTally.under += under;
    gTally.hidden += hidden;
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (enemy && enemy->IsBoss() && enemy->InPlayingState()) {
            ++gTally.bossFrames;
            break;
        }
    }
    gTally.bossHidden += now.boss;
    gTally.spell = hidden ? gTally.spell + Time::Delta() : 0;
    gTally.longest = std::max(gTally.longest, gTally.spell);
}
ZY_SCRIPT_STEP_HOOK(WatchTheCover);

std::string Share(int part, int whole) { return FloatText(whole ? 100.0 * part / whole : 0.0, 2); }

// Of the run's frames in play with an enemy within 25 m of him across the ground, or a boss anywhere: how many had
// one's body drawn under a panel of the HUD, and under one drawn solid over it; then each panel as UNDER/SOLID, the
// frames with a boss in play and those with a boss under a solid panel, and the longest spell under one:
// "frames F under U hidden H mission M/MS pause ... weapon W/WS boss B/BH longest L".
std::string EnemiesUnderHud() {
    std::string text = fmt::format("frames {} under {} hidden {}", gTally.frames, gTally.under, gTally.hidden);
    for (size_t i = 0; i < PANELS.size(); ++i) {
        text += fmt::format(" {} {}/{}", PANELS[i].name, gTally.by[i], gTally.solidBy[i]);
    }
    return text +
           fmt::format(" boss {}/{} longest {}", gTally.bossFrames, gTally.bossHidden, FloatText(gTally.longest, 2));
}
ZY_SCRIPT_KEY("enemiesunderhud", EnemiesUnderHud);

// Of those frames, the per cent with one drawn under a panel.
std::string EnemiesUnder() { return Share(gTally.under, gTally.frames); }
ZY_SCRIPT_KEY("enemiesunder", EnemiesUnder);

// And with one under a panel drawn solid over it.
std::string EnemiesHidden() { return Share(gTally.hidden, gTally.frames); }
ZY_SCRIPT_KEY("enemieshidden", EnemiesHidden);

// Of the frames with a boss in play, the per cent with it under a panel drawn solid over it.
std::string BossHidden() { return Share(gTally.bossHidden, gTally.bossFrames); }
ZY_SCRIPT_KEY("bosshidden", BossHidden);

// The names of the panels marked, a space between them.
std::string PanelNames(const std::array<bool, PANELS.size()>& marked) {
    std::string names;
    for (size_t i = 0; i < PANELS.size(); ++i) {
        if (marked[i]) names += (names.empty() ? "" : " ") + std::string(PANELS[i].name);
    }
    return names;
}

// Right now, the panels drawn solid over an enemy in reach, and the kinds of those enemies: "mission map: DEAD_EYE",
// or none.
std::string HiddenNow() {
    const Covered now = LookNow();
    const std::string names = PanelNames(now.solid);
    return names.empty() ? "none" : names + ": " + now.kinds;
}
ZY_SCRIPT_KEY("hiddennow", HiddenNow);

// Right now, the panels an enemy in reach is drawn under, drawn solid or not, or none.
std::string UnderNow() {
    const std::string names = PanelNames(LookNow().under);
    return names.empty() ? "none" : names;
}
ZY_SCRIPT_KEY("undernow", UnderNow);

}  // namespace
}  // namespace zy
