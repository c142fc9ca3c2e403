/*
 * Turns touches and the mouse into press, drag, drop, click and hover events for the handlers on
 * the objects under them. RoutePointers sends fingers and mouse through Process, which picks the
 * object and then calls BeginPress, PressCurrent, Move or EndPress as the press goes on. What
 * belongs to one press is kept in its Pointer; Routing holds what pointers share, which handlers
 * read through Current, LastPosition and CurrentCamera. Handlers may hide or destroy objects, so
 * the order of reading state and sending events matters.
 */
#include "gui/pointers.h"

#include <map>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "gui/button.h"
#include "gui/drag_panel.h"
#include "gui/hooks.h"
#include "gui/layers.h"
#include "gui/panel.h"
#include "gui/text_input.h"

namespace zy::gui::Pointers {
namespace {

constexpr float DOUBLE_CLICK_SECONDS = 0.35f;
// Pages change under a pointer that lies still, but looking on every step would be wasteful.
constexpr int STEPS_BETWEEN_IDLE_PICKS = 6;

struct Routing {
    Pointer mouse;
    std::map<int, Pointer> fingers;
    const Pointer* current = nullptr;
    Vector2 lastPosition;
    Ref<Camera> camera;
    float lastTapTime = -1;
    Ref<Object> lastTapped;
};

Routing& TheRouting() {
    static Routing routing;
    return routing;
}

// Over a snapshot: a handler may destroy its object. A release also reaches an object that was hidden meanwhile.
void Notify(const Ref<Object>& object, const std::function<void(PointerHandler&)>& event) {
    if (!object) return;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.Get());
        if (handler && component->Enabled()) Engine::Guarded(component.Get(), [&] { event(*handler); });
    }
}

// The list that a drag on this object scrolls.
Ref<DragPanel> ListOf(const Ref<Object>& object) {
    if (!object) return nullptr;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component.Get());
        // A slider, for one, keeps its drags, so dragging it inside a list leaves the list still.
        if (handler && handler->KeepsDrags()) return nullptr;
    }
    const Ref<DragPanel> list = object->GetComponentInParents<DragPanel>();
    return list && list->IsRunning() ? list : nullptr;
}

void Unpress(Pointer& pointer) {
    // Emptied before the handlers run, so that a handler which cancels the pointer does not send a
    // second release.
    Notify(std::exchange(pointer.pressed, nullptr), [](PointerHandler& handler) { handler.OnPress(false); });
}

void PressCurrent(Pointer& pointer) {
    Unpress(pointer);
    pointer.pressed = pointer.current;
    Notify(pointer.pressed, [](PointerHandler& handler) { handler.OnPress(true); });
}

void BeginPress(Pointer& pointer) {
    const Ref<TextInput> field = TextInput::Focused();
    // A press anywhere else, empty space included, ends the text entry.
    if (field && pointer.current != &field->Owner()) field->EndEntry();

    pointer.pressStarted = true;
    pointer.pressedCamera = TheRouting().camera;
    pointer.dragged = pointer.current;
    // A copy, since this press may lose its click while the rule stays for the next.
    pointer.clickMode = pointer.clickRule;
    if (pointer.current) {
        const Ref<ClickOpening> opening = pointer.current->GetComponentInParents<ClickOpening>();
        if (opening && opening->Opening()) pointer.clickMode = ClickMode::None;
    }
    pointer.totalDelta = {};
    pointer.dragStarted = false;
    pointer.list = ListOf(pointer.current);
    if (pointer.list) pointer.list->Hold();
    PressCurrent(pointer);
}

void Move(Pointer& pointer) {
    pointer.totalDelta += pointer.delta;
    if (!pointer.dragStarted) {
        // Measured from the start and not along the path, so a trembling finger starts no drag. At
        // a pixel scale of 1.6875 the default 10 means 16.875 screen pixels.
        if (pointer.totalDelta.Length() <= pointer.dragThreshold * Root::PixelScale()) return;
        pointer.dragStarted = true;
        // The first drag event carries the whole way so far, so nothing is lost to the threshold.
        pointer.delta = pointer.totalDelta;
    }
    if (pointer.list) {
        pointer.list->Drag(pointer.delta);
        // Only a list takes the click here: elsewhere a drag that ends on its own object still
        // clicks.
        if (pointer.clickMode == ClickMode::UnlessDragged) pointer.clickMode = ClickMode::None;
    }
    Notify(pointer.dragged, [&](PointerHandler& handler) { handler.OnDrag(pointer.delta); });
}

void ClickAndCount(Pointer& pointer, const Ref<Object>& object) {
    Click(*object);
    // Each click restarts the clock: clicks at 1.0, 1.3 and 1.5 seconds on one object make two
    // double clicks.
    const bool again = pointer.clicked == object && Time::RealNow() - pointer.clickTime < DOUBLE_CLICK_SECONDS;
    // The click may have destroyed the object, and two empty references would compare equal.
    if (again && object) Notify(object, [](PointerHandler& handler) { handler.OnDoubleClick(); });
    pointer.clickTime = Time::RealNow();
    pointer.clicked = object;
}

void EndPress(Pointer& pointer) {
    // Read before any event goes out, as handlers may change the pointer. With a sticky press, a
    // short slide off the object within the threshold is no drop and still clicks.
    const Ref<Object> pressed = pointer.pressed;
    const bool dropped = pointer.dragStarted && pointer.dragged != pointer.current;
    const bool clicked = !dropped && pointer.clickMode != ClickMode::None;
    const Ref<Object> dragged = std::exchange(pointer.dragged, nullptr);
    if (const Ref<DragPanel> list = std::exchange(pointer.list, nullptr)) list->Release(clicked ? pressed : nullptr);
    Unpress(pointer);

    if (dropped && dragged) Notify(pointer.current, [&](PointerHandler& handler) { handler.OnDrop(dragged); });
    // A screen that came up over the button while it was held, such as a message box, takes its click away.
    const bool covered = pressed && pointer.current && Root::Of(*pointer.current) != Root::Of(*pressed);
    // The release and drop handlers above may have hidden the object, so it is looked at only now.
    if (clicked && pressed && pressed->ActiveInHierarchy() && !covered) ClickAndCount(pointer, pressed);
    pointer.pressStarted = pointer.dragStarted = false;
}

void RouteFingers() {
    Routing& routing = TheRouting();
    for (const Touch& touch : std::vector(Input::Touches())) {
        Pointer& finger = routing.fingers[touch.fingerId];
        finger.id = touch.fingerId;
        if (touch.phase == TouchPhase::Canceled) {
            Cancel(finger);
        } else if (touch.phase != TouchPhase::Stationary) {
            // Each tap is a new finger, so the time of the last click is shared.
            finger.clickTime = routing.lastTapTime;
            finger.clicked = routing.lastTapped;
            Process(finger, touch.position, touch.phase == TouchPhase::Began, touch.phase == TouchPhase::Ended);
            routing.lastTapTime = finger.clickTime;
            routing.lastTapped = finger.clicked;
        }
        // A finger is kept only while it presses, so a reused id starts with a fresh Pointer.
        if (!finger.pressStarted) routing.fingers.erase(touch.fingerId);
    }
}

void RouteMouse() {
    Pointer& mouse = TheRouting().mouse;
    mouse.id = MOUSE_ID;
    if (Input::IsTouchPlatform() || Input::IsPointerCaptured()) return Cancel(mouse);

    const bool down = Input::MouseButtonDown(0);
    const bool up = Input::MouseButtonUp(0);
    const float wheel = Input::MouseWheel();
    const bool idle = !down && !up && wheel == 0 && Input::MousePosition() == mouse.position;
    if (idle && Time::FrameCount() % STEPS_BETWEEN_IDLE_PICKS != 0) return;

    // A mouse that lies still does not take the last position from a finger or a cursor.
    if (idle) {
        mouse.current = Pick(mouse.position);
    } else {
        Process(mouse, Input::MousePosition(), down, up);
    }
    UpdateHover(mouse);
    if (wheel == 0 || !mouse.current) return;
    if (const Ref<DragPanel> list = mouse.current->GetComponentInParents<DragPanel>()) list->Scroll(-wheel);
}

void RoutePointers() {
    RouteFingers();
    RouteMouse();
}

}  // namespace

ZY_SYSTEM(Pointers, RoutePointers);

Ref<Object> Pick(Vector2 screenPosition) {
    for (const Ref<Root>& root : Root::Shown()) {
        if (!root->takesInput) continue;
        // Built anew for each pick, since the page may have changed. A root's own space is in
        // design pixels, so the point needs no further transform.
        const Layers layers(*root);
        if (const Layers::Item* hit = layers.HitAt(Root::ScreenToDesign(screenPosition))) return hit->hitBox->Owner();
    }
    return nullptr;
}

void Process(Pointer& pointer, Vector2 screenPosition, bool wentDown, bool wentUp) {
    Routing& routing = TheRouting();
    // The release of the earlier press never came, so that press is let go before the new one.
    if (wentDown && pointer.pressStarted) Cancel(pointer);
    pointer.delta = wentDown ? Vector2::ZERO : screenPosition - pointer.position;
    pointer.position = routing.lastPosition = screenPosition;
    pointer.current = Pick(screenPosition);
    if (pointer.pressed) {
        // A held press keeps the camera of the root it began on, even over another root.
        routing.camera = pointer.pressedCamera;
    } else if (pointer.current) {
        routing.camera = Root::Of(*pointer.current)->GetCamera();
    }

    routing.current = &pointer;
    // At most one of these three branches runs, but a release in the same call still follows, so a
    // tap within one step is both pressed and clicked.
    if (wentDown) {
        BeginPress(pointer);
    } else if (pointer.pressStarted && !pointer.stickyPress && !wentUp && pointer.pressed != pointer.current) {
        PressCurrent(pointer);
    } else if (pointer.pressStarted && pointer.delta != Vector2::ZERO) {
        Move(pointer);
    }
    if (wentUp && pointer.pressStarted) EndPress(pointer);
    routing.current = nullptr;
}

void UpdateHover(Pointer& pointer) {
    // While a press lasts, only the pressed object can be hovered, so a held pointer lights up
    // nothing else on its way.
    const Ref<Object> over = pointer.pressStarted && pointer.current != pointer.pressed ? nullptr : pointer.current;
    if (over == pointer.hovered) return;
    Notify(std::exchange(pointer.hovered, over), [](PointerHandler& handler) { handler.OnHover(false); });
    Notify(over, [](PointerHandler& handler) { handler.OnHover(true); });
}

void Cancel(Pointer& pointer) {
    // With no current object and no click mode, EndPress still sends the release and lets go of
    // the list, but finds no target for a drop or click.
    pointer.current = nullptr;
    pointer.clickMode = ClickMode::None;
    if (pointer.pressStarted) EndPress(pointer);
    UpdateHover(pointer);
}

void Click(Object& object) {
    // Asked first, because the click may destroy the object.
    const bool sounds = object.GetComponent<Button>() != nullptr;
    Notify(object, [](PointerHandler& handler) { handler.OnClick(); });
    if (sounds) PlayClickSound();
}

void Press(Object& object, bool pressed) {
    Notify(object, [&](PointerHandler& handler) { handler.OnPress(pressed); });
}

const Pointer* Current() { return TheRouting().current; }

Vector2 LastPosition() { return TheRouting().lastPosition; }

Ref<Camera> CurrentCamera() { return TheRouting().camera; }

}  // namespace zy::gui::Pointers

namespace zy::gui {

ZY_COMPONENT(ClickOpening);

void ClickOpening::Describe(Fields& f) { f("seconds", seconds); }

void ClickOpening::OnEnable() { mShownAt = Time::RealNow(); }

// With 0.5 seconds and a page shown at 10.0, a press at 10.3 loses its click and one at 10.6 keeps
// it.
bool ClickOpening::Opening() const { return Enabled() && Time::RealNow() - mShownAt < seconds; }

}  // namespace zy::gui
