/*
 * Gathers the numbers that shape the boss's fight as compile-time constants, together with one
 * shared object for code that wants an instance. The attack and roll states read the constants
 * straight from the class, so a change here takes effect in them without further edits. Some
 * values are tied to others: a warning must come before its spike, and the number of snowballs and
 * the length of the spike table also fix how many points one client sends to another. Clients that
 * play together therefore need the same values.
 */
#pragma once

#include <array>

#include "engine/math/vector.h"
#include "game/bosses/boss_parameter.h"

namespace zy {

// The Frost Stone's tuning. Arrays of three go by mind state; moments of an attack are shares of its clip.
class FrostStoneParameter : public BossParameter {
public:
    // The values run from 0 for TOUCH to 9 for JUMP_ATTACK by position, so a new entry in the
    // middle renumbers those after it.
    enum EDamageType {
        TOUCH,
        MELEE_ATTACK01,
        MELEE_ATTACK02,
        SMALL_SNOW_BALL,
        BIG_SNOW_BALL,
        ICE_SPIKE,
        ICE_SPIKE2,
        DASH,
        ICE_GROUND,
        JUMP_ATTACK
    };

    static FrostStoneParameter& GetInstance() {
        // Built on the first call and shared from then on.
        static FrostStoneParameter me;
        return me;
    }

    static constexpr float MELEE_ATTACK_RADIUS = 8;
    static constexpr float RANGE_ATTACK_RADIUS = 30;
    static constexpr float TURN_SPEED = 0.06f;
    static constexpr std::array<float, 3> RUN_SPEED{9, 11, 12};  // only the first is read
    static constexpr float TOUCH_RADIUS = 3.5f;
    static constexpr float TOUCH_KNOCK_SPEED = 0.06f;
    static constexpr std::array<float, 3> IDLE_TIME{0.8f, 0.5f, 0.4f};
    static constexpr float HP_PERCENTAGE_TO_RAGE = 0.55f;
    static constexpr float HP_PERCENTAGE_PER_HIT = 0.15f;
    static constexpr float MINIMUM_DISTANCE_BEFORE_WALL = 4;
    static constexpr float DESTRUCTBLE_DISTANCE = 4;

    static constexpr float ICE_ARMOR_SHOW_TIME = 0.5f;
    static constexpr float ICE_ARMOR_DECREASE_DAMAGE = 0.5f;
    static constexpr float ICE_ARMOR_REFRESH_ARMOR_TIME = 20;  // seconds
    static constexpr float ICE_ARMOR_DROP_HP = 0.05f;          // the share of its life whose loss breaks the armour
    // A squared distance, compared with SqrDistance to spare a root: patches of ice lie at least 8
    // apart.
    static constexpr float ICE_GROUND_VFX_DISTANCE_SQR = 64;

    // The weights of its choices, a row for each mind state.
    // The head butt, the swipe.
    static constexpr float MELEE_ATTACK_CHANCES[3][2] = {{0.1f, 0.1f}, {0.1f, 0.1f}, {0.1f, 0.1f}};
    // A chase, small snowballs, spikes, the jump, the random dash, the big snowball.
    static constexpr float MIDDLE_ATTACK_CHANCES[3][6] = {{0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
                                                          {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
                                                          {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}};
    // The dash, the big snowball.
    static constexpr float RANGE_ATTACK_CHANCES[3][2] = {{0.1f, 0.1f}, {0.1f, 0.1f}, {0.1f, 0.1f}};

    static constexpr Vector2 MELEE_ATTACK_CHECK_TIME1{0.37f, 0.8f};
    static constexpr float MELEE_ATTACK_KNOCK_SPEED1 = 0.1f;
    static constexpr Vector2 MELEE_ATTACK_CHECK_TIME2{0.17f, 0.7f};
    static constexpr float MELEE_ATTACK_KNOCK_SPEED2 = 0.1f;

    // The gap up to ICE_SPIKE_APPEAR_TIME is the player's time to get away: 0.3 of the clip, or
    // 0.6 seconds if the clip lasts 2. This must stay the smaller of the two.
    static constexpr float ICE_SPIKE_VFX_APPEAR_TIME = 0.25f;
    static constexpr float ICE_SPIKE_VFX_DURATION = 4;  // seconds
    static constexpr float ICE_SPIKE_APPEAR_TIME = 0.55f;
    static constexpr float ICE_SPIKE_KNOCK_SPEED = 0.1f;
    // Each entry makes one spike, and the 0 puts the first under the target.
    static constexpr std::array<float, 5> ICE_SPIKE_RANDOM_OFFSET{0, 7.5f, 10, 13, 15};
    static constexpr float ICE_SPIKE_DURATION = 10;  // seconds

    // A flight peaks at a quarter of its "height".
    static constexpr float SMALL_SNOW_BALL_HEIGHT = 10;
    static constexpr float SMALL_SNOW_BALL_TRIGGER_TIME = 0.37391305f;
    static constexpr int SMALL_SNOW_BALL_NUM = 5;
    static constexpr float SMALL_SNOW_BALL_BEHIND_PLAYER_DISTANCE = 2;
    static constexpr float SMALL_SNOW_BALL_HORIZONTAL_SPEED = 30;
    // The nearest and the farthest distance for a random draw, not a point.
    static constexpr Vector2 SAMLL_SNOW_BALL_RADIUS{3, 10};
    static constexpr float BIG_SNOW_BALL_HEIGHT = 25;
    static constexpr float BIG_SNOW_BALL_TRIGGER_TIME = 0.57f;
    static constexpr float BIG_SNOW_BALL_TIME = 0.8f;  // seconds in the air
    static constexpr float BIG_SNOW_BALL_EXPLODE_RADIUS = 4.5f;
    static constexpr float BIG_SNOW_BALL_ROTATE_SPEED = 0.5f;
    // By the rule above, a jump on level ground peaks at 7.5.
    static constexpr float JUMP_ATTACK_HEIGHT = 30;
    // The time is fixed, so the speed follows from the distance: a target 17 away is approached at
    // 20 per second.
    static constexpr float JUMP_ATTACK_TIME = 0.85f;  // seconds in the air
    static constexpr float JUMP_ATTACK_HIT_RADIUS = 6.5f;
    static constexpr float JUMP_ATTACK_KNOCK_SPEED = 0.1f;
    static constexpr int JUMP_ATTACK_BALL_NUM = 8;
    static constexpr Vector2 JUMP_ATTACK_BALL_RADIUS{5, 15};

    // Legs count from 0 to 4, and a leg number of 5 means that the dash is over.
    static constexpr int RANDOM_DASH_TIMES = 5;
    static constexpr int RANDOM_DASH_QUIT_HIT_NUM = 1;
    static constexpr std::array<float, 2> RANDOM_DASH_MAX_SPEED{50, 70};  // normal, heroic
    // From a standstill, 50 is reached after 1 second and the heroic 70 after 1.4.
    static constexpr float RANDOM_DASH_ACCELERATE = 50;
    static constexpr float RANDOM_DASH_CHANGE_DIR_DISTANCE = 5;
    static constexpr float RANDOM_DASH_DELTA_ANGLE = 30;

    // Designated initialisers must keep the order in which the struct declares its members.
    static constexpr sDashAttack DASH_ATTACK{.DASH_LOCK_DISTANCE = 24,
                                             .DASH_OVER_DISTANCE = 5,
                                             .DASH_STOP_DISTANCE = 2,
                                             .DASH_KNOCK_SPEED = 0.15f,
                                             .DASH_SPEED = {30, 30, 30},
                                             .DASH_SPEED1 = {30, 30, 30},
                                             .DASH_HIT_RADIUS = 5};
    static constexpr sStepBack STEP_BACK{.TRIGGER_STEP_BACK_MELEE_ATTACK_HIT_NUM = 2,
                                         .TRIGGER_STEP_BACK_MELEE_ATTACK_NUM = 4,
                                         .MINIMUM_DISTANCE_BEFORE_WALL = 4,
                                         .BACK_DISTANCE = 16,
                                         .BACK_MAXIMUM_SPEED = 6,
                                         .BACK_MINIMUM_SPEED = 0.8f,
                                         .BACK_TIME = 0.16f};

    // For a player in its form.
    static constexpr float JUMP_ATTACK_ROTATE_SPEED = 0.5f;
    static constexpr std::array<float, 6> FROST_STONE_PLAYER_BOSS_ANIMATION_SPEED{1.2f, 2, 2.2f, 2, 2, 1};
};

}  // namespace zy
