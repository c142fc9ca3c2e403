// Turns the widgets of a page into one mesh. Clipping is done here, on the triangles, so that it costs no draw.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "gui/layers.h"
#include "gui/text/font.h"

namespace zy {
class Mesh;
class Texture;
}  // namespace zy

namespace zy::gui {

enum class Fill;
struct SpriteSource;

// How the shader reads the texture. content/shaders/widget.glsl has the same numbers.
enum class Ink : uint8_t { Picture, Glyph, GlyphOutline, GlyphHalo };

// The share of a rectangle that is drawn.
struct FillCut {
    Fill fill{};
    float amount = 1;
    bool invert = false;
};

class Painter {
public:
    // `pixelScale` is screen pixels to a unit of the page.
    Painter(Mesh& mesh, float pixelScale);

    void Paint(const Layers::Item& item);
    // Closes the mesh, and gives the texture of each of its parts.
    std::vector<std::shared_ptr<Texture>> Finish();

    // The scale, screen pixels to a pixel of its natural size, at which a sprite laid over `rect` of an item is made.
    static float ScaleOf(const SpriteSource& sprite, const Rect& rect, const Matrix4& toPage, float pixelScale);

    // For Widget::Paint, in the widget's own space.
    void DrawSprite(const SpriteSource& sprite, const Rect& rect, Color color, const FillCut& cut = {});
    void DrawTexture(const std::shared_ptr<Texture>& texture, const Rect& rect, const Rect& uv, Color color);
    void DrawGlyph(const Font::Glyph& glyph, Vector2 pen, float em, Color color, Ink ink);

private:
    struct Polygon;

    void Use(const std::shared_ptr<Texture>& texture, Color color, Ink ink);
    void AddFilled(const Polygon& polygon, const Rect& whole, const FillCut& cut);
    void Add(Polygon polygon);
    void AddClipped(Polygon polygon, const Layers::Clip* clip, int side);
    void Emit(const Polygon& polygon);

    Mesh& mMesh;
    float mPixelScale;
    const Layers::Item* mItem = nullptr;
    Color mColor;
    Ink mInk = Ink::Picture;
    std::vector<int> mFirstIndices;  // of each part
    std::vector<std::shared_ptr<Texture>> mTextures;
};

}  // namespace zy::gui
