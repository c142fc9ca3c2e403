/*
 * Keeps each collider's shape in world space and finds the bodies near a box or a segment. A body
 * registers itself in one shared world, under a number that also identifies it in the tree of its
 * layer. Queries first refresh the bodies of moved objects, then collect numbers from the trees
 * and turn them back into bodies. Mesh shapes keep their triangles in local space and bring only
 * the ones near a query into world space. The results are candidates, and WorldShape makes the
 * exact test.
 */
#include "engine/physics/physics_body.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

#include "engine/core/object.h"
#include "engine/physics/character_controller.h"
#include "engine/render/mesh.h"

namespace zy {

using geometry::Convex;
using geometry::Impact;

// A mesh's triangles in its own space, shared by every collider that uses the mesh.
class TriangleTree {
public:
    explicit TriangleTree(const Mesh* mesh) {
        // A missing mesh gives an empty tree, and indices left over after the last full triple are
        // ignored.
        for (size_t i = 0; mesh && i + 2 < mesh->indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return mesh->vertices[mesh->indices[i + k]].position; };
            const geometry::Triangle triangle{corner(0), corner(1), corner(2)};
            // Triangles with almost no area have no dependable normal. They are skipped before a
            // number is given out, so the numbers stay without gaps.
            if (Cross(triangle.b - triangle.a, triangle.c - triangle.a).SqrLength() < 1e-12f) continue;
            const Bounds bounds = geometry::BoundsOf(triangle);
            // The number stored in the tree is the index that the triangle is about to get, so
            // this must come before the push_back.
            tree.Insert(bounds, Count(triangles));
            // The first triangle sets the bounds, so that whatever a default Bounds covers does
            // not become part of them.
            if (triangles.empty()) reach = bounds;
            reach.Include(bounds);
            triangles.push_back(triangle);
        }
        reach = {reach.min - Vector3::ONE * REACH_SLACK, reach.max + Vector3::ONE * REACH_SLACK};
        tree.Optimize();
    }

    // Whether the tree may hold a triangle near these bounds: it holds none far from all of them.
    bool MayMeet(const Bounds& bounds) const { return !triangles.empty() && reach.Intersects(bounds); }

    static std::shared_ptr<const TriangleTree> Of(const std::shared_ptr<Mesh>& mesh) {
        // The weak keys do not keep a mesh alive, and ordering by owner still works once a mesh is
        // gone. A tree is built once for each mesh, so vertices changed later do not show in it
        // while the mesh lives.
        static auto& trees = *new std::map<std::weak_ptr<Mesh>, std::shared_ptr<const TriangleTree>, std::owner_less<>>;
        if (const auto found = trees.find(mesh); found != trees.end()) return found->second;
        // Entries of dead meshes are dropped only when a new tree is needed. Shapes that still use
        // such a tree share its ownership and keep it.
        std::erase_if(trees, [](const auto& entry) { return entry.first.expired(); });
        return trees[mesh] = std::make_shared<TriangleTree>(mesh.get());
    }

    std::vector<geometry::Triangle> triangles;
    BoundsTree tree;

private:
    static constexpr float REACH_SLACK = 0.1f;  // wider than the slack that the tree gives its boxes and its queries

    Bounds reach;
};

namespace {

constexpr int LAYERS = 32;

// A tree for each layer, so that a query looks only among the layers that it asks for: a ray for the floor under a
// crowd never walks through the crowd.
struct World {
    std::array<BoundsTree, LAYERS> trees;
    // Ordered by number, which is the order of creation, so that All() returns the bodies in that
    // order.
    std::map<int, PhysicsBody*> bodies;
    // One object can carry several colliders, hence several entries under the same key.
    std::unordered_multimap<const Object*, PhysicsBody*> onObject;  // for the moved objects' bodies
    int nextNumber = 0;
};

World& TheWorld() {
    // Never destroyed, so bodies that are torn down while the program exits can still unregister.
    static World& world = *new World;
    return world;
}

// The numbers that the trees of the mask's layers give, in ascending order.
template <class Query>
std::vector<int> InLayers(LayerMask mask, Query query) {
    std::vector<int> numbers;
    int filled = 0;
    for (int layer = 0; layer < LAYERS; ++layer) {
        const BoundsTree& tree = TheWorld().trees[layer];
        if (!mask.Has(layer) || tree.IsEmpty()) continue;
        std::vector<int> found = query(tree);
        if (found.empty()) continue;
        if (filled++ == 0) {
            numbers = std::move(found);
        } else {
            const auto middle = numbers.insert(numbers.end(), found.begin(), found.end());
            // Merging needs both runs sorted, so each tree must give its numbers in ascending
            // order. {2, 7} followed by {3, 5} becomes {2, 3, 5, 7}.
            std::inplace_merge(numbers.begin(), middle, numbers.end());
        }
    }
    return numbers;
}

// A character's capsule stands upright however its object turns.
geometry::Capsule CapsuleShape(const CapsuleCollider& collider, bool upright, Vector3 center, Quaternion rotation,
                               Vector3 scale) {
    const int axis = collider.Axis();
    // The radius takes the larger scale of the two axes across the capsule, since its section must
    // stay round.
    const float radius = collider.Radius() * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    Vector3 reach;
    // The height includes the round ends. A height of 2 with a radius of 0.5 puts the end centres
    // 0.5 from the middle; a height below twice the radius leaves a sphere.
    reach[axis] = std::max(collider.Height() * scale[axis] / 2 - radius, 0.0f);
    if (!upright) reach = rotation * reach;
    return {center - reach, center + reach, radius};
}

Convex ConvexShape(const Collider& collider) {
    const Object& object = collider.Owner();
    const Vector3 center = object.TransformPoint(collider.Center()), scale = Abs(object.WorldScale());
    // Meshes must not come here: the default case casts to a capsule. The WorldShape constructor
    // handles them beforehand.
    switch (collider.GetForm()) {
        case Collider::Form::BOX:
            return geometry::Box{center, object.Rotation(),
                                 Scale(Abs(static_cast<const BoxCollider&>(collider).Size()), scale) / 2};
        case Collider::Form::SPHERE:
            return geometry::Capsule{
                center, center,
                static_cast<const SphereCollider&>(collider).Radius() * std::max({scale.x, scale.y, scale.z})};
        default:
            return CapsuleShape(static_cast<const CapsuleCollider&>(collider),
                                collider.GetForm() == Collider::Form::UPRIGHT_CAPSULE, center, object.Rotation(),
                                scale);
    }
}

template <class Test>
std::optional<Impact> Earliest(const std::vector<Convex>& pieces, Test test) {
    std::optional<Impact> earliest;
    for (const Convex& piece : pieces) {
        const std::optional<Impact> impact = test(piece);
        if (impact && (!earliest || impact->fraction < earliest->fraction)) earliest = impact;
    }
    return earliest;
}

}  // namespace

Bounds SweptBounds(const geometry::Capsule& capsule, Vector3 motion) {
    // The path is straight, so a box around its start and its end holds everything between them.
    Bounds bounds = geometry::BoundsOf(capsule);
    bounds.Include(geometry::BoundsOf(capsule.Moved(motion)));
    return bounds;
}

// The pose is read once, here. When the object moves, the shape is out of date until
// PhysicsBody::Refresh builds a new one.
WorldShape::WorldShape(const Collider& collider) {
    if (collider.GetForm() == Collider::Form::MESH) {
        const auto* mesh = static_cast<const MeshCollider*>(&collider);
        mIsMesh = true;
        for (const std::shared_ptr<Mesh>& each : mesh->GetMeshes()) mTriangles.push_back(TriangleTree::Of(each));
        mToWorld = collider.Owner().LocalToWorld();
        mToLocal = mToWorld.Inverse();
        mBounds = mesh->LocalBounds().Transformed(mToWorld);
    } else {
        mConvex = ConvexShape(collider);
        mBounds = geometry::BoundsOf(mConvex);
    }
}

void WorldShape::AddTriangles(const TriangleTree& tree, const std::vector<int>& numbers,
                              std::vector<Convex>& pieces) const {
    pieces.reserve(pieces.size() + numbers.size());
    for (const int number : numbers) {
        const geometry::Triangle& t = tree.triangles[number];
        // The exact tests run in world space, because an uneven scale would turn a capsule into
        // another shape in the mesh's own space.
        pieces.push_back(geometry::Triangle{mToWorld.TransformPoint(t.a), mToWorld.TransformPoint(t.b),
                                            mToWorld.TransformPoint(t.c)});
    }
}

std::vector<Convex> WorldShape::PiecesNear(const Bounds& bounds) const {
    if (!mIsMesh) return {mConvex};
    const Bounds local = bounds.Transformed(mToLocal);
    std::vector<Convex> pieces;
    for (const std::shared_ptr<const TriangleTree>& tree : mTriangles) {
        if (tree->MayMeet(local)) AddTriangles(*tree, tree->tree.Overlapping(local), pieces);
    }
    return pieces;
}

std::optional<Impact> WorldShape::Cast(Vector3 origin, Vector3 motion) const {
    if (!mIsMesh) return geometry::Cast(origin, motion, mConvex);
    // The segment goes into the mesh's space only to search the tree. Fractions come from the
    // world space test, so they fit the caller's motion.
    const Vector3 from = mToLocal.TransformPoint(origin), to = mToLocal.TransformPoint(origin + motion);
    const Bounds along{Min(from, to), Max(from, to)};
    std::vector<Convex> crossed;
    for (const std::shared_ptr<const TriangleTree>& tree : mTriangles) {
        if (tree->MayMeet(along)) AddTriangles(*tree, tree->tree.AlongSegment(from, to), crossed);
    }
    return Earliest(crossed, [&](const Convex& piece) { return geometry::Cast(origin, motion, piece); });
}

std::optional<Impact> WorldShape::Sweep(const geometry::Capsule& capsule, Vector3 motion) const {
    return Earliest(PiecesNear(SweptBounds(capsule, motion)),
                    [&](const Convex& piece) { return geometry::Sweep(capsule, motion, piece); });
}

bool WorldShape::Overlaps(const Convex& piece) const {
    const Bounds bounds = geometry::BoundsOf(piece);
    if (!bounds.Intersects(mBounds)) return false;
    if (!mIsMesh) return geometry::Overlap(piece, mConvex);
    const std::vector<Convex> near = PiecesNear(bounds);
    return std::any_of(near.begin(), near.end(), [&](const Convex& own) { return geometry::Overlap(piece, own); });
}

bool WorldShape::Overlaps(const WorldShape& other) const {
    // A convex shape is handed to the other side as a single piece. Between two meshes, the pieces
    // of this one near the other's bounds are tested one by one, and the other searches its own
    // tree for each.
    if (!mIsMesh) return other.Overlaps(mConvex);
    if (!other.mIsMesh) return Overlaps(other.mConvex);
    const std::vector<Convex> near = PiecesNear(other.mBounds);
    return std::any_of(near.begin(), near.end(), [&](const Convex& own) { return other.Overlaps(own); });
}

// The body must be registered and its object watched for movement before queries can rely on it.
// The closing Refresh then puts it into a tree.
PhysicsBody::PhysicsBody(Collider& collider) : mCollider(collider), mShape(collider), mNumber(TheWorld().nextNumber++) {
    TheWorld().bodies[mNumber] = this;
    TheWorld().onObject.emplace(&collider.Owner(), this);
    collider.Owner().WatchPose(true);
    Refresh();
}

PhysicsBody::~PhysicsBody() {
    // Uses the layer of the last Refresh, not the object's present one, since that is the tree
    // that holds the leaf.
    if (mLeaf) TheWorld().trees[mTreeLayer].Remove(mLeaf);
    TheWorld().bodies.erase(mNumber);
    auto& onObject = TheWorld().onObject;
    // The entry is found by the owner's address, so the collider and the object it had at
    // construction must still exist here.
    const auto [first, last] = onObject.equal_range(&mCollider.Owner());
    onObject.erase(std::find_if(first, last, [this](const auto& entry) { return entry.second == this; }));
    mCollider.Owner().WatchPose(false);
}

int PhysicsBody::Layer() const { return mCollider.Owner().Layer(); }

// A body at no real place stays out of the trees, which a NaN would spoil for every other.
void PhysicsBody::Refresh() {
    mShape = WorldShape(mCollider);
    ++mVersion;
    // After a change of layer the leaf has to leave the old tree before mTreeLayer is overwritten.
    // Clearing it makes the code below insert a new one into the new tree.
    if (mLeaf && mTreeLayer != Layer()) TheWorld().trees[mTreeLayer].Remove(std::exchange(mLeaf, nullptr));
    mTreeLayer = Layer();
    BoundsTree& tree = TheWorld().trees[mTreeLayer];
    // The squared size is not finite if a bound is NaN or infinite. The body stays registered
    // without a leaf, and a later Refresh inserts it once its bounds are finite again.
    if (!std::isfinite(mShape.GetBounds().Size().SqrLength())) {
        if (mLeaf) tree.Remove(std::exchange(mLeaf, nullptr));
    } else if (mLeaf) {
        tree.Move(mLeaf, mShape.GetBounds());
    } else {
        mLeaf = tree.Insert(mShape.GetBounds(), mNumber);
    }
}

void PhysicsBody::RefreshMoved() {
    const auto& onObject = TheWorld().onObject;
    // Movement is applied only when someone asks, so an object moved several times between two
    // queries need not be refreshed for each move. Objects that are gone by then are skipped.
    for (const Ref<Object>& object : TakeMovedObjects()) {
        if (!object) continue;
        const auto [first, last] = onObject.equal_range(object.Get());
        for (auto entry = first; entry != last; ++entry) entry->second->Refresh();
    }
}

std::vector<PhysicsBody*> PhysicsBody::Filtered(const std::vector<int>& numbers, LayerMask mask) {
    std::vector<PhysicsBody*> bodies;
    for (const int number : numbers) {
        PhysicsBody* body = TheWorld().bodies.at(number);
        // The tree reflects the layer at the last Refresh, so the present layer is checked again.
        if (mask.Has(body->Layer())) bodies.push_back(body);
    }
    return bodies;
}

std::vector<PhysicsBody*> PhysicsBody::All() {
    RefreshMoved();
    std::vector<PhysicsBody*> bodies;
    // Reads the registry rather than the trees, so bodies without a finite place are included.
    for (const auto& entry : TheWorld().bodies) bodies.push_back(entry.second);
    return bodies;
}

std::vector<PhysicsBody*> PhysicsBody::Near(const Bounds& bounds, LayerMask mask) {
    // Must run before the trees are searched, or moved bodies would be looked for at their old
    // places.
    RefreshMoved();
    return Filtered(InLayers(mask, [&](const BoundsTree& tree) { return tree.Overlapping(bounds); }), mask);
}

std::vector<PhysicsBody*> PhysicsBody::AlongSegment(Vector3 from, Vector3 to, LayerMask mask) {
    RefreshMoved();
    return Filtered(InLayers(mask, [&](const BoundsTree& tree) { return tree.AlongSegment(from, to); }), mask);
}

}  // namespace zy
