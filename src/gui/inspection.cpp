/*
 * Looks at the shown roots as a player would, and reports texts, buttons and flaws. Labels and
 * Flaws walk the items that Layers lists for a root, and bring each area into page space to
 * compare it with the screen. Buttons and ReachablePoint go by real picks through Pointers
 * instead, so whatever covers an object counts. Nothing is kept between calls.
 */
#include "gui/inspection.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"
#include "gui/drag_panel.h"
#include "gui/label.h"
#include "gui/layers.h"
#include "gui/panel.h"
#include "gui/pointers.h"
#include "gui/sprite.h"
#include "gui/text/text_layout.h"

namespace zy::gui::Inspection {
namespace {

constexpr float FAINT = 0.05f;
constexpr float SLACK = 2;  // design pixels
constexpr float SMALLEST_LEGIBLE = 11;
constexpr float MODAL_SIZE = 0.9f;  // of the screen

// Takes the upright box around the transformed corners, so for a turned widget the result is
// larger than the widget itself.
Rect OnPage(const Layers::Item& item, const Rect& local) {
    const Bounds box = Bounds{{local.x, local.y, 0}, {local.Right(), local.Top(), 0}}.Transformed(item.toPage);
    return {box.min.x, box.min.y, box.Size().x, box.Size().y};
}

// Lets small overhangs pass. Both texts of a pair are shrunk, so two that overlap by 3 pixels do
// not count as printed over each other.
Rect Shrunk(const Rect& rect) {
    return {rect.x + SLACK, rect.y + SLACK, rect.width - 2 * SLACK, rect.height - 2 * SLACK};
}

Rect ScreenRect() {
    const Vector2 view = Root::ViewSize();
    return {-view.x / 2, -view.y / 2, view.x, view.y};
}

// Two opposite corners are enough, as both rectangles are upright.
bool IsOnScreen(const Rect& rect) {
    const Rect inner = Shrunk(rect);
    return ScreenRect().Contains({inner.x, inner.y}) && ScreenRect().Contains({inner.Right(), inner.Top()});
}

// The alphas multiply: 0.2 on the item and 0.2 on the widget make 0.04, which is hidden. The
// length of the first column is the scale across, so a widget shrunk to almost nothing is hidden
// too.
bool IsVisible(const Layers::Item& item) {
    return item.widget && item.alpha * item.widget->Alpha() > FAINT && item.toPage.Column(0).Length() > FAINT;
}

// None for anything but a label whose text is in view.
const Label* VisibleLabel(const Layers::Item& item) {
    const auto* label = dynamic_cast<const Label*>(item.widget);
    if (!label || !IsVisible(item) || Trim(label->Text()).empty()) return nullptr;
    // Only the middle of the text is held against the clip, so a label scrolled halfway out still
    // counts while its middle shows.
    const Vector3 middle = item.toPage.TransformPoint(ToVector3(label->TextRect().Center()));
    return !item.clip || item.clip->Shows(middle) ? label : nullptr;
}

std::string PlainText(const Label& label) { return label.markup ? StripMarkup(label.Text()) : label.Text(); }

// PointerHandler is not a Component, so each component is cast to it in turn. An EventListener
// answers even when it has no handlers.
bool Answers(const Object& object) {
    for (int i = 0; i < object.ComponentCount(); i++) {
        const Component& component = object.ComponentAt(i);
        if (dynamic_cast<const PointerHandler*>(&component) || dynamic_cast<const DragPanel*>(&component)) return true;
    }
    return false;
}

// Gives the first flaw that applies, so a label gets one line from here at most. The label must
// have passed VisibleLabel.
std::optional<std::string> FlawOf(const Label& label, const Layers::Item& item) {
    const std::string text = PlainText(label);
    const TextLayout& layout = label.Layout();
    // Glyph 0 is the one that a font keeps for characters it lacks.
    const auto isMissing = [](const TextLayout::Character& character) { return character.glyph->index == 0; };
    if (text == label.Key() || HasText(text, "LOC_") || HasText(text, "@_")) return "shows a raw key";
    if (std::any_of(layout.characters.begin(), layout.characters.end(), isMissing))
        return "has a character that no font has";
    if (layout.cutOff) return "is cut off";
    // A label set at 20 may shrink to 12 but not to 10. One set at 9 is small on purpose and is
    // reported only once it falls below 9.
    if (layout.fontSize < std::min(SMALLEST_LEGIBLE, static_cast<float>(label.fontSize)))
        return "has shrunk too far to be read";
    // Clipped texts are let off, since a scrolled list may well reach past the screen.
    if (!item.clip && !IsOnScreen(OnPage(item, label.TextRect()))) return "runs off the screen";
    return {};
}

// Checks the items of one root in their order, and remembers the texts met so far to find
// overlaps. It writes to the caller's list, which must outlive it.
class PageCheck {
public:
    explicit PageCheck(std::vector<std::string>& flaws) : mFlaws(flaws) {}

    void Check(const Layers::Item& item) {
        // Comes before the label, so that a modal item clears the texts behind it and not its own.
        if (item.hitBox) CheckHitBox(item);
        if (const Label* label = VisibleLabel(item)) CheckLabel(*label, item);
        const auto* sprite = dynamic_cast<const Sprite*>(item.widget);
        if (sprite && !sprite->SpriteName().empty() && !SpriteExists(sprite->SpriteName())) {
            Report(*sprite, "names the unknown sprite " + sprite->SpriteName());
        }
    }

private:
    void CheckHitBox(const Layers::Item& item) {
        const Rect area = OnPage(item, item.hitBox->LocalRect());
        // Texts behind a modal layer may well lie under those on it.
        if (area.width >= ScreenRect().width * MODAL_SIZE && area.height >= ScreenRect().height * MODAL_SIZE)
            mTexts.clear();
        if (!item.clip && !ScreenRect().Contains(area.Center())) Report(*item.hitBox, "is off the screen");
    }

    void CheckLabel(const Label& label, const Layers::Item& item) {
        const std::string text = PlainText(label);
        if (const std::optional<std::string> flaw = FlawOf(label, item))
            Report(label, fmt::format("\"{}\" {}", text, *flaw));
        const Rect area = Shrunk(OnPage(item, label.TextRect()));
        // Compares with earlier texts only, so a pair is reported once, by the label that comes
        // later.
        for (const auto& [other, otherArea] : mTexts) {
            // A second copy of a text is a flash or a glow.
            if (other != text && area.Overlaps(otherArea))
                Report(label, fmt::format("\"{}\" is printed over \"{}\"", text, other));
        }
        mTexts.emplace_back(text, area);
    }

    void Report(const Component& where, const std::string& what) {
        mFlaws.push_back(where.Owner().Path() + ": " + what);
    }

    std::vector<std::string>& mFlaws;
    std::vector<std::pair<std::string, Rect>> mTexts;
};

}  // namespace

std::vector<std::string> Labels() {
    std::vector<std::string> texts;
    for (const Ref<Root>& root : Root::Shown()) {
        const Layers layers(*root);
        for (const Layers::Item& item : layers.Items()) {
            const Label* label = VisibleLabel(item);
            // A part of the text on the screen is enough here, while Flaws wants nearly all of it
            // there.
            if (label && ScreenRect().Overlaps(OnPage(item, label->TextRect()))) texts.push_back(PlainText(*label));
        }
    }
    return texts;
}

std::vector<Ref<Object>> Buttons() {
    std::vector<Ref<Object>> buttons;
    for (const Ref<Root>& root : Root::Shown()) {
        for (const Ref<HitBox>& box : root->Owner().GetComponentsInChildren<HitBox>()) {
            Object& object = box->Owner();
            // A box under a nested root is left to that root, so it is not listed twice. The pick
            // comes last, as it is the costliest test.
            if (Root::Of(object) == root && Answers(object) && ReachablePoint(object)) buttons.emplace_back(object);
        }
    }
    return buttons;
}

// Tries up to nine points and gives the first at which a pick finds the object. For an area 200
// wide from x -100, they lie at x 0, -80 and 80.
std::optional<Vector2> ReachablePoint(const Object& object) {
    const Ref<Root> root = Root::Of(object);
    if (!root || !object.ActiveInHierarchy()) return {};
    const Ref<HitBox> box = object.GetComponent<HitBox>();
    if (box && !box->Enabled()) return {};
    const Rect area = box ? box->LocalRect() : WidgetBounds(object).value_or(Rect{});

    // The middle first, then round about: a part of it may be covered.
    for (const float up : {0.5f, 0.1f, 0.9f}) {
        for (const float across : {0.5f, 0.1f, 0.9f}) {
            const Vector3 local{area.x + area.width * across, area.y + area.height * up, 0};
            const Vector2 point = root->WorldToScreen(object.TransformPoint(local));
            if (!ScreenRect().Contains(Root::ScreenToDesign(point))) continue;
            const Ref<Object> hit = Pointers::Pick(point);
            // With a hit box of its own, an object must be hit itself. Without one, or as a
            // DragPanel, a hit on something inside it will do.
            const bool passesOn = !box || object.GetComponent<DragPanel>();
            if (hit == &object || (hit && passesOn && hit->IsInside(object))) return point;
        }
    }
    return {};
}

std::vector<std::string> Flaws() {
    std::vector<std::string> flaws;
    for (const Ref<Root>& root : Root::Shown()) {
        const Layers layers(*root);
        // A new one for each root, so texts on different screens are not held against each other.
        PageCheck check(flaws);
        for (const Layers::Item& item : layers.Items()) check.Check(item);
    }
    return flaws;
}

}  // namespace zy::gui::Inspection
