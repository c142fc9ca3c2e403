#pragma once

namespace zy {

// Blends the fog and the light towards those of the zone that the player has entered.
class FogRender {
public:
    static FogRender& GetInstance();

    // The battle world calls this in every frame.
    void Update();
};

}  // namespace zy
