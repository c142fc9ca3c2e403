#include "support/sheets.h"

#include <set>
#include <utility>

#include "engine/assets/resources.h"
#include "game/frame/game_data_manager.h"

namespace zy {
namespace {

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
    for (const auto& [file, sheet] : std::exchange(Changed(), {})) {
        const std::string path = "tables/" + file + "/" + sheet + ".csv";
        GameDataManager::GetInstance().SetGameDataTable(file, sheet, Resources::ReadFile(path).value_or(""));
    }
}

}  // namespace zy
