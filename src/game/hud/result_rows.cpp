/*
 * Fills the rows of the result page from a mission or from the kill count of one enemy type. Init
 * writes into the labels and sprites named in Describe, so those must be bound before it runs. A
 * mission row takes two steps: Init prepares the reward, and ShowReward switches it on later.
 * Nothing here refreshes a row, which keeps showing what held when Init ran.
 */
#include "game/hud/result_rows.h"

#include "base/text.h"
#include "game/frame/data_names.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/ui/last_word.h"
#include "game/hud/hud_context.h"
#include "game/missions/mission.h"
#include "game/profile/kill_enemy_info.h"
#include "game/ui2d/ui_constant.h"
#include "gui/gui.h"

namespace zy {

using namespace HudContext;

ZY_COMPONENT(MissionResultUI);
ZY_COMPONENT(EnemyKillInfoScript);

namespace {

constexpr Color UNFINISHED_COLOR{0.63f, 0.63f, 0.63f, 0.5f};
constexpr int ENEMY_ICON_COLUMN = 17;
constexpr int ENEMY_NAME_COLUMN = 18;

}  // namespace

void MissionResultUI::Describe(Fields& f) {
    f("Description", Description).Required();
    f("Background", Background).Required();
    f("StarBackgroundIcon", StarBackgroundIcon).Required();
    f("StarForewardIcon", StarForewardIcon).Required();
    f("RewardObj", RewardObj).Required();
    f("RewardCurrency", RewardCurrency).Required();
    f("RewardAmount", RewardAmount).Required();
    f("ClearedMark", ClearedMark).Required();
}

void MissionResultUI::Init(Mission& mission, bool isFirstTimeComplete) {
    mMission = mission;
    mIsFirstTimeComplete = isFirstTimeComplete;
    Description->SetText("- " + (mission.IsMainMission ? WithoutLineBreaks(mission.SummaryText) : mission.SummaryText));
    // A goal that wraps does not leave its count or its last word alone under the rest.
    if (mDescriptionWidth == 0) mDescriptionWidth = Description->Width();
    KeepTheLastWordInCompany(*Description, mDescriptionWidth);

    // Gold goes before mithril, and only one is shown: 100 gold with 5 mithril reads 100 gold, 0
    // gold with 5 mithril reads 5 mithril. With neither, amount is 0 and the icon, the number and
    // the cleared mark all stay hidden.
    const bool paysGold = mission.GetRewardCash() >= 1;
    const int amount = paysGold ? mission.GetRewardCash() : mission.GetRewardMithril();
    SetShown(RewardCurrency, amount >= 1);
    SetShown(RewardAmount, amount >= 1 && isFirstTimeComplete);
    SetShown(ClearedMark, amount >= 1 && !isFirstTimeComplete);
    RewardCurrency->SetSpriteName(paysGold ? "icon_dollar1" : "icon_mithril1");
    const char* color = paysGold ? UIConstant::CURRENCY_COLOR_GOLD_PREFIX : UIConstant::CURRENCY_COLOR_MITHRIL_PREFIX;
    RewardAmount->SetText(color + GroupedText(amount) + UIConstant::COLOR_POSTFIX);

    // An unfinished mission is greyed, one completed before gets another star background, and a
    // first completion keeps the look the row came with.
    if (!mission.IsComplete()) {
        Description->color = UNFINISHED_COLOR;
        Background->SetSpriteName("mission_bk2");
        Background->SetAlpha(UNFINISHED_COLOR.a);
    } else if (!isFirstTimeComplete) {
        StarBackgroundIcon->SetSpriteName("star_u");
    }
}

void MissionResultUI::ShowReward() { RewardObj->SetActive(true); }

void EnemyKillInfoScript::Describe(Fields& f) {
    f("EnemyIcon", EnemyIcon).Required();
    f("EnemyName", EnemyName).Required();
    f("KillCount", KillCount).Required();
    f("EliteKillCount", EliteKillCount).Required();
}

// The enum's value is the row number in the sheet, so the order of EnemyType and that of the
// sheet's rows must agree.
void EnemyKillInfoScript::ShowEnemy(EnemyType type, gui::Sprite& icon, gui::Label& name) {
    const GameDataTable& enemies = GetSheet(DataFileName::ENEMY_LIST, DataSheetName::ENEMY_OVERALL);
    icon.SetSpriteName(enemies.GetString(static_cast<int>(type), ENEMY_ICON_COLUMN));
    name.SetKey(enemies.GetString(static_cast<int>(type), ENEMY_NAME_COLUMN));
}

void EnemyKillInfoScript::Init(const KillEnemyInfo& info) {
    ShowEnemy(info.mEnemyType, *EnemyIcon, *EnemyName);
    KillCount->SetNumber(info.mKillCount);
    EliteKillCount->SetNumber(info.mKillEliteCount);
}

}  // namespace zy
