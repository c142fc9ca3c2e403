/*
 * Saves the profile on each pause event and, on the way back, turns a remembered click into a
 * follow reward paid once per network. The click flags say that the player was sent away, and the
 * follow flags in the profile stop a second payment. Posting is a separate path: a coroutine reads
 * the screenshot file and hands it to the Facebook feed.
 */
#include "game/frame/application_pause_manager.h"

#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/host/host.h"
#include "game/frame/game_app.h"
#include "game/frame/global.h"
#include "game/frame/localization_manager.h"
#include "game/frame/ui/ui_msg_box.h"
#include "game/profile/game_analysis_manager.h"
#include "game/profile/user_state.h"
#include "game/services/facebook_tools.h"

namespace zy {

namespace {

constexpr int FOLLOW_REWARD = 50;                                                    // mithril
// The enum value is the index, so the order matters and does not follow the digits: PVP_SCORE is 1
// and picks "SNS_Content3".
constexpr std::array POST_TEXTS = {"SNS_Content1", "SNS_Content3", "SNS_Content2"};  // by EPostingType

// Pays without checking for an earlier reward, so the caller must test and set the follow flag
// first, and save afterwards.
void GrantFollowReward(const std::string& buttonName) {
    UserState& profile = GameApp::GetInstance().GetUserState();
    profile.AddMithril(FOLLOW_REWARD);
    profile.AnalysisManager->AddADMithrilAnalysis(FOLLOW_REWARD);
    const Ref<UIMsgBox> box = UIMsgBox::GetInstance();
    box->ShowMessage(box.Get(), Localize("LOC_FBTT_REWARD"), UIMsgBox::TYPE_CONFIRM, UIMsgBox::EVENT_FACEBOOKLIKE);
    // The button need not be in the current scene when the player returns; without it there is no
    // marker to hide.
    if (const Ref<Object> marker = Scene::Find(buttonName + "/AddMithril")) marker->SetActive(false);
}

}  // namespace

ZY_COMPONENT(ApplicationPauseManager);

void ApplicationPauseManager::OnCreate() { mInstance = this; }

void ApplicationPauseManager::OnPause(bool paused) {
    UserState& profile = GameApp::GetInstance().GetUserState();
    // The test of paused must come first: it keeps the exchange from clearing the click while the
    // game is being left. On return the click is used up even if the reward was paid before.
    if (!paused && std::exchange(FacebookClicked, false) && !profile.GetFollowFacebook()) {
        profile.SetFollowFacebook(true);
        GrantFollowReward("FacebookBtn");
    }
    if (!paused && std::exchange(TwitterClicked, false) && !profile.GetFollowTwitter()) {
        profile.SetFollowTwitter(true);
        GrantFollowReward("TwitterBtn");
    }
    // Runs after the rewards, so that the mithril and the follow flag are saved together. It also
    // runs on leaving, because a mobile system may end the process in the background.
    GameApp::GetInstance().Save();
}

Task ApplicationPauseManager::postToFacebook(EPostingType type) {
    // The picture is held in memory across the wait below, so a later change to the file does not
    // affect this post. With no file or no valid session the coroutine ends before any box is
    // shown.
    const std::optional<std::string> picture = ReadFile(Host::Get().DataFolder() + "/" + Global::SCREEN_SHOT_FILENAME);
    if (!picture || !FacebookTools::isSessionValid()) co_return;
    UIMsgBox::GetInstance()->ShowMessage(nullptr, Localize("SNS_Post3"), UIMsgBox::TYPE_WAIT_ROLLING);
    co_await Wait(1);
    FacebookTools::Feed(*picture, Localize(At(POST_TEXTS, type)));
}

Task ApplicationPauseManager::postToTwitter(EPostingType) {
    Log("This platform cannot post to Twitter");
    co_return;
}

}  // namespace zy
