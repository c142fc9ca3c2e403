#pragma once

#include "engine/core/component.h"

namespace zy {

class Camera;

// Draws the bars over the units he guards after the HUD's own widgets, so that a corner's panel, a button or the
// radio never hides how the unit fares: a camera that sees only the bars' layer, standing where the camera that shows
// the battle stands and seeing as it sees.
class UnitBarsLens : public Component {
public:
    void OnCreate() override;

    // The camera whose picture of the battle this one draws over: the last one under it that draws the world on the
    // screen, which is a cut-scene shot's while it runs and the soldier's lens otherwise; none when there is none.
    Ref<Camera> ShownUnder() const;

private:
    void StandIn();

    Ref<Camera> mCamera;
};

}  // namespace zy
