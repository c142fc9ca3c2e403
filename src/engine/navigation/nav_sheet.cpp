/*
 * Loads baked tiles into a Detour mesh and answers questions about places and ways on it. A
 * position is first turned into a Place, FindCorridor links two places by polygons, and Corners
 * pulls a taut line through them; Slide and Shortcut then keep that corridor in step with a moving
 * agent. Positions pass through Flip on the way in and out. The methods are const but share one
 * query object with its search nodes, so one sheet must not be searched from two threads at once.
 */
#include "engine/navigation/nav_sheet.h"

#include <DetourNavMeshQuery.h>
#include <DetourNode.h>

#include <algorithm>
#include <stdexcept>

#include "engine/navigation/nav_bake.h"

namespace zy::nav {
namespace {

constexpr int SEARCH_NODES = 16384;
constexpr int LONGEST_CORRIDOR = 1024;
constexpr int MOST_SLID_POLYGONS = 32;
constexpr float SAME_CORNER_DISTANCE = 0.01f;
constexpr Vector3 OFF_THE_SEAM{0.003f, 0, 0.002f};
// Half sizes of the boxes, tried from small to large: a mesh 3 units to the side is missed by the
// first and found by the second.
constexpr Vector3 PROJECTION_REACHES[] = {{1, 2, 1}, {4, 60, 4}, {20, 100, 20}, {200, 200, 200}};

const dtQueryFilter ANYWHERE;

void Require(dtStatus status) {
    if (dtStatusFailed(status)) throw std::runtime_error("A navigation mesh could not be put together");
}

// Replaces the corridor's start by `lead`, up to the furthest polygon that they share.
bool Join(std::span<const Polygon> lead, Corridor& corridor) {
    // Goes from the goal backwards. Corridor A B C D with lead A X C shares C last, so A B C gives
    // way to A X C and the result is A X C D. Without a shared polygon the corridor stays as it
    // was.
    for (auto shared = corridor.rbegin(); shared != corridor.rend(); ++shared) {
        const auto found = std::find(lead.begin(), lead.end(), *shared);
        if (found == lead.end()) continue;
        corridor.erase(corridor.begin(), shared.base());
        corridor.insert(corridor.begin(), lead.begin(), found + 1);
        return true;
    }
    return false;
}

}  // namespace

Sheet::Sheet(std::vector<std::string> tiles, bool upsideDown)
    : mTiles(std::move(tiles)),
      mUpsideDown(upsideDown),
      mMesh(std::make_unique<dtNavMesh>()),
      mQuery(std::make_unique<dtNavMeshQuery>()) {
    dtNavMeshParams layout{};
    layout.tileWidth = layout.tileHeight = TILE_SIZE;
    // At least 2 here and for the polygons, so that even a sheet without tiles gets a layout that
    // Detour accepts.
    layout.maxTiles = std::max(static_cast<int>(mTiles.size()), 2);
    layout.maxPolys = 2;
    for (const std::string& tile : mTiles) {
        layout.maxPolys = std::max(layout.maxPolys, reinterpret_cast<const dtMeshHeader*>(tile.data())->polyCount);
    }
    Require(mMesh->init(&layout));
    for (std::string& tile : mTiles) {
        auto* data = reinterpret_cast<unsigned char*>(tile.data());
        // With flags of 0 the mesh does not own the bytes but works inside them, so mTiles must
        // stay unchanged for as long as the mesh lives.
        Require(mMesh->addTile(data, static_cast<int>(tile.size()), 0, 0, nullptr));
    }
    Require(mQuery->init(mMesh.get(), SEARCH_NODES));
}

Sheet::~Sheet() = default;

std::optional<Place> Sheet::Nearest(Vector3 position, Vector3 extents) const {
    // Turns away NaN and infinity, and positions so far out that their square overflows.
    if (!std::isfinite(position.SqrLength())) return std::nullopt;
    const Vector3 center = Flip(position);
    Place found;
    mQuery->findNearestPoly(&center.x, &extents.x, &ANYWHERE, &found.polygon, &found.point.x);
    if (!found.polygon) return std::nullopt;
    return Place{found.polygon, Flip(found.point)};
}

std::optional<Place> Sheet::Project(Vector3 position) const {
    for (const Vector3 reach : PROJECTION_REACHES) {
        if (const std::optional<Place> place = Nearest(position, reach)) return place;
    }
    return std::nullopt;
}

Vector3 Sheet::ClosestPoint(Polygon polygon, Vector3 position) const {
    const Vector3 from = Flip(position);
    Vector3 closest = from;
    mQuery->closestPointOnPoly(polygon, &from.x, &closest.x, nullptr);
    return Flip(closest);
}

float Sheet::Trace(const Place& from, Vector3 target, Corridor& crossed) const {
    const Vector3 start = Flip(from.point), end = Flip(target);
    Polygon polygons[LONGEST_CORRIDOR];
    int count = 0;
    float share = 0;
    Vector3 normal;
    mQuery->raycast(from.polygon, &start.x, &end.x, &ANYWHERE, &share, &normal.x, polygons, &count, LONGEST_CORRIDOR);
    crossed.assign(polygons, polygons + count);
    // Detour reports a huge number when nothing is hit, which becomes 1 here.
    return std::min(share, 1.0f);
}

Corridor Sheet::FindCorridor(const Place& from, const Place& goal) const {
    Corridor corridor;
    // The ray ignores height and can end on a floor above or below the goal, so its last polygon
    // is compared as well.
    if (Trace(from, goal.point, corridor) >= 1 && !corridor.empty() && corridor.back() == goal.polygon) return corridor;

    const Vector3 start = Flip(from.point), end = Flip(goal.point);
    Polygon polygons[LONGEST_CORRIDOR];
    int count = 0;
    mQuery->findPath(from.polygon, goal.polygon, &start.x, &end.x, &ANYWHERE, polygons, &count, LONGEST_CORRIDOR);
    if (count == 0) return {from.polygon};
    if (polygons[count - 1] != goal.polygon) {
        // NearestSearched reads the nodes that findPath has just left behind, so no other search
        // may come between them.
        mQuery->getPathFromDijkstraSearch(NearestSearched(goal.point), polygons, &count, LONGEST_CORRIDOR);
    }
    // Never empty: the start polygon stands in when no path comes back, and callers may use
    // back().
    return count > 0 ? Corridor(polygons, polygons + count) : Corridor{from.polygon};
}

// The search's own best guess goes by the middles of edges, which is poor among large polygons.
Polygon Sheet::NearestSearched(Vector3 point) const {
    const Vector3 goal = Flip(point);
    const dtNodePool& searched = *mQuery->getNodePool();
    Polygon nearest = 0;
    // Nodes too far off to beat this are skipped. A tile's diagonal is about 36.2 and the margin
    // 38.4, so once something is found 10 away, a node more than 48.4 away cannot do better.
    float least = INFINITE;
    for (int i = 1; i <= searched.getNodeCount(); ++i) {
        const dtNode& node = *searched.getNodeAtIdx(i);
        // A polygon lies within one tile.
        if (Distance({node.pos[0], goal.y, node.pos[2]}, goal) - TILE_SIZE * 1.5f > least) continue;
        const float distance = Distance(ClosestPoint(node.id, point), point);
        if (distance >= least) continue;
        least = distance;
        nearest = node.id;
    }
    return nearest;
}

std::span<Vector3> Sheet::Corners(Vector3 from, Vector3 end, const Corridor& corridor, std::span<Vector3> room) const {
    const Vector3 start = Flip(from), last = Flip(end);
    int count = 0;
    mQuery->findStraightPath(&start.x, &last.x, corridor.data(), static_cast<int>(corridor.size()), &room[0].x, nullptr,
                             nullptr, &count, static_cast<int>(room.size()));
    std::span<Vector3> corners = room.first(count);
    for (Vector3& corner : corners) corner = Flip(corner);
    // Detour puts the start first. The last corner is kept even when the agent stands on it, so
    // that a found path does not come back empty. The result points into `room`, which needs space
    // for at least one corner.
    while (corners.size() > 1 && (corners[0] - from).Flat().Length() < SAME_CORNER_DISTANCE) {
        corners = corners.subspan(1);
    }
    return corners;
}

void Sheet::Shortcut(const Place& from, Vector3 ahead, Corridor& corridor) const {
    Corridor crossed;
    // Corners lie on the very edge of the mesh, where a ray may stop a hair short, hence not quite
    // 1.
    if (Trace(from, ahead, crossed) > 0.99f) Join(crossed, corridor);
}

Place Sheet::Slide(const Place& from, Vector3 target, Corridor& corridor) const {
    const Vector3 start = Flip(from.point);
    Polygon visited[MOST_SLID_POLYGONS];
    int count = 0;
    Vector3 reached;
    // A target exactly on a seam can count as inside neither polygon, and the slide then ends on some distant wall.
    for (const Vector3 end : {Flip(target), Flip(target + OFF_THE_SEAM)}) {
        mQuery->moveAlongSurface(from.polygon, &start.x, &end.x, &ANYWHERE, &reached.x, visited, &count,
                                 MOST_SLID_POLYGONS);
        if ((reached - end).Flat().Length() <= (start - end).Flat().Length() + SAME_CORNER_DISTANCE) break;
    }
    if (count == 0) return from;
    // Now the polygon reached comes first. Going from A to B in corridor A B C gives the lead B A,
    // which leaves B C; stepping aside from A to X gives X A, which makes it X A B C.
    std::reverse(visited, visited + count);
    if (!corridor.empty() && corridor.front() != visited[0]) Join({visited, static_cast<size_t>(count)}, corridor);
    // The slide does not follow the height of the surface, so the point is put back onto its
    // polygon.
    return {visited[0], ClosestPoint(visited[0], Flip(reached))};
}

bool Sheet::Raycast(const Place& from, Vector3 target, Vector3& reached) const {
    Corridor crossed;
    const float share = Trace(from, target, crossed);
    reached = crossed.empty() ? from.point : ClosestPoint(crossed.back(), Lerp(from.point, target, share));
    return share < 1;
}

void Sheet::AddTriangles(std::vector<Vector3>& corners) const {
    const dtNavMesh& mesh = *mMesh;
    for (int index = 0; index < mesh.getMaxTiles(); ++index) {
        const dtMeshTile& tile = *mesh.getTile(index);
        if (!tile.header) continue;
        for (const dtPoly& polygon : std::span(tile.polys, tile.header->polyCount)) {
            // A fan around corner 0: a polygon of four corners gives 0 1 2 and 0 2 3.
            for (int last = 2; last < polygon.vertCount; ++last) {
                for (const int corner : {0, last - 1, last}) {
                    const float* point = &tile.verts[polygon.verts[corner] * 3];
                    corners.push_back(Flip({point[0], point[1], point[2]}));
                }
            }
        }
    }
}

}  // namespace zy::nav
