/*
 * Turns presses and drags into a value from 0 to 1 and shows it by a fill, a thumb, a colour or a
 * bar. OnPress and OnDrag read the pointer's place through ValueUnderPointer; the new value then
 * passes through Stepped and ends in the virtual Refresh, where the subclasses add their own
 * display. ValueUnderPointer and Refresh must stay inverse to each other, or the thumb drifts from
 * the pointer.
 */
#include "gui/slider.h"

#include <algorithm>

#include "gui/panel.h"
#include "gui/pointers.h"
#include "gui/sprite.h"

namespace zy::gui {
namespace {

constexpr float SHORTEST_BAR = 0.08f;

}  // namespace

ZY_COMPONENT(Slider);
ZY_COMPONENT(ColorSlider);
ZY_COMPONENT(ScrollBar);

void Slider::Describe(Fields& f) {
    f("fill", fill);
    f("thumb", thumb);
    f("steps", steps);
    f("value", mValue);
    f("onChange", mCallbacks);
}

void Slider::OnCreate() {
    Owner().GetOrAddComponent<HitBox>();
    SetValueQuietly(mValue);
}

// A press on a scroll bar's thumb takes hold of it where it is; any other press moves the thumb there.
void Slider::OnPress(bool pressed) {
    if (!pressed) return;
    const float offset = mValue - ValueUnderPointer();
    // With a bar of 0.2 at value 0.5, a press at 0.55 of the track reads 0.5625; that difference
    // of 0.0625 is 0.05 of the track, less than 0.1, so the thumb is held. A plain slider has a
    // share of 0 and jumps.
    mGrabOffset = std::abs(offset) * (1 - ThumbShare()) < ThumbShare() / 2 ? offset : 0;
    OnDrag({});
}

void Slider::OnDrag(Vector2) {
    const float value = Stepped(ValueUnderPointer() + mGrabOffset);
    if (value != mValue) SetValue(value);
}

void Slider::SetValue(float value) {
    SetValueQuietly(value);
    // Handlers get the stepped value, not the one passed in.
    onChange(mValue);
    for (const Callback& callback : mCallbacks) callback(mValue);
}

void Slider::SetValueQuietly(float value) {
    mValue = Stepped(value);
    Refresh();
}

void Slider::Refresh() {
    if (fill) fill->SetFillAmount(mValue);
    if (!thumb) return;
    const Rect track = Track();
    const float along = ThumbShare() / 2 + mValue * (1 - ThumbShare());
    const Vector2 place = IsVertical() ? Vector2{track.Center().x, track.Top() - track.height * along}
                                       : Vector2{track.x + track.width * along, track.Center().y};
    thumb->Owner().SetLocalPosition(ToVector3(place));
}

Rect Slider::Track() const {
    const Ref<Widget> track = Owner().GetComponent<Widget>();
    return track ? track->LocalRect() : Rect{};
}

float Slider::Stepped(float value) const {
    // NaN, as a track without width can give, fails the comparison and becomes 0.
    value = value > 0 ? Clamp01(value) : 0;
    const auto gaps = static_cast<float>(steps - 1);
    // With 5 steps there are 4 gaps, and 0.3 becomes round(1.2) / 4 = 0.25.
    return gaps > 0 ? std::round(value * gaps) / gaps : value;
}

float Slider::ValueUnderPointer() const {
    const Ref<Root> root = Root::Of(Owner());
    // A thumb as long as the track would make the last line divide by zero.
    if (!root || ThumbShare() >= 1) return mValue;
    const Vector3 point = Owner().InverseTransformPoint(root->ScreenToWorld(Pointers::LastPosition()));
    const Rect track = Track();
    const float along = IsVertical() ? (track.Top() - point.y) / track.height : (point.x - track.x) / track.width;
    return (along - ThumbShare() / 2) / (1 - ThumbShare());
}

void ColorSlider::Describe(Fields& f) {
    Slider::Describe(f);
    f("swatch", swatch);
    f("colors", colors);
}

Color ColorSlider::CurrentColor() const {
    if (colors.empty()) return Color::WHITE;
    const int last = Count(colors) - 1;
    const float place = Value() * static_cast<float>(last);
    const int index = FloorToInt(place);
    // Seven colours at 0.25 give place 1.5, halfway from the second to the third; min keeps the
    // index in range at 1.
    return Lerp(colors[index], colors[std::min(index + 1, last)], place - static_cast<float>(index));
}

void ColorSlider::Refresh() {
    Slider::Refresh();
    if (swatch) swatch->color = CurrentColor();
}

void ScrollBar::SetBarSize(float share) {
    mBarSize = Clamp(share, SHORTEST_BAR, 1.0f);
    Refresh();
}

void ScrollBar::Refresh() {
    Slider::Refresh();
    // Only the alpha changes, so a hidden bar still keeps its value.
    if (const Ref<Panel> panel = Owner().GetComponent<Panel>()) panel->alpha = mBarSize < 1 ? 1 : 0;
    if (!thumb) return;
    if (IsVertical()) {
        thumb->SetHeight(RoundToInt(Track().height * mBarSize));
    } else {
        thumb->SetWidth(RoundToInt(Track().width * mBarSize));
    }
}

}  // namespace zy::gui
