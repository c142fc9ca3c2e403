#pragma once

namespace zy {

// Blends the camera's glow towards that of the zone that the player has entered.
class PostProcessRender {
public:
    static PostProcessRender& GetInstance();

    // The battle world calls this in every frame.
    void Update();
};

}  // namespace zy
