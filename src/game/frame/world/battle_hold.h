// While a cut-away shows the level the soldier can neither see nor act, so the battle waits for him: the enemies stand
// as they are, neither walking, posing nor attacking, and a clock that decides the battle stops. He is hit-proof
// through the shot as well. Only a battle that this device runs alone is held.
#pragma once

#include <vector>

#include "base/ref.h"

namespace zy {

class Animation;
class Enemy;
class GameWorld;
class NavAgent;

class BattleHold {
public:
    void Hold(GameWorld& world, bool held);
    bool IsHeld() const { return mHeld; }
    // Holds the enemies that came while it held.
    void Step(GameWorld& world);

private:
    void HoldEnemy(Enemy& enemy);
    void Release();

    bool mHeld = false;
    bool mClockHeld = false;
    std::vector<Ref<Enemy>> mEnemies;
    std::vector<Ref<Animation>> mAnimations;
    std::vector<Ref<NavAgent>> mAgents;
};

}  // namespace zy
