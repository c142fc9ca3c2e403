// Routes the mouse and every finger to the hit boxes under them, before Update. The raw touches stay as they are.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace zy {
class Camera;
}

namespace zy::gui {

class DragPanel;

enum class ClickMode { None, Always, UnlessDragged };

// One finger or mouse, or a cursor that game code drives.
struct Pointer {
    int id = 0;
    // What the pointer's owner sets once. Without a sticky press, the press moves to whatever is under the pointer.
    ClickMode clickRule = ClickMode::UnlessDragged;
    bool stickyPress = true;
    float dragThreshold = 10;  // design pixels

    Vector2 position;  // screen pixels
    Vector2 delta;
    Vector2 totalDelta;  // since the press
    Ref<Object> current;
    Ref<Object> hovered;
    Ref<Object> pressed;
    Ref<Object> dragged;
    Ref<DragPanel> list;  // that this press holds
    Ref<Camera> pressedCamera;
    bool pressStarted = false;
    bool dragStarted = false;
    ClickMode clickMode = ClickMode::Always;  // for the present press
    // The last click, which a second one on the same object soon after makes a double click.
    float clickTime = -1;
    Ref<Object> clicked;
};

// A page that comes up of itself, over one the player may be clicking, takes no click from a press begun in its first
// moment, while he cannot yet have seen it: that press was meant for what lay under the pointer before, and it neither
// closes the page nor presses what now lies there.
class ClickOpening : public Component {
public:
    float seconds = 0;

    void Describe(Fields& f) override;
    void OnEnable() override;
    // Whether a press begun now falls in its opening.
    bool Opening() const;

private:
    float mShownAt = -1000;  // real time
};

namespace Pointers {

inline constexpr int MOUSE_ID = -1;

// The object that a pointer at that place would reach, on the topmost root that has one there.
Ref<Object> Pick(Vector2 screenPosition);

// One frame of a pointer: moves it, picks, and sends the press, drag, drop and click events that follow.
void Process(Pointer& pointer, Vector2 screenPosition, bool wentDown, bool wentUp);
// Tells the objects that the pointer has left and entered. For pointers that are there without being pressed.
void UpdateHover(Pointer& pointer);
// Lets go without a click.
void Cancel(Pointer& pointer);

// Sends one event, as a pointer would.
void Click(Object& object);
void Press(Object& object, bool pressed);

// The pointer whose event is being handled; none at other times.
const Pointer* Current();
// Where a pointer last was, and the camera of the root that one last reached.
Vector2 LastPosition();
Ref<Camera> CurrentCamera();

}  // namespace Pointers
}  // namespace zy::gui
