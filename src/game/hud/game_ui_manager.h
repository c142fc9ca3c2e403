// Creates, hides and removes the screens of a battle. Requests are queued and applied at its next step.
#pragma once

#include <vector>

#include "game/hud/hud_base.h"
#include "game/hud/user_state_ui.h"

namespace zy {

class GameUIManager : public Component {
public:
    // None outside a battle scene.
    static Ref<GameUIManager> GetInstance();

    void LoadUI(GameUIStatus status);
    void LoadUI(GameUIStatus status, const GameUIBundle& bundle);
    void LoadHUD(HUDBase::HUDType type);
    // Only in single play at normal difficulty, and not when the player skips dialogs already seen.
    void LoadStoryDialog(const std::vector<UIDialogData>& pages);
    void HideUI(GameUIStatus status);
    void RemoveUI(GameUIStatus status);
    Ref<GameUI> GetGameUI(GameUIStatus status) const;
};

}  // namespace zy
