/*
 * Holds compile-time strings in two lists, one for files and one for sheets, which together
 * address a table. There is no logic and no check here, so a misspelt value compiles and can't
 * show up before a lookup at run time. Some identifiers occur in both namespaces, and the
 * namespace in front is what tells them apart. Being inline constexpr, the constants can be
 * included by many sources without clashing definitions. They are plain pointers, so their text
 * has to be compared, not their addresses.
 */
#pragma once

namespace zy {

// Files of the data tables: the folders of content/tables.
namespace DataFileName {

// The text must match the folder's name exactly, capitals included, where the file system tells
// upper and lower case apart. The identifier can change together with its uses; the text can't
// without the folder.
inline constexpr const char* ACHIEVEMENT = "Achievement";
inline constexpr const char* ACTION_LIST = "ActionList";
// The heroic variants are files of their own. The sheet list below has no heroic names, so it is
// the file name that decides which variant is read.
inline constexpr const char* ACTION_LIST_HEROIC = "ActionList_Heroic";
inline constexpr const char* DAILY_BONUS = "DailyBonus";
inline constexpr const char* DIALOGUE_LIST = "DialogueList";
inline constexpr const char* ENEMY_LIST = "EnemyList";
inline constexpr const char* ENEMY_SPAWN = "EnemySpawn";
// Hard is appended without an underscore, unlike _Heroic, so the names of variants can't be built
// with one common rule.
inline constexpr const char* ENEMY_SPAWN_HARD = "EnemySpawnHard";
inline constexpr const char* EQUIPMENT = "Equipment";
inline constexpr const char* IAP_LIST = "IAP";
inline constexpr const char* LEVEL = "Level";
inline constexpr const char* MISSION_LIST = "MissionList";
inline constexpr const char* MISSION_LIST_HEROIC = "MissionList_Heroic";
inline constexpr const char* MISSION_REWARDS = "MissionRewards";
inline constexpr const char* MISSION_REWARDS_HEROIC = "MissionRewards_Heroic";
inline constexpr const char* PICK_UP = "PickUp";
inline constexpr const char* PLAYER_STATUS_ORDER = "PlayerStatusOrder";
inline constexpr const char* PVP_EXP = "PVPExp";
inline constexpr const char* PVP_SKILL = "PVPSkill";
inline constexpr const char* ROBOT = "Robot";
inline constexpr const char* SKILL = "Skill";
inline constexpr const char* TEXT_LIST = "TextList";
// Here and at ZYVOID_LIST the text is not the identifier in another case: TIP_LIST gives Tips and
// ZYVOID_LIST gives Void.
inline constexpr const char* TIP_LIST = "Tips";
inline constexpr const char* TUTORIAL = "Tutorial";
inline constexpr const char* ZYVOID_LIST = "Void";

}  // namespace DataFileName

// Sheets of the data tables, grouped by file.
namespace DataSheetName {

inline constexpr const char* STATISTICS = "Statistics";

// The same text as SKILL_ALL, so a sheet name alone doesn't identify a table: All in Achievement
// is one, All in Skill another.
inline constexpr const char* ACHIEVEMENT_ALL = "All";
inline constexpr const char* TITLE = "Title";

inline constexpr const char* ACTION_OVERALL = "ActionAll";

inline constexpr const char* DAILY_LOGIN = "DailyLogin";
inline constexpr const char* DAILY_QUEST_SCORE_WITH_MODE = "ScoreWithMode";

inline constexpr const char* MISSION_DIALOGUE = "MissionDialogue";

inline constexpr const char* ENEMY_OVERALL = "EnemyAll";
inline constexpr const char* ONLINE_BOSS_BONUS = "OnlineBossBonus";
inline constexpr const char* BOSS_DAMAGE = "BossDamage";
inline constexpr const char* BOSS_DAMAGE_TYPE = "BossDamageType";

inline constexpr const char* ENEMY_SPAWN_PARAM = "SpawnParas";

inline constexpr const char* WEAPON = "Weapon";
inline constexpr const char* UPGRADES = "Upgrades";
// Equal in name and text to the file constant EQUIPMENT. MISSION_REWARDS, PICK_UP and PVP_EXP are
// such pairs too, so mixing up the two namespaces there changes nothing that a test could notice.
inline constexpr const char* EQUIPMENT = "Equipment";
inline constexpr const char* ITEMS = "Items";
inline constexpr const char* SHOP_ITEMS = "ShopItems";
inline constexpr const char* ARMOR_SET_LIST = "SetList";
inline constexpr const char* SUIT = "Suit";
inline constexpr const char* VEHICLE = "Vehicle";

// The identifier is spelled MITRHIL, so a search for MITHRIL passes it by.
inline constexpr const char* IAP_MITRHIL = "IAP";
inline constexpr const char* IAP_GOLD = "Gold";
inline constexpr const char* IAP_PACKAGE = "Package";
inline constexpr const char* IAP_PVP = "PVP";

inline constexpr const char* COOP_LEVEL_NAME = "Coop-LevelName";

inline constexpr const char* MISSION_OVERALL = "MissionAll";
// Stands in the mission group, apart from the two other ROBOT_ sheets further down.
inline constexpr const char* ROBOT_PROPERTY = "ROBOT_PROPERTY";

inline constexpr const char* MISSION_REWARDS = "MissionRewards";

inline constexpr const char* PICK_UP = "PickUp";
inline constexpr const char* PICK_UP_CAP = "PickUpCap";
inline constexpr const char* PICK_UP_DATA = "PickUpData";

inline constexpr const char* STATUS_ORDER = "StatusOrder";

inline constexpr const char* PVP_EXP = "PVPExp";

inline constexpr const char* PVP_SKILL_PERK = "Perk";
inline constexpr const char* PVP_SKILL_PERK_SIZE = "PerkSize";
inline constexpr const char* PVP_SKILL_KILL_STREAK = "KillStreak";
inline constexpr const char* PVP_SKILL_MUTANT_SKILL = "Mutant_Skill";
inline constexpr const char* PVP_SKILL_PRESTIGE_SKILL = "PrestigeSkill";

inline constexpr const char* ROBOT_TRIGGER = "Trigger";
inline constexpr const char* ROBOT_CORRESPONDENCE = "Correspondence";

inline constexpr const char* SKILL_ALL = "All";
inline constexpr const char* SKILL_VFX = "SKILL_VFX";

// These two texts are in capitals with the underscore kept, as the sheets are named, while most
// others are in mixed case.
inline constexpr const char* MESSAGE = "MESSAGE";
inline constexpr const char* STAGE_NAME = "STAGE_NAME";

inline constexpr const char* TIP_LEVEL = "FixedLevel";
inline constexpr const char* TIP_LEVEL_LOST = "LostLevel";
inline constexpr const char* TIP_MISSION = "MissionType";
inline constexpr const char* TIP_AFTER = "AfterMission";
inline constexpr const char* TIP_RANDOM = "Random";

inline constexpr const char* TUTORIAL_ALL = "OVERALL";
inline constexpr const char* TUTORIAL_TEXT = "TEXT";
inline constexpr const char* TUTORIAL_DIALOG = "DIALOG";

inline constexpr const char* ZYVOID_MATERIAL = "Material";
// This text also begins MaterialDropTrash and MaterialDropOnlineBoss, so a sheet has to be matched
// by its whole name; a match by prefix would fit three.
inline constexpr const char* ZYVOID_MATERIAL_DROP = "MaterialDrop";
inline constexpr const char* ZYVOID_COMPOSE_TABLE = "ComposeTable";
inline constexpr const char* ZYVOID_MATERIAL_DROP_TRASH = "MaterialDropTrash";
inline constexpr const char* ZYVOID_UPGRADE_ATTRIBUTE = "UpgradeAttribute";
inline constexpr const char* ZYVOID_ATTRIBUTE = "Attribute";
inline constexpr const char* ZYVOID_PASSIVE_SKILL = "PassiveSkill";
inline constexpr const char* ZYVOID_STATIC = "Static";
inline constexpr const char* ZYVOID_ACTIVE_SKILL = "ActiveSkill";
inline constexpr const char* ZYVOID_COOP_BOSS_MATERIAL_DROP = "MaterialDropOnlineBoss";
inline constexpr const char* ZYVOID_SLOT_PRICE = "VoidSlotPrice";
inline constexpr const char* ZYVOID_MATERIAL_CHEST = "MaterialChest";
inline constexpr const char* ZYVOID_CHEST_RATE = "ChestRate";

}  // namespace DataSheetName

}  // namespace zy
