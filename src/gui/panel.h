// Panels group the widgets below them; a root is the panel at the top of a screen.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/shapes.h"

namespace zy {
class Camera;
}

namespace zy::gui {

// The layer of a root's own object.
inline constexpr int LAYER = 5;

// Fades, clips and orders its widgets as one, and costs no draw. With no root above, it is drawn in the world.
class Panel : public Component {
public:
    // Among the widgets and panels around it.
    int depth = 0;
    float alpha = 1;
    // Centre (x, y) and size (z, w) in the object's own space. A height of 0 clips nothing.
    Vector4 clipRange;
    // The width of the fading edge inside the clip rectangle, across and up.
    Vector2 clipSoftness;

    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

    bool Clips() const { return clipRange.w > 0; }
    Rect ClipRect() const;
    // Whether a point of the world lies inside the clip rectangle.
    bool Shows(Vector3 worldPoint) const;

    // The running panels that no other one draws: roots, and panels in the world.
    static std::vector<Ref<Panel>> Outermost();
};

// Scales design pixels to the screen, with the origin in the middle, and has a camera of its own at `depth`.
// That camera sees only what is below the root, models and their lights included.
// The whole design size is always in view: a screen of another shape shows more at the sides, or above and below.
class Root : public Panel {
public:
    static constexpr int UPDATE_ORDER = -200;
    static constexpr Vector2 DESIGN_SIZE{960, 640};

    // Off: it is still drawn, but pointers pass through.
    bool takesInput = true;

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Update() override;

    // The root above an object; none for one in the world.
    static Ref<Root> Of(const Object& object);
    // The topmost first.
    static std::vector<Ref<Root>> Shown();
    // The screen in design pixels, and screen pixels to a design pixel.
    static Vector2 ViewSize();
    static float PixelScale();

    // Disabling it hides the screen and stops its input.
    Ref<Camera> GetCamera() const { return mCamera; }
    bool IsShown() const;

    // Between screen pixels and the plane of the page.
    Vector3 ScreenToWorld(Vector2 screen) const;
    Vector2 WorldToScreen(Vector3 world) const;
    static Vector2 ScreenToDesign(Vector2 screen);
    static Vector2 DesignToScreen(Vector2 design);

private:
    Ref<Camera> mCamera;
};

}  // namespace zy::gui
