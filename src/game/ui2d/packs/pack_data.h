// The texts and lists of the resource packs, which are little-endian and unaligned. A short pack throws.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "base/byte_stream.h"

namespace zy::ui2d {

// A 16-bit count of bytes, then UTF-16 or UTF-8. Both give UTF-8.
std::string ReadUncode(ByteReader& reader);
std::string ReadUTF8(ByteReader& reader);
void WriteUncode(ByteWriter& writer, std::string_view text);

// A list of texts, int32, int16 or bytes, or of lists of those. With no count given, a 16-bit one is read first.
template <class Element>
std::vector<Element> LoadData(ByteReader& reader, int count = 0) {
    if (count < 1) count = reader.ReadInt16();
    std::vector<Element> list;
    for (int i = 0; i < count; i++) {
        if constexpr (std::is_same_v<Element, std::string>) {
            list.push_back(ReadUncode(reader));
        } else if constexpr (std::is_same_v<Element, int32_t>) {
            list.push_back(reader.ReadInt32());
        } else if constexpr (std::is_same_v<Element, int16_t>) {
            list.push_back(reader.ReadInt16());
        } else if constexpr (std::is_same_v<Element, uint8_t>) {
            list.push_back(reader.ReadByte());
        } else {
            list.push_back(LoadData<typename Element::value_type>(reader));
        }
    }
    return list;
}

}  // namespace zy::ui2d
