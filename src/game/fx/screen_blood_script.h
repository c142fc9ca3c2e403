#pragma once

#include "engine/core/component.h"

namespace zy {

// The blood on the screen when the player is hurt. It also keeps the camera's other overlays as large as the picture.
class ScreenBloodScript : public Component {
public:
    static inline Ref<ScreenBloodScript> mInstance;

    // The strength is the damage, clamped to 0..1.
    void NewBlood(float damage);

    void OnCreate() override;
    void LateUpdate() override;

private:
    float alpha = 0;
};

}  // namespace zy
