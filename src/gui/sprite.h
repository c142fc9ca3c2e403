// Widgets that show a picture: one of content/sprites by name, or any texture.
#pragma once

#include <memory>
#include <string>

#include "gui/widget.h"

namespace zy {
class Texture;
}

namespace zy::gui {

// A fill grows from the left, from the bottom, or clockwise from the top; `invert` turns that round.
ZY_ENUM(Fill, Horizontal, Vertical, Radial);

class Sprite : public Widget {
public:
    Fill fill = Fill::Horizontal;
    bool invert = false;
    // Keeps the picture's proportions inside the rectangle.
    bool fit = false;

    void Describe(Fields& f) override;

    // An empty or unknown name draws nothing.
    const std::string& SpriteName() const { return mName; }
    void SetSpriteName(std::string name) { mName = std::move(name); }
    float FillAmount() const { return mFillAmount; }
    // Clamped to 0..1; NaN counts as 0.
    void SetFillAmount(float amount) { mFillAmount = amount > 0 ? Clamp01(amount) : 0; }

    Vector2 NaturalSize() const override;
    void Paint(Painter& painter) const override;

private:
    std::string mName;
    float mFillAmount = 1;
};

// Each one costs a draw of its own.
class TextureWidget : public Widget {
public:
    std::shared_ptr<Texture> texture;  // may be empty
    Rect uv{0, 0, 1, 1};

    void Describe(Fields& f) override;
    Vector2 NaturalSize() const override;
    void Paint(Painter& painter) const override;
};

bool SpriteExists(std::string_view name);

}  // namespace zy::gui
