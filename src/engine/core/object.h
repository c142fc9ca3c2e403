// A thing in the scene: a name, a pose, ordered children and ordered components.
#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <new>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/core/component.h"
#include "engine/math/matrix.h"

namespace zy {

class ObjectBlock;

enum class Space { Self, World };
enum class Search { ActiveOnly, IncludeInactive };

class alignas(64) Object final : public Referable {
public:
    // An empty, active object: at the scene's root, or at a parent's origin and on its layer.
    static Ref<Object> Create(std::string name, Ref<Object> parent = nullptr);
    ~Object() override;

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    int Layer() const { return mLayer; }
    void SetLayer(int layer);
    void SetLayerInSubtree(int layer);
    // The names from the root down, for messages.
    std::string Path() const;

    bool ActiveSelf() const { return mActiveSelf; }
    bool ActiveInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);
    // Sets the own flag of every object below as well.
    void SetActiveInSubtree(bool active);
    // Its root survives scene loads.
    void MakePersistent();
    bool AwaitsDestruction() const { return mDoomed; }
    // Part of a loaded template: it can be read and copied, and no hook runs on it.
    bool IsTemplate() const { return mIsTemplate; }

    Ref<Object> Parent() const { return mParent; }
    Object& Root();
    // Keeps the world pose. None makes it a root.
    void SetParent(Ref<Object> parent);
    // Keeps the local pose.
    void SetParentKeepingLocal(Ref<Object> parent);
    // At the parent's origin, unturned, with the local scale kept.
    void AttachTo(Object& parent);
    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    Object& Child(int index) const;
    // A snapshot, safe to walk while children come and go.
    std::vector<Ref<Object>> Children() const;
    // By a path like "a/b/c" or "../b"; sees inactive children. None when missing.
    Ref<Object> Find(std::string_view path) const;
    // The first of that name at any depth, self included.
    Ref<Object> FindDescendant(std::string_view name) const;
    // True for itself too.
    bool IsInside(const Object& ancestor) const;

    Vector3 LocalPosition() const { return mLocalPosition; }
    Quaternion LocalRotation() const { return mLocalRotation; }
    Vector3 LocalEulerAngles() const { return mLocalRotation.EulerAngles(); }
    Vector3 LocalScale() const { return mLocalScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    void SetLocalScale(Vector3 scale);
    void SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale);

    Vector3 Position() const { return LocalToWorld().Position(); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    // Exact unless a turned object lies under an unevenly scaled one.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPose(Vector3 position, Quaternion rotation);

    Vector3 Forward() const { return Rotation() * Vector3::FORWARD; }
    Vector3 Right() const { return Rotation() * Vector3::RIGHT; }
    Vector3 Up() const { return Rotation() * Vector3::UP; }
    // A zero direction, or its own position as the target, leaves the rotation alone.
    void SetForward(Vector3 direction, Vector3 up = Vector3::UP);
    void LookAt(Vector3 target, Vector3 up = Vector3::UP) { SetForward(target - Position(), up); }
    void Translate(Vector3 offset, Space space = Space::Self);
    void Rotate(Vector3 degrees, Space space = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().TransformPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().TransformPoint(world); }
    // Directions are turned but not scaled.
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Rotation().Inverse() * world; }

    // Grows whenever the world pose may have changed, so that a cache can tell that it is stale.
    unsigned PoseVersion() const;
    // While watched, an object whose world pose changes after it was last read, or whose layer changes, is listed for
    // TakeMovedObjects.
    void WatchPose(bool watch) { mPoseWatchers += watch ? 1 : -1; }
    // Changes whenever a component or a child comes or goes anywhere in its subtree, or an object in it is shown or
    // hidden, and is never the same for two objects: what a search below it found holds while this stays the same.
    uint64_t ContentStamp() const { return mContentStamp; }

    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T&>(AddComponent(ComponentTypeOf<T>()));
    }
    Component& AddComponent(const ComponentType& type);

    // Searches go by base class: self first, then depth first.
    template <class T>
    Ref<T> GetComponent() const {
        return static_cast<T*>(FirstComponent(Caster<T>, Reach::Self));
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(FirstComponent(Caster<T>, ReachOf(search)));
    }
    template <class T>
    Ref<T> GetComponentInParents() const {
        return static_cast<T*>(FirstComponent(Caster<T>, Reach::Parents));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Typed<T>(AllComponents(Caster<T>, Reach::Self));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return Typed<T>(AllComponents(Caster<T>, ReachOf(search)));
    }
    // The component of the child at a path; none when either is missing.
    template <class T>
    Ref<T> Find(std::string_view path) const {
        const Ref<Object> child = Find(path);
        return child ? child->GetComponent<T>() : nullptr;
    }
    int ComponentCount() const { return static_cast<int>(mComponents.size()); }
    // For interfaces that are not components: dynamic_cast what this gives.
    Component& ComponentAt(int index) const;

    // Calls the method of that name (see Fields::Method) on each component that has one. No receiver is fine.
    void Call(std::string_view method, const std::any& argument = {});

    // One at a time from the heap, or from a block that holds a whole copied subtree (see ObjectBlock).
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* memory, std::align_val_t alignment);
    static void* operator new(std::size_t size, std::align_val_t alignment, ObjectBlock& block);
    static void operator delete(void* memory, std::align_val_t alignment, ObjectBlock& block);

private:
    friend class Lifecycle;
    friend class ObjectBlock;

    enum class Reach { Self, ActiveChildren, AllChildren, Parents };
    using Cast = void* (*)(Component&);

    template <class T>
    static void* Caster(Component& component) {
        return dynamic_cast<T*>(&component);
    }
    template <class T>
    static std::vector<Ref<T>> Typed(const std::vector<void*>& found) {
        std::vector<Ref<T>> components;
        for (void* component : found) components.emplace_back(static_cast<T*>(component));
        return components;
    }
    static Reach ReachOf(Search search) {
        return search == Search::ActiveOnly ? Reach::ActiveChildren : Reach::AllChildren;
    }

    Object() = default;
    void* FirstComponent(Cast cast, Reach reach) const;
    std::vector<void*> AllComponents(Cast cast, Reach reach) const;
    void PoseChanged();
    void UpdateWorldPose() const;
    // Gives it and each object above it a new content stamp.
    void ContentChanged();
    static uint64_t NewContentStamp();

    // A big crowd poses and places thousands of objects a step. With the object starting a cache line, what posing a
    // bone reads and writes lies in the first one, how it hangs in the tree and its world turn in the second, and its
    // world matrix fills the third.
    Vector3 mLocalPosition;
    Quaternion mLocalRotation;
    Vector3 mLocalScale = Vector3::ONE;
    mutable bool mPoseStale = true;
    // False while every child's world pose is stale, so that a change need not look at them.
    mutable bool mFreshBelow = false;
    int mPoseWatchers = 0;

    Object* mParent = nullptr;
    std::vector<std::unique_ptr<Object>> mChildren;
    mutable Quaternion mWorldRotation;
    mutable unsigned mPoseVersion = 0;
    int mLayer = 0;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = false;
    bool mPersistent = false;
    bool mIsTemplate = false;
    bool mDoomed = false;
    bool mDying = false;

    alignas(64) mutable Matrix4 mLocalToWorld;

    std::vector<std::unique_ptr<Component>> mComponents;
    uint64_t mContentStamp = NewContentStamp();
    std::string mName;
    std::string mTag = "Untagged";
};

// Room for the objects of one copied subtree, side by side in the order that a depth-first walk meets them, so that
// posing a body's bones one after another reads memory in a row. The memory goes when the last of them is deleted,
// wherever it has moved to by then.
class ObjectBlock {
public:
    explicit ObjectBlock(int count);
    ObjectBlock(const ObjectBlock&) = delete;
    ObjectBlock& operator=(const ObjectBlock&) = delete;
    ~ObjectBlock();
    // A new object in the next free place; from the heap once the block is full.
    std::unique_ptr<Object> New();
    // How many objects a subtree has, itself included.
    static int CountIn(const Object& root);
    // The memory that blocks hold now, in bytes.
    static size_t HeldBytes();

private:
    friend class Object;

    std::byte* mStart = nullptr;
    std::byte* mNext = nullptr;
    std::byte* mEnd = nullptr;
    void* mBlock = nullptr;  // its record
};

// Copies a template or a live object, as "<name>(Clone)". References inside the subtree lead to the copy.
// Without a pose the copy keeps the stored local one.
Ref<Object> Instantiate(const Object& source);
Ref<Object> Instantiate(const Object& source, Vector3 position, Quaternion rotation = {});
Ref<Object> Instantiate(const Object& source, Object& parent);
// The same for the template at a resource path. A missing one is logged and gives none.
Ref<Object> Instantiate(std::string_view path);
Ref<Object> Instantiate(std::string_view path, Vector3 position, Quaternion rotation = {});
Ref<Object> Instantiate(std::string_view path, Object& parent);

// At the end of the frame, or of the frame in which the delay (game seconds) ends. An empty Ref is fine.
void Destroy(Ref<Object> object, float delay = 0);
void Destroy(Ref<Component> component, float delay = 0);
// At once, even from the thing's own handler: its memory lasts until the end of the frame.
void DestroyNow(Ref<Object> object);
void DestroyNow(Ref<Component> component);

// The watched objects that moved or changed layer since the last call. Physics keeps its world current with this.
std::vector<Ref<Object>> TakeMovedObjects();

}  // namespace zy
