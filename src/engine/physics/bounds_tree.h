// Finds the boxes that a box or a ray meets, among many. Each box carries a number.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/shapes.h"

struct btDbvt;
struct btDbvtNode;

namespace zy {

class BoundsTree {
public:
    using Leaf = btDbvtNode*;

    BoundsTree();
    ~BoundsTree();

    Leaf Insert(const Bounds& bounds, int number);
    // The stored box is a little loose, so that small moves cost nothing.
    void Move(Leaf leaf, const Bounds& bounds);
    void Remove(Leaf leaf);
    bool IsEmpty() const;
    // For a tree that was filled at once and will not change.
    void Optimize();

    // In ascending order. Both may report a box that is only near.
    std::vector<int> Overlapping(const Bounds& bounds) const;
    std::vector<int> AlongSegment(Vector3 from, Vector3 to) const;

private:
    std::unique_ptr<btDbvt> mTree;
};

}  // namespace zy
