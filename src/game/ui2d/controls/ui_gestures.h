// Invisible areas that swallow touches, or turn them into drags, turns, pinches and scrolling.
#pragma once

#include "game/ui2d/controls/ui_control.h"

namespace zy::ui2d {

class UIBlock : public UIControl {
public:
    bool HandleInput(UITouchInner touch) override { return PtInRect(touch.position); }
};

// Move carries the step in screen pixels, and the other commands the finger's place on the design screen.
class UIMove : public UIControl {
public:
    enum Command { Begin, Move, End, MovePos };

    bool HandleInput(UITouchInner touch) override;

    // Screen pixels that a touch must exceed to become a drag.
    float MinX = 0;
    float MinY = 0;

private:
    void RaiseAt(Command command, Vector2 screenPoint);

    int m_FingerId = NO_FINGER;
    Vector2 m_TouchPosition;
    bool m_Move = false;
};

// Rotate carries the radians that the finger has turned about the centre.
class UIRotate : public UIControl {
public:
    enum Command { Begin, Rotate, End };

    void SetRect(const Rect& rect);
    bool HandleInput(UITouchInner touch) override;

    float MinRotate = 0;

private:
    bool TurnTo(float direction);

    int m_FingerId = NO_FINGER;
    float m_TouchDirection = 0;
    Vector2 m_Center;
    bool m_Rotate = false;
};

// Zoom carries the change in the distance between two fingers.
class UIZoom : public UIControl {
public:
    enum Command { Begin, Zoom, End };

    bool HandleInput(UITouchInner touch) override;

private:
    struct TouchInfo {
        int FingerId = NO_FINGER;
        Vector2 TouchPosition;
    };

    bool HasTwoFingers() const;
    float Spread() const { return Distance(m_TouchInfo[0].TouchPosition, m_TouchInfo[1].TouchPosition); }
    void Take(const UITouchInner& touch);
    bool Pinch(const UITouchInner& touch);
    bool Release(int fingerId);

    std::array<TouchInfo, 2> m_TouchInfo;
    int m_FingerIndex = 0;
    float m_Distance = 0;
    bool m_Zoom = false;
};

// A position that is dragged, glides on and snaps to a multiple of the spacing. Its owner places the items by it.
// SelectIndex carries the item snapped to, and Click the slot tapped, counted from the scroller's edge.
class UIScroller : public UIControl {
public:
    enum class ScrollerDir { Horizontal, Vertical };
    enum Command { Begin, Move, End, SelectIndex, Click };

    void SetScroller(ScrollerDir dir, float min, float max, float spacing);
    float ScrollerPos() const { return Clamp(m_ScrollerPos, m_minPos, m_maxPos); }
    void SetScrollerPos(float position) { m_ScrollerPos = position; }
    float Diff() const { return m_maxPos - m_minPos; }
    ScrollerDir Dir() const { return m_Dir; }
    float Spacing() const { return m_Spacing; }

    bool HandleInput(UITouchInner touch) override;
    void Update() override;
    void OnMove(float dx, float dy);
    void LoopScrollerPos();

    bool Moving = false;
    bool Loop = false;
    bool NegativeDir = true;  // against the finger
    bool QuickMoved = false;  // a tap also jumps to its slot
    int DestIndex = -1;       // the item to snap to; -1 for the nearest
    float BeginOffsetPos = 0;
    float DeltaTime = 0;  // 0 for the frame's
    float MinX = 0;
    float MinY = 0;
    // Units a hundredth of a second: the speed, its limit at lift-off, and where snapping begins.
    Vector2 Velocity;
    Vector2 LastVelocity{30, 30};
    int MinSpeed = 5;

private:
    bool IsVertical() const { return m_Dir == ScrollerDir::Vertical; }
    void Drag(Vector2 position);
    void Lift();
    int TappedSlot() const;
    float Braked(float speed, float seconds) const;
    void Snap(float seconds);

    int m_FingerId = NO_FINGER;
    Vector2 m_TouchPosition;
    bool m_Move = false;
    bool m_FingerOn = true;
    Vector2 m_LastMove;
    ScrollerDir m_Dir = ScrollerDir::Horizontal;
    float m_minPos = 0;
    float m_maxPos = 0;
    float m_Spacing = 0;
    float m_ScrollerPos = 0;
};

}  // namespace zy::ui2d
