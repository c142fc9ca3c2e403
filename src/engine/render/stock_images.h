#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/image.h"

// The pictures that the engine works out for itself: surface patterns and particle sprites.
namespace zy::stock_images {

inline constexpr int PATTERN_SIZE = 256;

// Pattern 0 is "none".
int PatternCount();
std::optional<int> FindPattern(std::string_view name);
// Red is the brightness (a half leaves the colour alone), green the mask of the glowing lines.
Image Pattern(int index);

// A sprite's place in the sheet, in texture coordinates.
struct Region {
    float left, bottom, right, top;
};

std::string SpriteNames();
std::optional<int> FindSprite(std::string_view name);
Image Sprite(int index);
Image SpriteSheet();
Region SpriteRegion(int index);

// Cloudy noise that tiles.
Image Noise();
// The slopes of that noise, as a normal map.
Image NoiseNormals();

}  // namespace zy::stock_images
