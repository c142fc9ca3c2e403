/*
 * Flattens the objects under a panel into one list from back to front, each entry with its
 * transform to the page, alpha and clip. AddPanel has Gather collect one panel's entries, sorts
 * them by depth and then calls itself for each inner panel, so the contents of a panel stay
 * together in the list. HitAt walks that list from its end. The items point into the live
 * components and into mClips, so they hold only as long as both.
 */
#include "gui/layers.h"

#include <algorithm>

#include "gui/event_listener.h"
#include "gui/panel.h"
#include "gui/widget.h"

namespace zy::gui {
namespace {

// Poses are chained from the panel down: screens stand far from the world's origin, where floats are coarse.
Matrix4 ToParent(const Object& object) {
    return Matrix4::Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

template <class T>
T* EnabledComponent(const Object& object) {
    for (int i = 0; i < object.ComponentCount(); i++) {
        T* component = dynamic_cast<T*>(&object.ComponentAt(i));
        if (component && component->Enabled()) return component;
    }
    return nullptr;
}

// Where the line of sight through a point of the page meets an item's own plane; none when that is seen edge on.
std::optional<Vector2> OnPlaneOf(const Matrix4& toPage, Vector2 pagePoint) {
    // Solves local.x * right + local.y * up = offset by Cramer's rule. With right (2, 0), up (0,
    // 1) and offset (4, 3) the determinant is 2 and the result (2, 3).
    const Vector2 right = toPage.Column(0).XY();
    const Vector2 up = toPage.Column(1).XY();
    const Vector2 offset = pagePoint - toPage.Position().XY();
    const float determinant = right.x * up.y - right.y * up.x;
    if (determinant == 0) return {};
    return Vector2{offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x} / determinant;
}

void IncludeWidgets(const Object& object, const Matrix4& toOrigin, std::optional<Bounds>& bounds) {
    if (const Widget* widget = EnabledComponent<Widget>(object)) {
        const Rect rect = widget->LocalRect();
        const Bounds box = Bounds{{rect.x, rect.y, 0}, {rect.Right(), rect.Top(), 0}}.Transformed(toOrigin);
        // The first box replaces the missing bounds, which keeps the origin from being counted in.
        if (!bounds) bounds = box;
        bounds->Include(box);
    }
    for (int i = 0; i < object.ChildCount(); i++) {
        const Object& child = object.Child(i);
        if (child.ActiveSelf() && !child.AwaitsDestruction()) IncludeWidgets(child, toOrigin * ToParent(child), bounds);
    }
}

}  // namespace

// An item, or an inner panel that is sorted as a whole.
struct Layers::Entry {
    int depth = 0;
    Item item;
    const Panel* panel = nullptr;
};

bool Layers::Clip::Shows(Vector3 pagePoint) const {
    return rect.Contains(fromPage.TransformPoint(pagePoint).XY()) && (!outer || outer->Shows(pagePoint));
}

Layers::Layers(const Panel& outermost) { AddPanel(outermost, {}); }

void Layers::AddPanel(const Panel& panel, Item state) {
    state.alpha *= Clamp01(panel.alpha);
    if (panel.Clips()) {
        // A page is flat, so its z may well have been scaled to nothing.
        Matrix4 toPage = state.toPage;
        if (toPage.Column(2) == Vector3::ZERO) toPage(2, 2) = 1;
        // A deque does not move its elements on emplace_back, so the pointers that items and inner
        // clips hold stay valid; in a vector they could dangle.
        state.clip = &mClips.emplace_back(Clip{toPage.Inverse(), panel.ClipRect(), panel.clipSoftness, state.clip});
    }

    std::vector<Entry> entries;
    Gather(panel.Owner(), state, 0, entries);
    // Stable, so at equal depth a parent stays behind its children and a sibling behind later
    // ones.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
    for (const Entry& entry : entries) {
        if (entry.panel) {
            AddPanel(*entry.panel, entry.item);
        } else {
            mItems.push_back(entry.item);
        }
    }
}

void Layers::Gather(const Object& object, const Item& state, int depth, std::vector<Entry>& entries) {
    Item own = state;
    own.widget = EnabledComponent<Widget>(object);
    own.hitBox = EnabledComponent<HitBox>(object);
    // Depth adds up on the way down: a widget of depth 3 under one of depth 2 sorts at 5. A
    // disabled widget adds nothing.
    if (own.widget) depth += own.widget->depth;
    if (own.widget || own.hitBox) entries.push_back({depth, own, nullptr});

    for (int i = 0; i < object.ChildCount(); i++) {
        const Object& child = object.Child(i);
        if (!child.ActiveSelf()) continue;
        // Copied from state and not from own, or the child would inherit this object's widget and
        // hit box.
        Item below = state;
        below.toPage = state.toPage * ToParent(child);
        const Panel* panel = EnabledComponent<Panel>(child);
        if (!panel) {
            Gather(child, below, depth, entries);
        } else if (!dynamic_cast<const Root*>(panel)) {
            // Its contents are gathered later, from depth 0, so a widget of depth 100 in a panel
            // at 1 still lies below a neighbour at 2.
            entries.push_back({depth + panel->depth, below, panel});
        }
    }
}

const Layers::Item* Layers::HitAt(Vector2 pagePoint) const {
    for (auto item = mItems.rbegin(); item != mItems.rend(); ++item) {
        if (!item->hitBox) continue;
        const std::optional<Vector2> local = OnPlaneOf(item->toPage, pagePoint);
        if (!local || !item->hitBox->LocalRect().Contains(*local)) continue;
        if (!item->clip || item->clip->Shows(item->toPage.TransformPoint(ToVector3(*local)))) return &*item;
    }
    return nullptr;
}

std::optional<Rect> WidgetBounds(const Object& object) {
    std::optional<Bounds> bounds;
    IncludeWidgets(object, {}, bounds);
    if (!bounds) return {};
    return Rect{bounds->min.x, bounds->min.y, bounds->Size().x, bounds->Size().y};
}

}  // namespace zy::gui
