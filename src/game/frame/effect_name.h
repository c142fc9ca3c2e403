/*
 * Collects resource paths as compile-time strings; nothing is loaded, checked or pooled here. The
 * paths start in several folders, so the folder is part of the text and callers must not put a
 * common one in front. A wrong text compiles and can't be noticed before something is looked up by
 * it. EffectPool builds its own paths and takes none from here, so a change to these constants
 * doesn't reach the pooled effects.
 */
#pragma once

namespace zy {

// Resource paths of visual effects.
namespace EffectName {

// Weapons
inline constexpr const char* W1_SPARK = "ZY2_Effect/W1_Spark";
inline constexpr const char* W4_SPARK = "ZY2_Effect/W4_Spark";
inline constexpr const char* W5_LIGHT_IDLE = "ZY2_Effect/W5_Light_idle";
// The identifier says FIRE where the path says shoot, so a path can't be worked out from the name
// of its constant.
inline constexpr const char* W5_LIGHT_FIRE = "ZY2_Effect/W5_Light_shoot";
inline constexpr const char* W6_SPARK = "ZY2_Effect/W6_Spark";
inline constexpr const char* W17_SPARK = "ZY2_Effect/W17_Spark";
inline constexpr const char* W25_SPARK = "ZY2_Effect/W25_Spark";
// The two ends of the names of the charge pistol's energy slices.
inline constexpr const char* W32_CHARGE_PRE = "W32_EnergySlice";
// The variable part goes between the two pieces: with X in the middle the name is
// W32_EnergySliceX_TX. Neither piece brings a folder along.
inline constexpr const char* W32_CHARGE_END = "_TX";

// Loot
inline constexpr const char* CASH_LOOT = "ZY2_Effect/Pickup1";
inline constexpr const char* HP_LOOT = "ZY2_Effect/Pickup2";
// Lies in another folder than the two pickups above, so the loot paths can't be made from one
// prefix and a number.
inline constexpr const char* ENERGY_LOOT = "_Old/_Effect/update_effect/effect_pick_energy_001";

// Skills
inline constexpr const char* SKILL_1 = "ZY2_Effect/Skill_1";
inline constexpr const char* SKILL_REVENGE_BOMB = "ZY2_Effect/Skill_7";
// Differs from the path of SKILL_REVENGE_BOMB by the final s alone; without it both constants
// would name the same effect.
inline constexpr const char* SKILL_REVENGE_SLOW_BOMB = "ZY2_Effect/Skill_7s";
inline constexpr const char* SKILL_REVENGE_FALSH = "ZY2_Effect/Skill_8";
inline constexpr const char* SKILL_SLOW_MISSLE_BOOM = "ZY2_Effect/Skill_9";
inline constexpr const char* SKILL_NUCLEAR = "ZY2_Effect/Nuclear";
inline constexpr const char* SKILL_MISSLE = "ZY2_Effect/PVP_KS1_GroundHint";
// SKILL_MISSLE gives the hint on the ground and this one the laser from the sky, so the two are
// easily confused when only the identifiers are read.
inline constexpr const char* SKILL_MISSLE_BOOM = "ZY2_Effect/PVP_KS1_SkyLaser";
inline constexpr const char* IMPACT_WAVE = "ZY2_Effect/Skill_11";
inline constexpr const char* HOOK = "ZY2_Effect/Skill_Hook";
// MISSLE is the spelling in the path as well as in the identifier. Changing it in the text alone
// would break the lookup.
inline constexpr const char* SMALL_MISSLE = "Skill/SmallMissle";
inline constexpr const char* SMALL_MISSLE_BOOM = "Skill/SmallMissleBoom";

// Enemies
inline constexpr const char* DEAD_BLOOD_RED = "ZY2_Effect/BugDeadBlood";
inline constexpr const char* DEAD_BLOOD_RED2 = "ZY2_Effect/BugDeadBlood2";
// The numbers in the paths run on across the colours: red has BugDeadBlood and BugDeadBlood2,
// green has BugDeadBlood3.
inline constexpr const char* DEAD_BLOOD_GREEN = "ZY2_Effect/BugDeadBlood3";
inline constexpr const char* HIT_BLOOD = "ZY2_Effect/HitBlood";
inline constexpr const char* GRAVE_SMOKE = "ZY2_Effect/GraveSmoke";
inline constexpr const char* GRAVE_ROCK = "ZY2_Effect/GraveRock";
inline constexpr const char* GRAVE_ROCK2 = "ZY2_Effect/GraveRock2";
inline constexpr const char* MONSTER_FOOT_PARTICLE = "ZY2_Effect/NV_Ground";
inline constexpr const char* E3_Stick = "ZY2_Effect/E3_Stick";
inline constexpr const char* E4_Ball = "ZY2_Effect/E4_Ball";
inline constexpr const char* E5_BigBall = "ZY2_Effect/E5_BigBall";
inline constexpr const char* E5_BigBallExp = "ZY2_Effect/E5_BigBall_Explosion";
inline constexpr const char* B5_RocketBlast = "ZY2_Effect/B5_rocket_blast";
inline constexpr const char* E6_Wind = "ZY2_Effect/E6_Wind";
inline constexpr const char* E7_Earthquake = "ZY2_Effect/E7_Earthquake";
inline constexpr const char* E8_Boom = "ZY2_Effect/E8_Boom";
// A bare name with no folder in front, unlike its neighbours.
inline constexpr const char* E5_Shield = "E5_Shield";
inline constexpr const char* ENEMY_HP_BAR = "Mission/Protected/ShiftHPBar";
inline constexpr const char* SHADOW = "_Old/_Effect/Shadow";

// Bosses
inline constexpr const char* BOSS_HIT_BLOOD = "ZY2_Effect/dragon_blood";
inline constexpr const char* BOSS_BLOOD_BURST = "_Old/_Effect/Dragon/dragon_dead_blood";
inline constexpr const char* Boss_Shield = "ZY2_Effect/doubleboss_shield";
// The path has sheild where the identifier has Shield. The text has to agree with the resource, so
// the two can be respelled only together.
inline constexpr const char* Boss_Born_Shield = "ZY2_Effect/sboss_sheild_large";
inline constexpr const char* SLASHER_SWORD_WIND = "ZY2_Effect/B1_Swordwind";
inline constexpr const char* SLASHER_WAVE_ROUND = "ZY2_Effect/B1_WaveRound";
// The 2 belongs to the resource's name, though the identifier doesn't show it.
inline constexpr const char* SLASHER_WAVE_DIRECT = "ZY2_Effect/B1_WaveDirect2";
inline constexpr const char* SLASHER_ARROW = "ZY2_Effect/B1_Arrow";
inline constexpr const char* SLASHER_TRACE = "ZY2_Effect/B1_Trace";
// Comes from the folder of the boss's weapons, not from that of the effects around it.
inline constexpr const char* SLASHER_STICK_DROP = "Enemy/L1/Boss/Weapon/SlasherStickDrop";

// Vehicles and companions
inline constexpr const char* V1_SPARK = "ZY2_Effect/V1_Spark";
inline constexpr const char* V1_SPIN = "ZY2_Effect/V1_Spin";
inline constexpr const char* V2_SPARK = "ZY2_Effect/V2_Spark";
inline constexpr const char* VD1_SPARK = "ZY2_Effect/VD1_Spark";
inline constexpr const char* VD1_TRAJECTORY = "ZY2_Effect/VD1_Trajectory";
inline constexpr const char* VD4_HEAL = "ZY2_Effect/VD4_HealingActive";
inline constexpr const char* VD4_IDLE = "ZY2_Effect/VD4_HealingIdle";
inline constexpr const char* VD5_RUSH = "ZY2_Effect/VD5_Rush";
inline constexpr const char* VD6_SHIELD = "ZY2_Effect/VOID_SHIELD";
inline constexpr const char* WB_EXPLODELINE = "ZY2_Effect/WB_VoidGrenadeLine";

// Missions, modes and menus
inline constexpr const char* FLAG_ON_ENEMY = "ZY2_Effect/M_EnemyTop";
inline constexpr const char* MISSION_INSTRUCTION = "ZY2_Effect/Arrow_3D";
inline constexpr const char* CTF_HIGH_TOWER = "ZY2_Effect/ctf_hightower_a";
inline constexpr const char* MENU_LIGHTING = "ZY2_Effect/Menu_Lighting1";
inline constexpr const char* PORTAL_OBJECT = "Mission/Object/PortalObject";

}  // namespace EffectName

}  // namespace zy
