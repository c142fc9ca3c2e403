/*
 * Turns touches into button commands and picks the sprites to show. HandleInput asks Follow
 * whether the touch belongs to the finger it holds, then sets m_State and raises a command to the
 * parent; Draw reads that state later. The joystick and the wheel also keep a centre in design
 * pixels and take a direction from the finger's offset to it, which moves or turns their sprites
 * while m_Rect, the touch area, stays put.
 */
#include "game/ui2d/controls/ui_buttons.h"

#include <algorithm>

namespace zy::ui2d {

// atan2 gives -PI to PI, so the lower half is shifted up by a full turn: {0, -1} comes out as
// -PI/2 and becomes 3*PI/2.
float DirectionOf(Vector2 offset) { return std::atan2(offset.y, offset.x) + (offset.y < 0 ? 2 * PI : 0); }

void UIButtonBase::SetHoverSprite(std::shared_ptr<Material> material, const Rect& texture_rect, Vector2 center_deta) {
    m_HoverSprite = UISpriteX::FromTexture(std::move(material), texture_rect);
    m_HoverSprite->SetPosition(m_Rect.Center() + center_deta);
    m_HoverCenterDelta = center_deta;
}

void UIButtonBase::SetRect(const Rect& rect) {
    m_Rect = rect;
    CenterSets(rect.Center());
}

void UIButtonBase::SetClip(const Rect& clip_rect) {
    UIControlVisible::SetClip(clip_rect);
    if (m_HoverSprite) m_HoverSprite->SetClip(clip_rect);
}

void UIButtonBase::Draw() {
    // Enable decides before m_State: a button that is off shows the Disabled set, while one that
    // is on with m_State Disabled draws nothing.
    if (!Enable) return DrawSpriteSet(Disabled);
    if (m_State == Disabled) return;
    DrawSpriteSet(m_State);
    if (m_State != Pressed || !m_HoverSprite) return;
    // SetRect does not move this sprite, so its place is worked out again before it is drawn.
    m_HoverSprite->SetPosition(m_Rect.Center() + m_HoverCenterDelta);
    PassUp(*m_HoverSprite);
}

void UIButtonBase::Destory() {
    if (m_HoverSprite) m_HoverSprite->SetMaterial(nullptr);
    UIControlVisible::Destory();
}

bool UIButtonBase::Follow(const UITouchInner& touch) {
    // Only the start of a touch is tested against the rectangle. Later phases go by finger id, so
    // a drag that leaves the button still belongs to it.
    const bool isOwn = touch.phase == TouchPhase::Began ? PtInRect(touch.position) : touch.fingerId == m_FingerId;
    if (isOwn) m_FingerId = touch.phase == TouchPhase::Ended ? NO_FINGER : touch.fingerId;
    return isOwn;
}

void UIClickButton::Reset() {
    m_State = Normal;
    m_FingerId = NO_FINGER;
}

bool UIClickButton::HandleInput(UITouchInner touch) {
    if (!Follow(touch)) return false;
    const bool isInside = PtInRect(touch.position);
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) {
        m_State = isInside ? Pressed : Normal;
    } else if (touch.phase == TouchPhase::Ended) {
        m_State = Normal;
        // Raised last, when the finger is free and the state is Normal, so a state set by a
        // handler stays.
        if (isInside) Raise(Click);
    }
    return true;
}

void UIPushButton::Set(bool down) {
    m_State = down ? Pressed : Normal;
    Reset();
}

bool UIPushButton::HandleInput(UITouchInner touch) {
    if (!Follow(touch)) return false;
    if (touch.phase == TouchPhase::Ended && PtInRect(touch.position) && m_State != Disabled) {
        // The state flips before the command goes out, so Get picks the command and a handler
        // reads the new value.
        Set(!Get());
        Raise(Get() ? Down : Up);
    }
    return true;
}

void UISelectButton::Set(bool select) {
    m_State = select ? Pressed : Normal;
    Reset();
}

bool UISelectButton::HandleInput(UITouchInner touch) {
    if (!Follow(touch)) return false;
    // A button already selected or disabled still consumes the tap but raises nothing.
    if (touch.phase == TouchPhase::Ended && PtInRect(touch.position) && m_State == Normal) {
        Set(true);
        Raise(Select);
    }
    return true;
}

void UIJoystickButton::SetDirection(float radians) {
    m_Direction = radians;
    UpdatePosition();
}

void UIJoystickButton::SetDistance(float distance) {
    m_Distance = distance;
    UpdatePosition();
}

void UIJoystickButton::SetRect(const Rect& rect) {
    m_Rect = rect;
    m_Center = rect.Center();
    UpdatePosition();
}

void UIJoystickButton::UpdatePosition() { CenterSets(m_Center + Turned({m_Distance, 0}, m_Direction)); }

bool UIJoystickButton::HandleInput(UITouchInner touch) {
    if (!Follow(touch)) return false;
    if (touch.phase == TouchPhase::Began) {
        m_State = Pressed;
        Raise(Down);
    } else if (touch.phase == TouchPhase::Moved) {
        const Vector2 offset = DesignPointOf(touch.position) - m_Center;
        // With limits 10 and 50, an offset of {3, 4} counts as 10 and one of {60, 80} as 50. The
        // distance is stored before SetDirection, which places the sprites with it.
        m_Distance = std::max(offset.Length(), MinDistance);
        if (MaxDistance >= 0) m_Distance = std::min(m_Distance, MaxDistance);
        SetDirection(DirectionOf(offset));
        Raise(Move, m_Direction, m_Distance);
    } else if (touch.phase == TouchPhase::Ended) {
        m_State = Normal;
        SetDistance(0);
        Raise(Up);
    }
    return true;
}

void UIWheelButton::SetDirection(float radians) {
    m_Direction = radians;
    // Turns the sets of all states, so the angle holds when m_State changes.
    SetRotate(radians);
}

void UIWheelButton::SetRect(const Rect& rect) {
    UIButtonBase::SetRect(rect);
    m_Center = rect.Center();
}

bool UIWheelButton::HandleInput(UITouchInner touch) {
    if (!Follow(touch)) return false;
    if (touch.phase == TouchPhase::Began) {
        m_State = Pressed;
        Raise(Down);
    } else if (touch.phase == TouchPhase::Moved) {
        SetDirection(DirectionOf(DesignPointOf(touch.position) - m_Center));
        Raise(Rotate, m_Direction);
    } else if (touch.phase == TouchPhase::Ended) {
        m_State = Normal;
        Raise(Up);
    }
    return true;
}

}  // namespace zy::ui2d
