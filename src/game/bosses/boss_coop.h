#pragma once

#include "engine/math/vector.h"

namespace zy {

class BytesBuffer;
class EnemyBoss;

// Directs a twin-boss fight through its phases. The world owns one for the battle.
class BossCoop {
public:
    void Init();
    void SetBoss(EnemyBoss& boss1, EnemyBoss& boss2);
    void Update();
    Vector3 GetAttackPosition(const EnemyBoss& boss) const;
    void OnGotHitInDash(EnemyBoss& boss);
    void DoResponse(BytesBuffer& body);
};

}  // namespace zy
