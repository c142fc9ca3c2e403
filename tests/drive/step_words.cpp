// What the soldier loses in each step of the main mission: on the way to a goal, and in the ring of a base while he
// plants his bomb there and it counts down.
#include <fmt/core.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "base/enum_names.h"
#include "drive/battle_steps.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/global.h"
#include "game/missions/kinds/base_destruction.h"
#include "game/missions/mission.h"
#include "game/missions/mission_manager.h"
#include "game/player/local_player.h"

namespace zy {
namespace {

struct StepLoss {
    int lost = 0;
    int ring = 0;  // while he stood in the ring of a base that was switched on
    float seconds = 0;
    float ringSeconds = 0;
    float start = 0;                 // game seconds into the battle
    std::optional<float> ringStart;  // when he first stood in a ring
};

std::map<int, StepLoss> gSteps;
std::map<std::string, int> gRingBiters;  // hit points lost in a base's ring, by the nearest enemy's kind and list
Ref<GameWorld> gBattle;
std::optional<int> gLastHp;
std::optional<float> gLastTime;
float gBattleStart = 0;

bool InABasesRing(const LocalPlayer& soldier) {
    for (const Ref<MissionEnemyBaseScript>& base : Scene::FindComponents<MissionEnemyBaseScript>()) {
        if (!base->Enabled() || !base->Owner().ActiveInHierarchy()) continue;
        if ((base->Owner().Position() - soldier.GetPosition()).Flat().Length() <= base->Distance) return true;
    }
    return false;
}

// The nearest living enemy within biting reach, as KIND/LIST: `wave` of a mission's waves, `rounds` of the level's own,
// `other`; "none" without one.
std::string NearestNamed(const GameWorld& world, const LocalPlayer& soldier) {
    constexpr float REACH = 4;  // metres across the floor
    const Enemy* nearest = nullptr;
    float gap = REACH;
    for (const Ref<Enemy>& enemy : world.GetEnemies()) {
        if (!enemy->InPlayingState()) continue;
        const float at = (enemy->GetPosition() - soldier.GetPosition()).Flat().Length();
        if (at < gap) std::tie(nearest, gap) = std::pair{&*enemy, at};
    }
    if (!nearest) return "none";
    const int id = nearest->EnemyID;
    using Global::ENEMY_SPAWN_ID_OFFSET;
    const bool ofAWave = id >= ENEMY_SPAWN_ID_OFFSET[2] && id < ENEMY_SPAWN_ID_OFFSET[4];
    const char* list = id < ENEMY_SPAWN_ID_OFFSET[1] ? "rounds" : ofAWave ? "wave" : "other";
    return fmt::format("{}/{}", EnumName(nearest->EnemyType), list);
}

// Runs before every step, as the bites' watcher does.
void WatchSteps() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!IsBattleRunning() || !soldier || !soldier->GetObject()) {
        gLastHp.reset();
        gLastTime.reset();
        return;
    }
    if (gBattle != world) {
        gBattle = world;
        gSteps.clear();
        gRingBiters.clear();
        gLastHp.reset();
        gLastTime.reset();
        gBattleStart = Time::Now();
    }
    const Ref<Mission> main = MissionManager::GetInstance().GetCurrentStageMission(0);
    const int index = main ? main->ActionCounter() - 1 : -1;
    const bool first = !gSteps.contains(index);
    StepLoss& step = gSteps[index];
    if (first) step.start = Time::Now() - gBattleStart;
    const bool ring = InABasesRing(*soldier);
    const float seconds = gLastTime ? Time::Now() - *gLastTime : 0;
    gLastTime = Time::Now();
    step.seconds += seconds;
    if (ring) step.ringSeconds += seconds;
    if (ring && !step.ringStart) step.ringStart = Time::Now() - gBattleStart;
    const int hp = soldier->Hp();
    const std::optional<int> before =
        std::exchange(gLastHp, soldier->InPlayingState() ? std::optional<int>(hp) : std::nullopt);
    if (!before || hp >= *before) return;
    step.lost += *before - hp;
    if (!ring) return;
    step.ring += *before - hp;
    gRingBiters[fmt::format("{}:{}", index, NearestNamed(*world, *soldier))] += *before - hp;
}
ZY_SCRIPT_STEP_HOOK(WatchSteps);

}  // namespace

// Of the latest battle, by the main mission's step (the last trigger it fired: 0 from its start, then one more with
// each goal reached; on a level of bombs and bases an odd step carries a bomb to its base), as
// STEP@START:LOST/RING/SECONDS/RINGSECONDS@RINGSTART: when it began, in game seconds into the battle, the hit points he
// lost in it, those lost while he stood in the ring of a base that was switched on (planting, then its count down),
// the game seconds of each, and when he first stood in such a ring (left out while he did not; "none" before any).
std::string StepLosses() {
    std::string all;
    for (const auto& [index, step] : gSteps)
        all += fmt::format("{}{}@{:.0f}:{}/{}/{:.0f}/{:.0f}{}", all.empty() ? "" : " ", index, step.start, step.lost,
                           step.ring, step.seconds, step.ringSeconds,
                           step.ringStart ? fmt::format("@{:.0f}", *step.ringStart) : "");
    return all.empty() ? "none" : all;
}
ZY_SCRIPT_KEY("steplosses", StepLosses);

// Of the latest battle, the hit points lost in a base's ring as in `steplosses`, by the nearest enemy within 4 m then,
// as STEP:KIND/LIST:LOST, LIST `wave` for a mission's waves and `rounds` for the level's own ("none" before any).
std::string RingBiters() {
    std::string all;
    for (const auto& [who, lost] : gRingBiters) all += fmt::format("{}{}:{}", all.empty() ? "" : " ", who, lost);
    return all.empty() ? "none" : all;
}
ZY_SCRIPT_KEY("ringbiters", RingBiters);

// On a level of bombs and bases, how many bombs he has taken and how many bases have blown up, as TAKEN/BLOWN
// ("none" on any other).
std::string Bombs() {
    const Ref<Mission> main = MissionManager::GetInstance().GetCurrentStageMission(0);
    const Ref<MissionBaseDestruction> bombs = main ? main.As<MissionBaseDestruction>() : nullptr;
    return bombs ? fmt::format("{}/{}", bombs->GetBombNumber(), bombs->GetBaseNumber()) : "none";
}
ZY_SCRIPT_KEY("bombs", Bombs);

}  // namespace zy
