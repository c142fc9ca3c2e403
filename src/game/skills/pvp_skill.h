#pragma once

#include <string>

#include "base/ref.h"
#include "game/skills/skill_group.h"

namespace zy {

enum class EPvpSkillType { PERK = 0, KILL_STREAK = 1, MUTANT_SKILL = 2, PRESTIGE_SKILL = 3 };

// A skill of versus play: one row of its sheet and the skills it grants.
class PvpSkill : public Referable {
public:
    virtual ~PvpSkill() = default;

    virtual void LoadConfig(int row) = 0;
    virtual EPvpSkillType GetPvpSkillType() const = 0;
    virtual std::string GetDescription() const;
    // The text key of the broadcast that announces its use.
    virtual std::string GetMessage() const { return {}; }

    void TakeOn(PlayerSkill& playerSkill);
    void TakeOff() { mSkillGroup.UninitFromPlayerSkill(); }

    int GetId() const { return mId; }
    int GetUnlockLevel() const { return mUnlockLevel; }
    int GetExternalID() const { return mExternalId; }
    const std::string& GetIconName() const { return mIconName; }
    std::string GetName() const;

protected:
    void LoadTriggeredSkills(const GameDataTable& table, int row, int column);

    int mId = 0;
    int mUnlockLevel = 0;
    std::string mName;
    std::string mIconName;
    int mExternalId = 0;
    std::string mDescription;
    SkillGroup mSkillGroup;
};

// A skill that the player slots into a versus loadout.
class Perk : public PvpSkill {
public:
    enum class EPerkType { ATTACK = 0, DEFENCE = 1, GENERAL = 2, NUM = 3 };

    void LoadConfig(int row) override;
    EPvpSkillType GetPvpSkillType() const override { return EPvpSkillType::PERK; }
    EPerkType GetPerkType() const { return mPerkType; }

private:
    EPerkType mPerkType = EPerkType::ATTACK;
};

// A reward for a number of kills, in one life or over the match.
class KillStreak : public PvpSkill {
public:
    enum class EKillStreakType { COMBO = 0, ACCUMULATE = 1 };

    void LoadConfig(int row) override;
    EPvpSkillType GetPvpSkillType() const override { return EPvpSkillType::KILL_STREAK; }
    std::string GetDescription() const override;
    std::string GetMessage() const override { return mMessage; }

    EKillStreakType mKillStreakType = EKillStreakType::COMBO;
    int mKillAmountTarget = 0;

private:
    std::string mMessage;
};

// The bonus of one prestige level.
class PrestigeSkill : public PvpSkill {
public:
    void LoadConfig(int row) override;
    EPvpSkillType GetPvpSkillType() const override { return EPvpSkillType::PRESTIGE_SKILL; }
    bool GetHasSkill() const { return hasSkill; }

private:
    bool hasSkill = false;
};

// A skill that a player who plays a boss can choose.
class MutantSkill : public PvpSkill {
public:
    void LoadConfig(int row) override;
    EPvpSkillType GetPvpSkillType() const override { return EPvpSkillType::MUTANT_SKILL; }
    int GetBossIndex() const { return mBossIndex; }
    int GetOrder() const { return mOrder; }
    int GetScore() const { return mScore; }
    float GetCD() const { return mCD; }

    // By mutant skill id; false or 0 for id 0.
    static bool isActiveBuff(int id);
    static float GetCdOfActiveBuff(int id);
    static int GetSkillId(int id);
    static int GetSkillInfoId(int id);

private:
    int mOrder = 0;
    int mBossIndex = 0;
    int mScore = 0;
    float mCD = 0;
};

}  // namespace zy
