#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/ref.h"
#include "engine/math/vector.h"
#include "game/companions/zy_void_type.h"
#include "game/frame/timer.h"
#include "game/skills/skill.h"
#include "game/skills/skill_triggers.h"

namespace zy {

class AdvancedSkill;
class GameUnit;
class LiteSpecialSkill;
class NetworkManager;
class Player;
class PlayerSpecialSkill;
class SkillGroup;
class StateSkill;
class UserState;
class Weapon;
struct DamageProperty;
struct OnlineCustomizeData;

enum class ELastSkillType { NONE = 0, ZYVOID = 1, ACTIVE_SKILL = 2 };

// One player's skills: the total of every skill type, the triggered skills that feed it, and the special effects that
// are running. It belongs to the profile, so it outlives the battle and the player it is bound to.
class PlayerSkill : public Referable {
public:
    using SkillList = std::vector<std::shared_ptr<AdvancedSkill>>;

    PlayerSkill();
    ~PlayerSkill();

    // The totals that someone else's armour, perks and kill streaks give, sharing nothing with any profile.
    static std::unique_ptr<PlayerSkill> ForForeignLoadout(const OnlineCustomizeData& loadout);

    void CreateSkills();
    // Switches every skill off and forgets it.
    void Clear();
    // Rebuilds everything from a loadout.
    void init(const OnlineCustomizeData& currentCustomize, UserState& userState);
    void SetPlayer(Ref<Player> newPlayer);
    Ref<Player> GetPlayer() const;
    void Loop();

    float GetSkill(SkillsType type) const { return skills.Get(type); }
    bool HasSkill(SkillsType type) const { return skills.Has(type); }
    const SkillTotals& GetTotals() const { return skills; }
    void AddSkill(const Skill& skill);
    void RemoveSkill(const Skill& skill);
    void AddSkills(const std::vector<Skill>& list);
    void RemoveSkills(const std::vector<Skill>& list);

    void AddAdvancedSkill(const std::shared_ptr<AdvancedSkill>& skill);
    void RemoveAdvancedSkill(const std::shared_ptr<AdvancedSkill>& skill);
    const SkillList& GetAdvancedSkills() const { return advancedSkillList; }
    Ref<AdvancedSkill> GetAdvancedSkill(int id) const;
    // Binds the rows of a skill id that no equipment grants, until the next rebuild; gives the first of them.
    Ref<AdvancedSkill> AdoptSkill(int id, const std::string& source);

    void AddSpecialSkill(const std::shared_ptr<PlayerSpecialSkill>& special);
    void RemoveSpecialSkill(const std::shared_ptr<PlayerSpecialSkill>& special);
    void AddLiteSpecialSkill(const std::shared_ptr<LiteSpecialSkill>& lite);
    void RemoveLiteSpecialSkill(const std::shared_ptr<LiteSpecialSkill>& lite);
    // The extra share of damage against a target that is nearly dead or shielded.
    float GetDamageBoothDependsOnState(const GameUnit& unit) const;
    int GetSpecialSkillDamage(ESpecialSkillType type) const;
    float GetHealValue() const;

    // Battle events. Each switches the skills whose trigger it is.
    void PlayerAttack(const Weapon& weapon);
    void PlayerBeHit();
    void PlayerHitTheTargetByDamageType(const DamageProperty& hit);
    void PlayerInputControllerChange(bool fire);
    // True when the kill set off a skill.
    bool PlayerKillAmountOfEnemy(Ref<GameUnit> victim);
    void PlayerUseActiveSkill();
    void UpdateEnemyNearPerk();
    void PlayerRebirth();
    void TripleDead();
    void PlayerDead();
    void PlayerDeadClear();
    void AllyDead();
    void PlayerKillOthers();
    void PlayerInPoint();
    void PlayerOutPoint();
    void PlayerCaptureFlag();
    void PlayerHpRateTrigger(float rate);
    void playerTryOpenSuperShield();
    void PlayerUseAItem();
    void PlayerEquipmentTrigger(const UserState& userState);
    void TriggerSkillFromOtherPlayer(int skillId);
    void TriggerOffSkillFromOtherPlayer(int skillId);
    void TrySendPlayerSkillCheck(bool isOnCheck, int triggerType, int skillId);
    int GetLastTriggeredEnemyAmount() const { return LastTriggerEnemyKills; }

    // Skills used by hand.
    void InitSkillButton(const std::vector<Ref<StateSkill>>& stateSkillList, int startIndex);
    void EnableKillStreak(int killStreakId);
    void SetLastActiveSkill(int id);
    void SetLastActiveSkill(EZyVoidStateID state);
    ELastSkillType GetLastActiveSkillType() const { return lastSkillType; }
    bool GetLastSkillCanActive() const;
    void ActiveLastSkill();

    std::string ToString() const;
    std::string GetInfoString() const;

    bool needSendServerPlayerSkillCheck = false;
    int LastTriggerEnemyKills = 0;
    Ref<GameUnit> LastTriggerEnemy;
    // A load-test bot reports on a connection of its own.
    bool IsRobot = false;
    Ref<zy::NetworkManager> NetworkManager;

private:
    using Test = std::function<bool(const AdvancedSkill&)>;
    enum class Report { No, Yes };

    void TakeOnArmor(const OnlineCustomizeData& loadout, UserState& userState);
    void TakeOnItems(const OnlineCustomizeData& loadout, UserState& userState);
    void TakeOnPvpSkills(const OnlineCustomizeData& loadout, UserState& userState);
    void CheckSkillModified(const Skill& skill, bool adding);
    // Copies, since switching a skill may bind another.
    SkillList SkillsOf(EOnTriggerType trigger) const;
    SkillList SkillsOf(EOffTriggerType trigger) const;
    void SwitchOn(EOnTriggerType trigger, Report report, const Test& test = {});
    void SwitchOff(EOffTriggerType trigger, Report report, const Test& test = {});
    void CheckCoolDownTriggers();
    void CheckMovementTriggers();
    void RepeatTriggeredSkill();

    Ref<Player> player;
    SkillTotals skills;
    SkillList advancedSkillList;
    std::map<EOnTriggerType, SkillList> OnTriggerCheckList;
    std::map<EOffTriggerType, SkillList> OffTriggerCheckList;
    std::vector<std::shared_ptr<PlayerSpecialSkill>> specialSkillList;
    std::vector<std::shared_ptr<LiteSpecialSkill>> liteSpecialSkillList;

    EZyVoidStateID lastZyVoidState = EZyVoidStateID::IDLE;
    int lastActiveSkillId = 0;
    ELastSkillType lastSkillType = ELastSkillType::NONE;

    float mMovingTime = 0;
    float mStandTime = 0;
    Vector3 mLastPlayerPosition;
    bool mIsUpdateIsMovingEnable = false;
    Timer mEnemyNearTimer{0.2f};
};

}  // namespace zy
