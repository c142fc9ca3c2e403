/*
 * Reads typed values out of a sheet of text cells. The typed getters fetch their text through
 * FindCell, which logs a bad row or column, and pass text that does not convert to ReportInvalid,
 * so a faulty sheet yields defaults and log entries.
 */
#include "game/frame/game_data_table.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"

namespace zy {

GameDataTable::GameDataTable(std::string name, std::vector<GameDataRow> rows)
    : mName(std::move(name)), mRows(std::move(rows)) {}

const GameDataRow& GameDataTable::GetRow(int row) const { return At(mRows, row); }

int GameDataTable::FindRow(int id) const {
    // Scans from the top on each call. A first cell that is not a number equals no id, so heading
    // rows are passed over.
    for (int row = 0; row < Count(); ++row) {
        if (mRows[row].Count() > 0 && ParseInt(mRows[row].Cells[0]) == id) return row;
    }
    return -1;
}

const std::string& GameDataTable::GetString(int row, int column) const {
    // Static, since the getter returns a reference that must outlive the call.
    static const std::string none;
    const std::string* cell = FindCell(row, column);
    return cell ? *cell : none;
}

int GameDataTable::GetInt(int row, int column) const {
    const std::string* cell = FindCell(row, column);
    if (!cell) return 0;
    const std::optional<int> value = ParseInt(*cell);
    if (!value) ReportInvalid("int", row, column);
    return value.value_or(0);
}

int16_t GameDataTable::GetShort(int row, int column) const {
    const int value = GetInt(row, column);
    // A value outside 16 bits changes in the cast: 40000 becomes -25536, differs, and is reported.
    // A missing cell came back from GetInt as 0 and passes, so it is not reported twice.
    if (value == static_cast<int16_t>(value)) return static_cast<int16_t>(value);
    ReportInvalid("short", row, column);
    return 0;
}

float GameDataTable::GetFloat(int row, int column) const {
    const std::string* cell = FindCell(row, column);
    if (!cell) return 0;
    const std::optional<float> value = ParseFloat(*cell);
    if (!value) ReportInvalid("float", row, column);
    return value.value_or(0);
}

bool GameDataTable::GetBoolean(int row, int column) const {
    const std::string* cell = FindCell(row, column);
    if (!cell) return false;
    const std::string text = ToLower(Trim(*cell));
    if (text == "true" || text == "1") return true;
    // An empty cell is neither true nor false here, so it is reported too.
    if (text != "false" && text != "0") ReportInvalid("bool", row, column);
    return false;
}

// The pointer leads into the table's own rows and is good only until the table is replaced or
// destroyed.
const std::string* GameDataTable::FindCell(int row, int column) const {
    if (!HasIndex(mRows, row)) {
        LogError("row index out of range: TableName = {}, row = {}, rows = {}", mName, row, Count());
        return nullptr;
    }
    const GameDataRow& found = mRows[row];
    if (!HasIndex(found.Cells, column)) {
        LogError("column index out of range: TableName = {}, row = {}, column = {}, columns = {}", mName, row, column,
                 found.Count());
        return nullptr;
    }
    return &found.Cells[column];
}

// Indexes without a check, so call it only for a cell that FindCell has found.
void GameDataTable::ReportInvalid(const char* kind, int row, int column) const {
    LogError("invalid {} data: TableName = {}, row = {}, column = {}, data = {}", kind, mName, row, column,
             mRows[row].Cells[column]);
}

}  // namespace zy
