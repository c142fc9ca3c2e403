#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zy {

// A sum that stays between 0 and a limit where a plain one would overflow.
constexpr int AddClamped(int value, int64_t amount, int limit = std::numeric_limits<int>::max()) {
    return static_cast<int>(std::clamp<int64_t>(value + amount, 0, limit));
}

// Whether the level byte of a weapon or a piece of armour means that the player has it.
bool IsOwnedLevel(int level);

}  // namespace zy
