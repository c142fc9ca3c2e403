// The demoman companion's black hole, which pulls enemies in before it explodes.
#pragma once

#include "engine/core/component.h"

namespace zy {

class AttractiveForce : public Component {
public:
    static inline Ref<AttractiveForce> mInstance;

    float enemySpeed = 0;
};

}  // namespace zy
