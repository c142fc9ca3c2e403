/*
 * Deals the faces of a level out to square tiles and bakes each tile with a floor near it into
 * bytes that Detour can load. Vertical lines are probed through the faces, their crossings become
 * filled spans of a heightfield, and Recast turns the open space above them into regions, outlines
 * and polygons. One baker serves one tile and borrows its faces and settings, which must outlive
 * it. A step that fails throws, and then no tiles are returned.
 */
#include "engine/navigation/nav_bake.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <map>
#include <memory>
#include <span>
#include <tuple>

#include "engine/math/shapes.h"

namespace zy::nav {
namespace {

constexpr float CELL_HEIGHT = 0.1f;
// Floors at round heights get their mesh this far above them, which an agent's base offset takes back.
constexpr float MESH_LIFT = 0.09f;
// Columns are probed a little off their centres, where the edges of tidy geometry tend to run.
constexpr float PROBE_X = 0.5137f, PROBE_Z = 0.4729f;
// Patches below 24 cells, or 3.84 square units, are dropped unless they touch the tile's border,
// where they may go on in the next tile.
constexpr int SMALLEST_ISLAND_CELLS = 24;
constexpr int SMALLEST_REGION_CELLS = 400;
constexpr float OUTLINE_ERROR_CELLS = 1.1f;
constexpr int POLYGON_CORNERS = 6;
constexpr float HEIGHT_SAMPLE_STEP = 2.4f, HEIGHT_ERROR = 0.12f;

// Ties a Recast object to its release function, so that it is freed on early returns and when a
// later step throws.
template <class T>
std::unique_ptr<T, void (*)(T*)> Owned(T* made, void (*release)(T*)) {
    if (!made) throw std::bad_alloc();
    return {made, release};
}

void Require(bool done) {
    if (!done) throw std::runtime_error("A navigation tile could not be baked");
}

Bounds BoundsOf(const Face& face) { return {Min(face.a, Min(face.b, face.c)), Max(face.a, Max(face.b, face.c))}; }

// Where a vertical line meets a face.
struct Crossing {
    int solid;
    float height;
    int side;  // 1 or -1, by the way the face is wound
    bool walkable;
};

struct Span {
    float top, bottom;
    bool walkable;
};

// The solid stretches of one collider along a line, from its crossings in falling order. The first one leads in,
// however the faces are wound. A surface that encloses nothing is thin.
void AddSpans(std::span<const Crossing> crossings, std::vector<Span>& spans) {
    // A closed solid is entered as often as it is left, so its sides add up to 0. With any other
    // sum the depth stays at 0, and each crossing becomes a span of its own without thickness.
    int balance = 0;
    for (const Crossing& crossing : crossings) balance += crossing.side;
    int depth = 0;
    for (const Crossing& crossing : crossings) {
        // Sides 1, 1, -1, -1 at heights 5, 4, 2, 1 take the depth to 1, 2, 1, 0, which gives one
        // span from 5 down to 1. With the signs reversed the depth passes through -2 to the same
        // span.
        if (depth == 0) spans.push_back({crossing.height, crossing.height, crossing.walkable});
        if (balance == 0) depth += crossing.side;
        spans.back().bottom = crossing.height;
    }
}

class TileBaker {
public:
    TileBaker(int x, int z, const std::vector<const Face*>& faces, const BakeSettings& settings)
        : mX(x), mZ(z), mFaces(faces), mSettings(settings) {
        Bounds bounds = BoundsOf(*faces.front());
        for (const Face* face : faces) bounds.Include(BoundsOf(*face));
        const float border = mBorder * CELL_SIZE;
        // With a radius of 0.5 the border is 5 cells, or 2 units. Tile 1 then covers 25.6 to 51.2,
        // while its grid runs from 23.6 to 53.2.
        mMin = {x * TILE_SIZE - border, std::floor(bounds.min.y) - 1 + MESH_LIFT, z * TILE_SIZE - border};
        mMax = {mMin.x + mCells * CELL_SIZE, bounds.max.y + 1, mMin.z + mCells * CELL_SIZE};
    }

    // Erosion also eats inwards from the rim of the grid, and these cells keep that out of the
    // tile itself. BakeTiles must deal out faces by the same width, or the border would lack
    // geometry.
    static int BorderCells(const BakeSettings& settings) { return CeilToInt(settings.radius / CELL_SIZE) + 3; }

    // Empty when there is nothing to walk on.
    std::string Bake() {
        const auto field = Owned(rcAllocHeightfield(), rcFreeHeightField);
        Require(rcCreateHeightfield(&mContext, *field, mCells, mCells, &mMin.x, &mMax.x, CELL_SIZE, CELL_HEIGHT));
        FillSolids(*field);
        // Has to follow the solids: a floor span merged into a taller wall that is already there
        // would pass its walkable mark on to the top of the wall.
        OutlineObstacles(*field);
        // Makes an obstacle walkable when its top is within the climb of walkable ground below it.
        // The next filter then clears spans without headroom, including those marked here, so it
        // comes second.
        rcFilterLowHangingWalkableObstacles(&mContext, mClimb, *field);
        rcFilterWalkableLowHeightSpans(&mContext, mHeight, *field);

        const auto open = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        Require(rcBuildCompactHeightfield(&mContext, mHeight, mClimb, *field, *open));
        Require(rcErodeWalkableArea(&mContext, CeilToInt(mSettings.radius / CELL_SIZE), *open));
        Require(rcBuildRegionsMonotone(&mContext, *open, mBorder, SMALLEST_ISLAND_CELLS, SMALLEST_REGION_CELLS));

        const auto outlines = Owned(rcAllocContourSet(), rcFreeContourSet);
        Require(rcBuildContours(&mContext, *open, OUTLINE_ERROR_CELLS, 0, *outlines));
        // Detour refuses a tile without polygons, so going on would make Pack throw.
        if (outlines->nconts == 0) return {};
        const auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
        Require(rcBuildPolyMesh(&mContext, *outlines, POLYGON_CORNERS, *polygons));
        if (polygons->npolys == 0) return {};
        const auto heights = Owned(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
        Require(rcBuildPolyMeshDetail(&mContext, *polygons, *open, HEIGHT_SAMPLE_STEP, HEIGHT_ERROR, *heights));
        return Pack(*polygons, *heights);
    }

private:
    // Solids are filled rather than outlined, so that no floor is found inside a large rock.
    void FillSolids(rcHeightfield& field) {
        std::vector<std::vector<Crossing>> columns(static_cast<size_t>(mCells) * mCells);
        for (const Face* face : mFaces) Probe(*face, columns);
        std::vector<Span> spans;
        for (int i = 0; i < mCells * mCells; ++i) {
            SpansOf(columns[i], spans);
            for (const Span& span : spans) {
                // Rounds outwards and keeps at least one cell, so that a thin surface still leaves
                // a span. A floor at 0 in a grid that starts at -0.91 lies 9.1 cells up: its span
                // runs from 9 to 10, and its top stands at 0.09.
                const int top = Clamp(CeilToInt((span.top - mMin.y) / CELL_HEIGHT), 1, RC_SPAN_MAX_HEIGHT);
                const int bottom = Clamp(FloorToInt((span.bottom - mMin.y) / CELL_HEIGHT), 0, top - 1);
                Require(rcAddSpan(&mContext, field, i % mCells, i / mCells, bottom, top,
                                  span.walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, 1));
            }
        }
    }

    // Lowest first: of spans that merge, the last one added says whether the top can be walked on.
    static void SpansOf(std::vector<Crossing>& column, std::vector<Span>& spans) {
        std::sort(column.begin(), column.end(), [](const Crossing& a, const Crossing& b) {
            return std::tie(a.solid, b.height, a.side) < std::tie(b.solid, a.height, b.side);
        });
        spans.clear();
        for (size_t first = 0, last = 0; first < column.size(); first = last) {
            while (last < column.size() && column[last].solid == column[first].solid) ++last;
            AddSpans({column.data() + first, last - first}, spans);
        }
        std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.top < b.top; });
    }

    void Probe(const Face& face, std::vector<std::vector<Crossing>>& columns) const {
        const Vector3 u = face.b - face.a, v = face.c - face.a;
        // Twice the area seen from above, signed by the winding. For an upright face it is about
        // 0, and the divisions below could not be done.
        const float area = u.x * v.z - u.z * v.x;
        if (std::abs(area) < 1e-6f) return;
        // The sign is dropped because faces may be wound either way. An underside can thus count
        // as gentle, but AddSpans takes the mark from the crossing that opens a span.
        const bool gentle = std::abs(Cross(u, v).Normalized().y) >= std::cos(mSettings.slopeDegrees * DEG_TO_RAD);
        const Bounds bounds = BoundsOf(face);
        const Vector3 low = (bounds.min - mMin) / CELL_SIZE, high = (bounds.max - mMin) / CELL_SIZE;
        const int lastX = std::min(FloorToInt(high.x), mCells - 1), lastZ = std::min(FloorToInt(high.z), mCells - 1);
        for (int z = std::max(FloorToInt(low.z), 0); z <= lastZ; ++z) {
            for (int x = std::max(FloorToInt(low.x), 0); x <= lastX; ++x) {
                const double dx = double{mMin.x} + (x + PROBE_X) * CELL_SIZE - face.a.x;
                const double dz = double{mMin.z} + (z + PROBE_Z) * CELL_SIZE - face.a.z;
                // Solves d = s * u + t * v in the ground plane. The probe is over the face when
                // neither share is negative and their sum is at most 1, and the same shares give
                // the height.
                const double s = (dx * v.z - dz * v.x) / area, t = (u.x * dz - u.z * dx) / area;
                if (s < 0 || t < 0 || s + t > 1) continue;
                const auto height = static_cast<float>(face.a.y + s * u.y + t * v.y);
                const bool walkable = face.isFloor && gentle && height <= mSettings.highest;
                columns[z * mCells + x].push_back({face.solid, height, area > 0 ? 1 : -1, walkable});
            }
        }
    }

    // A wall thinner than a cell can slip between the probes.
    void OutlineObstacles(rcHeightfield& field) {
        for (const Face* face : mFaces) {
            if (face->isFloor) continue;
            Require(rcRasterizeTriangle(&mContext, &face->a.x, &face->b.x, &face->c.x, RC_NULL_AREA, field, 1));
        }
    }

    std::string Pack(rcPolyMesh& polygons, rcPolyMeshDetail& heights) const {
        // Detour's default filter passes polygons that have a flag set, and Recast leaves the
        // flags at 0.
        std::fill_n(polygons.flags, polygons.npolys, 1);
        // Recast puts these one cell above the corners of their polygons.
        for (int i = 0; i < heights.nverts; ++i) heights.verts[i * 3 + 1] -= CELL_HEIGHT;

        dtNavMeshCreateParams tile{};
        tile.verts = polygons.verts;
        tile.vertCount = polygons.nverts;
        tile.polys = polygons.polys;
        tile.polyAreas = polygons.areas;
        tile.polyFlags = polygons.flags;
        tile.polyCount = polygons.npolys;
        tile.nvp = polygons.nvp;
        tile.detailMeshes = heights.meshes;
        tile.detailVerts = heights.verts;
        tile.detailVertsCount = heights.nverts;
        tile.detailTris = heights.tris;
        tile.detailTriCount = heights.ntris;
        tile.walkableHeight = mSettings.height;
        tile.walkableRadius = mSettings.radius;
        tile.walkableClimb = mSettings.climb;
        tile.tileX = mX;
        tile.tileY = mZ;
        // Recast has already taken the border off these bounds, so they differ from mMin and mMax.
        rcVcopy(tile.bmin, polygons.bmin);
        rcVcopy(tile.bmax, polygons.bmax);
        tile.cs = CELL_SIZE;
        tile.ch = CELL_HEIGHT;
        tile.buildBvTree = true;

        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&tile, &data, &size));
        std::string packed(data, data + size);
        dtFree(data);
        return packed;
    }

    int mX, mZ;
    const std::vector<const Face*>& mFaces;
    const BakeSettings& mSettings;
    // The initialisers from here on read members declared above them, so the order of declaration
    // matters.
    int mBorder = BorderCells(mSettings);
    int mCells = TILE_CELLS + 2 * mBorder;
    int mHeight = std::max(CeilToInt(mSettings.height / CELL_HEIGHT), 3);
    int mClimb = RoundToInt(mSettings.climb / CELL_HEIGHT);
    Vector3 mMin, mMax;
    rcContext mContext{false};
};

}  // namespace

std::vector<std::string> BakeTiles(const std::vector<Face>& faces, const BakeSettings& settings) {
    const Vector3 border = Vector3::ONE * (TileBaker::BorderCells(settings) * CELL_SIZE);
    std::map<std::pair<int, int>, std::vector<const Face*>> facesByTile;
    for (const Face& face : faces) {
        const Bounds bounds = BoundsOf(face);
        // A face goes to each tile whose border it reaches. With a border of 2, one from x = 0 to
        // 10 is stretched to -2 to 12 and goes to tiles -1 and 0.
        const Vector3 low = (bounds.min - border) / TILE_SIZE, high = (bounds.max + border) / TILE_SIZE;
        for (int x = FloorToInt(low.x); x <= FloorToInt(high.x); ++x) {
            for (int z = FloorToInt(low.z); z <= FloorToInt(high.z); ++z) facesByTile[{x, z}].push_back(&face);
        }
    }

    std::vector<std::string> tiles;
    for (const auto& [place, near] : facesByTile) {
        if (std::none_of(near.begin(), near.end(), [](const Face* face) { return face->isFloor; })) continue;
        std::string tile = TileBaker(place.first, place.second, near, settings).Bake();
        if (!tile.empty()) tiles.push_back(std::move(tile));
    }
    return tiles;
}

}  // namespace zy::nav
