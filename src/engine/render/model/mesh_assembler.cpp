#include "engine/render/model/mesh_assembler.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/render/noise.h"

namespace zy {
namespace {

// Smooth shading stops at edges sharper than this (a cosine).
constexpr float CREASE = 0.4f;
constexpr float BEVEL_GAIN = 1.22f;
constexpr float BEVEL_LIFT = 0.05f;
constexpr float MOTTLING = 0.12f;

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
    for (const auto& [material, piece] : mPieces) {
        if (piece.indices.empty()) continue;
        const uint32_t base = mesh->vertices.size();
        mesh->vertices.insert(mesh->vertices.end(), piece.vertices.begin(), piece.vertices.end());
        if (cellSize <= 0) {
            Mesh::Part part{material, Count(mesh->indices), Count(piece.indices), 0, {}};
            for (uint32_t index : piece.indices) mesh->indices.push_back(index + base);
            for (const Placed& solid : piece.solids) part.patterns |= solid.patterns;
            parts.push_back(part);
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
                for (int i = solid->firstIndex; i < solid->firstIndex + solid->indexCount; ++i)
                    mesh->indices.push_back(piece.indices[i] + base);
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
