#pragma once

#include "game/frame/timer.h"

namespace zy {

class GameUnit;
class Player;

// Lets a player who plays a boss aim the attacks that he shares with the real bosses: his target position follows
// the reticle ten times a second. Any other unit is left alone.
class GameUnitStateComponent {
public:
    virtual ~GameUnitStateComponent() = default;

    // Where the reticle meets nothing within the length: the end of the ray.
    void UpdateTargetPosition(GameUnit& unit, float length, bool force, bool send);
    // Where the reticle meets nothing within the length: the point that far ahead of the unit.
    void UpdateTargetPositionOnGround(GameUnit& unit, float length, bool force, bool send);
    static void SendTargetPosition(Player& player);

private:
    void Aim(GameUnit& unit, float length, bool force, bool send, bool onGround);

    Timer mAimTimer{0.1f};
};

}  // namespace zy
