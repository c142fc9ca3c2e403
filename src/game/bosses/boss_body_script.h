#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace zy {

// On a boss whose walks, dashes or steps back keep to the ground's paths. Those paths leave only a soldier's width
// along the walls, and a wider body went up to a metre into them. Each frame, once it has moved along them, it is
// eased back out of the walls, as the walls themselves keep out what moves by its own body. Its body stands ahead of
// its feet, so turning where it stands swings the body about them; a turn on the ground is eased out the same way.
class BossBodyScript : public Component {
public:
    void LateUpdate() override;

private:
    Vector3 mFacing;
};

}  // namespace zy
