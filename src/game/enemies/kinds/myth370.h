#pragma once

#include "game/enemies/enemy.h"
#include "game/enemies/enemy_state.h"

namespace zy {

namespace Myth370Parameter {
inline constexpr int ShotTimesToTeleport = 1;  // it teleports after more shots than this
inline constexpr float ShotAttackDistance = 25;
inline constexpr float CatchTimeOut = 15;
inline constexpr Vector2 TeleportDistance{3, 10};  // least and most, from the target
inline constexpr float ExplodeRadius = 5;
}  // namespace Myth370Parameter

// The unit vanishes, and reappears near its target.
class TeleportState : public EnemyState {
public:
    struct MyData : GameUnitStateData {
        // The destination: chosen by the master, and stored by its teleport message on the other clients.
        std::optional<Vector3> Postition;
    };

    void Start(Enemy& enemy) override;
    void Update(Enemy& enemy, float deltaTime) override;
    void End(Enemy& enemy) override;
};

// A shielded caster that lobs exploding orbs, and teleports after every second one.
class Myth370 : public Enemy {
public:
    static EnemyState& TELEPORT_STATE();

    // Of the latest one to spawn; given to the shots that the master announces.
    static inline int ShotAttackDamage = 0;
    static inline int ShotAreaDamage = 0;
    static constexpr float ShotExplodeRadius = Myth370Parameter::ExplodeRadius;

    void Init(Object& body) override;
    bool HandleMessage(EConditionMessage message) override;
    void MakeDecisionInEnemyIdle() override;
    void CheckHit() override;
    void StartDead() override;
    bool inShield() const override { return true; }

    int RangeAttackNum = 0;  // shots since its last teleport
};

}  // namespace zy
