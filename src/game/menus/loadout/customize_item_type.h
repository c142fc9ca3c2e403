// The kinds of loadout slots and of goods, and the lists of ids that the menus show a soldier by.
#pragma once

#include <cstdint>
#include <vector>

#include "base/enum_names.h"

namespace zy {

// The armour parts have the numbers of BodyType.
ZY_ENUM(CustomizeItemType, Head, Body, Arm, Foot, Bag, Weapon, Item);

// The ids of the five armour parts and of the weapon shown, by CustomizeItemType.
using Outfit = std::vector<int16_t>;
inline constexpr int OUTFIT_SIZE = 6;
inline constexpr int OUTFIT_WEAPON = 5;

// The four parts that are painted and form sets.
inline constexpr int SUIT_PART_COUNT = 4;
constexpr bool IsSuitPart(CustomizeItemType type) {
    return type >= CustomizeItemType::Head && type < CustomizeItemType::Bag;
}
constexpr bool IsArmorPart(CustomizeItemType type) { return IsSuitPart(type) || type == CustomizeItemType::Bag; }

}  // namespace zy
