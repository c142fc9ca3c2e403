// Components that keep a page in shape on every screen, and bring it in.
#pragma once

#include "gui/widget.h"

namespace zy::gui {

// Holds its object at a side or corner of the screen. The parent is taken to stand in the screen's middle.
class Anchor : public Component {
public:
    static constexpr int UPDATE_ORDER = 200;

    Pivot side = Pivot::Center;
    Vector2 relativeOffset;  // in fractions of the screen
    Vector2 offset;          // in design pixels

    void Describe(Fields& f) override;
    void OnEnable() override { Update(); }
    void Update() override;
};

// Cover keeps the picture's proportions, and lets what is too much hang over the screen's edges.
ZY_ENUM(StretchMode, Both, Width, Height, Cover);

// Sizes the widget on its object to the screen.
class Stretch : public Component {
public:
    static constexpr int UPDATE_ORDER = 200;

    StretchMode mode = StretchMode::Both;
    Vector2 margin;  // left free at each side

    void Describe(Fields& f) override;
    void OnEnable() override { Update(); }
    void Update() override;
};

// Fades its object in each time it is shown, growing it from `scale` times its size.
class Appear : public Component {
public:
    float seconds = 0.14f;
    float scale = 0.94f;

    void Describe(Fields& f) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Pose(float progress);

    float mProgress = 1;
    float mAppliedScale = 1;
};

}  // namespace zy::gui
