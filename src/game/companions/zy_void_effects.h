// Small components on the companions' models and effects.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace zy {

class ZyVoidDemoman;

// The demoman's touch trigger. It reports one touch each time it is enabled.
class ZyVoidExplodeCollider : public Component {
public:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<ZyVoidDemoman> mZyVoid;
    bool isLocal = false;
};

// Lifts its object from beginPos to endPos at a steady speed.
class VoidExplodeScript : public Component {
public:
    void Describe(Fields& f) override;
    void Update() override;
    void StartFloat() { startFloat = true; }

    Vector3 beginPos;
    Vector3 endPos;
    float speed = 5;
    bool startFloat = false;

private:
    float deltaTime = 0;  // gathered since the last step
};

// After a moment, draws its object into the local player, ever faster.
class ZyVoidEffectScript : public Component {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

private:
    float StartAdsorbDelay = 1.5f;
    float Accelerate = 0.5f;
    float mStartTime = 0;
};

}  // namespace zy
