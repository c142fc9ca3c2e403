/*
 * Rebuilds a control's sprites from its text. UpdateText clears m_SpriteSet, walks the decoded
 * characters with a pen and hands each visible one to AddGlyph; drawing then just replays the
 * sets. UIText first breaks the text into lines and shifts each by its alignment, while UILabelX
 * places characters in a single pass. Most setters store a value and lay out at once, so state
 * that the layout needs must be stored before the last of them is called.
 */
#include "game/ui2d/text/ui_text.h"

#include "base/numbers.h"
#include "base/text.h"

namespace zy::ui2d {
namespace {

// Lines break at 95% of the wrap width: at 200, a word that would end beyond 190 starts a new
// line.
constexpr float WRAP_SHARE = 0.95f;
// A centred line sits in the middle of this share of the height.
constexpr float CENTERING_SHARE = 0.9f;

}  // namespace

// Takes the sprite by value, because it places, tints and clips its own copy. The position is the
// glyph's centre, not its corner. Each glyph gets a set of its own.
void UIGlyphs::AddGlyph(UISpriteX glyph, Vector2 center, Vector2 size, Color color) {
    glyph.SetPosition(center);
    glyph.SetSize(size);
    glyph.Color = color;
    if (m_Clip) glyph.SetClip(DesignClipRect());
    m_SpriteSet.emplace_back().m_Sprite.push_back(std::make_shared<UISpriteX>(std::move(glyph)));
}

void UIText::Set(const std::string& font, std::string text, Color color) {
    // Text and colour are stored first, so that the layout inside SetFont already sees them and
    // runs once.
    m_Text = std::move(text);
    m_Color = color;
    SetFont(font);
}

void UIText::Set(const std::string& font, std::string text, Color color, float width) {
    // Must precede the other Set, whose layout wraps at this width.
    SetWidth(width);
    Set(font, std::move(text), color);
}

void UIText::SetFont(const std::string& name) {
    // An unknown name leaves Font null, and the layout then just removes the old sprites.
    Font = mgrFont::Instance().getFont(name);
    UpdateText();
}

void UIText::SetText(std::string text) {
    m_Text = std::move(text);
    UpdateText();
}

void UIText::SetColor(Color color) {
    m_Color = color;
    UpdateText();
}

void UIText::SetRect(const Rect& rect) {
    m_Rect = rect;
    UpdateText();
}

void UIText::SetSize(float zoom, bool bUpdate) {
    m_zoom = zoom;
    if (bUpdate) UpdateText();
}

std::vector<std::string> UIText::Lines() const {
    // Without wrapping, the text breaks at newlines alone and the lines are not trimmed.
    if (!AutoLine) return Split(m_Text, '\n');
    std::vector<std::string> lines;
    for (const std::string& paragraph : Split(m_Text, '\n')) {
        std::string line;
        float width = 0;
        const auto endLine = [&] {
            // Trimming drops the space added after the last word, which would otherwise count in
            // the alignment. A blank line is left out altogether.
            if (!Trim(line).empty()) lines.emplace_back(Trim(line));
            line.clear();
            width = 0;
        };
        for (const std::string& word : Split(paragraph, ' ')) {
            // With a wrap width of 100 the limit is 95. Words of 40, 40 and 30, with 5 for each
            // space, reach 85 after the second; the third would reach 120 and goes to a new line.
            // A word wider than the limit is not split but gets a line of its own.
            if (width + WidthOf(word) > WRAP_SHARE * m_TextWidth) endLine();
            line += word + ' ';
            width += WidthOf(word) + CharacterSpacing + WidthOf(" ");
        }
        endLine();
    }
    return lines;
}

Vector2 UIText::AlignmentShift(std::string_view line) const {
    // In a rectangle 200 wide, a line of 120 leaves 80: it moves by 40 when centred and by 80 when
    // set right. A line that is too wide gives a negative shift. Font must not be null here.
    const float spare = m_Rect.width - WidthOf(line);
    const float lineHeight = Font->CellHeight * ResolutionConstant::R * m_zoom;
    switch (AlignStyle) {
        case enAlignStyle::TOP_CENTER: return {spare / 2, 0};
        case enAlignStyle::TOP_RIGHT: return {spare, 0};
        case enAlignStyle::CENTER_CENTER: return {spare / 2, (lineHeight - CENTERING_SHARE * m_Rect.height) / 2};
        default: return {};
    }
}

void UIText::UpdateText() {
    m_SpriteSet.clear();
    if (!Font || m_Text.empty()) return;
    const float scale = ResolutionConstant::R * m_zoom;
    const float pitch = Font->CellHeight + LineSpacing * scale;
    const Vector2 cell{Font->CellWidth * scale, Font->CellHeight * scale};
    const std::vector<std::string> lines = Lines();
    m_TextHeight = pitch * Count(lines);
    for (int row = 0; row < Count(lines); row++) {
        const Vector2 shift = AlignmentShift(lines[row]);
        // y grows upwards, so each further row subtracts another pitch from the top; half a cell
        // turns the lower edge into the centre that AddGlyph wants.
        const float y = m_Rect.Top() - (row + 1) * pitch * scale + cell.y / 2;
        float pen = 0;
        for (const char32_t character : DecodeUtf8(lines[row])) {
            // Skipped before the pen moves, so a missing character leaves no hole.
            if (!Font->Has(character)) continue;
            UISpriteX glyph = UISpriteX::FromTexture(Font->getTexture(), Font->CellOf(character));
            glyph.ScaleWithInt = true;
            // The position is cut to a whole number while the pen keeps its fraction, so the error
            // does not add up along the line.
            const float x = std::trunc(pen + m_Rect.x + Font->CellWidth / 2 * scale);
            AddGlyph(std::move(glyph), Vector2{x, y} + shift, cell, m_Color);
            pen += Font->getCharWidth(character) * m_zoom + CharacterSpacing;
        }
    }
}

void UILabelX::SetFont(std::shared_ptr<UIFontInfo> font) {
    m_Font = std::move(font);
    UpdateText();
}

void UILabelX::SetText(std::string text) {
    m_Text = std::move(text);
    UpdateText();
}

void UILabelX::SetCharacterSpacing(float spacing) {
    m_CharacterSpacing = spacing;
    UpdateText();
}

void UILabelX::SetLineSpacing(float spacing) {
    m_LineSpacing = spacing;
    UpdateText();
}

void UILabelX::SetRect(const Rect& rect) {
    m_Rect = rect;
    UpdateText();
}

void UILabelX::SetColor(Color color) {
    m_Color = color;
    // Colour does not affect positions, so the existing sprites are tinted without a layout.
    for (UISpriteSet& set : m_SpriteSet) set.SetSpriteColor(color);
}

void UILabelX::UpdateText() {
    m_SpriteSet.clear();
    if (!m_Font) return;
    Vector2 pen;
    for (const char32_t character : DecodeUtf8(m_Text)) {
        if (character == '\r' || character == '\n') {
            // The pen is relative to the lower left corner and climbs: with height 20 and spacing
            // 2, the second line starts at 22.
            pen = {0, pen.y + m_Font->GetHeight() + m_LineSpacing};
            continue;
        }
        const Vector2 size{m_Font->GetWidth(character), m_Font->GetHeight()};
        // Ends the whole layout, later lines included; the glyphs placed so far stay. In a width
        // of 100, a character of 12 at pen 90 would end at 102 and stops it.
        if (pen.x + size.x > m_Rect.width || pen.y + size.y > m_Rect.height) return;
        AddGlyph(UISpriteX::FromTexture(m_Font->GetMaterial(), m_Font->GetUVRect(character)),
                 Vector2{m_Rect.x, m_Rect.y} + pen + size / 2, size, m_Color);
        pen.x += size.x + m_CharacterSpacing;
    }
}

}  // namespace zy::ui2d
