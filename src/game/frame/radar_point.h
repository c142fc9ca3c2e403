#pragma once

#include <string>

#include "base/ref.h"

namespace zy {

class Object;

// Asks the radar to show one object of the world.
struct RadarPoint : Referable {
    std::string Tag;  // chooses the icon
    std::string Key;
    Ref<Object> Transform;
    bool NeedArrow = false;
};

namespace RadarPointKeyName {

inline constexpr const char* POWER_CHARGER = "power_charger";
inline constexpr const char* CHARGE_DESTRUCTIBLE_ITEM = "charge_destructible";

}  // namespace RadarPointKeyName

}  // namespace zy
