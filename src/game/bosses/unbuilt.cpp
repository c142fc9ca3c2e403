// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "engine/math/vector.h"
#include "game/bosses/base_laser_script.h"
#include "game/bosses/boss_coop.h"
#include "game/bosses/boss_parameter.h"
#include "game/bosses/crimson_queen.h"
#include "game/bosses/crimson_queen_parameter.h"
#include "game/bosses/dead_eye.h"
#include "game/bosses/dead_eye_parameter.h"
#include "game/bosses/enemy_boss.h"
#include "game/bosses/enemy_special.h"
#include "game/bosses/frost_stone.h"
#include "game/bosses/frost_stone_parameter.h"
#include "game/bosses/funnel.h"
#include "game/bosses/slasher.h"
#include "game/bosses/verezarozi.h"
#include "game/bosses/verezarozi_parameter.h"
#include "game/enemies/enemy_state.h"
#include "game/frame/damage_property.h"

namespace zy {

void BaseLaserScript::SetDamageInfo(const BossParameter&, int) { Unbuilt("BaseLaserScript::SetDamageInfo"); }
void BaseLaserScript::SetRadius(float) { Unbuilt("BaseLaserScript::SetRadius"); }
void BossCoop::Init() { Unbuilt("BossCoop::Init"); }
void BossCoop::SetBoss(EnemyBoss&, EnemyBoss&) { Unbuilt("BossCoop::SetBoss"); }
void BossCoop::Update() { Unbuilt("BossCoop::Update"); }
auto BossCoop::GetAttackPosition(const EnemyBoss&) const -> Vector3 { return Unbuilt<Vector3>("BossCoop::GetAttackPosition"); }
void BossCoop::OnGotHitInDash(EnemyBoss&) { Unbuilt("BossCoop::OnGotHitInDash"); }
void BossCoop::DoResponse(BytesBuffer&) { Unbuilt("BossCoop::DoResponse"); }
auto BossParameter::GetDamage(int) const -> int { return Unbuilt<int>("BossParameter::GetDamage"); }
auto BossParameter::GetDamageType(int) const -> PlayerDamageType { return Unbuilt<PlayerDamageType>("BossParameter::GetDamageType"); }
void BossTouch::Init(EnemyBoss&, Player&, const BossParameter&, int, float, float) { Unbuilt("BossTouch::Init"); }
void BossTouch::Update() { Unbuilt("BossTouch::Update"); }
auto EnemyBoss::BOSS_INIT_STATE() -> EnemyState& { return Unbuilt<EnemyState&>("EnemyBoss::BOSS_INIT_STATE"); }
auto EnemyBoss::BOSS_RAGE_STATE() -> EnemyState& { return Unbuilt<EnemyState&>("EnemyBoss::BOSS_RAGE_STATE"); }
auto EnemyBoss::BOSS_STEP_BACK_STATE() -> EnemyState& { return Unbuilt<EnemyState&>("EnemyBoss::BOSS_STEP_BACK_STATE"); }
auto EnemyBoss::GetBossIndex(zy::EnemyType) -> int { return Unbuilt<int>("EnemyBoss::GetBossIndex"); }
auto EnemyBoss::BirthState() const -> EnemyState& { return Unbuilt<EnemyState&>("EnemyBoss::BirthState"); }
void EnemyBoss::Init(Object&) { Unbuilt("EnemyBoss::Init"); }
void EnemyBoss::DoLogic(float) { Unbuilt("EnemyBoss::DoLogic"); }
auto EnemyBoss::HandleMessage(EConditionMessage) -> bool { return Unbuilt<bool>("EnemyBoss::HandleMessage"); }
void EnemyBoss::OnHit(DamageProperty&) { Unbuilt("EnemyBoss::OnHit"); }
void EnemyBoss::OnHitResponse(int, int, bool, WeaponType) { Unbuilt("EnemyBoss::OnHitResponse"); }
void EnemyBoss::ChangeToHitState() { Unbuilt("EnemyBoss::ChangeToHitState"); }
void EnemyBoss::ChooseTargetPlayer(bool) { Unbuilt("EnemyBoss::ChooseTargetPlayer"); }
auto EnemyBoss::CreateDamageProperty(int) -> DamageProperty { return Unbuilt<DamageProperty>("EnemyBoss::CreateDamageProperty"); }
auto EnemyBoss::GetColliderCenterPosition() const -> Vector3 { return Unbuilt<Vector3>("EnemyBoss::GetColliderCenterPosition"); }
void EnemyBoss::StartEnemyIdle() { Unbuilt("EnemyBoss::StartEnemyIdle"); }
void EnemyBoss::DoEnemyIdle() { Unbuilt("EnemyBoss::DoEnemyIdle"); }
void EnemyBoss::DoCatching() { Unbuilt("EnemyBoss::DoCatching"); }
auto EnemyBoss::CheckTargetInCatching() -> bool { return Unbuilt<bool>("EnemyBoss::CheckTargetInCatching"); }
void EnemyBoss::DoGotHit() { Unbuilt("EnemyBoss::DoGotHit"); }
void EnemyBoss::StartDead() { Unbuilt("EnemyBoss::StartDead"); }
void EnemyBoss::DoDead() { Unbuilt("EnemyBoss::DoDead"); }
void EnemyBoss::InitBossLevelTime() { Unbuilt("EnemyBoss::InitBossLevelTime"); }
void EnemyBoss::EnableTrailEffect(bool) { Unbuilt("EnemyBoss::EnableTrailEffect"); }
void EnemyBoss::CoopBorn() { Unbuilt("EnemyBoss::CoopBorn"); }
void EnemyBoss::StartCoopRange() { Unbuilt("EnemyBoss::StartCoopRange"); }
void EnemyBoss::StartCoopRage() { Unbuilt("EnemyBoss::StartCoopRage"); }
void EnemyBoss::CoopMoveToPosition(Vector3) { Unbuilt("EnemyBoss::CoopMoveToPosition"); }
auto EnemyBoss::NeedRage() -> bool { return Unbuilt<bool>("EnemyBoss::NeedRage"); }
void EnemyBoss::SetInDefend() { Unbuilt("EnemyBoss::SetInDefend"); }
void EnemyBoss::SetInDefendRepetition() { Unbuilt("EnemyBoss::SetInDefendRepetition"); }
auto EnemyBoss::Index() const -> int { return Unbuilt<int>("EnemyBoss::Index"); }
auto CrimsonQueen::Instance() -> Ref<CrimsonQueen> { return Unbuilt<Ref<CrimsonQueen>>("CrimsonQueen::Instance"); }
auto CrimsonQueen::GetFunnel(const std::string&) const -> Ref<Funnel> { return Unbuilt<Ref<Funnel>>("CrimsonQueen::GetFunnel"); }
auto CrimsonQueen::GetRpgList() const -> std::vector<Ref<Funnel>> { return Unbuilt<std::vector<Ref<Funnel>>>("CrimsonQueen::GetRpgList"); }
auto CrimsonQueenParameter::DASH_ATTACK() -> sDashAttack { return Unbuilt<sDashAttack>("CrimsonQueenParameter::DASH_ATTACK"); }
void DeadEye::Skill::Init(Object&) { Unbuilt("DeadEye::Skill::Init"); }
auto DeadEyeParameter::DASH_ATTACK() -> sDashAttack { return Unbuilt<sDashAttack>("DeadEyeParameter::DASH_ATTACK"); }
void EnemySpecialPositionScript::Describe(Fields&) { Unbuilt("EnemySpecialPositionScript::Describe"); }
auto EnemySpecial::ENEMY_SPECIAL_BORN_START_STATE() -> EnemyState& { return Unbuilt<EnemyState&>("EnemySpecial::ENEMY_SPECIAL_BORN_START_STATE"); }
void FrostStone::Skill::Init(Object&) { Unbuilt("FrostStone::Skill::Init"); }
auto FrostStoneParameter::DASH_ATTACK() -> sDashAttack { return Unbuilt<sDashAttack>("FrostStoneParameter::DASH_ATTACK"); }
auto Funnel::InPlayingState() const -> bool { return Unbuilt<bool>("Funnel::InPlayingState"); }
void Funnel::OnGeneralHit(Player&, DamageProperty&) { Unbuilt("Funnel::OnGeneralHit"); }
void Slasher::Skill::Init(Object&, bool) { Unbuilt("Slasher::Skill::Init"); }
void Verezarozi::Skill::Init(Object&) { Unbuilt("Verezarozi::Skill::Init"); }
auto VerezaroziParameter::DASH_ATTACK() -> sDashAttack { return Unbuilt<sDashAttack>("VerezaroziParameter::DASH_ATTACK"); }

}  // namespace zy
