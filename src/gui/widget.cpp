/*
 * Works out a widget's size and its rectangle round the pivot. A stored side above 0 wins; a side
 * of 0 falls back to NaturalSize, so the setters must never store 0 for a given side. LocalRect
 * builds on Width, Height and PivotShare, and so follows a change of size or pivot at once.
 */
#include "gui/widget.h"

#include "engine/core/fields.h"
#include "gui/panel.h"

namespace zy::gui {
namespace {

// Rounds to 0, yet counts as given: a bar may shrink to nothing.
constexpr float COLLAPSED = 0.01f;

float GivenSide(int pixels) { return pixels > 0 ? static_cast<float>(pixels) : COLLAPSED; }

}  // namespace

ZY_COMPONENT(Widget);

Vector2 PivotShare(Pivot pivot) {
    const int index = static_cast<int>(pivot);
    // Relies on the enum's order, three to a row from the top. BottomRight is 8: 8 % 3 = 2 gives x
    // = 1, and 8 / 3 = 2 gives y = 0.
    return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

void Widget::Describe(Fields& f) {
    f("size", mSize);
    f("color", color);
    f("depth", depth);
    f("pivot", pivot);
    f("additive", additive);
}

// Only panels are drawn, so a widget that stands alone in the world gets one.
void Widget::Start() {
    if (!Owner().GetComponentInParents<Panel>()) Owner().AddComponent<Panel>();
}

// A natural size is rounded up, so that 10.2 gets 11 pixels and nothing is cut off.
int Widget::Width() const { return mSize.x > 0 ? RoundToInt(mSize.x) : CeilToInt(NaturalSize().x); }

int Widget::Height() const { return mSize.y > 0 ? RoundToInt(mSize.y) : CeilToInt(NaturalSize().y); }

void Widget::SetWidth(int width) { mSize.x = GivenSide(width); }

void Widget::SetHeight(int height) { mSize.y = GivenSide(height); }

void Widget::SetSize(int width, int height) { mSize = {GivenSide(width), GivenSide(height)}; }

Rect Widget::LocalRect() const {
    const auto width = static_cast<float>(Width());
    const auto height = static_cast<float>(Height());
    const Vector2 share = PivotShare(pivot);
    return {-width * share.x, -height * share.y, width, height};
}

void SetAlphaOfAll(const Object& object, float alpha) {
    for (const Ref<Widget>& widget : object.GetComponentsInChildren<Widget>(Search::IncludeInactive)) {
        widget->SetAlpha(alpha);
    }
}

}  // namespace zy::gui
