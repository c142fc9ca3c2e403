#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "base/numbers.h"
#include "drive/ray_meets.h"
#include "engine/core/object.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace zy {

// One face of a body as it is drawn now, and the paint it is drawn with.
struct Face {
    Vector3 a, b, c;
    const Material* paint;
};

// Its mesh's vertices where they are drawn now: a skinned one's by their bones, the rest (and a plain mesh) by its
// owner.
inline std::vector<Vector3> PlacedVertices(MeshRenderer& renderer) {
    const Mesh& mesh = *renderer.mesh;
    auto* skin = dynamic_cast<SkinnedMeshRenderer*>(&renderer);
    const int bones = skin ? Count(skin->Bones()) : 0;
    std::vector<Vector3> placed(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& vertex = mesh.vertices[i];
        placed[i] = vertex.bone < bones ? skin->BoneMatrix(vertex.bone).TransformPoint(vertex.position)
                                        : renderer.Owner().TransformPoint(vertex.position);
    }
    return placed;
}

// Adds its mesh's faces as placed now, each with the paint its part is drawn with (the last one for a part past them),
// those whose paint KEEP takes; nothing without paints.
template <typename Keep>
void AddFaces(MeshRenderer& renderer, std::vector<Face>& faces, Keep keep) {
    const Mesh& mesh = *renderer.mesh;
    const std::vector<Vector3> placed = PlacedVertices(renderer);
    const auto& paints = renderer.GetMaterials();
    if (paints.empty()) return;
    for (const Mesh::Part& part : mesh.Parts()) {
        const Material* paint = paints[std::min<size_t>(part.material, paints.size() - 1)].get();
        if (!keep(paint)) continue;
        for (int i = part.firstIndex; i + 2 < part.firstIndex + part.indexCount; i += 3)
            faces.push_back({placed[mesh.indices[i]], placed[mesh.indices[i + 1]], placed[mesh.indices[i + 2]], paint});
    }
}

// Where a ray from the lens along ALONG (a unit vector) first meets one of the faces turned to the lens, past the
// camera's near plane: the metres along it and that face's paint, or no paint when it meets none.
struct FaceMet {
    float t = INFINITE;
    const Material* paint = nullptr;
};

// Faces that many rays from the lens are cast against, a body's or a crowd's.
class FaceSet {
public:
    explicit FaceSet(std::vector<Face> faces) : mFaces(std::move(faces)), mRuns(mFaces) {
        mTurned.reserve(mFaces.size());
        for (const Face& face : mFaces) mTurned.push_back(Cross(face.b - face.a, face.c - face.a));
    }

    // What the ray from the lens along ALONG meets first; AHEAD is how far along the view each metre of it goes.
    FaceMet Nearest(const Camera& camera, const Vector3& lens, const Vector3& along, float ahead) const {
        FaceMet met;
        mRuns.Along(lens, along, INFINITE, [&](int i) {
            if (Dot(mTurned[i], along) > 0) return;  // seen from behind: culled
            const Face& face = mFaces[i];
            const float t = RayMeetsTriangle(lens, along, face.a, face.b, face.c);
            if (t <= 0 || t >= met.t || t * ahead < camera.nearClipPlane) return;
            met.t = t;
            met.paint = face.paint;
        });
        return met;
    }

private:
    std::vector<Face> mFaces;
    std::vector<Vector3> mTurned;  // each face's normal, unscaled, as the cull works it out
    FaceRuns<Face> mRuns;
};

}  // namespace zy
