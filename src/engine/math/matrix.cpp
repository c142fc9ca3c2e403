/*
 * Builds and combines matrices, leaving most of the arithmetic to glm. Both types hold 16 floats
 * column by column, so values cross over as plain bits, without transposing.
 */
#include "engine/math/matrix.h"

#include <bit>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/glm.hpp>

namespace zy {
namespace {

// bit_cast compiles only while both types have the same size and are trivially copyable, so a
// member added to Matrix4 would stop the build here.
glm::mat4 ToGlm(const Matrix4& matrix) { return std::bit_cast<glm::mat4>(matrix); }
Matrix4 FromGlm(const glm::mat4& matrix) { return std::bit_cast<Matrix4>(matrix); }

}  // namespace

Matrix4 Matrix4::Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Each of the first three columns is a rotated axis as long as its scale; the position fills
    // the fourth.
    const Vector3 x = rotation * Vector3{scale.x, 0, 0};
    const Vector3 y = rotation * Vector3{0, scale.y, 0};
    const Vector3 z = rotation * Vector3{0, 0, scale.z};
    return {{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, position.x, position.y, position.z, 1}};
}

Matrix4 Matrix4::Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane) {
    return FromGlm(glm::perspectiveLH_NO(verticalDegrees * DEG_TO_RAD, aspect, nearPlane, farPlane));
}

Matrix4 Matrix4::Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, nearPlane, farPlane));
}

// The right-hand matrix acts on a point first.
Matrix4 Matrix4::operator*(const Matrix4& other) const { return FromGlm(ToGlm(*this) * ToGlm(other)); }

Vector4 Matrix4::operator*(Vector4 v) const {
    return std::bit_cast<Vector4>(ToGlm(*this) * glm::vec4(v.x, v.y, v.z, v.w));
}

Vector3 Matrix4::ProjectPoint(Vector3 p) const {
    const Vector4 projected = *this * Vector4{p.x, p.y, p.z, 1};
    // A point whose w comes out as 0 has no projection, and the division isn't guarded against it.
    return projected.XYZ() / projected.w;
}

Matrix4 Matrix4::Inverse() const {
    const glm::mat4 matrix = ToGlm(*this);
    // Only a determinant of exactly 0 counts as flat; a tiny one is still inverted.
    return FromGlm(glm::determinant(matrix) == 0 ? glm::mat4(0) : glm::inverse(matrix));
}

Matrix4 Matrix4::Transposed() const { return FromGlm(glm::transpose(ToGlm(*this))); }

}  // namespace zy
