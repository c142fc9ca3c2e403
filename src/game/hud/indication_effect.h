#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace zy {

class Camera;

namespace gui {
class Widget;
}

// The arrow that bobs over a mission's goal, and grows as the player comes near.
class IndicationEffect : public Component {
public:
    // The HUD camera that places the arrow; unset, the camera of the page it is drawn on.
    Ref<Camera> TargetCamera;
    // The arrow's picture, a child that hangs from its tip so that near the screen's edge it is seen whole.
    Ref<gui::Widget> Icon;

    void Describe(Fields& f) override;
    void Init(const std::string& key, Vector3 position);
    void SelfDestroy();
    const std::string& Key() const { return mKey; }

    void Update() override;

private:
    std::string mKey;
    Vector3 mTargetPositionInScene;
    float startTime = 0;
    float mFaint = 0;  // how far it has given way to the crosshair, 0 to 1
    int mBehindSide = 0;  // the side edge it waits at while the goal lies behind the lens, -1 left, 1 right, 0 none
};

}  // namespace zy
