/*
 * Runs a heavy enemy with a frontal blow, a slam that hits all round, and a dash that ends in the
 * slam. The idle and chase decisions choose among them by distance and elapsed time, and both
 * start the dash through one method that stamps its time. The graph then takes over: a dash that
 * reaches its locked point goes on to the slam, and one that runs out of time returns to idle.
 * Flinching is held back by its own timer and ruled out during a dash.
 */
#include "game/enemies/kinds/tank.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/enemies/enemy_factory.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/graphs/condition_state_manager.h"
#include "game/frame/effect_name.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"

namespace zy {
namespace {

using namespace TankParameter;

// Throws for a unit of another kind, so the states below may only be given to a Tank.
Tank& AsTank(Enemy& enemy) { return dynamic_cast<Tank&>(enemy); }

// The slam, which hits all round.
class ShockAttackState : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        enemy.PlayAnimation("attack_sp", WrapMode::ClampForever);
        enemy.StartEnemyAttack();
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        constexpr float QUAKE = 0.42f;  // share of the clip
        enemy.CheckHit2(AsTank(enemy).ShockAttackSkill);
        // Passes once as the clip crosses this share, which gives one quake for each slam, while
        // the hit test above runs in each frame.
        if (enemy.IsAnimationTriggered(QUAKE)) {
            Instantiate(EffectName::E7_Earthquake, enemy.GetPosition() + Vector3::UP * 0.1f,
                        enemy.GetTransform()->Rotation());
        }
    }
};

// Steers after the target until it is close, then runs on to where the target stood, which leaves time to dodge.
class TankDashState : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        MyData& data = GetData<MyData>(enemy);
        // A point left from the last dash would keep this one from steering, and could end it at
        // once.
        data.LockedPoint.reset();
        data.Vfx = Instantiate("ZY2_Effect/B2_Dash02_smoke", *enemy.GetObject());
        enemy.PlayAnimation("dash", WrapMode::Loop);
        enemy.MoveToward(enemy.GetTargetPosition(), DashSpeed);
        enemy.ResetAttack(AsTank(enemy).DashAttackSkill);
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        MyData& data = GetData<MyData>(enemy);
        // While no point is locked it steers after the target. The first time it comes close
        // enough, the target's position is copied and the path is set to that copy, and from then
        // on the target's movement changes nothing until the next dash.
        if (!data.LockedPoint) {
            enemy.UpdateNavMeshInDash(false, DashSpeed);
            if (enemy.GetSqrDistanceFromTarget() <= Square(DashStopRotateDistance)) {
                data.LockedPoint = enemy.GetTargetPosition();
                enemy.MoveToward(*data.LockedPoint, DashSpeed);
            }
        }
        enemy.CheckHit2(AsTank(enemy).DashAttackSkill);
    }

    void End(Enemy& enemy) override {
        enemy.StopNavMesh();
        // Start makes a new smoke object for each dash, so without this they would pile up on the
        // body.
        Destroy(GetData<MyData>(enemy).Vfx);
    }

    bool IsFinish(GameUnit& unit) override {
        // Stays false until a point is locked, so a dash cannot finish this way while it is still
        // steering. The constant is already a square and is compared as it is.
        const std::optional<Vector3>& point = GetData<MyData>(unit).LockedPoint;
        return point && SqrDistance(unit.GetPosition(), *point) <= DashStartAttackRadiusSqr;
    }

private:
    struct MyData : GameUnitStateData {
        std::optional<Vector3> LockedPoint;
        Ref<Object> Vfx;
    };
};

// On a trigger under a Tank's root: notes that its dash has touched a wall.
class TankColliderWallRushStopScript : public Component {
public:
    void OnTriggerEnter(Collider&) override {
        const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
        if (!world || !GameUnit::IsMasterPlayer()) return;
        // The root object is named after the enemy's ID, and this trigger sits one level below it.
        // The cast gives null for an enemy of another kind.
        const Ref<Tank> tank = world->GetEnemyByID(Owner().Parent()->Name()).As<Tank>();
        // Walls touched while walking or fighting are ignored; only a dash reacts to them.
        if (tank && tank->IsIn(Tank::TANK_DASH_STATE())) tank->RushCollidesWall();
    }
};

void BuildGraph(ConditionStateManager& graph) {
    const CommonEnemyNodes common = graph.CreateCommonEnemyNodes();
    ConditionState& slam = graph.CreateConditionState(Tank::TANK_SHOCK_ATTACK_STATE());
    ConditionState& dash = graph.CreateConditionState(Tank::TANK_DASH_STATE());
    graph.CreateConditionState(Enemy::ROUTE_STATE());

    slam.AddCondition(Condition::IsAnimationFinished, common.idle);
    dash.AddConditonStateFinish(slam);
    // Catches a dash that never gets close enough to lock a point, or never reaches it. It goes to
    // idle and skips the slam.
    dash.AddCondition(Condition::IsStatePassTime, DashDuration, common.idle);
}

}  // namespace

ZY_ENEMY_KIND(Tank, EnemyType::TANK, BuildGraph);
ZY_COMPONENT(TankColliderWallRushStopScript);

EnemyState& Tank::TANK_DASH_STATE() { return SharedState<TankDashState>(); }
EnemyState& Tank::TANK_SHOCK_ATTACK_STATE() { return SharedState<ShockAttackState>(); }

void Tank::Init(Object& body) {
    Enemy::Init(body);
    SetShoutTimer("_Old/_Audio/enemy/daxingjiachong", 5);
    attackRange = Distance1;
    // Starting the timer at the spawn delays the first flinch by a full interval as well.
    mLastGotHitStateTime = Time::Now();

    MakeFrontalMeleeAttack(6);
    // The skill is reached through a pointer, so it has to be made by the call above first.
    MeleeAttackSkill->KnockDownSpeed = MeleeAttackKnockDownSpeed;
    ShockAttackSkill = MakeAttack(mAttackDamages[1], 0.3f, 0.4f);
    ShockAttackSkill.SetHitRadius(ShockAttackRadius);
    ShockAttackSkill.KnockDownSpeed = ShockAttackKnockDownSpeed;
    // Uses the third entry of mAttackDamages, after the slam's second, so the list needs at least
    // three values.
    DashAttackSkill = MakeAttack(mAttackDamages[2], 0, 1);
    DashAttackSkill.SetHitRadius(DashAttackRadius);
    DashAttackSkill.KnockDownSpeed = DashAttackKnockDownSpeed;
    ConditionStateManager::GetInstance().InitConditionState(*this);
}

void Tank::StartEnemyIdleFromDoor() {
    Enemy::StartEnemyIdleFromDoor();
    // Set after the base method, so that this layer is the one that remains.
    entityObject->SetLayer(PhysicsLayer::BOSS);
}

void Tank::StartEnemyIdleFromGrave() {
    Enemy::StartEnemyIdleFromGrave();
    entityObject->SetLayer(PhysicsLayer::BOSS);
}

void Tank::MakeDecisionInEnemyIdle() {
    if (GetIdleTimeDuration() <= attackFrequency) return;
    const float sqrDistance = GetSqrDistanceFromTarget();
    // A distant target is charged only if the last dash is long enough ago. Otherwise the next
    // branch applies and it walks, since a target this far is outside the attack range too.
    if (sqrDistance > Square(Distance2) && Time::Now() - mLastDashTime > DashInterval) {
        Dash();
    } else if (sqrDistance >= AttackRangeSqr()) {
        SetState(CATCHING_STATE());
    } else {
        ChooseAttack();
    }
    SendStateChangeRequest();
}

void Tank::MakeDecisionInCatching() {
    if (CouldEnterAttackState() && canHitTarget()) {
        if (CouldMakeNextAttack()) {
            ChooseAttack();
        } else {
            // It is in reach but its next attack is not ready, so it waits in idle and does not
            // push on into the target.
            SetState(IDLE_STATE());
        }
        SendStateChangeRequest();
    } else if (Time::Now() - StateStartTime > CatchToDashTime) {
        Dash();
        SendStateChangeRequest();
    }
}

void Tank::ChooseAttack() {
    constexpr float CHANCES[] = {MeleeAttackChance, ShockAttackChance};
    // Index 0 is the frontal blow, matching the order of CHANCES.
    SetState(GameWorld::GetRandomIndex(CHANCES) == 0 ? ATTACK_STATE() : TANK_SHOCK_ATTACK_STATE());
}

void Tank::Dash() {
    SetState(TANK_DASH_STATE());
    mLastDashTime = Time::Now();
}

void Tank::ChangeToHitState() {
    // Hits inside the interval leave the stamp alone, so steady fire cannot put off the next
    // flinch for good.
    if (IsIn(TANK_DASH_STATE()) || Time::Now() - mLastGotHitStateTime <= GotHitStateInterval) return;
    mLastGotHitStateTime = Time::Now();
    Enemy::ChangeToHitState();
}

void Tank::StartDead() {
    Enemy::StartDead();
    PlayDeathAnimation("death1", "death2");
}

}  // namespace zy
