/*
 * Converts between UTF-8 in memory and the counted texts of the packs. ReadUncode joins surrogate
 * pairs into single characters before it encodes them, and WriteUncode splits them again. The
 * count in front is in bytes, so one UTF-16 unit counts as two.
 */
#include "game/ui2d/packs/pack_data.h"

#include "base/numbers.h"
#include "base/text.h"

namespace zy::ui2d {
namespace {

constexpr char32_t HIGH_SURROGATE = 0xD800;
constexpr char32_t LOW_SURROGATE = 0xDC00;
constexpr char32_t SURROGATE_MASK = 0x3FF;
constexpr char32_t FIRST_PAIRED = 0x10000;
constexpr char32_t REPLACEMENT = 0xFFFD;

bool IsHalf(char32_t unit, char32_t half) { return (unit & ~SURROGATE_MASK) == half; }

}  // namespace

std::string ReadUncode(ByteReader& reader) {
    const Bytes bytes = reader.ReadBytes(reader.ReadInt16());
    std::u32string text;
    for (size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const char32_t unit = bytes[at] | bytes[at + 1] << 8;
        if (IsHalf(unit, LOW_SURROGATE) && !text.empty() && IsHalf(text.back(), HIGH_SURROGATE)) {
            // 0xD83D followed by 0xDE00 gives 0x10000 + (0x3D << 10 | 0x200), which is 0x1F600.
            text.back() = FIRST_PAIRED + ((text.back() & SURROGATE_MASK) << 10 | (unit & SURROGATE_MASK));
        } else {
            text += unit;
        }
    }
    // UTF-8 cannot carry a lone half. This waits until the units are all read, because a high half
    // may still be joined by the unit after it.
    for (char32_t& character : text) {
        if (IsHalf(character, HIGH_SURROGATE) || IsHalf(character, LOW_SURROGATE)) character = REPLACEMENT;
    }
    return EncodeUtf8(text);
}

std::string ReadUTF8(ByteReader& reader) { return ToText(reader.ReadBytes(reader.ReadInt16())); }

void WriteUncode(ByteWriter& writer, std::string_view text) {
    // The units are gathered apart because their byte count must be written before them.
    ByteWriter units;
    for (const char32_t character : DecodeUtf8(text)) {
        if (character < FIRST_PAIRED) {
            units.WriteInt16(ToShort(character));
        } else {
            units.WriteInt16(ToShort(HIGH_SURROGATE + ((character - FIRST_PAIRED) >> 10)));
            units.WriteInt16(ToShort(LOW_SURROGATE + (character & SURROGATE_MASK)));
        }
    }
    writer.WriteInt16(ToShort(Count(units.Written())));
    writer.WriteBytes(units.Written());
}

}  // namespace zy::ui2d
