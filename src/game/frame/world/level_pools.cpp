/*
 * Makes one object pool per resource on first request and keeps it, with pools of the same folder
 * name sharing one parent object.
 */
#include "game/frame/world/level_pools.h"

#include "engine/core/object.h"

namespace zy {

ObjectPool& LevelPools::Of(const std::string& folder, const std::string& resource, float life) {
    // The resource alone is the key, so folder and life count only on the call that creates the
    // pool.
    std::unique_ptr<ObjectPool>& pool = mPools[resource];
    if (!pool) {
        Ref<Object>& parent = mFolders[folder];
        if (!parent) parent = Object::Create(folder);
        pool = std::make_unique<ObjectPool>(parent, resource, life);
    }
    return *pool;
}

void LevelPools::AutoDestruct() {
    for (const auto& [resource, pool] : mPools) pool->AutoDestruct();
}

}  // namespace zy
