/*
 * Gathers compile-time constants for models, equipment, offers, stages, battles, rooms, camera and
 * colours, with no state and no code that runs. Several of them depend on one another: counts go
 * with the ids below them, and parallel arrays share an index. A change to one therefore has to be
 * carried through to its partners.
 */
#pragma once

#include <array>

#include "engine/math/color.h"

namespace zy {

// Numbers and names that several parts of the game agree on. The counts fix the layout of the save file.
namespace Global {

inline constexpr const char* GAME_APP_SCRIPT_OBJECT_NAME = "GameAppScript";
inline constexpr const char* SCREEN_SHOT_FILENAME = "tempscreens.png";
inline constexpr bool ENABLE_DEBUG_UI = false;
inline constexpr bool ENABLE_IAP = true;
inline constexpr float MAX_LOGIN_WAITING_TIME = 15;  // seconds

// Models
inline constexpr const char* QUALITY_LEVEL_1 = "L1";
inline constexpr const char* AVATAR_PATH = "Character/Avatar";
inline constexpr const char* BONE_NAME = "Bone";
inline constexpr const char* HEAD_NAME = "Head";
inline constexpr const char* BODY_NAME = "Body";
inline constexpr const char* HAND_NAME = "Hand";
inline constexpr const char* FOOT_NAME = "Foot";
inline constexpr const char* BAG_PATH = "Character/Bag";
inline constexpr const char* BAG_PREFIX = "Bag";
inline constexpr const char* WEAPON_PATH = "Character/Weapon";
inline constexpr const char* WEAPON_PREFIX = "weapon";

// Armour
inline constexpr int AVATAR_PART_HEAD = 0;
inline constexpr int AVATAR_PART_BODY = 1;
inline constexpr int AVATAR_PART_ARM = 2;
inline constexpr int AVATAR_PART_FOOT = 3;
inline constexpr int AVATAR_PART_BAG = 4;
// One more than the highest part number, so it can size an array that is indexed by part, 0 to 4.
inline constexpr int AVATAR_PART_NUM = 5;
inline constexpr int TOTAL_ARMOR_NUM = 12;
inline constexpr int TOTAL_ARMOR_NUM_IN_EXCEL = 12;
inline constexpr int TOTAL_ARMOR_HEAD_NUM = 12;
inline constexpr int TOTAL_ARMOR_BODY_NUM = 12;
inline constexpr int TOTAL_ARMOR_ARM_NUM = 12;
inline constexpr int TOTAL_ARMOR_FOOT_NUM = 12;
// One fewer than the 12 of the other four parts, so code that walks all parts needs the count of
// each part and not one common count.
inline constexpr int TOTAL_ARMOR_BAG_NUM = 11;

// The level of a piece of equipment that is not owned.
inline constexpr int EQUIP_STATE_LOCKED = 0;
inline constexpr int EQUIP_STATE_UNLOCKED = 15;

// Weapons
inline constexpr int TOTAL_WEAPON_NUM = 33;
inline constexpr int MAX_LEVEL_WEAPONW = 8;
inline constexpr int MACHINEGUN_MAX_STACK_NUM = 30;
inline constexpr float PROJECTILE_GRAVITY = 16;
inline constexpr float MYTH_FIST_INIT_DIS = 10;
inline constexpr float MYTH_FIST_DIS_FACTOR = 0.02f;
inline constexpr float MYTH_FIST_ANGLEV_FACTOR = 0.1f;
inline constexpr float MYTH_FIST_ACC_BY_MOVE = 12;

// Possessions
inline constexpr int MAX_CASH = 999999999;
// The caps for cash, mithril and experience leave room in a 32-bit int: two full amounts add up to
// 1999999998, below the limit of 2147483647, so a sum may be formed first and capped afterwards.
// Three full amounts would overflow.
inline constexpr int MAX_MITHRIL = 999999999;
inline constexpr int MAX_EXP = 999999999;
inline constexpr int TOTAL_ITEM_NUM = 26;
inline constexpr int ITEM_MAX_COUNT = 99;
inline constexpr int STORAGE_MAX_PANEL = 6;
// Nine places for each of the 6 panels: 6 * 9 = 54. Change it together with the number of panels.
inline constexpr int STORAGE_MAX_NUM = 54;
inline constexpr int VOID_TYPE_NUM = 5;
inline constexpr int TOTAL_ZYVOID_MATERIAL_TYPE = 28;
inline constexpr int TUTORIAL_NUMBER = 18;
inline constexpr int ACHIEVEMENT_SPIKES = 25;
inline constexpr int ACHIEVEMENT_PERK_NUM = 5;

// Offers. The version strings record how a piece of equipment was obtained.
inline constexpr const char* UPGRATE_PUSH_VERSION_STRING = "97";
inline constexpr const char* TRIAL_UNLOCK_VERSION_STRING = "98";
inline constexpr const char* PACKAGE_UNLOCK_VERSION_STRING = "99";
inline constexpr int TRIAL_WEAPON_LEVEL = 4;
inline constexpr float TRIAL_WEAPON_SALE_RATE = 0.8f;
// One day: 24 * 60 * 60 seconds.
inline constexpr int TRIAL_WEAPON_BUY_SECONDS_MAX = 86400;
// The upgrade offer's plans: levels gained, and the share of the price paid.
inline constexpr std::array<int, 3> WEAPON_UPGRADE_PUSH_UP_LEVELS{3, 5, 7};
// Read with the same index as the levels above, and it is the part still to be paid, not the part
// taken off. The last plan gives 7 levels, and a full price of 10000 gold becomes 10000 * 0.4 =
// 4000.
inline constexpr std::array<float, 3> WEAPON_UPGRADE_PUSH_OFF{0.7f, 0.55f, 0.4f};
// At this rate, 4000 gold equals 4 mithril.
inline constexpr int WEAPON_UPGRADE_PUSH_MITHRIL_EXCHANGE_RATE = 1000;  // gold a mithril is worth
inline constexpr int WEAPON_UPGRADE_PUSH_INTERVAL_HOUR_MIN = 24;
// With the minimum above, the interval spans one to three days.
inline constexpr int WEAPON_UPGRADE_PUSH_INTERVAL_HOUR_MAX = 72;
inline constexpr int ROOKIE_PACKAGE_LOSE_PUSH_TIMES = 2;
inline constexpr int ROOKIE_PACKAGE_AVATAR_INDEX = 1;
inline constexpr int ROOKIE_PACKAGE_PUSH_STAGE = 1;
inline constexpr int EXPERT_PACKAGE_LOSE_PUSH_TIMES = 2;
inline constexpr int EXPERT_PACKAGE_AVATAR_INDEX = 4;
inline constexpr int EXPERT_PACKAGE_PUSH_STAGE = 3;
inline constexpr int PACKAGE_PUSH_SUB_STAGE = 5;

// Stages
inline constexpr int TOTAL_STAGE = 5;
inline constexpr int TOTAL_ACTIVATED_STAGE = 5;
// Sub-stage ids run from 0 to 7. The survival id below is the first of them and the final boss id
// the last, so a smaller count would leave the final boss out of range.
inline constexpr int TOTAL_SUB_STAGE = 8;
inline constexpr int MISSION_SIZE = 5;  // the missions of one sub-stage, main and side
inline constexpr int SURVIVAL_SUB_STAGE_ID = 0;
inline constexpr int BOSS_SUB_STAGE_ID = 6;
inline constexpr int BOSS_FINAL_SUB_STAGE_ID = 7;
inline constexpr int IRREGULAR_STAGE_ID = 3;
inline constexpr int TOTAL_SURVIVAL_STAGE = 7;
inline constexpr int TOTAL_BOSS_STAGE = 5;
inline constexpr int TOTAL_VS_STAGE = 7;
inline constexpr const char* BossCoopLevelName = "Campaign01_boss_test";

// Battles
inline constexpr int FLOORHEIGHT = 0;                  // where no floor is found
inline constexpr float REFRESH_MISSION_INTERVAL = 30;  // seconds
inline constexpr int SURVIVAL_DIFFICULTY_UP_ENEMY_NUM = 45;
inline constexpr int LOOT_CASH_STACK = 50;
inline constexpr float PVP_KNOCKED_SPEED = 0.1f;
// Each offset opens a block of enemy ids that ends where the next begins: the second type has
// 10000 to 19999, the fifth only 30000 to 30999. A counter that runs past its block would give ids
// of the next type. GameWorld takes enemy ids as int16_t, so the last block ends at 32767, which
// leaves it 1768 ids.
inline constexpr std::array<int, 6> ENEMY_SPAWN_ID_OFFSET = {0, 10000, 20000, 25000, 30000, 31000};  // by spawn type

// Rooms
inline constexpr std::array<int, 3> MAX_PLAYER_SELECTIONS = {8, 10, 12};
// There is a single choice, so 0 is the only valid index.
inline constexpr std::array<int, 1> MAX_COOP_PLAYERS = {3};
inline constexpr std::array<int, 6> PVP_LEVEL_LIMIT_SELECTIONS = {1, 10, 20, 30, 40, 50};

// Input and camera
inline constexpr float SENSITIVITY_STEP = 1.3f;
inline constexpr float MIN_SENSITIVITY = 0.2693f;
inline constexpr int NORMAL_SENSITIVITY_LEVEL = 5;
// An int, unlike the two speeds after it: divided by another int it loses its fraction, so 10 / 4
// gives 2.
inline constexpr int CAMERA_ZOOM_SPEED = 10;
inline constexpr float CAMERA_ZOOM_SPEED_CANNON = 5;
inline constexpr float CAMERA_ZOOM_SPEED_CARRIER = 5;

// The colour of a player's portrait frame, by prestige.
inline constexpr std::array<Color, 8> HeadFrameColor = {
    Color::FromBytes(255, 255, 255), Color::FromBytes(120, 255, 120), Color::FromBytes(80, 200, 255),
    Color::FromBytes(90, 120, 255),  Color::FromBytes(200, 110, 255), Color::FromBytes(255, 150, 50),
    Color::FromBytes(255, 70, 70),   Color::FromBytes(255, 220, 60),
};

// The two colours between which each animated armour paint swings.
using ColorSet = std::array<Color, 2>;
inline constexpr ColorSet COLORSET_1 = {Color::FromBytes(255, 200, 52), Color::FromBytes(255, 215, 0)};
// Both ends are the same, so this paint stays steady, as do the sets 3, 4 and 5.
inline constexpr ColorSet COLORSET_2 = {Color::FromBytes(255, 255, 255), Color::FromBytes(255, 255, 255)};
inline constexpr ColorSet COLORSET_3 = {Color::FromBytes(0, 0, 0), Color::FromBytes(0, 0, 0)};
inline constexpr ColorSet COLORSET_4 = {Color::FromBytes(185, 255, 103), Color::FromBytes(185, 255, 103)};
inline constexpr ColorSet COLORSET_5 = {Color::FromBytes(239, 201, 255), Color::FromBytes(239, 201, 255)};
inline constexpr ColorSet COLORSET_6 = {Color::FromBytes(255, 0, 0), Color::FromBytes(255, 0, 240)};
// Red falls while green rises slightly and blue stays full; halfway in a linear blend lies 108, 6,
// 255.
inline constexpr ColorSet COLORSET_7 = {Color::FromBytes(216, 0, 255), Color::FromBytes(0, 12, 255)};
inline constexpr ColorSet COLORSET_8 = {Color::FromBytes(0, 114, 255), Color::FromBytes(0, 255, 30)};
inline constexpr ColorSet COLORSET_9 = {Color::FromBytes(96, 255, 0), Color::FromBytes(235, 132, 0)};

}  // namespace Global

}  // namespace zy
