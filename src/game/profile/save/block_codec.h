#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "game/net/bytes_buffer.h"

namespace zy {

// Reads or writes the fields of a save block, so that each layout is written down once for both directions.
// Reading throws when the bytes run out or hold what the field cannot take.
class BlockCodec {
public:
    static constexpr int BLOCK_CAPACITY = 8192;

    static BlockCodec Reading(BytesBuffer& buffer) { return {buffer, true}; }
    static BlockCodec Writing(BytesBuffer& buffer) { return {buffer, false}; }

    bool IsReading() const { return mReading; }
    BytesBuffer& Buffer() { return mBuffer; }

    void Bool(bool& value);
    void Long(int64_t& value);
    void Text(std::string& value);
    void Date(DateTime& value);
    // Written as the current version, and ignored when read.
    void VersionText();
    // A version kept as text and stored as 16 bits.
    void VersionNumber(std::string& version);
    // 0 to 1, stored in hundredths.
    void Volume(float& value);

    template <class Number>
    void Byte(Number& value) {
        if (mReading) {
            value = static_cast<Number>(mBuffer.ReadByte());
        } else {
            mBuffer.AddByte(static_cast<int>(value));
        }
    }
    template <class Number>
    void Short(Number& value) {
        if (mReading) {
            value = mBuffer.ReadShort();
        } else {
            mBuffer.AddShort(value);
        }
    }
    void Int(int& value);
    // Counters are never negative. A small one takes 16 bits and stops at their limit.
    void Counter(int& value);
    void SmallCounter(int& value);

    // A count byte, which may not exceed the room there is.
    int Size(int room);
    // A count byte and that many entries, from the start of a list whose length is fixed.
    template <class List, class Each>
    void Fixed(List& list, Each each) {
        const int count = Size(static_cast<int>(list.size()));
        for (int i = 0; i < count; ++i) each(list[i]);
    }
    // A count byte and the entries of a list of that length.
    template <class List, class Each>
    void Sized(List& list, Each each) {
        int count = std::min(static_cast<int>(list.size()), MOST_ENTRIES);
        Byte(count);
        if (mReading) list.assign(count, {});
        for (int i = 0; i < count; ++i) each(list[i]);
    }
    // A length and a block of its own that starts with a version text. An empty one leaves its fields alone.
    void SubBlock(const std::function<void(BlockCodec&)>& content);

private:
    static constexpr int MOST_ENTRIES = 255;

    BlockCodec(BytesBuffer& buffer, bool reading) : mBuffer(buffer), mReading(reading) {}

    BytesBuffer& mBuffer;
    bool mReading;
};

// Throws for a count that no date has.
DateTime DateOfTicks(int64_t ticks);

}  // namespace zy
