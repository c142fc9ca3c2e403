/*
 * Keeps one level button in step with the player's progress and with the selection held by
 * MissionSelectUIScript. Init binds the button to a map and a level and works out its status,
 * which then decides its look, its sound and whether it can start. Selecting goes through the
 * parent map panel, which is told to cancel its level buttons before this one lights up and then
 * to show the mission's details.
 */
#include "game/menus/front/level_button_script.h"

#include "engine/core/fields.h"
#include "game/fx/audio_name.h"
#include "game/menus/front/front_support.h"
#include "game/menus/loadout/map_panel_script.h"
#include "game/menus/loadout/mission_select_ui_script.h"
#include "game/profile/user_state.h"
#include "gui/gui.h"

namespace zy {

namespace {

constexpr Vector3 BOSS_MARK_POSITION{0, -22, 0};
constexpr Vector3 SELECTED_BOSS_MARK_POSITION{0, -30, 0};

MissionSelectUIScript& Selection() { return *MissionSelectUIScript::m_Instance; }

}  // namespace

ZY_COMPONENT(LevelButtonScript);

void LevelButtonScript::Describe(Fields& f) {
    f("Background", Background).Required();
    f("Highlight", Highlight).Required();
    f("Number", Number).Required();
    f("BossMark", BossMark).Required();
}

void LevelButtonScript::Init(int mapId, int levelId, Ref<MapPanelScript> mapPanel) {
    m_MapID = mapId;
    m_LevelID = levelId;
    m_ParentMapPanel = mapPanel;
    Number->SetNumber(levelId);
    // The status has to be known before Select, which picks its sound by whether the level is
    // locked.
    CheckStatus();
    if (Selection().m_SeletecedMapID == mapId && Selection().m_SeletecedLevelID == levelId) Select();
    // A level that the player did not pick himself still takes two clicks.
    mIsHighLight = false;
}

// A map below the unlocked stage is open throughout, and the unlocked stage itself up to its
// unlocked sub-stage. With stage 3 and sub-stage 2, map 2 is open at each level, map 3 up to level
// 2, and map 4 not at all. A difficulty above the unlocked one closes everything.
bool LevelButtonScript::IsOpen() const {
    const UserState& profile = Front::Profile();
    const EDifficultMode mode = Selection().m_difficultMode;
    const int stage = profile.GetUnlockedStageId(mode);
    if (profile.GetUnlockedDifficultMode() < mode || stage < m_MapID) return false;
    return m_MapID < stage || profile.GetUnlockedSubStageId(mode) >= m_LevelID;
}

void LevelButtonScript::CheckStatus() {
    const bool isEndless = m_LevelID == Global::SURVIVAL_SUB_STAGE_ID;
    const bool isBoss = m_LevelID == Global::BOSS_SUB_STAGE_ID;
    const bool exists = m_MapID < Global::TOTAL_STAGE && m_LevelID < Global::TOTAL_SUB_STAGE;
    const bool isLocked = exists && !IsOpen();

    // Later lines win, so a locked boss or endless level counts as locked. The boss mark goes by
    // isBoss alone and stays on a locked boss.
    m_Status = LevelButtonStatus::Normal;
    if (isEndless) m_Status = LevelButtonStatus::Infinity;
    if (isBoss) m_Status = LevelButtonStatus::Boss;
    if (isLocked) m_Status = LevelButtonStatus::Locked;

    Background->SetSpriteName(isLocked ? "level_lock" : isEndless ? "any" : "level_n");
    Number->Owner().SetActive(!isLocked && !isEndless);
    BossMark->SetActive(isBoss);
}

void LevelButtonScript::OnClick() {
    if (Selection().m_SeletecedMapID != m_MapID) return;

    if (Selection().m_SeletecedLevelID == m_LevelID && mIsHighLight) {
        Front::PlaySound(AudioName::MENU_BOTTON_OK);
        if (!IsLocked()) return Selection().StartLevelOrOffer();
        // A locked level gives its message and then falls through to Select, which keeps it
        // highlighted.
        Selection().LockMsg();
    }
    Select();
}

void LevelButtonScript::Select() {
    Front::PlaySound(IsLocked() ? AudioName::MENU_BOTTON_CANCEL : AudioName::MENU_BOTTON_SELECT);
    Selection().m_SeletecedLevelID = m_LevelID;
    // The cancel comes before this button is lit, because a Cancel on it afterwards would take the
    // highlight off again.
    m_ParentMapPanel->CancelLevelButtons();
    mIsHighLight = true;
    Highlight->Owner().SetActive(true);
    BossMark->SetLocalPosition(SELECTED_BOSS_MARK_POSITION);
    m_ParentMapPanel->ResetMissionInfos(m_MapID, m_LevelID);
}

void LevelButtonScript::Cancel() {
    BossMark->SetLocalPosition(BOSS_MARK_POSITION);
    Highlight->Owner().SetActive(false);
    mIsHighLight = false;
}

}  // namespace zy
