// Nodes that several bosses' graphs have alike, most of them for the twin-boss fight. Like all nodes, they take their
// ids from the order of the calls.
#pragma once

#include <initializer_list>

#include "game/enemies/graphs/condition_state_manager.h"

namespace zy {

class EnemyState;

namespace CoopTag {
inline constexpr const char* BORN = "CoopBorn";
inline constexpr const char* LONG_IDLE = "CoopLongIdle";
inline constexpr const char* RANGE_IDLE = "CoopRangeIdle";
inline constexpr const char* SKILL_IDLE = "CoopSkillIdle";
inline constexpr const char* DASH = "CoopDash";
inline constexpr const char* DASH2 = "CoopDash2";
inline constexpr const char* RANGE = "CoopRange";  // these two are followed by a number from 1
inline constexpr const char* SKILL = "CoopSkill";
}  // namespace CoopTag

// A node for each state, which leads on to `next` when its clip has played.
void CreateClipNodes(ConditionStateManager& graph, std::initializer_list<EnemyState*> states, ConditionState& next);

struct CoopIdleNodes {
    ConditionState& longIdle;
    ConditionState& rangeIdle;
    ConditionState& skillIdle;
};

// "CoopBorn", "CoopLongIdle", "CoopRangeIdle" and "CoopSkillIdle", with their edges and messages.
CoopIdleNodes CreateCoopIdleNodes(ConditionStateManager& graph);
// "CoopDash" and "CoopDash2", which ends in the skill idle. Answers the first.
ConditionState& CreateCoopDashNodes(ConditionStateManager& graph, EnemyState& windUp, EnemyState& run,
                                    const CoopIdleNodes& coop);
// "CoopRange1" and on, which return to the range idle.
void CreateCoopRangeNodes(ConditionStateManager& graph, std::initializer_list<EnemyState*> attacks,
                          const CoopIdleNodes& coop);
// "CoopSkill1" and on, which return to the ordinary idle.
void CreateCoopSkillNodes(ConditionStateManager& graph, std::initializer_list<EnemyState*> attacks,
                          ConditionState& idle);

}  // namespace zy
