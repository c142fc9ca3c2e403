/*
 * Turns font descriptions into numbers that a layout can look up: advances, and rectangles in a
 * texture. mgrFont resolves a name to a material and a metrics text, builds a CvFont from them
 * once and then hands out the same shared object. CvFont and UIFontInfo parse in their
 * constructors, so a bad number throws there and the later queries do no parsing.
 */
#include "game/ui2d/text/cv_font.h"

#include <stdexcept>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "game/ui2d/text/configure.h"

namespace zy::ui2d {
namespace {

template <class T>
T Required(std::optional<T> value) {
    // Nested calls tell two failures apart: in "height" the inner one catches a missing key and
    // the outer one a text that is no number.
    if (!value) throw std::invalid_argument("a number is missing from a font's description");
    return *value;
}

}  // namespace

CvFont::CvFont(std::shared_ptr<Material> material, std::string_view metrics) : _Material(std::move(material)) {
    const std::vector<std::string> lines = Split(metrics, '\n');
    const std::vector<std::string> fields = Split(lines[0], ' ');
    // Field n of the first line lands in the member that grid[n] points to, so this order is the
    // file format. Reordering it would misread the metrics that BuildCellFont writes.
    const std::array grid{&TextureWidth, &TextureHeight, &CellWidth, &CellHeight, &OffsetX, &OffsetY};
    if (lines.size() < 2 || fields.size() < grid.size()) throw std::invalid_argument("a font's metrics are cut short");
    for (int i = 0; i < Count(grid); i++) *grid[i] = Required(ParseInt(fields[i]));
    // CellOf divides by TextureWidth / CellWidth, which would be zero for a cell wider than the
    // texture.
    if (CellWidth < 1 || CellWidth > TextureWidth) throw std::invalid_argument("a font's cells do not fit its texture");
    for (const std::string& width : Split(lines[1], ' ')) _widths.push_back(Required(ParseFloat(width)));
}

float CvFont::getCharWidth(char32_t c) const {
    return Has(c) ? ResolutionConstant::R * (_widths[c - FIRST_CHARACTER] + 2.0f * OffsetX) : 0;
}

float CvFont::GetTextWidth(std::string_view text, float CharacterSpacing) const {
    float width = 0;
    // Starting at -1 makes n known characters count n - 1 gaps: three give 2, and a text without
    // any stays at -1 and gets no spacing.
    int gaps = -1;
    for (const char32_t c : DecodeUtf8(text)) {
        width += getCharWidth(c);
        if (Has(c)) gaps++;
    }
    return gaps > 0 ? width + CharacterSpacing * gaps : width;
}

// Cells run row by row from FIRST_CHARACTER. With a texture 400 wide and cells of 25, 'A' is cell
// 65 - 32 = 33 in 16 columns, so column 1, row 2 and the corner {25, 50}. Both divisions are on
// integers and must stay so. Check Has first.
Rect CvFont::CellOf(char32_t c) const {
    const int cell = c - FIRST_CHARACTER;
    const int columns = TextureWidth / CellWidth;
    const float width = CellWidth;
    const float height = CellHeight;
    return {cell % columns * width, cell / columns * height, width, height};
}

mgrFont& mgrFont::Instance() {
    // Never destroyed: its materials must not outlive the display.
    static auto* instance = new mgrFont;
    return *instance;
}

std::shared_ptr<CvFont> mgrFont::getFont(const std::string& fontName) {
    if (const auto found = _fonts.find(fontName); found != _fonts.end()) return found->second;
    const auto material = Resources::TryLoad<Material>("font/" + fontName + "_M");
    const auto metrics = Resources::TryLoad<TextAsset>("font/" + fontName + "_cfg");
    // A miss is not stored, so the next call for that name looks again.
    if (!material || !metrics) return nullptr;
    const auto font = std::make_shared<CvFont>(material, metrics->text);
    _fonts[fontName] = font;
    return font;
}

UIFontInfo::UIFontInfo(const std::string& name, std::shared_ptr<Material> material, std::shared_ptr<TextAsset> conf)
    : m_Material(std::move(material)), m_Conf(std::move(conf)) {
    Configure table;
    if (!m_Conf || !table.Load(m_Conf->text)) throw std::invalid_argument("a font's table cannot be read");
    m_Height = Required(ParseInt(Required(table.GetSingle(name, "height"))));
    // A missing "chars" counts -1, and the loop then runs for no row.
    for (int row = 0; row < table.CountArray2(name, "chars"); row++) {
        const auto field = [&](int column) { return Required(table.GetArray2(name, "chars", row, column)); };
        const auto number = [&](int column) { return Required(ParseFloat(field(column))); };
        const int code = Required(ParseInt(field(0)));
        if (!HasIndex(m_UVRect, code)) throw std::invalid_argument("a character lies outside the font's table");
        // Column 1 is not read. The row (65 A 0 0 12 20) gives character 65 the corner {0, 0} and
        // the size 12 by 20; a later row with the same code replaces it.
        m_UVRect[code] = {number(2), number(3), number(4), number(5)};
    }
}

int UIFontInfo::GetTextWidth(std::string_view text) const {
    int width = 0;
    // Each width becomes an integer before it is added, so the sum can differ from the advances
    // that UILabelX uses.
    for (const char32_t ch : DecodeUtf8(text)) width += ToInt(GetWidth(ch));
    return width;
}

}  // namespace zy::ui2d
