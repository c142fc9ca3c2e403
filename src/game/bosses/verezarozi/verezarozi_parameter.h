#pragma once

#include "engine/math/vector.h"
#include "game/bosses/boss_parameter.h"

namespace zy {

// Pairs are windows in shares of a clip, rotate speeds are radians a second, and angles are whole arcs in degrees.
class VerezaroziParameter : public BossParameter {
public:
    enum EDamageType {
        TOUCH,
        MELEE_ATTACK01,
        MELEE_ATTACK02,
        THREE_HIT_ATTACK,
        THREE_FIRE_BALL,
        BIG_FIRE_BALL,
        BREATHE_IN_ATTACK,
        DASH,
        FIRE_GROUND,
        CYCLONE,
        MOUTH
    };

    static constexpr float MELEE_ATTACK_RADIUS = 8;
    static constexpr float RANGE_ATTACK_RADIUS = 30;
    static constexpr float TURN_SPEED = 0.06f;
    static constexpr std::array<float, 3> RUN_SPEED{10, 12, 13};  // only the first is read
    static constexpr float TOUCH_RADIUS = 4;
    static constexpr float TOUCH_KNOCK_SPEED = 0.06f;
    static constexpr float HP_PERCENTAGE_TO_RAGE = 0.4f;
    static constexpr float HP_PERCENTAGE_PER_HIT = 0.15f;
    static constexpr float MINIMUM_DISTANCE_BEFORE_WALL = 4;
    static constexpr sStepBack STEP_BACK{2, 4, 4, 16, 6, 0.8f, 0.16f};

    // Deciding. Tables of three go by mind state.
    static constexpr std::array<float, 3> IDLE_TIME{0.5f, 0.3f, 0.2f};
    static constexpr std::array MELEE_ATTACK_CHANCES{0.1f, 0.1f};  // claw, heads
    // Chase, combo, fans, big fire ball, and breathing in or a cyclone.
    static constexpr std::array<std::array<float, 5>, 3> MIDDLE_ATTACK_CHANCES{
        {{0.1f, 0.1f, 0.1f, 0.2f, 0.1f}, {0.1f, 0.1f, 0.1f, 0.3f, 0.1f}, {0.1f, 0.1f, 0.1f, 0.3f, 0.1f}}};
    static constexpr std::array RANGE_ATTACK_CHANCES{0.2f, 0.1f};  // dash, push

    // Strikes.
    static constexpr Vector2 MELEE_ATTACK_CHECK_TIME1{0.37f, 0.8f};
    static constexpr Vector2 MELEE_ATTACK_CHECK_TIME2{0.17f, 0.7f};
    static constexpr float MELEE_ATTACK_KNOCK_SPEED1 = 0.1f;
    static constexpr float MELEE_ATTACK_KNOCK_SPEED2 = 0.1f;

    // The three hits of the combo.
    static constexpr Vector2 THREE_ATTACK_CHECK_TIME{0, 0.8f};
    static constexpr std::array<float, 3> THREE_ATTACK_RADIUS{6, 6, 8};
    static constexpr float THREE_ATTACK_ANGLE = 60;
    static constexpr float THREE_ATTACK_KNOCK_SPEED = 0.1f;
    static constexpr float THREE_ATTACK_ROTATE_TIME = 0.2f;
    static constexpr float THREE_ATTACK_ROTATE_SPEED = 6;

    // Fans of small fire balls.
    static constexpr int THREE_FIRE_BALL_TIMES = 3;
    using FanTimes = std::array<float, THREE_FIRE_BALL_TIMES>;
    static constexpr FanTimes THREE_FIRE_BALL_TIME{0.36f, 0.55f, 0.8f};
    static constexpr float THREE_FIRE_BALL_SPEED = 20;
    static constexpr int THREE_FIRE_BALL_NUM = 7;  // every other fan has one more
    static constexpr float THREE_FIRE_BALL_ANGLE = 10;
    static constexpr float THREE_FIRE_BALL_ROTATE_SPEED = 5;
    static constexpr FanTimes BREATHE_FIRE_BALL_FIRE_TIME{0.45f, 0.63f, 0.83f};
    static constexpr Vector2 BREATHE_FIRE_BALL_TIME{0.1f, 0.8f};
    static constexpr float BREATHE_FIRE_BALL_ROTATE_SPEED = 3;

    static constexpr float BIG_FIRE_BALL_TRIGGER_TIME = 0.55f;
    static constexpr float BIG_FIRE_BALL_ROTATE_SPEED = 0.5f;
    static constexpr float BIG_FIRE_BALL_SPEED = 35;
    static constexpr float BIG_FIRE_BALL_EXPLODE_RADIUS = 5;
    static constexpr float BIG_FIRE_BALL_DOT_DURATION = 4;

    // Breathing in and out.
    static constexpr Vector2 BREATHE_IN_TIME{0.1f, 0.65f};
    static constexpr Vector2 BREATHE_IN_ATTACK_TIME{0.56f, 0.85f};
    static constexpr Vector2 BREATHE_IN_ROTATE_TIME{0.1f, 0.8f};
    static constexpr float BREATHE_IN_ROTATE_SPEED = 5;
    static constexpr float BREATHE_IN_ATTACK_RADIUS = 6;
    static constexpr float BREATHE_IN_ATTACK_ANGLE = 60;
    static constexpr float BREATHE_IN_ATTACK_KNOCK_SPEED = 0.1f;
    static constexpr float BREATHE_IN_SPEED = 10;
    static constexpr float MOUTH_KNOCK_SPEED = 0.1f;
    static constexpr Vector2 PUSH_TIME{0.48f, 0.84f};
    static constexpr float PUSH_SPEED = 15;
    static constexpr float BREATH_RADIUS_SQR = 10000;
    static constexpr float BREATH_ANGLE = 170;
    static constexpr float BREATH_HARD_MODE_BONUS = 2;

    static constexpr float CYCLONE_FIRE_TIME = 0.27f;
    static constexpr float CYCLONE_START_BREATHE_OUT_TIME = 0.35f;
    static constexpr float CYCLONE_ROTATE_SPEED = 3;
    static constexpr float CYCLONE_OFFSET = -3;  // its fire ball falls short of the target
    static constexpr float CYCLONE_FIRE_BALL_SPEED = 40;
    static constexpr float CYCLONE_DURATION = 5;
    static constexpr float CYCLONE_MOVE_SPEED = 7;
    static constexpr float CYCLONE_HARD_MODE_BONUS = 1;
    static constexpr float CYCLONE_HIT_MOVE_SPEED = 6;
    static constexpr float CYCLONE_KNOCK_SPEED = 0.1f;

    static constexpr float DASH_ROTATE_SPEED = 5;
    static constexpr sDashAttack DASH_ATTACK{30, 5, 25, 0.15f, {35, 35, 35}, {35, 35, 35}, 5, 0, 0};

    // Clip speeds of a player in this form: claw, heads, unused, fans, dash, big fire ball, pulling fans.
    static constexpr std::array<float, 7> VEREZAROZI_PLAYER_BOSS_ANIMATION_SPEED{1.5f, 1.3f, 1.2f, 1, 1, 1, 1.5f};

    static VerezaroziParameter& GetInstance() {
        static VerezaroziParameter me;
        return me;
    }
};

}  // namespace zy
