#include "engine/math/shapes.h"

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
    const Vector3 reach =
        Abs(matrix.Column(0)) * size.x + Abs(matrix.Column(1)) * size.y + Abs(matrix.Column(2)) * size.z;
    return FromCenter(matrix.TransformPoint(Center()), reach);
}

}  // namespace zy
