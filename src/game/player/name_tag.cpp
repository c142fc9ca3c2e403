#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace zy {

// Keeps the name over a player's head square to the screen.
class NameTag : public Component {
public:
    void LateUpdate() override {
        if (const Ref<Camera> camera = Camera::Main()) Owner().SetRotation(camera->Owner().Rotation());
    }
};

ZY_COMPONENT(NameTag);

}  // namespace zy
