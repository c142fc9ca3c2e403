/*
 * Sizes and draws two kinds of picture widget. One looks its picture up by name in SpriteLibrary
 * at each use and keeps no pointer to it, so a new name needs no further step; the other holds its
 * texture itself.
 */
#include "gui/sprite.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/render/texture.h"
#include "gui/drawing/painter.h"
#include "gui/drawing/sprite_library.h"

namespace zy::gui {

ZY_COMPONENT(Sprite);
ZY_COMPONENT(TextureWidget);

void Sprite::Describe(Fields& f) {
    Widget::Describe(f);
    f("sprite", mName);
    f("fill", fill);
    f("fillAmount", mFillAmount);
    f("invert", invert);
    f("fit", fit);
}

Vector2 Sprite::NaturalSize() const {
    const SpriteSource* source = SpriteLibrary::Find(mName);
    return source ? source->size : Vector2::ZERO;
}

void Sprite::Paint(Painter& painter) const {
    const SpriteSource* source = SpriteLibrary::Find(mName);
    if (!source || mFillAmount <= 0) return;
    Rect rect = LocalRect();
    if (fit) {
        // The smaller ratio wins: a picture of 100 by 50 in a rectangle of 200 by 200 scales by
        // min(2, 4) = 2, to 200 by 100.
        const Vector2 size = source->size * std::min(rect.width / source->size.x, rect.height / source->size.y);
        const Vector2 share = PivotShare(pivot);
        // The pivot is the local origin, so the new size is laid out around it: a width of 200
        // with a share of 0.5 runs from -100 to 100.
        rect = {-size.x * share.x, -size.y * share.y, size.x, size.y};
    }
    painter.DrawSprite(*source, rect, color, {fill, mFillAmount, invert});
}

void TextureWidget::Describe(Fields& f) {
    Widget::Describe(f);
    f("texture", texture);
    f("uv", uv);
}

Vector2 TextureWidget::NaturalSize() const {
    if (!texture) return {};
    return {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

void TextureWidget::Paint(Painter& painter) const {
    if (texture) painter.DrawTexture(texture, LocalRect(), uv, color);
}

bool SpriteExists(std::string_view name) { return SpriteLibrary::Find(name) != nullptr; }

}  // namespace zy::gui
