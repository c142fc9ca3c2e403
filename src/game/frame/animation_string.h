/*
 * Fixes the spelling of clip names in one place, as C strings known at compile time, and turns a
 * move direction number into one of them. GetDirectionString gives a bare word that serves as part
 * of a longer name, while GetFlyAniString gives a whole clip name. The pointers refer to string
 * literals, so they stay valid for the whole run. Compare them by text, since == on two const
 * char* compares addresses.
 */
#pragma once

namespace zy {

// Clip names, and the parts that clip names are joined from.
namespace AnimationString {

// The soldier
inline constexpr const char* Idle = "idle";
inline constexpr const char* Run = "run";
// The text is "shoot", so this differs from Sword_Attack and ENEMY_ATTACK, which are both
// "attack".
inline constexpr const char* Attack = "shoot";
// This text is also the start of the three names that follow, so a prefix test for it accepts
// those as well; compare the whole name to single it out.
inline constexpr const char* RunAttack = "shoot_run";
inline constexpr const char* RunAttackIdle = "shoot_run_idle";
inline constexpr const char* RunAttackUp = "shoot_run_up";
inline constexpr const char* RunAttackDown = "shoot_run_down";
inline constexpr const char* Stand = "stand";
inline constexpr const char* Fly = "fly";
// The direction clips follow the pattern Fly + "_all_" + direction word, as in "fly" + "_all_" +
// "left" = "fly_all_left". They are separate literals, so a change to Fly or to a DIRECTION_
// constant does not reach them.
inline constexpr const char* FlyIdle = "fly_all_idle";
inline constexpr const char* FlyForward = "fly_all_forward";
inline constexpr const char* FlyBack = "fly_all_back";
inline constexpr const char* FlyLeft = "fly_all_left";
inline constexpr const char* FlyRight = "fly_all_right";
inline constexpr const char* Dead01 = "stand_all_dead01";
inline constexpr const char* Dead02 = "stand_all_dead02";
inline constexpr const char* Hurt = "run_shoot";
inline constexpr const char* GetOnCarrier = "GetOn";
inline constexpr const char* GetOffCarrier = "GetOff";
inline constexpr const char* Sword_Attack = "attack";

// The showroom
inline constexpr const char* Start = "Start";
inline constexpr const char* Shop = "shop";
// Same text as Shop and ZYVOID_SHOP, so a comparison by text cannot tell the three apart.
inline constexpr const char* Shop_ = "shop";
inline constexpr const char* Show1 = "show1";
inline constexpr const char* Show2 = "show2";

inline constexpr const char* DIRECTION_FORWARD = "forward";
inline constexpr const char* DIRECTION_BACK = "back";
inline constexpr const char* DIRECTION_LEFT = "left";
inline constexpr const char* DIRECTION_RIGHT = "right";

// Some texts here equal the soldier's, such as "idle" and "run", but the constants are
// independent: renaming a clip for one kind of unit leaves the other as it was.
inline constexpr const char* ENEMY_IDLE = "idle";
inline constexpr const char* ENEMY_RUN = "run";
inline constexpr const char* ENEMY_RUN01 = "run01";
inline constexpr const char* ENEMY_RUN02 = "run02";
inline constexpr const char* ENEMY_ATTACK = "attack";
// Begins with the text of ENEMY_ATTACK, so a substring or prefix search for "attack" also finds
// this one.
inline constexpr const char* ENEMY_GOTHIT = "attacked";
inline constexpr const char* ENEMY_DEAD = "dead";
inline constexpr const char* ENEMY_DEAD01 = "dead01";
inline constexpr const char* ENEMY_RAGE = "rage";
inline constexpr const char* ENEMY_JUMP = "jump";
// The clips are told apart only by number: "jump01" is the start and "jump02" the time in the air,
// while plain "jump" is a third, separate name.
inline constexpr const char* ENEMY_JUMPSTART = "jump01";
inline constexpr const char* ENEMY_JUMPING = "jump02";
inline constexpr const char* STALKER_JUMP_ATTACK = "attack_step";
inline constexpr const char* STALKER_JUMP_CATCH = "run_step";

inline constexpr const char* BOSS_ATTACK01 = "attack01";
inline constexpr const char* BOSS_ATTACK02 = "attack02";
inline constexpr const char* BOSS_ATTACK03 = "attack03";
inline constexpr const char* BOSS_DASH01 = "dash01";
inline constexpr const char* BOSS_DASH02 = "dash02";
inline constexpr const char* BOSS_DASH03 = "dash03";
inline constexpr const char* BOSS_STEP_BACK = "stepback";
inline constexpr const char* SLASHER_IDLE02 = "idle02";
inline constexpr const char* SLASHER_RANGE01 = "range01";
inline constexpr const char* SLASHER_RANGE02 = "range02";
// Also the name of the last two nodes in BoneName::SLASHER_EYE, so a rename in the model affects
// both constants.
inline constexpr const char* SLASHER_EYE_EFFECT = "B1_EyeEffect2";
// Many of these are an unarmed name with "weapon_" in front, as "dash01" and "weapon_dash01". The
// pairing is not complete: "idle02", "attack03" and "range02" have no such form here, and
// "weapon_get" and "weapon_drop" have no plain one. Adding the prefix at run time therefore does
// not work for every name.
inline constexpr const char* SLASHER_WEAPON_GET = "weapon_get";
inline constexpr const char* SLASHER_WEAPON_RUN = "weapon_run";
inline constexpr const char* SLASHER_WEAPON_DROP = "weapon_drop";
inline constexpr const char* SLASHER_WEAPON_STEPBACK = "weapon_stepback";
inline constexpr const char* SLASHER_WEAPON_IDLE = "weapon_idle";
inline constexpr const char* SLASHER_WEAPON_ATTACKED = "weapon_attacked";
inline constexpr const char* SLASHER_WEAPON_ATTACK01 = "weapon_attack01";
inline constexpr const char* SLASHER_WEAPON_ATTACK02 = "weapon_attack02";
inline constexpr const char* SLASHER_WEAPON_DASH01 = "weapon_dash01";
inline constexpr const char* SLASHER_WEAPON_DASH02 = "weapon_dash02";
inline constexpr const char* SLASHER_WEAPON_DASH03 = "weapon_dash03";
inline constexpr const char* SLASHER_WEAPON_RANGE01 = "weapon_range01";
// These three begin with "rang", not "range", so "rang01" and SLASHER_RANGE01 are different clip
// names.
inline constexpr const char* DEAD_EYE_X_RAY = "rang01";
inline constexpr const char* DEAD_EYE_4_RAY = "rang02";
inline constexpr const char* DEAD_EYE_SHOULDER_RAY = "rang03";

inline constexpr const char* VEHICLE_SHOOT = "shoot";
inline constexpr const char* VEHICLE_OPEN = "open";

inline constexpr const char* ZYVOID_OPEN = "open";
inline constexpr const char* ZYVOID_ATTACK = "attack";
inline constexpr const char* ZYVOID_IDLE = "idle";
// Of the names in this group, idle and attack have an "_sp" variant; run and dash have none.
inline constexpr const char* ZYVOID_IDLE_SP = "idle_sp";
inline constexpr const char* ZYVOID_RUN = "run";
inline constexpr const char* ZYVOID_DASH = "dash";
inline constexpr const char* ZYVOID_ATTACK_SP = "attack_sp";
inline constexpr const char* ZYVOID_SHOP = "shop";

// Move directions are 0 forward, 1 back, 2 left and 3 right; any other number counts as forward.
inline const char* GetDirectionString(int direction) {
    // The position in the array is the direction number, so the order must not change. The array
    // is local, but what is returned is a pointer to a literal, which outlives the call.
    constexpr const char* names[] = {DIRECTION_FORWARD, DIRECTION_BACK, DIRECTION_LEFT, DIRECTION_RIGHT};
    // The index is evaluated only after the range test passes: 2 gives "left", while -1 and 4 both
    // give "forward".
    return direction >= 0 && direction < 4 ? names[direction] : DIRECTION_FORWARD;
}

// Uses the same numbering as GetDirectionString. FlyIdle is never returned, since an unknown
// number gives FlyForward, so a caller that wants the unit to hover has to choose FlyIdle itself.
inline const char* GetFlyAniString(int direction) {
    constexpr const char* names[] = {FlyForward, FlyBack, FlyLeft, FlyRight};
    return direction >= 0 && direction < 4 ? names[direction] : FlyForward;
}

}  // namespace AnimationString

}  // namespace zy
