// The crosshair, with its hit marks and aim assist.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace zy {

class GameUnit;

class StateAim : public Component {
public:
    static inline Ref<StateAim> mInstance;

    void ChangeWeapon(const std::string& spriteName);
    void HitTarget(bool isZyVoidHit);
    void Show();
    void Hide();
    void ClearPlayerSign();

    // Reads the player's aim-assist option again.
    void RefreshToggle();
    bool HasAimAssisted() const { return mHasAimAssisted; }
    Vector3 AssistedAimPositionInViewport() const { return mAssistedAimPositionInViewport; }
    Ref<GameUnit> GetAssistedTarget() const { return mAimAssistedTarget; }

private:
    bool mHasAimAssisted = false;
    Vector3 mAssistedAimPositionInViewport;
    Ref<GameUnit> mAimAssistedTarget;
};

}  // namespace zy
