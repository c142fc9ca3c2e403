#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "game/frame/game_data_table.h"

namespace zy {

// One row of a parameter sheet, whose first cell names the mission or action that it belongs to.
class SheetRow {
public:
    SheetRow(const GameDataTable& sheet, int index) : mSheet(&sheet), mIndex(index) {}

    static std::vector<SheetRow> All(const GameDataTable& sheet, int id);
    static std::optional<SheetRow> First(const GameDataTable& sheet, int id);
    static std::optional<SheetRow> Last(const GameDataTable& sheet, int id);

    int Index() const { return mIndex; }
    bool Has(int column) const { return column < mSheet->GetRow(mIndex).Count(); }
    const std::string& Text(int column) const { return mSheet->GetString(mIndex, column); }
    int Int(int column) const { return mSheet->GetInt(mIndex, column); }
    float Float(int column) const { return mSheet->GetFloat(mIndex, column); }
    bool Bool(int column) const { return mSheet->GetBoolean(mIndex, column); }
    // The marker numbers that follow their count. DistinctIds takes each once.
    std::vector<uint8_t> Ids(int countColumn) const;
    std::vector<uint8_t> DistinctIds(int countColumn) const;

    // None unless the cell is exactly the name of a value.
    template <NamedEnum E>
    std::optional<E> Named(int column) const {
        const std::optional<E> value = ParseEnum<E>(Text(column));
        return value && EnumName(*value) == Text(column) ? value : std::nullopt;
    }

    // A cell that names no value is logged after the complaint, and leaves `value` alone.
    template <NamedEnum E>
    void ReadName(int column, E& value, const std::string& complaint) const {
        const std::optional<E> named = Named<E>(column);
        if (!named) Complain(complaint, column);
        value = named.value_or(value);
    }

private:
    void Complain(const std::string& complaint, int column) const;

    const GameDataTable* mSheet;
    int mIndex;
};

}  // namespace zy
