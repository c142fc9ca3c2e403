// What one camera sees, culled and in drawing order. Making it needs no graphics card.
#pragma once

#include <array>
#include <vector>

#include "engine/assets/values.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace zy {

struct View {
    explicit View(const Camera& camera);
    View(Vector3 eye, Quaternion rotation, const Matrix4& projection, bool orthographic);

    bool Sees(const Bounds& bounds) const;
    // Whether it could show with its corners pushed across the picture by up to `pushed` on each axis, in shares of the
    // picture's half width and half height.
    bool Sees(const Bounds& bounds, Vector2 pushed) const;
    float Depth(Vector3 point) const { return Dot(point - eye, forward); }
    Vector3 ToEye(Vector3 point) const { return orthographic ? -forward : (eye - point).Normalized(); }

    Vector3 eye, right, up, forward;
    Matrix4 viewProjection;
    bool orthographic;
    float focus = 0;  // the camera's focus distance
    float pixelsAtOneMetre = 0;  // how many pixels high a metre is drawn one metre ahead, or 0 when not known
    float halfHeightAtOneMetre = 0;  // half the height the picture shows one metre ahead, or 0 when not known

private:
    std::array<Vector4, 6> mPlanes;
};

struct DrawItem {
    Renderer* renderer;
    std::shared_ptr<const Material> material;
    const Mesh* mesh;  // none for generated geometry
    const Mesh::Part* part;
    Bounds bounds;
    int queue;
    float distance;
};

class DrawList {
public:
    explicit DrawList(const View& view) : mView(view) {}
    // Everything that the camera sees.
    static DrawList Of(const Camera& camera);

    // Drops it when it is out of view, or when the renderer has no such material.
    void Add(Renderer& renderer, const Mesh* mesh, const Mesh::Part* part, const Bounds& bounds);

    const View& GetView() const { return mView; }
    const std::vector<DrawItem>& Items() const { return mItems; }

private:
    void Sort();

    View mView;
    float mCullDistance = 0;
    std::vector<DrawItem> mItems;
};

}  // namespace zy
