// What the end of a single-player battle does to the profile's place in the campaign, and which offers follow it.
#pragma once

namespace zy {

class UserState;

namespace CampaignProgress {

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
