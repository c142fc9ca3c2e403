// Bakes <CellFont path="font/name" size="20" face="Bold"/> into the material and the metrics of a CvFont.
#include <fmt/core.h>

#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "game/ui2d/text/cv_font.h"
#include "gui/text/font.h"

namespace zy::ui2d {
namespace {

constexpr int COLUMNS = 16;
constexpr int ROWS = 14;  // up to the end of Latin-1
// At size 20 a cell is 25 pixels square, and the page 16 * 25 = 400 by 14 * 25 = 350.
constexpr float CELL_EMS = 1.25f;
// Depth of the baseline below the top of a cell, in ems: 19 pixels at size 20.
constexpr float ASCENT_EMS = 0.95f;
// The field value on a glyph's outline: 128 gives a depth of 0, larger values lie inside.
constexpr float FIELD_EDGE = 128;

// Holds both halves of one bake, so that the cells in the texture and the numbers in the metrics
// agree.
struct CellFont {
    std::shared_ptr<Material> material;
    std::shared_ptr<TextAsset> metrics;
};

// Walks the cell's pixels and samples the field at each pixel's centre, converted from page pixels
// to field units by dividing by scale.
void DrawCell(Image& page, int index, int cell, const gui::Font::GlyphField& field, float size) {
    const float scale = size / gui::Font::FIELD_EM;
    for (int y = 0; y < cell; y++) {
        for (int x = 0; x < cell; x++) {
            uint8_t* pixel = page.At(index % COLUMNS * cell + x, index / COLUMNS * cell + y);
            // Colour is white everywhere and the shape lives in alpha alone, so a sprite's colour
            // can tint the glyph.
            pixel[0] = pixel[1] = pixel[2] = 255;
            const int column = ToInt((x + 0.5f) / scale) - field.left;
            // Above the baseline the quotient is negative; the floor keeps rows evenly spaced
            // through zero.
            const int row = ToInt(std::floor((y + 0.5f - ASCENT_EMS * size) / scale)) + field.top;
            if (column < 0 || column >= field.width || row < 0 || row >= field.height) continue;
            const float depth =
                (field.distances[row * field.width + column] / FIELD_EDGE - 1) * gui::Font::FIELD_SPREAD;
            // depth * scale is the distance to the outline in page pixels. The outline gets half
            // alpha, and the ramp from clear to opaque is one pixel wide.
            pixel[3] = ToByte(255 * Clamp01(0.5f + depth * scale));
        }
    }
}

std::shared_ptr<CellFont> BuildCellFont(const Node& source) {
    source.AllowOnly({"path", "size", "face"});
    const float size = source.Get<float>("size");
    const int cell = ToInt(std::ceil(size * CELL_EMS));
    const gui::FontFace face = source.Get("face", gui::FontFace::Regular);
    Image page(COLUMNS * cell, ROWS * cell);
    // The line that CvFont reads first: at size 20 it is "400 350 25 25 0 0". The advances follow
    // on the second line, one a cell in cell order.
    std::string metrics = fmt::format("{} {} {} {} 0 0\n", page.width, page.height, cell, cell);
    for (int index = 0; index < COLUMNS * ROWS; index++) {
        const gui::Font::Glyph& glyph = gui::Font::Find(face, CvFont::FIRST_CHARACTER + index);
        // A character without a glyph leaves its cell blank, but its advance is still written, or
        // all later ones would shift to the wrong character.
        if (glyph.index != 0) DrawCell(page, index, cell, gui::Font::Render(glyph), size);
        metrics += fmt::format("{}{:.2f}", index > 0 ? " " : "", glyph.advance * size);
    }
    auto material = std::make_shared<Material>("Overlay");
    material->SetMainTexture(std::make_shared<Texture>(std::move(page)));
    return std::make_shared<CellFont>(CellFont{material, std::make_shared<TextAsset>(TextAsset{metrics})});
}

// Strips the suffix, so "font/name_M" and "font/name_cfg" both load the CellFont "font/name".
// Another ending gives null, and the check also keeps the subtraction from wrapping around.
std::shared_ptr<CellFont> FontOf(std::string_view path, std::string_view suffix) {
    if (!path.ends_with(suffix)) return nullptr;
    return Resources::TryLoad<CellFont>(path.substr(0, path.size() - suffix.size()));
}

std::shared_ptr<Material> FindFontMaterial(std::string_view path) {
    const std::shared_ptr<CellFont> font = FontOf(path, "_M");
    return font ? font->material : nullptr;
}

std::shared_ptr<TextAsset> FindFontMetrics(std::string_view path) {
    const std::shared_ptr<CellFont> font = FontOf(path, "_cfg");
    return font ? font->metrics : nullptr;
}

}  // namespace

ZY_ASSET(CellFont, CellFont, BuildCellFont);
// These finders serve the two names that mgrFont::getFont asks for.
ZY_ASSET_FINDER(Material, FindFontMaterial);
ZY_ASSET_FINDER(TextAsset, FindFontMetrics);

}  // namespace zy::ui2d
