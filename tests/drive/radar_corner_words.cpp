// Whether what the crosshair holds, at the picture's top right, lies under the radar or the clock, or at its bottom right
// under a skill's button, and how strongly their marks, words and icons are drawn over it then.
#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <string>

#include "base/text.h"
#include "drive/battle_steps.h"
#include "drive/panel_strength.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "engine/render/camera.h"
#include "game/hud/panel_gives_way.h"
#include "game/hud/state_aim.h"
#include "gui/gui.h"

namespace zy {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.Right() && a.Right() > b.x && a.y < b.Top() && a.Top() > b.y;
}

constexpr const char* SKILL_SOCKETS[] = {"Skill1/Dimmed/Socket", "Skill2/Dimmed/Socket", "Skill3/Dimmed/Socket"};

struct Corner {
    bool map = false, clock = false;  // the crosshair's mark, on what it holds, lies over the radar's window, the clock
    float marks = 1, time = 1;        // how strongly the radar's marks and the clock's time are drawn
    bool skill = false;               // the mark lies over a shown skill's button
    bool skillOn = false;             // and the two lie over each other's middle, one in the other
    float icon = 1;                   // how strongly that button's icon is drawn (the first shown one's without)
    bool boss = false;                // a living boss is in play
    bool bossUnder = false;           // the point of it that the crosshair aims at lies under the radar, the clock or
                                      // a skill's button
    bool bossSolid = false;           // and what that one draws over it is drawn at more than half its strength
};

// Where a living boss's point that the crosshair aims at lies on the screen, in pixels; none without one or behind the
// lens.
std::optional<Vector2> BossOnScreen() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<Camera> camera = Camera::Main();
    if (!world || !camera) return std::nullopt;
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy || !enemy->IsBoss() || !enemy->InPlayingState()) continue;
        const Vector3 seen = camera->WorldToScreenPoint(enemy->GetColliderCenterPosition());
        if (seen.z > 0) return Vector2{seen.x, seen.y};
    }
    return std::nullopt;
}

bool AnyBoss() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    if (!world) return false;
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (enemy && enemy->IsBoss() && enemy->InPlayingState()) return true;
    }
    return false;
}

Corner LookNow() {
    Corner now;
    const Ref<Object> radar = HudPlate("Radar");
    const Ref<Object> clock = HudPlate("Clock");
    if (radar) {
        if (const Ref<Object> marks = radar->FindDescendant("Marks")) now.marks = PanelsAlpha(*marks);
    }
    if (clock) {
        if (const Ref<Object> time = clock->FindDescendant("ClockText")) now.time = PanelsAlpha(*time);
    }
    const Ref<StateAim> aim = StateAim::mInstance;
    const std::optional<Rect> mark = aim && aim->HasAimAssisted() ? aim->ScreenRect() : std::nullopt;
    bool iconTaken = false;
    for (const char* path : SKILL_SOCKETS) {
        const Ref<Object> socket = HudPlate(path);
        if (!socket || !socket->ActiveInHierarchy()) continue;
        const std::optional<Rect> plate = PanelGivesWay::ScreenRect(*socket);
        const bool over = mark && plate && Overlap(*mark, *plate);
        if (iconTaken && !over) continue;
        const Ref<Object> icon = socket->Parent()->Parent()->Find("Icon");
        if (icon) now.icon = PanelsAlpha(*icon);
        iconTaken = true;
        if (over) {
            now.skill = true;
            now.skillOn = mark->Contains(plate->Center()) || plate->Contains(mark->Center());
            break;
        }
    }
    now.boss = AnyBoss();
    if (const std::optional<Vector2> boss = now.boss ? BossOnScreen() : std::nullopt) {
        const auto under = [&](const Ref<Object>& plate, float drawn) {
            if (!plate || !plate->ActiveInHierarchy()) return;
            const std::optional<Rect> at = PanelGivesWay::ScreenRect(*plate);
            if (!at || !at->Contains(*boss)) return;
            now.bossUnder = true;
            now.bossSolid = now.bossSolid || drawn > 0.5f;
        };
        under(radar, now.marks);
        under(clock, now.time);
        for (const char* path : SKILL_SOCKETS) {
            const Ref<Object> socket = HudPlate(path);
            const Ref<Object> icon = socket ? socket->Parent()->Parent()->Find("Icon") : nullptr;
            if (icon) under(socket, PanelsAlpha(*icon));
        }
    }
    if (!mark) return now;
    if (radar && radar->ActiveInHierarchy()) {
        if (const std::optional<Rect> window = PanelGivesWay::ScreenRect(*radar)) now.map = Overlap(*mark, *window);
    }
    if (clock && clock->ActiveInHierarchy()) {
        if (const std::optional<Rect> plate = PanelGivesWay::ScreenRect(*clock)) now.clock = Overlap(*mark, *plate);
    }
    return now;
}

struct Tally {
    int frames = 0;                // in play with the crosshair's mark over the radar or the clock
    int solid = 0;                 // of those, with what it lies under drawn at more than half its strength
    float spell = 0, longest = 0;  // seconds of such frames in a row
    float skill = 0, skillSolid = 0;  // seconds with the mark over a skill's button, and with its icon drawn so
    float skillOn = 0, skillOnSolid = 0;  // the same with the two over each other's middle
    float boss = 0, bossUnder = 0, bossSolid = 0;  // seconds with a boss in play, with it under one, and drawn so
} gTally;

void WatchTheCorner() {
    if (!IsBattleRunning()) {
        gTally.spell = 0;
        return;
    }
    const Corner now = LookNow();
    if (now.boss) {
        gTally.boss += Time::Delta();
        if (now.bossUnder) gTally.bossUnder += Time::Delta();
        if (now.bossSolid) gTally.bossSolid += Time::Delta();
    }
    if (now.skill) {
        gTally.skill += Time::Delta();
        if (now.icon > 0.3f) gTally.skillSolid += Time::Delta();
        if (now.skillOn) gTally.skillOn += Time::Delta();
        if (now.skillOn && now.icon > 0.3f) gTally.skillOnSolid += Time::Delta();
    }
    if (!now.map && !now.clock) {
        gTally.spell = 0;
        return;
    }
    ++gTally.frames;
    if ((now.map && now.marks > 0.5f) || (now.clock && now.time > 0.5f)) ++gTally.solid;
    gTally.spell += Time::Delta();
    gTally.longest = std::max(gTally.longest, gTally.spell);
}
ZY_SCRIPT_STEP_HOOK(WatchTheCorner);

// Now: `map yes|no marks M clock yes|no time T`, whether the crosshair's mark on what it holds lies over the radar's
// window and over the clock, and how strongly the radar's marks and the clock's time are drawn, from 0 to 1.
std::string CornerNow() {
    const Corner now = LookNow();
    return fmt::format("map {} marks {} clock {} time {}", now.map ? "yes" : "no", FloatText(now.marks, 2),
                       now.clock ? "yes" : "no", FloatText(now.time, 2));
}
ZY_SCRIPT_KEY("corner", CornerNow);
std::string CornerMarks() { return FloatText(LookNow().marks, 2); }
ZY_SCRIPT_KEY("cornermarks", CornerMarks);

// Of the run's frames in play: `frames N solid S longest L`, those with the crosshair's mark on what it holds over the
// radar or the clock, those of them with the radar's marks or the clock's time over it drawn at more than half their
// strength, and the longest spell of such frames in game seconds.
std::string CornerHeld() {
    return fmt::format("frames {} solid {} longest {}", gTally.frames, gTally.solid, FloatText(gTally.longest, 2));
}
ZY_SCRIPT_KEY("cornerheld", CornerHeld);

// Now: `over yes|no icon I`, whether the crosshair's mark on what it holds lies over a shown skill's button, and how
// strongly that button's icon is drawn, from 0 to 1 (the first shown button's while it lies over none; `none` while
// no skill's button is shown).
std::string SkillMark() {
    const bool shown = std::ranges::any_of(SKILL_SOCKETS, [](const char* path) {
        const Ref<Object> socket = HudPlate(path);
        return socket && socket->ActiveInHierarchy();
    });
    if (!shown) return "none";
    const Corner now = LookNow();
    return fmt::format("over {} icon {}", now.skill ? "yes" : "no", FloatText(now.icon, 2));
}
ZY_SCRIPT_KEY("skillmark", SkillMark);
std::string SkillIcon() { return FloatText(LookNow().icon, 2); }
ZY_SCRIPT_KEY("skillicon", SkillIcon);

// Of the run's game seconds in play: `seconds S solid D on O/OD`, those with the crosshair's mark on what it holds over a
// skill's button, and those of them with the button's icon drawn at more than 0.3 of its strength over it, then as
// `on O/OD` the same of those with the mark and the button over each other's middle, one in the other.
std::string SkillMarkHeld() {
    return fmt::format("seconds {} solid {} on {}/{}", FloatText(gTally.skill, 2), FloatText(gTally.skillSolid, 2),
                       FloatText(gTally.skillOn, 2), FloatText(gTally.skillOnSolid, 2));
}
ZY_SCRIPT_KEY("skillmarkheld", SkillMarkHeld);

// Of the run's game seconds in play with a living boss: `seconds S under U solid D`, how many, those with the point of it
// that the crosshair aims at (the Dead Eye's eye) under the radar, the clock or a skill's button, and those of them with
// the radar's marks, the clock's time or the button's icon over it drawn at more than half their strength.
std::string BossCorner() {
    return fmt::format("seconds {} under {} solid {}", FloatText(gTally.boss, 1), FloatText(gTally.bossUnder, 2),
                       FloatText(gTally.bossSolid, 2));
}
ZY_SCRIPT_KEY("bosscorner", BossCorner);

// Right now: `under`, `solid` (under and drawn so) or `clear` of the living boss's point that the crosshair aims at,
// as `bosscorner` counts them; `none` without a boss.
std::string BossCornerNow() {
    const Corner now = LookNow();
    if (!now.boss) return "none";
    return now.bossSolid ? "solid" : now.bossUnder ? "under" : "clear";
}
ZY_SCRIPT_KEY("bosscornernow", BossCornerNow);

}  // namespace
}  // namespace zy
