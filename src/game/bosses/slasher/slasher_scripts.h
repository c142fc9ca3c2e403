// The sticks of the Slasher's arena, and the things it looses that hurt by themselves.
#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "game/bosses/base_laser_script.h"
#include "game/frame/hit_check.h"

namespace zy {

class NavObstacle;

// A stick that stands in the arena. Its origin is the grip, and it reaches down from there.
class SlasherStickScript : public Component {
public:
    void Describe(Fields& f) override;

    int ID = 0;                // unique in the arena, and at most 255
    Ref<Object> SlasherStart;  // where the last stretch of the run begins; faces along it
    Ref<Object> SlasherEnd;    // where the boss stands, and how it faces, to pull
    Ref<NavObstacle> Obstacle;
};

// Bursts on a player at once, and in the ground when its time is up.
class SlasherThornScript : public BaseLaserScript {
public:
    void SetSlasher(GameUnit& slasher);
    void Explode();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    Vector3 Speed;
    float ExplodeRadius = 0;
    float ExplosionTime = 0;  // counted from the shot

private:
    void HurtLocalPlayer() const;
    void ReportHitsOnRemotePlayers() const;

    float mStartTime = 0;
    bool mIsStop = false;
};

// A blade of wind that grows as it cuts along the ground.
class SlasherBladeScript : public BaseLaserScript {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    float SpeedValue = 0;
    Vector3 Speed;
    float MinScale = 1;
    float MaxScale = 1;
    float ScaleSpeed = 0;

private:
    bool mHitGround = false;
    float mCurrentScale = 0;
    HitCheck mHitCheck;
};

// The directed wave: a row of fires, which together hurt a player once.
class SlasherWaveRootScript : public BaseLaserScript {
public:
    void Start() override;
    void Burn(Object& target);

private:
    HitCheck mHitCheck;
};

// One fire of the wave. Its collider is on only while it burns.
class SlasherWaveScript : public Component {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<SlasherWaveRootScript> RootScript;
    float Delay = 0;
    float Duration = 0;
};

// The hurled stick. It spins, bounces off the floor, and stays in the first wall as an obstacle.
class SlasherStickDropScript : public BaseLaserScript {
public:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<NavObstacle> Obstacle;
    Vector3 MoveSpeed;
    float RotateSpeed = 0;

private:
    void StickInWall();
    void HitLocalPlayer();

    bool mIsStop = false;
    bool mHitPlayer = false;
};

}  // namespace zy
