/*
 * Finds the rows of a sheet by the id in their first column and reads counted lists of numbers
 * from them. A row keeps only a pointer to its table and an index, so the table must outlive it.
 */
#include "game/missions/sheet_row.h"

#include "base/log.h"
#include "base/numbers.h"

namespace zy {

std::vector<SheetRow> SheetRow::All(const GameDataTable& sheet, int id) {
    std::vector<SheetRow> rows;
    for (int index = 0; index < sheet.Count(); ++index) {
        if (sheet.GetInt(index, 0) == id) rows.emplace_back(sheet, index);
    }
    return rows;
}

std::optional<SheetRow> SheetRow::First(const GameDataTable& sheet, int id) {
    const int index = sheet.FindRow(id);
    return index < 0 ? std::nullopt : std::optional(SheetRow(sheet, index));
}

// Where several rows share the id, the one furthest down the sheet wins.
std::optional<SheetRow> SheetRow::Last(const GameDataTable& sheet, int id) {
    const std::vector<SheetRow> rows = All(sheet, id);
    return rows.empty() ? std::nullopt : std::optional(rows.back());
}

// With countColumn 4 and a 3 in that cell, columns 5, 6 and 7 are read; a count of 0 gives an
// empty list.
std::vector<uint8_t> SheetRow::Ids(int countColumn) const {
    std::vector<uint8_t> ids;
    for (int i = 1; i <= Int(countColumn); ++i) ids.push_back(ToByte(Int(countColumn + i)));
    return ids;
}

// Keeps the order of first appearance: 2, 5, 2 becomes 2, 5.
std::vector<uint8_t> SheetRow::DistinctIds(int countColumn) const {
    std::vector<uint8_t> ids;
    for (const uint8_t id : Ids(countColumn)) {
        if (!Contains(ids, id)) ids.push_back(id);
    }
    return ids;
}

void SheetRow::Complain(const std::string& complaint, int column) const { LogError(complaint + Text(column)); }

}  // namespace zy
