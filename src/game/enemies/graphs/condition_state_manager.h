#pragma once

#include <compare>

#include "game/enemies/graphs/condition_graph.h"

namespace zy {

struct CommonEnemyNodes {
    ConditionState& idle;
    ConditionState& chase;
    ConditionState& attack;
};

// Builds each kind's graph on first use and binds units to it. A kind's builder (see ZY_ENEMY_KIND) creates its nodes
// here, in an order that is part of the wire format, and then lists the edges:
//
//     ConditionState& idle = graph.CreateConditionState(Enemy::IDLE_STATE());
//     ConditionState& dash = graph.CreateConditionState(Tank::TANK_DASH_STATE());
//     dash.AddCondition(Condition::IsStatePassTime, 6, idle);
class ConditionStateManager {
public:
    struct GameUnitKey {
        int GameUnitType = 0;
        int Type2 = 0;  // the EnemyType or ERobotType

        auto operator<=>(const GameUnitKey&) const = default;
    };

    static ConditionStateManager& GetInstance();

    void InitConditionState(GameUnit& creature);

    // A node of the graph under construction, found by its state object unless `addToSwitchList` is false.
    ConditionState& CreateConditionState(GameUnitState& state, bool addToSwitchList = true);
    // A node found by its tag only.
    ConditionState& CreateConditionState(GameUnitState& state, const char* tag);
    // The seven nodes that most kinds begin with: grave birth, idle, chase, attack, flinch, death and fading.
    CommonEnemyNodes CreateCommonEnemyNodes();
    CreatureConditionInfo& CurrentGraph();

    // The tests and messages that the ally trigger sheets name by number.
    static std::unique_ptr<BaseCompareCondition> CreateTriggerCompareCondition(int trigger);
    static std::unique_ptr<ConditionMessage> CreateTriggerConditionMessage(int number, const std::string& value1,
                                                                           const std::string& value2);

private:
    const CreatureConditionInfo& GraphFor(GameUnit& unit, int kind);
    void InitState(GameUnit& unit);

    std::map<GameUnitKey, CreatureConditionInfo> mConditionStateDic;
    CreatureConditionInfo* mCurrentConditionInfo = nullptr;
};

}  // namespace zy
