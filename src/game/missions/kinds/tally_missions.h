// The missions that are done once something has been counted often enough.
#pragma once

#include "game/frame/loot_type.h"
#include "game/missions/mission.h"

namespace zy {

enum class EVehicleType;
enum class EVehicleWeaponType;

class MissionTally : public Mission {
public:
    void LoadConfig(int row) override;
    EMissionProcess CheckIfComplete() override { return SucceedIf(Tally() >= mTargetAmount); }
    float GetProgressPercentage() const override { return Share(Tally(), mTargetAmount); }

protected:
    virtual int Tally() const = 0;

    int mTargetAmount = 0;
};

// Kills from one kind of vehicle, or from any.
class MissionVehicleKillEnemy : public MissionTally {
public:
    void LoadConfig(int row) override;
    void LevelStart() override;

private:
    int Tally() const override;

    EVehicleType mType{};
};

// Kills with one weapon of a vehicle.
class MissionVehicleWeaponKillEnemy : public MissionTally {
public:
    void LoadConfig(int row) override;
    void LevelStart() override;

private:
    int Tally() const override;

    EVehicleWeaponType mType{};
};

// Kills by explosions that no gun made, such as those of enemy bases.
class MissionExplosionKillEnemy : public MissionTally {
public:
    void LoadConfig(int row) override;
    void LevelStart() override;

private:
    int Tally() const override;
};

// Pickups of one kind or of any, or an amount of money.
class MissionPickup : public MissionTally {
public:
    void LoadConfig(int row) override;

private:
    int Tally() const override;

    LootType mType = LootType::NONE;
};

}  // namespace zy
