#pragma once

#include <memory>

namespace zy {

class BytesBuffer;

enum class GMBattleState { GM_COOP_STATE = 0, GM_TDM_STATE = 1, GM_FFA_STATE = 2, GM_Count = 3 };

// A player's lifetime record in one family of online modes, as the game server reports it.
class IBattleState {
public:
    virtual ~IBattleState() = default;
    virtual void ReadFromBuffer(BytesBuffer& buffer) = 0;
};

class CoopState : public IBattleState {
public:
    void ReadFromBuffer(BytesBuffer& buffer) override;

    int maxKills = 0;
    int maxTotalKills = 0;
};

class VersusState : public IBattleState {
public:
    void ReadFromBuffer(BytesBuffer& buffer) override;

    int maxKills = 0;
    int maxTotalKills = 0;
    int wins = 0;
    int loses = 0;
    int score = 0;
};

class TDMState : public VersusState {};
class FFAState : public VersusState {};

class BattleStateFactory {
public:
    static BattleStateFactory& GetInstance();
    std::unique_ptr<IBattleState> Create(GMBattleState kind) const;
};

}  // namespace zy
