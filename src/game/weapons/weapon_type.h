#pragma once

namespace zy {

// The kind of a weapon. The numbers are stored in the weapon sheet and travel on the wire.
enum class WeaponType {
    NoGun = 0,
    AssaultRifle = 1,
    ShotGun = 2,
    RPG = 3,
    LaserShotGun = 4,
    LaserRifle = 5,
    TwinRPG = 6,
    Sniper = 7,
    TrackingRPG = 8,
    BowSword = 9,
    RailGun = 10,
    DoublePistol = 11,
    UltraSniper = 12,
    Fist = 13,
    QuadrupleFist = 14,
    UltraSniper_Exp = 15,  // marks the damage of the explosive sniper's blast; no weapon has this kind
    Sword = 16,
    SplitRPG = 17,
    MachineGun = 18,
    Myth370Fist = 19,
    ChargeDoublePistol = 20,
};

}  // namespace zy
