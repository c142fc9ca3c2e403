/*
 * Builds, converts and blends rotations, using glm for part of the work. Values pass through ToGlm
 * and FromGlm, which also reorder the components. Where a direction or length is too small to use,
 * the builders and Normalized fall back to IDENTITY.
 */
#include "engine/math/quaternion.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace zy {
namespace {

// The glm constructor takes w first, while Quaternion keeps it last.
glm::quat ToGlm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }
glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
Quaternion FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

// A rounding error just under zero reads as 0, not as 360.
float WrappedDegrees(double radians) {
    // For example, -90 degrees becomes 270, while -0.00001 becomes 0.
    const auto degrees = static_cast<float>(glm::degrees(radians));
    return degrees < -1e-4f ? degrees + 360 : std::max(0.0f, degrees);
}

}  // namespace

// Every bone of every creature turns by this in every step, so it does not measure its axes, which are unit ones:
// the turns are exactly those of AngleAxis.
Quaternion Quaternion::Euler(float pitch, float yaw, float roll) {
    const auto about = [](float degrees, Vector3 axis) {
        return FromGlm(glm::angleAxis(degrees * DEG_TO_RAD, ToGlm(axis)));
    };
    // The rightmost turn acts first: roll, then pitch, then yaw. EulerAngles relies on this order
    // to take the angles apart.
    return about(yaw, Vector3::UP) * about(pitch, Vector3::RIGHT) * about(roll, Vector3::FORWARD);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    axis = axis.Normalized();
    return axis == Vector3::ZERO ? IDENTITY : FromGlm(glm::angleAxis(degrees * DEG_TO_RAD, ToGlm(axis)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    forward = forward.Normalized();
    if (forward == Vector3::ZERO) return IDENTITY;
    const Vector3 right = Cross(up, forward).Normalized();
    // When up is parallel to forward there is no sideways direction, so the shortest turn from
    // FORWARD is used.
    if (right == Vector3::ZERO) return FromTo(Vector3::FORWARD, forward);
    // The columns are right, up and forward. Up is computed anew, as the one passed in need not be
    // perpendicular to forward.
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::FromTo(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    const float cosine = Dot(from, to);
    // For opposite directions both the cross product and 1 + cosine vanish, leaving no axis, so
    // any perpendicular one serves for the half turn.
    if (cosine < -0.999999f) return AngleAxis(180, Perpendicular(from));
    const Vector3 axis = Cross(from, to);
    // Normalizing (axis, 1 + cosine) yields the half angle without trigonometry: at 90 degrees the
    // axis has length 1 and w is 1, so both become 0.707, the sine and cosine of 45.
    return Quaternion{axis.x, axis.y, axis.z, 1 + cosine}.Normalized();
}

Vector3 Quaternion::EulerAngles() const {
    // Works in double precision, and glm indexes by column first: m[2][1] is the y of the rotated
    // forward axis.
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    const double sinePitch = -m[2][1];
    // Looking straight up or down, yaw and roll turn about the same axis: all of it counts as yaw.
    if (std::abs(sinePitch) > 0.9999999) {
        return {sinePitch > 0 ? 90.0f : 270.0f, WrappedDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    }
    return {WrappedDegrees(std::asin(sinePitch)), WrappedDegrees(std::atan2(m[2][0], m[2][2])),
            WrappedDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > 1e-12f ? Quaternion{x / length, y / length, z / length, w / length} : IDENTITY;
}

// A quaternion and its negative are the same rotation, hence the absolute value. For unit
// quaternions the tolerance comes to about 0.16 degrees.
bool Quaternion::operator==(Quaternion q) const { return std::abs(Dot(*this, q)) > 0.999999f; }

// Rounding can push the dot product just above 1, where acos would give NaN.
float Angle(Quaternion a, Quaternion b) { return 2 * std::acos(std::min(std::abs(Dot(a, b)), 1.0f)) * RAD_TO_DEG; }

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    const float keep = 1 - Clamp01(t);
    // Flips the target when the two lie in opposite halves, so the blend takes the shorter way
    // round.
    const float take = Clamp01(t) * Sign(Dot(from, to));
    return Quaternion{from.x * keep + to.x * take, from.y * keep + to.y * take, from.z * keep + to.z * take,
                      from.w * keep + to.w * take}
        .Normalized();
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(t))).Normalized();
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a limit of 30, t is 1/3. The test for 0 prevents a division by
    // zero when the limit is negative.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace zy
