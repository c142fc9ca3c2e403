#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ref.h"
#include "engine/math/shapes.h"
#include "engine/math/vector.h"
#include "game/frame/effect_pool_type.h"
#include "game/frame/player_damage_type.h"
#include "game/frame/timer.h"
#include "game/missions/mission_weapon_type.h"
#include "game/profile/level_id.h"
#include "game/skills/skills_type.h"
#include "game/weapons/aim_type.h"
#include "game/weapons/weapon_adjuster.h"
#include "game/weapons/weapon_config.h"
#include "game/weapons/weapon_type.h"

namespace zy {

class GameUnit;
class GameWorld;
class Object;
class Player;
class PlayerSkill;
class ProjectileScript;
class Renderer;
class TempPlayerSkill;
class ThirdPersonStandardCameraScript;
struct DamageProperty;

// The base of everything a soldier carries. A weapon belongs to a profile and lives for the whole run: it knows its
// row of the weapon sheet, its level and its prices, is bound to a carrier for each battle, and also fires the
// previews of the menus, where it has neither a carrier nor a world.
class Weapon : public Referable {
public:
    // The family whose skills boost the weapon.
    enum class ESkillType { NONE = 0, ASSAULT = 1, SHOTGUN = 2, RPG = 3, SWORD = 4, SNIPER = 5, PISTOL = 6 };

    // Entries of the purchase record: a level not obtained, and one paid at the normal price.
    static constexpr const char* WeaponDefaultVersion = "100";
    static constexpr const char* WeaponPriceVersion = "104";

    Weapon();
    ~Weapon() override;

    // May be called from any thread. An unknown id gives a configuration of NoGun.
    static WeaponConfig sGetWeaponConfigById(int weaponId);
    // The clip family of a kind. The two swords have none.
    static std::string GetAnimationName(WeaponType type);
    static MissionWeaponType GetMissionWeaponType(WeaponType type);

    // What the kind is.
    virtual WeaponType GetWeaponType() const = 0;
    virtual std::string GetAnimationSuffix() const = 0;
    virtual std::string GetAnimationSuffixAlter() const { return GetAnimationSuffix(); }
    virtual bool IsTypeOfLoopShootingWeapon() const { return true; }
    virtual EAimType GetIdleAimType() const { return EAimType::NONE; }
    virtual EAimType GetAttackAimType() const { return EAimType::NONE; }
    virtual PlayerDamageType GetDamageType() const { return damageType; }
    virtual SkillsType BoothType() const;
    virtual SkillsType AccType() const;

    // Fills the weapon from its row and upgrades it to the stored level.
    virtual void LoadConfig(uint8_t ownedState);
    void setParam(float newBombRange, float shotRange, int pellets, float speed);
    int GetGunID() const { return GunID; }
    std::string Info() const;  // the name in the player's language
    int GetHitTriggeredSkillToOthers() const { return mHitTriggeredSkillToOthers; }
    int GetHitTriggeredSkillToSelf() const { return mHitTriggeredSkillToSelf; }
    int GetStaticSkillId() const { return staticSkill; }
    float GetSpeedDrag() const { return SpeedDrag; }

    // 0 is locked, 15 is for sale, 1 to 8 is owned.
    uint8_t Level() const { return level; }
    // Stores the level and nothing else, as loading does.
    void SetLevel(uint8_t value) { level = value; }
    // Stores the level as the shop does: level 1 is recorded as the latest purchase, at the normal price.
    void AssignLevel(uint8_t value);
    // Grants a level outside the shop, and records where it came from.
    void IrregularSetLevel(uint8_t value, const std::string& verString);
    const std::vector<std::string>& GetBuyVer() const { return BuyVer; }
    void SetBuyVer(const std::vector<std::string>& record);
    // Gives an equipped weapon that is not owned the level its purchase record proves. True when it did.
    bool EquippedUnlockPatch();

    void Upgrade();
    void UpgradeByPlan(int newLevel);
    void UpgradeForTrial();
    void ChangeToTrialWeapon();
    void ReturnFromTrialWeapon();
    void ReturnFromTrialBuyWeapon();

    virtual float SimpleDamage() const;
    float GetDamageByLevel(int atLevel) const;
    // The damage that the menus show at a level: what `SimpleDamage` shows at the present one.
    virtual float ShownDamageByLevel(int atLevel) const { return GetDamageByLevel(atLevel); }
    float GetNextLevelDamage() const;
    virtual void DamageBoothByArmor();
    float GetFinalDamageInUI(const PlayerSkill& skills) const;
    float GetFinalDamageInUI(const TempPlayerSkill& skills) const;
    float Dps() const;
    void SetDps(float value);
    virtual void ResetDamage(Weapon& /*oldWeapon*/, float /*damageRate*/, float /*hitRate*/) {}

    // Seconds between two attacks, with the carrier's speed buffs.
    virtual float AttackFrequency() const { return mAttackFrenquency; }
    virtual void SetAttackFrequency(float seconds) { mAttackFrenquency = seconds; }
    float GetAccBuff() const;
    virtual float GetBombRange() const;

    // The prices to pay now: lower while the offer after a trial runs.
    int Price() const;
    int Mithril() const;
    int GetDamageUpgradePrice() const;
    int GetDamageUpgradePrice(int currentLevel) const;
    int GetUpgradePriceToLevel(int fromLevel, int toLevel) const;

    // Rounds are counted, but no attack spends them.
    virtual int BulletCount() const { return 0; }
    virtual void SetBulletCount(int /*count*/) {}
    virtual void GetBullet();
    virtual void MaxBullet();
    void AddBullets(int num);

    // Binds the weapon to its carrier for a battle and puts its model, hidden, in the carrier's hand.
    virtual void Init(Player& carrier);
    void InitInBossStage();
    bool IsHeldByLocalPlayer() const;
    virtual void CreateGun();
    void CreateGunForUI();
    std::string GetPrefabLevel() const;
    Ref<Object> GetGunFire() const;
    static Ref<Object> GetGunFire(Object& gunObj);
    virtual void GetRenderers();
    // What draws the model in hand, both guns of a pair.
    const std::vector<Ref<Renderer>>& ModelRenderers() const { return gunRenderers; }
    // The models in hand, both guns of a pair, with the flashes and glows at their muzzles.
    virtual std::vector<Ref<Object>> HeldModels() const { return {Gun}; }
    virtual void GunOn();
    virtual void GunOff();
    virtual void EnableGunObject(bool bEnable);
    // Times the carrier's attack clips to the attack interval.
    void SetWeaponShootSpeed();
    void PlayIdleAnimGunOn();
    virtual void ClearEffect() {}

    // The carrier's states drive the weapon in hand. Each frame of an attack calls PlaySound, Loop,
    // AutoDestructEffect, UpdateAttackState and PlayFireAnim, in this order.
    virtual void DoLogic() {}
    virtual void StartIdleState() {}
    virtual void UpdateIdleState(float deltaTime);
    virtual void EndIdleState() {}
    virtual void StartAttackState() {}
    virtual void UpdateAttackState(float deltaTime);
    virtual void EndAttackState() {}
    virtual void Loop(float /*deltaTime*/) {}
    virtual void AutoDestructEffect() {}
    virtual void AutoAim(float /*deltaTime*/) {}
    virtual void IdleZoom(float deltaTime);
    virtual void AttackZoom(float deltaTime);
    // Whether an AI carrier should hold the trigger.
    virtual bool GetInputFireStatus() { return true; }

    virtual bool CoolDown() const;
    float GetLastAttackTime() const { return lastAttackTime; }
    // Whether a released trigger waits for the attack clips to end before the carrier rests.
    bool GetWaitForAttackAnimationStop() const { return waitForAttackAnimationStop; }
    // Carries a cool-down over from another weapon; it never shortens this one's.
    void SetLastAttackTime(float shareLastAttackTime);
    // One attack of a carrier on this device.
    virtual void Attack(float deltaTime) = 0;
    // The look and sound of an attack made on another device.
    virtual void CreateTrajectory();
    virtual void StopFire() {}
    virtual DamageProperty CreateDamageProperty() const;

    // The ray of a shot. `direction` is the way from the muzzle to the aim point.
    Ray GetWeaponRay(Object& muzzle, Vector3& direction);
    Ray GetShotGunRay(Object& muzzle) const;
    // The local player's shot along `aim` from the lens at `eye`: it starts in front of the lens, so what stands nearer
    // the lens than its start cannot be hit.
    static Ray ShotFromCamera(Vector3 eye, Vector3 aim, const GameUnit& soldier);

    virtual void PlayIdleAnim() {}
    virtual void PlayFireAnim() {}
    virtual void StopGunAnim() {}
    virtual void PlaySound() {}
    virtual void StopSound() {}
    virtual void PlayBlankShootSound();

    // Previews in the menus. The second model is the left pistol or the bow's sword, and otherwise none.
    virtual void UIInit(Object& /*weaponObj*/, Ref<Object> /*weaponObjL*/) {}
    virtual void CreateTrajectoryUI(Object& /*avatar*/, Object& /*gunObj*/, Ref<Object> /*gunObjL*/) {}
    virtual void StopSoundForUI(Object& /*avatar*/) {}

    // From the weapon sheet.
    int GunID = 1;
    int RowID = 1;
    std::string Name;         // text key
    std::string Description;  // text key
    std::string AimSpriteString;
    uint8_t DisplayOrder = 0;
    uint8_t UnlockPVPLevel = 0;
    LevelID UnlockLevel;
    PlayerDamageType damageType = PlayerDamageType::NORMAL;
    ESkillType mSkillType = ESkillType::NONE;
    int mHitTriggeredSkillToOthers = 0;
    int mHitTriggeredSkillToSelf = 0;
    int staticSkill = 0;  // on while the weapon is in hand
    int price = 0;
    int mithril = 0;
    float DamageInit = 0;
    float AttackFrenquencyInit = 0;
    float splashDamageInit = 0;
    float bombRangeInit = 0;
    WeaponAdjuster Adjuster;

    // Values in effect.
    float damage = 0;
    float range = 0;
    float bombRange = 0;
    float reticleWidth = 0;  // spread of the pellets, as a fraction of half the screen
    int bulletCount = 0;     // pellets in a shot
    float bulletSpeed = 0;
    float splashDamage = 0;
    float splashDuration = 0;
    float SpeedDrag = 0;  // added to the carrier's speed
    int EnegyConsume = 5;
    float hitForce = 0;
    float Accuracy = 0;
    Vector2 Deflection;
    int DamageLevel = 0;
    int FrequencyLevel = 0;
    int AccuracyLevel = 0;
    uint8_t TrialLevel = 0;
    int Capacity = 0;
    int maxCapacity = 0;
    int MaxGunLoad = 0;
    bool CanUseInPVP = false;
    bool IsSelectedForBattle = false;

    // In a carrier's hands.
    Ref<Player> player;
    Ref<Object> Gun;
    Ref<Object> GunFire;  // the muzzle
    Ref<Object> RotatePivot;
    Ref<Object> RotatePivotL;
    Vector3 Center;
    Vector3 aimTarget;
    std::string FireSoundName;
    std::string ExplodeSoundName;

protected:
    static constexpr int UNLIMITED_ROUNDS = 9999;
    static constexpr float AIM_DISTANCE = 80;  // of aimTarget
    static constexpr float RAY_FORCE = 2;

    enum class Rays { Stop, Pierce };

    // The steps of Init, for the kinds that hold their models in another way.
    void BindToCarrier(Player& carrier);
    void PutInHand(Object& model, const char* bonePath) const;
    Ref<Object> CreatePivot(Object& muzzle) const;
    void ShowModel(bool shown);
    std::string ModelPath(const std::string& prefabLevel) const;

    // Hits whatever lies along the aim with the record, and returns the way from the muzzle to the aim point.
    Vector3 ShootAlongAim(Object& muzzle, DamageProperty record, EffectPoolType mark, Rays rays);
    void ShootRay(const Ray& ray, DamageProperty& record, EffectPoolType mark, Rays rays) const;
    // Sends a projectile of this weapon from a point of its model.
    Ref<ProjectileScript> Launch(EffectPoolType pool, const Vector3& from, const Vector3& direction);
    // Tells the other devices of a projectile, so that they fly a harmless copy.
    void AnnounceProjectile(const Vector3& from, const Vector3& direction) const;
    // The way another device's soldier is known to aim.
    Vector3 CarrierAim() const;
    // A record of one hit with the bonuses of the carrier's skills, but not that of a super shield.
    DamageProperty CreateSkillDamageProperty() const;
    // The bonus of the skills that raise all damage and the damage of this weapon's type.
    float DamageTypeBuff() const;

    // Attacks here, or shows the attack of another device.
    void AttackOrShow();
    void MarkAttack();
    bool IsFireHeld() const;

    Ref<GameWorld> gameWorld;
    Ref<ThirdPersonStandardCameraScript> gameCamera;
    std::vector<Ref<Renderer>> gunRenderers;
    Ref<Object> gunfireObj;  // the muzzle flash
    Timer playSoundTimer;
    float lastAttackTime = 0;
    bool waitForAttackAnimationStop = true;

private:
    void UpgradeRecordedAs(const std::string& version);
    Vector3 AimedDirection(Vector2 pixelOffset) const;
    // Where along the aim, from the lens, the shot starts once it has passed what stands beside the gun short of its
    // muzzle.
    static float PastPropsBesideTheGun(Vector3 eye, Vector3 aim, float start, const Player& soldier);
    float UpgradeDamage(int fromLevel) const;
    int OfferPrice(int fullPrice) const;

    float mAttackFrenquency = 0;
    uint8_t level = 0;
    std::vector<std::string> BuyVer;  // how each level was obtained
};

}  // namespace zy
