// How content spells values. Each ReadValue throws std::invalid_argument, saying what it expected.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/enum_names.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/shapes.h"

namespace zy {

// A set of layers, one bit each. Content lists the numbers ("8 9 12"), or says "all", "none" or "all -5 -20".
struct LayerMask {
    uint32_t bits = 0;

    constexpr LayerMask(uint32_t bits = 0) : bits(bits) {}
    constexpr operator uint32_t() const { return bits; }
    constexpr bool Has(int layer) const { return bits >> layer & 1; }
};

inline constexpr LayerMask ALL_LAYERS = 0xFFFFFFFF;

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((1u << layers) | ...);
}

void ReadValue(std::string_view text, bool& value);
void ReadValue(std::string_view text, float& value);
void ReadValue(std::string_view text, std::string& value);
// Numbers apart by spaces or commas. One number fills every axis of a vector, and a Vector3 may leave out z.
void ReadValue(std::string_view text, Vector2& value);
void ReadValue(std::string_view text, Vector3& value);
void ReadValue(std::string_view text, Vector4& value);
void ReadValue(std::string_view text, Rect& value);
// Euler degrees.
void ReadValue(std::string_view text, Quaternion& value);
void ReadValue(std::string_view text, Color& value);
void ReadValue(std::string_view text, LayerMask& value);

std::vector<float> ReadNumbers(std::string_view text);
int64_t ReadInteger(std::string_view text);
int ReadEnumerator(std::string_view text, const EnumTable& names);

// Whole numbers, and enumerations: by name when made with ZY_ENUM, else by number.
template <class T>
requires std::is_integral_v<T> || std::is_enum_v<T>
void ReadValue(std::string_view text, T& value) {
    if constexpr (NamedEnum<T>) {
        value = static_cast<T>(ReadEnumerator(text, EnumTableOf<T>()));
    } else {
        value = static_cast<T>(ReadInteger(text));
    }
}

template <class T>
void ReadValue(std::string_view text, std::optional<T>& value) {
    ReadValue(text, value.emplace());
}

}  // namespace zy
