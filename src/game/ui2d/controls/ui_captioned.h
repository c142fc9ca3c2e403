// Buttons and images that carry a text or a number, which they draw after their own sprites.
#pragma once

#include "game/ui2d/controls/ui_buttons.h"
#include "game/ui2d/controls/ui_image.h"
#include "game/ui2d/text/ui_text.h"

namespace zy::ui2d {

// A click button whose caption takes a colour by its state.
template <class Caption>
class CaptionedButton : public Composite<UIClickButton> {
public:
    static constexpr Color fontColor_orange = Color::FromBytes(202, 135, 21);
    // Same value as the orange, so until SetTextColor is called a press does not change the
    // caption's colour.
    static constexpr Color fontColor_yellow = fontColor_orange;

    // Makes the button the caption's container: what the caption draws goes through DrawSprite to
    // the button's own parent.
    CaptionedButton() { mCaption.SetParent(this); }

    void SetTextColor(Color normal, Color pressed) {
        m_NormalColor = normal;
        m_PressedColor = pressed;
    }
    // Hides the base version and does not override it. A call through UIButtonBase clips the
    // button's sprites and leaves the caption as it was.
    void SetClip(const Rect& clip_rect) {
        UIButtonBase::SetClip(clip_rect);
        mCaption.SetClip(clip_rect);
    }
    void Draw() override {
        UIButtonBase::Draw();
        // The colour is applied at each draw, so one given to SetText lasts only until the next
        // draw in the Normal or Pressed state. In the Disabled state the caption keeps the colour
        // it has.
        if (m_State != Disabled) mCaption.SetColor(m_State == Pressed ? m_PressedColor : m_NormalColor);
        mCaption.Draw();
    }
    void Destory() override {
        UIButtonBase::Destory();
        mCaption.Destory();
    }

protected:
    // The Disabled set keeps its own size.
    void SetEnabledSize(Vector2 size) {
        SetSize(Normal, size);
        SetSize(Pressed, size);
    }

    Caption mCaption;

private:
    Color m_NormalColor = fontColor_orange;
    Color m_PressedColor = fontColor_yellow;
};

class UINumericButton : public CaptionedButton<UINumeric> {
public:
    void SetNumeric(const std::shared_ptr<UnitUI>& ui, int frame, std::string_view numeric);
    void SetNumeric(const std::shared_ptr<UnitUI>& ui, int frame, std::string_view numeric, float spacingOffset);
    // Holds until SetRect, SetNumeric or SetTextAlignment, which put the digits back on the
    // button's rectangle.
    void SetNumRect(const Rect& rect) { mCaption.SetRect(rect); }
    void SetTextAlignment(UINumeric::enAlignStyle type);
    void SetRect(const Rect& rect);
    void SetAllSize(Vector2 size, float zoom);
};

class UITextButton : public CaptionedButton<UIText> {
public:
    void SetText(const std::string& font, std::string text, Color color);
    void SetText(const std::string& font, std::string text, Color color, float width);
    // Swaps the words alone and hands the caption no new alignment or rectangle.
    void SetText(std::string text) { mCaption.SetText(std::move(text)); }
    // Shows at the next SetRect.
    void SetTextOffset(float x, float y) { m_offset = {x, y}; }
    void SetTextRect(const Rect& rect) { mCaption.SetRect(rect); }
    void SetTextFont(const std::string& font) { mCaption.SetFont(font); }
    // Only stores the value, where the numeric button also gives the caption its rectangle again.
    void SetTextAlignment(TextAlign type) { mCaption.AlignStyle = type; }
    void SetRect(const Rect& rect);
    // The text keeps its size.
    void SetAllSize(Vector2 size, float /*zoom*/) { SetEnabledSize(size); }

private:
    Vector2 m_offset;
};

class UITextImage : public Composite<UIImage> {
public:
    UITextImage() { m_Text.SetParent(this); }

    void SetText(const std::string& font, std::string text, Color color, TextAlign align = TextAlign::CENTER_CENTER);
    void SetText(const std::string& font, std::string text, Color color, TextAlign align, float width);
    void SetText(std::string text) { m_Text.SetText(std::move(text)); }
    void SetTextLineSpacing(float lineSpacing) { m_Text.LineSpacing = lineSpacing; }
    // Used by the next SetRect, or by the next SetText that takes a font.
    void SetTextOffset(float x, float y) { m_offset = {x, y}; }
    void SetTextColor(Color color) { m_Text.SetColor(color); }
    void SetRect(const Rect& rect);
    void SetSize(Vector2 size, float zoom);
    void SetClip(const Rect& clip_rect);
    void Draw() override;
    void Destory() override;

private:
    UIText m_Text;
    Vector2 m_offset;
};

}  // namespace zy::ui2d
