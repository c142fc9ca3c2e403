// The missions that are lost when something the player guards is destroyed.
#pragma once

#include <cstdint>

#include "game/missions/kinds/ally_settings.h"
#include "game/missions/kinds/player_missions.h"
#include "game/missions/mission_markers.h"
#include "game/missions/protected_item.h"

namespace zy {

// Marks where a protected object or an escorted ally starts, and the path of one that moves.
class MissionProtectionScript : public MarkedPath {
public:
    void Describe(Fields& f) override;

    int MaxHP = 100;
    EProtectionItemType Type = EProtectionItemType::NONE;
    std::string Prefab;  // under "Mission/Protected/"
    float Speed = 2;
};

// Keep standing objects whole for a time.
class MissionProtection : public MissionSurvival {
public:
    void LoadConfig(int row) override;
    void LevelStart() override;
    EMissionProcess CheckIfComplete() override;

private:
    std::vector<uint8_t> mIdList;
    std::vector<Ref<ProtectedItem>> mProtectedItemList;
};

// See moving objects to the ends of their paths.
class MissionProtectionMove : public Mission {
public:
    void LoadConfig(int row) override;
    void LevelStart() override;
    EMissionProcess CheckIfComplete() override;
    float GetProgressPercentage() const override;

private:
    std::vector<uint8_t> mIdList;
    std::vector<Ref<ProtectedItem>> mProtectedItemList;
};

// See allies to the ends of their paths.
class MissionProtectionNPC : public Mission {
public:
    void LoadConfig(int row) override;
    void LevelStart() override;
    EMissionProcess CheckIfComplete() override;
    float GetProgressPercentage() const override;

private:
    Ref<Robot> CreateEscort(const MissionProtectionScript& marker);

    std::vector<uint8_t> mIdList;
    AllySettings mAlly;
    std::vector<Ref<Robot>> mProtectedItemList;
};

}  // namespace zy
