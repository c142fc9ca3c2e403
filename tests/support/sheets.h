// Content sheets that a test writes for itself. Each test starts with the sheets as the game's content has them.
#pragma once

#include <functional>
#include <string>

#include "game/frame/localization_manager.h"
#include "game/missions/sheet_row.h"

namespace zy {

// Rows apart by '\n'.
void SetTestSheet(const std::string& file, const std::string& sheet, const std::string& rows);
// The sheets that tests changed are read again from the content, or are empty where the content has none.
void RestoreTestSheets();
// Every goal of both mission sheets (normal's and heroic's) that has a text, in every language: SEE is given its row,
// the language and its text as the game words it. The language is English again afterwards.
void ForEveryGoalInEveryLanguage(const std::function<void(const SheetRow&, EUserLanguage, const std::string&)>& see);

}  // namespace zy
