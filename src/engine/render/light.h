// A sun that shines along its object's +z, or a lamp. A camera uses the two brightest suns among the layers it
// sees, and for each thing the four lamps that matter most.
#pragma once

#include <vector>

#include "engine/assets/values.h"
#include "engine/core/component.h"

namespace zy {

ZY_ENUM(LightType, Point, Directional);

class Light : public Component {
public:
    static const std::vector<Light*>& Running();

    // Colour times intensity, less what a flash has lost.
    Color Radiance() const;

    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

    LightType type = LightType::Point;
    Color color = Color::WHITE;
    float intensity = 1;
    float range = 10;
    bool shadows = false;
    // Above 0, it dies away in that many seconds each time it is switched on.
    float flash = 0;
    // Cameras that see none of these layers ignore it.
    LayerMask cullingMask = ALL_LAYERS;

private:
    float mEnableTime = 0;
};

}  // namespace zy
