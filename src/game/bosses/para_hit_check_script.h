#pragma once

#include <string>

#include "engine/math/vector.h"
#include "game/bosses/base_laser_script.h"
#include "game/frame/hit_check.h"

namespace zy {

// A projectile on a parabola. It hurts each player it passes through once, and ends on a floor or a wall.
// Its creator sets the fields and then calls Reset.
class ParaHitCheckScript : public BaseLaserScript {
public:
    void Reset();
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    Vector3 Speed;
    float Gravity = 0;  // negative falls
    std::string Vfx;    // the impact's effect, if any
    std::string VfxSound;
    float VfxDuration = 0;

private:
    HitCheck mHitCheck;
    float mStartTime = 0;
};

}  // namespace zy
