/*
 * Gathers the numbers that shape the Dead Eye's fight, on the ground and on the ceiling, as
 * compile-time constants that its states read straight from the class. The one object, from
 * GetInstance, is there for code that takes a BossParameter, such as a laser script that gets it
 * together with a value of the enum to say which damage it deals. Times come in two kinds, shares
 * of a running clip and plain seconds, so check how a constant is compared before changing it.
 */
#pragma once

#include <array>

#include "engine/math/vector.h"
#include "game/bosses/boss_parameter.h"

namespace zy {

// The Dead Eye's tuning. Arrays of three go by mind state; a Vector2 is a window, in shares of a clip.
class DeadEyeParameter : public BossParameter {
public:
    // These values are damage indices and count up from 0, so DOWN_ATTACK is 13. An entry put in
    // the middle shifts the numbers of those after it.
    enum EDamageType {
        TOUCH,
        MELEE_ATTACK01,
        MELEE_ATTACK02,
        X_RAY,
        _4_RAY,
        SHOULDER_RAY,
        ROCK_ATTACK,
        DASH,
        LEAP_ATTACK,
        ROOF_X_RAY,
        ROOF_4_RAY,
        CONTINUE_RAY,
        NET_RAY,
        DOWN_ATTACK
    };

    // The object is built on the first call and lives until the program ends, so a pointer or
    // reference to it may be kept.
    static DeadEyeParameter& GetInstance() {
        static DeadEyeParameter me;
        return me;
    }

    static constexpr float MELEE_ATTACK_RADIUS = 8;
    static constexpr float RANGE_ATTACK_RADIUS = 28;
    static constexpr float TURN_SPEED = 0.06f;
    static constexpr std::array<float, 3> RUN_SPEED{9, 11, 12};
    static constexpr float TOUCH_RADIUS = 3.5f;
    static constexpr float TOUCH_KNOCK_SPEED = 0.06f;
    static constexpr std::array<float, 3> IDLE_TIME{0.8f, 0.5f, 0.4f};
    static constexpr float HP_PERCENTAGE_TO_RAGE = 0.4f;
    static constexpr float HP_PERCENTAGE_PER_HIT = 0.15f;
    static constexpr float MINIMUM_DISTANCE_BEFORE_WALL = 2;

    // The weights of its choices, a row for each mind state.
    // The slam, the double swing.
    static constexpr float MELEE_ATTACK_CHANCES[3][2] = {{0.1f, 0.1f}, {0.1f, 0.1f}, {0.1f, 0.1f}};
    // A chase, the X laser, the volley, the shoulder beams, the rocks.
    static constexpr float MIDDLE_ATTACK_CHANCES[3][5] = {
        {0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f}};
    // The rush, the leap.
    static constexpr float RANGE_ATTACK_CHANCES[3][2] = {{0.1f, 0.1f}, {0.1f, 0.1f}, {0.1f, 0.1f}};
    // The X laser, four beams, six in turn, the net, nothing.
    static constexpr float ROOF_ATTACK_CHANCES[3][5] = {
        {0.1f, 0.1f, 0.1f, 0.1f, 0}, {0.1f, 0.1f, 0.1f, 0.1f, 0}, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f}};
    static constexpr float CATCH_BETWEEN_LASER_ATTACK_CHANCE = 0.6f;
    static constexpr float CATCH_BETWEEN_LASER_ATTACK_TIME = 0.7f;

    static constexpr Vector2 MELEE_ATTACK_CHECK_TIME1{0.37f, 0.8f};
    static constexpr float MELEE_ATTACK_KNOCK_SPEED1 = 0.1f;
    static constexpr Vector2 MELEE_ATTACK_CHECK_TIME2{0.17f, 0.7f};
    static constexpr float MELEE_ATTACK_KNOCK_SPEED2 = 0.1f;
    static constexpr Vector2 MELEE_ATTACK_KNOCK_CHECK_TIME2{0.4f, 0.65f};
    static constexpr float MELEE_ATTACK_2_INTERVAL = 0.3f;
    static constexpr float MELEE_ATTACK_2_MOVE_SPEED = 10;
    static constexpr Vector2 MELEE_ATTACK_2_MOVE_TIME{0.3f, 0.7f};

    static constexpr float X_RAY_SPEED = 40;
    static constexpr Vector2 X_RAY_CHECK_TIME{0.4074074f, 0.6296296f};
    static constexpr float DEAD_EYE_4_RAY_SPEED = 40;
    // Two bursts of three: 0.08 apart within a burst, 0.16 between 0.352 and 0.512.
    static constexpr std::array<float, 6> DEAD_EYE_4_RAY_SHOT_TIME{0.192f, 0.272f, 0.352f, 0.512f, 0.592f, 0.672f};
    static constexpr float DEAD_EYE_4_RAY_ROTATE_SPEED = 0.16f;
    static constexpr Vector2 SHOULDER_RAY_CHECK_TIME{0.54744524f, 0.8f};
    static constexpr float SHOULDER_RAY_ROTATE_SPEED = 0.25f;
    static constexpr float SHOULDER_RAY_VFX_TIME = 0.54744524f;
    static constexpr float SHOULDER_RAY_PREPARE_VFX_SHOW_TIME = 0.4f;

    // Seconds into the attack at which the rocks' shadows show, and at which each falls.
    static constexpr float ShowShadowTime = 0.5f;
    // A rock every quarter of a second. With the shadows out at 0.5, the first falls 1 second
    // after its warning and the last 2 seconds after.
    static constexpr std::array<float, 5> ROCK_ATTACK_TIME{1.5f, 1.75f, 2, 2.25f, 2.5f};
    static constexpr std::array<float, 5> ROCK_ATTACK_RANDOM_OFFSET{0, 7.5f, 10, 12.5f, 15};

    // Designated initialisers must follow the order in which the struct declares its members, and
    // a member left out takes its default.
    static constexpr sDashAttack DASH_ATTACK{.DASH_LOCK_DISTANCE = 24,
                                             .DASH_OVER_DISTANCE = 5,
                                             .DASH_STOP_DISTANCE = 16,
                                             .DASH_KNOCK_SPEED = 0.15f,
                                             .DASH_SPEED = {15, 16, 17},
                                             .DASH_SPEED1 = {16, 17, 18},
                                             .DASH_HIT_RADIUS = 6,
                                             .DASH_SECTOR_RADIUS = 7,
                                             .DASH_SECTOR_ANGLE = 30};
    // The first two are the counts that EnemyBoss::TryStepBack compares: two melee hits, outside
    // hard mode, or four attacks whether they land or not.
    static constexpr sStepBack STEP_BACK{.TRIGGER_STEP_BACK_MELEE_ATTACK_HIT_NUM = 2,
                                         .TRIGGER_STEP_BACK_MELEE_ATTACK_NUM = 4,
                                         .MINIMUM_DISTANCE_BEFORE_WALL = 2,
                                         .BACK_DISTANCE = 16,
                                         .BACK_MAXIMUM_SPEED = 6,
                                         .BACK_MINIMUM_SPEED = 0.8f,
                                         .BACK_TIME = 0.16f};

    static constexpr float LEAP_TIME = 0.5f;
    static constexpr float LEAP_MAXIMUM_SPEED = 1.3f;  // both per unit of the leap's length
    static constexpr float LEAP_MINIMUM_SPEED = 0.7f;
    static constexpr float LEAP_SOUND_TIME = 0.2f;
    static constexpr float LEAP_START_JUMP_TIME = 0.3f;
    static constexpr float LEAP_STOP_MOVE_TIME = 0.7f;
    static constexpr float LEAP_CHECK_RADIUS = 5;
    static constexpr float LEAP_SECTOR_RADIUS = 7;
    static constexpr float LEAP_SECTOR_ANGLE = 60;
    static constexpr Vector2 LEAP_ATTACK_CHECK_TIME{0.1f, 1};
    static constexpr float LEAP_KNOCK_SPEED = 0.15f;
    static constexpr float LEAP_OVER_DISTANCE = 3;

    static constexpr float CHANGE_TO_ROOF_HP = 0.75f;
    static constexpr float CHANGE_TO_ROOF_INTERVAL = 25;
    static constexpr float CHANGE_TO_GROUND_INTERVAL = 25;
    static constexpr float ROOF_MIN_DURATION = 10;  // before it can be shot down
    static constexpr float ROOF_UP_TIME = 0.3846154f;
    static constexpr float ROOF_UP_SPEED = 30;
    // Taken off ROOF_UP_SPEED each second, from lift-off on: after half a second 30 has become 25.
    static constexpr float ROOF_UP_DECELERATE = 10;
    // Added during the push at the start of the climb, for 30 + 20 = 50 units a second.
    static constexpr float ROOF_UP_EXTRA_SPEED = 20;
    static constexpr float ROOF_DOWN_TIME = 0.5f;
    static constexpr float ROOF_DOWN_SPEED = 55;
    static constexpr std::array<float, 3> ROOF_IDLE_TIME{0.8f, 0.5f, 0.4f};
    // In about three idles of ten the pause is a fixed 0.2 seconds and ROOF_IDLE_TIME isn't used.
    static constexpr float ROOF_IDLE_TIME_SHORT_CHANCE = 0.3f;
    static constexpr float ROOF_RUN_SPEED = 15;
    static constexpr float ROOF_RUN_BACK_CHANCE = 1;
    static constexpr float ROOF_RUN_BACK_TIME = 0.8f;
    static constexpr float DEAD_EYE_DOWN_ATTACK_HIT_RADIUS = 5;
    static constexpr float DEAD_EYE_DOWN_ATTACK_KNOCK_DOWN_SPEED = 0.2f;

    static constexpr float ROOF_X_RAY_SPEED = 40;
    static constexpr Vector2 ROOF_X_RAY_CHECK_TIME{0.5f, 0.7f};
    static constexpr float ROOF_X_RAY_OFFSET = -2;  // of the crossing towards the boss, on the ground as well
    static constexpr float DEAD_EYE_ROOF_4_RAY_SPEED = 20;
    static constexpr Vector2 DEAD_EYE_ROOF_4_RAY_CHECK_TIME{0.3f, 0.6875f};
    static constexpr float DEAD_EYE_CONTINUE_RAY_SPAWN_DISTANCE = 10;
    static constexpr float DEAD_EYE_CONTINUE_RAY_SPEED = 60;
    // Seconds, measured with Time::Now, unlike the shot times below, which are shares of the clip.
    // At speed 60 a slash covers about 30 units.
    static constexpr float DEAD_EYE_CONTINUE_RAY_DURATION = 0.5f;
    // One share for each of the six beams, in firing order. It is the earliest moment for the
    // shot, since a beam also waits for the one before it to go out.
    static constexpr std::array<float, 6> DEAD_EYE_CONTINUE_RAY_SHOT_TIME{0.112676054f, 0.23474178f, 0.33802816f,
                                                                          0.48356807f,  0.6103286f,  0.7370892f};
    // For the fifth and sixth beam: the charge shows about 0.094 of the clip before the shot,
    // 0.516 ahead of 0.610 and 0.643 ahead of 0.737.
    static constexpr std::array<float, 2> DEAD_EYE_CONTINUE_RAY_SHOW_PREPARE_VFX_TIME{0.5164319f, 0.64319247f};
    static constexpr float DEAD_EYE_NET_RAY_SPAWN_DISTANCE = 5;
    static constexpr float DEAD_EYE_NET_RAY_SPEED = 100;
    // The net is drawn at x and bursts at y. DEAD_EYE_NET_RAY_LASER_DISAPPEAR_TIME has to lie
    // between them, as the phases run in order.
    static constexpr Vector2 DEAD_EYE_NET_RAY_CHECK_TIME{0.21276596f, 0.85106385f};
    static constexpr float DEAD_EYE_NET_RAY_LASER_DISAPPEAR_TIME = 0.7446808f;

    // For a player in its form.
    static constexpr std::array<float, 5> DEAD_EYE_PLAYER_BOSS_ANIMATION_SPEED{1.3f, 3.3f, 2, 1.2f, 1};
    static constexpr float PLAYER_BOSS_4_RAY_ROTATE_SPEED = 1.99f;
    static constexpr float PLAYER_BOSS_SHOULDER_RAY_ROTATE_SPEED = 0.99f;
};

}  // namespace zy
