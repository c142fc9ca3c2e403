/*
 * Converts colours from text and back to hex digits. Parse sends text with a leading '#' to
 * ParseHex and reads the rest as separate numbers; text that fits neither form gives nullopt.
 */
#include "engine/math/color.h"

#include <fmt/core.h>

#include <charconv>

#include "base/text.h"

namespace zy {
namespace {

std::optional<Color> ParseHex(std::string_view digits) {
    std::string full(digits);
    // Short forms are widened to eight digits so that one parse serves them all: "f80" becomes
    // "ff8800", then "ff8800ff".
    if (full.size() == 3) full = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (full.size() == 6) full += "ff";
    uint32_t rgba = 0;
    const char* end = full.data() + full.size();
    // Comparing with the end rejects text whose digits stop early, such as "12x45678".
    if (full.size() != 8 || std::from_chars(full.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Color::FromHex(rgba >> 8).WithAlpha(static_cast<float>(rgba & 255) / 255);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    const std::vector<std::string> words = SplitWords(text);
    if (words.size() != 3 && words.size() != 4) return std::nullopt;
    // Alpha stays 1 when only three numbers are given.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < words.size(); ++i) {
        const std::optional<float> value = ParseFloat(words[i]);
        if (!value) return std::nullopt;
        channels[i] = *value;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::HexText() const {
    // Clamping keeps each channel to two digits: a glowing 1.5 gives "ff". Alpha is left out.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b));
}

}  // namespace zy
