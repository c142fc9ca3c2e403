// The products of the purchase shop.
#pragma once

#include <string>

#include "base/enum_names.h"

namespace zy {

class GameDataTable;

enum class IapType { Package, Mithril, Gold, PVP, Nothing };
// In the order of the package sheet's rows.
ZY_ENUM(IapPackageType, RookiePack, ExpertPack, ColorPack, LevelUnlockPack, CopperChest, SilverChest, GoldChest);

struct IapData {
    virtual ~IapData() = default;

    IapType Type = IapType::Nothing;
    int Index = 0;  // also its slot in the purchase counters
    std::string ProductID;
    std::string LocalizedPrice;  // empty until the store has reported it
    int Amount = 0;
};

struct IapPackageData : IapData {
    static const GameDataTable& Sheet();
    static IapPackageData FromRow(int row);

    bool IsMaterialChest() const { return PackageType >= IapPackageType::CopperChest; }

    IapPackageType PackageType = IapPackageType::RookiePack;
    // Armour goes by unique id. 0 is none.
    int HeadID = 0, ChestID = 0, HandID = 0, FootID = 0, BagID1 = 0, BagID2 = 0;
    int GunID1 = 0, GunID2 = 0, GunID3 = 0;
    int ITEMID1 = 0, ITEMID2 = 0, ITEMID3 = 0;
    int COLOR = 0;
};

// The mithril, gold and versus sheets have the same columns.
namespace BundleColumn {
enum { INDEX, PRICE, CURRENCY, AMOUNT, PRODUCT };
}

namespace PackageColumn {
enum { PRICE, CURRENCY, NAME, TYPE, FIRST_ID, PRODUCT = 17 };
}

}  // namespace zy
