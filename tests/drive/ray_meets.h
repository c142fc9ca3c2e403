#pragma once

#include <cmath>

#include "engine/math/vector.h"

namespace zy {

// Where a ray FROM + t * ALONG meets the triangle ABC: t, or a value <= 0 when it misses it (or meets it behind FROM).
// Faces seen from behind count; the caller tells them by the face's normal against ALONG.
inline float RayMeetsTriangle(const Vector3& from, const Vector3& along, const Vector3& a, const Vector3& b,
                              const Vector3& c, float flat = 1e-9f) {
    const Vector3 ab = b - a, ac = c - a;
    const Vector3 p = Cross(along, ac);
    const float det = Dot(ab, p);
    if (std::abs(det) < flat) return -1;
    const Vector3 t = from - a;
    const float u = Dot(t, p) / det;
    if (u < 0 || u > 1) return -1;
    const Vector3 q = Cross(t, ab);
    const float v = Dot(along, q) / det;
    if (v < 0 || u + v > 1) return -1;
    return Dot(ac, q) / det;
}

}  // namespace zy
