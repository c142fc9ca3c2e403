#pragma once

#include <memory>
#include <string>

#include "game/enemies/enemy_state_id.h"
#include "game/enemies/enemy_type.h"

namespace zy {

class ConditionStateManager;
class Enemy;
class EnemyState;

// Makes enemies and bosses by type. Each kind registers itself, with its graph, in its own .cpp:
//
//     ZY_ENEMY_KIND(Tank, EnemyType::TANK, BuildTankGraph);
namespace EnemyFactory {

using Creator = std::unique_ptr<Enemy> (*)();
using GraphBuilder = void (*)(ConditionStateManager&);
using StateGetter = EnemyState& (*)();

// A new unit with its type set, waiting for Init. Null for a type that no kind serves.
std::unique_ptr<Enemy> Create(EnemyType type);
// Null for a kind that runs on the classic states.
GraphBuilder GraphOf(EnemyType type);
// The shared state object that a state id names, or null.
EnemyState* FindState(EEnemyStateID id);

// Resource paths. Only the eight ordinary kinds have an elite look and body parts; the others have no parts ("").
std::string BodyPath(EnemyType type, bool elite = false);
std::string BodyPartsPath(EnemyType type);

// Both answer true, so that a constant at namespace scope can run them.
bool Register(EnemyType type, Creator create, GraphBuilder buildGraph);
bool RegisterState(EEnemyStateID id, StateGetter state);

}  // namespace EnemyFactory

#define ZY_ENEMY_KIND(Class, type, buildGraph)                                               \
    [[maybe_unused]] static const bool registeredKind##Class = ::zy::EnemyFactory::Register( \
        type, []() -> std::unique_ptr<::zy::Enemy> { return std::make_unique<Class>(); }, buildGraph)

#define ZY_ENEMY_STATE_ID(id, getter)                        \
    [[maybe_unused]] static const bool registeredState##id = \
        ::zy::EnemyFactory::RegisterState(::zy::EEnemyStateID::id, getter)

}  // namespace zy
