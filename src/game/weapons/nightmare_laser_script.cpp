/*
 * Draws a laser beam by placing an object at its start, turning it to its end and scaling it along
 * z to the length. Init prepares a weapon beam, and resetTime shows it and restarts its short
 * lifetime. LateUpdate then ends, hides or redraws the beam. The weapon beam records where it
 * meets an enemy, and SUB beams can start from that point.
 */
#include "game/weapons/nightmare_laser_script.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/frame/physics_layer.h"
#include "game/hud/hud_base.h"
#include "game/hud/state_aim.h"
#include "game/weapons/charge_double_pistol.h"
#include "game/weapons/weapon_fx.h"

namespace zy {

ZY_COMPONENT(NightmareLaserScript);

namespace {

constexpr float LINGER_SECONDS = 0.5f;
constexpr float FIRST_LENGTH = 0.01f;
constexpr float GROWTH_SPEED = 200;
constexpr float GROWN_SHARE = 0.9f;
constexpr float ROLL_SPEED = 180;

bool IsPresent(Ref<Object> object) { return object && object->ActiveInHierarchy(); }

}  // namespace

void NightmareLaserScript::Describe(Fields& f) {
    f("root", root);
    f("rollTrans", rollTrans);
}

void NightmareLaserScript::Init(ChargeDoublePistol& owner, Object& start, float reach) {
    m_Type = EFireLineType::WEAPON;
    weapon = owner;
    gunfire = start;
    length = reach;
    targetTrans = nullptr;
    targetGameUnit = nullptr;
    nightmareLaserScript = nullptr;
    hitPoint = {};
    growing = true;
    SetLength(FIRST_LENGTH);
    resetTime();
}

void NightmareLaserScript::resetTime() {
    // Calling this again within LINGER_SECONDS keeps the beam alive, and calling it later brings a
    // hidden beam back.
    beginTime = Time::Now();
    needUpdate = true;
    WeaponFx::SetShown(root, true);
}

bool NightmareLaserScript::checkDisappear() const {
    // A beam with a target ends when the target goes, and one tied to a weapon ends when the
    // attack stops, except for POWER_EFFECT. The time limit holds for all types.
    if (m_Type != EFireLineType::WEAPON && !IsPresent(targetTrans)) return true;
    if (m_Type != EFireLineType::POWER_EFFECT && weapon && !weapon->isAttacking()) return true;
    return Time::Now() - beginTime > LINGER_SECONDS;
}

void NightmareLaserScript::LateUpdate() {
    if (!needUpdate) return;
    if (!IsPresent(gunfire)) {
        // A missing start object ends the beam for good, whereas the check below only hides its
        // root so that it can return.
        Destroy(Owner());
        return;
    }
    if (checkDisappear()) {
        WeaponFx::SetShown(root, false);
        return;
    }

    const Vector3 start = StartPoint();
    const Vector3 end = EndPoint(start);
    // The position must be set before LookAt, which turns the object from where it stands.
    Owner().SetPosition(start);
    Owner().LookAt(end);
    const float dis = m_Type == EFireLineType::WEAPON ? DistanceToFirstHit(start, end) : Distance(start, end);
    // The z scale doubles as the record of how far the beam has grown. With 10 units to cover and
    // frames of 0.02 s it grows by 4 a frame, to about 4, 8 and then 10. Being past 9 ends the
    // growth, and the length then follows the distance directly.
    const float drawn = Owner().LocalScale().z;
    if (!growing)
        SetLength(dis);
    else if (drawn > GROWN_SHARE * dis)
        growing = false;
    else
        SetLength(std::min(dis, drawn + GROWTH_SPEED * Time::Delta()));

    // Half a turn a second, wrapped so that the angle stays below 360.
    rollRotate = Repeat(rollRotate + ROLL_SPEED * Time::Delta(), 360);
    for (const Ref<Object>& part : rollTrans) part->SetLocalEulerAngles({-90, rollRotate, 0});
}

Vector3 NightmareLaserScript::StartPoint() const {
    if (m_Type != EFireLineType::SUB) return gunfire->Position();
    // A zero hitPoint stands for no enemy hit, and the beam then starts one unit above gunfire.
    if (nightmareLaserScript && nightmareLaserScript->hitPoint != Vector3::ZERO) return nightmareLaserScript->hitPoint;
    return gunfire->Position() + Vector3::UP;
}

Vector3 NightmareLaserScript::EndPoint(const Vector3& start) const {
    // The target is known to be present, because checkDisappear has already turned away beams of
    // these types without one.
    if (m_Type != EFireLineType::WEAPON) return targetTrans->Position() + Vector3::UP;
    const Ref<StateAim> aim = HUDBase::instance ? HUDBase::instance->m_Aim : nullptr;
    // Only the local player's own weapon follows the assisted aim. Other weapon beams run straight
    // ahead from the muzzle for the full length.
    if (aim && aim->HasAimAssisted() && weapon && weapon->IsHeldByLocalPlayer()) {
        return aim->AssistedAimPoint();
    }
    return start + gunfire->Forward() * length;
}

float NightmareLaserScript::DistanceToFirstHit(const Vector3& start, const Vector3& end) {
    using namespace PhysicsLayer;
    const auto hit = Physics::Linecast(start, end, SCENERY_MASK | MaskOf(ENEMY, VOID_SHIELD));
    if (!hit) return Distance(start, end);
    // Scenery and shields also stop the beam, but they leave zero here so that no SUB beam springs
    // from them.
    hitPoint = hit->collider->Owner().Layer() == ENEMY ? hit->point : Vector3::ZERO;
    return hit->distance;
}

void NightmareLaserScript::SetLength(float value) { Owner().SetLocalScale(Owner().LocalScale().WithZ(value)); }

}  // namespace zy
