// Holds the battle dialog that waits to be shown, and loads story dialogs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zy {

// One page of a dialog: a speaker and the lines that are shown one after another.
struct UIDialogData {
    static constexpr const char* AVATAR_POS_LEFT = "Left";
    static constexpr const char* AVATAR_POS_RIGHT = "Right";

    // The pages of a script such as
    // [Dialog][Character][Avatar]..[/Avatar][Name]..[/Name][/Character][Text]one[n]two[/Text][/Dialog]
    static std::vector<UIDialogData> CreateDialog(std::string_view script);
    // What stands between each pair of the tags.
    static std::vector<std::string> GetString(std::string_view text, std::string_view startTag,
                                              std::string_view endTag);
    static std::string GetFirstString(std::string_view text, std::string_view startTag, std::string_view endTag);

    std::string AvatarName;
    std::string AvatarPos = AVATAR_POS_LEFT;
    std::string SpeakerName;  // a name, or the key of one
    std::vector<std::string> DialogTextList;
};

class UserStateUI {
public:
    class HUDFightDialogManager {
    public:
        static std::string GetDialogText(const std::string& textKey);
        // Replaces a dialog that has not been shown yet.
        void PushMissionDialog(const std::string& textKey);
        std::optional<UIDialogData> PopFightDialogData();
        // The waiting dialog, if any, was pushed on the way to a boss, and is said in the boss level.
        void CarryOver() { mCarriedOver = mUIDialogData.has_value(); }
        bool IsCarriedOver() const { return mCarriedOver; }
        void Clear() {
            mUIDialogData.reset();
            mCarriedOver = false;
        }

    private:
        std::optional<UIDialogData> mUIDialogData;
        bool mCarriedOver = false;
    };

    class UIStoryDialogManager {
    public:
        // An id such as "3-2" is the story of a sub-stage; any other belongs to the tutorial.
        std::vector<UIDialogData> LoadDialog(const std::string& dialogId) const;
    };

    static UserStateUI& GetInstance() {
        static UserStateUI instance;
        return instance;
    }

    HUDFightDialogManager& FightDialogManager() { return mHUDFightDialogManager; }
    UIStoryDialogManager& StoryDialogManager() { return mUIStoryDialogManager; }
    void Clear() { mHUDFightDialogManager.Clear(); }

private:
    HUDFightDialogManager mHUDFightDialogManager;
    UIStoryDialogManager mUIStoryDialogManager;
};

}  // namespace zy
