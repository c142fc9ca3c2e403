// The sword and the bow sword.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/weapons/bow_sword.h"
#include "support/firing_range.h"

namespace zy {
namespace {

// Each tap's clip tells which swing it started: a name ending in "01" is a spin, which must cut
// the dummy behind as well as the one in front, twice each.
TEST(SwordSwing, CutsTwiceInItsWindowInFrontAndAllAroundOnlyInASpin) {
    FiringRange range(26);
    Dummy& front = range.AddDummy({0, 0, 3});
    Dummy& behind = range.AddDummy({0, 0, -3});
    Dummy& far = range.AddDummy({0, 0, 6});
    int spins = 0;
    constexpr int SWINGS = 20;
    for (int swing = 0; swing < SWINGS; ++swing) {
        front.hits.clear();
        behind.hits.clear();
        range.Tap();
        const std::string clip = range.Soldier().CurrentAnimationName();
        const bool spin = clip.ends_with("01");
        spins += spin;
        for (const float moment : {spin ? 9.0f / 47 : 0.25f, spin ? 26.0f / 47 : 0.5f}) {
            // Counted afresh for each moment, so the second wait needs a new cut and cannot pass
            // on the first.
            const size_t cuts = front.hits.size();
            ASSERT_TRUE(range.StepUntil([&] { return front.hits.size() > cuts; }, 1));
            // The margin lies wholly after the moment: a cut may come up to 0.08 late but not
            // early.
            EXPECT_NEAR(range.Soldier().GetLegacyAnimationTime(clip), moment + 0.04f, 0.04f);
        }
        range.Step(1.2f);
        // Each cut is rounded before doubling; doubling first could differ by one.
        EXPECT_EQ(front.Damage(), 2 * ToInt(range.Gun().damage * (spin ? 1.8f : 1.5f)));
        EXPECT_EQ(behind.hits.size(), spin ? 2u : 0u);
    }
    EXPECT_GT(spins, 0);
    // Integer division makes the bound 13, so 1 to 12 spins of 20 pass.
    EXPECT_LT(spins, SWINGS * 2 / 3);
    // Never cleared in the loop, so this covers all the swings.
    EXPECT_TRUE(far.hits.empty());
}

TEST(BowSwordForms, ADoublePressMakesABladeAndALongPressABow) {
    FiringRange range(14);
    auto& weapon = static_cast<BowSword&>(range.Gun());
    range.Tap();
    // Taps 0.6 s apart stay two single presses; the 0.2 s gap below makes a double.
    range.Step(0.6f);
    range.Tap();
    EXPECT_EQ(weapon.GetInnerState(), BowSword::EInnerState::EBow);
    EXPECT_EQ(weapon.Gun->Parent()->Name(), "l hand gun");
    range.Step(3);

    range.Tap();
    range.Step(0.2f);
    // Added after the first tap, so its hits are counted only from here on.
    Dummy& dummy = range.AddDummy({1.5f, 0, 0.5f});
    range.Tap();
    EXPECT_EQ(weapon.GetInnerState(), BowSword::EInnerState::ESword);
    EXPECT_EQ(weapon.Gun->Parent()->Name(), "r hand gun");
    range.Step(1.5f);
    ASSERT_EQ(dummy.hits.size(), 2u) << "the change itself is a swing";
    EXPECT_EQ(dummy.hits[0].record.damageType, PlayerDamageType::MELEE);

    range.HoldFire(0.6f);
    EXPECT_EQ(weapon.GetInnerState(), BowSword::EInnerState::EBow);
    EXPECT_EQ(weapon.GetDamageType(), PlayerDamageType::ENERGY);
}

}  // namespace
}  // namespace zy
