// What the packs hold besides interface units: small tables, plain files and material slots.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/byte_stream.h"

namespace zy {
class Material;
}

namespace zy::ui2d {

// The resource folder of the packs and of their materials.
inline constexpr const char* PACK_FOLDER = "_Old/_UI";

// Rows of texts and of 32-bit words into which the number columns are packed.
class UnitDataTable {
public:
    bool Load(ByteReader& reader);
    void Free();

    // These read a cell, or write it with `bSet`. A write, a cell past the end or one of the other kind gives nothing.
    int GetData(int iRow, int iCol, int nValue, bool bSet);
    std::string GetData(int iRow, int iCol, const std::string& strValue, bool bSet);

    int16_t sCols = 0;
    int16_t sRows = 0;
    std::vector<std::string> strLabel;

private:
    bool HasCell(int iRow, int iCol) const;

    std::vector<int32_t> nFormat;
    std::vector<std::vector<std::string>> strData;
    std::vector<std::vector<int32_t>> nData;
};

struct UnitFile {
    bool Load(ByteReader& reader);
    void Free() { byData.clear(); }

    Bytes byData;
};

// One texture page: the material of its slot's number in the packs' folder.
class UnitMaterial {
public:
    bool Load(const std::string& name);
    void Free();
    const std::shared_ptr<Material>& GetMaterial() const { return material; }

    std::string strName;

private:
    std::shared_ptr<Material> material;
};

}  // namespace zy::ui2d
