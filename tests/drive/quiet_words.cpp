// Whether the fight keeps coming to the soldier: frame by frame in play, the game seconds in which no living enemy,
// one rising from its grave among them, stands within a wasp's spit of him, the spells they make and the longest.
// The same counted from the first time one stood that near tells the lulls of a fight apart from the level's opening,
// where the first enemies are still on their way to him: a level whose first come from far off up the way he goes
// opens on a longer walk, not on a fight that leaves him alone more often.

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <string>

#include "base/text.h"
#include "drive/battle_steps.h"
#include "drive/script.h"
#include "engine/core/time.h"
#include "engine/math/shapes.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/missions/mission.h"
#include "game/missions/mission_manager.h"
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
QuietTally gLull;  // from the first frame with a living enemy within `REACH`
bool gMet = false;

// The same in the ring where his kills count, by the main mission's step (the last trigger it fired; on a level of
// rings, a ring): standing in one with the clock running and nothing coming is the wait a player there minds.
constexpr float LULL = 5;  // game seconds
struct RingQuiet {
    float inRing = 0;
    float quiet = 0;
    float longest = 0;
    int lulls = 0;    // spells of `LULL` or more
    std::string log;  // each of them as ` START+SECONDS`
};
std::map<int, RingQuiet> gRingQuiet;
Ref<GameWorld> gBattle;
float gRingSpell = 0;  // the spell under way, in the ring
int gRingSpellStep = -1;
float gBattleStart = 0;

void EndRingSpell() {
    if (gRingSpell >= LULL) {
        RingQuiet& ring = gRingQuiet[gRingSpellStep];
        ++ring.lulls;
        ring.log += fmt::format(" {:.0f}+{:.1f}", Time::Now() - gRingSpell - gBattleStart, gRingSpell);
    }
    gRingSpell = 0;
}

void WatchRingQuiet(const GameWorld& world, const LocalPlayer& soldier, float step) {
    if (!soldier.StayInEnemiesArea) {
        EndRingSpell();
        return;
    }
    const Ref<Mission> main = MissionManager::GetInstance().GetCurrentStageMission(0);
    const int index = main ? main->ActionCounter() - 1 : -1;
    if (index != gRingSpellStep) EndRingSpell();
    gRingSpellStep = index;
    RingQuiet& ring = gRingQuiet[index];
    ring.inRing += step;
    if (LivingEnemyWithin(world, soldier.GetPosition(), REACH)) {
        EndRingSpell();
        return;
    }
    ring.quiet += step;
    gRingSpell += step;
    ring.longest = std::max(ring.longest, gRingSpell);
}

void EndSpell(QuietTally& tally) {
    if (tally.spell >= LONG_SPELL) ++tally.longSpells;
    tally.spell = 0;
}

void CountQuiet(QuietTally& tally, float step) {
    tally.inPlay += step;
    tally.quiet += step;
    tally.spell += step;
    tally.longest = std::max(tally.longest, tally.spell);
}

void WatchQuiet() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!IsBattleRunning() || !soldier || !soldier->GetObject() || world->State != GameState::Playing ||
        !soldier->InPlayingState() || soldier->InCutscene) {
        EndSpell(gQuiet);
        EndSpell(gLull);
        EndRingSpell();
        return;
    }
    if (gBattle != world) {
        gBattle = world;
        gRingQuiet.clear();
        gBattleStart = Time::Now();
        gRingSpell = 0;
        gRingSpellStep = -1;
    }
    const float step = Time::Delta();
    WatchRingQuiet(*world, *soldier, step);
    if (LivingEnemyWithin(*world, soldier->GetPosition(), REACH)) {
        gMet = true;
        for (QuietTally* tally : {&gQuiet, &gLull}) {
            tally->inPlay += step;
            EndSpell(*tally);
        }
        return;
    }
    CountQuiet(gQuiet, step);
    if (gMet) CountQuiet(gLull, step);
}
ZY_SCRIPT_STEP_HOOK(WatchQuiet);

// The spells of `LONG_SPELL` or more, the one under way among them.
int LongSpells(const QuietTally& tally) { return tally.longSpells + (tally.spell >= LONG_SPELL ? 1 : 0); }

std::string Share(const QuietTally& tally) {
    return fmt::format("{:.1f}", tally.inPlay > 0 ? 100 * tally.quiet / tally.inPlay : 0.0f);
}

// `SECONDS/INPLAY longest L long N`: its quiet seconds, of the seconds in play, its longest spell, and how many spells
// were long.
std::string Summary(const QuietTally& tally) {
    return fmt::format("{:.1f}/{:.1f} longest {:.1f} long {}", tally.quiet, tally.inPlay, tally.longest,
                       LongSpells(tally));
}

// The run's game seconds in play with no living enemy within 25 m of him, of the seconds in play, the longest such
// spell, and how many lasted 3 s or more.
std::string Quiet() { return Summary(gQuiet); }
ZY_SCRIPT_KEY("quiet", Quiet);

// Those seconds as a share of the seconds in play, in per cent (0 before any).
std::string QuietShare() { return Share(gQuiet); }
ZY_SCRIPT_KEY("quietshare", QuietShare);

// How many of those spells lasted 3 s or more.
std::string QuietLong() { return std::to_string(LongSpells(gQuiet)); }
ZY_SCRIPT_KEY("quietlong", QuietLong);

// Of the latest battle, by the main mission's step, as `STEP:QUIET/INRING longest L lulls N START+SECONDS...`: the
// game seconds he stood in the ring where his kills count with no living enemy within 25 m of him, of the seconds he
// stood in it, the longest such spell, and how many lasted 5 s or more, the one under way among them, each with when
// it began in game seconds into the battle and how long it lasted ("none" before he stood in one).
std::string RingQuietText() {
    std::string all;
    for (const auto& [index, ring] : gRingQuiet) {
        const bool under = index == gRingSpellStep && gRingSpell >= LULL;
        all += fmt::format(
            "{}{}:{:.1f}/{:.1f} longest {:.1f} lulls {}{}{}", all.empty() ? "" : " ", index, ring.quiet, ring.inRing,
            ring.longest, ring.lulls + (under ? 1 : 0), ring.log,
            under ? fmt::format(" {:.0f}+{:.1f}", Time::Now() - gRingSpell - gBattleStart, gRingSpell) : "");
    }
    return all.empty() ? "none" : all;
}
ZY_SCRIPT_KEY("ringquiet", RingQuietText);

// The longest of those spells in the latest step that he stood in a ring, in game seconds (0 before any).
std::string RingLull() { return FloatText(gRingQuiet.empty() ? 0.0 : gRingQuiet.rbegin()->second.longest, 1); }
ZY_SCRIPT_KEY("ringlull", RingLull);

// The same three from the run's first frame in play with a living enemy within 25 m of him: the lulls of the fight.
std::string Lull() { return Summary(gLull); }
ZY_SCRIPT_KEY("lull", Lull);

std::string LullShare() { return Share(gLull); }
ZY_SCRIPT_KEY("lullshare", LullShare);

std::string LullLong() { return std::to_string(LongSpells(gLull)); }
ZY_SCRIPT_KEY("lulllong", LullLong);

}  // namespace
}  // namespace zy
