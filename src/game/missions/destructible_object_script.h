#pragma once

#include <functional>

#include "engine/core/component.h"

namespace zy {

// Something that weapons can break, in stages if it has any.
class DestructibleObjectScript : public Component {
public:
    // Makes it whole.
    void Activate();
    void OnHit(int damage, bool isPlayerHit);
    // A scripted hit with all the hit points that it has left.
    void Destroy();
    int ID() const { return mID; }

    int MaxHp = 0;
    int mHp = 0;
    bool DoNotDestroy = false;  // hide the whole object at its death
    bool mDestroyed = false;
    int mTwinID = 0;
    std::function<void()> onDead;

private:
    static inline int sNextID = 0;
    int mID = sNextID++;
};

}  // namespace zy
