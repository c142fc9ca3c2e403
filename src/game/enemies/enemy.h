#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "game/enemies/enemy_state_id.h"
#include "game/enemies/enemy_type.h"
#include "game/frame/creature_skill.h"
#include "game/frame/damage_property.h"
#include "game/frame/game_unit.h"
#include "game/frame/timer.h"

namespace zy {

class BossParameter;
struct Bounds;
class Camera;
class ConditionState;
class EnemyState;
class GameWorld;
class Material;
class MissionEnemyRouteScript;
class Player;
class Renderer;
class SkinnedMeshRenderer;
struct CreatureConditionInfo;
struct MonsterConfig;
struct RayHit;
struct View;

enum class BloodColor { Red, Green };

// Every creature that fights the players. It runs one shared state object at a time, chosen either by its own
// handlers or by its kind's condition graph. Only the master client decides; the others follow its messages.
class Enemy : public GameUnit {
public:
    static constexpr float SLOW_DOWN_EFFECT = 0.7f;
    static constexpr float FAR_AWAY = 99999;  // the distance to a unit that is missing
    // The name of a child that carries a collider the body is hit by: the one of a body whose root stands on the boss
    // layer, and any more shapes a body is hit by.
    static constexpr const char* HITBOX = "Hitbox";

    static EnemyState& GRAVEBORN_STATE();
    static EnemyState& IDLE_STATE();
    static EnemyState& CATCHING_STATE();
    static EnemyState& GOTHIT_STATE();
    static EnemyState& ATTACK_STATE();
    static EnemyState& DEAD_STATE();
    static EnemyState& FADE_OUT_STATE();
    static EnemyState& BLACK_HOLE_STATE();
    static EnemyState& STUN_STATE();
    static EnemyState& ROUTE_STATE();
    static EnemyState& CONDITON_CATCH_STATE();
    static EnemyState& CONDITON_IDLE_STATE();

    // Before each drawn frame: the bodies of the world whose limbs stand beside the lens, nearer it than the soldier,
    // fade there for the time stepped since the last frame.
    static void LookBesideTheLens();

    Enemy();
    ~Enemy() override;

    // Set-up. The world sets the type, id, elite flag, player count and difficulty level before Init.
    virtual void Init(Object& body);
    virtual void LoadConfig();
    virtual void loadParameters() {}
    virtual void Destroy();
    virtual std::string GetMeshPath() const;
    void SetShoutTimer(const std::string& audio, float interval);
    void BindFootParticles();
    void DisplayFootParticles();
    void HideFootParticles();

    // By kind, which counts the scripted special boss too; the member answers true only for an EnemyBoss.
    static bool IsBoss(zy::EnemyType type);
    virtual bool IsBoss() const { return false; }
    // It stands high on long legs, which come down round him when it lands on him, rather than on its bulk.
    virtual bool StandsOnLegsRoundHim() const { return false; }
    // It strikes down at him from over his head, its legs astride him: standing beyond him, its bulk is what he reads.
    virtual bool StrikesFromOverHim() const { return false; }
    virtual bool IsDead() const;
    bool InPlayingState() const override;
    // The box round what it is hit by while it stands in play, or round what of it has come up through the floor while
    // it rises from its grave, where it takes no hits yet but the picture shows it coming: what fights him, that
    // nothing drawn should hide. None once it is dead.
    std::optional<Bounds> LivingBody() const;
    // How far from its position any point of its colliders can lie, however its bones turn: the lengths from its root
    // down to each collider, and the collider's own size. Measured from its object tree once.
    float BodyReach() const;
    // The colliders in its object tree, as GetComponentsInChildren finds them: searched again only once something in
    // the tree has come, gone, shown or hidden.
    const std::vector<Ref<Collider>>& BodyColliders() const;
    float AttackRange() const { return attackRange; }
    // How much nearer the target this creature's reach counts it: while he rides, creatures walk round his ride,
    // farther off him than they stand from him on foot, and one that stands against that edge reaches for him as it
    // would from beside him. A boss, which keeps clear of nothing of his, has none.
    float ReachAllowance(const GameUnit& target) const override;
    float AttackRangeSqr() const { return attackRange * attackRange; }
    const std::string& RunAnimationName() const { return runAnimationName; }
    PlayerDamageType GetPlayerDamageType() const { return mPlayerDamageType; }

    // States. Setting the current state again ends and restarts it.
    virtual void DoLogic(float deltaTime);
    // Once a frame, after every move of the frame: the navigation walks its agents after the units' step, and would
    // otherwise carry a body that closes in back into the soldier.
    void KeepClearOfTheSoldier();
    virtual void SetState(EnemyState& newState, bool changeConditionState = true);
    void SetState(const std::string& stateTag);
    EnemyState* GetState() const { return mState; }
    bool IsIn(const EnemyState& state) const { return mState == &state; }
    bool IsStateMatch(const std::string& tag) const;
    // Moves to a node of the graph: the next two, with the node's state entered between them.
    void EnterNode(ConditionState& node);
    void ChangeToConditionState(ConditionState& node);
    void SetNextConditionState();
    std::uint8_t GetConditionStateId(const EnemyState& state) const;
    // Whether a stun or a black hole may take hold: not on Tanks, bosses or enemies that walk a mission route.
    bool CanBeImmobilised() const;

    // The handlers that the shared states call.
    virtual void StartEnemyIdle();
    virtual void StartEnemyIdleFromDoor();
    virtual void StartEnemyIdleFromGrave();
    virtual void DoEnemyIdle();
    virtual bool CheckTargetInEnemyIdle();
    virtual void MakeDecisionInEnemyIdle();
    virtual void EndEnemyIdle() {}
    virtual void StartCatching();
    virtual void DoCatching();
    virtual bool CheckTargetInCatching();
    virtual void MakeDecisionInCatching();
    virtual void EndCatching();
    virtual void StartEnemyAttack();
    virtual void DoEnemyAttack();
    virtual void EndEnemyAttack() {}
    virtual void PlayGotHitSound() {}
    virtual void StartGotHit();
    virtual void DoGotHit();
    virtual void EndGotHit() {}
    virtual void StartGraveBorn();
    virtual void DoGraveBorn();
    virtual void EndGraveBorn();
    virtual void StartDead();
    virtual void DoDead();
    virtual void EndDead() {}
    virtual void StartFadeOut();
    virtual void DoFadeOut();
    virtual void EndFadeOut() {}
    virtual void OnIdle();
    virtual void OnAttack() {}
    virtual bool OnSpecialState(float /*deltaTime*/) { return false; }
    virtual void DoShoutAudio();

    // Seconds since, and stamps of, the last idle, chase, position report and attack.
    float GetIdleTimeDuration() const;
    float GetCatchingTimeDuration() const;
    float GetUpdatePosTimeDuration() const;
    float GetAttackTimeDuration() const;
    void SetIdleTimeNow();
    void SetCatchingTimeNow();
    void SetUpdatePosTimeNow();
    void SetAttackTimeNow();
    bool CouldMakeNextAttack() const;
    virtual bool CouldEnterAttackState() const;
    virtual bool AttackAnimationEnds(const std::string& name = "attack") const;

    // Animation. A clamp-forever clip that is already playing is left alone.
    virtual void PlayAnimation(const std::string& name);
    void PlayAnimation(const std::string& name, WrapMode mode) override;
    virtual void PlayAnimationAtSpeed(const std::string& name, WrapMode mode, float clipSpeed);
    bool AnimationPlayed(const std::string& name, float percent) const;
    void PlayRunAnimation();
    void EnemyGotHitAnimation();

    // Moving and turning.
    void CreateNavMeshAgent() override;
    // Steers round what stands in its way (the soldier) far enough that its drawn hide, which reaches wider than the
    // body it walks by, passes `room` metres clear of it.
    void KeepItsHideClear(float room);
    void UpdateNavMeshInCatching(bool force) override;
    void UpdateNavMeshInDash(bool force, float speed);
    void MoveToward(Vector3 position, float speed = -1);  // a negative speed means the run speed
    void ChangeNavigationSpeed(float speed);
    virtual void DoMove(float deltaTime);
    virtual void LookAtPoint(Vector3 point);
    virtual void LookAtPointHorizontal(Vector3 point);
    virtual void LookAtPointAtOnce(Vector3 point);
    virtual void LookAtPointHorizontalAtOnce(Vector3 point);
    virtual void LookAtTarget();
    virtual void LookAtTargetHorizontal();
    virtual bool CanTurn() const;
    bool IsReachLookAtAngle() const;

    // Choosing a target.
    virtual void ChooseTargetPlayer(bool force);
    virtual void FindNewTarget() {}
    void ChangeTarget(Ref<GameUnit> target);
    Ref<GameUnit> GetCurrentTarget() const { return mTarget; }
    void AssignMission();
    std::vector<Ref<Player>> GetPotentialPlayerList() const;
    std::vector<Ref<GameUnit>> GetPotentialTargetList() const;
    // The local player, and on the master the allies and protected objects in play: whom an area attack reaches.
    std::vector<Ref<GameUnit>> GetTargetList() const;
    Ref<GameUnit> GetRandomTarget() const;
    Ref<GameUnit> GetNearestTarget() const;
    Ref<GameUnit> GetFarthestTarget() const;
    // These three answer channel ids.
    int GetRandomPlayer() const;
    int GetNearestPlayer() const;
    int GetFarthestPlayer() const;
    bool isAllPlayerDead() const;

    // Distances, and angles in degrees, positive to the enemy's right.
    float GetDistanceFromGameUnit(Ref<GameUnit> unit) const;
    float GetHorizontalDistanceFromGameUnit(Ref<GameUnit> unit) const;
    float GetSqrDistanceFromGameUnit(Ref<GameUnit> unit) const;
    float GetHorizontalSqrDistanceFromGameUnit(Ref<GameUnit> unit) const;
    float GetDistanceFromLocalPlayer() const;
    float GetHorizontalDistanceFromLocalPlayer() const;
    float GetSqrDistanceFromLocalPlayer() const;
    float GetHorizontalSqrDistanceFromLocalPlayer() const;
    float GetDistanceFromTarget() const;
    float GetHorizontalDistanceFromTarget() const;
    float GetSqrDistanceFromTarget() const;
    float GetHorizontalSqrDistanceFromTarget() const;
    float SqrDistanceFromPlayer() const;  // to the surface of the target
    float GetGameUnitHorizontalAngle(Ref<GameUnit> unit) const;
    float GetGameUnitHorizontalAbsAngle(Ref<GameUnit> unit) const;
    float GetLocalPlayerHorizontalAngle() const;
    float GetLocalPlayerHorizontalAbsAngle() const;
    float GetPlayerHorizontalAngle() const { return GetLocalPlayerHorizontalAngle(); }
    float GetPlayerHorizontalAbsAngle() const { return GetLocalPlayerHorizontalAbsAngle(); }
    float GetTargetHorizontalAngle() const;
    float GetTargetHorizontalAbsAngle() const;
    float GetTargetVerticalAbsAngle(Vector3 direction) const;
    virtual float GetAveragehorizontalDistance() const;
    virtual float GetNearestDistanceToTargetPlayer() const;
    virtual Vector3 GetAveragePosition() const;
    virtual Vector3 GetColliderCenterPosition() const;

    // Rays and probes.
    bool canHitTarget();  // casts at most twice a second, and answers false in between
    bool UnitCanBeHitByRay(const Vector3& origin, float distance) const override;
    virtual bool RaycastTargetPlayer(RayHit& hit) const;
    virtual std::optional<Vector3> GetHitPoint() const;
    std::optional<Vector3> GetHitResponsePoint() const;
    virtual Vector3 GetGround();  // the floor's normal; refreshes mFloorHeight
    float GetGroundHeight();
    float GetFloorHeight() const { return mFloorHeight; }
    static Ref<Object> GetRootObjectByCollider(Collider& collider);
    // The enemy's root whose hit shapes the collider is one of: its own, or one on a child named HITBOX of the root or
    // of a bone (a body may have several, a Tank's back spikes over its own, a Stalker's head and blades on its bones),
    // or none for any other collider.
    static Ref<Object> BodyOfHitShape(Collider& collider);

    // Taking hits. HitEnemy is the way in for every player hit, offline and online.
    void HitEnemy(Player& attacker, DamageProperty& dp);
    void OnHit(DamageProperty& dp) override;
    virtual void OnHitResponse(int newHp, int killerID, bool criticalAttack, WeaponType weaponType);
    virtual void SetCriticalAttack(bool criticalAttack);
    virtual void ChangeToHitState();
    virtual void ChangeToDeadState();
    virtual bool NeedShowDefent() const { return false; }  // guarding: a hit does a tenth
    virtual bool inShield() const { return false; }
    void SetInvincible(bool invincible) { mIsInvincible = invincible; }
    void SlowDownEffect();

    // Death and rewards.
    virtual void PlayDeadSound();
    virtual bool RemoveDeadBodyTimer();
    void AddCashAndExpToPlayer();
    void OnLoot();
    int GetLoot() const;

    // Striking.
    virtual void CheckHit();
    void ResetCheckHitList(float interval);
    void ResetAttack(const CreatureSkill& skill) override;
    void OnHitTarget(GameUnit& target, const CreatureSkill& skill, int count) override;
    virtual DamageProperty CreateDamageProperty(int damage);
    void CheckKnocked(float speed) override;
    void CheckKnocked(float speed, GameUnit& target) override;

    // Fires this kind's shot and announces it to the other clients.
    void FireShot(Vector3 origin, Vector3 velocity);
    void LobShotAtTarget(Vector3 from);

    // Keeping the clients of an online battle in step.
    void SendStateChangeRequest() const;
    void SendStateChangeRequest(const ConditionState& node) const;
    std::uint8_t GetID(EEnemyStateID stateId) const;
    float GetUpdatePosInterval() const { return mUpdatePosInterval; }
    // Enters a classic state and, in co-operative play, tells the other clients.
    void DecideState(EEnemyStateID stateId);
    void ReportState(std::uint8_t stateByte) const;  // in co-operative play only
    // True when it is time for the master to report where a chasing enemy is; the time is then stamped.
    bool TakePositionReportTurn();
    // A received state message. The master takes only another client's stun or pull; a byte that names no state of
    // this enemy only moves it.
    void ApplyStateMessage(std::uint8_t stateByte, Vector3 position);
    virtual void UpdatePosition(Vector3 position);
    virtual void UpdatePosition(Vector3 position, EnemyStateConst nextState);
    void ChangeTargetPlayer(int targetID);
    void SetRemoteEnemyMove(bool enable);

    zy::EnemyType EnemyType = zy::EnemyType::DRONE;
    std::int16_t EnemyID = 0;
    bool IsElite = false;
    int PlayerCount = 1;
    int DifficultLevel = 0;
    Ref<GameWorld> mGameWorld;
    Ref<Player> mLocalPlayer;

    bool mIsInvincible = false;
    bool criticalAttacked = false;  // the killing blow bursts the body
    bool isPresentLooted = false;
    std::optional<DamageProperty> mLastDamageProperty;

    bool IsNewState = false;                        // driven by a condition graph
    const CreatureConditionInfo* mGraph = nullptr;  // graphs last the whole run
    ConditionState* mConditionState = nullptr;
    ConditionState* mLastConditionState = nullptr;
    float mLastIdleTime = 0;
    float mLastCatchingTime = 0;
    float mLastAttackTime = 0;
    float mLastUpdatePosTime = 0;
    float mLastGotHitTime = 0;
    float mMaxIdleTime = 0;
    bool mHasMission = false;  // it goes for a protected object
    int mTargetUserId = 0;
    Ref<MissionEnemyRouteScript> currentRouteScript;

    float mRunSpeed = 0;
    float mLastUpdateNavMeshTime = 0;
    float mTurnSpeed = 0.1f;  // the share of an ordered turn made each frame
    float mMaxTurnRadian = 0;
    Vector3 mTargetToLookAt;
    Timer mLookAtTimer;
    Vector3 dir;
    Quaternion enemyRotation;
    float mFloorHeight = 0;
    std::string runAnimationName = "run";

    float attackRange = 2.5f;
    float attackFrequency = 0;
    std::array<int, 3> mAttackDamages{};
    int attackDamage = 0;
    PlayerDamageType mPlayerDamageType = PlayerDamageType::NORMAL;
    std::optional<CreatureMeleeAttackSkill> MeleeAttackSkill;
    bool attacked = false;  // the current swing has struck
    bool mIsShoot = false;
    const BossParameter* mBossParameter = nullptr;

    int lootCash = 0;
    int exp = 0;
    float pickupRate = 0;
    int pickupLower = 0;
    int pickupUpper = 0;
    float lootCashScale = 1;

    BloodColor bloodColor = BloodColor::Red;
    Ref<Object> bipObject;
    Timer mDeadTimer;
    Timer deadRemoveBodyTimer;
    Timer lastBloodEffectTimer;

    // A client that is not the master closes the gap to a reported position over mMaxDeltaCount frames.
    float mUpdatePosInterval = 1;
    Vector3 mDeltaPosition;
    int mCurrentDeltaCount = 0;
    int mMaxDeltaCount = 30;
    bool mRemoteEnemyMove = true;

protected:
    static constexpr float STANDING_HEIGHT = 0.2f;  // above the floor, on entering the battle
    // Covers the rounding of distances to a body, so that a test against its reach never turns away one that counts.
    static constexpr float REACH_SLACK = 0.01f;

    bool IsRepathDue(bool force, float speed);  // stamps the time when true
    // An attack of this enemy's damage type that hits between two shares of its clip.
    CreatureMeleeAttackSkill MakeAttack(int damage, float hitFrom, float hitTo) const;
    void MakeFrontalMeleeAttack(float radius);
    void SetBodyLayer(int layer);
    void RiseFromGrave(float riseSpeed);
    // Plays one of two clips with equal chance, and later fades the body when it has mostly played.
    void PlayDeathAnimation(const char* first, const char* second);
    void FadeOutAfterDeathAnimation();
    // What it wears on its limbs, such as a boss's armour, gives way to the camera with the body, as strongly and as
    // near the lens: left solid, it would hide the soldier where the body no longer does.
    void GivesWayWithIt(Object& worn);
    // Laid down or thrown, it is drawn as its own again.
    void NoLongerWears(const Object& worn);

private:
    void ReadTableRow(MonsterConfig& config);
    void ScaleDamage(const MonsterConfig& config);
    void ScaleHpAndLoot(const MonsterConfig& config);
    void PrepareBody();
    void KeepTarget();
    void TurnTowardLookAtPoint();
    void Accelerate();
    void EnterBattle();
    void HeadForTarget(float speed, float angularSpeed);
    int DamageAfterGuard(int damage) const;
    void ShowHitBlood(Vector3 position);
    void Flinch();
    void CreditKill(WeaponType weaponType);
    void LeaveRemains();
    void ParkBody();
    void GiveWayToTheCamera();
    bool CanGiveWayToTheCamera() const;
    void LookBesideTheLens(const View& view);
    void ShowHowItGivesWay();
    bool IsInTheCamerasWay() const;
    bool StandsBesideHim(Vector3 lens) const;
    bool HiddenBehindIt(Vector3 lens) const;
    bool LiesDeadNearTheLens() const;
    bool LiesDeadOverTheFight() const;
    bool ReachesTheLens(Vector3 lens, float room) const;
    bool LiesOverThePicture(const Camera& camera, float slack) const;
    bool StandsBeyondHim() const;
    bool StandsAtHisHeels(Vector3 lens) const;
    bool BossOnHisBack(Vector3 lens) const;
    float AtHisHeelsAlpha() const;
    // How strongly the line along its outer edge is drawn while it gives way to the lens.
    float RimKept() const;
    float HeldMiddleOut() const;
    bool StandsBesideTheLens(const View& view) const;
    // Whether `test` holds for a box round one of its drawn limbs, once `gate` (its position, and how far its limbs
    // reach from there at the most) lets the body be looked at limb by limb.
    template <class Gate, class Test>
    bool AnyLimb(Gate gate, Test test) const;
    // The body's collider as a segment and a radius, in the world.
    struct Capsule {
        Vector3 from, to;
        float radius;
    };
    std::optional<Capsule> BodyCapsule() const;
    std::optional<Vector3> ShotPointFrom(const Player& shooter) const;

    EnemyState* mState = nullptr;
    bool mCanAccelerate = false;
    mutable float mBodyReach = -1;
    mutable const Object* mBodyReachOf = nullptr;
    mutable int mBodyReachChildren = 0;
    mutable std::vector<Ref<Collider>> mBodyColliders;
    mutable const Object* mBodyCollidersOf = nullptr;
    mutable uint64_t mBodyCollidersStamp = 0;
    float mAcceleration = 0;
    float mMaxSpeed = 0;
    Timer mAccelerateTimer;
    bool mIsSlowDown = false;
    Timer mSlowDownTimer;
    Timer mFindTargetTimer;
    Timer mHitTargetTimer;
    std::shared_ptr<Material> mMaterial;
    Ref<Renderer> mSkin;                // the body's renderer, whose material that is
    Ref<SkinnedMeshRenderer> mSkinned;  // the same, when its mesh follows bones
    mutable float mSkinReach = -1;      // how far its drawn body reaches from its position at its rest, at a scale of 1
    std::string mLivingShader;
    struct Worn {
        std::shared_ptr<Material> material;
        std::string livingShader;
        bool ownFade = false;  // it fades near the lens of itself, in its own shader
        void GivesWay() const;
        void GoesBack() const;
    };
    std::vector<Worn> mWorn;
    float alpha = 1;           // what is left of the body as it fades after death, at its own pace
    bool mSeeThrough = false;  // drawn with the fading shader: it gives way to the camera, or its body fades
    float mCameraAlpha =
        1;  // how strongly it is drawn for the camera's sake, over `alpha`; it changes only the picture
    // Below 1 while limbs of it stand nearer the lens than the soldier, beside the line to him, or hold the lens: those
    // fade by their depth down to this, and what stands level with him stays solid.
    float mLensFloor = 1;
    bool mInTheCamerasWay = false;
    // In the camera's way with its middle beyond him: a big body that stands or hovers over him.
    bool mOverHim = false;
    // In the camera's way with its limbs at the lens, round it or with the lens inside them.
    bool mHoldsTheLens = false;
    // A boss on long legs in the camera's way that holds it so from against his back.
    bool mOnHisBack = false;
    // A boss in the camera's way with none of it between the lens and him: at his side, its limbs reaching round the
    // lens.
    bool mBossBesideHim = false;
    // Dead, near the lens as the picture shows it: the whole of it is drawn at the trace.
    bool mLiesDeadNear = false;
    // Holding it from before him, with its middle well out from the lens: that keeps its strength.
    bool mKeepsItsMiddle = false;
    // How far from the lens its faces then fade for their nearness, in metres; and so when it holds it from over him.
    float mNearFade = 0;
    // Holding it with its bulk beyond him: what of it lies within reach of the lens fades for its nearness.
    bool mBulkOverHim = false;
    // About to bite him with limbs between the lens and him: those fade, by their depth before him, over a longer way.
    bool mBiterBeforeHim = false;
    float mBesideTheLensDue = 0;  // the time stepped since its limbs were last looked at beside the lens
    std::vector<Ref<Object>> mFootParticles;
    Timer* mShoutAudioTimer = nullptr;  // one for the kind, lasting the whole run
    std::string shoutAudioName;
};

}  // namespace zy
