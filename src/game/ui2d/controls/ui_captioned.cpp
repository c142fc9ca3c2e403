/*
 * Keeps a caption in step with the button or image that owns it. Calls that set the content with
 * its font or digits also store the alignment and then give the caption a rectangle, and SetRect
 * gives it a new one when the owner moves. Texts can be shifted from the owner's rectangle by
 * m_offset, while digits take it as it is.
 */
#include "game/ui2d/controls/ui_captioned.h"

namespace zy::ui2d {
namespace {

Rect Moved(const Rect& rect, Vector2 offset) { return {rect.x + offset.x, rect.y + offset.y, rect.width, rect.height}; }

}  // namespace

void UINumericButton::SetNumeric(const std::shared_ptr<UnitUI>& ui, int frame, std::string_view numeric) {
    mCaption.Set(ui, frame, numeric);
    SetTextAlignment(UINumeric::enAlignStyle::center);
}

void UINumericButton::SetNumeric(const std::shared_ptr<UnitUI>& ui, int frame, std::string_view numeric,
                                 float spacingOffset) {
    // Stored first, so the spacing is in place when the call below sets and places the digits.
    mCaption.SpacingOffsetX = spacingOffset;
    SetNumeric(ui, frame, numeric);
}

void UINumericButton::SetTextAlignment(UINumeric::enAlignStyle type) {
    mCaption.AlignStyle = type;
    mCaption.SetRect(m_Rect);
}

void UINumericButton::SetRect(const Rect& rect) {
    UIClickButton::SetRect(rect);
    mCaption.SetRect(rect);
}

void UINumericButton::SetAllSize(Vector2 size, float zoom) {
    SetEnabledSize(size);
    // Works from the original size, so repeated calls do not add up. A 15 by 9 number at zoom 0.5
    // gives 7.5 by 4.5 and is cut to 7 by 4.
    const Vector2 zoomed = mCaption.GetOriginalSize() * zoom;
    mCaption.SetSize({std::trunc(zoomed.x), std::trunc(zoomed.y)});
}

void UITextButton::SetText(const std::string& font, std::string text, Color color) {
    mCaption.Set(font, std::move(text), color);
    // Replaces the alignment on each call, so a different one has to be set after this.
    mCaption.AlignStyle = TextAlign::CENTER_CENTER;
    mCaption.SetRect(m_Rect);
}

void UITextButton::SetText(const std::string& font, std::string text, Color color, float width) {
    mCaption.SetWidth(width);
    SetText(font, std::move(text), color);
}

void UITextButton::SetRect(const Rect& rect) {
    UIClickButton::SetRect(rect);
    mCaption.SetRect(Moved(rect, m_offset));
}

void UITextImage::SetText(const std::string& font, std::string text, Color color, TextAlign align) {
    m_Text.Set(font, std::move(text), color);
    m_Text.AlignStyle = align;
    m_Text.SetRect(Moved(m_Rect, m_offset));
}

void UITextImage::SetText(const std::string& font, std::string text, Color color, TextAlign align, float width) {
    m_Text.SetWidth(width);
    SetText(font, std::move(text), color, align);
}

void UITextImage::SetRect(const Rect& rect) {
    UIImage::SetRect(rect);
    m_Text.SetRect(Moved(rect, m_offset));
}

void UITextImage::SetSize(Vector2 size, float zoom) {
    UIImage::SetSize(size);
    m_Text.SetSize(zoom, false);
}

void UITextImage::SetClip(const Rect& clip_rect) {
    UIImage::SetClip(clip_rect);
    m_Text.SetClip(clip_rect);
}

void UITextImage::Draw() {
    UIImage::Draw();
    m_Text.Draw();
}

void UITextImage::Destory() {
    UIImage::Destory();
    m_Text.Destory();
}

}  // namespace zy::ui2d
