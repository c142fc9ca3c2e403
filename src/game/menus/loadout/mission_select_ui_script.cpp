/*
 * Holds the choice of stage, level and difficulty, turns the ring of map panels and starts the
 * chosen level. Init makes a panel and a bar for each stage, and CalcMapPanelsPosition then names
 * the five panels around the choice, on which the fades, drags and turns work. Update holds the
 * opening fade back until the loading page is done and keeps the start button in step with the
 * level's lock. A press on start runs through ClickObject and StartLevelOrOffer, and reaches
 * OKClicked, which saves the choice and loads the level, when no offer comes first.
 */
#include "game/menus/loadout/mission_select_ui_script.h"

#include "base/log.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "game/companions/zy_void_data_manager.h"
#include "game/frame/data_names.h"
#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/game_world.h"
#include "game/frame/global_data.h"
#include "game/frame/localization_manager.h"
#include "game/fx/audio_name.h"
#include "game/fx/menu_music_script.h"
#include "game/menus/front/front_support.h"
#include "game/menus/front/level_button_script.h"
#include "game/menus/front/loading_ui_script.h"
#include "game/menus/loadout/map_panel_script.h"
#include "game/missions/mission.h"
#include "game/missions/mission_manager.h"
#include "game/profile/level_config.h"
#include "game/profile/user_state.h"
#include "game/shop/iap_script.h"
#include "game/shop/store_support.h"
#include "gui/gui.h"

namespace zy {
namespace {

using Front::Profile;

// A drag's factor starts in the middle. Let go beyond a quarter either way, the ring turns on.
constexpr float AT_REST = 0.5f;
constexpr float TURN_THRESHOLD = 0.25f;
constexpr float FADE_IN_STEP_SECONDS = 0.25f;
constexpr Color LOCKED_START_COLOR = Color::FromHex(0x8fb4c9);  // the skin's dim text

// No loading page at all counts as not loading, so the opening fade does not wait for one.
bool IsLoading() { return LoadingUIScript::mInstance && LoadingUIScript::mInstance->IsLoading(); }

Mode PlayModeOf(int levelID) {
    switch (levelID) {
        case Global::SURVIVAL_SUB_STAGE_ID: return Mode::Survival;
        case Global::BOSS_SUB_STAGE_ID: return Mode::Boss;
        case Global::BOSS_FINAL_SUB_STAGE_ID: return Mode::BOSS_FINAL;
        default: return Mode::CamPain;
    }
}

// Stage 1, level 6 is "0106".
std::string LevelCode(int mapID, int levelID) {
    // The stage is raised by one but the level is not, so "0106" comes from mapID 0 and levelID 6.
    // From 10 on no zero is added.
    const auto twoDigits = [](int number) { return (number < 10 ? "0" : "") + std::to_string(number); };
    return twoDigits(mapID + 1) + twoDigits(levelID);
}

// FindTip compares these codes whole with the first column of the tip sheet, so they must match it
// letter for letter; a spelling changed only here would find no tip.
const char* MissionCode(MissionType type) {
    switch (type) {
        case MissionType::DESTINATION: return "SP.Destination";
        case MissionType::PROTECTION: return "SP.Protect";
        case MissionType::KILL_ENEMIES_AREA: return "SP.KillArea";
        case MissionType::CHARGE_DESTROY: return "SP.ChageDestory";
        case MissionType::SURVIVAL: return "SP.Suvival";
        case MissionType::EXPLOSION_KILL_ENEMY: return "SP.Explosion";
        default: return "";
    }
}

// Column 0 holds the code and column 1 the tip. The first matching row wins, and no match gives an
// empty string, which ShowLoadingPage takes as the sign to try the next source.
std::string FindTip(const char* sheetName, const std::string& code) {
    const GameDataTable& sheet = GetSheet(DataFileName::TIP_LIST, sheetName);
    for (int row = 0; row < sheet.Count(); row++) {
        if (sheet.GetString(row, 0) == code) return sheet.GetString(row, 1);
    }
    return {};
}

}  // namespace

ZY_COMPONENT(MissionSelectUIScript);

void MissionSelectUIScript::Describe(Fields& f) {
    f("Slide", Slide).Required();
    f("PanelFrontPosition", PanelFrontPosition).Required();
    f("PanelLeftPosition", PanelLeftPosition).Required();
    f("PanelRightPosition", PanelRightPosition).Required();
    f("PanelBackPosition", PanelBackPosition).Required();
    f("LeftAntiClockwisePosition", LeftAntiClockwisePosition).Required();
    f("FrontClockwisePosition", FrontClockwisePosition).Required();
    f("FrontAntiClockwisePosition", FrontAntiClockwisePosition).Required();
    f("MapsPosition", MapsPosition).Required();
    f("MoneyStatusObj", MoneyStatusObj);
    f("m_MapsObj", m_MapsObj).Required();
    f("m_MapPanelTemplate", m_MapPanelTemplate).Required();
    f("m_MapBarsObj", m_MapBarsObj).Required();
    f("m_MapBarTemplate", m_MapBarTemplate).Required();
    f("m_OKButton", m_OKButton).Required();
    f("m_OKLabel", m_OKLabel).Required();
    f("PreviousButton", PreviousButton);
    f("NextButton", NextButton);
    f("Controls", Controls);
    f("m_DragSpeed", m_DragSpeed);
    f("NotFrontPanelAlpha", NotFrontPanelAlpha);
}

void MissionSelectUIScript::OnCreate() { m_Instance = *this; }

void MissionSelectUIScript::OnDestroy() {
    // Cleared only if it still points here: a newer page may have registered itself before this
    // one was destroyed, and must not be lost.
    if (m_Instance == Ref<MissionSelectUIScript>(*this)) m_Instance = nullptr;
}

void MissionSelectUIScript::Start() {
    // The shop's script is created before it is needed; OnMsgButtonClick opens its pages through
    // IapScript::mInstance when the unlock offer is accepted.
    IapScript::CreateHidden();
    Init();
}

void MissionSelectUIScript::Init() {
    m_MapsObj->SetLocalPosition(MapsPosition->LocalPosition());
    m_SeletecedMapID = Profile().GetSelectedStageIndex();
    // The boss's arena has no button: it is reached through the level before it.
    m_SeletecedLevelID = std::min(Profile().GetSelectedSubStageIndex(), Global::BOSS_SUB_STAGE_ID);
    m_difficultMode = Profile().GetSelectedDifficultMode();

    // Panels and bars are added in stage order, so their index is the map id. PanelBesideChoice
    // and the bar update in CalcMapPanelsPosition depend on that. Stages still to come get a panel
    // as well.
    for (int mapID = 0; mapID < Global::TOTAL_STAGE; mapID++) {
        m_MapPanels.push_back(gui::AddCell(*m_MapPanelTemplate, *m_MapsObj)->GetComponent<MapPanelScript>());
        m_MapPanels.back()->Init(mapID);
        m_MapBars.push_back(gui::AddCell(*m_MapBarTemplate, m_MapBarsObj->Owner())->GetComponent<gui::Sprite>());
    }
    m_MapBarsObj->Reposition();
    // At opening there is no swing to carry the panels round, so they are put at their rotations
    // at once.
    CalcMapPanelsPosition(true);
    // Must follow CalcMapPanelsPosition, which gives the visible panels their resting opacity; 0
    // is where the opening fade begins.
    for (const Ref<MapPanelScript>& panel : m_MapPanels) panel->SetAlphas(0);
    if (Controls) Controls->SetFactor(0);
    // With the loading page still up, the fade is left to Update, which starts it once loading
    // ends.
    if (!IsLoading()) StartTweenAlpha();
    gui::BindClick(*this, &MissionSelectUIScript::ClickObject, {m_OKButton, PreviousButton, NextButton});
}

void MissionSelectUIScript::Update() {
    if (!m_IsStartTweenPlayed) {
        if (!IsLoading()) StartTweenAlpha();
    } else if (!m_IsStartTweenFinised && m_PanelCenter->Opacity() >= 1) {
        // Reached once, when the centre has faded in. Only three panels are given a fade, so the
        // pictures of the others are still at 0 from Init. They can be shown now, as the opacity
        // of their panels keeps them hidden until the ring turns.
        for (const Ref<MapPanelScript>& panel : m_MapPanels) panel->ShowPicture();
        m_IsStartTweenFinised = true;
    }
    // A panel without level buttons counts as not locked, so the start button keeps its normal
    // look there and ClickObject has to deal with the press.
    const Ref<LevelButtonScript> chosen = m_PanelCenter ? m_PanelCenter->ChosenLevelButton() : nullptr;
    const bool locked = chosen && chosen->IsLocked();
    // Polled each frame but repainted only on a change, so whatever alters the lock or the choice
    // need not tell the start button.
    if (mStartShownLocked != locked) ShowStartLocked(locked);
}

void MissionSelectUIScript::ShowStartLocked(bool locked) {
    mStartShownLocked = locked;
    if (const Ref<gui::Button> button = m_OKButton->GetComponent<gui::Button>()) {
        button->SetSprites(locked ? "button_disabled" : "button_primary");
        button->SetLightsUp(!locked);
    }
    if (const Ref<gui::Sprite> icon = m_OKButton->Find<gui::Sprite>("Icon")) {
        icon->SetSpriteName(locked ? "icon_lock" : "icon_play");
    }
    m_OKLabel->color = locked ? LOCKED_START_COLOR : Color::WHITE;
}

void MissionSelectUIScript::SetMoneyStatusObjActive(bool active) {
    if (MoneyStatusObj) MoneyStatusObj->SetActive(active);
}

void MissionSelectUIScript::StartTweenAlpha() {
    // The fades follow one another: right after 0.25 s, left after 0.5 s, centre and controls
    // after 0.75 s. The sides stop at NotFrontPanelAlpha; the centre goes to 1, the value Update
    // waits for.
    m_PanelRight1->SetTweenAlphaAtStart(FADE_IN_STEP_SECONDS, NotFrontPanelAlpha);
    m_PanelLeft1->SetTweenAlphaAtStart(2 * FADE_IN_STEP_SECONDS, NotFrontPanelAlpha);
    m_PanelCenter->SetTweenAlphaAtStart(3 * FADE_IN_STEP_SECONDS, 1);
    if (Controls) {
        Controls->delay = 3 * FADE_IN_STEP_SECONDS;
        Controls->Replay();
    }
    m_IsStartTweenPlayed = true;
}

Ref<MapPanelScript> MissionSelectUIScript::PanelBesideChoice(int places) const {
    // Adding the total keeps the left operand from going negative, for which % would give a
    // negative index. With 7 stages and stage 0 chosen, -2 gives (0 - 2 + 7) % 7 = 5.
    return m_MapPanels[(m_SeletecedMapID + places + Global::TOTAL_STAGE) % Global::TOTAL_STAGE];
}

// Reads the panels named by CalcMapPanelsPosition, so that must have run for the current choice.
// All but the centre and its two neighbours share the place at the back.
Object& MissionSelectUIScript::PlaceOf(const MapPanelScript& panel) const {
    if (panel.m_MapID == m_PanelCenter->m_MapID) return *PanelFrontPosition;
    if (panel.m_MapID == m_PanelLeft1->m_MapID) return *PanelLeftPosition;
    return panel.m_MapID == m_PanelRight1->m_MapID ? *PanelRightPosition : *PanelBackPosition;
}

// With false the panels keep their present rotation, and TurnRing afterwards swings them to their
// new places. The five names stand for different panels only with at least five stages.
void MissionSelectUIScript::CalcMapPanelsPosition(bool setRotationImmediately) {
    m_PanelLeft2 = PanelBesideChoice(-2);
    m_PanelLeft1 = PanelBesideChoice(-1);
    m_PanelCenter = PanelBesideChoice(0);
    m_PanelRight1 = PanelBesideChoice(1);
    m_PanelRight2 = PanelBesideChoice(2);
    for (const Ref<MapPanelScript>& panel : m_MapPanels) {
        const bool isFront = panel == m_PanelCenter;
        const bool isSide = panel == m_PanelLeft1 || panel == m_PanelRight1;
        if (setRotationImmediately) panel->Owner().SetLocalRotation(PlaceOf(*panel).LocalRotation());
        panel->CancelLevelButtons();
        // SetOpacity also stops a fade in progress, so turning the ring during the opening leaves
        // the panels at these values.
        panel->SetOpacity(isFront ? 1 : isSide ? NotFrontPanelAlpha : 0);
        panel->SetInFront(isFront);
        m_MapBars[panel->m_MapID]->SetSpriteName(isFront ? "move_u" : "move_n");
    }
    // Comes after the loop, which deselects the buttons of every panel, the front one included.
    m_PanelCenter->SelectLevelButton();
}

void MissionSelectUIScript::RefreshMapPanels() {
    for (const Ref<MapPanelScript>& panel : m_MapPanels) {
        // A stage still to come has no level buttons to refresh.
        if (!panel->IsComingSoon()) panel->RefreshLevels();
    }
    // The front panel must tell of the level that the start button would start.
    if (m_PanelCenter) m_PanelCenter->ResetMissionInfos(m_SeletecedMapID, m_SeletecedLevelID);
}

// Each panel gets a path for the whole drag, with factor 0 as the ring turned one stage forward
// and 1 as one stage back. The centre and its neighbours rest halfway along theirs. The outer two
// rest at the back, which is an end of their path, so they start from 0 and 1.
void MissionSelectUIScript::DragStart() {
    m_ControlFactor = AT_REST;
    m_PanelCenter->DragStart(*LeftAntiClockwisePosition, *PanelRightPosition, AT_REST);
    m_PanelLeft1->DragStart(*PanelBackPosition, *FrontClockwisePosition, AT_REST);
    m_PanelLeft2->DragStart(*PanelBackPosition, *PanelLeftPosition, 0);
    m_PanelRight1->DragStart(*FrontAntiClockwisePosition, *PanelBackPosition, AT_REST);
    m_PanelRight2->DragStart(*PanelRightPosition, *PanelBackPosition, 1);
}

void MissionSelectUIScript::Dragging(float delta) {
    m_ControlFactor += Time::Delta() * delta * m_DragSpeed;
    // Only the copy is clamped. m_ControlFactor keeps any travel beyond an end, and that must be
    // dragged back before the panels move again.
    const float factor = Clamp01(m_ControlFactor);
    for (const Ref<MapPanelScript>& panel : m_MapPanels) panel->Dragging(factor);
    // Peaks in the middle of the drag: 0.5 gives full opacity, 0.25 and 0.75 lie halfway down, and
    // either end gives NotFrontPanelAlpha, which is what the centre has after a turn.
    m_PanelCenter->SetOpacity(Lerp(NotFrontPanelAlpha, 1.0f, 2 * std::min(factor, 1 - factor)));
    // The left neighbour goes from hidden at the back to opaque in front, and the right one the
    // other way. The outer two come in only as far as NotFrontPanelAlpha, since they end at the
    // side.
    m_PanelLeft1->SetOpacity(factor);
    m_PanelLeft2->SetOpacity(factor * NotFrontPanelAlpha);
    m_PanelRight1->SetOpacity(1 - factor);
    m_PanelRight2->SetOpacity((1 - factor) * NotFrontPanelAlpha);
}

void MissionSelectUIScript::DragStop() {
    const float turned = m_ControlFactor - AT_REST;
    // Dragging to the right brings the left neighbour forward, hence the opposite sign. A factor
    // of 0.8 is 0.3 past the middle and gives -1, 0.2 gives 1, and 0.6 goes back to rest.
    TurnRing(turned > TURN_THRESHOLD ? -1 : turned < -TURN_THRESHOLD ? 1 : 0);
}

// Serves the end of a drag as well as the arrow buttons. A new stage starts at its first story
// level; 0 keeps stage and level and only restores the opacities that Dragging changed.
void MissionSelectUIScript::TurnRing(int stages) {
    if (stages != 0) {
        m_SeletecedMapID = PanelBesideChoice(stages)->m_MapID;
        m_SeletecedLevelID = FIRST_STORY_LEVEL;
        CalcMapPanelsPosition(false);
    } else {
        m_PanelCenter->SetOpacity(1);
        for (const auto& side : {m_PanelLeft1, m_PanelRight1}) side->SetOpacity(NotFrontPanelAlpha);
        for (const auto& hidden : {m_PanelLeft2, m_PanelRight2}) hidden->SetOpacity(0);
    }
    // Must come last: PlaceOf goes by the panels' names, which CalcMapPanelsPosition has just
    // moved on for a new choice.
    for (const Ref<MapPanelScript>& panel : m_MapPanels) panel->DragStop(PlaceOf(*panel));
}

bool MissionSelectUIScript::HasChoice() const {
    return m_SeletecedMapID != Global::TOTAL_ACTIVATED_STAGE && m_SeletecedMapID != -1 && m_SeletecedLevelID != -1;
}

void MissionSelectUIScript::ClickObject(Ref<Object> button) {
    // Of the three buttons bound in Init, start is the only one that goes on; next turns the ring
    // forward and the remaining one turns it back.
    if (button != m_OKButton) return TurnRing(button == NextButton ? 1 : -1);
    if (!HasChoice()) return Front::PlaySound(AudioName::MENU_BOTTON_CANCEL);

    const Ref<LevelButtonScript> level = m_PanelCenter->ChosenLevelButton();
    // Null when the centre panel has no button for the chosen level, as on a stage still to come;
    // there is then nothing to start.
    if (!level) return;
    if (level->IsLocked()) return LockMsg();
    Front::PlaySound(AudioName::MENU_BOTTON_OK);
    StartLevelOrOffer();
}

void MissionSelectUIScript::StartLevelOrOffer() {
    UserState& profile = Profile();
    // Must run before the id is read, as the choice between offer and start depends on it. An id
    // of 1 or more brings the trial weapon, which goes before the item offer. In both cases this
    // method does not start the level.
    profile.GenerateTrialWeaponID(m_difficultMode, m_SeletecedMapID, m_SeletecedLevelID);
    Log("mTrialWeaponID = " + std::to_string(profile.GetTrialWeaponID()));
    Log(std::string("mTodayTrialed = ") + (profile.GetTodayTrailed() ? "True" : "False"));
    if (profile.GetTrialWeaponID() >= 1) {
        PushTrialWeapon();
    } else if (profile.IsThereNullItem() && profile.CanPushItem()) {
        PushItem();
    } else {
        OKClicked();
    }
}

void MissionSelectUIScript::PushTrialWeapon() { Instantiate("UI/Menu/IAP/Prefab/WeaponTrialPush"); }

void MissionSelectUIScript::PushItem() {
    Instantiate("UI/Menu/IAP/Prefab/ItemPushUI");
    Profile().SetPushItemTime(DateTime::Now());
}

// Also called by the front panel's partner button. The answer arrives in OnMsgButtonClick under
// EVENT_BUY_UNLOCK_IAP.
void MissionSelectUIScript::LockMsg() {
    UIMsgBox::GetInstance()->ShowMessage(this, Localize("LOC_ICON_29") + "\n" + Store::UnlockAllQuestion(),
                                         UIMsgBox::TYPE_QUERY, UIMsgBox::EVENT_BUY_UNLOCK_IAP);
}

void MissionSelectUIScript::OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) {
    const bool isOk = buttonId == UIMsg::UIMsgButton::Ok;
    const bool isUnlockOffer = whichMsg.EventId == UIMsgBox::EVENT_BUY_UNLOCK_IAP;
    // Ok closes whichever message was answered, while another button closes only the unlock offer.
    // The shop is opened only for Ok on that offer.
    if (isOk || isUnlockOffer) UIMsgBox::GetInstance()->CloseMessage();
    if (!isOk || !isUnlockOffer || !IapScript::mInstance) return;
    IapScript::mInstance->OpenPage(IapType::Nothing);
    // Set between the two calls, so that the flag already holds when the package page opens.
    IapScript::mInstance->IsGotoUnlockIAP = true;
    IapScript::mInstance->OpenPage(IapType::Package);
}

void MissionSelectUIScript::OKClicked() {
    // Tested here as well as in ClickObject, so a call that does not come through the start button
    // cannot save or load without a choice.
    if (!HasChoice()) return;
    const LevelConfig* config = Profile().GetLevelConfig(m_SeletecedMapID, m_SeletecedLevelID);
    // Leaves before anything is stored, so a level without a config changes neither the saved
    // choice nor the game mode.
    if (!config) return LogError("There is no level " + LevelCode(m_SeletecedMapID, m_SeletecedLevelID));

    GameApp& app = GameApp::GetInstance();
    // All three go into the profile before Save, and Init reads them back when this page is next
    // opened.
    Profile().SetSelectedStageIndex(m_SeletecedMapID);
    Profile().SetSelectedSubStageIndex(m_SeletecedLevelID);
    Profile().SetSelectedDifficultMode(m_difficultMode);
    app.Save();
    // Drops a partner left from an earlier choice, who would otherwise still be set for a level
    // played alone.
    if (m_IsSoloPlay) GlobalData::GetInstance().Partner = nullptr;
    app.GetGameMode().ModePlay = PlayModeOf(m_SeletecedLevelID);
    if (MenuMusicScript::mInstance) MenuMusicScript::mInstance->Stop();

    Log("levelName = " + config->levelName);
    // The loading page goes up before LoadLevel is called, with its tips chosen from the same
    // stage, level and difficulty.
    ShowLoadingPage(m_difficultMode, m_SeletecedMapID, m_SeletecedLevelID);
    ZyVoidDataManager::TryGetRandomDropFromOnline(m_difficultMode, m_SeletecedMapID, m_SeletecedLevelID, false);
    GameWorld::LoadLevel(config->levelName, ELevelType::GAME);
}

// The tip is sought from the most particular to the most general: by level code, then by the type
// of the level's first mission, then at random. Level "0106" without a row of its own, whose first
// mission is PROTECTION, gets the tip for "SP.Protect". The second tip is asked for as one other
// than the first.
void MissionSelectUIScript::ShowLoadingPage(EDifficultMode diffMode, int mapID, int levelID) {
    LoadingUIScript& loading = *LoadingUIScript::GetInstance();
    std::string fixedTip = FindTip(DataSheetName::TIP_LEVEL, LevelCode(mapID, levelID));
    if (fixedTip.empty()) {
        const Ref<Mission> mission = MissionManager::GetInstance().GetMission(mapID, levelID, 0, diffMode);
        if (mission) fixedTip = FindTip(DataSheetName::TIP_MISSION, MissionCode(mission->Type));
    }
    if (fixedTip.empty()) fixedTip = loading.GetRandomTip();
    loading.StartLoading(fixedTip, loading.GetRandomTipOtherThan(fixedTip));
}

}  // namespace zy
