// The binary codec of socket messages, HTTP replies and save blocks: a byte array of fixed capacity with one
// position. Values are big-endian. Passing the end throws std::out_of_range and leaves the position where it was.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace zy {

class BytesBuffer {
public:
    static constexpr int DEFAULT_LEHGTH = 128;

    // A length of 0 or less stands for an empty body.
    explicit BytesBuffer(int length = DEFAULT_LEHGTH);
    explicit BytesBuffer(std::vector<std::uint8_t> fromBytes);

    // AddByte and AddShort keep the low 8 and 16 bits.
    void AddByte(int value);
    void AddBool(bool value);
    void AddShort(int value);
    void AddInt(int value);
    void AddLong(std::int64_t value);
    void AddFloat(float value);
    void AddVector3(const Vector3& value);
    void AddBytes(const std::vector<std::uint8_t>& values);
    // Text that its length field (one byte, or two) cannot count is cut at a whole character.
    void AddString(std::string_view text);
    void AddStringShortLength(std::string_view text);
    void AddBytesBuffer(const BytesBuffer& other);

    std::uint8_t ReadByte();
    bool ReadBool();
    std::int16_t ReadShort();
    int ReadInt();
    std::int64_t ReadLong();
    float ReadFloat();
    Vector3 ReadVector3();
    std::vector<std::uint8_t> ReadBytes(int count);
    // Invalid UTF-8 becomes the replacement character.
    std::string ReadString();
    std::string ReadStringShortLength();
    BytesBuffer ReadBytesBuffer();
    int ReadIntNoOffset() const;

    int GetOffset() const { return offset; }
    int GetRemaining() const { return static_cast<int>(bytes.size()) - offset; }
    // The whole capacity, unwritten tail included.
    const std::vector<std::uint8_t>& GetBytes() const { return bytes; }
    std::vector<std::uint8_t> GetValidBytes() const;
    // The socket frame that has what was written as its body.
    std::vector<std::uint8_t> GetRequestBytes(int requestID) const;

    static std::int16_t ReverseShort(std::int16_t value);
    // The size of a short-form string, modulo 256.
    static std::uint8_t GetStringByteLength(std::string_view text);

private:
    void Require(int count) const;
    void Put(std::uint64_t value, int width);
    std::uint64_t Peek(int width) const;
    std::uint64_t Take(int width);
    void PutText(std::string_view text, int lengthWidth, std::size_t limit);
    std::string TakeText(int length, int lengthWidth);

    std::vector<std::uint8_t> bytes;
    int offset = 0;
};

}  // namespace zy
