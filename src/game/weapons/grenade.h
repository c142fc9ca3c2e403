#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "game/frame/timer.h"
#include "game/weapons/weapon_type.h"

namespace zy {

// Throws a grenade's body, and removes it when its time is up.
class GrenadePhysicsScript : public Component {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    Vector3 dir;
    float life = 0;  // seconds

private:
    float createdTime = 0;
};

// Sits on a child of the grenade. It explodes at once on a body, and after a fuse on a floor or a wall.
class GrenadeShotScript : public Component {
public:
    void Describe(Fields& f) override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    int damage = 0;
    float explodeRadius = 0;
    WeaponType GunType = WeaponType::NoGun;
    bool isLocal = true;

private:
    void Explode();

    Timer explodeTimer;
    bool fuseBurns = false;
};

}  // namespace zy
