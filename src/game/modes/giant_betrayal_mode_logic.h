#pragma once

#include <map>
#include <memory>

#include "game/modes/vs_mode_logic.h"

namespace zy {

class Player;
class PlayerSkill;
class SkillGroup;

enum class EGiantBetrayalState { WAIT_CHOOSE_BOSS = 0, WAIT_BOSS_CHOOSE_SKILL = 1, FIGHTING_BOSS = 2 };

// The mutant mode: round by round, one player becomes a boss and fights the others.
class GiantBetrayalModeLogic : public VsModeLogic {
public:
    void Init() override;

    Ref<Player> GetPlayerBoss() const { return playerBoss; }
    void SetPlayerBoss(Ref<Player> player) { playerBoss = player; }
    // The game time at which the boss has won.
    float GetPlayerBossWinTime() const { return playerBossWinTime; }
    float GetMatchRemainingTime() const;

    static void PlayerBossActiveBuff(int mutantSkillId, PlayerSkill& skills);
    static float getActiveBufferEffectTime(int mutantSkillId);

    // The buffs that the local boss has used, by mutant skill id.
    static inline std::map<int, std::shared_ptr<SkillGroup>> bossPlayerActiveBufferList;

    EGiantBetrayalState State = EGiantBetrayalState::WAIT_CHOOSE_BOSS;

private:
    Ref<Player> playerBoss;
    float playerBossWinTime = 0;
};

}  // namespace zy
