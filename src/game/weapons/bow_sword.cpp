/*
 * Runs one weapon with two forms, where mInnerState decides the model, the hand, the damage type,
 * the skills and the rate of fire. Loop watches the local player's trigger, switches form and then
 * announces the new one to a multiplayer battle. Swings and the trail are left to swordplay, while
 * the bow's Attack picks one aimTarget and fires at it from two points. Init or UIInit has to find
 * those points before anything is fired or previewed.
 */
#include "game/weapons/bow_sword.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "game/frame/animation_string.h"
#include "game/frame/bone_name.h"
#include "game/frame/global.h"
#include "game/frame/physics_layer.h"
#include "game/fx/audio_name.h"
#include "game/net/battle/weapon_requests.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/weapons/targets.h"
#include "game/weapons/weapon_fx.h"

namespace zy {

namespace {
constexpr float DOUBLE_PRESS_SECONDS = 0.5f;
constexpr float LONG_PRESS_SECONDS = 0.5f;
constexpr float ARROW_AIM_RANGE = 1000;
constexpr float PREVIEW_SCALE = 0.5f;
constexpr Vector3 SWORD_IN_HAND{270, 0, 0};
}  // namespace

BowSword::BowSword()
    : swordplay(*this, {.MeleeAttackRadius1 = MeleeAttackRadius1, .normalFactor = 1, .spinFactors = {1, 2}, .spinCutsSound = false}) {
    maxCapacity = UNLIMITED_ROUNDS;
    FireSoundName = AudioName::GUN_03_RPG;
    ExplodeSoundName = AudioName::GUN_03_RPG_BOOM;
}

std::string BowSword::GetAnimationSuffix() const { return IsSword() ? "LaserSword" : "LaserBow"; }

PlayerDamageType BowSword::GetDamageType() const {
    return IsSword() ? PlayerDamageType::MELEE : PlayerDamageType::ENERGY;
}

SkillsType BowSword::BoothType() const { return IsSword() ? SkillsType::SWORD_BOOTH : SkillsType::RPG_BOOTH; }

SkillsType BowSword::AccType() const { return IsSword() ? SkillsType::SWORD_ACC : SkillsType::RPG_ACC; }

float BowSword::AttackFrequency() const { return IsSword() ? SwordAttackFrequency : Weapon::AttackFrequency(); }

// Both models hang under one parent, so TakeForm can move them between hands together and only
// toggle which is active. GetRenderers comes last, when both exist.
void BowSword::CreateGun() {
    Gun = Object::Create("gun");
    mBow = Instantiate(ModelPath(GetPrefabLevel()), *Gun);
    mSword = Instantiate(std::string(Global::WEAPON_PATH) + "/" + GetPrefabLevel() + "/Sword", *Gun);
    mSword->SetLocalEulerAngles(SWORD_IN_HAND);
    GetRenderers();
}

void BowSword::Init(Player& carrier) {
    BindToCarrier(carrier);
    CreateGun();
    GunFire = GetGunFire(*mBow);
    gunfire2 = mBow->Find("Point02");
    swordplay.Prepare();
    swordplay.FindTrail(*mSword);
    TakeForm(EInnerState::EBow);
    GunOff();
}

// Leaves mBow and mSword alone, so on a weapon prepared only this way ChangeToBow and
// ChangeToSword return at once.
void BowSword::UIInit(Object& weaponObj, Ref<Object> weaponObjL) {
    GunFire = GetGunFire(weaponObj);
    gunfire2 = weaponObj.Find("Point02");
    if (weaponObjL) swordplay.FindTrail(*weaponObjL);
}

void BowSword::UIShowTail() { swordplay.RestartTrail(); }

void BowSword::GunOn() {
    ShowModel(true);
    SetWeaponShootSpeed();
}

void BowSword::GunOff() {
    ShowModel(false);
    swordplay.StopTrail();
}

void BowSword::EnableGunObject(bool bEnable) { WeaponFx::SetShown(IsSword() ? mSword : mBow, bEnable); }

void BowSword::TakeForm(EInnerState form) {
    // The form is stored first because IsSword, and through it AttackFrequency, reads it in the
    // steps below.
    mInnerState = form;
    mBow->SetActive(!IsSword());
    mSword->SetActive(IsSword());
    PutInHand(*Gun, IsSword() ? BoneName::Weapon : BoneName::WeaponL);
    SetWeaponShootSpeed();
}

std::string BowSword::GetAttackAnim(bool enableFly, bool isMoving) {
    if (IsSword()) return swordplay.GetAttackAnim(enableFly, isMoving);
    mCurrentAttackAnimation = std::string(enableFly ? AnimationString::Fly : AnimationString::Stand) + "_LaserBow_" +
                              (isMoving ? AnimationString::RunAttack : AnimationString::Attack);
    return mCurrentAttackAnimation;
}

void BowSword::ChangeToBow() {
    if (!mBow) return;
    TakeForm(EInnerState::EBow);
    swordplay.StopTrail();
}

void BowSword::ChangeToSword() {
    if (!mSword) return;
    // The hold is timed afresh, so the press that drew the sword must last more than another half
    // second to bring back the bow.
    mPressTime = 0;
    TakeForm(EInnerState::ESword);
    swordplay.StartTrail();
    swordplay.StartSwing(true);
}

void BowSword::AnnounceForm() const {
    // Call this after the switch: the flag describes the new form, true for the bow and false for
    // the sword.
    if (Targets::Rules().IsMultiPlayer()) Send(BowSwordChangeRequest(!IsSword()));
}

void BowSword::AttackZoom(float deltaTime) {
    if (!IsSword()) gameCamera->ZoomToRPG(deltaTime);
}

void BowSword::StartIdleState() { swordplay.StopTrail(); }

void BowSword::StartAttackState() { mLastFire = false; }

void BowSword::UpdateAttackState(float deltaTime) {
    if (!IsSword()) {
        Weapon::UpdateAttackState(deltaTime);
        return;
    }
    if (CoolDown()) {
        AttackOrShow();
        swordplay.StartSwing(false);
    } else {
        // Between swings the blade recovers; the check for a released trigger below runs in both
        // cases.
        swordplay.Recover();
    }
    swordplay.FinishWhenReleased();
}

void BowSword::Loop(float deltaTime) {
    if (!IsHeldByLocalPlayer()) return;
    const bool fire = IsFireHeld();
    if (IsSword()) {
        swordplay.Step();
        mPressTime = fire ? mPressTime + deltaTime : 0;
        if (mPressTime > LONG_PRESS_SECONDS) {
            ChangeToBow();
            AnnounceForm();
        }
    } else if (fire && !mLastFire) {
        // Presses at 10.0 and 10.4 seconds are 0.4 apart and draw the sword. Presses at 10.0 and
        // 10.6 do not, but the second then counts as the first of a new pair.
        if (Time::Now() - mLastPressTime <= DOUBLE_PRESS_SECONDS) {
            ChangeToSword();
            AnnounceForm();
        }
        mLastPressTime = Time::Now();
    }
    // Noted in both forms, so a trigger still held when the sword turns back into a bow is not
    // taken for a new press.
    mLastFire = fire;
}

void BowSword::Attack(float /*deltaTime*/) {
    MarkAttack();
    if (IsSword()) {
        swordplay.StartTrail();
        return;
    }
    WeaponFx::PlayAt(FireSoundName, GunFire->Position());
    WeaponFx::Restart(mBow->Find(BoneName::BowString));

    // Both arrows meet on whatever the reticle covers.
    using namespace PhysicsLayer;
    Vector3 direction;
    const Ray aim = GetWeaponRay(*GunFire, direction);
    const auto hit = Physics::Raycast(aim, ARROW_AIM_RANGE, SCENERY_MASK | MaskOf(ENEMY, REMOTE_PLAYER));
    // With nothing in reach, the arrows meet at the far end of the ray instead. Fire reads
    // aimTarget, so it must be set before both calls.
    aimTarget = hit ? hit->point : aim.PointAt(ARROW_AIM_RANGE);
    Fire(*GunFire);
    Fire(*gunfire2);
}

void BowSword::Fire(Object& point) {
    // Worked out for each point separately, since the two start apart and must converge. The
    // announcement carries the same start and direction as the local launch.
    const Vector3 direction = (aimTarget - point.Position()).Normalized();
    Launch(EffectPoolType::BOW_ROCKET, point.Position(), direction);
    AnnounceProjectile(point.Position(), direction);
}

void BowSword::CreateTrajectoryUI(Object& avatar, Object& gunObj, Ref<Object> /*gunObjL*/) {
    WeaponFx::PlayAt(FireSoundName, avatar.Position());
    // A preview has no aim target, so each arrow follows its own point's rotation.
    for (const Ref<Object>& point : {GunFire, gunfire2}) {
        WeaponFx::PreviewProjectile(EffectPoolType::BOW_ROCKET, point->Position(), point->Rotation(), PREVIEW_SCALE,
                                    ExplodeSoundName);
    }
    WeaponFx::Restart(gunObj.Find(BoneName::BowString));
}

}  // namespace zy
