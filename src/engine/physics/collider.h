// Shapes that rays, overlaps, triggers and characters meet. A collider follows its object, uneven scale included,
// and counts while it is enabled and its object active. The next query sees any change.
//
//     <BoxCollider Center="0 1 0" Size="2 2 2" IsTrigger="true"/>
//     <CapsuleCollider IsTrigger="true" Seeks="false"/>  a trigger that is only met: see Seeks
//     <SphereCollider Radius="0.5"/>  <CapsuleCollider Radius="0.5" Height="2" Axis="1"/>
//     <MeshCollider/>  takes the mesh that its object draws, unless Mesh names another; MoreMeshes="A; B" go with it
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/shapes.h"

namespace zy {

class Mesh;
class PhysicsBody;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;
    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsTrigger() const { return mIsTrigger; }
    void SetTrigger(bool trigger);
    // Whether a trigger looks, each step, for what it touches. One that does not is still met by rays and by the
    // triggers that do look, and is told of those contacts, but of nothing else: a limb's hit shape, which only shots
    // need to meet and which would otherwise be tested against all that stands near it, the body's other shapes among
    // them, in every step that its bone moves.
    bool Seeks() const { return mSeeks; }
    Vector3 Center() const { return mCenter; }
    void SetCenter(Vector3 center);

    // Current, also while it is switched off.
    Bounds WorldBounds() const;
    // Tests this collider alone.
    bool Raycast(const Ray& ray, float maxDistance, float& distance) const;

    // In the object's own space.
    virtual Bounds LocalBounds() const = 0;

    // What the queries make of it, asked in every step for every moving body.
    enum class Form { BOX, SPHERE, CAPSULE, UPRIGHT_CAPSULE, MESH };
    virtual Form GetForm() const = 0;

protected:
    void ShapeChanged();

    Vector3 mCenter;

private:
    friend class PhysicsBody;

    bool mIsTrigger = false;
    bool mSeeks = true;
    std::unique_ptr<PhysicsBody> mBody;
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& f) override;
    Bounds LocalBounds() const override;
    Form GetForm() const override { return Form::BOX; }
    Vector3 Size() const { return mSize; }
    void SetSize(Vector3 size);

private:
    Vector3 mSize = Vector3::ONE;
};

class SphereCollider : public Collider {
public:
    void Describe(Fields& f) override;
    Bounds LocalBounds() const override;
    Form GetForm() const override { return Form::SPHERE; }
    float Radius() const { return mRadius; }
    void SetRadius(float radius);

private:
    float mRadius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    void Describe(Fields& f) override;
    Bounds LocalBounds() const override;
    Form GetForm() const override { return Form::CAPSULE; }
    float Radius() const { return mRadius; }
    void SetRadius(float radius);
    // From tip to tip.
    float Height() const { return mHeight; }
    void SetHeight(float height);
    // 0, 1 or 2 for x, y or z.
    int Axis() const { return Clamp(mAxis, 0, 2); }
    void SetAxis(int axis);

private:
    float mRadius = 0.5f;
    float mHeight = 2;
    int mAxis = 1;
};

class MeshCollider : public Collider {
public:
    void Describe(Fields& f) override;
    Bounds LocalBounds() const override;
    Form GetForm() const override { return Form::MESH; }
    std::shared_ptr<Mesh> GetMesh() const;
    void SetMesh(std::shared_ptr<Mesh> mesh);
    // Taken as one mesh of all their triangles in this order, so that colliders that hold some of the same ones can
    // share those meshes. The first is GetMesh's.
    std::vector<std::shared_ptr<Mesh>> GetMeshes() const;
    void SetMeshes(std::vector<std::shared_ptr<Mesh>> meshes);

private:
    std::shared_ptr<Mesh> mMesh;
    std::vector<std::shared_ptr<Mesh>> mMore;  // after mMesh
};

}  // namespace zy
