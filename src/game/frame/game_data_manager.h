#pragma once

#include <map>
#include <string>

#include "game/frame/data_names.h"
#include "game/frame/game_data_table.h"

namespace zy {

// Holds the data tables, content/tables/<File>/<Sheet>.csv, for the whole run.
class GameDataManager {
public:
    // Loads the tables on first use.
    static GameDataManager& GetInstance();

    void Init();
    // Null, with an error in the log, when there is no such sheet.
    const GameDataTable* GetGameDataTable(const std::string& fileName, const std::string& sheetName) const;
    // For sheets that may be absent: null, and nothing is logged.
    const GameDataTable* FindGameDataTable(const std::string& fileName, const std::string& sheetName) const;
    // Adds or replaces a sheet from the text of a CSV file.
    void SetGameDataTable(const std::string& fileName, const std::string& sheetName, const std::string& csv);
    // Hands each boss its row of the damage sheets.
    void InitBossDamage();

private:
    std::map<std::string, GameDataTable> mTables;
    bool mInited = false;
};

// The sheet of that name; a missing one is logged as an error and reads as empty.
const GameDataTable& GetSheet(const std::string& fileName, const std::string& sheetName);

}  // namespace zy
