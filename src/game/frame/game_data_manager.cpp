#include "game/frame/game_data_manager.h"

#include "base/csv.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/assets/resources.h"

namespace zy {

namespace {

constexpr std::string_view EXTENSION = ".csv";

std::string TableName(const std::string& fileName, const std::string& sheetName) { return fileName + "_" + sheetName; }

}  // namespace

GameDataManager& GameDataManager::GetInstance() {
    static GameDataManager instance;
    instance.Init();
    return instance;
}

void GameDataManager::Init() {
    if (mInited) return;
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
        for (CsvRow& row : ParseCsv(csv, fmt::format("tables/{}/{}.csv", fileName, sheetName)))
            rows.push_back({std::move(row.cells)});
    } catch (const std::runtime_error& error) {
        LogError(error.what());
    }
    const std::string name = TableName(fileName, sheetName);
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
