// A colour with channels from 0 to 1 (more for things that glow).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/scalar.h"

namespace zy {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Only declared here, since Color is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Color WHITE, BLACK, CLEAR, GRAY, RED, GREEN, BLUE, YELLOW, CYAN, MAGENTA;

    // Nothing is clamped, so a byte above 255 gives a channel above 1.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Shifts bind tighter than &, and bits above the lowest 24 are ignored: 0xff8000 gives bytes
    // 255, 128 and 0, and alpha is 1.
    static constexpr Color FromHex(uint32_t rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    // "#rgb", "#rrggbb", "#rrggbbaa", or three or four numbers.
    static std::optional<Color> Parse(std::string_view text);

    // "rrggbb", as label markup takes it.
    std::string HexText() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // The operators work on alpha as well and don't clamp: white times 0.5 is also half
    // transparent.
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Compares channels exactly, without a tolerance for rounding.
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};
inline constexpr Color Color::GRAY{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::RED{1, 0, 0, 1};
inline constexpr Color Color::GREEN{0, 1, 0, 1};
inline constexpr Color Color::BLUE{0, 0, 1, 1};
inline constexpr Color Color::YELLOW{1, 0.9f, 0, 1};
inline constexpr Color Color::CYAN{0, 1, 1, 1};
inline constexpr Color Color::MAGENTA{1, 0, 1, 1};

// Returns the end colour itself from t = 1 on, since from + (to - from) may miss it by a rounding
// error. A t below 0 gives the start colour.
constexpr Color Lerp(Color from, Color to, float t) { return t >= 1 ? to : from + (to - from) * Clamp01(t); }

}  // namespace zy
