#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/frame/effect_pool_type.h"
#include "game/frame/object_pool.h"

namespace zy {

// The pools of short-lived effects and projectiles. They live on the persistent object "_EffectRoot", so that the
// menus can use them too.
class EffectPool : public Component {
public:
    static constexpr const char* ROOT_NAME = "_EffectRoot";

    // Makes the root when there is none.
    static Ref<EffectPool> GetInstance();
    static std::string GetResource(EffectPoolType type);

    // None for NONE and NUM.
    Ref<ObjectPool> GetEffectPool(EffectPoolType type) const;
    // Nothing of one scene may fly on in the next.
    void DeactivateAll();

    void OnCreate() override;
    void Update() override;

private:
    std::vector<std::unique_ptr<ObjectPool>> mPools;
};

}  // namespace zy
