#pragma once

#include "game/enemies/enemy.h"

namespace zy {

namespace BigBeeParameter {
inline constexpr float BigBee3ShotChance = 0.1f;
inline constexpr float BigBeeElite3ShotChance = 0.7f;
inline constexpr std::array<float, 3> BigBee3ShotTime{0.4533333f, 0.5466667f, 0.64f};  // shares of the volley's clip
}  // namespace BigBeeParameter

// A flier that spits from a distance. It walks on the level's fly area, an unseen surface above the ground.
class BigBee : public Enemy {
public:
    static EnemyState& BIGBEE_3_SHOT_STATE();

    // Of the latest one to spawn; given to the shots that the master announces.
    static inline int ShotAttackDamage = 0;
    static inline int ShotAreaDamage = 0;
    static constexpr float ShotExplodeRadius = 3;

    void Init(Object& body) override;
    void CreateNavMeshAgent() override;
    void UpdateNavMeshInCatching(bool force) override;
    void StartEnemyIdleFromDoor() override;
    void StartGraveBorn() override;
    void DoGraveBorn() override;
    void MakeDecisionInEnemyIdle() override;
    bool CouldEnterAttackState() const override;
    void CheckHit() override;
    void StartDead() override;
    void DoDead() override;

    // Sets mFloorHeight to the height of the fly area.
    void GetFlyArea();
    void SpawnBullet();

private:
    float mDownSpeed = 0;
};

}  // namespace zy
