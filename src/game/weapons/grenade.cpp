/*
 * Runs a thrown grenade with two components. GrenadePhysicsScript pushes the body once and removes
 * it when its life ends, without an explosion. GrenadeShotScript waits for the first contact, then
 * explodes at once or after a fuse, removing the parent object and dealing the damage.
 */
#include "game/weapons/grenade.h"

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/falling_body.h"
#include "game/frame/damage_property.h"
#include "game/modes/vs_math.h"
#include "game/weapons/bullet_script.h"
#include "game/weapons/targets.h"
#include "game/weapons/weapon_fx.h"

namespace zy {

ZY_COMPONENT(GrenadePhysicsScript);
ZY_COMPONENT(GrenadeShotScript);

namespace {
constexpr float THROW_IMPULSE = 15;
constexpr float FUSE_SECONDS = 1.5f;
}  // namespace

void GrenadePhysicsScript::Describe(Fields& f) {
    f("dir", dir);
    f("life", life);
}

void GrenadePhysicsScript::Start() {
    createdTime = Time::Now();
    const float boost = Targets::Rules().IsVSMode() ? VSMath::GL_FLY_BOOTH : 1;
    // The direction is read only here, so it must be set before Start. Its length scales the
    // throw: outside versus mode a length of 1 gives an impulse of 15.
    Owner().GetComponent<FallingBody>()->AddImpulse(dir * (THROW_IMPULSE * boost));
}

void GrenadePhysicsScript::Update() {
    if (Time::Now() - createdTime > life) Destroy(Owner());
}

void GrenadeShotScript::Describe(Fields& f) {
    f("damage", damage);
    f("explodeRadius", explodeRadius);
    f("gunType", GunType);
    f("isLocal", isLocal);
}

void GrenadeShotScript::Update() {
    if (explodeTimer.Ready()) Explode();
}

void GrenadeShotScript::OnTriggerEnter(Collider& other) {
    // Only the first contact counts. A grenade that has touched the floor keeps its fuse even if
    // it then rolls against a body.
    if (fuseBurns) return;
    fuseBurns = true;
    if (!Targets::IsScenery(other.Owner().Layer()))
        Explode();
    else
        explodeTimer.SetTimer(Targets::Rules().IsVSMode() ? VSMath::GL_EXP_TIME : FUSE_SECONDS, false);
}

void GrenadeShotScript::Explode() {
    // The position is taken first, as the effect, the sound and the damage all need it after the
    // grenade is given up for destruction.
    const Vector3 position = Owner().Position();
    Instantiate("_Old/_Effect/update_effect/effect_explosion_001", position);
    WeaponFx::PlayAt("_Old/_Audio/gl/grenade_launcher_boom", position);
    Destroy(Owner().Parent());

    DamageProperty record(nullptr, damage, PlayerDamageType::EXPLOSION);
    record.isLocal = isLocal;
    record.wType = GunType;
    if (const auto detector = BulletProjectile::For(nullptr)) detector->Explode(record, position, explodeRadius);
}

}  // namespace zy
