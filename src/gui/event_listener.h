// How an object hears of pointers: a HitBox makes it a target, and the events go to those of its components that are
// a PointerHandler. The EventListener is the one that passes them on to handlers elsewhere.
#pragma once

#include <initializer_list>

#include "engine/core/fields.h"
#include "engine/math/shapes.h"
#include "gui/event.h"

namespace zy::gui {

// The area in which an object takes pointers and hides what lies behind from them. A disabled one gets nothing.
class HitBox : public Component {
public:
    // With no size it is the clip rectangle of the object's panel, else its widget, else all the widgets below it.
    Vector2 size;
    Vector2 center;
    float padding = 0;

    void Describe(Fields& f) override;
    Rect LocalRect() const;
};

// Enables or disables the object's hit box.
void SetHitBoxEnabled(Object& object, bool enabled);

// A component derives from this as well to hear of the pointers on its own object.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnClick() {}
    virtual void OnDoubleClick() {}
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnHover(bool /*over*/) {}
    virtual void OnDrag(Vector2 /*screenDelta*/) {}
    virtual void OnDrop(Ref<Object> /*dragged*/) {}
    // True keeps a drag from scrolling the list that the object is in.
    virtual bool KeepsDrags() const { return false; }
};

class EventListener : public Component, public PointerHandler {
public:
    // Each handler is told the listener's object first.
    Event<Ref<Object>> onClick;
    Event<Ref<Object>> onDoubleClick;
    Event<Ref<Object>, bool> onPress;
    Event<Ref<Object>, bool> onHover;
    Event<Ref<Object>, Vector2> onDrag;
    Event<Ref<Object>, Ref<Object>> onDrop;

    // Adds the listener, and a hit box, where the object has none.
    static EventListener& Get(Object& object);

    void OnClick() override { onClick(Owner()); }
    void OnDoubleClick() override { onDoubleClick(Owner()); }
    void OnPress(bool pressed) override { onPress(Owner(), pressed); }
    void OnHover(bool over) override { onHover(Owner(), over); }
    void OnDrag(Vector2 screenDelta) override { onDrag(Owner(), screenDelta); }
    void OnDrop(Ref<Object> dragged) override { onDrop(Owner(), dragged); }
};

// BindClick(*this, &Page::OnClickButton, {OkButton, ExitButton}). Binding again replaces the owner's handler, and an
// empty Ref is skipped.
template <class Owner, class Handler>
void BindClick(Owner& owner, Handler handler, std::initializer_list<Ref<Object>> objects) {
    for (const Ref<Object>& object : objects) {
        if (!object) continue;
        EventListener::Get(*object).onClick.Remove(owner);
        EventListener::Get(*object).onClick.Add(owner, handler);
    }
}

template <class Owner, class Handler>
void BindPress(Owner& owner, Handler handler, std::initializer_list<Ref<Object>> objects) {
    for (const Ref<Object>& object : objects) {
        if (!object) continue;
        EventListener::Get(*object).onPress.Remove(owner);
        EventListener::Get(*object).onPress.Add(owner, handler);
    }
}

}  // namespace zy::gui
