// The base of everything that a screen draws: a rectangle of whole design pixels round the object's origin.
#pragma once

#include "base/enum_names.h"
#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/shapes.h"

namespace zy::gui {

class Painter;

ZY_ENUM(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

// Where a pivot lies in a rectangle: (0, 0) is the bottom left corner and (1, 1) the top right.
Vector2 PivotShare(Pivot pivot);

class Widget : public Component {
public:
    Color color;
    // Higher is drawn later. It counts from the depth of the nearest widget above; equals go in hierarchy order.
    int depth = 0;
    Pivot pivot = Pivot::Center;
    // Adds its light to what lies behind.
    bool additive = false;
    // Brightens (up to 1) or darkens (down to -1) what is drawn and leaves the colour alone. Buttons use it.
    float highlight = 0;

    void Describe(Fields& f) override;
    void Start() override;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // A side that was never given follows the natural size.
    int Width() const;
    int Height() const;
    void SetWidth(int width);
    void SetHeight(int height);
    void SetSize(int width, int height);
    // Pixel-perfect: from now on the size is that of the picture or text.
    void UseNaturalSize() { mSize = {}; }
    virtual Vector2 NaturalSize() const { return {}; }
    // In the object's own space.
    Rect LocalRect() const;

    virtual void Paint(Painter&) const {}

protected:
    // 0 for a side that follows the natural size.
    Vector2 GivenSize() const { return mSize; }

private:
    Vector2 mSize;
};

// Sets the alpha of every widget on and below an object, inactive ones too.
void SetAlphaOfAll(const Object& object, float alpha);

}  // namespace zy::gui
