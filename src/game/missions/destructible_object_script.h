#pragma once

#include <functional>
#include <vector>

#include "base/enum_names.h"
#include "engine/core/component.h"

namespace zy {

class MissionChargeDestroy;
class ProtectedItemHpScript;

// Something that weapons can break, in stages if it has any. Its looks and effects are templates.
class DestructibleObjectScript : public Component {
public:
    using VoidDelegate = std::function<void()>;

    void Describe(Fields& f) override;
    void LateUpdate() override;

    // Makes it whole.
    void Activate();
    // A hit passes one stage at most.
    void OnHit(int damage, bool isPlayerHit);
    // A scripted hit with all the hit points that it has left.
    void Destroy();
    void SetOwnerMission(MissionChargeDestroy& mission);
    int ID() const { return mID; }

    int MaxHp = 0;
    int mHp = 0;
    bool DoNotDestroy = false;  // hide the whole object at its death
    bool mDestroyed = false;
    int mTwinID = 0;
    VoidDelegate onDead;

private:
    void ShowLook(Ref<Object> look);
    void PlayEffect(Ref<Object> effect) const;
    void SetHp(int hp);
    // A stage or the death costs the player his charge, and the charger comes back.
    void SpendCharge(bool destroyed);
    void PassStage();
    void Break(bool isPlayerHit);
    void MarkDestroyed();

    Ref<Object> BaseObject;
    std::vector<float> HpPencetages;  // falling shares of MaxHp, at which the stages begin
    std::vector<Ref<Object>> Objects;
    std::vector<Ref<Object>> Effects;  // a single one serves every stage
    Ref<Object> DeadObject;
    Ref<Object> DeadEffect;
    Ref<Object> HpPanel;                         // shown while it stands
    Ref<ProtectedItemHpScript> CurrentHpSprite;  // the bar's fill

    Ref<MissionChargeDestroy> mOwnerMission;
    Ref<Object> CurrentObject;
    int mLevel = 0;  // stages passed

    // Shots tell targets apart by id. These lie below those of every enemy and player.
    static inline int sNextID = -100000;
    int mID = sNextID--;
};

ZY_ENUM(TwinBlockType, LEFT, MIDDLE, RIGHT);

// One block of a barrier whose middle falls once both of its sides are gone.
class TwinBlockScript : public Component {
public:
    void Describe(Fields& f) override;
    void OnDestroy() override;

    // Files it with the world, under its id.
    void Init();

    TwinBlockType type = TwinBlockType::LEFT;
    int ID = 0;

private:
    bool mFiled = false;
};

}  // namespace zy
