/*
 * Picks between a bite, a rolling dash and a plain chase when idle time is up, and carries out the
 * dash with two states joined by the graph. The first state plays the wind-up and then steers
 * after the target, and the second plays the uncurling clip before idle. While the roll state is
 * current, hits show the shield and cause no flinch. The flags of a roll are kept per unit, and a
 * hit reported by another client sets the same flag on the master as the master's own hit.
 */
#include "game/enemies/kinds/demster.h"

#include "base/random.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/enemies/enemy_factory.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/graphs/condition_state_manager.h"
#include "game/frame/bone_name.h"
#include "game/frame/effect_name.h"
#include "game/net/battle/enemy_requests.h"

namespace zy {
namespace {

constexpr const char* WIND = "E6_Wind";
constexpr float ROLL_RANGE = 24;
constexpr float MIN_IDLE_SECONDS = 1;

// The effect is looked up by name on each call, so this does nothing on a body that has none.
void ShowWind(const Enemy& enemy, bool show) {
    if (const Ref<Object> wind = enemy.GetObject()->Find(WIND)) wind->SetActive(show);
}

// Each client tests the roll against its own player; one that is hit tells the master, who ends it for all.
class DemsterRotateAttackState : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        // One state object serves all units, so the flags live in the unit's data. Clearing them
        // matters because a hit left over from the last roll would make IsFinish true at once.
        GetData<MyData>(enemy) = {};
        enemy.PlayAnimation("attack_sp2_01", WrapMode::ClampForever);
        enemy.ResetAttack(*enemy.MeleeAttackSkill);
        dynamic_cast<Demster&>(enemy).mBossDefend.SetDefendTimeNow();
        ShowWind(enemy, true);
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        MyData& data = GetData<MyData>(enemy);
        if (!data.Rolling) {
            // The wind-up clip holds its last frame, and the wheel neither moves nor hurts anyone
            // until that clip is over.
            if (!enemy.IsAnimationFinish()) return;
            data.Rolling = true;
            enemy.PlayAnimation("attack_sp2_02", WrapMode::Loop);
            enemy.UpdateNavMeshInDash(true, Demster::DashSpeed);
            return;
        }
        enemy.CheckHit2(dynamic_cast<Demster&>(enemy).DashAttackSkill);
        enemy.UpdateNavMeshInDash(false, Demster::DashSpeed);
        // Only the first hit of a roll gets past this line, so a client sends one request at most.
        // The flag is set before sending, and IsFinish turns true here without waiting for an
        // answer.
        if (data.HasHitEnemy || !enemy.HasHitEnemy()) return;
        data.HasHitEnemy = true;
        if (!GameUnit::IsMasterPlayer())
            Send(EnemyStateDataRequest(enemy.EnemyID, enemy.GetConditionStateId(*this), 0));
    }

    void End(Enemy& enemy) override {
        // Stops the movement begun in Update and hides the wind shown in Start, so neither carries
        // over into the uncurling clip.
        enemy.StopNavMesh();
        ShowWind(enemy, false);
    }

    void DoResponse(GameUnit& unit, BytesBuffer& /*buffer*/) override {
        if (GameUnit::IsMasterPlayer()) GetData<MyData>(unit).HasHitEnemy = true;
    }

    bool IsFinish(GameUnit& unit) override { return GetData<MyData>(unit).HasHitEnemy; }

private:
    struct MyData : GameUnitStateData {
        bool Rolling = false;  // the wind-up is over
        bool HasHitEnemy = false;
    };
};

void BuildGraph(ConditionStateManager& graph) {
    const CommonEnemyNodes common = graph.CreateCommonEnemyNodes();
    ConditionState& roll = graph.CreateConditionState(Demster::DEMSTER_ROTATE_ATTACK_STATE());
    ConditionState& uncurl = graph.CreateConditionState(Demster::DEMSTER_ROTATE_ATTACK_FINISH_STATE());
    graph.CreateConditionState(Enemy::STUN_STATE());
    graph.CreateConditionState(Enemy::BLACK_HOLE_STATE());
    graph.CreateConditionState(Enemy::ROUTE_STATE());

    // Two edges lead to the same uncurling clip: this condition, and the state's own IsFinish,
    // which is true after a hit.
    roll.AddCondition(Condition::IsDemsterRotateFinish, uncurl);
    roll.AddConditonStateFinish(uncurl);
    uncurl.AddCondition(Condition::IsAnimationFinished, common.idle);
}

}  // namespace

ZY_ENEMY_KIND(Demster, EnemyType::DEMSTER, BuildGraph);

EnemyState& Demster::DEMSTER_ROTATE_ATTACK_STATE() { return SharedState<DemsterRotateAttackState>(); }

EnemyState& Demster::DEMSTER_ROTATE_ATTACK_FINISH_STATE() {
    // A function static is built on first use, and each later call returns the same object.
    static EnemyPlayAnimState state("attack_sp2_03", true);
    return state;
}

void Demster::Init(Object& body) {
    Enemy::Init(body);
    SetShoutTimer("_Old/_Audio/enemy/luntaichong_juansuo", 3);
    attackRange = 4.5f;
    ConditionStateManager::GetInstance().InitConditionState(*this);
    MakeFrontalMeleeAttack(5);
    // The bite and the roll deal the same base damage; what differs is the reach and the
    // knock-down speed set below.
    DashAttackSkill = MakeAttack(attackDamage, 0, 1);
    DashAttackSkill.SetHitRadius(3);
    DashAttackSkill.KnockDownSpeed = 0.1f;
    AttachEffects();
}

void Demster::AttachEffects() {
    // It wears a boss's shield, made small.
    bipObject = entityObject->Find(BoneName::ENEMY_BIP01);
    // Init comes first because the shield is read from mBossDefend right after it. The null check
    // lets the enemy work without one.
    mBossDefend.Init(*this);
    if (const Ref<Object> shield = mBossDefend.defendObj) {
        shield->SetParent(entityObject);
        shield->SetLocalPose({0, 0.8f, 0.3f}, Quaternion::IDENTITY, Vector3::ONE * 0.03f);
    }
    // A body that already has the effect keeps it, so no second one is added. The check relies on
    // the new object being renamed to WIND below, the name that ShowWind also looks for.
    if (entityObject->Find(WIND)) return;
    if (const Ref<Object> wind = Instantiate(EffectName::E6_Wind, *entityObject)) {
        wind->SetName(WIND);
        wind->SetActive(false);
    }
}

void Demster::Destroy() {
    // The qualifier picks the free function, because inside the class the plain name would mean
    // this method.
    zy::Destroy(mBossDefend.defendObj);
    zy::Destroy(mBossDefend.bornDefentObj);
    Enemy::Destroy();
}

void Demster::MakeDecisionInEnemyIdle() {
    // Even when the next attack is ready, it stays idle for more than a second before it decides.
    if (!CouldMakeNextAttack() || Time::Now() - StateStartTime <= MIN_IDLE_SECONDS) return;
    const float sqrDistance = GetHorizontalSqrDistanceFromTarget();
    // Squared values are compared to spare a root. With a range of 4.5, a target at 4 m is bitten,
    // since 16 is under 20.25. At 20 m it rolls with a chance of 0.65 and otherwise chases, and
    // beyond 24 m it just chases.
    if (sqrDistance <= AttackRangeSqr()) {
        SetState(ATTACK_STATE());
    } else if (sqrDistance <= Square(ROLL_RANGE) && Random::Value() < RotateChance) {
        SetState(DEMSTER_ROTATE_ATTACK_STATE());
    } else {
        SetState(CATCHING_STATE());
    }
    SendStateChangeRequest();
}

void Demster::OnHit(DamageProperty& dp) {
    Enemy::OnHit(dp);
    // The state is tested after the base method has run, so a hit that takes the enemy out of the
    // roll shows no shield.
    if (NeedShowDefent()) mBossDefend.ShowDefend();
}

void Demster::OnHitResponse(int newHp, int killerID, bool criticalAttack, WeaponType weaponType) {
    Enemy::OnHitResponse(newHp, killerID, criticalAttack, weaponType);
    if (NeedShowDefent()) mBossDefend.ShowDefend();
}

void Demster::ChangeToHitState() {
    // A flinch would replace the roll state and cut the dash short, so hits during it skip the
    // base behaviour.
    if (!NeedShowDefent()) Enemy::ChangeToHitState();
}

void Demster::StartDead() {
    Enemy::StartDead();
    PlayDeathAnimation("death1", "death2");
}

}  // namespace zy
