// What the player owns, and the loadouts made of it.
#include "game/profile/user_state.h"

#include "base/log.h"
#include "game/companions/zy_void_savedata.h"
#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/profile/achievement_state.h"
#include "game/profile/counting.h"
#include "game/skills/armor.h"
#include "game/skills/armor_set.h"
#include "game/skills/item.h"
#include "game/skills/player_skill.h"
#include "game/skills/pvp_skill_manager.h"
#include "game/weapons/weapon.h"
#include "game/weapons/weapon_factory.h"
#include "game/weapons/weapon_upgrade.h"

namespace zy {

namespace {

// Builds the pieces of one body part in id order. The position in the vector is the armor id minus
// one, and GetArmor depends on that.
std::vector<std::shared_ptr<Armor>> MakeArmors(BodyType part, const UserState::Levels& levels,
                                               const UserState::Versions& versions) {
    std::vector<std::shared_ptr<Armor>> pieces;
    for (int i = 0; i < Count(levels); ++i) {
        // Ids start at 1, so levels[0] belongs to armor 1. The reference stays good while the
        // vector grows, because the armor lives behind a shared pointer.
        Armor& armor = *pieces.emplace_back(std::make_shared<Armor>(part, i + 1));
        armor.LoadConfig(Armor::RowOf(part, i + 1));
        armor.SetLevel(levels[i]);
        // The version list may be shorter than the level list; pieces beyond its end keep the
        // version they were built with.
        if (HasIndex(versions, i)) armor.SetBuyVer(versions[i]);
    }
    return pieces;
}

void Swap(Ref<PvpSkill> oldSkill, Ref<PvpSkill> newSkill, PlayerSkill& totals) {
    // Putting on the skill that is already worn must not take it off and apply it again. Two null
    // skills also end here.
    if (oldSkill == newSkill) return;
    // The old skill goes before the new one is added, so the two never count together. Either may
    // be null, which makes this a plain removal or a plain addition.
    if (oldSkill) oldSkill->TakeOff();
    if (newSkill) newSkill->TakeOn(totals);
}

// Uses find so that asking about an unknown id reads as false without adding an entry to the map.
bool FlagOf(const std::map<int, bool>& flags, int id) {
    const auto found = flags.find(id);
    return found != flags.end() && found->second;
}

}  // namespace

void UserState::InitWeapons(const Levels& levels, const std::vector<Versions>& buyVersions) {
    mWeaponUpgrade->LoadConfig();
    weaponList.clear();
    for (int row = 0; row < Count(levels); ++row) {
        const std::shared_ptr<Weapon> weapon = WeaponFactory::GetInstance().CreateWeapon(row);
        // A row for which the factory makes no weapon is skipped. The row number still advances,
        // so later weapons keep their own levels and versions.
        if (!weapon) continue;
        weapon->LoadConfig(levels[row]);
        weapon->SetLevel(levels[row]);
        if (HasIndex(buyVersions, row) && !buyVersions[row].empty()) weapon->SetBuyVer(buyVersions[row]);
        // The key is the gun id, not the row. If two rows gave the same id, the later weapon would
        // replace the earlier one.
        weaponList[weapon->GunID] = weapon;
    }
}

Ref<Weapon> UserState::GetWeaponById(int gunId) const {
    const auto found = weaponList.find(gunId);
    return found == weaponList.end() ? nullptr : found->second.get();
}

// Owned weapons below the top level count, whatever the player can afford; CheapestWeaponUpgrade
// uses the same test and adds the price.
bool UserState::HaveWeaponToUpgrade() const {
    for (const auto& [id, weapon] : weaponList) {
        if (IsOwnedLevel(weapon->Level()) && weapon->Level() < Global::MAX_LEVEL_WEAPONW) return true;
    }
    return false;
}

std::optional<int> UserState::CheapestWeaponUpgrade() const {
    // Stays empty when nothing can be upgraded, which keeps that case apart from a price of 0.
    std::optional<int> least;
    for (const auto& [id, weapon] : weaponList) {
        if (!IsOwnedLevel(weapon->Level()) || weapon->Level() >= Global::MAX_LEVEL_WEAPONW) continue;
        const int price = weapon->GetDamageUpgradePrice();
        if (!least || price < *least) least = price;
    }
    return least;
}

void UserState::InitArmors(const Levels& heads, const Levels& bodies, const Levels& arms, const Levels& feet,
                           const Levels& bags, const Versions& headVersions, const Versions& bodyVersions,
                           const Versions& armVersions, const Versions& footVersions, const Versions& bagVersions) {
    // The order of the five lists has to follow the values of BodyType, because GetArmor uses the
    // body part as an index into armorList.
    armorList = {MakeArmors(BodyType::Head, heads, headVersions), MakeArmors(BodyType::Body, bodies, bodyVersions),
                 MakeArmors(BodyType::Arm, arms, armVersions), MakeArmors(BodyType::Foot, feet, footVersions),
                 MakeArmors(BodyType::Bag, bags, bagVersions)};
}

Ref<Armor> UserState::GetArmor(BodyType part, int armorId) const { return GetArmor(static_cast<int>(part), armorId); }

Ref<Armor> UserState::GetArmor(int part, int armorId) const {
    // Armor ids count from 1: id 3 is element 2, and id 0 becomes index -1, which has to fail the
    // check. Callers get null for a part or id that does not exist.
    if (!HasIndex(armorList, part) || !HasIndex(armorList[part], armorId - 1)) return nullptr;
    return armorList[part][armorId - 1].get();
}

Ref<Armor> UserState::GetArmorByUniqueID(int uniqueId) const {
    for (const auto& pieces : armorList) {
        for (const auto& armor : pieces) {
            if (armor->GetUniqueID() == uniqueId) return armor.get();
        }
    }
    return nullptr;
}

int UserState::GetBestAvatarIndex() const {
    // The result is an index, one less than the armor id: owning pieces 1 and 4 gives 3. Owning
    // nothing gives 0, the same as owning only piece 1. Bags are left out.
    int best = 0;
    for (const auto& pieces : armorList) {
        for (const auto& armor : pieces) {
            if (armor->GetArmorType() != BodyType::Bag && armor->IsOwned())
                best = std::max(best, armor->GetArmorID() - 1);
        }
    }
    return best;
}

void UserState::InitItems(const Levels& counts) {
    mItems.clear();
    // The flasks refer to items owned by mItems, so both lists have to be emptied together.
    mFlasks.clear();
    for (int row = 0; row < Count(counts); ++row) {
        auto item = std::make_shared<Item>();
        item->LoadConfig(row);
        item->SetCount(counts[row]);
        mItems[item->GetItemID()] = item;
    }
}

Ref<Item> UserState::GetItemById(int itemId) const {
    const auto found = mItems.find(itemId);
    return found == mItems.end() ? nullptr : found->second.get();
}

// Goes from a skill back to the item that carries it; the first match wins and null means there is
// none.
Ref<Item> UserState::GetItemBySkill(int skillId) const {
    for (const auto& [id, item] : mItems) {
        if (item->GetExternalId() == skillId) return item.get();
    }
    return nullptr;
}

void UserState::UseFlaskItems(bool isCoop) {
    // One kind of booster is pointless in each mode: co-op passes over EXP_BOOTH, other games pass
    // over MONEY_BOOTH. A flask passed over is not used up.
    const SkillsType useless = isCoop ? SkillsType::EXP_BOOTH : SkillsType::MONEY_BOOTH;
    // The list is rebuilt on each call, so it names only the flasks that the latest call used.
    mFlasks.clear();
    for (const auto& [id, item] : mItems) {
        if (item->GetItemType() != Item::ItemType::Flask || item->GetCount() < 1) continue;
        if (item->GetFlaskSkillsType() == useless) continue;
        item->Use(1);
        mFlasks.emplace_back(item.get());
        Achievement->AddItemUsed(id);
    }
}

int UserState::GetCurrentCustomizeDataID() const {
    // The stored id is also set by co-op loadouts, so outside versus mode -1 is given instead of a
    // number that means nothing there.
    return GameApp::GetInstance().GetGameMode().IsVSMode() ? mCurrentCustomizeId : -1;
}

void UserState::InitCurrentCustomize(const OnlineCustomizeData& loadout) {
    mCoopCustomize = loadout;
    // The loadout passed in may carry the versus flag; the stored co-op copy must not, because
    // saving and loading copy the whole structure.
    mCoopCustomize.IsPvp = false;
    LoadCurrentCustomize(true, 0);
}

void UserState::SetCoopCustomize(const OnlineCustomizeData& loadout) { InitCurrentCustomize(loadout); }

void UserState::LoadCurrentCustomize(bool isCoop, int versusId) {
    // An unknown versus id falls back to the co-op loadout, yet the result is still marked as
    // versus below.
    const OnlineCustomizeData* versus = isCoop ? nullptr : mOnlinePlayer.GetOnlineCustomizeById(versusId);
    // This is a copy. Changes made to the current loadout reach the stored one only through
    // SaveCurrentCustomize.
    mCurrentCustomize = versus ? *versus : mCoopCustomize;
    mCurrentCustomize.IsPvp = !isCoop;
    mCurrentCustomizeId = versusId;
    // Runs last because it works from the finished current loadout, including the versus flag.
    playerSkill->init(mCurrentCustomize, *this);
}

void UserState::SaveCurrentCustomize(bool isCoop, int versusId) {
    // Pass the same mode and id that were loaded, since the whole structure is overwritten, its
    // IsPvp flag included. An unknown versus id saves nothing.
    if (OnlineCustomizeData* stored = isCoop ? &mCoopCustomize : mOnlinePlayer.GetOnlineCustomizeById(versusId)) {
        *stored = mCurrentCustomize;
    }
}

void UserState::SetOnlineCustomizeUserStateInfo(const OnlineCustomizeData& loadout) {
    // Id 0 means no companion, as it does in GetZyVoidById, so it must not become an entry in the
    // list.
    if (loadout.zyVoidData.id == 0) return Log("The loadout brings no companion");
    zyVoidList[loadout.zyVoidData.id] = std::make_shared<ZyVoidSavedata>(loadout.zyVoidData);
}

void UserState::EquippedWeaponUnlockPatch() {
    for (const int id : mCoopCustomize.mWeaponIdArray) {
        const Ref<Weapon> weapon = GetWeaponById(id);
        // A slot is fine when its id names no weapon, when the weapon is owned, or when
        // EquippedUnlockPatch returns true for it. That call is reached only for weapons that
        // exist and are not owned.
        if (!weapon || IsOwnedLevel(weapon->Level()) || weapon->EquippedUnlockPatch()) continue;
        // One failing weapon resets all slots to those of a default loadout, not just its own.
        mCoopCustomize.mWeaponIdArray = OnlineCustomizeData().mWeaponIdArray;
        if (!mCurrentCustomize.IsPvp) mCurrentCustomize.mWeaponIdArray = mCoopCustomize.mWeaponIdArray;
        // The loop has to end here, because the array it walks was just replaced.
        return;
    }
}

// A stored loadout may name things that do not exist; a battle cannot start with those.
void UserState::RepairLoadout(OnlineCustomizeData& loadout) const {
    // Unknown armor falls back to piece 1, since each part needs something to wear; items and
    // weapons below can be empty and fall back to 0.
    for (int part = 0; part < Count(loadout.mAvatarIdArray); ++part) {
        if (!GetArmor(part, loadout.mAvatarIdArray[part])) loadout.mAvatarIdArray[part] = 1;
    }
    for (int16_t& id : loadout.mItemIdArray) {
        if (!GetItemById(id)) id = 0;
    }
    for (int16_t& id : loadout.mWeaponIdArray) {
        if (!GetWeaponById(id)) id = 0;
    }
    // Comes after the weapon loop so that it judges the cleaned ids. If the first weapon is not
    // among them, gun 1 goes into the first slot.
    if (!Contains(loadout.mWeaponIdArray, loadout.GetFirstWeaponID())) loadout.mWeaponIdArray[0] = 1;
}

void UserState::SetAvatar(BodyType part, int armorId) {
    if (At(mCurrentCustomize.mAvatarIdArray, part) != armorId) ChangeAvatar(part, armorId);
}

void UserState::SetAvatar(const std::vector<int16_t>& armorIds) {
    // Ids beyond the known body parts are ignored, and a shorter list leaves the remaining parts
    // as they are.
    const int parts = std::min(Count(armorIds), Global::AVATAR_PART_NUM);
    for (int part = 0; part < parts; ++part) SetAvatar(static_cast<BodyType>(part), armorIds[part]);
}

void UserState::ChangeAvatar(BodyType part, int armorId) {
    const Ref<Armor> newPiece = GetArmor(part, armorId);
    // Checked before anything is taken off, so an unknown id leaves the player dressed as before.
    if (!newPiece) return;
    int16_t& worn = At(mCurrentCustomize.mAvatarIdArray, part);
    // The old piece is found through the worn id, so this has to happen before that id is
    // overwritten.
    if (const Ref<Armor> oldPiece = GetArmor(part, worn)) oldPiece->TakeOff();
    worn = armorId;
    newPiece->TakeOn(*playerSkill);
    mCurrentArmorSet->SetArmorElement(part, newPiece->SetElement, newPiece->SuitId, *playerSkill);
    // Triggered once the new piece and its set are both in place, so that it sees the complete
    // outfit.
    playerSkill->PlayerEquipmentTrigger(*this);
}

std::vector<int16_t> UserState::GetBattleWeaponIDs() const {
    // A trial weapon stands in for the whole loadout: the battle then has exactly one weapon, in
    // slot 0.
    if (TrialWeapon()) return {static_cast<int16_t>(mTrialWeaponID)};
    return mCurrentCustomize.mWeaponIdArray;
}

std::vector<Ref<Weapon>> UserState::GetBattleWeapons() const {
    std::vector<Ref<Weapon>> weapons;
    for (const int id : GetBattleWeaponIDs()) {
        // Ids without a weapon are dropped, so positions here can differ from bag slots. If 0
        // names no gun, the ids {5, 0, 7} put gun 7 at index 1, while GetWeaponInBag finds it at
        // 2.
        if (const Ref<Weapon> weapon = GetWeaponById(id)) weapons.push_back(weapon);
    }
    return weapons;
}

Ref<Weapon> UserState::GetWeaponInBag(int bagIndex) const {
    const std::vector<int16_t> ids = GetBattleWeaponIDs();
    return HasIndex(ids, bagIndex) ? GetWeaponById(ids[bagIndex]) : nullptr;
}

int UserState::GetWeaponBagIndex(const Weapon& weapon) const {
    // A weapon that is not carried gives 0, the same as the weapon in the first slot, so the
    // result does not tell whether it is carried.
    return std::max(IndexOf(GetBattleWeaponIDs(), weapon.GunID), 0);
}

void UserState::SetBattleWeaponID(int slot, int gunId) {
    // A slot outside the loadout is ignored. The gun id is stored unchecked, so an unknown one
    // shows up later as a null weapon.
    if (HasIndex(mCurrentCustomize.mWeaponIdArray, slot)) mCurrentCustomize.mWeaponIdArray[slot] = gunId;
}

void UserState::SetBattleWeaponID(const std::vector<uint8_t>& gunIds) {
    for (int slot = 0; slot < Count(gunIds); ++slot) SetBattleWeaponID(slot, gunIds[slot]);
}

void UserState::SetBattleItemID(int slot, int itemId) {
    if (HasIndex(mCurrentCustomize.mItemIdArray, slot)) mCurrentCustomize.mItemIdArray[slot] = itemId;
}

// A slot is empty when its id names no item or when none of that item are left.
int UserState::GetNullItemNum() const {
    int empty = 0;
    for (const int id : mCurrentCustomize.mItemIdArray) {
        const Ref<Item> item = GetItemById(id);
        if (!item || item->GetCount() == 0) ++empty;
    }
    return empty;
}

// Moves only the effects on the player's totals; the ids stored in the loadout are not changed
// here.
void UserState::ChangePerk(int oldId, int newId) {
    Swap(mPvpSkillManager->GetPerkById(oldId), mPvpSkillManager->GetPerkById(newId), *playerSkill);
}

void UserState::ChangeKillStreak(int oldId, int newId) {
    Swap(mPvpSkillManager->GetKillStreakById(oldId), mPvpSkillManager->GetKillStreakById(newId), *playerSkill);
}

int UserState::GetLowestPrestigeForPerk(int slot) const {
    const GameDataTable& sizes = GetSheet(DataFileName::PVP_SKILL, DataSheetName::PVP_SKILL_PERK_SIZE);
    for (int prestige = 0; prestige < sizes.Count() - 1; ++prestige) {
        // Rows are prestige levels and column 1 holds the number of slots. Slots count from 0, so
        // the size must be greater than the slot: with sizes 1, 1, 2, 3, slot 1 opens at prestige
        // 2.
        if (sizes.GetInt(prestige, 1) > slot) return prestige;
    }
    return 0;
}

Ref<ZyVoidSavedata> UserState::GetZyVoidById(int id) const { return id == 0 ? nullptr : zyVoidList.Get(id).get(); }

void UserState::ChangeEquipedZyVoid(int id) {
    Log("old zyVoid : {}", ZyVoidIdInUsing());
    Log("new zyVoid : {}", id);
    // Without this return, choosing the companion already in use would take it off and put it on
    // again.
    if (id == ZyVoidIdInUsing()) return;
    if (const Ref<ZyVoidSavedata> old = GetZyVoidById(ZyVoidIdInUsing())) old->TakeOff();
    if (const Ref<ZyVoidSavedata> companion = GetZyVoidById(id)) companion->TakeOn(*playerSkill);
    // Set last, because the lookup of the old companion above still needs the previous id. Id 0 or
    // an unknown id leaves the player with no companion's effects.
    SetZyVoidIdInUsing(id);
}

void UserState::AddNewZyVoid(int id, std::shared_ptr<ZyVoidSavedata> companion) {
    Log("new zyVoid id : {}", id);
    // An id already in the list keeps its companion: the new one is dropped and no achievement is
    // checked.
    if (zyVoidList.Contains(id)) return Log("BIG ERROR");
    zyVoidList.Add(id, std::move(companion));
    Achievement->CheckAchievement_OneVoid();
    Achievement->CheckAchievement_GoodEquipment();
}

void UserState::ResolveZyVoid(int id) {
    // Must come before the removal, since taking off a companion's effects needs to find it in the
    // list.
    if (id == ZyVoidIdInUsing()) ChangeEquipedZyVoid(0);
    zyVoidList.Remove(id);
}

void UserState::ClearAllZyVoidData() {
    // Taken off first for the same reason as in ResolveZyVoid.
    ChangeEquipedZyVoid(0);
    zyVoidList.Clear();
    zyVoidMaterialList.Clear();
}

int UserState::GetMaterialNumber(int materialId) const { return zyVoidMaterialList.Get(materialId); }

// Stores the new total; it does not add to the count already held.
void UserState::SetMaterialNumber(int materialId, int count) { zyVoidMaterialList[materialId] = count; }

bool UserState::GetMaterialIsNew(int materialId) const { return FlagOf(zyVoidMaterialIsNewList, materialId); }

void UserState::SetMaterialIsNew(int materialId, bool isNew) { zyVoidMaterialIsNewList[materialId] = isNew; }

bool UserState::GetMaterialWish(int materialId) const { return FlagOf(zyVoidMaterialWishList, materialId); }

void UserState::SetMaterialWish(int materialId, bool wished) { zyVoidMaterialWishList[materialId] = wished; }

}  // namespace zy
