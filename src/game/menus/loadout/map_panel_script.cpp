/*
 * Fills and moves the panel of one stage in the ring of maps. Init builds the picture and the
 * level buttons, and ResetMissionInfos later repaints the card for a level. The chosen level, the
 * difficulty and the progress of a drag are not kept here but in the MissionSelectUIScript
 * singleton, which the panels share. A pointer drag is handed to it and comes back as DragStart,
 * Dragging and DragStop calls on the panels of the ring. The partner button leads to the unlock
 * offer, to a question about registering or to the friend list.
 */
#include "game/menus/loadout/map_panel_script.h"

#include "base/log.h"
#include "engine/assets/resources.h"
#include "engine/core/fields.h"
#include "game/companions/zy_void_data_manager.h"
#include "game/companions/zy_void_material_info.h"
#include "game/frame/game_world.h"
#include "game/frame/localization_manager.h"
#include "game/frame/scene_name.h"
#include "game/menus/front/account_pages.h"
#include "game/menus/front/front_support.h"
#include "game/menus/front/level_button_script.h"
#include "game/menus/front/login_page_script.h"
#include "game/menus/loadout/mission_select_ui_script.h"
#include "game/missions/mission.h"
#include "game/missions/mission_manager.h"
#include "game/profile/achievement_state.h"
#include "game/profile/level_config.h"
#include "game/profile/user_state.h"
#include "game/services/service_settings.h"
#include "gui/gui.h"

namespace zy {
namespace {

using Front::Profile;

constexpr int FIRST_STORY_LEVEL = MissionSelectUIScript::FIRST_STORY_LEVEL;
constexpr const char* PICTURE_FOLDER = "UI/Common/MiniMaps/";
constexpr float PICTURE_SCALE = 0.5f;
constexpr float MATERIAL_HINT_SCALE = 0.8f;
constexpr Vector3 FRIEND_LIST_POSITION{0, -1000, 0};
constexpr Vector3 RECORD_RISE_ALONE{0, 54, 0};  // from under the partner page to the middle of its box

// Dereferences the singleton unchecked, so whatever calls this needs a live MissionSelectUIScript.
MissionSelectUIScript& Selection() { return *MissionSelectUIScript::m_Instance; }
bool IsHeroic() { return Selection().m_difficultMode == EDifficultMode::HEROIC; }

// Counts the stars of the selected difficulty only. The boss levels lie outside the range and add
// nothing, and a mission that is not found counts as a star not won.
int CountStars(int stage) {
    int stars = 0;
    for (int level = FIRST_STORY_LEVEL; level < Global::BOSS_SUB_STAGE_ID; level++) {
        for (int index = 0; index < Global::MISSION_SIZE; index++) {
            const Ref<Mission> mission =
                MissionManager::GetInstance().GetMission(stage, level, index, Selection().m_difficultMode);
            if (mission && mission->IsComplete()) stars++;
        }
    }
    return stars;
}

// Won, next to be played, or still to come.
const char* ProgressMark(int stage, int level) {
    const MissionState& progress = IsHeroic() ? Profile().GetHeroicMissionState() : Profile().GetNormalMissionState();
    const std::pair chosen{stage, level};
    const std::pair reached{progress.GetUnlockedStageId(), progress.GetUnlockedSubStageId()};
    // Pairs compare by stage first and by level only within the same stage. With {2, 3} reached,
    // {1, 5} is "clear", {2, 3} is "new" and {2, 4} is "clear1".
    return chosen < reached ? "clear" : chosen == reached ? "new" : "clear1";
}

}  // namespace

ZY_COMPONENT(MapPanelScript);

// The final boss's own sub-stage is the boss level that leads to it.
std::string MapPanelScript::LevelTitle(int stage, int level) {
    const std::string name = level == Global::SURVIVAL_SUB_STAGE_ID ? Localize("LOC_MISSION_STAGE_EXPLORE")
                             : level >= Global::BOSS_SUB_STAGE_ID   ? Localize("LOC_MISSION_STAGE_BOSS")
                                                                    : std::to_string(level);
    // The stage counts from 0 and is shown from 1, while a story level is shown as it is: stage 2,
    // level 3 ends in "3 - 3".
    return Localize("LOC_MISSION_STAGE") + " " + std::to_string(stage + 1) + " - " + name;
}

void MapPanelScript::Describe(Fields& f) {
    f("m_Panel", m_Panel).Required();
    f("m_TweenTransform", m_TweenTransform).Required();
    f("m_PanelTweenAlpha", m_PanelTweenAlpha).Required();
    f("m_MapSpriteTweenAlpha", m_MapSpriteTweenAlpha).Required();
    f("m_LevelButtonsObj", m_LevelButtonsObj).Required();
    f("m_LevelButtonsTemplate", m_LevelButtonsTemplate).Required();
    f("StatusSprite", StatusSprite).Required();
    f("StageName", StageName).Required();
    f("m_TitleLabel", m_TitleLabel).Required();
    f("m_StoryLabel", m_StoryLabel).Required();
    f("StarCount", StarCount).Required();
    f("Objectives", Objectives).Required();
    f("DifficultySelection", DifficultySelection).Required();
    f("SummonPartnerPage", SummonPartnerPage).Required();
    f("OfflinePartnerButton", OfflinePartnerButton);
    f("OnlineLobbyButton", OnlineLobbyButton);
    f("OfflinePartnerHighlight", OfflinePartnerHighlight);
    f("OnlineLobbyHighlight", OnlineLobbyHighlight);
    f("BestRecordInfo", BestRecordInfo).Required();
    f("BestRecordValue", BestRecordValue).Required();
    f("LevelTotalRewardObj", LevelTotalRewardObj).Required();
    f("LevelRewardLabel", LevelRewardLabel).Required();
    f("GoldHintObject", GoldHintObject).Required();
    f("GoldHintTemplate", GoldHintTemplate).Required();
    // Optional, unlike the gold hint, so ClearHints and ResetMissionInfos test it first. A
    // template that has it needs MaterialHintTemplate as well, which ShowMaterialHint dereferences
    // untested.
    f("MaterialHintObject", MaterialHintObject);
    f("MaterialHintTemplate", MaterialHintTemplate);
}

// Stage ids count from 0, so the total is itself the first id not yet open: with 5 activated
// stages, 0 to 4 can be played.
bool MapPanelScript::IsComingSoon() const { return m_MapID >= Global::TOTAL_ACTIVATED_STAGE; }

// m_MapID is set first because CreatePicture and IsComingSoon read it. A stage still to come gets
// its picture and a title but no level buttons, so ChosenLevelButton returns null for it and
// SelectLevelButton does nothing.
void MapPanelScript::Init(int mapID) {
    m_MapID = mapID;
    gui::BindClick(*this, &MapPanelScript::OnButtonClick, {OfflinePartnerButton, OnlineLobbyButton});
    gui::BindPress(*this, &MapPanelScript::OnButtonPressed, {OfflinePartnerButton, OnlineLobbyButton});
    CreatePicture();
    if (IsComingSoon()) return m_TitleLabel->SetText("Coming Soon...");

    StageName->SetKey("LOC_STAGE_TITLE_" + std::to_string(mapID + 1));
    // The grid and the list are emptied together, so that a repeated Init leaves neither doubled
    // buttons nor references to destroyed ones.
    gui::DestroyChildren(m_LevelButtonsObj->Owner());
    m_LevelButtons.clear();
    // A button's index must equal its sub-stage, as ChosenLevelButton looks it up by level;
    // leaving one out here would shift those after it. The final boss's sub-stage is the excluded
    // end and gets no button.
    for (int level = 0; level < Global::BOSS_FINAL_SUB_STAGE_ID; level++) {
        const Ref<Object> button = gui::AddCell(*m_LevelButtonsTemplate, m_LevelButtonsObj->Owner());
        button->SetName("Level" + std::to_string(level));
        m_LevelButtons.push_back(button->GetComponent<LevelButtonScript>());
        m_LevelButtons.back()->Init(mapID, level, *this);
    }
    m_LevelButtonsObj->Reposition();
}

// The picture is named by the map of the stage's first story level. If no such template loads, the
// name is made from the stage number: m_MapID 2 falls back to "UI/Common/MiniMaps/stage3".
void MapPanelScript::CreatePicture() {
    const LevelConfig* config = Profile().GetLevelConfig(m_MapID, FIRST_STORY_LEVEL);
    std::string path = PICTURE_FOLDER + (config ? config->mapName : "");
    if (!Resources::TryLoadTemplate(path)) path = PICTURE_FOLDER + std::string("stage") + std::to_string(m_MapID + 1);
    DestroyNow(m_MapImage);
    // Its parent is the object of the picture's own fade, which runs apart from that of the panel.
    m_MapImage = Instantiate(path, m_MapSpriteTweenAlpha->Owner());
    m_MapImage->SetLocalPose({}, {}, Vector3::ONE * PICTURE_SCALE);
}

void MapPanelScript::CancelLevelButtons() {
    for (const Ref<LevelButtonScript>& button : m_LevelButtons) button->Cancel();
}

// The level comes from the shared selection, not from this panel, so the answer is meaningful for
// the panel in front. The range test covers -1, which stands for no choice, as well as the final
// boss's sub-stage. std::ssize is signed, so -1 compares as expected.
Ref<LevelButtonScript> MapPanelScript::ChosenLevelButton() const {
    const int level = Selection().m_SeletecedLevelID;
    return level >= 0 && level < std::ssize(m_LevelButtons) ? m_LevelButtons[level] : nullptr;
}

// Goes through the button's own OnClick, so a choice made by code takes the same path as one made
// by the player.
void MapPanelScript::SelectLevelButton() {
    if (const Ref<LevelButtonScript> button = ChosenLevelButton()) button->OnClick();
}

// Keeps the existing buttons and runs Init on each again with the level id it already had.
// ChangeDifficulty gets here for each open stage, through RefreshMapPanels.
void MapPanelScript::RefreshLevels() {
    CancelLevelButtons();
    for (const Ref<LevelButtonScript>& button : m_LevelButtons) button->Init(m_MapID, button->m_LevelID, *this);
}

// Both values must be stored before the refresh, which reads them for the whole ring. The level
// goes back to the first story level, whatever was chosen in the other campaign.
void MapPanelScript::ChangeDifficulty(EDifficultMode diffMode) {
    Selection().m_difficultMode = diffMode;
    Selection().m_SeletecedLevelID = FIRST_STORY_LEVEL;
    Selection().RefreshMapPanels();
}

// The arguments must match the shared selection: the stars, objectives and records are looked up
// by its difficulty, and Objectives takes the level from it too, not from subStageID.
void MapPanelScript::ResetMissionInfos(int stageID, int subStageID) {
    const bool isEndless = subStageID == Global::SURVIVAL_SUB_STAGE_ID;
    const bool isStory = !isEndless && subStageID != Global::BOSS_SUB_STAGE_ID;
    StarCount->SetNumber(CountStars(stageID));
    m_TitleLabel->SetText(LevelTitle(stageID, subStageID));
    if (const LevelConfig* config = Profile().GetLevelConfig(stageID, subStageID)) m_StoryLabel->SetKey(config->locId);
    // A friend is called through the account service: with none named, no friend can come, so the card offers none
    // and its start is the plain one, not a choice to go alone.
    const bool offersPartner = !isStory && ServiceSettings::HasAccountService();
    Selection().m_OKLabel->SetKey(offersPartner ? "LOC_BUTTON_SOLO_2" : "LOC_BUTTON_SOLO_1");

    Objectives->Owner().SetActive(isStory);
    SummonPartnerPage->SetActive(offersPartner);
    // A boss level's box holds the partner page alone: with none to offer it would stand empty.
    Objectives->Owner().Parent()->SetActive(isStory || isEndless || offersPartner);
    // Must come before the two reads of GetAllStarReward, since it computes that value. On other
    // levels the value is left from an earlier story level, which is why the reward object is also
    // tied to isStory.
    if (isStory) Objectives->SetMissionDescription(stageID);
    LevelTotalRewardObj->SetActive(isStory && Objectives->GetAllStarReward() > 0);
    LevelRewardLabel->SetNumber(Objectives->GetAllStarReward());

    const AchievementState& records = *Profile().Achievement;
    BestRecordInfo->SetActive(isEndless);
    // The template's place is remembered once, before the first shift, and each later position is
    // worked out from it. Adding to the current position instead would lift the record by another
    // 54 on every call.
    if (!mRecordPlace) mRecordPlace = BestRecordInfo->LocalPosition();
    BestRecordInfo->SetLocalPosition(*mRecordPlace + (offersPartner ? Vector3::ZERO : RECORD_RISE_ALONE));
    if (const Ref<Object> divider = BestRecordInfo->Find("Divider")) divider->SetActive(offersPartner);
    // The kill records are indexed by stage, with a separate set for the heroic campaign. The
    // number is filled in for each kind of level, but only an endless one shows it.
    BestRecordValue->SetNumber((IsHeroic() ? records.GetHeroInfiniteKills() : records.GetInfiniteKills())[stageID]);
    StatusSprite->Owner().SetActive(!isEndless);
    StatusSprite->SetSpriteName(ProgressMark(stageID, subStageID));

    // Both hints are cleared for each level: the Show methods only add cells, so going from one
    // endless level to another would pile them up, and other levels must show none.
    ClearGoldHint();
    ClearMaterialHint();
    if (isEndless) ShowGoldHint(stageID);
    if (isEndless && MaterialHintObject) ShowMaterialHint(stageID, subStageID);
}

namespace {

// Accepts null, which lets ClearMaterialHint be called on a panel that has no material hint.
void ClearHints(const Ref<gui::Grid>& hints) {
    if (!hints) return;
    gui::DestroyChildren(hints->Owner());
    hints->Owner().SetActive(false);
}

}  // namespace

void MapPanelScript::ClearGoldHint() { ClearHints(GoldHintObject); }

void MapPanelScript::ClearMaterialHint() { ClearHints(MaterialHintObject); }

void MapPanelScript::ShowGoldHint(int stageID) {
    // Integer division adds a coin every second stage. In the normal campaign stages 0 and 1 show
    // 1 coin, stages 2 and 3 show 2.
    const int coins = IsHeroic() ? (stageID + Global::IRREGULAR_STAGE_ID + 4) / 2 : stageID / 2 + 1;
    GoldHintObject->Owner().SetActive(true);
    for (int coin = 0; coin < coins; coin++) gui::AddCell(*GoldHintTemplate, GoldHintObject->Owner());
    GoldHintObject->Reposition();
}

void MapPanelScript::ShowMaterialHint(int stageID, int subStageID) {
    MaterialHintObject->Owner().SetActive(true);
    // The drops are asked for with the stage counted from 1, unlike the ids used elsewhere in this
    // class.
    for (const int id : ZyVoidDataManager::GetMaterialDrops(Selection().m_difficultMode, stageID + 1, subStageID)) {
        Log("material id : " + std::to_string(id));
        const Ref<Object> cell = gui::AddCell(*MaterialHintTemplate, MaterialHintObject->Owner());
        cell->SetLocalScale(Vector3::ONE * MATERIAL_HINT_SCALE);
        // The cell template must carry this component, as the result is dereferenced without a
        // test.
        ZyVoidMaterialInfo& material = *cell->GetComponent<ZyVoidMaterialInfo>();
        material.info->Owner().SetActive(false);
        material.materialId = id;
        material.Rarity->SetSpriteName(ZyVoidDataManager::GetMaterialRarityName(id));
        material.Icon->SetSpriteName(ZyVoidDataManager::GetMaterialIconName(id));
    }
    MaterialHintObject->Reposition();
}

// Depth 1 against 0 puts the front panel above its neighbours. Only its hit box is on, so a press
// elsewhere cannot start a drag. A stage still to come has no levels, hence no difficulty switch
// even in front.
void MapPanelScript::SetInFront(bool inFront) {
    m_Panel->depth = inFront ? 1 : 0;
    gui::SetHitBoxEnabled(Owner(), inFront);
    DifficultySelection->Owner().SetActive(inFront && !IsComingSoon());
}

float MapPanelScript::Opacity() const { return m_Panel->alpha; }

void MapPanelScript::SetOpacity(float alpha) {
    // A fade still running would go on writing its own alpha over the one set here.
    m_PanelTweenAlpha->SetEnabled(false);
    m_Panel->alpha = alpha;
}

void MapPanelScript::SetAlphas(float alpha) {
    SetOpacity(alpha);
    m_MapSpriteTweenAlpha->SetFactor(alpha);
}

void MapPanelScript::ShowPicture() {
    m_MapSpriteTweenAlpha->SetEnabled(false);
    m_MapSpriteTweenAlpha->SetFactor(1);
}

void MapPanelScript::SetTweenAlphaAtStart(float delay, float alpha) {
    // Only the panel's end value is set; the picture keeps the end that its tween already has. The
    // delay is the same for both.
    m_PanelTweenAlpha->to = alpha;
    for (const Ref<gui::TweenAlpha>& fade : {m_PanelTweenAlpha, m_MapSpriteTweenAlpha}) {
        fade->delay = delay;
        fade->Replay();
    }
}

// The tween is disabled so that time does not move the panel: its place follows only the factor
// given to Dragging. Linear easing keeps equal finger travel equal to equal movement along the
// path.
void MapPanelScript::DragStart(Object& from, Object& to, float factor) {
    m_TweenTransform->from = from;
    m_TweenTransform->to = to;
    m_TweenTransform->ease = gui::Ease::Linear;
    m_TweenTransform->SetEnabled(false);
    Dragging(factor);
}

void MapPanelScript::Dragging(float factor) { m_TweenTransform->SetFactor(factor); }

// Hands the panel back to the clock: Replay runs the tween to the resting place by itself, with
// Ease::Out in place of the linear one.
void MapPanelScript::DragStop(Object& place) {
    m_TweenTransform->from = nullptr;
    m_TweenTransform->to = place;
    m_TweenTransform->ease = gui::Ease::Out;
    m_TweenTransform->Replay();
}

// A press without movement passes through both calls as well. The factor then stays at 0.5, and
// the ring settles back on the same stage.
void MapPanelScript::OnPress(bool pressed) {
    if (pressed) {
        Selection().DragStart();
    } else {
        Selection().DragStop();
    }
}

// Only sideways travel turns the ring. The division turns screen pixels into page units: at a
// pixel scale of 2, 100 pixels count as 50.
void MapPanelScript::OnDrag(Vector2 screenDelta) { Selection().Dragging(screenDelta.x / gui::Root::PixelScale()); }

void MapPanelScript::OnButtonClick(Ref<Object> button) {
    const Ref<LevelButtonScript> level = ChosenLevelButton();
    if (button != OfflinePartnerButton || !level) return;
    // The order matters: a locked level brings the unlock offer whether or not he is logged in,
    // and the friend list opens only for a player who passes both tests.
    if (level->IsLocked()) {
        Selection().LockMsg();
    } else if (!Profile().HasLoginOnline()) {
        // With no account service there is nothing to register with: he hears that at once, not after a question.
        if (!Front::RequireOnlinePlay()) return;
        // The answer comes back to OnMsgButtonClick, which knows this question by its event id.
        // LockMsg differs: it names MissionSelectUIScript as the listener.
        UIMsgBox::GetInstance()->ShowMessage(this, Localize("LOC_MESSEGE_2"), UIMsgBox::TYPE_REGISTER,
                                             UIMsgBox::EVENT_ACCOUNT_NOT_REGIST);
    } else if (const Ref<Object> friends = Instantiate(FriendUI::TEMPLATE_PATH, FRIEND_LIST_POSITION)) {
        friends->GetComponent<FriendUI>()->SetForOfflineSummon();
    }
}

void MapPanelScript::OnButtonPressed(Ref<Object> button, bool pressed) {
    const Ref<Object> highlight = button == OfflinePartnerButton ? OfflinePartnerHighlight : OnlineLobbyHighlight;
    if (highlight) highlight->SetActive(pressed);
}

// Either answer closes the box, but only Ok goes on to register. Messages with another event id
// are left alone.
void MapPanelScript::OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) {
    if (whichMsg.EventId != UIMsgBox::EVENT_ACCOUNT_NOT_REGIST) return;
    UIMsgBox::GetInstance()->CloseMessage();
    if (buttonId != UIMsg::UIMsgButton::Ok) return;
    // The title would only drop the registration that no server can take: he hears it here, by his level.
    if (!Front::AccountServiceAnswers()) return;
    // Static, so it outlives this page; it is set before the menu level is loaded so that the
    // login page can find it.
    LoginPageScript::mTurnToRegister = true;
    GameWorld::LoadLevel(SceneName::MAIN_MENU, ELevelType::MENU);
}

}  // namespace zy
