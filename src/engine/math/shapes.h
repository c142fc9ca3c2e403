// Rectangles, boxes and rays.
#pragma once

#include "engine/math/vector.h"

namespace zy {

struct Matrix4;

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float Right() const { return x + width; }
    constexpr float Top() const { return y + height; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Top(); }
    constexpr bool Overlaps(const Rect& r) const {
        return r.x < Right() && x < r.Right() && r.y < Top() && y < r.Top();
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction;  // of any length

    Vector3 PointAt(float distance) const { return origin + direction.Normalized() * distance; }
};

// A box along the axes.
struct Bounds {
    Vector3 min, max;

    static constexpr Bounds FromCenter(Vector3 center, Vector3 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vector3 Center() const { return (min + max) / 2; }
    constexpr Vector3 Size() const { return max - min; }
    constexpr Vector3 Extents() const { return Size() / 2; }
    constexpr bool Contains(Vector3 p) const { return Intersects({p, p}); }
    constexpr bool Intersects(const Bounds& b) const {
        return min.x <= b.max.x && b.min.x <= max.x && min.y <= b.max.y && b.min.y <= max.y && min.z <= b.max.z &&
               b.min.z <= max.z;
    }
    Vector3 ClosestPoint(Vector3 p) const { return Min(Max(p, min), max); }
    // One of the eight corners, 0 to 7: bit 0 picks max.x over min.x, bit 1 max.y, bit 2 max.z.
    constexpr Vector3 Corner(int index) const {
        return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
    }
    void Include(Vector3 p);
    void Include(const Bounds& other);
    // The box that holds this one after the transform.
    Bounds Transformed(const Matrix4& matrix) const;
};

// The least distance between the segments ab and cd.
float SegmentDistance(Vector3 a, Vector3 b, Vector3 c, Vector3 d);

// Whether, seen from the eye, the nearer box lies over the farther: the rounds that hold them, as the eye sees them,
// meet, and the farther's middle is the farther from it.
bool SeenOver(const Bounds& nearer, const Bounds& farther, Vector3 eye);

}  // namespace zy
