/*
 * Keeps instances of each resource in a list of entries and lends them out, so that a used
 * instance can serve again instead of a new one being made. Allocate goes through Take, which
 * picks a free entry or makes one, and then activates the object. An entry becomes free through
 * Deallocate, or when Update finds its object inactive. The static sAllocate functions bypass the
 * entries, so what they make is never reused here.
 */
#include "game/frame/pool.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/core/object.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/fx/auto_destroy_script.h"

namespace zy {

Pool::Pool() : mFolder(Object::Create("_Pool")) {}

Pool& Pool::sGetInstance() { return GameApp::GetInstance().GetGameWorld()->GetPool(); }

Ref<Object> Pool::sAllocate(const std::string& resource) { return Instantiate(resource); }

Ref<Object> Pool::sAllocate(const std::string& resource, const Vector3& position) {
    // The template is loaded first because its own rotation has to be passed along with the
    // position.
    const Ref<Object> source = Resources::LoadTemplate(resource);
    return source ? Instantiate(*source, position, source->LocalRotation()) : nullptr;
}

Ref<Object> Pool::sAllocate(const std::string& resource, const Vector3& position, const Vector3& forward) {
    Ref<Object> object = sAllocate(resource, position);
    if (object) object->SetForward(forward);
    return object;
}

Ref<Object> Pool::sAllocate(const std::string& resource, const Vector3& position, float life) {
    Ref<Object> object = sAllocate(resource, position);
    if (object) object->GetOrAddComponent<AutoDestroyScript>()->life = life;
    return object;
}

Ref<Object> Pool::Allocate(const std::string& resource) {
    Ref<Object> object = Take(resource);
    if (object) object->SetActive(true);
    return object;
}

Ref<Object> Pool::Allocate(const std::string& resource, const Vector3& position) {
    return Allocate(resource, position, Vector3::ZERO);
}

Ref<Object> Pool::Allocate(const std::string& resource, const Vector3& position, const Vector3& direction) {
    Ref<Object> object = Take(resource);
    if (!object) return nullptr;
    // Place and direction are set while the object is still inactive, so whatever runs on
    // activation finds it already there.
    object->SetPosition(position);
    object->SetForward(direction);
    object->SetActive(true);
    return object;
}

// Frees the entry at once, without waiting for Update. All lists are searched because the object
// does not say which resource it came from. One that the pool did not make is still hidden and
// moved into the folder, but gains no entry.
void Pool::Deallocate(Ref<Object> object) {
    if (!object) return;
    object->SetActive(false);
    object->SetParent(mFolder);
    for (auto& [resource, entries] : mEntries) {
        for (Entry& entry : entries) {
            if (entry.object == object) entry.inUse = false;
        }
    }
}

void Pool::PreAllocate(const std::string& resource, int count) {
    for (int i = 0; i < count; ++i) AddEntry(resource);
}

void Pool::Update() {
    for (auto& [resource, entries] : mEntries) {
        // Entries whose object is gone must leave first, since the next loop dereferences every
        // object.
        std::erase_if(entries, [](const Entry& entry) { return !entry.object; });
        // This can only clear the mark: an instance that switched itself off becomes free, and one
        // already free stays so.
        for (Entry& entry : entries) entry.inUse = entry.inUse && entry.object->ActiveSelf();
    }
}

// The pointer leads into the resource's vector, so it holds only until that list next grows or is
// cleaned. The scale is stored while it is still the resource's own, for Take to restore later.
Pool::Entry* Pool::AddEntry(const std::string& resource) {
    const Ref<Object> object = Instantiate(resource, *mFolder);
    if (!object) return nullptr;
    object->SetActive(false);
    return &mEntries[resource].emplace_back(Entry{object, object->LocalScale()});
}

// A free instance as the resource has it, marked in use but still inactive.
Ref<Object> Pool::Take(const std::string& resource) {
    std::vector<Entry>& entries = mEntries[resource];
    const auto free = std::find_if(entries.begin(), entries.end(), [](const Entry& entry) {
        // An object already due for destruction is passed over, although its Ref still holds it.
        return !entry.inUse && entry.object && !entry.object->AwaitsDestruction();
    });
    Entry* entry = free != entries.end() ? &*free : AddEntry(resource);
    if (!entry) return nullptr;
    entry->inUse = true;
    entry->object->SetParent(mFolder);
    // Undoes any scaling by the previous user, and comes after the change of parent so that the
    // stored local scale has the last word.
    entry->object->SetLocalScale(entry->scale);
    return entry->object;
}

}  // namespace zy
