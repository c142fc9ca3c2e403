#pragma once

#include <string>

#include "engine/math/vector.h"
#include "game/bosses/base_laser_script.h"
#include "game/frame/hit_check.h"
#include "game/frame/timer.h"

namespace zy {

// A boss's hit volume: it hurts whoever touches it, once in each interval.
class LaserScript : public BaseLaserScript {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }

    float Interval = 0.2f;

private:
    HitCheck mHitCheck;
};

// A glob that falls under gravity and leaves a puddle where it lands. Whoever fires it sets its speed.
class SpiderSpitScript : public Component {
public:
    void Describe(Fields& f) override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    Vector3 speed;
    int spitDamage = 5;
    int slimeDamage = 1;
    float slimeDisappearTime = 5;
    float maxSlimeScale = 1;
    Timer slimeTimer;
};

// The puddle spreads, bubbles for a while and fades. It does no harm.
class SpiderSlimeScript : public Component {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;
    void OnTriggerStay(Collider& other) override;

    int slimeDamage = 0;
    Timer slimeTimer;
    float maxScale = 1;
    float diffuseSpeed = 5;
    float disappearTime = 5;
    std::string colorPropertyName = "_TintColor";

private:
    void Spread();
    void Fade();

    float startTime = 0;
    bool isScaling = true;
};

}  // namespace zy
