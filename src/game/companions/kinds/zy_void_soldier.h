// The gun drone. While its owner fights it beams at targets near him, in series with rests between. It has no skill.
#pragma once

#include "game/companions/zy_void.h"
#include "game/companions/zy_void_parameter.h"

namespace zy {

class ZyVoidSoldier : public ZyVoid {
public:
    static const ZyVoidState& ATTACK_STATE();

    ZyVoidSoldier() : ZyVoid(EZyVoidType::SOLDIER) {}

    void init(Object& model, Player& owner) override;
    void Destroy() override;
    std::string GetCenter() const override { return ZyVoidParameter::SoldierCenterBone; }
    void ChangeStateFromResponse(EZyVoidStateID state, const Vector3& position, int targetID, int enemyID) override;
    Ref<GameUnit> GetAttackTarget() const { return attackTarget; }

private:
    void DoIdleFloating(float deltaTime) override;
    bool HasLiveTarget() const;
    bool CanHit(Ref<GameUnit> unit, float range) const;
    void TryToAttack(bool startsSeries);
    void FindNewTarget();
    void StartAttack();
    void DoAttack(float deltaTime);
    void EndAttack();
    void CloseIn();
    void Attack();
    void BreakOff();
    void StopFire();

    Ref<GameUnit> attackTarget;
    Vector3 attackPosition;
    bool isFirstRoundAttack = true;
    float mAttackAnimationTime = 0;  // seconds between shots
    float tempAnimationTime = 0;
    float lastAttackStartTime = -INFINITE;  // of the series
    float lastAttackEndTime = -INFINITE;
    Ref<Object> gunFireObj;
    Ref<Object> fireLineObj;
};

}  // namespace zy
