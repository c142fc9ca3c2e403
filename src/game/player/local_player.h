#pragma once

#include "game/player/network_transform_interpolation.h"
#include "game/player/player.h"
#include "game/weapons/black_hole.h"

namespace zy {

// The soldier this device controls. It reads the input and, online, tells the server what it does.
class LocalPlayer : public Player {
public:
    int pvpNextRebirthLoadoutID = 0;
    int RevengePlayerId = 0;
    int DeadWithoutKillNum = 0;
    Ref<Object> InstructionObject;  // a mission's guide pointer, kept turned towards InstructionTarget
    Ref<Object> InstructionTarget;
    bool InEnemyPoint = false;
    bool IsCoopRebirthTimerBlock = false;  // while set, the rebirth countdown cannot end the mission

    LocalPlayer();

    void OnHitTarget(GameUnit& target, const CreatureSkill& skill, int count) override;
    using Player::CheckKnocked;
    void CheckKnocked(float speed, GameUnit& target) override;
    void ResetAttack(const CreatureSkill& skill) override;
    bool IsLocal() const override { return true; }
    void Init() override;
    void Loop(float deltaTime) override;
    bool StartWaitRebirth() override;
    void ChangeWeaponInBag(int bagIndex) override;
    bool CheckLose() override;
    bool WinAnimationCompleted() override;
    void OnDead() override;
    void OnPickUp(LootType lootType, float param1, float param2) override;
    void RefreshAvatar(EnemyType type) override;

    void SendRebirthRequest();
    void SendOnlineRebirthRequest(int pvpLoadoutID);
    void SendWaitVSRebirthRequest();
    // An index into the objects tagged "Respawn": a point away from the opponents and out of their sight.
    int GetRespawnPointIndex();
    void SetPVPNextRebirthLoadoutID(int id) { pvpNextRebirthLoadoutID = id; }
    int GetPVPNextRebirthLoadoutID() const { return pvpNextRebirthLoadoutID; }

    void SetLastHitTarget(GameUnit& target);
    void AddBlackHole(const BlackHole& blackhole);
    void TriggerRevengeRadar(float maxTime);
    void StopRevengeRadar();
    int GetRevengePlayerId() const;
    // A friend nearby whose long sword has a free second seat.
    Ref<Player> GetNeighborLongSwordRider() const { return mNeighborLongSwordRider; }

    void ChangeToBoss(EnemyType type);
    void OnCastBossSkill(int index);  // from 1
    void TryCastBossActiveBuffer(int skillId);
    void OnCastBossActiveBuffer(int skillId);

private:
    void TrySendInput();
    void SendTransform();
    void SendShootDir();
    void CheckHPRecovery();
    void GetAttract();
    void UpdateNeighborLongSwordRider();
    void UpdateMoveDistance();
    void PickUpBattlePickup(int id);
    void ShowPickUpInfo(float pickupId);
    void UpdateBossForm();
    void TouchPlayersAsBoss();
    void HitPlayerAsBoss(Player& target, int weaponId);

    Timer sendingTimer;
    Timer sendingShootDirTimer;
    Timer hpRecoveryTimer;
    Timer uploadScoreTimer;
    NetworkTransform lastTrans;
    std::vector<GameUnitState*> mBossSkillStates;
    std::vector<BlackHole> blackholeList;
    bool mNeedFocusRevengePlayer = false;
    float mStartFocusRevengePlayerTime = 0;
    float mMaxFocusRevengePlayerTime = 0;
    Ref<Player> mNeighborLongSwordRider;
};

}  // namespace zy
