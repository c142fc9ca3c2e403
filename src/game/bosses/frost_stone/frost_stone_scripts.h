// What the Frost Stone throws and leaves on the floor, and how it feels a wall.
#pragma once

#include <string>

#include "engine/math/vector.h"
#include "game/bosses/base_laser_script.h"
#include "game/frame/hit_check.h"

namespace zy {

class Animation;
class DestructibleObjectScript;

// Lobs a small snowball, which hurts whoever it passes through. Nothing flies when it would land on its start.
void ThrowSmallSnowBall(GameUnit& thrower, Vector3 from, Vector3 to, bool withImpactSound);

// It passes through players, and hurts by its burst on a floor or a wall.
class FrostStoneBigSnowBallScript : public BaseLaserScript {
public:
    // It comes down to the height of `from` at `to`, whatever the distance, in the same time.
    static void Throw(GameUnit& thrower, Vector3 from, Vector3 to);

    void Reset();
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    Vector3 Speed;
    float Gravity = 0;
    float ExplodeRadius = 0;
    std::string Vfx;
    std::string VfxSound;
    float VfxDuration = 0;

private:
    HitCheck mHitCheck;
    float mStartTime = 0;
};

// Ice that stands on the floor for a while and hurts a player who touches it, once in each interval.
class FrostStoneFloorHazard : public BaseLaserScript {
public:
    virtual void Reset();

    float Interval = 1;
    float Duration = 0;

protected:
    bool HasRunOut() const;

    HitCheck mHitCheck;

private:
    float mStartTime = 0;
};

// A patch in the wake of an armoured dash. A flying player is safe above it.
class FrostStoneIceGroundScript : public FrostStoneFloorHazard {
public:
    static void Lay(GameUnit& boss);

    void Update() override;
    void OnTriggerStay(Collider& other) override;
};

// It hurts most, and throws back, while it rises. Weapons can break it.
class FrostStoneIceSpikeScript : public FrostStoneFloorHazard {
public:
    static void Raise(GameUnit& boss, Vector3 point);

    void SetDamageInfo2(const BossParameter& parameter, int index);
    void Reset() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }
    void OnDestroy() override;

    // Once it has risen.
    int Damage2 = 0;
    std::uint8_t DamageType2 = 0;
    zy::PlayerDamageType PlayerDamageType2 = zy::PlayerDamageType::NORMAL;
    std::string VFXSound;

private:
    bool IsRising() const;

    Ref<Animation> mAnimation;
    Ref<DestructibleObjectScript> mScript;
};

// On a trigger in front of the boss.
class FrostStoneWallCheckScript : public Component {
public:
    void OnTriggerEnter(Collider&) override { IsHitWall = true; }
    void OnTriggerStay(Collider&) override { IsHitWall = true; }
    // Late, so that the boss sees the contact wherever its own turn comes in the frame.
    void LateUpdate() override { IsHitWall = false; }

    bool IsHitWall = false;
};

}  // namespace zy
