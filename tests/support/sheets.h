// Content sheets that a test writes for itself. Each test starts with the sheets as the game's content has them.
#pragma once

#include <string>

namespace zy {

// Rows apart by '\n'.
void SetTestSheet(const std::string& file, const std::string& sheet, const std::string& rows);
// The sheets that tests changed are read again from the content, or are empty where the content has none.
void RestoreTestSheets();

}  // namespace zy
