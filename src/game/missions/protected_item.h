#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "engine/math/quaternion.h"
#include "game/frame/game_unit.h"

namespace zy {

class Mission;
class ProtectedItemHpScript;

ZY_ENUM(EProtectionItemType, NONE, TANK);

class ProtectedItem;

// What a protected thing does in one state. One object serves every protected thing; each keeps its own data.
class ProtectedItemState {
public:
    virtual ~ProtectedItemState() = default;
    virtual void Update(ProtectedItem& item, float deltaTime);
};

class ProtectedItemIdleState : public ProtectedItemState {
public:
    void Update(ProtectedItem& item, float deltaTime) override;
};

class ProtectedItemRunState : public ProtectedItemState {
public:
    void Update(ProtectedItem& item, float deltaTime) override;
};

class ProtectedItemDeadState : public ProtectedItemState {
public:
    void Update(ProtectedItem& item, float deltaTime) override;
};

// A thing that the player has to guard. It stands still, or travels its path leg by leg with a wait before each.
class ProtectedItem : public GameUnit {
public:
    static ProtectedItemIdleState IDLE_STATE;
    static ProtectedItemRunState RUN_STATE;
    static ProtectedItemDeadState DEAD_STATE;

    void Init();
    void Update();
    void SetState(ProtectedItemState& state) { mState = &state; }

    bool InPlayingState() const override;
    float GetHitColliderRadius() const override;
    void OnHit(DamageProperty& dp) override;
    float GetCurrentIndexPercent() const;

    Ref<Mission> OwnerMission;
    std::string PrefabName;
    EProtectionItemType ItemType = EProtectionItemType::NONE;
    Vector3 SpawnPosition;
    Quaternion spawnRotation;
    bool CanMove = false;
    std::vector<Ref<Object>> PathPoints;
    std::vector<float> SpeedValues;  // one for each leg
    std::vector<float> WaitTimes;    // one before each leg, and one after the last
    bool IsLeader = false;           // fires the mission's triggers as it reaches the points
    bool Arrived = false;
    bool Destroyed = false;

    void StartIdle();
    void DoIdle();
    void EndIdle() {}
    void StartRun();
    void DoRun();
    void EndRun();
    void StartDead();
    void DoDead() { Hide(); }
    void EndDead() { Hide(); }
    // Leaves whichever state it is in.
    void EndCurrentState();

private:
    ProtectedItemState* mState = &IDLE_STATE;
    int mCurrentPathPointIndex = 0;  // the legs started
    float IdleStartTime = 0;
    Timer mRunChecker;
    Ref<ProtectedItemHpScript> mHpScript;
};

}  // namespace zy
