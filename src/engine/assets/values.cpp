/*
 * Reads the text of attributes into typed values. Vectors, rectangles and rotations go through
 * ReadAxes and ReadNumbers, which read each word as a float, while the other types parse their
 * text directly. Text that does not fit ends in Expected, which throws with the wanted form and
 * the text itself.
 */
#include "engine/assets/values.h"

#include <fmt/core.h>

#include <stdexcept>

#include "base/text.h"

namespace zy {
namespace {

[[noreturn]] void Expected(std::string_view what, std::string_view text) {
    throw std::invalid_argument(fmt::format("should be {}, not \"{}\"", what, text));
}

// One number stands for all of them.
std::vector<float> ReadAxes(std::string_view text, size_t fewest, size_t most) {
    std::vector<float> numbers = ReadNumbers(text);
    // For a Vector3 (2 to 3 numbers), "5" gives 5 5 5, "1 2" gives 1 2 0 as resize adds zeros, and
    // "1 2 3 4" fails.
    if (numbers.size() == 1) return std::vector<float>(most, numbers[0]);
    if (numbers.size() < fewest || numbers.size() > most) Expected(fmt::format("{} numbers", most), text);
    numbers.resize(most);
    return numbers;
}

}  // namespace

std::vector<float> ReadNumbers(std::string_view text) {
    std::vector<float> numbers;
    // Commas count as spaces, so "1,2 3" is three numbers.
    for (const std::string& word : SplitWords(Replace(text, ",", " "))) ReadValue(word, numbers.emplace_back());
    return numbers;
}

int64_t ReadInteger(std::string_view text) {
    const std::optional<int64_t> number = ParseInt64(text);
    if (!number) Expected("a whole number", text);
    return *number;
}

int ReadEnumerator(std::string_view text, const EnumTable& names) {
    if (const std::optional<int> value = names.ValueOf(text)) return *value;
    std::vector<std::string> known;
    for (const auto& entry : names.Entries()) known.push_back(entry.first);
    // Expected never returns, so no value is needed here.
    Expected("one of " + Join(known, ", "), text);
}

void ReadValue(std::string_view text, bool& value) {
    const std::optional<bool> flag = ParseBool(text);
    if (!flag) Expected("true or false", text);
    value = *flag;
}

void ReadValue(std::string_view text, float& value) {
    const std::optional<float> number = ParseFloat(text);
    if (!number) Expected("a number", text);
    value = *number;
}

void ReadValue(std::string_view text, std::string& value) { value = text; }

void ReadValue(std::string_view text, Vector2& value) {
    const std::vector<float> n = ReadAxes(text, 2, 2);
    value = {n[0], n[1]};
}

void ReadValue(std::string_view text, Vector3& value) {
    const std::vector<float> n = ReadAxes(text, 2, 3);
    value = {n[0], n[1], n[2]};
}

void ReadValue(std::string_view text, Vector4& value) {
    const std::vector<float> n = ReadAxes(text, 4, 4);
    value = {n[0], n[1], n[2], n[3]};
}

void ReadValue(std::string_view text, Rect& value) {
    const std::vector<float> n = ReadAxes(text, 4, 4);
    value = {n[0], n[1], n[2], n[3]};
}

void ReadValue(std::string_view text, Quaternion& value) {
    Vector3 degrees;
    // Read as a Vector3, so a single "90" turns by 90 degrees on all three axes, not on one.
    ReadValue(text, degrees);
    value = Quaternion::Euler(degrees);
}

void ReadValue(std::string_view text, Color& value) {
    const std::optional<Color> color = Color::Parse(text);
    if (!color) Expected("a colour like #40c0ff or 0.2 0.8 1", text);
    value = *color;
}

void ReadValue(std::string_view text, LayerMask& value) {
    value = 0;
    // Words apply from left to right: "all -5" is every layer but 5, while "-5 all" is every
    // layer. "8 9" sets bits 8 and 9, 0x300.
    for (const std::string& word : SplitWords(text)) {
        if (word == "all" || word == "none") {
            value = word == "all" ? ALL_LAYERS : LayerMask();
            continue;
        }
        const bool without = word.starts_with('-');
        // `without` counts as 1 or 0 here and so skips the minus sign.
        const int64_t layer = ReadInteger(std::string_view(word).substr(without));
        if (layer < 0 || layer > 31) Expected("layers from 0 to 31", text);
        value = without ? value & ~MaskOf(layer) : value | MaskOf(layer);
    }
}

}  // namespace zy
