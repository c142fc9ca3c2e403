#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/frame/player_damage_type.h"

namespace zy {

// The tuning of one boss. Its constants are statics of the derived class; its damages come from the enemy tables and
// are indexed by the derived class's EDamageType.
class BossParameter {
public:
    static constexpr float BOSS_HARD_MODE_HP_SCALE = 5;
    static constexpr float BOSS_HARD_MODE_ATTACK_SCALE = 15;

    static constexpr int TOUCH_INDEX = 0;  // the same for every boss

    int GetDamage(int index) const;  // scaled on the heroic difficulty
    PlayerDamageType GetDamageType(int index) const;

    std::vector<int> DAMAGES;
    std::vector<PlayerDamageType> DAMAGE_TYPES;
};

struct sStepBack {
    int TRIGGER_STEP_BACK_MELEE_ATTACK_HIT_NUM = 0;
    int TRIGGER_STEP_BACK_MELEE_ATTACK_NUM = 0;
    float MINIMUM_DISTANCE_BEFORE_WALL = 0;
    float BACK_DISTANCE = 0;
    float BACK_MAXIMUM_SPEED = 0;  // both speeds are per metre of the actual distance
    float BACK_MINIMUM_SPEED = 0;
    float BACK_TIME = 0;
};

// A dash homes on the target until it is within the lock distance, then commits to a point beyond it.
struct sDashAttack {
    float DASH_LOCK_DISTANCE = 0;
    float DASH_OVER_DISTANCE = 0;
    float DASH_STOP_DISTANCE = 0;
    float DASH_KNOCK_SPEED = 0;
    std::array<float, 3> DASH_SPEED{};   // while homing, by mind state
    std::array<float, 3> DASH_SPEED1{};  // once committed
    float DASH_HIT_RADIUS = 0;
    float DASH_SECTOR_RADIUS = 0;
    float DASH_SECTOR_ANGLE = 0;
};

// The base of each boss's record of attacks, which a player in that boss's form carries too.
class BossSkill {
public:
    virtual ~BossSkill() = default;

    std::string MoveAudioName;
};

}  // namespace zy
