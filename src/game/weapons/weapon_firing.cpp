// A weapon in its carrier's hands: the model, the cycle of idling and attacking, the aim and the damage record.
#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "engine/animation/animation.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/enemies/allies/robot.h"
#include "game/frame/animation_string.h"
#include "game/frame/bone_name.h"
#include "game/frame/damage_property.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/global.h"
#include "game/frame/physics_layer.h"
#include "game/hud/hud_base.h"
#include "game/hud/state_aim.h"
#include "game/net/battle/weapon_requests.h"
#include "game/player/input_controller.h"
#include "game/player/player.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/profile/user_state.h"
#include "game/skills/player_skill.h"
#include "game/weapons/bullet_script.h"
#include "game/weapons/carrier_clips.h"
#include "game/weapons/projectile_script.h"
#include "game/weapons/targets.h"
#include "game/weapons/weapon.h"
#include "game/weapons/weapon_fx.h"

namespace zy {

namespace {

constexpr const char* LOW_DETAIL = "L3";
// Shots start this far in front of the camera, so that they miss what stands between it and the soldier.
constexpr float RAY_START = 1.8f;
// How far behind the soldier's middle, along the shot, nothing that the shot could hit stands.
constexpr float SOLDIER_DEPTH = 1;
constexpr float SOLDIER_MIDDLE = 1;

constexpr Vector3 FLIGHT_PIVOT_OFFSET{0, 0.25f, 0};

// An attack clip ends this long before the next attack is due.
constexpr float ATTACK_CLIP_MARGIN = 0.3f;
constexpr float SHORTEST_ATTACK_CLIP = 0.1f;
constexpr float BOW_SWORD_SWING_SECONDS = 0.9f;

// Makes the family's attack clips, in place and on the move, last that long.
void TimeAttackClips(Animation& animation, const CarrierClips& clips, const std::string& ending, float seconds) {
    for (const char* action : {AnimationString::Attack, AnimationString::RunAttack}) {
        for (const std::string& name : {clips.Stand(action + ending), clips.Fly(action + ending)}) {
            if (const auto clip = animation.State(name)) clip->speed = clip->Length() / seconds;
        }
    }
}

Vector3 AimOf(const Robot& robot) {
    return robot.AimDirection == Vector3::ZERO ? robot.GetObject()->Forward() : robot.AimDirection.Normalized();
}

}  // namespace

void Weapon::Init(Player& carrier) {
    BindToCarrier(carrier);
    CreateGun();
    PutInHand(*Gun, BoneName::Weapon);
    GunFire = GetGunFire();
    RotatePivot = CreatePivot(*GunFire);
    GunOff();
    SetAttackFrequency(AttackFrenquencyInit / (1 + GetAccBuff()));
    SetWeaponShootSpeed();
}

void Weapon::BindToCarrier(Player& carrier) {
    InitInBossStage();
    player = carrier;
    hitForce = 0;
}

void Weapon::InitInBossStage() {
    gameWorld = Targets::World();
    gameCamera = ThirdPersonStandardCameraScript::OnMainCamera();
}

void Weapon::PutInHand(Object& model, const char* bonePath) const {
    model.AttachTo(*player->GetObject()->Find(bonePath));
}

Ref<Object> Weapon::CreatePivot(Object& muzzle) const {
    Ref<Object> pivot = Object::Create("RotatePivot", muzzle);
    pivot->SetLocalPosition({0, 0, -Adjuster.mOffsetStand});
    return pivot;
}

std::string Weapon::GetPrefabLevel() const {
    const DeviceCaps::Capbility capability = GameApp::GetInstance().GetUserState().mGraphicQuality.mCapbility;
    const bool isOpponent =
        Targets::Rules().IsVSMode() && player && player->GameUnitType == EGameUnitType::REMOTE_PLAYER;
    const auto needed = isOpponent ? DeviceCaps::Capbility::High : DeviceCaps::Capbility::General;
    return capability < needed ? LOW_DETAIL : Global::QUALITY_LEVEL_1;
}

std::string Weapon::ModelPath(const std::string& prefabLevel) const {
    return fmt::format("{}/{}/{}{:02}", Global::WEAPON_PATH, prefabLevel, Global::WEAPON_PREFIX, GunID);
}

void Weapon::CreateGun() {
    Gun = Instantiate(ModelPath(GetPrefabLevel()));
    GetRenderers();
}

void Weapon::CreateGunForUI() {
    Gun = Instantiate(ModelPath(Global::QUALITY_LEVEL_1));
    GetRenderers();
}

Ref<Object> Weapon::GetGunFire() const { return GetGunFire(*Gun); }

Ref<Object> Weapon::GetGunFire(Object& gunObj) { return gunObj.Find("Point01"); }

void Weapon::GetRenderers() {
    gunRenderers.clear();
    if (Gun) gunRenderers = Gun->GetComponentsInChildren<Renderer>(Search::IncludeInactive);
}

void Weapon::ShowModel(bool shown) {
    for (const Ref<Renderer>& renderer : gunRenderers) {
        if (renderer) renderer->SetEnabled(shown);
    }
}

void Weapon::GunOn() {
    ShowModel(true);
    if (staticSkill != 0) player->TriggerSkillFromOtherPlayer(staticSkill);
    SetWeaponShootSpeed();
}

void Weapon::GunOff() {
    ShowModel(false);
    if (staticSkill != 0 && player) player->TriggerOffSkillFromOtherPlayer(staticSkill);
    StopFire();
    StopSound();
}

void Weapon::EnableGunObject(bool bEnable) { WeaponFx::SetShown(Gun, bEnable); }

void Weapon::SetWeaponShootSpeed() {
    if (IsTypeOfLoopShootingWeapon() || !player || !player->GetAnimation()) return;
    Animation& animation = *player->GetAnimation();
    const float seconds = std::max(AttackFrequency() - ATTACK_CLIP_MARGIN, SHORTEST_ATTACK_CLIP);
    TimeAttackClips(animation, CarrierClips(*player, GetAnimationSuffix()), "", seconds);
    if (GetWeaponType() != WeaponType::BowSword) return;
    for (const char* ending : {"", "01"}) {
        TimeAttackClips(animation, CarrierClips(*player, "LaserSword"), ending, BOW_SWORD_SWING_SECONDS);
    }
}

void Weapon::PlayIdleAnimGunOn() { CarrierClips(*player).Pose(); }

bool Weapon::IsFireHeld() const { return player->inputController->inputInfo.fire; }

bool Weapon::IsHeldByLocalPlayer() const { return player && player->GameUnitType == EGameUnitType::LOCAL_PLAYER; }

void Weapon::IdleZoom(float deltaTime) { gameCamera->ZoomOut(deltaTime); }

void Weapon::AttackZoom(float deltaTime) { gameCamera->ZoomIn(deltaTime); }

void Weapon::UpdateIdleState(float deltaTime) {
    StopFire();
    AutoDestructEffect();
    StopSound();
    PlayIdleAnim();

    const CarrierClips clips(*player);
    if (IsHeldByLocalPlayer()) {
        if (clips.flying) gameCamera->SetPivotOffset(FLIGHT_PIVOT_OFFSET);
        IdleZoom(deltaTime);
        player->Move(player->inputController->inputInfo.moveDirection);
    }
    clips.Pose();
    player->PlayMoveSound(clips.moving);
    if (IsFireHeld()) player->SetState(Player::ATTACK_STATE);
}

void Weapon::UpdateAttackState(float /*deltaTime*/) {
    const CarrierClips clips(*player, GetAnimationSuffix());
    if (CoolDown()) {
        AttackOrShow();
        clips.Strike(clips.AttackClip(), IsTypeOfLoopShootingWeapon() ? WrapMode::Loop : WrapMode::ClampForever);
    } else if (!IsTypeOfLoopShootingWeapon()) {
        if (clips.flying && clips.moving) {
            if (!player->IsPlayingAnimation(clips.Fly(AnimationString::Attack)))
                clips.Loop(clips.FlightLegs());
            else if (!IsFireHeld())
                player->ChangeToIdleState();
        }
        clips.Recover(clips.AttackClip());
    }
    if (IsFireHeld() || (waitForAttackAnimationStop && clips.IsStillAttacking())) return;
    player->ChangeToIdleState();
    clips.Rest();
}

bool Weapon::CoolDown() const { return AttackFrequency() < Time::Now() - lastAttackTime; }

void Weapon::SetLastAttackTime(float shareLastAttackTime) {
    lastAttackTime = std::max(lastAttackTime, shareLastAttackTime);
}

void Weapon::AttackOrShow() {
    if (player->IsLocal())
        player->Attack();
    else
        CreateTrajectory();
}

void Weapon::MarkAttack() { lastAttackTime = Time::Now(); }

void Weapon::CreateTrajectory() { MarkAttack(); }

void Weapon::PlayBlankShootSound() { WeaponFx::PlayOnce("_Old/_Audio/blank/blank_shot01"); }

// The way from the camera through the reticle, or through the target that aim assist holds.
Vector3 Weapon::AimedDirection(Vector2 pixelOffset) const {
    const Camera& camera = *gameCamera->Owner().GetComponent<Camera>();
    Vector2 centre{gameCamera->ReticlePosition.x, static_cast<float>(Screen::Height()) - gameCamera->ReticlePosition.y};
    if (const auto aim = HUDBase::instance ? HUDBase::instance->m_Aim : nullptr; aim && aim->HasAimAssisted()) {
        centre = camera.WorldToScreenPoint(aim->AssistedAimPoint()).XY();
    }
    const Vector3 point = camera.ScreenToWorldPoint(ToVector3(centre + pixelOffset, AIM_DISTANCE));
    return (point - gameCamera->Owner().Position()).Normalized();
}

// A wall at his back draws the camera in close behind him; then the shot starts at his back, not in front of him, or
// an enemy pressed against him could not be hit. A prop no taller than the lens does not draw it in, but fades between
// it and him: the shot then starts on his side of the prop, which would otherwise take what he fires over it. So it
// does at a mission's object that the lens looks past, such as a gate's field at his back.
Ray Weapon::ShotFromCamera(Vector3 eye, Vector3 aim, const GameUnit& soldier) {
    constexpr float OFF_THE_PROP = 0.02f;
    constexpr LayerMask PROPS = PhysicsLayer::SCENERY_MASK | MaskOf(PhysicsLayer::DESTRUCTIBLE);
    const Vector3 middle = soldier.GetPosition() + Vector3::UP * SOLDIER_MIDDLE;
    const float besideHim = Dot(middle - eye, aim);
    float start = Clamp(besideHim - SOLDIER_DEPTH, 0.0f, RAY_START);
    if (besideHim > start) {
        const auto prop = Physics::Linecast(eye + aim * besideHim, eye + aim * start, PROPS);
        if (prop) start = besideHim - prop->distance + OFF_THE_PROP;
    }
    // An enemy that stands nearer the lens than that, low before it or beside him, lies under the crosshair in the
    // picture: the shot starts at its body, and strikes it.
    if (const auto body = BulletRay::BodyBefore({eye, aim}, start))
        return {eye + aim * std::max(*body - OFF_THE_PROP, 0.0f), aim};
    if (const auto* player = dynamic_cast<const Player*>(&soldier))
        start = PastPropsBesideTheGun(eye, aim, start, *player);
    return {eye + aim * start, aim};
}

// The bullet leaves the gun at its muzzle, a metre ahead of him, and what stands beside the gun nearer the lens than
// the muzzle is behind it: a lamp post at his shoulder, which fades by the lens's nearness, would otherwise take every
// shot he aims past it at what the picture shows through it. Only scenery is passed so: an enemy or a floor met first
// still takes the shot, and a wall that the gun reaches into stops it, as one he stands behind does.
float Weapon::PastPropsBesideTheGun(Vector3 eye, Vector3 aim, float start, const Player& soldier) {
    constexpr float LONGEST_GUN = 1.5f;  // from his middle to the muzzle
    constexpr float SHORT_OF_IT = 0.02f;
    const Ref<Weapon> gun = soldier.GetWeapon();
    if (!gun || !gun->GunFire) return start;
    const Vector3 middle = soldier.GetPosition() + Vector3::UP * SOLDIER_MIDDLE;
    const Vector3 muzzle = gun->GunFire->Position();
    const float reach = std::min(Dot(muzzle - eye, aim), Dot(middle - eye, aim) + LONGEST_GUN);
    if (reach <= start || !BulletRay::BodiesHolding(eye + aim * start).empty()) return start;
    if (Physics::Linecast(middle, muzzle, MaskOf(PhysicsLayer::WALL_AGAINST_BULLET))) return start;

    float passed = start;
    bool pastProp = false;
    for (const RayHit& hit : Physics::RaycastAll({eye + aim * start, aim}, reach - start, PhysicsLayer::SHOT_MASK)) {
        if (hit.collider->Owner().Layer() != PhysicsLayer::WALL_AGAINST_BULLET) {
            passed = start + hit.distance - SHORT_OF_IT;
            break;
        }
        pastProp = true;
        passed = reach;
    }
    return pastProp ? std::max(start, passed) : start;
}

Ray Weapon::GetWeaponRay(Object& muzzle, Vector3& direction) {
    if (IsHeldByLocalPlayer()) {
        const Vector3 eye = gameCamera->Owner().Position();
        const Vector3 aim = AimedDirection({});
        aimTarget = eye + aim * AIM_DISTANCE;
        direction = (aimTarget - muzzle.Position()).Normalized();
        return ShotFromCamera(eye, aim, *player);
    }
    if (const auto robot = player.As<Robot>()) {
        direction = AimOf(*robot);
        aimTarget = muzzle.Position() + direction * AIM_DISTANCE;
        return {muzzle.Position(), direction};
    }
    LogError("game unit type is wrong: {}", static_cast<int>(player->GameUnitType));
    direction = {};
    return {};
}

Ray Weapon::GetShotGunRay(Object& muzzle) const {
    const auto spread = [this](int screenSize) {
        const int half = ToInt(reticleWidth * (static_cast<float>(screenSize) * 0.5f));
        return static_cast<float>(Random::Range(-half, half + 1));
    };
    const Vector3 pellet = AimedDirection({spread(Screen::Width()), spread(Screen::Height())});
    const Object& camera = gameCamera->Owner();
    if (IsHeldByLocalPlayer()) return ShotFromCamera(camera.Position(), pellet, *player);

    const auto robot = player.As<Robot>();
    if (!robot) return {};
    // An ally's pellets spread about his own aim as the player's do about the camera's.
    const Vector3 seen = camera.InverseTransformDirection(pellet);
    const Vector3 forward = AimOf(*robot);
    const Vector3 right = robot->GetObject()->Right();
    return {muzzle.Position(), (right * seen.x + Cross(forward, right) * seen.y + forward * seen.z).Normalized()};
}

Vector3 Weapon::CarrierAim() const {
    return player->GetObject()->Rotation() * Quaternion::Euler(-player->AngleV, 0, 0) * Vector3::FORWARD;
}

Vector3 Weapon::ShootAlongAim(Object& muzzle, DamageProperty record, EffectPoolType mark, Rays rays) {
    Vector3 direction;
    const Ray ray = GetWeaponRay(muzzle, direction);
    ShootRay(ray, record, mark, rays);
    return direction;
}

void Weapon::ShootRay(const Ray& ray, DamageProperty& record, EffectPoolType mark, Rays rays) const {
    constexpr int CRITICAL_RATE = 40;
    record.hitForce = ray.direction * RAY_FORCE;
    record.hitpoint = aimTarget;
    if (const auto detector = BulletRay::For(player)) {
        detector->ShootDetect(record, {ray}, CRITICAL_RATE, GameWorld::GetEffectPool(mark), range, 0, 1,
                              rays == Rays::Pierce);
    }
}

Ref<ProjectileScript> Weapon::Launch(EffectPoolType pool, const Vector3& from, const Vector3& direction) {
    Ref<ProjectileScript> projectile = ProjectileScript::Launch(pool, from, direction);
    projectile->weapon = this;
    projectile->GunType = GetWeaponType();
    projectile->flySpeed = bulletSpeed;
    projectile->explodeRadius = GetBombRange();
    projectile->targetPos = aimTarget;
    return projectile;
}

void Weapon::AnnounceProjectile(const Vector3& from, const Vector3& direction) const {
    if (Targets::Rules().IsMultiPlayer()) Send(PlayerFireRocketRequest(GunID, from, direction));
}

DamageProperty Weapon::CreateSkillDamageProperty() const {
    DamageProperty record(player, ToInt(damage), GetDamageType());
    record.isLocal = player->IsLocal();
    record.wType = GetWeaponType();
    record.weaponid = GunID;
    record.buff = DamageTypeBuff() + player->GetSkills().GetSkill(BoothType());
    return record;
}

DamageProperty Weapon::CreateDamageProperty() const {
    DamageProperty record = CreateSkillDamageProperty();
    record.buff += player->GetSuperShieldBooth();
    return record;
}

}  // namespace zy
