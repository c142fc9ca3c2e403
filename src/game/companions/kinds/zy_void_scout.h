// The companion that makes its owner vanish and rush ahead. From the high level on the rush hurts whatever he passes.
#pragma once

#include <vector>

#include "game/companions/zy_void.h"
#include "game/companions/zy_void_parameter.h"

namespace zy {

class ZyVoidScout : public SkilledZyVoid {
public:
    static const ZyVoidState& DASH_STATE();

    ZyVoidScout() : SkilledZyVoid(EZyVoidType::SCOUT) {}

    void init(Object& model, Player& owner) override;
    void Destroy() override;
    std::string GetCenter() const override { return ZyVoidParameter::ScoutCenterBone; }
    void ActiveSkill() override;
    void ChangeStateFromResponse(EZyVoidStateID state, const Vector3& position, int targetID, int enemyID) override;

private:
    const Timer& EffectTimer() const override { return dashTimer; }
    void StartDash();
    void DoDash(float deltaTime);
    void EndDash();
    void Rush();
    void CheckHit();
    // True the first time that this rush passes the unit.
    bool Passes(GameUnit& unit);
    void Flash() const;
    void SetCameraSpeed(float followSpeed) const;

    Timer dashTimer{ZyVoidParameter::READY_DASH_TIME};  // the wind-up
    float mDashDistance = 0;
    Vector3 chargeTargetPosition;
    float lastActiveSkillTime = 0;
    bool waitCameraRecover = false;  // the rush is over and the camera catches up
    float cameraRecoverTime = 0;
    std::vector<Ref<GameUnit>> mPassed;
    Ref<Object> rushVFX;
};

}  // namespace zy
