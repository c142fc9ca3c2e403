// The weapon sheet, levels, upgrades, trials and prices.
#include <gtest/gtest.h>

#include <set>

#include "drive/battle_steps.h"
#include "game/frame/game_app.h"
#include "game/profile/user_state.h"
#include "game/weapons/weapon.h"
#include "game/weapons/weapon_factory.h"
#include "game/weapons/weapon_upgrade.h"

namespace zy {
namespace {

// Checks how a weapon's level drives its damage, purchase record and prices, against the one
// profile that GameApp holds. A test first writes the upgrade percents or trial data into that
// profile where it needs them, then loads a weapon and compares the numbers. Profile changes reach
// weapons through the shared state, so the order of writing, loading and asking matters.
class WeaponLevels : public testing::Test {
protected:
    void SetUp() override { EnsureProfile(); }

    static UserState& Profile() { return GameApp::GetInstance().GetUserState(); }

    // Gun ids start at 1 but the factory counts from 0, so gun 1 is created with 0. Each call
    // builds a separate weapon that the caller owns.
    static std::unique_ptr<Weapon> Load(int gunId, uint8_t storedLevel) {
        auto weapon = WeaponFactory::GetInstance().CreateWeapon(static_cast<uint8_t>(gunId - 1));
        weapon->LoadConfig(storedLevel);
        return weapon;
    }
};

TEST_F(WeaponLevels, TheSheetGivesEveryIdTheKindThatTheCodeExpects) {
    using enum WeaponType;
    const std::map<int, WeaponType> fixed = {{1, AssaultRifle}, {2, ShotGun},       {3, RPG},
                                             {4, LaserShotGun}, {6, DoublePistol},  {7, RailGun},
                                             {8, LaserRifle},   {13, Sniper},       {14, BowSword},
                                             {24, UltraSniper}, {25, AssaultRifle}, {26, Sword},
                                             {27, Sniper},      {28, SplitRPG},     {29, LaserShotGun},
                                             {30, MachineGun},  {31, Myth370Fist},  {32, ChargeDoublePistol}};
    std::set<WeaponType> kinds;
    std::set<int> places;
    std::set<std::string> voices;
    for (int id = 1; id <= 33; ++id) {
        const auto weapon = Load(id, 1);
        const WeaponType kind = Weapon::sGetWeaponConfigById(id).mWeaponType;
        EXPECT_EQ(weapon->GunID, id);
        EXPECT_EQ(weapon->damage, weapon->DamageInit) << id;
        EXPECT_NE(weapon->GetDamageType(), PlayerDamageType::NORMAL) << id;
        EXPECT_NE(weapon->Info(), weapon->Name) << id;
        EXPECT_EQ(kind == Myth370Fist, id == 31);
        // Ids that the table lacks, such as 5 or 33, pass here and are held only by the count of
        // kinds below.
        EXPECT_TRUE(!fixed.contains(id) || fixed.at(id) == kind) << id;
        kinds.insert(kind);
        voices.insert(weapon->FireSoundName);
        places.insert(weapon->DisplayOrder);
    }
    EXPECT_EQ(kinds.size(), 19u);
    EXPECT_EQ(places.size(), 33u);
    EXPECT_EQ(voices.size(), 31u + 1) << "the rail gun and the sword name their several sounds themselves";
    // One id past the last still yields a config, of kind NoGun, while the factory answers a kind
    // it cannot build with null.
    EXPECT_EQ(Weapon::sGetWeaponConfigById(34).mWeaponType, NoGun);
    EXPECT_EQ(WeaponFactory::GetInstance().CreateWeapon(UltraSniper_Exp, 12), nullptr);
}

TEST_F(WeaponLevels, DamageGrowsByPercentsOfTheBase) {
    Profile().GetWeaponUpgrade().damage = {10, 20, 30};
    const auto rifle = Load(1, 3);
    EXPECT_EQ(rifle->Level(), 3);
    EXPECT_FLOAT_EQ(rifle->damage, 32);
    // The percents add up on the base of 20: level 2 has 10 + 20, so 26, and level 3 has 60, so
    // 32. Level 8 gains nothing past the table's end, and 15 counts as no level at all.
    for (const auto& [level, damage] : std::map<int, float>{{0, 20}, {1, 22}, {2, 26}, {3, 32}, {8, 32}, {15, 20}}) {
        EXPECT_FLOAT_EQ(rifle->GetDamageByLevel(level), damage) << level;
    }
    const auto shotgun = Load(2, 2);
    EXPECT_FLOAT_EQ(shotgun->SimpleDamage(), 2 * shotgun->damage);
}

TEST_F(WeaponLevels, AStoredLevelAboveTheTopStopsAtTheTop) {
    // 15 is missing from this list because it does not clamp: the last check shows it loading as
    // level 0.
    for (const uint8_t stored : {8, 9, 14, 16, 255}) {
        const auto rifle = Load(1, stored);
        rifle->Upgrade();
        rifle->UpgradeByPlan(9);
        EXPECT_EQ(rifle->Level(), 8);
        EXPECT_EQ(rifle->damage, rifle->GetDamageByLevel(8));
        EXPECT_EQ(rifle->GetBuyVer(), std::vector<std::string>(8, "104"));
    }
    EXPECT_EQ(Load(1, 15)->Level(), 0);
}

TEST_F(WeaponLevels, ThePurchaseRecordTellsHowEachLevelCameAndRestoresIt) {
    const auto gun = Load(5, 0);
    gun->SetBuyVer(std::vector<std::string>(8, "100"));
    EXPECT_FALSE(gun->EquippedUnlockPatch());
    gun->AssignLevel(1);
    gun->UpgradeByPlan(3);
    gun->UpgradeByPlan(3);
    // Every level fills the next slot with how it came: 104 for the assigned one, 9703 for the two
    // by plan 3. Slots still at 100 stand for levels not gained.
    EXPECT_EQ(gun->GetBuyVer(), (std::vector<std::string>{"104", "9703", "9703", "100", "100", "100", "100", "100"}));
    EXPECT_FALSE(gun->EquippedUnlockPatch());

    // With the level overwritten by 15, the three filled slots are enough to bring back level 3
    // and its damage.
    gun->SetLevel(15);
    EXPECT_TRUE(gun->EquippedUnlockPatch());
    EXPECT_EQ(gun->Level(), 3);
    EXPECT_EQ(gun->damage, gun->GetDamageByLevel(3));
}

TEST_F(WeaponLevels, ATrialLendsLevelFourAndItsOfferLowersThePrice) {
    const auto gun = Load(7, 0);
    gun->ChangeToTrialWeapon();
    // A trial changes the damage only; the level itself still reads 0.
    EXPECT_EQ(gun->Level(), 0);
    EXPECT_EQ(gun->damage, gun->GetDamageByLevel(4));
    gun->ReturnFromTrialWeapon();
    EXPECT_EQ(gun->Level(), 15);
    EXPECT_EQ(gun->damage, gun->DamageInit);

    gun->price = 1001;
    Profile().SetTrialWeaponBuyID(7);
    EXPECT_EQ(gun->Price(), 1001);
    // The offer needs both the matching id and an end time in the future. A fifth off 1001 leaves
    // 800.8, which becomes 801.
    Profile().SetTrialWeaponBuySeconds(DateTime::Now() + TimeSpan::FromDays(1));
    EXPECT_EQ(gun->Price(), 801);
    EXPECT_EQ(gun->Mithril(), 48);
    gun->ReturnFromTrialBuyWeapon();
    EXPECT_EQ(gun->Level(), 0);
}

TEST_F(WeaponLevels, UpgradePricesAreWholeHundreds) {
    Profile().GetWeaponUpgrade().price = {0, 30, 50};
    const auto gun = Load(1, 1);
    gun->price = 2350;
    // 30 percent of 2350 is 705, cut to 700. The next step's 50 percent is 1175 and is cut to
    // 1100, so each step rounds down before the sum.
    EXPECT_EQ(gun->GetDamageUpgradePrice(), 700);
    EXPECT_EQ(gun->GetUpgradePriceToLevel(1, 3), 700 + 1100);
    EXPECT_EQ(gun->GetUpgradePriceToLevel(3, 1), 0);
}

}  // namespace
}  // namespace zy
