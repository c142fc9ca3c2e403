#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/math/shapes.h"
#include "engine/math/vector.h"

namespace zy {

class Camera;

// The hit-point bar over a protected object, an escorted ally, a marked enemy or something breakable.
class ProtectedItemHpScript : public Component {
public:
    void Describe(Fields& f) override;
    void OnCreate() override { SetHpFillAmount(1); }
    void Start() override;
    void LateUpdate() override;

    void SetHpFillAmount(float amount);
    // Where the bar lies on the screen (in pixels, from the bottom left) as the camera that shows it sees it: none
    // while it is hidden or behind that camera.
    std::optional<Rect> ScreenRect() const;
    // How far on the screen (in pixels) the bar has moved from its own place over its unit, aside for a panel, the
    // screen's edge or him: none while it is hidden or behind the camera that shows it.
    std::optional<Vector2> MovedOnScreen() const;
    // The side of the screen that its pointer points out of while its unit lies beyond that side or behind the lens,
    // -1 the left, 1 the right, 0 while none is shown.
    int PointsOut() const { return mPointsOut; }

private:
    Ref<Camera> SeenBy() const;
    std::optional<Rect> ScreenRect(const Camera& camera) const;
    bool UnitInPicture(const Camera& camera, const Rect& screen) const;
    void KeepOffThePanels(const Camera& camera);
    void WaitAtTheSide(const Camera& lens);
    void PointOut(int side);

    Ref<Object> mBar;         // kept facing the camera
    Ref<Object> m_CurrentHp;  // shrinks towards its origin, along x
    Ref<Object> mPointer;     // pointing along x; none, and the bar waits at the side alone
    int mPointsOut = 0;
    // The bar of something the player guards is drawn over the HUD's widgets, and so through walls; the bar of
    // something he has to destroy stays in the world, where what stands before it hides it.
    bool mOverHud = false;
    Vector3 mBarScale = Vector3::ONE;  // the bar's own, at the distance where it is drawn as it is
    Vector3 mBarPlace;                 // the bar's own place over its unit, before it keeps off a panel
    int mWaitingSide = 0;              // the side of the picture it waits at while its unit is out of it, -1 the left
};

}  // namespace zy
