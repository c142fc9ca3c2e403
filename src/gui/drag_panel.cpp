/*
 * Scrolls a clipped list by drag, wheel or scroll bar, and lets a carousel settle on one of its
 * cells. Hold, Drag and Release follow one pointer: Drag moves the view and collects the distance,
 * LateUpdate turns that into a speed, and after Release the list coasts on it. If an enabled
 * CenterOnChild sits in the list, DragPanel leaves the coasting to it, and it springs the chosen
 * cell to the middle through MoveBy. Both sides measure in the list's own space, against the
 * centre of its clip rectangle.
 */
#include "gui/drag_panel.h"

#include <algorithm>

#include "engine/core/time.h"
#include "gui/layers.h"
#include "gui/panel.h"
#include "gui/slider.h"

namespace zy::gui {
namespace {

constexpr float FRICTION = 6;           // a list coasts for its speed over this
constexpr float SPRING_BACK = 14;       // from beyond an end
constexpr float OVERSHOOT_GRIP = 0.4f;  // share of a drag that still moves the list there
constexpr float SPEED_SMOOTHING = 0.4f;
constexpr float AT_REST = 0.4f;          // pixels
constexpr float CAROUSEL_FLING = 0.12f;  // seconds of its speed

float SpringShare(float strength) { return 1 - std::exp(-strength * Time::RealDelta()); }

}  // namespace

ZY_COMPONENT(DragPanel);
ZY_COMPONENT(CenterOnChild);

void DragPanel::Describe(Fields& f) {
    f("axis", axis);
    f("scrollStep", scrollStep);
    f("scrollBar", scrollBar);
}

void DragPanel::OnCreate() {
    RememberHome();
    Owner().GetOrAddComponent<HitBox>();
    if (scrollBar) scrollBar->onChange.Add(*this, &DragPanel::SetScrollShare);
}

void DragPanel::OnDisable() {
    mHeld = false;
    mSpeed = 0;
}

void DragPanel::LateUpdate() {
    // A running average of the drag speed: from rest, 10 pixels in 0.02 seconds are 500 a second,
    // of which 0.4 counts, so 200. Frames without movement pull it down, so a pointer that pauses
    // before release does not fling the list.
    if (mHeld) mSpeed = Lerp(mSpeed, std::exchange(mDragged, 0.0f) / Time::RealDelta(), SPEED_SMOOTHING);
    if (Carousel()) return;

    const Span range = Range();
    if (!mHeld) Coast(range);
    if (scrollBar) {
        scrollBar->SetBarSize(range.shareInView);
        // Set quietly, as a change reported to SetScrollShare would stop the coasting.
        scrollBar->SetValueQuietly(InverseLerp(range.first, range.last, View()));
    }
}

void DragPanel::Coast(const Span& range) {
    // A list that has only just been filled starts in place, without sliding there.
    if (!mSettled) {
        // Stays unsettled until there are widgets to measure, so the clamp is repeated until the
        // content arrives.
        mSettled = WidgetBounds(Owner()).has_value();
        SetView(Clamp(View(), range.first, range.last));
    }

    float view = View() + mSpeed * Time::RealDelta();
    mSpeed *= 1 - SpringShare(FRICTION);
    const float allowed = Clamp(view, range.first, range.last);
    if (allowed != view) {
        mSpeed *= OVERSHOOT_GRIP;
        view = std::abs(allowed - view) < AT_REST ? allowed : Lerp(view, allowed, SpringShare(SPRING_BACK));
    }
    // A speed v coasts for about v / FRICTION pixels, so below 2.4 a second less than about 0.4
    // pixels are left to go.
    if (std::abs(mSpeed) < AT_REST * FRICTION) mSpeed = 0;
    SetView(view);
}

Panel& DragPanel::GetPanel() const { return *Owner().GetOrAddComponent<Panel>(); }

void DragPanel::RememberHome() {
    if (mHomeClip) return;
    mHomeClip = GetPanel().ClipRect().Center();
    mHomePosition = Owner().LocalPosition();
}

void DragPanel::ResetPosition() {
    mSpeed = 0;
    const Ref<CenterOnChild> carousel = Carousel();
    if (!carousel) {
        SetView(Range().first);
        // The list may be filled anew after this, so the next Coast puts it in range at once.
        mSettled = false;
        return;
    }
    carousel->Stop();
    // Does nothing if the home is known; otherwise it makes the present place the home, so that
    // mHomeClip is set when it is read below.
    RememberHome();
    Owner().SetLocalPosition(mHomePosition);
    GetPanel().clipRange.x = mHomeClip->x;
    GetPanel().clipRange.y = mHomeClip->y;
}

void DragPanel::Scroll(float amount) {
    if (amount == 0) return;
    onMoveStarted();
    if (const Ref<CenterOnChild> carousel = Carousel()) {
        carousel->Step(amount > 0 ? 1 : -1);
    } else {
        // Friction uses this up over about amount * scrollStep pixels. Steps in quick succession
        // add up.
        mSpeed += amount * scrollStep * FRICTION;
    }
}

// Moves the object one way and its clip centre the other, so the window stays put on the screen
// while the content slides through it. The offset is in the list's own units, hence the scale and
// rotation for the position but not for the clip.
void DragPanel::MoveBy(Vector2 offset) {
    if (offset == Vector2::ZERO) return;
    const Vector3 inParent = Owner().LocalRotation() * Scale(ToVector3(offset), Owner().LocalScale());
    Owner().SetLocalPosition(Owner().LocalPosition() + inParent);
    GetPanel().clipRange.x -= offset.x;
    GetPanel().clipRange.y -= offset.y;
}

void DragPanel::SetScrollShare(float share) {
    const Span range = Range();
    mSpeed = 0;
    SetView(Lerp(range.first, range.last, share));
}

void DragPanel::Hold() {
    mHeld = true;
    mSpeed = mDragged = 0;
    if (const Ref<CenterOnChild> carousel = Carousel()) carousel->Stop();
    onMoveStarted();
}

void DragPanel::Drag(Vector2 screenDelta) {
    const Ref<Root> root = Root::Of(Owner());
    if (!root || !mHeld) return;
    const Vector3 world = root->Owner().LocalToWorld().TransformVector(ToVector3(screenDelta / Root::PixelScale()));
    // Negated because the view goes against the content: pulling a horizontal list 10 units to the
    // left moves its view 10 onward.
    float distance = -Dot(Owner().WorldToLocal().TransformVector(world).XY(), Onward());
    if (!Carousel()) {
        const Span range = Range();
        // Only a pull further out is weakened, 10 units to 4; the way back into range keeps its
        // full length.
        if ((View() <= range.first && distance < 0) || (View() >= range.last && distance > 0))
            distance *= OVERSHOOT_GRIP;
    }
    mDragged += distance;
    SetView(View() + distance);
}

void DragPanel::Release(Ref<Object> clicked) {
    mHeld = false;
    if (const Ref<CenterOnChild> carousel = Carousel()) {
        // A carousel takes the speed as a distance: 1000 a second aims 120 pixels past the middle.
        // The speed is cleared, while a plain list keeps it for Coast.
        carousel->OnRelease(Onward() * (std::exchange(mSpeed, 0.0f) * CAROUSEL_FLING), clicked);
    }
}

Ref<CenterOnChild> DragPanel::Carousel() const {
    const Ref<CenterOnChild> carousel = Owner().GetComponentInChildren<CenterOnChild>(Search::IncludeInactive);
    return carousel && carousel->Enabled() ? carousel : nullptr;
}

float DragPanel::View() const { return Dot(GetPanel().ClipRect().Center(), Onward()); }

// First and last are the view centres at which the window meets the ends of the content. Content
// 1000 long in a window of 400 gives a travel of 600 and a share of 0.4. Shorter content has first
// equal to last, and an empty list stays where it is.
DragPanel::Span DragPanel::Range() const {
    const std::optional<Rect> content = WidgetBounds(Owner());
    if (!content) return {View(), View(), 1};

    const Panel& panel = GetPanel();
    const bool across = axis == Axis::Horizontal;
    const float viewLength =
        across ? panel.clipRange.z - 2 * panel.clipSoftness.x : panel.clipRange.w - 2 * panel.clipSoftness.y;
    const float length = across ? content->width : content->height;
    // A vertical list counts downward, so its start is the negated top edge.
    const float first = (across ? content->x : -content->Top()) + viewLength / 2;
    return {first, first + std::max(0.0f, length - viewLength), length > viewLength ? viewLength / length : 1};
}

void CenterOnChild::Describe(Fields& f) {
    f("springStrength", springStrength);
    f("centerOnClick", centerOnClick);
}

void CenterOnChild::LateUpdate() {
    if (mNeedsCentering) Recenter();
    const Ref<DragPanel> list = List();
    if (!mSpringing || !list) return;

    // Measured afresh each frame, so the spring follows a cell that moves meanwhile. If the cell
    // is gone the remainder is zero and the spring ends.
    const Vector2 left = mCentered ? -OffsetFromMiddle(*mCentered) : Vector2::ZERO;
    mSpringing = left.Length() > AT_REST;
    // The last move covers the whole remainder, so the cell ends exactly in the middle.
    list->MoveBy(mSpringing ? left * SpringShare(springStrength) : left);
    if (!mSpringing) onFinished();
}

void CenterOnChild::CenterOn(Ref<Object> child) {
    mCentered = child;
    mSpringing = static_cast<bool>(child);
    // A pending recentering would otherwise override this choice at the next LateUpdate.
    mNeedsCentering = false;
}

void CenterOnChild::Step(int children) {
    const std::vector<Ref<Object>> cells = Cells();
    // While springing, steps count from the cell being aimed at: two quick steps from cell 2 lead
    // to cell 4, though cell 2 may still be the nearest. The ends do not wrap round.
    const int index = IndexOf(cells, mSpringing && mCentered ? mCentered : NearestChild({}));
    if (index >= 0) CenterOn(cells[Clamp(index + children, 0, Count(cells) - 1)]);
}

void CenterOnChild::OnRelease(Vector2 coasting, Ref<Object> clicked) {
    for (const Ref<Object>& cell : Cells()) {
        if (centerOnClick && clicked && clicked->IsInside(*cell)) return CenterOn(cell);
    }
    CenterOn(NearestChild(coasting));
}

Ref<DragPanel> CenterOnChild::List() const { return Owner().GetComponentInParents<DragPanel>(); }

// Along the list's axis only.
Vector2 CenterOnChild::OffsetFromMiddle(const Object& child) const {
    const Ref<DragPanel> list = List();
    if (!list) return {};
    Vector3 place = child.LocalPosition();
    // Lifts the position through each object between the cell and the list, into the space where
    // the clip rectangle is measured.
    for (Ref<Object> above = Owner(); above != &list->Owner(); above = above->Parent()) {
        place =
            Matrix4::Compose(above->LocalPosition(), above->LocalRotation(), above->LocalScale()).TransformPoint(place);
    }
    const Vector2 offset = place.XY() - list->GetPanel().ClipRect().Center();
    return list->axis == Axis::Horizontal ? Vector2{offset.x, 0} : Vector2{0, offset.y};
}

std::vector<Ref<Object>> CenterOnChild::Cells() const {
    std::vector<Ref<Object>> cells = Owner().Children();
    std::erase_if(cells, [](const Ref<Object>& child) { return !child->ActiveSelf() || child->AwaitsDestruction(); });
    return cells;
}

Ref<Object> CenterOnChild::NearestChild(Vector2 offsetFromMiddle) const {
    Ref<Object> nearest;
    float shortest = INFINITE;
    for (const Ref<Object>& cell : Cells()) {
        const float distance = Distance(OffsetFromMiddle(*cell), offsetFromMiddle);
        // Of two cells equally near, the earlier child wins. Without cells the result is null.
        if (distance < shortest) {
            shortest = distance;
            nearest = cell;
        }
    }
    return nearest;
}

}  // namespace zy::gui
