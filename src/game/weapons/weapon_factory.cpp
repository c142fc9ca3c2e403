/*
 * Turns a row of the weapon sheet, or a kind with an id, into a new weapon object. The row
 * overload reads kind and id from the sheet and hands them to the other overload, which picks the
 * class through one switch. Both return null when nothing can be made, so callers must check. The
 * objects carry only their ids here; LoadConfig fills in the rest.
 */
#include "game/weapons/weapon_factory.h"

#include "game/frame/game_data_manager.h"
#include "game/weapons/bow_sword.h"
#include "game/weapons/charge_double_pistol.h"
#include "game/weapons/fists.h"
#include "game/weapons/laser_rifle.h"
#include "game/weapons/machine_gun.h"
#include "game/weapons/rail_gun.h"
#include "game/weapons/rocket_launchers.h"
#include "game/weapons/shotguns.h"
#include "game/weapons/sniper.h"
#include "game/weapons/sword.h"
#include "game/weapons/weapon_sheet.h"

namespace zy {

namespace {

// A new kind of weapon needs a case here, or it falls to the default and is never made.
std::unique_ptr<Weapon> MakeKind(WeaponType type) {
    switch (type) {
        case WeaponType::AssaultRifle: return std::make_unique<AssaultRifle>();
        case WeaponType::ShotGun: return std::make_unique<ShotGun>();
        case WeaponType::RPG: return std::make_unique<RPG>();
        case WeaponType::LaserShotGun: return std::make_unique<LaserShotGun>();
        case WeaponType::LaserRifle: return std::make_unique<LaserRifle>();
        case WeaponType::TwinRPG: return std::make_unique<TwinRPG>();
        case WeaponType::Sniper: return std::make_unique<Sniper>();
        case WeaponType::TrackingRPG: return std::make_unique<TrackingRPG>();
        case WeaponType::BowSword: return std::make_unique<BowSword>();
        case WeaponType::RailGun: return std::make_unique<RailGun>();
        case WeaponType::DoublePistol: return std::make_unique<DoublePistol>();
        case WeaponType::UltraSniper: return std::make_unique<UltraSniper>();
        case WeaponType::Fist: return std::make_unique<Fist>();
        case WeaponType::QuadrupleFist: return std::make_unique<QuadrupleFist>();
        case WeaponType::Sword: return std::make_unique<Sword>();
        case WeaponType::SplitRPG: return std::make_unique<SplitRPG>();
        case WeaponType::MachineGun: return std::make_unique<MachineGun>();
        case WeaponType::Myth370Fist: return std::make_unique<MythFist>();
        case WeaponType::ChargeDoublePistol: return std::make_unique<ChargeDoublePistol>();
        // NoGun ends here too, as does a number from the sheet that matches no case.
        default: return nullptr;
    }
}

}  // namespace

WeaponFactory& WeaponFactory::GetInstance() {
    // Built on the first call and shared from then on; it holds no state of its own.
    static WeaponFactory instance;
    return instance;
}

std::unique_ptr<Weapon> WeaponFactory::CreateWeapon(uint8_t weaponRow) const {
    const GameDataTable* sheet = WeaponSheet::Find();
    if (!sheet) return nullptr;
    const auto type = static_cast<WeaponType>(static_cast<uint8_t>(sheet->GetInt(weaponRow, WeaponSheet::KIND)));
    // The id is cut to eight bits, so ids in the sheet must stay within 0 to 255.
    auto weapon = CreateWeapon(type, static_cast<uint8_t>(sheet->GetInt(weaponRow, WeaponSheet::ID)));
    // The other overload knows no row and leaves RowID at its default of 1, so it is set here.
    if (weapon) weapon->RowID = weaponRow;
    return weapon;
}

std::unique_ptr<Weapon> WeaponFactory::CreateWeapon(WeaponType wType, uint8_t wID) const {
    auto weapon = MakeKind(wType);
    // GunID also names the model: id 7 ends its path in 07.
    if (weapon) weapon->GunID = wID;
    return weapon;
}

}  // namespace zy
