/*
 * Owns the objects and decides when each component hook runs. A change of activity first sets the
 * flags of a whole subtree, then settles each component, which runs its hooks and queues it for
 * Start and for the update lists. Those lists change only in MergeNewcomers, before a walk.
 * Destruction runs the last hooks, expires the references and moves the memory to mGraveyard,
 * which RunDestruction empties. Any hook may create, move or destroy objects, so the code works on
 * snapshots of Refs and checks them again after each call.
 */
#include "engine/core/lifecycle.h"

#include <algorithm>

#include "base/log.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"

namespace zy {
namespace {

void RunHook(Component& component, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        LogHandlerError(&component, error);
    }
}

template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T& thing) {
    // Searches from the back, and the thing must be in the list. A reverse iterator's base() is
    // one past its element, so std::next(found).base() is the element itself: for the last of
    // three that is index 2.
    const auto found = std::find_if(owners.rbegin(), owners.rend(), [&](auto& owner) { return owner.get() == &thing; });
    std::unique_ptr<T> extracted = std::move(*found);
    owners.erase(std::next(found).base());
    return extracted;
}

// Both refs must be live, so callers remove the null ones first.
bool UpdatesEarlier(const Ref<Component>& a, const Ref<Component>& b) {
    return a->Type().updateOrder < b->Type().updateOrder;
}

}  // namespace

void LogHandlerError(const Component* component, const std::exception& error) {
    if (component) {
        LogError("{} on {}: {}", component->Type().Name(), component->Owner().Path(), error.what());
    } else {
        LogError(error.what());
    }
}

// Never destroyed: single instances may still hold objects while the program exits.
Lifecycle& Lifecycle::Get() {
    static Lifecycle& lifecycle = *new Lifecycle;
    return lifecycle;
}

// Puts the object last among its new siblings. It leaves mActiveInHierarchy alone, so a caller
// that changes the parent must run Propagate or Settle afterwards.
Object& Lifecycle::Adopt(std::unique_ptr<Object> object, Object* parent) {
    object->mParent = parent;
    object->PoseChanged();
    object->ContentChanged();
    auto& siblings = parent ? parent->mChildren : object->mIsTemplate ? mTemplates : mRoots;
    return *siblings.emplace_back(std::move(object));
}

// The returned pointer is the sole owner: dropping it destroys the object. The old parent is told
// before the link to it is cut.
std::unique_ptr<Object> Lifecycle::Detach(Object& object) {
    if (object.mParent) object.mParent->ContentChanged();
    Object* parent = std::exchange(object.mParent, nullptr);
    return Extract(parent ? parent->mChildren : object.mIsTemplate ? mTemplates : mRoots, object);
}

Object& Lifecycle::Create(std::string name, Object* parent) {
    std::unique_ptr<Object> object(new Object);
    object->mName = std::move(name);
    object->mIsTemplate = parent && parent->mIsTemplate;
    object->mLayer = parent ? parent->mLayer : 0;
    // Set directly and without hooks, since a new object has no components yet.
    object->mActiveInHierarchy = !parent || parent->mActiveInHierarchy;
    // Adds 1 for a live object and 0 for a template; Expire subtracts by the same rule.
    mObjectCount += !object->mIsTemplate;
    return Adopt(std::move(object), parent);
}

Object& Lifecycle::CreateTemplateRoot() {
    std::unique_ptr<Object> object(new Object);
    object->mIsTemplate = true;
    return Adopt(std::move(object), nullptr);
}

// Works in two passes: the whole tree is built and mapped first, then the fields are copied, so
// that a reference to a later sibling already finds its copy. No lifecycle hook runs here; the
// caller has to settle the result.
Object& Lifecycle::Copy(const Object& source, Object* parent, bool blockPerChild) {
    FieldCopier copier;
    const bool asTemplate = parent && parent->mIsTemplate;
    std::unique_ptr<Object> copy;
    if (blockPerChild) {
        ObjectBlock single(1);
        copy = CopyObject(source, asTemplate, copier, single);
        for (const auto& child : source.mChildren) {
            ObjectBlock block(ObjectBlock::CountIn(*child));
            copy->mChildren.emplace_back(CopyObjects(*child, asTemplate, copier, block))->mParent = copy.get();
        }
    } else {
        ObjectBlock block(ObjectBlock::CountIn(source));
        copy = CopyObjects(source, asTemplate, copier, block);
    }
    CopyFields(*copy, source, copier);
    return Adopt(std::move(copy), parent);
}

// All of them are in place before the first is created, so that a hook can find any other. Each root has a block of
// its own, so that one kept across scene loads does not keep the memory of the whole scene.
void Lifecycle::CopyChildrenAsRoots(const Object& source) {
    Object& holder = Copy(source, nullptr, true);
    std::vector<Ref<Component>> changed;
    // Taking the children out of the holder first keeps them from being destroyed with it. The
    // holder itself is never settled, so its own components get neither OnCreate nor OnDestroy.
    for (std::unique_ptr<Object>& child : std::exchange(holder.mChildren, {}))
        Propagate(Adopt(std::move(child), nullptr), changed);
    DestroyNow(holder);
    RunChanges(changed, true);
}

std::unique_ptr<Object> Lifecycle::CopyObjects(const Object& source, bool asTemplate, FieldCopier& copier,
                                               ObjectBlock& block) {
    std::unique_ptr<Object> copy = CopyObject(source, asTemplate, copier, block);
    for (const auto& child : source.mChildren) {
        // Keeps the order of the children, because CopyFields matches copy and source by index.
        copy->mChildren.emplace_back(CopyObjects(*child, asTemplate, copier, block))->mParent = copy.get();
    }
    return copy;
}

std::unique_ptr<Object> Lifecycle::CopyObject(const Object& source, bool asTemplate, FieldCopier& copier,
                                              ObjectBlock& block) {
    std::unique_ptr<Object> copy = block.New();
    copier.Map(source, *copy);
    copy->mName = source.mName;
    copy->mTag = source.mTag;
    copy->mLayer = source.mLayer;
    copy->mActiveSelf = source.mActiveSelf;
    copy->mIsTemplate = asTemplate;
    copy->SetLocalPose(source.mLocalPosition, source.mLocalRotation, source.mLocalScale);
    mObjectCount += !asTemplate;
    for (const auto& original : source.mComponents) {
        // Makes a component with its default values. Only the enabled flag is copied here; other
        // state comes over in CopyFields, and only if Describe lists it.
        Component& component = *copy->mComponents.emplace_back(original->mType->create());
        component.mOwner = copy.get();
        component.mType = original->mType;
        component.mEnabled = original->mEnabled;
        copier.Map(*original, component);
    }
    return copy;
}

// Walks both trees in step, so they must still have the same shape: no hook may run between
// building the copy and this.
void Lifecycle::CopyFields(Object& copy, const Object& source, const FieldCopier& copier) {
    for (size_t i = 0; i < copy.mComponents.size(); ++i) {
        Fields to, from;
        copy.mComponents[i]->Describe(to);
        source.mComponents[i]->Describe(from);
        copier.Copy(to, from);
    }
    for (size_t i = 0; i < copy.mChildren.size(); ++i) CopyFields(*copy.mChildren[i], *source.mChildren[i], copier);
}

void Lifecycle::Reparent(Object& object, Object* parent) {
    if (object.mParent == parent || object.IsDestroyed()) return;
    // With B under A, moving A under B would make a ring that owns itself and hangs from no root.
    if (parent && parent->IsInside(object))
        throw std::logic_error("an object cannot go under itself: " + object.Path());
    if (parent && parent->mIsTemplate != object.mIsTemplate) {
        throw std::logic_error("a template and a live object cannot be joined: " + object.Path());
    }
    // What a persistent object lets go of stays persistent.
    const bool persistent = object.Root().mPersistent;
    Adopt(Detach(object), parent);
    // The flag counts on roots, so an object that gets a parent gives it up and follows its new
    // root.
    object.mPersistent = persistent && !parent;
    Settle(object);
}

void Lifecycle::Propagate(Object& object, std::vector<Ref<Component>>& changed) {
    const bool active =
        object.mActiveSelf && !object.mIsTemplate && (!object.mParent || object.mParent->mActiveInHierarchy);
    // Can stop here, because the children depend on this object only through the flag that stays
    // the same. Showing a parent therefore doesn't walk into a child that is itself switched off.
    if (active == object.mActiveInHierarchy) return;
    // Must be set before the children are visited, as they read it.
    object.mActiveInHierarchy = active;
    for (const auto& component : object.mComponents) changed.emplace_back(*component);
    for (const auto& child : object.mChildren) Propagate(*child, changed);
}

// The whole subtree's flags change before any hook runs. Everything that was active at that moment is created,
// even if an earlier hook hides it again.
void Lifecycle::Settle(Object& object) {
    std::vector<Ref<Component>> changed;
    Propagate(object, changed);
    RunChanges(changed, object.mActiveInHierarchy);
}

void Lifecycle::RunChanges(const std::vector<Ref<Component>>& changed, bool activated) {
    for (const Ref<Component>& component : changed) {
        // The ref is tested again before each step, because the hook before may have destroyed the
        // component.
        if (component && activated) RunCreate(*component);
        if (component) Settle(*component);
        // Looks at the object and not at the component: one that is merely disabled keeps its
        // tasks.
        if (component && component->mHasTasks && !component->mOwner->mActiveInHierarchy)
            DropScheduled(*component, false);
    }
}

void Lifecycle::RunCreate(Component& component) {
    if (component.mCreated || component.mDying) return;
    // Set before the hook, so that a hook which leads back here doesn't run twice, and one that
    // throws isn't tried again.
    component.mCreated = true;
    RunHook(component, &Component::OnCreate);
}

// Works out from the flags whether the component should run, and calls a hook only if that differs
// from mRunning. So it may be called at any time and as often as needed. OnCreate comes before the
// first OnEnable, and a disabled component on an active object gets OnCreate alone.
void Lifecycle::Settle(Component& component) {
    if (component.mOwner->mActiveInHierarchy) RunCreate(component);
    const bool running =
        component.mCreated && component.mEnabled && !component.mDying && component.mOwner->mActiveInHierarchy;
    if (running == component.mRunning) return;
    // Changed before the hook, so that a nested Settle sees the new state and doesn't send the
    // same hook again.
    component.mRunning = running;
    if (!running && component.mListed) mStopped.emplace_back(component);
    // A component that stops and runs again before its Start is queued twice; RunStart passes over
    // the second entry.
    if (running && !component.mStarted) mPendingStarts.emplace_back(component);
    // mListed stays set after a stop until the next merge, so switching off and on within a stage
    // neither adds a second entry nor loses the place in the list.
    if (running && !component.mListed && (component.mType->updates || component.mType->lateUpdates)) {
        component.mListed = true;
        mNewcomers.emplace_back(component);
    }
    RunHook(component, running ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::RunStart(Component& component) {
    // One that stopped while waiting is passed over; Settle queues it again when it next runs.
    if (component.mStarted || !component.mRunning) return;
    component.mStarted = true;
    RunHook(component, &Component::Start);
}

void Lifecycle::RunStarts() {
    // Each round takes the whole queue away first, since a Start may activate more components.
    // Those form the next round, so they also start in this call, but after the present batch
    // whatever their updateOrder.
    while (!mPendingStarts.empty()) {
        std::vector<Ref<Component>> starting = std::exchange(mPendingStarts, {});
        std::erase(starting, nullptr);
        // Stable, so that components with an equal updateOrder start in the order they were
        // queued.
        std::stable_sort(starting.begin(), starting.end(), UpdatesEarlier);
        for (const Ref<Component>& component : starting) {
            if (component) RunStart(*component);
        }
    }
}

// Only a listed component that stopped running can have to leave the lists, so only those are looked at, and the lists
// are walked without a look at the components that have no hook of that kind: a big crowd has thousands listed.
void Lifecycle::MergeNewcomers() {
    std::erase(mNewcomers, nullptr);
    // Has to come before the insertions: destroyed components leave here, and UpdatesEarlier would
    // dereference their null refs.
    if (!mStopped.empty()) {
        std::vector<const void*> stopped;
        // The identity is used because a destroyed component's ref is null but its entry must
        // still be found.
        for (const Ref<Component>& component : mStopped) stopped.push_back(component.Identity());
        std::sort(stopped.begin(), stopped.end());
        for (RefList<Component>* list : {&mUpdaters, &mLateUpdaters}) {
            list->EraseIf([&](const Ref<Component>& component) {
                if (!std::binary_search(stopped.begin(), stopped.end(), component.Identity())) return false;
                // Cleared so that Settle can list it again later. A component that stopped but is
                // running again keeps its entry.
                if (component && !component->mRunning) component->mListed = false;
                return !component || !component->mRunning;
            });
        }
        mStopped.clear();
    }
    const auto insert = [](RefList<Component>& list, const Ref<Component>& component) {
        const std::vector<Ref<Component>>& refs = list.Refs();
        // Goes after its equals: with orders 0, 0, 5 a newcomer of order 0 lands at index 2, so
        // equal ones update in order of arrival.
        list.Insert(std::upper_bound(refs.begin(), refs.end(), component, UpdatesEarlier) - refs.begin(), component);
    };
    for (const Ref<Component>& component : mNewcomers) {
        if (component->mType->updates) insert(mUpdaters, component);
        if (component->mType->lateUpdates) insert(mLateUpdaters, component);
        // One that stopped before it was listed leaves at the next merge.
        if (!component->mRunning) mStopped.push_back(component);
    }
    mNewcomers.clear();
}

void Lifecycle::RunUpdates(bool late) {
    // Merging happens only before the walk, so a hook can't shift the list under the index. A
    // component activated during Update waits for the next step's Update, but can still get
    // LateUpdate in this one.
    MergeNewcomers();
    RefList<Component>& list = late ? mLateUpdaters : mUpdaters;
    list.TakePointers();
    for (size_t i = 0; i < list.Size(); ++i) {
        Component* component = list.At(i);
        if (!component) continue;
        // Catches a listed component that an earlier hook in this walk switched back on before it
        // had ever started.
        if (!component->mStarted) RunStart(*component);
        // Asked again because Start may have disabled or destroyed it. The raw pointer stays valid
        // even then, since the memory rests in mGraveyard until RunDestruction.
        if (component->mRunning) RunHook(*component, late ? &Component::LateUpdate : &Component::Update);
    }
}

void Lifecycle::Broadcast(const std::function<void(Component&)>& handler) {
    // Collects everyone first, as a handler may add or remove roots and components.
    std::vector<Ref<Component>> components;
    for (const auto& root : mRoots) {
        if (!root->mActiveSelf) continue;
        for (Ref<Component>& component : root->GetComponentsInChildren<Component>()) components.push_back(component);
    }
    for (const Ref<Component>& component : components) {
        try {
            if (component) handler(*component);
        } catch (const std::exception& error) {
            LogHandlerError(component.Get(), error);
        }
    }
}

void Lifecycle::DestroyLater(Object& object, float delay) {
    if (object.mIsTemplate) throw std::logic_error("a template cannot be destroyed: " + object.Path());
    // Once set it stays: a call with delay 0 followed by one with delay 3 leaves the object doomed
    // at once.
    object.mDoomed = object.mDoomed || delay <= 0;
    mDooms.push_back({object, nullptr, Time::Now() + delay});
}

void Lifecycle::DestroyLater(Component& component, float delay) {
    mDooms.push_back({nullptr, component, Time::Now() + delay});
}

void Lifecycle::Retire(Component& component) {
    // Set first, so that Settle finds the component no longer running and sends OnDisable before
    // OnDestroy. It also bars a late OnCreate, and a component that was never created gets no
    // OnDestroy.
    component.mDying = true;
    Settle(component);
    if (component.mCreated) RunHook(component, &Component::OnDestroy);
    if (component.mHasTasks) DropScheduled(component, true);
}

// Marks the subtree before any handler runs, so that a handler destroying a child of it has no
// effect. Components are collected parents first.
void Lifecycle::MarkDying(Object& object, std::vector<Ref<Component>>& components) {
    object.mDying = true;
    for (const auto& component : object.mComponents) components.emplace_back(*component);
    for (const auto& child : object.mChildren) MarkDying(*child, components);
}

void Lifecycle::Expire(Object& object) {
    // Whatever a destruction handler added is retired here.
    for (size_t i = 0; i < object.mComponents.size(); ++i) {
        if (!object.mComponents[i]->mDying) Retire(*object.mComponents[i]);
    }
    // Children go first, so hooks that still run below can reach this object through its refs. The
    // index and size are read anew because a handler may add children.
    for (size_t i = 0; i < object.mChildren.size(); ++i) Expire(*object.mChildren[i]);
    for (const auto& component : object.mComponents) component->ExpireRefs();
    object.ExpireRefs();
    object.mDying = true;
    object.mActiveSelf = object.mActiveInHierarchy = false;
    object.ContentChanged();
    mObjectCount -= !object.mIsTemplate;
}

// Runs in three stages: last hooks for the components known at the start, then Expire for what the
// handlers added and for the refs, then the move to mGraveyard. The memory is kept because the
// caller may be a method of the very object being destroyed.
void Lifecycle::DestroyNow(Object& object) {
    if (object.mDying) return;
    std::vector<Ref<Component>> components;
    MarkDying(object, components);
    for (const Ref<Component>& component : components) {
        if (!component || component->mDying) continue;
        // Skips a component whose object an earlier handler moved out of the subtree.
        if (component->mOwner->IsInside(object)) Retire(*component);
    }
    // A handler may have rescued a child by giving it another parent.
    for (const Ref<Component>& component : components) {
        if (component && !component->mOwner->IsInside(object)) component->mOwner->mDying = false;
    }
    if (object.IsDestroyed()) return;
    Expire(object);
    mGraveyard.push_back(Detach(object));
}

void Lifecycle::DestroyNow(Component& component) {
    if (component.mDying) return;
    Retire(component);
    // From here on refs to it read as null, though its memory lives on in mGraveyard.
    component.ExpireRefs();
    component.mOwner->ContentChanged();
    mGraveyard.push_back(Extract(component.mOwner->mComponents, component));
}

void Lifecycle::DestroyRoots(bool persistentToo) {
    // Destruction handlers may make new objects, which belong to the old scene too.
    constexpr int MAX_ROUNDS = 8;
    // Each round takes the roots present at its start, and the next one takes what their handlers
    // made. The limit ends it even if handlers keep making objects.
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        std::vector<Ref<Object>> leaving;
        for (const auto& root : mRoots) {
            if (persistentToo || !root->mPersistent) leaving.emplace_back(*root);
        }
        if (leaving.empty()) return;
        for (const Ref<Object>& root : leaving) {
            // An earlier handler may have destroyed this root or put it under a persistent one,
            // which spares it.
            if (root && (persistentToo || !root->Root().mPersistent)) DestroyNow(*root);
        }
    }
}

void Lifecycle::RunDestruction() {
    // Goes by index, since handlers may append. An object doomed with delay 0 during this loop is
    // due at once and goes in the same pass.
    for (size_t i = 0; i < mDooms.size(); ++i) {
        if (mDooms[i].time > Time::Now()) continue;
        // A copy, because a handler that appends can move the vector's elements.
        const Doom doom = mDooms[i];
        if (doom.object) DestroyNow(*doom.object);
        if (doom.component) DestroyNow(*doom.component);
    }
    // Also drops delayed entries whose target was destroyed in some other way before its time.
    std::erase_if(mDooms, [](const Doom& doom) { return !doom.object && !doom.component; });
    // A destructor may bury more.
    while (!mGraveyard.empty()) std::exchange(mGraveyard, {}).clear();
}

}  // namespace zy
