/*
 * Normalises, measures, turns and steps vectors, and draws random points. Directions come from
 * Vector3::Normalized, whose zero result for very short input is tested or passed on by its
 * callers. Slerp and RotateTowards split a vector into direction and length, turn the first with
 * TurnTowards and change the second separately.
 */
#include "engine/math/vector.h"

#include <algorithm>

#include "base/random.h"
#include "engine/math/quaternion.h"

namespace zy {
namespace {

constexpr float SHORTEST_DIRECTION = 1e-5f;

// Turns a unit vector in the plane that it shares with another.
Vector3 TurnTowards(Vector3 from, Vector3 to, float degrees) {
    Vector3 axis = Cross(from, to).Normalized();
    // Parallel and opposite vectors have no usable cross product, so a turn between opposites goes
    // round some perpendicular axis.
    if (axis == Vector3::ZERO) axis = Perpendicular(from);
    return Quaternion::AngleAxis(degrees, axis) * from;
}

}  // namespace

Vector2 Vector2::Normalized() const { return ToVector3(*this).Normalized().XY(); }

Vector3 Vector3::Normalized() const {
    const float length = Length();
    return length > SHORTEST_DIRECTION ? *this / length : ZERO;
}

Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
Vector3 Abs(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

float Angle(Vector2 a, Vector2 b) { return Angle(ToVector3(a), ToVector3(b)); }

float Angle(Vector3 a, Vector3 b) {
    return std::acos(Clamp(Dot(a.Normalized(), b.Normalized()), -1.0f, 1.0f)) * RAD_TO_DEG;
}

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
    if (from == Vector3::ZERO || to == Vector3::ZERO) return Lerp(from, to, t);
    // Halfway from a right vector of length 1 to an up vector of length 3 is 45 degrees up, with
    // length 2.
    const Vector3 direction = TurnTowards(from.Normalized(), to.Normalized(), Angle(from, to) * Clamp01(t));
    return direction * Lerp(from.Length(), to.Length(), t);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The zero test keeps a negative step from dividing by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vector3 RotateTowards(Vector3 from, Vector3 to, float maxRadians, float maxLengthChange) {
    if (from == Vector3::ZERO || to == Vector3::ZERO) return MoveTowards(from, to, maxLengthChange);
    const float length = MoveTowards(from.Length(), to.Length(), maxLengthChange);
    const float maxDegrees = maxRadians * RAD_TO_DEG;
    if (Angle(from, to) <= maxDegrees) return to.Normalized() * length;
    return TurnTowards(from.Normalized(), to.Normalized(), maxDegrees) * length;
}

Vector3 ClampLength(Vector3 v, float maxLength) { return v.Length() > maxLength ? v.Normalized() * maxLength : v; }

Vector3 Project(Vector3 v, Vector3 onto) {
    const Vector3 direction = onto.Normalized();
    return direction * Dot(v, direction);
}

Vector3 Perpendicular(Vector3 v) {
    // UP would nearly vanish in the projection if `v` were close to vertical.
    const Vector3 leaning = std::abs(v.Normalized().y) < 0.9f ? Vector3::UP : Vector3::FORWARD;
    return (leaning - Project(leaning, v)).Normalized();
}

Vector2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * PI);
    // The square root evens out the area: a quarter of the disc lies within radius 0.5, and 0.25
    // maps to 0.5.
    return Vector2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vector3 Random::OnUnitSphere() {
    // Slices of equal height have equal area on a sphere, so an even height spreads the points
    // evenly.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * PI);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vector3 Random::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, hence the cube root: 0.125 maps to 0.5.
    return direction * std::cbrt(Value());
}

}  // namespace zy
