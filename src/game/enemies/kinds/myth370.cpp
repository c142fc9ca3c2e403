/*
 * Alternates lobbed shots with a teleport, using a shot counter to decide when to move. The graph
 * sends messages that raise the counter when an attack starts and clear it when a teleport starts,
 * and the idle decision reads it. At the start of a teleport the master picks a landing point and
 * sends it to the others, and the point is applied later in the clip. A finished teleport leads
 * straight into an attack.
 */
#include "game/enemies/kinds/myth370.h"

#include "base/random.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/enemies/enemy_factory.h"
#include "game/enemies/graphs/condition_state_manager.h"
#include "game/frame/effect_name.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/object_pool.h"
#include "game/frame/physics_layer.h"
#include "game/net/battle/enemy_requests.h"
#include "gui/tween.h"

namespace zy {
namespace {

using namespace Myth370Parameter;

// Shares of the clips.
constexpr float THROW = 0.6f;
constexpr float ARRIVAL = 0.75f;

void Flash(const Enemy& enemy) {
    const Vector3 chest = enemy.GetPosition() + Vector3::UP * 1.2f;
    const Ref<ObjectPool> pool = GameWorld::GetEffectPool(EffectPoolType::VD5_FLASH);
    // A pooled flash may still have the scale of an earlier use, so the scale is set again each
    // time.
    if (const Ref<Object> flash = pool->CreateObject(chest, enemy.GetTransform()->Forward()))
        flash->SetLocalScale(Vector3::ONE);
}

void SetVanished(const Enemy& enemy, bool vanished) {
    const Object& body = *enemy.GetObject();
    // Only the renderer is switched off. The body stays active, because Update still has to follow
    // the clip to know when to land.
    if (const Ref<Renderer> model = body.Find<Renderer>("Myth370")) model->SetEnabled(!vanished);
    if (const Ref<gui::TweenScale> shield = body.Find<gui::TweenScale>(EffectName::E5_Shield)) shield->Play(vanished);
}

// A place on the floor from which the target is in plain sight, tried in four directions.
std::optional<Vector3> ChooseDestination(Vector3 target) {
    using namespace PhysicsLayer;
    // One angle and one distance serve all the tries, each turned a further 90 degrees. A first
    // angle of 30 gives 30, 120, 210 and 300.
    const float firstAngle = Random::Range(0.0f, 360.0f);
    const float distance = Random::Range(TeleportDistance.x, TeleportDistance.y);
    const Vector3 eye = target + Vector3::UP * 0.5f;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Vector3 above = target + Quaternion::Euler(0, firstAngle + 90 * quarter, 0) * Vector3{0, 2, distance};
        // The ray starts 2 m above the target's height and runs 4 m down, so it accepts floors
        // from 2 m above the target to 2 m below.
        const auto floor = Physics::Raycast({above, Vector3::DOWN}, 4, MaskOf(FLOOR));
        if (!floor) continue;
        // The point is raised off the floor because the sight test below also counts floors as
        // obstacles and could otherwise end on this one.
        const Vector3 point = floor->point + Vector3::UP * 0.2f;
        if (!Physics::Raycast({eye, point - eye}, Distance(target, point),
                              WALKER_WALLS | MaskOf(FLOOR, DESTRUCTIBLE))) {
            return point;
        }
    }
    // With no place found the teleport still plays, but the enemy reappears where it stood.
    return std::nullopt;
}

void BuildGraph(ConditionStateManager& graph) {
    const CommonEnemyNodes common = graph.CreateCommonEnemyNodes();
    ConditionState& teleport = graph.CreateConditionState(Myth370::TELEPORT_STATE());
    graph.CreateConditionState(Enemy::BLACK_HOLE_STATE());
    graph.CreateConditionState(Enemy::STUN_STATE());
    graph.CreateConditionState(Enemy::ROUTE_STATE());

    teleport.AddCondition(Condition::IsAnimationFinished, common.attack);
    // A chase that drags on for 15 seconds ends in a teleport whatever the counter says.
    common.chase.AddCondition(Condition::IsStatePassTime, CatchTimeOut, teleport);
    // Counting at the start means that an attack cut short still counts as a shot.
    common.attack.AddStartMessage(EConditionMessage::EIncreaseNum);
    teleport.AddStartMessage(EConditionMessage::EResetNum);
}

}  // namespace

ZY_ENEMY_KIND(Myth370, EnemyType::MYTH370, BuildGraph);

void TeleportState::Start(Enemy& enemy) {
    enemy.PlayAnimation("attack_sp", WrapMode::ClampForever);
    Flash(enemy);
    SetVanished(enemy, true);
    if (!GameUnit::IsMasterPlayer()) {
        // A remote copy stops its own movement here and gets it back on arrival, or in End if the
        // state is cut short.
        enemy.SetRemoteEnemyMove(false);
        return;
    }
    std::optional<Vector3>& destination = GetData<MyData>(enemy).Postition;
    // Assigned even when empty, which wipes a point left by an earlier teleport that never
    // arrived.
    destination = ChooseDestination(enemy.GetTargetPosition());
    if (destination && GameApp::GetInstance().GetGameMode().IsMultiPlayer())
        Send(CreatureTeleportRequest(enemy.EnemyID, *destination));
}

void TeleportState::Update(Enemy& enemy, float /*deltaTime*/) {
    if (!enemy.IsAnimationTriggered(ARRIVAL)) return;
    // Taking the point also clears it, so it is used once. When it is empty, the unit keeps its
    // position and only the flash plays.
    if (const auto destination = std::exchange(GetData<MyData>(enemy).Postition, std::nullopt))
        enemy.SetPosition(*destination);
    if (!GameUnit::IsMasterPlayer()) enemy.SetRemoteEnemyMove(true);
    Flash(enemy);
}

void TeleportState::End(Enemy& enemy) {
    // Repeats the release in Update, since the state can end before the clip reaches ARRIVAL. The
    // model becomes visible here and not at arrival.
    if (!GameUnit::IsMasterPlayer()) enemy.SetRemoteEnemyMove(true);
    SetVanished(enemy, false);
}

EnemyState& Myth370::TELEPORT_STATE() { return SharedState<TeleportState>(); }

void Myth370::Init(Object& body) {
    Enemy::Init(body);
    SetShoutTimer("_Old/_Audio/enemy/jinjiachong", 5);
    attackRange = ShotAttackDistance;
    ShotAttackDamage = ShotAreaDamage = attackDamage;
    ConditionStateManager::GetInstance().InitConditionState(*this);
    if (const Ref<Object> shield = body.Find(EffectName::E5_Shield)) shield->SetActive(true);
}

bool Myth370::HandleMessage(EConditionMessage message) {
    if (message == EConditionMessage::EResetNum) RangeAttackNum = 0;
    if (message == EConditionMessage::EIncreaseNum) ++RangeAttackNum;
    // The counter is only a side effect; whether the message counts as handled is still the base
    // class's answer.
    return Enemy::HandleMessage(message);
}

void Myth370::MakeDecisionInEnemyIdle() {
    // A teleport sets the counter to 0 and the attack after it makes it 1, which is not above
    // ShotTimesToTeleport. The second attack makes it 2, and the next decision teleports.
    if (CouldMakeNextAttack() && RangeAttackNum > ShotTimesToTeleport) {
        SetState(TELEPORT_STATE());
        SendStateChangeRequest();
    } else {
        Enemy::MakeDecisionInEnemyIdle();
    }
}

void Myth370::CheckHit() {
    // The shot leaves from ground height under the enemy, and only the master launches it.
    if (IsMasterPlayer() && IsAnimationTriggered(THROW)) LobShotAtTarget(GetPosition().WithY(GetGroundHeight()));
}

void Myth370::StartDead() {
    Enemy::StartDead();
    if (const Ref<Object> shield = entityObject->Find(EffectName::E5_Shield)) shield->SetActive(false);
    PlayDeathAnimation("death1", "death2");
}

}  // namespace zy
