#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "game/enemies/enemy_type.h"
#include "game/frame/damage_property.h"

namespace zy {

class Enemy;

enum class TrajectoryType { Straight, Parabola };

// Normal: direct damage. Sputtering: direct and area damage. Explosion: area damage, with a blast and its sound.
enum class EnemyDamageType { Normal, Sputtering, Explosion };

// An enemy's projectile. Each client's copy hurts only what that client owns: its player and that player's shield,
// the allies and the protected objects.
class EnemyShotScript : public Component {
public:
    // Creates the shot of a Tacorlion, Myth370 or BigBee with its kind's flight, and damage as the kind last set it.
    // Empty for any other type. Also serves the shots that the master announces.
    static Ref<EnemyShotScript> Launch(EnemyType type, Vector3 origin, Vector3 velocity, Ref<Enemy> attacker);

    void Describe(Fields& f) override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    Vector3 speed;
    float explodeRadius = 8;
    int attackDamage = 5;
    int areaDamage = 5;
    TrajectoryType trType = TrajectoryType::Straight;
    EnemyDamageType damageType = EnemyDamageType::Normal;
    EnemyType enemyType = EnemyType::DRONE;  // chooses the impact effect
    std::string explodeEffect;
    Ref<Enemy> attacker;
    bool DoNotDestroy = false;  // its owner fires it again: it is deactivated on impact and never expires
    zy::PlayerDamageType PlayerDamageType = zy::PlayerDamageType::NORMAL;
    bool CheckFloor = true;
    std::function<void()> onDead;

protected:
    bool mEnable = false;
    float startTime = 0;

private:
    DamageProperty Damage(int amount) const;
    void ShowImpact(int layer) const;
    void DealDirectDamage(Object& struck) const;
    void DealAreaDamage() const;
};

}  // namespace zy
