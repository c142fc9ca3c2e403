// Creates, hides and removes the screens of a battle. Requests are queued and applied at its next step.
#pragma once

#include <optional>
#include <vector>

#include "game/hud/hud_base.h"
#include "game/hud/user_state_ui.h"

namespace zy {

class GameUIManager : public Component {
public:
    // None outside a battle scene.
    static Ref<GameUIManager> GetInstance();

    // Loading the screen that was loaded last does nothing.
    void LoadUI(GameUIStatus status, std::optional<GameUIBundle> bundle = {},
                std::weak_ptr<GameUIListener> listener = {});
    void LoadHUD(HUDBase::HUDType type);
    // Only in single play at normal difficulty, and not when the player skips dialogs already seen.
    void LoadStoryDialog(const std::vector<UIDialogData>& pages);
    void HideUI(GameUIStatus status) { mHiddenStatusList.push_back(status); }
    void HideUI(const GameUI& screen) { HideUI(screen.UIStatus()); }
    void RemoveUI(GameUIStatus status) { mRemovedStatusList.push_back(status); }
    void RemoveUI(const GameUI& screen) { RemoveUI(screen.UIStatus()); }
    Ref<GameUI> GetGameUI(GameUIStatus status) const;
    // A story asked for, or told on the screen: till it has gone, what stands under it waits.
    bool IsTellingAStory() const;

    void OnCreate() override;
    void Update() override;

private:
    struct LoadRequest {
        GameUIStatus status;
        std::optional<GameUIBundle> bundle;
        std::weak_ptr<GameUIListener> listener;
    };

    void Load(LoadRequest request);

    std::vector<Ref<GameUI>> mUiList;  // the one loaded last comes last
    std::vector<LoadRequest> mLoadRequests;
    std::vector<GameUIStatus> mHiddenStatusList;
    std::vector<GameUIStatus> mRemovedStatusList;
};

}  // namespace zy
