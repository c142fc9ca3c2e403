#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace zy {

class GameUnit;
class Player;

// A flying hook. It blows up on contact, and in versus first pulls the player it caught to where it was fired.
class HookScript : public Component {
public:
    static constexpr float life = 10;

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void SetBeginPos(const Vector3& pos) { beginPos = pos; }
    void SetTargetUnit(int playerId);
    // Where the owner is aiming, seen from a position.
    Vector3 GetWeaponDir(const Vector3& pos) const;
    void HookPlayer(Player& player);
    void LocalExplode();
    void PlayExplodeAnimation();

    Ref<Player> owner;
    float flySpeed = 13;

private:
    void TouchInVersus(Object& touched, Collider& collider);
    void Finish();

    Vector3 beginPos;
    Ref<GameUnit> targetUnit;
    float startTime = 0;
    bool mSpent = false;
};

// Drags a hooked player. Its presence on a player's model means that a hook is pulling.
class HookForceScript : public Component {
public:
    void Init(const Vector3& pos, GameUnit& target);
    void Update() override;

    float life = 3;
    float forceSpeed = 50;

private:
    void Stop();

    Vector3 beginPos;
    float beginTime = 0;
    Ref<GameUnit> owner;
    Ref<Object> effect;
};

}  // namespace zy
