// What flies and smokes in the background of a level.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "game/frame/timer.h"
#include "game/fx/fx_support.h"

namespace zy {

// Flies straight from one marker to another.
class MarkerFlight : public Component {
public:
    void Describe(Fields& f) override;
    void Start() override;

    Ref<Object> beginPos;
    Ref<Object> endPos;
    float speed = 0;

protected:
    // True once it has reached the end or passed it.
    bool Fly(float seconds);
};

class MeteorScript : public MarkerFlight {
public:
    void Update() override;

private:
    SlowStep mStep{0.03f};
};

// Explodes at the end.
class RocketScript : public MarkerFlight {
public:
    void Update() override;
};

// Every five seconds sends meteors between its first two children, and from the scene's "D" to its "C".
class MeteorGeneratoerScript : public Component {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    Ref<Object> meteorPrefab;

private:
    void Launch(Ref<Object> from, Ref<Object> to);

    Timer timer;
    float lastTime = 0;
    bool enableSecondShot = false;
    Ref<Object> A, B, C, D;
};

// Every five seconds sends a rocket from the scene's "A1" to its "A2".
class RocketGeneratorScript : public Component {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    Ref<Object> rocketPrefab;

private:
    Timer timer;
    Ref<Object> A1, A2;
};

// Every two seconds a puff rises somewhere in the rectangle of its object's scale.
class LavaScript : public Component {
public:
    void Start() override;
    void Update() override;

private:
    Ref<Object> redLavaPrefab;
    Ref<Object> blackLavaPrefab;
    Timer timer;
};

}  // namespace zy
