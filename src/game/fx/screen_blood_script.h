// The blood on the screen when the player is hurt. It also keeps the camera's other two overlays in step with the zoom.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "game/fx/fx_support.h"

namespace zy {

class ScreenBloodScript : public Component {
public:
    static inline Ref<ScreenBloodScript> mInstance;

    // The strength is the damage, clamped to 0..1.
    void NewBlood(float damage);

    void Describe(Fields& f) override;
    void OnCreate() override { mInstance = this; }
    void Start() override;
    void Update() override;

    std::string alphaPropertyName = "_Alpha";

private:
    float alpha = 0;
    SlowStep mStep{0.03f};
    Ref<Object> blood;
    Ref<Object> deadblood;
    Ref<Object> flash;
    Vector3 initScale{3.5f, 2.4f, 1};
};

}  // namespace zy
