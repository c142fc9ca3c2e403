// A strip of quads, laid one rung at a time.
#pragma once

#include <optional>

#include "engine/render/mesh.h"
#include "engine/render/stock_sprite.h"

namespace zy {

class Ribbon {
public:
    Ribbon(Mesh& mesh, const StockSprite& sprite) : mMesh(mesh), mSprite(sprite) {}

    // `along` is the place on the sprite's length; the rung shows its width from 0 to `across`.
    void AddRung(Vector3 left, Vector3 right, float along, Color color, float across = 1) {
        const Rung rung{{left, mSprite.Uv(0, along), color}, {right, mSprite.Uv(across, along), color}};
        if (mLast) mMesh.AddQuad(mLast->left, rung.left, rung.right, mLast->right);
        mLast = rung;
    }

private:
    struct Rung {
        Vertex left, right;
    };

    Mesh& mMesh;
    const StockSprite& mSprite;
    std::optional<Rung> mLast;
};

}  // namespace zy
