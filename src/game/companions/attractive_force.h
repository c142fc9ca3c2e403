// The demoman companion's black hole, which pulls enemies in before it explodes.
#pragma once

#include "engine/core/component.h"

namespace zy {

class Player;

class AttractiveForce : public Component {
public:
    // The one that was enabled last, towards which pulled enemies move.
    static inline Ref<AttractiveForce> mInstance;

    void OnEnable() override;
    void OnDisable() override;
    // Only the owner's device pulls.
    void Attract();

    float radius = 0;
    float enemySpeed = 0;
    float playerSpeed = 0;
    Ref<Player> owner;

private:
    bool sent = false;  // the other players have been told of this launch
};

}  // namespace zy
