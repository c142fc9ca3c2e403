/*
 * Moves single values between variables and a BytesBuffer, in the direction chosen when the codec
 * was made, so one layout function serves for saving and loading. When writing, a value is added
 * to the buffer; when reading, the variable takes what the buffer gives. The bytes carry no field
 * names, so both directions must make the same calls in the same order. A sub-block passes through
 * a second codec over a buffer of its own, with the direction kept.
 */
#include "game/profile/save/block_codec.h"

#include <stdexcept>

#include "base/text.h"
#include "engine/math/scalar.h"
#include "game/profile/recordset.h"

namespace zy {

namespace {

constexpr int64_t LAST_TICK_OF_YEAR_9999 = 3'155'378'975'999'999'999;
constexpr int UNKNOWN_VERSION = 100;
// Leaves room for the game's plain increments, whatever a file claims.
constexpr int LARGEST_COUNTER = 2'000'000'000;

}  // namespace

DateTime DateOfTicks(int64_t ticks) {
    if (ticks < 0 || ticks > LAST_TICK_OF_YEAR_9999) throw std::out_of_range("a stored date is out of range");
    return {ticks};
}

void BlockCodec::Bool(bool& value) {
    if (!mReading) return mBuffer.AddBool(value);
    value = mBuffer.ReadBool();
}

void BlockCodec::Int(int& value) {
    if (!mReading) return mBuffer.AddInt(value);
    value = mBuffer.ReadInt();
}

void BlockCodec::Long(int64_t& value) {
    if (!mReading) return mBuffer.AddLong(value);
    value = mBuffer.ReadLong();
}

void BlockCodec::Text(std::string& value) {
    if (!mReading) return mBuffer.AddString(value);
    value = mBuffer.ReadString();
}

void BlockCodec::Date(DateTime& value) {
    if (!mReading) return mBuffer.AddLong(value.Ticks);
    value = DateOfTicks(mBuffer.ReadLong());
}

void BlockCodec::VersionText() {
    std::string version = RecordFactory::CURRENT_VERSION;
    Text(version);
}

void BlockCodec::VersionNumber(std::string& version) {
    // Text that ParseInt finds no number in is stored as 100, so it comes back as "100" and not as
    // it was.
    if (!mReading) return mBuffer.AddShort(ParseInt(version).value_or(UNKNOWN_VERSION));
    version = std::to_string(mBuffer.ReadShort());
}

void BlockCodec::Volume(float& value) {
    if (!mReading) return mBuffer.AddInt(RoundToInt(value * 100));
    value = mBuffer.ReadInt() / 100.0f;
}

void BlockCodec::Counter(int& value) {
    Int(value);
    if (mReading) value = std::clamp(value, 0, LARGEST_COUNTER);
}

void BlockCodec::SmallCounter(int& value) {
    if (!mReading) return mBuffer.AddShort(std::clamp<int>(value, 0, UINT16_MAX));
    // The cast restores counts above 32767, which do not fit a signed 16-bit number: 40000 has the
    // same bits as -25536.
    value = static_cast<uint16_t>(mBuffer.ReadShort());
}

int BlockCodec::Size(int room) {
    // When writing, the count is the room itself. When reading, a smaller count is accepted, and
    // Fixed then leaves the entries beyond it as they were.
    int count = room;
    Byte(count);
    if (count > room) throw std::out_of_range("a stored list is too long");
    return count;
}

void BlockCodec::SubBlock(const std::function<void(BlockCodec&)>& content) {
    // Reading takes the inner block out as a whole, so bytes that `content` leaves unread do not
    // shift the fields that follow it.
    BytesBuffer inner = mReading ? mBuffer.ReadBytesBuffer() : BytesBuffer(BLOCK_CAPACITY);
    if (inner.GetRemaining() == 0) return;
    BlockCodec codec(inner, mReading);
    codec.VersionText();
    content(codec);
    if (!mReading) mBuffer.AddBytesBuffer(inner);
}

}  // namespace zy
