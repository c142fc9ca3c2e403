#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/frame/object_pool.h"
#include "game/frame/pool.h"

namespace zy {

// The pools that last as long as one battle: bodies, vehicles, pickups and the effects of wounds and deaths.
class LevelPools {
public:
    // The pool of a resource, made on first use under the scene object of that name.
    ObjectPool& Of(const std::string& folder, const std::string& resource, float life = ObjectPool::FOREVER);
    Pool& Instances() { return mInstances; }
    void AutoDestruct();

private:
    Pool mInstances;
    std::map<std::string, Ref<Object>> mFolders;
    std::map<std::string, std::unique_ptr<ObjectPool>> mPools;
};

}  // namespace zy
