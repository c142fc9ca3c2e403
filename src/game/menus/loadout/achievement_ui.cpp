// The achievement screen: one list of all achievements, and buttons that scroll to its six categories.
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "game/frame/game_app.h"
#include "game/frame/ui/ui_localization_x.h"
#include "game/profile/achievement_state.h"
#include "game/profile/achievement_type.h"
#include "game/profile/user_state.h"
#include "gui/gui.h"

namespace zy {

namespace {

UserState& Profile() { return GameApp::GetInstance().GetUserState(); }

// at throws for an id that the dictionary lacks. Callers leave out 0, which marks an achievement
// without a title.
const std::string& TitleKey(int titleId) { return UserState::TitleDictionary().at(titleId); }

// One entry of the list.
class AchievementSlotScript : public Component {
public:
    void Describe(Fields& f) override {
        f("AchievementObject", AchievementObject).Required();
        f("CompleteLabel", CompleteLabel).Required();
        f("ProgressLabel", ProgressLabel).Required();
        f("NameLabel", NameLabel).Required();
        f("DescriptionLabel", DescriptionLabel).Required();
        f("Slider", Slider).Required();
    }

    // The complete flag wins over the counts; without it SetProgress still compares them. The
    // reward line is added only for an achievement that grants a title.
    void Fill(const AchievementInfo& info) {
        info.complete ? SetComplete(info.TitleId) : SetProgress(info.CurrentNum, info.Num, info.TitleId);
        NameLabel->SetText(info.Name);
        const std::string reward = info.TitleId == 0 ? "" : "@# @LOC_ACHIEVEMENT_TIPS_4@#: @" + TitleKey(info.TitleId);
        DescriptionLabel->SetText(info.DisplayDescription + reward);
    }

    void SetComplete(int titleId) {
        // Without a title the label keeps the text it already has.
        if (titleId != 0) CompleteLabel->SetText(TitleKey(titleId));
        CompleteLabel->Owner().SetActive(true);
        ProgressLabel->Owner().SetActive(false);
        Slider->SetFillAmount(1);
    }

    void SetProgress(int current, int target, int titleId) {
        // Counts that reach the target show as complete even without the flag. This also keeps a
        // target of 0 out of the division below.
        if (current >= target) return SetComplete(titleId);
        CompleteLabel->Owner().SetActive(false);
        ProgressLabel->Owner().SetActive(true);
        ProgressLabel->SetText(fmt::format("{}/{}", current, target));
        // The casts avoid integer division: 7 of 20 fills 0.35 of the bar, where whole numbers
        // would give 0.
        Slider->SetFillAmount(static_cast<float>(current) / static_cast<float>(target));
    }

    void HideAchievement() { AchievementObject->SetActive(false); }
    void ShowAchievement() { AchievementObject->SetActive(true); }

private:
    Ref<Object> AchievementObject;
    Ref<UILocalizationX> CompleteLabel;
    Ref<gui::Label> ProgressLabel;
    Ref<UILocalizationX> NameLabel;
    Ref<UILocalizationX> DescriptionLabel;
    Ref<gui::Sprite> Slider;
};

ZY_COMPONENT(AchievementSlotScript);

// Stands on the list's grid.
class AchievementMainUIScript : public Component {
public:
    void Describe(Fields& f) override {
        f("Achievement", Achievement).Required();
        f("Types", Types).Required();
        f("Bar", Bar).Required();
    }

    // Entries are added first, then laid out, and only then are the buttons bound, since a click
    // measures the rows where they stand.
    void Start() override {
        const AchievementState& state = *Profile().Achievement;
        for (int index = 0; index < Count(state.achievements); ++index) {
            const AchievementInfo& info = state.achievements[index];
            if (!info.Available) continue;
            // HideAchivement holds positions in the achievements list, not IDs, so index must keep
            // counting over the unavailable entries skipped above.
            const bool isSecret = std::count(state.HideAchivement.begin(), state.HideAchivement.end(), index) > 0;
            AddEntry(info, isSecret);
        }
        gui::Grid& grid = *Owner().GetComponent<gui::Grid>();
        grid.sorted = true;
        grid.Reposition();

        // A button's place in Types is its category number. The share is worked out anew at each
        // click, from the rows shown at that time.
        for (size_t i = 0; i < Types.size(); ++i)
            gui::BindClick(*this, [this, i] { Bar->SetValue(CategoryShare(i)); }, {Types[i]});
    }

private:
    // The table's places suit a list of other lengths than ours, where they land inside the wrong categories. So each button
    // goes to where the first shown entry of its category stands; a category with none keeps the table's place.
    float CategoryShare(size_t category) const {
        std::vector<Ref<Object>> rows = Owner().Children();
        // Hidden secret entries must not count, or a category could be measured from a row that
        // nobody sees.
        std::erase_if(rows, [](const Ref<Object>& row) { return !row->ActiveSelf(); });
        // Names begin with the series, so sorting gathers its rows, and the front and back rows
        // serve below as the top and bottom of the list.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Name() < b->Name(); });
        std::vector<std::string> seen;
        Ref<Object> first;
        for (const Ref<Object>& row : rows) {
            // Each active child must have come from AddEntry and kept its name, or at throws.
            const std::string& series = mSeriesOf.at(row->Name());
            // Only the last series is compared, so this counts runs of rows. With rows of series
            // A, A, B, C, category 1 gets the first B.
            if (!seen.empty() && seen.back() == series) continue;
            seen.push_back(series);
            if (seen.size() == category + 1) first = row;
        }
        const Ref<gui::Panel> view = Owner().GetComponentInParents<gui::Panel>();
        // The measuring below needs a target row, a panel and at least two rows; otherwise the
        // fixed table answers.
        if (!first || !view || rows.size() < 2) return AchivementReference[category];

        const float rowHeight = Owner().GetComponent<gui::Grid>()->cell.y;
        const float top = rows.front()->LocalPosition().y;
        // The soft edge is taken off at both ends, leaving the height where rows show fully.
        const float viewHeight = view->clipRange.w - 2 * view->clipSoftness.y;
        // Travel is how far the list can scroll. Ten rows of height 100 from 0 down to -900 in a
        // view of 400 give 900 + 100 - 400 = 600.
        const float travel = top - rows.back()->LocalPosition().y + rowHeight - viewHeight;
        // With that travel of 600, a category starting at -300 gives 0.5, and one at -800 is
        // clamped to 1. A list that fits the view stays at 0.
        return travel > 0 ? Clamp01((top - first->LocalPosition().y) / travel) : 0;
    }

    void AddEntry(const AchievementInfo& info, bool isSecret) {
        const Ref<Object> entry = gui::AddCell(*Achievement, Owner());
        // The padding makes order by name agree with order by ID: 007 comes before 012, where a
        // bare 7 would come after 12. It holds for IDs up to 999.
        entry->SetName(fmt::format("{}{}{:03}", info.Series, info.Type, info.ID));
        // The name is the key that CategoryShare looks up, so it must be final by now.
        mSeriesOf[entry->Name()] = info.Series;
        AchievementSlotScript& slot = *entry->GetComponent<AchievementSlotScript>();
        slot.Fill(info);
        // A secret entry is still created and filled, but stays hidden until its complete flag is
        // set.
        isSecret && !info.complete ? slot.HideAchievement() : slot.ShowAchievement();
    }

    Ref<Object> Achievement;  // a sample entry
    // Sized by the fallback table, so each button has a place there.
    std::array<Ref<Object>, AchivementReference.size()> Types;
    Ref<gui::ScrollBar> Bar;
    std::map<std::string, std::string> mSeriesOf;  // of each entry, by its name
};

ZY_COMPONENT(AchievementMainUIScript);

class AchievementUIScript : public Component {
public:
    void Describe(Fields& f) override { f("ExitButton", ExitButton).Required(); }
    void Start() override { gui::BindClick(*this, &AchievementUIScript::OnButtonClick, {ExitButton}); }

private:
    // Closes the screen by destroying the object this component stands on.
    void OnButtonClick() { Destroy(Owner()); }

    Ref<Object> ExitButton;
};

ZY_COMPONENT(AchievementUIScript);

}  // namespace

}  // namespace zy
