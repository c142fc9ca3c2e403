#pragma once

#include <vector>

#include "engine/core/component.h"

namespace zy {

// Moves a menu's camera round a closed track, whose way-points are this object's children.
class CameraAnimationScript : public Component {
public:
    float speed = 0.5f;       // units a second
    bool lookRotate = false;  // turns the camera along the track

    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

private:
    std::vector<Ref<Object>> trackTrans;
    Ref<Object> mCamera;
    Ref<Object> lastTarget;
    int currentTarget = 0;
};

}  // namespace zy
