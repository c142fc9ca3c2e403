// The levels, the player's way through them, and the equipment that it unlocks.
#include "game/profile/user_state.h"

#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/profile/level_config.h"
#include "game/skills/armor.h"
#include "game/weapons/weapon.h"

namespace zy {

namespace {

using enum EDifficultMode;
using LevelGrid = std::map<std::pair<int, int>, LevelConfig>;

// Stands for "no boss" in BossByte; a real boss is sent as its distance from SLASHER, so that
// distance has to stay clear of this value.
constexpr int NO_BOSS_BYTE = 100;

// Builds one grid from one sheet, keyed by the pair of stage and sub stage. When two rows carry
// the same pair, the later row replaces the earlier one.
LevelGrid ReadLevels(const char* sheetName) {
    // The enumerators are the column indexes themselves, from STAGE at 0 to BOTTOM at 11, so their
    // order has to match the order of columns in the sheet.
    enum Column { STAGE, SUB_STAGE, SCENE, MAP, STORY, SPAWN_POINT, DOOR, GRAVE, LEFT, TOP, RIGHT, BOTTOM };
    LevelGrid levels;
    const GameDataTable& sheet = GetSheet(DataFileName::LEVEL, sheetName);
    for (int row = 0; row < sheet.Count(); ++row) {
        levels[{sheet.GetInt(row, STAGE), sheet.GetInt(row, SUB_STAGE)}] = {
            .levelName = sheet.GetString(row, SCENE),
            .mapName = sheet.GetString(row, MAP),
            .locId = sheet.GetString(row, STORY),
            .spawnPointId = sheet.GetInt(row, SPAWN_POINT),
            .enemySpawnDoorId = sheet.GetInt(row, DOOR),
            .enemySpawnGraveId = sheet.GetInt(row, GRAVE),
            .topLeft = {sheet.GetFloat(row, LEFT), 0, sheet.GetFloat(row, TOP)},
            .bottomRight = {sheet.GetFloat(row, RIGHT), 0, sheet.GetFloat(row, BOTTOM)},
        };
    }
    return levels;
}

// Read from the sheets when the profile is set up, or when first asked for.
LevelGrid& CampaignLevelGrid() {
    static LevelGrid levels;
    return levels;
}

LevelGrid& VersusLevelGrid() {
    static LevelGrid levels;
    return levels;
}

const LevelGrid& CampaignLevels() {
    // An empty grid counts as not read yet. A sheet without rows leaves it empty and is therefore
    // read again on the next call.
    if (CampaignLevelGrid().empty()) CampaignLevelGrid() = ReadLevels("LevelName");
    return CampaignLevelGrid();
}

const LevelGrid& VersusLevels() {
    if (VersusLevelGrid().empty()) VersusLevelGrid() = ReadLevels("VS-LevelName");
    return VersusLevelGrid();
}

// The result points into the grid itself and is null for an unknown pair. InitLevelName assigns
// new grids, so a pointer must not be kept across that call.
const LevelConfig* FindLevel(const LevelGrid& levels, int stage, int subStage) {
    const auto found = levels.find({stage, subStage});
    return found == levels.end() ? nullptr : &found->second;
}

bool IsOnline() { return GameApp::GetInstance().GetGameMode().IsMultiPlayer(); }

// SLASHER gives 0 and the enemy types after it count up from there, so reordering EnemyType
// changes the values.
int BossByte(EnemyType boss) {
    return boss == EnemyType::NA ? NO_BOSS_BYTE : static_cast<int>(boss) - static_cast<int>(EnemyType::SLASHER);
}

// Writes straight to the given state. Unlike the public setters of UserState, it does not ask
// whether the unlock pack was bought.
void SetFrontier(MissionState& state, int stage, int subStage) {
    state.SetUnlockedStageId(stage);
    state.SetUnlockedSubStageId(subStage);
}

}  // namespace

// Reads both sheets even when the grids are already filled, which replaces their whole content.
void UserState::InitLevelName() {
    CampaignLevelGrid() = ReadLevels("LevelName");
    VersusLevelGrid() = ReadLevels("VS-LevelName");
}

const LevelConfig* UserState::GetLevelConfig(int stage, int subStage) const {
    return FindLevel(CampaignLevels(), stage, subStage);
}

// The versus sheet shares the column layout of the campaign sheet, but its second key is matched
// against a map id.
const LevelConfig* UserState::GetVSLevelConfig(int stage, int mapId) const {
    return FindLevel(VersusLevels(), stage, mapId);
}

// Looks in the campaign grid whatever the game mode is, and gives null when the selected pair has
// no row there.
const LevelConfig* UserState::GetCurrentLevelConfig() const {
    return GetLevelConfig(GetSelectedStageIndexGeneral(), GetSelectedSubStageIndex());
}

// A multiplayer game keeps its own stage and difficulty, apart from the offline choice in mFacts.
// The methods below that take no mode follow this switch through GetSelectedDifficultMode.
int UserState::GetSelectedStageIndexGeneral() const {
    return IsOnline() ? mSelectedNetIndex : mFacts.mSelectedStageIndex;
}

EDifficultMode UserState::GetSelectedDifficultMode() const {
    return IsOnline() ? mNetDifficultMode : mFacts.mSelectedDifficultMode;
}

int UserState::GetBoss1ByteType() const { return BossByte(Boss1Type); }

int UserState::GetBoss2ByteType() const { return BossByte(Boss2Type); }

// Only NORMAL and HEROIC have a mission state. For another mode the result is null, which the
// getters below turn into false or 0.
const MissionState* UserState::FindMissionState(EDifficultMode mode) const {
    if (mode == NORMAL) return &mNormalMissionState;
    return mode == HEROIC ? &mHeroicMissionState : nullptr;
}

// Returns a reference, so it has to name some state: each mode other than HEROIC ends up with the
// normal one.
MissionState& UserState::SelectedMissionState() {
    return GetSelectedDifficultMode() == HEROIC ? mHeroicMissionState : mNormalMissionState;
}

bool UserState::GetMissionStatus(int stage, int subStage, int mission, EDifficultMode mode) const {
    const MissionState* state = FindMissionState(mode);
    return state && state->GetMissionStatus(stage, subStage, mission);
}

void UserState::SetMissionStatus(int stage, int subStage, int mission, bool completed) {
    SelectedMissionState().SetMissionStatus(stage, subStage, mission, completed);
}

// Answers for the selected difficulty, so the result can change when the player goes online.
int UserState::GetUnlockedStageId() const { return GetUnlockedStageId(GetSelectedDifficultMode()); }

int UserState::GetUnlockedStageId(EDifficultMode mode) const {
    const MissionState* state = FindMissionState(mode);
    return state ? state->GetUnlockedStageId() : 0;
}

int UserState::GetUnlockedSubStageId() const { return GetUnlockedSubStageId(GetSelectedDifficultMode()); }

int UserState::GetUnlockedSubStageId(EDifficultMode mode) const {
    const MissionState* state = FindMissionState(mode);
    return state ? state->GetUnlockedSubStageId() : 0;
}

void UserState::SetUnlockedStageId(int stage) {
    // Once the unlock pack is bought, this setter and the next leave the frontier where it is.
    // SetFrontier is the way round that check for code that has to move it regardless.
    if (!GetUnlockPackBought()) SelectedMissionState().SetUnlockedStageId(stage);
}

void UserState::SetUnlockedSubStageId(int subStage) {
    if (!GetUnlockPackBought()) SelectedMissionState().SetUnlockedSubStageId(subStage);
}

// Can be called repeatedly: it only lifts equipment from locked to unlocked and never lowers a
// level or touches owned pieces.
void UserState::UnlockEquipsByLevel() {
    // A level is completed when it lies before the one that is open now.
    const auto isEarned = [this](const LevelID& level) {
        // Progress is taken from the difficulty that the level belongs to, not from the selected
        // one. Pairs compare by stage first, then by sub stage: with (2, 3) open, (1, 5) and (2,
        // 2) are earned, while (2, 3) itself is not.
        const std::pair<int, int> open{GetUnlockedStageId(level.Difficult), GetUnlockedSubStageId(level.Difficult)};
        // This comparison relies on EDifficultMode being declared from easy to hard, so that a
        // heroic level needs the heroic mode unlocked.
        return level.Difficult <= GetUnlockedDifficultMode() &&
               std::pair<int, int>(level.StageID, level.SubStageID) < open;
    };
    // Generic because weapons and armors both offer Level, SetLevel and UnlockLevel without a
    // shared type being needed here.
    const auto unlock = [&](auto& equipment) {
        if (equipment.Level() == Global::EQUIP_STATE_LOCKED && isEarned(equipment.UnlockLevel)) {
            equipment.SetLevel(Global::EQUIP_STATE_UNLOCKED);
        }
    };
    for (const auto& [id, weapon] : weaponList) unlock(*weapon);
    for (const auto& pieces : armorList) {
        for (const auto& armor : pieces) unlock(*armor);
    }
}

void UserState::UnlockAllLevel_Weapons_Equips() {
    // Opening the first sub stage of this stage makes all levels of the stages before it count as
    // completed in UnlockEquipsByLevel; levels from this point on do not.
    SetFrontier(mNormalMissionState, Global::TOTAL_ACTIVATED_STAGE, 1);
    SetFrontier(mHeroicMissionState, Global::TOTAL_ACTIVATED_STAGE, 1);
    SetUnlockedDifficultMode(HEROIC);
    // Has to come last, since it reads both frontiers and the unlocked difficulty set above.
    UnlockEquipsByLevel();
}

// The campaign once ended with the fourth stage. Its players go on to the fifth, and only they keep the heroic mode.
void UserState::RepairCampaignProgress() {
    using namespace Global;
    // Judged on the progress as stored, before the loop below can move the normal frontier into
    // the next stage.
    if (GetUnlockedStageId(NORMAL) <= IRREGULAR_STAGE_ID && GetUnlockedSubStageId(NORMAL) < BOSS_FINAL_SUB_STAGE_ID) {
        SetUnlockedDifficultMode(NORMAL);
        SetFrontier(mHeroicMissionState, 0, 0);
    }
    // A frontier on the last sub stage of the irregular stage moves to sub stage 1 of the
    // following stage. The new position no longer matches the test, so running this again changes
    // nothing.
    for (MissionState* state : {&mNormalMissionState, &mHeroicMissionState}) {
        if (state->GetUnlockedStageId() == IRREGULAR_STAGE_ID && state->GetUnlockedSubStageId() == TOTAL_SUB_STAGE) {
            SetFrontier(*state, IRREGULAR_STAGE_ID + 1, 1);
        }
    }
    // With the heroic mode unlocked, its earliest frontier is (0, 1), so a sub stage of 0 is
    // raised to 1. While the mode is locked, (0, 0) stays as it is.
    if (GetUnlockedDifficultMode() == HEROIC && GetUnlockedStageId(HEROIC) == 0 && GetUnlockedSubStageId(HEROIC) <= 1) {
        SetFrontier(mHeroicMissionState, 0, 1);
    }
}

}  // namespace zy
