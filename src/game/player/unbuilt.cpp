// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "engine/math/vector.h"
#include "game/hud/player_pve_statistics.h"
#include "game/modes/player_vs_statistics.h"
#include "game/player/avatar_builder.h"
#include "game/player/camera_vibrate_controller.h"
#include "game/player/input_controller.h"
#include "game/player/joystick.h"
#include "game/player/joystick_hide.h"
#include "game/player/joystick_manager.h"
#include "game/player/local_player.h"
#include "game/player/material_changer.h"
#include "game/player/network_transform_interpolation.h"
#include "game/player/player.h"
#include "game/player/player_context.h"
#include "game/player/player_states.h"
#include "game/player/remote_player.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/player/virtual_cursor_script.h"
#include "game/profile/user_state.h"
#include "game/skills/battle_item.h"
#include "game/skills/battle_pickup.h"
#include "game/skills/player_skill.h"

namespace zy {

// Supplies out-of-class definitions for the player, avatar, input, joystick, network
// interpolation, camera and cursor classes, so that code calling these methods links before they
// have behaviour. Apart from the defaulted destructor, every body is one Unbuilt call that passes
// the method's qualified name as text, and methods with a result return what the templated form
// yields. No body reads an argument, touches a member or calls another method defined here, so no
// shared state or call order ties them together. Player's constructor follows the same pattern, so
// creating a Player already reaches Unbuilt. When a method gets a real body elsewhere, its
// definition here has to go, because two non-inline definitions of one function break the
// one-definition rule.
Player::Player() { Unbuilt("Player::Player"); }
// Defaulted here instead of calling Unbuilt, so destroying a Player still destroys its members and
// bases in the normal way. Being out of the class, it is compiled with the headers above in view,
// which matters if a member owns a type that player.h only forward declares: deleting through a
// smart pointer such as std::unique_ptr needs the complete type.
Player::~Player() = default;
// The string is ordinary text that the compiler never compares with the method. After a rename the
// file still builds with the old text, so the literal has to be changed by hand together with the
// definition.
void Player::Init() { Unbuilt("Player::Init"); }
void Player::InitInBossStage() { Unbuilt("Player::InitInBossStage"); }
// Parameters are left unnamed throughout because no body uses them, which avoids unused-parameter
// warnings. Their types must stay, since they are part of the signature that has to match the
// declaration in the class.
void Player::Loop(float) { Unbuilt("Player::Loop"); }
void Player::InitSkills() { Unbuilt("Player::InitSkills"); }
// Both arguments have the same type, so a call that swaps the two byte vectors compiles without
// complaint. Only their position tells a body which is which.
void Player::CreateUserState(const std::vector<uint8_t>&, const std::vector<uint8_t>&) { Unbuilt("Player::CreateUserState"); }
void Player::CreateUserState(const OnlineCustomizeData&) { Unbuilt("Player::CreateUserState"); }
// All three CreateUserState overloads pass the same string, so the text alone does not tell which
// was reached. The parameter list in a call stack does. The uint8_t holds 0 to 255, and a larger
// integer wraps: 256 arrives as 0.
void Player::CreateUserState(const std::vector<OnlineCustomizeData>&, uint8_t) { Unbuilt("Player::CreateUserState"); }
void Player::spawnMyZyVoid() { Unbuilt("Player::spawnMyZyVoid"); }
void Player::CreateShadow(float) { Unbuilt("Player::CreateShadow"); }
// Overload resolution picks between the two SetState versions by the static type of the pointer. A
// bare nullptr converts equally well to either pointer type, so between these two such a call is
// ambiguous and needs a cast.
void Player::SetState(PlayerState*) { Unbuilt("Player::SetState"); }
void Player::SetState(GameUnitState*) { Unbuilt("Player::SetState"); }
void Player::ChangeToIdleState() { Unbuilt("Player::ChangeToIdleState"); }
// The result type is given explicitly in Unbuilt<bool> because the only argument is a string, from
// which the compiler cannot deduce a return type. The trailing const belongs to the signature as
// well; dropping it here would no longer match a const declaration.
auto Player::InPlayingState() const -> bool { return Unbuilt<bool>("Player::InPlayingState"); }
auto Player::IsInVehicleState() const -> bool { return Unbuilt<bool>("Player::IsInVehicleState"); }
auto Player::IsInVehicleOnOffState() const -> bool { return Unbuilt<bool>("Player::IsInVehicleOnOffState"); }
auto Player::CanSpawnVehicle() const -> bool { return Unbuilt<bool>("Player::CanSpawnVehicle"); }
auto Player::IsInChooseBossSkillState() const -> bool { return Unbuilt<bool>("Player::IsInChooseBossSkillState"); }
auto Player::CanJump() const -> bool { return Unbuilt<bool>("Player::CanJump"); }
auto Player::hasBeenDestroyed() const -> bool { return Unbuilt<bool>("Player::hasBeenDestroyed"); }
// Both players are read-only here: the one called on through the trailing const, the other through
// const Player&. Nothing in the signature stops a caller from passing the same player twice, so a
// body for which that case matters has to compare addresses.
auto Player::IsSameTeam(const Player&) const -> bool { return Unbuilt<bool>("Player::IsSameTeam"); }
auto Player::IsFriendForce(const Player&) const -> bool { return Unbuilt<bool>("Player::IsFriendForce"); }
void Player::SetIsRegisted(bool) { Unbuilt("Player::SetIsRegisted"); }
// The reference in the template argument matters. Unbuilt<std::string> would also compile, but its
// result would be a temporary bound to the returned const reference and destroyed before the
// caller could read it. A real body likewise has to return a string that outlives the call.
auto Player::GetName() const -> const std::string& { return Unbuilt<const std::string&>("Player::GetName"); }
// A string literal passed here becomes a temporary std::string that lives only until the calling
// expression ends. A body that keeps the name therefore needs its own copy, not the reference or
// its c_str pointer.
void Player::SetName(const std::string&) { Unbuilt("Player::SetName"); }
// A const method that hands out a mutable UserState&, so holding a const Player does not make its
// user state read-only. Inside such a method a plain by-value member is const and cannot be
// returned this way; the state has to be reached through a pointer or be mutable. Leaving the
// ampersand out of the template argument would not compile, as a temporary cannot bind to a
// non-const reference.
auto Player::GetUserState() const -> UserState& { return Unbuilt<UserState&>("Player::GetUserState"); }
auto Player::GetSkills() const -> PlayerSkill& { return Unbuilt<PlayerSkill&>("Player::GetSkills"); }
auto Player::CanFly() const -> bool { return Unbuilt<bool>("Player::CanFly"); }
auto Player::Speed() const -> float { return Unbuilt<float>("Player::Speed"); }
auto Player::GetCollider() const -> Ref<Collider> { return Unbuilt<Ref<Collider>>("Player::GetCollider"); }
// FloorInfo is returned by value, so its full definition has to be visible at this line, not just
// a forward declaration. The caller gets its own object and changing it does not change the
// player.
auto Player::GetGround() const -> FloorInfo { return Unbuilt<FloorInfo>("Player::GetGround"); }
void Player::SetIsCapturingFlag(bool) { Unbuilt("Player::SetIsCapturingFlag"); }
void Player::PlayMoveSound(bool) { Unbuilt("Player::PlayMoveSound"); }
void Player::StopWalkSound() { Unbuilt("Player::StopWalkSound"); }
// The weapon is chosen by a signed int, so the signature also admits negative and too-large
// numbers; a body has to decide what those return. The result is a Ref<Weapon>, while ChangeWeapon
// takes a Weapon&, which must refer to an existing weapon.
auto Player::GetWeapon(int) const -> Ref<Weapon> { return Unbuilt<Ref<Weapon>>("Player::GetWeapon"); }
auto Player::GetWeaponAnimationSuffix() const -> std::string { return Unbuilt<std::string>("Player::GetWeaponAnimationSuffix"); }
auto Player::GetWeaponAnimationSuffixAlter() const -> std::string { return Unbuilt<std::string>("Player::GetWeaponAnimationSuffixAlter"); }
void Player::ChangeWeaponInBag(int) { Unbuilt("Player::ChangeWeaponInBag"); }
void Player::ChangeWeapon(Weapon&) { Unbuilt("Player::ChangeWeapon"); }
// Two Weapon& parameters side by side are told apart by order alone, and both can be modified
// through the reference. Passing the same weapon for both is legal, in which case a write through
// one is visible through the other.
void Player::ModifyFirstCoolDownWhenChangeWeapon(Weapon&, Weapon&) { Unbuilt("Player::ModifyFirstCoolDownWhenChangeWeapon"); }
void Player::Attack() { Unbuilt("Player::Attack"); }
// The string repeats the method's spelling exactly, so searching the sources for the text finds
// the definition. Correcting the spelling means changing declaration, definition, callers and
// string together.
void Player::ResetAllWeaponAttackFrenquency() { Unbuilt("Player::ResetAllWeaponAttackFrenquency"); }
void Player::CreateWeaponDamageBooth() { Unbuilt("Player::CreateWeaponDamageBooth"); }
auto Player::GetCurrentDps() const -> float { return Unbuilt<float>("Player::GetCurrentDps"); }
auto Player::GetAimType() const -> EAimType { return Unbuilt<EAimType>("Player::GetAimType"); }
void Player::HitEnemy() { Unbuilt("Player::HitEnemy"); }
void Player::MakeCombo() { Unbuilt("Player::MakeCombo"); }
void Player::SetKillsByAllPlayers(int) { Unbuilt("Player::SetKillsByAllPlayers"); }
// Takes a signed int, so nothing in the signature rules out a negative amount.
// SetKillsByAllPlayers has the same parameter list, and only the method name separates adding from
// setting.
void Player::AddKillsByAllPlayers(int) { Unbuilt("Player::AddKillsByAllPlayers"); }
void Player::IncreasePickNum(LootType) { Unbuilt("Player::IncreasePickNum"); }
auto Player::GetPickNum(LootType) const -> int { return Unbuilt<int>("Player::GetPickNum"); }
void Player::UseItem(int, bool) { Unbuilt("Player::UseItem"); }
void Player::ReuseItem(int) { Unbuilt("Player::ReuseItem"); }
void Player::EnableKillStreak(int) { Unbuilt("Player::EnableKillStreak"); }
void Player::TriggerSkillFromOtherPlayer(int) { Unbuilt("Player::TriggerSkillFromOtherPlayer"); }
void Player::TriggerOffSkillFromOtherPlayer(int) { Unbuilt("Player::TriggerOffSkillFromOtherPlayer"); }
void Player::InitSkillButton(const std::vector<Ref<StateSkill>>&, int) { Unbuilt("Player::InitSkillButton"); }
// bool, uint8_t and int convert into one another implicitly, so arguments in the wrong order still
// compile. A call with 5, 1, 7 would arrive as true, 1, 7, and the 5 would be lost.
void Player::TrySendPlayerSkillCheck(bool, uint8_t, int) { Unbuilt("Player::TrySendPlayerSkillCheck"); }
void Player::OnPickUp(LootType, float, float) { Unbuilt("Player::OnPickUp"); }
void Player::OnPickUpByZyVoid(ItemScript&) { Unbuilt("Player::OnPickUpByZyVoid"); }
void Player::HitTargetShowCrossHit(bool) { Unbuilt("Player::HitTargetShowCrossHit"); }
void Player::OnHit(DamageProperty&) { Unbuilt("Player::OnHit"); }
// The DamageProperty is passed by non-const reference here, in OnHit and in IsInAnyShields, so a
// body may change the caller's object and a later step that is handed the same object sees the
// change. The method is not const either, so calculating damage is allowed to alter the player.
auto Player::CalculateDamage(DamageProperty&) -> int { return Unbuilt<int>("Player::CalculateDamage"); }
auto Player::IsInAnyShields(DamageProperty&) -> bool { return Unbuilt<bool>("Player::IsInAnyShields"); }
// Damage arrives as an int, so a float argument loses its fraction on the way in: 7.9 becomes 7.
// RecoverHP takes a float and keeps the fraction.
void Player::UnderAttack(int) { Unbuilt("Player::UnderAttack"); }
void Player::UnderAttackSetHP(int) { Unbuilt("Player::UnderAttackSetHP"); }
void Player::GetHit(int) { Unbuilt("Player::GetHit"); }
// Takes the same skill type as CheckColliderHit, by const reference. Both return void, so a caller
// learns nothing from the return; any hit has to show up as an effect of the call.
void Player::CheckHit2(const CreatureMeleeAttackSkill&) { Unbuilt("Player::CheckHit2"); }
void Player::CheckColliderHit(const CreatureMeleeAttackSkill&) { Unbuilt("Player::CheckColliderHit"); }
auto Player::UnitCanBeHitByRay(const Vector3&, float) const -> bool { return Unbuilt<bool>("Player::UnitCanBeHitByRay"); }
auto Player::CanBeKnocked() const -> bool { return Unbuilt<bool>("Player::CanBeKnocked"); }
void Player::OnKnocked(float) { Unbuilt("Player::OnKnocked"); }
void Player::GetKnocked() { Unbuilt("Player::GetKnocked"); }
void Player::RecoverHP(float) { Unbuilt("Player::RecoverHP"); }
void Player::RecoverRateHp(float) { Unbuilt("Player::RecoverRateHp"); }
void Player::RecoveryWhenMakeKills() { Unbuilt("Player::RecoveryWhenMakeKills"); }
void Player::RecalculateMaxHp() { Unbuilt("Player::RecalculateMaxHp"); }
// Shares its string with the parameterless RecalculateMaxHp. The two are separate functions and
// neither forwards to the other, so giving one a body leaves the other on Unbuilt.
void Player::RecalculateMaxHp(bool, float) { Unbuilt("Player::RecalculateMaxHp"); }
void Player::OnDead() { Unbuilt("Player::OnDead"); }
auto Player::GetDeadSoundName() const -> std::string { return Unbuilt<std::string>("Player::GetDeadSoundName"); }
void Player::CreateDeadBlood() { Unbuilt("Player::CreateDeadBlood"); }
void Player::GetOffVehicleImmediately(bool) { Unbuilt("Player::GetOffVehicleImmediately"); }
void Player::CreateDefent() { Unbuilt("Player::CreateDefent"); }
void Player::ShowDefent() { Unbuilt("Player::ShowDefent"); }
void Player::Block() { Unbuilt("Player::Block"); }
void Player::CreateShield() { Unbuilt("Player::CreateShield"); }
void Player::ShowShield() { Unbuilt("Player::ShowShield"); }
void Player::HideShield() { Unbuilt("Player::HideShield"); }
// Takes an int and returns an int, so the result has to be used by the caller; writing the call as
// a bare statement compiles but drops it. The method is not const, which leaves it free to change
// shield state.
auto Player::HitShield(int) -> int { return Unbuilt<int>("Player::HitShield"); }
void Player::AddShield(float, float) { Unbuilt("Player::AddShield"); }
// Takes whole numbers, whereas AddShield takes floats. A value such as 2.5 reaches AddShield
// unchanged but arrives here as 2. In both methods the two parameters share a type, so swapped
// arguments go unnoticed by the compiler.
void Player::SetShield(int, int) { Unbuilt("Player::SetShield"); }
void Player::RemoveShiled() { Unbuilt("Player::RemoveShiled"); }
void Player::OpenSuperShield(float, float) { Unbuilt("Player::OpenSuperShield"); }
auto Player::isInSuperShield() const -> bool { return Unbuilt<bool>("Player::isInSuperShield"); }
void Player::convertDamageToBooth(int) { Unbuilt("Player::convertDamageToBooth"); }
void Player::AbsorbDamage(int) { Unbuilt("Player::AbsorbDamage"); }
void Player::FindSpawnPoints() { Unbuilt("Player::FindSpawnPoints"); }
void Player::DropAtSpawnPosition() { Unbuilt("Player::DropAtSpawnPosition"); }
void Player::DropAtSpawnPositionVS() { Unbuilt("Player::DropAtSpawnPositionVS"); }
// Chosen over the parameterless version purely by argument count. The position is read-only
// through const Vector3&, and the float follows it.
void Player::DropAtSpawnPositionVS(const Vector3&, float) { Unbuilt("Player::DropAtSpawnPositionVS"); }
void Player::OnSpawned() { Unbuilt("Player::OnSpawned"); }
void Player::ReSpawnPVE() { Unbuilt("Player::ReSpawnPVE"); }
void Player::ReSpawnAtPointVS(int) { Unbuilt("Player::ReSpawnAtPointVS"); }
// Returns a bool but is not const, unlike DoWaitVSRebirth, so it may change the player while
// answering. It should not be called repeatedly just to look at the answer unless its body turns
// out to allow that.
auto Player::StartWaitRebirth() -> bool { return Unbuilt<bool>("Player::StartWaitRebirth"); }
void Player::OnWaitVSRebirth(int) { Unbuilt("Player::OnWaitVSRebirth"); }
auto Player::DoWaitVSRebirth() const -> bool { return Unbuilt<bool>("Player::DoWaitVSRebirth"); }
// The time is returned as a whole number. A body that keeps the time as a float has to choose how
// to round, because plain conversion cuts 0.9 down to 0 while time is still left.
auto Player::GetVSRebirthRemainingTime() const -> int { return Unbuilt<int>("Player::GetVSRebirthRemainingTime"); }
void Player::CreatePlayerSign() { Unbuilt("Player::CreatePlayerSign"); }
void Player::ShowPlayerSignObject() { Unbuilt("Player::ShowPlayerSignObject"); }
void Player::HidePlayerSignObject() { Unbuilt("Player::HidePlayerSignObject"); }
void Player::CreatePlayerFlag() { Unbuilt("Player::CreatePlayerFlag"); }
void Player::PlayTeleportAnimation() { Unbuilt("Player::PlayTeleportAnimation"); }
auto Player::TeleportAnimationEnds() -> bool { return Unbuilt<bool>("Player::TeleportAnimationEnds"); }
void Player::ActivatePlayer(bool) { Unbuilt("Player::ActivatePlayer"); }
void Player::EnableTeleportEffect(bool) { Unbuilt("Player::EnableTeleportEffect"); }
void Player::OnWin() { Unbuilt("Player::OnWin"); }
void Player::OnLose() { Unbuilt("Player::OnLose"); }
void Player::OnMissionFail() { Unbuilt("Player::OnMissionFail"); }
void Player::OnQuitOnline() { Unbuilt("Player::OnQuitOnline"); }
void Player::OnSwitchToBoss() { Unbuilt("Player::OnSwitchToBoss"); }
// DoWin, DoVSLose, CheckLose and WinAnimationCompleted are all non-const, while DoSwitchToBoss and
// DeadAnimationCompleted are const. Code that only holds a const Player can call the last two but
// not the first four.
auto Player::DoWin() -> bool { return Unbuilt<bool>("Player::DoWin"); }
auto Player::DoVSLose() -> bool { return Unbuilt<bool>("Player::DoVSLose"); }
auto Player::DoSwitchToBoss() const -> bool { return Unbuilt<bool>("Player::DoSwitchToBoss"); }
auto Player::DeadAnimationCompleted() const -> bool { return Unbuilt<bool>("Player::DeadAnimationCompleted"); }
auto Player::CheckLose() -> bool { return Unbuilt<bool>("Player::CheckLose"); }
auto Player::WinAnimationCompleted() -> bool { return Unbuilt<bool>("Player::WinAnimationCompleted"); }
void Player::UploadStatistaic() { Unbuilt("Player::UploadStatistaic"); }
auto Player::IsPlayingAnimationFinished(const std::string&) const -> bool { return Unbuilt<bool>("Player::IsPlayingAnimationFinished"); }
// Not written as the negation of IsPlayingAnimationFinished. The two stand alone and pass
// different strings, so filling in one does not change what the other does.
auto Player::IsPlayingAnimationNotFinished(const std::string&) const -> bool { return Unbuilt<bool>("Player::IsPlayingAnimationNotFinished"); }
void Player::PlayAnimation(const std::string&, WrapMode, float) { Unbuilt("Player::PlayAnimation"); }
// The two-argument overload exists beside the one with a float. Giving that float a default value
// in the class would make every two-argument call ambiguous, so the pair has to stay without one.
void Player::PlayAnimation(const std::string&, WrapMode) { Unbuilt("Player::PlayAnimation"); }
void Player::PlayAnimationWithoutBlend(const std::string&, WrapMode) { Unbuilt("Player::PlayAnimationWithoutBlend"); }
void Player::PlayAnimationAllLayers(const std::string&, WrapMode, float) { Unbuilt("Player::PlayAnimationAllLayers"); }
// Follows the same two-overload pattern as PlayAnimation but under a name of its own, so the
// string separates an all-layers call from an ordinary one, though not one overload from the
// other.
void Player::PlayAnimationAllLayers(const std::string&, WrapMode) { Unbuilt("Player::PlayAnimationAllLayers"); }
auto Player::AnimationPlayedLoop(const std::string&, float) const -> bool { return Unbuilt<bool>("Player::AnimationPlayedLoop"); }
auto Player::GetLegacyAnimationTime(const std::string&) const -> float { return Unbuilt<float>("Player::GetLegacyAnimationTime"); }
void Player::PlayWeaponIdle() { Unbuilt("Player::PlayWeaponIdle"); }
void Player::AdjustAnimationInLateUpdate(float) { Unbuilt("Player::AdjustAnimationInLateUpdate"); }
void Player::InitPlayerAvatar(bool) { Unbuilt("Player::InitPlayerAvatar"); }
void Player::SetGameObject(Object&) { Unbuilt("Player::SetGameObject"); }
// Inside a parameter list that follows Player::, names are looked up in the class first. Writing
// zy::EnemyType selects the namespace's type even if the class or a base has a member of the same
// name.
void Player::RefreshAvatar(zy::EnemyType) { Unbuilt("Player::RefreshAvatar"); }
auto Player::HasBossForm(zy::EnemyType) -> bool { return Unbuilt<bool>("Player::HasBossForm"); }
void Player::InitBoss(zy::EnemyType) { Unbuilt("Player::InitBoss"); }
void Player::PlayerInvisible() { Unbuilt("Player::PlayerInvisible"); }
void Player::PlayerAppear() { Unbuilt("Player::PlayerAppear"); }
void Player::PlayBagUVAnimation(bool) { Unbuilt("Player::PlayBagUVAnimation"); }
void Player::PlayBagAlphaAnimation() { Unbuilt("Player::PlayBagAlphaAnimation"); }
// The shader name comes first and is read-only; the Object is a mutable reference, so the change
// lands on the caller's object and not on a copy.
void Player::ChangeShader(const std::string&, Object&) { Unbuilt("Player::ChangeShader"); }
void Player::CreateOwnProfile() { Unbuilt("Player::CreateOwnProfile"); }
void Player::StopWeapon() { Unbuilt("Player::StopWeapon"); }
void Player::ShowLoot(LootType, float) { Unbuilt("Player::ShowLoot"); }
void Player::PlayLootSound(LootType) { Unbuilt("Player::PlayLootSound"); }
void Player::CenterBag() { Unbuilt("Player::CenterBag"); }
void Player::ResetBattleCounters() { Unbuilt("Player::ResetBattleCounters"); }
void Player::InitEmptyProfile() { Unbuilt("Player::InitEmptyProfile"); }
void Player::HideShadowInBossLevel() { Unbuilt("Player::HideShadowInBossLevel"); }
void Player::UpdateFlagSign() { Unbuilt("Player::UpdateFlagSign"); }
auto Player::RollBlock() const -> bool { return Unbuilt<bool>("Player::RollBlock"); }
// Has two ways to answer: the bool result and the int&, which lets a body change the caller's
// number in place. The argument therefore has to be an int variable; a literal or a float will not
// bind. ApplyHit takes its int by value, so a change has to be made here to be seen by the next
// step.
auto Player::AbsorbHit(DamageProperty&, int&) -> bool { return Unbuilt<bool>("Player::AbsorbHit"); }
// DamageProperty is const here, in contrast to AbsorbHit and CalculateDamage, so by this step the
// hit's description can be read but not altered.
void Player::ApplyHit(const DamageProperty&, int) { Unbuilt("Player::ApplyHit"); }
void Player::ReactToLightHit(int) { Unbuilt("Player::ReactToLightHit"); }
void Player::PlayDeathClip() { Unbuilt("Player::PlayDeathClip"); }
void Player::LeaveKnockedState() { Unbuilt("Player::LeaveKnockedState"); }
auto Player::IsDeadOrWaiting() const -> bool { return Unbuilt<bool>("Player::IsDeadOrWaiting"); }
void Player::PlayLosePose() { Unbuilt("Player::PlayLosePose"); }
void Player::ReportResult(bool) { Unbuilt("Player::ReportResult"); }
auto Player::SeatSpawnPoint() const -> Ref<Object> { return Unbuilt<Ref<Object>>("Player::SeatSpawnPoint"); }
void Player::PlaceAt(Ref<Object>) { Unbuilt("Player::PlaceAt"); }
void Player::TurnCameraWithPlayer() { Unbuilt("Player::TurnCameraWithPlayer"); }
void Player::ResumeBattle() { Unbuilt("Player::ResumeBattle"); }
void Player::Revive() { Unbuilt("Player::Revive"); }
void Player::ShowRespawnEffect() { Unbuilt("Player::ShowRespawnEffect"); }
void Player::SpawnRespawnEffect() { Unbuilt("Player::SpawnRespawnEffect"); }
void Player::MoveCompanionNear() { Unbuilt("Player::MoveCompanionNear"); }
void Player::CreateTeleportEffect() { Unbuilt("Player::CreateTeleportEffect"); }
void Player::SetPartsVisible(bool) { Unbuilt("Player::SetPartsVisible"); }
void Player::FindAvatarNodes() { Unbuilt("Player::FindAvatarNodes"); }
void Player::WireBag() { Unbuilt("Player::WireBag"); }
// Returns a new std::string by value, so the caller may keep the result even if the clip name
// passed in was a temporary.
auto Player::ClipOrSeatIdle(const std::string&) const -> std::string { return Unbuilt<std::string>("Player::ClipOrSeatIdle"); }
void Player::RewindBossClip(const std::string&, WrapMode) { Unbuilt("Player::RewindBossClip"); }
void Player::TurnHeadByAim() { Unbuilt("Player::TurnHeadByAim"); }
void Player::AdjustAnimationForVehicle(float) { Unbuilt("Player::AdjustAnimationForVehicle"); }
// Returns a reference, while GetInstance in JoystickHide, JoystickManager and VirtualCursorScript
// returns a Ref. Storing the result in a plain auto variable would try to copy the builder; auto&
// keeps to the one instance.
auto AvatarBuilder::GetInstance() -> AvatarBuilder& { return Unbuilt<AvatarBuilder&>("AvatarBuilder::GetInstance"); }
auto AvatarBuilder::ReBuildPlayerAvatar(UserState&, Player&) -> Ref<Object> { return Unbuilt<Ref<Object>>("AvatarBuilder::ReBuildPlayerAvatar"); }
// ReBuildPlayerAvatar has the same parameters and result, so exchanging the two names compiles
// silently. Only the name, repeated in the string, tells the calls apart.
auto AvatarBuilder::ReBuildAvatar(UserState&, Player&) -> Ref<Object> { return Unbuilt<Ref<Object>>("AvatarBuilder::ReBuildAvatar"); }
// PartSet is a type nested in AvatarBuilder. Once the name AvatarBuilder::CreateUIAvatar has been
// read, lookup is already in class scope, so the qualification in the parameter is explicit but
// not required.
auto AvatarBuilder::CreateUIAvatar(const AvatarBuilder::PartSet&, bool) -> Ref<Object> { return Unbuilt<Ref<Object>>("AvatarBuilder::CreateUIAvatar"); }
auto AvatarBuilder::CreateMainMenuAvatar(const AvatarBuilder::PartSet&) -> Ref<Object> { return Unbuilt<Ref<Object>>("AvatarBuilder::CreateMainMenuAvatar"); }
void AvatarBuilder::SetModelLayer(Object&, int) { Unbuilt("AvatarBuilder::SetModelLayer"); }
void AvatarBuilder::AddAnimation(const std::string&, Object&) { Unbuilt("AvatarBuilder::AddAnimation"); }
void AvatarBuilder::AddWeaponAnimation(const std::string&, Object&) { Unbuilt("AvatarBuilder::AddWeaponAnimation"); }
auto VibrateProcess::Update() -> Vector3 { return Unbuilt<Vector3>("VibrateProcess::Update"); }
// Update and NextTarget both return a Vector3 by value and are not const, so each may advance the
// process's state, and asking twice need not give the same vector.
auto VibrateProcess::NextTarget() -> Vector3 { return Unbuilt<Vector3>("VibrateProcess::NextTarget"); }
void CameraVibrateController::Init() { Unbuilt("CameraVibrateController::Init"); }
// The config comes by const reference and may belong to the caller's stack. If shaking goes on
// after this call returns, for instance in Process, the values needed then have to be copied.
void CameraVibrateController::Vibrate(const CameraVibrateConfig&) { Unbuilt("CameraVibrateController::Vibrate"); }
void CameraVibrateController::Process() { Unbuilt("CameraVibrateController::Process"); }
void InputController::Init() { Unbuilt("InputController::Init"); }
void InputController::Process() { Unbuilt("InputController::Process"); }
void InputController::ResetJoystickStatus() { Unbuilt("InputController::ResetJoystickStatus"); }
// The first argument is a uint8_t, which holds 0 to 255. A larger integer wraps modulo 256, so 300
// arrives as 44, and a negative or fractional setting cannot be passed at all.
void InputController::ResetSensitivity(uint8_t, bool) { Unbuilt("InputController::ResetSensitivity"); }
void InputController::ResetJoystickControlTime() { Unbuilt("InputController::ResetJoystickControlTime"); }
auto InputController::NeedShowContorlTip() const -> bool { return Unbuilt<bool>("InputController::NeedShowContorlTip"); }
void InputController::ReadTouches() { Unbuilt("InputController::ReadTouches"); }
// Touch is passed by const reference in the whole group from BeginTouch to EndTouch. A body can
// read the touch but not mark it as handled, so anything to be remembered between these calls has
// to live in the controller.
void InputController::BeginTouch(const Touch&) { Unbuilt("InputController::BeginTouch"); }
void InputController::HoldMoveStick(const Touch&) { Unbuilt("InputController::HoldMoveStick"); }
// Unlike HoldMoveStick this takes an extra bool, so the two cannot be swapped by name alone
// without the compiler objecting.
void InputController::HoldShootStick(const Touch&, bool) { Unbuilt("InputController::HoldShootStick"); }
void InputController::DragCamera(const Touch&) { Unbuilt("InputController::DragCamera"); }
void InputController::EndTouch(const Touch&) { Unbuilt("InputController::EndTouch"); }
auto InputController::IsOnMoveStick(const Touch&) const -> bool { return Unbuilt<bool>("InputController::IsOnMoveStick"); }
// IsScoped and IsOnMoveStick are const, so they can only answer from the controller's state. The
// Read methods are non-const and return nothing, so what they gather has to be left in members or
// other objects.
auto InputController::IsScoped() const -> bool { return Unbuilt<bool>("InputController::IsScoped"); }
void InputController::ReadKeyboardAndMouse() { Unbuilt("InputController::ReadKeyboardAndMouse"); }
void InputController::ReadController() { Unbuilt("InputController::ReadController"); }
void InputController::ReadControllerFire() { Unbuilt("InputController::ReadControllerFire"); }
void InputController::TurnMoveIntoWorld() { Unbuilt("InputController::TurnMoveIntoWorld"); }
void Joystick::Hide() { Unbuilt("Joystick::Hide"); }
void Joystick::Show() { Unbuilt("Joystick::Show"); }
// The drag arrives as a read-only Vector2 and nothing is returned, so a body has to store the
// resulting stick position for others to read.
void Joystick::OnDrag(const Vector2&) { Unbuilt("Joystick::OnDrag"); }
void Joystick::OnPress(bool) { Unbuilt("Joystick::OnPress"); }
// Takes Fields by mutable reference, a signature repeated by JoystickHide, JoystickManager,
// MaterialChangeInfo, the camera script and the cursor script. Each passes its own class name in
// the string, which shows whose version was reached.
void Joystick::Describe(Fields&) { Unbuilt("Joystick::Describe"); }
void Joystick::Start() { Unbuilt("Joystick::Start"); }
void Joystick::SetShown(bool) { Unbuilt("Joystick::SetShown"); }
// The definition carries no static keyword because C++ allows it only on the declaration inside
// the class. The same goes for virtual, so the header has to be read to learn how a method here is
// called.
auto JoystickHide::GetInstance() -> Ref<JoystickHide> { return Unbuilt<Ref<JoystickHide>>("JoystickHide::GetInstance"); }
void JoystickHide::Fresh() { Unbuilt("JoystickHide::Fresh"); }
void JoystickHide::OnPress(bool) { Unbuilt("JoystickHide::OnPress"); }
void JoystickHide::Describe(Fields&) { Unbuilt("JoystickHide::Describe"); }
void JoystickHide::OnCreate() { Unbuilt("JoystickHide::OnCreate"); }
void JoystickHide::Start() { Unbuilt("JoystickHide::Start"); }
void JoystickHide::Update() { Unbuilt("JoystickHide::Update"); }
void JoystickHide::Fade(bool) { Unbuilt("JoystickHide::Fade"); }
auto JoystickManager::GetInstance() -> Ref<JoystickManager> { return Unbuilt<Ref<JoystickManager>>("JoystickManager::GetInstance"); }
void JoystickManager::Hide() { Unbuilt("JoystickManager::Hide"); }
void JoystickManager::Show() { Unbuilt("JoystickManager::Show"); }
void JoystickManager::ChangeSide() { Unbuilt("JoystickManager::ChangeSide"); }
// Returns the centre by value and is const, as do its shooting counterpart and the two radius
// getters. Changing the returned Vector2 has no effect on the manager.
auto JoystickManager::GetMoveJoystickCenter() const -> Vector2 { return Unbuilt<Vector2>("JoystickManager::GetMoveJoystickCenter"); }
auto JoystickManager::GetShootJoystickCenter() const -> Vector2 { return Unbuilt<Vector2>("JoystickManager::GetShootJoystickCenter"); }
auto JoystickManager::GetMoveJoystickRadius() const -> float { return Unbuilt<float>("JoystickManager::GetMoveJoystickRadius"); }
auto JoystickManager::GetShootJoystickRadius() const -> float { return Unbuilt<float>("JoystickManager::GetShootJoystickRadius"); }
void JoystickManager::Describe(Fields&) { Unbuilt("JoystickManager::Describe"); }
void JoystickManager::OnCreate() { Unbuilt("JoystickManager::OnCreate"); }
void JoystickManager::Update() { Unbuilt("JoystickManager::Update"); }
void JoystickManager::LateUpdate() { Unbuilt("JoystickManager::LateUpdate"); }
// Takes the stick as an argument, so one method can serve any Joystick. It reads both the stick
// and the manager as const, as does ScreenRadius.
auto JoystickManager::ScreenCenter(const Joystick&) const -> Vector2 { return Unbuilt<Vector2>("JoystickManager::ScreenCenter"); }
auto JoystickManager::ScreenRadius(const Joystick&) const -> float { return Unbuilt<float>("JoystickManager::ScreenRadius"); }
// Not const, in contrast to ScreenCenter and ScreenRadius, so a body may store what it measures.
// The bool gives it a way to report that nothing could be measured, and callers have to look at it
// to benefit.
auto JoystickManager::Measure() -> bool { return Unbuilt<bool>("JoystickManager::Measure"); }
void NetworkTransformInterpolation::SetTransform(Ref<Object>) { Unbuilt("NetworkTransformInterpolation::SetTransform"); }
void NetworkTransformInterpolation::SetPositionTransform(Ref<Object>) { Unbuilt("NetworkTransformInterpolation::SetPositionTransform"); }
void NetworkTransformInterpolation::SetRotationTransform(Ref<Object>) { Unbuilt("NetworkTransformInterpolation::SetRotationTransform"); }
// The received sample is read-only and only borrowed for the call. Samples needed later, for
// instance to interpolate between two of them, have to be copied into the object's own storage.
void NetworkTransformInterpolation::ReceiveTransform(const NetworkTransform&) { Unbuilt("NetworkTransformInterpolation::ReceiveTransform"); }
void NetworkTransformInterpolation::Clear() { Unbuilt("NetworkTransformInterpolation::Clear"); }
// Takes no elapsed time, unlike Player::Loop with its float. A body that depends on time has to
// get it from somewhere other than its arguments.
void NetworkTransformInterpolation::Loop() { Unbuilt("NetworkTransformInterpolation::Loop"); }
void NetworkTransformInterpolation::UpdateCannonRotation(float) { Unbuilt("NetworkTransformInterpolation::UpdateCannonRotation"); }
void NetworkTransformInterpolation::UpdateCarrierMoveDirection(const Vector3&) { Unbuilt("NetworkTransformInterpolation::UpdateCarrierMoveDirection"); }
// Returns a NetworkTransform by value and is const, so sampling cannot consume or reorder stored
// data unless members are mutable. The signed int also admits values before the first or after the
// last sample, which a body has to handle.
auto NetworkTransformInterpolation::SampleAt(int) const -> NetworkTransform { return Unbuilt<NetworkTransform>("NetworkTransformInterpolation::SampleAt"); }
auto NetworkTransformInterpolation::SpeedFactor() const -> float { return Unbuilt<float>("NetworkTransformInterpolation::SpeedFactor"); }
void NetworkTransformInterpolation::CorrectPosition(const Vector3&) { Unbuilt("NetworkTransformInterpolation::CorrectPosition"); }
// Base class and member constructors finish before this body starts. Where one of them calls
// Unbuilt itself, that call is reached before the one naming LocalPlayer.
LocalPlayer::LocalPlayer() { Unbuilt("LocalPlayer::LocalPlayer"); }
// Takes the target as a mutable GameUnit&, so it covers units other than players and lets a body
// change the one that was hit. The skill is const and cannot be altered here.
void LocalPlayer::OnHitTarget(GameUnit&, const CreatureSkill&, int) { Unbuilt("LocalPlayer::OnHitTarget"); }
void LocalPlayer::CheckKnocked(float, GameUnit&) { Unbuilt("LocalPlayer::CheckKnocked"); }
void LocalPlayer::ResetAttack(const CreatureSkill&) { Unbuilt("LocalPlayer::ResetAttack"); }
void LocalPlayer::Init() { Unbuilt("LocalPlayer::Init"); }
// Init, Loop, ChangeWeaponInBag, OnPickUp and RefreshAvatar appear in Player, LocalPlayer and
// RemotePlayer with matching parameter lists. Each passes its own class name, so the string shows
// which version ran, not merely which was called by name.
void LocalPlayer::Loop(float) { Unbuilt("LocalPlayer::Loop"); }
auto LocalPlayer::StartWaitRebirth() -> bool { return Unbuilt<bool>("LocalPlayer::StartWaitRebirth"); }
void LocalPlayer::ChangeWeaponInBag(int) { Unbuilt("LocalPlayer::ChangeWeaponInBag"); }
// Non-const with a bool result, matching the signature in Player. If it is meant to override that
// one, the constness and return type have to change in both classes together; otherwise it would
// stop overriding and merely hide the other.
auto LocalPlayer::CheckLose() -> bool { return Unbuilt<bool>("LocalPlayer::CheckLose"); }
auto LocalPlayer::WinAnimationCompleted() -> bool { return Unbuilt<bool>("LocalPlayer::WinAnimationCompleted"); }
void LocalPlayer::OnDead() { Unbuilt("LocalPlayer::OnDead"); }
void LocalPlayer::OnPickUp(LootType, float, float) { Unbuilt("LocalPlayer::OnPickUp"); }
void LocalPlayer::RefreshAvatar(zy::EnemyType) { Unbuilt("LocalPlayer::RefreshAvatar"); }
// The three rebirth requests have separate names and strings, and only SendOnlineRebirthRequest
// takes an int. None returns a result, so a caller cannot tell from the call itself whether a
// request went out.
void LocalPlayer::SendRebirthRequest() { Unbuilt("LocalPlayer::SendRebirthRequest"); }
void LocalPlayer::SendOnlineRebirthRequest(int) { Unbuilt("LocalPlayer::SendOnlineRebirthRequest"); }
void LocalPlayer::SendWaitVSRebirthRequest() { Unbuilt("LocalPlayer::SendWaitVSRebirthRequest"); }
// Returns an int but is not const, so picking the index may change the player, and two calls may
// give different numbers. A caller that needs the same point twice should keep the first result.
auto LocalPlayer::GetRespawnPointIndex() -> int { return Unbuilt<int>("LocalPlayer::GetRespawnPointIndex"); }
void LocalPlayer::SetLastHitTarget(GameUnit&) { Unbuilt("LocalPlayer::SetLastHitTarget"); }
void LocalPlayer::AddBlackHole(const BlackHole&) { Unbuilt("LocalPlayer::AddBlackHole"); }
void LocalPlayer::TriggerRevengeRadar(float) { Unbuilt("LocalPlayer::TriggerRevengeRadar"); }
void LocalPlayer::StopRevengeRadar() { Unbuilt("LocalPlayer::StopRevengeRadar"); }
auto LocalPlayer::GetRevengePlayerId() const -> int { return Unbuilt<int>("LocalPlayer::GetRevengePlayerId"); }
void LocalPlayer::ChangeToBoss(zy::EnemyType) { Unbuilt("LocalPlayer::ChangeToBoss"); }
void LocalPlayer::OnCastBossSkill(int) { Unbuilt("LocalPlayer::OnCastBossSkill"); }
// The Try and On methods for the active buffer take the same int and stand apart here: trying a
// cast does not lead to the On method by itself, and a body has to make that connection.
void LocalPlayer::TryCastBossActiveBuffer(int) { Unbuilt("LocalPlayer::TryCastBossActiveBuffer"); }
void LocalPlayer::OnCastBossActiveBuffer(int) { Unbuilt("LocalPlayer::OnCastBossActiveBuffer"); }
void LocalPlayer::TrySendInput() { Unbuilt("LocalPlayer::TrySendInput"); }
void LocalPlayer::SendTransform() { Unbuilt("LocalPlayer::SendTransform"); }
void LocalPlayer::SendShootDir() { Unbuilt("LocalPlayer::SendShootDir"); }
void LocalPlayer::CheckHPRecovery() { Unbuilt("LocalPlayer::CheckHPRecovery"); }
void LocalPlayer::GetAttract() { Unbuilt("LocalPlayer::GetAttract"); }
void LocalPlayer::UpdateNeighborLongSwordRider() { Unbuilt("LocalPlayer::UpdateNeighborLongSwordRider"); }
void LocalPlayer::UpdateMoveDistance() { Unbuilt("LocalPlayer::UpdateMoveDistance"); }
void LocalPlayer::PickUpBattlePickup(int) { Unbuilt("LocalPlayer::PickUpBattlePickup"); }
void LocalPlayer::ShowPickUpInfo(float) { Unbuilt("LocalPlayer::ShowPickUpInfo"); }
void LocalPlayer::UpdateBossForm() { Unbuilt("LocalPlayer::UpdateBossForm"); }
void LocalPlayer::TouchPlayersAsBoss() { Unbuilt("LocalPlayer::TouchPlayersAsBoss"); }
// Both the attacker and the Player& can be modified. The reference could name the attacking player
// itself, since LocalPlayer objects may also be seen as players, so a body that loops over players
// has to rule that out if it is unwanted.
void LocalPlayer::HitPlayerAsBoss(Player&, int) { Unbuilt("LocalPlayer::HitPlayerAsBoss"); }
void MaterialChangeInfo::Describe(Fields&) { Unbuilt("MaterialChangeInfo::Describe"); }
// The shared_ptr is taken by value, so the call holds its own share of the material and keeps it
// alive until it returns, even if the caller resets its pointer. To keep the material longer, a
// body can move the parameter into a member. The pointer may be empty; the Object reference may
// not.
void MaterialChanger::Change(Object&, std::shared_ptr<Material>) { Unbuilt("MaterialChanger::Change"); }
void MaterialChanger::SetMaterialInfo() { Unbuilt("MaterialChanger::SetMaterialInfo"); }
void MaterialChanger::Start() { Unbuilt("MaterialChanger::Start"); }
void MaterialChanger::Update() { Unbuilt("MaterialChanger::Update"); }
void PlayerContext::PlayUnplacedSound(const std::string&) { Unbuilt("PlayerContext::PlayUnplacedSound"); }
// Has a position parameter, unlike PlayUnplacedSound, PlayJingle and KeepMusicPlaying. The other
// three take only a name, so mixing them up compiles without warning.
void PlayerContext::PlaySoundAt(const std::string&, const Vector3&) { Unbuilt("PlayerContext::PlaySoundAt"); }
void PlayerContext::PlayJingle(const std::string&) { Unbuilt("PlayerContext::PlayJingle"); }
void PlayerContext::KeepMusicPlaying(const std::string&) { Unbuilt("PlayerContext::KeepMusicPlaying"); }
void PlayerContext::ShowScreenBlood(int) { Unbuilt("PlayerContext::ShowScreenBlood"); }
// One method serves both directions through its bool, so turning the overlay on and off is
// reported under the same string.
void PlayerContext::SetDeathOverlay(bool) { Unbuilt("PlayerContext::SetDeathOverlay"); }
// Start and End receive a GameUnit&, while NextState receives a Player&. A Start body that needs
// Player members has to narrow the reference first, and that is valid only if the unit really is a
// Player.
void IdleState::Start(GameUnit&) { Unbuilt("IdleState::Start"); }
// The next state is not returned, so a body has to bring about a change through the Player& it is
// given, for example with Player::SetState. The float is passed by value alongside it.
void IdleState::NextState(Player&, float) { Unbuilt("IdleState::NextState"); }
void AttackState::Start(GameUnit&) { Unbuilt("AttackState::Start"); }
void AttackState::NextState(Player&, float) { Unbuilt("AttackState::NextState"); }
void PlayerDeadState::NextState(Player&, float) { Unbuilt("PlayerDeadState::NextState"); }
void PlayerKnockedState::NextState(Player&, float) { Unbuilt("PlayerKnockedState::NextState"); }
void WinState::NextState(Player&, float) { Unbuilt("WinState::NextState"); }
void PlayerLoseState::Start(GameUnit&) { Unbuilt("PlayerLoseState::Start"); }
void PlayerLoseState::NextState(Player&, float) { Unbuilt("PlayerLoseState::NextState"); }
void PlayerWaitRebirthState::NextState(Player&, float) { Unbuilt("PlayerWaitRebirthState::NextState"); }
void PlayerFreezeState::Start(GameUnit&) { Unbuilt("PlayerFreezeState::Start"); }
void PlayerFreezeState::NextState(Player&, float) { Unbuilt("PlayerFreezeState::NextState"); }
void PlayerGetOnCarrierState::NextState(Player&, float) { Unbuilt("PlayerGetOnCarrierState::NextState"); }
// End is defined here for the two carrier states and PlayerVSInitLoadoutState. As the counterpart
// of Start it takes a GameUnit&, so anything set on the Player in NextState has to be reached
// through the narrower type.
void PlayerGetOnCarrierState::End(GameUnit&) { Unbuilt("PlayerGetOnCarrierState::End"); }
void PlayerGetOffCarrierState::NextState(Player&, float) { Unbuilt("PlayerGetOffCarrierState::NextState"); }
void PlayerGetOffCarrierState::End(GameUnit&) { Unbuilt("PlayerGetOffCarrierState::End"); }
void PlayerVSInitLoadoutState::Start(GameUnit&) { Unbuilt("PlayerVSInitLoadoutState::Start"); }
// This state has a Start and an End in this group but no NextState, so what it does is tied to
// entering and leaving.
void PlayerVSInitLoadoutState::End(GameUnit&) { Unbuilt("PlayerVSInitLoadoutState::End"); }
void SwitchToBossState::NextState(Player&, float) { Unbuilt("SwitchToBossState::NextState"); }
void GetHurtState::NextState(Player&, float) { Unbuilt("GetHurtState::NextState"); }
auto RemotePlayer::GetHitColliderRadius() const -> float { return Unbuilt<float>("RemotePlayer::GetHitColliderRadius"); }
void RemotePlayer::Init() { Unbuilt("RemotePlayer::Init"); }
void RemotePlayer::Loop(float) { Unbuilt("RemotePlayer::Loop"); }
void RemotePlayer::ChangeWeaponInBag(int) { Unbuilt("RemotePlayer::ChangeWeaponInBag"); }
void RemotePlayer::OnPickUp(LootType, float, float) { Unbuilt("RemotePlayer::OnPickUp"); }
void RemotePlayer::RefreshAvatar(zy::EnemyType) { Unbuilt("RemotePlayer::RefreshAvatar"); }
// The position is borrowed by const reference, the float and int are copies, and the last argument
// is a Ref. The float and int convert into each other implicitly, so swapping them compiles and
// cuts the fraction off the value that lands in the int.
void RemotePlayer::UpdateTransform(const Vector3&, float, int, Ref<Object>) { Unbuilt("RemotePlayer::UpdateTransform"); }
void RemotePlayer::ReduceRemotePlayerQuality() { Unbuilt("RemotePlayer::ReduceRemotePlayerQuality"); }
// int16_t covers -32768 to 32767. A count passed as a wider integer is narrowed silently: 40000
// arrives as -25536, so a body cannot detect the overflow with certainty and the range has to be
// kept by the caller.
void RemotePlayer::SetZyVoidMaterialCount(int16_t) { Unbuilt("RemotePlayer::SetZyVoidMaterialCount"); }
// Asks a yes-or-no question but is not const, so it cannot be called on a const RemotePlayer, and
// a body may update state such as a timer while answering.
auto RemotePlayer::canBePlayerBossTouch() -> bool { return Unbuilt<bool>("RemotePlayer::canBePlayerBossTouch"); }
void RemotePlayer::MarkModelAsRemote(int) { Unbuilt("RemotePlayer::MarkModelAsRemote"); }
// The trailing return type is looked up in class scope, but the class name is spelled out again as
// the template argument, so both places have to change if the result type does.
auto ThirdPersonStandardCameraScript::OnMainCamera() -> Ref<ThirdPersonStandardCameraScript> { return Unbuilt<Ref<ThirdPersonStandardCameraScript>>("ThirdPersonStandardCameraScript::OnMainCamera"); }
void ThirdPersonStandardCameraScript::Init() { Unbuilt("ThirdPersonStandardCameraScript::Init"); }
void ThirdPersonStandardCameraScript::ResetAngleV() { Unbuilt("ThirdPersonStandardCameraScript::ResetAngleV"); }
void ThirdPersonStandardCameraScript::ZoomIn(float) { Unbuilt("ThirdPersonStandardCameraScript::ZoomIn"); }
void ThirdPersonStandardCameraScript::ZoomToRPG(float) { Unbuilt("ThirdPersonStandardCameraScript::ZoomToRPG"); }
void ThirdPersonStandardCameraScript::ZoomToSniper(float) { Unbuilt("ThirdPersonStandardCameraScript::ZoomToSniper"); }
void ThirdPersonStandardCameraScript::ZoomToVehicle(float) { Unbuilt("ThirdPersonStandardCameraScript::ZoomToVehicle"); }
void ThirdPersonStandardCameraScript::ZoomToLongSwordMain(float) { Unbuilt("ThirdPersonStandardCameraScript::ZoomToLongSwordMain"); }
void ThirdPersonStandardCameraScript::ZoomToCannonAttack(float) { Unbuilt("ThirdPersonStandardCameraScript::ZoomToCannonAttack"); }
// The zoom methods with a single float each pass their own name and do not go through ZoomTo. A
// body for ZoomTo alone therefore changes none of them until they are written to call it.
void ThirdPersonStandardCameraScript::ZoomToLongSwordSub(float) { Unbuilt("ThirdPersonStandardCameraScript::ZoomToLongSwordSub"); }
void ThirdPersonStandardCameraScript::ZoomOut(float) { Unbuilt("ThirdPersonStandardCameraScript::ZoomOut"); }
void ThirdPersonStandardCameraScript::ZoomToKnockedView(float) { Unbuilt("ThirdPersonStandardCameraScript::ZoomToKnockedView"); }
void ThirdPersonStandardCameraScript::ChangeTarget(Ref<Object>) { Unbuilt("ThirdPersonStandardCameraScript::ChangeTarget"); }
// The version with an extra float is separate from the one above it and shares its string. As
// neither calls the other, both need a body before every ChangeTarget call works.
void ThirdPersonStandardCameraScript::ChangeTarget(Ref<Object>, float) { Unbuilt("ThirdPersonStandardCameraScript::ChangeTarget"); }
void ThirdPersonStandardCameraScript::ChangeDirectionalLightColor(const Color&) { Unbuilt("ThirdPersonStandardCameraScript::ChangeDirectionalLightColor"); }
void ThirdPersonStandardCameraScript::SetHeading(float) { Unbuilt("ThirdPersonStandardCameraScript::SetHeading"); }
void ThirdPersonStandardCameraScript::Describe(Fields&) { Unbuilt("ThirdPersonStandardCameraScript::Describe"); }
void ThirdPersonStandardCameraScript::OnCreate() { Unbuilt("ThirdPersonStandardCameraScript::OnCreate"); }
void ThirdPersonStandardCameraScript::Start() { Unbuilt("ThirdPersonStandardCameraScript::Start"); }
void ThirdPersonStandardCameraScript::Update() { Unbuilt("ThirdPersonStandardCameraScript::Update"); }
void ThirdPersonStandardCameraScript::LateUpdate() { Unbuilt("ThirdPersonStandardCameraScript::LateUpdate"); }
void ThirdPersonStandardCameraScript::OnDestroy() { Unbuilt("ThirdPersonStandardCameraScript::OnDestroy"); }
// Two floats come before the vector and one after it. The first two can be swapped without a
// compile error, whereas putting the vector in the wrong place will not compile.
void ThirdPersonStandardCameraScript::ZoomTo(float, float, const Vector3&, float) { Unbuilt("ThirdPersonStandardCameraScript::ZoomTo"); }
// Const and returned by value, so the pivot is worked out from the given point and the camera's
// present state without moving the camera.
auto ThirdPersonStandardCameraScript::SeatPivot(const Vector3&) const -> Vector3 { return Unbuilt<Vector3>("ThirdPersonStandardCameraScript::SeatPivot"); }
void ThirdPersonStandardCameraScript::InitDirectionalLight() { Unbuilt("ThirdPersonStandardCameraScript::InitDirectionalLight"); }
void ThirdPersonStandardCameraScript::TurnByInput() { Unbuilt("ThirdPersonStandardCameraScript::TurnByInput"); }
void ThirdPersonStandardCameraScript::LimitAngles() { Unbuilt("ThirdPersonStandardCameraScript::LimitAngles"); }
void ThirdPersonStandardCameraScript::SwingLight(float) { Unbuilt("ThirdPersonStandardCameraScript::SwingLight"); }
// Takes two points of the same type, so their order matters only to the body and is not checked.
// Unlike SeatPivot it is not const, which lets a body remember the distance from one call to the
// next.
auto ThirdPersonStandardCameraScript::DistanceAvoidingWalls(const Vector3&, const Vector3&) -> float { return Unbuilt<float>("ThirdPersonStandardCameraScript::DistanceAvoidingWalls"); }
void ThirdPersonStandardCameraScript::UpdateLightColor() { Unbuilt("ThirdPersonStandardCameraScript::UpdateLightColor"); }
void ThirdPersonStandardCameraScript::CirclePlayer() { Unbuilt("ThirdPersonStandardCameraScript::CirclePlayer"); }
auto VirtualCursorScript::GetInstance() -> Ref<VirtualCursorScript> { return Unbuilt<Ref<VirtualCursorScript>>("VirtualCursorScript::GetInstance"); }
// The string keeps the leading underscore, the only thing that separates this call from ShowCursor
// in a report. The same holds for _HideCursor and HideCursor.
void VirtualCursorScript::_ShowCursor() { Unbuilt("VirtualCursorScript::_ShowCursor"); }
void VirtualCursorScript::_HideCursor() { Unbuilt("VirtualCursorScript::_HideCursor"); }
// Does not forward to _ShowCursor. The two are independent definitions, so replacing one leaves
// callers of the other where they were.
void VirtualCursorScript::ShowCursor() { Unbuilt("VirtualCursorScript::ShowCursor"); }
void VirtualCursorScript::HideCursor() { Unbuilt("VirtualCursorScript::HideCursor"); }
void VirtualCursorScript::Describe(Fields&) { Unbuilt("VirtualCursorScript::Describe"); }
void VirtualCursorScript::OnCreate() { Unbuilt("VirtualCursorScript::OnCreate"); }
void VirtualCursorScript::Update() { Unbuilt("VirtualCursorScript::Update"); }

}  // namespace zy
