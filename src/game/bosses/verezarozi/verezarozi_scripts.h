// What the Verezarozi launches. A player in its form launches the same.
#pragma once

#include <optional>
#include <string>

#include "game/bosses/base_laser_script.h"
#include "game/frame/hit_check.h"

namespace zy {

// Spits the fan of that number, level and about the unit's heading. Each fan fills the gaps of the one before.
void ShootVerezaroziFan(GameUnit& attacker, Vector3 mouth, int number);

// A ball that flies straight, through any player, and bursts on a floor or a wall.
class VerezaroziFireBallScript : public BaseLaserScript {
public:
    Vector3 Speed;
    float ExplodeRadius = 0;
    std::string Vfx;  // left on the ground
    std::string VfxSound;

protected:
    void Aim(GameUnit& attacker, Vector3 direction, float speed);
    void Reset();
    float Age() const;
    // Answers the effect on the ground, when there is ground.
    Ref<Object> Burst(float effectLife);

private:
    HitCheck mHitCheck;
    float mStartTime = 0;
};

// Leaves the ground burning.
class VerezaroziBigFireBallScript : public VerezaroziFireBallScript {
public:
    static void Launch(GameUnit& attacker, Vector3 mouth, Vector3 aimPoint);

    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    float VfxDuration = 0;
};

// Raises a cyclone a second after it lands.
class VerezaroziCycloneFireBallScript : public VerezaroziFireBallScript {
public:
    static void Launch(GameUnit& attacker, Vector3 mouth, Vector3 aimPoint, Ref<Object> target);

    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Object> Target;

private:
    enum class Phase { Flying, Landed, Raised };

    void CarryBall();
    void DropBall();
    void Enter(Phase phase);
    void RaiseCyclone();

    Phase mState = Phase::Flying;
    float mStateStartTime = 0;
    Ref<Object> mFireBallObject;
};

// Follows its target for a while, more slowly once it has caught somebody.
class VerezaroziCycloneScript : public BaseLaserScript {
public:
    void Reset();
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }

    float Duration = 0;
    float Interval = 0.5f;
    Ref<Object> Target;

private:
    float MoveSpeed() const;

    HitCheck mHitCheck;
    float mStartTime = 0;
    bool mHasHitPlayer = false;
};

}  // namespace zy
