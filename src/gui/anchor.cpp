/*
 * Fits objects to the screen and eases them in. Anchor and Stretch work from the current view size
 * at each update, so they follow a change of screen; Appear runs a progress from 0 to 1 after each
 * enabling.
 */
#include "gui/anchor.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "gui/panel.h"

namespace zy::gui {

ZY_COMPONENT(Anchor);
ZY_COMPONENT(Stretch);
ZY_COMPONENT(Appear);

void Anchor::Describe(Fields& f) {
    f("side", side);
    f("relativeOffset", relativeOffset);
    f("offset", offset);
}

void Anchor::Update() {
    const Vector2 view = Root::ViewSize();
    const Vector2 share = PivotShare(side) - Vector2::ONE / 2 + relativeOffset;
    const Vector3 place{view.x * share.x + offset.x, view.y * share.y + offset.y, Owner().LocalPosition().z};
    if (place != Owner().LocalPosition()) Owner().SetLocalPosition(place);
}

void Stretch::Describe(Fields& f) {
    f("mode", mode);
    f("margin", margin);
}

void Stretch::Update() {
    const Ref<Widget> widget = Owner().GetComponent<Widget>();
    if (!widget) return;
    Vector2 size = Root::ViewSize() - margin * 2;
    const Vector2 natural = widget->NaturalSize();
    if (mode == StretchMode::Cover && natural.x > 0 && natural.y > 0) {
        // The larger ratio fills both sides: a 500 by 400 picture in a 1000 by 600 view grows by
        // 2, not 1.5, to 1000 by 800.
        size = natural * std::max(size.x / natural.x, size.y / natural.y);
    }
    if (mode != StretchMode::Height) widget->SetWidth(CeilToInt(size.x));
    if (mode != StretchMode::Width) widget->SetHeight(CeilToInt(size.y));
}

void Appear::Describe(Fields& f) {
    f("seconds", seconds);
    f("scale", scale);
}

void Appear::OnEnable() { Pose(0); }

void Appear::Update() {
    if (mProgress < 1) Pose(Clamp01(mProgress + Time::RealDelta() / seconds));
}

void Appear::OnDisable() { Pose(1); }

void Appear::Pose(float progress) {
    mProgress = progress;
    const float eased = 1 - Square(1 - progress);
    if (const Ref<Panel> panel = Owner().GetComponent<Panel>()) panel->alpha = eased;
    const float wanted = Lerp(scale, 1.0f, eased);
    // Only the ratio to the last applied scale is multiplied in, so the object's own scale
    // survives. For this, `scale` must not be 0.
    Owner().SetLocalScale(Owner().LocalScale() * (wanted / mAppliedScale));
    mAppliedScale = wanted;
}

}  // namespace zy::gui
