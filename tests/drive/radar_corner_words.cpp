// Whether what the crosshair holds, at the picture's top right, lies under the radar or the clock, and how strongly
// their marks and words are drawn over it then.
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
#include "game/hud/panel_gives_way.h"
#include "game/hud/state_aim.h"
#include "gui/gui.h"

namespace zy {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.Right() && a.Right() > b.x && a.y < b.Top() && a.Top() > b.y;
}

struct Corner {
    bool map = false, clock = false;  // the crosshair's mark, on what it holds, lies over the radar's window, the clock
    float marks = 1, time = 1;        // how strongly the radar's marks and the clock's time are drawn
};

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
    if (!aim || !aim->HasAimAssisted()) return now;
    const std::optional<Rect> mark = aim->ScreenRect();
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
} gTally;

void WatchTheCorner() {
    if (!IsBattleRunning()) {
        gTally.spell = 0;
        return;
    }
    const Corner now = LookNow();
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

}  // namespace
}  // namespace zy
