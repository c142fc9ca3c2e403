#include "engine/physics/character_controller.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/physics/physics_body.h"

namespace zy {
namespace {

using geometry::Capsule;
using geometry::Convex;

// The gap that a character keeps to everything, so that rounding never puts it inside.
constexpr float SKIN = 0.01f;
constexpr float SHORTEST_MOVE = 1e-5f;
// Each solid met in a move takes a slide, and so does each seam of a mesh on the way, though it stops him for no
// distance: where two rails meet in a bend, four were used up before he left the bend along the second rail.
constexpr int MAX_SLIDES = 8;
// Two faces met in a move whose directions differ by less than this (the sine of the angle) are taken as one.
constexpr float MIN_CREASE = 1e-3f;
// How fast a character is eased out of another that walked into it, in units a move.
constexpr float MAX_SHOVE = 0.15f;
// A move that gets him less than this share of its way counts as held.
constexpr float HELD_SHARE = 0.1f;
// A body this near him, or nearer, presses on him.
constexpr float TOUCHING_BODY = 3 * SKIN;
// How many times wider than a walker a body must be for it to give way to him when it holds him against a wall: for
// a soldier, a boss's.
constexpr float GREAT_BODY = 4;

// The solid pieces near a walker, and the collider of each.
struct Pieces {
    std::vector<Convex> shapes;
    std::vector<const Collider*> owners;
};

// Whether a collider is the body of a character, or a limb of one: not a wall or a prop, however round.
bool IsCharacters(const Collider& collider) { return bool(collider.Owner().GetComponentInParents<CharacterController>()); }

// One move of a capsule among the solid pieces around it.
class Walk {
public:
    Walk(Capsule capsule, Pieces pieces, float stepOffset, float slopeLimit)
        : mCapsule(capsule),
          mPieces(std::move(pieces.shapes)),
          mOwners(std::move(pieces.owners)),
          mStepOffset(stepOffset),
          mFloorUpness(std::cos(slopeLimit * DEG_TO_RAD)),
          mPassable(mPieces.size(), false) {}

    Vector3 Offset() const { return mOffset; }
    CollisionFlags Flags() const { return mFlags; }

    void Move(Vector3 displacement) {
        LeaveOverlaps();
        if (displacement.y > 0 && Advance({0, displacement.y, 0})) mFlags.above = true;
        const float fall = std::max(-displacement.y, 0.0f);
        const Vector3 across = displacement.Flat();
        const Vector3 start = mOffset;
        const CollisionFlags startFlags = mFlags;
        Across(across, fall);
        if (ProgressFrom(start, across) >= HELD_SHARE * across.Length()) return;
        SqueezePastBodies(start, startFlags, across, fall);
    }

private:
    struct Blocker {
        geometry::Impact impact;
        bool isFloor;
    };

    float Feet() const { return std::min(mCapsule.a.y, mCapsule.b.y) - mCapsule.radius + mOffset.y; }

    // Over a step if it can, else along the floor.
    void Across(Vector3 across, float fall) {
        const Vector3 start = mOffset;
        const CollisionFlags startFlags = mFlags;
        if (across.Length() > SHORTEST_MOVE && StepAcross(across, fall)) return;
        mOffset = start;
        mFlags = startFlags;
        Slide(across);
        Fall(fall);
    }

    float ProgressFrom(Vector3 start, Vector3 across) const {
        return across.Length() > SHORTEST_MOVE ? Dot((mOffset - start).Flat(), across.Normalized()) : INFINITE;
    }

    // A great body that has pressed him against a wall would hold him there: in a corner of the rail, a beast that
    // leans in along its bisector leaves him no way out but into a rail or deeper into itself, and it may stand there
    // striking for as long as it likes. So such bodies give way to a move that they and the walls held: he slides past
    // along their sides, never towards their middles, and along the wall, as far as the wall lets him. Smaller ones,
    // a crowd that corners him or a tank that backs him into a wall, still hold him.
    void SqueezePastBodies(Vector3 start, CollisionFlags startFlags, Vector3 across, float fall) {
        const Vector3 held = mOffset;
        const CollisionFlags heldFlags = mFlags;
        const float heldProgress = ProgressFrom(start, across);
        mOffset = start;
        mFlags = startFlags;
        Vector3 past = across;
        bool pressed = false;
        for (size_t i = 0; i < mPieces.size(); ++i) {
            const Capsule* body = std::get_if<Capsule>(&mPieces[i]);
            if (!body || body->radius < GREAT_BODY * mCapsule.radius || !IsCharacters(*mOwners[i])) continue;
            const geometry::Gap gap = geometry::GapBetween(mCapsule.Moved(mOffset), mPieces[i]);
            if (gap.distance > TOUCHING_BODY) continue;
            mPassable[i] = pressed = true;
            const Vector3 out = gap.normal.Flat().Normalized();
            past -= out * std::min(Dot(past, out), 0.0f);
        }
        if (pressed) Across(past, fall);
        if (pressed && ProgressFrom(start, across) > heldProgress) return;
        mOffset = held;
        mFlags = heldFlags;
    }

    // Moves as far as it can, and tells what stopped it. On an edge, a floor counts before the wall that it caps. Of
    // the walls met at the same moment, the nearest is the one he slides along: pressed against a wall close to its
    // end, the end's own face touches him too, at the wall's edge a hair further off, and faces a little back along the
    // wall; slid along instead of the wall, it sent him back from the end at every other step, and he stood there.
    std::optional<Blocker> Advance(Vector3 motion) {
        const float tie = 2 * SKIN / std::max(motion.Length(), SHORTEST_MOVE);
        const float together = 0.1f * SKIN / std::max(motion.Length(), SHORTEST_MOVE);
        const Capsule here = mCapsule.Moved(mOffset);
        std::vector<std::pair<geometry::Impact, const Convex*>> met;
        float firstFloor = INFINITE;
        for (size_t i = 0; i < mPieces.size(); ++i) {
            if (mPassable[i]) continue;
            const Convex& piece = mPieces[i];
            const auto impact = geometry::Sweep(here, motion, piece, SKIN);
            if (!impact) continue;
            if (impact->normal.y > 0 && geometry::FaceUpness(piece, impact->point) >= mFloorUpness) {
                firstFloor = std::min(firstFloor, impact->fraction);
            }
            met.emplace_back(*impact, &piece);
        }
        if (met.empty()) {
            mOffset += motion;
            return std::nullopt;
        }
        const auto soonest = std::min_element(
            met.begin(), met.end(), [](const auto& a, const auto& b) { return a.first.fraction < b.first.fraction; });
        Blocker first{soonest->first, false};
        const auto isWall = [&](const geometry::Impact& impact) { return impact.normal.y < mFloorUpness; };
        if (isWall(first.impact)) {
            float nearest = INFINITE;
            for (const auto& [impact, piece] : met) {
                if (!isWall(impact) || impact.fraction > first.impact.fraction + together) continue;
                const float gap = geometry::GapBetween(here, *piece).distance;
                if (gap < nearest) {
                    nearest = gap;
                    first.impact.normal = impact.normal;
                    first.impact.point = impact.point;
                }
            }
        }
        mOffset += motion * first.impact.fraction;
        first.isFloor = firstFloor <= first.impact.fraction + tie;
        return first;
    }

    // Goes up gentle slopes; treats everything steeper as an upright wall. Once the first wall has turned him, he goes
    // on while he still goes its way: walked nearly head-on into a wall close to its end, the end's edge turns him off
    // the wall by a hair, a little back against the way he pushes, and he still slides along it round the end.
    // Turned by one face back into another that he met before in the move, he goes along the line where the two meet:
    // in the bend of a rail, over a seam of the floor that tilts it by a hair, the rail and the seam each sent him back
    // into the other, and he stood there.
    void Slide(Vector3 motion) {
        Vector3 wanted = motion;
        std::array<Vector3, MAX_SLIDES> met;
        for (int slide = 0; slide < MAX_SLIDES && motion.Length() > SHORTEST_MOVE; ++slide) {
            const std::optional<Blocker> blocker = Advance(motion);
            if (!blocker) return;
            Vector3 normal = blocker->impact.normal;
            if (normal.y < mFloorUpness) {
                normal = normal.Flat().Normalized();
                motion = motion.Flat();
                mFlags.sides = true;
            }
            motion *= 1 - blocker->impact.fraction;
            motion -= normal * Dot(motion, normal);
            for (int each = 0; each < slide; ++each) {
                const Vector3 earlier = met[each], crease = Cross(normal, earlier);
                if (Dot(motion, earlier) >= 0 || crease.Length() < MIN_CREASE) continue;
                motion = crease.Normalized() * Dot(motion, crease.Normalized());
                break;
            }
            met[slide] = normal;
            if (Dot(motion, wanted) <= 0) return;
            if (slide == 0) wanted = motion;
        }
    }

    // Stops on a floor, and slips down anything steeper.
    void Fall(float distance) {
        Vector3 motion{0, -distance, 0};
        for (int slide = 0; slide < MAX_SLIDES && motion.Length() > SHORTEST_MOVE; ++slide) {
            const std::optional<Blocker> blocker = Advance(motion);
            if (!blocker) return;
            const Vector3 normal = blocker->impact.normal;
            mFlags.below =
                blocker->isFloor && (normal.y >= mFloorUpness || blocker->impact.point.y - Feet() <= mStepOffset);
            if (mFlags.below) return;
            motion *= 1 - blocker->impact.fraction;
            motion -= normal * Dot(motion, normal);
        }
    }

    // Up by a step's height, across, and down again. False when that ends on something it may not climb.
    bool StepAcross(Vector3 across, float fall) {
        const float startFeet = Feet();
        Advance({0, mStepOffset, 0});
        const float lift = Feet() - startFeet;
        Slide(across);
        const std::optional<Blocker> landing = Advance({0, -(lift + fall), 0});
        if (!landing) return true;
        const bool lowEnough =
            landing->impact.normal.y >= mFloorUpness || landing->impact.point.y - startFeet <= mStepOffset;
        mFlags.below = true;
        return landing->isFloor && lowEnough;
    }

    // The way out is swept like any move, so that being crowded never pushes a character through a wall.
    void LeaveOverlaps() {
        for (const Convex& piece : mPieces) {
            const geometry::Gap gap = geometry::GapBetween(mCapsule.Moved(mOffset), piece);
            if (gap.distance >= 0) continue;
            if (std::holds_alternative<Capsule>(piece)) {
                Advance(gap.normal.Flat().Normalized() * std::min(-gap.distance, MAX_SHOVE));
            } else {
                Advance(gap.normal * (SKIN - gap.distance));
            }
        }
    }

    const Capsule mCapsule;
    const std::vector<Convex> mPieces;
    // The collider that each piece belongs to.
    const std::vector<const Collider*> mOwners;
    const float mStepOffset;
    const float mFloorUpness;
    // Of mPieces, the bodies that this move passes.
    std::vector<bool> mPassable;
    Vector3 mOffset;
    CollisionFlags mFlags;
};

Pieces SolidPiecesNear(const Object& walker, const Bounds& reach, LayerMask solid) {
    Pieces pieces;
    for (const PhysicsBody* body : PhysicsBody::Near(reach, LayersMetBy(walker.Layer()) & solid)) {
        if (body->GetCollider().IsTrigger() || body->GetCollider().Owner().IsInside(walker)) continue;
        for (const Convex& piece : body->Shape().PiecesNear(reach)) {
            pieces.shapes.push_back(piece);
            pieces.owners.push_back(&body->GetCollider());
        }
    }
    return pieces;
}

}  // namespace

ZY_COMPONENT(CharacterController);

void CharacterController::Describe(Fields& f) {
    CapsuleCollider::Describe(f);
    f("StepOffset", StepOffset);
    f("SlopeLimit", SlopeLimit);
}

CollisionFlags CharacterController::Move(Vector3 displacement, LayerMask solid) {
    if (!IsRunning() || !std::isfinite(displacement.SqrLength())) return {};
    const Capsule capsule = std::get<Capsule>(*WorldShape(*this).AsConvex());
    const float reach = capsule.radius + displacement.Length() + StepOffset + MAX_SHOVE;
    Walk walk(capsule, SolidPiecesNear(Owner(), geometry::BoundsOf(Capsule{capsule.a, capsule.b, reach}), solid),
              StepOffset, SlopeLimit);
    walk.Move(displacement);
    Owner().Translate(walk.Offset(), Space::World);
    mVelocity = Time::Delta() > 0 ? walk.Offset() / Time::Delta() : Vector3::ZERO;
    return mFlags = walk.Flags();
}

}  // namespace zy
