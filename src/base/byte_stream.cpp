/*
 * Turns numbers and texts into bytes and back. Reads come down to Take, which checks the bounds
 * before it moves the position, so a number cut short by the end leaves the position where it was.
 * Writes append to the writer's own vector. Floats travel as the bits of a 32-bit integer.
 */
#include "base/byte_stream.h"

#include <bit>
#include <stdexcept>

namespace zy {

std::span<const uint8_t> ByteReader::Take(int64_t count) {
    // The count is compared with what remains, not added to the position, so a huge count cannot
    // overflow.
    if (count < 0 || static_cast<uint64_t>(count) > Remaining()) throw std::out_of_range("read past the end");
    mPosition += count;
    return mBytes.subspan(mPosition - count, count);
}

uint64_t ByteReader::ReadUnsigned(int size) {
    const std::span<const uint8_t> bytes = Take(size);
    uint64_t value = 0;
    for (int i = 0; i < size; ++i) value |= uint64_t{bytes[i]} << (8 * i);
    return value;
}

float ByteReader::ReadFloat() { return std::bit_cast<float>(ReadInt32()); }

Bytes ByteReader::ReadBytes(int64_t count) {
    const std::span<const uint8_t> bytes = Take(count);
    return {bytes.begin(), bytes.end()};
}

std::string ByteReader::ReadString() {
    int64_t length = 0;
    // Bytes AC 02 give 0x2C + (2 << 7) = 300. A fifth length byte with its top bit still set ends
    // in the throw below.
    for (int shift = 0; shift < 35; shift += 7) {
        const uint8_t byte = ReadByte();
        length |= int64_t{byte & 0x7F} << shift;
        if (byte < 0x80) return ToText(Take(length));
    }
    throw std::out_of_range("a text's length is malformed");
}

void ByteReader::Seek(int64_t position) {
    if (position < 0 || static_cast<uint64_t>(position) > mBytes.size()) throw std::out_of_range("seek past the end");
    mPosition = position;
}

void ByteWriter::WriteUnsigned(uint64_t value, int size) {
    for (int i = 0; i < size; ++i) WriteByte(static_cast<uint8_t>(value >> (8 * i)));
}

void ByteWriter::WriteFloat(float value) { WriteInt32(std::bit_cast<int32_t>(value)); }

void ByteWriter::WriteBytes(std::span<const uint8_t> bytes) { mBytes.insert(mBytes.end(), bytes.begin(), bytes.end()); }

void ByteWriter::WriteString(std::string_view text) {
    size_t length = text.size();
    // The top bit says that more length follows: 300 goes out as AC 02. An empty text is a single
    // 0 byte.
    for (; length >= 0x80; length >>= 7) WriteByte(static_cast<uint8_t>(length | 0x80));
    WriteByte(static_cast<uint8_t>(length));
    WriteBytes(ToBytes(text));
}

Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }
std::string ToText(std::span<const uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace zy
