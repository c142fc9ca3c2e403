// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "engine/core/object.h"
#include "engine/math/quaternion.h"
#include "engine/math/shapes.h"
#include "engine/math/vector.h"
#include "game/frame/damage_property.h"
#include "game/frame/game_mode.h"
#include "game/weapons/assault_rifle.h"
#include "game/weapons/bow_sword.h"
#include "game/weapons/bullet_script.h"
#include "game/weapons/carrier_clips.h"
#include "game/weapons/charge_double_pistol.h"
#include "game/weapons/double_pistol.h"
#include "game/weapons/fire_line_script.h"
#include "game/weapons/fists.h"
#include "game/weapons/grenade.h"
#include "game/weapons/gun_mechanisms.h"
#include "game/weapons/laser_rifle.h"
#include "game/weapons/launcher.h"
#include "game/weapons/machine_gun.h"
#include "game/weapons/mine.h"
#include "game/weapons/nightmare_laser_script.h"
#include "game/weapons/penerate_hit_info.h"
#include "game/weapons/projectile_script.h"
#include "game/weapons/rail_gun.h"
#include "game/weapons/rocket_launchers.h"
#include "game/weapons/shotguns.h"
#include "game/weapons/sniper.h"
#include "game/weapons/sniper_fireline_script.h"
#include "game/weapons/sword.h"
#include "game/weapons/swordplay.h"
#include "game/weapons/targets.h"
#include "game/weapons/weapon.h"
#include "game/weapons/weapon_config.h"
#include "game/weapons/weapon_factory.h"
#include "game/weapons/weapon_fx.h"
#include "game/weapons/weapon_sheet.h"
#include "game/weapons/weapon_upgrade.h"

namespace zy {

// A real definition among placeholders: destroying a unique_ptr<Weapon>, the type WeaponFactory
// declares for its results, runs this destructor, so it leaves the work to the members' own
// destructors and does not go through Unbuilt. Being out of line, it has the members' destruction
// compiled here, after the includes above.
Weapon::~Weapon() = default;
// Unbuilt cannot deduce a result type from the text it is passed, so a function that returns a
// value spells its return type out as the template argument. The text repeats the function's
// qualified name, which the compiler does not check, so a rename has to change both. Giving a
// function a body elsewhere means deleting its line here, since a non-inline function may have
// just one definition in a program.
auto Weapon::sGetWeaponConfigById(int) -> WeaponConfig { return Unbuilt<WeaponConfig>("Weapon::sGetWeaponConfigById"); }
// The auto deduces nothing: the type after the arrow is the return type, so the definition matches
// a header that writes the type in front of the name. After the arrow, names are also looked up in
// the class first, which a type written in front would not get.
auto Weapon::GetAnimationName(WeaponType) -> std::string { return Unbuilt<std::string>("Weapon::GetAnimationName"); }
auto Weapon::GetMissionWeaponType(WeaponType) -> MissionWeaponType { return Unbuilt<MissionWeaponType>("Weapon::GetMissionWeaponType"); }
// BowSword has a BoothType and an AccType of its own further down, with the same signatures. A
// body written here is therefore not what a BowSword runs, unless its version calls this one by
// its qualified name.
auto Weapon::BoothType() const -> SkillsType { return Unbuilt<SkillsType>("Weapon::BoothType"); }
auto Weapon::AccType() const -> SkillsType { return Unbuilt<SkillsType>("Weapon::AccType"); }
// With nothing to return, the call names no result type. The parameter stays unnamed because the
// body does not read it, which also avoids a warning about an unused parameter; a real body has to
// name it first.
void Weapon::LoadConfig(uint8_t) { Unbuilt("Weapon::LoadConfig"); }
// Numbers convert into one another silently in C++, so arguments in the wrong order still compile
// here: an int passes for any of the floats, and a float passed as the third argument loses its
// fraction, 2.7 becoming 2. The order in the header is the only guide.
void Weapon::setParam(float, float, int, float) { Unbuilt("Weapon::setParam"); }
auto Weapon::Info() const -> std::string { return Unbuilt<std::string>("Weapon::Info"); }
// The level is a byte here and in IrregularSetLevel, while GetDamageByLevel takes an int. An int
// converted to a byte keeps only its remainder by 256, so 256 would arrive as 0 and 257 as 1; a
// range check belongs before the conversion.
void Weapon::AssignLevel(uint8_t) { Unbuilt("Weapon::AssignLevel"); }
void Weapon::IrregularSetLevel(uint8_t, const std::string&) { Unbuilt("Weapon::IrregularSetLevel"); }
void Weapon::SetBuyVer(const std::vector<std::string>&) { Unbuilt("Weapon::SetBuyVer"); }
auto Weapon::EquippedUnlockPatch() -> bool { return Unbuilt<bool>("Weapon::EquippedUnlockPatch"); }
void Weapon::Upgrade() { Unbuilt("Weapon::Upgrade"); }
void Weapon::UpgradeByPlan(int) { Unbuilt("Weapon::UpgradeByPlan"); }
void Weapon::UpgradeForTrial() { Unbuilt("Weapon::UpgradeForTrial"); }
void Weapon::ChangeToTrialWeapon() { Unbuilt("Weapon::ChangeToTrialWeapon"); }
void Weapon::ReturnFromTrialWeapon() { Unbuilt("Weapon::ReturnFromTrialWeapon"); }
void Weapon::ReturnFromTrialBuyWeapon() { Unbuilt("Weapon::ReturnFromTrialBuyWeapon"); }
auto Weapon::SimpleDamage() const -> float { return Unbuilt<float>("Weapon::SimpleDamage"); }
auto Weapon::GetDamageByLevel(int) const -> float { return Unbuilt<float>("Weapon::GetDamageByLevel"); }
auto Weapon::GetNextLevelDamage() const -> float { return Unbuilt<float>("Weapon::GetNextLevelDamage"); }
void Weapon::DamageBoothByArmor() { Unbuilt("Weapon::DamageBoothByArmor"); }
auto Weapon::GetFinalDamageInUI(const PlayerSkill&) const -> float { return Unbuilt<float>("Weapon::GetFinalDamageInUI"); }
// Both overloads pass the same text to Unbuilt, so that text alone does not tell which of them was
// called. The choice is made at compile time by the type of the skills, PlayerSkill or
// TempPlayerSkill, and a change to one body does not reach the other.
auto Weapon::GetFinalDamageInUI(const TempPlayerSkill&) const -> float { return Unbuilt<float>("Weapon::GetFinalDamageInUI"); }
auto Weapon::Dps() const -> float { return Unbuilt<float>("Weapon::Dps"); }
void Weapon::SetDps(float) { Unbuilt("Weapon::SetDps"); }
auto Weapon::GetAccBuff() const -> float { return Unbuilt<float>("Weapon::GetAccBuff"); }
auto Weapon::GetBombRange() const -> float { return Unbuilt<float>("Weapon::GetBombRange"); }
auto Weapon::Price() const -> int { return Unbuilt<int>("Weapon::Price"); }
auto Weapon::Mithril() const -> int { return Unbuilt<int>("Weapon::Mithril"); }
auto Weapon::GetDamageUpgradePrice() const -> int { return Unbuilt<int>("Weapon::GetDamageUpgradePrice"); }
auto Weapon::GetDamageUpgradePrice(int) const -> int { return Unbuilt<int>("Weapon::GetDamageUpgradePrice"); }
// Both parameters are plain ints, so nothing in the types catches a swapped pair.
// GetDamageUpgradePrice above has a version without an argument and one with an int, so there the
// number of arguments alone decides which is called.
auto Weapon::GetUpgradePriceToLevel(int, int) const -> int { return Unbuilt<int>("Weapon::GetUpgradePriceToLevel"); }
void Weapon::GetBullet() { Unbuilt("Weapon::GetBullet"); }
void Weapon::MaxBullet() { Unbuilt("Weapon::MaxBullet"); }
// The count is signed, so the type lets a negative number through as readily as a positive one; a
// body has to settle what that means and keep the total in range.
void Weapon::AddBullets(int) { Unbuilt("Weapon::AddBullets"); }
// AssaultRifle, BowSword, DoublePistol, ChargeDoublePistol, Fist, LaserRifle, MachineGun, RailGun,
// SplitRPG, PelletGun, LaserShotGun and Sword define an Init with this same parameter. Setup
// written here reaches those classes only where their version calls Weapon::Init explicitly.
void Weapon::Init(Player&) { Unbuilt("Weapon::Init"); }
void Weapon::InitInBossStage() { Unbuilt("Weapon::InitInBossStage"); }
auto Weapon::IsHeldByLocalPlayer() const -> bool { return Unbuilt<bool>("Weapon::IsHeldByLocalPlayer"); }
void Weapon::CreateGun() { Unbuilt("Weapon::CreateGun"); }
void Weapon::CreateGunForUI() { Unbuilt("Weapon::CreateGunForUI"); }
auto Weapon::GetPrefabLevel() const -> std::string { return Unbuilt<std::string>("Weapon::GetPrefabLevel"); }
auto Weapon::GetGunFire() const -> Ref<Object> { return Unbuilt<Ref<Object>>("Weapon::GetGunFire"); }
// Unlike the version without an argument, this one is not const, so it cannot be called through a
// const Weapon. Its argument is a reference, which cannot stand for none: a caller that holds a
// Ref has to test it first.
auto Weapon::GetGunFire(Object&) -> Ref<Object> { return Unbuilt<Ref<Object>>("Weapon::GetGunFire"); }
void Weapon::GetRenderers() { Unbuilt("Weapon::GetRenderers"); }
void Weapon::GunOn() { Unbuilt("Weapon::GunOn"); }
void Weapon::GunOff() { Unbuilt("Weapon::GunOff"); }
void Weapon::EnableGunObject(bool) { Unbuilt("Weapon::EnableGunObject"); }
void Weapon::SetWeaponShootSpeed() { Unbuilt("Weapon::SetWeaponShootSpeed"); }
void Weapon::PlayIdleAnimGunOn() { Unbuilt("Weapon::PlayIdleAnimGunOn"); }
void Weapon::UpdateIdleState(float) { Unbuilt("Weapon::UpdateIdleState"); }
void Weapon::UpdateAttackState(float) { Unbuilt("Weapon::UpdateAttackState"); }
void Weapon::IdleZoom(float) { Unbuilt("Weapon::IdleZoom"); }
void Weapon::AttackZoom(float) { Unbuilt("Weapon::AttackZoom"); }
// Being const, this can answer whether the wait is over but cannot note a new attack in an
// ordinary member; a separate call such as SetLastAttackTime has to do that. RailGun has its own
// CoolDown, so a change to the rule here does not carry over to it.
auto Weapon::CoolDown() const -> bool { return Unbuilt<bool>("Weapon::CoolDown"); }
void Weapon::SetLastAttackTime(float) { Unbuilt("Weapon::SetLastAttackTime"); }
void Weapon::CreateTrajectory() { Unbuilt("Weapon::CreateTrajectory"); }
// The record is returned by value, so each caller gets one of its own to alter. ShootRay and
// BulletScript::DamageDetect take a record by non-const reference, to which a temporary does not
// bind, so the result has to be stored in a variable before it is passed to them.
auto Weapon::CreateDamageProperty() const -> DamageProperty { return Unbuilt<DamageProperty>("Weapon::CreateDamageProperty"); }
// The second parameter is a non-const reference, so the function can hand a point back through it
// besides the ray it returns. The caller has to supply a variable of its own and should expect its
// old value to be overwritten.
auto Weapon::GetWeaponRay(Object&, Vector3&) -> Ray { return Unbuilt<Ray>("Weapon::GetWeaponRay"); }
auto Weapon::GetShotGunRay(Object&) const -> Ray { return Unbuilt<Ray>("Weapon::GetShotGunRay"); }
void Weapon::PlayBlankShootSound() { Unbuilt("Weapon::PlayBlankShootSound"); }
void Weapon::BindToCarrier(Player&) { Unbuilt("Weapon::BindToCarrier"); }
// The const covers only the weapon's own members. The object comes in as a non-const reference, so
// it may still be changed, moved or given a new parent by a const function.
void Weapon::PutInHand(Object&, const char*) const { Unbuilt("Weapon::PutInHand"); }
auto Weapon::CreatePivot(Object&) const -> Ref<Object> { return Unbuilt<Ref<Object>>("Weapon::CreatePivot"); }
void Weapon::ShowModel(bool) { Unbuilt("Weapon::ShowModel"); }
auto Weapon::ModelPath(const std::string&) const -> std::string { return Unbuilt<std::string>("Weapon::ModelPath"); }
// The damage record is taken by value, so changes made to it here stay with this shot. ShootRay
// below takes it by reference, so whatever one ray writes into the record is still there for the
// caller, and for the next ray if the same record is used again.
auto Weapon::ShootAlongAim(Object&, DamageProperty, EffectPoolType, Weapon::Rays) -> Vector3 { return Unbuilt<Vector3>("Weapon::ShootAlongAim"); }
void Weapon::ShootRay(const Ray&, DamageProperty&, EffectPoolType, Weapon::Rays) const { Unbuilt("Weapon::ShootRay"); }
// ProjectileScript has a Launch with the same parameters and result. Inside a member of Weapon the
// bare name finds this one, so the other has to be called as ProjectileScript::Launch. The two
// vectors are of one type, so swapping them compiles.
auto Weapon::Launch(EffectPoolType, const Vector3&, const Vector3&) -> Ref<ProjectileScript> { return Unbuilt<Ref<ProjectileScript>>("Weapon::Launch"); }
void Weapon::AnnounceProjectile(const Vector3&, const Vector3&) const { Unbuilt("Weapon::AnnounceProjectile"); }
auto Weapon::CarrierAim() const -> Vector3 { return Unbuilt<Vector3>("Weapon::CarrierAim"); }
auto Weapon::CreateSkillDamageProperty() const -> DamageProperty { return Unbuilt<DamageProperty>("Weapon::CreateSkillDamageProperty"); }
auto Weapon::DamageTypeBuff() const -> float { return Unbuilt<float>("Weapon::DamageTypeBuff"); }
void Weapon::AttackOrShow() { Unbuilt("Weapon::AttackOrShow"); }
void Weapon::MarkAttack() { Unbuilt("Weapon::MarkAttack"); }
auto Weapon::IsFireHeld() const -> bool { return Unbuilt<bool>("Weapon::IsFireHeld"); }
void Weapon::UpgradeRecordedAs(const std::string&) { Unbuilt("Weapon::UpgradeRecordedAs"); }
auto Weapon::AimedDirection(Vector2) const -> Vector3 { return Unbuilt<Vector3>("Weapon::AimedDirection"); }
auto Weapon::UpgradeDamage(int) const -> float { return Unbuilt<float>("Weapon::UpgradeDamage"); }
auto Weapon::OfferPrice(int) const -> int { return Unbuilt<int>("Weapon::OfferPrice"); }
void AssaultRifle::Init(Player&) { Unbuilt("AssaultRifle::Init"); }
void AssaultRifle::Attack(float) { Unbuilt("AssaultRifle::Attack"); }
void AssaultRifle::CreateTrajectory() { Unbuilt("AssaultRifle::CreateTrajectory"); }
void AssaultRifle::StopFire() { Unbuilt("AssaultRifle::StopFire"); }
void AssaultRifle::PlayIdleAnim() { Unbuilt("AssaultRifle::PlayIdleAnim"); }
void AssaultRifle::PlaySound() { Unbuilt("AssaultRifle::PlaySound"); }
void AssaultRifle::StopSound() { Unbuilt("AssaultRifle::StopSound"); }
// The two kinds of parameter make different promises. An Object& is an object that exists, while a
// Ref<Object> can be none, so a body has to test the second argument before using it. The UIInit
// functions of the other weapons in this file share this signature.
void AssaultRifle::UIInit(Object&, Ref<Object>) { Unbuilt("AssaultRifle::UIInit"); }
void AssaultRifle::CreateTrajectoryUI(Object&, Object&, Ref<Object>) { Unbuilt("AssaultRifle::CreateTrajectoryUI"); }
void AssaultRifle::StopSoundForUI(Object&) { Unbuilt("AssaultRifle::StopSoundForUI"); }
auto AssaultRifle::GetBulletEffectPoolType() const -> EffectPoolType { return Unbuilt<EffectPoolType>("AssaultRifle::GetBulletEffectPoolType"); }
auto AssaultRifle::GetShootMark() const -> EffectPoolType { return Unbuilt<EffectPoolType>("AssaultRifle::GetShootMark"); }
// The result is a bare pointer to characters and owns nothing, so the text has to outlive the
// call. A string literal does; the c_str() of a string local to the function would dangle on
// return. The same holds for FireSound, here and in MachineGun.
auto AssaultRifle::GetGunFireString() const -> const char* { return Unbuilt<const char*>("AssaultRifle::GetGunFireString"); }
auto AssaultRifle::GetBulletSpeed() const -> float { return Unbuilt<float>("AssaultRifle::GetBulletSpeed"); }
auto AssaultRifle::FireSound() const -> const char* { return Unbuilt<const char*>("AssaultRifle::FireSound"); }
void AssaultRifle::ShowShot(const Vector3&, float) { Unbuilt("AssaultRifle::ShowShot"); }
void Swordplay::Prepare() { Unbuilt("Swordplay::Prepare"); }
void Swordplay::FindTrail(Object&) { Unbuilt("Swordplay::FindTrail"); }
// mTrail starts out as none and, by the header, only capable devices draw the trail. A body for
// StartTrail, RestartTrail or StopTrail therefore has to cope with there being no trail at all.
void Swordplay::StartTrail() { Unbuilt("Swordplay::StartTrail"); }
void Swordplay::RestartTrail() { Unbuilt("Swordplay::RestartTrail"); }
void Swordplay::StopTrail() { Unbuilt("Swordplay::StopTrail"); }
// Nothing is returned, so the swing chosen here has to reach Step through the object's state. The
// header keeps the clip's name in mCurrentAttackAnimation and the kind of the last swing in
// mLastAnimIsNormalAttack, which must agree with each other.
void Swordplay::StartSwing(bool) { Unbuilt("Swordplay::StartSwing"); }
void Swordplay::Recover() { Unbuilt("Swordplay::Recover"); }
void Swordplay::FinishWhenReleased() { Unbuilt("Swordplay::FinishWhenReleased"); }
// The header gives the moments as shares of the clip. The spin's cuts lie at 9/47 and 26/47, about
// 0.19 and 0.55, and its sounds at 2/47 and 18/47, about 0.04 and 0.38, so each sound comes before
// its cut. The normal swing has both at 0.25 and 0.5. One long frame can pass several moments:
// going from 0.2 to 0.6 of the normal swing crosses both cuts, so comparing with the current time
// alone would not do.
void Swordplay::Step() { Unbuilt("Swordplay::Step"); }
auto Swordplay::Cut::Reaches(const Vector3&, float) const -> bool { return Unbuilt<bool>("Swordplay::Cut::Reaches"); }
// swordplay.h only forward-declares Vector3, which is enough to declare a function that returns
// one by value. Defining it needs the complete type, so the include of the vector header above
// cannot be dropped.
auto Swordplay::OffsetOf(const Vector3&) const -> Vector3 { return Unbuilt<Vector3>("Swordplay::OffsetOf"); }
// The factor is not a multiplier of damage, unlike the MeleeAttackDamageFactor constants. By the
// header it is a byte from the Style that tells the server which cut landed: normalFactor for the
// normal swing, or one of the two spinFactors. HitPlayers and HitShields take it too, HitEnemies
// and HitDestructibles do not.
void Swordplay::CheckHit(const Swordplay::Cut&, uint8_t) { Unbuilt("Swordplay::CheckHit"); }
void Swordplay::HitEnemies(const Swordplay::Cut&) { Unbuilt("Swordplay::HitEnemies"); }
void Swordplay::HitDestructibles(const Swordplay::Cut&) { Unbuilt("Swordplay::HitDestructibles"); }
void Swordplay::HitPlayers(const Swordplay::Cut&, uint8_t) { Unbuilt("Swordplay::HitPlayers"); }
void Swordplay::HitShields(const Swordplay::Cut&, uint8_t) { Unbuilt("Swordplay::HitShields"); }
auto BowSword::GetAnimationSuffix() const -> std::string { return Unbuilt<std::string>("BowSword::GetAnimationSuffix"); }
auto BowSword::GetDamageType() const -> PlayerDamageType { return Unbuilt<PlayerDamageType>("BowSword::GetDamageType"); }
auto BowSword::BoothType() const -> SkillsType { return Unbuilt<SkillsType>("BowSword::BoothType"); }
auto BowSword::AccType() const -> SkillsType { return Unbuilt<SkillsType>("BowSword::AccType"); }
auto BowSword::AttackFrequency() const -> float { return Unbuilt<float>("BowSword::AttackFrequency"); }
void BowSword::Init(Player&) { Unbuilt("BowSword::Init"); }
void BowSword::CreateGun() { Unbuilt("BowSword::CreateGun"); }
void BowSword::GunOn() { Unbuilt("BowSword::GunOn"); }
void BowSword::GunOff() { Unbuilt("BowSword::GunOff"); }
void BowSword::EnableGunObject(bool) { Unbuilt("BowSword::EnableGunObject"); }
void BowSword::AttackZoom(float) { Unbuilt("BowSword::AttackZoom"); }
void BowSword::StartIdleState() { Unbuilt("BowSword::StartIdleState"); }
void BowSword::StartAttackState() { Unbuilt("BowSword::StartAttackState"); }
void BowSword::UpdateAttackState(float) { Unbuilt("BowSword::UpdateAttackState"); }
void BowSword::Loop(float) { Unbuilt("BowSword::Loop"); }
void BowSword::Attack(float) { Unbuilt("BowSword::Attack"); }
void BowSword::UIInit(Object&, Ref<Object>) { Unbuilt("BowSword::UIInit"); }
void BowSword::CreateTrajectoryUI(Object&, Object&, Ref<Object>) { Unbuilt("BowSword::CreateTrajectoryUI"); }
void BowSword::UIShowTail() { Unbuilt("BowSword::UIShowTail"); }
void BowSword::ChangeToBow() { Unbuilt("BowSword::ChangeToBow"); }
void BowSword::ChangeToSword() { Unbuilt("BowSword::ChangeToSword"); }
// ChangeToBow and ChangeToSword each have their form in the name, while this takes it as a value,
// so one call can serve a form known only at run time. AnnounceForm is const and so cannot be the
// place where an ordinary member records the change.
void BowSword::TakeForm(BowSword::EInnerState) { Unbuilt("BowSword::TakeForm"); }
void BowSword::AnnounceForm() const { Unbuilt("BowSword::AnnounceForm"); }
void BowSword::Fire(Object&) { Unbuilt("BowSword::Fire"); }
// This is not const, so asking may change the object. A caller should ask once per hit and keep
// the answer, not count on a second call giving the same one.
auto PenerateHitInfo::CouldHit() -> bool { return Unbuilt<bool>("PenerateHitInfo::CouldHit"); }
auto BulletScript::CreateBullet(BulletType, Ref<GameUnit>) -> Ref<BulletScript> { return Unbuilt<Ref<BulletScript>>("BulletScript::CreateBullet"); }
// Colliders and points come as two separate lists, and nothing in their types keeps them equally
// long. A body that walks both with one index has to bound it by the shorter, and allow for both
// being empty.
void BulletScript::DamageDetect(DamageProperty&, const std::vector<Ref<Collider>>&, const std::vector<Vector3>&, int, Ref<ObjectPool>, float, float, float) { Unbuilt("BulletScript::DamageDetect"); }
auto BulletRay::For(Ref<GameUnit>) -> Ref<BulletRay> { return Unbuilt<Ref<BulletRay>>("BulletRay::For"); }
// Rays come in here where DamageDetect is given colliders and points. The arguments after the pool
// are three floats and a bool; a float passed as the bool turns true for anything but zero, so a
// call with one argument out of place can still compile.
void BulletRay::ShootDetect(DamageProperty&, const std::vector<Ray>&, int, Ref<ObjectPool>, float, float, float, bool) { Unbuilt("BulletRay::ShootDetect"); }
auto BulletProjectile::For(Ref<GameUnit>) -> Ref<BulletProjectile> { return Unbuilt<Ref<BulletProjectile>>("BulletProjectile::For"); }
// The hit set is a non-const reference, so it belongs to the caller and outlasts the call. What
// one call enters in it is still there for the next, which a set made inside the function could
// not offer; a caller that wants a fresh start has to pass an empty one.
void BulletProjectile::ExplosionDetect(DamageProperty&, Ref<Collider>, bool, int, PenerateHitSet&, const Vector3&, float, bool, bool) { Unbuilt("BulletProjectile::ExplosionDetect"); }
void BulletProjectile::Explode(DamageProperty&, const Vector3&, float, bool) { Unbuilt("BulletProjectile::Explode"); }
auto CarrierClips::Stand(const std::string&) const -> std::string { return Unbuilt<std::string>("CarrierClips::Stand"); }
auto CarrierClips::Fly(const std::string&) const -> std::string { return Unbuilt<std::string>("CarrierClips::Fly"); }
auto CarrierClips::Clip(const std::string&) const -> std::string { return Unbuilt<std::string>("CarrierClips::Clip"); }
auto CarrierClips::AttackClip() const -> std::string { return Unbuilt<std::string>("CarrierClips::AttackClip"); }
auto CarrierClips::FlightLegs() const -> std::string { return Unbuilt<std::string>("CarrierClips::FlightLegs"); }
// From Loop down to Recover these functions are const and return nothing, so what they do has to
// happen to something the object refers to, not to its ordinary members. A const CarrierClips can
// therefore still change what its carrier plays.
void CarrierClips::Loop(const std::string&) const { Unbuilt("CarrierClips::Loop"); }
void CarrierClips::LoopOnAllLayers(const std::string&) const { Unbuilt("CarrierClips::LoopOnAllLayers"); }
void CarrierClips::Pose() const { Unbuilt("CarrierClips::Pose"); }
void CarrierClips::PoseOnAllLayers() const { Unbuilt("CarrierClips::PoseOnAllLayers"); }
void CarrierClips::Rest() const { Unbuilt("CarrierClips::Rest"); }
void CarrierClips::Strike(const std::string&, WrapMode) const { Unbuilt("CarrierClips::Strike"); }
void CarrierClips::FireFromTheHip() const { Unbuilt("CarrierClips::FireFromTheHip"); }
void CarrierClips::Recover(const std::string&) const { Unbuilt("CarrierClips::Recover"); }
auto CarrierClips::IsStillAttacking(const std::string&) const -> bool { return Unbuilt<bool>("CarrierClips::IsStillAttacking"); }
// A call without an argument comes here, and one with a clip name goes to the version above. An
// empty string is still an argument, so it selects the version above and does not mean the same as
// leaving it out.
auto CarrierClips::IsStillAttacking() const -> bool { return Unbuilt<bool>("CarrierClips::IsStillAttacking"); }
auto CarrierClips::PoseClip() const -> std::string { return Unbuilt<std::string>("CarrierClips::PoseClip"); }
void DoublePistol::Init(Player&) { Unbuilt("DoublePistol::Init"); }
void DoublePistol::CreateGun() { Unbuilt("DoublePistol::CreateGun"); }
void DoublePistol::GetRenderers() { Unbuilt("DoublePistol::GetRenderers"); }
void DoublePistol::EnableGunObject(bool) { Unbuilt("DoublePistol::EnableGunObject"); }
void DoublePistol::GunOn() { Unbuilt("DoublePistol::GunOn"); }
void DoublePistol::Attack(float) { Unbuilt("DoublePistol::Attack"); }
void DoublePistol::CreateTrajectory() { Unbuilt("DoublePistol::CreateTrajectory"); }
void DoublePistol::StopFire() { Unbuilt("DoublePistol::StopFire"); }
void DoublePistol::PlayIdleAnim() { Unbuilt("DoublePistol::PlayIdleAnim"); }
void DoublePistol::PlaySound() { Unbuilt("DoublePistol::PlaySound"); }
void DoublePistol::UIInit(Object&, Ref<Object>) { Unbuilt("DoublePistol::UIInit"); }
void DoublePistol::CreateTrajectoryUI(Object&, Object&, Ref<Object>) { Unbuilt("DoublePistol::CreateTrajectoryUI"); }
void DoublePistol::DrawShot(bool, const Vector3&) { Unbuilt("DoublePistol::DrawShot"); }
// The result is a reference, so there is no way to answer that a muzzle does not exist: the one
// the bool selects must have been found before the call. The function is const, yet the object it
// hands out can be changed.
auto DoublePistol::Muzzle(bool) const -> Object& { return Unbuilt<Object&>("DoublePistol::Muzzle"); }
void DoublePistol::FindMuzzles(Object&, Object&) { Unbuilt("DoublePistol::FindMuzzles"); }
void DoublePistol::ShowFlashes(bool) { Unbuilt("DoublePistol::ShowFlashes"); }
// The pistol is passed by reference and not as a Ref. If the script stores that reference for its
// later updates, the pistol has to outlive the beam, or the beam has to be ended first.
void NightmareLaserScript::Init(ChargeDoublePistol&, Object&, float) { Unbuilt("NightmareLaserScript::Init"); }
void NightmareLaserScript::resetTime() { Unbuilt("NightmareLaserScript::resetTime"); }
void NightmareLaserScript::Describe(Fields&) { Unbuilt("NightmareLaserScript::Describe"); }
void NightmareLaserScript::LateUpdate() { Unbuilt("NightmareLaserScript::LateUpdate"); }
auto NightmareLaserScript::HasRunOut() const -> bool { return Unbuilt<bool>("NightmareLaserScript::HasRunOut"); }
auto NightmareLaserScript::StartPoint() const -> Vector3 { return Unbuilt<Vector3>("NightmareLaserScript::StartPoint"); }
auto NightmareLaserScript::EndPoint(const Vector3&) const -> Vector3 { return Unbuilt<Vector3>("NightmareLaserScript::EndPoint"); }
// A float has no value for none, so a beam that meets nothing needs an agreed number, such as its
// full range. Whoever passes the result on to SetLength relies on that choice.
auto NightmareLaserScript::DistanceToFirstHit(const Vector3&, const Vector3&) -> float { return Unbuilt<float>("NightmareLaserScript::DistanceToFirstHit"); }
void NightmareLaserScript::SetLength(float) { Unbuilt("NightmareLaserScript::SetLength"); }
auto ChargeDoublePistol::GetTrajectoryEffect() const -> EffectPoolType { return Unbuilt<EffectPoolType>("ChargeDoublePistol::GetTrajectoryEffect"); }
auto ChargeDoublePistol::GetShootMark() const -> EffectPoolType { return Unbuilt<EffectPoolType>("ChargeDoublePistol::GetShootMark"); }
void ChargeDoublePistol::Init(Player&) { Unbuilt("ChargeDoublePistol::Init"); }
void ChargeDoublePistol::GunOn() { Unbuilt("ChargeDoublePistol::GunOn"); }
void ChargeDoublePistol::GunOff() { Unbuilt("ChargeDoublePistol::GunOff"); }
void ChargeDoublePistol::ClearEffect() { Unbuilt("ChargeDoublePistol::ClearEffect"); }
void ChargeDoublePistol::DoLogic() { Unbuilt("ChargeDoublePistol::DoLogic"); }
void ChargeDoublePistol::PlaySound() { Unbuilt("ChargeDoublePistol::PlaySound"); }
void ChargeDoublePistol::UIInit(Object&, Ref<Object>) { Unbuilt("ChargeDoublePistol::UIInit"); }
void ChargeDoublePistol::CreateTrajectoryUI(Object&, Object&, Ref<Object>) { Unbuilt("ChargeDoublePistol::CreateTrajectoryUI"); }
auto ChargeDoublePistol::isAttacking() const -> bool { return Unbuilt<bool>("ChargeDoublePistol::isAttacking"); }
void ChargeDoublePistol::AddStack() { Unbuilt("ChargeDoublePistol::AddStack"); }
void ChargeDoublePistol::AttackTarget(Ref<GameUnit>, const Vector3&) { Unbuilt("ChargeDoublePistol::AttackTarget"); }
void ChargeDoublePistol::setInfo(uint8_t, bool) { Unbuilt("ChargeDoublePistol::setInfo"); }
void ChargeDoublePistol::PlayVfxFromServer(uint8_t, bool, int, int) { Unbuilt("ChargeDoublePistol::PlayVfxFromServer"); }
void ChargeDoublePistol::DrawShot(bool, const Vector3&) { Unbuilt("ChargeDoublePistol::DrawShot"); }
void ChargeDoublePistol::FindParts() { Unbuilt("ChargeDoublePistol::FindParts"); }
// Unlike Muzzle, this returns a Ref, so an index with no model behind it can be answered with
// none. Callers have to test the result before they use it.
auto ChargeDoublePistol::Model(int) const -> Ref<Object> { return Unbuilt<Ref<Object>>("ChargeDoublePistol::Model"); }
void ChargeDoublePistol::updateEffect() { Unbuilt("ChargeDoublePistol::updateEffect"); }
void ChargeDoublePistol::HideSlices() { Unbuilt("ChargeDoublePistol::HideSlices"); }
void ChargeDoublePistol::PowerOn() { Unbuilt("ChargeDoublePistol::PowerOn"); }
void ChargeDoublePistol::PowerOnFromSever(uint8_t) { Unbuilt("ChargeDoublePistol::PowerOnFromSever"); }
void ChargeDoublePistol::PowerAttack() { Unbuilt("ChargeDoublePistol::PowerAttack"); }
void ChargeDoublePistol::PowerOff() { Unbuilt("ChargeDoublePistol::PowerOff"); }
void ChargeDoublePistol::MovePowerEffect(int, float) { Unbuilt("ChargeDoublePistol::MovePowerEffect"); }
void ChargeDoublePistol::SetCharge(int) { Unbuilt("ChargeDoublePistol::SetCharge"); }
auto ChargeDoublePistol::IsEffectAttackCoolDown() const -> bool { return Unbuilt<bool>("ChargeDoublePistol::IsEffectAttackCoolDown"); }
void ChargeDoublePistol::EffectAttack(Ref<GameUnit>) { Unbuilt("ChargeDoublePistol::EffectAttack"); }
// The list is returned by value, so the caller walks a copy of its own. A hit that kills a unit
// and changes the world's lists on the way does not invalidate the loop. An empty list is the
// plain answer when nobody is in reach.
auto ChargeDoublePistol::ChainCandidates(Ref<GameUnit>, const Vector3&) const -> std::vector<Ref<GameUnit>> { return Unbuilt<std::vector<Ref<GameUnit>>>("ChargeDoublePistol::ChainCandidates"); }
// The target is a reference here and in AimBeam, while AttackTarget and EffectAttack take a Ref
// that can be none. The test for a lost target therefore has to be made before the call and cannot
// be left to this function.
void ChargeDoublePistol::HitWithBeam(GameUnit&) { Unbuilt("ChargeDoublePistol::HitWithBeam"); }
// The beam is passed as a reference to the caller's Ref, so a body can fill it when it is none or
// put another beam in its place, and the caller keeps the new one. Taken by value, the Ref would
// lose a newly made beam on return.
auto ChargeDoublePistol::ShowBeam(Ref<NightmareLaserScript>&, Object&, const Vector3&, float) -> bool { return Unbuilt<bool>("ChargeDoublePistol::ShowBeam"); }
auto ChargeDoublePistol::AimBeam(Ref<NightmareLaserScript>&, ChargeDoublePistol::BeamType, Object&, GameUnit&) -> bool { return Unbuilt<bool>("ChargeDoublePistol::AimBeam"); }
auto FireLineScript::Fire(EffectPoolType, const Vector3&, const Vector3&) -> Ref<FireLineScript> { return Unbuilt<Ref<FireLineScript>>("FireLineScript::Fire"); }
// The two versions of Fire differ only in the last float. Giving that float a default value would
// make a call with three arguments fit both equally well, and the compiler would reject it as
// ambiguous.
auto FireLineScript::Fire(EffectPoolType, const Vector3&, const Vector3&, float) -> Ref<FireLineScript> { return Unbuilt<Ref<FireLineScript>>("FireLineScript::Fire"); }
void FireLineScript::Describe(Fields&) { Unbuilt("FireLineScript::Describe"); }
void FireLineScript::Start() { Unbuilt("FireLineScript::Start"); }
void FireLineScript::Update() { Unbuilt("FireLineScript::Update"); }
void Launcher::IdleZoom(float) { Unbuilt("Launcher::IdleZoom"); }
void Launcher::AttackZoom(float) { Unbuilt("Launcher::AttackZoom"); }
auto Launcher::ShotDirection() -> Vector3 { return Unbuilt<Vector3>("Launcher::ShotDirection"); }
// The result is a Ref, so a launch that yields no projectile can return none; code that goes on to
// set up the rocket has to check for that first.
auto Launcher::Fire(EffectPoolType) -> Ref<ProjectileScript> { return Unbuilt<Ref<ProjectileScript>>("Launcher::Fire"); }
void Fist::Init(Player&) { Unbuilt("Fist::Init"); }
void Fist::Attack(float) { Unbuilt("Fist::Attack"); }
void Fist::PlayIdleAnim() { Unbuilt("Fist::PlayIdleAnim"); }
void Fist::UIInit(Object&, Ref<Object>) { Unbuilt("Fist::UIInit"); }
void Fist::CreateTrajectoryUI(Object&, Object&, Ref<Object>) { Unbuilt("Fist::CreateTrajectoryUI"); }
void Fist::Throw() { Unbuilt("Fist::Throw"); }
// MythFist has its own Throw with the same signature as Fist's, so a change to one leaves the
// other as it was unless one calls the other.
void MythFist::Throw() { Unbuilt("MythFist::Throw"); }
auto MythFist::RunningBonus() const -> float { return Unbuilt<float>("MythFist::RunningBonus"); }
void QuadrupleFist::LoadConfig(uint8_t) { Unbuilt("QuadrupleFist::LoadConfig"); }
void QuadrupleFist::GunOn() { Unbuilt("QuadrupleFist::GunOn"); }
void QuadrupleFist::Attack(float) { Unbuilt("QuadrupleFist::Attack"); }
void QuadrupleFist::Loop(float) { Unbuilt("QuadrupleFist::Loop"); }
void GrenadePhysicsScript::Describe(Fields&) { Unbuilt("GrenadePhysicsScript::Describe"); }
void GrenadePhysicsScript::Start() { Unbuilt("GrenadePhysicsScript::Start"); }
void GrenadePhysicsScript::Update() { Unbuilt("GrenadePhysicsScript::Update"); }
void GrenadeShotScript::Describe(Fields&) { Unbuilt("GrenadeShotScript::Describe"); }
void GrenadeShotScript::Update() { Unbuilt("GrenadeShotScript::Update"); }
void GrenadeShotScript::OnTriggerEnter(Collider&) { Unbuilt("GrenadeShotScript::OnTriggerEnter"); }
void GrenadeShotScript::Explode() { Unbuilt("GrenadeShotScript::Explode"); }
void WeaponAnimationScript::Describe(Fields&) { Unbuilt("WeaponAnimationScript::Describe"); }
void WeaponAnimationScript::Start() { Unbuilt("WeaponAnimationScript::Start"); }
void WeaponAnimationScript::Update() { Unbuilt("WeaponAnimationScript::Update"); }
void WeaponAnimationScript::SetOpen(bool) { Unbuilt("WeaponAnimationScript::SetOpen"); }
void AdvancedShotgunAnimationScript::Start() { Unbuilt("AdvancedShotgunAnimationScript::Start"); }
void AdvancedShotgunAnimationScript::Update() { Unbuilt("AdvancedShotgunAnimationScript::Update"); }
void LaserRifle::Init(Player&) { Unbuilt("LaserRifle::Init"); }
void LaserRifle::Attack(float) { Unbuilt("LaserRifle::Attack"); }
void LaserRifle::CreateTrajectory() { Unbuilt("LaserRifle::CreateTrajectory"); }
void LaserRifle::StopFire() { Unbuilt("LaserRifle::StopFire"); }
void LaserRifle::PlayIdleAnim() { Unbuilt("LaserRifle::PlayIdleAnim"); }
void LaserRifle::PlaySound() { Unbuilt("LaserRifle::PlaySound"); }
void LaserRifle::UIInit(Object&, Ref<Object>) { Unbuilt("LaserRifle::UIInit"); }
void LaserRifle::CreateTrajectoryUI(Object&, Object&, Ref<Object>) { Unbuilt("LaserRifle::CreateTrajectoryUI"); }
auto LaserRifle::GetTrajectoryEffect() const -> EffectPoolType { return Unbuilt<EffectPoolType>("LaserRifle::GetTrajectoryEffect"); }
auto LaserRifle::GetShootMark() const -> EffectPoolType { return Unbuilt<EffectPoolType>("LaserRifle::GetShootMark"); }
auto LaserRifle::GetBulletSpeed() const -> float { return Unbuilt<float>("LaserRifle::GetBulletSpeed"); }
void LaserRifle::AttachGlow() { Unbuilt("LaserRifle::AttachGlow"); }
// AssaultRifle, PelletGun and Sniper have a ShowShot too, but with other parameters. Functions
// whose parameters differ do not override one another, so each of these is called only by code
// that knows its class.
void LaserRifle::ShowShot(const Vector3&) { Unbuilt("LaserRifle::ShowShot"); }
void MachineGun::Init(Player&) { Unbuilt("MachineGun::Init"); }
void MachineGun::GunOn() { Unbuilt("MachineGun::GunOn"); }
void MachineGun::UpdateAttackState(float) { Unbuilt("MachineGun::UpdateAttackState"); }
// The signature repeats that of Weapon::CreateDamageProperty, const included. Dropping the const
// on either side would make them two separate functions, and code that calls through a Weapon
// would then no longer reach this one.
auto MachineGun::CreateDamageProperty() const -> DamageProperty { return Unbuilt<DamageProperty>("MachineGun::CreateDamageProperty"); }
void MachineGun::UIInit(Object&, Ref<Object>) { Unbuilt("MachineGun::UIInit"); }
void MachineGun::CreateTrajectoryUI(Object&, Object&, Ref<Object>) { Unbuilt("MachineGun::CreateTrajectoryUI"); }
// The target is a Ref, so none can be passed to say that there is no target any more; a body has
// to accept that as well as a real unit.
void MachineGun::SetHitTarget(Ref<GameUnit>) { Unbuilt("MachineGun::SetHitTarget"); }
auto MachineGun::FireSound() const -> const char* { return Unbuilt<const char*>("MachineGun::FireSound"); }
void MachineGun::FindBarrels(Object&) { Unbuilt("MachineGun::FindBarrels"); }
void MachineGun::SwitchBarrel() { Unbuilt("MachineGun::SwitchBarrel"); }
void Mine::Init() { Unbuilt("Mine::Init"); }
void Mine::CreateProjectile() { Unbuilt("Mine::CreateProjectile"); }
void Mine::Describe(Fields&) { Unbuilt("Mine::Describe"); }
void Mine::Update() { Unbuilt("Mine::Update"); }
void Mine::OnTriggerStay(Collider&) { Unbuilt("Mine::OnTriggerStay"); }
void Mine::Hide() { Unbuilt("Mine::Hide"); }
void Mine::Appear() { Unbuilt("Mine::Appear"); }
void Mine::Sink() { Unbuilt("Mine::Sink"); }
void Mine::Rise() { Unbuilt("Mine::Rise"); }
void Mine::PlayOpening(float, float) { Unbuilt("Mine::PlayOpening"); }
void Mine::SetAlpha(float) { Unbuilt("Mine::SetAlpha"); }
auto Mine::IsOnOurSide() const -> bool { return Unbuilt<bool>("Mine::IsOnOurSide"); }
// None is the ordinary answer for a collider that belongs to no victim. The collider is not const,
// as the lookups in Targets need it, so they can be called with it directly.
auto Mine::VersusVictim(Collider&) const -> Ref<Player> { return Unbuilt<Ref<Player>>("Mine::VersusVictim"); }
auto ProjectileScript::Launch(EffectPoolType, const Vector3&, const Vector3&) -> Ref<ProjectileScript> { return Unbuilt<Ref<ProjectileScript>>("ProjectileScript::Launch"); }
void ProjectileScript::OnEnable() { Unbuilt("ProjectileScript::OnEnable"); }
void ProjectileScript::Start() { Unbuilt("ProjectileScript::Start"); }
void ProjectileScript::Update() { Unbuilt("ProjectileScript::Update"); }
void ProjectileScript::OnTriggerEnter(Collider&) { Unbuilt("ProjectileScript::OnTriggerEnter"); }
void ProjectileScript::OnTriggerStay(Collider&) { Unbuilt("ProjectileScript::OnTriggerStay"); }
auto ProjectileScript::ReflectBack() -> bool { return Unbuilt<bool>("ProjectileScript::ReflectBack"); }
// SplitRPG has a Split as well, which takes two vectors. This one takes nothing, so position and
// direction have to come from the projectile itself.
void ProjectileScript::Split() { Unbuilt("ProjectileScript::Split"); }
auto ProjectileScript::IsVehicleRocket() const -> bool { return Unbuilt<bool>("ProjectileScript::IsVehicleRocket"); }
auto ProjectileScript::Shooter() const -> Ref<Player> { return Unbuilt<Ref<Player>>("ProjectileScript::Shooter"); }
void ProjectileScript::Home() { Unbuilt("ProjectileScript::Home"); }
void ProjectileScript::SteerTowards(const Vector3&) { Unbuilt("ProjectileScript::SteerTowards"); }
// The collider is const here, while Targets::Spares, UnitOnEnemyLayer and ShieldOf take a
// non-const one. A body cannot hand the collider on to them as it stands; using them means
// changing the parameter here and in the header.
auto ProjectileScript::Ignores(const Collider&) const -> bool { return Unbuilt<bool>("ProjectileScript::Ignores"); }
void ProjectileScript::Remove() { Unbuilt("ProjectileScript::Remove"); }
void ProjectileScript::Explode() { Unbuilt("ProjectileScript::Explode"); }
void ProjectileScript::BackOutOfScenery() { Unbuilt("ProjectileScript::BackOutOfScenery"); }
auto ProjectileScript::ExplosionEffect() const -> EffectPoolType { return Unbuilt<EffectPoolType>("ProjectileScript::ExplosionEffect"); }
// The optional lets the function say that a collider takes no damage at all, without setting a
// special damage value aside for it. Callers have to test it before they read the record. An
// optional stores its value inside itself, so DamageProperty must be a complete type here.
auto ProjectileScript::CreateRecord(Collider&) const -> std::optional<DamageProperty> { return Unbuilt<std::optional<DamageProperty>>("ProjectileScript::CreateRecord"); }
void ProjectileScript::DealContactDamage(Collider&, bool) { Unbuilt("ProjectileScript::DealContactDamage"); }
void ProjectileScript::Detect(DamageProperty&, Collider&, float, bool) { Unbuilt("ProjectileScript::Detect"); }
void RailGun::Init(Player&) { Unbuilt("RailGun::Init"); }
void RailGun::GunOn() { Unbuilt("RailGun::GunOn"); }
void RailGun::GunOff() { Unbuilt("RailGun::GunOff"); }
void RailGun::IdleZoom(float) { Unbuilt("RailGun::IdleZoom"); }
void RailGun::AttackZoom(float) { Unbuilt("RailGun::AttackZoom"); }
void RailGun::StartIdleState() { Unbuilt("RailGun::StartIdleState"); }
void RailGun::UpdateIdleState(float) { Unbuilt("RailGun::UpdateIdleState"); }
void RailGun::StartAttackState() { Unbuilt("RailGun::StartAttackState"); }
void RailGun::UpdateAttackState(float) { Unbuilt("RailGun::UpdateAttackState"); }
void RailGun::EndAttackState() { Unbuilt("RailGun::EndAttackState"); }
// This is not const, so reading the trigger may also change the gun's state. Asking twice in one
// frame can then differ from asking once; keep the answer in a variable where it is needed again.
auto RailGun::GetInputFireStatus() -> bool { return Unbuilt<bool>("RailGun::GetInputFireStatus"); }
auto RailGun::CoolDown() const -> bool { return Unbuilt<bool>("RailGun::CoolDown"); }
void RailGun::Attack(float) { Unbuilt("RailGun::Attack"); }
void RailGun::CreateTrajectory() { Unbuilt("RailGun::CreateTrajectory"); }
void RailGun::StopFire() { Unbuilt("RailGun::StopFire"); }
void RailGun::UIInit(Object&, Ref<Object>) { Unbuilt("RailGun::UIInit"); }
void RailGun::CreateTrajectoryUI(Object&, Object&, Ref<Object>) { Unbuilt("RailGun::CreateTrajectoryUI"); }
void RailGun::SetChargeActive(bool) { Unbuilt("RailGun::SetChargeActive"); }
void RailGun::BeginCharge() { Unbuilt("RailGun::BeginCharge"); }
void RailGun::Release() { Unbuilt("RailGun::Release"); }
void RailGun::BeginShot() { Unbuilt("RailGun::BeginShot"); }
// The DrawShot functions of DoublePistol and ChargeDoublePistol begin with a bool, while this one
// takes a point and two floats, so a call cannot be moved from one gun to another unchanged.
void RailGun::DrawShot(const Vector3&, float, float) { Unbuilt("RailGun::DrawShot"); }
void RailGun::AnimateBody() { Unbuilt("RailGun::AnimateBody"); }
auto RailGun::IsBurstOver() const -> bool { return Unbuilt<bool>("RailGun::IsBurstOver"); }
void RailGun::AfterBurst(bool) { Unbuilt("RailGun::AfterBurst"); }
void RPG::GunOn() { Unbuilt("RPG::GunOn"); }
void RPG::Attack(float) { Unbuilt("RPG::Attack"); }
void RPG::CreateTrajectoryUI(Object&, Object&, Ref<Object>) { Unbuilt("RPG::CreateTrajectoryUI"); }
void TrackingRPG::GunOn() { Unbuilt("TrackingRPG::GunOn"); }
void TrackingRPG::Attack(float) { Unbuilt("TrackingRPG::Attack"); }
void TrackingRPG::Loop(float) { Unbuilt("TrackingRPG::Loop"); }
void TrackingRPG::CreateTrajectory() { Unbuilt("TrackingRPG::CreateTrajectory"); }
void TrackingRPG::CreateTrajectoryUI(Object&, Object&, Ref<Object>) { Unbuilt("TrackingRPG::CreateTrajectoryUI"); }
// None is a normal result when nobody is in aim, so a rocket has to be able to fly without a
// target. Enemies and players are found by two functions with different result types, so the
// caller has to decide between them before it searches.
auto TrackingRPG::GetNearestAimEnemy() const -> Ref<Enemy> { return Unbuilt<Ref<Enemy>>("TrackingRPG::GetNearestAimEnemy"); }
auto TrackingRPG::GetNearestAimPlayer() const -> Ref<Player> { return Unbuilt<Ref<Player>>("TrackingRPG::GetNearestAimPlayer"); }
auto TrackingRPG::HomesOnEnemies() const -> bool { return Unbuilt<bool>("TrackingRPG::HomesOnEnemies"); }
// The rocket is passed as const, so it can be read but not altered while it is announced. Whatever
// the message should contain, such as its target, has to be set on the rocket before this call.
void TrackingRPG::AnnounceHomingRocket(const ProjectileScript&) const { Unbuilt("TrackingRPG::AnnounceHomingRocket"); }
void SplitRPG::Init(Player&) { Unbuilt("SplitRPG::Init"); }
void SplitRPG::Attack(float) { Unbuilt("SplitRPG::Attack"); }
void SplitRPG::CreateTrajectoryUI(Object&, Object&, Ref<Object>) { Unbuilt("SplitRPG::CreateTrajectoryUI"); }
void SplitRPG::Split(const Vector3&, const Vector3&) { Unbuilt("SplitRPG::Split"); }
// The search takes a point as argument, which TrackingRPG's function of the same name does not, so
// it can be made from anywhere and not just from where the weapon is.
auto SplitRPG::GetNearestAimEnemy(const Vector3&) const -> Ref<Enemy> { return Unbuilt<Ref<Enemy>>("SplitRPG::GetNearestAimEnemy"); }
auto SplitRPG::GetNearestAimPlayer(const Vector3&) const -> Ref<Player> { return Unbuilt<Ref<Player>>("SplitRPG::GetNearestAimPlayer"); }
void SplitRPG::GenerateSmallRPG(const Vector3&, const Vector3&, EffectPoolType) { Unbuilt("SplitRPG::GenerateSmallRPG"); }
auto SplitRPG::IsAhead(const Vector3&) const -> bool { return Unbuilt<bool>("SplitRPG::IsAhead"); }
void PelletGun::Init(Player&) { Unbuilt("PelletGun::Init"); }
void PelletGun::Attack(float) { Unbuilt("PelletGun::Attack"); }
void PelletGun::CreateTrajectory() { Unbuilt("PelletGun::CreateTrajectory"); }
void PelletGun::CreateTrajectoryUI(Object&, Object&, Ref<Object>) { Unbuilt("PelletGun::CreateTrajectoryUI"); }
void PelletGun::PlayBlankShootSound() { Unbuilt("PelletGun::PlayBlankShootSound"); }
auto PelletGun::TrajectoryRotation() const -> Quaternion { return Unbuilt<Quaternion>("PelletGun::TrajectoryRotation"); }
void PelletGun::ShowShot(const Vector3&, const Quaternion&) const { Unbuilt("PelletGun::ShowShot"); }
// Load is a type nested in PelletGun, which ShotGun and LaserShotGun both return. It comes back by
// value, so a caller that alters the result changes only its own copy and not the gun.
auto ShotGun::GetLoad() const -> PelletGun::Load { return Unbuilt<PelletGun::Load>("ShotGun::GetLoad"); }
auto LaserShotGun::GetTrajectory() const -> EffectPoolType { return Unbuilt<EffectPoolType>("LaserShotGun::GetTrajectory"); }
void LaserShotGun::Init(Player&) { Unbuilt("LaserShotGun::Init"); }
void LaserShotGun::UIInit(Object&, Ref<Object>) { Unbuilt("LaserShotGun::UIInit"); }
void LaserShotGun::GunOn() { Unbuilt("LaserShotGun::GunOn"); }
void LaserShotGun::GunOff() { Unbuilt("LaserShotGun::GunOff"); }
void LaserShotGun::PlayIdleAnim() { Unbuilt("LaserShotGun::PlayIdleAnim"); }
void LaserShotGun::PlayFireAnim() { Unbuilt("LaserShotGun::PlayFireAnim"); }
void LaserShotGun::StopGunAnim() { Unbuilt("LaserShotGun::StopGunAnim"); }
auto LaserShotGun::GetLoad() const -> PelletGun::Load { return Unbuilt<PelletGun::Load>("LaserShotGun::GetLoad"); }
auto LaserShotGun::TrajectoryRotation() const -> Quaternion { return Unbuilt<Quaternion>("LaserShotGun::TrajectoryRotation"); }
// LaserRifle::AttachGlow takes no argument, while this one is told which object gets the glow, so
// it can serve a model other than the one in the hand.
void LaserShotGun::AttachGlow(Object&) { Unbuilt("LaserShotGun::AttachGlow"); }
void Sniper::GunOn() { Unbuilt("Sniper::GunOn"); }
void Sniper::GunOff() { Unbuilt("Sniper::GunOff"); }
void Sniper::IdleZoom(float) { Unbuilt("Sniper::IdleZoom"); }
void Sniper::AttackZoom(float) { Unbuilt("Sniper::AttackZoom"); }
void Sniper::UpdateIdleState(float) { Unbuilt("Sniper::UpdateIdleState"); }
void Sniper::StartAttackState() { Unbuilt("Sniper::StartAttackState"); }
void Sniper::UpdateAttackState(float) { Unbuilt("Sniper::UpdateAttackState"); }
void Sniper::Attack(float) { Unbuilt("Sniper::Attack"); }
void Sniper::CreateTrajectory() { Unbuilt("Sniper::CreateTrajectory"); }
void Sniper::UIInit(Object&, Ref<Object>) { Unbuilt("Sniper::UIInit"); }
void Sniper::CreateTrajectoryUI(Object&, Object&, Ref<Object>) { Unbuilt("Sniper::CreateTrajectoryUI"); }
void Sniper::ShootDetect(const Vector3&, const Vector3&) { Unbuilt("Sniper::ShootDetect"); }
void Sniper::Aim(float) { Unbuilt("Sniper::Aim"); }
auto Sniper::AttackDoneReadyZoomOut() const -> bool { return Unbuilt<bool>("Sniper::AttackDoneReadyZoomOut"); }
// The result is a reference, so the Variant has to outlive the call: a static constant or a member
// will do, a local variable would be gone on return. It is const because callers are meant to read
// it and not adjust it.
auto Sniper::GetVariant() const -> const Sniper::Variant& { return Unbuilt<const Sniper::Variant&>("Sniper::GetVariant"); }
auto Sniper::TryShot(float) -> bool { return Unbuilt<bool>("Sniper::TryShot"); }
void Sniper::ShowShot(const Vector3&, const Vector3&) { Unbuilt("Sniper::ShowShot"); }
void UltraSniper::ExplodeAt(const Vector3&) { Unbuilt("UltraSniper::ExplodeAt"); }
// The sniper is taken by reference. A script that keeps it for OnTriggerStay depends on the weapon
// outliving the line, so the line must not be left in the scene after the weapon is destroyed.
void SniperFirelineScript::Init(Sniper&, const Vector3&, const Vector3&) { Unbuilt("SniperFirelineScript::Init"); }
void SniperFirelineScript::Update() { Unbuilt("SniperFirelineScript::Update"); }
void SniperFirelineScript::OnTriggerStay(Collider&) { Unbuilt("SniperFirelineScript::OnTriggerStay"); }
void SniperFirelineScript::SetLength(float) { Unbuilt("SniperFirelineScript::SetLength"); }
void Sword::Init(Player&) { Unbuilt("Sword::Init"); }
void Sword::UIInit(Object&, Ref<Object>) { Unbuilt("Sword::UIInit"); }
void Sword::GunOn() { Unbuilt("Sword::GunOn"); }
void Sword::GunOff() { Unbuilt("Sword::GunOff"); }
void Sword::StartIdleState() { Unbuilt("Sword::StartIdleState"); }
void Sword::UpdateAttackState(float) { Unbuilt("Sword::UpdateAttackState"); }
void Sword::Loop(float) { Unbuilt("Sword::Loop"); }
void Sword::Attack(float) { Unbuilt("Sword::Attack"); }
void Sword::PlayAnimation(const std::string&, WrapMode) { Unbuilt("Sword::PlayAnimation"); }
void Sword::PlayRevertAnimition(const std::string&, WrapMode) { Unbuilt("Sword::PlayRevertAnimition"); }
// Being const, this can only report on a clip and not start or stop it, so it can be asked in each
// update without side effects on the sword's own members.
auto Sword::AnimationPlayed(const std::string&, float) const -> bool { return Unbuilt<bool>("Sword::AnimationPlayed"); }
void Sword::PlayOwnClip(const std::string&, WrapMode, float) { Unbuilt("Sword::PlayOwnClip"); }
auto Targets::Rules() -> const GameMode& { return Unbuilt<const GameMode&>("Targets::Rules"); }
auto Targets::World() -> Ref<GameWorld> { return Unbuilt<Ref<GameWorld>>("Targets::World"); }
auto Targets::Local() -> Ref<LocalPlayer> { return Unbuilt<Ref<LocalPlayer>>("Targets::Local"); }
auto Targets::ChannelIdOf(const Object&) -> std::optional<int> { return Unbuilt<std::optional<int>>("Targets::ChannelIdOf"); }
auto Targets::RemotePlayerOf(const Object&) -> Ref<RemotePlayer> { return Unbuilt<Ref<RemotePlayer>>("Targets::RemotePlayerOf"); }
auto Targets::UnitOnEnemyLayer(Collider&) -> Ref<GameUnit> { return Unbuilt<Ref<GameUnit>>("Targets::UnitOnEnemyLayer"); }
auto Targets::BreakableOf(Object&) -> Ref<Object> { return Unbuilt<Ref<Object>>("Targets::BreakableOf"); }
auto Targets::ShieldOf(Collider&) -> Ref<ShieldScript> { return Unbuilt<Ref<ShieldScript>>("Targets::ShieldOf"); }
auto Targets::Protects(const ShieldScript&, const Player&) -> bool { return Unbuilt<bool>("Targets::Protects"); }
auto Targets::IsScenery(int) -> bool { return Unbuilt<bool>("Targets::IsScenery"); }
// The result is a reference to the factory itself. Storing it in a plain auto variable would ask
// for a copy; auto& keeps working with the same factory.
auto WeaponFactory::GetInstance() -> WeaponFactory& { return Unbuilt<WeaponFactory&>("WeaponFactory::GetInstance"); }
auto WeaponFactory::CreateWeapon(uint8_t) const -> std::unique_ptr<Weapon> { return Unbuilt<std::unique_ptr<Weapon>>("WeaponFactory::CreateWeapon"); }
// The unique_ptr makes the caller the owner of the new weapon: it has to be stored or moved on,
// since a result that is dropped destroys the weapon at once. With one argument the version above
// is chosen, with a type and a number this one.
auto WeaponFactory::CreateWeapon(WeaponType, uint8_t) const -> std::unique_ptr<Weapon> { return Unbuilt<std::unique_ptr<Weapon>>("WeaponFactory::CreateWeapon"); }
auto WeaponFx::Show(EffectPoolType, const Vector3&, const Vector3&, const Quaternion&) -> Ref<Object> { return Unbuilt<Ref<Object>>("WeaponFx::Show"); }
auto WeaponFx::Attached(Object&, const std::string&) -> Ref<Object> { return Unbuilt<Ref<Object>>("WeaponFx::Attached"); }
// The object is a Ref, so the result of Attached, which can be none, may be passed straight in. A
// body has to treat none as nothing to do, or every caller would need its own test.
void WeaponFx::SetShown(Ref<Object>, bool) { Unbuilt("WeaponFx::SetShown"); }
void WeaponFx::Restart(Ref<Object>) { Unbuilt("WeaponFx::Restart"); }
void WeaponFx::Flash(Ref<Object>) { Unbuilt("WeaponFx::Flash"); }
void WeaponFx::PreviewProjectile(EffectPoolType, const Vector3&, const Quaternion&, float, const std::string&) { Unbuilt("WeaponFx::PreviewProjectile"); }
void WeaponFx::Play(const std::string&) { Unbuilt("WeaponFx::Play"); }
void WeaponFx::PlayOnce(const std::string&) { Unbuilt("WeaponFx::PlayOnce"); }
void WeaponFx::PlayAt(const std::string&, const Vector3&) { Unbuilt("WeaponFx::PlayAt"); }
void WeaponFx::PlayFor(const std::string&, Object&) { Unbuilt("WeaponFx::PlayFor"); }
void WeaponFx::LoopOn(const std::string&, Ref<Object>) { Unbuilt("WeaponFx::LoopOn"); }
// Stop takes the same pair as LoopOn, a sound and the object it plays on. A loop can therefore be
// stopped by naming that pair again, and the caller has no handle to keep, only the same name and
// object.
void WeaponFx::Stop(const std::string&, Ref<Object>) { Unbuilt("WeaponFx::Stop"); }
// A bare pointer lets the function answer with null when there is no table, which a reference
// could not do, so callers have to test it. It is const and carries no ownership: the table is to
// be read, not changed or deleted.
auto WeaponSheet::Find() -> const GameDataTable* { return Unbuilt<const GameDataTable*>("WeaponSheet::Find"); }
// GetDamage and GetPrice are const, so they cannot load the figures into ordinary members on first
// use. Loading has to come before the first question to either of them.
void WeaponUpgrade::LoadConfig() { Unbuilt("WeaponUpgrade::LoadConfig"); }
// The result is a whole number, while Weapon::GetDamageByLevel and UpgradeDamage return floats.
// Dividing two ints drops the fraction, 7 / 2 giving 3 and not 3.5, so convert to float before any
// share or factor is worked out.
auto WeaponUpgrade::GetDamage(int) const -> int { return Unbuilt<int>("WeaponUpgrade::GetDamage"); }
auto WeaponUpgrade::GetPrice(int) const -> int { return Unbuilt<int>("WeaponUpgrade::GetPrice"); }

}  // namespace zy
