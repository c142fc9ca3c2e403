// How often he began to hold each ring that he has to stand in for a while, and what put him out of it.
#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/text.h"
#include "drive/battle_steps.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/missions/kinds/hold_zone.h"
#include "game/player/local_player.h"

namespace zy {
namespace {

constexpr float SHOVE_SECONDS = 1;  // a step out within this long of a knock was the knock's

struct Hold {
    const HoldZone* zone = nullptr;
    std::string name;
    int tries = 0, shoved = 0;
    float since = 0, until = -1;  // game seconds: his first step in, and when it was held (-1 while it waits)
    bool holding = false;  // at the last frame
};
std::vector<Hold> gHolds;
float gKnockedAt = -1e9f;
const GameWorld* gWorld = nullptr;  // of the battle they were held in

Hold* Find(const HoldZone* zone) {
    for (Hold& hold : gHolds) {
        if (hold.zone == zone) return &hold;
    }
    return nullptr;
}

void WatchHolds() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!IsBattleRunning() || !soldier) return;
    if (gWorld != &*world) {
        gHolds.clear();
        gWorld = &*world;
    }
    const float now = Time::Now();
    if (soldier->State == Player::KNOCKED_STATE) gKnockedAt = now;
    std::vector<const HoldZone*> found;
    for (const Ref<HoldZone>& zone : Scene::FindComponents<HoldZone>()) {
        found.push_back(&*zone);
        Hold* hold = Find(&*zone);
        if (!hold && zone->Enabled() && zone->Holds()) {
            gHolds.push_back({&*zone, zone->Owner().Name(), 0, 0, now});
            hold = &gHolds.back();
        }
        if (!hold || hold->until >= 0) continue;
        // Held to its end, or switched off as he held it.
        if (zone->StayTime() > zone->Time || (hold->holding && !zone->Enabled())) {
            hold->until = now;
            continue;
        }
        if (zone->Holds() && !hold->holding) ++hold->tries;
        if (!zone->Holds() && hold->holding && now - gKnockedAt <= SHOVE_SECONDS) ++hold->shoved;
        hold->holding = zone->Holds();
    }
    // One that is found no more went out with its object as he held it.
    for (Hold& hold : gHolds) {
        if (hold.until < 0 && hold.holding && std::ranges::find(found, hold.zone) == found.end()) hold.until = now;
    }
}
ZY_SCRIPT_STEP_HOOK(WatchHolds);

// Each ring he has to stand in for a while and has stood in, in the order he first stood in it, as
// `NAME:TRIES/SHOVED@SECONDS`, with ` held` once it was held to its end: how many times he began to hold it, how many of
// his steps out of it came within a second of a knock-back, and the game seconds from his first step in to its end,
// or to now (`none`).
std::string HoldTries() {
    std::vector<std::string> found;
    const float now = Time::Now();
    for (const Hold& hold : gHolds) {
        found.push_back(fmt::format("{}:{}/{}@{}{}", hold.name, hold.tries, hold.shoved,
                                    FloatText((hold.until >= 0 ? hold.until : now) - hold.since, 1),
                                    hold.until >= 0 ? " held" : ""));
    }
    return found.empty() ? "none" : Join(found, " | ");
}
ZY_SCRIPT_KEY("holdtries", HoldTries);

}  // namespace
}  // namespace zy
