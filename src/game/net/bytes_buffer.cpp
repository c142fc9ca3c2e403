/*
 * Converts numbers, vectors and text to and from big-endian bytes at a single position that reads
 * and writes share. Numbers go through Put and Take, text through PutText and TakeText, and
 * Require is the bounds check beneath them all. The bytes before the position count as written,
 * which is what GetValidBytes and GetRequestBytes rely on, so call those on a buffer that was
 * filled by writing.
 */
#include "game/net/bytes_buffer.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "base/text.h"

namespace zy {
namespace {

constexpr std::size_t SHORT_FORM_LIMIT = 255;
// The largest positive 16-bit value, because ReadStringShortLength takes the length as signed.
constexpr std::size_t LONG_FORM_LIMIT = 32767;
constexpr int FRAME_HEADER_SIZE = 4;

}  // namespace

BytesBuffer::BytesBuffer(int length) : bytes(std::max(length, 0)) {}

BytesBuffer::BytesBuffer(std::vector<std::uint8_t> fromBytes) : bytes(std::move(fromBytes)) {}

// A negative count fails too, which stops a negative length that came out of the data. Comparing
// with the remainder, not adding count to offset, keeps a huge count from overflowing.
void BytesBuffer::Require(int count) const {
    if (count >= 0 && count <= GetRemaining()) return;
    throw std::out_of_range("BytesBuffer: " + std::to_string(count) + " bytes wanted, " +
                            std::to_string(GetRemaining()) + " left");
}

void BytesBuffer::Put(std::uint64_t value, int width) {
    Require(width);
    // Highest byte first: 0x1234 with width 2 gives 0x12 at shift 8, then 0x34 at shift 0. A
    // negative int arrives sign-extended and keeps its low bytes, so -2 becomes FF FE.
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
        bytes[offset++] = static_cast<std::uint8_t>(value >> shift);
}

std::uint64_t BytesBuffer::Peek(int width) const {
    Require(width);
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i) value = value << 8 | bytes[offset + i];
    return value;
}

std::uint64_t BytesBuffer::Take(int width) {
    // Peek throws before the position moves.
    const std::uint64_t value = Peek(width);
    offset += width;
    return value;
}

void BytesBuffer::PutText(std::string_view text, int lengthWidth, std::size_t limit) {
    text = CutToBytes(text, limit);
    // Asks for the length field and the text together, so that text which does not fit leaves no
    // stray length behind.
    Require(lengthWidth + static_cast<int>(text.size()));
    Put(text.size(), lengthWidth);
    for (char byte : text) bytes[offset++] = static_cast<std::uint8_t>(byte);
}

std::string BytesBuffer::TakeText(int length, int lengthWidth) {
    // Needed besides the next check: a length of -1 with a two-byte field adds up to 1, which
    // would pass there.
    Require(length);
    Require(lengthWidth + length);
    const auto first = bytes.begin() + offset + lengthWidth;
    offset += lengthWidth + length;
    return EncodeUtf8(DecodeUtf8(std::string(first, first + length)));
}

void BytesBuffer::AddByte(int value) { Put(value, 1); }
void BytesBuffer::AddBool(bool value) { Put(value ? 1 : 0, 1); }
void BytesBuffer::AddShort(int value) { Put(value, 2); }
void BytesBuffer::AddInt(int value) { Put(value, 4); }
void BytesBuffer::AddLong(std::int64_t value) { Put(value, 8); }
void BytesBuffer::AddFloat(float value) { Put(std::bit_cast<std::uint32_t>(value), 4); }

void BytesBuffer::AddVector3(const Vector3& value) {
    // Checks all 12 bytes first, so a vector is never half written.
    Require(3 * sizeof(float));
    AddFloat(value.x);
    AddFloat(value.y);
    AddFloat(value.z);
}

void BytesBuffer::AddBytes(const std::vector<std::uint8_t>& values) {
    Require(static_cast<int>(values.size()));
    for (std::uint8_t value : values) bytes[offset++] = value;
}

void BytesBuffer::AddString(std::string_view text) { PutText(text, 1, SHORT_FORM_LIMIT); }
void BytesBuffer::AddStringShortLength(std::string_view text) { PutText(text, 2, LONG_FORM_LIMIT); }

void BytesBuffer::AddBytesBuffer(const BytesBuffer& other) {
    AddInt(other.offset);
    AddBytes(other.GetValidBytes());
}

std::uint8_t BytesBuffer::ReadByte() { return static_cast<std::uint8_t>(Take(1)); }
// Only 1 counts as true; a byte of 2 reads as false.
bool BytesBuffer::ReadBool() { return Take(1) == 1; }
std::int16_t BytesBuffer::ReadShort() { return static_cast<std::int16_t>(Take(2)); }
int BytesBuffer::ReadInt() { return static_cast<int>(Take(4)); }
std::int64_t BytesBuffer::ReadLong() { return static_cast<std::int64_t>(Take(8)); }
float BytesBuffer::ReadFloat() { return std::bit_cast<float>(ReadInt()); }
int BytesBuffer::ReadIntNoOffset() const { return static_cast<int>(Peek(4)); }

Vector3 BytesBuffer::ReadVector3() {
    Require(3 * sizeof(float));
    const float x = ReadFloat();
    const float y = ReadFloat();
    const float z = ReadFloat();
    return {x, y, z};
}

std::vector<std::uint8_t> BytesBuffer::ReadBytes(int count) {
    Require(count);
    const auto first = bytes.begin() + offset;
    offset += count;
    return {first, first + count};
}

// The length is peeked, not taken, so the position stays at the length field if TakeText finds too
// few bytes.
std::string BytesBuffer::ReadString() { return TakeText(static_cast<int>(Peek(1)), 1); }
std::string BytesBuffer::ReadStringShortLength() { return TakeText(static_cast<std::int16_t>(Peek(2)), 2); }
BytesBuffer BytesBuffer::ReadBytesBuffer() { return BytesBuffer(ReadBytes(ReadInt())); }

std::vector<std::uint8_t> BytesBuffer::GetValidBytes() const { return {bytes.begin(), bytes.begin() + offset}; }

// Builds the frame in a buffer of exactly the right size. Id 5 with a 3-byte body gives 00 05 00
// 03 and the body, 7 bytes. The length field keeps only 16 bits; RunSender refuses bodies above
// 32767.
std::vector<std::uint8_t> BytesBuffer::GetRequestBytes(int requestID) const {
    BytesBuffer frame(FRAME_HEADER_SIZE + offset);
    frame.AddShort(requestID);
    frame.AddShort(offset);
    frame.AddBytes(GetValidBytes());
    // A member of a local object is not moved on return by itself; without std::move the bytes
    // would be copied.
    return std::move(frame.bytes);
}

std::int16_t BytesBuffer::ReverseShort(std::int16_t value) {
    // The rotation works on the unsigned value and swaps the two bytes, so 0x1234 becomes 0x3412.
    return static_cast<std::int16_t>(std::rotl(static_cast<std::uint16_t>(value), 8));
}

std::uint8_t BytesBuffer::GetStringByteLength(std::string_view text) {
    return static_cast<std::uint8_t>(text.size() + 1);
}

}  // namespace zy
