#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "game/enemies/enemy.h"
#include "game/frame/damage_property.h"

namespace zy {

// A box that stands still, counts as an enemy, never dies, and notes its hits.
class Dummy : public Enemy {
public:
    struct Hit {
        float time;
        DamageProperty record;
    };

    Dummy(Object& body, int id);

    // Puts one on the ground at the position, in the battle being played; unless shown, it is only a body.
    static Dummy& Place(int id, Vector3 position, Vector3 size, bool shown = false);

    void DoLogic(float) override {}
    void OnHit(DamageProperty& dp) override;
    bool IsBoss() const override { return isBoss; }
    Vector3 GetColliderCenterPosition() const override;
    int Damage() const;

    bool isBoss = false;
    std::vector<Hit> hits;
};

// A wall against shots, and not against bodies.
void PlaceShotWall(Vector3 centre, Vector3 size);
// A wall that stops the soldier and the camera, but not shots.
void PlaceSolidWall(Vector3 centre, Vector3 size);

}  // namespace zy
