#pragma once

#include <vector>

#include "base/ref.h"
#include "game/frame/timer.h"
#include "game/skills/skill.h"
#include "game/skills/skill_triggers.h"

// The special effects that keep state while their skill is active.
namespace zy {

class AdvancedSkill;
class GameUnit;
class Player;
class PlayerSkill;

class PlayerSpecialSkill {
public:
    virtual ~PlayerSpecialSkill() = default;
    virtual void Loop() {}
    virtual void OnInactive() {}
    virtual int GetStackTimes() const { return 0; }
    virtual void AddStack() {}
};

// A passive record that damage code looks up.
class LiteSpecialSkill : public PlayerSpecialSkill {
public:
    ESpecialSkillType type = ESpecialSkillType::NONE;
    float parameter1 = 0;
    float parameter2 = 0;
};

// The player cannot die, and gets the damage taken back as a shield at the end.
class PlayerSkillBorrowedTime : public PlayerSpecialSkill {
public:
    static inline bool isActive = false;

    void Init();
    void OnInactive() override;

    Ref<Player> player;
};

// Burns every opponent near the player once a second.
class PlayerSkillRangeFire : public PlayerSpecialSkill {
public:
    void Loop() override;
    void CheckNewEnemy();
    void MakeDamage(GameUnit& unit);

    Ref<Player> player;
    float rangeSqr = 100;
    float damagePerSecond = 0;
    float timeInterval = 1;

private:
    struct Victim {
        Ref<GameUnit> unit;
        Timer timer;
    };

    bool InRange(const GameUnit& unit) const;
    void CatchFire(GameUnit& unit);

    Timer checkNewEnemyTimer{0.5f};
    std::vector<Victim> timerDictionary;
};

// Stuns everything around the player, once.
class PlayerSkillTimeController : public PlayerSpecialSkill {
public:
    void Init() { controlRadius = 20; }
    void Stun();

    Ref<Player> player;
    int SkillId = 0;  // what opposing players are given
    float controlRadius = 0;
};

// The skill's values grow by their authored amount at an interval, up to a limit.
class PlayerSkillTimeStackWithLimited : public PlayerSpecialSkill {
public:
    void Init(AdvancedSkill& advancedSkill, PlayerSkill& playerSkill, float timeToStack, int limited);
    void Loop() override;
    void OnInactive() override { Uninit(); }
    void Uninit();
    int GetStackTimes() const override { return hasStackTimes; }

private:
    Ref<AdvancedSkill> mAdvancedSkill;
    Ref<PlayerSkill> mPlayerSkill;
    std::vector<Skill> skillsBackUp;
    Timer addStackTimer;
    int limitedTimes = 0;
    int hasStackTimes = 0;
};

// Every item used adds speed for as long as the skill lasts.
class PlayerSkillUseItemSpeedUp : public PlayerSpecialSkill {
public:
    void Init(PlayerSkill& playerSkill, float speedPerStack);
    void AddStack() override { SetStack(currentStack + 1); }
    void OnInactive() override { SetStack(0); }
    int GetStackTimes() const override { return currentStack; }

private:
    void SetStack(int stack);

    Ref<PlayerSkill> mPlayerSkill;
    Skill mSkill{SkillsType::SPEED_BOOTH, 0};
    int currentStack = 0;
    float addNumPerStack = 0;
};

}  // namespace zy
