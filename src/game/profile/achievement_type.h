#pragma once

#include <array>

namespace zy {

// The achievements that code names. The value is the row of the achievement sheet.
enum class EAchivementType {
    FivePerk = 8,
    C3PWinBack = 72,
    SixInPoint = 73,
    Flag250 = 74,
    KillAll = 75,
    AllWeaponKill = 76,
    NoKillStreak = 77,
    RadarExpert = 78,
    MissileKill = 79,
    KSMOAB = 80,
    AllMissiles = 81,
    FourPickup = 82,
    FlagRelay = 83,
    KillStat = 84,
    EnemyPointCanon = 85,
    KS2Canon = 86,
    Register = 88,
    FullyArmored = 98,
    GOODLUCK = 104,
    NeedForSpeed = 139,
    DodgeSlaserWave = 140,
    RoofKill = 141,
    Spikes50 = 142,
    NoFireDamage = 143,
};

// Where each of the six categories starts on the achievement list's scroll bar.
inline constexpr std::array<float, 6> AchivementReference = {0.0f, 0.0068f, 0.2631f, 0.6048f, 0.7258f, 0.9893f};

enum class AchievementVSMode { FFA = 0, TDM = 1, CTF = 2, KOTH = 3, DOM = 4, GAINT = 5 };

enum class AchievementWeaponType { RIFLE = 0, SHOTGUN, PISTOL, RPG, SNIPER, BLADE, FIST, RAIL_GUN };

}  // namespace zy
