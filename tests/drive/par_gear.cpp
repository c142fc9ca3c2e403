// What a player who never pays would own: he clears each level once with two of its side missions, and after each
// spends half of what it paid on an automatic gun and half on armour. What of it he has not spent when he comes to the
// level he holds as gold, to buy what the hub and the stock-up before a battle offer.
// He reads the loadout's set line: a whole suit, or two pairs of elements, whose bonus gives a skill to fire by hand is
// worth more to him than hit points alone. After each level he first picks, part by part, the piece with the most hit
// points that he can pay for. If the four give no skill button, he wears instead the outfit with the most hit points
// of those that give one, cost no more than he has put by (the pieces he already owns cost nothing), leave him no
// fewer hit points than he has on and no fewer than three quarters of those picked: so he keeps a suit rather than
// break it, and saves up for the next.
#include <optional>

#include "drive/battle_steps.h"
#include "drive/script.h"
#include "game/frame/game_app.h"
#include "game/missions/mission.h"
#include "game/missions/mission_manager.h"
#include "game/profile/user_state.h"
#include "game/skills/advanced_skill.h"
#include "game/skills/armor.h"
#include "game/skills/armor_set.h"
#include "game/skills/skill_triggers.h"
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
// For a skill button he gives up at most a quarter of the hit points that the pieces he could buy would give him.
constexpr float HIT_POINTS_KEPT_FOR_A_SKILL = 0.75f;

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

using Outfit = std::array<Ref<Armor>, SUIT_PARTS>;

class Shopper {
public:
    Shopper() {
        for (int part = 0; part < SUIT_PARTS; ++part) {
            mSuit[part] = Profile().GetArmor(part, 1);
            mOwned.push_back(mSuit[part]);
        }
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
        BuyArmour(level);
    }

    void Dress() const {
        GiveWeapon(mGun->GetGunID(), mLevel);
        for (const Ref<Armor>& piece : mOwned) piece->AssignLevel(1);
        for (const Ref<Armor>& piece : mSuit) Profile().ChangeAvatar(piece->GetArmorType(), piece->GetArmorID());
        Profile().SetCash(mGunMoney + mArmourMoney);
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

    bool Owns(const Ref<Armor>& piece) const { return Contains(mOwned, piece); }
    int PriceOf(const Ref<Armor>& piece) const { return Owns(piece) ? 0 : piece->Price; }

    static float HitPointsOf(const Outfit& outfit) {
        float total = 0;
        for (const Ref<Armor>& piece : outfit) total += zy::HitPointsOf(*piece);
        return total;
    }

    // Whether the bonus of the four pieces worn together has a skill that a button fires.
    bool GivesSkillButton(const Outfit& outfit) {
        ArmorSet::Pieces elements{}, suits{};
        for (int part = 0; part < SUIT_PARTS; ++part) {
            elements[part] = static_cast<uint8_t>(outfit[part]->SetElement);
            suits[part] = static_cast<uint8_t>(outfit[part]->SuitId);
        }
        const bool suit = ArmorSet::hasSuitBonus(suits);
        const int setId = suit ? suits[0] : ArmorSet::CalculateSetId(elements);
        const auto known = mButtonBySet.find({setId, suit});
        if (known != mButtonBySet.end()) return known->second;
        bool button = false;
        for (const auto& skill : mSets.GetSkillGropById(setId, suit).GetAdvancedSkills()) {
            button = button || skill->GetOnTriggerType() == EOnTriggerType::ACTIVE_SKILL;
        }
        mButtonBySet.emplace(std::pair{setId, suit}, button);
        return button;
    }

    void BuyArmour(const LevelID& cleared) {
        std::array<std::vector<Ref<Armor>>, SUIT_PARTS> choices;
        for (int part = 0; part < SUIT_PARTS; ++part) {
            for (const auto& piece : At(Profile().GetArmor(), mSuit[part]->GetArmorType())) {
                const bool onSale = piece->Mithril == 0 && piece->UnlockLevel <= cleared;
                if (onSale || Owns(*piece)) choices[part].push_back(*piece);
            }
        }
        const Outfit plain = StrongestPieces(choices);
        const Outfit chosen = GivesSkillButton(plain) ? plain : StrongestWithButton(choices, plain).value_or(plain);
        for (const Ref<Armor>& piece : chosen) Buy(piece);
        mSuit = chosen;
    }

    // Part by part, the piece with the most hit points that he can still pay for.
    Outfit StrongestPieces(const std::array<std::vector<Ref<Armor>>, SUIT_PARTS>& choices) const {
        Outfit outfit = mSuit;
        int money = mArmourMoney;
        for (int part = 0; part < SUIT_PARTS; ++part) {
            for (const Ref<Armor>& piece : choices[part]) {
                const bool affordable = PriceOf(piece) <= money;
                if (affordable && zy::HitPointsOf(*piece) > zy::HitPointsOf(*outfit[part])) outfit[part] = piece;
            }
            money -= PriceOf(outfit[part]);
        }
        return outfit;
    }

    // Of the outfits that give a skill button, that he can pay for all at once and that keep his hit points, the one
    // with the most of them, the cheapest of those.
    std::optional<Outfit> StrongestWithButton(const std::array<std::vector<Ref<Armor>>, SUIT_PARTS>& choices,
                                              const Outfit& plain) {
        const float least = std::max(HitPointsOf(mSuit), HitPointsOf(plain) * HIT_POINTS_KEPT_FOR_A_SKILL);
        std::optional<Outfit> best;
        float bestHitPoints = 0;
        int bestCost = 0;
        for (const Ref<Armor>& head : choices[0]) {
            for (const Ref<Armor>& body : choices[1]) {
                for (const Ref<Armor>& arm : choices[2]) {
                    for (const Ref<Armor>& foot : choices[3]) {
                        const Outfit outfit{head, body, arm, foot};
                        const int cost = PriceOf(head) + PriceOf(body) + PriceOf(arm) + PriceOf(foot);
                        const float hitPoints = HitPointsOf(outfit);
                        if (cost > mArmourMoney || hitPoints < least) continue;
                        const bool better =
                            !best || hitPoints > bestHitPoints || (hitPoints == bestHitPoints && cost < bestCost);
                        if (!better || !GivesSkillButton(outfit)) continue;
                        best = outfit;
                        bestHitPoints = hitPoints;
                        bestCost = cost;
                    }
                }
            }
        }
        return best;
    }

    void Buy(const Ref<Armor>& piece) {
        if (Owns(piece)) return;
        mArmourMoney -= piece->Price;
        mOwned.push_back(piece);
    }

    Ref<Weapon> mGun = Profile().GetWeaponById(1);
    int mLevel = 1;
    Outfit mSuit;
    std::vector<Ref<Armor>> mOwned;
    int mGunMoney = Profile().GetCash();
    int mArmourMoney = 0;
    ArmorSet mSets;
    std::map<std::pair<int, bool>, bool> mButtonBySet;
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
