#include "game/frame/ui/ui_money_status.h"

#include "base/text.h"
#include "engine/core/fields.h"
#include "game/frame/game_app.h"
#include "game/profile/user_state.h"
#include "gui/label.h"

namespace zy {

ZY_COMPONENT(UIMoneyStatus);

void UIMoneyStatus::Describe(Fields& f) {
    f("GoldLabel", GoldLabel).Required();
    f("MithrilLabel", MithrilLabel).Required();
}

void UIMoneyStatus::OnEnable() { Update(); }

void UIMoneyStatus::Update() {
    if (mUpdates) Refresh();
}

void UIMoneyStatus::Refresh() {
    const UserState& profile = GameApp::GetInstance().GetUserState();
    // What the win paid of the battle's earnings shows once the result page has counted it.
    GoldLabel->SetText(
        GroupedText(int64_t{profile.GetCash()} + profile.UnpaidMainMissionGold() - profile.BattleRewardPaidGold));
    MithrilLabel->SetText(GroupedText(int64_t{profile.GetMithril()} + profile.UnpaidMainMissionMithril() -
                                      profile.BattleRewardPaidMithril));
}

}  // namespace zy
