#pragma once

#include <array>
#include <cstdint>

namespace zy {

// The colour chosen for one armour part of a loadout.
struct AvatarColorData {
    uint8_t mMode = 0;                // 0 none, 1 the fixed mColor, 2 and more an animated colour pair
    uint8_t mSliderValue = 0;         // hue slider, in hundredths
    std::array<uint8_t, 4> mColor{};  // red, green, blue, alpha
    uint8_t mCurrentEquipID = 0;      // the part number the colour was chosen for
};

// The price record of an armour part.
struct AvatarConfig {
    int price = 0;
};

}  // namespace zy
