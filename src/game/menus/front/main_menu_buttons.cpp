// The title's buttons, the way into the campaign, and the back key.
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/frame/game_world.h"
#include "game/frame/scene_name.h"
#include "game/fx/audio_name.h"
#include "game/fx/tutorial_manager.h"
#include "game/menus/front/front_support.h"
#include "game/menus/front/loading_ui_script.h"
#include "game/menus/front/main_menu_2d_script.h"
#include "game/menus/front/option_ui_script.h"
#include "game/profile/user_state.h"

namespace zy {

namespace {

// How long the waiting message stays up before UpdateAchievements shows the screen in its place.
constexpr float ACHIEVEMENT_DELAY = 0.2f;
constexpr Vector3 POPUP_POSITION{0, 1500, 0};

// The panels whose confirmation ends in OnLoginFail, by way of OnMsgButtonClick. OnBackKey uses
// this to give a panel closed with the back key the same result, so the two lists have to agree.
bool IsLoginFailure(uint8_t eventId) {
    return eventId == UIMsgBox::EVENT_VERSION_MISMATCH || eventId == UIMsgBox::EVENT_LOGIN_SERVER_FAILED ||
           eventId == UIMsgBox::EVENT_LOGIN_TIMEOUT || eventId == UIMsgBox::RECORD_ERROR;
}

}  // namespace

void MainMenu2DScript::OnButtonClick(Ref<Object> button) {
    // A click that has begun the campaign or the way online locks the buttons. Otherwise a second
    // click would restart the shared mClickTime, or start both ways at once.
    if (mCampaignClicked || mMultiplayClicked) return;

    if (button == SingleButton) {
        // The click is only noted here; UpdateCampaignStart does the loading from Update once the
        // waiting times have passed.
        mCampaignClicked = true;
        mClickTime = Time::Now();
        mLoadLevelName = SceneName::HUB;
        Front::PlaySound(AudioName::MENU_DOOR_OPEN);
    } else if (button == MultiplayButton) {
        // No sound here, because the door is heard only if the checks lead to
        // GoMultiMenuForQuickRegist.
        StartOnline();
    } else if (button == GameCenterButton) {
        Front::PlaySound(AudioName::MENU_BOTTON_OK);
    } else if (button == CreditsButton) {
        Front::PlaySound(AudioName::MENU_BOTTON_OK);
        OpenAchievements();
    } else if (button == OptionButton) {
        Front::PlaySound(AudioName::MENU_BOTTON_OK);
        OptionUIScript::Open(true);
    } else if (button == QuitButton) {
        AskToQuit();
    }
}

void MainMenu2DScript::OnButtonPress(Ref<Object> button, bool pressed) {
    if (button == OptionButton) OptionHighlight->SetActive(pressed);
    if (button == CreditsButton) CreditsHighlight->SetActive(pressed);
    if (button == GameCenterButton) GameCenterHighlight->SetActive(pressed);
}

void MainMenu2DScript::StartOnline() {
    if (!Front::RequireOnlinePlay()) return;
    if (!Front::Profile().HasLoginOnline()) {
        Front::CheckDeviceAccount(*this, false);
    } else if (Front::RequireInternet()) {
        GoMultiMenuForQuickRegist();
    }
}

// The screen is made at once but kept hidden behind the waiting message, until the timer lets
// UpdateAchievements swap the two.
void MainMenu2DScript::OpenAchievements() {
    Front::ShowWaiting(*this, "LOC_ACHIEVEMENT_TIPS_3");
    AchievementLoadTimer = Timer(ACHIEVEMENT_DELAY);
    Achievement = Instantiate("UI/Menu/AchievementUI/Prefab/AchievementUI", POPUP_POSITION);
    Achievement->SetActive(false);
}

void MainMenu2DScript::UpdateAchievements() {
    if (!AchievementLoadTimer.Ready()) return;
    // Paused so that the swap is made once. Were it to run again, it would close whatever message
    // had come up since.
    AchievementLoadTimer.Pause();
    UIMsgBox::GetInstance()->CloseMessage();
    Achievement->SetActive(true);
}

// As its own back button does; a screen still loading takes its waiting message with it.
void MainMenu2DScript::CloseAchievements() {
    if (!Achievement->ActiveSelf()) UIMsgBox::GetInstance()->CloseMessage();
    AchievementLoadTimer.Pause();
    Destroy(Achievement);
    // Update looks at this reference to choose between CloseAchievements and OnBackKey, so it has
    // to be emptied with the screen.
    Achievement = {};
}

bool MainMenu2DScript::ClickDelayIsOver() const { return Time::Now() - mClickTime > mWaitToLoadDelay; }

// Counts in two stages from the click. With a delay of 0 and a load time of 1, a click at second
// 10 passes the first stage in the next later frame, and the hub loads in the first frame after
// second 11.
bool MainMenu2DScript::UpdateCampaignStart() {
    if (!mCampaignClicked) return false;
    if (!mDelayPassed) {
        mDelayPassed = ClickDelayIsOver();
        return false;
    }
    if (Time::Now() - mClickTime <= mWaitToLoadTime + mWaitToLoadDelay) return false;

    // When the story starts, the hub is not loaded: the buttons are released, and true tells
    // Update to leave out the rest of its step.
    if (TutorialManager::GetInstance().Trigger(TutorialTriggerType::GAME_STORY)) {
        mCampaignClicked = false;
        return true;
    }
    LoadingUIScript::GetInstance()->ShowAfterMissionTip(GameState::Playing, MissionType::NONE, false, false);
    GameWorld::LoadLevel(mLoadLevelName, ELevelType::MENU);
    return false;
}

void MainMenu2DScript::AskToQuit() {
    UIMsgBox::GetInstance()->ShowExitGameMessage(this);
    // The next back key then closes the question; an answer to it sets the flag again in
    // OnMsgButtonClick.
    IsDispayQuitDlog = false;
}

void MainMenu2DScript::OnBackKey() {
    const Ref<UIMsgBox> box = UIMsgBox::GetInstance();
    // That panel goes unanswered, and the buttons would wait for its answer for ever.
    if (IsLoginFailure(box->GetCurrentMessageEventID())) OnLoginFail();

    // The key alternates: one press asks, the next closes the question and makes the key ask
    // again.
    if (IsDispayQuitDlog) return AskToQuit();
    box->CloseMessage();
    IsDispayQuitDlog = true;
}

}  // namespace zy
