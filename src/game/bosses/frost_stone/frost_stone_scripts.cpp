/*
 * Spawns the boss's snowballs, ice patches and breakable spikes and runs them until they end. The
 * functions that create them place an effect object, copy damage and tuning values into its script
 * and finish with Reset, which clears the hit record and starts a clock. After that the frame and
 * trigger callbacks take over: they move or age the object, pass contacts to its hit check and
 * destroy it when it bursts, runs out or is broken. Later age tests compare against the clock that
 * Reset set, so Reset has to come last.
 */
#include "game/bosses/frost_stone/frost_stone_scripts.h"

#include "base/log.h"
#include "engine/animation/animation.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "game/bosses/boss_moves.h"
#include "game/bosses/frost_stone/frost_stone_parameter.h"
#include "game/bosses/para_hit_check_script.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/frame/pool.h"
#include "game/fx/audio_manager.h"
#include "game/fx/audio_name.h"
#include "game/missions/destructible_object_script.h"
#include "game/player/local_player.h"

namespace zy {
namespace {

using Tuning = FrostStoneParameter;

constexpr float IMPACT_LIFE = 2;

void PlayAt(const std::string& sound, Vector3 position) {
    const Ref<AudioManager> audio = AudioManager::GetInstance();
    if (audio && !sound.empty()) audio->PlaySoundAt(sound, position);
}

}  // namespace

ZY_COMPONENT(FrostStoneBigSnowBallScript);
ZY_COMPONENT(FrostStoneIceGroundScript);
ZY_COMPONENT(FrostStoneIceSpikeScript);
ZY_COMPONENT(FrostStoneWallCheckScript);

// The horizontal speed is fixed, so the flight time grows with the flat distance: twice as far
// takes twice as long. A target straight above or below gives a time of zero, and then no ball is
// made.
void ThrowSmallSnowBall(GameUnit& thrower, Vector3 from, Vector3 to, bool withImpactSound) {
    const float seconds = (to - from).Flat().Length() / Tuning::SMALL_SNOW_BALL_HORIZONTAL_SPEED;
    const Ref<Object> ball = seconds > 0 ? Instantiate("ZY2_Effect/B3_Snowball01_ball", from) : nullptr;
    if (!ball) return;
    const Arc arc(to - from, Tuning::SMALL_SNOW_BALL_HEIGHT, seconds);
    ParaHitCheckScript& flight = *ball->GetOrAddComponent<ParaHitCheckScript>();
    flight.Speed = arc.velocity;
    flight.Gravity = arc.gravity;
    flight.SetDamageInfo(Tuning::GetInstance(), Tuning::SMALL_SNOW_BALL);
    flight.Attacker = thrower;
    flight.Vfx = "ZY2_Effect/B3_Snowball01_hit";
    flight.VfxDuration = IMPACT_LIFE;
    if (withImpactSound) flight.VfxSound = AudioName::FROSTSTONE_SNOWBALL;
    flight.Reset();
}

// Unlike the small ball, this one has a fixed flight time, so a farther target makes it travel
// faster.
void FrostStoneBigSnowBallScript::Throw(GameUnit& thrower, Vector3 from, Vector3 to) {
    const Ref<Object> ball = Instantiate("ZY2_Effect/B3_Snowball02_ball", from);
    if (!ball) return;
    const Arc arc(to - from, Tuning::BIG_SNOW_BALL_HEIGHT, Tuning::BIG_SNOW_BALL_TIME);
    FrostStoneBigSnowBallScript& flight = *ball->GetOrAddComponent<FrostStoneBigSnowBallScript>();
    flight.Speed = arc.velocity;
    flight.Gravity = arc.gravity;
    flight.SetDamageInfo(Tuning::GetInstance(), Tuning::BIG_SNOW_BALL);
    flight.Attacker = thrower;
    flight.ExplodeRadius = Tuning::BIG_SNOW_BALL_EXPLODE_RADIUS;
    flight.Vfx = "ZY2_Effect/B3_Snowball02_hit";
    flight.VfxDuration = IMPACT_LIFE;
    flight.VfxSound = AudioName::FROSTSTONE_SNOWBALL2_END;
    flight.Reset();
}

void FrostStoneBigSnowBallScript::Reset() {
    mHitCheck.Clear();
    mStartTime = Time::Now();
}

void FrostStoneBigSnowBallScript::Update() {
    constexpr float MAX_FLIGHT_SECONDS = 10;
    // The step is applied in world space, so the ball's own rotation can't bend its path.
    Owner().Translate(FallStep(Speed, Gravity), Space::World);
    // Catches a ball that meets no scenery, which would otherwise fall on without end.
    if (Time::Now() - mStartTime > MAX_FLIGHT_SECONDS) Destroy(Owner());
}

void FrostStoneBigSnowBallScript::OnTriggerEnter(Collider& other) {
    constexpr float ARMING_SECONDS = 0.5f;
    // Contacts in the first half second are ignored, so scenery beside the thrower doesn't set the
    // ball off. The second test stops a ball that touches two colliders at once from bursting
    // twice.
    if (Time::Now() - mStartTime <= ARMING_SECONDS || Owner().AwaitsDestruction()) return;
    if (!(MaskOf(other.Owner().Layer()) & PhysicsLayer::SCENERY_MASK)) return;
    Destroy(Owner());
    // The owner can still be read here because Destroy just marks it for removal.
    const Vector3 position = Owner().Position();
    // The hit check takes the squared radius, hence Square.
    mHitCheck.CheckHit(Attacker, position, Square(ExplodeRadius), DamageType, Damage, PlayerDamageType);
    PlayAt(VfxSound, position);
    if (Vfx.empty()) return;
    // The effect is laid on the floor below the burst, even when the ball struck high on a wall.
    // Damage and sound have been dealt with by now, so a missing floor costs the effect alone.
    if (const std::optional<Vector3> floor = FloorUnder(position)) {
        Pool::sAllocate(Vfx, *floor, VfxDuration);
    } else {
        Log("No floor.");
    }
}

// Interval and Duration must be set beforehand, since Interval is copied into the hit check here.
// Each call raises the object by another 0.1, so call it once per placement.
void FrostStoneFloorHazard::Reset() {
    constexpr float LIFT = 0.1f;
    mHitCheck.Clear();
    mHitCheck.Interval = Interval;
    mHitCheck.mTransform = Owner();
    Owner().Translate(Vector3::UP * LIFT);
    mStartTime = Time::Now();
}

bool FrostStoneFloorHazard::HasRunOut() const { return Time::Now() - mStartTime > Duration; }

void FrostStoneIceGroundScript::Lay(GameUnit& boss) {
    constexpr float HEIGHT = 0.4f;
    constexpr float LIFE = 5;
    // With the lift in Reset the patch ends up 0.5 above the boss's position.
    const Ref<Object> patch = Instantiate("ZY2_Effect/B3_IceGround", boss.GetPosition() + Vector3::UP * HEIGHT);
    if (!patch) return;
    FrostStoneIceGroundScript& ice = *patch->GetComponent<FrostStoneIceGroundScript>();
    ice.Duration = LIFE;
    ice.SetDamageInfo(Tuning::GetInstance(), Tuning::ICE_GROUND);
    ice.Attacker = boss;
    ice.Reset();
}

void FrostStoneIceGroundScript::Update() {
    if (HasRunOut()) Destroy(Owner());
}

void FrostStoneIceGroundScript::OnTriggerStay(Collider& other) {
    if (GameApp::GetInstance().GetGameWorld()->GetLocalPlayer()->CanFly()) return;
    // The last argument is the knock speed; zero hurts without throwing the player back.
    mHitCheck.OnPassiveHit(Attacker, other.Owner(), DamageType, Damage, PlayerDamageType, 0);
}

void FrostStoneIceSpikeScript::Raise(GameUnit& boss, Vector3 point) {
    static int index = 0;  // the world files destructibles by name
    const Ref<Object> object = Pool::sAllocate("ZY2_Effect/B3_spike", point, RandomHeading());
    if (!object) return;
    // The name has to be set before the object is handed to the world, and the running index keeps
    // two spikes from sharing one.
    object->SetName("IceSpike" + std::to_string(index++));
    GameApp::GetInstance().GetGameWorld()->AddDestructible(*object);

    // The script may sit on a child of the pooled object, so the search goes down the hierarchy.
    FrostStoneIceSpikeScript& spike = *object->GetComponentInChildren<FrostStoneIceSpikeScript>();
    spike.Duration = Tuning::ICE_SPIKE_DURATION;
    spike.SetDamageInfo(Tuning::GetInstance(), Tuning::ICE_SPIKE);
    spike.SetDamageInfo2(Tuning::GetInstance(), Tuning::ICE_SPIKE2);
    spike.VFXSound = AudioName::FROSTSTONE_SPIKE_END;
    spike.Attacker = boss;
    spike.Reset();
}

void FrostStoneIceSpikeScript::SetDamageInfo2(const BossParameter& parameter, int index) {
    DamageType2 = static_cast<std::uint8_t>(index);
    Damage2 = parameter.GetDamage(index);
    PlayerDamageType2 = parameter.GetDamageType(index);
}

// Both lookups may come back empty. Without the animation the spike counts as risen; without the
// destructible script Update does nothing.
void FrostStoneIceSpikeScript::Reset() {
    FrostStoneFloorHazard::Reset();
    mAnimation = Owner().GetComponentInChildren<Animation>();
    mScript = Owner().GetComponent<DestructibleObjectScript>();
}

void FrostStoneIceSpikeScript::Update() {
    if (!mScript) return;
    // Running out breaks the spike through its destructible script, so old age and weapon damage
    // both lead to the mDestroyed test below.
    if (HasRunOut()) mScript->Destroy();
    if (mScript->mDestroyed) Destroy(Owner());
}

bool FrostStoneIceSpikeScript::IsRising() const {
    const Ref<AnimationState> rise = mAnimation ? mAnimation->State("b3_spike_up") : nullptr;
    // Normalized time reaches 1 at the end of the clip. A missing animation or state also counts
    // as risen, which selects the second set of damage values.
    return rise && rise->NormalizedTime() < 1;
}

// Also runs for OnTriggerStay, so a player who stays in contact passes from the first set of
// values to the second when the rise ends. Both share one hit record.
void FrostStoneIceSpikeScript::OnTriggerEnter(Collider& other) {
    if (IsRising()) {
        mHitCheck.OnPassiveHit(Attacker, other.Owner(), DamageType, Damage, PlayerDamageType,
                               Tuning::ICE_SPIKE_KNOCK_SPEED);
    } else {
        mHitCheck.OnPassiveHit(Attacker, other.Owner(), DamageType2, Damage2, PlayerDamageType2, 0);
    }
}

void FrostStoneIceSpikeScript::OnDestroy() { PlayAt(VFXSound, Owner().Position()); }

}  // namespace zy
