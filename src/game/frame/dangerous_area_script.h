// A zone of the level that hurts whoever walks in it: the local player, every interval while he stays, unless he flies.
#pragma once

#include "engine/core/component.h"
#include "game/frame/timer.h"

namespace zy {

class Collider;

class DangerousAreaScript : public Component {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void OnTriggerStay(Collider& other) override;

    int Damage = 0;
    float DamageInterval = 1;  // seconds
    bool DamageIsPercentage = false;  // of the player's maximum hit points

private:
    Timer mTimer;
};

}  // namespace zy
