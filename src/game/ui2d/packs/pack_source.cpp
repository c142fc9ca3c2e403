// Packs a <Packs2D> definition into the four byte packs of its folder. docs/toolkit.md describes the source.
#include "game/ui2d/packs/pack_source.h"

#include "engine/assets/resources.h"
#include "game/ui2d/packs/pack_data.h"
#include "game/ui2d/packs/res2d_manager.h"

namespace zy::ui2d {
namespace {

constexpr int VERSION = 1;
// The sections are the spare one, tables, files, materials and units. Res2DManager's Section enum
// numbers them in the same order.
constexpr int SECTION_COUNT = 5;
constexpr uint32_t NUMBER_COLUMN = 1 | 1u << 29;  // a whole word

// The asset that a definition builds into. FindPack asks for it by the path of the packs' folder.
struct Packs {
    PackBytes bytes;
};

using Nodes = std::vector<const Node*>;
using Writer = void (*)(ByteWriter&, const Node&);

// Takes direct children in source order, and that order becomes their index in the pack. The
// pointers lead into the parent, which must outlive the list.
Nodes ChildrenNamed(const Node& parent, std::string_view name) {
    Nodes found;
    for (const Node& child : parent.children) {
        if (child.name == name) found.push_back(&child);
    }
    return found;
}

void WriteShorts(ByteWriter& out, std::initializer_list<float> numbers) {
    for (const float number : numbers) out.WriteInt16(ToShort(number));
}

void WritePair(ByteWriter& out, const Node& node, std::string_view attribute) {
    const Vector2 pair = node.Get(attribute, Vector2::ZERO);
    WriteShorts(out, {pair.x, pair.y});
}

// Writes the 16-bit count even when there are no entries, because a reader takes the lists one
// after another and would otherwise lose its place.
void WriteList(ByteWriter& out, const Node& parent, std::string_view name, Writer write) {
    const Nodes entries = ChildrenNamed(parent, name);
    out.WriteInt16(ToShort(Count(entries)));
    for (const Node* entry : entries) write(out, *entry);
}

void WriteImage(ByteWriter& out, const Node& image) {
    // The code takes the low four bits: material 3 with code 2 gives 50. A code of 16 would give
    // the same word as the next material with code 0.
    out.WriteInt16(ToShort(image.Get("material", 0) * 16 + image.Get("code", 0)));
    const Rect texels = image.Get<Rect>("rect");
    WriteShorts(out, {texels.x, texels.y, texels.width, texels.height});
}

void WriteBox(ByteWriter& out, const Node& box) {
    WritePair(out, box, "size");
    // The flag tells a box without a fill from one whose fill is 0. The colour is written in both
    // cases, so the fields after it keep their places.
    out.WriteBool(box.Has("fill"));
    out.WriteInt32(box.Get("fill", 0));
    out.WriteByte(ToByte(box.Get("border", 0)));
    out.WriteInt32(box.Get("color", 0));
    out.WriteInt16(ToShort(box.Get("arc", 0)));
}

void WriteCaption(ByteWriter& out, const Node& caption) {
    WriteUncode(out, caption.text);
    out.WriteInt32(caption.Get("color", 0));
}

void WriteLine(ByteWriter& out, const Node& line) {
    out.WriteInt32(line.Get("color", 0));
    out.WriteByte(ToByte(line.Get("thickness", 1)));
    WritePair(out, line, "at");
    WritePair(out, line, "size");
}

// Writes the kind above the low twelve bits and the index within that kind's list below them, so
// caption 5 becomes 2 * 4096 + 5 = 8197. The order of KINDS is therefore part of the format, and
// an index must stay under 4096. If a place names several kinds, the first in KINDS wins.
void WritePlacement(ByteWriter& out, const Node& place) {
    constexpr std::array KINDS{"image", "box", "caption", "line"};
    for (int kind = 0; kind < Count(KINDS); kind++) {
        if (!place.Has(KINDS[kind])) continue;
        out.WriteInt16(ToShort(kind * 4096 + place.Get<int>(KINDS[kind])));
        WritePair(out, place, "at");
        return;
    }
    place.Fail("<Place> names no module");
}

void WriteFrame(ByteWriter& out, const Node& frame) {
    WriteList(out, frame, "Place", WritePlacement);
    WritePair(out, frame, "size");
}

void WriteStep(ByteWriter& out, const Node& step) {
    // The duration takes the low four bits, so frame 2 with duration 5 gives 37, and a duration
    // above 15 would run into the frame.
    out.WriteInt16(ToShort(step.Get<int>("frame") * 16 + step.Get("duration", 0)));
    WritePair(out, step, "at");
}

// Starts with the distinct material slots in order of first use, so images with materials 2, 0 and
// 2 give a list of 2 and 0. An image without the attribute counts as slot 0. The six lists that
// follow are told apart by their order alone.
void WriteUnit(ByteWriter& out, const Node& unit) {
    std::vector<int> materials;
    for (const Node* image : ChildrenNamed(unit, "Image")) {
        if (const int slot = image->Get("material", 0); !Contains(materials, slot)) materials.push_back(slot);
    }
    out.WriteInt16(ToShort(Count(materials)));
    for (const int slot : materials) out.WriteInt16(ToShort(slot));
    WriteList(out, unit, "Image", WriteImage);
    WriteList(out, unit, "Box", WriteBox);
    WriteList(out, unit, "Caption", WriteCaption);
    WriteList(out, unit, "Line", WriteLine);
    WriteList(out, unit, "Frame", WriteFrame);
    WriteList(out, unit, "Step", WriteStep);
}

// The text columns come first, then the numbers, each in a word of its own.
void WriteTable(ByteWriter& out, const Node& table) {
    const Nodes texts = ChildrenNamed(table, "Texts");
    const Nodes numbers = ChildrenNamed(table, "Numbers");
    const Nodes rows = ChildrenNamed(table, "Row");
    if (texts.empty() && numbers.empty()) table.Fail("<Table> has no columns");
    out.WriteInt16(ToShort(Count(texts) + Count(numbers)));
    out.WriteInt16(ToShort(Count(rows)));
    for (const Node* column : texts) WriteUncode(out, column->Get("name"));
    for (const Node* column : numbers) WriteUncode(out, column->Get("name"));
    // Text and number columns count their slots separately, both from 0, and NUMBER_COLUMN marks
    // the second kind. The slot sits above the low eight bits, so the third text column gives 512.
    for (int slot = 0; slot < Count(texts); slot++) out.WriteInt32(slot << 8);
    for (int slot = 0; slot < Count(numbers); slot++) out.WriteInt32(slot << 8 | NUMBER_COLUMN);
    out.WriteInt16(ToShort(Count(texts)));
    out.WriteInt16(ToShort(Count(numbers)));
    // A row's values follow the column order of the header, texts before numbers, whatever order
    // the source declares them in. A column's name is also the name of the row's attribute.
    for (const Node* row : rows) {
        for (const Node* column : texts) WriteUncode(out, row->Get(column->Get("name")));
        for (const Node* column : numbers) out.WriteInt32(row->Get<int>(column->Get("name")));
    }
}

void WriteFileRecord(ByteWriter& out, const Node& file) {
    // The count is in bytes, the same layout that ReadUTF8 reads.
    out.WriteInt16(ToShort(Count(file.text)));
    out.WriteBytes(ToBytes(file.text));
}

// Gives the pack, and adds the section of its offsets to the index.
std::string PackRecords(ByteWriter& index, const Nodes& records, Writer write) {
    ByteWriter pack;
    index.WriteInt16(ToShort(Count(records)));
    for (const Node* record : records) {
        // The offset is taken before the record is written, so it marks the record's start.
        // Records of 10 and 6 bytes give offsets 0 and 10.
        index.WriteInt32(Count(pack.Written()));
        write(pack, *record);
    }
    return ToText(pack.Written());
}

}  // namespace

// Fills the index while it packs, since PackRecords appends a section of offsets with each call.
// The calls must keep the order of the sections: tables, files, materials, units. Moving one would
// make LoadConfig take one pack's offsets for another's.
PackBytes PackSource(const Node& source) {
    source.AllowOnly({"path", "materials"});
    PackBytes bytes;
    ByteWriter index;
    // The section count sits in the top byte, where LoadConfig finds it by shifting right by 24.
    index.WriteInt32(SECTION_COUNT << 24);
    index.WriteInt16(VERSION);
    index.WriteInt16(0);  // the first section is spare
    bytes[Res2DManager::RES_DATASETS_FILE_NAME] = PackRecords(index, ChildrenNamed(source, "Table"), WriteTable);
    bytes[Res2DManager::RES_FILES_FILE_NAME] =
        PackRecords(index, ChildrenNamed(source, "File"), WriteFileRecord);
    const int materials = source.Get("materials", 0);
    index.WriteInt16(ToShort(materials));
    // Res2DManager uses the number of these entries, not their values, to size its material slots.
    for (int slot = 0; slot < materials; slot++) index.WriteInt32(0);
    bytes[Res2DManager::RES_UI_FILE_NAME] = PackRecords(index, ChildrenNamed(source, "Unit"), WriteUnit);
    // LoadConfig reads one text between the sections and the game texts, so this must be written
    // to keep the two in step.
    WriteUncode(index, "");
    WriteList(index, source, "GameText", [](ByteWriter& out, const Node& text) { WriteUncode(out, text.text); });
    bytes[Res2DManager::RES_PNG_FILE_NAME] = ToText(index.Written());
    return bytes;
}

namespace {

std::shared_ptr<Packs> BuildPacks(const Node& source) { return std::make_shared<Packs>(Packs{PackSource(source)}); }

// A <Packs2D> defined among the resources, as a test defines its own, is packed when first used. The game's content
// defines none: its packs are the files the build made, which lie beside the content.
std::shared_ptr<TextAsset> FindPack(std::string_view path) {
    // A path such as "a/b/resUI" splits into the folder "a/b", which may name a definition, and
    // the pack "resUI". The check against PACK_FILE_NAMES turns other text assets away before a
    // folder is loaded for them.
    const size_t slash = path.rfind('/');
    if (slash == path.npos) return nullptr;
    const std::string_view name = path.substr(slash + 1);
    if (!Contains(PACK_FILE_NAMES, name)) return nullptr;
    if (const std::shared_ptr<Packs> packs = Resources::TryLoad<Packs>(path.substr(0, slash))) {
        const auto pack = packs->bytes.find(name);
        return pack == packs->bytes.end() ? nullptr : std::make_shared<TextAsset>(TextAsset{pack->second});
    }
    std::optional<std::string> built = Resources::ReadBuiltFile(path);
    return built ? std::make_shared<TextAsset>(TextAsset{std::move(*built)}) : nullptr;
}

}  // namespace

ZY_ASSET(Packs2D, Packs, BuildPacks);
// Through this finder, a request for a pack as a TextAsset reaches FindPack, which is how
// Res2DManager opens its packs.
ZY_ASSET_FINDER(TextAsset, FindPack);

}  // namespace zy::ui2d
