/*
 * Queues lines in AddInfo and turns them into rows in Update, which each frame removes at most one
 * old row, admits at most one waiting line, and then ages, fades and moves the rows. The rows stay
 * ordered from oldest to newest, so a row's index is also its place, counted from the top. Show
 * builds a row from the template and lays its parts out side by side.
 */
#include "game/frame/ui/ui_info_box.h"

#include <algorithm>

#include "engine/core/time.h"
#include "gui/gui.h"

namespace zy {
namespace {

constexpr float GAP = 8;
constexpr float SHADE_MARGIN = 10;
constexpr float FADE_SECONDS = 0.25f;
constexpr float ROWS_A_SECOND = 6;
// While lines are waiting, the oldest makes room sooner.
constexpr float HURRY = 3;

}  // namespace

ZY_COMPONENT(UIInfoBox);

void UIInfoBox::Describe(Fields& f) {
    f("RowTemplate", RowTemplate).Required();
    f("Rows", Rows);
    f("RowHeight", RowHeight);
    f("StaySeconds", StaySeconds);
    f("Alignment", Alignment);
}

void UIInfoBox::AddInfo(const std::string& first, const std::string& second, const std::string& iconName) {
    mPending.push_back({first, second, iconName});
}

void UIInfoBox::Update() {
    // Only the front row needs checking, as no row behind it can be older.
    if (!mRows.empty() && mRows.front().age >= StaySeconds) {
        Destroy(mRows.front().object);
        mRows.erase(mRows.begin());
    }
    // Done before the loop below, so that a new row gets its faded alpha in the very frame it
    // appears.
    if (!mPending.empty() && Count(mRows) < Rows) {
        Show(mPending.front());
        mPending.pop_front();
    }

    for (int i = 0; i < Count(mRows); i++) {
        Row& row = mRows[i];
        // With lines waiting and StaySeconds at 3, a front row ages three times as fast and so
        // lasts about one second.
        row.age += Time::Delta() * (i == 0 && !mPending.empty() ? HURRY : 1);
        // Fades in and out by the nearer end of the row's life: with StaySeconds 3, ages 0.125 and
        // 2.875 both give 0.5, and from 0.25 to 2.75 it is fully opaque.
        row.object->GetOrAddComponent<gui::Panel>()->alpha =
            Clamp01(std::min(row.age, StaySeconds - row.age) / FADE_SECONDS);
        const Vector3 place = Vector3::DOWN * (RowHeight * static_cast<float>(i));
        row.object->SetLocalPosition(
            MoveTowards(row.object->LocalPosition(), place, RowHeight * ROWS_A_SECOND * Time::Delta()));
    }
}

void UIInfoBox::Show(const Info& info) {
    const Ref<Object> row = gui::AddCell(*RowTemplate, Owner());
    // Starts below where the last row is now, which may still be on its way up, so the two do not
    // overlap.
    if (!mRows.empty()) row->SetLocalPosition(mRows.back().object->LocalPosition() + Vector3::DOWN * RowHeight);
    mRows.push_back({row});

    const Ref<gui::Label> first = row->Find<gui::Label>("First");
    const Ref<gui::Sprite> icon = row->Find<gui::Sprite>("Icon");
    const Ref<gui::Label> second = row->Find<gui::Label>("Second");
    first->SetText(info.first);
    icon->SetSpriteName(info.iconName);
    second->SetText(info.second);

    std::vector<Ref<gui::Widget>> parts{first, icon, second};
    // An empty text or a missing icon would otherwise leave a double gap. The texts and the sprite
    // must be set before this measures them.
    std::erase_if(parts, [](const Ref<gui::Widget>& part) { return part->NaturalSize().x <= 0; });
    // Starts one gap short because each part adds one: widths 50, 20 and 30 give 116, which is 100
    // and two gaps.
    float width = -GAP;
    for (const Ref<gui::Widget>& part : parts) width += part->LocalRect().width + GAP;
    // A line's plate reaches a little past its words either way.
    if (const Ref<gui::Sprite> shade = row->Find<gui::Sprite>("Shade"); shade && shade->Owner().ActiveSelf()) {
        shade->SetWidth(ToInt(width + 2 * SHADE_MARGIN));
        // The line runs from -width * Alignment to width * (1 - Alignment), and this is its
        // middle.
        shade->Owner().SetLocalPosition({width * (0.5f - Alignment), 0, 0});
    }
    float left = -width * Alignment;
    for (const Ref<gui::Widget>& part : parts) {
        // Subtracting the rectangle's own x puts the part's left edge, not its origin, at `left`.
        part->Owner().SetLocalPosition({left - part->LocalRect().x, 0, 0});
        left += part->LocalRect().width + GAP;
    }
}

}  // namespace zy
