// A running collider as the queries see it: its shape in world space, kept in a tree with all the others.
// Game code does not include this.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/values.h"
#include "engine/math/matrix.h"
#include "engine/physics/bounds_tree.h"
#include "engine/physics/collider.h"
#include "engine/physics/geometry.h"

namespace zy {

class TriangleTree;

// A collider's shape where it stands now: one convex piece, or a mesh of triangles.
class WorldShape {
public:
    explicit WorldShape(const Collider& collider);

    const Bounds& GetBounds() const { return mBounds; }
    // None for a mesh.
    const geometry::Convex* AsConvex() const { return mIsMesh ? nullptr : &mConvex; }
    std::vector<geometry::Convex> PiecesNear(const Bounds& bounds) const;

    std::optional<geometry::Impact> Cast(Vector3 origin, Vector3 motion) const;
    std::optional<geometry::Impact> Sweep(const geometry::Capsule& capsule, Vector3 motion) const;
    bool Overlaps(const geometry::Convex& piece) const;
    bool Overlaps(const WorldShape& other) const;

private:
    void AddTriangles(const TriangleTree& tree, const std::vector<int>& numbers,
                      std::vector<geometry::Convex>& pieces) const;

    geometry::Convex mConvex;
    bool mIsMesh = false;
    std::vector<std::shared_ptr<const TriangleTree>> mTriangles;  // its meshes', in their order
    Matrix4 mToWorld, mToLocal;
    Bounds mBounds;
};

class PhysicsBody : public Referable {
public:
    explicit PhysicsBody(Collider& collider);
    ~PhysicsBody() override;

    // Queries bring every body up to date first, and answer in the order in which the bodies were enabled.
    static std::vector<PhysicsBody*> All();
    static std::vector<PhysicsBody*> Near(const Bounds& bounds, LayerMask mask);
    static std::vector<PhysicsBody*> AlongSegment(Vector3 from, Vector3 to, LayerMask mask);

    Collider& GetCollider() const { return mCollider; }
    int Layer() const;
    const WorldShape& Shape() const { return mShape; }
    // Never reused.
    int Number() const { return mNumber; }
    // Grows whenever the shape or its place changes.
    unsigned Version() const { return mVersion; }
    void Refresh();

    // For triggers: the middle of the shape at the last contact test.
    std::optional<Vector3> lastCenter;

private:
    static void RefreshMoved();
    static std::vector<PhysicsBody*> Filtered(const std::vector<int>& numbers, LayerMask mask);

    Collider& mCollider;
    WorldShape mShape;
    int mNumber;
    unsigned mVersion = 0;
    BoundsTree::Leaf mLeaf = nullptr;
    int mTreeLayer = 0;  // the layer whose tree holds mLeaf
};

// The layers that triggers and characters on this one meet.
LayerMask LayersMetBy(int layer);

// The box that a moving capsule passes through.
Bounds SweptBounds(const geometry::Capsule& capsule, Vector3 motion);

}  // namespace zy
