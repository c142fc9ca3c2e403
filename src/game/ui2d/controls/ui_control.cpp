/*
 * Joins controls to their parent and to the screen. A touch arrives in screen pixels: PtInRect
 * maps the design rectangle forward to test it, and DesignPointOf maps the point back to measure
 * it. Commands and sprites go up through PassUp to the container that the parent link still
 * reaches. UIControlVisible spreads a change of place, angle or clip over its sprite sets, so
 * showing another set needs no new layout.
 */
#include "game/ui2d/controls/ui_control.h"

#include "base/numbers.h"
#include "engine/host/screen.h"
#include "game/ui2d/ui_constant.h"

namespace zy::ui2d {
namespace {

// One axis of the hit test. The centre and the length are mapped, so it can be a pixel off the mapped edges.
bool Spans(float point, float center, float length, float factor, float designLength, int screenLength) {
    // With factor 0.5, a design length of 1000 and a 500 pixel screen, a control centred at 600
    // with length 101 gets 50 pixels, starting at 50 - 25 + 250 = 275. The end, 325, is outside,
    // so a length or factor of zero is never hit.
    const float pixels = std::trunc(length * factor);
    const float low = std::trunc(factor * (center - designLength / 2)) - std::trunc(pixels / 2) + screenLength / 2;
    return point >= low && point < low + pixels;
}

}  // namespace

void UIControl::SetClip(const Rect& clip_rect) {
    m_ClipRect = clip_rect;
    m_Clip = true;
}

Vector2 DesignPointOf(Vector2 screen) {
    using namespace UIConstant;
    const auto axis = [](float value, float factor, float designLength, int screenLength) {
        // Before the factors are known nothing is hit, so nothing is measured either.
        return factor == 0 ? value : designLength / 2 + (value - static_cast<float>(screenLength) / 2) / factor;
    };
    // Both axes are measured from the middle: at factor 0.5, pixel 325 of 500 lies 75 past it and
    // maps to 500 + 150 = 650 of 1000.
    return {axis(screen.x, ScreenAdaptived.x, ScreenLocalWidth, Screen::Width()),
            axis(screen.y, ScreenAdaptived.y, ScreenLocalHeight, Screen::Height())};
}

bool UIControl::PtInRect(Vector2 pt) const {
    using namespace UIConstant;
    const Vector2 center = m_Rect.Center();
    return Spans(pt.x, center.x, m_Rect.width, ScreenAdaptived.x, ScreenLocalWidth, Screen::Width()) &&
           Spans(pt.y, center.y, m_Rect.height, ScreenAdaptived.y, ScreenLocalHeight, Screen::Height()) &&
           (!m_Clip || m_ClipRect.Contains(pt));
}

void UIControl::PassUp(UIControl& sender, int command, float wparam, float lparam) {
    // The sender is passed on unchanged, so a handler above a composite sees the part that raised
    // the command.
    if (UIContainer* parent = m_Parent.Get()) parent->SendEvent(sender, command, wparam, lparam);
}

void UIControl::PassUp(UISpriteX& sprite) {
    if (UIContainer* parent = m_Parent.Get()) parent->DrawSprite(sprite);
}

UISpriteSet& UIControlVisible::Sprites(int index) { return At(m_SpriteSet, index); }

const UISpriteSet& UIControlVisible::Sprites(int index) const { return At(m_SpriteSet, index); }

void UIControlVisible::SetClip(const Rect& clip_rect) {
    // The base class compares the clip with raw touches, so it needs screen pixels, while the
    // sprite sets below take the design rectangle.
    UIControl::SetClip(UIConstant::GetRectForScreenAdaptived(clip_rect));
    m_DesignClipRect = clip_rect;
    for (UISpriteSet& set : m_SpriteSet) set.SetClip(clip_rect);
}

void UIControlVisible::ClearClip() {
    UIControl::ClearClip();
    for (UISpriteSet& set : m_SpriteSet) set.ClearClip();
}

void UIControlVisible::SetClipOffs(int index, Vector2 clip_offs) {
    // The index goes to every set, so it does not choose a set as it does in DrawSpriteSet.
    for (UISpriteSet& set : m_SpriteSet) set.SetClipOffs(index, clip_offs);
}

void UIControlVisible::SetScaleWithInt(bool bInt) {
    for (UISpriteSet& set : m_SpriteSet) set.SetScaleWithInt(bInt);
}

void UIControlVisible::DrawSpriteSet(int index) {
    for (const auto& sprite : Sprites(index).m_Sprite) PassUp(*sprite);
}

void UIControlVisible::Destory() {
    for (UISpriteSet& set : m_SpriteSet) set.Destory();
}

void UIControlVisible::DrawAllSets() {
    for (int index = 0; index < SpriteSetCount(); index++) DrawSpriteSet(index);
}

void UIControlVisible::CenterSets(Vector2 center) {
    for (UISpriteSet& set : m_SpriteSet) set.SetSpritePosition(center);
}

void UIControlVisible::TurnSets(float radians) {
    for (UISpriteSet& set : m_SpriteSet) {
        if (!set.IsEmpty()) set.SetSpriteRotation(radians);
    }
}

float UIControlVisible::AngleOf(int index) const {
    return Sprites(index).IsEmpty() ? 0 : Sprites(index).GetSpriteRotation();
}

}  // namespace zy::ui2d
