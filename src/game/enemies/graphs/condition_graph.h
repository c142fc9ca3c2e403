#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/enemies/graphs/compare_conditions.h"
#include "game/enemies/graphs/condition_message.h"

namespace zy {

class ConditionState;

enum class EGraphNodeType { CONDITION, CONDITION_STATE, CONDITION_MESSAGE, NONE };

// A condition graph drives a unit: its nodes wrap state objects, and its edges, tried in the order they were added,
// lead to another node or send the unit a message. One graph serves every unit of a kind for the whole run.
class GraphNode {
public:
    explicit GraphNode(EGraphNodeType type = EGraphNodeType::NONE) : Type(type) {}

    EGraphNodeType Type;
};

struct MessageBaseData {
    virtual ~MessageBaseData() = default;
};

struct DialogMessageData : MessageBaseData {
    std::string StartString;
    int Num = 0;
};

struct FireMessageData : MessageBaseData {
    float Time = 0;
};

struct ChangeWeaponMessageData : MessageBaseData {
    std::vector<float> Chances;
};

class ConditionMessage : public GraphNode {
public:
    explicit ConditionMessage(EConditionMessage message, std::unique_ptr<MessageBaseData> data = nullptr)
        : GraphNode(EGraphNodeType::CONDITION_MESSAGE), mMessage(message), mData(std::move(data)) {}

    EConditionMessage mMessage;
    std::unique_ptr<MessageBaseData> mData;
};

// Where an edge leads. Graph code writes a node or a message in its place.
class NextNode {
public:
    NextNode(ConditionState& state) : mState(&state) {}
    NextNode(EConditionMessage message) : mMessage(std::make_unique<ConditionMessage>(message)) {}
    NextNode(std::unique_ptr<ConditionMessage> message) : mMessage(std::move(message)) {}

private:
    friend class Condition;

    ConditionState* mState = nullptr;
    std::unique_ptr<ConditionMessage> mMessage;
};

// An edge: tests that must all hold, and a target. Its static members are the predicates that tests are made of.
class Condition : public GraphNode {
public:
    explicit Condition(NextNode next) : GraphNode(EGraphNodeType::CONDITION), mNextNode(std::move(next)) {}

    void AddBaseCondition(std::unique_ptr<BaseCompareCondition> test);
    bool IsTriggered(GameUnit& unit);
    // False when the unit did not take the message: the node's later edges are then tried.
    bool ActivateNextState(GameUnit& unit);

    // The data of the message being delivered, for the unit's handler; may be null.
    static inline const MessageBaseData* MessageData = nullptr;

    // Any unit.
    static bool IsStatePassTime(GameUnit& unit, float time);
    static bool IsReachTargetPosition(GameUnit& unit);
    static bool IsHaveTarget(GameUnit& unit);
    static bool IsNoTarget(GameUnit& unit);
    static bool IsHitTarget(GameUnit& unit);
    static bool IsGameStart(GameUnit& unit);
    static bool IsHpBelow(GameUnit& unit, float share);
    static bool IsTargetInRangeSqrHorizontal(GameUnit& unit, float distanceSqr);
    static bool IsAnimationFinished(GameUnit& unit);
    static bool IsAnimationPlayed(GameUnit& unit, float share);
    static bool IsHardMode(GameUnit& unit);

    // Enemies.
    static bool IsInMeleeAttackRange(GameUnit& unit);
    static bool IsInRangeAttackRange(GameUnit& unit);
    static bool NoIceArmor(GameUnit& unit);
    static bool IsDemsterRotateFinish(GameUnit& unit);

    // AI allies.
    static bool IsMoveIdleFinish(GameUnit& unit);
    static bool IsNPCIdleFinish(GameUnit& unit);  // also moves the escort on to its next step
    static bool IsAttackIdleFinish(GameUnit& unit);
    static bool IsAttackFinish(GameUnit& unit);
    static bool IsAttackKilled(GameUnit& unit);
    static bool IsMoveStatePassTime(GameUnit& unit, float time);
    static bool IsJustReturnedToGame(GameUnit& unit);
    static bool HasKilledEnemy(GameUnit& unit, float num);
    static bool PerKilledEnemy(GameUnit& unit, int num, int times);
    static bool IsPlayerHpBelow(GameUnit& unit, float share);
    static bool IsSurroundedByEnemies(GameUnit& unit, float radiusSqr, float num);
    static bool IsEliteEnemyClose(GameUnit& unit, float radius);
    static bool IsPlayerNotHitTargetIn(GameUnit& unit, float time);
    static bool IsEnemyBehindPlayer(GameUnit& unit, float radius, float angle);

private:
    std::vector<std::unique_ptr<BaseCompareCondition>> mBaseConditionList;
    NextNode mNextNode;
};

// A node: one shared state object, its edges, and the messages an enemy gets on entering and leaving it.
class ConditionState : public GraphNode {
public:
    ConditionState(std::uint8_t id, GameUnitState& state)
        : GraphNode(EGraphNodeType::CONDITION_STATE), ID(id), mState(&state) {}

    void SetState(GameUnitState& state) { mState = &state; }

    void AddCondition(Condition edge);
    void AddCondition(NextNode next);
    void AddCondition(ConditionDelegate test, NextNode next);
    void AddCondition(ConditionDelegate test1, ConditionDelegate test2, NextNode next);
    void AddCondition(ConditionDelegate test1, ConditionDelegate test2, ConditionDelegate test3, NextNode next);
    void AddCondition(FloatConditionDelegate test, float value, NextNode next);
    void AddCondition(Float2ConditionDelegate test, float value1, float value2, NextNode next);
    // Edges taken once the wrapped state reports that it is finished.
    void AddConditonStateFinish(NextNode next);
    void AddConditonStateFinish(ConditionDelegate test, NextNode next);
    void AddStartMessage(EConditionMessage message);
    void AddEndMessage(EConditionMessage message);

    // Runs the wrapped state for a frame, then takes the first edge that passes (for an enemy, on the master only).
    void Update(GameUnit& creature);

    std::uint8_t ID;  // from 1 in creation order; travels in enemy state messages
    GameUnitState* mState;
    std::vector<EConditionMessage> mStartMessageList;
    std::vector<EConditionMessage> mEndMessageList;

private:
    std::vector<Condition> mConditionList;
};

// The graph of one unit kind. The lookups answer null when there is no such node.
struct CreatureConditionInfo {
    ConditionState* FindByState(const GameUnitState& state) const;
    ConditionState* FindByTag(const std::string& tag) const;
    ConditionState* FindByID(int id) const;

    // Where an ally starts on its action, move and mind layers.
    ConditionState* mInitState = nullptr;
    ConditionState* mMoveState = nullptr;
    ConditionState* mMindState = nullptr;

    std::map<const GameUnitState*, ConditionState*> mStateDic;
    std::map<std::string, ConditionState*> mStateTag;
    std::vector<std::unique_ptr<ConditionState>> mAllConditionState;
};

}  // namespace zy
