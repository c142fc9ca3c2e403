/*
 * Grows and transforms boxes, measures the gap between two segments and tests whether one box
 * overlaps another in view. The two free functions work on their arguments alone.
 */
#include "engine/math/shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/math/matrix.h"

namespace zy {

void Bounds::Include(Vector3 p) {
    min = Min(min, p);
    max = Max(max, p);
}

void Bounds::Include(const Bounds& other) {
    Include(other.min);
    Include(other.max);
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    const Vector3 size = Size();
    // Absolute columns give the full size on each axis: a 2 by 1 by 1 box turned 90 degrees about
    // z becomes 1 by 2 by 1.
    const Vector3 reach =
        Abs(matrix.Column(0)) * size.x + Abs(matrix.Column(1)) * size.y + Abs(matrix.Column(2)) * size.z;
    return FromCenter(matrix.TransformPoint(Center()), reach);
}

float SegmentDistance(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    constexpr float TINY = 1e-6f;
    const Vector3 u = b - a, v = d - c, w = a - c;
    const float uu = Dot(u, u), vv = Dot(v, v), uv = Dot(u, v), uw = Dot(u, w), vw = Dot(v, w);
    const float denominator = uu * vv - uv * uv;
    // Parallel or pointlike segments start from s = 0.
    float s = denominator > TINY ? Clamp((uv * vw - vv * uw) / denominator, 0.0f, 1.0f) : 0;
    float t = vv > TINY ? (uv * s + vw) / vv : 0;
    // Clamping t moves the point on cd, so the nearest s must be found again.
    if (t < 0 || t > 1) {
        t = Clamp(t, 0.0f, 1.0f);
        s = uu > TINY ? Clamp((uv * t - uw) / uu, 0.0f, 1.0f) : 0;
    }
    return Distance(a + u * s, c + v * t);
}

bool SeenOver(const Bounds& nearer, const Bounds& farther, Vector3 eye) {
    const Vector3 toNear = nearer.Center() - eye, toFar = farther.Center() - eye;
    const float nearDistance = toNear.Length(), farDistance = toFar.Length();
    if (nearDistance < 0.1f || farDistance <= nearDistance) return false;
    // Rounding can push the cosine past 1, where acos gives NaN.
    const float apart = std::acos(std::clamp(Dot(toNear, toFar) / (nearDistance * farDistance), -1.0f, 1.0f));
    const float nearRound = std::atan(nearer.Size().Length() / 2 / nearDistance);
    const float farRound = std::atan(farther.Size().Length() / 2 / farDistance);
    return apart < nearRound + farRound;
}

}  // namespace zy
