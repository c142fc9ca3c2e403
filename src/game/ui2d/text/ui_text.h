// Controls that lay a text out as one sprite a character. Functions lay it out anew unless they say otherwise;
// a change to a public member shows at the next layout.
#pragma once

#include "base/enum_names.h"
#include "game/ui2d/controls/ui_control.h"
#include "game/ui2d/text/cv_font.h"

namespace zy::ui2d {

ZY_ENUM(TextAlign, TOP_LEFT, TOP_CENTER, TOP_RIGHT, CENTER_CENTER);

class UIGlyphs : public UIControlVisible {
public:
    void Draw() override { DrawAllSets(); }

protected:
    void AddGlyph(UISpriteX glyph, Vector2 center, Vector2 size, Color color);
};

// Wrapped and aligned, from the top down. Characters that the font lacks are skipped.
class UIText : public UIGlyphs {
public:
    using enAlignStyle = TextAlign;

    void Set(const std::string& font, std::string text, Color color);
    void Set(const std::string& font, std::string text, Color color, float width);
    void SetFont(const std::string& name);
    void SetText(std::string text);
    void SetColor(Color color);
    void SetRect(const Rect& rect);
    void SetSize(float zoom, bool bUpdate);
    // The wrap width, for the next layout.
    void SetWidth(float width) { m_TextWidth = width; }
    const std::string& GetText() const { return m_Text; }
    float GetTextHeight() const { return m_TextHeight; }
    void UpdateText();

    std::shared_ptr<CvFont> Font;
    float CharacterSpacing = 1;
    float LineSpacing = 1;
    enAlignStyle AlignStyle = enAlignStyle::TOP_LEFT;
    bool AutoLine = true;

private:
    float WidthOf(std::string_view text) const { return Font->GetTextWidth(text, CharacterSpacing) * m_zoom; }
    std::vector<std::string> Lines() const;
    Vector2 AlignmentShift(std::string_view line) const;

    std::string m_Text;
    Color m_Color = Color::BLACK;
    float m_TextHeight = 0;
    float m_TextWidth = 0;
    float m_zoom = 1;
};

// In a proportional font, from the bottom up. It stops at the first character that does not fit.
class UILabelX : public UIGlyphs {
public:
    void SetFont(std::shared_ptr<UIFontInfo> font);
    void SetText(std::string text);
    void SetCharacterSpacing(float spacing);
    void SetLineSpacing(float spacing);
    void SetRect(const Rect& rect);
    // Tints the glyphs where they are.
    void SetColor(Color color);
    int GetTextWidth(std::string_view text) const { return m_Font ? m_Font->GetTextWidth(text) : 0; }
    void UpdateText();

private:
    std::shared_ptr<UIFontInfo> m_Font;
    Color m_Color;
    float m_CharacterSpacing = 0;
    float m_LineSpacing = 0;
    std::string m_Text;
};

}  // namespace zy::ui2d
