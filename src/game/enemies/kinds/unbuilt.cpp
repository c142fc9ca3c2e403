// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/kinds/big_bee.h"
#include "game/enemies/kinds/demster.h"
#include "game/enemies/kinds/myth370.h"
#include "game/enemies/kinds/stalker.h"
#include "game/enemies/kinds/tacorlion.h"
#include "game/enemies/kinds/tank.h"

namespace zy {

// Each definition here hands its own qualified name to Unbuilt and does nothing else. Functions
// that return something name the return type as the template argument and return the result; void
// ones call the plain form. The text is typed by hand, so it must be changed together with the
// function's name. Parameters are left unnamed because no body reads them. No state is shared
// between the definitions, and their order has no effect.
auto BigBee::BIGBEE_3_SHOT_STATE() -> EnemyState& { return Unbuilt<EnemyState&>("BigBee::BIGBEE_3_SHOT_STATE"); }
void BigBee::Init(Object&) { Unbuilt("BigBee::Init"); }
void BigBee::CreateNavMeshAgent() { Unbuilt("BigBee::CreateNavMeshAgent"); }
void BigBee::UpdateNavMeshInCatching(bool) { Unbuilt("BigBee::UpdateNavMeshInCatching"); }
void BigBee::StartEnemyIdleFromDoor() { Unbuilt("BigBee::StartEnemyIdleFromDoor"); }
void BigBee::StartGraveBorn() { Unbuilt("BigBee::StartGraveBorn"); }
void BigBee::DoGraveBorn() { Unbuilt("BigBee::DoGraveBorn"); }
void BigBee::MakeDecisionInEnemyIdle() { Unbuilt("BigBee::MakeDecisionInEnemyIdle"); }
// The trailing const belongs to the signature. Dropping it here would define a different function
// from a const one in the class, and the compiler would reject it.
auto BigBee::CouldEnterAttackState() const -> bool { return Unbuilt<bool>("BigBee::CouldEnterAttackState"); }
void BigBee::CheckHit() { Unbuilt("BigBee::CheckHit"); }
void BigBee::StartDead() { Unbuilt("BigBee::StartDead"); }
void BigBee::DoDead() { Unbuilt("BigBee::DoDead"); }
void BigBee::GetFlyArea() { Unbuilt("BigBee::GetFlyArea"); }
void BigBee::SpawnBullet() { Unbuilt("BigBee::SpawnBullet"); }
auto Demster::DEMSTER_ROTATE_ATTACK_STATE() -> EnemyState& { return Unbuilt<EnemyState&>("Demster::DEMSTER_ROTATE_ATTACK_STATE"); }
auto Demster::DEMSTER_ROTATE_ATTACK_FINISH_STATE() -> EnemyState& { return Unbuilt<EnemyState&>("Demster::DEMSTER_ROTATE_ATTACK_FINISH_STATE"); }
void Demster::Init(Object&) { Unbuilt("Demster::Init"); }
void Demster::Destroy() { Unbuilt("Demster::Destroy"); }
void Demster::MakeDecisionInEnemyIdle() { Unbuilt("Demster::MakeDecisionInEnemyIdle"); }
void Demster::OnHit(DamageProperty&) { Unbuilt("Demster::OnHit"); }
// Only the types of the four parameters matter for matching the declaration, so the names can wait
// until a body needs them.
void Demster::OnHitResponse(int, int, bool, WeaponType) { Unbuilt("Demster::OnHitResponse"); }
void Demster::ChangeToHitState() { Unbuilt("Demster::ChangeToHitState"); }
void Demster::StartDead() { Unbuilt("Demster::StartDead"); }
void Demster::AttachEffects() { Unbuilt("Demster::AttachEffects"); }
// TeleportState takes the enemy as an argument in all three steps, so one state object can serve
// several enemies as long as nothing about a single enemy is kept in the state itself.
void TeleportState::Start(Enemy&) { Unbuilt("TeleportState::Start"); }
void TeleportState::Update(Enemy&, float) { Unbuilt("TeleportState::Update"); }
void TeleportState::End(Enemy&) { Unbuilt("TeleportState::End"); }
auto Myth370::TELEPORT_STATE() -> EnemyState& { return Unbuilt<EnemyState&>("Myth370::TELEPORT_STATE"); }
void Myth370::Init(Object&) { Unbuilt("Myth370::Init"); }
auto Myth370::HandleMessage(EConditionMessage) -> bool { return Unbuilt<bool>("Myth370::HandleMessage"); }
void Myth370::MakeDecisionInEnemyIdle() { Unbuilt("Myth370::MakeDecisionInEnemyIdle"); }
void Myth370::CheckHit() { Unbuilt("Myth370::CheckHit"); }
void Myth370::StartDead() { Unbuilt("Myth370::StartDead"); }
auto Stalker::JUMP_ATTACK_STATE() -> EnemyState& { return Unbuilt<EnemyState&>("Stalker::JUMP_ATTACK_STATE"); }
auto Stalker::JUMP_CATCH_STATE() -> EnemyState& { return Unbuilt<EnemyState&>("Stalker::JUMP_CATCH_STATE"); }
void Stalker::Init(Object&) { Unbuilt("Stalker::Init"); }
auto Stalker::HandleMessage(EConditionMessage) -> bool { return Unbuilt<bool>("Stalker::HandleMessage"); }
void Stalker::StartDead() { Unbuilt("Stalker::StartDead"); }
auto Tacorlion::TACORLION_RANGE_ATTACK_STATE() -> EnemyState& { return Unbuilt<EnemyState&>("Tacorlion::TACORLION_RANGE_ATTACK_STATE"); }
void Tacorlion::Init(Object&) { Unbuilt("Tacorlion::Init"); }
auto Tacorlion::HandleMessage(EConditionMessage) -> bool { return Unbuilt<bool>("Tacorlion::HandleMessage"); }
void Tacorlion::MakeDecisionInEnemyIdle() { Unbuilt("Tacorlion::MakeDecisionInEnemyIdle"); }
void Tacorlion::StartDead() { Unbuilt("Tacorlion::StartDead"); }
// It returns a reference, so a caller gets a state without a null check. The getter is static and
// needs no Tank to be called on.
auto Tank::TANK_DASH_STATE() -> EnemyState& { return Unbuilt<EnemyState&>("Tank::TANK_DASH_STATE"); }
auto Tank::TANK_SHOCK_ATTACK_STATE() -> EnemyState& { return Unbuilt<EnemyState&>("Tank::TANK_SHOCK_ATTACK_STATE"); }
void Tank::Init(Object&) { Unbuilt("Tank::Init"); }
// This replaces Enemy's version for a Tank, as does the one for graves, so a change to the base
// methods reaches a Tank only if these call them.
void Tank::StartEnemyIdleFromDoor() { Unbuilt("Tank::StartEnemyIdleFromDoor"); }
void Tank::StartEnemyIdleFromGrave() { Unbuilt("Tank::StartEnemyIdleFromGrave"); }
void Tank::MakeDecisionInEnemyIdle() { Unbuilt("Tank::MakeDecisionInEnemyIdle"); }
void Tank::MakeDecisionInCatching() { Unbuilt("Tank::MakeDecisionInCatching"); }
void Tank::ChangeToHitState() { Unbuilt("Tank::ChangeToHitState"); }
// DeadState holds a pointer to Enemy::StartDead. As the method is virtual, a call through that
// pointer on a Tank lands here.
void Tank::StartDead() { Unbuilt("Tank::StartDead"); }
// The two weights in TankParameter add up to 111, of which the melee share of 0.85 is under one
// per cent.
void Tank::ChooseAttack() { Unbuilt("Tank::ChooseAttack"); }
void Tank::Dash() { Unbuilt("Tank::Dash"); }

}  // namespace zy
