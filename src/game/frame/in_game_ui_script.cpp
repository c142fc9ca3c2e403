/*
 * Drives a battle through its phases: loading, then the game, then one of two result phases.
 * CvInit does the work of entering a phase, and CvUpdate polls for the condition that leads to the
 * next. In the game phase the connection is looked at first, and the end of the battle only while
 * no failure is found. A lost connection leads to the online result by way of the message box,
 * whose button comes back through OnMsgButtonClick.
 */
#include "game/frame/in_game_ui_script.h"

#include "base/log.h"
#include "base/unbuilt.h"
#include "engine/assets/resources.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/host/screen.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/main_script.h"
#include "game/hud/game_ui_manager.h"
#include "game/hud/result_page_ui.h"
#include "game/menus/front/loading_ui_script.h"
#include "game/net/lobby.h"
#include "game/net/network_manager.h"
#include "game/net/room_requests.h"
#include "game/profile/user_state.h"
#include "game/services/notice_requests.h"
#include "game/services/www_manager.h"
#include "game/ui2d/ui_constant.h"
#include "game/ui2d/ui_manager.h"

namespace zy {

namespace {

constexpr const char* UI_MANAGER = "UI/GameUIManager";
constexpr const char* RESULT_PAGE = "UI/Menu/Result/Prefab/ResultPage";
constexpr const char* COOP_RESULT_PAGE = "UI/Menu/Result/Prefab/ResultPageCoop";
constexpr const char* VERSUS_RESULT_PAGE = "UI/Menu/Result/Prefab/ResultPagePVP";

// A template that does not load is passed to Unbuilt by its path, and the phase goes on without a
// screen.
void CreateScreen(const char* path) {
    if (const Ref<Object> screen = Resources::TryLoadTemplate(path)) {
        Instantiate(*screen);
    } else {
        Unbuilt(path);
    }
}

// No loading screen at all counts as one that has finished, so the battle does not wait for it.
bool IsLoadingScreenUp() { return LoadingUIScript::mInstance && LoadingUIScript::mInstance->IsLoading(); }

constexpr int TOOLKIT_DEPTH = 3;
constexpr int TABLET_WIDTH = 1024;
constexpr int WIDE_PHONE_WIDTH = 1136;

// The width must match exactly. On any other, UIConstant keeps the values it had, so at most one
// of the two calls in StartBattle takes effect.
void UseScreenPixelsAt(int width) {
    if (Screen::Width() != width) return;
    UIConstant::ScreenLocalWidth = Screen::Width();
    UIConstant::ScreenLocalHeight = Screen::Height();
    UIConstant::ScreenAdaptived = Vector2::ONE;
}

}  // namespace

ZY_COMPONENT(InGameUIScript);

Ref<InGameUIScript> InGameUIScript::GetInstance() {
    return GameApp::GetInstance().GetUIStateManager().As<InGameUIScript>();
}

void InGameUIScript::OnCreate() {
    UIStateManager::OnCreate();
    // The flag is static and outlives the controller of the last battle, so it is cleared before
    // this one starts to load.
    bInited = false;
    CvGoToPhase(PHASE_LOADING, false, true, true);
}

void InGameUIScript::CvInit(int phase) {
    switch (phase) {
        case PHASE_LOADING: StartBattle(); break;
        case PHASE_GAME: ShowHUD(); break;
        case PHASE_RESULT: Instantiate(RESULT_PAGE); break;
        case PHASE_ONLINE_RESULT:
            CreateScreen(GameApp::GetInstance().GetGameMode().IsCoopMode() ? COOP_RESULT_PAGE : VERSUS_RESULT_PAGE);
            break;
    }
}

void InGameUIScript::CvUpdate(int phase) {
    switch (phase) {
        case PHASE_LOADING:
            if (IsLoadingScreenUp()) break;
            bInited = true;
            CvGoToPhase(PHASE_GAME, false, false, false);
            break;
        case PHASE_GAME:
            // While the connection is down the end of the battle is not checked, so no scores are
            // submitted then.
            if (!UpdateNetwork()) CheckBattleOver();
            break;
        case PHASE_RESULT:
        case PHASE_ONLINE_RESULT:
            if (ResultPageUI::mInstance) ResultPageUI::mInstance->OnUpdate();
            break;
    }
}

void InGameUIScript::SetIPadScreen() { UseScreenPixelsAt(TABLET_WIDTH); }

void InGameUIScript::SetIPhone5Screen() { UseScreenPixelsAt(WIDE_PHONE_WIDTH); }

void InGameUIScript::InitUIManager() {
    mUIManager = Owner().GetOrAddComponent<ui2d::UIManager>();
    mUIManager->SetParameter(ui2d::PopupScript::UI_LAYER, TOOLKIT_DEPTH, false);
    mUIManager->SetUIHandler(this);
    mPopup = GetPopup();
}

void InGameUIScript::CvFree() {
    for (const Ref<ui2d::UIManager>& manager : {mUIManager, mPopup}) {
        if (!manager) continue;
        manager->Destory();
        manager->RemoveAll();
    }
}

void InGameUIScript::StartBattle() {
    SetIPadScreen();
    SetIPhone5Screen();
    InitUIManager();
    // Init makes the game world, so it has to come before OnLevelReady, which marks the loading as
    // finished.
    Scene::Find(MainScript::OBJECT_NAME)->GetComponent<MainScript>()->Init();
    GameApp::GetInstance().GetLevelManager().OnLevelReady();
}

void InGameUIScript::ShowHUD() {
    if (GameUIManager::GetInstance()) return;  // back from the pause
    GameUIManager& screens = *Instantiate(UI_MANAGER)->GetComponent<GameUIManager>();
    screens.LoadUI(GameUIStatus::UIRader);
    screens.LoadHUD(HUDBase::HUDType::Battle);
}

void InGameUIScript::CheckBattleOver() {
    GameApp& app = GameApp::GetInstance();
    const Ref<GameWorld> world = app.GetGameWorld();
    if (!world || (world->State != GameState::GameOverUIWin && world->State != GameState::GameOverUILose)) return;
    // Only a co-op battle gives up its room here, and it does so before the scores are submitted.
    if (app.GetGameMode().IsCoopMode()) {
        Send(LeaveRoomRequest());
        LeaveRoom();
    }
    world->SubmitBattleScores();
    CvGoToPhase(app.GetGameMode().IsSingle() ? PHASE_RESULT : PHASE_ONLINE_RESULT, false, false, false);
}

// CheckBattleOver sends a LeaveRoomRequest before it calls this. OnMsgButtonClick sends none, as
// its connection is already lost.
void InGameUIScript::LeaveRoom() {
    Lobby::GetInstance().LeaveRoom();
    if (const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld()) world->Exit = true;
}

bool InGameUIScript::UpdateNetwork() {
    GameApp& app = GameApp::GetInstance();
    const std::shared_ptr<NetworkManager> network = app.GetNetworkManager();
    if (app.GetGameMode().IsSingle() || !network || app.IsConnectedToServer()) return false;
    // This runs in every update of the game phase, so an open message must not be raised again.
    // The answer is still true, which holds back CheckBattleOver until the player has replied.
    if (UIMsgBox::GetInstance()->IsMessageShow()) return true;

    const std::string error = network->GetExceptionMessage();
    // A timeout wins over an error text: the text is reported and shown as an exception only when
    // there is one and the network did not time out.
    if (network->IsTimeout || error.empty()) {
        UIMsgBox::GetInstance()->ShowNetworkTimeoutMessage(this);
    } else {
        app.GetWWWManager().SendRequest(
            std::make_shared<ZyHandlerExceptionRequest>(app.GetUserState().GetOnlineUserId(), error));
        UIMsgBox::GetInstance()->ShowException(this);
    }
    return true;
}

void InGameUIScript::OnMsgButtonClick(UIMsg& message, UIMsg::UIMsgButton button) {
    const bool connectionLost =
        message.EventId == UIMsgBox::EVENT_CONFIRM_TO_DISCONNECT || message.EventId == UIMsgBox::EVENT_FORCE_LOGOUT;
    if (!connectionLost || button != UIMsg::UIMsgButton::Ok) return;
    UIMsgBox::GetInstance()->CloseMessage();
    LeaveRoom();
    // Leaving the game phase also ends the polling of UpdateNetwork, so the closed message does
    // not come up again. The scores are not submitted on this way out.
    CvGoToPhase(PHASE_ONLINE_RESULT, false, false, false);
}

}  // namespace zy
