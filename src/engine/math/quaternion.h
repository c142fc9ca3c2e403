// Rotations. Positive yaw turns z towards x and positive pitch looks down. Euler degrees apply z, then x, then y.
#pragma once

#include "engine/math/vector.h"

namespace zy {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static const Quaternion IDENTITY;

    static Quaternion Euler(float pitch, float yaw, float roll);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // A zero direction gives the identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::UP);
    static Quaternion FromTo(Vector3 from, Vector3 to);

    // Each in 0..360.
    Vector3 EulerAngles() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    // First `q`, then this.
    constexpr Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 axis{x, y, z};
        const Vector3 twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }
    constexpr Quaternion& operator*=(Quaternion q) { return *this = *this * q; }
    // Approximate.
    bool operator==(Quaternion q) const;
};

inline constexpr Quaternion Quaternion::IDENTITY{0, 0, 0, 1};

constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
float Angle(Quaternion a, Quaternion b);
// Both go the short way. Lerp is the cheaper, normalised linear blend.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

}  // namespace zy
