/*
 * Bends a two-bone chain in world space. SolveTwoBoneIk measures both bones from the present
 * positions, works out where the elbow must lie, and lets Swing turn the shoulder and then the
 * elbow. The order matters: the second turn starts from the positions that the first one leaves.
 */
#include "engine/animation/two_bone_ik.h"

#include "engine/core/object.h"

namespace zy {
namespace {

// The turn is multiplied on the left, so it acts in world space on top of the joint's present
// rotation.
void Swing(Object& joint, Vector3 from, Vector3 to) {
    const Vector3 pivot = joint.Position();
    joint.SetRotation(Quaternion::FromTo(from - pivot, to - pivot) * joint.Rotation());
}

}  // namespace

void SolveTwoBoneIk(Object& shoulder, Object& elbow, Object& hand, Vector3 target, std::optional<Vector3> bendTowards) {
    const Vector3 root = shoulder.Position(), direction = (target - root).Normalized();
    const float upper = Distance(root, elbow.Position()), lower = Distance(elbow.Position(), hand.Position());
    // Without a direction or a bone length there is no triangle to solve, so the joints stay
    // untouched.
    if (direction == Vector3::ZERO || upper == 0 || lower == 0) return;

    // The law of cosines places the elbow along the line to the target, and then off it.
    const float reach = Clamp(Distance(root, target), std::abs(upper - lower) + 1e-4f, upper + lower);
    // With bones of 3 and 4 and a reach of 5, this is (9 - 16 + 25) / 10 = 1.8, and the elbow then
    // lies sqrt(9 - 3.24) = 2.4 off the line.
    const float along = (Square(upper) - Square(lower) + Square(reach)) / (2 * reach);
    const Vector3 hint = bendTowards.value_or(elbow.Position()) - root;
    Vector3 side = (hint - Project(hint, direction)).Normalized();
    // A hint on the line itself, as with a straight arm, names no side, so any perpendicular has
    // to do.
    if (side == Vector3::ZERO) side = -Perpendicular(direction);

    Swing(shoulder, elbow.Position(),
          root + direction * along + side * std::sqrt(std::max(Square(upper) - Square(along), 0.0f)));
    // The hand's position is read afresh here, after the shoulder has turned.
    Swing(elbow, hand.Position(), target);
}

}  // namespace zy
