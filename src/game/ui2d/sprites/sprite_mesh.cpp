/*
 * Turns lists of sprites into one mesh per batch, with a part and a material for each group, and
 * sets up an orthographic camera for a single layer. The batches differ in how they group:
 * SpriteMesh gathers by sprite layer and material on LateUpdate, while UIMesh merges only
 * neighbours when DoLateUpdate is called. Both hand their groups to Build, which refills the mesh
 * from scratch. Initialize has to run first on camera and batches alike, since the other steps use
 * the components it adds.
 */
#include "game/ui2d/sprites/sprite_mesh.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace zy::ui2d {
namespace {

// Taken off the top and the bottom of the viewport, in world units.
constexpr float VIEWPORT_TRIM = 4;

void AddQuad(Mesh& mesh, CvSprite& sprite) {
    // The indices go in before the vertices, so the vertex count is still the quad's base: with 4
    // vertices present, corner 2 becomes index 6.
    for (const int corner : CvSprite::Triangles) mesh.indices.push_back(Count(mesh.vertices) + corner);
    const Corners& corners = sprite.Vertices();
    const Corners& uv = sprite.UV();
    for (int k = 0; k < Count(corners); k++) mesh.vertices.emplace_back(ToVector3(corners[k]), uv[k], sprite.Color);
}

}  // namespace

void ResetPose(Object& object) {
    object.SetPose(Vector3::ZERO, {});
    object.SetLocalScale(Vector3::ONE);
}

void SpriteCamera::Initialize(int layer) {
    ResetPose(Owner());
    m_Camera = Owner().AddComponent<Camera>();
    m_Camera->clearFlags = ClearFlags::Nothing;
    // The near plane lies behind the camera, so that sprites in the camera's own plane fall
    // between the two planes.
    m_Camera->nearClipPlane = -1;
    m_Camera->farClipPlane = 1;
    m_Camera->orthographic = true;
    m_Camera->orthographicSize = 1;
    m_Camera->fixedAspect = 1;
    // The mask keeps the layer within 0 to 31; 33 would select layer 1.
    m_Camera->cullingMask = MaskOf(layer & 31);
}

void SpriteCamera::SetClear(bool clear) { m_Camera->clearFlags = clear ? ClearFlags::SolidColor : ClearFlags::Nothing; }

void SpriteCamera::SetDepth(float depth) { m_Camera->depth = depth; }

// The height divides the aspect and must not be zero. A height of 600 gives an orthographic size
// of 300 - 4 = 296.
void SpriteCamera::SetViewport(const Rect& range) {
    Owner().SetPosition(ToVector3(range.Center()));
    m_Camera->fixedAspect = range.width / range.height;
    m_Camera->orthographicSize = range.height / 2 - VIEWPORT_TRIM;
    m_Range = range;
}

// Scales by the screen's size into the last range set: with a range of {0, 0, 800, 600} on a 1600
// by 1200 screen, (400, 300) becomes (200, 150).
Vector2 SpriteCamera::ScreenToWorld(Vector2 point) const {
    return {m_Range.x + m_Range.width * point.x / Screen::Width(),
            m_Range.y + m_Range.height * point.y / Screen::Height()};
}

// Matches by address and erases one entry, so a sprite added twice stays in once. The others keep
// their order, and an unknown sprite changes nothing.
void SpriteBatch::Remove(const CvSprite& sprite) {
    const auto found = std::find_if(m_Sprites.begin(), m_Sprites.end(), [&](auto& s) { return s.get() == &sprite; });
    if (found != m_Sprites.end()) m_Sprites.erase(found);
}

void SpriteBatch::CreateRenderer(int layer) {
    ResetPose(Owner());
    Owner().SetLayer(layer);
    m_MeshRenderer = Owner().AddComponent<MeshRenderer>();
    m_MeshRenderer->castShadows = false;
    m_MeshRenderer->mesh = std::make_shared<Mesh>();
}

void SpriteBatch::Build(const std::vector<Group>& groups) {
    Mesh& mesh = *m_MeshRenderer->mesh;
    mesh.Clear();
    std::vector<Mesh::Part> parts;
    Renderer::Materials materials;
    for (const Group& group : groups) {
        const int firstIndex = Count(mesh.indices);
        for (CvSprite* sprite : group.sprites) AddQuad(mesh, *sprite);
        // The part's material number is the count before the push below, which keeps parts and
        // materials in step.
        parts.push_back({Count(materials), firstIndex, Count(mesh.indices) - firstIndex});
        materials.push_back(group.material);
    }
    if (!parts.empty()) mesh.Changed(std::move(parts));
    m_MeshRenderer->SetMaterials(std::move(materials));
}

void SpriteMesh::Initialize(int layer, int max_sprite_layer) {
    CreateRenderer(layer);
    m_MaxSpriteLayer = max_sprite_layer;
}

void SpriteMesh::LateUpdate() {
    std::vector<Group> groups;
    for (int layer = 0; layer < m_MaxSpriteLayer; layer++) {
        // The search for a material starts at this layer's first group. Reusing a group of a lower
        // layer would draw the sprite too early.
        const int firstOfLayer = Count(groups);
        for (const auto& sprite : m_Sprites) {
            if (sprite->Layer() != layer || !sprite->LoadMateMode) continue;
            const std::shared_ptr<Material> material = sprite->DrawnMaterial();
            if (!material) continue;
            int group = firstOfLayer;
            while (group < Count(groups) && groups[group].material != material) group++;
            if (group == Count(groups)) groups.push_back({material});
            groups[group].sprites.push_back(sprite.get());
        }
    }
    Build(groups);
}

void UIMesh::DoLateUpdate() {
    std::vector<Group> runs;
    for (const auto& sprite : m_Sprites) {
        const std::shared_ptr<Material> material = sprite->DrawnMaterial();
        if (!material) continue;
        // A new run starts whenever the material changes: A, B, A gives three runs, which
        // preserves the list's order.
        if (runs.empty() || runs.back().material != material) runs.push_back({material});
        runs.back().sprites.push_back(sprite.get());
    }
    Build(runs);
}

void UIMesh::Destory() {
    RemoveAll();
    // Clearing the list alone would leave the old mesh on show, as this class rebuilds only on
    // request.
    Build({});
}

}  // namespace zy::ui2d
