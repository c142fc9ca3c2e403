// The one texture that sprites and glyphs share, so that a whole page is one draw. Each is put in when it is first
// drawn, at about the size it has on the screen.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/render/texture.h"
#include "gui/text/font.h"

namespace zy::gui {

struct SpriteSource;

class Atlas {
public:
    struct Region {
        std::shared_ptr<Texture> texture;  // none: nothing to draw
        Rect uv;
        Rect box;             // of a glyph: round the pen, in ems
        bool hollow = false;  // of a sliced sprite: its middle is clear, so drawing it would show nothing
        bool opaque = false;  // of a sprite: every pixel of it is solid, so it hides whatever lies behind
    };

    static Atlas& Get();

    // The scale is screen pixels to a pixel of the sprite's natural size.
    const Region& Of(const SpriteSource& sprite, float scale);
    const Region& Of(const Font::Glyph& glyph);

    // Something did not fit. What is on screen must then be painted again into an emptied atlas.
    bool IsFull() const { return mFull; }
    void Empty();

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Atlas();
    Region Store(Image image);
    Shelf* ShelfFor(int width, int height);

    std::shared_ptr<Texture> mTexture;
    std::vector<Shelf> mShelves;
    std::map<std::pair<const SpriteSource*, float>, Region> mSprites;
    std::map<const Font::Glyph*, Region> mGlyphs;
    int mPixelsOutside = 0;
    bool mFull = false;
};

}  // namespace zy::gui
