#include "engine/render/model/mesh_assembler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "engine/render/noise.h"

namespace zy {
namespace {

// Smooth shading stops at edges sharper than this (a cosine).
constexpr float CREASE = 0.4f;
constexpr float BEVEL_GAIN = 1.22f;
constexpr float BEVEL_LIFT = 0.05f;
constexpr float MOTTLING = 0.12f;
// A corner lies inside a solid when it lies at least this far inside each of its faces, in metres, and on a face when
// it lies within this of it either way.
constexpr float WELL_INSIDE = 1e-3f;
// How nearly a face that lies on a solid's face must look the other way to be hidden by it, a cosine: one that looks
// the same way is as much in sight as that face.
constexpr float FACING_IN = 0.999f;
// A solid is closed when its faces' outward areas add up to no more than this share of their sum.
constexpr float CLOSED_ENOUGH = 1e-3f;
// A solid whose points stray no farther than this outside any of its faces is convex.
constexpr float FLAT_ENOUGH = 1e-4f;
// The grids in which hulls are looked up: the smallest cells, in metres, each grid's twice as large as the one before.
constexpr float SMALLEST_HULL_CELL = 0.5f;
constexpr int HULL_GRIDS = 12;

// A solid in the model's space.
class PlacedSolid {
public:
    PlacedSolid(const Solid& source, const Matrix4& placement) : mSource(source), mPlaced(source) {
        mLocalBounds = {source.points.front(), source.points.front()};
        for (Vector3& point : mPlaced.points) {
            mLocalBounds.Include(point);
            point = placement.TransformPoint(point);
        }
        if (Dot(Cross(placement.Column(0), placement.Column(1)), placement.Column(2)) < 0) {
            for (Solid::Face& face : mPlaced.faces) std::reverse(face.corners.begin(), face.corners.end());
        }
        mFacesAt.resize(source.points.size());
        for (const Solid::Face& face : mPlaced.faces) {
            const Vector3 area = mPlaced.AreaNormal(face);
            for (int corner : face.corners) mFacesAt[corner].push_back(Count(mNormals));
            mNormals.push_back(area.Length() > 1e-10f ? area / area.Length() : Vector3::ZERO);
        }
        const Vector3 across = placement.Column(0).Flat().Normalized();
        mEast = across == Vector3::ZERO || std::fabs(across.x) > 0.999f ? Vector3::RIGHT : across;
    }

    const Solid& Placed() const { return mPlaced; }
    Vector3 Normal(int face) const { return mNormals[face]; }

    Vertex CornerOf(int face, int point, const Surface& surface) const {
        const Vector3 share = ShareOf(point);
        const bool flatShape = mLocalBounds.Size().y == 0;
        const Vector3 position = mPlaced.points[point];
        const Vector2 uv = surface.pattern ? PatternPlace(position, mNormals[face]) / surface.tile
                                           : Vector2{share.x, flatShape ? share.z : share.y};
        Vertex vertex(position, uv, ColorOf(face, mSource.radial ? RadialShareOf(point) : share.y, surface));
        vertex.SetNormal(surface.smooth ? SmoothNormal(face, point) : mNormals[face]);
        vertex.gloss = static_cast<int8_t>(Clamp01(surface.gloss) * 127);
        vertex.glow = ToByte(Clamp01(surface.glow) * 255);
        vertex.paint = ToByte(Clamp01(surface.paint) * 255);
        vertex.pattern = ToByte(surface.pattern);
        vertex.bone = ToByte(surface.bone);
        return vertex;
    }

private:
    // Where a point lies in the shape's own box, from 0 to 1.
    Vector3 ShareOf(int point) const {
        Vector3 share;
        for (int axis = 0; axis < 3; ++axis) {
            share[axis] = InverseLerp(mLocalBounds.min[axis], mLocalBounds.max[axis], mSource.points[point][axis]);
        }
        return share;
    }

    // A disc's rim comes first among its points.
    float RadialShareOf(int point) const {
        return mSource.points[point].Length() > mSource.points.front().Length() * 0.999f ? 1 : 0;
    }

    Color ColorOf(int face, float along, const Surface& surface) const {
        Color color = Lerp(surface.color, surface.color2.value_or(surface.color), along);
        const float alpha = color.a;
        if (mPlaced.faces[face].bevel) color = color * BEVEL_GAIN + Color::WHITE * BEVEL_LIFT;
        if (mSource.natural && !surface.smooth) color = color * (1 + (noise::Hash(face, 0, 0) - 0.5f) * MOTTLING);
        return color.WithAlpha(alpha);
    }

    Vector3 SmoothNormal(int face, int point) const {
        Vector3 sum;
        for (int other : mFacesAt[point]) {
            if (Dot(mNormals[other], mNormals[face]) > CREASE) sum += mNormals[other];
        }
        return sum.Normalized();
    }

    // Patterns are laid out in the model's space, so they run on from one shape into the next.
    Vector2 PatternPlace(Vector3 position, Vector3 normal) const {
        if (std::fabs(normal.y) > 0.6f) return {Dot(position, mEast), Dot(position, Cross(mEast, Vector3::UP))};
        return {Dot(position, Cross(normal, Vector3::UP).Normalized()), position.y};
    }

    const Solid& mSource;
    Solid mPlaced;
    Bounds mLocalBounds;
    std::vector<Vector3> mNormals;
    std::vector<std::vector<int>> mFacesAt;
    Vector3 mEast;
};

}  // namespace

Bounds MeshAssembler::BoxOf(const Solid& solid, const Matrix4& placement) {
    if (solid.points.empty()) return {placement.Position(), placement.Position()};
    const Vector3 first = placement.TransformPoint(solid.points.front());
    Bounds box{first, first};
    for (Vector3 point : solid.points) box.Include(placement.TransformPoint(point));
    return box;
}

void MeshAssembler::Add(const Solid& solid, const Matrix4& placement, const Surface& surface, Vector3 place) {
    if (solid.faces.empty()) return;
    const PlacedSolid shape(solid, placement);
    Piece& piece = mPieces[surface.material];
    Placed& placed = piece.solids.emplace_back();
    placed.place = place;
    placed.firstIndex = Count(piece.indices);
    if (surface.pattern) placed.patterns |= 1u << surface.pattern;

    // Faces share a vertex where they agree on all of it.
    std::vector<std::vector<uint32_t>> madeAt(solid.points.size());
    const auto indexOf = [&](int face, int point) {
        const Vertex vertex = shape.CornerOf(face, point, surface);
        for (uint32_t made : madeAt[point]) {
            if (std::memcmp(&piece.vertices[made], &vertex, sizeof vertex) == 0) return made;
        }
        madeAt[point].push_back(piece.vertices.size());
        piece.vertices.push_back(vertex);
        if (std::exchange(mEmpty, false)) mBounds = {vertex.position, vertex.position};
        mBounds.Include(vertex.position);
        return madeAt[point].back();
    };
    std::vector<Vector3> normals;
    for (int face = 0; face < Count(solid.faces); ++face) normals.push_back(shape.Normal(face));
    if (mLeavesOutHidden) Remember(shape.Placed(), surface, normals);
    std::vector<uint32_t> corners;
    for (int face = 0; face < Count(solid.faces); ++face) {
        if (shape.Normal(face) == Vector3::ZERO) continue;
        corners.clear();
        for (int point : shape.Placed().faces[face].corners) corners.push_back(indexOf(face, point));
        for (size_t i = 2; i < corners.size(); ++i)
            piece.indices.insert(piece.indices.end(), {corners[0], corners[i - 1], corners[i]});
    }
    placed.indexCount = Count(piece.indices) - placed.firstIndex;
}

// The solid's hull, when it is opaque and convex, and its faces, in the order in which Add lays their triangles.
void MeshAssembler::Remember(const Solid& placed, const Surface& surface, std::span<const Vector3> normals) {
    mHidden.reset();
    int hull = -1;
    if (surface.opaque && !placed.points.empty()) {
        Hull each{surface.bone, {placed.points.front(), placed.points.front()}, {}};
        for (const Vector3& point : placed.points) each.box.Include(point);
        each.box = {each.box.min - Vector3::ONE * WELL_INSIDE, each.box.max + Vector3::ONE * WELL_INSIDE};
        // A closed surface's faces, each weighed by its area, face every way alike.
        Vector3 sum;
        float area = 0;
        for (const Solid::Face& face : placed.faces) {
            const Vector3 each = placed.AreaNormal(face);
            sum += each;
            area += each.Length();
        }
        bool convex = sum.Length() <= area * CLOSED_ENOUGH;
        for (size_t face = 0; face < placed.faces.size() && convex; ++face) {
            const Vector3 normal = normals[face];
            if (normal == Vector3::ZERO) continue;
            const float distance = Dot(normal, placed.points[placed.faces[face].corners.front()]);
            convex = std::all_of(placed.points.begin(), placed.points.end(),
                                 [&](Vector3 point) { return Dot(normal, point) - distance <= FLAT_ENOUGH; });
            each.planes.push_back({normal.x, normal.y, normal.z, distance});
        }
        // A flat shape has nothing inside it.
        if (convex && each.planes.size() >= 4) {
            hull = Count(mHulls);
            mHulls.push_back(std::move(each));
        }
    }
    const int material = surface.material;
    int triangle = Count(mPieces[material].indices) / 3;
    for (size_t face = 0; face < placed.faces.size(); ++face) {
        if (normals[face] == Vector3::ZERO) continue;
        const std::vector<int>& corners = placed.faces[face].corners;
        const int triangles = std::max(Count(corners) - 2, 0);
        mFaces.push_back(
            {material, surface.bone, hull, triangle, triangles, Count(mCorners), Count(corners), normals[face]});
        for (int corner : corners) mCorners.push_back(placed.points[corner]);
        triangle += triangles;
    }
}

const MeshAssembler::Hidden& MeshAssembler::HiddenTriangles() const {
    if (mHidden) return *mHidden;
    Hidden& hidden = mHidden.emplace();
    if (!mLeavesOutHidden || mHulls.empty()) return hidden;
    // Each hull is filed in the grid whose cells are as large as it is, in the cells its box takes: eight at most. A
    // hull that holds a face takes the cell of each of its corners in its own grid.
    const auto cellOf = [](int grid, Vector3 point) {
        const float size = SMALLEST_HULL_CELL * static_cast<float>(1 << grid);
        uint64_t key = static_cast<uint64_t>(grid);
        for (int axis = 0; axis < 3; ++axis) {
            const auto at = static_cast<int64_t>(std::floor(point[axis] / size)) + (1 << 19);
            key = key << 20 | (static_cast<uint64_t>(at) & ((1u << 20) - 1));
        }
        return key;
    };
    std::unordered_map<uint64_t, std::vector<int>> cells;
    uint32_t grids = 0;
    std::vector<int> huge;
    for (int index = 0; index < Count(mHulls); ++index) {
        const Bounds& box = mHulls[index].box;
        const Vector3 size = box.Size();
        int grid = 0;
        while (grid < HULL_GRIDS &&
               SMALLEST_HULL_CELL * static_cast<float>(1 << grid) < std::max({size.x, size.y, size.z}))
            ++grid;
        if (grid == HULL_GRIDS) {
            huge.push_back(index);
            continue;
        }
        grids |= 1u << grid;
        for (int corner = 0; corner < 8; ++corner) {
            std::vector<int>& filed = cells[cellOf(grid, box.Corner(corner))];
            if (filed.empty() || filed.back() != index) filed.push_back(index);
        }
    }
    // Every corner lies inside the hull, or on one of its faces with its own face turned into it, back to back, as the
    // back of a plate laid on another lies: only the inside of the hull could see it.
    const auto holds = [&](const Hull& hull, const AddedFace& face) {
        for (int corner = face.firstCorner; corner < face.firstCorner + face.corners; ++corner) {
            if (!hull.box.Contains(mCorners[corner])) return false;
        }
        for (const Vector4& plane : hull.planes) {
            bool on = true;
            for (int corner = face.firstCorner; corner < face.firstCorner + face.corners; ++corner) {
                const float out = Dot(plane.XYZ(), mCorners[corner]) - plane.w;
                if (out > WELL_INSIDE) return false;
                on = on && out > -WELL_INSIDE;
            }
            if (on && Dot(plane.XYZ(), face.normal) > -FACING_IN) return false;
        }
        return true;
    };
    for (const auto& [material, piece] : mPieces) hidden[material].assign(piece.indices.size() / 3, false);
    for (const AddedFace& face : mFaces) {
        const auto inside = [&](int index) {
            return index != face.hull && mHulls[index].bone == face.bone && holds(mHulls[index], face);
        };
        bool covered = std::any_of(huge.begin(), huge.end(), inside);
        for (int grid = 0; grid < HULL_GRIDS && !covered; ++grid) {
            if (!(grids >> grid & 1)) continue;
            const auto cell = cells.find(cellOf(grid, mCorners[face.firstCorner]));
            covered = cell != cells.end() && std::any_of(cell->second.begin(), cell->second.end(), inside);
        }
        if (!covered) continue;
        std::vector<bool>& flags = hidden[face.material];
        for (int triangle = face.firstTriangle; triangle < face.firstTriangle + face.triangles; ++triangle)
            flags[triangle] = true;
    }
    return hidden;
}

int MeshAssembler::Triangles() const {
    int triangles = 0;
    for (const auto& [material, piece] : mPieces) triangles += Count(piece.indices) / 3;
    return triangles;
}

std::shared_ptr<Mesh> MeshAssembler::Finish(float cellSize) const {
    auto mesh = std::make_shared<Mesh>();
    std::vector<Mesh::Part> parts;
    size_t vertices = 0;
    for (const auto& [material, piece] : mPieces) vertices += piece.vertices.size();
    mesh->vertices.reserve(vertices);
    mesh->indices.reserve(Triangles() * 3);
    const Hidden& hidden = HiddenTriangles();
    for (const auto& [material, piece] : mPieces) {
        if (piece.indices.empty()) continue;
        const uint32_t base = mesh->vertices.size();
        mesh->vertices.insert(mesh->vertices.end(), piece.vertices.begin(), piece.vertices.end());
        const auto flags = hidden.find(material);
        const auto copy = [&](int first, int count) {
            for (int i = first; i < first + count; i += 3) {
                if (flags != hidden.end() && flags->second[i / 3]) continue;
                for (int corner = i; corner < i + 3; ++corner) mesh->indices.push_back(piece.indices[corner] + base);
            }
        };
        if (cellSize <= 0) {
            Mesh::Part part{material, Count(mesh->indices), 0, 0, {}};
            copy(0, Count(piece.indices));
            part.indexCount = Count(mesh->indices) - part.firstIndex;
            for (const Placed& solid : piece.solids) part.patterns |= solid.patterns;
            if (part.indexCount > 0) parts.push_back(part);
            continue;
        }
        // Cells in order, and the solids of each in the order in which they came.
        std::map<std::pair<int, int>, std::vector<const Placed*>> cells;
        for (const Placed& solid : piece.solids) {
            cells[{RoundToInt(solid.place.x / cellSize), RoundToInt(solid.place.z / cellSize)}].push_back(&solid);
        }
        for (const auto& [cell, solids] : cells) {
            Mesh::Part part{material, Count(mesh->indices), 0, 0, {}};
            for (const Placed* solid : solids) {
                copy(solid->firstIndex, solid->indexCount);
                part.patterns |= solid->patterns;
            }
            part.indexCount = Count(mesh->indices) - part.firstIndex;
            if (part.indexCount > 0) parts.push_back(part);
        }
    }
    mesh->Changed(std::move(parts));
    return mesh;
}

}  // namespace zy
