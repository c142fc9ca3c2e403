/*
 * Stores both team scores as floats and hands them out whole or exact.
 */
#include "game/modes/vs_mode_logic.h"

#include "base/numbers.h"

namespace zy {

void VsModeLogic::Restart() {
    // Scoring stays off until isTimeRun is set again.
    isTimeRun = false;
    Scores = {};
}

void VsModeLogic::SetScore(int blueScore, int redScore) {
    Scores = {static_cast<float>(blueScore), static_cast<float>(redScore)};
}

int VsModeLogic::GetScore(int team) const { return ToInt(GetScoreInFloat(team)); }

float VsModeLogic::GetScoreInFloat(int team) const { return At(Scores, team); }

}  // namespace zy
