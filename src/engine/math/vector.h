// Vectors. Space is left-handed: x right, y up, z forward. Equality is approximate.
#pragma once

#include "engine/math/scalar.h"

namespace zy {

// The arithmetic returns new values; among the operators, only the compound assignments write to
// the object.
struct Vector2 {
    float x = 0, y = 0;

    // Only declared here, because the type is still incomplete inside its own body; the constexpr
    // definitions follow further down.
    static const Vector2 ZERO, ONE;

    constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Divides without a check, so `s` must not be zero.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    // Equal means less than about 1e-5 apart, whatever the size of the vectors. Two values can
    // each equal a third and still differ from each other.
    constexpr bool operator==(Vector2 v) const { return (*this - v).SqrLength() < 1e-10f; }

    // Saves the square root, which comparing lengths does not need.
    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    Vector2 Normalized() const;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    static const Vector3 ZERO, ONE, RIGHT, LEFT, UP, DOWN, FORWARD, BACK;

    constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    // The same fixed tolerance as in Vector2, so comparing with ZERO also catches vectors too
    // short to normalise.
    constexpr bool operator==(Vector3 v) const { return (*this - v).SqrLength() < 1e-10f; }
    // An index other than 0 or 1 gives z, with no range check.
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    // A vector too short to have a direction gives zero.
    Vector3 Normalized() const;

    // The With methods return a changed copy and leave the vector itself alone.
    constexpr Vector3 WithX(float value) const { return {value, y, z}; }
    constexpr Vector3 WithY(float value) const { return {x, value, z}; }
    constexpr Vector3 WithZ(float value) const { return {x, y, value}; }
    // Without its height.
    constexpr Vector3 Flat() const { return {x, 0, z}; }
    // Drops z; Vector2::Normalized uses it to come back from the 3D version.
    constexpr Vector2 XY() const { return {x, y}; }
};

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4 operator+(Vector4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    constexpr Vector4 operator-(Vector4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    // Exact, unlike in the other two: the smallest difference in one component makes two Vector4
    // unequal.
    constexpr bool operator==(const Vector4&) const = default;
    constexpr Vector3 XYZ() const { return {x, y, z}; }
};

// Defined out here, where the types are complete; `inline` lets the source files that include this
// share one definition.
inline constexpr Vector2 Vector2::ZERO{0, 0};
inline constexpr Vector2 Vector2::ONE{1, 1};
inline constexpr Vector3 Vector3::ZERO{0, 0, 0};
inline constexpr Vector3 Vector3::ONE{1, 1, 1};
inline constexpr Vector3 Vector3::RIGHT{1, 0, 0};
inline constexpr Vector3 Vector3::LEFT{-1, 0, 0};
inline constexpr Vector3 Vector3::UP{0, 1, 0};
inline constexpr Vector3 Vector3::DOWN{0, -1, 0};
inline constexpr Vector3 Vector3::FORWARD{0, 0, 1};
inline constexpr Vector3 Vector3::BACK{0, 0, -1};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
inline float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) { return from + (to - from) * Clamp01(t); }
// The default z of 0 lets the 2D functions reuse the 3D ones.
constexpr Vector3 ToVector3(Vector2 v, float z = 0) { return {v.x, v.y, z}; }
float Angle(Vector2 a, Vector2 b);

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
// For unit vectors this is the cosine of the angle between them.
constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// UP cross FORWARD gives RIGHT: (0,1,0) and (0,0,1) make (1,0,0). Swapping the arguments flips the
// sign.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Axis by axis.
constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
Vector3 Min(Vector3 a, Vector3 b);
Vector3 Max(Vector3 a, Vector3 b);
Vector3 Abs(Vector3 v);
inline float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
// Compare it with a squared radius.
constexpr float SqrDistance(Vector3 a, Vector3 b) { return (a - b).SqrLength(); }
constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) { return from + (to - from) * Clamp01(t); }
// In degrees, 0..180. A zero vector makes 90 with everything.
float Angle(Vector3 a, Vector3 b);
// Blends direction and length separately.
Vector3 Slerp(Vector3 from, Vector3 to, float t);
// Lands exactly on `to` once that is within maxStep.
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);
// Takes radians, though Angle gives degrees. The length changes separately, by at most
// maxLengthChange.
Vector3 RotateTowards(Vector3 from, Vector3 to, float maxRadians, float maxLengthChange);
// Shorter vectors come back unchanged.
Vector3 ClampLength(Vector3 v, float maxLength);
// `onto` may have any length, and a zero one gives zero.
Vector3 Project(Vector3 v, Vector3 onto);
// `normal` must be of unit length: (1,-1,0) off UP gives (1,1,0).
constexpr Vector3 Reflect(Vector3 v, Vector3 normal) { return v - normal * (2 * Dot(v, normal)); }
// Some unit vector at right angles to `v`.
Vector3 Perpendicular(Vector3 v);

namespace Random {

// These join the namespace that holds Range and Value, which their definitions call.
Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();

}  // namespace Random
}  // namespace zy
