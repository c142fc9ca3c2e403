/*
 * Turns raw touches into drags, turns, pinches and scrolling. The controls remember the finger and
 * where it was, ignore small drifts where a threshold is set, and raise the change since the last
 * touch they counted. The scroller goes on after the finger lifts: Lift leaves a velocity, and
 * Update, which has to run each frame, brakes it and hands over to Snap, which settles on an item
 * and raises SelectIndex.
 */
#include "game/ui2d/controls/ui_gestures.h"

#include "base/numbers.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "game/ui2d/controls/ui_buttons.h"
#include "game/ui2d/ui_constant.h"

namespace zy::ui2d {
namespace {

constexpr float GLIDE_BRAKING = 60;
// One unit of velocity scrolls 100 units a second, so a velocity of 3 over 0.02 s moves 6.
constexpr float SPEED_UNITS_A_SECOND = 100;
constexpr float SNAP_SPEED = 1000;
// One snap step must not exceed twice this reach, or it could jump across the target. At 1000 a
// second that allows frames up to 0.04 s.
constexpr float SNAP_REACH = 20;

bool Exceeds(Vector2 step, float minX, float minY) { return std::abs(step.x) > minX || std::abs(step.y) > minY; }

}  // namespace

void UIMove::RaiseAt(Command command, Vector2 screenPoint) {
    const Vector2 design = UIConstant::GetReversePosForScreenAdaptived(screenPoint);
    Raise(command, design.x, design.y);
}

bool UIMove::HandleInput(UITouchInner touch) {
    if (touch.phase == TouchPhase::Began && PtInRect(touch.position)) {
        m_FingerId = touch.fingerId;
        m_Move = false;
        m_TouchPosition = touch.position;
        RaiseAt(Begin, touch.position);
    }
    if (touch.fingerId != m_FingerId) return false;
    if (touch.phase == TouchPhase::Ended) {
        m_FingerId = NO_FINGER;
        if (std::exchange(m_Move, false)) RaiseAt(End, touch.position);
    }
    const Vector2 step = touch.position - m_TouchPosition;
    // A small drift leaves m_TouchPosition alone, so it adds up: with MinX 5, a finger going
    // sideways from 100 to 103 raises nothing, and at 107 the step is the whole 7. The start and
    // the end of a touch are not consumed.
    if (touch.phase != TouchPhase::Moved || !(m_Move || Exceeds(step, MinX, MinY))) return false;
    const bool wasMoving = std::exchange(m_Move, true);
    m_TouchPosition = touch.position;
    // The step is in screen pixels, while Begin, MovePos and End carry design points.
    Raise(Move, step.x, step.y);
    if (wasMoving) RaiseAt(MovePos, touch.position);
    return true;
}

void UIRotate::SetRect(const Rect& rect) {
    m_Rect = rect;
    m_Center = rect.Center();
}

bool UIRotate::HandleInput(UITouchInner touch) {
    if (!PtInRect(touch.position)) return false;
    const float direction = DirectionOf(DesignPointOf(touch.position) - m_Center);
    if (touch.phase == TouchPhase::Began) {
        m_FingerId = touch.fingerId;
        m_TouchDirection = direction;
        m_Rotate = false;
    }
    if (touch.fingerId != m_FingerId) return false;
    if (touch.phase == TouchPhase::Moved) return TurnTo(direction);
    if (touch.phase != TouchPhase::Ended) return false;
    m_FingerId = NO_FINGER;
    m_TouchDirection = 0;
    if (!std::exchange(m_Rotate, false)) return false;
    Raise(End);
    return true;
}

bool UIRotate::TurnTo(float direction) {
    float delta = direction - m_TouchDirection;
    if (delta < 0) delta += 2 * PI;
    // Takes the short way round, between -PI and PI: from 6.2 to 0.1 the difference is -6.1, which
    // becomes about 0.18 and not most of a turn backwards.
    if (delta > PI) delta -= 2 * PI;
    if (!m_Rotate && std::abs(delta) <= MinRotate) return false;
    m_TouchDirection = direction;
    if (!std::exchange(m_Rotate, true)) Raise(Begin);
    Raise(Rotate, delta);
    return true;
}

bool UIZoom::HasTwoFingers() const {
    return m_TouchInfo[0].FingerId != NO_FINGER && m_TouchInfo[1].FingerId != NO_FINGER;
}

bool UIZoom::HandleInput(UITouchInner touch) {
    // Comes before the rectangle test, so a finger that lifts outside still frees its slot.
    if (touch.phase == TouchPhase::Ended) return Release(touch.fingerId);
    if (!PtInRect(touch.position)) return false;
    if (touch.phase == TouchPhase::Began) Take(touch);
    return touch.phase == TouchPhase::Moved && HasTwoFingers() && Pinch(touch);
}

void UIZoom::Take(const UITouchInner& touch) {
    m_TouchInfo[m_FingerIndex] = {touch.fingerId, touch.position};
    m_FingerIndex = 1 - m_FingerIndex;
    if (!HasTwoFingers()) return;
    m_Distance = Spread();
    m_Zoom = true;
    Raise(Begin);
}

bool UIZoom::Pinch(const UITouchInner& touch) {
    for (TouchInfo& finger : m_TouchInfo) {
        if (finger.FingerId != touch.fingerId) continue;
        finger.TouchPosition = touch.position;
        // The new position has to be stored before Spread runs. If the spread goes from 100 to
        // 130, Zoom carries 30.
        const float before = std::exchange(m_Distance, Spread());
        Raise(Zoom, m_Distance - before);
        return true;
    }
    return false;
}

bool UIZoom::Release(int fingerId) {
    bool hasEnded = false;
    for (int slot = 0; slot < Count(m_TouchInfo); slot++) {
        if (m_TouchInfo[slot].FingerId != fingerId) continue;
        m_TouchInfo[slot].FingerId = NO_FINGER;
        // The next finger fills the freed slot and pairs with the one still down, without
        // replacing it.
        m_FingerIndex = slot;
        hasEnded |= std::exchange(m_Zoom, false);
    }
    if (hasEnded) Raise(End);
    return hasEnded;
}

void UIScroller::SetScroller(ScrollerDir dir, float min, float max, float spacing) {
    m_Dir = dir;
    m_minPos = min;
    m_maxPos = max;
    m_Spacing = spacing;
    m_ScrollerPos = 0;
}

bool UIScroller::HandleInput(UITouchInner touch) {
    if (touch.phase == TouchPhase::Began && PtInRect(touch.position)) {
        m_FingerId = touch.fingerId;
        m_Move = false;
        m_TouchPosition = touch.position;
        return true;
    }
    if (touch.fingerId != m_FingerId) return false;
    if (touch.phase == TouchPhase::Moved) Drag(touch.position);
    if (touch.phase == TouchPhase::Ended) Lift();
    return touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Ended;
}

void UIScroller::Drag(Vector2 position) {
    const Vector2 step = NegativeDir ? m_TouchPosition - position : position - m_TouchPosition;
    if (!m_Move && !Exceeds(step, MinX, MinY)) return;
    m_TouchPosition = position;
    OnMove(step.x, step.y);
    // The first step past the threshold scrolls but raises no Move; later ones do both.
    if (std::exchange(m_Move, true)) Raise(Move, step.x, step.y);
}

void UIScroller::Lift() {
    m_FingerId = NO_FINGER;
    m_FingerOn = false;
    // The last step becomes the glide speed, held within LastVelocity on each axis. A tap leaves
    // zero, since the previous lift cleared m_LastMove.
    Velocity = {Clamp(m_LastMove.x, -LastVelocity.x, LastVelocity.x),
                Clamp(m_LastMove.y, -LastVelocity.y, LastVelocity.y)};
    m_LastMove = {};
    if (std::exchange(m_Move, false)) return;
    const int slot = TappedSlot();
    if (QuickMoved) m_ScrollerPos = slot * m_Spacing;
    Raise(Click, slot);
}

int UIScroller::TappedSlot() const {
    const float fromTop = m_Rect.Top() - m_TouchPosition.y / (Screen::Height() / UIConstant::ScreenLocalHeight);
    const float fromLeft = m_TouchPosition.x / UIConstant::ScreenAdaptived.x - m_Rect.x;
    // Counts from the control's edge, not from the scrolled position. At spacing 80 and offset 10,
    // a tap 200 below the top gives 190 / 80 = 2.375, slot 2.
    const float slot = std::trunc(((IsVertical() ? fromTop : fromLeft) - BeginOffsetPos) / m_Spacing);
    return ToInt(Clamp(slot, m_minPos / m_Spacing, m_maxPos / m_Spacing));
}

void UIScroller::OnMove(float dx, float dy) {
    m_ScrollerPos += IsVertical() ? dy : dx;
    LoopScrollerPos();
    m_FingerOn = true;
    m_LastMove = {dx, dy};
    Moving = true;
}

void UIScroller::LoopScrollerPos() {
    if (!Loop) return;
    // With a range of 0 to 400, -30 comes back as 370 and 430 as 30.
    if (m_ScrollerPos < m_minPos) {
        m_ScrollerPos = m_maxPos + (m_ScrollerPos - m_minPos);
    } else if (m_ScrollerPos > m_maxPos) {
        m_ScrollerPos = std::fmod(m_ScrollerPos, m_maxPos);
    }
}

float UIScroller::Braked(float speed, float seconds) const {
    // A speed of 3 falls to 1.8 in 0.02 s. Below MinSpeed a scroller without a finger is held at
    // MinSpeed, so it keeps creeping until Snap takes over.
    if (std::abs(speed) >= MinSpeed) return speed - GLIDE_BRAKING * seconds * Sign(speed);
    return m_FingerOn ? speed : MinSpeed * Sign(speed);
}

void UIScroller::Update() {
    if (!Moving) return;
    const float seconds = DeltaTime != 0 ? DeltaTime : Time::Delta();
    Velocity.x = Braked(Velocity.x, seconds);
    if (Velocity.y != 0) Velocity.y = Braked(Velocity.y, seconds);
    const float speed = IsVertical() ? Velocity.y : Velocity.x;
    const float advance = seconds * speed * SPEED_UNITS_A_SECOND;
    m_ScrollerPos += IsVertical() ? advance : std::trunc(advance);
    LoopScrollerPos();
    m_ScrollerPos = ScrollerPos();
    // Includes MinSpeed itself, because that is what Braked returns at the end of a glide.
    if (!m_FingerOn && std::abs(speed) <= MinSpeed) Snap(seconds);
}

void UIScroller::Snap(float seconds) {
    // Without a DestIndex the nearest item is taken: 210 at spacing 80 gives 3.125, so item 3 at
    // 240. The gap of 30 is above the reach, so a frame of 0.02 s adds 20 and a later one lands.
    const int item = DestIndex != -1 ? DestIndex : ToInt(m_ScrollerPos / m_Spacing + 0.5f);
    const float target = item * m_Spacing;
    if (std::abs(m_ScrollerPos - target) > SNAP_REACH) {
        m_ScrollerPos += seconds * Sign(target - m_ScrollerPos) * SNAP_SPEED;
        return;
    }
    m_ScrollerPos = target;
    DestIndex = -1;
    (IsVertical() ? Velocity.y : Velocity.x) = 0;
    Moving = false;
    // Raised after the state is settled, so a DestIndex set by a handler is not wiped.
    Raise(SelectIndex, item);
}

}  // namespace zy::ui2d
