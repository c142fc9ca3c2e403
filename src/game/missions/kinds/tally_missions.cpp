/*
 * Reads what has to be counted and how often, and gives the running count through Tally. The kill
 * missions keep no count of their own: at level start they write their filter, where they have
 * one, into the MissionManager singleton and set its counter to zero, and Tally reads that counter
 * back. Pickups are asked of the soldier instead.
 */
#include "game/missions/kinds/tally_missions.h"

#include "game/missions/mission_context.h"
#include "game/missions/mission_manager.h"
#include "game/missions/mission_weapon_kill_enemy.h"
#include "game/missions/sheet_row.h"
#include "game/player/local_player.h"
#include "game/skills/player_skill.h"
#include "game/vehicles/vehicle_types.h"

namespace zy {
namespace {

constexpr const char* BAD_WEAPON = "Invalid Mission Weapon Type: ";

MissionManager& Counters() { return MissionManager::GetInstance(); }

}  // namespace

// The base call has to come first, because ParameterRow finds its row by the ID that call reads.
// With no such row the target stays at 0.
void MissionTally::LoadConfig(int row) {
    Mission::LoadConfig(row);
    if (const auto parameters = ParameterRow()) mTargetAmount = parameters->Int(1);
}

void MissionWeaponKillEnemy::LoadConfig(int row) {
    MissionTally::LoadConfig(row);
    const auto parameters = ParameterRow();
    if (!parameters) return;
    mType = MissionWeaponType::NO_GUN;
    parameters->ReadName(2, mType, BAD_WEAPON);
    // The gun's ID is read for SPECIAL_GUN alone; with another type GunID keeps the value it had.
    if (mType == MissionWeaponType::SPECIAL_GUN) GunID = parameters->Int(3);
}

void MissionWeaponKillEnemy::LevelStart() {
    Mission::LevelStart();
    Counters().WeaponKillEnemyType = mType;
    Counters().WeaponKillEnemyID = GunID;
    Counters().WeaponKillEnemyAmount = 0;
}

int MissionWeaponKillEnemy::Tally() const { return Counters().WeaponKillEnemyAmount; }

void MissionVehicleKillEnemy::LoadConfig(int row) {
    MissionTally::LoadConfig(row);
    if (const auto parameters = ParameterRow()) parameters->ReadName(2, mType, BAD_WEAPON);
}

void MissionVehicleKillEnemy::LevelStart() {
    Mission::LevelStart();
    Counters().VehicleKillEnemyType = mType;
    Counters().VehicleKillEnemyAmount = 0;
}

int MissionVehicleKillEnemy::Tally() const { return Counters().VehicleKillEnemyAmount; }

void MissionVehicleWeaponKillEnemy::LoadConfig(int row) {
    MissionTally::LoadConfig(row);
    if (const auto parameters = ParameterRow()) parameters->ReadName(2, mType, BAD_WEAPON);
}

void MissionVehicleWeaponKillEnemy::LevelStart() {
    Mission::LevelStart();
    Counters().VehicleWeaponKillEnemyType = mType;
    Counters().VehicleWeaponKillEnemyAmount = 0;
}

int MissionVehicleWeaponKillEnemy::Tally() const { return Counters().VehicleWeaponKillEnemyAmount; }

// Goes round MissionTally::LoadConfig, which reads the target from the first row of the ID; this
// kind takes it from the last.
void MissionExplosionKillEnemy::LoadConfig(int row) {
    Mission::LoadConfig(row);
    if (const auto parameters = SheetRow::Last(GetDataTable(), ID)) mTargetAmount = parameters->Int(1);
}

void MissionExplosionKillEnemy::LevelStart() {
    Mission::LevelStart();
    Counters().ExplosionKillEnemyAmount = 0;
}

int MissionExplosionKillEnemy::Tally() const { return Counters().ExplosionKillEnemyAmount; }

void MissionPickup::LoadConfig(int row) {
    MissionTally::LoadConfig(row);
    if (const auto parameters = ParameterRow()) parameters->ReadName(2, mType, "Invalid Pickup Type: ");
}

int MissionPickup::Tally() const {
    const Ref<LocalPlayer> soldier = Missions::Soldier();
    if (!soldier) return 0;
    if (mType != LootType::MONEY) return soldier->GetPickNum(mType);
    // The skill raises the whole sum at each call, not each pickup: 200 in cash with a skill value
    // of 0.25 counts as 250.
    return ToInt(soldier->GetPickupCash() * (1 + soldier->GetSkills().GetSkill(SkillsType::MONEY_BOOTH)));
}

}  // namespace zy
