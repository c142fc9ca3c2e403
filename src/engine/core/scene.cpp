/*
 * Keeps the name of the loaded scene and replaces it in two stages. Load only notes a name in
 * gPending; RunSceneChange later takes it, loads the template and swaps the root objects held by
 * Lifecycle. The searches walk the live roots depth first, parents before children, and pass over
 * inactive branches.
 */
#include "engine/core/scene.h"

#include <optional>

#include "base/log.h"
#include "engine/assets/resources.h"
#include "engine/assets/templates.h"
#include "engine/core/engine.h"
#include "engine/core/lifecycle.h"
#include "engine/core/time.h"

namespace zy {
namespace {

struct SceneAsset {
    Ref<Object> root;
};

// The deleter destroys the template's objects with the last pointer to it, so RunSceneChange holds
// its pointer until the children have been copied.
std::shared_ptr<SceneAsset> BuildScene(const Node& definition) {
    return std::shared_ptr<SceneAsset>(new SceneAsset{detail::BuildTemplate(definition)}, [](SceneAsset* scene) {
        DestroyNow(scene->root);
        delete scene;
    });
}

std::string gName;
std::optional<std::string> gPending;

// Stops as soon as the visitor answers true.
template <class Visitor>
bool Visit(Object& object, Visitor& visitor) {
    // An inactive object hides its whole branch, so whatever a visitor sees is active all the way
    // up to its root.
    if (!object.ActiveSelf()) return false;
    if (visitor(object)) return true;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (Visit(object.Child(i), visitor)) return true;
    }
    return false;
}

template <class Visitor>
void VisitActiveObjects(Visitor visitor) {
    for (const auto& root : Lifecycle::Get().Roots()) {
        if (Visit(*root, visitor)) return;
    }
}

// Once every object has gone, no scene is loaded and none is on its way: the next one starts as at program start.
void ForgetScene() {
    gName.clear();
    gPending.reset();
}

}  // namespace

ZY_ASSET(Scene, SceneAsset, BuildScene);
ZY_SYSTEM(Shutdown, ForgetScene);

// True only when the scene was changed. The request is taken first, so a name that fails to load
// is not tried again and leaves the present scene as it was.
bool RunSceneChange() {
    if (!gPending) return false;
    const std::string name = *std::exchange(gPending, std::nullopt);
    const std::shared_ptr<SceneAsset> scene = Resources::Load<SceneAsset>(name);
    if (!scene) return false;
    Lifecycle::Get().DestroyRoots(false);
    gName = name;
    Time::MarkSceneLoad();
    Lifecycle::Get().CopyChildrenAsRoots(*scene->root);
    return true;
}

void Scene::Load(std::string_view name) { gPending = std::string(name); }
bool Scene::IsLoadPending() { return gPending.has_value(); }
bool Scene::Exists(std::string_view name) { return Contains(Resources::Paths("Scene"), name); }
const std::string& Scene::Name() { return gName; }

Ref<Object> Scene::Find(std::string_view name) {
    const bool fromRoot = name.starts_with('/');
    if (fromRoot) name.remove_prefix(1);
    const std::string_view first = name.substr(0, name.find('/'));
    // Clamped because substr throws past the end: "/a/b/c" gives "a" and "b/c", while "door" has
    // no slash, so 5 becomes 4 and the rest is empty.
    const std::string_view rest = name.substr(std::min(first.size() + 1, name.size()));
    Ref<Object> found;
    VisitActiveObjects([&](Object& object) {
        if (object.Name() != first || (fromRoot && object.Parent())) return false;
        const Ref<Object> candidate = object.Find(rest);
        // The walk has only shown the first part to be active. A match further down is checked
        // here, and an inactive one lets the search go on.
        if (candidate && (rest.empty() || candidate->ActiveInHierarchy())) found = candidate;
        return static_cast<bool>(found);
    });
    return found;
}

Ref<Object> Scene::FindWithTag(std::string_view tag) {
    Ref<Object> found;
    VisitActiveObjects([&](Object& object) {
        if (object.Tag() == tag) found = object;
        return static_cast<bool>(found);
    });
    return found;
}

std::vector<Ref<Object>> Scene::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<Object>> found;
    VisitActiveObjects([&](Object& object) {
        if (object.Tag() == tag) found.emplace_back(object);
        return false;
    });
    return found;
}

std::vector<Ref<Object>> Scene::Roots() {
    std::vector<Ref<Object>> roots;
    for (const auto& root : Lifecycle::Get().Roots()) roots.emplace_back(*root);
    return roots;
}

int Scene::ObjectCount() { return Lifecycle::Get().ObjectCount(); }

}  // namespace zy
