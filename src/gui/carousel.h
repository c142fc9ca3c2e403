// How the cells of a carousel grow and brighten towards its middle.
#pragma once

#include <array>

#include "engine/core/object.h"

namespace zy::gui {

// A value at the outer markers and beyond, at the inner ones, and in the middle.
struct CarouselCurve {
    float outer = 1;
    float inner = 1;
    float middle = 1;
};

struct CarouselLook {
    CarouselCurve scale{0.7f, 0.85f, 1};
    CarouselCurve alpha{0.3f, 0.5f, 1};
};

// The world x of five markers along the row, from left to right.
struct CarouselMarkers {
    std::array<float, 5> x{};

    static CarouselMarkers At(const Object& left, const Object& leftMiddle, const Object& middle,
                              const Object& rightMiddle, const Object& right);

    float ValueAt(float worldX, const CarouselCurve& curve) const;
    // Scales the cell, and sets the alpha of all its widgets, by where it stands.
    void Arrange(Object& cell, const CarouselLook& look = {}) const;
};

}  // namespace zy::gui
