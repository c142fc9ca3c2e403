// One baked navigation mesh, and the ways across it. Game code does not include this.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/vector.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace zy::nav {

using Polygon = unsigned int;
// Polygons, each next to the one before.
using Corridor = std::vector<Polygon>;

struct Place {
    Polygon polygon = 0;
    Vector3 point;
};

class Sheet {
public:
    // A ceiling's tiles are baked upside down. Callers give and get world positions either way.
    Sheet(std::vector<std::string> tiles, bool upsideDown);
    ~Sheet();

    // Looks at the polygons that reach into the box.
    std::optional<Place> Nearest(Vector3 position, Vector3 extents) const;
    // Looks further and further afield.
    std::optional<Place> Project(Vector3 position) const;
    Vector3 ClosestPoint(Polygon polygon, Vector3 position) const;

    // Ends as near to the goal as can be reached.
    Corridor FindCorridor(const Place& from, const Place& goal) const;
    // The first turns of the taut way through a corridor, ending with `end` if there is room. `from` is not among them.
    std::span<Vector3> Corners(Vector3 from, Vector3 end, const Corridor& corridor, std::span<Vector3> room) const;
    // Straightens the corridor as far as `ahead`, if that can be seen.
    void Shortcut(const Place& from, Vector3 ahead, Corridor& corridor) const;

    // Moves towards the target, along any edge in the way. A corridor that starts at `from` is made to follow.
    Place Slide(const Place& from, Vector3 target, Corridor& corridor) const;
    bool Raycast(const Place& from, Vector3 target, Vector3& reached) const;

    // Three corners for each.
    void AddTriangles(std::vector<Vector3>& corners) const;

private:
    // Between the world and the mesh, in both directions.
    Vector3 Flip(Vector3 v) const { return mUpsideDown ? v.WithY(-v.y) : v; }
    // The share of the straight way that is free, and the polygons under that part.
    float Trace(const Place& from, Vector3 target, Corridor& crossed) const;
    // Of the polygons that the last search visited.
    Polygon NearestSearched(Vector3 point) const;

    std::vector<std::string> mTiles;
    bool mUpsideDown;
    std::unique_ptr<dtNavMesh> mMesh;
    std::unique_ptr<dtNavMeshQuery> mQuery;
};

}  // namespace zy::nav
