// Lets a message body state its layout once. A record's `Fields(Wire&)` names each field with its wire form; the same
// list fills the record when the wire reads and gives the bytes when it writes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/net/bytes_buffer.h"

namespace zy {

// The number that stands for an enumerator (or a plain id) in a message, so that records need no game header.
struct WireCode {
    int value = 0;

    WireCode() = default;
    template <class T>
    requires(std::is_enum_v<T> || std::is_integral_v<T>) WireCode(T code) : value(static_cast<int>(code)) {}
};

class Wire {
public:
    Wire() = default;                               // writes
    explicit Wire(std::vector<std::uint8_t> body);  // reads; a short body throws std::out_of_range

    bool IsReading() const { return mReading; }
    // What was written, in a buffer of exactly that size.
    BytesBuffer Written() const;

    void Bool(bool& value);
    void Byte(int& value);
    void Byte(WireCode& code) { Byte(code.value); }
    void Short(int& value);
    void Int(int& value);
    void Long(std::int64_t& value);
    void Float(float& value);
    void String(std::string& text);
    // With two bytes of length.
    void LongString(std::string& text);

    // Real values as integers, truncated toward zero: whole units in a byte, or units times a scale in 16 bits.
    void WholeByte(float& value);
    void Scaled(float& value, float scale);
    void Tenths(float& value);
    void Tenths(Vector3& value);
    void Direction(Vector3& value);

    // A count byte: writes the given size, or gives the count read.
    int Count(std::size_t size);
    // A count byte and that many values.
    void Bytes(std::vector<int>& values);
    void Shorts(std::vector<int>& values);
    void Ints(std::vector<int>& values);
    template <class Record>
    void Records(std::vector<Record>& records) {
        records.resize(Count(records.size()));
        for (Record& record : records) record.Fields(*this);
    }

    // A part with a layout of its own, such as a loadout: `layout` reads it from the body or writes it into the given
    // room, as the wire does.
    void Block(const std::function<void(BytesBuffer&)>& layout);

    // The rest of the body, laid out by someone else.
    void Rest(BytesBuffer& payload);

private:
    BytesBuffer& RoomFor(int count);

    BytesBuffer mBuffer;
    bool mReading = false;
};

}  // namespace zy
