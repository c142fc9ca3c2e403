#pragma once

#include "engine/core/component.h"
#include "game/enemies/enemy.h"

namespace zy {

// The four points of a level along which a scripted boss rushes in and leaves.
class EnemySpecialPositionScript : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Object> BornStart;
    Ref<Object> BornEnd;
    Ref<Object> LeaveStart;
    Ref<Object> LeaveEnd;
};

// A boss-like enemy that a mission brings in for a while. Each of its phases is a state that calls three of these
// handlers; its kind says what they do and what follows what.
class EnemySpecial : public Enemy {
public:
    static EnemyState& ENEMY_SPECIAL_BORN_START_STATE();
    static EnemyState& ENEMY_SPECIAL_BORN_END_STATE();
    static EnemyState& ENEMY_SPECIAL_LEAVE_START_STATE();
    static EnemyState& ENEMY_SPECIAL_LEAVE_END_STATE();
    static EnemyState& ENEMY_SPECIAL_ATTACK1_STATE();
    static EnemyState& ENEMY_SPECIAL_ATTACK2_STATE();
    static EnemyState& ENEMY_SPECIAL_ATTACK3_STATE();
    static EnemyState& ENEMY_SPECIAL_TAUNT_STATE();

    void Init(Object& body) override;

    virtual void StartEnemySpecialBornStart() {}
    virtual void DoEnemySpecialBornStart() {}
    virtual void EndEnemySpecialBornStart() {}
    virtual void StartEnemySpecialBornEnd() {}
    virtual void DoEnemySpecialBornEnd() {}
    virtual void EndEnemySpecialBornEnd() {}
    virtual void StartEnemySpecialLeaveStart() {}
    virtual void DoEnemySpecialLeaveStart() {}
    virtual void EndEnemySpecialLeaveStart() { StopNavMesh(); }
    virtual void StartEnemySpecialLeaveEnd() {}
    virtual void DoEnemySpecialLeaveEnd() {}
    virtual void EndEnemySpecialLeaveEnd() {}
    virtual void StartEnemySpecialAttack1() {}
    virtual void DoEnemySpecialAttack1() {}
    virtual void EndEnemySpecialAttack1() {}
    virtual void StartEnemySpecialAttack2() {}
    virtual void DoEnemySpecialAttack2() {}
    virtual void EndEnemySpecialAttack2() {}
    virtual void StartEnemySpecialAttack3() {}
    virtual void DoEnemySpecialAttack3() {}
    virtual void EndEnemySpecialAttack3() {}
    virtual void PlayTauntSound() {}
    virtual void StartEnemySpecialTaunt();
    virtual void DoEnemySpecialTaunt();
    virtual void EndEnemySpecialTaunt() {}

    Ref<EnemySpecialPositionScript> PositionScript;
    float mStartTime = 0;
    Vector3 mRushDirection;
};

}  // namespace zy
