#pragma once

#include <array>
#include <vector>

#include "game/bosses/boss_defend.h"
#include "game/bosses/boss_parameter.h"
#include "game/enemies/enemy.h"

namespace zy {

enum class MindState { NORMAL, RAGE1, RAGE2, Count };

namespace EnemyBossParameter {
inline constexpr float MAX_DEFEND_TIME = 30;  // seconds after which the next hit closes the defend window
}

// Hurts and pushes back the local player for standing against a boss.
class BossTouch {
public:
    void Init(Enemy& boss, Player& localPlayer, const BossParameter& parameter, int damageIndex, float radius,
              float knockSpeed);
    void Update();

private:
    Ref<Enemy> mBoss;
    Ref<Player> mLocalPlayer;
    int mTouchDamage = 0;
    float mTouchRadiusSqr = 0;
    float mTouchKnockSpeed = 0;
    Timer mTouchTimer;
    PlayerDamageType mPlayerDamageType = PlayerDamageType::NORMAL;
};

// What the five bosses share: a rage that switches their tuning, a flinch for each share of hit points lost, touch
// damage, a defend window and the hooks of the twin-boss fight.
class EnemyBoss : public Enemy {
public:
    enum class ENextAction { None, CoopDead };
    enum class ECoopBossMode { None, LongIdle, RangeIdle, Normal };

    static EnemyState& BOSS_INIT_STATE();
    static EnemyState& BOSS_RAGE_STATE();
    static EnemyState& BOSS_STEP_BACK_STATE();

    // 0 to 3 for the four bosses whose form a player can take, else -1.
    static int GetBossIndex(zy::EnemyType type);

    // The state in which a boss that fights alone enters the level.
    virtual EnemyState& BirthState() const;

    void Init(Object& body) override;
    void DoLogic(float deltaTime) override;
    bool HandleMessage(EConditionMessage message) override;
    using Enemy::IsBoss;
    bool IsBoss() const override { return true; }
    bool IsDead() const override { return mIsDead; }
    bool NeedShowDefent() const override { return mIsInDefent; }
    void OnHit(DamageProperty& dp) override;
    void OnHitResponse(int newHp, int killerID, bool criticalAttack, WeaponType weaponType) override;
    void ChangeToHitState() override;
    void ChooseTargetPlayer(bool force) override;
    DamageProperty CreateDamageProperty(int damageIndex) override;
    Vector3 GetColliderCenterPosition() const override;
    float GetHitColliderRadius() const override;
    bool UnitCanBeHitByRay(const Vector3& origin, float distance) const override;
    void CreateShadow(float size) override;
    void PlaySound(const std::string& name) override;
    void PlaySoundSingle(const std::string& name) override;
    void DoShoutAudio() override {}
    void StartEnemyIdle() override;
    void DoEnemyIdle() override;
    void StartCatching() override;
    void DoCatching() override;
    bool CheckTargetInCatching() override;
    void EndCatching() override;
    void PlayGotHitSound() override;
    void DoGotHit() override;
    // The whole of a boss's death: materials, blood, the clip "dead", the reward and DeadSoundName.
    void StartDead() override;
    void DoDead() override;

    virtual void InitBossLevelTime();
    virtual void EnableTrailEffect(bool enable);
    virtual void StopSoundOnHit() {}
    virtual void StartBossInit() {}
    virtual void DoBossInit() {}
    virtual void EndBossInit() {}
    virtual void StartBossRage() {}
    virtual void EndBossRage() {}
    virtual void CoopBorn();
    virtual void StartCoopRange();
    virtual void StartCoopRage();
    virtual void JoinBattle() {}
    virtual void CoopMoveToPosition(Vector3 position);
    virtual void CoopCastSkill() {}

    bool NeedRage();
    MindState GetMindState() const { return mMindState; }
    int GetMindStateInt() const { return static_cast<int>(mMindState); }
    void SetMindState(MindState state) { mMindState = state; }
    void SetInDefend();
    void SetInDefendRepetition();
    void SetNextAction(ENextAction action) { mNextAction = action; }
    // Holders for the forms that a player takes: how long it chases in each mind state, how near a second player makes
    // a group, and a count of attacks.
    float MaxCatchingTime() const { return mMaxCatchingTimeArray[GetMindState() == MindState::NORMAL ? 0 : 1]; }
    float GroupAttackDistance() const { return mGroupAttackDistance; }
    void IncreaseAttackCount() { ++mAttackCount; }
    int GetAttackCount() const { return mAttackCount; }
    void ResetAttackCount() { mAttackCount = 0; }
    int Index() const;
    void SetShadow(bool enable);
    // Ends the invincibility of a twin boss that was waiting its turn.
    void DropBornShield();
    // StartDead without the materials, and with that clip.
    void Collapse(const char* clip);

    MindState mMindState = MindState::NORMAL;
    int mCurrentHitTime = 0;
    float mHpPercetageToRage = 0.4f;
    float mHpPercentagePerHit = 0.15f;
    bool mIsDead = false;
    int MeleeAttackHasUsedNum = 0;
    int mMeleeAttackHasHitPlayer = 0;
    sStepBack StepBack;
    sDashAttack DashAttackParameter;
    ENextAction mNextAction = ENextAction::None;
    BossTouch mBossTouch;
    bool mIsInDefent = false;
    BossDefend mBossDefend;
    std::string RageSoundName;
    std::string RunSoundName;  // looped during a chase
    std::string HitSoundName;
    std::string DeadSoundName;
    Vector3 DashTarget;  // where the dash under way ends
    bool IsInBossCoop = false;
    ECoopBossMode mCoopBossMode = ECoopBossMode::None;
    std::vector<Ref<Object>> mTrails;
    std::array<float, 2> mMaxCatchingTimeArray{};
    float mGroupAttackDistance = 0;
    int mAttackCount = 0;

protected:
    // For a boss's Init, after the base's: the hip bone, the graph, touch damage and the shields.
    void InitBossParts(const BossParameter& parameter, float touchRadius, float touchKnockSpeed,
                       const char* hipBone = "Bip01");

    // For a boss's Init, after the base's: its reach, turning and running, the shares of hit points at which it
    // flinches and rages, and its step-back and dash records, from its tuning.
    template <class Tuning>
    void TakeTuning() {
        attackRange = Tuning::MELEE_ATTACK_RADIUS;
        mHpPercetageToRage = Tuning::HP_PERCENTAGE_TO_RAGE;
        mHpPercentagePerHit = Tuning::HP_PERCENTAGE_PER_HIT;
        mTurnSpeed = Tuning::TURN_SPEED;
        mRunSpeed = Tuning::RUN_SPEED[0];
        StepBack = Tuning::STEP_BACK;
        DashAttackParameter = Tuning::DASH_ATTACK;
    }

    // Then its body: the shadow, the parts of InitBossParts, its attack records, and an agent of that radius that
    // steers round nobody, since a dash would steer round its target.
    template <class Tuning, class Skill>
    void BuildBody(Object& body, Skill& skill, float agentRadius) {
        CreateShadow(1);
        InitBossParts(Tuning::GetInstance(), Tuning::TOUCH_RADIUS, Tuning::TOUCH_KNOCK_SPEED);
        skill.Init(body);
        CreateSteadyAgent(agentRadius);
    }
    void CreateSteadyAgent(float radius);
    // For a body wider than a soldier that walks the ground's paths: eases it back out of the walls each frame.
    void KeepBodyOutOfWalls(Object& body);

    // Steps of an idle decision. Those that enter a state answer true, and leave it to the caller to send that state.
    bool EnsureTarget();
    bool TryDefendAfterPartnerDeath();
    bool TryStepBack();
    void AnnounceTarget() const;  // in co-operative play only
    // Enters one of the nodes "CoopSkill1" to "CoopSkill<count>".
    void EnterRandomCoopSkill(int count);

private:
    void UpdateDefendOnHit();
    void ReactToLoss();
    void EnterCoopNode(const char* tag);
};

}  // namespace zy
