/*
 * Writes a save file byte by byte in the layout that belongs to `version`. Build makes the outer
 * file in little-endian order, while the blocks and loadouts inside it are built as separate
 * big-endian streams and copied in. Nothing marks a field but its place, so the order of the calls
 * is the format, and fields that came with a later version are written conditionally where they
 * belong, often in the middle.
 */
#include "old_save.h"

#include <initializer_list>

namespace zy {

namespace {

// Appends numbers of a given width in either byte order.
class Stream {
public:
    explicit Stream(bool bigEndian) : mBigEndian(bigEndian) {}

    Stream& Numbers(int width, std::initializer_list<int64_t> values) {
        for (const int64_t value : values) {
            // Keeps the low byte of each shift: 9703 is 0x25E7, so at width 2 it gives 25 E7 in
            // big-endian order and E7 25 in little-endian.
            for (int i = 0; i < width; ++i) bytes.push_back(value >> 8 * (mBigEndian ? width - 1 - i : i));
        }
        return *this;
    }
    Stream& U8(std::initializer_list<int64_t> values) { return Numbers(1, values); }
    Stream& I16(std::initializer_list<int64_t> values) { return Numbers(2, values); }
    Stream& I32(std::initializer_list<int64_t> values) { return Numbers(4, values); }
    Stream& I64(std::initializer_list<int64_t> values) { return Numbers(8, values); }
    Stream& Zeros(int count) { return Raw(Bytes(count)); }
    // The length takes one byte, so a text may have at most 255.
    Stream& Text(const std::string& text) { return U8({std::ssize(text)}).Raw(ToBytes(text)); }
    // The length is in this stream's byte order, while the contents keep the order they were built
    // in.
    Stream& Block(const Stream& inner) { return I32({std::ssize(inner.bytes)}).Raw(inner.bytes); }
    Stream& Raw(const Bytes& more) {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }

    Bytes bytes;

private:
    bool mBigEndian;
};

Stream SubBlock() { return Stream(true).Text("any"); }

// Lists here have their count in one byte before them: 5 and five numbers, then, after the
// companion, 2 and two numbers.
Stream Loadout(int companion) {
    Stream loadout(true);
    loadout.U8({5}).I16({2, 2, 2, 2, 1}).I32({companion}).U8({2}).I16({2, 1}).U8({1}).I16({6});
    return loadout.U8({1}).I16({3}).U8({0}).U8({1, 1, 40}).I16({10, 20, 30, 255});
}

// No list has an entry; the first of the 27 totals is the gold earned.
Stream Achievements() { return SubBlock().Zeros(2 + 12 + 10).I32({777}).Zeros(26 * 4); }

Stream Analysis(int version) {
    Stream analysis = SubBlock().Zeros(3).I32({1, 2, 3, 4}).Zeros(6 * 4).U8({1, 1}).I32({5, 6, 7}).Zeros(1);
    return version >= 104 ? analysis.U8({1}).I16({9}).Zeros(3) : analysis;
}

Stream Miscellaneous(int version) {
    const int64_t offerTime = OldSave::OfferTime().Ticks;
    Stream misc = SubBlock().U8({1, 0});
    if (version >= 101) misc.U8({1});
    misc.I64({OldSave::SyncTime().Ticks});
    if (version >= 111) misc.I64({offerTime});
    misc.U8({2, 7, 0, 1}).I32({-1, 31});
    if (version >= 104) misc.U8({1, 0});
    if (version >= 110) misc.I64({offerTime}).U8({2, 1, 1, 0});
    if (version >= 111) {
        // Here the counts take four bytes: 2 before two flags, 3 before three numbers.
        misc.I32({-1}).I64({offerTime, offerTime}).I32({2}).U8({1, 0}).I32({3}).I16({7, 5, 9});
        misc.I64({offerTime}).U8({1, 0}).I32({48});
    }
    return misc;
}

// Newer fields go in before the last three bytes, so version 113 has six more bytes than version
// 103, and the ending stays the same.
Stream Options(int version) {
    Stream options = SubBlock().U8({1, 0}).I32({55, 80}).U8({7, 3, 0, 1, 1, 0, 1, 0});
    if (version >= 104) options.U8({0, 1, 1});
    if (version >= 112) options.U8({1});
    if (version >= 113) options.U8({0, 1});
    return options.U8({2, 1, 0});
}

Stream Block(const OldSave& save) {
    Stream block(true);
    block.I32({41})
        .Text("100")
        .I32({250, 123456})
        .U8({1, 0, 1, 4})
        .Text("bird")
        .I64({11, 12})
        .I32({7200})
        .U8({1, 0, 3});
    block.U8({1});
    block.U8({1, 2, 1, 0, 1, save.normalStage, save.normalSubStage});
    block.U8({0, 0, 0, save.heroicStage, save.heroicSubStage});
    // Three values are written out and the rest are zeros, so `weaponRows` must be at least 3: 5
    // gives 5, 1, 3, 15, 0, 0.
    block.U8({save.weaponRows, 1, 3, 15}).Zeros(save.weaponRows - 3);
    for (int part = 0; part < 4; ++part) block.U8({2, 1, 1});
    // The loadout goes in raw, without the length that the sub-blocks below have.
    block.U8({1, 1}).U8({6, 0, 0, 0, 0, 0, 4}).Raw(Loadout(900).bytes);

    block.Block(SubBlock().I32({500, 400})).Block(Achievements()).Block(Analysis(save.version));
    block.Block(SubBlock().U8({5, 1, 1, 0, 1, 1}));
    if (save.version >= 104) {
        block.Block(SubBlock().U8({2, 3}).I16({104, 100, 100, 98, 104, 9703}).U8({2}).I16({100, 99}).Zeros(4));
        block.Block(SubBlock().U8({1, 2, 1}).I16({100, 104, 100, 100}));
    }
    // Empty options are a length of 0 with nothing after it, not even the text that opens other
    // sub-blocks.
    block.Block(Miscellaneous(save.version)).Block(save.emptyOptions ? Stream(true) : Options(save.version));
    return block.Block(SubBlock().I32({1, 77}).U8({3}));
}

}  // namespace

Bytes OldSave::Build() const {
    const Bytes companion = {4, 1, 2, 7, 12, 0, 12, 30, 0, 2, 3, 0, 8, 0};
    Stream file(false);
    // The inner Block is the function above, which builds the contents; the outer one is the
    // stream's and puts the length before them.
    file.Text(std::to_string(version)).Block(Block(*this)).I32({1, 2, 3, 4});
    if (version >= 111) file.I32({5});
    file.I64({600, 700});
    if (version >= 111) file.U8({1});
    file.U8({0}).Text("me@example.org").Text("Ada").Text("hunter2").I32({1234}).Text("example.org").I32({81, 82});

    file.I16({1}).I32({77}).Text("Bo").I32({5000}).U8({1, 0}).I64({0}).Text("").U8({2, 3, 4}).I16({12}).U8({5}).I16(
        {9});
    file.U8({1}).I32({3600}).I64({SyncTime().Ticks}).Block(Loadout(901)).Raw(companion).Block(Achievements());

    file.I32({1}).I16({101, 6}).I32({companionTwice ? 2 : 1});
    // A bool counts as 0 or 1 here, so the loop runs once or twice, in step with the count just
    // written. Both copies have the same id, 900.
    for (int copy = 0; copy <= companionTwice; ++copy) file.I32({900}).Raw(companion);
    return file.U8({0}).bytes;
}

}  // namespace zy
