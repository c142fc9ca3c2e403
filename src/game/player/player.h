#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "game/enemies/enemy_type.h"
#include "game/frame/game_unit.h"
#include "game/frame/loot_type.h"
#include "game/frame/player_damage_type.h"
#include "game/frame/timer.h"
#include "game/modes/team_name.h"
#include "game/player/player_state.h"
#include "game/player/player_vehicle_state.h"
#include "game/weapons/aim_type.h"

namespace zy {

class AlphaAnimationScript;
class AnimationState;
class BattleItemManager;
class BattlePickupManager;
class BossSkill;
class CameraVibrateController;
class InputController;
class ItemScript;
class NavObstacle;
class PlayerPVEStatistics;
class PlayerSkill;
class PlayerVSStatistics;
class SocialPlayer;
class StateSkill;
class UserState;
class UVOffsetScript;
class Vehicle;
class Weapon;
class ZyVoid;
class ZyVoidSavedata;
struct OnlineCustomizeData;
struct sDashAttack;

// The three bones of an arm, which follows the weapon when it is aimed.
struct AimArm {
    Ref<Object> mShoulder;
    Ref<Object> mElbow;
    Ref<Object> mHand;
};

// The floor under a player; height 0 and no normal when there is none.
struct FloorInfo {
    float height = 0;
    Vector3 normal;
};

// The soldier of one participant in a battle: the base of LocalPlayer, RemotePlayer and the AI partner Robot.
class Player : public GameUnit {
public:
    // The shared state objects, compared by identity: `player.State == Player::ATTACK_STATE`.
    static PlayerState* const IDLE_STATE;
    static PlayerState* const ATTACK_STATE;
    static PlayerState* const DEAD_STATE;
    static PlayerState* const KNOCKED_STATE;
    static PlayerState* const WIN_STATE;
    static PlayerState* const LOSE_STATE;
    static PlayerState* const WAIT_REBIRTH_STATE;
    static PlayerState* const WAIT_VS_REBIRTH_STATE;
    static PlayerState* const VEHICLE_IDLE_STATE;
    static PlayerState* const VEHICLE_ATTACK_STATE;
    static PlayerState* const FREEZE_STATE;
    static PlayerState* const GET_ON_CARRIER_STATE;
    static PlayerState* const GET_OFF_CARRIER_STATE;
    static PlayerState* const VS_INIT_LOADOUT_STATE;
    static PlayerState* const SWITCH_TO_BOSS_STATE;

    // The states of the boss forms, which run in mBossState. Each is a PlayerBossState with an id for the wire.
    static GameUnitState* const BOSS_IDLE_STATE;
    static GameUnitState* const BOSS_JUMP_STATE;
    static GameUnitState* const BOSS_DEAD_STATE;
    static GameUnitState* const BOSS_CHOOSE_SKILL_STATE;
    static GameUnitState* const DEADEYE_MELEE_ATTACK_STATE;
    static GameUnitState* const DEADEYE_X_LASER_STATE;
    static GameUnitState* const DEADEYE_4_LASER_STATE;
    static GameUnitState* const DEADEYE_SHOULDER_LASER_STATE;
    static GameUnitState* const DEADEYE_RUSH_ATTACK_STATE;
    static GameUnitState* const SLASHER_WEAPON_ATTACK_STATE01;
    static GameUnitState* const SLASHER_WEAPON_ATTACK_STATE02;
    static GameUnitState* const SLASHER_WEAPON_RANGE_STATE;
    static GameUnitState* const SLASHER_WEAPON_DASH_STATE;
    static GameUnitState* const SLASHER_WEAPON_WAVE_STATE;
    static GameUnitState* const SLASHER_WEAPON_BLADE_STATE;
    static GameUnitState* const FROSTSTONE_MELEE_ATTACK_STATE1;
    static GameUnitState* const FROSTSTONE_MELEE_ATTACK_STATE2;
    static GameUnitState* const FROSTSTONE_SMALL_SNOW_BALL_STATE;
    static GameUnitState* const FROSTSTONE_BIG_SNOW_BALL_STATE;
    static GameUnitState* const FROSTSTONE_JUMP_ATTACK_STATE;
    static GameUnitState* const FROSTSTONE_DASH_ATTACK_STATE;
    static GameUnitState* const VEREZAROZI_MELEE_ATTACK_STATE1;
    static GameUnitState* const VEREZAROZI_MELEE_ATTACK_STATE2;
    static GameUnitState* const VEREZAROZI_THREE_HIT_ATTACK_STATE;
    static GameUnitState* const VEREZAROZI_THREE_FIRE_BALL_STATE;
    static GameUnitState* const VEREZAROZI_DASH_ATTACK_STATE;
    static GameUnitState* const VEREZAROZI_BIG_FIRE_BALL_STATE;
    static GameUnitState* const VEREZAROZI_BREATHE_IN_FIRE_BALL_STATE;

    PlayerState* State = nullptr;
    GameUnitState* mBossState = nullptr;

    // Identity in the room.
    int channelID = 0;
    uint8_t seatID = 0;
    int accountID = 0;
    TeamName Team = TeamName::Blue;
    Ref<zy::SocialPlayer> SocialPlayer;

    // Loadout.
    std::vector<Ref<Weapon>> weaponList;  // in bag order
    Ref<Weapon> weapon;                   // the one in hand
    std::unique_ptr<BattleItemManager> mBattleItemManager;
    std::unique_ptr<BattlePickupManager> mBattlePickupManager;

    // Control and aim. Both controllers are made by Init.
    std::unique_ptr<InputController> inputController;
    std::unique_ptr<CameraVibrateController> mCameraVibrateController;
    float AngleV = 0;        // vertical aim, degrees, up is positive
    float TargetAngleV = 0;  // what a remote player's AngleV eases towards

    // The battle's counters and flags.
    int Kills = 0;
    int KillsInArea = 0;
    int monsterCash = 0;
    int bonusCash = 0;
    int pickupCash = 0;
    int bossCash = 0;
    int bossMithril = 0;
    bool JustMakeAShoot = false;
    bool StayInEnemiesArea = false;
    bool InCutscene = false;
    bool IsFromDead = false;  // the battle ended while the player lay dead
    bool IsJustRespawn = false;
    bool SendingRebirthRequest = false;
    bool SendingWaitVSRebirthRequest = false;
    bool PortalEndPlayed = false;
    std::unique_ptr<PlayerVSStatistics> VSStatistics;
    std::unique_ptr<PlayerPVEStatistics> PVEStatistics;

    // What missions and the AI watch.
    bool isPowerful = true;  // may damage destructible objects
    bool mGetSlasherWaveHited = false;
    bool mGetFireDamage = false;
    int IceSpikeDestroy = 0;
    Ref<GameUnit> LastHitTarget;
    float LastHitTargetTime = std::numeric_limits<float>::lowest();

    // Vehicle and companion.
    Ref<Vehicle> mVehicle;
    EPlayerVehicleState mVehicleState = EPlayerVehicleState::NONE;
    Timer TakeVehiclePickupTimer{3.0f};
    std::optional<Vector3> getOffLandingPoint;  // chosen while leaving a long sword's cannon
    Ref<ZyVoid> mZyVoid;
    std::shared_ptr<ZyVoidSavedata> mZyVoidSavedata;

    // Boss form. The skill records and the dash tuning are made by InitBoss, for the boss that needs them.
    bool IsBoss = false;
    EnemyType mBossType = static_cast<EnemyType>(-1);
    int BossIndex = 0;
    int BossSkillScore = 0;
    bool isInBossWinState = false;
    std::shared_ptr<BossSkill> DeadEyeSkill;
    std::shared_ptr<BossSkill> SlasherSkill;
    std::shared_ptr<BossSkill> FrostStoneSkill;
    std::shared_ptr<BossSkill> VerezaroziSkill;
    std::shared_ptr<BossSkill> CurrentBossSkill;
    std::shared_ptr<sDashAttack> DashAttackParameter;
    Vector2 JumpTime;
    float JumpHorizontalSpeed = 0;

    Player();
    ~Player() override;

    // Set-up and the frame.
    virtual void Init();
    virtual void InitInBossStage();  // for the player carried over into a boss level
    virtual void Loop(float deltaTime);
    void InitSkills();
    // Each gives a remote player or a robot a profile of its own that owns nothing but this loadout.
    void CreateUserState(const std::vector<uint8_t>& weaponIDs, const std::vector<uint8_t>& armorIDs);
    void CreateUserState(const OnlineCustomizeData& coopCustomize);
    void CreateUserState(const std::vector<OnlineCustomizeData>& pvpCustomizes, uint8_t currentID);
    void spawnMyZyVoid();
    void CreateShadow(float size) override;

    // States.
    virtual void SetState(PlayerState* state);
    virtual void SetState(GameUnitState* state);  // the boss form's slot
    virtual void ChangeToIdleState();
    GameUnitState* GetPlayerBossState() const { return mBossState; }
    bool InPlayingState() const override;
    bool IsInVehicleState() const;
    bool IsInVehicleOnOffState() const;
    bool CanSpawnVehicle() const;
    bool isAttacking() const { return State == ATTACK_STATE; }
    bool IsInChooseBossSkillState() const;
    bool CanJump() const;
    bool hasBeenDestroyed() const;

    // Identity.
    virtual bool IsLocal() const { return false; }
    virtual bool IsRobot() const { return false; }
    bool IsSameTeam(const Player& player) const;
    bool IsFriendForce(const Player& player) const;
    int GetChannelID() const { return channelID; }
    void SetChannelID(int id) { channelID = id; }
    int GetAccountID() const { return accountID; }
    void SetAccountID(int id) { accountID = id; }
    uint8_t GetSeatID() const { return seatID; }
    void SetSeatID(uint8_t seat) { seatID = seat; }
    bool GetIsRegisted() const { return mIsRegisted; }
    void SetIsRegisted(bool value);
    const std::string& GetName() const;
    void SetName(const std::string& name);
    UserState& GetUserState() const;
    PlayerSkill& GetSkills() const;
    bool CanFly() const;  // has the flight skill

    // Movement.
    float Speed() const override;
    Ref<Collider> GetCollider() const override;
    Ref<NavObstacle> GetNavMeshObstacle() const { return mNavMeshObstacle; }
    void SetNavMeshObstacle(Ref<NavObstacle> obstacle) { mNavMeshObstacle = obstacle; }
    FloorInfo GetGround() const;
    float GetTotalMoveDistance() const { return mTotalMoveDistance; }
    bool isCapturingFlag() const { return mIsCapturingFlag; }
    void SetIsCapturingFlag(bool value);
    // Footsteps on foot, the jet pack's hum in flight.
    void PlayMoveSound(bool moving);
    void StopWalkSound();

    // Weapons.
    Ref<Weapon> GetWeapon() const { return weapon; }
    Ref<Weapon> GetWeapon(int id) const;
    const std::vector<Ref<Weapon>>& GetWeaponList() const { return weaponList; }
    std::string GetWeaponAnimationSuffix() const;
    std::string GetWeaponAnimationSuffixAlter() const;
    virtual void ChangeWeaponInBag(int bagIndex);
    void ChangeWeapon(Weapon& newWeapon);
    void ModifyFirstCoolDownWhenChangeWeapon(Weapon& oldWeapon, Weapon& newWeapon);
    void Attack();
    void ResetAllWeaponAttackFrenquency();
    void CreateWeaponDamageBooth();
    float GetCurrentDps() const;
    virtual EAimType GetAimType() const;
    void SetChargeWeaponStoreChargeValue(uint8_t value) { mChargeWeaponStoreValue = value; }
    uint8_t GetChargeWeaponStoreChargeValue() const { return mChargeWeaponStoreValue; }

    // Counters.
    void HitEnemy();
    void MakeCombo();
    void ComboClear() { combo = 0; }
    int GetAttackCount() const { return attackCount; }
    int GetHitEnemyCount() const { return hitEnemyCount; }
    int GetCombo() const { return combo; }
    int GetMaxCombo() const { return maxCombo; }
    int GetKillsByAllPlayers() const { return killsByAllPlayers; }
    void SetKillsByAllPlayers(int kills);
    void AddKillsByAllPlayers(int kills);
    int GetMonsterCash() const { return monsterCash; }
    void SetMonsterCash(int cash) { monsterCash = cash; }
    void AddMonsterCash(int cash) { monsterCash += cash; }
    int GetBonusCash() const { return bonusCash; }
    void SetBonusCash(int cash) { bonusCash = cash; }
    void AddBounsCash(int cash) { bonusCash += cash; }
    int GetPickupCash() const { return pickupCash; }
    void SetPickupCash(int cash) { pickupCash = cash; }
    void AddPickupCash(int cash) { pickupCash += cash; }
    int GetBossCash() const { return bossCash; }
    void SetBossCash(int cash) { bossCash = cash; }
    void AddBossCash(int cash) { bossCash += cash; }
    int GetBossMithril() const { return bossMithril; }
    void SetBossMithril(int mithril) { bossMithril = mithril; }
    void IncreasePickNum(LootType type);
    int GetPickNum(LootType type) const;  // NONE counts every pickup
    int GetPickupEnegy() const { return pickupEnegy; }
    void SetPickupEnegy(int enegy) { pickupEnegy = enegy; }
    void UseEnergy(int cost) { usedEnergy += cost; }
    int GetUsedEnergy() const { return usedEnergy; }

    // Items, skills and pickups.
    void UseItem(int itemId, bool isCopy);
    void ReuseItem(int itemId);
    void EnableKillStreak(int killStreakId);
    void TriggerSkillFromOtherPlayer(int skillId);
    void TriggerOffSkillFromOtherPlayer(int skillId);
    void InitSkillButton(const std::vector<Ref<StateSkill>>& stateSkillList, int startIndex);
    void TrySendPlayerSkillCheck(bool isOnCheck, uint8_t triggerType, int skillId);
    virtual void OnPickUp(LootType lootType, float param1, float param2);
    void OnPickUpByZyVoid(ItemScript& item);
    void HitTargetShowCrossHit(bool isZyVoidHit);

    // Damage.
    void OnHit(DamageProperty& dp) override;
    // The hit comes from a boss that has already fallen.
    static bool IsFromFallenBoss(const DamageProperty& dp);
    int CalculateDamage(DamageProperty& dp);  // adds the resistances into dp.debuff
    bool IsInAnyShields(DamageProperty& dp);  // true when a companion's dome takes the hit
    virtual void UnderAttack(int damage);
    void UnderAttackSetHP(int hp);  // the server's verdict
    // The body of whoever dealt a hit taken no longer ago than that, in seconds; none for a danger area.
    Ref<Object> LatestStriker(float within) const;
    void GetHit(int damage);
    // A hit that took hit points from the soldier this device controls: who dealt it (none for a danger area), its
    // kind, the hit points, the game time. The latest few are kept, oldest first.
    struct HitTaken {
        Ref<GameUnit> attacker;
        PlayerDamageType type = PlayerDamageType::NORMAL;
        int damage = 0;
        float time = 0;
    };
    static constexpr size_t HITS_KEPT = 16;
    const std::vector<HitTaken>& HitsTaken() const { return mHitsTaken; }
    void ToggleInvincible() { mIsInvincible = !mIsInvincible; }
    bool IsInvincible() const { return mIsInvincible; }
    void CheckHit2(const CreatureMeleeAttackSkill& skill) override;
    void CheckColliderHit(const CreatureMeleeAttackSkill& skill) override;
    bool UnitCanBeHitByRay(const Vector3& position, float distance) const override;
    Timer& GetLastBloodEffectTimer() { return lastBloodEffectTimer; }
    bool CanBeKnocked() const;
    void OnKnocked(float speed);  // negative throws the player backwards
    void GetKnocked();
    void RecoverHP(float recoveryAmount);
    void RecoverRateHp(float recoveryRate);
    void RecoveryWhenMakeKills();
    void RecalculateMaxHp();
    void RecalculateMaxHp(bool CurrentHPBooth, float rate);
    virtual void OnDead();
    std::string GetDeadSoundName() const;
    void CreateDeadBlood();
    void GetOffVehicleImmediately(bool GunOn);

    // Block effect, item shield, super shield and borrowed time.
    void CreateDefent();
    void ShowDefent();
    void Block();
    void CreateShield();
    void ShowShield();
    void HideShield();
    int HitShield(int damage);  // returns what the shield did not take
    void AddShield(float recoveryAmount, float percentAmount);
    void SetShield(int itemShield, int maxItemShield);
    void RemoveShiled();
    void OpenSuperShield(float superShieldTime, float superShieldRate);
    bool isInSuperShield() const;
    void convertDamageToBooth(int damage);
    float GetSuperShieldBooth() const { return mSuperShieldDamageBooth; }
    void ClearSuperShieldDamageBooth() { mSuperShieldDamageBooth = 0; }
    void AbsorbDamage(int damage);
    void ResetAbsorbDamage() { SpecialSkillAbsorbedDamage = 0; }
    int GetAbsorbDamage() const { return SpecialSkillAbsorbedDamage; }

    // Spawning and rebirth.
    void FindSpawnPoints();
    void DropAtSpawnPosition();
    void DropAtSpawnPositionVS();
    void DropAtSpawnPositionVS(const Vector3& position, float rotationY);
    void OnSpawned();
    void ReSpawnPVE();
    void ReSpawnAtPointVS(int index);
    virtual bool StartWaitRebirth();
    Timer& GetRebirthTimer() { return rebirthTimer; }
    void OnWaitVSRebirth(int maxWaitTime);
    bool DoWaitVSRebirth() const;
    int GetVSRebirthRemainingTime() const;
    void SetNextRebirthIndex(int value) { mNextRebirthIndex = value; }
    void CreatePlayerSign();
    void ShowPlayerSignObject();
    void HidePlayerSignObject();
    void CreatePlayerFlag();
    void PlayTeleportAnimation();
    bool TeleportAnimationEnds();
    void ActivatePlayer(bool bEnable);
    void EnableTeleportEffect(bool bEnable);

    // The end of a battle. The Do... calls pose the player each frame and are true once the state may end.
    void OnWin();
    void OnLose();
    void OnMissionFail();
    void OnQuitOnline();
    void OnSwitchToBoss();
    bool DoWin();
    bool DoVSLose();
    bool DoSwitchToBoss() const;
    bool DeadAnimationCompleted() const;
    virtual bool CheckLose();
    virtual bool WinAnimationCompleted();
    void UploadStatistaic();

    // Animation.
    virtual bool IsPlayingAnimationFinished(const std::string& name) const;
    virtual bool IsPlayingAnimationNotFinished(const std::string& name) const;
    void PlayAnimation(const std::string& name, WrapMode mode, float blendTime) override;
    void PlayAnimation(const std::string& name, WrapMode mode) override;
    void PlayAnimationWithoutBlend(const std::string& name, WrapMode mode) override;
    virtual void PlayAnimationAllLayers(const std::string& name, WrapMode mode, float blendLength);
    void PlayAnimationAllLayers(const std::string& name, WrapMode mode) override;
    bool AnimationPlayedLoop(const std::string& name, float percent) const;
    float GetLegacyAnimationTime(const std::string& name) const;
    // The weapon's idle pose, on foot or hovering.
    void PlayWeaponIdle();
    // After the clips have posed the bones: turns head, weapon and arms by the aim.
    void AdjustAnimationInLateUpdate(float deltaTime);

    // Avatar.
    void InitPlayerAvatar(bool needNewAvatar);
    void SetGameObject(Object& model);  // replaces the model and splits its clips into legs and torso
    // Turns the player into a boss; nothing happens for a type that no player can take.
    virtual void RefreshAvatar(EnemyType type);
    static bool HasBossForm(EnemyType type);
    void InitBoss(EnemyType type);
    void SetInBossWinState(bool isInWin) { isInBossWinState = isInWin; }
    Ref<Object> GetHeadObj() const { return mHeadObj; }
    Ref<Object> GetBodyObj() const { return mBodyObj; }
    Ref<Object> GetHandObj() const { return mHandObj; }
    Ref<Object> GetFootObj() const { return mFootObj; }
    Ref<Object> GetBagObj() const { return mBagObj; }
    void SetBagObj(Ref<Object> bag) { mBagObj = bag; }
    void PlayerInvisible();
    void PlayerAppear();
    void PlayBagUVAnimation(bool play);
    void PlayBagAlphaAnimation();
    void ChangeShader(const std::string& shaderName, Object& object);
    void ChangerAllShader(const std::string&) {}

protected:
    void CreateOwnProfile();
    void StopWeapon();
    void ShowLoot(LootType lootType, float param1);
    void PlayLootSound(LootType lootType);
    void CenterBag();

    Ref<UserState> userState;
    Ref<PlayerSkill> playerSkill;
    Vector3 mLastPosition;
    float mTotalMoveDistance = 0;
    float moveDistanceWithFlag = 0;
    int mNextRebirthIndex = -1;
    bool mHasLeavedGame = false;
    Timer rebirthTimer;
    Timer deadAnimationTimer;
    Timer winAnimationTimer;
    Timer mBossTouchTimer{0.5f};
    float mBossTouchRadiusSqr = 16;

private:
    void ResetBattleCounters();
    void InitEmptyProfile();
    void HideShadowInBossLevel();
    void UpdateFlagSign();
    bool RollBlock() const;
    bool AbsorbHit(DamageProperty& dp, int& damage);
    void ApplyHit(const DamageProperty& dp, int damage);
    void ReactToLightHit(int oldHp);
    void PlayDeathClip();
    void LeaveKnockedState();
    bool IsDeadOrWaiting() const;
    void PlayLosePose();
    void ReportResult(bool won);
    Ref<Object> SeatSpawnPoint() const;
    void PlaceAt(Ref<Object> point);
    void TurnCameraWithPlayer();
    void ResumeBattle();
    void Revive();
    void ShowRespawnEffect();
    void SpawnRespawnEffect();
    void MoveCompanionNear();
    void CreateTeleportEffect();
    void SetPartsVisible(bool visible);
    void FindAvatarNodes();
    void WireBag();
    std::string ClipOrSeatIdle(const std::string& name) const;
    Ref<AnimationState> PrepareClip(const std::string& name, WrapMode mode);
    void TurnHeadByAim();
    void AdjustAnimationForVehicle(float deltaTime);

    std::unique_ptr<UserState> mOwnProfile;
    std::unique_ptr<PlayerSkill> bossPlayerSkill;
    bool mIsRegisted = false;
    uint8_t mChargeWeaponStoreValue = 0;
    Ref<NavObstacle> mNavMeshObstacle;

    int attackCount = 0;
    int hitEnemyCount = 0;
    Timer hitEnemyTimer{0.05f, true};
    int combo = 0;
    int maxCombo = 0;
    Timer comboTimer;
    int killsByAllPlayers = 0;
    std::array<int, 4> pickupNum{};  // by LootType
    int pickupEnegy = 0;
    int usedEnergy = 0;
    bool mIsCapturingFlag = false;

    bool mIsInvincible = false;
    std::vector<HitTaken> mHitsTaken;
    // Who dealt the latest hit (none for a danger area) and when: the blood on the screen gathers towards him.
    Ref<GameUnit> mLatestStriker;
    float mLatestStrikeTime = -INFINITE;
    float knockedSpeed = 0;
    Timer lastBloodEffectTimer;
    Timer showDefentTimer;
    Ref<Object> defentObj;
    Ref<Object> mShieldObj;
    float mSuperShieldEndTime = 0;
    float mSuperShieldDamageBooth = 0;
    float mSuperShieldBoothRate = 0;
    int SpecialSkillAbsorbedDamage = 0;

    std::vector<Ref<Object>> mSpawnPointList;
    float mRespawnTime = 0;
    bool needToShowRespawnEffect = false;
    Timer vsRebirthTimer;
    Timer switchToBossTimer;
    Ref<Object> flagSignTrans;
    Timer flagSignTimer;
    Ref<Object> chuangsongObj;  // the teleport effect
    float teleportStartFadeTime = -1;
    bool bStartFade = false;
    bool isSpecialWinIdle = true;
    bool winSpecialFinish = true;

    Ref<Object> mHeadObj;
    Ref<Object> mHandObj;
    Ref<Object> mBodyObj;
    Ref<Object> mFootObj;
    Ref<Object> mBagObj;
    Ref<Object> mHead;
    std::array<AimArm, 2> mArms;  // left, right
    Ref<UVOffsetScript> bagUVOffsetScript;
    Ref<AlphaAnimationScript> bagAlphaAnimationScript;
};

}  // namespace zy
