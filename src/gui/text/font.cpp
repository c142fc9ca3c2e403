/*
 * Finds the face that has a character and turns its glyph into a signed distance field with
 * FreeType. Find answers from a cache that Load fills, and the Glyph it returns names the face
 * that Render must open, which may differ from the one asked for. Render rasterises the outline
 * once, estimates where the edge passes through the pixels it touches, and spreads those distances
 * over the field. Faces are opened on first use and shared through one Library.
 */
#include "gui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/math/vector.h"

namespace zy::gui::Font {
namespace {

// In the order of FontFace. The build finds the files.
constexpr std::array FONT_FILES = {ZY_FONT_REGULAR, ZY_FONT_BOLD, ZY_FONT_UNIVERSAL};

// How much heavier a borrowed character is drawn in the bold face, in ems: its strokes widen by this, and so does
// its advance.
constexpr float EMBOLDEN_EMS = 0.045f;

class Library {
public:
    static Library& Get() {
        static Library library;
        return library;
    }

    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    // FT_Done_FreeType also frees the faces that were opened from the library, so they need no
    // release of their own.
    ~Library() { FT_Done_FreeType(mLibrary); }

    FT_Face Face(FontFace name) {
        const auto slot = static_cast<size_t>(name);
        // A reference into the cache, so that FT_New_Face below stores the opened face there for
        // the next call.
        FT_Face& face = mFaces.at(slot);
        if (face) return face;
        if (FT_New_Face(mLibrary, FONT_FILES[slot], 0, &face) != 0) {
            throw std::runtime_error(std::string("cannot read the font ") + FONT_FILES[slot]);
        }
        // A width of 0 means the same as the height. Render relies on this size: its bitmaps come
        // out at FIELD_EM pixels to the em.
        FT_Set_Pixel_Sizes(face, 0, FIELD_EM);
        return face;
    }

private:
    Library() {
        if (FT_Init_FreeType(&mLibrary) != 0) throw std::runtime_error("cannot start the font library");
    }

    FT_Library mLibrary = nullptr;
    std::array<FT_Face, FONT_FILES.size()> mFaces{};
};

Glyph Load(FontFace name, char32_t character) {
    FT_Face face = Library::Get().Face(name);
    const uint32_t index = FT_Get_Char_Index(face, character);
    // Index 0 is FreeType's answer for a character the face lacks. Universal itself does not
    // borrow, which ends the recursion; a character that it lacks too keeps index 0 and is not
    // emboldened.
    if (index == 0 && name != FontFace::Universal) {
        Glyph borrowed = Load(FontFace::Universal, character);
        if (name == FontFace::Bold && borrowed.index != 0) {
            borrowed.emboldened = true;
            borrowed.advance += EMBOLDEN_EMS;
        }
        return borrowed;
    }

    FT_Fixed advance = 0;
    // Unscaled, the advance comes in font units, whatever pixel size is set: 1024 units in a face
    // of 2048 to the em make 0.5 em.
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    return {name, index, static_cast<float>(advance) / face->units_per_EM};
}

// How much of each pixel a glyph covers, with an empty margin as wide as the field's spread.
struct Coverage {
    const FT_Bitmap& bitmap;

    float At(int x, int y) const {
        x -= FIELD_SPREAD;
        y -= FIELD_SPREAD;
        const bool within = x >= 0 && y >= 0 && x < static_cast<int>(bitmap.width) && y < static_cast<int>(bitmap.rows);
        return within ? bitmap.buffer[y * bitmap.pitch + x] / 255.0f : 0;
    }

    // From a pixel's middle to the outline; none for a pixel that the outline does not touch.
    std::optional<Vector2> ToEdge(int x, int y) const {
        const float own = At(x, y);
        // A fully covered pixel still counts as touched when a direct neighbour is empty, because
        // the outline then runs along the side between them.
        if (own == 0 || (own == 1 && std::min({At(x - 1, y), At(x + 1, y), At(x, y - 1), At(x, y + 1)}) > 0)) return {};
        // Coverage grows towards the inside, so the differences between opposite neighbours point
        // inwards. They cancel out on a stroke one pixel wide, and an arbitrary direction stands
        // in.
        const Vector2 inwards = Vector2{At(x + 1, y) - At(x - 1, y), At(x, y + 1) - At(x, y - 1)}.Normalized();
        // Half coverage puts the edge through the pixel's middle. At 0.75 the factor is -0.25, so
        // the edge lies a quarter of a pixel outwards.
        return (inwards == Vector2::ZERO ? Vector2{1, 0} : inwards) * (0.5f - own);
    }
};

// The font library can make such a field too, but so slowly that a page of Chinese would stall the game.
std::vector<float> SquaredEdgeDistances(const Coverage& coverage, int width, int height) {
    // The starting value is also the cap: a pixel further than FIELD_SPREAD from any edge stays at
    // 6 * 6 = 36.
    std::vector<float> squares(static_cast<size_t>(width) * height, Square(FIELD_SPREAD));
    for (int i = 0; i < Count(squares); i++) {
        const std::optional<Vector2> edge = coverage.ToEdge(i % width, i / width);
        if (!edge) continue;
        for (int down = -FIELD_SPREAD; down <= FIELD_SPREAD; down++) {
            for (int across = -FIELD_SPREAD; across <= FIELD_SPREAD; across++) {
                // No bounds check is needed: a touched pixel lies within the bitmap, and the
                // margin around that is as wide as this window reaches.
                float& square = squares[i + down * width + across];
                square = std::min(square, Square(across - edge->x) + Square(down - edge->y));
            }
        }
    }
    return squares;
}

}  // namespace

const Glyph& Find(FontFace face, char32_t character) {
    static std::unordered_map<uint64_t, Glyph> glyphs;
    const uint64_t key = static_cast<uint64_t>(face) << 32 | character;
    auto found = glyphs.find(key);
    // Characters that no face has are cached as well. References into an unordered_map outlive
    // later insertions, so callers may keep pointers to the glyphs.
    if (found == glyphs.end()) found = glyphs.emplace(key, Load(face, character)).first;
    return found->second;
}

GlyphField Render(const Glyph& glyph) {
    FT_Face face = Library::Get().Face(glyph.face);
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_GlyphSlot slot = face->glyph;
    if (glyph.emboldened && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // Outline coordinates are in 1/64 pixel: 0.045 * 40 * 64 is cut to 115, about 1.8 pixels.
        FT_Outline_Embolden(&slot->outline, static_cast<FT_Pos>(EMBOLDEN_EMS * FIELD_EM * 64));
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
    const FT_Bitmap& bitmap = slot->bitmap;
    // A glyph without ink, such as a space, gives an empty field; its advance is known from Find.
    if (bitmap.width == 0 || bitmap.rows == 0) return {};

    const Coverage coverage{bitmap};
    GlyphField field{static_cast<int>(bitmap.width) + 2 * FIELD_SPREAD,
                     static_cast<int>(bitmap.rows) + 2 * FIELD_SPREAD,
                     face->glyph->bitmap_left - FIELD_SPREAD,
                     face->glyph->bitmap_top + FIELD_SPREAD,
                     {}};
    const std::vector<float> squares = SquaredEdgeDistances(coverage, field.width, field.height);
    for (int i = 0; i < Count(squares); i++) {
        const bool inside = coverage.At(i % field.width, i / field.width) > 0.5f;
        const float share = std::sqrt(squares[i]) / FIELD_SPREAD;
        // Three pixels from the edge is a share of 0.5: 128 + 63.75 inside, 128 - 63.75 outside.
        field.distances.push_back(ToByte(128 + 127.5f * (inside ? share : -share)));
    }
    return field;
}

}  // namespace zy::gui::Font
