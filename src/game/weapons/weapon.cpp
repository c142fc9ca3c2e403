// What a weapon knows before it is taken into battle: its row of the sheet, its level and its prices.
#include "game/weapons/weapon.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <mutex>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/assets/resources.h"
#include "game/frame/data_names.h"
#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/global.h"
#include "game/frame/localization_manager.h"
#include "game/menus/loadout/select_item_page_script.h"
#include "game/player/player.h"
#include "game/profile/achievement_state.h"
#include "game/profile/user_state.h"
#include "game/services/notification_manager.h"
#include "game/services/zy_json.h"
#include "game/skills/player_skill.h"
#include "game/skills/temp_player_skill.h"
#include "game/weapons/damage_skills.h"
#include "game/weapons/weapon_sheet.h"
#include "game/weapons/weapon_upgrade.h"

namespace zy {

namespace {

// One row of the lookup behind BoothType() and AccType(). Both use the numeric value of mSkillType
// as the index, so the rows must stay in the order of the enum. Row 0 answers SKILL_NONE for both.
struct FamilySkills {
    SkillsType damage;
    SkillsType speed;
};

// By Weapon::ESkillType.
constexpr std::array<FamilySkills, 7> FAMILY_SKILLS = {{
    {SkillsType::SKILL_NONE, SkillsType::SKILL_NONE},
    {SkillsType::ASSAULT_BOOTH, SkillsType::ASSAULT_ACC},
    {SkillsType::SHOTGUN_BOOTH, SkillsType::SHOTGUN_ACC},
    {SkillsType::RPG_BOOTH, SkillsType::RPG_ACC},
    {SkillsType::SWORD_BOOTH, SkillsType::SWORD_ACC},
    {SkillsType::SNIPER_BOOTH, SkillsType::SNIPER_ACC},
    {SkillsType::PISTOL_BOOTH, SkillsType::PISTOL_ACC},
}};

UserState& Profile() { return GameApp::GetInstance().GetUserState(); }

// The two equip states share the level field with real upgrade levels, so code that treats a level
// as a number of bought steps has to rule them out first.
bool IsOwnedLevel(int level) { return level != Global::EQUIP_STATE_LOCKED && level != Global::EQUIP_STATE_UNLOCKED; }

// Starts from SimpleDamage(), which is worked out from the level, so changes made to the damage
// field in battle don't reach the menus. The template lets PlayerSkill and TempPlayerSkill share
// one formula. The result is rounded up: 120.2 shows as 121.
template <class Skills>
float ShownDamage(const Weapon& weapon, const Skills& skills) {
    const float factor = AddDamageSkills(1, skills, weapon.damageType) + skills.GetSkill(SkillsType::FINAL_DAMAGE);
    return std::ceil(weapon.SimpleDamage() * factor);
}

// Throws std::out_of_range if the list is shorter than index. Text that doesn't start with a
// number is logged and gives 0, while "12a" is read as 12 without a complaint, because from_chars
// stops at the first character that doesn't fit.
int SkillIdAt(const std::vector<std::string>& ids, size_t index) {
    int id = 0;
    const std::string& text = ids.at(index);
    if (std::from_chars(text.data(), text.data() + text.size(), id).ec != std::errc()) {
        LogError("The weapon sheet names a skill that is no number: \"{}\"", text);
    }
    return id;
}

std::map<int, WeaponConfig> ReadWeaponConfigs() {
    std::map<int, WeaponConfig> configs;
    const GameDataTable* sheet = WeaponSheet::Find();
    for (int row = 0; sheet && row < sheet->Count() - 1; ++row) {
        // If two rows carry the same id, the later one replaces the earlier.
        configs[sheet->GetInt(row, WeaponSheet::ID)] = {static_cast<WeaponType>(sheet->GetInt(row, WeaponSheet::KIND)),
                                                        sheet->GetFloat(row, WeaponSheet::BULLET_SPEED),
                                                        sheet->GetFloat(row, WeaponSheet::BOMB_RANGE)};
    }
    return configs;
}

}  // namespace

const GameDataTable* WeaponSheet::Find() {
    return GameDataManager::GetInstance().GetGameDataTable(DataFileName::EQUIPMENT, DataSheetName::WEAPON);
}

// Row N describes the step from level N to N + 1. Both lists are cleared first, so a second load
// replaces the steps and doesn't append to them. Without the sheet they stay empty and the getters
// below return 0.
void WeaponUpgrade::LoadConfig() {
    constexpr int PRICE_COLUMN = 1;
    constexpr int DAMAGE_COLUMN = 2;
    price.clear();
    damage.clear();
    const GameDataTable* sheet =
        GameDataManager::GetInstance().GetGameDataTable(DataFileName::EQUIPMENT, DataSheetName::UPGRADES);
    for (int row = 0; sheet && row < sheet->Count() - 1; ++row) {
        price.push_back(sheet->GetInt(row, PRICE_COLUMN));
        damage.push_back(sheet->GetInt(row, DAMAGE_COLUMN));
    }
}

// A level outside the table gives 0, so a weapon with no further step gains no damage.
int WeaponUpgrade::GetDamage(int level) const { return level >= 0 && level < std::ssize(damage) ? damage[level] : 0; }

int WeaponUpgrade::GetPrice(int level) const { return level >= 0 && level < std::ssize(price) ? price[level] : 0; }

Weapon::Weapon() : BuyVer(Global::MAX_LEVEL_WEAPONW) {}

Weapon::~Weapon() = default;

// The sheet is read on the first call and kept. An empty result isn't treated as final: the next
// call reads again, so asking before the sheet is there does no lasting harm. The lock covers both
// filling and lookup, and the config is returned by value, so the caller holds nothing that
// depends on the lock. An unknown id gives a default WeaponConfig.
WeaponConfig Weapon::sGetWeaponConfigById(int weaponId) {
    static std::mutex syncLock;
    static std::map<int, WeaponConfig> sWeaponConfigDic;
    const std::lock_guard lock(syncLock);
    if (sWeaponConfigDic.empty()) sWeaponConfigDic = ReadWeaponConfigs();
    const auto found = sWeaponConfigDic.find(weaponId);
    return found == sWeaponConfigDic.end() ? WeaponConfig{} : found->second;
}

// The spelling and case of these strings differ from type to type, so they must be kept exactly. A
// type without a case is logged and gives an empty string.
std::string Weapon::GetAnimationName(WeaponType type) {
    using enum WeaponType;
    switch (type) {
        case AssaultRifle:
        case LaserRifle: return "assault";
        case ShotGun:
        case LaserShotGun: return "shotgun";
        case RPG:
        case TwinRPG:
        case TrackingRPG:
        case SplitRPG: return "RPG";
        case Sniper:
        case UltraSniper: return "Sniper";
        case RailGun: return "RailGun";
        case DoublePistol:
        case ChargeDoublePistol: return "DoubleP";
        case Fist:
        case QuadrupleFist:
        case Myth370Fist: return "fist";
        case MachineGun: return "jiatelin";
        default: LogError("No fit WeaponType"); return "";
    }
}

// The grouping differs from that of the animations: MachineGun counts as an assault rifle here,
// while LaserRifle stands apart. Types without a case become NO_GUN, and nothing is logged.
MissionWeaponType Weapon::GetMissionWeaponType(WeaponType type) {
    using enum WeaponType;
    switch (type) {
        case AssaultRifle:
        case MachineGun: return MissionWeaponType::ASSAULT_RIFLE;
        case ShotGun:
        case LaserShotGun: return MissionWeaponType::SHOTGUN;
        case RPG:
        case TwinRPG:
        case TrackingRPG:
        case SplitRPG: return MissionWeaponType::RPG;
        case LaserRifle: return MissionWeaponType::LASER_RIFLE;
        case Sniper:
        case UltraSniper:
        case UltraSniper_Exp: return MissionWeaponType::SNIPER;
        case BowSword: return MissionWeaponType::BOW_SWORD;
        case RailGun: return MissionWeaponType::RAIL_BLASTER;
        case Fist:
        case QuadrupleFist:
        case Myth370Fist: return MissionWeaponType::FIST;
        default: return MissionWeaponType::NO_GUN;
    }
}

SkillsType Weapon::BoothType() const { return FAMILY_SKILLS.at(static_cast<size_t>(mSkillType)).damage; }

SkillsType Weapon::AccType() const { return FAMILY_SKILLS.at(static_cast<size_t>(mSkillType)).speed; }

// RowID and GunID must be set before this call, and the profile's WeaponUpgrade must be loaded, or
// the upgrades replayed at the end add no damage. Without the sheet the weapon is left as it was.
void Weapon::LoadConfig(uint8_t ownedState) {
    const GameDataTable* sheet = WeaponSheet::Find();
    if (!sheet) return;
    using namespace WeaponSheet;
    const auto text = [&](Column column) { return sheet->GetString(RowID, column); };
    const auto number = [&](Column column) { return sheet->GetFloat(RowID, column); };
    const auto whole = [&](Column column) { return sheet->GetInt(RowID, column); };
    // Keeps only the low eight bits, so a cell of 256 would be read as 0.
    const auto byte = [&](Column column) { return static_cast<uint8_t>(whole(column)); };

    Name = text(NAME);
    Description = text(DESCRIPTION);
    AimSpriteString = text(AIM_SPRITE);
    DisplayOrder = byte(DISPLAY_ORDER);
    UnlockPVPLevel = byte(UNLOCK_RANK);
    UnlockLevel = {static_cast<EDifficultMode>(whole(UNLOCK_DIFFICULTY)), byte(UNLOCK_STAGE), byte(UNLOCK_SUB_STAGE)};
    price = whole(PRICE);
    mithril = whole(MITHRIL);

    // The Init copies keep the sheet's values. Upgrades are percentages of DamageInit, and
    // DamageBoothByArmor() goes back to these copies.
    damage = DamageInit = number(DAMAGE);
    AttackFrenquencyInit = number(INTERVAL);
    SetAttackFrequency(AttackFrenquencyInit);
    range = number(RANGE);
    bombRange = bombRangeInit = number(BOMB_RANGE);
    reticleWidth = number(SPREAD);
    bulletCount = whole(PELLETS);
    bulletSpeed = number(BULLET_SPEED);
    splashDamage = splashDamageInit = number(SPLASH_DAMAGE);
    splashDuration = number(SPLASH_DURATION);
    SpeedDrag = number(SPEED_DRAG);
    EnegyConsume = whole(ENERGY);
    damageType = static_cast<PlayerDamageType>(whole(DAMAGE_TYPE));
    mSkillType = static_cast<ESkillType>(whole(SKILL_FAMILY));

    // The cell holds three ids told apart by position alone: skill on others, skill on self,
    // static skill. A shorter list throws in SkillIdAt().
    const std::vector<std::string> skillIds = ZyJson::ToJsonArray(text(SKILLS));
    mHitTriggeredSkillToOthers = SkillIdAt(skillIds, 0);
    mHitTriggeredSkillToSelf = SkillIdAt(skillIds, 1);
    staticSkill = SkillIdAt(skillIds, 2);
    // The adjusters are matched by row number, not by weapon id, so their order has to follow the
    // rows of the sheet.
    Adjuster = WeaponDirection::adjusters.at(RowID);

    // A gun without a voice of its own sounds like the rest of its kind.
    const std::string voice = fmt::format("Audio/SFX/Weapon/{}{:02}", Global::WEAPON_PREFIX, GunID);
    if (Resources::Definition("Sound", voice)) FireSoundName = voice;

    if (!IsOwnedLevel(ownedState)) return;
    // Replays the owned upgrades one by one. Each call also raises level and writes a BuyVer slot,
    // so this does more than rebuild the damage.
    for (int step = 0; step < ownedState; ++step) Upgrade();
}

// bombRangeInit is overwritten too, so DamageBoothByArmor() later restores the new range and not
// the sheet's. The shotRange argument ends up in reticleWidth; range is untouched.
void Weapon::setParam(float newBombRange, float shotRange, int pellets, float speed) {
    bombRange = bombRangeInit = newBombRange;
    reticleWidth = shotRange;
    bulletCount = pellets;
    bulletSpeed = speed;
}

std::string Weapon::Info() const { return LocalizationManager::GetInstance().GetString(Name); }

// Level 1 is treated as the purchase itself: it fills the first record slot and tells the profile
// which weapon was bought last. Other values only set the level. The damage field isn't
// recalculated here.
void Weapon::AssignLevel(uint8_t value) {
    level = value;
    if (value != 1) return;
    BuyVer.front() = WeaponPriceVersion;
    Profile().SetLastestBuyWeaponID(GunID);
}

void Weapon::IrregularSetLevel(uint8_t value, const std::string& verString) {
    // Level N is recorded in slot N - 1, so level 3 writes slot 2. A value of 0, or one past the
    // record, makes at() throw before level is changed.
    BuyVer.at(value - 1) = verString;
    level = value;
}

void Weapon::SetBuyVer(const std::vector<std::string>& record) {
    BuyVer = record;
    // A short record is padded with the default version, which EquippedUnlockPatch() reads as not
    // bought; a longer one is cut. UpgradeRecordedAs() relies on this fixed length when it indexes
    // by level.
    BuyVer.resize(Global::MAX_LEVEL_WEAPONW, WeaponDefaultVersion);
}

// Recovers the level of a weapon marked as not owned from its purchase record. The level is the
// length of the unbroken run of real versions at the front: two versions followed by a default one
// give level 2, and anything after the gap is ignored. Returns true only if the level was changed.
bool Weapon::EquippedUnlockPatch() {
    if (IsOwnedLevel(level)) return false;
    // An empty slot comes from a save without a record, and proves no purchase.
    const auto firstMissing = std::find_if(BuyVer.begin(), BuyVer.end(), [](const std::string& version) {
        return version.empty() || version == WeaponDefaultVersion;
    });
    if (firstMissing == BuyVer.begin()) return false;
    level = static_cast<uint8_t>(firstMissing - BuyVer.begin());
    damage = GetDamageByLevel(level);
    return true;
}

// The table holds percentages of DamageInit, not of the current damage, so steps don't compound.
// With DamageInit 200 and an entry of 15, the step adds 30.
float Weapon::UpgradeDamage(int fromLevel) const {
    return static_cast<float>(Profile().GetWeaponUpgrade().GetDamage(fromLevel)) * DamageInit / 100;
}

void Weapon::UpgradeRecordedAs(const std::string& version) {
    if (level >= Global::MAX_LEVEL_WEAPONW) return;
    // Damage and record both use the level being left, so they must come before the increment.
    // Going from 2 to 3 adds step 2 and fills slot 2.
    damage += UpgradeDamage(level);
    BuyVer[level] = version;
    ++DamageLevel;
    ++level;
    if (SelectItemPageScript::mInstance) NotificationManager::GetInstance().SendLocalNotificationForEquip();
    // Reached once per climb to the top, since further calls return at the check above.
    if (level == Global::MAX_LEVEL_WEAPONW) Profile().Achievement->CheckAchievement_WeaponMaxLevel();
}

void Weapon::Upgrade() { UpgradeRecordedAs(WeaponPriceVersion); }

// newLevel only goes into the version text, where 3 ends in "03". The weapon still rises by
// exactly one level.
void Weapon::UpgradeByPlan(int newLevel) {
    UpgradeRecordedAs(std::string(Global::UPGRATE_PUSH_VERSION_STRING) + "0" + std::to_string(newLevel));
}

// Counts in TrialLevel and leaves level and BuyVer alone, so a trial leaves no trace of a
// purchase.
void Weapon::UpgradeForTrial() {
    damage += UpgradeDamage(TrialLevel);
    ++DamageLevel;
    ++TrialLevel;
}

void Weapon::ChangeToTrialWeapon() {
    TrialLevel = 1;
    damage = DamageInit;
    while (TrialLevel < Global::TRIAL_WEAPON_LEVEL) UpgradeForTrial();
}

void Weapon::ReturnFromTrialWeapon() {
    level = Global::EQUIP_STATE_UNLOCKED;
    damage = DamageInit;
}

void Weapon::ReturnFromTrialBuyWeapon() {
    // Only the unlocked state falls back to locked, so a weapon bought during the trial keeps its
    // level and damage.
    if (level != Global::EQUIP_STATE_UNLOCKED) return;
    level = Global::EQUIP_STATE_LOCKED;
    damage = DamageInit;
}

float Weapon::SimpleDamage() const { return GetDamageByLevel(level); }

// Works from the sheet value and the table alone, without reading or changing the damage field.
// With DamageInit 200 and entries 10 and 15, level 2 gives 200 + 20 + 30 = 250. The two equip
// states give DamageInit.
float Weapon::GetDamageByLevel(int atLevel) const {
    float total = DamageInit;
    if (!IsOwnedLevel(atLevel)) return total;
    for (int step = 0; step < atLevel; ++step) total += UpgradeDamage(step);
    return total;
}

float Weapon::GetNextLevelDamage() const { return damage + UpgradeDamage(level); }

// Drops whatever was done to damage, splash, bomb range and attack interval, SetDps() included,
// then adds the upgrades of the current level again.
void Weapon::DamageBoothByArmor() {
    damage = DamageInit;
    splashDamage = splashDamageInit;
    bombRange = bombRangeInit;
    SetAttackFrequency(AttackFrenquencyInit);
    for (int step = 0; step < level; ++step) damage += UpgradeDamage(step);
}

float Weapon::GetFinalDamageInUI(const PlayerSkill& skills) const { return ShownDamage(*this, skills); }

float Weapon::GetFinalDamageInUI(const TempPlayerSkill& skills) const { return ShownDamage(*this, skills); }

float Weapon::DamageTypeBuff() const { return AddDamageSkills(0, player->GetSkills(), damageType); }

// AttackFrequency() is the time between shots, not shots per second, hence the division: damage 30
// at an interval of 0.5 gives 60. SetDps() is the inverse and overwrites damage.
float Weapon::Dps() const { return damage / AttackFrequency(); }

void Weapon::SetDps(float value) { damage = AttackFrequency() * value; }

float Weapon::GetAccBuff() const {
    const PlayerSkill& skills = player->GetSkills();
    return skills.GetSkill(SkillsType::SHOOT_SPEED) + skills.GetSkill(AccType());
}

// The flat bonus applies to the RPG family alone, the percentage to every weapon, and the flat
// part is added first. A range of 4 with bonuses of 1 and 0.2 gives (4 + 1) * 1.2 = 6.
float Weapon::GetBombRange() const {
    const PlayerSkill& skills = player->GetSkills();
    const float added = mSkillType == ESkillType::RPG ? skills.GetSkill(SkillsType::RPG_RADIUS_INCREASE) : 0;
    return (bombRange + added) * (1 + skills.GetSkill(SkillsType::RPG_RADIUS_PERCENT_INCREASE));
}

// The reduced price needs both the matching weapon id and time left on the offer. It is rounded
// up: at a rate of 0.5, a price of 45 becomes 23.
int Weapon::OfferPrice(int fullPrice) const {
    const bool onOffer = Profile().GetTrialWeaponBuyID() == GunID && Profile().GetTrialWeaponBuySeconds() > 0;
    return onOffer ? ToInt(std::ceil(static_cast<float>(fullPrice) * Global::TRIAL_WEAPON_SALE_RATE)) : fullPrice;
}

int Weapon::Price() const { return OfferPrice(price); }

int Weapon::Mithril() const { return OfferPrice(mithril); }

int Weapon::GetDamageUpgradePrice() const { return GetDamageUpgradePrice(level); }

int Weapon::GetDamageUpgradePrice(int currentLevel) const {
    constexpr int PRICE_STEP = 100;
    // The product is taken in 64 bits, since price times percentage could overflow an int. The
    // result is then cut down to a whole hundred: price 4550 at 30 percent is 1365, charged as
    // 1300. It uses the full price, so a trial offer doesn't make upgrades cheaper.
    const int64_t exact = int64_t{price} * Profile().GetWeaponUpgrade().GetPrice(currentLevel) / 100;
    return static_cast<int>(exact / PRICE_STEP * PRICE_STEP);
}

// toLevel is excluded: going from 2 to 4 adds the prices of steps 2 and 3. Each step is rounded
// down by itself, so the total may be lower than rounding the sum once. If toLevel isn't above
// fromLevel, the result is 0.
int Weapon::GetUpgradePriceToLevel(int fromLevel, int toLevel) const {
    int total = 0;
    for (int step = fromLevel; step < toLevel; ++step) total += GetDamageUpgradePrice(step);
    return total;
}

// Adds one full load to the reserve in Capacity, up to maxCapacity. The rounds counted by
// BulletCount() are not touched.
void Weapon::GetBullet() { Capacity = std::clamp(Capacity + MaxGunLoad, 0, maxCapacity); }

void Weapon::MaxBullet() { SetBulletCount(MaxGunLoad); }

// A negative num takes rounds away, stopping at 0. The upper limit is UNLIMITED_ROUNDS, not
// MaxGunLoad, so the count can exceed a normal load.
void Weapon::AddBullets(int num) { SetBulletCount(std::clamp(BulletCount() + num, 0, UNLIMITED_ROUNDS)); }

}  // namespace zy
