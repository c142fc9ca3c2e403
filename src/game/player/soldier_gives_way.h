// The soldier would hide the fight from his own camera when a wall has pressed the lens against his back, or when
// what bites him stands right behind him as the lens sees it: he is drawn see-through meanwhile. Once the battle is
// decided, only a lens that has come near him fades him.
#pragma once

#include "engine/math/vector.h"
#include "game/vehicles/rider_fade.h"

namespace zy {

class Player;

class SoldierGivesWay {
public:
    static constexpr float SEE_THROUGH_ALPHA = 0.5f;
    // With the lens a metre from him, or nearer, and his body across the middle of the picture, where the crosshair is;
    static constexpr float PRESSED_ALPHA = 0.2f;
    // and with it beside the middle, as while the lens looks past his shoulder: he hides nothing there that the player
    // aims at, and is drawn the stronger so that where he stands reads.
    static constexpr float PRESSED_ASIDE_ALPHA = 0.4f;
    // How much of his strength the faces along his outline keep once he is half see-through or fainter: a faint ghost
    // still shows his shape, so that where he stands and faces reads.
    static constexpr float OUTLINE_KEPT = 0.55f;

    // Pressed, with his body across the middle of the picture, what of him comes within this of the lens fades further,
    // gone at a third of it: his helmet and pack right at the lens, which would lie over the crosshair as a big ghost.
    static constexpr float PRESSED_NEAR_FADE = 1.5f;

    // Once a frame, after the lens has been placed.
    void Step(Player& soldier, Vector3 lens, Vector3 forward);
    bool IsSeeThrough() const { return mAlpha < 1; }

private:
    // How strongly he is drawn, from 1 (solid) down, with the lens there.
    struct Look {
        float alpha;
        float nearFade;
    };
    static Look LookFor(const Player& soldier, Vector3 lens, Vector3 forward, bool fighting);
    static bool HidesAnEnemy(const Player& soldier, Vector3 lens, Vector3 shin, Vector3 crown);
    void Restore();

    RiderFade mFade;
    float mAlpha = 1;
    float mNearFade = 0;
};

}  // namespace zy
