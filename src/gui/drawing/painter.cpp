/*
 * Turns each widget's drawing calls into triangles of one mesh, split into parts by texture. Paint
 * skips what cannot be seen and lets the widget call the Draw methods, which work in its own
 * space. Each of them calls Use first, because colour, ink and the open part are state that Emit
 * and Finish read later. A shape is then cut to its fill, moved to the page by Add, cut by every
 * clip in AddClipped and written out by Emit. Finish comes last, once, as it gives the texture
 * list away.
 */
#include "gui/drawing/painter.h"

#include <algorithm>
#include <array>

#include "engine/render/mesh.h"
#include "gui/drawing/atlas.h"
#include "gui/drawing/sprite_library.h"
#include "gui/sprite.h"

namespace zy::gui {
namespace {

constexpr float INVISIBLE = 1 / 512.0f;
constexpr int SIDES = 4;

// The four lines that cut a sliced sprite along one axis. The rims give way when there is no room for them.
struct Slices {
    // In the widget's units; `uvs` holds the same four lines in the texture.
    std::array<float, 4> places;
    std::array<float, 4> uvs;
};

Slices Slice(float start, float length, float uvStart, float uvLength, float natural, float lowRim, float highRim) {
    // With rims of 20 and 20 in a length of 30 this is 0.75: the lines fall at 0, 15, 15 and 30,
    // and the middle vanishes. The uvs are not squeezed, so each rim is shown whole, only smaller.
    const float squeeze = length < lowRim + highRim ? length / (lowRim + highRim) : 1;
    return {{start, start + lowRim * squeeze, start + length - highRim * squeeze, start + length},
            {uvStart, uvStart + uvLength * lowRim / natural, uvStart + uvLength * (1 - highRim / natural),
             uvStart + uvLength}};
}

// How far a point lies inside the left, right, bottom or top side.
float DistanceInside(const Rect& rect, int side, Vector3 point) {
    // Negative outside. AddFilled and AddClipped rely on this numbering of the sides: 0 and 1 lie
    // across, 2 and 3 up.
    return std::array{point.x - rect.x, rect.Right() - point.x, point.y - rect.y, rect.Top() - point.y}[side];
}

}  // namespace

// Convex.
struct Painter::Polygon {
    struct Corner {
        Vector3 position;
        Vector2 uv;
        // What the soft edges of clips leave of the colour's alpha.
        float alpha = 1;
    };

    // One cut adds at most one corner to a convex shape, so a rectangle can go through two whole
    // clips of four sides: 4 + 4 + 4. Append drops corners beyond that.
    static constexpr int MOST_CORNERS = 12;

    Polygon() = default;
    Polygon(const Rect& rect, const Rect& uv) {
        Append({{rect.x, rect.y, 0}, {uv.x, uv.y}});
        Append({{rect.x, rect.Top(), 0}, {uv.x, uv.Top()}});
        Append({{rect.Right(), rect.Top(), 0}, {uv.Right(), uv.Top()}});
        Append({{rect.Right(), rect.y, 0}, {uv.Right(), uv.y}});
    }

    void Append(const Corner& corner) {
        if (count < MOST_CORNERS) corners[count++] = corner;
    }

    // The part where a linear measure of the position is positive.
    template <class Measure>
    Polygon Where(Measure measure) const {
        // Walks round the edges, keeps the corners that measure above zero and adds a point where
        // an edge changes sides. The order of the corners is kept, and a polygon wholly outside
        // gives an empty one.
        Polygon part;
        for (int i = 0; i < count; i++) {
            const Corner& a = corners[i];
            const Corner& b = corners[(i + 1) % count];
            const float atA = measure(a.position);
            const float atB = measure(b.position);
            if (atA > 0) part.Append(a);
            if ((atA > 0) == (atB > 0)) continue;
            // The signs differ here, so the divisor is never zero. Measures of 3 and -1 give 0.75
            // of the way from a to b, which is right only for a linear measure.
            const float t = atA / (atA - atB);
            part.Append({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.alpha, b.alpha, t)});
        }
        return part;
    }

    std::array<Corner, MOST_CORNERS> corners;
    int count = 0;
};

Painter::Painter(Mesh& mesh, float pixelScale) : mMesh(mesh), mPixelScale(pixelScale) { mMesh.Clear(); }

void Painter::Paint(const Layers::Item& item) {
    if (!item.widget || item.alpha * item.widget->Alpha() < INVISIBLE) return;
    // The Draw methods read the item through this pointer, so they work only during the widget's
    // Paint.
    mItem = &item;

    // Most of a long list is out of view.
    const Rect rect = item.widget->LocalRect();
    // One clip that misses the box is enough to drop the widget. The box of a turned widget is
    // larger than the widget, so this may keep too much, and AddClipped cuts the rest.
    for (const Layers::Clip* clip = item.clip; clip; clip = clip->outer) {
        const Bounds box =
            Bounds{{rect.x, rect.y, 0}, {rect.Right(), rect.Top(), 0}}.Transformed(clip->fromPage * item.toPage);
        if (!clip->rect.Overlaps({box.min.x, box.min.y, box.Size().x, box.Size().y})) return;
    }
    item.widget->Paint(*this);
}

std::vector<std::shared_ptr<Texture>> Painter::Finish() {
    // A closing entry, so that each part ends where the next begins: starts of 0 and 36 with 60
    // indices in all give parts of 36 and 24.
    mFirstIndices.push_back(Count(mMesh.indices));
    std::vector<Mesh::Part> parts;
    for (int i = 0; i < Count(mTextures); i++)
        parts.push_back({i, mFirstIndices[i], mFirstIndices[i + 1] - mFirstIndices[i]});
    mMesh.Changed(std::move(parts));
    return std::move(mTextures);
}

float Painter::ScaleOf(const SpriteSource& sprite, const Rect& rect, const Matrix4& toPage, float pixelScale) {
    // The rims of a sliced sprite keep their natural size however wide it is laid out, so only the
    // zoom counts. Others take the larger stretch: 50 by 50 laid over 100 by 60 counts as 2.
    const float stretch = sprite.IsSliced() ? 1 : std::max(rect.width / sprite.size.x, rect.height / sprite.size.y);
    const float zoom = std::max(toPage.Column(0).Length(), toPage.Column(1).Length());
    return stretch * zoom * pixelScale;
}

void Painter::DrawSprite(const SpriteSource& sprite, const Rect& rect, Color color, const FillCut& cut) {
    const Atlas::Region& region = Atlas::Get().Of(sprite, ScaleOf(sprite, rect, mItem->toPage, mPixelScale));
    if (!region.texture) return;

    Use(region.texture, color, Ink::Picture);
    const Rect& uv = region.uv;
    const Slices across = Slice(rect.x, rect.width, uv.x, uv.width, sprite.size.x, sprite.border.x, sprite.border.z);
    // Upwards the low rim is the bottom one, border.w, and the high rim is the top one, border.y.
    const Slices up = Slice(rect.y, rect.height, uv.y, uv.height, sprite.size.y, sprite.border.w, sprite.border.y);
    for (int row = 0; row < 3; row++) {
        for (int column = 0; column < 3; column++) {
            const auto cell = [&](const auto& xs, const auto& ys) {
                return Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            };
            if (row == 1 && column == 1 && region.hollow) continue;
            const Rect place = cell(across.places, up.places);
            // A sprite without borders has rims of zero size, so only its middle cell gets this
            // far. The fill is measured over the whole `rect`, so that the cut runs on from cell
            // to cell.
            if (place.width > 0 && place.height > 0) AddFilled({place, cell(across.uvs, up.uvs)}, rect, cut);
        }
    }
}

void Painter::DrawTexture(const std::shared_ptr<Texture>& texture, const Rect& rect, const Rect& uv, Color color) {
    Use(texture, color, Ink::Picture);
    Add({rect, uv});
}

void Painter::DrawGlyph(const Font::Glyph& glyph, Vector2 pen, float em, Color color, Ink ink) {
    const Atlas::Region& region = Atlas::Get().Of(glyph);
    if (!region.texture) return;
    Use(region.texture, color, ink);
    const Rect& box = region.box;
    Add({{pen.x + box.x * em, pen.y + box.y * em, box.width * em, box.height * em}, region.uv});
}

void Painter::Use(const std::shared_ptr<Texture>& texture, Color color, Ink ink) {
    // Colour and ink go into each vertex, so a change of them needs no new part; only a change of
    // texture does.
    mColor = color.WithAlpha(color.a * mItem->alpha);
    mInk = ink;
    if (!mTextures.empty() && mTextures.back() == texture) return;
    // Nothing was added with the last texture, for instance because it was all clipped away, so
    // its part is taken over.
    if (!mTextures.empty() && mFirstIndices.back() == Count(mMesh.indices)) {
        mTextures.back() = texture;
        return;
    }
    mFirstIndices.push_back(Count(mMesh.indices));
    mTextures.push_back(texture);
}

void Painter::AddFilled(const Polygon& polygon, const Rect& whole, const FillCut& cut) {
    if (cut.amount >= 1) return Add(polygon);
    if (cut.fill != Fill::Radial) {
        const bool across = cut.fill == Fill::Horizontal;
        // Left or bottom, and the opposite side when inverted. Filling 0.25 of a width of 200
        // keeps what lies less than 50 from that side.
        const int startSide = (across ? 0 : 2) + (cut.invert ? 1 : 0);
        const float reach = cut.amount * (across ? whole.width : whole.height);
        return Add(polygon.Where([&](Vector3 point) { return reach - DistanceInside(whole, startSide, point); }));
    }

    // A half turn at a time: more would not be convex.
    const auto pastHand = [&](float turns, Vector3 point) {
        const float x = (point.x - whole.Center().x) / whole.width * (cut.invert ? -1.0f : 1.0f);
        const float y = (point.y - whole.Center().y) / whole.height;
        return x * std::cos(2 * PI * turns) - y * std::sin(2 * PI * turns);
    };
    // An amount of 0.75 adds the right half in the first round and the lower left quarter in the
    // second.
    for (const float start : {0.0f, 0.5f}) {
        if (cut.amount <= start) return;
        const float end = std::min(cut.amount, start + 0.5f);
        Add(polygon.Where([&](Vector3 point) { return pastHand(start, point); }).Where([&](Vector3 point) {
            return -pastHand(end, point);
        }));
    }
}

// The move comes before the clipping, because clips take positions on the page.
void Painter::Add(Polygon polygon) {
    for (int i = 0; i < polygon.count; i++)
        polygon.corners[i].position = mItem->toPage.TransformPoint(polygon.corners[i].position);
    AddClipped(polygon, mItem->clip, 0);
}

// Side by side and clip by clip. The strip in a soft edge is cut off on its own, and fades through its corners.
void Painter::AddClipped(Polygon polygon, const Layers::Clip* clip, int side) {
    if (polygon.count < 3) return;
    if (!clip) return Emit(polygon);
    if (side == SIDES) return AddClipped(polygon, clip->outer, 0);

    // Measured in the clip's own space, so a clip that is turned on the page cuts along its own
    // sides.
    const auto inside = [&](Vector3 point) {
        return DistanceInside(clip->rect, side, clip->fromPage.TransformPoint(point));
    };
    const float softness = side < 2 ? clip->softness.x : clip->softness.y;
    // What lies deeper than the soft edge goes on at full strength; with no softness this is the
    // plain cut.
    AddClipped(polygon.Where([&](Vector3 point) { return inside(point) - softness; }), clip, side + 1);
    if (softness <= 0) return;

    Polygon strip = polygon.Where([&](Vector3 point) { return softness - inside(point); }).Where(inside);
    // A corner 5 inside a soft edge of 20 keeps a quarter. It multiplies, so a point near two soft
    // sides, or in the edge of an outer clip too, fades by each.
    for (int i = 0; i < strip.count; i++)
        strip.corners[i].alpha *= Clamp01(inside(strip.corners[i].position) / softness);
    AddClipped(strip, clip, side + 1);
}

void Painter::Emit(const Polygon& polygon) {
    const auto first = static_cast<uint32_t>(mMesh.vertices.size());
    for (int i = 0; i < polygon.count; i++) {
        const Polygon::Corner& corner = polygon.corners[i];
        Vertex& vertex =
            mMesh.vertices.emplace_back(corner.position, corner.uv, mColor.WithAlpha(mColor.a * corner.alpha));
        vertex.glow = mItem->widget->additive;
        // Maps -1, 0 and 1 to 1, 128 and 255.
        vertex.paint = ToByte(128 + 127 * Clamp(mItem->widget->highlight, -1.0f, 1.0f));
        vertex.pattern = static_cast<uint8_t>(mInk);
        // A fan from the first corner, which fits only a convex shape: five corners give 0 1 2, 0
        // 2 3 and 0 3 4.
        if (i >= 2) mMesh.indices.insert(mMesh.indices.end(), {first, first + i - 1, first + i});
    }
}

}  // namespace zy::gui
