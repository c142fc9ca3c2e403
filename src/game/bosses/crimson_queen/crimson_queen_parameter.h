/*
 * Gathers the numbers that set the Crimson Queen's pace, reach and toughness. Nearly all are
 * compile-time constants, which her states, bombs, rockets and funnel bolts read by name without
 * an object. The single instance is there for damage, which is looked up through it by
 * EDamageType. Several values work together or are also bound by the code that reads them, so a
 * change to one can shift the timing or geometry of a whole attack.
 */
#pragma once

#include "engine/math/vector.h"
#include "game/bosses/boss_parameter.h"

namespace zy {

// Tables of three go by mind state, and pairs are windows in shares of a clip.
class CrimsonQueenParameter : public BossParameter {
public:
    // Keys for the damage lookup: a bomb passes EXPLOSION_SPAWN, a rocket TRACKING_RPG and a small
    // bolt FUNNEL_LASER_ATTACK.
    enum EDamageType {
        TOUCH,
        MELEE_ATTACK01,
        MELEE_ATTACK02,
        TAIL_LASER,
        FUNNEL_LASER,
        TRACKING_RPG,
        EXPLOSION_SPAWN,
        DASH,
        FUNNEL_LASER_ATTACK
    };

    static constexpr float MELEE_ATTACK_RADIUS = 8;
    static constexpr float RANGE_ATTACK_RADIUS = 30;
    static constexpr float TURN_SPEED = 0.06f;
    static constexpr std::array<float, 3> RUN_SPEED{9, 11, 12};  // only the first is read
    static constexpr float TOUCH_RADIUS = 3.5f;
    static constexpr float TOUCH_KNOCK_SPEED = 0.06f;
    static constexpr float HP_PERCENTAGE_TO_RAGE = 0.4f;
    static constexpr float HP_PERCENTAGE_PER_HIT = 0.15f;
    static constexpr float MINIMUM_DISTANCE_BEFORE_WALL = 4;
    static constexpr sStepBack STEP_BACK{2, 4, 4, 16, 6, 0.8f, 0.16f};

    // Deciding.
    static constexpr float IDLE_TIME = 0.5f;
    static constexpr std::array MELEE_ATTACK_CHANCES{0.1f, 0.1f};  // hands, tail
    // Chase, tail laser, funnel lasers, rockets, bombing flight.
    static constexpr std::array MIDDLE_ATTACK_CHANCES{1.0f, 0.5f, 1.0f, 1.0f, 1.0f};
    static constexpr std::array RANGE_ATTACK_CHANCES{0.2f, 0.1f};  // dash, tail laser

    // Strikes. She lunges for as long as they can hit.
    static constexpr Vector2 MELEE_ATTACK_CHECK_TIME1{0.37f, 0.8f};
    static constexpr float MELEE_ATTACK_KNOCK_SPEED1 = 0.1f;
    static constexpr float MELEE_ATTACK_MOVE_FORWARD_SPEED1 = 10;
    // From 17 to 70 percent of the clip.
    static constexpr Vector2 MELEE_ATTACK_CHECK_TIME2{0.17f, 0.7f};
    static constexpr float MELEE_ATTACK_KNOCK_SPEED2 = 0.1f;
    static constexpr float MELEE_ATTACK_MOVE_FORWARD_SPEED2 = 5;

    static constexpr float DASH_ROTATE_SPEED = 3;  // radians a second
    static constexpr sDashAttack DASH_ATTACK{1000, 5, 25, 0.15f, {50, 50, 50}, {50, 50, 50}, 5, 0, 0};

    static constexpr float TAIL_LASER_DURATION = 3;
    static constexpr float TAIL_LASER_ROTATE_SPEED = 17;  // degrees a second
    static constexpr float TAIL_LASER_KNOCK_SPEED = 0.1f;

    // Opening her hive, and the funnels that sweep the floor.
    static constexpr float BEE_OPEN_SOUND_TIME = 0.1f;
    // Seconds, counted from the moment the last funnel is home.
    static constexpr float BEE_START_BACK_ANIM_TIME = 0.8f;
    // How far each funnel flies outwards in the entrance, not a distance from the queen.
    static constexpr float BORN_FUNNEL_LASER_RADIUS = 10;
    static constexpr float FUNNEL_LASER_MOVE_TO_POINT_SPEED = 25;
    // Each entry must be at least 1, because a sweep is planned around the nearest funnel, and
    // must fit in the byte that carries the number of end points.
    static constexpr std::array FUNNEL_LASER_NUM{5, 8, 8};
    static constexpr std::array FUNNEL_LASER_ATTACK_NUM{1, 3, 3};  // sweeps after the first
    // Serves as the rim on which sweeps end, as the greatest distance at which the target is aimed
    // at, and, times 0.8, as the reach of a random aim.
    static constexpr float FUNNEL_LASER_RADIUS = 40;
    // The speed at which each sweep of the attack starts. Together with the acceleration below, 40
    // units take about 1.5 seconds.
    static constexpr float FUNNEL_LASER_MOVE_SPEED = 20;
    static constexpr float FUNNEL_LASER_MOVE_ACC = 10;
    static constexpr float FUNNEL_LASER_MOVE_BACK_SPEED = 40;
    // A share of the opening clip, so the funnels appear halfway through it.
    static constexpr float FUNNEL_LASER_BEE_SPAWN_TIME = 0.5f;
    static constexpr float FUNNEL_LASER_KNOCK_SPEED = 0.1f;

    // Rockets. Their rotate speeds are radians a second.
    static constexpr float TRACKING_RPG_CD = 10;
    static constexpr float TRACKING_RPG_SECOND_WAVE_TIME = 3;
    static constexpr int TRACKING_RPG_NUM = 6;
    static constexpr float TRACKING_RPG_RADIUS = 4;
    static constexpr float TRACKING_RPG_STATE2_DURATION = 2;
    static constexpr float TRACKING_RPG_MOVE_SPEED = 10;
    // At 10 units a second this allows a turning circle of radius 5, so raising the speed alone
    // makes rockets easier to sidestep.
    static constexpr float TRACKING_RPG_ROTATE_SPEED = 2;
    static constexpr int TRACKING_RPG_HP = 100;
    static constexpr int TRACKING_RPG_HP_HERO = 5000;
    // Seconds of flight, or 80 units at the speed above.
    static constexpr float TRACKING_RPG_DURATION = 8;
    static constexpr float TRACKING_RPG_BOSS_ROTATE_SPEED = 5;

    // The bombing flight.
    static constexpr float EXPLOSION_SPAWN_MOVE_TO_START_SPEED = 25;
    static constexpr float EXPLOSION_SPAWN_MOVE_UP_TIME = 0.5f;
    static constexpr float EXPLOSION_SPAWN_MOVE_UP_SPEED = 4;
    static constexpr float EXPLOSION_SPAWN_MOVE_UP_ACC = 5;
    // Also the drop assumed for a bomb that finds no floor beneath it.
    static constexpr float EXPLOSION_SPAWN_MOVE_UP_HEIGHT = 5;
    static constexpr float EXPLOSION_SPAWN_FLY_MAX_RADIUS = 35;
    static constexpr float EXPLOSION_SPAWN_FLY_BACK_RADIUS = 25;
    static constexpr float EXPLOSION_SPAWN_FLY_SPEED = 30;
    static constexpr float EXPLOSION_SPAWN_FLY_ACC = 30;
    static constexpr float EXPLOSION_SPAWN_FLY_ROTATE_ANGLE = 5;
    static constexpr float EXPLOSION_SPAWN_OUTSIDE_MOVE_TIME = 1.5f;
    static constexpr float EXPLOSION_SPAWN_MOVE_DOWN_SPEED = 20;
    static constexpr std::array<float, 3> EXPLOSION_SPAWN_BOMB_INTERVAL_DISTANCE{25, 20, 20};
    static constexpr int EXPLOSION_SPAWN_BOMB_HP = 100;
    // Replaces the value above in hard mode.
    static constexpr int EXPLOSION_SPAWN_BOMB_HP_HERO = 1000;
    static constexpr float EXPLOSION_SPAWN_BOMB_SPEED = 20;
    static constexpr float EXPLOSION_SPAWN_BOMB_RADIUS = 5;
    // Counted from the drop, so the fall is included.
    static constexpr float EXPLOSION_SPAWN_BOMB_DURATION = 10;
    static constexpr float EXPLOSION_SPAWN_BOMB_KNOCK_SPEED = 0.1f;

    // Her escort.
    static constexpr int ASSIST_FUNNEL_HP = 100;
    static constexpr int ASSIST_FUNNEL_HP_HERO = 500;
    static constexpr float ASSIST_FUNNEL_MOVE_MAX_DISTANCE = 3;
    static constexpr std::array<float, 2> ASSIST_FUNNEL_MOVE_SPEED{30, 100};  // near its place, and far from it
    static constexpr float ASSIST_FUNNEL_RESPAWN_TIME = 20;
    static constexpr float ASSIST_FUNNEL_ATTACK_INTERVAL = 3;
    // A bolt lives for 5 seconds and so gets at most 200 units far.
    static constexpr float ASSIST_FUNNEL_LASER_SPEED = 40;

    // Built on the first call and shared from then on.
    static CrimsonQueenParameter& GetInstance() {
        static CrimsonQueenParameter me;
        return me;
    }
};

}  // namespace zy
