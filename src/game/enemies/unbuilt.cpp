// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "engine/assets/values.h"
#include "engine/core/task.h"
#include "engine/math/vector.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_factory.h"
#include "game/enemies/enemy_scaling.h"
#include "game/enemies/enemy_shot_script.h"
#include "game/enemies/enemy_spawn_script.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/hazards.h"
#include "game/enemies/spawn_config.h"
#include "game/frame/creature_skill.h"
#include "game/frame/damage_property.h"

namespace zy {

// Holds one-line definitions for enemies, their factory, scaling, shots, spawning, states and
// hazards. Apart from the defaulted destructor, each passes its qualified name to Unbuilt, and
// those with a result also give the return type as the template argument and return what comes
// back. Overloads pass the same text, so the name alone does not tell them apart. The definitions
// are grouped by class, share no data and can stand in any order. What binds them is their
// signatures: types, const and return type have to agree with the class declarations.
auto Enemy::GRAVEBORN_STATE() -> EnemyState& { return Unbuilt<EnemyState&>("Enemy::GRAVEBORN_STATE"); }
auto Enemy::IDLE_STATE() -> EnemyState& { return Unbuilt<EnemyState&>("Enemy::IDLE_STATE"); }
auto Enemy::CATCHING_STATE() -> EnemyState& { return Unbuilt<EnemyState&>("Enemy::CATCHING_STATE"); }
auto Enemy::GOTHIT_STATE() -> EnemyState& { return Unbuilt<EnemyState&>("Enemy::GOTHIT_STATE"); }
auto Enemy::ATTACK_STATE() -> EnemyState& { return Unbuilt<EnemyState&>("Enemy::ATTACK_STATE"); }
auto Enemy::DEAD_STATE() -> EnemyState& { return Unbuilt<EnemyState&>("Enemy::DEAD_STATE"); }
auto Enemy::FADE_OUT_STATE() -> EnemyState& { return Unbuilt<EnemyState&>("Enemy::FADE_OUT_STATE"); }
auto Enemy::BLACK_HOLE_STATE() -> EnemyState& { return Unbuilt<EnemyState&>("Enemy::BLACK_HOLE_STATE"); }
auto Enemy::STUN_STATE() -> EnemyState& { return Unbuilt<EnemyState&>("Enemy::STUN_STATE"); }
auto Enemy::ROUTE_STATE() -> EnemyState& { return Unbuilt<EnemyState&>("Enemy::ROUTE_STATE"); }
auto Enemy::CONDITON_CATCH_STATE() -> EnemyState& { return Unbuilt<EnemyState&>("Enemy::CONDITON_CATCH_STATE"); }
auto Enemy::CONDITON_IDLE_STATE() -> EnemyState& { return Unbuilt<EnemyState&>("Enemy::CONDITON_IDLE_STATE"); }
// The one definition here that does its real work. Defaulting it in a source file means that the
// types of Enemy's members need to be complete here, not wherever the header is included.
Enemy::~Enemy() = default;
// Tank overrides this, so a body written here reaches a Tank only if Tank::Init calls it. The body
// object comes by reference and therefore cannot be null.
void Enemy::Init(Object&) { Unbuilt("Enemy::Init"); }
void Enemy::LoadConfig() { Unbuilt("Enemy::LoadConfig"); }
void Enemy::Destroy() { Unbuilt("Enemy::Destroy"); }
auto Enemy::GetMeshPath() const -> std::string { return Unbuilt<std::string>("Enemy::GetMeshPath"); }
void Enemy::SetShoutTimer(const std::string&, float) { Unbuilt("Enemy::SetShoutTimer"); }
void Enemy::BindFootParticles() { Unbuilt("Enemy::BindFootParticles"); }
void Enemy::DisplayFootParticles() { Unbuilt("Enemy::DisplayFootParticles"); }
void Enemy::HideFootParticles() { Unbuilt("Enemy::HideFootParticles"); }
// The zy:: prefix makes the name mean the type in the namespace, even if a class has a member of
// the same name.
auto Enemy::IsBoss(zy::EnemyType) -> bool { return Unbuilt<bool>("Enemy::IsBoss"); }
auto Enemy::IsDead() const -> bool { return Unbuilt<bool>("Enemy::IsDead"); }
auto Enemy::InPlayingState() const -> bool { return Unbuilt<bool>("Enemy::InPlayingState"); }
void Enemy::DoLogic(float) { Unbuilt("Enemy::DoLogic"); }
// The shared states call this with a state alone, so the bool takes its default. RouteState passes
// itself, so setting the state an enemy is already in has to end and start it again; otherwise the
// route would stop after one leg.
void Enemy::SetState(EnemyState&, bool) { Unbuilt("Enemy::SetState"); }
// Reports the same text as the overload that takes a state object.
void Enemy::SetState(const std::string&) { Unbuilt("Enemy::SetState"); }
auto Enemy::IsStateMatch(const std::string&) const -> bool { return Unbuilt<bool>("Enemy::IsStateMatch"); }
void Enemy::EnterNode(ConditionState&) { Unbuilt("Enemy::EnterNode"); }
void Enemy::ChangeToConditionState(ConditionState&) { Unbuilt("Enemy::ChangeToConditionState"); }
void Enemy::SetNextConditionState() { Unbuilt("Enemy::SetNextConditionState"); }
// One byte gives at most 256 different ids. ReportState and ApplyStateMessage take the same type,
// so an id passes between them without narrowing.
auto Enemy::GetConditionStateId(const EnemyState&) const -> std::uint8_t { return Unbuilt<std::uint8_t>("Enemy::GetConditionStateId"); }
auto Enemy::CanBeImmobilised() const -> bool { return Unbuilt<bool>("Enemy::CanBeImmobilised"); }
// Used by both EnemyIdleState and ConditionIdleState, so a change here touches both. The latter
// asks for its looping idle animation after this call, and thus has the last word on the
// animation.
void Enemy::StartEnemyIdle() { Unbuilt("Enemy::StartEnemyIdle"); }
// Tank has its own versions of this and of the one for graves.
void Enemy::StartEnemyIdleFromDoor() { Unbuilt("Enemy::StartEnemyIdleFromDoor"); }
void Enemy::StartEnemyIdleFromGrave() { Unbuilt("Enemy::StartEnemyIdleFromGrave"); }
// Reached through EnemyIdleState only. ConditionIdleState has its own update, so logic put here
// does not run for an enemy in that state.
void Enemy::DoEnemyIdle() { Unbuilt("Enemy::DoEnemyIdle"); }
// ConditionIdleState calls this on the master player only and ignores the result, so anything it
// needs must happen as a side effect.
auto Enemy::CheckTargetInEnemyIdle() -> bool { return Unbuilt<bool>("Enemy::CheckTargetInEnemyIdle"); }
void Enemy::MakeDecisionInEnemyIdle() { Unbuilt("Enemy::MakeDecisionInEnemyIdle"); }
// Both chasing states begin here, and both finish with EndCatching, so whatever one sets up the
// other can undo for either state.
void Enemy::StartCatching() { Unbuilt("Enemy::StartCatching"); }
// ConditionCatchState does not come through here: it plays the run animation and updates the path
// by itself.
void Enemy::DoCatching() { Unbuilt("Enemy::DoCatching"); }
// ConditionCatchState skips this on an update in which the enemy takes its turn to report, so it
// cannot count on running each time.
auto Enemy::CheckTargetInCatching() -> bool { return Unbuilt<bool>("Enemy::CheckTargetInCatching"); }
void Enemy::MakeDecisionInCatching() { Unbuilt("Enemy::MakeDecisionInCatching"); }
void Enemy::EndCatching() { Unbuilt("Enemy::EndCatching"); }
void Enemy::StartEnemyAttack() { Unbuilt("Enemy::StartEnemyAttack"); }
void Enemy::DoEnemyAttack() { Unbuilt("Enemy::DoEnemyAttack"); }
// StunState does not use this method. It calls EnemyGotHitAnimation directly, so a stun shows the
// flinch without the rest of the hit handling.
void Enemy::StartGotHit() { Unbuilt("Enemy::StartGotHit"); }
void Enemy::DoGotHit() { Unbuilt("Enemy::DoGotHit"); }
void Enemy::StartGraveBorn() { Unbuilt("Enemy::StartGraveBorn"); }
void Enemy::DoGraveBorn() { Unbuilt("Enemy::DoGraveBorn"); }
void Enemy::EndGraveBorn() { Unbuilt("Enemy::EndGraveBorn"); }
// DeadState's start step. The pointer that DeadState holds respects overrides, so for a Tank this
// body runs only if Tank::StartDead calls it.
void Enemy::StartDead() { Unbuilt("Enemy::StartDead"); }
void Enemy::DoDead() { Unbuilt("Enemy::DoDead"); }
void Enemy::StartFadeOut() { Unbuilt("Enemy::StartFadeOut"); }
void Enemy::DoFadeOut() { Unbuilt("Enemy::DoFadeOut"); }
void Enemy::OnIdle() { Unbuilt("Enemy::OnIdle"); }
void Enemy::DoShoutAudio() { Unbuilt("Enemy::DoShoutAudio"); }
// Four timers come in pairs: idle, catching, position update and attack each have a getter here
// and a setter ending in TimeNow. The getters are const, so asking for a time cannot restart its
// timer.
auto Enemy::GetIdleTimeDuration() const -> float { return Unbuilt<float>("Enemy::GetIdleTimeDuration"); }
auto Enemy::GetCatchingTimeDuration() const -> float { return Unbuilt<float>("Enemy::GetCatchingTimeDuration"); }
auto Enemy::GetUpdatePosTimeDuration() const -> float { return Unbuilt<float>("Enemy::GetUpdatePosTimeDuration"); }
auto Enemy::GetAttackTimeDuration() const -> float { return Unbuilt<float>("Enemy::GetAttackTimeDuration"); }
// The setters take no argument, so a caller cannot set a timer to another moment.
void Enemy::SetIdleTimeNow() { Unbuilt("Enemy::SetIdleTimeNow"); }
void Enemy::SetCatchingTimeNow() { Unbuilt("Enemy::SetCatchingTimeNow"); }
void Enemy::SetUpdatePosTimeNow() { Unbuilt("Enemy::SetUpdatePosTimeNow"); }
void Enemy::SetAttackTimeNow() { Unbuilt("Enemy::SetAttackTimeNow"); }
// Const, like CouldEnterAttackState below, so a decision may ask either as often as it likes
// without using up an attack.
auto Enemy::CouldMakeNextAttack() const -> bool { return Unbuilt<bool>("Enemy::CouldMakeNextAttack"); }
auto Enemy::CouldEnterAttackState() const -> bool { return Unbuilt<bool>("Enemy::CouldEnterAttackState"); }
auto Enemy::AttackAnimationEnds(const std::string&) const -> bool { return Unbuilt<bool>("Enemy::AttackAnimationEnds"); }
void Enemy::PlayAnimation(const std::string&) { Unbuilt("Enemy::PlayAnimation"); }
// RouteState and ConditionIdleState use this form to ask for a looping idle. The form without a
// wrap mode leaves that choice to the method.
void Enemy::PlayAnimation(const std::string&, WrapMode) { Unbuilt("Enemy::PlayAnimation"); }
void Enemy::PlayAnimationAtSpeed(const std::string&, WrapMode, float) { Unbuilt("Enemy::PlayAnimationAtSpeed"); }
auto Enemy::AnimationPlayed(const std::string&, float) const -> bool { return Unbuilt<bool>("Enemy::AnimationPlayed"); }
// ConditionCatchState calls this on each update, and so does RouteState while walking. It must put
// up with being called while the run is already playing, or the animation would start over each
// time and seem frozen.
void Enemy::PlayRunAnimation() { Unbuilt("Enemy::PlayRunAnimation"); }
// StunState calls this once on entry and stays for 10 seconds, so it cannot rely on a later call
// to carry the animation on.
void Enemy::EnemyGotHitAnimation() { Unbuilt("Enemy::EnemyGotHitAnimation"); }
void Enemy::CreateNavMeshAgent() { Unbuilt("Enemy::CreateNavMeshAgent"); }
// ConditionCatchState calls this on each update with false.
void Enemy::UpdateNavMeshInCatching(bool) { Unbuilt("Enemy::UpdateNavMeshInCatching"); }
void Enemy::UpdateNavMeshInDash(bool, float) { Unbuilt("Enemy::UpdateNavMeshInDash"); }
// StunState holds an enemy still by passing its own position and speed 0. Both zeros must
// therefore be accepted: the way to go then has length 0, and dividing by that length would give
// no valid direction. RouteState passes the same point again on each update of a leg.
void Enemy::MoveToward(Vector3, float) { Unbuilt("Enemy::MoveToward"); }
void Enemy::ChangeNavigationSpeed(float) { Unbuilt("Enemy::ChangeNavigationSpeed"); }
void Enemy::DoMove(float) { Unbuilt("Enemy::DoMove"); }
void Enemy::LookAtPoint(Vector3) { Unbuilt("Enemy::LookAtPoint"); }
// BlackHoleState calls this only once, on entry, while the enemy moves toward the hole. Facing and
// movement must therefore stay independent, or it would not be dragged backwards.
void Enemy::LookAtPointHorizontal(Vector3) { Unbuilt("Enemy::LookAtPointHorizontal"); }
void Enemy::LookAtPointAtOnce(Vector3) { Unbuilt("Enemy::LookAtPointAtOnce"); }
void Enemy::LookAtPointHorizontalAtOnce(Vector3) { Unbuilt("Enemy::LookAtPointHorizontalAtOnce"); }
void Enemy::LookAtTarget() { Unbuilt("Enemy::LookAtTarget"); }
// ConditionIdleState calls this on each update without testing the target. As mTarget can be null,
// which BlackHoleState does test for, this method has to cope with that by itself.
void Enemy::LookAtTargetHorizontal() { Unbuilt("Enemy::LookAtTargetHorizontal"); }
auto Enemy::CanTurn() const -> bool { return Unbuilt<bool>("Enemy::CanTurn"); }
auto Enemy::IsReachLookAtAngle() const -> bool { return Unbuilt<bool>("Enemy::IsReachLookAtAngle"); }
void Enemy::ChooseTargetPlayer(bool) { Unbuilt("Enemy::ChooseTargetPlayer"); }
// The reference is taken by value, so changing the parameter inside does not alter the caller's
// own.
void Enemy::ChangeTarget(Ref<GameUnit>) { Unbuilt("Enemy::ChangeTarget"); }
void Enemy::AssignMission() { Unbuilt("Enemy::AssignMission"); }
// The list comes back by value and belongs to the caller, who may sort or shorten it. Its entries
// still refer to the same players.
auto Enemy::GetPotentialPlayerList() const -> std::vector<Ref<Player>> { return Unbuilt<std::vector<Ref<Player>>>("Enemy::GetPotentialPlayerList"); }
auto Enemy::GetPotentialTargetList() const -> std::vector<Ref<GameUnit>> { return Unbuilt<std::vector<Ref<GameUnit>>>("Enemy::GetPotentialTargetList"); }
auto Enemy::GetTargetList() const -> std::vector<Ref<GameUnit>> { return Unbuilt<std::vector<Ref<GameUnit>>>("Enemy::GetTargetList"); }
// With no candidates there is no unit to give back. A Ref can be null, so callers of this and of
// the nearest and farthest forms should test the result.
auto Enemy::GetRandomTarget() const -> Ref<GameUnit> { return Unbuilt<Ref<GameUnit>>("Enemy::GetRandomTarget"); }
auto Enemy::GetNearestTarget() const -> Ref<GameUnit> { return Unbuilt<Ref<GameUnit>>("Enemy::GetNearestTarget"); }
auto Enemy::GetFarthestTarget() const -> Ref<GameUnit> { return Unbuilt<Ref<GameUnit>>("Enemy::GetFarthestTarget"); }
// The player forms answer with an int where the target forms give a Ref. ChangeTargetPlayer takes
// an int as well.
auto Enemy::GetRandomPlayer() const -> int { return Unbuilt<int>("Enemy::GetRandomPlayer"); }
auto Enemy::GetNearestPlayer() const -> int { return Unbuilt<int>("Enemy::GetNearestPlayer"); }
auto Enemy::GetFarthestPlayer() const -> int { return Unbuilt<int>("Enemy::GetFarthestPlayer"); }
auto Enemy::isAllPlayerDead() const -> bool { return Unbuilt<bool>("Enemy::isAllPlayerDead"); }
// The distance queries come in plain and squared forms, each also as a horizontal one. A limit has
// to match the form it is compared with.
auto Enemy::GetDistanceFromGameUnit(Ref<GameUnit>) const -> float { return Unbuilt<float>("Enemy::GetDistanceFromGameUnit"); }
auto Enemy::GetHorizontalDistanceFromGameUnit(Ref<GameUnit>) const -> float { return Unbuilt<float>("Enemy::GetHorizontalDistanceFromGameUnit"); }
// A squared distance saves the square root, but needs a squared limit: TankParameter's
// DashStartAttackRadiusSqr of 16 stands for a radius of 4.
auto Enemy::GetSqrDistanceFromGameUnit(Ref<GameUnit>) const -> float { return Unbuilt<float>("Enemy::GetSqrDistanceFromGameUnit"); }
auto Enemy::GetHorizontalSqrDistanceFromGameUnit(Ref<GameUnit>) const -> float { return Unbuilt<float>("Enemy::GetHorizontalSqrDistanceFromGameUnit"); }
auto Enemy::GetDistanceFromLocalPlayer() const -> float { return Unbuilt<float>("Enemy::GetDistanceFromLocalPlayer"); }
auto Enemy::GetHorizontalDistanceFromLocalPlayer() const -> float { return Unbuilt<float>("Enemy::GetHorizontalDistanceFromLocalPlayer"); }
auto Enemy::GetSqrDistanceFromLocalPlayer() const -> float { return Unbuilt<float>("Enemy::GetSqrDistanceFromLocalPlayer"); }
auto Enemy::GetHorizontalSqrDistanceFromLocalPlayer() const -> float { return Unbuilt<float>("Enemy::GetHorizontalSqrDistanceFromLocalPlayer"); }
// Unlike the forms that are given a unit, these rely on the current target, which can be null.
auto Enemy::GetDistanceFromTarget() const -> float { return Unbuilt<float>("Enemy::GetDistanceFromTarget"); }
auto Enemy::GetHorizontalDistanceFromTarget() const -> float { return Unbuilt<float>("Enemy::GetHorizontalDistanceFromTarget"); }
auto Enemy::GetSqrDistanceFromTarget() const -> float { return Unbuilt<float>("Enemy::GetSqrDistanceFromTarget"); }
auto Enemy::GetHorizontalSqrDistanceFromTarget() const -> float { return Unbuilt<float>("Enemy::GetHorizontalSqrDistanceFromTarget"); }
auto Enemy::SqrDistanceFromPlayer() const -> float { return Unbuilt<float>("Enemy::SqrDistanceFromPlayer"); }
// The plain angle can carry a sign to tell the sides apart, while the Abs form drops it: -30 and
// 30 both become 30. Use the plain one to choose a side and the other to test a width.
auto Enemy::GetGameUnitHorizontalAngle(Ref<GameUnit>) const -> float { return Unbuilt<float>("Enemy::GetGameUnitHorizontalAngle"); }
auto Enemy::GetGameUnitHorizontalAbsAngle(Ref<GameUnit>) const -> float { return Unbuilt<float>("Enemy::GetGameUnitHorizontalAbsAngle"); }
auto Enemy::GetLocalPlayerHorizontalAngle() const -> float { return Unbuilt<float>("Enemy::GetLocalPlayerHorizontalAngle"); }
auto Enemy::GetLocalPlayerHorizontalAbsAngle() const -> float { return Unbuilt<float>("Enemy::GetLocalPlayerHorizontalAbsAngle"); }
auto Enemy::GetTargetHorizontalAngle() const -> float { return Unbuilt<float>("Enemy::GetTargetHorizontalAngle"); }
auto Enemy::GetTargetHorizontalAbsAngle() const -> float { return Unbuilt<float>("Enemy::GetTargetHorizontalAbsAngle"); }
auto Enemy::GetTargetVerticalAbsAngle(Vector3) const -> float { return Unbuilt<float>("Enemy::GetTargetVerticalAbsAngle"); }
// The name is spelled with a small h in the middle, and the reported text has to follow it.
auto Enemy::GetAveragehorizontalDistance() const -> float { return Unbuilt<float>("Enemy::GetAveragehorizontalDistance"); }
auto Enemy::GetNearestDistanceToTargetPlayer() const -> float { return Unbuilt<float>("Enemy::GetNearestDistanceToTargetPlayer"); }
auto Enemy::GetAveragePosition() const -> Vector3 { return Unbuilt<Vector3>("Enemy::GetAveragePosition"); }
auto Enemy::GetColliderCenterPosition() const -> Vector3 { return Unbuilt<Vector3>("Enemy::GetColliderCenterPosition"); }
// Not const, unlike most of the queries around it, so it cannot be called through a const Enemy.
auto Enemy::canHitTarget() -> bool { return Unbuilt<bool>("Enemy::canHitTarget"); }
auto Enemy::UnitCanBeHitByRay(const Vector3&, float) const -> bool { return Unbuilt<bool>("Enemy::UnitCanBeHitByRay"); }
// The answer is split in two: the bool is returned, and the RayHit is a writable reference that
// belongs to the caller.
auto Enemy::RaycastTargetPlayer(RayHit&) const -> bool { return Unbuilt<bool>("Enemy::RaycastTargetPlayer"); }
// An empty optional means there is no such point. Test it before use, since dereferencing an empty
// one is undefined behaviour.
auto Enemy::GetHitPoint() const -> std::optional<Vector3> { return Unbuilt<std::optional<Vector3>>("Enemy::GetHitPoint"); }
auto Enemy::GetHitResponsePoint() const -> std::optional<Vector3> { return Unbuilt<std::optional<Vector3>>("Enemy::GetHitResponsePoint"); }
auto Enemy::GetGround() -> Vector3 { return Unbuilt<Vector3>("Enemy::GetGround"); }
auto Enemy::GetGroundHeight() -> float { return Unbuilt<float>("Enemy::GetGroundHeight"); }
auto Enemy::GetRootObjectByCollider(Collider&) -> Ref<Object> { return Unbuilt<Ref<Object>>("Enemy::GetRootObjectByCollider"); }
void Enemy::HitEnemy(Player&, DamageProperty&) { Unbuilt("Enemy::HitEnemy"); }
// The damage comes by writable reference, so a change made here is seen by the caller and by
// whatever uses the same object next.
void Enemy::OnHit(DamageProperty&) { Unbuilt("Enemy::OnHit"); }
void Enemy::OnHitResponse(int, int, bool, WeaponType) { Unbuilt("Enemy::OnHitResponse"); }
// Tank overrides this and passes on false whatever it was given, so a critical attack asked of a
// Tank arrives here as false.
void Enemy::SetCriticalAttack(bool) { Unbuilt("Enemy::SetCriticalAttack"); }
// Tank overrides this too, which lets it decide for itself whether a hit leads to the hit state.
void Enemy::ChangeToHitState() { Unbuilt("Enemy::ChangeToHitState"); }
void Enemy::ChangeToDeadState() { Unbuilt("Enemy::ChangeToDeadState"); }
void Enemy::SlowDownEffect() { Unbuilt("Enemy::SlowDownEffect"); }
void Enemy::PlayDeadSound() { Unbuilt("Enemy::PlayDeadSound"); }
auto Enemy::RemoveDeadBodyTimer() -> bool { return Unbuilt<bool>("Enemy::RemoveDeadBodyTimer"); }
void Enemy::AddCashAndExpToPlayer() { Unbuilt("Enemy::AddCashAndExpToPlayer"); }
void Enemy::OnLoot() { Unbuilt("Enemy::OnLoot"); }
auto Enemy::GetLoot() const -> int { return Unbuilt<int>("Enemy::GetLoot"); }
void Enemy::CheckHit() { Unbuilt("Enemy::CheckHit"); }
void Enemy::ResetCheckHitList(float) { Unbuilt("Enemy::ResetCheckHitList"); }
void Enemy::ResetAttack(const CreatureSkill&) { Unbuilt("Enemy::ResetAttack"); }
void Enemy::OnHitTarget(GameUnit&, const CreatureSkill&, int) { Unbuilt("Enemy::OnHitTarget"); }
// Returned by value, so each hit can have its own copy to alter.
auto Enemy::CreateDamageProperty(int) -> DamageProperty { return Unbuilt<DamageProperty>("Enemy::CreateDamageProperty"); }
void Enemy::CheckKnocked(float) { Unbuilt("Enemy::CheckKnocked"); }
// Differs from the form above only in taking the unit, which comes by reference and so must exist.
void Enemy::CheckKnocked(float, GameUnit&) { Unbuilt("Enemy::CheckKnocked"); }
void Enemy::FireShot(Vector3, Vector3) { Unbuilt("Enemy::FireShot"); }
void Enemy::LobShotAtTarget(Vector3) { Unbuilt("Enemy::LobShotAtTarget"); }
// ConditionCatchState calls this form when the enemy's turn to report has come. Being const, it
// cannot record in an ordinary member that something was sent.
void Enemy::SendStateChangeRequest() const { Unbuilt("Enemy::SendStateChangeRequest"); }
void Enemy::SendStateChangeRequest(const ConditionState&) const { Unbuilt("Enemy::SendStateChangeRequest"); }
auto Enemy::GetID(EEnemyStateID) const -> std::uint8_t { return Unbuilt<std::uint8_t>("Enemy::GetID"); }
void Enemy::DecideState(EEnemyStateID) { Unbuilt("Enemy::DecideState"); }
void Enemy::ReportState(std::uint8_t) const { Unbuilt("Enemy::ReportState"); }
// Not const, so asking may use up the turn. Ask once per update and act on the answer, as
// ConditionCatchState does.
auto Enemy::TakePositionReportTurn() -> bool { return Unbuilt<bool>("Enemy::TakePositionReportTurn"); }
void Enemy::ApplyStateMessage(std::uint8_t, Vector3) { Unbuilt("Enemy::ApplyStateMessage"); }
void Enemy::UpdatePosition(Vector3) { Unbuilt("Enemy::UpdatePosition"); }
// The extra argument sets this overload apart. Both take the position by value and report the same
// text.
void Enemy::UpdatePosition(Vector3, EnemyStateConst) { Unbuilt("Enemy::UpdatePosition"); }
void Enemy::ChangeTargetPlayer(int) { Unbuilt("Enemy::ChangeTargetPlayer"); }
void Enemy::SetRemoteEnemyMove(bool) { Unbuilt("Enemy::SetRemoteEnemyMove"); }
auto Enemy::IsRepathDue(bool, float) -> bool { return Unbuilt<bool>("Enemy::IsRepathDue"); }
// Returns a finished skill by value. Tank keeps two members of this type, one for its shock attack
// and one for its dash.
auto Enemy::MakeAttack(int, float, float) const -> CreatureMeleeAttackSkill { return Unbuilt<CreatureMeleeAttackSkill>("Enemy::MakeAttack"); }
void Enemy::MakeFrontalMeleeAttack(float) { Unbuilt("Enemy::MakeFrontalMeleeAttack"); }
void Enemy::SetBodyLayer(int) { Unbuilt("Enemy::SetBodyLayer"); }
void Enemy::RiseFromGrave(float) { Unbuilt("Enemy::RiseFromGrave"); }
// Takes plain C strings, unlike the other animation methods, so the text passed in must live at
// least until the call is over.
void Enemy::PlayDeathAnimation(const char*, const char*) { Unbuilt("Enemy::PlayDeathAnimation"); }
void Enemy::FadeOutAfterDeathAnimation() { Unbuilt("Enemy::FadeOutAfterDeathAnimation"); }
// The row is writable here but const in ScaleDamage and ScaleHpAndLoot, so those two can only use
// what is already in it.
void Enemy::ReadTableRow(MonsterConfig&) { Unbuilt("Enemy::ReadTableRow"); }
void Enemy::ScaleDamage(const MonsterConfig&) { Unbuilt("Enemy::ScaleDamage"); }
void Enemy::ScaleHpAndLoot(const MonsterConfig&) { Unbuilt("Enemy::ScaleHpAndLoot"); }
void Enemy::PrepareBody() { Unbuilt("Enemy::PrepareBody"); }
void Enemy::KeepTarget() { Unbuilt("Enemy::KeepTarget"); }
void Enemy::TurnTowardLookAtPoint() { Unbuilt("Enemy::TurnTowardLookAtPoint"); }
void Enemy::Accelerate() { Unbuilt("Enemy::Accelerate"); }
void Enemy::EnterBattle() { Unbuilt("Enemy::EnterBattle"); }
void Enemy::HeadForTarget(float, float) { Unbuilt("Enemy::HeadForTarget"); }
// Returns the resulting damage and is const, so taking the health away is left to the caller.
auto Enemy::DamageAfterGuard(int) const -> int { return Unbuilt<int>("Enemy::DamageAfterGuard"); }
void Enemy::ShowHitBlood(Vector3) { Unbuilt("Enemy::ShowHitBlood"); }
void Enemy::Flinch() { Unbuilt("Enemy::Flinch"); }
void Enemy::CreditKill(WeaponType) { Unbuilt("Enemy::CreditKill"); }
void Enemy::LeaveRemains() { Unbuilt("Enemy::LeaveRemains"); }
void Enemy::ParkBody() { Unbuilt("Enemy::ParkBody"); }
auto Enemy::ShotPointFrom(const Player&) const -> std::optional<Vector3> { return Unbuilt<std::optional<Vector3>>("Enemy::ShotPointFrom"); }
// The caller owns the new enemy. It is deleted through a pointer to Enemy, which is correct for
// subclasses only with a virtual destructor.
auto EnemyFactory::Create(zy::EnemyType) -> std::unique_ptr<Enemy> { return Unbuilt<std::unique_ptr<Enemy>>("EnemyFactory::Create"); }
auto EnemyFactory::GraphOf(zy::EnemyType) -> EnemyFactory::GraphBuilder { return Unbuilt<EnemyFactory::GraphBuilder>("EnemyFactory::GraphOf"); }
// Returns a plain pointer where the state getters return references, so an id without a state can
// be answered with null. The caller does not own the state.
auto EnemyFactory::FindState(EEnemyStateID) -> EnemyState* { return Unbuilt<EnemyState*>("EnemyFactory::FindState"); }
auto EnemyFactory::BodyPath(zy::EnemyType, bool) -> std::string { return Unbuilt<std::string>("EnemyFactory::BodyPath"); }
auto EnemyFactory::BodyPartsPath(zy::EnemyType) -> std::string { return Unbuilt<std::string>("EnemyFactory::BodyPartsPath"); }
// The bool result allows registration from the initialiser of a static variable. The order of such
// initialisers across source files is not fixed, so one registration must not depend on another.
auto EnemyFactory::Register(zy::EnemyType, EnemyFactory::Creator, EnemyFactory::GraphBuilder) -> bool { return Unbuilt<bool>("EnemyFactory::Register"); }
auto EnemyFactory::RegisterState(EEnemyStateID, EnemyFactory::StateGetter) -> bool { return Unbuilt<bool>("EnemyFactory::RegisterState"); }
// The three factors take an int and return a float. Multiplying whole damage or health by one
// gives a float, so the place where it is cut back to an int decides the rounding.
auto EnemyScaling::DamageFactor(int) -> float { return Unbuilt<float>("EnemyScaling::DamageFactor"); }
auto EnemyScaling::HpFactor(int) -> float { return Unbuilt<float>("EnemyScaling::HpFactor"); }
auto EnemyScaling::LootFactor(int) -> float { return Unbuilt<float>("EnemyScaling::LootFactor"); }
// The shooter is passed as a Ref and not as a plain reference, so the type allows a shot without
// one.
auto EnemyShotScript::Launch(zy::EnemyType, Vector3, Vector3, Ref<Enemy>) -> Ref<EnemyShotScript> { return Unbuilt<Ref<EnemyShotScript>>("EnemyShotScript::Launch"); }
void EnemyShotScript::Describe(Fields&) { Unbuilt("EnemyShotScript::Describe"); }
void EnemyShotScript::OnEnable() { Unbuilt("EnemyShotScript::OnEnable"); }
void EnemyShotScript::Start() { Unbuilt("EnemyShotScript::Start"); }
void EnemyShotScript::Update() { Unbuilt("EnemyShotScript::Update"); }
void EnemyShotScript::OnTriggerEnter(Collider&) { Unbuilt("EnemyShotScript::OnTriggerEnter"); }
// Builds the damage by value from an amount, so direct and area hits can each have their own.
auto EnemyShotScript::Damage(int) const -> DamageProperty { return Unbuilt<DamageProperty>("EnemyShotScript::Damage"); }
void EnemyShotScript::ShowImpact(int) const { Unbuilt("EnemyShotScript::ShowImpact"); }
void EnemyShotScript::DealDirectDamage(Object&) const { Unbuilt("EnemyShotScript::DealDirectDamage"); }
void EnemyShotScript::DealAreaDamage() const { Unbuilt("EnemyShotScript::DealAreaDamage"); }
auto EnemySpawnScript::Instance() -> Ref<EnemySpawnScript> { return Unbuilt<Ref<EnemySpawnScript>>("EnemySpawnScript::Instance"); }
// EliteProbability in the spawn structs is per cent, so its default of 5 means one enemy in
// twenty.
auto EnemySpawnScript::EliteSpawn(zy::EnemyType, int) -> bool { return Unbuilt<bool>("EnemySpawnScript::EliteSpawn"); }
// A SpawnParam starts with its own defaults, such as 14 enemies at most and an interval of 0.5. A
// field that is not assigned keeps that value.
auto EnemySpawnScript::ReadSpawnParam(const GameDataTable&, int) -> SpawnParam { return Unbuilt<SpawnParam>("EnemySpawnScript::ReadSpawnParam"); }
void EnemySpawnScript::OnCreate() { Unbuilt("EnemySpawnScript::OnCreate"); }
void EnemySpawnScript::Start() { Unbuilt("EnemySpawnScript::Start"); }
void EnemySpawnScript::SetSpawnParameters(const SpawnParam&) { Unbuilt("EnemySpawnScript::SetSpawnParameters"); }
void EnemySpawnScript::SpawnEventEnemy(const SpawnConfig&) { Unbuilt("EnemySpawnScript::SpawnEventEnemy"); }
void EnemySpawnScript::ClearEventEnemy() { Unbuilt("EnemySpawnScript::ClearEventEnemy"); }
auto EnemySpawnScript::GetNextPlayer() -> Ref<Player> { return Unbuilt<Ref<Player>>("EnemySpawnScript::GetNextPlayer"); }
auto EnemySpawnScript::GetNextProtectItem() -> Ref<GameUnit> { return Unbuilt<Ref<GameUnit>>("EnemySpawnScript::GetNextProtectItem"); }
// Empty means that no position was found, which differs from a position at the origin. The other
// position searches that return an optional follow the same rule.
auto EnemySpawnScript::CalculatePredictPosition(Player&, zy::EnemyType) const -> std::optional<Vector3> { return Unbuilt<std::optional<Vector3>>("EnemySpawnScript::CalculatePredictPosition"); }
auto EnemySpawnScript::CalculateEventSpawnPosition(Vector3, float, zy::EnemyType) const -> std::optional<Vector3> { return Unbuilt<std::optional<Vector3>>("EnemySpawnScript::CalculateEventSpawnPosition"); }
// Answers with an object and not a point, so here a failed search can only show as a null Ref.
auto EnemySpawnScript::CalculateGravePosition(Vector3) const -> Ref<Object> { return Unbuilt<Ref<Object>>("EnemySpawnScript::CalculateGravePosition"); }
auto EnemySpawnScript::SpawnRoutine() -> Task { return Unbuilt<Task>("EnemySpawnScript::SpawnRoutine"); }
void EnemySpawnScript::SetUp() { Unbuilt("EnemySpawnScript::SetUp"); }
void EnemySpawnScript::FindMarkers(const LevelConfig&) { Unbuilt("EnemySpawnScript::FindMarkers"); }
void EnemySpawnScript::ReadSheets() { Unbuilt("EnemySpawnScript::ReadSheets"); }
// The item's From field says where to look: ahead of a player, at a door, in one of two rings, or
// round a protected object. The ring radii default to 6 for NEAR1 and 3 for NEAR2.
auto EnemySpawnScript::ChoosePosition(const EnemySpawnItem&) -> std::optional<Vector3> { return Unbuilt<std::optional<Vector3>>("EnemySpawnScript::ChoosePosition"); }
// Not const, unlike ProbeGround, so it can move on to another door with each call.
auto EnemySpawnScript::NextDoor() -> std::optional<Vector3> { return Unbuilt<std::optional<Vector3>>("EnemySpawnScript::NextDoor"); }
auto EnemySpawnScript::ProbeGround(Vector3, Vector3, LayerMask, zy::EnemyType) const -> std::optional<Vector3> { return Unbuilt<std::optional<Vector3>>("EnemySpawnScript::ProbeGround"); }
auto EnemySpawnScript::CorrectSpawnPosition(zy::EnemyType, Vector3) const -> bool { return Unbuilt<bool>("EnemySpawnScript::CorrectSpawnPosition"); }
void EnemySpawnScript::Spawn(const EnemySpawnItem&, int) { Unbuilt("EnemySpawnScript::Spawn"); }
void EnemyState::OnHit(Enemy&) { Unbuilt("EnemyState::OnHit"); }
// States have two Start methods, for a GameUnit and for an Enemy. A subclass that declares only
// the Enemy one hides this one by C++ name lookup, though it can still be called through an
// EnemyState reference.
void EnemyState::Start(GameUnit&) { Unbuilt("EnemyState::Start"); }
// Takes no time step, unlike the Update for an Enemy, so the step has to come from elsewhere when
// one leads to the other.
void EnemyState::Update(GameUnit&) { Unbuilt("EnemyState::Update"); }
void EnemyState::End(GameUnit&) { Unbuilt("EnemyState::End"); }
void EnemyState::LookAtTargetPosition(Enemy&, float) { Unbuilt("EnemyState::LookAtTargetPosition"); }
auto EnemyState::ChooseDashOverPoint(EnemyBoss&, const sDashAttack&, int, float) -> Vector3 { return Unbuilt<Vector3>("EnemyState::ChooseDashOverPoint"); }
// Runs the first of the three methods given to the constructor; Update and End stand for the
// second and third. A state such as DeadState consists of nothing but that choice.
void EnemyHandlerState::Start(Enemy&) { Unbuilt("EnemyHandlerState::Start"); }
void EnemyHandlerState::Update(Enemy&, float) { Unbuilt("EnemyHandlerState::Update"); }
void EnemyHandlerState::End(Enemy&) { Unbuilt("EnemyHandlerState::End"); }
void EnemyPlayAnimState::Start(Enemy&) { Unbuilt("EnemyPlayAnimState::Start"); }
void EnemyPlayAnimState::Update(Enemy&, float) { Unbuilt("EnemyPlayAnimState::Update"); }
void LaserScript::Describe(Fields&) { Unbuilt("LaserScript::Describe"); }
void LaserScript::Start() { Unbuilt("LaserScript::Start"); }
void LaserScript::OnTriggerEnter(Collider&) { Unbuilt("LaserScript::OnTriggerEnter"); }
void SpiderSpitScript::Describe(Fields&) { Unbuilt("SpiderSpitScript::Describe"); }
void SpiderSpitScript::Update() { Unbuilt("SpiderSpitScript::Update"); }
void SpiderSpitScript::OnTriggerEnter(Collider&) { Unbuilt("SpiderSpitScript::OnTriggerEnter"); }
void SpiderSlimeScript::Describe(Fields&) { Unbuilt("SpiderSlimeScript::Describe"); }
void SpiderSlimeScript::Start() { Unbuilt("SpiderSlimeScript::Start"); }
void SpiderSlimeScript::Update() { Unbuilt("SpiderSlimeScript::Update"); }
// The collider comes by reference and may belong to anything that touches the slime, so its owner
// has to be checked before it is treated as a player.
void SpiderSlimeScript::OnTriggerStay(Collider&) { Unbuilt("SpiderSlimeScript::OnTriggerStay"); }
void SpiderSlimeScript::Spread() { Unbuilt("SpiderSlimeScript::Spread"); }
void SpiderSlimeScript::Fade() { Unbuilt("SpiderSlimeScript::Fade"); }

}  // namespace zy
