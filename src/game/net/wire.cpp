/*
 * Turns a message body into fields or fields into a body through the same calls. The constructor
 * fixes the direction, and each basic call then either fills its argument from the buffer or
 * appends it. The scaled, counted and list forms are built on those basic calls, so both
 * directions share one layout. A body has to be read with the same sequence of calls that wrote
 * it.
 */
#include "game/net/wire.h"

#include <algorithm>

#include "base/numbers.h"

namespace zy {
namespace {

constexpr float TENTHS_SCALE = 10;
constexpr float DIRECTION_SCALE = 10000;
constexpr std::size_t MAX_COUNT = 255;
constexpr int BLOCK_ROOM = 4096;

}  // namespace

Wire::Wire(std::vector<std::uint8_t> body) : mBuffer(std::move(body)), mReading(true) {}

BytesBuffer Wire::Written() const {
    BytesBuffer body(mBuffer.GetOffset());
    body.AddBytes(mBuffer.GetValidBytes());
    return body;
}

// Call this before each append. With 10 bytes written and 30 more wanted but no room, the new
// buffer holds 80, so growth by doubling keeps copies rare.
BytesBuffer& Wire::RoomFor(int count) {
    if (count > mBuffer.GetRemaining()) {
        BytesBuffer larger(2 * (mBuffer.GetOffset() + count));
        larger.AddBytes(mBuffer.GetValidBytes());
        mBuffer = std::move(larger);
    }
    return mBuffer;
}

void Wire::Bool(bool& value) {
    if (mReading) {
        value = mBuffer.ReadBool();
    } else {
        RoomFor(1).AddBool(value);
    }
}

void Wire::Byte(int& value) {
    if (mReading) {
        value = mBuffer.ReadByte();
    } else {
        RoomFor(1).AddByte(value);
    }
}

void Wire::Short(int& value) {
    if (mReading) {
        value = mBuffer.ReadShort();
    } else {
        RoomFor(2).AddShort(value);
    }
}

void Wire::Int(int& value) {
    if (mReading) {
        value = mBuffer.ReadInt();
    } else {
        RoomFor(4).AddInt(value);
    }
}

void Wire::Long(std::int64_t& value) {
    if (mReading) {
        value = mBuffer.ReadLong();
    } else {
        RoomFor(8).AddLong(value);
    }
}

void Wire::Float(float& value) {
    if (mReading) {
        value = mBuffer.ReadFloat();
    } else {
        RoomFor(4).AddFloat(value);
    }
}

void Wire::String(std::string& text) {
    if (mReading) {
        text = mBuffer.ReadString();
    } else {
        RoomFor(1 + static_cast<int>(text.size())).AddString(text);
    }
}

void Wire::LongString(std::string& text) {
    if (mReading) {
        text = mBuffer.ReadStringShortLength();
    } else {
        RoomFor(2 + static_cast<int>(text.size())).AddStringShortLength(text);
    }
}

// Writing leaves the caller's value as it was, fraction included. Only reading stores the whole
// number back.
void Wire::WholeByte(float& value) {
    int whole = ToInt(value);
    Byte(whole);
    if (mReading) value = static_cast<float>(whole);
}

// In tenths, 12.37 travels as 123 and is read back as 12.3.
void Wire::Scaled(float& value, float scale) {
    int steps = ToInt(value * scale);
    Short(steps);
    if (mReading) value = static_cast<float>(steps) / scale;
}

void Wire::Tenths(float& value) { Scaled(value, TENTHS_SCALE); }

void Wire::Tenths(Vector3& value) {
    for (float* axis : {&value.x, &value.y, &value.z}) Tenths(*axis);
}

void Wire::Direction(Vector3& value) {
    for (float* axis : {&value.x, &value.y, &value.z}) Scaled(*axis, DIRECTION_SCALE);
}

// A size of 300 is written as 255. When reading, the size passed in is ignored and replaced by the
// byte read.
int Wire::Count(std::size_t size) {
    int count = static_cast<int>(std::min(size, MAX_COUNT));
    Byte(count);
    return count;
}

void Wire::Bytes(std::vector<int>& values) {
    // One resize serves both directions: it makes room for the values to be read, and when writing
    // it cuts the caller's own list to the 255 that the count can state.
    values.resize(Count(values.size()));
    for (int& value : values) Byte(value);
}

void Wire::Shorts(std::vector<int>& values) {
    values.resize(Count(values.size()));
    for (int& value : values) Short(value);
}

void Wire::Ints(std::vector<int>& values) {
    values.resize(Count(values.size()));
    for (int& value : values) Int(value);
}

// The layout appends to the buffer itself and cannot ask for room, so it writes into a separate
// part of 4096 bytes that is then copied over.
void Wire::Block(const std::function<void(BytesBuffer&)>& layout) {
    if (mReading) return layout(mBuffer);
    BytesBuffer part(BLOCK_ROOM);
    layout(part);
    RoomFor(part.GetOffset()).AddBytes(part.GetValidBytes());
}

// No length is written and reading takes all that remains, so this has to be the last field of a
// body.
void Wire::Rest(BytesBuffer& payload) {
    if (mReading) {
        payload = BytesBuffer(mBuffer.ReadBytes(mBuffer.GetRemaining()));
    } else {
        RoomFor(payload.GetOffset()).AddBytes(payload.GetValidBytes());
    }
}

}  // namespace zy
