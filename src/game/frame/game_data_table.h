#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zy {

// One row of a data table.
struct GameDataRow {
    std::vector<std::string> Cells;

    int Count() const { return static_cast<int>(Cells.size()); }
};

// One sheet of the data tables: rows of text cells, counted from 0. A getter given a bad row, column or value logs an
// error and answers 0, false or the empty text.
class GameDataTable {
public:
    GameDataTable(std::string name, std::vector<GameDataRow> rows);

    const std::string& Name() const { return mName; }
    int Count() const { return static_cast<int>(mRows.size()); }
    const GameDataRow& GetRow(int row) const;
    // The first row whose first cell is this id, or -1.
    int FindRow(int id) const;

    const std::string& GetString(int row, int column) const;
    int GetInt(int row, int column) const;
    int16_t GetShort(int row, int column) const;
    float GetFloat(int row, int column) const;
    bool GetBoolean(int row, int column) const;  // "true" or "false" in any case, or 1 or 0

private:
    const std::string* FindCell(int row, int column) const;
    void ReportInvalid(const char* kind, int row, int column) const;

    std::string mName;
    std::vector<GameDataRow> mRows;
};

}  // namespace zy
