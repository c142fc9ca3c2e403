#pragma once

#include "gui/text/font_face.h"

#include <cstdint>
#include <vector>

// Glyphs as signed distance fields, so that one picture of each serves every size, and its outline as well.
namespace zy::gui::Font {

inline constexpr int FIELD_EM = 40;     // pixels to the em in a distance field
inline constexpr int FIELD_SPREAD = 6;  // pixels from the glyph's edge to where the field ends
inline constexpr float CAP_HEIGHT = 0.68f;

struct Glyph {
    FontFace face = FontFace::Regular;  // the one that has the character
    uint32_t index = 0;                 // 0 when no face has it
    float advance = 0;                  // in ems
    bool emboldened = false;            // drawn heavier, for the bold face that borrowed it
};

// One byte a pixel, top row first; 128 is the edge and more is inside.
struct GlyphField {
    int width = 0;
    int height = 0;
    int left = 0;  // from the pen to the picture's top left corner, y up
    int top = 0;
    std::vector<uint8_t> distances;
};

const Glyph& Find(FontFace face, char32_t character);
GlyphField Render(const Glyph& glyph);

}  // namespace zy::gui::Font
