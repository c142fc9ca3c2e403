/*
 * Hands out instances of one resource and takes them back. CreateObject stamps each with its start
 * time, and AutoDestruct has to be called repeatedly to put away those that have outlived mLife.
 */
#include "game/frame/object_pool.h"

#include "engine/assets/resources.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace zy {

ObjectPool::ObjectPool(Ref<Object> folder, std::string resource, float life, bool reuse)
    : mFolder(std::move(folder)), mResource(std::move(resource)), mLife(life), mReuse(reuse) {}

Ref<Object> ObjectPool::CreateObject(const Vector3& position, const Vector3& lookAt, const Quaternion& rotation) {
    Entry* entry = FindFree();
    Ref<Object> object = entry ? entry->object : NewInstance(position);
    if (!object) return nullptr;
    if (entry) {
        // A reused instance starts its life anew.
        entry->createTime = Time::Now();
    } else {
        mEntries.push_back({object, Time::Now()});
    }

    // It is posed before it wakes, so that no trail or trigger sweeps in from where it was last used.
    object->SetParentKeepingLocal(mFolder);
    object->SetPosition(position);
    object->SetForward(lookAt);
    if (rotation != Quaternion::IDENTITY) object->SetRotation(rotation);
    object->SetActive(true);
    return object;
}

Ref<Object> ObjectPool::NewInstance(const Vector3& position) const {
    const Ref<Object> source = Resources::LoadTemplate(mResource);
    return source ? Instantiate(*source, position, source->LocalRotation()) : nullptr;
}

ObjectPool::Entry* ObjectPool::FindFree() {
    // Entries whose object has been destroyed are dropped only here, so Count may include them
    // until the next CreateObject.
    std::erase_if(mEntries, [](const Entry& entry) { return !entry.object; });
    if (!mReuse) return nullptr;
    for (Entry& entry : mEntries) {
        // An object already due for destruction would vanish under its new user.
        if (!entry.object->ActiveSelf() && !entry.object->AwaitsDestruction()) return &entry;
    }
    return nullptr;
}

void ObjectPool::AutoDestruct() {
    // By index: an object that is put away may ask the pool for another.
    for (size_t i = 0; i < mEntries.size(); ++i) {
        // A copy, since a request made during PutAway can grow mEntries and move its entries.
        const Ref<Object> object = mEntries[i].object;
        if (!object) continue;
        const bool expired = mLife > FOREVER && Time::Now() - mEntries[i].createTime > mLife;
        // With a life of 2, an instance made at 10 is still kept at 12 and goes after that. An
        // inactive one is left for reuse, or destroyed if the pool does not reuse.
        if (object->ActiveSelf() ? expired : !mReuse) PutAway(*object);
    }
}

void ObjectPool::DeactivateAll() {
    for (size_t i = 0; i < mEntries.size(); ++i) {
        if (const Ref<Object> object = mEntries[i].object) PutAway(*object);
    }
}

void ObjectPool::PutAway(Object& object) const {
    object.SetActive(false);
    if (!mReuse) Destroy(object);
}

}  // namespace zy
