/*
 * Keeps two registries, one from enemy type to its creator and graph builder and one from state id
 * to a state getter, and derives resource paths from the type. Entries are added by Register and
 * RegisterState, normally while namespace-scope constants are initialised. Create, GraphOf and
 * FindState read them later and answer null for a key that was not registered.
 */
#include "game/enemies/enemy_factory.h"

#include <map>

#include "base/numbers.h"
#include "game/enemies/enemy.h"
#include "game/frame/global.h"

namespace zy::EnemyFactory {
namespace {

struct Kind {
    Creator create;
    GraphBuilder buildGraph;
};

// By EnemyType.
constexpr const char* BODY_NAMES[] = {
    "Drone",        "Stalker",         "Tacorlion",       "Baneling",         "Tank",
    "Myth370",      "BigBee",          "Demster",         "SpecialSlasher",   "Boss/Slasher",
    "Boss/DeadEye", "Boss/FrostStone", "Boss/Verezarozi", "Boss/CrimsonQueen"};

// A function-local static is built on first use, so kinds in other source files can register
// whatever order the files are initialised in.
std::map<EnemyType, Kind>& Kinds() {
    static std::map<EnemyType, Kind> kinds;
    return kinds;
}

std::map<EEnemyStateID, StateGetter>& States() {
    static std::map<EEnemyStateID, StateGetter> states;
    return states;
}

}  // namespace

std::unique_ptr<Enemy> Create(EnemyType type) {
    const auto kind = Kinds().find(type);
    if (kind == Kinds().end()) return nullptr;
    std::unique_ptr<Enemy> enemy = kind->second.create();
    enemy->EnemyType = type;
    // Set only for a kind with a graph; one registered with a null builder gets false.
    enemy->IsNewState = kind->second.buildGraph != nullptr;
    return enemy;
}

GraphBuilder GraphOf(EnemyType type) {
    const auto kind = Kinds().find(type);
    return kind == Kinds().end() ? nullptr : kind->second.buildGraph;
}

EnemyState* FindState(EEnemyStateID id) {
    const auto state = States().find(id);
    return state == States().end() ? nullptr : &state->second();
}

std::string BodyPath(EnemyType type, bool elite) {
    const char* look = elite && !Enemy::IsBoss(type) ? "_Elite" : "";
    return std::string("Enemy/") + Global::QUALITY_LEVEL_1 + "/" + At(BODY_NAMES, type) + look;
}

std::string BodyPartsPath(EnemyType type) {
    return Enemy::IsBoss(type) ? "" : std::string("Enemy/Parts/") + At(BODY_NAMES, type);
}

bool Register(EnemyType type, Creator create, GraphBuilder buildGraph) {
    // Registering a type twice keeps the last entry.
    Kinds()[type] = {create, buildGraph};
    return true;
}

bool RegisterState(EEnemyStateID id, StateGetter state) {
    States()[id] = state;
    return true;
}

}  // namespace zy::EnemyFactory
