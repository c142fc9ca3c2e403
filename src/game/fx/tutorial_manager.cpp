/*
 * Decides whether a tutorial may be shown and lines up its pages. Trigger consults the profile's
 * watched and skip flags, fills mToDoList from the sheet and gives the type to TutorialScript,
 * creating the UI if there is none. Trigger does not mark the tutorial as watched; that takes a
 * call to SetTutorialWatched.
 */
#include "game/fx/tutorial_manager.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/core/object.h"
#include "game/frame/data_names.h"
#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/fx/tutorial_script.h"
#include "game/profile/user_state.h"

namespace zy {

namespace {

// The values serve as column indices from 0, so their order must match the sheet.
enum PageColumn { TRIGGER, KIND, ID, PICTURE, MARK };

UserState& Profile() { return GameApp::GetInstance().GetUserState(); }

// Types are numbers held as text and counted from 1, flags from 0: "3" gives flag 2.
int FlagOf(const std::string& type) { return ParseInt(type).value() - 1; }

std::vector<TutorialData> ReadPages(const std::string& type) {
    const GameDataTable& sheet = GetSheet(DataFileName::TUTORIAL, DataSheetName::TUTORIAL_ALL);
    std::vector<TutorialData> pages;
    for (int row = 0; row < sheet.Count(); ++row) {
        if (sheet.GetString(row, TRIGGER) != type) continue;
        const std::string& kind = sheet.GetString(row, KIND);
        const std::string& id = sheet.GetString(row, ID);
        if (kind == "TEXTURE") {
            pages.push_back({TutorialType::TEXTURE, id, sheet.GetString(row, PICTURE), sheet.GetInt(row, MARK)});
        } else if (kind == "DIALOG") {
            pages.push_back({TutorialType::DIALOG, id, {}, sheet.GetInt(row, MARK)});
        } else {
            // The row is left out, and the remaining pages keep the sheet's order.
            LogError("Tutorial page {} is of the unknown kind {}", id, kind);
        }
    }
    return pages;
}

}  // namespace

TutorialManager& TutorialManager::GetInstance() {
    static TutorialManager instance;
    return instance;
}

void TutorialManager::Init() {
    using namespace TutorialTriggerType;
    // Marked as watched so that Trigger refuses them.
    for (const char* type : {FIRST_BOSS, REGISTER_TUTORIAL, VOID_TUTORIAL, VOID_COMPOSE})
        SetTutorialWatched(type, true);
}

bool TutorialManager::Trigger(const std::string& type) {
    if (type != TutorialTriggerType::FREE_WATCH && (GetTutorialWatched(type) || Profile().GetSkipTutorial()))
        return false;

    mToDoList = ReadPages(type);
    // The next line uses the instance at once, so it must be set by the time this returns.
    if (!TutorialScript::GetInstance()) Instantiate("Tutorial/TutorialUI");
    TutorialScript::GetInstance()->SetType(type);
    return true;
}

bool TutorialManager::GetTutorialWatched(const std::string& type) const {
    // FREE_WATCH never counts as watched, and testing it first keeps it out of FlagOf.
    return type != TutorialTriggerType::FREE_WATCH && Profile().GetTutorialWatched(FlagOf(type));
}

void TutorialManager::SetTutorialWatched(const std::string& type, bool watched) {
    Profile().SetTutorialWatched(watched, FlagOf(type));
}

}  // namespace zy
