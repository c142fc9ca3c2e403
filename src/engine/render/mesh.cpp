/*
 * Fills a mesh's vertex and index lists, derives from them what culling and drawing need, and
 * copies them to the card when the mesh is bound. Editing the lists updates nothing by itself:
 * Changed marks the card's copy stale, drops the cached facings and works out parts and boxes
 * anew. The upload then waits for the next Bind, and the facings for the first call that asks for
 * them.
 */
#include "engine/render/mesh.h"

#include "engine/assets/resources.h"
#include "engine/render/gl/objects.h"

namespace zy {
namespace {

// Clamps before the cast, since a float beyond a byte's range has no defined conversion. Adding
// 0.5 rounds to nearest: 0.5 gives 127.5, then 128.
uint8_t Channel(float value) { return value > 0 ? static_cast<uint8_t>(std::min(value, 1.0f) * 255 + 0.5f) : 0; }

std::shared_ptr<Mesh> FindStockMesh(std::string_view path) {
    if (path != "Meshes/Quad") return nullptr;
    const auto corner = [](float u, float v) { return Vertex({u - 0.5f, v - 0.5f, 0}, {u, v}, Color::WHITE); };
    auto quad = std::make_shared<Mesh>();
    quad->AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    quad->Changed();
    return quad;
}

}  // namespace

ZY_ASSET_FINDER(Mesh, FindStockMesh);

Vertex::Vertex(Vector3 position, Vector2 uv, Color color) : position(position), uv(uv) { SetColor(color); }

void Vertex::SetColor(Color value) { color = {Channel(value.r), Channel(value.g), Channel(value.b), Channel(value.a)}; }

void Vertex::SetNormal(Vector3 unit) {
    for (int axis = 0; axis < 3; ++axis) normal[axis] = static_cast<int8_t>(RoundToInt(unit[axis] * 127));
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    Changed();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Taken before the insertion, so indices count from the new corners: with 4 vertices present,
    // the triangles are 4, 5, 6 and 4, 6, 7.
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::AddConvex(std::span<const Vertex> corners) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // A fan round the first corner: five corners give three triangles, fewer than three give none.
    for (uint32_t corner = 2; corner < corners.size(); ++corner)
        indices.insert(indices.end(), {first, first + corner - 1, first + corner});
}

void Mesh::Changed(std::vector<Part> parts) {
    mStale = true;
    mFacings.clear();
    // Taken by value, so a caller may pass this mesh's own Parts() back in.
    mParts = std::move(parts);
    if (mParts.empty() && !indices.empty()) mParts.push_back({0, 0, Count(indices), 0, {}});

    mBounds = {};
    for (Part& part : mParts) {
        // Each part needs at least one index, as its box starts from its first vertex.
        const Vector3 first = vertices.at(indices.at(part.firstIndex)).position;
        part.bounds = {first, first};
        for (int i = 1; i < part.indexCount; ++i)
            part.bounds.Include(vertices.at(indices[part.firstIndex + i]).position);
        if (&part == &mParts.front()) mBounds = part.bounds;
        mBounds.Include(part.bounds);
    }

    mBoneBounds.assign(boneNames.size(), {});
    if (boneNames.empty()) return;
    // Starts each box at one of its bone's own vertices, so the second pass never stretches it
    // from the origin. A bone index beyond the names throws here.
    for (const Vertex& vertex : vertices) mBoneBounds.at(vertex.bone) = {vertex.position, vertex.position};
    for (const Vertex& vertex : vertices) mBoneBounds[vertex.bone].Include(vertex.position);
}

std::vector<Vector3> Mesh::Positions() const {
    std::vector<Vector3> positions;
    positions.reserve(vertices.size());
    for (const Vertex& vertex : vertices) positions.push_back(vertex.position);
    return positions;
}

const std::vector<Mesh::Facing>& Mesh::Facings() const {
    if (!mFacings.empty() || indices.empty()) return mFacings;
    mFacings.reserve(indices.size() / 3);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex& a = vertices[indices[i]];
        const Vertex& b = vertices[indices[i + 1]];
        const Vertex& c = vertices[indices[i + 2]];
        const Vector3 normal = Cross(b.position - a.position, c.position - a.position);
        const float length = normal.Length();
        const bool oneBone = a.bone == b.bone && a.bone == c.bone;
        mFacings.push_back({length > 0 ? normal / length : normal, oneBone && length > 0 ? a.bone : -1, a.position});
    }
    return mFacings;
}

void Mesh::Bind() const {
    if (!mBuffers) mBuffers = std::make_shared<gl::MeshBuffers>();
    mBuffers->Bind();
    // Its own first: the upload fills what is bound.
    if (std::exchange(mBuffers->someBound, false)) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mBuffers->indices);
    if (std::exchange(mStale, false)) mBuffers->Upload(*this);
}

void Mesh::BindWith(std::span<const uint32_t> some) const {
    Bind();
    // Must follow Bind, which may upload the mesh's own indices and would otherwise bind over
    // these.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mBuffers->some);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(some.size_bytes()), some.data(), GL_STREAM_DRAW);
    mBuffers->someBound = true;
}

}  // namespace zy
