// The toolkit's textured quads. They are placed in design pixels and give their corners in screen pixels, in the order
// top left, top right, bottom right, bottom left. Corners and texture coordinates are worked out when they are read.
#pragma once

#include <array>
#include <memory>

#include "engine/math/color.h"
#include "engine/math/shapes.h"

namespace zy {
class Material;
}

namespace zy::ui2d {

class UnitUI;

using Corners = std::array<Vector2, 4>;

constexpr Rect RectAround(Vector2 center, Vector2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

// Anticlockwise, in radians.
Vector2 Turned(Vector2 offset, float angle);

class CvSprite {
public:
    static constexpr int MinLayer = 0;
    static constexpr int MaxLayer = 15;
    static constexpr std::array Triangles{0, 3, 1, 3, 2, 1};

    virtual ~CvSprite() = default;

    Vector2 Size() const { return m_Size; }
    Vector2 Position() const { return m_Position; }
    float Rotation() const { return m_Rotation; }
    int Layer() const { return m_Layer; }
    void SetSize(Vector2 size);
    void SetPosition(Vector2 center);
    void SetRotation(float radians);
    // A layer that does not exist is ignored.
    void SetLayer(int layer);

    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    int MaterialID() const { return m_MaterialId; }
    Rect TextureRect() const { return m_TextureRect; }
    bool FlipX() const { return m_FlipX; }
    bool FlipY() const { return m_FlipY; }
    void SetMaterial(std::shared_ptr<Material> material);
    void SetMaterialID(int slot);
    void SetTextureRect(Rect texels);
    void SetFlipX(bool flip);
    void SetFlipY(bool flip);
    // The packs' or its own, as LoadMateMode says. May be none.
    std::shared_ptr<Material> DrawnMaterial() const;

    const Corners& Vertices();
    // Throws without a textured material.
    const Corners& UV();

    // Where it was cut from.
    std::shared_ptr<UnitUI> UI;
    int FrameIdx = 0;
    int ModuleIdx = 0;

    // Cuts the mapped rectangle to whole screen pixels.
    bool ScaleWithInt = false;
    // Draws with the packs' material MaterialID.
    bool LoadMateMode = true;
    zy::Color Color;

protected:
    virtual void UpdateVertices();
    virtual void UpdateUV();

    Rect ToScreen(const Rect& design) const;
    Rect ScreenRect() const;
    Vector2 ScreenCenter() const;
    // In design pixels, with its corner on a whole one.
    Rect WholeRect() const;
    void SetTurnedVertices(const Rect& screen);
    // From texels, with the flips applied.
    void SetUV(const Corners& texels);

    Corners m_Vertices;
    Corners m_UV;
    bool m_UpdateVertices = true;
    bool m_UpdateUV = true;

private:
    Vector2 m_Size;
    Vector2 m_Position;
    float m_Rotation = 0;
    int m_Layer = MinLayer;
    std::shared_ptr<Material> m_Material;
    int m_MaterialId = -1;
    Rect m_TextureRect;
    bool m_FlipX = false;
    bool m_FlipY = false;
};

// The sprite of the controls. It can be clipped to a rectangle whose corners are pushed in.
class UISpriteX : public CvSprite {
public:
    // With a material of its own, and a design pixel for each texel.
    static UISpriteX FromTexture(std::shared_ptr<Material> material, Rect texels);

    // When clipped, these change the texture coordinates too.
    void SetSize(Vector2 size);
    void SetPosition(Vector2 center);

    // In design pixels.
    void SetClip(const Rect& clip_rect);
    // Shows once something else about the sprite changes.
    void SetClipOffs(int index, Vector2 clip_offs);
    void ClearClip();

protected:
    void UpdateVertices() override;
    void UpdateUV() override;

private:
    bool m_Clip = false;
    Corners m_ClipOffs;
    Rect m_ClipRect;    // screen pixels
    Rect m_UVClipRect;  // design pixels
};

}  // namespace zy::ui2d
