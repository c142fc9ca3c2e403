#pragma once

#include "engine/core/component.h"
#include "gui/pointers.h"

namespace zy {

// A cursor that a game controller moves over the screens and clicks with, as a mouse would.
class VirtualCursorScript : public Component {
public:
    Ref<Object> Cursor;

    static Ref<VirtualCursorScript> GetInstance();
    // Show or hide the cursor, on the devices that have one.
    static void _ShowCursor();
    static void _HideCursor();

    void ShowCursor();
    void HideCursor();

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Update() override;

private:
    void MoveTo(Vector2 screenPoint);

    gui::Pointer mMouse;
    Vector2 mScreenPoint;
    bool mIsHide = false;
};

}  // namespace zy
