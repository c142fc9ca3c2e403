/*
 * Sets a cell's scale and alpha by blending between five markers whose positions are copied once,
 * so markers that move must be taken again.
 */
#include "gui/carousel.h"

#include "gui/widget.h"

namespace zy::gui {

CarouselMarkers CarouselMarkers::At(const Object& left, const Object& leftMiddle, const Object& middle,
                                    const Object& rightMiddle, const Object& right) {
    return {{left.Position().x, leftMiddle.Position().x, middle.Position().x, rightMiddle.Position().x,
             right.Position().x}};
}

// The markers must run from left to right. With markers at -2, -1, 0, 1, 2 and alphas 0.3, 0.5, 1,
// a cell at 0.5 gets 0.75.
float CarouselMarkers::ValueAt(float worldX, const CarouselCurve& curve) const {
    const std::array values{curve.outer, curve.inner, curve.middle, curve.inner, curve.outer};
    for (size_t i = 1; i < x.size(); i++) {
        if (worldX >= x[i - 1] && worldX <= x[i])
            return Lerp(values[i - 1], values[i], InverseLerp(x[i - 1], x[i], worldX));
    }
    return curve.outer;
}

void CarouselMarkers::Arrange(Object& cell, const CarouselLook& look) const {
    const float worldX = cell.Position().x;
    cell.SetLocalScale(Vector3::ONE * ValueAt(worldX, look.scale));
    SetAlphaOfAll(cell, ValueAt(worldX, look.alpha));
}

}  // namespace zy::gui
