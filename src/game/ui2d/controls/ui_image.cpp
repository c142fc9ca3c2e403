/*
 * Turns touches into clicks on pictures and lays out numbers as rows of sprites. A picture
 * remembers the finger of a touch that began, and HandleLift raises the click when that finger
 * lifts inside. A number adds one sprite per character from left to right, keeps the total width,
 * and then aligns the row in its rectangle by that width.
 */
#include "game/ui2d/controls/ui_image.h"

#include "base/text.h"
#include "game/ui2d/packs/unit_ui.h"

namespace zy::ui2d {
namespace {

int ModuleOf(char32_t character) {
    constexpr std::u32string_view MODULES = U"0123456789,/$#.k:x-";
    const int listed = IndexOf(MODULES, character);
    // A comma gives module 10 and a minus 18. An unlisted character falls back to its distance
    // from '0'.
    return listed >= 0 ? listed : static_cast<int>(character) - '0';
}

}  // namespace

void UIPicture::SetRect(const Rect& rect) {
    m_Rect = rect;
    CenterSets(rect.Center());
}

bool UIPicture::HandleLift(const UITouchInner& touch) {
    if (touch.phase != TouchPhase::Ended || touch.fingerId != m_TouchFingerId || !PtInRect(touch.position))
        return false;
    m_TouchFingerId = NO_FINGER;
    Raise(Click);
    return true;
}

bool UIImage::HandleInput(UITouchInner touch) {
    if (touch.phase != TouchPhase::Began || !PtInRect(touch.position)) return HandleLift(touch);
    m_TouchFingerId = touch.fingerId;
    return true;
}

bool UIFrame::HandleInput(UITouchInner touch) {
    if (touch.phase == TouchPhase::Began) m_TouchFingerId = touch.fingerId;
    return HandleLift(touch);
}

// Sprites are placed by their centres. Widths 10 and 6 with a spacing of 1 put the centres at 5
// and 14 and leave m_width at 18, which includes the gap after the last character.
void UINumeric::Set(const std::shared_ptr<UnitUI>& ui, int frame, std::string_view text) {
    Free();
    m_width = 0;
    for (const char32_t character : DecodeUtf8(text)) {
        AddObject({ui, frame, ModuleOf(character)});
        const float width = GetCharWidth(character, *ui, frame);
        GetSpriteSet().m_Sprite.back()->SetPosition({m_width + width / 2, 0});
        m_width += width + SpacingOffsetX;
    }
    SetScaleWithInt(true);
    SetRect(m_Rect);
}

float UINumeric::GetCharWidth(char32_t ch, const UnitUI& ui, int frame) {
    const Rect module = ui.GetModulePositionRect(0, frame, ModuleOf(ch));
    m_height = module.height;
    return module.width;
}

void UINumeric::SetRect(const Rect& rect) {
    m_Rect = rect;
    Vector2 center = rect.Center();
    if (AlignStyle == enAlignStyle::left) center.x = rect.x + m_width / 2;
    if (AlignStyle == enAlignStyle::right) center.x = rect.Right() - m_width / 2;
    CenterSets(center);
}

}  // namespace zy::ui2d
