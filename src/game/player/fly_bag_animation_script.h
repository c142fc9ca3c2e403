#pragma once

#include <vector>

#include "engine/core/component.h"

namespace zy {

class Player;

// A jet pack that answers its wearer's movement: its flames grow, and its wings swing into the direction of flight.
class FlyBagAnimationScript : public Component {
public:
    Ref<Player> player;
    std::vector<Ref<Object>> BagFloat;      // shown while he keeps still
    std::vector<Ref<Object>> BagFloatMove;  // shown while he moves

    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;
};

}  // namespace zy
