// Whether the fight keeps coming to the soldier: frame by frame in play, the game seconds in which no living enemy,
// one rising from its grave among them, stands within a wasp's spit of him, the spells they make and the longest.

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "drive/battle_steps.h"
#include "drive/script.h"
#include "engine/core/time.h"
#include "engine/math/shapes.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/player/local_player.h"

namespace zy {
namespace {

constexpr float REACH = 25;      // metres across the floor: nearer than that, a fight is on
constexpr float LONG_SPELL = 3;  // game seconds: a spell at least this long is a wait that a player notices

struct QuietTally {
    float inPlay = 0;  // game seconds in play in all
    float quiet = 0;   // of those, with no living enemy within `REACH`
    float spell = 0;   // the spell under way
    float longest = 0;
    int longSpells = 0;  // spells of `LONG_SPELL` or more
};
QuietTally gQuiet;

void EndSpell() {
    if (gQuiet.spell >= LONG_SPELL) ++gQuiet.longSpells;
    gQuiet.spell = 0;
}

void WatchQuiet() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!IsBattleRunning() || !soldier || !soldier->GetObject() || world->State != GameState::Playing ||
        !soldier->InPlayingState() || soldier->InCutscene) {
        EndSpell();
        return;
    }
    const float step = Time::Delta();
    gQuiet.inPlay += step;
    if (LivingEnemyWithin(*world, soldier->GetPosition(), REACH)) {
        EndSpell();
        return;
    }
    gQuiet.quiet += step;
    gQuiet.spell += step;
    gQuiet.longest = std::max(gQuiet.longest, gQuiet.spell);
}
ZY_SCRIPT_STEP_HOOK(WatchQuiet);

// The spells of `LONG_SPELL` or more, the one under way among them.
int LongSpells() { return gQuiet.longSpells + (gQuiet.spell >= LONG_SPELL ? 1 : 0); }

// `SECONDS/INPLAY longest L long N`: the run's game seconds in play with no living enemy within 25 m of him, of the
// seconds in play, the longest such spell, and how many lasted 3 s or more.
std::string Quiet() {
    return fmt::format("{:.1f}/{:.1f} longest {:.1f} long {}", gQuiet.quiet, gQuiet.inPlay, gQuiet.longest,
                       LongSpells());
}
ZY_SCRIPT_KEY("quiet", Quiet);

// Those seconds as a share of the seconds in play, in per cent (0 before any).
std::string QuietShare() {
    return fmt::format("{:.1f}", gQuiet.inPlay > 0 ? 100 * gQuiet.quiet / gQuiet.inPlay : 0.0f);
}
ZY_SCRIPT_KEY("quietshare", QuietShare);

// How many of those spells lasted 3 s or more.
std::string QuietLong() { return std::to_string(LongSpells()); }
ZY_SCRIPT_KEY("quietlong", QuietLong);

}  // namespace
}  // namespace zy
