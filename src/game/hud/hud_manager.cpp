/*
 * Runs the battle screen's pause menu, partner rows and opening tutorial on top of the base HUD.
 * Clicks arrive in one handler that compares the button and calls Pause, Resume, Restart or Quit.
 * Those set the time scale and ask the UI state manager for a phase, while ShowPauseMenu only
 * changes what is on the screen. In single play a pause stops time, so every way out of the menu
 * has to set the scale back to 1. The menu's mission list is filled by its own component when it
 * is enabled.
 */
#include "game/hud/hud_manager.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/host/host.h"
#include "game/frame/localization_manager.h"
#include "game/frame/ui_state_manager.h"
#include "game/fx/audio_name.h"
#include "game/fx/tutorial_manager.h"
#include "game/hud/dialogs.h"
#include "game/hud/hud_context.h"
#include "game/hud/mission_details_hud.h"
#include "game/hud/ui_radar.h"
#include "game/menus/front/option_ui_script.h"
#include "game/menus/loadout/map_panel_script.h"
#include "game/missions/mission.h"
#include "game/net/lobby.h"
#include "game/net/room_requests.h"
#include "game/player/hud_shortcuts.h"
#include "game/player/remote_player.h"
#include "game/player/virtual_cursor_script.h"
#include "game/profile/game_analysis_manager.h"
#include "game/services/social_manager.h"
#include "game/ui2d/widgets/ui_widget_set.h"
#include "engine/input/input.h"
#include "gui/gui.h"

namespace zy {

using namespace HudContext;

namespace {

constexpr const char* NO_BATTLE_TUTORIALS_PREFERENCE = "NoBattleTutorials";
constexpr int FIRST_MISSION_SUB_STAGE = 1;

constexpr float DISABLED_ENTRY_ALPHA = 0.1f;
constexpr float DISABLED_LABEL_ALPHA = 0.2f;
// An entry let go stays half faded until it is pressed again or LightPauseEntries lights the whole
// menu.
constexpr float RELEASED_ENTRY_ALPHA = 0.5f;

void GoToPhase(int phase, bool skipInit, bool skipClose) {
    GameApp::GetInstance().GetUIStateManager()->CvGoToPhase(phase, skipInit, skipClose, false);
}

// An online battle goes on for the others.
void SetSinglePlayTimeScale(float scale) {
    if (CurrentMode().IsSingle()) Time::SetScale(scale);
}

// Null when none is due.
const char* OpeningTutorial() {
    const UserState& profile = DeviceProfile();
    if (!CurrentMode().IsSingle() || profile.GetSkipTutorial() || profile.GetSelectedStageIndex() != 0) return nullptr;
    // A missing or unreadable preference counts as 0 and leaves the tutorials on. Any other number
    // turns them off.
    if (ParseInt(Host::Get().GetPreference(NO_BATTLE_TUTORIALS_PREFERENCE).value_or("")).value_or(0) != 0)
        return nullptr;
    const int subStage = profile.GetSelectedSubStageIndex();
    // Within the first stage, only these two sub-stages have an opening lesson; the rest give
    // null.
    const char* tutorial = subStage == FIRST_MISSION_SUB_STAGE           ? TutorialTriggerType::FIRST_MISSION
                           : subStage == Global::BOSS_FINAL_SUB_STAGE_ID ? TutorialTriggerType::BOSS_INSTRUCTION
                                                                         : nullptr;
    // A lesson already watched is not due again, so replaying the level starts the battle at once.
    return tutorial && !TutorialManager::GetInstance().GetTutorialWatched(tutorial) ? tutorial : nullptr;
}

// Expects a sprite on the button or below it, which is used without a test.
void ShowSwitch(const Object& button, bool on) {
    button.GetComponentInChildren<gui::Sprite>()->SetSpriteName(on ? "btn1_d" : "btn1_n");
}

// Uses World() untested; the click handler checks it before calling.
void AddPartner() {
    const UserState::FriendTable& friends = DeviceProfile().GetFriendDictionary();
    Log("friendDictionary.Count = {}", friends.Count());
    if (friends.empty()) {
        World()->CreateRobot();
    } else {
        // Takes the first entry in the table's own order, so repeated calls with an unchanged
        // table copy the same friend.
        World()->CreateRobot(*friends.begin()->second);
    }
}

}  // namespace

// The pause menu's list of the stage's missions.
class UIPauseMenu : public Component {
public:
    void Describe(Fields& f) override {
        f("m_MissionSummaryArray", m_MissionSummaryArray);
        f("m_MissionProgressArray", m_MissionProgressArray);
        f("MissionStars", MissionStars);
        f("ChargeState", ChargeState);
        f("LevelName", LevelName);
    }

    // The texts are set as the component is enabled and not at every update, so a change made
    // while the menu stays open is not shown until it opens again.
    void OnEnable() override {
        SetMissionDescription();
        ShowLevelName();
    }

    // A campaign level says which it is, as the Missions page named it: the first one is played before that page is
    // ever seen.
    void ShowLevelName() {
        if (!LevelName) return;
        const bool known = CurrentMode().IsSingle();
        LevelName->Owner().SetActive(known);
        if (!known) return;
        const UserState& profile = DeviceProfile();
        const int stage = profile.GetSelectedStageIndex();
        // The index starts at 0 and the text keys at 1: stage 0 reads LOC_STAGE_TITLE_1.
        LevelName->SetText(Localize("LOC_STAGE_TITLE_" + std::to_string(stage + 1)) + "  \u00b7  " +
                           MapPanelScript::LevelTitle(stage, profile.GetSelectedSubStageIndex()));
    }

    void SetMissionDescription() {
        // Stops at the shorter of the two, so a layout with fewer labels than missions is filled
        // as far as it goes.
        for (int row = 0; row < std::min(Count(m_MissionSummaryArray), Global::MISSION_SIZE); ++row) {
            gui::Label& summary = *m_MissionSummaryArray[row];
            const Ref<Mission> mission = MissionOfRow(row);
            // The label's parent is switched, which takes the whole line away for an empty row and
            // brings it back when a mission is there.
            SetShown(summary.Owner().Parent(), static_cast<bool>(mission));
            if (!mission) continue;
            const std::string mark = mission->IsComplete() ? Localize("LOC_HUD_COMPLETE_MARK") : "";
            // Row 0 is the main mission and shows its live progress, with line breaks removed to
            // fit one line. The other rows show the fixed summary, with a mark added once
            // complete.
            summary.SetText(row == 0 ? WithoutLineBreaks(mission->GetProgressText()) : mission->SummaryText + mark);
            gui::Sprite& fill = *At(m_MissionProgressArray, row);
            // Only the main boss mission gets the least visible fill, since its bar stands for
            // health that is left. For the others a tiny progress may look empty.
            if (mission->IsMainMission && mission->Type == MissionType::BOSS) {
                ShowBossHealth(fill, mission->GetProgressPercentage());
            } else {
                fill.SetFillAmount(mission->GetProgressPercentage());
            }
            // The star is the one the Missions page shows: won in an earlier battle, whatever this one's bar says.
            if (row >= 1 && row <= Count(MissionStars))
                MissionStars[row - 1]->SetSpriteName(mission->IsComplete() ? "star_u" : "icon_star_empty");
        }
        ShowChargeState();
    }

    // On a level with charges, the line of the main mission ends with whether he holds one, as the HUD's tag
    // under it says: the pause covers the tag, and the charger that is gone from the map while he holds it. On a
    // ring's level, whether he stands in the ring.
    void ShowChargeState() {
        if (!ChargeState) return;
        const ChargeWords words = ChargeWordsOf(MissionOfRow(0));
        // The parent holds both the words and the icon, so hiding it leaves no stray icon on
        // levels without charges or a ring.
        SetShown(ChargeState->Owner().Parent(), words.asked);
        if (!words.asked) return;
        ChargeState->SetKey(words.shortLine);
        // Not holding is tested first, so the ring colour appears only while he stands in the
        // ring. Outside it he gets the same dull colour as without a charge.
        ChargeState->color = !words.held ? NOT_CHARGED_WORDS : words.ring ? IN_RING_WORDS : CHARGED_WORDS;
        const Ref<gui::Sprite> icon = ChargeState->Owner().Parent()->Find<gui::Sprite>("Icon");
        if (icon) {
            icon->SetSpriteName(words.icon);
            // Copied from the label, so words and icon cannot differ in colour.
            icon->color = ChargeState->color;
        }
    }

private:
    // Runs parallel to m_MissionProgressArray: the same index in both is the same mission row.
    std::vector<Ref<gui::Label>> m_MissionSummaryArray;
    std::vector<Ref<gui::Sprite>> m_MissionProgressArray;
    std::vector<Ref<gui::Sprite>> MissionStars;  // one a side mission's line, from line 1 on
    Ref<gui::Label> ChargeState;  // its words; their parent holds them and the icon
    Ref<gui::Label> LevelName;
    static constexpr Color CHARGED_WORDS = Color::FromBytes(0x35, 0xe0, 0xff);
    static constexpr Color NOT_CHARGED_WORDS = Color::FromBytes(0x8f, 0xb4, 0xc9);
    static constexpr Color IN_RING_WORDS = Color::FromBytes(0xff, 0xb0, 0x2e);
};

ZY_COMPONENT(UIPauseMenu);
ZY_COMPONENT(HUDManager);

// All parts are required, because Show and the code that hides rows use them without a null test.
void HUDManager::PartnerRow::Describe(Fields& f) {
    f("Row", Row).Required();
    f("Name", Name).Required();
    f("Portrait", Portrait).Required();
    f("Frame", Frame).Required();
    f("Hp", Hp).Required();
    f("HpBackground", HpBackground).Required();
}

void HUDManager::PartnerRow::Show(RemotePlayer& partner) const {
    // The name and head frame are set only when the row appears or its name changes. Health
    // changes all the time and is set on every call below.
    if (!Row->ActiveSelf() || Name->Text() != partner.Name) {
        Row->SetActive(true);
        Name->SetText(partner.Name);
        GameWorld::RefreshHeadFrame(*Frame, partner);
    }
    const float ratio = static_cast<float>(partner.Hp()) / static_cast<float>(partner.MaxHp());
    Hp->SetFillAmount(ratio);
    Hp->SetSpriteName(ratio < LOW_HP_RATIO ? "small_full1" : "small_full");
    HpBackground->SetSpriteName(ratio < LOW_HP_RATIO ? "small_empty1" : "small_empty");
    SocialManager::UpdateHead(partner.SocialPlayer, Portrait);
}

// The base entries come first, since the base HUD's own methods depend on them.
void HUDManager::Describe(Fields& f) {
    HUDBase::Describe(f);
    f("m_PauseCollision", m_PauseCollision).Required();
    f("m_PauseMenu", m_PauseMenu).Required();
    f("m_PauseButton", m_PauseButton).Required();
    f("m_ResumeButton", m_ResumeButton);
    f("m_ResumeButton2", m_ResumeButton2).Required();
    f("m_RestartButton", m_RestartButton).Required();
    f("m_OptionButton", m_OptionButton).Required();
    f("m_QuitButton", m_QuitButton).Required();
    f("m_RestartLabel", m_RestartLabel).Required();
    f("m_MissionDetails", m_MissionDetails);
    f("m_FightDialog", m_FightDialog).Required();
    f("Partner", mPartnerRows);
    f("m_InvincibleButton", m_InvincibleButton);
    f("m_SpawnEnemyButton", m_SpawnEnemyButton);
    f("m_LittleHuoBanButton", m_LittleHuoBanButton);
}

void HUDManager::OnCreate() {
    HUDBase::OnCreate();
    // Rows start hidden and are shown by UpdatePartnerHp, which runs only in co-op, so in other
    // modes they stay away.
    for (const PartnerRow& partner : mPartnerRows) partner.Row->SetActive(false);
    gui::BindClick(*this, &HUDManager::OnClickButton,
                   {m_PauseButton, m_ResumeButton, m_ResumeButton2, m_RestartButton, m_OptionButton, m_QuitButton,
                    m_InvincibleButton, m_SpawnEnemyButton, m_LittleHuoBanButton});
    // Only the menu's four entries react to being held; the other buttons just take clicks.
    gui::BindPress(*this, &HUDManager::OnPressButton, {m_ResumeButton2, m_RestartButton, m_OptionButton, m_QuitButton});
    if (CurrentMode().IsMultiPlayer()) {
        // A battle with others cannot be restarted by one player. The entry is faded, and its hit
        // box is switched off so that no click reaches Restart, which does not check the mode
        // itself.
        m_RestartButton->GetComponent<UIWidgetSet>()->SetAlpha(DISABLED_ENTRY_ALPHA);
        m_RestartLabel->SetAlpha(DISABLED_LABEL_ALPHA);
        gui::SetHitBoxEnabled(*m_RestartButton, false);
    }
}

// The base comes first so that the sub-screen named in the bundle is loaded before a tutorial can
// stop the time.
void HUDManager::OnInit(const GameUIBundle* bundle) {
    HUDBase::OnInit(bundle);
    // Time stops only for a tutorial that did open, since nothing else would start it again.
    const char* tutorial = OpeningTutorial();
    if (tutorial && TutorialManager::GetInstance().Trigger(tutorial)) {
        Time::SetScale(0);
        GoToPhase(UIStateManager::PHASE_PAUSE, false, true);
    } else {
        VirtualCursorScript::_HideCursor();
    }
}

void HUDManager::OnUIUpdate() {
    HUDBase::OnUIUpdate();
    HudShortcuts::PauseIfAskedAhead();
    // The pause menu and the lessons cover the battle, and the radio's line with it: its stay waits for them.
    m_FightDialog->Hold(m_PauseMenu->ActiveSelf() || Time::Scale() == 0);
    if (CurrentMode().IsCoopMode() && World()) UpdatePartnerHp();
    // Letting go of the options entry dimmed it as the page opened over the menu. With the page closed, the menu is
    // in front again and lit as when it opened.
    if (mIsOptionPageOpen && !mOptionPage) {
        // mOptionPage becomes empty when the page is gone, and this flag remembers that one had
        // been open. Clearing it makes the relighting happen once for each closing.
        mIsOptionPageOpen = false;
        if (m_PauseMenu->ActiveSelf()) LightPauseEntries();
    }
}

void HUDManager::UpdatePartnerHp() {
    // Rows follow the partners by index. One who has left hides his own row without moving the
    // others up, and partners beyond the last row are not shown.
    const std::vector<Ref<RemotePlayer>> partners = World()->GetRemotePlayers();
    for (int i = 0; i < Count(mPartnerRows); ++i) {
        if (HasIndex(partners, i) && partners[i] && !partners[i]->HasLeavedGame()) {
            mPartnerRows[i].Show(*partners[i]);
        } else {
            mPartnerRows[i].Row->SetActive(false);
        }
    }
}

// The virtual cursor comes and goes with the combat controls.
void HUDManager::Show() {
    HUDBase::Show();
    VirtualCursorScript::_ShowCursor();
}

void HUDManager::Hide() {
    HUDBase::Hide();
    VirtualCursorScript::_HideCursor();
}

// Touches neither the time scale nor the phase, so calling it alone does not pause the battle. The
// radar is hidden while the menu is up and comes back with the battle.
void HUDManager::ShowPauseMenu(bool shown) {
    SetShown(UIRadar::mInstance, !shown);
    m_PauseCollision->SetActive(shown);
    m_PauseMenu->SetActive(shown);
    if (shown) {
        // Entries may still be dimmed from the last press, so they are lit each time the menu
        // opens.
        LightPauseEntries();
        VirtualCursorScript::_ShowCursor();
        // The freed pointer waits on Resume, off the paused map and its arrow.
        if (const Ref<gui::Root> root = gui::Root::Of(*m_ResumeButton2))
            Input::PlacePointer(root->WorldToScreen(m_ResumeButton2->Position()));
    } else {
        VirtualCursorScript::_HideCursor();
    }
}

// Restart stays faded where it cannot be pressed.
void HUDManager::LightPauseEntries() {
    for (const Ref<Object>& entry : {m_ResumeButton2, m_RestartButton, m_OptionButton, m_QuitButton}) {
        // Lighting Restart here would undo the fading from OnCreate and show an entry that takes
        // no clicks.
        if (entry == m_RestartButton && CurrentMode().IsMultiPlayer()) continue;
        entry->GetComponent<UIWidgetSet>()->SetAlpha(1);
    }
}

// Tells the caller whether the menu was open, and so whether the request was used up.
bool HUDManager::ResumeFromPauseMenu() {
    if (!m_PauseMenu->ActiveSelf()) return false;
    Resume();
    return true;
}

void HUDManager::OnClickButton(Ref<Object> button) {
    if (button == m_PauseButton) {
        Pause();
    } else if (button == m_ResumeButton || button == m_ResumeButton2) {
        Resume();
    } else if (button == m_RestartButton) {
        Restart();
    } else if (button == m_OptionButton) {
        PlayUnplacedSound(AudioName::MENU_BOTTON_OK);
        // The page and the flag are kept together, because OnUIUpdate needs both to notice the
        // closing.
        mOptionPage = OptionUIScript::Open(false);
        mIsOptionPageOpen = true;
    } else if (button == m_QuitButton) {
        Quit();
    } else if (button == m_InvincibleButton && Soldier()) {
        // Toggle first, then read the state back, so the button shows what is now in force.
        Soldier()->ToggleInvincible();
        ShowSwitch(*button, Soldier()->IsInvincible());
    } else if (button == m_SpawnEnemyButton && World()) {
        World()->ToggleSpawnEnemySwitch();
        ShowSwitch(*button, World()->CanSpawnEnemy());
    } else if (button == m_LittleHuoBanButton && World()) {
        AddPartner();
    }
}

// Not every button needs a widget set or a Highlight child; a missing one is skipped.
void HUDManager::OnPressButton(Ref<Object> button, bool isPressed) {
    if (const Ref<UIWidgetSet> entry = button->GetComponent<UIWidgetSet>()) {
        entry->SetAlpha(isPressed ? 1 : RELEASED_ENTRY_ALPHA);
    }
    SetShown(button->Find("Highlight"), isPressed);
}

void HUDManager::Pause() {
    // No pause without a player, while he waits to be revived, or once he has won or lost. The
    // menu therefore cannot open over those states.
    if (!Soldier() || InWaitRebirthState() || InGameFinishState()) return;
    // Online the scale is left alone, so there the menu opens over a battle that keeps running.
    SetSinglePlayTimeScale(0);
    PlayUnplacedSound(AudioName::MENU_BOTTON_CANCEL);
    OnPause();
    GoToPhase(UIStateManager::PHASE_PAUSE, false, true);
}

// Undoes Pause: time runs again, then OnResume is called and the game phase is asked for. It has
// no test of its own, so ResumeFromPauseMenu checks the menu first.
void HUDManager::Resume() {
    PlayUnplacedSound(AudioName::MENU_BOTTON_CANCEL);
    SetSinglePlayTimeScale(1);
    OnResume();
    GoToPhase(UIStateManager::PHASE_GAME, true, false);
}

void HUDManager::Restart() {
    PlayUnplacedSound(AudioName::MENU_BOTTON_OK);
    // The menu was opened with time stopped, and without this the reloaded level could start
    // frozen.
    SetSinglePlayTimeScale(1);
    UserState& profile = DeviceProfile();
    // A boss is fought again from the level that leads to it.
    if (profile.GetSelectedSubStageIndex() == Global::BOSS_FINAL_SUB_STAGE_ID) {
        // The selection has to change before ReloadSelectedLevel, which reads it to choose the
        // level. The play mode changes with it, so that the two agree.
        profile.SetSelectedSubStageIndex(Global::BOSS_SUB_STAGE_ID);
        CurrentMode().ModePlay = Mode::PRE_BOSS;
    }
    // The new try is counted before the play record is set.
    ++profile.AnalysisManager->GetCurrentPVEStageInfo().playTime;
    profile.AnalysisManager->SetCurrentPlayRecord();
    ReloadSelectedLevel();
}

void HUDManager::Quit() {
    PlayUnplacedSound(AudioName::MENU_BOTTON_OK);
    SetSinglePlayTimeScale(1);
    // Leaving a battle still under way counts as a failed mission. One already won or lost keeps
    // its result.
    if (Soldier() && !InGameFinishState()) Soldier()->OnMissionFail();
    if (CurrentMode().IsMultiPlayer()) {
        // The server is told first, then the local lobby leaves the room.
        Send(LeaveRoomRequest());
        Lobby::GetInstance().LeaveRoom();
    }
    OnResume();
    GoToPhase(UIStateManager::PHASE_GAME, false, false);
    mIsSelfExit = true;
}

}  // namespace zy
