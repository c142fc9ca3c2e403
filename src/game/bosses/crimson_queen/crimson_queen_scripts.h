// What the Crimson Queen drops and fires. All of it is pooled: deactivating an object puts it away.
#pragma once

#include "game/bosses/base_laser_script.h"
#include "game/enemies/enemy_shot_script.h"
#include "game/frame/hit_check.h"

namespace zy {

class Player;

void ShowRocketBlast(Vector3 position);
void PlayBlastSound(Vector3 position);

// Lies where it falls, until it is touched or shot or its time is up. Each client drops its own.
class CrimsonQueenBomb : public BaseLaserScript {
public:
    static constexpr const char* RESOURCE = "Enemy/L1/Boss/Weapon/CqBomb";

    static CrimsonQueenBomb& Drop(GameUnit& attacker);

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void Explode();  // does nothing to one that has

private:
    void Reset();
    bool Hurt(GameUnit& unit) const;

    Vector3 EndPosition;
    bool mIsArmed = false;
    bool mIsMoving = false;
    float mStartTime = 0;
};

// Homes on a point beside the player, and flies straight on without one.
class CrimsonQueenTrackingRPG : public EnemyShotScript {
public:
    static constexpr const char* RESOURCE = "Enemy/L1/Boss/Weapon/TrackingRPG";

    static CrimsonQueenTrackingRPG& Launch(Enemy& queen, const Object& launchPoint, Vector3 offset);

    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void SetTransform(const Object& launchPoint);

    Ref<Player> mTrackingPlayer;
    Vector3 mOffset;  // in the player's axes
    Vector3 mDirection;
    Vector3 mUp;
    float mStartTime = 0;
};

// An assist funnel's bolt.
class FunnelSmallLaser : public BaseLaserScript {
public:
    static void Fire(GameUnit& attacker, Vector3 from, Vector3 aimPoint);

    void Reset();
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    float Speed = 0;

private:
    HitCheck mHitCheck;
    float mStartTime = 0;
};

}  // namespace zy
