// The components that make an object visible. SetEnabled(false) hides one and leaves its object active.
// A <Model> in a template becomes a MeshRenderer, or a SkinnedMeshRenderer when it has bones.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/shapes.h"
#include "engine/render/material.h"

namespace zy {

class Camera;
class DrawList;
class Mesh;
struct View;

class Renderer : public Component {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    // Those that are enabled on active objects, in no order.
    static const std::vector<Renderer*>& Running();

    // This renderer's own copies, made on first use. None when it has no material.
    std::shared_ptr<Material> GetMaterial();
    const Materials& GetMaterials();
    // As they are: a change shows on everything that shares them.
    std::shared_ptr<Material> SharedMaterial() const;
    const Materials& SharedMaterials() const { return mMaterials; }
    // Replaces the first.
    void SetMaterial(std::shared_ptr<Material> material);
    void SetMaterials(Materials materials);

    virtual Bounds WorldBounds() = 0;
    // Adds what it draws.
    virtual void Submit(DrawList& list) = 0;

    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // Within a render queue, lower orders are drawn first, whatever their distance.
    int sortingOrder = 0;
    // Whether scenery stands in the way of the sun.
    bool castShadows = true;
    // When set, no other camera draws it.
    Ref<Camera> onlyCamera;
    // Runs each time a camera is about to draw it.
    std::function<void()> beforeDraw;

private:
    Materials mMaterials;
    Materials mOwned;  // the copies that it made
    int mRunningIndex = -1;
};

class MeshRenderer : public Renderer {
public:
    Bounds WorldBounds() override;
    void Submit(DrawList& list) override;
    void Describe(Fields& f) override;

    std::shared_ptr<Mesh> mesh;
};

// Its mesh follows bones. Until it is given some, it takes the nearest objects of the mesh's bone names.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    // One for each of BoneNames; a missing one is empty.
    const std::vector<Ref<Object>>& Bones();
    const std::vector<std::string>& BoneNames() const;
    void SetBones(std::vector<Ref<Object>> bones);
    // Takes its bones from another skeleton, by name.
    void BindTo(const Object& skeleton);

    Bounds WorldBounds() override;
    void Submit(DrawList& list) override;
    // Where the vertices of that bone go.
    const Matrix4& BoneMatrix(int bone) const;

private:
    bool AnyBoneSeen(const View& view) const;
    bool FillsScreen(int slot) const;

    std::vector<Ref<Object>> mBones;
};

// Makes its triangles anew for each camera, in world space. Neighbours with one material are drawn together.
class GeneratedRenderer : public Renderer {
public:
    virtual void Generate(Mesh& batch, const View& view) const = 0;

    void Submit(DrawList& list) override;
    void Describe(Fields& f) override;
    void OnCreate() override;

    // Chooses the stock material, unless it is given one.
    BlendMode blend = BlendMode::Additive;

protected:
    virtual bool IsEmpty() const = 0;
};

}  // namespace zy
