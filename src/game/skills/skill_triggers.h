/*
 * Names the events that switch skills on and off and the special effects they can have, as scoped
 * enums with written-out numbers. Because the numbers are explicit, adding or moving a member does
 * not shift the others. A cast from an integer is not checked by the language, so a number outside
 * a list still yields a value, one that matches no member.
 */
#pragma once

namespace zy {

// What switches a skill on.
enum class EOnTriggerType {
    // Being 0, this is also what a value-initialised trigger holds; NEVER below is its
    // counterpart, and the two together describe a skill that stays on.
    ALWAYS = 0,
    ACTIVE_SKILL = 1,
    AFTER_ATTACK = 2,
    AFTER_BE_HIT = 3,
    WAIT_TIME = 4,
    PICK_UP = 5,
    INPUT_CONTROLLER_CHANGE = 6,
    HIT_BY_DAMAGE_TYPE = 7,
    KILL_STREAK = 8,
    IS_MOVING = 9,
    USE_ITEM = 10,
    IS_STAND = 11,
    HAS_ENEMY_AROUND = 12,
    OTHER_PLAYER = 13,
    REBIRTH = 14,
    DEATH = 15,
    HIT_BY_WEAPON_TYPE = 16,
    ALLY_DEAD = 17,
    TRIPLE_DEAD = 18,
    PLAYER_IN_POINT = 19,
    CAPTURE_FLAG = 20,
    EQUIPMENT_TRIGGER = 21,
    HP_RATE = 22,
    ACTIVE_SKILL_USED = 23,
    PLAYER_BOSS_ACTIVE_BUFF = 24,
    KILL_ENEMIES = 25,
    OPEN_SUPER_SHIELD = 26,
    ALL_SKILL_NOT_COOLDOWN = 27,
    PLAYER_BE_HIT_DEBUFF = 28,
    USE_A_ITEM = 29,
};

// What switches a skill off.
enum class EOffTriggerType {
    NEVER = 0,
    AFTER_ACTIVE_SKILL = 1,
    AFTER_ATTACK = 2,
    AFTER_BE_HIT = 3,
    WAIT_TIME = 4,
    ATTER_ATTACK_AND_BE_HIT = 5,
    INPUT_CONTROLLER_CHANGE = 6,
    HIT_BY_DAMAGE_TYPE = 7,
    KILL_OTHERS = 8,
    IS_MOVING = 9,
    // From here the numbers part from those of EOnTriggerType: IS_STAND is 10 here but 11 there,
    // HP_RATE 12 against 22, and HIT_BY_WEAPON_TYPE 13 against 16. A number must be cast to the
    // list it belongs to.
    IS_STAND = 10,
    PLAYER_OUT_POINT = 11,
    HP_RATE = 12,
    HIT_BY_WEAPON_TYPE = 13,
    SKILL_COOLDOWN = 14,
};

// What a skill does besides changing the player's totals.
enum class ESpecialSkillType {
    // For a skill that changes totals and does nothing more.
    NONE = 0,
    RESTORE_HP = 1,
    TIME_CONTROLLER_AND_ENEMY_STUN = 2,
    AFFECT_TEAM_PLAYERS = 3,
    AREA_CONTINUE_DAMAGE = 4,
    TIME_TO_STACK_WITH_LIMITED = 5,
    EXECUTIONER = 6,
    AFFECT_ENEMY_PLAYERS = 7,
    RANDOM_PICKUP = 8,
    REVENGE_RADAR = 9,
    GENERATE_VEHICLE = 10,
    AOE_BUFF = 11,
    PLACE_HOLDER2 = 12,
    MISSILE_ATTACK = 13,
    PLACE_HOLDER3 = 14,
    KILL_IN_NEXT_BLOW = 15,
    KILL_ALL = 16,
    REVENGE_BOMB = 17,
    AFFECT_SPECIFIC_PLAYER = 18,
    MODE_PLAYER_STATE = 19,
    ACTIVE_LAST_SKILL = 20,
    GENERATE_PRESENT = 21,
    FLASH_REFILL = 22,
    MINE = 23,
    IMPACT_WAVE = 24,
    ADD_SHIELD = 25,
    BORROWED_TIME = 26,
    HOOK = 27,
    HIT_DONW = 28,
    FLASH_BLADE = 29,
    CD_REDUCE = 30,
    USE_ITEM_SPEED_UP = 31,
    SUPER_SHIELD = 32,
};

// The first on-trigger value of an equipment trigger.
enum class EEquipmentTriggerType { ONLY_ONE_ENERGY_WEAPON = 0 };

enum class EBuffState { NONE = 0, BUFF = 1, DEBUFF = 2 };

// The strike that the HUD's bomb page aims.
enum class EMissleType { MISSLE = 0, RANDOM_MISSLE = 1, TRIPLE_MISSLE = 2, SLOW_MISSLE = 3 };

}  // namespace zy
