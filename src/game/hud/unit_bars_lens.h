#pragma once

#include <optional>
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

private:
    void StandIn();

    Ref<Camera> mCamera;
};

// A panel of the HUD that the bars and the goals' markers drawn over it keep off, so that what it says is never written
// over: one that would lie on it is drawn beside it instead, on the nearest side that the screen holds.
class UnitBarsKeepOff : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // The screen rectangles (in pixels, from the bottom left) of those on screen now.
    static std::vector<Rect> ScreenRects();
    // How far a bar or marker that covers `bar` on the screen moves to lie clear of every one of them, and whole within
    // `within` (the whole screen by default): none when it is clear.
    static Vector2 WayClear(Rect bar);
    static Vector2 WayClear(Rect bar, const Rect& within);
    // The screen less a margin along its edges, in pixels from the bottom left: a bar over a unit at the picture's edge
    // stands whole within it, so that its end is seen as an end rather than as cut by the edge.
    static Rect HeldScreen();
};

// Where the soldier lies on the screen that the camera draws, in pixels from the bottom left: from his feet to over his
// helmet, across his middle, and with `withRide` the whole of what he rides. None without him, or while some of it
// stands beside or behind the lens.
std::optional<Rect> SoldierOnScreen(const Camera& camera, bool withRide = false);
// Where his head and shoulders lie on that screen, the same way.
std::optional<Rect> SoldiersHeadOnScreen(const Camera& camera);

}  // namespace zy
