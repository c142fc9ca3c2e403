// Every shape is taken as an outline with a thickness: a circle is one point, thickened by its radius.
#include <algorithm>
#include <optional>

#include "base/numbers.h"
#include "game/ui2d/sprites/sprite_2d.h"

namespace zy::ui2d {
namespace {

// Half the side of a square that holds a sprite however it is turned, by its longer side.
constexpr float TURNED_REACH = 0.75f;

// The points form a closed ring, so a lone point has one edge of zero length, from itself to
// itself. The radius stays 0 for rectangles and polygons.
struct Outline {
    Vector2 Next(int index) const { return points[(index + 1) % Count(points)]; }

    std::vector<Vector2> points;
    float radius = 0;
};

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Half extents of a box around the sprite's position, for the early test in Collide. Half the
// diagonal of a unit square is about 0.707, so 0.75 of the longer side covers any angle. A 40 by
// 20 sprite reaches 20 and 10 unturned, but 30 both ways once turned.
Vector2 ReachOf(const Sprite2D& sprite) {
    if (sprite.WorldRotation() == 0) return sprite.Size() / 2;
    return Vector2::ONE * TURNED_REACH * std::max(sprite.Size().x, sprite.Size().y);
}

Outline OutlineOf(Sprite2D& sprite) {
    const std::vector<float>& numbers = sprite.GlobalCollidePointers();
    Outline outline;
    // The numbers are taken in pairs, so a circle's third number, its radius, never becomes a
    // point.
    for (int i = 0; i + 1 < Count(numbers); i += 2) outline.points.push_back({numbers[i], numbers[i + 1]});
    if (sprite.GlobalCollideType() == Sprite2D::CollideType::Circle) outline.radius = At(numbers, 2);
    // Two points are opposite corners and get the other two filled in. A turned rectangle arrives
    // with four and is left alone.
    if (sprite.GlobalCollideType() == Sprite2D::CollideType::Rectangle && Count(outline.points) == 2) {
        const Vector2 low = outline.points[0];
        const Vector2 high = outline.points[1];
        outline.points = {low, {high.x, low.y}, high, {low.x, high.y}};
    }
    return outline;
}

bool Encloses(const Outline& outline, Vector2 point) {
    bool isInside = false;
    for (int i = 0; i < Count(outline.points); i++) {
        const Vector2 from = outline.points[i] - point;
        const Vector2 to = outline.Next(i) - point;
        // Counts the edges that cross the ray from the point towards positive x; an odd count
        // means inside. The product has the sign of the crossing's x. For a square from (0, 0) to
        // (2, 2) and the point (1, 1), the right edge gives 2 * 2 and flips the flag, while the
        // left gives 2 * -2 and does not.
        if ((from.y > 0) != (to.y > 0) && Cross(from, to) * (to.y - from.y) > 0) isInside = !isInside;
    }
    return isInside;
}

// Where a point of `one` lies inside `other`, or within reach of its edge.
std::optional<Vector2> PointContact(const Outline& one, const Outline& other) {
    for (const Vector2 point : one.points) {
        if (Encloses(other, point)) return point;
        for (int i = 0; i < Count(other.points); i++) {
            const Vector2 from = other.points[i];
            const Vector2 edge = other.Next(i) - from;
            // A circle's only edge has no length, so this avoids dividing by zero.
            const float along = edge.SqrLength() > 0 ? Dot(point - from, edge) / edge.SqrLength() : 0;
            const Vector2 nearest = Lerp(from, from + edge, along);
            const float reach = one.radius + other.radius;
            // Splits the way between the two by their radii: with 1 and 3, the contact lies a
            // quarter of the way from the point.
            if (Distance(point, nearest) <= reach) return Lerp(point, nearest, reach > 0 ? one.radius / reach : 0);
        }
    }
    return std::nullopt;
}

// Finds shapes that cross without a corner of either inside the other, such as two bars laid as a
// plus sign.
std::optional<Vector2> EdgeContact(const Outline& one, const Outline& other) {
    for (int i = 0; i < Count(one.points); i++) {
        const Vector2 edge = one.Next(i) - one.points[i];
        for (int j = 0; j < Count(other.points); j++) {
            const Vector2 otherEdge = other.Next(j) - other.points[j];
            const Vector2 gap = other.points[j] - one.points[i];
            const float area = Cross(edge, otherEdge);
            // Parallel edges have no single crossing. A circle's zero edge also ends here, so
            // circles rely on PointContact.
            if (area == 0) continue;
            const float along = Cross(gap, otherEdge) / area;
            const float alongOther = Cross(gap, edge) / area;
            if (along == Clamp01(along) && alongOther == Clamp01(alongOther)) return one.points[i] + edge * along;
        }
    }
    return std::nullopt;
}

}  // namespace

// The cheap box test comes first, then the contact searches until one succeeds. On false,
// collide_position keeps its old value.
bool Sprite2DCollider::Collide(Sprite2D& sprite1, Sprite2D& sprite2, Vector2& collide_position) {
    constexpr auto NO_SHAPE = Sprite2D::CollideType::Null;
    if (sprite1.GlobalCollideType() == NO_SHAPE || sprite2.GlobalCollideType() == NO_SHAPE) return false;
    const Vector2 gap = sprite1.WorldPosition() - sprite2.WorldPosition();
    const Vector2 reach = ReachOf(sprite1) + ReachOf(sprite2);
    if (std::abs(gap.x) > reach.x || std::abs(gap.y) > reach.y) return false;

    const Outline first = OutlineOf(sprite1);
    const Outline second = OutlineOf(sprite2);
    std::optional<Vector2> contact = PointContact(first, second);
    // PointContact looks only at the points of its first argument, so a corner of the second shape
    // inside the first needs the swapped call.
    if (!contact) contact = PointContact(second, first);
    if (!contact) contact = EdgeContact(first, second);
    if (contact) collide_position = *contact;
    return contact.has_value();
}

}  // namespace zy::ui2d
