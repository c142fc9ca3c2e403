/*
 * Turns one shape element into a solid and the matrix that places it. ReadShape finds the
 * element's name in a table and calls the function beside it, which takes sizes, side counts and
 * bevels from a ShapeReader and passes them to a builder in solids. The reader settles the
 * orientation in its constructor, since Size needs it to turn sizes written in the model's axes
 * into the shape's own. Squash, taper and shift act on the points in those own axes; the matrix is
 * handed back beside the solid, not applied to it.
 */
#include "engine/render/model/shapes.h"

#include <algorithm>

#include "base/text.h"
#include "engine/render/mesh.h"

namespace zy {
namespace {

constexpr float BEVEL_SHARE = 0.14f;
constexpr float WIDEST_BEVEL = 0.09f;
constexpr float THINNEST_BEVELLED = 0.035f;
constexpr int MOST_SIDES = 128;
// A plain copy's curves have this share of the sides, but no fewer than this, unless they had fewer.
constexpr float PLAIN_SIDES = 2.0f / 3;
constexpr int FEWEST_PLAIN_SIDES = 6;
constexpr int FEWEST_COARSE_SIDES = 4;
// How far a coarse copy's curves may stray from the full shape's, in texels.
constexpr float COARSE_STRAY = 0.5f;

// One element, read in the shape's own axes: across (x), along (y) and through (z).
class ShapeReader {
public:
    // Either end is enough to make a span, the other then being the origin, and a span wins over a
    // written axis. Axis y sets nothing, since a solid's length already runs along y.
    ShapeReader(const Node& node, const ShapeDetail& detail) : node(node), mDetail(detail) {
        if (node.Has("from") || node.Has("to")) {
            SpanBetween(node.Get("from", Vector3::ZERO), node.Get("to", Vector3::ZERO));
            return;
        }
        const int axis = node.Has("axis") ? ReadAxis(node, "axis") : node.name == "Extrude" ? 2 : 1;
        if (axis == 0) SetAxes(Vector3::FORWARD, Vector3::RIGHT, Vector3::UP);
        if (axis == 2) SetAxes(Vector3::RIGHT, Vector3::FORWARD, Vector3::UP);
    }

    // A size that is written in the model's axes.
    Vector3 Size(std::string_view attribute, float fallback) const {
        const Vector3 written = node.Get(attribute, Vector3::ONE * fallback);
        // On a span the first two numbers are width and depth, and the length is the distance
        // between the ends, so a third number has no effect.
        if (mSpan) return {written.x, *mSpan, written.y};
        // The transpose undoes the turn, and Abs is needed because an axis may point the negative
        // way. With axis x, a written 1 2 3 becomes 3 across, 1 along and 2 through.
        return Abs(orientation.Transposed().TransformVector(written));
    }

    float Length() const { return mSpan.value_or(node.Get("length", node.Get("height", 1.0f))); }
    // On a coarse copy, as few as keep a curve of that radius near enough to the full one.
    int Sides(int fallback, float radius) const {
        const int sides = Clamp(mDetail.sides.value_or(fallback), 3, MOST_SIDES);
        if (!mDetail.plain) return sides;
        const int plain = std::max(std::min(sides, FEWEST_PLAIN_SIDES), RoundToInt(sides * PLAIN_SIDES));
        if (!mDetail.coarse) return plain;
        // Between a circle and the polygon of n sides in it lie at most radius * (1 - cos(pi / n)).
        const float cosine = 1 - Mesh::COARSE_TEXEL * COARSE_STRAY / std::max(radius * mDetail.scale, 1e-6f);
        // Solves the formula above for n: a stray of 5% of the radius gives a cosine of 0.95 and
        // 10 sides. At 0 or less the radius is no larger than the stray allowed, and the floor in
        // the next line decides.
        const int enough = cosine <= 0 ? 0 : static_cast<int>(std::ceil(PI / std::acos(cosine)));
        return std::min(plain, std::max(enough, std::min(sides, FEWEST_COARSE_SIDES)));
    }
    // Its outline depends on them, plain or not.
    int RoughSides(int fallback) const { return Clamp(mDetail.sides.value_or(fallback), 3, MOST_SIDES); }
    // What the element itself asks for, on shapes that are bevelled only on request.
    float WrittenBevel() const { return mDetail.plain ? 0 : node.Get("bevel", 0.0f); }
    // The factor keeps written seeds apart from the given ones: 1 written with 3 given makes 7922,
    // not the 4 that another element may have been given.
    int Seed() const { return node.Get("seed", 0) * 7919 + mDetail.seed; }

    float Bevel(float thinnest) const {
        if (mDetail.plain) return 0;
        // A bevel from the groups around wins, even one of 0. Without it a thickness of 0.03 gets
        // none, 0.5 gets 0.07, and from about 0.65 on it stays at 0.09.
        return mDetail.bevel.value_or(thinnest < THINNEST_BEVELLED ? 0
                                                                   : std::min(thinnest * BEVEL_SHARE, WIDEST_BEVEL));
    }

    std::vector<float> Numbers(std::string_view attribute, size_t eachPoint, size_t fewestPoints) const {
        std::vector<float> numbers;
        try {
            numbers = ReadNumbers(node.Get(attribute));
        } catch (const std::invalid_argument& error) {
            node.FailAttribute(attribute, error.what());
        }
        if (numbers.size() % eachPoint != 0 || numbers.size() < eachPoint * fewestPoints) {
            node.FailAttribute(attribute, "needs at least " + std::to_string(fewestPoints) + " points of " +
                                              std::to_string(eachPoint) + " numbers");
        }
        return numbers;
    }

    std::vector<Vector2> Points(std::string_view attribute, size_t fewest) const {
        const std::vector<float> numbers = Numbers(attribute, 2, fewest);
        std::vector<Vector2> points;
        for (size_t i = 0; i < numbers.size(); i += 2) points.push_back({numbers[i], numbers[i + 1]});
        return points;
    }

    const Node& node;
    Matrix4 orientation;

private:
    void SetAxes(Vector3 across, Vector3 along, Vector3 through) {
        // The axes are the matrix's columns, so it takes the shape's own coordinates to the
        // model's. Only the turning part is written, which keeps the middle that SpanBetween has
        // set.
        for (int row = 0; row < 3; ++row) {
            orientation(row, 0) = across[row];
            orientation(row, 1) = along[row];
            orientation(row, 2) = through[row];
        }
    }

    // Its width stays level, and on an upright limb runs along x.
    void SpanBetween(Vector3 from, Vector3 to) {
        if (from == to) node.Fail("from and to are the same point");
        const Vector3 along = (to - from).Normalized();
        // Up crossed with the limb is level, but shrinks to nothing as the limb nears upright.
        // Above 0.8, about 53 degrees from level, x with its part along the limb taken out serves
        // instead.
        const Vector3 across =
            (std::fabs(along.y) > 0.8f ? Vector3::RIGHT - along * along.x : Cross(Vector3::UP, along)).Normalized();
        const Vector3 through = Cross(across, along);
        // Assigns the whole matrix, so it has to come before SetAxes.
        orientation = Matrix4::Compose((from + to) / 2);
        // Swapping the ends of an upright limb turns through around but leaves across as it was.
        // The sign is picked so that through leans up or to +z either way; turning it makes the
        // matrix mirror as well.
        SetAxes(across, along, through.y + through.z < 0 ? -through : through);
        mSpan = Distance(from, to);
    }

    const ShapeDetail& mDetail;
    std::optional<float> mSpan;
};

Solid Scaled(Solid solid, Vector3 scale) {
    for (Vector3& point : solid.points) point = Scale(point, scale);
    return solid;
}

Solid Tapered(Solid solid, const Node& node, float length) {
    const Vector2 taper = node.Get("taper", Vector2::ONE);
    const Vector2 shift = node.Get("shift", Vector2::ZERO);
    for (Vector3& point : solid.points) {
        // 0 at the near end and 1 at the far one, so the near end keeps its size and place. With a
        // taper of 0.5 the middle is scaled by 0.75.
        const float along = InverseLerp(-length / 2, length / 2, point.y);
        point.x = point.x * Lerp(1, taper.x, along) + shift.x * along;
        point.z = point.z * Lerp(1, taper.y, along) + shift.y * along;
    }
    return solid;
}

Solid Squashed(Solid solid, const Node& node) { return Scaled(std::move(solid), {1, 1, node.Get("squash", 1.0f)}); }

Solid Box(const ShapeReader& in) {
    const Vector3 size = in.Size("size", 1);
    const float x = size.x / 2;
    const float z = size.z / 2;
    const float bevel = in.Bevel(std::min({size.x, size.y, size.z}));
    return Tapered(solids::Prism({{-x, -z}, {x, -z}, {x, z}, {-x, z}}, size.y, bevel), in.node, size.y);
}

Solid Extrude(const ShapeReader& in) {
    const float depth = in.node.Get("depth", 0.1f);
    const std::vector<Vector2> outline = in.Points("outline", 3);
    Bounds extent{ToVector3(outline[0]), ToVector3(outline[0])};
    for (Vector2 point : outline) extent.Include(ToVector3(point));
    const float bevel = in.Bevel(std::min({depth, extent.Size().x, extent.Size().y}));
    return Tapered(solids::Prism(outline, depth, bevel), in.node, depth);
}

Solid Cylinder(const ShapeReader& in) {
    const Vector2 radius = in.node.Get("radius", Vector2{0.5f, 0.5f});
    const float hole = in.node.Get("hole", 0.0f);
    const float half = in.Length() / 2;
    std::vector<Vector2> profile{{radius.x, -half}, {radius.y, half}};
    // A pipe's profile goes up the outside, down the hole and ends on its first point, which tells
    // Lathe to leave the middle open. The braces copy front() before insert can move the vector's
    // storage.
    if (hole > 0) profile.insert(profile.end(), {{hole, half}, {hole, -half}, profile.front()});
    // With a hole the wall may be the thinnest part: radius 0.5 and hole 0.3 leave 0.2, for a
    // bevel of 0.028.
    const float bevel = in.Bevel(std::min(half * 2, std::max(radius.x, radius.y) - hole));
    const Solid solid =
        solids::Lathe(profile, in.Sides(10, std::max(radius.x, radius.y)), bevel, in.node.Get("arc", 360.0f));
    return Tapered(Squashed(solid, in.node), in.node, half * 2);
}

Solid Sphere(const ShapeReader& in) {
    const Vector3 radius = in.node.Has("size") ? in.Size("size", 1) / 2 : in.Size("radius", 0.5f);
    return Scaled(solids::Sphere(in.Sides(10, std::max({radius.x, radius.y, radius.z})), in.node.Get("cut", 1.0f)),
                  radius);
}

Solid Capsule(const ShapeReader& in) {
    const Vector2 radius = in.node.Get("radius", Vector2{0.25f, 0.25f});
    // The length runs between the centres of the round ends, so 1 with radii of 0.25 is 1.5 from
    // tip to tip, and a span's ends lie inside the tips.
    return Squashed(solids::Capsule(radius.x, radius.y, in.Length(), in.Sides(8, std::max(radius.x, radius.y))),
                    in.node);
}

Solid Lathe(const ShapeReader& in) {
    // A profile draws its own edges, so it is bevelled only on request.
    const std::vector<Vector2> profile = in.Points("profile", 2);
    float radius = 0;
    for (Vector2 point : profile) radius = std::max(radius, std::fabs(point.x));
    return Squashed(solids::Lathe(profile, in.Sides(10, radius), in.WrittenBevel(), in.node.Get("arc", 360.0f)),
                    in.node);
}

Solid Torus(const ShapeReader& in) {
    const float radius = in.node.Get("radius", 0.5f);
    const float thickness = in.node.Get("thickness", 0.1f);
    return solids::Torus(radius, thickness, in.Sides(16, radius + thickness), in.node.Get("arc", 360.0f));
}

Solid Tube(const ShapeReader& in) {
    const std::vector<float> numbers = in.Numbers("path", 4, 2);
    std::vector<Vector4> path;
    for (size_t i = 0; i < numbers.size(); i += 4)
        path.push_back({numbers[i], numbers[i + 1], numbers[i + 2], numbers[i + 3]});
    float radius = 0;
    for (const Vector4& point : path) radius = std::max(radius, point.w);
    return solids::Tube(path, in.Sides(6, radius), Clamp(in.node.Get("curve", 1), 1, 16));
}

Solid Rock(const ShapeReader& in) {
    const Vector3 size = in.node.Has("radius") ? in.Size("radius", 0.5f) * 2 : in.Size("size", 1);
    return Tapered(Scaled(solids::Rock(in.RoughSides(7), in.node.Get("rough", 0.25f), in.Seed()), size), in.node,
                   size.y);
}

Solid Quad(const ShapeReader& in) {
    const Vector2 size = in.node.Get("size", Vector2::ONE);
    const float hole = in.node.Get("hole", 0.0f);
    // The hole is a share of the quad's size here, not a radius as it is on a Disc or Cylinder.
    if (hole < 0 || hole >= 1) in.node.FailAttribute("hole", "must be from 0 to below 1");
    return solids::Quad(size, hole, in.Sides(12, hole * std::max(size.x, size.y) / 2));
}

Solid Disc(const ShapeReader& in) {
    const float radius = in.node.Get("radius", 0.5f);
    return solids::Disc(radius, in.node.Get("hole", 0.0f), in.Sides(24, radius), in.node.Get("arc", 360.0f));
}

Solid Terrain(const ShapeReader& in) {
    // The written seed is passed alone, without Seed(), so the ground does not change with the
    // lines around it. At 128 cells it has 129 * 129 = 16641 points.
    return solids::Terrain(in.node.Get("size", Vector2{100, 100}), Clamp(in.node.Get("cells", 16), 1, MOST_SIDES),
                           in.node.Get("height", 10.0f), in.node.Get("flat", 0.0f), in.node.Get("seed", 0));
}

struct ShapeKind {
    std::string_view element;
    std::string_view attributes;  // each between spaces
    Solid (*read)(const ShapeReader&);
};

// The attribute lists serve IsShapeAttribute alone; the readers do not look at them, so a new
// attribute has to be added in both places.
constexpr ShapeKind KINDS[] = {
    {"Box", " axis size taper shift from to ", Box},
    {"Extrude", " axis outline depth taper shift ", Extrude},
    {"Cylinder", " axis radius length height hole squash arc taper shift from to ", Cylinder},
    {"Sphere", " axis radius size cut ", Sphere},
    {"Capsule", " axis radius length height squash from to ", Capsule},
    {"Lathe", " axis profile squash arc ", Lathe},
    {"Torus", " axis radius thickness arc ", Torus},
    {"Tube", " path curve ", Tube},
    {"Rock", " axis size radius seed rough taper shift from to ", Rock},
    {"Quad", " axis size hole ", Quad},
    {"Disc", " axis radius hole arc ", Disc},
    {"Terrain", " size cells height seed flat ", Terrain},
};

const ShapeKind* KindOf(std::string_view element) {
    const auto kind = std::find_if(std::begin(KINDS), std::end(KINDS),
                                   [&](const ShapeKind& each) { return each.element == element; });
    return kind != std::end(KINDS) ? kind : nullptr;
}

}  // namespace

bool IsShape(std::string_view element) { return KindOf(element); }

bool IsShapeAttribute(std::string_view element, std::string_view attribute) {
    const ShapeKind* kind = KindOf(element);
    // The spaces make it match whole names: per is part of taper, but is not found with a space on
    // each side.
    return kind && HasText(kind->attributes, " " + std::string(attribute) + " ");
}

Shape ReadShape(const Node& node, const ShapeDetail& detail) {
    const ShapeReader reader(node, detail);
    return {KindOf(node.name)->read(reader), reader.orientation};
}

int ReadAxis(const Node& node, std::string_view attribute) {
    const std::string axis = node.Get(attribute, "y");
    if (axis != "x" && axis != "y" && axis != "z") node.FailAttribute(attribute, "must be x, y or z");
    return axis[0] - 'x';
}

}  // namespace zy
