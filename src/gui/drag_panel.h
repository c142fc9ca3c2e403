// Lists that scroll. The object of a clipping panel moves and its clip centre moves the other way, so that the view
// stays put; code may write both. Any drag that starts on or below the object scrolls it.
#pragma once

#include "gui/event_listener.h"
#include "gui/grid.h"

namespace zy::gui {

class CenterOnChild;
class Panel;
class ScrollBar;

class DragPanel : public Component {
public:
    Axis axis = Axis::Vertical;
    float scrollStep = 80;  // pixels for a notch of the wheel
    Ref<ScrollBar> scrollBar;
    // The list is about to move: by a drag, the wheel, or a click on a cell of a carousel.
    Event<> onMoveStarted;

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;

    Panel& GetPanel() const;
    // Back to the start of the content. A carousel goes back to where its template had it.
    void ResetPosition();
    // Positive goes on towards the end. A carousel goes to the next cell that way.
    void Scroll(float amount);
    // Moves the content at once, by that many pixels.
    void MoveBy(Vector2 offset);
    // From 0, the start, to 1, the end.
    void SetScrollShare(float share);
    bool IsHeld() const { return mHeld; }

    // For the pointer routing.
    void Hold();
    void Drag(Vector2 screenDelta);
    void Release(Ref<Object> clicked);

private:
    // Along the axis, the way the list is read, in the panel's own space.
    struct Span {
        float first = 0;  // the view's position when it shows the start, and the end
        float last = 0;
        float shareInView = 1;
    };

    Ref<CenterOnChild> Carousel() const;
    Vector2 Onward() const { return axis == Axis::Horizontal ? Vector2{1, 0} : Vector2{0, -1}; }
    float View() const;
    void SetView(float position) { MoveBy(Onward() * (View() - position)); }
    Span Range() const;
    void RememberHome();
    void Coast(const Span& range);

    std::optional<Vector2> mHomeClip;
    Vector3 mHomePosition;
    float mSpeed = 0;    // of the view
    float mDragged = 0;  // in this frame
    bool mHeld = false;
    bool mSettled = false;
};

// Makes a drag panel a carousel: one of this object's children always comes to rest in the middle of the view.
// It stands on the drag panel's object or below it.
class CenterOnChild : public Component {
public:
    Event<> onFinished;
    float springStrength = 12;
    bool centerOnClick = true;

    void Describe(Fields& f) override;
    void OnEnable() override { mNeedsCentering = true; }
    void LateUpdate() override;

    // Picks the active child nearest to the middle at once, and springs to it.
    void Recenter() { CenterOn(NearestChild({})); }
    void CenterOn(Ref<Object> child);
    // Goes that many children on, or back.
    void Step(int children);
    // None for an empty list.
    Ref<Object> CenteredObject() const { return mCentered; }
    bool IsSpringing() const { return mSpringing; }
    void Stop() { mSpringing = false; }

    // For the drag panel: the finger has gone, and the view would coast on by that much.
    void OnRelease(Vector2 coasting, Ref<Object> clicked);

private:
    Ref<DragPanel> List() const;
    Vector2 OffsetFromMiddle(const Object& child) const;
    std::vector<Ref<Object>> Cells() const;
    Ref<Object> NearestChild(Vector2 offsetFromMiddle) const;

    Ref<Object> mCentered;
    bool mSpringing = false;
    bool mNeedsCentering = false;
};

}  // namespace zy::gui
