// The battle around a mission, in short words.
#pragma once

#include <string>

#include "base/ref.h"
#include "engine/math/vector.h"

namespace zy {

class GameMode;
class GameWorld;
class LocalPlayer;
class MissionDetailsHUD;
class Object;
class UIRadar;
class UserState;

namespace Missions {

UserState& Profile();
const GameMode& TheMode();
// Each of these is none where it does not exist.
Ref<GameWorld> World();
Ref<LocalPlayer> Soldier();
Ref<MissionDetailsHUD> Panel();
Ref<UIRadar> Radar();

// Alone or as the master of the room.
bool DecidesForAll();
// The soldier's kills when alone; online, everybody's.
int KillsOfTheParty();

void ShowMarker(Object& marker);
void HideMarker(Object& marker);
// Reminds the player where to go, on the radar and on the mission panel.
void PointOut(const std::string& radarKey, Vector3 position);

}  // namespace Missions
}  // namespace zy
