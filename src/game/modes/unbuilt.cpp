// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "game/modes/boss_stick_manager.h"
#include "game/modes/control_point_modes.h"
#include "game/modes/giant_betrayal_mode_logic.h"
#include "game/modes/player_boss_states.h"
#include "game/modes/point_script.h"
#include "game/modes/select_mutant_skill_page.h"

namespace zy {

// The string repeats the method's qualified name by hand, here and in the bodies below, so
// renaming a method means changing its string too.
void BossStickManager::ChangeSide() { Unbuilt("BossStickManager::ChangeSide"); }
// Init and Update of this class take no arguments and touch no member: the call to Unbuilt is all
// that happens.
void KOTHModeLogic::Init() { Unbuilt("KOTHModeLogic::Init"); }
void KOTHModeLogic::Update() { Unbuilt("KOTHModeLogic::Update"); }
void DominationModeLogic::Init() { Unbuilt("DominationModeLogic::Init"); }
void DominationModeLogic::Update() { Unbuilt("DominationModeLogic::Update"); }
// The type is given to Unbuilt explicitly because its only argument, the name, cannot tell the
// compiler what to return. The parameter is unnamed since the body does not read it, which also
// avoids a warning about an unused one.
auto DominationModeLogic::GetPoint(int) const -> Ref<PointScript> { return Unbuilt<Ref<PointScript>>("DominationModeLogic::GetPoint"); }
void GiantBetrayalModeLogic::Init() { Unbuilt("GiantBetrayalModeLogic::Init"); }
// The float comes from Unbuilt alone; no clock is consulted.
auto GiantBetrayalModeLogic::GetMatchRemainingTime() const -> float { return Unbuilt<float>("GiantBetrayalModeLogic::GetMatchRemainingTime"); }
// The skill arrives by reference and is left unchanged.
void GiantBetrayalModeLogic::PlayerBossActiveBuff(int, PlayerSkill&) { Unbuilt("GiantBetrayalModeLogic::PlayerBossActiveBuff"); }
auto GiantBetrayalModeLogic::getActiveBufferEffectTime(int) -> float { return Unbuilt<float>("GiantBetrayalModeLogic::getActiveBufferEffectTime"); }
// This and the Update bodies down to PlayerVerezaroziBreathInFireBallState leave their unit
// untouched and choose no next state. They have to exist all the same: Update is virtual, so
// creating an object of the class needs a definition to link against.
void PlayerBossIdleState::Update(GameUnit&) { Unbuilt("PlayerBossIdleState::Update"); }
void PlayerBossJumpState::Update(GameUnit&) { Unbuilt("PlayerBossJumpState::Update"); }
void PlayerBossDeadState::Update(GameUnit&) { Unbuilt("PlayerBossDeadState::Update"); }
void PlayerBossChooseSkillState::Update(GameUnit&) { Unbuilt("PlayerBossChooseSkillState::Update"); }
void PlayerDeadEyeMeleeAttackState::Update(GameUnit&) { Unbuilt("PlayerDeadEyeMeleeAttackState::Update"); }
void PlayerDeadEyeXLaserState::Update(GameUnit&) { Unbuilt("PlayerDeadEyeXLaserState::Update"); }
void PlayerDeadEye4LaserState::Update(GameUnit&) { Unbuilt("PlayerDeadEye4LaserState::Update"); }
void PlayerDeadEyeShoulderLaserState::Update(GameUnit&) { Unbuilt("PlayerDeadEyeShoulderLaserState::Update"); }
void PlayerDeadEyeRushAttackState::Update(GameUnit&) { Unbuilt("PlayerDeadEyeRushAttackState::Update"); }
// As with the other states, the body reads neither the unit nor its own ID, so the string is the
// only thing that tells one Update from another.
void PlayerSlasherWeaponAttackState01::Update(GameUnit&) { Unbuilt("PlayerSlasherWeaponAttackState01::Update"); }
void PlayerSlasherWeaponAttackState02::Update(GameUnit&) { Unbuilt("PlayerSlasherWeaponAttackState02::Update"); }
void PlayerSlasherWeaponRangeState::Update(GameUnit&) { Unbuilt("PlayerSlasherWeaponRangeState::Update"); }
void PlayerSlasherWeaponDashState::Update(GameUnit&) { Unbuilt("PlayerSlasherWeaponDashState::Update"); }
void PlayerSlasherWeaponWaveState::Update(GameUnit&) { Unbuilt("PlayerSlasherWeaponWaveState::Update"); }
void PlayerSlasherWeaponBladeState::Update(GameUnit&) { Unbuilt("PlayerSlasherWeaponBladeState::Update"); }
void PlayerFrostStoneMeleeAttack1::Update(GameUnit&) { Unbuilt("PlayerFrostStoneMeleeAttack1::Update"); }
void PlayerFrostStoneMeleeAttack2::Update(GameUnit&) { Unbuilt("PlayerFrostStoneMeleeAttack2::Update"); }
void PlayerFrostStoneSmallSnowBallState::Update(GameUnit&) { Unbuilt("PlayerFrostStoneSmallSnowBallState::Update"); }
void PlayerFrostStoneBigSnowBallState::Update(GameUnit&) { Unbuilt("PlayerFrostStoneBigSnowBallState::Update"); }
void PlayerFrostStoneJumpAttack::Update(GameUnit&) { Unbuilt("PlayerFrostStoneJumpAttack::Update"); }
void PlayerFrostStoneDashState::Update(GameUnit&) { Unbuilt("PlayerFrostStoneDashState::Update"); }
void PlayerVerezaroziMeleeAttack1::Update(GameUnit&) { Unbuilt("PlayerVerezaroziMeleeAttack1::Update"); }
void PlayerVerezaroziMeleeAttack2::Update(GameUnit&) { Unbuilt("PlayerVerezaroziMeleeAttack2::Update"); }
void PlayerVerezarozi3HitAttackState::Update(GameUnit&) { Unbuilt("PlayerVerezarozi3HitAttackState::Update"); }
void PlayerVerezarozi3FireBallState::Update(GameUnit&) { Unbuilt("PlayerVerezarozi3FireBallState::Update"); }
void PlayerVerezaroziDashState::Update(GameUnit&) { Unbuilt("PlayerVerezaroziDashState::Update"); }
void PlayerVerezaroziBigFireBallState::Update(GameUnit&) { Unbuilt("PlayerVerezaroziBigFireBallState::Update"); }
void PlayerVerezaroziBreathInFireBallState::Update(GameUnit&) { Unbuilt("PlayerVerezaroziBreathInFireBallState::Update"); }
// None of the point's public fields is read. By the header, callers have to expect NO_TEAM as well
// as a team, so the result must be compared with NO_TEAM before it is used as an index by team.
auto PointScript::GetCapturingTeam() const -> uint8_t { return Unbuilt<uint8_t>("PointScript::GetCapturingTeam"); }
// Being static, it needs no page to be called on, and it hands back a Ref by value.
auto SelectMutantSkillPage::GetInstance() -> Ref<SelectMutantSkillPage> { return Unbuilt<Ref<SelectMutantSkillPage>>("SelectMutantSkillPage::GetInstance"); }
// Neither the boss index nor the skill score is stored, so the getters below do not depend on what
// was passed here.
void SelectMutantSkillPage::OpenPage(int, int) { Unbuilt("SelectMutantSkillPage::OpenPage"); }
auto SelectMutantSkillPage::GetChooseSkillSpanTime() const -> float { return Unbuilt<float>("SelectMutantSkillPage::GetChooseSkillSpanTime"); }
// Independent of GetChooseSkillSpanTime: the two values are obtained separately, and nothing here
// keeps them consistent with each other.
auto SelectMutantSkillPage::GetChooseSkillRestTime() const -> float { return Unbuilt<float>("SelectMutantSkillPage::GetChooseSkillRestTime"); }
// The vector is returned by value, so the caller owns it and changing it does not reach the page.
auto SelectMutantSkillPage::GetSelectedSkills() const -> std::vector<uint8_t> { return Unbuilt<std::vector<uint8_t>>("SelectMutantSkillPage::GetSelectedSkills"); }

}  // namespace zy
