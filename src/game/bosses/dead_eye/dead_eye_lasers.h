// The Dead Eye's three ground lasers, which a player in its form fires too. The state that owns one plays the clip
// and turns the unit; the component goes by the clip's time, and keeps its record on the unit under that state.
#pragma once

#include "engine/math/vector.h"
#include "game/bosses/base_laser_script.h"
#include "game/bosses/dead_eye/dead_eye_parameter.h"
#include "game/frame/game_unit_state_component.h"
#include "game/frame/hit_check.h"

namespace zy {

class GameUnitState;

// A volley of six bolts, one from each eye.
class DeadEye4LaserComponent : public GameUnitStateComponent {
public:
    void Start(GameUnit& unit, GameUnitState& state);
    // `isModifyRadius` widens the bolts, for a player's aim.
    void Update(GameUnit& unit, GameUnitState& state, bool isModifyRadius);
    void End(GameUnit& /*unit*/, GameUnitState& /*state*/) {}
};

// Two heavy beams that stay where they were fired.
class DeadEyeShoulderLaserComponent : public GameUnitStateComponent {
public:
    void Start(GameUnit& unit, GameUnitState& state);
    void Update(GameUnit& unit, GameUnitState& state);
    void End(GameUnit& unit, GameUnitState& state);
};

// Two beams whose ends sweep over the floor and cross just beyond the target.
class DeadEyeXLaserComponent : public GameUnitStateComponent {
public:
    struct Pattern {
        int damageIndex;
        Vector2 checkTime;
        float speed;
        bool isWarningShot = false;  // it crosses well short of the local player instead
    };
    static constexpr Pattern ON_GROUND{DeadEyeParameter::X_RAY, DeadEyeParameter::X_RAY_CHECK_TIME,
                                       DeadEyeParameter::X_RAY_SPEED, false};

    explicit DeadEyeXLaserComponent(const Pattern& pattern = ON_GROUND) : mPattern(pattern) {}

    // `isModifyRadius` widens the beams, for a player's aim.
    void Start(GameUnit& unit, GameUnitState& state, bool isModifyRadius);
    void Update(GameUnit& unit, GameUnitState& state);
    void End(GameUnit& unit, GameUnitState& state);

private:
    void Fire(GameUnit& unit, GameUnitState& state);

    Pattern mPattern;
};

// One bolt of the volley.
class DeadEyeSmallLaser : public BaseLaserScript {
public:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    Vector3 Speed;

private:
    HitCheck mHitCheck;
};

}  // namespace zy
