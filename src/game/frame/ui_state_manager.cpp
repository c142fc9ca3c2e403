/*
 * Runs a scene's phases as a small state machine. CvGoToPhase only notes the wanted phase in
 * mChange; Step, called from Update, takes the note up, runs the close and init hooks around the
 * switch, then updates the current phase. Quitting settles the undecided battle before it saves.
 */
#include "game/frame/ui_state_manager.h"

#include "base/log.h"
#include "engine/core/scene.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/missions/mission_manager.h"
#include "game/net/network_manager.h"
#include "game/ui2d/ui_manager.h"

namespace zy {

Ref<ui2d::UIManager> UIStateManager::GetPopup() {
    const Ref<Object> layer = Scene::Find(ui2d::PopupScript::OBJECT_NAME);
    const Ref<ui2d::PopupScript> popup = layer ? layer->GetComponent<ui2d::PopupScript>() : nullptr;
    return popup ? popup->m_UIManager : nullptr;
}

void UIStateManager::OnCreate() { GameApp::GetInstance().SetUIStateManager(this); }

void UIStateManager::CvGoToPhase(int phase, bool skipInit, bool skipClose, bool ignorePrevious) {
    // There is one slot and no queue: a second request before the next Step replaces the first,
    // flags included.
    mChange = {phase, skipInit, skipClose, ignorePrevious};
    if (phase != PHASE_RESULT && phase != PHASE_ONLINE_RESULT) return;
    if (const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld()) world->ReleaseAllEnemies();
}

void UIStateManager::FrGoToPhase(int phase, bool skipInit, bool skipClose, bool ignorePrevious) {
    CvGoToPhase(phase, skipInit, skipClose, ignorePrevious);
}

void UIStateManager::Update() {
    Step();
    const std::shared_ptr<NetworkManager> network = GameApp::GetInstance().GetNetworkManager();
    if (network && network->IsDisconnected) network->CloseConnection();
}

void UIStateManager::Step() {
    if (mChange.phase != PHASE_NONE) {
        // The slot is emptied before the hooks run, so a phase that CvClose or CvInit asks for is
        // kept for the next Step.
        const Change change = std::exchange(mChange, {});
        // mPhase still holds the old phase here. Going from 6 to 7 runs CvClose(6), then
        // CvInit(7).
        if (!change.skipClose) CvClose(mPhase);
        if (!change.ignorePrevious) mPreviousPhase = mPhase;
        mPhase = change.phase;
        if (!change.skipInit) CvInit(mPhase);
        // A phase that was asked to give way during the switch gets no update.
        if (mChange.phase != PHASE_NONE) return;
    }
    CvUpdate(mPhase);
}

void UIStateManager::OnQuit() {
    GameApp& app = GameApp::GetInstance();
    app.DestoryNetWork();
    Log("Quit");
    // This comes before Save, so that what it changes in the profile can be part of what is saved.
    MissionManager::GetInstance().PayTheBattleLeftUndecided();
    app.Save();
}

}  // namespace zy
