// Little-endian readers and writers for files. The wire's big-endian codec is BytesBuffer.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zy {

using Bytes = std::vector<uint8_t>;

// Reads bytes that it does not own. Going past their end throws std::out_of_range.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : mBytes(bytes) {}

    uint8_t ReadByte() { return Take(1)[0]; }
    bool ReadBool() { return ReadByte() != 0; }
    int16_t ReadInt16() { return static_cast<int16_t>(ReadUnsigned(2)); }
    int32_t ReadInt32() { return static_cast<int32_t>(ReadUnsigned(4)); }
    int64_t ReadInt64() { return static_cast<int64_t>(ReadUnsigned(8)); }
    float ReadFloat();
    Bytes ReadBytes(int64_t count);
    // UTF-8 after its length in bytes, seven bits a byte with the lowest first.
    std::string ReadString();

    size_t Position() const { return mPosition; }
    size_t Remaining() const { return mBytes.size() - mPosition; }
    void Seek(int64_t position);

private:
    std::span<const uint8_t> Take(int64_t count);
    uint64_t ReadUnsigned(int size);

    std::span<const uint8_t> mBytes;
    size_t mPosition = 0;
};

class ByteWriter {
public:
    void WriteByte(uint8_t value) { mBytes.push_back(value); }
    void WriteBool(bool value) { WriteByte(value); }
    void WriteInt16(int16_t value) { WriteUnsigned(value, 2); }
    void WriteInt32(int32_t value) { WriteUnsigned(value, 4); }
    void WriteInt64(int64_t value) { WriteUnsigned(value, 8); }
    void WriteFloat(float value);
    void WriteBytes(std::span<const uint8_t> bytes);
    void WriteString(std::string_view text);

    const Bytes& Written() const { return mBytes; }

private:
    void WriteUnsigned(uint64_t value, int size);

    Bytes mBytes;
};

Bytes ToBytes(std::string_view text);
std::string ToText(std::span<const uint8_t> bytes);

}  // namespace zy
