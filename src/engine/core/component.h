// The base of everything that gives an object behaviour. The frame calls the hooks that a class overrides.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "base/ref.h"
#include "engine/core/task.h"

namespace zy {

class Collider;
class Component;
class Fields;
class Object;

// A class's name without its namespace, for messages.
std::string TypeName(const std::type_info& info);

// What the engine knows of a component class.
struct ComponentType {
    const std::type_info& info;
    Component* (*create)();
    int updateOrder;
    bool updates;
    bool lateUpdates;

    std::string Name() const { return TypeName(info); }
};

class Component : public Referable {
public:
    // A class may hide this with its own: lower orders get Update and LateUpdate first.
    static constexpr int UPDATE_ORDER = 0;

    Component();
    ~Component() override;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The object that carries this component.
    Object& Owner() const { return *mOwner; }
    const ComponentType& Type() const { return *mType; }

    bool Enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    // Enabled, created, and on an object that is active in the hierarchy.
    bool IsRunning() const { return mRunning; }

    // Lists what a template may set and a copy takes over, and the methods that can be called by name.
    virtual void Describe(Fields&) {}

    // Inside Instantiate or AddComponent, with the authored fields set; on an inactive object, at its first activation.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first Update.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    // Only after an OnCreate. Also at a scene change and at quit.
    virtual void OnDestroy() {}

    // Contacts reach the enabled components of the objects on both sides.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    // Runs the task to its first wait. It ends when this component is destroyed or its object deactivated.
    void StartCoroutine(Task task);
    void StopCoroutines();
    // In game seconds. These go on while the object is inactive, until cancelled or the component is destroyed.
    void CallAfter(float seconds, std::function<void()> action);
    void CallRepeating(float firstSeconds, float intervalSeconds, std::function<void()> action);
    void CancelCalls();

private:
    friend class Lifecycle;
    friend class Object;

    Object* mOwner = nullptr;
    const ComponentType* mType = nullptr;
    bool mEnabled = true;
    bool mCreated = false;
    bool mRunning = false;
    bool mStarted = false;
    bool mListed = false;
    bool mDying = false;
    bool mHasTasks = false;
};

namespace detail {

template <class T>
concept InheritsUpdate = std::is_same_v<decltype(&T::Update), void (Component::*)()>;
template <class T>
concept InheritsLateUpdate = std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;

bool RegisterComponent(const char* name, const ComponentType& type);

}  // namespace detail

template <class T>
const ComponentType& ComponentTypeOf() {
    static const ComponentType type{typeid(T), []() -> Component* { return new T; }, T::UPDATE_ORDER,
                                    !detail::InheritsUpdate<T>, !detail::InheritsLateUpdate<T>};
    return type;
}

// None for a name that no class registered.
const ComponentType* FindComponentType(std::string_view name);

}  // namespace zy

// In the class's .cpp, inside its namespace: lets templates name it.
#define ZY_COMPONENT(Class)                                \
    [[maybe_unused]] static const bool registered##Class = \
        zy::detail::RegisterComponent(#Class, zy::ComponentTypeOf<Class>())
