// What the end of a single-player battle does to the profile's place in the campaign, and which offers follow it.
#pragma once

#include "game/missions/mission_manager.h"

namespace zy {

class Player;
class UserState;

namespace CampaignProgress {

// The battle's own gold as the result page's tiles show it: the boss's bounty (on the final boss's page), the kills,
// the loot and bonuses, and the money skill's share of all of it.
struct Earnings {
    int boss = 0;
    int kills = 0;
    int pickups = 0;
    int boost = 0;
};
Earnings EarningsOf(const Player& soldier);
// What the result page will pay of the battle just decided, beside the main mission's own reward: the gold of its tiles
// and of the side missions done for the first time, the mithril of those that pay no gold and of the final boss.
MissionManager::Reward BattleReward(const MissionManager& missions, const Player& soldier);
// Pays that, or what came in of it since the last payment, as the battle is won or lost, and keeps it as paid for the
// result page, which counts it up as ever and pays only what it finds beyond it.
void PayBattle(UserState& profile, const MissionManager::Reward& reward);

// Opens what the win of the selected sub-stage opens, at the moment it is won, so that a player who closes the game on
// the result page keeps it. The selection stays until the page is left.
void KeepWin(UserState& profile);
// The save made as a battle is lost holds what leaving its page will choose: a lost final boss is fought again from
// the way to it. The selection itself stays until the page is left.
void KeepLoss(UserState& profile);
// Pays what the first clear of the level brings, as it is won, and keeps it as paid for the result page, which counts
// it up and pays on leaving only what it finds beyond that.
void PayFirstClear(UserState& profile, const MissionManager::Reward& reward);
// Whether the selected sub-stage was the furthest open one of its difficulty before its win opened what follows it.
bool WonAtTheFrontier(const UserState& profile);
// Selects, and unlocks, what comes after the selected sub-stage.
void RecordWin(UserState& profile);

// A win on normal that leads on at the heroic difficulty moves the hangar's choice there by itself: the fourth stage's
// boss, with the last stage still waiting on normal, or the last one, which ends the campaign.
enum class HeroicTurn { None, FourthStage, Campaign };
// Which of those the win of the selected sub-stage is, asked before it is recorded.
HeroicTurn TurnOfWin(const UserState& profile);
// A lost boss is fought again from the level that leads to it.
void RecordLoss(UserState& profile);

enum class Offer { None, Rookie, Expert };

// Each counts the offer that it gives as made.
Offer TakeWinOffer(UserState& profile);
Offer TakeLossOffer(UserState& profile);

}  // namespace CampaignProgress
}  // namespace zy
