#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace zy {

// The geometry of one shape of a model, before it is coloured and placed. Its length lies along y.
struct Solid {
    // A convex polygon, clockwise from outside.
    struct Face {
        std::vector<int> corners;
        bool bevel = false;
    };

    std::vector<Vector3> points;
    std::vector<Face> faces;
    bool natural = false;  // its faces differ a little in shade
    bool radial = false;   // a gradient runs outwards, not along y

    // Outwards, as long as twice the face's area.
    Vector3 AreaNormal(const Face& face) const;
};

namespace solids {

// Any simple polygon (x, z), stretched along y about the origin.
Solid Prism(std::vector<Vector2> outline, float length, float bevel);
// (radius, height) points turned about y. Open ends are closed, unless the profile ends where it began.
Solid Lathe(const std::vector<Vector2>& profile, int sides, float bevel, float arc = 360);
// Of radius 1; `share` of it, from the top.
Solid Sphere(int sides, float share);
Solid Capsule(float nearRadius, float farRadius, float length, int sides);
Solid Torus(float radius, float thickness, int sides, float arc);
// Through (x, y, z, radius) points; `curve` steps of a spline replace each leg.
Solid Tube(const std::vector<Vector4>& path, int sides, int curve);
// About 1 across.
Solid Rock(int sides, float roughness, int seed);
// With a hole of that share of its width and height, when above 0: a polygon of `sides` (a multiple of four) inside
// the ellipse of that size.
Solid Quad(Vector2 size, float hole = 0, int sides = 4);
Solid Disc(float radius, float hole, int sides, float arc);
Solid Terrain(Vector2 size, int cells, float height, float flatShare, int seed);

}  // namespace solids
}  // namespace zy
