// One of the built-in particle sprites, as a field that content sets by name.
#pragma once

#include <span>
#include <string_view>

#include "engine/math/vector.h"

namespace zy {

class StockSprite {
public:
    // An unknown name throws std::invalid_argument.
    explicit StockSprite(std::string_view name);

    // A place in the sprite (0 to 1) as a place in the sheet "Textures/sprites".
    Vector2 Uv(float u, float v) const { return {mCorner.x + mSize.x * u, mCorner.y + mSize.y * v}; }
    // The corners of a polygon round all of it that shows, as places in the sprite.
    std::span<const Vector2> Outline() const;

private:
    int mIndex = 0;
    Vector2 mCorner;
    Vector2 mSize;
};

void ReadValue(std::string_view text, StockSprite& value);

}  // namespace zy
