// Which of the HUD's panels an enemy close to the soldier is drawn under.
#include <array>
#include <string_view>
#include <vector>
#include <fmt/core.h>

#include "drive/battle_steps.h"
#include "drive/panel_strength.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/hud/hud_base.h"
#include "game/hud/panel_gives_way.h"
#include "game/player/local_player.h"

namespace zy {
namespace {

// Metres from the soldier within which an enemy counts.
constexpr float CLOSE = 8;

constexpr std::array<HudPanel, 7> PANELS{{
    {"skill", {"Skill1/Dimmed/Socket", "Skill2/Dimmed/Socket", "Skill3/Dimmed/Socket"}},
    {"weapon", {"GunPlate"}},
    {"mission", {"MainMission"}},
    {"map", {"Radar"}},
    {"clock", {"Clock"}},
    {"health", {"HpBack"}},
    {"radio", {"FightDialog/Opening/Plate"}},
}};


// Which panels a close enemy is drawn under now, in their order. Every shown plate is looked at in one go, so that
// each enemy's body is gone over once in the step for all of them.
std::array<bool, PANELS.size()> Under() {
    std::vector<Rect> covered;
    std::vector<size_t> panelOf;
    for (size_t panel = 0; panel < PANELS.size(); ++panel) {
        for (const char* path : PANELS[panel].plates) {
            if (!path) continue;
            const Ref<Object> plate = HudPlate(path);
            if (!plate || !plate->ActiveInHierarchy()) continue;
            if (const std::optional<Rect> rect = PanelGivesWay::ScreenRect(*plate)) {
                covered.push_back(*rect);
                panelOf.push_back(panel);
            }
        }
    }
    std::array<bool, PANELS.size()> under{};
    const std::vector<bool> over = PanelGivesWay::EnemiesDrawnOver(covered, CLOSE);
    for (size_t i = 0; i < over.size(); ++i) under[panelOf[i]] = under[panelOf[i]] || over[i];
    return under;
}

struct Tally {
    int frames = 0;
    std::array<int, PANELS.size()> under{};
} gTally;

void WatchPanels() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!IsBattleRunning() || !soldier || !soldier->InPlayingState() || !HUDBase::instance) return;
    ++gTally.frames;
    const std::array<bool, PANELS.size()> under = Under();
    for (size_t i = 0; i < PANELS.size(); ++i) gTally.under[i] += under[i];
}
ZY_SCRIPT_STEP_HOOK(WatchPanels);

// The panels that an enemy within 8 m of him is drawn under now, by name (skill, weapon, mission, map, clock, health,
// radio), or none.
std::string UnderPanel() {
    std::string names;
    const std::array<bool, PANELS.size()> under = Under();
    for (size_t i = 0; i < PANELS.size(); ++i) {
        if (under[i]) names += (names.empty() ? "" : " ") + std::string(PANELS[i].name);
    }
    return names.empty() ? "none" : names;
}
ZY_SCRIPT_KEY("underpanel", UnderPanel);

// Of the run's frames in which he was in play, how many had an enemy within 8 m drawn under each panel:
// "frames N skill S weapon W mission M map P clock C health H radio R".
std::string UnderPanels() {
    std::string text = fmt::format("frames {}", gTally.frames);
    for (size_t i = 0; i < PANELS.size(); ++i) text += fmt::format(" {} {}", PANELS[i].name, gTally.under[i]);
    return text;
}
ZY_SCRIPT_KEY("underpanels", UnderPanels);

}  // namespace
}  // namespace zy
