// The companion that throws itself at the crosshair and explodes. From the high level on it first pulls enemies in.
#pragma once

#include "game/companions/zy_void.h"
#include "game/companions/zy_void_parameter.h"

namespace zy {

class AttractiveForce;
class ZyVoidExplodeCollider;

class ZyVoidDemoman : public SkilledZyVoid {
public:
    static const ZyVoidState& Explode_STATE();

    ZyVoidDemoman() : SkilledZyVoid(EZyVoidType::DEMOMAN) {}

    void init(Object& model, Player& owner) override;
    std::string GetCenter() const override { return ZyVoidParameter::DemomanCenterBone; }
    void ActiveSkill() override;
    void ChangeStateFromResponse(EZyVoidStateID state, const Vector3& position, int targetID, int enemyID) override;
    // Another player's demoman, thrown on his device.
    void GetExplodeResponse(const Vector3& position);
    void ColliderTouched(const Object& touched);

private:
    enum class EExplodeState { DASH_TO_EXPLODE, WAIT_EXPLODE, EXPLODE_END };

    const Timer& EffectTimer() const override { return explodeTimer; }
    void HighLevelInit();
    void StartExplode();
    void DoExplode(float deltaTime);
    void EndExplode();
    void StartBlastWait();
    void ExplodeAttack();

    EExplodeState mExplodeState = EExplodeState::EXPLODE_END;
    Timer readyExplodeTimer{ZyVoidParameter::EXPLODE_READY_TIME};
    Timer explodeTimer{ZyVoidParameter::EXPLODE_TIME};
    Vector3 explodePosition;
    Vector3 beginPosition;
    Vector3 baseDashSpeed;  // the whole way, which it covers in a second
    Vector3 dashSpeed;
    bool isFloatUp = false;  // it struck the floor, and rises before it bursts
    Ref<ZyVoidExplodeCollider> mExplodeCollider;
    Ref<AttractiveForce> mforce;
    Ref<Object> explodeLine;
};

}  // namespace zy
