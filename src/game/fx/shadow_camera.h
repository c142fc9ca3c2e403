// Follows the local player from the side of the sun and draws silhouettes into the map that ShadowReceivers read.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace zy {

struct Shader;

class ShadowCamera : public Component {
public:
    static constexpr const char* OBJECT_NAME = "ShadowCamera";

    // None at low quality.
    static Ref<ShadowCamera> GetInstance() { return sInstance; }
    // The side of a square map that suits the screen.
    static int GetRTSize();

    void FollowLocalPlayer();
    void Destroy() { sInstance = nullptr; }

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Start() override;
    void Update() override { FollowLocalPlayer(); }

    Ref<Object> target;
    Vector3 direction{1, 1, 0};  // from the player to the camera
    float distance = 5;          // in lengths of `direction`

private:
    static inline Ref<ShadowCamera> sInstance;
    Ref<Object> localPlayerTransform;
    std::shared_ptr<Shader> renderShader;
};

}  // namespace zy
