/*
 * Runs a flying enemy that moves on a navigation layer of its own above the ground. It finds its
 * height by casting rays up to the fly area, chases by projecting the target's position onto that
 * area, and from idle picks a single shot or a volley. Both attacks end in SpawnBullet, which
 * fires only on the master. mFloorHeight is shared: in life it is the height of the fly area, and
 * from StartDead on it is the ground that the body falls to.
 */
#include "game/enemies/kinds/big_bee.h"

#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "game/enemies/enemy_factory.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/graphs/condition_state_manager.h"
#include "game/frame/global.h"
#include "game/frame/physics_layer.h"

namespace zy {
namespace {

using namespace BigBeeParameter;

constexpr float RAY_LENGTH = 100;
constexpr float RISE_SPEED = 10;
constexpr float FIRST_FALL_SPEED = 5;
constexpr float SHOT_SPEED = 12;
constexpr float SPIT = 0.2666667f;  // share of the attack clip

// Empty when nothing on the fly layer lies within RAY_LENGTH above the point; each caller has its
// own answer to that.
std::optional<RayHit> FlyAreaAbove(Vector3 position) {
    return Physics::Raycast({position, Vector3::UP}, RAY_LENGTH, MaskOf(PhysicsLayer::FLY_AREA));
}

// The volley leaves the attack clock alone, so another attack may follow at once.
class BigBee3ShotState : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        // The state object is shared between units, so the count lives in the enemy's own data and
        // must be reset on every entry.
        GetData<MyData>(enemy).ShotsFired = 0;
        enemy.PlayAnimation("attack_sp", WrapMode::ClampForever);
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        int& fired = GetData<MyData>(enemy).ShotsFired;
        // The count is checked first, as it is also the index into the list of times. At most one
        // shot leaves per update, so a long frame that passes two times fires the second on the
        // next update.
        if (fired >= Count(BigBee3ShotTime) || enemy.CurrentAnimTime < BigBee3ShotTime[fired]) return;
        // Counted on every machine, including those where SpawnBullet then does nothing.
        ++fired;
        dynamic_cast<BigBee&>(enemy).SpawnBullet();
    }

private:
    struct MyData : GameUnitStateData {
        int ShotsFired = 0;
    };
};

void BuildGraph(ConditionStateManager& graph) {
    const CommonEnemyNodes common = graph.CreateCommonEnemyNodes();
    graph.CreateConditionState(Enemy::STUN_STATE());
    graph.CreateConditionState(Enemy::ROUTE_STATE());
    ConditionState& volley = graph.CreateConditionState(BigBee::BIGBEE_3_SHOT_STATE());
    graph.CreateConditionState(Enemy::BLACK_HOLE_STATE());

    // The volley returns to idle when its clip ends, whether or not every shot has been fired.
    volley.AddCondition(Condition::IsAnimationFinished, common.idle);
}

}  // namespace

ZY_ENEMY_KIND(BigBee, EnemyType::BIGBEE, BuildGraph);

EnemyState& BigBee::BIGBEE_3_SHOT_STATE() { return SharedState<BigBee3ShotState>(); }

void BigBee::Init(Object& body) {
    Enemy::Init(body);
    SetShoutTimer("_Old/_Audio/enemy/feixingchong", 5);
    ShotAttackDamage = ShotAreaDamage = attackDamage;
    attackRange = 25;
    ConditionStateManager::GetInstance().InitConditionState(*this);
}

void BigBee::GetFlyArea() {
    // Starts three units lower, so a bee slightly above the area still finds it: from height 10
    // with the area at 8, the ray begins at 7 and meets it.
    const auto area = FlyAreaAbove(GetPosition() + Vector3::DOWN * 3);
    if (!area) LogError("No Floor Up.");
    mFloorHeight = area ? area->point.y : Global::FLOORHEIGHT;
}

void BigBee::CreateNavMeshAgent() {
    Enemy::CreateNavMeshAgent();
    // The mask takes one bit per layer, so the agent can walk on the fly area and nothing else.
    mNavMeshAgent->AreaMask = 1 << NavMeshLayer::FLY_AREA;
    mNavMeshAgent->BaseOffset = STANDING_HEIGHT;
}

// With no fly area above the target, it keeps to its last destination.
void BigBee::UpdateNavMeshInCatching(bool force) {
    // The due check comes first and is asked even when there is no target.
    if (!IsRepathDue(force, mRunSpeed) || !mTarget) return;
    if (const auto area = FlyAreaAbove(mTargetPosition)) MoveToward(area->point + Vector3::UP * STANDING_HEIGHT);
}

void BigBee::StartEnemyIdleFromDoor() {
    SetBodyLayer(PhysicsLayer::ENEMY);
    GetFlyArea();
    // Needs the height that GetFlyArea has just found, and must come before the agent is created
    // so that the agent starts at the right place.
    SetPosition(GetPosition().WithY(mFloorHeight + STANDING_HEIGHT));
    CreateNavMeshAgent();
    if (IsMasterPlayer() && mHasMission) AssignMission();
}

void BigBee::StartGraveBorn() {
    Enemy::StartGraveBorn();
    GetFlyArea();
}

void BigBee::DoGraveBorn() { RiseFromGrave(RISE_SPEED); }

// Height is left out, as the bee hovers above its target and that gap would otherwise use up part
// of its range.
bool BigBee::CouldEnterAttackState() const { return GetHorizontalSqrDistanceFromTarget() < AttackRangeSqr(); }

void BigBee::MakeDecisionInEnemyIdle() {
    if (!CouldMakeNextAttack()) return;
    if (CouldEnterAttackState()) {
        // One draw decides: with a chance of 0.3, a value of 0.3 or less means the volley,
        // anything higher the single shot.
        const bool volley = Random::Value() <= (IsElite ? BigBeeElite3ShotChance : BigBee3ShotChance);
        SetState(volley ? BIGBEE_3_SHOT_STATE() : ATTACK_STATE());
    } else {
        SetState(CATCHING_STATE());
    }
    // Reached after any of the three choices, but not while the attack is still on cooldown, when
    // the state has not changed.
    SendStateChangeRequest();
}

void BigBee::CheckHit() {
    // The flag limits the attack to one shot, although this is asked again through the rest of the
    // clip. With a clip of one second the shot leaves after about 0.27 seconds.
    if (attacked || !IsAnimationPlayed(SPIT)) return;
    attacked = true;
    SpawnBullet();
}

void BigBee::SpawnBullet() {
    if (!IsMasterPlayer()) return;
    const Vector3 origin = GetPosition() + Vector3::UP * 0.8f;
    const Vector3 chest = mTargetPosition + Vector3::UP * 1.2f;
    // Normalizing makes the shot equally fast at any distance.
    FireShot(origin, (chest - origin).Normalized() * SHOT_SPEED);
}

void BigBee::StartDead() {
    Enemy::StartDead();
    PlayDeathAnimation("Death01", "Death02");
    // Starts one unit above the body, so that ground level with it is still found. With no floor
    // below, the limit is put far down and the fall goes on.
    const auto floor =
        Physics::Raycast({GetPosition() + Vector3::UP, Vector3::DOWN}, RAY_LENGTH, MaskOf(PhysicsLayer::FLOOR));
    mFloorHeight = floor ? floor->point.y : -FAR_AWAY;
    mDownSpeed = FIRST_FALL_SPEED;
}

void BigBee::DoDead() {
    Enemy::DoDead();
    // Stops the fall once the body is switched off or has landed.
    if (!entityObject->ActiveSelf() || GetPosition().y <= mFloorHeight) return;
    // GRAVITY is negative, so subtracting it makes the downward speed grow.
    mDownSpeed -= GRAVITY * Time::Delta();
    // A step never goes below the floor: from 0.1 above it, a drop of 0.2 ends at the floor
    // exactly, and the test above then ends the fall.
    SetPosition(GetPosition().WithY(std::max(GetPosition().y - mDownSpeed * Time::Delta(), mFloorHeight)));
}

}  // namespace zy
