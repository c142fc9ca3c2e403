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

// A thing that the player has to guard. It stands still, or travels its path leg by leg with a wait before each.
class ProtectedItem : public GameUnit {
public:
    void Init();
    void Update();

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

private:
    enum class State { Idle, Run, Dead };

    void StartIdle();
    void DoIdle();
    void StartRun();
    void DoRun();
    void StartDead();

    State mState = State::Idle;
    int mCurrentPathPointIndex = 0;  // the legs started
    float IdleStartTime = 0;
    Timer mRunChecker;
    Ref<ProtectedItemHpScript> mHpScript;
};

}  // namespace zy
