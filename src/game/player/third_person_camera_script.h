#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace zy {

// A plain follow camera at a fixed offset from the local player, with no zoom and no care for walls.
// It does nothing until Init; battles use ThirdPersonStandardCameraScript.
class ThirdPersonCameraScript : public Component {
public:
    Vector3 cameraDistanceFromPlayerWhenIdle{0.6f, 2, -4};
    float cameraSwingSpeed = 1;
    float minAngelV = -45;
    float maxAngelV = 45;
    float fixedAngelV = 0;
    bool isAngelVFixed = false;
    float drx = 0;  // added to the view's angles
    float dry = 0;
    Vector2 ReticlePosition;

    virtual void Init();
    virtual void CreateScreenBlood(float /*damage*/) {}
    virtual void ZoomIn(float /*deltaTime*/) {}
    virtual void ZoomOut(float /*deltaTime*/) {}

    void Describe(Fields& f) override;
    void LateUpdate() override;

private:
    Ref<Object> target;
    float angelH = 0;
    float angelV = 0;
};

}  // namespace zy
