// One interface unit of the packs: modules (pictures, boxes, texts, lines), frames that place them, and one
// animation whose steps pick frames. A table that is cut short keeps what it has read; a bad index throws.
#pragma once

#include <string>
#include <vector>

#include "base/byte_stream.h"
#include "base/numbers.h"
#include "engine/math/shapes.h"

namespace zy::ui2d {

class IModule {
public:
    virtual ~IModule() = default;
    virtual void Load(ByteReader& reader) = 0;
    virtual void Free() = 0;
};

// A 16-bit count, then that many entries.
template <class Entry>
class ModuleTable : public IModule {
public:
    void Load(ByteReader& reader) override {
        for (int count = reader.ReadInt16(); count > 0; count--) Entries.push_back(Entry::Read(reader));
    }
    void Free() override { Entries.clear(); }

    std::vector<Entry> Entries;
};

struct ImageModule {
    static ImageModule Read(ByteReader& reader);

    int16_t sData;  // material * 16 + rotation code
    Rect rect;      // texels from the top left
};

struct RectModule {
    static RectModule Read(ByteReader& reader);

    Vector2 size;
    bool bHasBGColor;
    int32_t nBGColor;
    uint8_t byBorderThick;
    int32_t nBorderColor;
    int16_t sArcLen;
};

struct TextModule {
    static TextModule Read(ByteReader& reader);

    std::string strData;
    int32_t nColor;
};

struct LineModule {
    static LineModule Read(ByteReader& reader);

    int32_t nColor;
    uint8_t byLineThick;
    Vector2 start;
    Vector2 extent;
};

// A word and an offset from the middle of the design screen, with y down.
struct Placement {
    static Placement Read(ByteReader& reader);

    uint16_t word;
    Vector2 pos;
};

struct FrameRecord {
    static FrameRecord Read(ByteReader& reader);

    std::vector<Placement> modules;  // kind * 4096 + module
    Vector2 size;
};

class MImage : public ModuleTable<ImageModule> {
public:
    int GetMaterial(int index) const { return At(Entries, index).sData >> 4; }
    int GetRotate(int index) const { return At(Entries, index).sData & 15; }
    Rect GetRect(int index) const { return At(Entries, index).rect; }
    Vector2 GetSize(int index) const { return {GetRect(index).width, GetRect(index).height}; }
};

class MRect : public ModuleTable<RectModule> {
public:
    Vector2 GetSize(int index) const { return At(Entries, index).size; }
};

using MText = ModuleTable<TextModule>;
using MLine = ModuleTable<LineModule>;

class Frame : public ModuleTable<FrameRecord> {
public:
    int GetCount(int fIndex) const { return Count(At(Entries, fIndex).modules); }
    int GetIndex(int fIndex, int mIndex) const { return Placed(fIndex, mIndex).word & 4095; }
    int GetType(int fIndex, int mIndex) const { return Placed(fIndex, mIndex).word >> 12; }
    Vector2 GetPosition(int fIndex, int mIndex) const { return Placed(fIndex, mIndex).pos; }
    Vector2 GetSize(int fIndex) const { return At(Entries, fIndex).size; }

private:
    const Placement& Placed(int fIndex, int mIndex) const { return At(At(Entries, fIndex).modules, mIndex); }
};

// Each step's word is frame * 16 + duration.
class Anim : public ModuleTable<Placement> {
public:
    int GetIndex(int step) const { return At(Entries, step).word >> 4; }
    int GetFreq(int step) const { return At(Entries, step).word & 15; }
    Vector2 GetPosition(int step) const { return At(Entries, step).pos; }
    int GetLength() const { return Count(Entries); }
};

// In the queries `fIndex` counts the animation's steps and wraps round, and `mIndex` counts that frame's placements.
// A unit has one animation, so `aIndex` is not looked at.
class UnitUI {
public:
    static constexpr uint8_t MODULE_TYPE_IMAGE = 0;
    static constexpr uint8_t MODULE_TYPE_RECT = 1;
    static constexpr uint8_t MODULE_TYPE_TEXT = 2;
    static constexpr uint8_t MODULE_TYPE_LINE = 3;
    static constexpr uint8_t MODULE_TYPE_TOTAL = 4;

    bool Load(ByteReader& reader);
    void Free();
    // The material slots that it draws from.
    const std::vector<int16_t>& GetDibInfo() const { return sDibInfo; }

    int GetFrameCount(int /*aIndex*/) const { return vAnim.GetLength(); }
    Vector2 GetFrameSize(int aIndex, int fIndex) const;
    int GetFrameFreq(int aIndex, int fIndex) const;
    Vector2 GetFramePosition(int aIndex, int fIndex) const;
    int GetModuleCount(int aIndex, int fIndex) const;

    // Zero for anything but a picture.
    int GetModuleRotation(int aIndex, int fIndex, int mIndex) const;
    Rect GetModuleRect(int aIndex, int fIndex, int mIndex) const;
    Vector2 GetModuleSize(int aIndex, int fIndex, int mIndex) const;
    int GetMaterialIndex(int aIndex, int fIndex, int mIndex) const;

    // On the design screen: a picture's centre, and a picture's or a box's rectangle.
    Vector2 GetModulePosition(int aIndex, int fIndex, int mIndex) const;
    Rect GetModulePositionRect(int aIndex, int fIndex, int mIndex) const;

private:
    std::vector<IModule*> Tables();
    int StepOf(int fIndex) const;
    int FrameOf(int fIndex) const { return vAnim.GetIndex(StepOf(fIndex)); }
    // The placed module's number, or -1 when it is of another kind.
    int ModuleOf(int kind, int fIndex, int mIndex) const;
    Vector2 CornerOf(int fIndex, int mIndex) const;

    std::vector<int16_t> sDibInfo;
    MImage mImages;
    MRect mRects;
    MText mTexts;
    MLine mLines;
    Frame vFrame;
    Anim vAnim;
    bool mHasTables = false;
};

}  // namespace zy::ui2d
