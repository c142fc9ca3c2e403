// Exact distances, sweeps and overlaps of the convex pieces that colliders are made of, in world space.
#pragma once

#include <optional>
#include <variant>

#include "engine/math/quaternion.h"
#include "engine/math/shapes.h"

namespace zy::geometry {

// A sphere when its ends coincide.
struct Capsule {
    Vector3 a, b;
    float radius = 0;

    Capsule Moved(Vector3 offset) const { return {a + offset, b + offset, radius}; }
};

struct Box {
    Vector3 center;
    Quaternion rotation;
    Vector3 half;
};

struct Triangle {
    Vector3 a, b, c;
};

using Convex = std::variant<Capsule, Box, Triangle>;

struct Gap {
    float distance;  // negative when they overlap
    Vector3 point;   // on the convex piece
    Vector3 normal;  // from the piece towards the capsule
};

struct Impact {
    float fraction;  // of the motion
    Vector3 point;
    Vector3 normal;
};

Bounds BoundsOf(const Convex& piece);
Gap GapBetween(const Capsule& capsule, const Convex& piece);
bool Overlap(const Convex& a, const Convex& b);

// Where a moving capsule first comes within `margin` of the piece. Moving away from it or along it hits nothing.
std::optional<Impact> Sweep(const Capsule& capsule, Vector3 motion, const Convex& piece, float margin = 0);
// A ray from inside a solid piece misses it. A triangle is hit from both sides.
std::optional<Impact> Cast(Vector3 origin, Vector3 motion, const Convex& piece);

// The upward part of the flattest face at a point of the piece's surface; 0 on a capsule.
float FaceUpness(const Convex& piece, Vector3 point);

}  // namespace zy::geometry
