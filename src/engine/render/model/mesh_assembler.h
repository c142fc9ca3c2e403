// Gathers coloured solids into one mesh, with a part for each material.
#pragma once

#include <map>
#include <memory>
#include <optional>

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
    int Triangles() const;

private:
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
};

}  // namespace zy
