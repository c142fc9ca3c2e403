// Triangles, clockwise from the front. Fill or edit `vertices` and `indices`, then call Changed.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/shapes.h"

namespace zy {

namespace gl {
struct MeshBuffers;
}

struct Vertex {
    Vertex() = default;
    Vertex(Vector3 position, Vector2 uv, Color color);

    void SetColor(Color value);
    void SetNormal(Vector3 unit);

    Vector3 position;
    Vector2 uv;
    std::array<int8_t, 3> normal{0, 0, -127};
    int8_t gloss = 0;
    std::array<uint8_t, 4> color{255, 255, 255, 255};
    uint8_t glow = 0;
    uint8_t paint = 0;
    uint8_t pattern = 0;
    uint8_t bone = 0;  // the vertex lies in this bone's own space
};

class Mesh {
public:
    static constexpr int MAX_BONES = 64;

    // A run of indices that is culled and drawn on its own.
    struct Part {
        int material = 0;  // an index into the renderer's materials
        int firstIndex = 0;
        int indexCount = 0;
        uint32_t patterns = 0;  // a bit for each surface pattern that it uses
        Bounds bounds;
    };

    Mesh() = default;
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    void Clear();
    // The corners go round: bottom left, top left, top right, bottom right.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    // A convex polygon, its corners going round as a quad's do.
    void AddConvex(std::span<const Vertex> corners);
    // Without `parts`, everything is one part in the first material. Their bounds are worked out here.
    void Changed(std::vector<Part> parts = {});

    std::vector<Vector3> Positions() const;
    const std::vector<Part>& Parts() const { return mParts; }
    const Bounds& GetBounds() const { return mBounds; }
    // For each of `boneNames`, in that bone's space.
    const std::vector<Bounds>& BoneBounds() const { return mBoneBounds; }

    // Which way each triangle faces, in the space of the bone it lies in, in the order of `indices`: with any of its
    // corners, what tells whether it turns its back on a viewer. Worked out on first use.
    struct Facing {
        Vector3 normal;  // of unit length, to the front, from which the corners go round clockwise
        int bone;        // -1 for a triangle across bones or of no area, which is never taken as turned away
        Vector3 corner;  // its first, kept beside its normal for those who look over every face in turn
    };
    const std::vector<Facing>& Facings() const;

    // Brings the card's copy up to date and binds it.
    void Bind() const;
    // Binds it with these indices standing in for its own, until it is bound again.
    void BindWith(std::span<const uint32_t> some) const;

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    // Empty for a rigid mesh. An empty name stands for the renderer's own object.
    std::vector<std::string> boneNames;
    // Perhaps a copy with the same parts and bones in fewer triangles (no chamfers, coarser curves), for passes
    // that draw only the shape's outline, such as a shadow's map. Its vertices are true only in place and bone.
    std::shared_ptr<const Mesh> plain;
    // Perhaps a plainer copy still, for such passes whose texels are at least COARSE_TEXEL wide: its curves stray from
    // the full mesh's by half of that at most, and it leaves out the shapes that could cover only one texel.
    std::shared_ptr<const Mesh> coarse;
    static constexpr float COARSE_TEXEL = 0.05f;  // in metres

private:
    std::vector<Part> mParts;
    Bounds mBounds;
    std::vector<Bounds> mBoneBounds;
    mutable std::vector<Facing> mFacings;
    mutable std::shared_ptr<gl::MeshBuffers> mBuffers;
    mutable bool mStale = true;
};

}  // namespace zy
