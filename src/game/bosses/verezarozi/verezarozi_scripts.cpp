/*
 * Runs what the boss throws: fans of small balls, a big ball that leaves burning ground, and a
 * ball that lands and raises a cyclone. A launch takes an object from the pool, fills in its
 * fields and calls Reset, which starts its clock and forgets earlier hits. The two big kinds share
 * aiming, age and bursting through VerezaroziFireBallScript. The cyclone ball passes its target
 * and attacker on to the cyclone, which then chases and hits by itself.
 */
#include "game/bosses/verezarozi/verezarozi_scripts.h"

#include "base/log.h"
#include "base/numbers.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/bosses/boss_moves.h"
#include "game/bosses/para_hit_check_script.h"
#include "game/bosses/verezarozi/verezarozi_parameter.h"
#include "game/enemies/hazards.h"
#include "game/frame/game_unit.h"
#include "game/frame/physics_layer.h"
#include "game/frame/pool.h"
#include "game/fx/audio_manager.h"

namespace zy {
namespace {

using Tuning = VerezaroziParameter;

constexpr const char* BIG_FIRE_BALL = "ZY2_Effect/B4_bigfireball";
constexpr float MAX_FLIGHT_SECONDS = 10;

// MaskOf turns the layer into a mask, and a bit shared with SCENERY_MASK makes the result true.
bool IsScenery(Collider& collider) { return MaskOf(collider.Owner().Layer()) & PhysicsLayer::SCENERY_MASK; }

}  // namespace

ZY_COMPONENT(VerezaroziBigFireBallScript);
ZY_COMPONENT(VerezaroziCycloneFireBallScript);
ZY_COMPONENT(VerezaroziCycloneScript);

// An even number gives 7 balls at -30, -20 and so on to 30 degrees; an odd one gives 8 from -35 to
// 35. The balls of one fan thus fly through the gaps of the one before.
void ShootVerezaroziFan(GameUnit& attacker, Vector3 mouth, int number) {
    const int balls = Tuning::THREE_FIRE_BALL_NUM + number % 2;
    const Vector3 ahead = attacker.GetObject()->Forward().Flat().Normalized();
    for (int i = 0; i < balls; ++i) {
        // The 2.0f keeps the half: for 8 balls the middle is 3.5, where whole division would give
        // 3 and push the fan to one side.
        const float angle = Tuning::THREE_FIRE_BALL_ANGLE * (i - (balls - 1) / 2.0f);
        const Vector3 direction = Quaternion::Euler(0, angle, 0) * ahead;
        auto& ball = *Pool::sAllocate("ZY2_Effect/B4_fireball", mouth, direction)->GetComponent<ParaHitCheckScript>();
        ball.Speed = direction * Tuning::THREE_FIRE_BALL_SPEED;
        ball.SetDamageInfo(Tuning::GetInstance(), Tuning::THREE_FIRE_BALL);
        ball.Attacker = attacker;
        ball.Reset();
    }
}

// The direction may have any length, since it is normalized before the speed is applied; a distant
// aim point does not make a faster ball. This sets the fields but not the clock, so Reset has to
// follow.
void VerezaroziFireBallScript::Aim(GameUnit& attacker, Vector3 direction, float speed) {
    Owner().SetForward(direction);
    Speed = direction.Normalized() * speed;
    SetDamageInfo(Tuning::GetInstance(), Tuning::BIG_FIRE_BALL);
    ExplodeRadius = Tuning::BIG_FIRE_BALL_EXPLODE_RADIUS;
    VfxSound = AudioName::VEREZAROZI_BIG_FIREBALL_HIT;
    Attacker = attacker;
}

void VerezaroziFireBallScript::Reset() {
    mHitCheck.Clear();
    mStartTime = Time::Now();
}

float VerezaroziFireBallScript::Age() const { return Time::Now() - mStartTime; }

// Deals the damage and plays the sound first, then looks for a floor to put the effect on. Without
// one it returns null, though the blast has already struck, so a caller that uses the effect must
// check for that. The radius goes in squared: 5 becomes 25.
Ref<Object> VerezaroziFireBallScript::Burst(float effectLife) {
    const Vector3 position = Owner().Position();
    mHitCheck.CheckHit(Attacker, position, Square(ExplodeRadius), DamageType, Damage, PlayerDamageType);
    if (const Ref<AudioManager> audio = AudioManager::GetInstance()) audio->PlaySoundAt(VfxSound, position);
    if (const std::optional<Vector3> floor = FloorUnder(position)) return Pool::sAllocate(Vfx, *floor, effectLife);
    Log("No floor.");
    return nullptr;
}

void VerezaroziBigFireBallScript::Launch(GameUnit& attacker, Vector3 mouth, Vector3 aimPoint) {
    auto& ball = *Pool::sAllocate(BIG_FIRE_BALL, mouth)->GetComponent<VerezaroziBigFireBallScript>();
    ball.Aim(attacker, aimPoint - mouth, Tuning::BIG_FIRE_BALL_SPEED);
    ball.Vfx = "ZY2_Effect/B4_bigfireballhit";
    ball.VfxDuration = Tuning::BIG_FIRE_BALL_DOT_DURATION;
    ball.Reset();
}

void VerezaroziBigFireBallScript::Update() {
    Owner().Translate(Speed * Time::Delta(), Space::World);
    // Ends a ball that meets nothing: at 35 units a second it gets about 350 units far.
    if (Age() > MAX_FLIGHT_SECONDS) Destroy(Owner());
}

void VerezaroziBigFireBallScript::OnTriggerEnter(Collider& other) {
    constexpr float ARMING_SECONDS = 0.1f;
    // In its first 0.1 seconds, some 3.5 units of flight, the ball ignores contacts, so scenery
    // near the mouth does not set it off. The last test stops a second burst when it touches
    // another collider before it is really gone.
    if (Age() < ARMING_SECONDS || !IsScenery(other) || Owner().AwaitsDestruction()) return;
    Destroy(Owner());
    const Ref<Object> fire = Burst(VfxDuration);
    if (!fire) return;
    LaserScript& flames = *fire->GetComponent<LaserScript>();
    // The flames deal FIRE_GROUND damage, separate from the blast, and are credited to the same
    // attacker.
    flames.SetDamageInfo(Tuning::GetInstance(), Tuning::FIRE_GROUND);
    flames.Attacker = Attacker;
}

// The aim point steers the ball, while the target is merely kept for the cyclone to chase later.
void VerezaroziCycloneFireBallScript::Launch(GameUnit& attacker, Vector3 mouth, Vector3 aimPoint, Ref<Object> target) {
    auto& ball =
        *Pool::sAllocate("ZY2_Effect/B4_Cyclone_fire_ball", mouth)->GetComponent<VerezaroziCycloneFireBallScript>();
    ball.Aim(attacker, aimPoint - mouth, Tuning::CYCLONE_FIRE_BALL_SPEED);
    ball.Vfx = "ZY2_Effect/B4_Cyclone_show";
    ball.Target = target;
    ball.Reset();
    ball.CarryBall();
}

// A big fire ball lends its looks, and must neither fly nor burst by itself.
void VerezaroziCycloneFireBallScript::CarryBall() {
    mFireBallObject = Pool::sGetInstance().Allocate(BIG_FIRE_BALL, Owner().Position());
    mFireBallObject->GetComponent<VerezaroziBigFireBallScript>()->SetEnabled(false);
    mFireBallObject->GetComponent<Collider>()->SetEnabled(false);
    mFireBallObject->SetParent(Owner());
}

void VerezaroziCycloneFireBallScript::DropBall() {
    Pool::sGetInstance().Deallocate(mFireBallObject);
    mFireBallObject = nullptr;
}

// Restarts the clock of the phase; Age runs on from the launch and is not touched.
void VerezaroziCycloneFireBallScript::Enter(Phase phase) {
    mState = phase;
    mStateStartTime = Time::Now();
}

// The ball goes from Flying to Landed to Raised. One that lands half a second after launch raises
// its cyclone just after 1.5 seconds and is removed just after 3.5.
void VerezaroziCycloneFireBallScript::Update() {
    constexpr float RISING_SECONDS = 1;
    constexpr float LINGERING_SECONDS = 2;
    const float inPhase = Time::Now() - mStateStartTime;
    if (Age() > MAX_FLIGHT_SECONDS || (mState == Phase::Raised && inPhase > LINGERING_SECONDS)) {
        DropBall();
        Destroy(Owner());
    }
    if (mState == Phase::Flying) Owner().Translate(Speed * Time::Delta(), Space::World);
    if (mState == Phase::Landed && inPhase > RISING_SECONDS) RaiseCyclone();
}

void VerezaroziCycloneFireBallScript::OnTriggerEnter(Collider& other) {
    constexpr float OMEN_LIFE = 3;
    // Leaving the Flying phase on the first contact makes further contacts count for nothing.
    if (mState != Phase::Flying || !IsScenery(other)) return;
    Enter(Phase::Landed);
    DropBall();
    // The omen lives 3 seconds, so it is still there when the cyclone rises after one. The result
    // is ignored because the cyclone starts from the ball's own position, floor or not.
    Burst(OMEN_LIFE);
}

void VerezaroziCycloneFireBallScript::RaiseCyclone() {
    // The phase changes first, so the next Update does not raise a second cyclone.
    Enter(Phase::Raised);
    const Ref<Object> object = Pool::sGetInstance().Allocate("ZY2_Effect/B4_cyclone_stay", Owner().Position());
    VerezaroziCycloneScript& cyclone = *object->GetComponent<VerezaroziCycloneScript>();
    cyclone.SetDamageInfo(Tuning::GetInstance(), Tuning::CYCLONE);
    cyclone.Duration = Tuning::CYCLONE_DURATION;
    cyclone.Target = Target;
    cyclone.Attacker = Attacker;
    cyclone.Reset();
}

// A pooled cyclone may have been used before, so its hits, clock and slowed state all start afresh
// here. Interval is read at this point, and a later change to it would not reach mHitCheck.
void VerezaroziCycloneScript::Reset() {
    mHitCheck.Clear();
    mHitCheck.Interval = Interval;
    mHitCheck.mTransform = Owner();
    mStartTime = Time::Now();
    mHasHitPlayer = false;
    if (const Ref<AudioManager> audio = AudioManager::GetInstance())
        audio->PlaySoundLoop(AudioName::VEREZAROZI_Cyclone, Owner());
}

// Gives 7, or 8 in hard mode, until the cyclone has hit; then 6 in either mode, which makes it
// easier to get away from.
float VerezaroziCycloneScript::MoveSpeed() const {
    if (mHasHitPlayer) return Tuning::CYCLONE_HIT_MOVE_SPEED;
    return Tuning::CYCLONE_MOVE_SPEED + (GameUnit::IsHardMode() ? Tuning::CYCLONE_HARD_MODE_BONUS : 0);
}

void VerezaroziCycloneScript::Update() {
    constexpr float DYING_SECONDS = 2;
    if (Time::Now() - mStartTime > Duration) {
        Pool::sAllocate("ZY2_Effect/B4_Cyclone_end", Owner().Position(), DYING_SECONDS);
        Pool::sGetInstance().Deallocate(Owner());
        if (const Ref<AudioManager> audio = AudioManager::GetInstance())
            audio->StopSound(AudioName::VEREZAROZI_Cyclone);
    } else if (Target) {
        Owner().SetPosition(MoveTowards(Owner().Position(), Target->Position(), MoveSpeed() * Time::Delta()));
    }
}

void VerezaroziCycloneScript::OnTriggerEnter(Collider& other) {
    // Only a contact that OnPassiveHit reports as a hit slows the cyclone, and the slowing lasts
    // until the next Reset.
    if (mHitCheck.OnPassiveHit(Attacker, other.Owner(), DamageType, Damage, PlayerDamageType,
                               Tuning::CYCLONE_KNOCK_SPEED))
        mHasHitPlayer = true;
}

}  // namespace zy
