#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/object.h"
#include "game/missions/item_script.h"
#include "support/battle.h"

namespace zy {
namespace {

// The nearest medkit on the ice of the Frost Stone's arena, how far from its middle, once one has come.
float FirstMedkitFromTheMiddle(EDifficultMode difficulty) {
    Battle battle({.scene = "Campaign03_boss", .prepare = [&](UserState& profile) {
                       profile.SetSelectedStageIndex(2);
                       profile.SetSelectedSubStageIndex(7);
                       profile.SetSelectedDifficultMode(difficulty);
                   }});
    battle.Soldier().ToggleInvincible();  // the boss is there too
    float nearest = INFINITE;
    EXPECT_TRUE(battle.StepUntil(
        [&] {
            for (const Ref<ItemScript>& item : battle.World().GetItemList()) {
                if (item->itemType == LootType::PICKUP)
                    nearest = std::min(nearest, item->Owner().Position().WithY(0).Length());
            }
            return nearest < INFINITE;
        },
        30));
    return nearest;
}

// A soldier who aims by hand fights the Frost Stone in the middle of its arena. On normal its medkits come there too,
// within his reach; on heroic they lie at the rim, where the scene puts them.
TEST(Supplies, TheFrostStonesMedkitsComeToTheMiddleOfItsArenaOnlyOnNormal) {
    EXPECT_LT(FirstMedkitFromTheMiddle(EDifficultMode::NORMAL), 16);
    EXPECT_GT(FirstMedkitFromTheMiddle(EDifficultMode::HEROIC), 24);
}

// In the first 45 seconds of the Slasher's fight: how near the soldier any medkit of the pit came, and how many came
// within a few metres of his feet. He does not move by himself, the Slasher pushes him about, and he cannot be hurt.
struct PitMedkits {
    float nearest = INFINITE;
    int atHisFeet = 0;
};

PitMedkits MedkitsInTheSlashersPit(EDifficultMode difficulty) {
    Battle battle({.scene = "Campaign01_boss", .prepare = [&](UserState& profile) {
                       profile.SetSelectedStageIndex(0);
                       profile.SetSelectedSubStageIndex(7);
                       profile.SetSelectedDifficultMode(difficulty);
                   }});
    LocalPlayer& soldier = battle.Soldier();
    soldier.ToggleInvincible();
    PitMedkits seen;
    std::vector<const ItemScript*> counted;
    (void)battle.StepUntil(
        [&] {
            for (const Ref<ItemScript>& item : battle.World().GetItemList()) {
                if (item->itemType != LootType::PICKUP) continue;
                const float distance = Distance(item->Owner().Position().WithY(0), soldier.GetPosition().WithY(0));
                seen.nearest = std::min(seen.nearest, distance);
                if (distance < 3 && std::ranges::find(counted, &*item) == counted.end()) counted.push_back(&*item);
            }
            return false;
        },
        45);
    seen.atHisFeet = static_cast<int>(counted.size());
    return seen;
}

// A new player who stops to look about cannot outlast the Slasher on the medkits at the pit's rim. On normal more
// come, nearer where he fights, and two fall at his feet within the first 45 seconds; heroic keeps the rim's.
TEST(Supplies, TheSlashersPitGivesMedkitsNearTheSoldierOnlyOnNormal) {
    const PitMedkits normal = MedkitsInTheSlashersPit(EDifficultMode::NORMAL);
    EXPECT_LT(normal.nearest, 12);
    EXPECT_GE(normal.atHisFeet, 2);
    const PitMedkits heroic = MedkitsInTheSlashersPit(EDifficultMode::HEROIC);
    EXPECT_GT(heroic.nearest, 18);
    EXPECT_EQ(heroic.atHisFeet, 0);
}

}  // namespace
}  // namespace zy
