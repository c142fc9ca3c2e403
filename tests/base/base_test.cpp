/*
 * Pins down the base library's exact results at the edges: rounding, overflow, broken text, gaps
 * in an enum, input that ends early. Each case builds its own data, so they can run in any order.
 * The log case alone redirects the process's stderr, and has to put it back before it reports.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>

#include "base/byte_stream.h"
#include "base/csv.h"
#include "base/date_time.h"
#include "base/digest.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/ordered_map.h"
#include "base/ref.h"
#include "base/text.h"

namespace zy {
namespace {

using testing::ElementsAre;

// Plum follows Pear and so is 6; 1 to 4 stay undeclared, which the parsing case uses.
ZY_ENUM(Fruit, Apple, Pear = 5, Plum, None = -1);

TEST(Ref, EmptiesWhenItsTargetGoes) {
    struct Thing : Referable {
        int value = 7;
    };
    auto thing = std::make_unique<Thing>();
    const Ref<Thing> ref = *thing;
    const Ref<Referable> base = ref;
    EXPECT_EQ(base.As<Thing>()->value, 7);
    // The two Refs count, the unique_ptr does not. A copy of the target, below, starts at 0, as no
    // Ref points to it.
    EXPECT_EQ(thing->RefCount(), 2);
    EXPECT_EQ(Thing(*thing).RefCount(), 0);
    thing.reset();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(base == nullptr);
    EXPECT_THROW(ref->value = 1, EmptyRefError);
}

TEST(Numbers, ConversionsAreDefinedForEveryFloat) {
    EXPECT_EQ(ToInt(-2.9f), -2);
    EXPECT_EQ(ToInt(std::nanf("")), INT32_MIN);
    EXPECT_EQ(ToInt(1e20f), INT32_MIN);
    // Wraps to 16 bits: 40000 - 65536 = -25536.
    EXPECT_EQ(ToShort(40000.0f), -25536);
}

TEST(Text, NumbersIgnoreTheLocaleAndDropTrailingZeros) {
    EXPECT_EQ(FloatText(0.1f), "0.1");
    EXPECT_EQ(FloatText(1.0f / 3), "0.3333333");
    // A half rounds away from zero here, where printf would commonly give the even 2.
    EXPECT_EQ(FloatText(2.5, 0), "3");
    EXPECT_EQ(GroupedText(-123456), "-123,456");
    const std::pair<float, const char*> grouped[] = {{1780, "1,780"}, {1270.5f, "1,270.5"}, {-123456, "-123,456"},
                                                     {999, "999"},    {6.5f, "6.5"},        {1e20f, "1E+20"}};
    for (const auto& [value, text] : grouped) EXPECT_EQ(GroupedFloatText(value), text);
    EXPECT_EQ(ParseInt(" 12 "), 12);
    EXPECT_EQ(ParseInt("12x"), std::nullopt);
}

TEST(Text, IsCountedAndCutByCharacter) {
    const std::string text = "aЖ語😀";
    EXPECT_EQ(CharacterCount(text), 4);
    EXPECT_EQ(Substring(text, 1, 3), "Ж語😀");
    // The characters take 1, 2, 3 and 4 bytes. The first two fill 3, and the third would reach 6,
    // so the cut falls back to 3 rather than split it.
    EXPECT_EQ(CutToBytes(text, 5), "aЖ");
    // Two bytes of a three-byte character: together they become one replacement mark.
    EXPECT_EQ(DecodeUtf8("\xE8\xAA"), U"\uFFFD");
}

TEST(EnumNames, FollowTheDeclaration) {
    EXPECT_EQ(EnumName(Fruit::Plum), "Plum");
    EXPECT_EQ(ParseEnum<Fruit>("None"), Fruit::None);
    EXPECT_EQ(ParseEnum<Fruit>("6"), Fruit::Plum);
    // A number parses only if a declared value has it, and 2 lies in the gap between Apple and
    // Pear.
    EXPECT_EQ(ParseEnum<Fruit>("2"), std::nullopt);
}

TEST(OrderedMap, KeepsInsertionOrderThroughRemovals) {
    OrderedMap<int, char> map;
    for (const int key : {9, 1, 5}) map.Add(key, static_cast<char>('a' + key));
    map.Remove(9);
    // A removed key loses its old place, so 9 comes back at the end.
    map[9] = 'z';
    EXPECT_THAT(map.Keys(), ElementsAre(1, 5, 9));
    EXPECT_EQ(map.At(5), 'f');
    EXPECT_THROW(map.Add(1, 'x'), std::invalid_argument);
}

TEST(DateTime, CountsTicksFromYearOne) {
    EXPECT_EQ(DateTime::From(1970, 1, 1).Ticks, 621355968000000000);
    EXPECT_EQ((DateTime::From(2024, 2, 28, 23) + TimeSpan::FromHours(2)).Text(), "2024-02-29 01:00:00");
    EXPECT_EQ(DateTime::Parse("2023-02-29"), std::nullopt);
}

TEST(Bytes, AreLittleEndianAndChecked) {
    ByteWriter writer;
    writer.WriteInt16(-2);
    writer.WriteString(std::string(200, 'x'));
    // -2 is 0xFFFE, low byte first. The length 200 goes out in groups of 7 bits, low group first:
    // 72 with the high bit set to say that more follows (0xC8), then 1.
    EXPECT_THAT(Bytes(writer.Written().begin(), writer.Written().begin() + 4), ElementsAre(0xFE, 0xFF, 0xC8, 0x01));
    ByteReader reader(writer.Written());
    EXPECT_EQ(reader.ReadInt16(), -2);
    EXPECT_EQ(reader.ReadString().size(), 200u);
    EXPECT_THROW(reader.ReadByte(), std::out_of_range);
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(DecodeBase64("YQ=="), ToBytes("a"));
}

TEST(Csv, ReadsQuotesAndSkipsComments) {
    // Bare cells are trimmed, while quoted ones keep their spaces, commas and line breaks. The
    // line number counts the comment, the break inside the quotes and the blank line, so the
    // second row is at 5.
    const std::vector<CsvRow> rows = ParseCsv("# a, b\n 1 , \" x,\"\"y\"\"\n\"\r\n\n2,\n", "t.csv");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_THAT(rows[0].cells, ElementsAre("1", " x,\"y\"\n"));
    EXPECT_THAT(rows[1].cells, ElementsAre("2", ""));
    EXPECT_EQ(rows[1].line, 5);
    EXPECT_THROW(ParseCsv("\"open", "t.csv"), std::runtime_error);
}

// A full disk under the log must cost the lines, not the game: writing them once threw out of the middle of a battle.
TEST(Log, AFullDiskUnderTheLogLosesTheLinesAndNothingElse) {
    // Opening this device works, but each write to it fails as if the disk were full.
    const int full = open("/dev/full", O_WRONLY);
    if (full < 0) GTEST_SKIP() << "no full device here";
    // Sends out what is still buffered while stderr leads to its real target.
    std::fflush(stderr);
    const int kept = dup(2);
    ASSERT_GE(kept, 0);
    dup2(full, 2);
    SetVerboseLog(true);
    // Only noted here and checked at the end, because a failure reported now would go to the full
    // device as well.
    bool threw = false;
    try {
        PrintLogLine(LogLevel::Info, "a line that has nowhere to go");
        PrintLogLine(LogLevel::Error, "nor has this one");
    } catch (...) {
        threw = true;
    }
    SetVerboseLog(false);
    // Anything left in the buffer has to fail here, before the real stderr is back; then the error
    // mark that the failed writes left on the stream is cleared.
    std::fflush(stderr);
    std::clearerr(stderr);
    dup2(kept, 2);
    close(kept);
    close(full);
    EXPECT_FALSE(threw);
}

}  // namespace
}  // namespace zy
