#pragma once

#include <map>
#include <memory>
#include <optional>

#include "base/enum_names.h"
#include "game/skills/buff_effect.h"
#include "game/skills/skill_group.h"

namespace zy {

// A pickup may be shared with team mates; a present never is.
ZY_ENUM(EPickupType, PICKUP = 0, PRESENT = 1);

// The buff of one kind of pickup, on one player.
class BattlePickup {
public:
    using EPickupType = zy::EPickupType;
    static constexpr int PICKUP_COUNT = 17;
    static constexpr int FIRST_PRESENT = 15;

    // None, with a log line, for a number that names no pickup.
    static std::optional<EPickupType> GetPickupType(int id);

    void Init(int pickupId, Ref<Player> player);
    void TakeOn(PlayerSkill& playerSkill);
    // A team mate's pickup, weakened or shortened to the rate.
    void SharePickup(PlayerSkill& playerSkill, float shareRate);
    void TakeOff();
    void CheckTimer() { mEffect.HideWhenOver(); }
    void DestroyEffect() { mEffect.Destroy(); }

private:
    void LoadConfig();
    float EffectSeconds(const PlayerSkill& playerSkill) const;

    int id = 0;
    int skillId = 0;
    Ref<Player> mPlayer;
    SkillGroup mSkillGroup;
    BuffEffect mEffect;
};

// The one pickup buff that a player holds: each pickup replaces the last.
class BattlePickupManager {
public:
    void Init(PlayerSkill& playerSkill);
    void PickUp(int id);
    void SharePickUp(int id, float shareRate);
    void Loop();
    void PlayerDeadClear() { TakeOffLast(); }
    // The player has a new model.
    void ReinitEffect();

private:
    void TakeOffLast();
    std::shared_ptr<BattlePickup> MakePickup(int id) const;

    std::map<int, std::shared_ptr<BattlePickup>> battlePickUpMap;  // filled as pickups are taken
    Ref<PlayerSkill> mPlayerSkill;
    std::shared_ptr<BattlePickup> lastBattlePickup;
    bool mLastIsShared = false;
    bool needSendRequest = false;
};

}  // namespace zy
