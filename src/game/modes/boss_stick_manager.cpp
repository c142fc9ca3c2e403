/*
 * Registers the manager as the single instance while it lives.
 */
#include "game/modes/boss_stick_manager.h"

namespace zy {

Ref<BossStickManager> BossStickManager::GetInstance() { return mInstance; }

void BossStickManager::OnCreate() { mInstance = this; }

void BossStickManager::OnDestroy() {
    // If a newer manager has registered meanwhile, the end of this one must not clear it.
    if (mInstance.Get() == this) mInstance = nullptr;
}

}  // namespace zy
