/*
 * Draws sprites and glyphs on first request, packs them into one shared texture and remembers
 * where each went. Both forms of Of look in their map first, and on a miss make an image and hand
 * it to Store, which asks ShelfFor for a place in a row of similar height. An image that gets no
 * place still comes back, in a texture of its own, but may mark the atlas as full. Whoever paints
 * then calls Empty and asks for everything again, since that drops every Region handed out before.
 */
#include "gui/drawing/atlas.h"

#include <algorithm>
#include <cstring>

#include "base/log.h"
#include "gui/drawing/sprite_library.h"

namespace zy::gui {
namespace {

constexpr int SIZE = 2048;
constexpr int SHELF_GRAIN = 8;
// Larger pictures get a texture of their own, up to a total.
constexpr int LARGEST_SHARED = 512;
// 12,582,912 pixels: twelve pictures of 1024 by 1024 just reach it, and one more marks the atlas
// as full.
constexpr int MOST_PIXELS_OUTSIDE = 3 * SIZE * SIZE;
constexpr float SMALLEST_SCALE = 0.125f;
// A picture may be stretched by a tenth before the next power of two is made: 1.05 / 1.1 is below
// 1 and gives scale 1, while 1.2 / 1.1 is above 1 and gives 2.
constexpr float TOLERATED_BLUR = 1.1f;

// A power of two: a sprite that grows is made only a few times, and is never shrunk so far that it shimmers.
float ScaleToMake(const SpriteSource& sprite, float wanted) {
    if (sprite.fixedScale > 0) return sprite.fixedScale;
    const float largest = SIZE / std::max(sprite.size.x, sprite.size.y);
    // The inner maximum also keeps a scale of zero away from log2. The cap by `largest` need not
    // be a power of two: a sprite 4000 wide is made at 0.512 at most.
    return std::min(largest, std::exp2(std::ceil(std::log2(std::max(wanted / TOLERATED_BLUR, SMALLEST_SCALE)))));
}

// Repeats the edge pixels once, so that filtering never reaches a neighbour.
Image WithRim(const Image& image) {
    Image framed(image.width + 2, image.height + 2);
    for (int y = 0; y < framed.height; y++) {
        for (int x = 0; x < framed.width; x++) {
            const uint8_t* nearest = image.At(Clamp(x - 1, 0, image.width - 1), Clamp(y - 1, 0, image.height - 1));
            std::memcpy(framed.At(x, y), nearest, Image::CHANNELS);
        }
    }
    return framed;
}

// Turns whole pixels into parts of `unit`: of the atlas side for uvs, of an em for glyph boxes.
Rect Scaled(int x, int y, int width, int height, float unit) {
    return {static_cast<float>(x) / unit, static_cast<float>(y) / unit, static_cast<float>(width) / unit,
            static_cast<float>(height) / unit};
}

// Whether the middle of a sliced sprite is clear, and so is the texel round it that filtering reaches. Whichever of its
// rows is the top, the narrower of the top and bottom rims is left out at both ends.
bool HasClearMiddle(const Image& image, const SpriteSource& sprite) {
    const float across = static_cast<float>(image.width) / sprite.size.x;
    const float up = static_cast<float>(image.height) / sprite.size.y;
    const float rim = std::min(sprite.border.y, sprite.border.w) * up;
    // The texel is taken off here and added at the far end. With two pixels to a unit and a left
    // rim of 5, the look starts at column 9, not 10.
    const int left = std::max(FloorToInt(sprite.border.x * across) - 1, 0);
    const int right = std::min(CeilToInt(static_cast<float>(image.width) - sprite.border.z * across) + 1, image.width);
    const int top = std::max(FloorToInt(rim) - 1, 0);
    const int bottom = std::min(CeilToInt(static_cast<float>(image.height) - rim) + 1, image.height);
    if (left >= right || top >= bottom) return false;
    for (int y = top; y < bottom; y++) {
        for (int x = left; x < right; x++) {
            if (image.At(x, y)[3] != 0) return false;
        }
    }
    return true;
}

bool IsOpaque(const Image& image) {
    // Without this an empty image would pass, as the loop would find no pixel to object to.
    if (image.pixels.empty()) return false;
    for (size_t alpha = 3; alpha < image.pixels.size(); alpha += Image::CHANNELS) {
        if (image.pixels[alpha] != 255) return false;
    }
    return true;
}

}  // namespace

Atlas& Atlas::Get() {
    static Atlas atlas;
    return atlas;
}

Atlas::Atlas() : mTexture(std::make_shared<Texture>(Image(SIZE, SIZE))) {}

const Atlas::Region& Atlas::Of(const SpriteSource& sprite, float scale) {
    scale = ScaleToMake(sprite, scale);
    // The key holds the scale that is made, not the one asked for, so nearby sizes share an entry.
    // The entry goes in before the drawing: if that throws, an empty Region stays, and the error
    // is logged once instead of at each paint until Empty.
    const auto [entry, isNew] = mSprites.try_emplace({&sprite, scale});
    if (!isNew) return entry->second;
    try {
        Image image = sprite.draw(CeilToInt(sprite.size.x * scale), CeilToInt(sprite.size.y * scale));
        // Both flags are read before Store takes the image away, and set after it, because Store
        // returns a fresh Region.
        const bool hollow = sprite.IsSliced() && !image.pixels.empty() && HasClearMiddle(image, sprite);
        const bool opaque = IsOpaque(image);
        entry->second = Store(std::move(image));
        entry->second.hollow = hollow;
        entry->second.opaque = opaque;
    } catch (const std::exception& error) {
        LogError(error.what());
    }
    return entry->second;
}

const Atlas::Region& Atlas::Of(const Font::Glyph& glyph) {
    const auto [entry, isNew] = mGlyphs.try_emplace(&glyph);
    if (!isNew) return entry->second;

    const Font::GlyphField field = Font::Render(glyph);
    Image image(field.width, field.height);
    // The distance goes into the fourth channel, alpha, one for each pixel.
    for (size_t i = 0; i < field.distances.size(); i++) image.pixels[i * Image::CHANNELS + 3] = field.distances[i];
    entry->second = Store(std::move(image));
    // The box starts at its lower edge: a field with top 30 and height 40 begins 10 below the pen.
    entry->second.box = Scaled(field.left, field.top - field.height, field.width, field.height, Font::FIELD_EM);
    return entry->second;
}

// The shared texture keeps its old pixels. New shelves start from the top again and write over
// them.
void Atlas::Empty() {
    mShelves.clear();
    mSprites.clear();
    mGlyphs.clear();
    mPixelsOutside = 0;
    mFull = false;
}

Atlas::Region Atlas::Store(Image image) {
    if (image.pixels.empty()) return {};
    const int width = image.width;
    const int height = image.height;
    const bool isLarge = std::max(width, height) > LARGEST_SHARED;
    Shelf* shelf = isLarge ? nullptr : ShelfFor(width + 2, height + 2);
    if (!shelf) {
        mPixelsOutside += width * height;
        // A small picture without a shelf marks the atlas as full at once, a large one only when
        // the total is passed.
        mFull |= !isLarge || mPixelsOutside > MOST_PIXELS_OUTSIDE;
        return {std::make_shared<Texture>(std::move(image)), {0, 0, 1, 1}, {}};
    }
    const int left = std::exchange(shelf->used, shelf->used + width + 2);
    mTexture->SetPixels(WithRim(image), left, shelf->top);
    // Shelves count down from the top row, uvs up from the bottom. A picture 30 high on the shelf
    // at 0 fills rows 1 to 30 inside its rim, so its uv starts at (2048 - 0 - 1 - 30) / 2048.
    return {mTexture, Scaled(left + 1, SIZE - shelf->top - 1 - height, width, height, SIZE), {}};
}

// The first shelf that fits is taken, if it is at most half as high again: a height of 33 rounds
// up to 40 and accepts shelves from 40 to 60. The pointer holds only until the next shelf is
// added, which may move the vector.
Atlas::Shelf* Atlas::ShelfFor(int width, int height) {
    const int wanted = (height + SHELF_GRAIN - 1) / SHELF_GRAIN * SHELF_GRAIN;
    for (Shelf& shelf : mShelves) {
        if (shelf.height >= wanted && shelf.height <= wanted * 3 / 2 && shelf.used + width <= SIZE) return &shelf;
    }
    const int top = mShelves.empty() ? 0 : mShelves.back().top + mShelves.back().height;
    return top + wanted <= SIZE ? &mShelves.emplace_back(Shelf{top, wanted, 0}) : nullptr;
}

}  // namespace zy::gui
