// The components from which the bosses' projectiles and hit volumes are made.
#include <utility>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "game/bosses/boss_body_script.h"
#include "game/bosses/boss_moves.h"
#include "game/bosses/boss_parameter.h"
#include "game/bosses/delay_activate_script.h"
#include "game/bosses/para_hit_check_script.h"
#include "game/frame/effect_name.h"
#include "game/frame/game_unit.h"
#include "game/frame/physics_layer.h"
#include "game/frame/pool.h"
#include "game/fx/audio_manager.h"

namespace zy {

ZY_COMPONENT(ParaHitCheckScript);
ZY_COMPONENT(DelayActivateScript);
ZY_COMPONENT(BossBodyScript);

// A body whose NavAgent is enabled is pushed clear of walls on each frame, another just when its
// facing differs from that of the frame before. The move is zero because the controller's
// collision handling is wanted, not a change of place.
void BossBodyScript::LateUpdate() {
    const Ref<NavAgent> paths = Owner().GetComponent<NavAgent>();
    const Ref<CharacterController> body = Owner().GetComponent<CharacterController>();
    if (!body) return;
    const Vector3 facing = Owner().Forward();
    // Stored before the branch, so that a turn made while the agent walks does not count as new
    // once it stops.
    const bool turned = facing != std::exchange(mFacing, facing);
    const bool walks = paths && paths->Enabled();
    if (walks) {
        body->Move(Vector3::ZERO, PhysicsLayer::WALKER_WALLS);
    } else if (turned) {
        // Out of the walls along the ground: a turn does not lift it off its feet.
        const float feet = Owner().Position().y;
        body->Move(Vector3::ZERO, PhysicsLayer::WALKER_WALLS);
        Owner().SetPosition(Owner().Position().WithY(feet));
    }
}

void BaseLaserScript::SetDamageInfo(const BossParameter& parameter, int index) {
    // The index must fit in a byte: 256 would be stored as 0, while the two lookups below would
    // still use 256.
    DamageType = static_cast<std::uint8_t>(index);
    Damage = parameter.GetDamage(index);
    PlayerDamageType = parameter.GetDamageType(index);
}

void BaseLaserScript::SetRadius(float radius) {
    const Ref<Collider> collider = Owner().GetComponent<Collider>();
    // The value goes unscaled into the x and y of the box's size, and the length along z is kept.
    if (const Ref<BoxCollider> box = collider.As<BoxCollider>()) box->SetSize({radius, radius, box->Size().z});
    if (const Ref<SphereCollider> sphere = collider.As<SphereCollider>()) sphere->SetRadius(radius);
}

// The arming delay and the flight limit both count from this start time. Kept from an earlier use,
// it would let the object hit at once and vanish too soon.
void ParaHitCheckScript::Reset() {
    mHitCheck.Clear();
    mStartTime = Time::Now();
}

void ParaHitCheckScript::Update() {
    constexpr float MAX_FLIGHT_SECONDS = 10;
    Owner().Translate(FallStep(Speed, Gravity), Space::World);
    if (Time::Now() - mStartTime > MAX_FLIGHT_SECONDS) Destroy(Owner());
}

void ParaHitCheckScript::OnTriggerEnter(Collider& other) {
    constexpr float ARMING_SECONDS = 0.2f;
    if (Time::Now() - mStartTime < ARMING_SECONDS) return;
    const int layer = other.Owner().Layer();
    // Floor and bullet wall end the flight. Whatever else it meets goes to the hit check and the
    // projectile flies on, so one shot can reach several units.
    if (layer != PhysicsLayer::FLOOR && layer != PhysicsLayer::WALL_AGAINST_BULLET) {
        mHitCheck.OnHit(Attacker, other.Owner(), DamageType, Damage, PlayerDamageType, 0);
        return;
    }
    Destroy(Owner());
    if (!Vfx.empty()) Pool::sAllocate(Vfx, Owner().Position(), VfxDuration);
    const Ref<AudioManager> audio = AudioManager::GetInstance();
    if (audio && !VfxSound.empty()) audio->PlaySoundAt(AudioName::FROSTSTONE_SNOWBALL_END, Owner().Position());
}

void DelayActivateScript::Describe(Fields& f) {
    f("ActivateTime", ActivateTime);
    f("life", life);
}

void DelayActivateScript::Reset() {
    mSpawnTime = Time::Now();
    ShowChildren(false);
    mShadow = Instantiate(EffectName::SHADOW, Owner().Position() + Vector3::UP * 0.1f);
    if (mShadow) mShadow->SetLocalScale(Vector3::ONE * 0.8f);
}

void DelayActivateScript::Update() {
    constexpr float SHADOW_LINGERS = 0.3f;
    // Negative while waiting. Spawned at 10 with an ActivateTime of 1 and a life of 2, it is -0.5
    // at 10.5; the children show just after 11, the shadow goes past 11.3 and the owner past 13.
    const float activeFor = Time::Now() - mSpawnTime - ActivateTime;
    if (!mIsActive) {
        if (activeFor > 0) ShowChildren(true);
        return;
    }
    if (activeFor > life) Destroy(Owner());
    // The second test matters for a life below 0.3: the shadow must then go together with the
    // owner, whose Update is what removes it.
    if (activeFor > SHADOW_LINGERS || activeFor > life) Destroy(mShadow);
}

void DelayActivateScript::ShowChildren(bool show) {
    mIsActive = show;
    for (const Ref<Object>& child : Owner().Children()) child->SetActive(show);
}

}  // namespace zy
