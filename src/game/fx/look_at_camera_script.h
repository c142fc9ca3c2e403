// Components that keep their object's +z turned to the main camera.
#pragma once

#include "engine/math/vector.h"
#include "engine/render/decoration.h"

namespace zy {

class LookAtCameraScript : public Decoration {
public:
    void Start() override;
    void Update() override;

protected:
    virtual void Face(const Object& camera);

private:
    Ref<Object> cameraTransform;
    float lastUpdateTime = 0;
};

// Also stands out from its parent towards the camera, so that a halo is not cut by its lamp.
class FaceToPlayerScript : public LookAtCameraScript {
public:
    void Describe(Fields& f) override;
    void Start() override;

    float Radius = 0;

protected:
    void Face(const Object& camera) override;

private:
    Vector3 Position;
};

}  // namespace zy
