// UTF-8 text and number text. Nothing here depends on the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zy {

// Seven significant digits without trailing zeros: "0.1", "12", "1E+10", "NaN", "Infinity".
std::string FloatText(float value);
// A fixed number of decimals, halves rounded away from zero.
std::string FloatText(double value, int decimals);
// With thousands separators: "12,500".
std::string GroupedText(int64_t value);
// FloatText's digits with the whole part grouped: "1,780", "1,270.5", "6.5"; an exponent stays as it is.
std::string GroupedFloatText(float value);

// White space around the number is allowed; anything else makes it none.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);

std::string_view Trim(std::string_view text);
// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
// The pieces between runs of white space.
std::vector<std::string> SplitWords(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool HasText(std::string_view text, std::string_view part);
// ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// Each character outside ASCII becomes a question mark.
std::string ToAscii(std::string_view text);

// Malformed bytes decode as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
int CharacterCount(std::string_view text);
// Counted in characters; a negative count takes the rest.
std::string Substring(std::string_view text, int first, int count = -1);
// The longest start of the text that fits and ends on a whole character.
std::string_view CutToBytes(std::string_view text, size_t maxBytes);

}  // namespace zy
