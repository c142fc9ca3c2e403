/*
 * Turns the left mouse button into a list of at most one touch for each frame: a press, a release,
 * or a move while held. A button held still gives an empty list.
 */
#include "game/player/iphone_input_mgr.h"

#include "engine/core/time.h"

namespace zy::iPhoneInputMgr {
namespace {

std::vector<ui2d::UITouchInner> touches;
bool buttonDown = false;
Vector2 lastPosition;
float lastTime = 0;
int lastFrameCounter = -1;

void AddTouch(TouchPhase phase, Vector2 position) {
    ui2d::UITouchInner& touch = touches.emplace_back();
    touch.position = position;
    touch.tapCount = 0;
    touch.phase = phase;
    if (phase == TouchPhase::Moved) {
        touch.deltaPosition = position - lastPosition;
        // Counted from the last touch added, so frames held still are included: a press at 2.0 s
        // first moved at 2.5 s gives 0.5.
        touch.deltaTime = Time::Now() - lastTime;
    }
    lastPosition = position;
    lastTime = Time::Now();
}

}  // namespace

const std::vector<ui2d::UITouchInner>& MockTouches() {
    // Later calls in a frame get the same list, since a second read would find no change and lose
    // the touch.
    if (lastFrameCounter == Time::FrameCount()) return touches;
    lastFrameCounter = Time::FrameCount();
    touches.clear();

    const bool down = Input::MouseButton(0);
    const Vector2 position = Input::MousePosition();
    if (down != buttonDown) {
        AddTouch(down ? TouchPhase::Began : TouchPhase::Ended, position);
    } else if (down && position != lastPosition) {
        AddTouch(TouchPhase::Moved, position);
    }
    buttonDown = down;
    return touches;
}

}  // namespace zy::iPhoneInputMgr
