/*
 * Reads the packs' tables, files and material slots, and looks up or changes single cells of a
 * table. A table's labels and column formats come before its rows, and each row keeps its texts
 * apart from its 32-bit words. A cell query decodes the column's format word to learn which of the
 * two holds the cell and where.
 */
#include "game/ui2d/packs/unit_records.h"

#include "base/numbers.h"
#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "game/ui2d/packs/pack_data.h"

namespace zy::ui2d {
namespace {

// For example, 0x05080201 has a low byte other than 0, so it is a number: slot 2, shift 8, five
// bits, mask 31. If the top three bits are not all zero, the mask is not used.
struct Column {
    explicit Column(uint32_t format)
        : isText((format & 255) == 0),
          slot(format >> 8 & 255),
          shift(format >> 16 & 31),
          mask((1u << (format >> 24 & 31)) - 1),
          isWholeWord(format >> 29 != 0) {}

    bool isText;
    int slot;
    int shift;
    uint32_t mask;
    bool isWholeWord;
};

}  // namespace

bool UnitDataTable::Load(ByteReader& reader) {
    sCols = reader.ReadInt16();
    sRows = reader.ReadInt16();
    strLabel = LoadData<std::string>(reader, sCols);
    nFormat = LoadData<int32_t>(reader, sCols);
    const int texts = reader.ReadInt16();
    const int words = reader.ReadInt16();
    for (int row = 0; row < sRows; row++) {
        // A row without texts or words still gets an empty entry, which keeps row numbers the same
        // in both lists.
        strData.push_back(texts > 0 ? LoadData<std::string>(reader, texts) : std::vector<std::string>());
        nData.push_back(words > 0 ? LoadData<int32_t>(reader, words) : std::vector<int32_t>());
    }
    return true;
}

void UnitDataTable::Free() {
    strLabel.clear();
    nFormat.clear();
    strData.clear();
    nData.clear();
}

// Each row's words are pushed last, so a row cut short before them does not count.
bool UnitDataTable::HasCell(int iRow, int iCol) const { return iRow < Count(nData) && iCol < Count(nFormat); }

int UnitDataTable::GetData(int iRow, int iCol, int nValue, bool bSet) {
    if (!HasCell(iRow, iCol)) return 0;
    const Column column(At(nFormat, iCol));
    if (column.isText) return 0;
    int32_t& word = At(At(nData, iRow), column.slot);
    if (!bSet) return column.isWholeWord ? word >> column.shift : word >> column.shift & column.mask;
    if (column.isWholeWord) {
        word = nValue;
    } else {
        // Clears the column's bits and leaves its neighbours alone. Bits above the mask are
        // dropped: with mask 31, writing 33 stores 1.
        word = (word & ~(column.mask << column.shift)) | (nValue & column.mask) << column.shift;
    }
    return 0;
}

std::string UnitDataTable::GetData(int iRow, int iCol, const std::string& strValue, bool bSet) {
    if (!HasCell(iRow, iCol)) return {};
    const Column column(At(nFormat, iCol));
    if (!column.isText) return {};
    std::string& text = At(At(strData, iRow), column.slot);
    if (!bSet) return text;
    text = strValue;
    return {};
}

bool UnitFile::Load(ByteReader& reader) {
    byData = LoadData<uint8_t>(reader);
    return true;
}

bool UnitMaterial::Load(const std::string& name) {
    strName = name;
    material = Resources::TryLoad<Material>(std::string(PACK_FOLDER) + "/" + name);
    return true;
}

void UnitMaterial::Free() {
    material = nullptr;
    strName.clear();
}

}  // namespace zy::ui2d
