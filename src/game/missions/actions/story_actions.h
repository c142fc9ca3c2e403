// The actions that speak to the player or hand him something.
#pragma once

#include <string>

#include "game/missions/mission_action.h"

namespace zy {

// A line in the HUD's speech bubble.
class MissionActionDialog : public MissionAction {
public:
    void LoadConfig() override;
    void StartAction() override;

private:
    std::string mLocId;
};

// Jams the radar for the rest of the level.
class MissionActionRadar : public MissionAction {
public:
    void StartAction() override;
};

// Puts the player into a new vehicle.
class MissionActionVehicle : public MissionAction {
public:
    void LoadConfig() override;
    void StartAction() override;

private:
    int parameter1 = 0;  // an EVehicleType
};

}  // namespace zy
