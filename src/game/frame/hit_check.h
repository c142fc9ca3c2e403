#pragma once

#include <vector>

#include "base/ref.h"
#include "engine/math/vector.h"
#include "game/frame/player_damage_type.h"
#include "game/frame/timer.h"

namespace zy {

class GameUnit;
class Object;
class Player;

// Deals the hits of a boss's attack, at most one in each interval to each target. Against a real boss the target
// is the local player; a player who plays the boss reports his hits on the others to the server.
class HitCheck {
public:
    void Clear();
    // True on first contact and then once in each interval.
    bool CanHit(Object& target);

    // `index` is the attack's place in the boss's damage tables.
    void CheckHit(Ref<GameUnit> attacker, const Vector3& position, float radiusSqr, int index, int damage,
                  PlayerDamageType type);
    bool OnHit(Ref<GameUnit> attacker, Object& target, int index, int damage, PlayerDamageType type, float knockSpeed);
    // A hit that the device of its victim decides.
    bool OnPassiveHit(Ref<GameUnit> attacker, Object& target, int index, int damage, PlayerDamageType type,
                      float knockSpeed);
    void Knock(Player& player, float knockSpeed) const;

    float Interval = 999;
    Ref<Object> mTransform;  // what a knock pushes away from

private:
    struct Target {
        Ref<Object> object;
        Timer timer;
    };

    std::vector<Target> mTargets;
};

}  // namespace zy
