/*
 * Parses, formats, cuts and re-encodes text. Number parsing trims first and then insists that the
 * whole remainder is used up. The functions that count in characters decode the whole text to
 * 32-bit characters, work on those and encode the result again, so malformed bytes come back as
 * replacement characters. Trim and CutToBytes return views into the caller's text, which has to
 * outlive them.
 */
#include "base/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zy {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\r\n";
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
    // therefore fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover text, as in "12x", and a number too large for the type both give none.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

char32_t DecodeOne(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    // These bytes cannot begin a character: continuation bytes, 0xC0 and 0xC1, which would only
    // start overlong forms, and leads beyond U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return REPLACEMENT_CHARACTER;
    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the payload bits of the lead: for 0xE2 two bytes follow, the mask is 0x0F and 2
    // remains.
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that does not fit is left unread and decoded afresh, so 0xC3 followed by "A"
        // gives U+FFFD and then "A".
        if (at >= text.size() || !IsContinuation(text[at])) return REPLACEMENT_CHARACTER;
        character = character << 6 | (text[at++] & 0x3F);
    }
    return character;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result) {
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    }
    return result;
}

}  // namespace

std::string FloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Minus zero equals zero too, and so loses its sign.
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::string FloatText(double value, int decimals) {
    if (!std::isfinite(value)) return FloatText(static_cast<float>(value));
    const double scale = std::pow(10.0, decimals);
    // 0.125 with two decimals goes through 12.5 and 13 to "0.13". Adding 0.0 turns a minus zero,
    // which -0.04 becomes at one decimal, into a plain one.
    return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);
}

std::string GroupedText(int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // For "-123456" a comma goes in at 4; the next place, 1, is the first digit itself, so none
    // follows the minus sign.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

std::string GroupedFloatText(float value) {
    std::string text = FloatText(value);
    // Exponents, "NaN" and "Infinity" contain letters and are returned ungrouped.
    if (text.find_first_not_of("-.0123456789") != std::string::npos) return text;
    const int firstDigit = text.starts_with('-') ? 1 : 0;
    const int point = static_cast<int>(std::min(text.find('.'), text.size()));
    for (int at = point - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word == "true" || word == "1") return true;
    if (word == "false" || word == "0") return false;
    return std::nullopt;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(WHITE_SPACE);
    // Without this, substr would throw on the missing start.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // The text shrinks past each separator, so "a,,b" gives "a", "" and "b", and an empty text
    // gives one empty piece.
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    for (text = Trim(text); !text.empty();) {
        const size_t end = std::min(text.find_first_of(WHITE_SPACE), text.size());
        words.emplace_back(text.substr(0, end));
        // Trimming again eats the whole run of white space, so no empty word can arise.
        text = Trim(text.substr(end));
    }
    return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) result += separator;
        result += pieces[i];
    }
    return result;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty search text would be found at 0 forever without shortening the text.
    if (from.empty()) return std::string(text);
    std::string result;
    // Only what is left of the input is searched, so text that was just put in is never replaced
    // again.
    for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool HasText(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (size_t at = 0; at < text.size();) characters += DecodeOne(text, at);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The low byte of the shifted value is 0xC0, 0xE0 or 0xF0, and the cast to char drops the
        // rest. U+20AC has two bytes following and becomes E2 82 AC.
        const unsigned leadMark = following == 0 ? 0 : 0xFF80 >> following;
        text += static_cast<char>(leadMark | character >> (6 * following));
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
    return text;
}

std::string ToAscii(std::string_view text) {
    std::string ascii;
    for (const char32_t character : DecodeUtf8(text)) ascii += character < 0x80 ? static_cast<char>(character) : '?';
    return ascii;
}

int CharacterCount(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

std::string Substring(std::string_view text, int first, int count) {
    // A start equal to the length gives an empty text; one beyond it makes substr throw
    // std::out_of_range.
    return EncodeUtf8(DecodeUtf8(text).substr(first, count < 0 ? std::u32string::npos : count));
}

std::string_view CutToBytes(std::string_view text, size_t maxBytes) {
    // Past this check maxBytes is a valid index, and the loop looks at the first byte to be cut
    // off. While that is a continuation byte, the cut lies inside a character and moves back: a
    // two-byte character cut to 1 byte leaves nothing.
    if (text.size() <= maxBytes) return text;
    while (maxBytes > 0 && IsContinuation(text[maxBytes])) --maxBytes;
    return text.substr(0, maxBytes);
}

}  // namespace zy
