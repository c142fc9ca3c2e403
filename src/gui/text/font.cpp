#include "gui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_MODULE_H

#include <array>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace zy::gui::Font {
namespace {

// In the order of FontFace. The build finds the files.
constexpr std::array FONT_FILES = {ZY_FONT_REGULAR, ZY_FONT_BOLD, ZY_FONT_UNIVERSAL};

class Library {
public:
    static Library& Get() {
        static Library library;
        return library;
    }

    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { FT_Done_FreeType(mLibrary); }

    FT_Face Face(FontFace name) {
        const auto slot = static_cast<size_t>(name);
        FT_Face& face = mFaces.at(slot);
        if (face) return face;
        if (FT_New_Face(mLibrary, FONT_FILES[slot], 0, &face) != 0) {
            throw std::runtime_error(std::string("cannot read the font ") + FONT_FILES[slot]);
        }
        FT_Set_Pixel_Sizes(face, 0, FIELD_EM);
        return face;
    }

private:
    Library() {
        if (FT_Init_FreeType(&mLibrary) != 0) throw std::runtime_error("cannot start the font library");
        const FT_Int spread = FIELD_SPREAD;
        FT_Property_Set(mLibrary, "bsdf", "spread", &spread);
    }

    FT_Library mLibrary = nullptr;
    std::array<FT_Face, FONT_FILES.size()> mFaces{};
};

Glyph Load(FontFace name, char32_t character) {
    FT_Face face = Library::Get().Face(name);
    const uint32_t index = FT_Get_Char_Index(face, character);
    if (index == 0 && name != FontFace::Universal) return Load(FontFace::Universal, character);

    FT_Fixed advance = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    return {name, index, static_cast<float>(advance) / face->units_per_EM};
}

}  // namespace

const Glyph& Find(FontFace face, char32_t character) {
    static std::unordered_map<uint64_t, Glyph> glyphs;
    const uint64_t key = static_cast<uint64_t>(face) << 32 | character;
    auto found = glyphs.find(key);
    if (found == glyphs.end()) found = glyphs.emplace(key, Load(face, character)).first;
    return found->second;
}

GlyphField Render(const Glyph& glyph) {
    FT_Face face = Library::Get().Face(glyph.face);
    // Going by way of a bitmap is much faster than measuring the outline, and copes with strokes that overlap.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_GlyphSlot slot = face->glyph;
    if (slot->bitmap.width == 0 || slot->bitmap.rows == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    GlyphField field{
        static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), slot->bitmap_left, slot->bitmap_top, {}};
    for (int row = 0; row < field.height; row++) {
        const uint8_t* first = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        field.distances.insert(field.distances.end(), first, first + field.width);
    }
    return field;
}

}  // namespace zy::gui::Font
