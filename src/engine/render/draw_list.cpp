#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace zy {
namespace {

void DrawFarEndsLast(std::vector<DrawItem>& items, const View& view, const Shader* replacement);

}  // namespace

View::View(const Camera& camera)
    : View(camera.Owner().Position(), camera.Owner().Rotation(), camera.ProjectionMatrix(), camera.orthographic) {
    focus = camera.focusDistance;
    if (!camera.orthographic) {
        pixelsAtOneMetre = camera.ProjectionMatrix()(1, 1) * static_cast<float>(camera.PixelHeight()) / 2;
        halfHeightAtOneMetre = 1 / camera.ProjectionMatrix()(1, 1);
    }
}

View::View(Vector3 eye, Quaternion rotation, const Matrix4& projection, bool orthographic)
    : eye(eye),
      right(rotation * Vector3::RIGHT),
      up(rotation * Vector3::UP),
      forward(rotation * Vector3::FORWARD),
      viewProjection(projection * Matrix4::Compose(eye, rotation).Inverse()),
      orthographic(orthographic) {
    const auto row = [this](int index) {
        return Vector4{viewProjection(index, 0), viewProjection(index, 1), viewProjection(index, 2),
                       viewProjection(index, 3)};
    };
    for (int axis = 0; axis < 3; ++axis) {
        mPlanes[axis * 2] = row(3) + row(axis);
        mPlanes[axis * 2 + 1] = row(3) - row(axis);
    }
}

bool View::Sees(const Bounds& bounds) const {
    return std::all_of(mPlanes.begin(), mPlanes.end(), [&](const Vector4& plane) {
        const Vector3 furthestIn{plane.x > 0 ? bounds.max.x : bounds.min.x, plane.y > 0 ? bounds.max.y : bounds.min.y,
                                 plane.z > 0 ? bounds.max.z : bounds.min.z};
        return Dot(plane.XYZ(), furthestIn) + plane.w >= 0;
    });
}

// A corner pushed by up to p times its w across an axis can lie within x >= -w when x + w + p * |w| >= 0: on the inner
// side of one of the planes x + (1 + p) w and x + (1 - p) w, whichever w's sign. The depth is not pushed.
bool View::Sees(const Bounds& bounds, Vector2 pushed) const {
    const auto within = [&](const Vector4& plane) {
        const Vector3 furthestIn{plane.x > 0 ? bounds.max.x : bounds.min.x, plane.y > 0 ? bounds.max.y : bounds.min.y,
                                 plane.z > 0 ? bounds.max.z : bounds.min.z};
        return Dot(plane.XYZ(), furthestIn) + plane.w >= 0;
    };
    const auto row = [this](int index) {
        return Vector4{viewProjection(index, 0), viewProjection(index, 1), viewProjection(index, 2),
                       viewProjection(index, 3)};
    };
    const Vector4 w = row(3);
    for (int axis = 0; axis < 2; ++axis) {
        const float push = axis == 0 ? pushed.x : pushed.y;
        for (const float side : {1.0f, -1.0f}) {
            const Vector4 across = row(axis) * side;
            if (!within(across + w * (1 + push)) && !within(across + w * (1 - push))) return false;
        }
    }
    return within(mPlanes[4]) && within(mPlanes[5]);
}

DrawList DrawList::Of(const Camera& camera) {
    DrawList list{View(camera)};
    // By index: a hook may switch renderers on or off.
    const std::vector<Renderer*>& running = Renderer::Running();
    for (size_t i = 0; i < running.size(); ++i) {
        Renderer& renderer = *running[i];
        const int layer = renderer.Owner().Layer();
        if (!camera.cullingMask.Has(layer) || !camera.SharesStageWith(renderer.Owner())) continue;
        if (renderer.onlyCamera.Identity() && renderer.onlyCamera != &camera) continue;
        list.mCullDistance = camera.layerCullDistances[layer];
        const size_t before = list.mItems.size();
        renderer.Submit(list);
        if (list.mItems.size() > before && renderer.beforeDraw) Engine::Guarded(&renderer, renderer.beforeDraw);
    }
    if (const std::shared_ptr<Shader>& replacement = camera.replacementShader) {
        std::erase_if(list.mItems, [&](const DrawItem& item) {
            return item.material->GetShader()->renderType != replacement->renderType;
        });
    }
    list.Sort();
    DrawFarEndsLast(list.mItems, list.mView, camera.replacementShader.get());
    return list;
}

void DrawList::Add(Renderer& renderer, const Mesh* mesh, const Mesh::Part* part, const Bounds& bounds) {
    const int slot = part ? part->material : 0;
    const Renderer::Materials& materials = renderer.SharedMaterials();
    if (!HasIndex(materials, slot) || !materials[slot]) return;
    const std::shared_ptr<Material>& material = materials[slot];
    const bool tooFar = mCullDistance > 0 && Distance(bounds.ClosestPoint(mView.eye), mView.eye) > mCullDistance;
    if ((tooFar || !mView.Sees(bounds)) && !material->GetShader()->fillsScreen) return;
    mItems.push_back(
        {&renderer, material, mesh, part, bounds, material->GetRenderQueue(), mView.Depth(bounds.Center())});
}

namespace {

// After the world's effects, before what is laid over the picture.
constexpr int OVER_THE_EFFECTS = 3999;
// How far beyond the middle of what the camera follows its own paints reach: a soldier who gives way is nearer too.
constexpr float FOCUS_DEPTH = 1;

// See-through bodies and the props that fade before the lens are drawn in this queue, before the effects.
constexpr int SEE_THROUGH_BODIES = 2900;
// Paint laid on the floor comes before them.
constexpr int ON_THE_FLOOR = 2800;
// Paint no thicker than this, in metres, lies flat.
constexpr float FLAT = 0.01f;
// And it lies on a floor while its face is turned up by no more than this from straight up (the cosine).
constexpr float FLOOR_SLOPE = 0.7f;

// Paint laid flat on a floor, as a ring's floor or a stain is, lies under everything that stands on it. Seen from
// above, everything on a ray from the lens that stands over it comes before it along the ray, so it can be drawn
// before them all: a see-through body standing on it, drawn before the effects and laying its depth, hid the paint
// in its shape, the bare floor showing through the body.
bool LiesFlatUnder(const DrawItem& item, const View& view) {
    if (!item.mesh || !item.part || !item.renderer || !item.mesh->boneNames.empty()) return false;
    const Matrix4& placement = item.renderer->Owner().LocalToWorld();
    const Vector3 half = item.part->bounds.Extents();
    if (half.y * placement.Column(1).Length() * 2 > FLAT) return false;
    Vector3 up = Cross(placement.Column(2), placement.Column(0)).Normalized();
    if (up.y < 0) up = -up;
    if (up.y < FLOOR_SLOPE) return false;
    const Vector3 middle = placement.TransformPoint(item.part->bounds.Center());
    return view.orthographic ? Dot(view.forward, up) < 0 : Dot(view.eye - middle, up) > 0;
}

// A see-through body nearer the lens than what the camera follows, such as a body in the camera's way or the soldier
// himself giving way to the lens, lies faintly over much of the picture. Drawn in its own queue, before the effects,
// its depth would hide every ring, beam and smoke behind it: it is drawn after them, and over them. Further off it
// keeps its queue, so that what flies in front of it stays in front.
int QueueOf(const DrawItem& item, const View& view) {
    const Shader& shader = *item.material->GetShader();
    const bool beforeTheEffects = item.queue >= RenderQueue::TRANSPARENT && item.queue < OVER_THE_EFFECTS;
    if (!beforeTheEffects) return item.queue;
    const bool paint = shader.blend != BlendMode::Opaque && !shader.depthWrite;
    if (paint) return item.queue >= SEE_THROUGH_BODIES && LiesFlatUnder(item, view) ? ON_THE_FLOOR : item.queue;
    const bool seeThroughBody = shader.blend == BlendMode::Alpha && shader.depthWrite;
    const bool givesWay = view.focus > 0 && item.distance < view.focus + FOCUS_DEPTH;
    return seeThroughBody && givesWay ? OVER_THE_EFFECTS : item.queue;
}

// Whether the thing makes the same picture drawn before or after its neighbours: it is solid, and it and its outline
// neither blend nor leave the depth alone. A camera's replacement shader is what counts where it has one.
bool IsOrderFree(const DrawItem& item, const Shader* replacement) {
    const Shader& shader = (replacement ? *replacement : *item.material->GetShader()).Affordable();
    const auto solid = [](const Shader& each) {
        return each.blend == BlendMode::Opaque && each.depthTest && each.depthWrite;
    };
    return item.queue < RenderQueue::TRANSPARENT && solid(shader) && (!shader.outline || solid(*shader.outline));
}

// The middle of the ground, or of a large piece of scenery, lies among the bodies that stand on it, and drawn by its
// middle it would be shaded under each body drawn after it. So wherever things that make the same picture in any order
// follow one another, they go by their far ends: what stands on the ground comes first and hides its part of it.
void DrawFarEndsLast(std::vector<DrawItem>& items, const View& view, const Shader* replacement) {
    const auto farEnd = [&](const DrawItem& item) {
        const Vector3 extents = item.bounds.Extents();
        const Vector3 along = view.forward;
        return view.Depth(item.bounds.Center()) + std::abs(along.x) * extents.x + std::abs(along.y) * extents.y +
               std::abs(along.z) * extents.z;
    };
    const auto orderFree = [&](const DrawItem& item) { return IsOrderFree(item, replacement); };
    for (auto first = items.begin(); first != items.end();) {
        if (!orderFree(*first)) {
            ++first;
            continue;
        }
        const auto last = std::find_if_not(first, items.end(), orderFree);
        std::stable_sort(first, last, [&](const DrawItem& a, const DrawItem& b) { return farEnd(a) < farEnd(b); });
        first = last;
    }
}

}  // namespace

void DrawList::Sort() {
    for (DrawItem& item : mItems) item.queue = QueueOf(item, mView);
    // Solid things go near to far, so that what is hidden is not shaded. Light looks much the same in any order, so it
    // is left together by material.
    const auto key = [](const DrawItem& item) {
        const bool additive = item.material->GetShader()->blend == BlendMode::Additive;
        const float distance = additive                                ? (item.mesh ? 0 : 1)
                               : item.queue < RenderQueue::TRANSPARENT ? item.distance
                                                                       : -item.distance;
        return std::tuple(item.queue, item.renderer->sortingOrder, additive, distance);
    };
    std::stable_sort(mItems.begin(), mItems.end(),
                     [&](const DrawItem& a, const DrawItem& b) { return key(a) < key(b); });
}

}  // namespace zy
