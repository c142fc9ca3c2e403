#pragma once

#include <cstdint>

#include "engine/math/vector.h"
#include "game/missions/kinds/hold_zone.h"
#include "game/missions/mission.h"

namespace zy {

class MissionBaseDestruction;
class MissionEnemyBaseScript;

// A bomb that the player takes by standing at it.
class MissionBombScript : public HoldZone {
public:
    MissionBombScript() : HoldZone(0.5f, 2, 3) {}

    void SetMissionBaseDestruction(MissionBaseDestruction& mission);

    std::vector<Ref<MissionEnemyBaseScript>> BaseScript;  // the mission's bases, in order

private:
    void OnHeld() override;
    bool NeedsPanel() const override { return true; }

    Ref<MissionBaseDestruction> mMissionBaseDestruction;
};

// An enemy base. The player plants his bomb by standing at it, and then had better run.
class MissionEnemyBaseScript : public HoldZone {
public:
    MissionEnemyBaseScript() : HoldZone(0.5f, 5, 3) {}

    void Describe(Fields& f) override;
    void Update() override;
    void SetMissionBaseDestruction(MissionBaseDestruction& mission);
    // Once the charge is planted its count down runs wherever he stands, and he had better run.
    bool LitAsHolding() const override { return !mReadyToExplode && Holds(); }

    std::vector<Ref<Object>> BombList;  // the mission's bombs, in order

private:
    void OnHeld() override;
    void Explode();
    void HitSoldier(bool mayKill) const;
    void HitEnemies() const;

    Ref<Object> NormalExplostion;
    Ref<Object> FinalExplostion;
    Ref<Object> BombFlash;
    int ExplodeDamageForPlayer = 200;
    int ExplodeDamageForEnemy = 10000;
    float ExplodeRadiusForPlayer = 5;
    float ExplodeRadiusForEnemy = 20;
    float ExplodeDelay = 3;
    bool mReadyToExplode = false;
    float mStartExplodeTime = 0;
    Ref<MissionBaseDestruction> mMissionBaseDestruction;
};

// Fetch a bomb, blow up a base with it, and so on until no base is left.
class MissionBaseDestruction : public Mission {
public:
    void LoadConfig(int row) override;
    void LevelStart() override;
    EMissionProcess CheckIfComplete() override { return SucceedIf(mCurrentBaseId == mTotalNumber); }
    void ReFreshMissionTarget() override;
    std::string GetProgressText() const override { return SummaryWith(mCurrentBaseId, mTotalNumber); }
    float GetProgressPercentage() const override { return Share(mCurrentBaseId, mTotalNumber); }

    void AddMissionBombPoint(Object& bomb);
    void AddMissionEnemyBasePoint(Object& base);
    void IncreaseBombNumber() { ++mCurrentBombId; }
    void IncreaseBaseNumber() { ++mCurrentBaseId; }
    void IncreasePlantedNumber() { ++mPlantedCount; }
    // Whether he carries a charge that he has taken and not yet planted.
    bool CarriesABomb() const { return mCurrentBombId > mPlantedCount; }
    int GetBombNumber() const { return mCurrentBombId; }
    int GetBaseNumber() const { return mCurrentBaseId; }
    // Where the radar's reminder flies to.
    void SetEffectPosition(const Vector3& position) { mEffectPosition = position; }

private:
    std::vector<uint8_t> mBombIdList;
    std::vector<uint8_t> mBaseIdList;
    std::vector<Ref<MissionEnemyBaseScript>> mBaseScriptList;
    std::vector<Ref<MissionBombScript>> mBombScriptList;
    int mCurrentBaseId = 0;  // bases blown up
    int mCurrentBombId = 0;  // bombs taken
    int mPlantedCount = 0;   // bombs planted, blown up or counting down
    int mTotalNumber = 0;
    Vector3 mEffectPosition;  // of the present target
};

}  // namespace zy
