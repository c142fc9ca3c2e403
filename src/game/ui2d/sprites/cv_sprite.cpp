/*
 * Turns a sprite's design position, size and texels into four screen corners and four texture
 * coordinates. The setters only store a value and raise one of two flags; Vertices() and UV() do
 * the work when their flag is up. Clipping is done twice, on the corners in screen pixels and on
 * the texels in design pixels, so both must be renewed when a clipped sprite moves or changes
 * size.
 */
#include "game/ui2d/sprites/cv_sprite.h"

#include <algorithm>
#include <stdexcept>

#include "engine/host/screen.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "game/ui2d/packs/res2d_manager.h"
#include "game/ui2d/ui_constant.h"

namespace zy::ui2d {
namespace {

// The design screen is centred on a screen of this width, at its own size.
constexpr int WIDE_PHONE_WIDTH = 1136;

// Which way each corner lies from the middle.
constexpr Corners OUTWARD{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};

// Otherwise design pixels are taken as screen pixels.
bool IsAdapted() {
    const Vector2 factors = UIConstant::ScreenAdaptived;
    return factors.x != 1 || factors.y != 1 || Screen::Width() == WIDE_PHONE_WIDTH;
}

Vector2 Scaled(Vector2 design) {
    return {design.x * UIConstant::ScreenAdaptived.x, design.y * UIConstant::ScreenAdaptived.y};
}

Vector2 Adapted(Vector2 design) {
    // Distances are scaled from the middle of the design screen and laid off from the middle of
    // the real one: with a factor of 2, a point 10 right of the first lands 20 right of the
    // second.
    const Vector2 middle{UIConstant::ScreenLocalWidth / 2, UIConstant::ScreenLocalHeight / 2};
    return Scaled(design - middle) + Vector2{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
}

// Each number is cut on its own, so the far edge can move by more than a pixel: x 1.9 with width
// 2.9 ends at 4.8, and becomes 1 with width 2, ending at 3.
Rect Truncated(const Rect& r) { return {std::trunc(r.x), std::trunc(r.y), std::trunc(r.width), std::trunc(r.height)}; }

Corners CornersOf(const Rect& r) { return {{{r.x, r.Top()}, {r.Right(), r.Top()}, {r.Right(), r.y}, {r.x, r.y}}}; }

// Texture rows count downward.
Corners TexelCornersOf(const Rect& r) { return {{{r.x, r.y}, {r.Right(), r.y}, {r.Right(), r.Top()}, {r.x, r.Top()}}}; }

// Touching edges are not apart.
bool AreApart(const Rect& a, const Rect& b) {
    return a.x > b.Right() || a.Right() < b.x || a.y > b.Top() || a.Top() < b.y;
}

Rect Intersection(const Rect& a, const Rect& b) {
    // Callers rule out rectangles that are apart first, as those would give a negative size.
    // Touching ones give a size of zero.
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    return {x, y, std::min(a.Right(), b.Right()) - x, std::min(a.Top(), b.Top()) - y};
}

// The corners of `area`, each held back by the same corner of the clip, moved by its offset.
Corners HeldBack(const Rect& area, const Rect& clip, const Corners& offsets) {
    Corners corners = CornersOf(area);
    const Corners limits = CornersOf(clip);
    for (int k = 0; k < Count(corners); k++) {
        const Vector2 limit = limits[k] + offsets[k];
        // The product is positive when the corner lies beyond its limit on the outer side. A right
        // corner at 120 with its limit at 100 moves to 100; a left corner at 5 with its limit at
        // 10 moves to 10. Corners already inside stay, and x and y are judged separately.
        if ((corners[k].x - limit.x) * OUTWARD[k].x > 0) corners[k].x = limit.x;
        if ((corners[k].y - limit.y) * OUTWARD[k].y > 0) corners[k].y = limit.y;
    }
    return corners;
}

}  // namespace

Vector2 Turned(Vector2 offset, float angle) {
    const float sine = std::sin(angle);
    const float cosine = std::cos(angle);
    return {cosine * offset.x - sine * offset.y, sine * offset.x + cosine * offset.y};
}

void CvSprite::SetSize(Vector2 size) {
    m_Size = size;
    m_UpdateVertices = true;
}

void CvSprite::SetPosition(Vector2 center) {
    m_Position = center;
    m_UpdateVertices = true;
}

void CvSprite::SetRotation(float radians) {
    m_Rotation = radians;
    m_UpdateVertices = true;
}

void CvSprite::SetLayer(int layer) {
    if (layer < MinLayer || layer > MaxLayer) return;
    m_Layer = layer;
    m_UpdateVertices = true;
}

void CvSprite::SetMaterial(std::shared_ptr<Material> material) {
    m_Material = std::move(material);
    m_UpdateUV = true;
}

void CvSprite::SetMaterialID(int slot) {
    m_MaterialId = slot;
    m_UpdateUV = true;
}

void CvSprite::SetTextureRect(Rect texels) {
    m_TextureRect = texels;
    m_UpdateUV = true;
}

void CvSprite::SetFlipX(bool flip) {
    m_FlipX = flip;
    m_UpdateUV = true;
}

void CvSprite::SetFlipY(bool flip) {
    m_FlipY = flip;
    m_UpdateUV = true;
}

std::shared_ptr<Material> CvSprite::DrawnMaterial() const {
    // LoadMateMode is a plain field that raises no flag, so it should be set before the setters,
    // as FromTexture does; otherwise coordinates worked out for the other texture's size may
    // remain.
    return LoadMateMode ? Res2DManager::GetInstance().GetMaterial(m_MaterialId) : m_Material;
}

const Corners& CvSprite::Vertices() {
    if (m_UpdateVertices) UpdateVertices();
    m_UpdateVertices = false;
    return m_Vertices;
}

const Corners& CvSprite::UV() {
    // The flag is lowered after the work, so if SetUV throws for want of a texture, the next call
    // tries again.
    if (m_UpdateUV) UpdateUV();
    m_UpdateUV = false;
    return m_UV;
}

Rect CvSprite::ToScreen(const Rect& design) const {
    if (!IsAdapted()) return design;
    const Rect screen = RectAround(Adapted(design.Center()), Scaled({design.width, design.height}));
    return ScaleWithInt ? Truncated(screen) : screen;
}

Rect CvSprite::WholeRect() const {
    const Rect exact = RectAround(m_Position, m_Size);
    // Only the corner is cut, and the size keeps its fraction: centre 10 and size 5 start at 7.5,
    // which becomes 7, still 5 wide.
    return {std::trunc(exact.x), std::trunc(exact.y), exact.width, exact.height};
}

Rect CvSprite::ScreenRect() const { return IsAdapted() ? ToScreen(RectAround(m_Position, m_Size)) : WholeRect(); }

Vector2 CvSprite::ScreenCenter() const { return IsAdapted() ? Adapted(m_Position) : m_Position; }

void CvSprite::SetTurnedVertices(const Rect& screen) {
    const Vector2 center = ScreenCenter();
    m_Vertices = CornersOf(screen);
    // The turn is about the sprite's centre, which need not be the middle of `screen` once that
    // has been clipped.
    for (Vector2& corner : m_Vertices) corner = center + Turned(corner - center, m_Rotation);
}

void CvSprite::UpdateVertices() {
    if (m_Rotation == 0) {
        m_Vertices = CornersOf(ScreenRect());
    } else {
        // Unlike ScreenRect, this cuts nothing to whole pixels, so the rectangle stays centred on
        // the point that it turns about.
        SetTurnedVertices(RectAround(ScreenCenter(), IsAdapted() ? Scaled(m_Size) : m_Size));
    }
}

void CvSprite::SetUV(const Corners& texels) {
    const std::shared_ptr<Material> material = DrawnMaterial();
    const std::shared_ptr<Texture> texture = material ? material->MainTexture() : nullptr;
    if (!texture) throw std::logic_error("a sprite without a texture has no texture coordinates");
    for (int k = 0; k < Count(m_UV); k++) {
        // `k ^ 1` swaps left and right within a row (0 with 1, 2 with 3), and `3 - k` swaps top
        // and bottom (0 with 3, 1 with 2). Texel rows count down but coordinates count up: row 64
        // of 256 gives 0.75.
        const int across = m_FlipX ? k ^ 1 : k;
        const int down = m_FlipY ? 3 - k : k;
        m_UV[k] = {texels[across].x * (1.0f / texture->Width()), 1 - texels[down].y * (1.0f / texture->Height())};
    }
}

void CvSprite::UpdateUV() { SetUV(TexelCornersOf(m_TextureRect)); }

UISpriteX UISpriteX::FromTexture(std::shared_ptr<Material> material, Rect texels) {
    UISpriteX sprite;
    sprite.LoadMateMode = false;
    sprite.SetMaterial(std::move(material));
    sprite.SetTextureRect(texels);
    sprite.SetSize({texels.width, texels.height});
    return sprite;
}

// This hides the base setter and does not override it, so a clipped sprite has to be resized as a
// UISpriteX for its texture coordinates to follow. The same holds for SetPosition.
void UISpriteX::SetSize(Vector2 size) {
    CvSprite::SetSize(size);
    m_UpdateUV |= m_Clip;
}

void UISpriteX::SetPosition(Vector2 center) {
    CvSprite::SetPosition(center);
    m_UpdateUV |= m_Clip;
}

void UISpriteX::SetClip(const Rect& clip_rect) {
    m_Clip = true;
    // The screen copy is made with the scale of this moment; after a change of scale the clip has
    // to be set again.
    m_ClipRect = ToScreen(clip_rect);
    m_UVClipRect = clip_rect;
    m_UpdateVertices = m_UpdateUV = true;
}

void UISpriteX::SetClipOffs(int index, Vector2 clip_offs) {
    // `index` follows the corner order. With y up, pushing the top left corner in takes a positive
    // x and a negative y.
    At(m_ClipOffs, index) = {static_cast<float>(UIConstant::GetWidthForScreenAdaptived(ToInt(clip_offs.x))),
                             static_cast<float>(UIConstant::GetHeightForScreenAdaptived(ToInt(clip_offs.y)))};
}

void UISpriteX::ClearClip() {
    m_Clip = false;
    m_UpdateVertices = m_UpdateUV = true;
}

void UISpriteX::UpdateVertices() {
    if (!m_Clip) return CvSprite::UpdateVertices();
    const Rect whole = ScreenRect();
    if (AreApart(whole, m_ClipRect)) {
        // All four corners fall on one point, so nothing is left to draw.
        m_Vertices.fill({-1, -1});
    } else if (Rotation() == 0) {
        m_Vertices = HeldBack(Intersection(whole, m_ClipRect), m_ClipRect, m_ClipOffs);
    } else {
        // The upright rectangle is cut first and then turned, and the corner offsets play no part.
        SetTurnedVertices(Intersection(whole, m_ClipRect));
    }
}

// Takes one design pixel for one texel.
void UISpriteX::UpdateUV() {
    if (!m_Clip) return CvSprite::UpdateUV();
    const Rect whole = WholeRect();
    if (AreApart(whole, m_UVClipRect)) return m_UV.fill({});
    const Corners uncut = CornersOf(whole);
    const Corners cut = HeldBack(whole, m_UVClipRect, m_ClipOffs);
    Corners texels = TexelCornersOf(TextureRect());
    // Each texel corner moves as far as the clip moved its corner, with y reversed because texel
    // rows count down. A left edge cut from 0 to 20 adds 20 to x; a top edge lowered from 50 to 40
    // adds 10 to y.
    for (int k = 0; k < Count(texels); k++) texels[k] += {cut[k].x - uncut[k].x, uncut[k].y - cut[k].y};
    SetUV(texels);
}

}  // namespace zy::ui2d
