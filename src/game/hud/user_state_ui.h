// Holds the battle dialog that waits to be shown, and loads story dialogs.
#pragma once

#include <string>
#include <vector>

namespace zy {

// One page of a dialog.
struct UIDialogData {};

class UserStateUI {
public:
    class HUDFightDialogManager {
    public:
        // Replaces a dialog that has not been shown yet.
        void PushMissionDialog(const std::string& dialogId);
    };

    class UIStoryDialogManager {
    public:
        std::vector<UIDialogData> LoadDialog(const std::string& dialogId) const;
    };

    static UserStateUI& GetInstance() {
        static UserStateUI instance;
        return instance;
    }

    HUDFightDialogManager& FightDialogManager() { return mHUDFightDialogManager; }
    UIStoryDialogManager& StoryDialogManager() { return mUIStoryDialogManager; }

private:
    HUDFightDialogManager mHUDFightDialogManager;
    UIStoryDialogManager mUIStoryDialogManager;
};

}  // namespace zy
