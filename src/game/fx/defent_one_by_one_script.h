// Shows its renderer once a moment has passed.
#pragma once

#include "engine/core/component.h"

namespace zy {

class DefentOneByOneScript : public Component {
public:
    static constexpr float NEVER = 9999999;

    void Start() override;
    void Update() override;

    float appearTime = NEVER;  // game time
};

}  // namespace zy
