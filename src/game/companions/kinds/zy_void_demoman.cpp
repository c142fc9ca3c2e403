/*
 * Throws the companion at a point, holds it there while a fuse runs, then deals the blast and goes
 * back to floating. The owner's device picks the point and announces it; elsewhere it arrives
 * through ChangeStateFromResponse, and both enter the same state. The dash ends by its timer or by
 * a touch, whichever comes first, and both go through StartBlastWait. The pulling force exists
 * from the high level on, so each use tests mforce.
 */
#include "game/companions/kinds/zy_void_demoman.h"

#include "engine/core/object.h"
#include "game/companions/attractive_force.h"
#include "game/companions/zy_void_effects.h"
#include "game/companions/zy_void_state.h"
#include "game/frame/animation_string.h"
#include "game/frame/effect_name.h"
#include "game/frame/physics_layer.h"
#include "game/fx/audio_name.h"
#include "game/player/reticle.h"
#include "game/weapons/weapon_fx.h"

namespace zy {

using namespace ZyVoidParameter;

namespace {

constexpr float THROW_DISTANCE = 15;  // from the camera
constexpr float LIFT_HEIGHT = 2.5f;

// Does nothing for a missing object or one without the mover, so callers needn't check.
void Lift(Ref<Object> object) {
    const Ref<VoidExplodeScript> mover = object ? object->GetComponent<VoidExplodeScript>() : nullptr;
    if (!mover) return;
    mover->beginPos = object->Position();
    mover->endPos = mover->beginPos + Vector3::UP * LIFT_HEIGHT;
    mover->StartFloat();
}

}  // namespace

const ZyVoidState& ZyVoidDemoman::Explode_STATE() {
    struct ZyVoidExplodeState : ZyVoidStateOf<ZyVoidDemoman> {
        ZyVoidExplodeState()
            : ZyVoidStateOf<ZyVoidDemoman>(&ZyVoidDemoman::StartExplode, &ZyVoidDemoman::DoExplode,
                                           &ZyVoidDemoman::EndExplode) {}
    };
    static const ZyVoidExplodeState state;
    return state;
}

void ZyVoidDemoman::init(Object& model, Player& owner) {
    SkilledZyVoid::init(model, owner);
    LoadDamage();
    mExplodeCollider = model.GetComponent<ZyVoidExplodeCollider>();
    if (mExplodeCollider) {
        // Off until a throw begins, so that touches while it floats about don't count.
        mExplodeCollider->SetEnabled(false);
        mExplodeCollider->mZyVoid = this;
        mExplodeCollider->isLocal = isLocal;
    }
    explodeLine = AttachEffect(EffectName::WB_EXPLODELINE);
    if (IsHighLevel()) HighLevelInit();
}

void ZyVoidDemoman::HighLevelInit() {
    mforce = entityObject->GetOrAddComponent<AttractiveForce>();
    // Enabling is what publishes a force as the current one, so it stays off between throws.
    mforce->SetEnabled(false);
    mforce->radius = VOID_DEMOMAN_ATTRACT_RADIUS;
    mforce->enemySpeed = ATTRACT_ENEMY_SPEED;
    mforce->playerSpeed = ATTRACT_PLAYER_SPEED;
    mforce->owner = mPlayer;
}

void ZyVoidDemoman::ActiveSkill() {
    SetState(Explode_STATE());
    RecordUse(EZyVoidStateID::DEMOMAN_EXPLODE);
}

void ZyVoidDemoman::ChangeStateFromResponse(EZyVoidStateID state, const Vector3& position, int targetID, int enemyID) {
    if (state != EZyVoidStateID::DEMOMAN_EXPLODE)
        return ZyVoid::ChangeStateFromResponse(state, position, targetID, enemyID);
    GetExplodeResponse(position);
}

void ZyVoidDemoman::GetExplodeResponse(const Vector3& position) {
    // Stored before the state changes, because StartExplode reads it and replaces it only on the
    // owner's device.
    explodePosition = position;
    SetState(Explode_STATE());
}

void ZyVoidDemoman::StartExplode() {
    if (isLocal) {
        const Ray sight = ReticleRay();
        explodePosition = sight.origin + sight.direction * THROW_DISTANCE;
        Announce(EZyVoidStateID::DEMOMAN_EXPLODE, explodePosition);
        skillTimer.Do();
    }
    beginPosition = GetPosition();
    baseDashSpeed = explodePosition - beginPosition;
    // Starts at twice the average speed and loses that much in a second. Over 10 units it sets off
    // at 20, has covered about 7.5 after half a second, and comes to rest at 10 after one.
    dashSpeed = baseDashSpeed * 2;
    mExplodeState = EExplodeState::DASH_TO_EXPLODE;
    isFloatUp = false;
    readyExplodeTimer.Do();

    StopNavMesh();
    entityObject->LookAt(explodePosition);
    PlayAnimation(AnimationString::ZYVOID_DASH, WrapMode::Loop);
    explodeLine->SetActive(true);
    if (mExplodeCollider) mExplodeCollider->SetEnabled(true);
    if (mforce) mforce->SetEnabled(true);
}

void ZyVoidDemoman::DoExplode(float deltaTime) {
    switch (mExplodeState) {
        case EExplodeState::DASH_TO_EXPLODE:
            SetPosition(GetPosition() + dashSpeed * deltaTime);
            dashSpeed -= baseDashSpeed * 2 * deltaTime;
            // Nothing was struck in time, so it goes off where it is.
            if (readyExplodeTimer.Ready()) StartBlastWait();
            break;
        case EExplodeState::WAIT_EXPLODE:
            // Repeated throughout the wait, so enemies who walk into range late are caught too.
            if (mforce) mforce->Attract();
            if (!explodeTimer.Ready()) break;
            // Moves on before the blast, so it is dealt once. The next update leaves the state.
            mExplodeState = EExplodeState::EXPLODE_END;
            WeaponFx::PlayAt(AudioName::VOID1_EXPLODE_END, GetPosition());
            ExplodeAttack();
            break;
        case EExplodeState::EXPLODE_END: SetState(FLOATING_STATE()); break;
    }
}

void ZyVoidDemoman::ColliderTouched(const Object& touched) {
    // Must be set before StartBlastWait, which reads it to decide on the rise.
    isFloatUp = touched.Layer() == PhysicsLayer::FLOOR;
    const bool flying = IsIn(Explode_STATE()) && mExplodeState == EExplodeState::DASH_TO_EXPLODE;
    // A void shield doesn't stop the flight. A touch after the dash starts nothing, so the fuse
    // can't be restarted.
    if (flying && touched.Layer() != PhysicsLayer::VOID_SHIELD) StartBlastWait();
}

void ZyVoidDemoman::StartBlastWait() {
    const Ref<Object> grenade = WeaponFx::Show(EffectPoolType::WB_VOIDGRENADE, GetPosition());
    if (isFloatUp) {
        // The companion and the grenade effect rise by the same height and stay together.
        Lift(entityObject);
        Lift(grenade);
    }
    mExplodeState = EExplodeState::WAIT_EXPLODE;
    explodeTimer.Do();
    PlayAnimation(AnimationString::ZYVOID_ATTACK, WrapMode::Once);
    WeaponFx::PlayAt(AudioName::VOID1_EXPLODE, GetPosition());
}

void ZyVoidDemoman::ExplodeAttack() { DealBlast(GetPosition(), VOID_DEMOMAN_EXPLODE_RADIUS); }

void ZyVoidDemoman::EndExplode() {
    // Withdraws the force, so it is no longer the one that enemies move towards.
    if (mforce) mforce->SetEnabled(false);
    explodeLine->SetActive(false);
    LevelOut();
}

}  // namespace zy
