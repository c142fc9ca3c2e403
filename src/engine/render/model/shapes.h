// Reads the shape elements of a <Model>.
#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/node.h"
#include "engine/math/matrix.h"
#include "engine/render/model/solids.h"

namespace zy {

struct Shape {
    Solid solid;
    // Turns it onto its axis, or between its two ends.
    Matrix4 orientation;
};

// What a shape takes from the groups around it.
struct ShapeDetail {
    std::optional<float> bevel;  // none suits it to the size
    std::optional<int> sides;
    int seed = 0;
    bool plain = false;  // no chamfers, and coarser curves: for what only an outline is drawn of
    // Plainer still, for maps whose texels are Mesh::COARSE_TEXEL or wider: curves keep only the sides that hold them
    // within half of that of the full shape's.
    bool coarse = false;
    float scale = 1;  // of the model's space, where the coarse copy's curves are measured
};

bool IsShape(std::string_view element);
bool IsShapeAttribute(std::string_view element, std::string_view attribute);
// The element must be a shape.
Shape ReadShape(const Node& node, const ShapeDetail& detail);
// 0, 1 or 2 for "x", "y" or "z".
int ReadAxis(const Node& node, std::string_view attribute);

}  // namespace zy
