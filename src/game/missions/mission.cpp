/*
 * Loads a goal's texts, limits and rewards, and runs it through a level. LevelStart resets the
 * state and fires trigger 0; each later TriggerAction fires the next number, and the two reserved
 * numbers belong to success and failure. Sheets are picked by DifficultMode and Type, so both must
 * be set before a mission loads its parameters. SucceedIf moves mProcess out of NORMAL once the
 * goal is met.
 */
#include "game/missions/mission.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "game/enemies/enemy_spawn_script.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/localization_manager.h"
#include "game/fx/audio_manager.h"
#include "game/fx/audio_name.h"
#include "game/missions/actions/enemy_actions.h"
#include "game/missions/mission_context.h"
#include "game/missions/mission_manager.h"
#include "game/missions/sheet_row.h"
#include "game/player/input_controller.h"
#include "game/player/local_player.h"
#include "game/profile/user_state.h"

namespace zy {

using namespace Missions;

// The same row number is used in the overall sheet and in both reward sheets, so the three must
// keep their rows in step. Both sets of rewards are loaded, whatever DifficultMode is, because
// GetRewardCash and GetRewardMithril can be asked for either.
void Mission::LoadConfig(int row) {
    const SheetRow overall(Sheet(DataSheetName::MISSION_OVERALL), row);
    ID = overall.Int(0);
    IsMainMission = overall.Bool(2);
    TimeLimitation = overall.Int(3);
    SummaryText = LocalizationManager::GetInstance().GetString(overall.Text(4), overall.Has(5) ? overall.Int(5) : 0);

    const SheetRow normal(GetSheet(DataFileName::MISSION_REWARDS, DataSheetName::MISSION_REWARDS), row);
    mGoldReward = normal.Int(1);
    mMithrilReward = normal.Int(2);
    const SheetRow heroic(GetSheet(DataFileName::MISSION_REWARDS_HEROIC, DataSheetName::MISSION_REWARDS), row);
    mGoldReward_Heroic = heroic.Int(1);
    mMithrilReward_Heroic = heroic.Int(2);
}

void Mission::LevelStart() {
    mProcess = EMissionProcess::NORMAL;
    mIsBossAppeared = false;
    mActionCounter = 0;
    mStartTime = Time::Now();
    MissionManager::GetInstance().SetLastRefreshTime();
    if (Soldier()) Soldier()->inputController->ResetJoystickControlTime();
    // Every action is made ready, those for success and failure too, before trigger 0 fires below
    // and may queue some of them.
    for (const auto& [trigger, actions] : mActionDictionary) {
        for (const auto& action : actions) action->LevelStart();
    }
    TriggerAction();
}

void Mission::ReFreshMissionTarget() { MissionManager::GetInstance().SetLastRefreshTime(); }

int Mission::GetRewardCash() const { return GetRewardCash(Profile().GetSelectedDifficultMode()); }
int Mission::GetRewardMithril() const { return GetRewardMithril(Profile().GetSelectedDifficultMode()); }

int Mission::GetRewardCash(EDifficultMode mode) const {
    return mode == EDifficultMode::HEROIC ? mGoldReward_Heroic : mGoldReward;
}

int Mission::GetRewardMithril(EDifficultMode mode) const {
    return mode == EDifficultMode::HEROIC ? mMithrilReward_Heroic : mMithrilReward;
}

// Replaces the whole set. It has to be in place before LevelStart, which prepares the actions and
// fires the first trigger.
void Mission::AddMissionActions(Actions actions) { mActionDictionary = std::move(actions); }

void Mission::TriggerAction() {
    if (const Ref<EnemySpawnScript> spawner = EnemySpawnScript::Instance()) spawner->ClearEventEnemy();
    // Counted before the check below, so a reserved number is used up and later calls go on past
    // it.
    const int trigger = mActionCounter++;
    // A long battle can count up to these, but they belong to its end.
    if (trigger == SUCCESS_ACTION_ID || trigger == FAIL_ACTION_ID) return;
    for (const auto& action : mActionDictionary.Get(trigger)) {
        const Ref<AudioManager> audio = AudioManager::GetInstance();
        if (audio && action->Type == MissionActionType::ACT_DIALOG) audio->PlaySound(AudioName::MENU_MISSION_DIALOGUE);
        action->OnTrigger();
    }
}

void Mission::TriggerSuccessAction() { StartActions(SUCCESS_ACTION_ID); }
void Mission::TriggerFailAction() { StartActions(FAIL_ACTION_ID); }

// Starts the actions at once, without the manager's queue, so their Delay plays no part here.
void Mission::StartActions(int trigger) {
    for (const auto& action : mActionDictionary.Get(trigger)) action->StartAction();
}

std::vector<EnemyType> Mission::GetBossTypeList() const {
    std::vector<EnemyType> types;
    for (const auto& [trigger, actions] : mActionDictionary) {
        for (const auto& action : actions) {
            const auto* boss = dynamic_cast<const MissionActionBoss*>(action.get());
            // Each type is listed once, in the order in which the actions first name it.
            if (boss && !Contains(types, boss->BossType())) types.push_back(boss->BossType());
        }
    }
    return types;
}

const GameDataTable& Mission::Sheet(const std::string& name) const {
    const bool heroic = DifficultMode == EDifficultMode::HEROIC;
    return GetSheet(heroic ? DataFileName::MISSION_LIST_HEROIC : DataFileName::MISSION_LIST, name);
}

const GameDataTable& Mission::GetDataTable() const { return Sheet(EnumName(Type)); }
const GameDataTable& Mission::GetRobotTable() const { return Sheet(DataSheetName::ROBOT_PROPERTY); }
std::optional<SheetRow> Mission::ParameterRow() const { return SheetRow::First(GetDataTable(), ID); }

// A settled mission keeps its result: a goal met after a failure changes nothing.
EMissionProcess Mission::SucceedIf(bool met) {
    if (IsOpen() && met) mProcess = EMissionProcess::SUCCESS;
    return mProcess;
}

// LevelStart has already fired one trigger, so the counter stands at 1 when play begins. With a
// total of 20 in 8 steps the marks are 2, 5, 7, 10 and so on. Multiplying before dividing matters:
// 20 / 8 taken first would drop the half and give 2, 4, 6.
int Mission::NextTriggerAt(int total, int steps) const { return steps == 0 ? 0 : mActionCounter * total / steps; }

// A limit of 300 seconds shared among 4 targets gives 75 for each. Without a limit or targets the
// default interval stays.
void Mission::ShareTimeAmong(int targets) {
    if (TimeLimitation > 0 && targets > 0) mMissionRefreshInterval = static_cast<float>(TimeLimitation) / targets;
}

float Mission::Elapsed() const { return Time::Now() - mStartTime; }

std::string Mission::SummaryWith(const std::string& tally) const {
    return fmt::format("{} [e4ce00]({})[-]", SummaryText, tally);
}

// A tally stops at its goal: what was done between reaching it and the check that settles the mission still counts,
// but "3 / 1" is no figure to show.
std::string Mission::SummaryWith(int count, int target) const {
    return SummaryWith(fmt::format("{} / {}", std::min(count, target), target));
}

}  // namespace zy
