/*
 * Reads one interface unit from a pack and answers queries about its animation steps. A query
 * wraps the step number, takes the frame from that step, finds the placed module there and looks
 * it up in the table of its kind. Offsets are stored from the middle of the design screen with y
 * down, and are turned into design coordinates with y up only when a position is asked for.
 */
#include "game/ui2d/packs/unit_ui.h"

#include <stdexcept>

#include "game/ui2d/packs/pack_data.h"
#include "game/ui2d/ui_constant.h"

namespace zy::ui2d {
namespace {

// Braces evaluate their items from left to right, so x is read before y. The other readers here
// rely on the same rule, which parentheses would not give.
Vector2 ReadPair(ByteReader& reader) {
    return {static_cast<float>(reader.ReadInt16()), static_cast<float>(reader.ReadInt16())};
}

Vector2 ToDesign(Vector2 offset) {
    return {UIConstant::ScreenLocalWidth / 2 + offset.x, UIConstant::ScreenLocalHeight / 2 - offset.y};
}

}  // namespace

ImageModule ImageModule::Read(ByteReader& reader) {
    const int16_t code = reader.ReadInt16();
    const Vector2 corner = ReadPair(reader);
    const Vector2 size = ReadPair(reader);
    return {code, {corner.x, corner.y, size.x, size.y}};
}

RectModule RectModule::Read(ByteReader& reader) {
    return {ReadPair(reader),  reader.ReadByte() == 1, reader.ReadInt32(),
            reader.ReadByte(), reader.ReadInt32(),     reader.ReadInt16()};
}

TextModule TextModule::Read(ByteReader& reader) { return {ReadUncode(reader), reader.ReadInt32()}; }

LineModule LineModule::Read(ByteReader& reader) {
    return {reader.ReadInt32(), reader.ReadByte(), ReadPair(reader), ReadPair(reader)};
}

// The word is made unsigned so that the later shifts cannot bring in a sign: 0x1005 is kind 1,
// module 5.
Placement Placement::Read(ByteReader& reader) { return {static_cast<uint16_t>(reader.ReadInt16()), ReadPair(reader)}; }

FrameRecord FrameRecord::Read(ByteReader& reader) {
    const int count = reader.ReadInt16();
    // The exception ends the frame table in UnitUI::Load, which keeps the frames read before this
    // one.
    if (count < 0) throw std::out_of_range("a frame has a negative count of modules");
    FrameRecord frame;
    for (int i = 0; i < count; i++) frame.modules.push_back(Placement::Read(reader));
    frame.size = ReadPair(reader);
    return frame;
}

// This is the order in which the tables lie in the pack, so Load depends on it.
std::vector<IModule*> UnitUI::Tables() { return {&mImages, &mRects, &mTexts, &mLines, &vFrame, &vAnim}; }

bool UnitUI::Load(ByteReader& reader) {
    sDibInfo = LoadData<int16_t>(reader);
    // Reading appends to the tables, so a second Load without Free renews only the material slots;
    // otherwise each entry would be there twice.
    if (std::exchange(mHasTables, true)) return true;
    for (IModule* table : Tables()) {
        try {
            table->Load(reader);
        } catch (const std::out_of_range&) {
            // The table keeps the entries before the damage.
        }
    }
    return true;
}

void UnitUI::Free() {
    for (IModule* table : Tables()) table->Free();
    sDibInfo.clear();
    mHasTables = false;
}

int UnitUI::StepOf(int fIndex) const {
    // Turned away before the remainder is taken, since dividing by an empty animation's length is
    // undefined. With 5 steps, index 7 gives step 2.
    if (fIndex < 0 || vAnim.GetLength() == 0) ThrowBadIndex(fIndex, vAnim.GetLength());
    return fIndex % vAnim.GetLength();
}

int UnitUI::ModuleOf(int kind, int fIndex, int mIndex) const {
    const int frame = FrameOf(fIndex);
    return vFrame.GetType(frame, mIndex) == kind ? vFrame.GetIndex(frame, mIndex) : -1;
}

Vector2 UnitUI::CornerOf(int fIndex, int mIndex) const {
    // Both offsets still have y down, so they are added first and flipped once: (10, 5) and (3, 2)
    // give a point 13 right of the middle and 7 below it.
    return ToDesign(vAnim.GetPosition(StepOf(fIndex)) + vFrame.GetPosition(FrameOf(fIndex), mIndex));
}

Vector2 UnitUI::GetFrameSize(int, int fIndex) const { return vFrame.GetSize(FrameOf(fIndex)); }

int UnitUI::GetFrameFreq(int, int fIndex) const { return vAnim.GetFreq(StepOf(fIndex)); }

Vector2 UnitUI::GetFramePosition(int, int fIndex) const { return ToDesign(vAnim.GetPosition(StepOf(fIndex))); }

int UnitUI::GetModuleCount(int, int fIndex) const { return vFrame.GetCount(FrameOf(fIndex)); }

int UnitUI::GetModuleRotation(int, int fIndex, int mIndex) const {
    const int image = ModuleOf(MODULE_TYPE_IMAGE, fIndex, mIndex);
    return image < 0 ? 0 : mImages.GetRotate(image);
}

Rect UnitUI::GetModuleRect(int, int fIndex, int mIndex) const {
    const int image = ModuleOf(MODULE_TYPE_IMAGE, fIndex, mIndex);
    return image < 0 ? Rect{} : mImages.GetRect(image);
}

Vector2 UnitUI::GetModuleSize(int aIndex, int fIndex, int mIndex) const {
    const Rect texels = GetModuleRect(aIndex, fIndex, mIndex);
    return {texels.width, texels.height};
}

int UnitUI::GetMaterialIndex(int, int fIndex, int mIndex) const {
    const int image = ModuleOf(MODULE_TYPE_IMAGE, fIndex, mIndex);
    // Slot 0 is also a real answer, so the result alone does not tell a picture from another kind.
    return image < 0 ? 0 : mImages.GetMaterial(image);
}

Vector2 UnitUI::GetModulePosition(int aIndex, int fIndex, int mIndex) const {
    // With y up, the placed corner is the lower left one, and half the size leads to the centre.
    // Other kinds have no size here and give the corner itself.
    return CornerOf(fIndex, mIndex) + GetModuleSize(aIndex, fIndex, mIndex) / 2;
}

Rect UnitUI::GetModulePositionRect(int aIndex, int fIndex, int mIndex) const {
    const int box = ModuleOf(MODULE_TYPE_RECT, fIndex, mIndex);
    // A text or a line ends up with a rectangle of no size at its corner.
    const Vector2 size = box < 0 ? GetModuleSize(aIndex, fIndex, mIndex) : mRects.GetSize(box);
    const Vector2 corner = CornerOf(fIndex, mIndex);
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace zy::ui2d
