#pragma once

namespace zy {

class MissionManager;

// Makes the missions of both difficulties, with their actions, from the tables, and files them with the manager.
void BuildMissions(MissionManager& manager);

}  // namespace zy
