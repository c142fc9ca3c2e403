// Gathers coloured solids into one mesh, with a part for each material.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>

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
    // With a cell size, each material is also cut into parts by a grid on the ground, for culling.
    explicit MeshAssembler(float cellSize) : mCellSize(cellSize) {}
    MeshAssembler() = default;

    void Add(const Solid& solid, const Matrix4& placement, const Surface& surface);
    std::shared_ptr<Mesh> Finish() const;

private:
    struct Piece {
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
        uint32_t patterns = 0;
    };

    Piece& PieceAt(int material, Vector3 place);

    float mCellSize = 0;
    std::map<std::tuple<int, int, int>, Piece> mPieces;  // by material and cell
};

}  // namespace zy
