// The companion that raises a dome where its owner stands. From the high level on the dome explodes as it ends.
#pragma once

#include "game/companions/zy_void.h"
#include "game/companions/zy_void_parameter.h"

namespace zy {

class ShieldScript;

class ZyVoidHeavy : public SkilledZyVoid {
public:
    static const ZyVoidState& SHIELD_STATE();

    ZyVoidHeavy() : SkilledZyVoid(EZyVoidType::HEAVY) {}

    void init(Object& model, Player& owner) override;
    void Destroy() override;
    std::string GetCenter() const override { return ZyVoidParameter::HeavyCenterBone; }
    void ActiveSkill() override;
    void ChangeStateFromResponse(EZyVoidStateID state, const Vector3& position, int targetID, int enemyID) override;

private:
    const Timer& EffectTimer() const override { return shieldTimer; }
    void ActiveShieldSkill();
    void StartShield();
    void DoShield(float deltaTime);
    void EndShield();
    void GrowDome(float deltaTime);
    void ExplodeAttack(const Vector3& centre);

    Timer shieldTimer;  // runs from the moment at which the dome appears
    Vector3 shieldPosition;
    float shieldRadius = 0;
    float currentShieldRadius = 0;
    Ref<Object> shieldEntity;
    Ref<ShieldScript> shieldScript;
};

}  // namespace zy
