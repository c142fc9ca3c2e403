/*
 * Keeps numbered boxes in Bullet's dynamic bounding volume tree and answers box and segment
 * queries with the numbers of the leaves met. Insert hands out the leaf that Move and Remove later
 * need; the tree owns it. Boxes are padded on the way in, and each query sorts what it collected,
 * so results do not depend on how the tree is balanced.
 */
#include "engine/physics/bounds_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>

namespace zy {
namespace {

constexpr float SLACK = 0.01f;
constexpr float MOVING_SLACK = 0.3f;

btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }

btDbvtVolume ToVolume(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min - Vector3::ONE * SLACK),
                                ToBullet(bounds.max + Vector3::ONE * SLACK));
}

struct Collector : btDbvt::ICollide {
    Collector() { numbers.reserve(16); }  // room for what a query usually finds, taken at once

    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override { numbers.push_back(leaf->dataAsInt); }

    std::vector<int> Sorted() {
        std::sort(numbers.begin(), numbers.end());
        // A member is not moved by a plain return. This empties the collector, which serves one
        // query.
        return std::move(numbers);
    }

    std::vector<int> numbers;
};

}  // namespace

// Defined here because the header only forward-declares btDbvt, and unique_ptr needs the whole
// type to delete it.
BoundsTree::BoundsTree() : mTree(std::make_unique<btDbvt>()) {}
BoundsTree::~BoundsTree() = default;

BoundsTree::Leaf BoundsTree::Insert(const Bounds& bounds, int number) {
    btDbvtNode* leaf = mTree->insert(ToVolume(bounds), nullptr);
    leaf->dataAsInt = number;
    return leaf;
}

void BoundsTree::Move(Leaf leaf, const Bounds& bounds) {
    btDbvtVolume volume = ToVolume(bounds);
    // While the new volume still fits in the stored one, Bullet leaves the tree alone. Otherwise
    // it widens the volume by the margin and reinserts the leaf.
    mTree->update(leaf, volume, MOVING_SLACK);
}

void BoundsTree::Remove(Leaf leaf) { mTree->remove(leaf); }

bool BoundsTree::IsEmpty() const { return mTree->empty(); }

void BoundsTree::Optimize() {
    constexpr int BOTTOM_UP_BELOW = 4;
    mTree->optimizeTopDown(BOTTOM_UP_BELOW);
}

std::vector<int> BoundsTree::Overlapping(const Bounds& bounds) const {
    Collector collector;
    mTree->collideTV(mTree->m_root, ToVolume(bounds), collector);
    return collector.Sorted();
}

std::vector<int> BoundsTree::AlongSegment(Vector3 from, Vector3 to) const {
    Collector collector;
    // A segment of no length has no direction to normalize, so it meets nothing.
    if (from != to) btDbvt::rayTest(mTree->m_root, ToBullet(from), ToBullet(to), collector);
    return collector.Sorted();
}

}  // namespace zy
