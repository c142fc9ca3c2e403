/*
 * Turns dialogue table rows into pages that a dialog can show, by way of a small tagged script.
 * ScriptOf writes the rows of one dialog as tagged text, and CreateDialog cuts that text into
 * UIDialogData again, with GetString doing the cutting at every level. The story manager loads a
 * whole dialog by its id, while the fight manager builds a single page from a text key and holds
 * it until it is popped.
 */
#include "game/hud/user_state_ui.h"

#include <utility>

#include "base/log.h"
#include "base/text.h"
#include "game/frame/data_names.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/localization_manager.h"

namespace zy {
namespace {

// These are column indexes, so their order must follow the sheets'; both dialogue sheets are read
// with them.
enum DialogColumn { ID, PORTRAIT, SPEAKER, SIDE, TEXT_KEY };

std::string Tagged(std::string_view text, const std::string& tag) {
    return UIDialogData::GetFirstString(text, "[" + tag + "]", "[/" + tag + "]");
}

// Each row with this id becomes one page, in table order. An id found nowhere gives an empty
// script.
std::string ScriptOf(const GameDataTable& table, const std::string& dialogId) {
    std::string script;
    for (int row = 0; row < table.Count(); ++row) {
        if (table.GetString(row, ID) != dialogId) continue;
        script += fmt::format(
            "[Dialog][Character][AvatarPos]{}[/AvatarPos][Avatar]{}[/Avatar][Name]{}[/Name][/Character]"
            "[Text]{}[/Text][/Dialog]",
            table.GetString(row, SIDE), table.GetString(row, PORTRAIT), table.GetString(row, SPEAKER),
            Localize(table.GetString(row, TEXT_KEY)));
    }
    return script;
}

}  // namespace

// Tags aren't balanced: a piece ends at the first end tag after its start. A start tag that is
// never closed ends the search but keeps what was found, so "[a]x[/a][a]y" gives just "x".
std::vector<std::string> UIDialogData::GetString(std::string_view text, std::string_view startTag,
                                                 std::string_view endTag) {
    std::vector<std::string> pieces;
    for (size_t start = text.find(startTag); start != text.npos; start = text.find(startTag, start)) {
        start += startTag.size();
        const size_t end = text.find(endTag, start);
        if (end == text.npos) break;
        pieces.emplace_back(text.substr(start, end - start));
        start = end + endTag.size();
    }
    return pieces;
}

std::string UIDialogData::GetFirstString(std::string_view text, std::string_view startTag, std::string_view endTag) {
    const std::vector<std::string> pieces = GetString(text, startTag, endTag);
    return pieces.empty() ? "" : pieces.front();
}

// Any side other than the right one, a missing one included, counts as left. The text is split
// into lines at "[n]" by way of "|", so "one[n]two" gives two lines, and a "|" in the text itself
// breaks the line too.
std::vector<UIDialogData> UIDialogData::CreateDialog(std::string_view script) {
    std::vector<UIDialogData> pages;
    for (const std::string& page : GetString(script, "[Dialog]", "[/Dialog]")) {
        const std::string speaker = Tagged(page, "Character");
        const bool right = Tagged(speaker, "AvatarPos") == AVATAR_POS_RIGHT;
        pages.push_back({Tagged(speaker, "Avatar"), right ? AVATAR_POS_RIGHT : AVATAR_POS_LEFT, Tagged(speaker, "Name"),
                         Split(Replace(Tagged(page, "Text"), "[n]", "|"), '|')});
    }
    return pages;
}

std::string UserStateUI::HUDFightDialogManager::GetDialogText(const std::string& textKey) {
    return "[Dialog][Character][Avatar]Icon3[/Avatar][Name]Player[/Name][/Character][Text]" + Localize(textKey) +
           "[/Text][/Dialog]";
}

// The generated script always holds one closed [Dialog], so at(0) finds a page. A page still
// waiting is replaced, not queued.
void UserStateUI::HUDFightDialogManager::PushMissionDialog(const std::string& textKey) {
    mUIDialogData = UIDialogData::CreateDialog(GetDialogText(textKey)).at(0);
    mCarriedOver = false;
}

std::optional<UIDialogData> UserStateUI::HUDFightDialogManager::PopFightDialogData() {
    mCarriedOver = false;
    // The exchange empties the slot as it hands the page over, so a second pop gives none.
    return std::exchange(mUIDialogData, std::nullopt);
}

std::vector<UIDialogData> UserStateUI::UIStoryDialogManager::LoadDialog(const std::string& dialogId) const {
    // A dash as the second character marks a story id: "3-1" is looked up in the mission sheet,
    // "31" in the tutorial's.
    const bool isStory = dialogId.size() > 1 && dialogId[1] == '-';
    const std::string script = ScriptOf(isStory ? GetSheet(DataFileName::DIALOGUE_LIST, DataSheetName::MISSION_DIALOGUE)
                                                : GetSheet(DataFileName::TUTORIAL, DataSheetName::TUTORIAL_DIALOG),
                                        dialogId);
    // A sub-stage need not have a story.
    if (script.empty() && isStory) Log("Dialog {} doesn't exist in Dialogue xls!", dialogId);
    // A tutorial id without rows is logged as an error; in both cases the result is an empty list.
    if (script.empty() && !isStory) LogError("Dialog {} doesn't exist in Tutorial xls!", dialogId);
    return UIDialogData::CreateDialog(script);
}

}  // namespace zy
