#pragma once

#include "game/frame/ui/ui_msg_box.h"
#include "game/frame/ui_state_manager.h"
#include "game/ui2d/controls/ui_control.h"

namespace zy {

// The phase controller of a battle scene, on its object "GameUI": it starts the battle, brings up the HUD, and shows
// the result page when the battle is over.
class InGameUIScript : public UIStateManager, public UIMsgListener, public ui2d::UIHandler {
public:
    static constexpr const char* OBJECT_NAME = "GameUI";

    // Set once the level has loaded and the loading screen has gone; cleared by the next battle's controller.
    static inline bool bInited = false;

    // None outside a battle scene.
    static Ref<InGameUIScript> GetInstance();

    void OnCreate() override;
    void OnDestroy() override { CvFree(); }
    // The battle's own screens are made of widgets, so no control of the 2D toolkit reports here.
    void HandleEvent(ui2d::UIControl&, int, float, float) override {}
    void OnMsgButtonClick(UIMsg& message, UIMsg::UIMsgButton button) override;
    // Tells the player when the connection has failed, and answers whether it has.
    bool UpdateNetwork();
    // On screens of these two widths the 2D toolkit works in screen pixels.
    static void SetIPadScreen();
    static void SetIPhone5Screen();

    // Moments of a versus match. The HUD follows the player's state, so there is nothing to do at them.
    void WaitVSRebirthStart() {}
    void WaitVSRebirthEnd() {}
    void OnVSRebirth() {}
    void VSGameAutoBalance() {}

protected:
    void CvInit(int phase) override;
    void CvUpdate(int phase) override;

private:
    void StartBattle();
    void ShowHUD();
    void CheckBattleOver();
    void LeaveRoom();
    void InitUIManager();
    void CvFree();

    Ref<ui2d::UIManager> mUIManager;
    Ref<ui2d::UIManager> mPopup;
};

}  // namespace zy
