// The one scene that is loaded, and searches through its objects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace zy::Scene {

// Happens at the end of the frame. Persistent objects stay; reloading the current scene works.
void Load(std::string_view name);
bool IsLoadPending();
bool Exists(std::string_view name);
const std::string& Name();

// Searches see active objects only, persistent ones included, in scene order.
// A name may be a path: "a/b" finds a "b" under any "a", "/a/b" only under a root.
Ref<Object> Find(std::string_view name);
Ref<Object> FindWithTag(std::string_view tag);
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);

// Inactive ones too.
std::vector<Ref<Object>> Roots();
int ObjectCount();

template <class T>
std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> found;
    for (const Ref<Object>& root : Roots()) {
        if (!root->ActiveSelf()) continue;
        for (Ref<T>& component : root->GetComponentsInChildren<T>()) found.push_back(std::move(component));
    }
    return found;
}

template <class T>
Ref<T> FindComponent() {
    for (const Ref<Object>& root : Roots()) {
        if (!root->ActiveSelf()) continue;
        if (Ref<T> component = root->GetComponentInChildren<T>()) return component;
    }
    return nullptr;
}

}  // namespace zy::Scene
