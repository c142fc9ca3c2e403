// A 4 by 4 matrix, stored by column as GL wants it.
#pragma once

#include "engine/math/quaternion.h"

namespace zy {

struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    // Scales, then rotates, then moves.
    static Matrix4 Compose(Vector3 position, Quaternion rotation = {}, Vector3 scale = Vector3::ONE);
    // Both look along +z and map the depth range to -1..1.
    static Matrix4 Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr Vector3 Column(int column) const { return {m[column * 4], m[column * 4 + 1], m[column * 4 + 2]}; }

    Matrix4 operator*(const Matrix4& other) const;
    Vector4 operator*(Vector4 v) const;
    // These two take the matrix to have no perspective.
    constexpr Vector3 TransformVector(Vector3 v) const { return Column(0) * v.x + Column(1) * v.y + Column(2) * v.z; }
    constexpr Vector3 TransformPoint(Vector3 p) const { return TransformVector(p) + Column(3); }
    // With the perspective division.
    Vector3 ProjectPoint(Vector3 p) const;

    // A matrix that flattens space has no inverse and gives all zeros.
    Matrix4 Inverse() const;
    Matrix4 Transposed() const;
    Vector3 Position() const { return Column(3); }
    Quaternion Rotation() const { return Quaternion::LookRotation(Column(2), Column(1)); }
    bool operator==(const Matrix4&) const = default;
};

}  // namespace zy
