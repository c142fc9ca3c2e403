/*
 * Measures gaps between a capsule and a convex piece, and builds sweeps, overlaps and point
 * queries on them. Each public function picks the routine for the shape held in the variant. A
 * sweep asks for the gap again and again while it advances the capsule, so the gap's sign and the
 * direction of its normal must agree for all shapes. Pairs without a capsule go through a
 * separating axis test instead, and rays have direct solutions for triangles and boxes.
 */
#include "engine/physics/geometry.h"

#include <algorithm>
#include <vector>

#include "engine/math/matrix.h"

namespace zy::geometry {
namespace {

constexpr float TINY = 1e-10f;
constexpr float TOUCHING = 1e-3f;

struct PointPair {
    Vector3 first, second;

    float SqrGap() const { return SqrDistance(first, second); }
};

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 point) {
    // This is the squared length, so segments shorter than about 1e-5 count as the point a, which
    // avoids a division by zero.
    const float length = SqrDistance(a, b);
    return length < TINY ? a : Lerp(a, b, Dot(point - a, b - a) / length);
}

PointPair ClosestOfSegments(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    const Vector3 u = b - a, v = d - c;
    const float skew = Cross(u, v).SqrLength();
    // This is where the endless line through a and b passes nearest the other line. Parallel
    // segments have no single such place and start from the middle; for a sphere the middle is its
    // centre. The projections that follow, onto the second segment, back onto the first and onto
    // the second again, bring the pair onto the segments themselves.
    const float along = skew > TINY ? Dot(Cross(c - a, v), Cross(u, v)) / skew : 0.5f;
    const Vector3 onSecond = ClosestOnSegment(c, d, Lerp(a, b, along));
    const Vector3 onFirst = ClosestOnSegment(a, b, onSecond);
    return {onFirst, ClosestOnSegment(c, d, onFirst)};
}

Vector3 FaceNormal(const Triangle& t) {
    const Vector3 normal = Cross(t.b - t.a, t.c - t.a);
    const float length = normal.Length();
    // A triangle without area has no normal, and dividing by its zero length would spread NaN, so
    // it gets the up direction.
    return length > 0 ? normal / length : Vector3::UP;
}

// Whether a point lies over the face. The slack closes the cracks between neighbours.
bool OverFace(const Triangle& t, Vector3 normal, Vector3 point, float slack = 0) {
    const auto inside = [&](Vector3 from, Vector3 to) {
        // The cross product along the normal is the edge's length times the point's distance
        // inside that edge. Scaling the slack by the same length makes it a plain distance,
        // whatever the size of the triangle.
        return Dot(Cross(to - from, point - from), normal) >= -slack * Distance(from, to);
    };
    return inside(t.a, t.b) && inside(t.b, t.c) && inside(t.c, t.a);
}

Gap GapOf(const Capsule& capsule, PointPair nearest, Vector3 fallbackNormal, float pieceRadius = 0) {
    const float distance = std::sqrt(nearest.SqrGap());
    // Nearly coincident points give no usable direction, so the caller supplies one. Otherwise the
    // normal points from the piece to the capsule.
    const Vector3 normal = distance > 1e-5f ? (nearest.first - nearest.second) / distance : fallbackNormal;
    return {distance - capsule.radius - pieceRadius, nearest.second + normal * pieceRadius, normal};
}

Gap GapTo(const Capsule& capsule, const Capsule& other) {
    return GapOf(capsule, ClosestOfSegments(capsule.a, capsule.b, other.a, other.b), Vector3::RIGHT, other.radius);
}

Gap GapTo(const Capsule& capsule, const Triangle& t) {
    const Vector3 normal = FaceNormal(t);
    const float heightA = Dot(capsule.a - t.a, normal), heightB = Dot(capsule.b - t.a, normal);
    const Vector3 outward = normal * Sign(heightA + heightB);
    // The capsule's axis passes through the plane. With heights 1 and -3 it crosses at 1 / (1 + 3)
    // = 0.25 of its length. The outward side is then that of the longer part, so the shorter part,
    // 1 deep, plus the radius is the way out.
    if (heightA * heightB < 0) {
        const Vector3 crossing = Lerp(capsule.a, capsule.b, heightA / (heightA - heightB));
        const float depth = std::min(std::abs(heightA), std::abs(heightB));
        if (OverFace(t, normal, crossing)) return {-depth - capsule.radius, crossing, outward};
    }
    const bool aIsNearer = std::abs(heightA) <= std::abs(heightB);
    const Vector3 end = aIsNearer ? capsule.a : capsule.b;
    const float height = aIsNearer ? heightA : heightB;
    // With both ends on one side, the end nearer the plane is the nearest point if it lies over
    // the face, and the edges need no test.
    if (heightA * heightB >= 0 && OverFace(t, normal, end))
        return {std::abs(height) - capsule.radius, end - normal * height, outward};

    PointPair nearest = ClosestOfSegments(capsule.a, capsule.b, t.a, t.b);
    const auto consider = [&](PointPair pair) { nearest = pair.SqrGap() < nearest.SqrGap() ? pair : nearest; };
    consider(ClosestOfSegments(capsule.a, capsule.b, t.b, t.c));
    consider(ClosestOfSegments(capsule.a, capsule.b, t.c, t.a));
    // An end can lie over the face though the earlier shortcuts did not apply, for instance when
    // the axis crosses the plane outside the triangle. The edges alone would then give too large a
    // gap.
    if (OverFace(t, normal, capsule.a)) consider({capsule.a, capsule.a - normal * heightA});
    if (OverFace(t, normal, capsule.b)) consider({capsule.b, capsule.b - normal * heightB});
    return GapOf(capsule, nearest, outward);
}

// Along the segment the distance to a box is convex, so halving on the sign of its slope finds the nearest point.
Gap GapTo(const Capsule& capsule, const Box& box) {
    const Quaternion toLocal = box.rotation.Inverse();
    const Vector3 a = toLocal * (capsule.a - box.center), b = toLocal * (capsule.b - box.center);
    const auto clamped = [&](Vector3 p) { return Min(Max(p, -box.half), box.half); };
    // A sphere has equal ends, so the range is empty and the search is skipped.
    float low = 0, high = a == b ? 0 : 1;
    while (high - low > 1e-5f) {
        const float middle = (low + high) / 2;
        const Vector3 p = Lerp(a, b, middle);
        const float slope = Dot(p - clamped(p), b - a);
        if (slope <= 0) low = middle;
        // A slope of zero moves both bounds and ends the search. A NaN slope must move one of them
        // too, or the loop would never finish.
        if (slope >= 0 || std::isnan(slope)) high = middle;
    }
    const Vector3 p = Lerp(a, b, (low + high) / 2);
    Gap gap = GapOf(capsule, {p, clamped(p)}, Vector3::ZERO);
    // A zero normal means that the axis reaches into the box, so the nearest face is the way out.
    // With half sizes of 1 and p at (0.9, 0.2, 0) the depths are 0.1, 0.8 and 1: the normal
    // becomes +x and the distance drops by a further 0.1.
    if (gap.normal == Vector3::ZERO) {
        const Vector3 depth = box.half - Abs(p);
        const int axis = depth.x < std::min(depth.y, depth.z) ? 0 : depth.z < depth.y ? 2 : 1;
        gap.normal[axis] = Sign(p[axis]);
        gap.distance -= depth[axis];
    }
    return {gap.distance, box.center + box.rotation * gap.point, box.rotation * gap.normal};
}

// Two flat-sided pieces are apart exactly when a face normal, or the cross of two edges, separates them.
struct Polytope {
    std::vector<Vector3> corners, edges, normals;

    // Takes a triangle or a box; a capsule would make std::get throw. A box's edges run along its
    // face normals, so one list of three axes serves as both.
    explicit Polytope(const Convex& piece) {
        if (const Triangle* t = std::get_if<Triangle>(&piece)) {
            corners = {t->a, t->b, t->c};
            edges = {t->b - t->a, t->c - t->b, t->a - t->c};
            normals = {FaceNormal(*t)};
            return;
        }
        const Box& box = std::get<Box>(piece);
        edges = normals = {box.rotation * Vector3::RIGHT, box.rotation * Vector3::UP, box.rotation * Vector3::FORWARD};
        for (int i = 0; i < 8; ++i) {
            const Vector3 side{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
            corners.push_back(box.center + box.rotation * Scale(box.half, side));
        }
    }

    float Farthest(Vector3 axis) const {
        float farthest = -INFINITE;
        for (const Vector3 corner : corners) farthest = std::max(farthest, Dot(corner, axis));
        return farthest;
    }
};

bool PolytopesOverlap(const Polytope& a, const Polytope& b) {
    std::vector<Vector3> axes = a.normals;
    axes.insert(axes.end(), b.normals.begin(), b.normals.end());
    for (const Vector3 edgeA : a.edges) {
        for (const Vector3 edgeB : b.edges) axes.push_back(Cross(edgeA, edgeB).Normalized());
    }
    return std::none_of(axes.begin(), axes.end(), [&](Vector3 axis) {
        // The least extent along an axis is the negated farthest reach along the opposite axis.
        // The comparison is strict, so pieces that just touch count as overlapping.
        return a.Farthest(axis) < -b.Farthest(-axis) || b.Farthest(axis) < -a.Farthest(-axis);
    });
}

std::optional<Impact> CastAt(Vector3 origin, Vector3 motion, const Triangle& t) {
    const Vector3 normal = FaceNormal(t);
    const float fraction = Dot(t.a - origin, normal) / Dot(motion, normal);
    // Written as a negation so that NaN fails as well, which is what a ray lying in the plane
    // gives with 0 / 0.
    if (!(fraction >= 0 && fraction <= 1)) return std::nullopt;
    const Vector3 point = origin + motion * fraction;
    if (!OverFace(t, normal, point, 1e-4f)) return std::nullopt;
    return Impact{fraction, point, normal * -Sign(Dot(motion, normal))};
}

std::optional<Impact> CastAt(Vector3 origin, Vector3 motion, const Box& box) {
    const Vector3 start = box.rotation.Inverse() * (origin - box.center), step = box.rotation.Inverse() * motion;
    // The motion is cut down to the part that lies between each pair of opposite faces. Starting
    // at x = -3 with a step of 4 and a half size of 1, it enters at 0.5 and leaves at 1. The last
    // pair to be entered gives the normal.
    float enter = -INFINITE, leave = 1;
    Vector3 normal;
    for (int axis = 0; axis < 3; ++axis) {
        // Without movement on this axis the start decides: outside the two faces is a miss,
        // between them the axis sets no limit.
        if (step[axis] == 0) {
            if (std::abs(start[axis]) > box.half[axis]) return std::nullopt;
            continue;
        }
        const float side = Sign(step[axis]);
        const float reaches = (-side * box.half[axis] - start[axis]) / step[axis];
        if (reaches > enter) {
            enter = reaches;
            normal = Vector3::ZERO;
            normal[axis] = -side;
        }
        leave = std::min(leave, (side * box.half[axis] - start[axis]) / step[axis]);
    }
    // A negative entry means that the origin is already inside or that the box lies behind it. A
    // zero motion leaves the entry at minus infinity and misses too.
    if (!(enter >= 0 && enter <= leave)) return std::nullopt;
    return Impact{enter, origin + motion * enter, box.rotation * normal};
}

std::optional<Impact> CastAt(Vector3 origin, Vector3 motion, const Capsule& capsule) {
    const Capsule point{origin, origin, 0};
    // The ray is swept as a capsule of no size. The test beforehand turns a start inside into a
    // miss, where the sweep could report an impact at 0.
    return GapTo(point, capsule).distance < 0 ? std::nullopt : Sweep(point, motion, capsule);
}

}  // namespace

Bounds BoundsOf(const Convex& piece) {
    if (const Capsule* capsule = std::get_if<Capsule>(&piece)) {
        const Vector3 reach = Vector3::ONE * capsule->radius;
        return {Min(capsule->a, capsule->b) - reach, Max(capsule->a, capsule->b) + reach};
    }
    if (const Triangle* t = std::get_if<Triangle>(&piece))
        return {Min(t->a, Min(t->b, t->c)), Max(t->a, Max(t->b, t->c))};
    const Box& box = std::get<Box>(piece);
    return Bounds{-box.half, box.half}.Transformed(Matrix4::Compose(box.center, box.rotation));
}

Gap GapBetween(const Capsule& capsule, const Convex& piece) {
    return std::visit([&](const auto& shape) { return GapTo(capsule, shape); }, piece);
}

bool Overlap(const Convex& a, const Convex& b) {
    if (const Capsule* capsule = std::get_if<Capsule>(&a)) return GapBetween(*capsule, b).distance <= 0;
    if (const Capsule* capsule = std::get_if<Capsule>(&b)) return GapBetween(*capsule, a).distance <= 0;
    return PolytopesOverlap(Polytope(a), Polytope(b));
}

// The gap between convex things shrinks ever more slowly, so a step at the present rate never overshoots.
std::optional<Impact> Sweep(const Capsule& capsule, Vector3 motion, const Convex& piece, float margin) {
    constexpr int MAX_STEPS = 24;
    // A motion must close in by more than a thousandth of its length to count. This also rejects a
    // zero motion, and so keeps the division by the approach valid.
    const float grazing = motion.Length() * 1e-3f;
    float fraction = 0;
    for (int step = 1;; ++step) {
        const Gap gap = GapBetween(capsule.Moved(motion * fraction), piece);
        const float approach = -Dot(motion, gap.normal);
        // Direction is tested before distance, so a capsule that already touches the piece can
        // still move away or slide along it.
        if (!(approach > grazing)) return std::nullopt;
        if (gap.distance <= margin + TOUCHING || step == MAX_STEPS) return Impact{fraction, gap.point, gap.normal};
        // With a gap of 2 and a motion of 4 straight at the piece, the fraction grows by 0.5. If
        // the steps run out before the gap closes, the place reached so far counts as the impact.
        fraction += (gap.distance - margin) / approach;
        if (!(fraction <= 1)) return std::nullopt;
    }
}

std::optional<Impact> Cast(Vector3 origin, Vector3 motion, const Convex& piece) {
    return std::visit([&](const auto& shape) { return CastAt(origin, motion, shape); }, piece);
}

float FaceUpness(const Convex& piece, Vector3 point) {
    if (const Triangle* triangle = std::get_if<Triangle>(&piece)) return std::abs(FaceNormal(*triangle).y);
    const Box* box = std::get_if<Box>(&piece);
    if (!box) return 0;
    const Vector3 local = box->rotation.Inverse() * (point - box->center), up = box->rotation.Inverse() * Vector3::UP;
    float upness = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // At an edge or corner several faces qualify and the most upward one wins, so the rim of
        // an upright box's top gives 1. Faces that point down leave the result at 0.
        if (std::abs(local[axis]) >= box->half[axis] - TOUCHING)
            upness = std::max(upness, up[axis] * Sign(local[axis]));
    }
    return upness;
}

}  // namespace zy::geometry
