// What the end of a single-player battle does to the profile's place in the campaign, and which offers follow it.
#pragma once

#include "game/missions/mission_manager.h"

namespace zy {

class UserState;

namespace CampaignProgress {

// Opens what the win of the selected sub-stage opens, at the moment it is won, so that a player who closes the game on
// the result page keeps it. The selection stays until the page is left.
void KeepWin(UserState& profile);
// Pays what the first clear of the level brings, as it is won, and keeps it as paid for the result page, which counts
// it up and pays on leaving only what it finds beyond that.
void PayFirstClear(UserState& profile, const MissionManager::Reward& reward);
// Whether the selected sub-stage was the furthest open one of its difficulty before its win opened what follows it.
bool WonAtTheFrontier(const UserState& profile);
// Selects, and unlocks, what comes after the selected sub-stage.
void RecordWin(UserState& profile);
// A lost boss is fought again from the level that leads to it.
void RecordLoss(UserState& profile);

enum class Offer { None, Rookie, Expert };

// Each counts the offer that it gives as made.
Offer TakeWinOffer(UserState& profile);
Offer TakeLossOffer(UserState& profile);

}  // namespace CampaignProgress
}  // namespace zy
