#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/shapes.h"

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

    // Where on the screen, in its pixels, a bar drawn over the HUD must not lie: the radar's map, and the mission's clock
    // under it while that shows. What the map shows is read at a glance, and a bar across it hides the soldier's own
    // arrow and the enemies round him; the rest of the HUD may lie under a bar.
    static std::vector<Rect> KeptClear();
    // How far a rectangle of the screen must go, by the shortest way that keeps it on the screen, to lie clear of them.
    static Vector2 WayClear(const Rect& rect);

private:
    void StandIn();

    Ref<Camera> mCamera;
};

}  // namespace zy
