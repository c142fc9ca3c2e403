// What a player who never pays would own: he clears each level once with two of its side missions, and after each
// spends half of what it paid on an automatic gun and half on armour. Cash that enemies drop is left as his margin.
#include "drive/battle_steps.h"
#include "drive/script.h"
#include "game/frame/game_app.h"
#include "game/missions/mission.h"
#include "game/missions/mission_manager.h"
#include "game/profile/user_state.h"
#include "game/skills/armor.h"
#include "game/weapons/weapon.h"
#include "game/weapons/weapon_type.h"

namespace zy {
namespace {

constexpr int MISSIONS_DONE = 3;
// What kills, bosses and gold picked up pay, on top of the missions' rewards. Heroic missions pay about fifteen times
// as much as normal ones, and the kills much less than that, so there the share is smaller.
constexpr int LOOT_PERCENT = 40;
constexpr int HEROIC_LOOT_PERCENT = 20;
constexpr int SUIT_PARTS = 4;
// He does not change to a gun that is only slightly better.
constexpr float WORTH_A_NEW_GUN = 1.15f;

UserState& Profile() { return GameApp::GetInstance().GetUserState(); }

bool IsAutomatic(const Weapon& weapon) {
    using enum WeaponType;
    return Contains(std::array{AssaultRifle, LaserRifle, MachineGun}, weapon.GetWeaponType());
}

float HitPointsOf(const Armor& piece) {
    for (const Skill& skill : piece.GetSkillGroup().GetSkills()) {
        if (skill.skillType == SkillsType::HP_BOOTH) return skill.data;
    }
    return 0;
}

class Shopper {
public:
    Shopper() {
        for (int part = 0; part < SUIT_PARTS; ++part) mSuit[part] = Profile().GetArmor(part, 1);
    }

    void Clear(const LevelID& level) {
        for (int slot = 0; slot < MISSIONS_DONE; ++slot) {
            const Ref<Mission> mission =
                MissionManager::GetInstance().GetMission(level.StageID, level.SubStageID, slot, level.Difficult);
            const int loot = level.Difficult == EDifficultMode::HEROIC ? HEROIC_LOOT_PERCENT : LOOT_PERCENT;
            const int pay = mission ? mission->GetRewardCash(level.Difficult) * (100 + loot) / 100 : 0;
            mGunMoney += pay / 2;
            mArmourMoney += pay / 2;
        }
        BuyGun(level);
        for (Ref<Armor>& worn : mSuit) BuyArmour(worn, level);
    }

    void Dress() const {
        GiveWeapon(mGun->GetGunID(), mLevel);
        for (const Ref<Armor>& piece : mSuit) {
            piece->AssignLevel(1);
            Profile().ChangeAvatar(piece->GetArmorType(), piece->GetArmorID());
        }
    }

private:
    static float Firepower(const Weapon& gun, int level) { return gun.GetDamageByLevel(level) / gun.AttackFrequency(); }

    // He saves up for the best gun on sale, at a level that beats his own, and only then upgrades.
    void BuyGun(const LevelID& cleared) {
        Ref<Weapon> wanted = mGun;
        for (const auto& [id, gun] : Profile().GetWeapons()) {
            const bool onSale = IsAutomatic(*gun) && gun->Mithril() == 0 && gun->UnlockLevel <= cleared;
            if (onSale && Firepower(*gun, 1) > Firepower(*wanted, 1) * WORTH_A_NEW_GUN) wanted = *gun;
        }
        if (wanted != mGun) {
            int level = 1;
            while (level < Global::MAX_LEVEL_WEAPONW && Firepower(*wanted, level) < Firepower(*mGun, mLevel)) ++level;
            if (!Spend(wanted->Price() + wanted->GetUpgradePriceToLevel(1, level))) return;
            mGun = wanted;
            mLevel = level;
        }
        while (mLevel < Global::MAX_LEVEL_WEAPONW && Spend(mGun->GetDamageUpgradePrice(mLevel))) ++mLevel;
    }

    bool Spend(int price) {
        if (price > mGunMoney) return false;
        mGunMoney -= price;
        return true;
    }

    void BuyArmour(Ref<Armor>& worn, const LevelID& cleared) {
        Ref<Armor> best = worn;
        for (const auto& piece : At(Profile().GetArmor(), worn->GetArmorType())) {
            const bool onSale = piece->Mithril == 0 && piece->UnlockLevel <= cleared && piece->Price <= mArmourMoney;
            if (onSale && HitPointsOf(*piece) > HitPointsOf(*best)) best = *piece;
        }
        if (best != worn) mArmourMoney -= best->Price;
        worn = best;
    }

    Ref<Weapon> mGun = Profile().GetWeaponById(1);
    int mLevel = 1;
    std::array<Ref<Armor>, SUIT_PARTS> mSuit;
    int mGunMoney = Profile().GetCash();
    int mArmourMoney = 0;
};

// gear par STAGE SUB [heroic]
void Gear(const ScriptLine& line) {
    if (line.Word(0) != "par") throw ScriptFailure("the only gear is `par`");
    ReachProfile();
    const LevelID next{line.Rest(3) == "heroic" ? EDifficultMode::HEROIC : EDifficultMode::NORMAL,
                       static_cast<uint8_t>(line.Integer(1) - 1),
                       static_cast<uint8_t>(std::min(line.Integer(2), Global::BOSS_SUB_STAGE_ID + 0))};
    Shopper shopper;
    for (const EDifficultMode mode : {EDifficultMode::NORMAL, EDifficultMode::HEROIC}) {
        for (uint8_t stage = 0; stage < Global::TOTAL_STAGE; ++stage) {
            for (uint8_t subStage = 1; subStage < Global::TOTAL_SUB_STAGE; ++subStage) {
                if (const LevelID level{mode, stage, subStage}; level < next) shopper.Clear(level);
            }
        }
    }
    shopper.Dress();
}

std::string Dps() {
    const Ref<Weapon> gun = Profile().bInit ? Profile().GetWeaponInBag(0) : nullptr;
    return std::to_string(gun ? ToInt(gun->Dps()) : 0);
}

}  // namespace

ZY_SCRIPT_WORD("gear", Gear);
ZY_SCRIPT_KEY("dps", Dps);

}  // namespace zy
