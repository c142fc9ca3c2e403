/*
 * Builds each basic form as a list of points and faces that index it. Lathe turns a profile around
 * y, and Sphere, Capsule, Torus and Rock write profiles for it; Tube, Disc and Terrain join
 * neighbouring rings or rows, while Prism and Quad place their own points. Corners go round so
 * that the cross product of a face's edges points outwards, or to +y on flat forms, which rests on
 * anticlockwise outlines and rising profiles. Points are added or moved but not taken out, so an
 * index stays good.
 */
#include "engine/render/model/solids.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/render/noise.h"

namespace zy {

Vector3 Solid::AreaNormal(const Face& face) const {
    Vector3 sum;
    const Vector3 first = points[face.corners[0]];
    // Fans triangles out from the first corner. The sum is as long as twice the face's area, 2 for
    // a unit square, so larger faces weigh more.
    for (size_t i = 2; i < face.corners.size(); ++i) {
        sum += Cross(points[face.corners[i - 1]] - first, points[face.corners[i]] - first);
    }
    return sum;
}

namespace solids {
namespace {

// Corners gentler than this (the sine of the turn) are left without a chamfer.
constexpr float LEAST_CHAMFERED_TURN = 0.6f;

// A loop of points, anticlockwise in (x, z). A point that is repeated makes a triangle out of a quad.
using Ring = std::vector<int>;

float Turn(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

int AddPoint(Solid& solid, Vector3 point) {
    solid.points.push_back(point);
    return static_cast<int>(solid.points.size()) - 1;
}

void AddFace(Solid& solid, std::vector<int> corners, bool bevel = false) {
    // Callers may repeat a point to shrink a face: {4, 9, 10, 4} becomes a triangle, and {4, 9, 9,
    // 4} comes down to two corners and is dropped. Points are matched by index, not by place.
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
    if (corners.size() >= 3) solid.faces.push_back({std::move(corners), bevel});
}

void Join(Solid& solid, const Ring& lower, const Ring& upper, bool bevel = false, bool closed = true) {
    // Both rings must have as many points. An open strip leaves out the quad from the last point
    // back to the first.
    for (size_t i = 0; i + (closed ? 0 : 1) < lower.size(); ++i) {
        const size_t next = (i + 1) % lower.size();
        AddFace(solid, {lower[i], upper[i], upper[next], lower[next]}, bevel);
    }
}

Ring Reversed(Ring ring) {
    std::reverse(ring.begin(), ring.end());
    return ring;
}

bool IsEar(const std::vector<Vector2>& outline, const Ring& left, int a, int b, int c) {
    if (Turn(outline[b] - outline[a], outline[c] - outline[b]) < 0) return false;
    return std::none_of(left.begin(), left.end(), [&](int other) {
        const auto within = [&](int from, int to) {
            return Turn(outline[to] - outline[from], outline[other] - outline[from]) >= 0;
        };
        return other != a && other != b && other != c && within(a, b) && within(b, c) && within(c, a);
    });
}

// Cuts an anticlockwise polygon into triangles, an ear at a time.
std::vector<Ring> Triangulate(const std::vector<Vector2>& outline) {
    Ring left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<Ring> triangles;
    while (left.size() >= 3) {
        const auto at = [&](size_t i) { return left[i % left.size()]; };
        // The search ends at the last corner even if no ear was found, and that corner is cut
        // anyway. Each round thus takes one point, and n points give n - 2 triangles.
        size_t ear = 0;
        while (ear + 1 < left.size() && !IsEar(outline, left, at(ear), at(ear + 1), at(ear + 2))) ++ear;
        triangles.push_back({at(ear), at(ear + 1), at(ear + 2)});
        left.erase(left.begin() + static_cast<int>((ear + 1) % left.size()));
    }
    return triangles;
}

// What a bevel makes of one corner of an outline.
struct Corner {
    Vector2 before, after, inset;
    bool chamfered = false;
};

Corner Chamfer(Vector2 previous, Vector2 point, Vector2 next, float bevel) {
    const Vector2 in = (point - previous).Normalized();
    const Vector2 out = (next - point).Normalized();
    // Two chamfers can share an edge, so each takes at most 0.4 of it, leaving a fifth between.
    const float room = 0.4f * std::min((point - previous).Length(), (next - point).Length());
    const float cut = std::min(bevel, room);
    const float straightness = Dot(in, out);
    // The sum of both edges' left-hand normals, stretched so that moving by it shifts each edge
    // inwards by 1: a right angle from +x to +y gives (-1, 1). The floor of 0.4 stops the point
    // from shooting far off where the outline doubles back.
    const Vector2 inwards = Vector2(-in.y - out.y, in.x + out.x) / std::max(1 + straightness, 0.4f);
    // Only outer corners are cut. A sine of 0.6 is a turn of about 37 degrees; it drops again past
    // 90, so at 150 degrees it is 0.5 and the negative straightness decides.
    const bool sharp = bevel > 0 && Turn(in, out) > 0 && (Turn(in, out) > LEAST_CHAMFERED_TURN || straightness < 0);
    if (!sharp) return {point, point, point + inwards * cut, false};
    return {point - in * cut, point + out * cut, point + inwards * cut, true};
}

Ring Circle(Solid& solid, float radius, float height, int sides, float arc) {
    const bool whole = arc >= 360;
    const int count = whole ? sides : sides + 1;
    // On the axis the ring is one point repeated, which keeps its count equal to its neighbours'
    // and lets AddFace turn the quads into triangles.
    if (radius <= 0) return Ring(count, AddPoint(solid, {0, height, 0}));
    Ring ring;
    // A whole circle has a flat side at the front; an arc is centred on the front.
    const float step = arc / 180 * PI / sides;
    // +z is at 90 degrees. A whole circle of 4 sides starts at 45, so that its first side lies
    // between 45 and 135; an arc of 180 runs from 0 to 180.
    const float start = PI / 2 - (whole ? step / 2 : step * sides / 2);
    for (int i = 0; i < count; ++i) {
        const float angle = start + step * i;
        ring.push_back(AddPoint(solid, {std::cos(angle) * radius, height, std::sin(angle) * radius}));
    }
    return ring;
}

std::vector<Vector2> Closed(std::vector<Vector2> profile) {
    // A loop that ends where it began is taken as it is and must already run anticlockwise.
    if (profile.front() == profile.back()) return profile;
    // Upwards is the direction in which Join faces outwards. An end off the axis then gets a point
    // on it, which caps the solid: (0.5, 1), (0.5, -1) becomes (0, -1), (0.5, -1), (0.5, 1), (0,
    // 1).
    if (profile.front().y > profile.back().y) std::reverse(profile.begin(), profile.end());
    if (profile.front().x > 0) profile.insert(profile.begin(), Vector2(0, profile.front().y));
    if (profile.back().x > 0) profile.emplace_back(0, profile.back().y);
    return profile;
}

std::vector<Vector4> Rounded(const std::vector<Vector4>& path, int steps) {
    std::vector<Vector4> result;
    const int last = static_cast<int>(path.size()) - 1;
    for (int leg = 0; leg < last; ++leg) {
        const Vector4 a = path[std::max(leg - 1, 0)], b = path[leg], c = path[leg + 1],
                      d = path[std::min(leg + 2, last)];
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            const auto spline = [t](float p, float q, float r, float s) {
                return q + 0.5f * t * (r - p + t * (2 * p - 5 * q + 4 * r - s + t * (3 * (q - r) + s - p)));
            };
            result.emplace_back(spline(a.x, b.x, c.x, d.x), spline(a.y, b.y, c.y, d.y), spline(a.z, b.z, c.z, d.z),
                                std::lerp(b.w, c.w, t));
        }
    }
    // Each leg stops short of its end, where the next begins, so the last point is added here: 3
    // points in 4 steps give 9.
    result.push_back(path.back());
    return result;
}

// Points that have been moved at random leave a quad's corners off one plane, while a triangle is
// always flat. Bevel marks are lost.
void SplitIntoTriangles(Solid& solid) {
    std::vector<Solid::Face> triangles;
    for (const Solid::Face& face : solid.faces) {
        for (size_t i = 2; i < face.corners.size(); ++i) {
            triangles.push_back({{face.corners[0], face.corners[i - 1], face.corners[i]}, false});
        }
    }
    solid.faces = std::move(triangles);
    solid.natural = true;
}

}  // namespace

Solid Prism(std::vector<Vector2> outline, float length, float bevel) {
    if (outline.front() == outline.back()) outline.pop_back();
    const size_t count = outline.size();
    float area = 0;
    for (size_t i = 0; i < count; ++i) area += Turn(outline[i], outline[(i + 1) % count]);
    if (area < 0) std::reverse(outline.begin(), outline.end());
    // Leaves at least a tenth of the length between the chamfers, so lower stays below upper.
    bevel = std::min(bevel, length * 0.45f);

    Solid solid;
    // Each ring holds two entries for each corner, the same point twice where nothing is cut, so
    // corner i is always at 2 * i.
    Ring bottom, lower, upper, top;
    const float half = length / 2;
    for (size_t i = 0; i < count; ++i) {
        const Corner corner = Chamfer(outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count], bevel);
        const auto addPair = [&](Ring& ring, float y) {
            ring.push_back(AddPoint(solid, {corner.before.x, y, corner.before.y}));
            ring.push_back(corner.chamfered ? AddPoint(solid, {corner.after.x, y, corner.after.y}) : ring.back());
        };
        addPair(lower, bevel - half);
        addPair(upper, half - bevel);
        // Without a bevel the cap shares the side's points, and the strip joined between them
        // below vanishes in AddFace. This reads lower.back() and so has to follow addPair.
        bottom.insert(bottom.end(), 2,
                      bevel > 0 ? AddPoint(solid, {corner.inset.x, -half, corner.inset.y}) : lower.back());
        top.insert(top.end(), 2, bevel > 0 ? AddPoint(solid, {corner.inset.x, half, corner.inset.y}) : upper.back());
    }
    for (size_t i = 0; i < lower.size(); ++i) {
        const size_t next = (i + 1) % lower.size();
        // Even quads span a corner's own two points, which is the chamfer; odd ones are the sides.
        AddFace(solid, {lower[i], upper[i], upper[next], lower[next]}, i % 2 == 0);
    }
    Join(solid, bottom, lower, true);
    Join(solid, upper, top, true);
    for (const Ring& ear : Triangulate(outline)) {
        AddFace(solid, {bottom[ear[0] * 2], bottom[ear[1] * 2], bottom[ear[2] * 2]});
        AddFace(solid, {top[ear[2] * 2], top[ear[1] * 2], top[ear[0] * 2]});
    }
    return solid;
}

Solid Lathe(const std::vector<Vector2>& profile, int sides, float bevel, float arc) {
    const std::vector<Vector2> line = Closed(profile);
    Solid solid;
    Ring previous, firstEdge, lastEdge;
    const auto addRing = [&](Vector2 point, bool chamfer) {
        const Ring ring = Circle(solid, point.x, point.y, sides, arc);
        if (!previous.empty()) Join(solid, previous, ring, chamfer, arc >= 360);
        firstEdge.push_back(ring.front());
        lastEdge.push_back(ring.back());
        previous = ring;
    };
    for (size_t i = 0; i < line.size(); ++i) {
        const bool end = i == 0 || i + 1 == line.size();
        const Corner corner = end ? Corner{line[i], {}, {}} : Chamfer(line[i - 1], line[i], line[i + 1], bevel);
        addRing(corner.before, false);
        if (corner.chamfered) addRing(corner.after, true);
    }
    if (arc < 360) {
        AddFace(solid, Reversed(firstEdge));
        AddFace(solid, lastEdge);
    }
    return solid;
}

Solid Sphere(int sides, float share) {
    // The share is that of the height kept from the top: 0.5 gives a right angle and a half ball,
    // whose flat underside Lathe closes. The clamp keeps acos defined.
    const float lowest = std::acos(std::clamp(1 - 2 * share, -1.0f, 1.0f));
    const int bands = std::max(2, static_cast<int>(std::round(sides * 0.6f * lowest / PI)));
    std::vector<Vector2> profile;
    for (int band = bands; band >= 0; --band) {
        const float angle = lowest * band / bands;
        profile.emplace_back(std::max(std::sin(angle), 0.0f), std::cos(angle));
    }
    return Lathe(profile, sides, 0);
}

Solid Capsule(float nearRadius, float farRadius, float length, int sides) {
    const float half = length / 2;
    constexpr float SHOULDER = 0.7f;
    return Lathe({{0, -half - nearRadius},
                  {nearRadius * SHOULDER, -half - nearRadius * SHOULDER},
                  {nearRadius, -half},
                  {farRadius, half},
                  {farRadius * SHOULDER, half + farRadius * SHOULDER},
                  {0, half + farRadius}},
                 sides, 0);
}

Solid Torus(float radius, float thickness, int sides, float arc) {
    constexpr int TUBE_SIDES = 6;
    std::vector<Vector2> profile;
    for (int i = 0; i <= TUBE_SIDES; ++i) {
        // The remainder makes the last point equal the first exactly. An angle of 2 * PI would
        // miss it by rounding, and Closed would take the profile for an open one.
        const float angle = 2 * PI * (i % TUBE_SIDES) / TUBE_SIDES;
        profile.emplace_back(radius + std::cos(angle) * thickness, std::sin(angle) * thickness);
    }
    return Lathe(profile, sides, 0, arc);
}

Solid Tube(const std::vector<Vector4>& path, int sides, int curve) {
    const std::vector<Vector4> line = Rounded(path, std::max(curve, 1));
    const auto centre = [&](int i) {
        const Vector4& point = line[std::clamp(i, 0, static_cast<int>(line.size()) - 1)];
        return Vector3(point.x, point.y, point.z);
    };
    Solid solid;
    Ring previous;
    // The side must not be close to parallel with the tube: x would nearly vanish in the
    // projection below when the tube sets off along x.
    Vector3 side = std::fabs((centre(1) - centre(0)).Normalized().x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 0, 1);
    for (int i = 0; i < static_cast<int>(line.size()); ++i) {
        // Each ring starts from the last one's side, so that the tube does not twist.
        const Vector3 along = (centre(i + 1) - centre(i - 1)).Normalized();
        side = (side - along * Dot(side, along)).Normalized();
        const Vector3 front = Cross(side, along);
        const size_t first = solid.points.size();
        const Ring ring = Circle(solid, line[i].w, 0, sides, 360);
        // Goes over the new points, not the ring, which names one point many times when the radius
        // is 0 and would move it again each time.
        for (size_t p = first; p < solid.points.size(); ++p) {
            solid.points[p] = centre(i) + side * solid.points[p].x + front * solid.points[p].z;
        }
        if (i == 0) {
            AddFace(solid, ring);
        } else {
            Join(solid, previous, ring);
        }
        previous = ring;
    }
    AddFace(solid, Reversed(previous));
    return solid;
}

Solid Rock(int sides, float roughness, int seed) {
    Solid solid =
        Lathe({{0, -0.5f}, {0.42f, -0.44f}, {0.54f, -0.12f}, {0.48f, 0.2f}, {0.28f, 0.44f}, {0, 0.5f}}, sides, 0);
    noise::Sequence random(seed);
    for (Vector3& point : solid.points) {
        const float swell = 1 + random.Signed() * roughness * 0.8f;
        // Each point takes four numbers in a fixed order, as braces evaluate from left to right.
        // The same seed and sides thus give the same rock, while another side count shifts the
        // draws.
        const Vector3 nudge{random.Signed(), random.Signed(), random.Signed()};
        point = Vector3(point.x * swell, point.y, point.z * swell) + nudge * (roughness * 0.3f);
    }
    SplitIntoTriangles(solid);
    return solid;
}

Solid Quad(Vector2 size, float hole, int sides) {
    const float x = size.x / 2;
    const float z = size.y / 2;
    Solid solid{{{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}}, {}};
    if (hole <= 0 || hole >= 1) {
        solid.faces.push_back({{0, 1, 2, 3}, false});
        return solid;
    }
    // Each corner fans out to the quarter of the hole's rim that faces it, and each side closes on the rim's point
    // nearest to it: as few triangles as a quad with a hole can have.
    const int quarter = std::max((sides + 3) / 4, 1);
    const auto rim = [&](int step) {
        const float angle = PI / 2 * static_cast<float>(step) / static_cast<float>(quarter);
        return Vector3{-std::cos(angle) * x * hole, 0, std::sin(angle) * z * hole};
    };
    const int first = Count(solid.points);
    for (int step = 0; step < quarter * 4; ++step) solid.points.push_back(rim(step));
    const auto at = [&](int step) { return first + step % (quarter * 4); };
    // The rim starts from the middle of the -x side and runs on to +z; these are the corners in that order.
    constexpr int CORNERS[] = {1, 2, 3, 0};
    // 12 sides make quarters of 3 and 16 triangles in all; 10 are rounded up to 12 first, so that
    // a rim point faces the middle of each side.
    for (int side = 0; side < 4; ++side) {
        const int corner = CORNERS[side];
        const int next = CORNERS[(side + 1) % 4];
        for (int step = side * quarter; step < (side + 1) * quarter; ++step)
            AddFace(solid, {corner, at(step + 1), at(step)});
        AddFace(solid, {corner, next, at((side + 1) * quarter)});
    }
    return solid;
}

Solid Disc(float radius, float hole, int sides, float arc) {
    Solid solid;
    const Ring rim = Circle(solid, radius, 0, sides, arc);
    const Ring middle = Circle(solid, hole, 0, sides, arc);
    // Rim before middle makes the faces look to +y. A hole of 0 makes the middle one repeated
    // point, and the strip a fan of triangles.
    Join(solid, rim, middle, false, arc >= 360);
    solid.radial = true;
    return solid;
}

Solid Terrain(Vector2 size, int cells, float height, float flatShare, int seed) {
    Solid solid;
    Ring previous;
    for (int row = 0; row <= cells; ++row) {
        Ring ring;
        for (int column = 0; column <= cells; ++column) {
            const float x = static_cast<float>(column) / cells - 0.5f;
            const float z = static_cast<float>(row) / cells - 0.5f;
            const float outwards = 2 * std::max(std::fabs(x), std::fabs(z));
            // With a flat share of 0.4 and 20 cells the ground is level up to 0.4 of the way out
            // and rises fully by 0.65.
            const float rise = flatShare > 0 ? std::clamp((outwards - flatShare) * cells / 5, 0.0f, 1.0f) : 1;
            const float peak = noise::Layered(column * 0.33f, row * 0.33f, 1024, 3, seed);
            const float stray = rise * 0.6f / cells;
            // A peak of 0.5 gives 0.425 of the height, and from about 0.77 on it is cut flat at
            // the full height. Where the rise is 0 the stray is too, so level ground keeps an even
            // grid.
            ring.push_back(AddPoint(solid, {(x + (noise::Hash(column, row, seed + 5) - 0.5f) * stray) * size.x,
                                            std::min(peak * peak * 1.7f, 1.0f) * rise * height,
                                            (z + (noise::Hash(column, row, seed + 6) - 0.5f) * stray) * size.y}));
        }
        if (row > 0) Join(solid, previous, ring, false, false);
        previous = ring;
    }
    SplitIntoTriangles(solid);
    return solid;
}

}  // namespace solids
}  // namespace zy
