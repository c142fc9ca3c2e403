/*
 * Builds one condition graph for each kind of unit and hands it to the units of that kind.
 * InitConditionState looks the graph up through GraphFor, which on first use marks a new graph as
 * current and runs the kind's builder; the builder calls back into the Create methods, which all
 * add to that current graph. Robots then enter their three starting nodes, while an enemy only
 * receives the graph. The trigger and message factories translate sheet rows into tests and edge
 * targets for such builders.
 */
#include "game/enemies/graphs/condition_state_manager.h"

#include "base/log.h"
#include "base/text.h"
#include "game/enemies/allies/robot.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_factory.h"
#include "game/enemies/enemy_state.h"
#include "game/frame/game_data_manager.h"

namespace zy {
namespace {

// The rows of the trigger sheet, from 1.
enum Trigger {
    GAME_START = 1,
    KILLS_1,
    KILLS_2,
    KILLS_3,
    EVERY_FEW_KILLS,
    LEADER_HURT,
    HURT_1,
    HURT_2,
    RETURNED,
    SURROUNDED,
    LULL_1,
    LULL_2,
    ELITE_NEAR,
    ENEMY_BEHIND,
    AT_RANDOM,
};

// The messages of the correspondence sheet, from 1.
constexpr EConditionMessage MIND_MESSAGES[] = {
    EConditionMessage::EDialog,         EConditionMessage::ECastSkill,
    EConditionMessage::EKeepOnFire,     EConditionMessage::EAttackLocalPlayerBehind,
    EConditionMessage::EGoneTeleport,   EConditionMessage::EBackToBattle,
    EConditionMessage::EUseAttackSkill, EConditionMessage::EUseHealSkill,
    EConditionMessage::ERandomChangeGun};

// Builds any test of the cool-down family and sets its mCD, which the constructors do not take.
template <class Test, class... Arguments>
std::unique_ptr<CDCompareCondition> CoolingDown(float coolDown, Arguments... arguments) {
    auto test = std::make_unique<Test>(arguments...);
    test->mCD = coolDown;
    return test;
}

// Reads row trigger - 1. The meaning of a column depends on the trigger: the cool-down is in
// column 2 for kill and health tests but in column 1 for most others. Null means an unknown
// trigger.
std::unique_ptr<CDCompareCondition> ReadTrigger(const GameDataTable& sheet, int trigger) {
    const auto cell = [&](int column) { return sheet.GetFloat(trigger - 1, column); };
    switch (trigger) {
        case GAME_START: return CoolingDown<CDVoidCompareCondition>(cell(1), Condition::IsGameStart);
        case KILLS_1:
        case KILLS_2:
        case KILLS_3: return CoolingDown<CDFloatCompareCondition>(cell(2), Condition::HasKilledEnemy, cell(1));
        case EVERY_FEW_KILLS:
            // No cool-down is set because this test does not look at mCD; its growing count keeps
            // it from repeating.
            return std::make_unique<PerKillCompareCondition>(Condition::PerKilledEnemy, ToInt(cell(1)));
        case LEADER_HURT: return CoolingDown<CDFloatCompareCondition>(cell(2), Condition::IsPlayerHpBelow, cell(1));
        case HURT_1:
        case HURT_2: return CoolingDown<CDFloatCompareCondition>(cell(2), Condition::IsHpBelow, cell(1));
        case RETURNED: return CoolingDown<CDVoidCompareCondition>(cell(1), Condition::IsJustReturnedToGame);
        case SURROUNDED:
            return CoolingDown<CDFloat2CompareCondition>(cell(1), Condition::IsSurroundedByEnemies, cell(2), cell(3));
        case LULL_1:
        case LULL_2: {
            auto test = CoolingDown<CDFloatCompareCondition>(cell(1), Condition::IsPlayerNotHitTargetIn, cell(2));
            // Makes the first cool-down run from the unit's first check, so a lull cannot fire the
            // moment the graph starts.
            test->StartNow = false;
            return test;
        }
        case ELITE_NEAR: return CoolingDown<CDFloatCompareCondition>(cell(1), Condition::IsEliteEnemyClose, cell(2));
        case ENEMY_BEHIND:
            return CoolingDown<CDFloat2CompareCondition>(cell(1), Condition::IsEnemyBehindPlayer, cell(2), cell(3));
        case AT_RANDOM: return std::make_unique<DynamicCDFloat2CompareCondition>(cell(1), cell(2));
        default: return nullptr;
    }
}

// Every run of digits is a percentage.
std::vector<float> ParseChances(std::string text) {
    for (char& letter : text) {
        // Blanks everything but digits so that words are numbers: "10%,25%" gives 0.1 and 0.25. A
        // decimal point also splits, so "12.5" gives 0.12 and 0.05; use whole percentages.
        if (letter < '0' || letter > '9') letter = ' ';
    }
    std::vector<float> chances;
    for (const std::string& digits : SplitWords(text)) chances.push_back(ParseInt(digits).value_or(0) / 100.0f);
    return chances;
}

// Interprets the two sheet values according to the message. Text that does not parse falls back to
// 1 for the dialog count and 0 for the fire time. Other messages get null.
std::unique_ptr<MessageBaseData> ReadMessageData(EConditionMessage message, const std::string& value1,
                                                 const std::string& value2) {
    if (message == EConditionMessage::EDialog) {
        auto dialog = std::make_unique<DialogMessageData>();
        dialog->StartString = value1;
        dialog->Num = ParseInt(value2).value_or(1);
        return dialog;
    }
    if (message == EConditionMessage::EKeepOnFire) {
        auto fire = std::make_unique<FireMessageData>();
        fire->Time = ParseFloat(value1).value_or(0);
        return fire;
    }
    if (message == EConditionMessage::ERandomChangeGun) {
        auto change = std::make_unique<ChangeWeaponMessageData>();
        change->Chances = ParseChances(value1);
        return change;
    }
    return nullptr;
}

}  // namespace

ConditionStateManager& ConditionStateManager::GetInstance() {
    static ConditionStateManager instance;
    return instance;
}

void ConditionStateManager::InitConditionState(GameUnit& creature) {
    if (auto* robot = dynamic_cast<Robot*>(&creature)) {
        // Robot and enemy kinds may share numbers; GraphFor keeps them apart by unit type.
        const CreatureConditionInfo& graph = GraphFor(creature, static_cast<int>(robot->GetRobotType()));
        robot->mGraph = &graph;
        // All three nodes are dereferenced unchecked, so the robot's graph builder must have set
        // each of them.
        robot->SetState(*graph.mMoveState, Robot::MOVE_LAYER);
        robot->SetState(*graph.mInitState, Robot::ACTION_LAYER);
        robot->SetState(*graph.mMindState, Robot::MIND_LAYER);
    } else if (auto* enemy = dynamic_cast<Enemy*>(&creature)) {
        // Its first node is set by whoever places it.
        enemy->mGraph = &GraphFor(creature, static_cast<int>(enemy->EnemyType));
    } else {
        LogError("{} is neither an enemy nor an ally, and has no graph", creature.Name);
    }
}

const CreatureConditionInfo& ConditionStateManager::GraphFor(GameUnit& unit, int kind) {
    // Inserts an empty graph only if the pair is new, so a kind's builder runs once however many
    // units arrive.
    const auto [entry, isNew] = mConditionStateDic.try_emplace({static_cast<int>(unit.GameUnitType), kind});
    if (isNew) {
        // Must precede InitState, because the builder adds its nodes through CurrentGraph.
        mCurrentConditionInfo = &entry->second;
        InitState(unit);
    }
    return entry->second;
}

void ConditionStateManager::InitState(GameUnit& unit) {
    if (auto* robot = dynamic_cast<Robot*>(&unit)) {
        Robot::BuildGraph(*this, robot->GetRobotType());
    } else if (const auto build = EnemyFactory::GraphOf(dynamic_cast<Enemy&>(unit).EnemyType)) {
        build(*this);
    }
}

// Valid only once GraphFor has begun a graph; before that there is nothing to dereference.
CreatureConditionInfo& ConditionStateManager::CurrentGraph() { return *mCurrentConditionInfo; }

ConditionState& ConditionStateManager::CreateConditionState(GameUnitState& state, bool addToSwitchList) {
    auto& nodes = CurrentGraph().mAllConditionState;
    // The count is taken before the insertion, so the first node gets ID 1, as FindByID expects.
    // IDs are one byte, which limits a graph to 255 nodes. Each node has its own allocation, so
    // references handed out survive growth of the vector.
    ConditionState& node = *nodes.emplace_back(std::make_unique<ConditionState>(Count(nodes) + 1, state));
    // If a state is registered twice, emplace keeps the first node and FindByState never returns
    // the second.
    if (addToSwitchList) CurrentGraph().mStateDic.emplace(&state, &node);
    return node;
}

ConditionState& ConditionStateManager::CreateConditionState(GameUnitState& state, const char* tag) {
    // Left out of mStateDic, so several tagged nodes can wrap one state without competing in
    // FindByState.
    ConditionState& node = CreateConditionState(state, false);
    // On a duplicate the tag stays with the earlier node; the new one still exists and can be
    // found by its ID.
    if (!CurrentGraph().mStateTag.emplace(tag, &node).second) LogError("Duplicate tag: {}", tag);
    return node;
}

// Creation order fixes the IDs. Called first on a graph, this gives 1 to 7, with idle 2, chase 3
// and attack 4, so reordering changes the numbers sent in state messages. Only those three are
// returned for adding edges; the rest can be found by state.
CommonEnemyNodes ConditionStateManager::CreateCommonEnemyNodes() {
    CreateConditionState(Enemy::GRAVEBORN_STATE());
    ConditionState& idle = CreateConditionState(Enemy::IDLE_STATE());
    ConditionState& chase = CreateConditionState(Enemy::CATCHING_STATE());
    ConditionState& attack = CreateConditionState(Enemy::ATTACK_STATE());
    CreateConditionState(Enemy::GOTHIT_STATE());
    CreateConditionState(Enemy::DEAD_STATE());
    CreateConditionState(Enemy::FADE_OUT_STATE());
    return {idle, chase, attack};
}

std::unique_ptr<BaseCompareCondition> ConditionStateManager::CreateTriggerCompareCondition(int trigger) {
    const GameDataTable& sheet = GetSheet(DataFileName::ROBOT, DataSheetName::ROBOT_TRIGGER);
    std::unique_ptr<CDCompareCondition> test = ReadTrigger(sheet, trigger);
    constexpr float MORE_KILLS_THAN_ANY_BATTLE = 10000;
    // An unknown trigger still yields a usable test, one whose kill count is out of reach, so
    // callers need not handle null.
    if (!test) return std::make_unique<CDFloatCompareCondition>(Condition::HasKilledEnemy, MORE_KILLS_THAN_ANY_BATTLE);
    // The random test replaces IsTriggered and never asks the timer, so an interval would do
    // nothing for it.
    if (trigger != AT_RANDOM) {
        // The interval sits in the row's last cell: with five cells, that is column 4. Zero or
        // less leaves the test without a timer.
        const float interval = sheet.GetFloat(trigger - 1, sheet.GetRow(trigger - 1).Count() - 1);
        if (interval > 0) test->SetTimerInterval(interval);
    }
    return test;
}

std::unique_ptr<ConditionMessage> ConditionStateManager::CreateTriggerConditionMessage(int number,
                                                                                       const std::string& value1,
                                                                                       const std::string& value2) {
    // Accepts 1 to 9, the table's length. Any other number returns null, and an edge built from
    // that never activates.
    if (!HasIndex(MIND_MESSAGES, number - 1)) {
        LogError("CreateTriggerConditionMessage invalid value: {}", number);
        return nullptr;
    }
    const EConditionMessage message = MIND_MESSAGES[number - 1];
    return std::make_unique<ConditionMessage>(message, ReadMessageData(message, value1, value2));
}

}  // namespace zy
