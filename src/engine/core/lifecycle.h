// The engine's own bookkeeping of objects: who owns them, when their hooks run and when their memory goes.
// Game code does not include this.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref_list.h"

namespace zy {

class FieldCopier;

class Lifecycle {
public:
    static Lifecycle& Get();

    Object& Create(std::string name, Object* parent);
    Object& CreateTemplateRoot();
    // Copies a subtree with its fields, into one block of memory or a block for each child's subtree. No hook runs
    // until Settle.
    Object& Copy(const Object& source, Object* parent, bool blockPerChild = false);
    void CopyChildrenAsRoots(const Object& source);
    void Reparent(Object& object, Object* parent);
    // Brings a subtree's active state up to date and runs the hooks that the change calls for.
    void Settle(Object& object);
    void Settle(Component& component);

    void DestroyLater(Object& object, float delay);
    void DestroyLater(Component& component, float delay);
    void DestroyNow(Object& object);
    void DestroyNow(Component& component);
    // The roots of the scene, or the persistent ones too.
    void DestroyRoots(bool persistentToo);

    void RunStarts();
    void RunUpdates(bool late);
    void RunDestruction();
    // Calls a handler on every created component of an active object.
    void Broadcast(const std::function<void(Component&)>& handler);

    const std::vector<std::unique_ptr<Object>>& Roots() const { return mRoots; }
    int ObjectCount() const { return mObjectCount; }

    std::vector<Ref<Object>> moved;

private:
    struct Doom {
        Ref<Object> object;
        Ref<Component> component;
        float time;
    };

    Object& Adopt(std::unique_ptr<Object> object, Object* parent);
    std::unique_ptr<Object> Detach(Object& object);
    std::unique_ptr<Object> CopyObjects(const Object& source, bool asTemplate, FieldCopier& copier,
                                        ObjectBlock& block);
    // Without its children.
    std::unique_ptr<Object> CopyObject(const Object& source, bool asTemplate, FieldCopier& copier, ObjectBlock& block);
    static void CopyFields(Object& copy, const Object& source, const FieldCopier& copier);
    void Propagate(Object& object, std::vector<Ref<Component>>& changed);
    void RunChanges(const std::vector<Ref<Component>>& changed, bool activated);
    void RunCreate(Component& component);
    void RunStart(Component& component);
    void Retire(Component& component);
    void MarkDying(Object& object, std::vector<Ref<Component>>& components);
    void Expire(Object& object);
    void MergeNewcomers();

    std::vector<std::unique_ptr<Object>> mRoots;
    std::vector<std::unique_ptr<Object>> mTemplates;
    std::vector<Ref<Component>> mPendingStarts;
    // Those that have an Update, and those that have a LateUpdate, each by update order, then by first start.
    RefList<Component> mUpdaters, mLateUpdaters;
    std::vector<Ref<Component>> mNewcomers;
    std::vector<Ref<Component>> mStopped;  // listed ones that stopped running since the lists were last merged
    std::vector<Doom> mDooms;
    std::vector<std::unique_ptr<Referable>> mGraveyard;
    int mObjectCount = 0;
};

void LogHandlerError(const Component* component, const std::exception& error);

// Coroutines and delayed calls, in scheduler.cpp.
void RunScheduled();
void DropScheduled(const Component& owner, bool callsToo);

// In scene.cpp. True when the scene changed.
bool RunSceneChange();

}  // namespace zy
