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

}  // namespace
}  // namespace zy
