/*
 * Works out the area in which an object takes pointers, and adds what the object needs to hear of
 * them. LocalRect starts from the size set by hand or from AutomaticArea, then shifts and pads
 * either.
 */
#include "gui/event_listener.h"

#include "gui/layers.h"
#include "gui/panel.h"
#include "gui/widget.h"

namespace zy::gui {
namespace {

Rect AutomaticArea(const Object& object) {
    if (const Ref<Panel> panel = object.GetComponent<Panel>(); panel && panel->Clips()) return panel->ClipRect();
    if (const Ref<Widget> widget = object.GetComponent<Widget>()) return widget->LocalRect();
    return WidgetBounds(object).value_or(Rect{});
}

}  // namespace

ZY_COMPONENT(HitBox);
ZY_COMPONENT(EventListener);

void HitBox::Describe(Fields& f) {
    f("size", size);
    f("center", center);
    f("padding", padding);
}

Rect HitBox::LocalRect() const {
    // A size counts only when its x is above 0. Size 100 by 40 with center (10, 0) and padding 5
    // gives x -45, y -25, width 110 and height 50.
    const Rect area = size.x > 0 ? Rect{-size.x / 2, -size.y / 2, size.x, size.y} : AutomaticArea(Owner());
    return {area.x + center.x - padding, area.y + center.y - padding, area.width + 2 * padding,
            area.height + 2 * padding};
}

void SetHitBoxEnabled(Object& object, bool enabled) { object.GetOrAddComponent<HitBox>()->SetEnabled(enabled); }

EventListener& EventListener::Get(Object& object) {
    object.GetOrAddComponent<HitBox>();
    return *object.GetOrAddComponent<EventListener>();
}

}  // namespace zy::gui
