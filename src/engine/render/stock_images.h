#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vector.h"
#include "engine/render/image.h"

// The pictures that the engine works out for itself: surface patterns and particle sprites.
namespace zy::stock_images {

inline constexpr int PATTERN_SIZE = 256;
inline constexpr int SPRITE_SIZE = 128;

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

// A convex polygon round every place where a sprite shows, smoothing included, in the sprite's own square (0 to 1,
// y upwards). Its corners go round as a quad's do.
struct Outline {
    std::array<Vector2, 8> corners;
    int count = 0;
};
// Taken as the sheet is painted, or worked out when it is asked for before.
const Outline& SpriteOutline(int index);

// Cloudy noise that tiles.
Image Noise();
// The slopes of that noise, as a normal map.
Image NoiseNormals();

}  // namespace zy::stock_images
