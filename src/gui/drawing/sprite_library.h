// The pictures that sprites name: the SVG files under content/sprites, and photographs of models.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/image.h"

namespace zy::gui {

struct SpriteSource {
    Vector2 size;
    // Left, top, right and bottom: the rim that keeps its size when the sprite is stretched.
    Vector4 border;
    // Not 0: the one scale that it is made at, however large it is shown.
    float fixedScale = 0;
    std::function<Image(int width, int height)> draw;

    bool IsSliced() const { return border != Vector4{}; }
};

namespace SpriteLibrary {

// Null for an unknown name. What it gives lasts for the whole run.
const SpriteSource* Find(std::string_view name);
std::vector<std::string> Names();

}  // namespace SpriteLibrary
}  // namespace zy::gui
