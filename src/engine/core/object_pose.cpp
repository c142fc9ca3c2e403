/*
 * Computes world poses only when they are read. Setters store a local pose and mark the object and
 * what lies below it stale; a read then rebuilds the matrix and rotation, parents first. This
 * rests on one invariant: an object with a fresh pose has a fresh parent whose mFreshBelow is set.
 * World setters convert into the parent's frame and end in the local ones.
 */
#include <utility>

#include "engine/core/lifecycle.h"
#include "engine/core/object.h"

namespace zy {

// Below a stale object everything is stale already, so posing a skeleton marks each bone once. Nor does a body that
// moves every step look at bones that nothing has placed in the world since the last step.
void Object::PoseChanged() {
    if (mPoseStale) return;
    mPoseStale = true;
    // Listed only on the change from fresh to stale, so moving it again before anyone reads its
    // pose adds no second entry.
    if (mPoseWatchers > 0) Lifecycle::Get().moved.emplace_back(this);
    if (!std::exchange(mFreshBelow, false)) return;
    for (const auto& child : mChildren) child->PoseChanged();
}

void Object::UpdateWorldPose() const {
    mLocalToWorld = Matrix4::Compose(mLocalPosition, mLocalRotation, mLocalScale);
    mWorldRotation = mLocalRotation;
    if (mParent) {
        // This call must come first: it freshens the parent, whose mWorldRotation is then read
        // directly.
        mLocalToWorld = mParent->LocalToWorld() * mLocalToWorld;
        mWorldRotation = mParent->mWorldRotation * mLocalRotation;
        if (!mParent->mFreshBelow) mParent->mFreshBelow = true;
    }
    mPoseStale = false;
    ++mPoseVersion;
}

const Matrix4& Object::LocalToWorld() const {
    if (mPoseStale) UpdateWorldPose();
    return mLocalToWorld;
}

Quaternion Object::Rotation() const {
    if (mPoseStale) UpdateWorldPose();
    return mWorldRotation;
}

unsigned Object::PoseVersion() const {
    // The version counts rebuilds, not moves: three moves between two calls raise it by one.
    if (mPoseStale) UpdateWorldPose();
    return mPoseVersion;
}

Vector3 Object::WorldScale() const {
    // Rotation() also refreshes the matrix read below. Dot products keep the sign that a column's
    // length would lose: a scale of -2 gives -2.
    const Quaternion rotation = Rotation();
    return {Dot(mLocalToWorld.Column(0), rotation * Vector3::RIGHT),
            Dot(mLocalToWorld.Column(1), rotation * Vector3::UP),
            Dot(mLocalToWorld.Column(2), rotation * Vector3::FORWARD)};
}

void Object::SetLocalPosition(Vector3 position) {
    mLocalPosition = position;
    PoseChanged();
}

void Object::SetLocalRotation(Quaternion rotation) {
    mLocalRotation = rotation.Normalized();
    PoseChanged();
}

void Object::SetLocalScale(Vector3 scale) {
    mLocalScale = scale;
    PoseChanged();
}

void Object::SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale) {
    mLocalPosition = position;
    mLocalScale = scale;
    SetLocalRotation(rotation);
}

void Object::SetPosition(Vector3 position) {
    SetLocalPosition(mParent ? mParent->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quaternion rotation) {
    SetLocalRotation(mParent ? mParent->Rotation().Inverse() * rotation : rotation);
}

void Object::SetPose(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Object::SetParent(Ref<Object> parent) {
    if (parent == mParent) return;
    if (parent) {
        const Quaternion rotation = parent->Rotation().Inverse() * Rotation();
        // The column lengths tell how much the parent stretches each of the child's own axes.
        // Under a parent scaled (2, 1, 1), a child turned 90 degrees about Y has its Z along the
        // parent's X, so a world scale of (3, 3, 3) becomes (3, 3, 1.5).
        const Matrix4 frame = parent->LocalToWorld() * Matrix4::Compose(Vector3::ZERO, rotation);
        Vector3 scale = WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            const float inherited = frame.Column(axis).Length();
            if (inherited > 0) scale[axis] /= inherited;
        }
        SetLocalPose(parent->InverseTransformPoint(Position()), rotation, scale);
    } else {
        SetLocalPose(Position(), Rotation(), WorldScale());
    }
    // Comes last, as the world pose above is read through the old parent.
    SetParentKeepingLocal(parent);
}

void Object::SetForward(Vector3 direction, Vector3 up) {
    if (direction.Normalized() != Vector3::ZERO) SetRotation(Quaternion::LookRotation(direction, up));
}

void Object::Translate(Vector3 offset, Space space) {
    // The offset is turned but not scaled, so a length of 1 is 1 in the world under any parent.
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Object::Rotate(Vector3 degrees, Space space) {
    if (space == Space::Self) {
        SetLocalRotation(mLocalRotation * Quaternion::Euler(degrees));
    } else {
        SetRotation(Quaternion::Euler(degrees) * Rotation());
    }
}

void Object::Rotate(Vector3 axis, float degrees, Space space) {
    SetRotation(Quaternion::AngleAxis(degrees, space == Space::Self ? TransformDirection(axis) : axis) * Rotation());
}

void Object::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // With the point at the origin, 180 degrees about Y takes an object from (1, 0, 0) to (-1, 0,
    // 0) and turns it as much.
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

// Leaves the list empty, so each entry reaches one caller only.
std::vector<Ref<Object>> TakeMovedObjects() { return std::exchange(Lifecycle::Get().moved, {}); }

}  // namespace zy
