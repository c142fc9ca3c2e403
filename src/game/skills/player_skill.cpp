/*
 * Builds a player's skill totals from a loadout and answers questions about them. init wipes the
 * old state, lets armour, items, perks, companion and armour set add their skills, and then runs
 * the equipment trigger. A triggered skill stands in three lists at once, the full one and one for
 * each kind of trigger, and they must stay in step. Plain skills go into the totals, and some
 * changes are passed on to the bound player at once.
 */
#include "game/skills/player_skill.h"

#include "base/log.h"
#include "base/text.h"
#include "game/companions/zy_void_savedata.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/player/player.h"
#include "game/profile/user_state.h"
#include "game/skills/advanced_skill.h"
#include "game/skills/armor.h"
#include "game/skills/armor_set.h"
#include "game/skills/item.h"
#include "game/skills/player_special_skill.h"
#include "game/skills/pvp_skill_manager.h"

namespace zy {

namespace {

void TakeOnPerksAndKillStreaks(PlayerSkill& totals, const OnlineCustomizeData& loadout, const PvpSkillManager& all) {
    for (const int id : loadout.mPvpSkillIdArray) {
        // Ids that the manager does not know are skipped.
        if (const Ref<PvpSkill> perk = all.GetPerkById(id)) perk->TakeOn(totals);
    }
    for (const int id : loadout.mAwardSkillIdArray) {
        if (const Ref<PvpSkill> killStreak = all.GetKillStreakById(id)) killStreak->TakeOn(totals);
    }
}

}  // namespace

PlayerSkill::PlayerSkill() = default;
PlayerSkill::~PlayerSkill() = default;

std::unique_ptr<PlayerSkill> PlayerSkill::ForForeignLoadout(const OnlineCustomizeData& loadout) {
    // A temporary profile supplies the armour objects, so that TakeOnArmor works as it does for
    // the real player without touching that player's profile.
    UserState stranger;
    const UserState::Levels pieces(Global::TOTAL_ARMOR_NUM);
    stranger.InitArmors(pieces, pieces, pieces, pieces, UserState::Levels(Global::TOTAL_ARMOR_BAG_NUM));

    // The totals share the skills that they are given, and so keep them when the stranger is gone.
    auto totals = std::make_unique<PlayerSkill>();
    totals->TakeOnArmor(loadout, stranger);
    TakeOnPerksAndKillStreaks(*totals, loadout, stranger.GetPvpSkillManager());
    // TakeOnArmor must have run, because it tells the set which pieces are worn. No player is
    // bound to these totals, so adding skills refreshes nobody.
    stranger.mCurrentArmorSet->InitArmorSet(*totals);
    return totals;
}

void PlayerSkill::CreateSkills() { skills = {}; }

void PlayerSkill::Clear() {
    // The loop runs over a copy, because switching a skill off may change the list. The numeric
    // totals are left alone; init resets them separately.
    for (const auto& skill : SkillList(advancedSkillList)) skill->Inactive();
    advancedSkillList.clear();
    OnTriggerCheckList.clear();
    OffTriggerCheckList.clear();
}

void PlayerSkill::init(const OnlineCustomizeData& currentCustomize, UserState& userState) {
    // Skills are switched off before the totals are zeroed. The other way round, anything they
    // take back would be subtracted from the fresh zeros.
    Clear();
    CreateSkills();
    specialSkillList.clear();
    liteSpecialSkillList.clear();

    TakeOnArmor(currentCustomize, userState);
    TakeOnItems(currentCustomize, userState);
    TakeOnPvpSkills(currentCustomize, userState);
    if (const Ref<ZyVoidSavedata> companion = userState.GetZyVoidById(currentCustomize.mZyVoidId)) {
        companion->TakeOn(*this);
    }
    userState.mCurrentArmorSet->InitArmorSet(*this);

    // Server reports stay off until SetPlayer is called again and decides anew.
    needSendServerPlayerSkillCheck = false;
    lastSkillType = ELastSkillType::NONE;
    lastZyVoidState = EZyVoidStateID::IDLE;
    lastActiveSkillId = 0;
    LastTriggerEnemyKills = 0;
    // This comes last, when all the skills that it may switch on are bound.
    PlayerEquipmentTrigger(userState);
}

void PlayerSkill::TakeOnArmor(const OnlineCustomizeData& loadout, UserState& userState) {
    // Both start at zero, so a part without armour adds no element or suit.
    ArmorSet::Pieces elements{};
    ArmorSet::Pieces suits{};
    for (int part = 0; part < Count(loadout.mAvatarIdArray); ++part) {
        const Ref<Armor> armor = userState.GetArmor(part, loadout.mAvatarIdArray[part]);
        if (!armor) continue;
        armor->TakeOn(*this);
        // Parts beyond the set's size give their own skills but do not count towards a set.
        if (!HasIndex(elements, part)) continue;
        elements[part] = armor->SetElement;
        suits[part] = armor->SuitId;
    }
    userState.mCurrentArmorSet->SetElementSets(elements, suits);
}

void PlayerSkill::TakeOnItems(const OnlineCustomizeData& loadout, UserState& userState) {
    for (const int id : loadout.mItemIdArray) {
        const Ref<Item> item = userState.GetItemById(id);
        if (item && item->GetCount() > 0) item->TakeOn(*this);
    }
    // Flasks do not depend on the loadout: every one in the profile's flask list is taken on, but
    // only in a battle scene.
    if (userState.GetFlaskItemList().empty() || !GameApp::GetInstance().IsInGameScene()) return;
    for (const Ref<Item>& flask : userState.GetFlaskItemList()) flask->TakeOn(*this);
}

void PlayerSkill::TakeOnPvpSkills(const OnlineCustomizeData& loadout, UserState& userState) {
    const PvpSkillManager& all = userState.GetPvpSkillManager();
    TakeOnPerksAndKillStreaks(*this, loadout, all);
    if (!loadout.IsPvp) return;
    // Prestige bonuses add up: at prestige 3 the bonuses of 0, 1, 2 and 3 are all taken on, where
    // they have a skill.
    for (int prestige = 0; prestige <= userState.GetOnlinePlayer().GetPrestige(); ++prestige) {
        const Ref<PrestigeSkill> bonus = all.GetPrestigeSkillById(prestige);
        if (bonus && bonus->GetHasSkill()) bonus->TakeOn(*this);
    }
}

void PlayerSkill::SetPlayer(Ref<Player> newPlayer) {
    // Binding the same player again keeps the movement timers; a different player starts from
    // zero.
    if (player != newPlayer) {
        mIsUpdateIsMovingEnable = false;
        mMovingTime = mStandTime = 0;
    }
    player = newPlayer;
    needSendServerPlayerSkillCheck =
        player && player->IsLocal() && GameApp::GetInstance().GetGameMode().IsMultiPlayer();
}

Ref<Player> PlayerSkill::GetPlayer() const { return player; }

void PlayerSkill::AddSkill(const Skill& skill) {
    // The total changes first, so that the player's recalculation already sees the new value.
    skills.Add(skill);
    CheckSkillModified(skill, true);
}

void PlayerSkill::RemoveSkill(const Skill& skill) {
    skills.Remove(skill);
    CheckSkillModified(skill, false);
}

void PlayerSkill::AddSkills(const std::vector<Skill>& list) {
    for (const Skill& skill : list) AddSkill(skill);
}

void PlayerSkill::RemoveSkills(const std::vector<Skill>& list) {
    for (const Skill& skill : list) RemoveSkill(skill);
}

void PlayerSkill::CheckSkillModified(const Skill& skill, bool adding) {
    if (!player) return;
    // The skill holds a percentage and the player takes a share: 15 is passed as 0.15.
    if (skill.skillType == SkillsType::HP_UP_RATE) player->RecalculateMaxHp(adding, skill.data / 100);
    if (skill.skillType == SkillsType::SHOOT_SPEED) player->ResetAllWeaponAttackFrenquency();
}

void PlayerSkill::AddAdvancedSkill(const std::shared_ptr<AdvancedSkill>& skill) {
    advancedSkillList.push_back(skill);
    OnTriggerCheckList[skill->GetOnTriggerType()].push_back(skill);
    OffTriggerCheckList[skill->GetOffTriggerType()].push_back(skill);
    // No event ever fires for ALWAYS, so it is switched on here, after the skill is in all three
    // lists.
    if (skill->GetOnTriggerType() == EOnTriggerType::ALWAYS) skill->Active();
}

void PlayerSkill::RemoveAdvancedSkill(const std::shared_ptr<AdvancedSkill>& skill) {
    // The argument must not refer to an element of advancedSkillList itself: this erase would move
    // or destroy it before the next lines use it.
    std::erase(advancedSkillList, skill);
    std::erase(OnTriggerCheckList[skill->GetOnTriggerType()], skill);
    std::erase(OffTriggerCheckList[skill->GetOffTriggerType()], skill);
    skill->Remove();
}

Ref<AdvancedSkill> PlayerSkill::GetAdvancedSkill(int id) const {
    for (const auto& skill : advancedSkillList) {
        if (skill->GetExternalId() == id) return skill.get();
    }
    return nullptr;
}

Ref<AdvancedSkill> PlayerSkill::AdoptSkill(int id, const std::string& source) {
    SkillGroup group(source);
    group.InitSkillInfo(id);
    group.InitToPlayerSkill(*this);
    // The group ends with this call, but its skills live on because the lists share them.
    return group.GetFirstAdvancedSkill();
}

void PlayerSkill::AddSpecialSkill(const std::shared_ptr<PlayerSpecialSkill>& special) {
    if (!Contains(specialSkillList, special)) specialSkillList.push_back(special);
}

void PlayerSkill::RemoveSpecialSkill(const std::shared_ptr<PlayerSpecialSkill>& special) {
    // Only a special that was really listed is told to stop, so removing it twice has no further
    // effect.
    if (std::erase(specialSkillList, special) > 0) special->OnInactive();
}

void PlayerSkill::AddLiteSpecialSkill(const std::shared_ptr<LiteSpecialSkill>& lite) {
    if (!Contains(liteSpecialSkillList, lite)) liteSpecialSkillList.push_back(lite);
}

void PlayerSkill::RemoveLiteSpecialSkill(const std::shared_ptr<LiteSpecialSkill>& lite) {
    std::erase(liteSpecialSkillList, lite);
}

float PlayerSkill::GetDamageBoothDependsOnState(const GameUnit& unit) const {
    float percent = 0;
    for (const auto& lite : liteSpecialSkillList) {
        if (lite->type == ESpecialSkillType::EXECUTIONER) {
            // Multiplied out, so that a target at exactly the threshold counts whatever the rounding.
            if (100.0 * unit.Hp() <= static_cast<double>(lite->parameter1) * unit.MaxHp()) percent += lite->parameter2;
        } else if (lite->type == ESpecialSkillType::MODE_PLAYER_STATE) {
            const auto* enemy = dynamic_cast<const Enemy*>(&unit);
            // Only enemies can count as shielded here; other units are passed over.
            if (!enemy || !enemy->inShield()) continue;
            percent += lite->parameter2;
            Log(FloatText(percent));
        }
    }
    // The sum is a percentage and the caller gets a share: 30 becomes 0.3.
    return percent / 100;
}

int PlayerSkill::GetSpecialSkillDamage(ESpecialSkillType type) const {
    using enum ESpecialSkillType;
    if (!player || (type != MINE && type != IMPACT_WAVE && type != HOOK)) return 0;
    float factor = 0;
    for (const auto& lite : liteSpecialSkillList) {
        // The last matching skill decides, without adding up. With none the factor stays 0 and so
        // does the damage; a factor of 1.5 at 200 damage per second gives 300.
        if (lite->type == type) factor = lite->parameter1;
    }
    return ToInt(player->GetCurrentDps() * factor);
}

float PlayerSkill::GetHealValue() const {
    const SkillList list = SkillsOf(EOnTriggerType::HP_RATE);
    // Only the first HP_RATE skill counts. Its second trigger value is a percentage, so 35 gives
    // 0.35, and the skill must have at least two values.
    return list.empty() ? 0 : list.front()->GetOnTriggerValues()[1] / 100;
}

std::string PlayerSkill::ToString() const {
    std::string text;
    for (int slot = 0; slot < SkillTotals::SLOT_COUNT; ++slot) {
        text += Skill::TypeName(static_cast<SkillsType>(slot)) + ":" + FloatText(skills.Slot(slot)) + "   ";
    }
    return text;
}

std::string PlayerSkill::GetInfoString() const {
    std::string text = "player skill : ";
    for (int slot = 0; slot < SkillTotals::SLOT_COUNT; ++slot) {
        // Unlike ToString, this leaves out the types whose total is zero.
        if (skills.Slot(slot) == 0) continue;
        text += "[ " + Skill::TypeName(static_cast<SkillsType>(slot)) + " : " + FloatText(skills.Slot(slot)) + " ] ";
    }
    text += "\n";
    for (const auto& skill : advancedSkillList) text += "< " + skill->GetInfoString() + " > \n";
    return text;
}

}  // namespace zy
