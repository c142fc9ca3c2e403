/*
 * Edits and searches the object tree, and leaves ownership, hooks and memory to Lifecycle.
 * Showing, hiding or adding a component writes the new state and stamps first and settles last, so
 * that hooks meet a finished change. Instantiation keeps the same order: copy, name, pose if one
 * is given, then settle. Since hooks can destroy what is being worked on, walks that may run them
 * go over snapshots of Refs.
 */
#include "engine/core/object.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/lifecycle.h"

namespace zy {
namespace {

Object& CopyAsClone(const Object& source, Object* parent) {
    Object& copy = Lifecycle::Get().Copy(source, parent);
    copy.SetName(source.Name() + "(Clone)");
    return copy;
}

// The Ref is taken before settling, because a hook that runs there may destroy the copy; the
// caller then gets a Ref that tells so.
Ref<Object> Activated(Object& copy) {
    Ref<Object> result = copy;
    Lifecycle::Get().Settle(copy);
    return result;
}

}  // namespace

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    return Lifecycle::Get().Create(std::move(name), parent.Get());
}

Object::~Object() = default;

void Object::SetLayer(int layer) {
    // Throws before anything is written. SetLayerInSubtree sets its own object first, so a bad
    // layer leaves the whole subtree as it was.
    if (layer < 0 || layer > 31) throw std::out_of_range("there is no layer " + std::to_string(layer));
    if (layer != mLayer && mPoseWatchers > 0) Lifecycle::Get().moved.emplace_back(this);
    mLayer = layer;
}

void Object::SetLayerInSubtree(int layer) {
    SetLayer(layer);
    for (const auto& child : mChildren) child->SetLayerInSubtree(layer);
}

std::string Object::Path() const { return mParent ? mParent->Path() + "/" + mName : mName; }

uint64_t Object::NewContentStamp() {
    // The first stamp given is 1, so a cache can use 0 for "nothing searched yet".
    static uint64_t last = 0;
    return ++last;
}

void Object::ContentChanged() {
    const uint64_t stamp = NewContentStamp();
    // Goes up to the root because a search from any object above covers this one too. A change in
    // c of a/b/c restamps c, b and a, but not their other children.
    for (Object* object = this; object; object = object->mParent) object->mContentStamp = stamp;
}

void Object::SetActive(bool active) {
    if (active == mActiveSelf || IsDestroyed()) return;
    mActiveSelf = active;
    ContentChanged();
    Lifecycle::Get().Settle(*this);
}

void Object::SetActiveInSubtree(bool active) {
    // Hiding starts at the top and showing ends there. Below a hidden top the children's flags
    // change without changing what is active in the scene, so the subtree switches in one go
    // rather than level by level.
    if (!active) SetActive(false);
    for (const Ref<Object>& child : Children()) {
        if (child) child->SetActiveInSubtree(active);
    }
    if (active) SetActive(true);
}

void Object::MakePersistent() { Root().mPersistent = true; }

Object& Object::Root() { return mParent ? mParent->Root() : *this; }

void Object::SetParentKeepingLocal(Ref<Object> parent) { Lifecycle::Get().Reparent(*this, parent.Get()); }

void Object::AttachTo(Object& parent) {
    SetLocalPose(Vector3::ZERO, Quaternion::IDENTITY, mLocalScale);
    SetParentKeepingLocal(parent);
}

Object& Object::Child(int index) const { return *At(mChildren, index); }

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    children.reserve(mChildren.size());
    for (const auto& child : mChildren) children.emplace_back(*child);
    return children;
}

// Takes one name off the path per call, and an empty rest means arrival, so "a/" finds the same as
// "a". Names may repeat: if the first child "a" has no "b", "a/b" goes on to the next child "a".
Ref<Object> Object::Find(std::string_view path) const {
    if (path.empty()) return const_cast<Object*>(this);
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // Without the test for npos, slash + 1 would wrap to 0 and the rest would be the whole path
    // again.
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (first == ".") return Find(rest);
    if (first == "..") return mParent ? mParent->Find(rest) : nullptr;
    for (const auto& child : mChildren) {
        if (child->mName != first) continue;
        if (Ref<Object> found = child->Find(rest)) return found;
    }
    return nullptr;
}

Ref<Object> Object::FindDescendant(std::string_view name) const {
    if (mName == name) return const_cast<Object*>(this);
    for (const auto& child : mChildren) {
        if (Ref<Object> found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (mParent && mParent->IsInside(ancestor));
}

Component& Object::AddComponent(const ComponentType& type) {
    Component& component = *mComponents.emplace_back(type.create());
    // Owner and type are filled in before settling, which may run the component's hooks.
    component.mOwner = this;
    component.mType = &type;
    ContentChanged();
    Lifecycle::Get().Settle(component);
    return component;
}

Component& Object::ComponentAt(int index) const { return *At(mComponents, index); }

// The void pointer comes from a T*, so it may only be cast back to that same T. The starting
// object's own flag is not tested, and the way up through the parents ignores flags altogether.
void* Object::FirstComponent(Cast cast, Reach reach) const {
    for (const auto& component : mComponents) {
        if (void* found = cast(*component)) return found;
    }
    if (reach == Reach::Self) return nullptr;
    if (reach == Reach::Parents) return mParent ? mParent->FirstComponent(cast, reach) : nullptr;
    for (const auto& child : mChildren) {
        // A hidden child is skipped with all that lies below it, even objects whose own flag is
        // on.
        if (reach == Reach::ActiveChildren && !child->mActiveSelf) continue;
        if (void* found = child->FirstComponent(cast, reach)) return found;
    }
    return nullptr;
}

std::vector<void*> Object::AllComponents(Cast cast, Reach reach) const {
    std::vector<void*> all;
    // The lambda is handed itself as an argument, since it cannot name itself while being defined.
    // Callers pass Self or one of the two child reaches; the way up is for FirstComponent.
    const auto collect = [&](const auto& self, const Object& object) -> void {
        for (const auto& component : object.mComponents) {
            if (void* found = cast(*component)) all.push_back(found);
        }
        if (reach == Reach::Self) return;
        for (const auto& child : object.mChildren) {
            if (reach == Reach::AllChildren || child->mActiveSelf) self(self, *child);
        }
    };
    collect(collect, *this);
    return all;
}

void Object::Call(std::string_view method, const std::any& argument) {
    // Works on a snapshot: a component that an earlier receiver destroyed is skipped, and one
    // added meanwhile is not called.
    for (const Ref<Component>& component : GetComponents<Component>()) {
        if (!component) continue;
        Fields call(method, argument);
        Engine::Guarded(component.Get(), [&] { component->Describe(call); });
    }
}

Ref<Object> Instantiate(const Object& source) { return Activated(CopyAsClone(source, nullptr)); }

Ref<Object> Instantiate(const Object& source, Vector3 position, Quaternion rotation) {
    Object& copy = CopyAsClone(source, nullptr);
    // The copy is a root here, so its world pose is its local one. It is placed before settling,
    // so that hooks already see the final pose.
    copy.SetPose(position, rotation);
    return Activated(copy);
}

Ref<Object> Instantiate(const Object& source, Object& parent) { return Activated(CopyAsClone(source, &parent)); }

Ref<Object> Instantiate(std::string_view path) {
    const Ref<Object> source = Resources::LoadTemplate(path);
    return source ? Instantiate(*source) : nullptr;
}

Ref<Object> Instantiate(std::string_view path, Vector3 position, Quaternion rotation) {
    const Ref<Object> source = Resources::LoadTemplate(path);
    return source ? Instantiate(*source, position, rotation) : nullptr;
}

Ref<Object> Instantiate(std::string_view path, Object& parent) {
    const Ref<Object> source = Resources::LoadTemplate(path);
    return source ? Instantiate(*source, parent) : nullptr;
}

void Destroy(Ref<Object> object, float delay) {
    if (object) Lifecycle::Get().DestroyLater(*object, delay);
}

void Destroy(Ref<Component> component, float delay) {
    if (component) Lifecycle::Get().DestroyLater(*component, delay);
}

void DestroyNow(Ref<Object> object) {
    if (object) Lifecycle::Get().DestroyNow(*object);
}

void DestroyNow(Ref<Component> component) {
    if (component) Lifecycle::Get().DestroyNow(*component);
}

}  // namespace zy
