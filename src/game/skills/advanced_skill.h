#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/ref.h"
#include "game/skills/skill.h"
#include "game/skills/skill_triggers.h"

namespace zy {

class GameDataTable;
class Player;
class PlayerSkill;
class PlayerSpecialSkill;

// A buff or debuff: values that count towards a player's totals while it is active, an optional special effect, and
// the events that switch it on and off. Make it with std::make_shared: the totals share it while it is bound.
class AdvancedSkill : public Referable, public std::enable_shared_from_this<AdvancedSkill> {
public:
    using ESpecialSkillType = zy::ESpecialSkillType;
    using EMissleType = zy::EMissleType;
    using TriggerValues = std::array<float, 2>;

    // Takes everything from one row of the skill sheet.
    void LoadConfig(const GameDataTable& table, int row);

    // Activating an active skill only restarts its duration.
    void Active();
    // The same, without becoming the skill that the repeat skill fires again.
    void ActiveWithoutRepeat();
    void Inactive();
    void Remove() { Inactive(); }
    // Whether a button may fire it now. Asking counts a called vehicle for the achievements.
    bool CanActive();
    void CheckWaitTimeOnTrigger();
    void CheckWaitTimeOffTrigger();

    void InitToPlayerSkill(Ref<PlayerSkill> playerSkill);
    void UninitFromPlayerSkill();

    void SetExternalId(int id) { mExternalId = id; }
    void SetIconName(const std::string& name) { mIconName = name; }
    void SetBuffDesc(const std::string& key) { mBuffDesc = key; }
    void SetBuffState(EBuffState state) { mBuffState = state; }
    void SetOnTriggerType(EOnTriggerType type) { onTriggerType = type; }
    void SetOffTriggerType(EOffTriggerType type) { offTriggerType = type; }
    // An empty text leaves its value as it is.
    void SetOnTriggerValues(const std::string& valueOne, const std::string& valueTwo);
    void SetOffTriggerValues(const std::string& valueOne, const std::string& valueTwo);
    void SetSpecialSkillType(const std::string& text);
    // One number, or two as "[a,b]", as the special type set before asks.
    void SetSpecialSkillValue(const std::string& text);
    void AddSkill(const Skill& skill) { skills.push_back(skill); }
    void AddSkill(SkillsType type, float val) { skills.push_back({type, val}); }

    bool IsActived() const { return isActived; }
    int GetExternalId() const { return mExternalId; }
    const std::string& GetIconName() const { return mIconName; }
    std::string GetBuffDesc() const;
    EBuffState GetBuffState() const { return mBuffState; }
    EOnTriggerType GetOnTriggerType() const { return onTriggerType; }
    EOffTriggerType GetOffTriggerType() const { return offTriggerType; }
    const TriggerValues& GetOnTriggerValues() const { return onTriggerValues; }
    const TriggerValues& GetOffTriggerValues() const { return offTriggerValues; }
    float GetOffTriggerTime() const { return offTriggerValues[0]; }
    ESpecialSkillType GetSpecialSkillType() const { return mSpecialSkillType; }
    const std::vector<float>& GetSpecialSkillValues() const { return mSpecialSkillValues; }
    std::vector<Skill>& GetSkills() { return skills; }
    const std::vector<Skill>& GetSkills() const { return skills; }
    float GetSkill(SkillsType type) const;
    // How much of its authored duration has passed, 0 to 1.
    float ActivedTimePercentage() const;
    bool IsHpRestore() const { return mSpecialSkillType == ESpecialSkillType::RESTORE_HP; }
    bool IsAlwaysOn() const;
    bool IsStaticForTempSkillUI() const;
    int GetStackTimes() const;
    void AddStack();
    std::string GetInfoString() const;

    // The gift that follows the refill's flash: a pickup, or in versus a kill streak.
    void FlashRefill();

    std::string source;  // names the owner in log lines

private:
    Ref<Player> Owner() const;
    float Parameter(size_t index) const;
    void SpecialSkillActive();
    void StartSharedEffect();
    void StartSinglePlayEffect(Player& owner);
    void StartLocalEffect(Player& owner);
    void SpecialSkillInactive();
    void StartRunningEffect(std::shared_ptr<PlayerSpecialSkill> effect);
    void StartPassiveEffect();
    void PlayVFX() { SwitchVFX(true); }
    void DestroyVFX() { SwitchVFX(false); }
    void SwitchVFX(bool on);

    bool isActived = false;
    int mExternalId = 0;
    std::string mIconName;
    std::string mBuffDesc;
    EBuffState mBuffState = EBuffState::NONE;
    EOnTriggerType onTriggerType = EOnTriggerType::ALWAYS;
    EOffTriggerType offTriggerType = EOffTriggerType::NEVER;
    TriggerValues onTriggerValues{};
    TriggerValues offTriggerValues{};
    std::vector<Skill> skills;
    Ref<PlayerSkill> mPlayerSkill;
    float lastActiveTime = 0;
    float lastInactiveTime = 0;
    ESpecialSkillType mSpecialSkillType = ESpecialSkillType::NONE;
    std::vector<float> mSpecialSkillValues;
    std::string mSpecialSkillValueString;
    std::shared_ptr<PlayerSpecialSkill> playerSpecialSkill;
};

}  // namespace zy
