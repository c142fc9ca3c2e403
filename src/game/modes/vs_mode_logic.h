#pragma once

#include <array>
#include <cstdint>

#include "base/ref.h"
#include "game/modes/team_name.h"

namespace zy {

// The base of the rules of those versus modes whose score the devices work out themselves.
class VsModeLogic : public Referable {
public:
    virtual void Init() {}
    virtual void Update() {}
    virtual void ClearAll() {}
    virtual void Restart();
    virtual void SetScore(int blueScore, int redScore);
    virtual void SetInfo(float /*blueScore*/, float /*redScore*/) {}
    virtual void SendBattleInfoToNewPlayer(int /*channelId*/) {}

    virtual void SetPointController(uint8_t /*pointId*/, TeamName /*team*/, bool /*neutral*/) {}
    virtual void ChangeMainPointController(uint8_t /*pointId*/, TeamName /*team*/, bool /*neutral*/,
                                           float /*balance*/) {}
    virtual uint8_t GetPointCountForecast(TeamName /*team*/, int /*pointId*/, TeamName /*newTeam*/) const { return 0; }

    int GetScore(int team) const;
    float GetScoreInFloat(int team) const;
    void StopTime() { isTimeRun = false; }

    std::array<float, 2> Scores{};  // by TeamName
    bool isTimeRun = false;         // scoring and capturing go on
};

}  // namespace zy
