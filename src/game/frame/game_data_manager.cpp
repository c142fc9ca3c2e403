/*
 * Loads the sheets under tables into a map of parsed tables and looks them up by file and sheet
 * name. GetInstance runs Init, which passes the text of each listed file through SetGameDataTable
 * and calls InitBossDamage once they are all in. A sheet with a base directive is merged over rows
 * read straight from the base file, not from the map, so the loading order does not matter.
 */
#include "game/frame/game_data_manager.h"

#include <algorithm>
#include <set>

#include "base/csv.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/assets/resources.h"

namespace zy {

namespace {

constexpr std::string_view EXTENSION = ".csv";
constexpr std::string_view BASE_DIRECTIVE = "#base ";

std::string TableName(const std::string& fileName, const std::string& sheetName) { return fileName + "_" + sheetName; }

// A sheet that begins "#base File/Sheet" has that sheet's rows, but for the ids that it has rows for itself.
std::vector<CsvRow> RowsOf(const std::string& csv, const std::string& path) {
    std::vector<CsvRow> own = ParseCsv(csv, path);
    if (!csv.starts_with(BASE_DIRECTIVE)) return own;
    // The name ends at the first line break, or at the end of the text if there is none: "#base
    // Boss/Damage" leads to tables/Boss/Damage.csv.
    const std::string_view name = Trim(std::string_view(csv).substr(0, csv.find('\n')).substr(BASE_DIRECTIVE.size()));
    const std::string basePath = fmt::format("tables/{}{}", name, EXTENSION);
    const std::optional<std::string> base = Resources::ReadFile(basePath);
    if (!base) throw std::runtime_error(fmt::format("{}: there is no {}", path, basePath));

    // The base is parsed directly, so a base directive inside it is not followed.
    std::vector<CsvRow> rows = ParseCsv(*base, basePath);
    std::set<std::string> replaced;
    for (CsvRow& row : own) {
        const std::string id = row.cells.front();
        const auto hasId = [&id](const CsvRow& each) { return each.cells.front() == id; };
        auto place = rows.end();
        // The first own row of an id removes all base rows of that id and takes the place of the
        // first; later own rows of the id, and new ids, go to the end. Base ids 1, 2, 2, 3 with
        // own ids 2, 2, 4 give 1, 2, 3, 2, 4.
        if (replaced.insert(id).second) {
            // Kept as an index, because erasing invalidates iterators. An id that the base lacks
            // gives the row count, which is the end.
            const auto first = std::find_if(rows.begin(), rows.end(), hasId) - rows.begin();
            std::erase_if(rows, hasId);
            place = rows.begin() + first;
        }
        rows.insert(place, std::move(row));
    }
    return rows;
}

}  // namespace

GameDataManager& GameDataManager::GetInstance() {
    static GameDataManager instance;
    instance.Init();
    return instance;
}

void GameDataManager::Init() {
    if (mInited) return;
    // Set before the loading, so that a nested GetInstance call returns the instance instead of
    // loading again.
    mInited = true;
    for (const std::string& path : Resources::ListFiles("tables", EXTENSION)) {
        const std::vector<std::string> names = Split(path.substr(0, path.size() - EXTENSION.size()), '/');
        if (names.size() != 3) {
            LogError("{}: a sheet belongs in tables/<File>/<Sheet>.csv", path);
            continue;
        }
        SetGameDataTable(names[1], names[2], Resources::ReadFile(path).value_or(""));
    }
    InitBossDamage();
}

void GameDataManager::SetGameDataTable(const std::string& fileName, const std::string& sheetName,
                                       const std::string& csv) {
    std::vector<GameDataRow> rows;
    try {
        for (CsvRow& row : RowsOf(csv, fmt::format("tables/{}/{}.csv", fileName, sheetName)))
            rows.push_back({std::move(row.cells)});
    } catch (const std::runtime_error& error) {
        // The table is still stored below, without rows, so later lookups find an empty sheet
        // rather than none.
        LogError(error.what());
    }
    const std::string name = TableName(fileName, sheetName);
    // Assigning to an existing key keeps the map node, so table pointers handed out earlier stay
    // valid and see the new rows; references to the old cells do not survive.
    mTables.insert_or_assign(name, GameDataTable(name, std::move(rows)));
}

const GameDataTable* GameDataManager::FindGameDataTable(const std::string& fileName,
                                                        const std::string& sheetName) const {
    const auto found = mTables.find(TableName(fileName, sheetName));
    return found == mTables.end() ? nullptr : &found->second;
}

const GameDataTable* GameDataManager::GetGameDataTable(const std::string& fileName,
                                                       const std::string& sheetName) const {
    const GameDataTable* table = FindGameDataTable(fileName, sheetName);
    if (!table) LogError("invalid data name! fileName = {}, sheetName = {}", fileName, sheetName);
    return table;
}

const GameDataTable& GetSheet(const std::string& fileName, const std::string& sheetName) {
    static const GameDataTable empty("(missing)", {});
    const GameDataTable* table = GameDataManager::GetInstance().GetGameDataTable(fileName, sheetName);
    return table ? *table : empty;
}

}  // namespace zy
