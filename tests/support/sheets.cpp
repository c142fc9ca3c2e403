/*
 * Replaces content sheets and remembers which ones, so that they can be put back, and walks the
 * mission goals through each language. SetTestSheet records the file and sheet names, and
 * RestoreTestSheets uses up that record.
 */
#include "support/sheets.h"

#include <set>
#include <utility>

#include "base/enum_names.h"
#include "engine/assets/resources.h"
#include "game/frame/data_names.h"
#include "game/frame/game_data_manager.h"

namespace zy {
namespace {

// A set, so a sheet written twice is restored once.
std::set<std::pair<std::string, std::string>>& Changed() {
    static std::set<std::pair<std::string, std::string>> sheets;
    return sheets;
}

}  // namespace

void SetTestSheet(const std::string& file, const std::string& sheet, const std::string& rows) {
    Changed().insert({file, sheet});
    GameDataManager::GetInstance().SetGameDataTable(file, sheet, rows);
}

void RestoreTestSheets() {
    // The exchange empties the record and hands over the old one, so a second call has nothing to
    // restore.
    for (const auto& [file, sheet] : std::exchange(Changed(), {})) {
        const std::string path = "tables/" + file + "/" + sheet + ".csv";
        GameDataManager::GetInstance().SetGameDataTable(file, sheet, Resources::ReadFile(path).value_or(""));
    }
}

void ForEveryGoalInEveryLanguage(const std::function<void(const SheetRow&, EUserLanguage, const std::string&)>& see) {
    LocalizationManager& words = LocalizationManager::GetInstance();
    for (const char* file : {DataFileName::MISSION_LIST, DataFileName::MISSION_LIST_HEROIC}) {
        const GameDataTable& goals = GetSheet(file, DataSheetName::MISSION_OVERALL);
        for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
            words.SetCurrentLanguage(language);
            for (int index = 0; index < goals.Count(); ++index) {
                const SheetRow goal(goals, index);
                // Rows with no text key in column 4 are skipped. Where column 5 is absent, the
                // text is asked for with 0.
                if (!goal.Has(4) || goal.Text(4).empty()) continue;
                see(goal, language, words.GetString(goal.Text(4), goal.Has(5) ? goal.Int(5) : 0));
            }
        }
    }
    words.SetCurrentLanguage(EUserLanguage::ENGLISH);
}

}  // namespace zy
