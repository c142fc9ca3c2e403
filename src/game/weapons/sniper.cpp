/*
 * Runs a rifle that aims while the trigger is held and fires when it is released.
 * UpdateAttackState is the centre: it moves the zoom, lets TryShot choose between aiming and
 * firing, and picks the carrier's clips. Two fields carry the press from frame to frame:
 * startAimTime, where 0 means not aiming, and SniperAttack, which limits a press to one shot.
 * Attack hits and shows the shot, while CreateTrajectory only shows it. Both end in ShowShot,
 * which takes a beam from a pool and starts its script.
 */
#include "game/weapons/sniper.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/frame/animation_string.h"
#include "game/frame/damage_property.h"
#include "game/frame/game_world.h"
#include "game/frame/object_pool.h"
#include "game/fx/audio_name.h"
#include "game/player/player.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/weapons/bullet_script.h"
#include "game/weapons/carrier_clips.h"
#include "game/weapons/sniper_fireline_script.h"
#include "game/weapons/weapon_fx.h"

namespace zy {

namespace {

constexpr float SCOPE_DELAY = 0.1f;
constexpr float ZOOM_HOLD_SECONDS = 0.5f;  // after a shot
constexpr float FIRE_LINE_SETBACK = 1;  // behind the muzzle
constexpr float FLYING_SHOT_YAW = -0.20943952f;

}  // namespace

Sniper::Sniper() { FireSoundName = "_Old/_Audio/sniper/r100_railgun"; }

// The table is static, so the returned reference stays valid after the call. Only gun 27 has a
// damage interval, 1.1 seconds, and so only its beam burns; an id without a case gets PLAIN, which
// has no spark.
const Sniper::Variant& Sniper::GetVariant() const {
    using enum EffectPoolType;
    static constexpr Variant MARKSMAN{W24_SPARK, W24, W24_SHOOTMARK, 49, 0};
    static constexpr Variant EXPLOSIVE{W9_SPARK, W9_BULLET, NONE, 49, 0};
    static constexpr Variant BURNING{W9_SPARK, W27_BULLET, NONE, 100, 1.1f};
    static constexpr Variant PLAIN{NONE, W9_BULLET, NONE, 49, 0};
    switch (GunID) {
        case 13: return MARKSMAN;
        case 24: return EXPLOSIVE;
        case 27: return BURNING;
        default: return PLAIN;
    }
}

void Sniper::UIInit(Object& weaponObj, Ref<Object> /*weaponObjL*/) { GunFire = GetGunFire(weaponObj); }

void Sniper::GunOn() {
    Weapon::GunOn();
    PlayIdleAnimGunOn();
}

void Sniper::GunOff() {
    Weapon::GunOff();
    // Without this the next aim would count from the old start and skip the scope delay.
    startAimTime = 0;
}

bool Sniper::AttackDoneReadyZoomOut() const { return Time::Now() - lastAttackTime > ZOOM_HOLD_SECONDS; }

void Sniper::IdleZoom(float deltaTime) {
    if (AttackDoneReadyZoomOut()) gameCamera->ZoomOut(deltaTime);
}

// The release that fires keeps the scope up: the view holds on the shot, and only then zooms out.
void Sniper::AttackZoom(float deltaTime) {
    // Foretells the shot that TryShot makes later in the same update. At this point lastAttackTime
    // still belongs to the shot before, so without this test the view would start to zoom out in
    // the very frame of the shot.
    const bool firesNow = !SniperAttack && CoolDown();
    if (!IsFireHeld() && !firesNow) IdleZoom(deltaTime);
}

void Sniper::Aim(float deltaTime) {
    // The first call only notes the time, since the difference is then 0. The zoom starts once
    // more than 0.1 seconds have passed.
    if (!isAiming()) startAimTime = Time::Now();
    if (Time::Now() - startAimTime > SCOPE_DELAY) gameCamera->ZoomToSniper(deltaTime);
}

void Sniper::UpdateIdleState(float deltaTime) {
    startAimTime = 0;
    Weapon::UpdateIdleState(deltaTime);
}

void Sniper::StartAttackState() { SniperAttack = false; }

void Sniper::UpdateAttackState(float deltaTime) {
    if (IsHeldByLocalPlayer()) {
        // Holding the trigger again allows the next shot; the release after it then finds the flag
        // down and fires.
        if (IsFireHeld()) SniperAttack = false;
        AttackZoom(deltaTime);
    }

    const CarrierClips clips(*player, GetAnimationSuffix());
    if (!CoolDown()) {
        // A carrier that flies and moves leaves the attack state if the flying attack clip is
        // still playing, and otherwise gets its flight legs back.
        if (clips.flying && clips.moving) {
            if (player->IsPlayingAnimation(clips.Fly(AnimationString::Attack)))
                player->ChangeToIdleState();
            else
                clips.Loop(clips.FlightLegs());
        }
        clips.Recover(clips.AttackClip());
    } else if (TryShot(deltaTime)) {
        clips.Strike(clips.AttackClip(), WrapMode::ClampForever);
    } else {
        clips.PoseOnAllLayers();
        // Returning here skips the exit below, so aiming keeps the carrier in the attack state.
        return;
    }
    if (IsFireHeld() || (waitForAttackAnimationStop && clips.IsStillAttacking())) return;
    player->ChangeToIdleState();
    clips.Rest();
}

// False while the carrier only aims. An ally never does.
bool Sniper::TryShot(float deltaTime) {
    // A robot passes this gate and fires as soon as the weapon has cooled down.
    if (!player->IsRobot() && (IsFireHeld() || SniperAttack)) {
        if (player->IsLocal()) Aim(deltaTime);
        return false;
    }
    // Only the local holder is locked after a shot, because UpdateAttackState unlocks the flag
    // again only for that holder.
    SniperAttack = IsHeldByLocalPlayer();
    AttackOrShow();
    return true;
}

void Sniper::Attack(float /*deltaTime*/) {
    startAimTime = 0;
    const Vector3 direction = ShootAlongAim(*GunFire, CreateDamageProperty(), GetVariant().shootMark, Rays::Pierce);
    ShowShot(direction, aimTarget);
    MarkAttack();
}

// endPos gives only the direction, so the two points must differ, and the distance between them
// does not matter. Nothing is shown and the attack is not marked.
void Sniper::ShootDetect(const Vector3& beginPos, const Vector3& endPos) {
    DamageProperty record = CreateDamageProperty();
    ShootRay({beginPos, (endPos - beginPos).Normalized()}, record, GetVariant().shootMark, Rays::Pierce);
}

void Sniper::CreateTrajectory() {
    MarkAttack();
    const Vector3 direction = Quaternion::Euler(0, player->CanFly() ? FLYING_SHOT_YAW : 0, 0) * CarrierAim();
    // There is no aim target to end at here, so the beam runs AIM_DISTANCE along the carrier's
    // aim.
    ShowShot(direction, GunFire->Position() + direction * AIM_DISTANCE);
}

void Sniper::CreateTrajectoryUI(Object& avatar, Object& /*gunObj*/, Ref<Object> /*gunObjL*/) {
    WeaponFx::PlayAt(FireSoundName, avatar.Position());
    // GunFire is not looked up in this method, so UIInit must have run on the model first.
    WeaponFx::Show(GetVariant().spark, GunFire->Position(), avatar.Forward());
}

void Sniper::ShowShot(const Vector3& direction, const Vector3& endPos) {
    WeaponFx::PlayAt(FireSoundName, player->GetPosition());
    WeaponFx::Show(GetVariant().spark, GunFire->Position(), direction);

    const Vector3 beginPos = GunFire->Position() - direction * FIRE_LINE_SETBACK;
    const Ref<ObjectPool> fireLines = GameWorld::GetEffectPool(GetVariant().fireLine);
    fireLines->SetLife(GetFireLineLife());
    // The pool may give no object, and the shot then has only its sound and spark. Init has to run
    // for each shot, as it places the beam and clears what an earlier one left.
    if (const Ref<Object> line = fireLines->CreateObject(beginPos, direction)) {
        line->GetComponent<SniperFirelineScript>()->Init(*this, beginPos, endPos);
    }
}

UltraSniper::UltraSniper() { ExplodeSoundName = AudioName::GUN_03_RPG_BOOM; }

void UltraSniper::ExplodeAt(const Vector3& pos) {
    WeaponFx::Show(EffectPoolType::W9_EXPLOSION, pos);
    WeaponFx::PlayAt(ExplodeSoundName, pos);
    // The blast is seen and heard in any case, but only the local carrier goes on to deal damage.
    // With a damage of 100 the record holds 300.
    if (!player || !player->IsLocal()) return;

    DamageProperty record(player, ToInt(damage * EXPLODE_DAMAGE_SCALE), PlayerDamageType::EXPLOSION);
    record.wType = WeaponType::UltraSniper_Exp;  // so that what the blast kills does not explode in turn
    record.weaponid = GunID;
    record.damageFactor = 1;
    record.isLocal = true;
    record.buff = DamageTypeBuff();
    if (const auto detector = BulletProjectile::For(player)) detector->Explode(record, pos, EXPLODE_RADIUS);
}

}  // namespace zy
