#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/ordered_map.h"
#include "game/frame/game_world.h"
#include "game/frame/world/fall_guard.h"
#include "game/frame/world/flag_field.h"
#include "game/frame/world/level_pools.h"
#include "game/frame/world/pickup_field.h"
#include "game/frame/world/radar_points.h"
#include "game/frame/world/skill_effects.h"

namespace zy {

// What a world owns, kept out of game_world.h because nearly everything includes that.
struct GameWorld::Parts {
    LevelPools pools;
    PickupField pickups{pools};
    RadarPoints radar;
    SkillEffects skillEffects;
    std::optional<FlagField> flag;
    FallGuard fallGuard;

    std::shared_ptr<LocalPlayer> localPlayer;
    std::vector<std::shared_ptr<RemotePlayer>> remotePlayers;
    std::vector<std::shared_ptr<Robot>> robots;
    std::vector<std::shared_ptr<GameUnit>> companions;
    OrderedMap<std::string, Ref<Enemy>> enemies;
    uint64_t rosterChanges = 0;  // how often an enemy has come or left
    std::vector<Ref<Enemy>> enemyTurns;  // the order of a step's turns, kept to spare its memory
    OrderedMap<std::string, std::shared_ptr<ProtectedItem>> protectedItems;
    OrderedMap<std::string, Ref<Robot>> protectedNPCs;
    OrderedMap<std::string, Ref<DestructibleObjectScript>> destructibles;
    int destructibleCount = 0;
    bool carriedOver = false;  // the players go on to a boss level

    // Owns the enemies and the vehicles, and the players who have left.
    std::vector<std::shared_ptr<GameUnit>> otherUnits;
};

template <class Unit>
std::vector<Ref<Unit>> RefsTo(const std::vector<std::shared_ptr<Unit>>& units) {
    std::vector<Ref<Unit>> refs;
    for (const std::shared_ptr<Unit>& unit : units) refs.push_back(unit.get());
    return refs;
}

}  // namespace zy
