// Gathers coloured solids into one mesh, with a part for each material.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>

#include "engine/math/matrix.h"
#include "engine/render/mesh.h"
#include "engine/render/model/solids.h"

namespace zy {

struct Surface {
    Color color = Color::FromHex(0x8892a0);
    std::optional<Color> color2;
    float glow = 0;
    float paint = 0;
    float gloss = 0.35f;
    bool smooth = false;
    int pattern = 0;
    float tile = 2;
    int material = 0;
    int bone = 0;
    bool opaque = true;  // what lies wholly inside the shape cannot be seen
};

class MeshAssembler {
public:
    // The box round the solid, once placed.
    static Bounds BoxOf(const Solid& solid, const Matrix4& placement);
    // Where the solid goes for culling, unless it is given another place: the middle of its box.
    static Vector3 PlaceOf(const Solid& solid, const Matrix4& placement) { return BoxOf(solid, placement).Center(); }

    void Add(const Solid& solid, const Matrix4& placement, const Surface& surface, Vector3 place);
    void Add(const Solid& solid, const Matrix4& placement, const Surface& surface) {
        Add(solid, placement, surface, PlaceOf(solid, placement));
    }

    // A part for each material.
    std::shared_ptr<Mesh> Finish() const { return Finish(0); }
    // Each material is also cut into parts by a grid on the ground, for culling: the solids go to the cells of their
    // places. In each part they keep the order in which they were added.
    std::shared_ptr<Mesh> Finish(float cellSize) const;
    // The box round all that was added.
    const Bounds& GetBounds() const { return mBounds; }
    // All that was added, hidden faces too.
    int Triangles() const;
    // From now on, a face that nothing can see is left out of the meshes: one that lies wholly inside an opaque convex
    // solid of the same bone, as the stem of a bolt in its plate does, or on a face of one, back to back, as an armour
    // plate's back on the suit beneath it.
    void LeaveOutHiddenFaces() { mLeavesOutHidden = true; }

private:
    struct Hull {
        int bone;
        Bounds box;                   // round it, and as far again as a corner on its faces may lie from them
        std::vector<Vector4> planes;  // outwards: (normal, distance from the origin)
    };
    struct AddedFace {
        int material;
        int bone;
        int hull;  // of its own solid, or -1
        int firstTriangle;
        int triangles;
        int firstCorner;
        int corners;
        Vector3 normal;
    };
    using Hidden = std::map<int, std::vector<bool>>;  // by material, for each triangle

    void Remember(const Solid& placed, const Surface& surface, std::span<const Vector3> normals);
    const Hidden& HiddenTriangles() const;

    struct Placed {
        Vector3 place;
        int firstIndex = 0;
        int indexCount = 0;
        uint32_t patterns = 0;
    };

    struct Piece {
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
        std::vector<Placed> solids;
    };

    std::map<int, Piece> mPieces;  // by material
    Bounds mBounds;
    bool mEmpty = true;
    bool mLeavesOutHidden = false;
    std::vector<Hull> mHulls;
    std::vector<AddedFace> mFaces;
    std::vector<Vector3> mCorners;
    mutable std::optional<Hidden> mHidden;
};

}  // namespace zy
