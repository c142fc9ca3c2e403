// What the bosses' blows take of the soldier who meets them.
#include <gtest/gtest.h>

#include "game/bosses/slasher_parameter.h"
#include "game/frame/damage_property.h"
#include "support/battle.h"

namespace zy {
namespace {

// On normal a plain blow of the Slasher, its bare first or second strike, takes about an eighth of the life of the
// soldier who meets it at the end of the first stage: a new player there wears the Trooper suit that he was given.
// At 170 and 190 they were an eighth of the Ranger suit's 1,520, which a player buys only with what the side missions
// pay, and at close quarters, where its wind-up cannot be read, they came about once a second.
TEST(Content, TheSlashersPlainBlowTakesAnEighthOfTheFirstStagesSoldier) {
    Battle battle;
    LocalPlayer& soldier = battle.Soldier();
    ASSERT_EQ(soldier.MaxHp(), 1155);
    const SlasherParameter& slasher = SlasherParameter::GetInstance();
    for (const int blow : {SlasherParameter::MELEE_ATTACK01, SlasherParameter::MELEE_ATTACK02}) {
        DamageProperty hit(nullptr, slasher.GetDamage(blow), slasher.GetDamageType(blow));
        const float share = static_cast<float>(soldier.CalculateDamage(hit)) / static_cast<float>(soldier.MaxHp());
        EXPECT_GE(share, 1 / 10.0f) << "strike " << blow;
        EXPECT_LE(share, 1.01f / 8) << "strike " << blow;
    }
}

}  // namespace
}  // namespace zy
