/*
 * Runs the attacks frame by frame and launches the projectiles that go with them. A move with a
 * Start and an End method gets one call to Start, then its Do method each frame until that answers
 * true, then End. The Do methods take the progress of their clip from PlayOnce, treat 1 as its
 * end, and place releases and hit windows at fractions of it. Two latches, mIsWaveEffect here and
 * mIsShoot on the slasher, hold a release to one frame. Contact blows are judged here, while
 * thorns, blades and the directed wave get their damage settings and then carry on alone.
 */
#include "game/bosses/slasher/slasher_moves.h"

#include "base/random.h"
#include "engine/animation/animation.h"
#include "engine/core/object.h"
#include "game/bosses/slasher/slasher_scripts.h"
#include "game/bosses/slasher_parameter.h"
#include "game/enemies/enemy.h"
#include "game/frame/animation_string.h"
#include "game/frame/bone_name.h"
#include "game/frame/effect_name.h"
#include "game/fx/audio_name.h"
#include "game/player/player.h"

namespace zy {
namespace {

using Tuning = SlasherParameter;

constexpr sStepBack STEP_BACK{.MINIMUM_DISTANCE_BEFORE_WALL = Tuning::MINIMUM_DISTANCE_BEFORE_WALL,
                              .BACK_DISTANCE = Tuning::BACK_DISTANCE,
                              .BACK_MAXIMUM_SPEED = Tuning::BACK_MAXIMUM_SPEED,
                              .BACK_MINIMUM_SPEED = Tuning::BACK_MINIMUM_SPEED,
                              .BACK_TIME = Tuning::BACK_TIME};

// The roll is a percentage of the range, so the result lies within the range on either side of
// zero: a roll of 50 with a range of 8 gives 4.
float Scatter(float range) { return Random::Range(-100, 100) * range / 100; }

}  // namespace

void SlasherShots::ShotThornRain(GameUnit& slasher, Vector3 mouth, Vector3 target, float floorHeight) {
    const float angleH = Scatter(Tuning::RAIN_HORIZONTAL_RANGE);
    const float angleV =
        Scatter(Tuning::RAIN_VERTICAL_UP_RANGE + Tuning::RAIN_VERTICAL_DOWN_RANGE) - Tuning::RAIN_VERTICAL_DOWN_RANGE;
    // The lob is solved for the floor under the target, with the same GRAVITY that
    // SlasherThornScript adds each frame; if the two differed, the thorn would land elsewhere.
    // Without a velocity nothing is spawned.
    const std::optional<Vector3> velocity = LobVelocity(mouth, target.WithY(floorHeight), Tuning::RAIN_SPEED, GRAVITY);
    const Ref<Object> thorn = velocity ? Instantiate(EffectName::SLASHER_ARROW, mouth) : nullptr;
    if (!thorn) return;
    thorn->SetForward(*velocity);
    thorn->Rotate(Vector3::UP, angleH);
    thorn->Rotate(Vector3::RIGHT, -angleV);

    SlasherThornScript& script = *thorn->GetComponent<SlasherThornScript>();
    // Taken after both rotations, so the scatter turns the flight but keeps the launch speed that
    // was solved for.
    script.Speed = thorn->Forward() * velocity->Length();
    script.SetDamageInfo(Tuning::GetInstance(), Tuning::RAIN_EXPLODE);
    script.ExplodeRadius = Tuning::RAIN_EXPLODE_RADIUS;
    script.ExplosionTime = Tuning::RAIN_EXPLODE_TIME;
    script.SetSlasher(slasher);
}

void SlasherShots::ShotBlade(GameUnit& slasher, Vector3 target, int count) {
    const Vector3 origin = slasher.GetPosition() + slasher.GetTransform()->Forward() * 3 + Vector3::UP * 0.5f;
    for (int i = 0; i < count; ++i) {
        const Ref<Object> blade = Instantiate(EffectName::SLASHER_SWORD_WIND, origin);
        if (!blade) return;
        // The target is taken at the height of the origin, which keeps the flight level.
        blade->LookAt(target.WithY(origin.y));
        // The offsets are centred on the line to the target: a count of 3 gives 1, 0 and -1 times
        // the angle, a count of 2 gives 0.5 and -0.5.
        blade->Rotate(Vector3::UP, ((count - 1) * 0.5f - i) * Tuning::WEAPON_BLADE_ANGLE, Space::World);

        SlasherBladeScript& script = *blade->GetComponent<SlasherBladeScript>();
        // Kept apart from Speed because the blade rebuilds its velocity from this value when it
        // first touches the floor.
        script.SpeedValue = Tuning::WEAPON_BLADE_SPEED;
        script.Speed = blade->Forward() * script.SpeedValue;
        script.SetDamageInfo(Tuning::GetInstance(), Tuning::WEAPON_BLADE);
        script.Attacker = slasher;
    }
}

Vector3 SlasherShots::WavePoint(const GameUnit& slasher) {
    return slasher.GetPosition() + slasher.GetTransform()->Forward() * Tuning::WAVE_OFFSET;
}

void SlasherShots::ShotDirectedWave(GameUnit& slasher) {
    const Ref<Object> wave =
        Instantiate(EffectName::SLASHER_WAVE_DIRECT, WavePoint(slasher), slasher.GetTransform()->Rotation());
    const Ref<SlasherWaveRootScript> script = wave ? wave->GetComponent<SlasherWaveRootScript>() : nullptr;
    if (!script) return;
    script->SetDamageInfo(Tuning::GetInstance(), Tuning::WAVE_DIRECT);
    script->KnockSpeed = Tuning::WAVE_LIGHT_KNOCK_SPEED;
    script->Attacker = slasher;
}

void SlasherShots::PlayEyeEffect(Animation& eye) {
    eye.State(AnimationString::SLASHER_EYE_EFFECT)->wrap = WrapMode::ClampForever;
    // The clip is clamped to its last frame once played, so it has to be rewound to show again.
    eye.Rewind(AnimationString::SLASHER_EYE_EFFECT);
    eye.CrossFade(AnimationString::SLASHER_EYE_EFFECT, 0, PlayMode::StopAll);
}

// Must run before the moves: StartWave and StartLeap dereference mEyeAnimation through
// PlayEyeEffect, and DoRain dereferences mMouthTransform.
void SlasherMoves::Init() {
    mMouthTransform = mSlasher.GetObject()->Find(BoneName::SLASHER_MOUTH);
    mEyeAnimation = mSlasher.GetObject()->Find<Animation>(BoneName::SLASHER_EYE);
    mRainTimer.SetTimer(Tuning::RAIN_INTERVAL, false);
}

void SlasherMoves::PlayEyeEffect() { SlasherShots::PlayEyeEffect(*mEyeAnimation); }

void SlasherMoves::CheckDashHit() {
    if (IsPlayerInReach(mSlasher, Tuning::DASH_CHECK_RADIUS, Tuning::DASH_SECTOR_RADIUS, Tuning::DASH_SECTOR_ANGLE))
        StrikePlayerOnce(mSlasher, Tuning::DASH, Tuning::DASH_KNOCK_SPEED);
}

void SlasherMoves::CheckWeaponDashHit() {
    if (IsPlayerInReach(mSlasher, Tuning::WEAPON_DASH_CHECK_RADIUS, Tuning::WEAPON_DASH_SECTOR_RADIUS,
                        Tuning::WEAPON_DASH_SECTOR_ANGLE)) {
        StrikePlayerOnce(mSlasher, Tuning::WEAPON_DASH, Tuning::WEAPON_DASH_KNOCK_SPEED);
    }
}

// Follows the target up to the moment of release, and answers true in that one frame.
bool SlasherMoves::AimUntil(float time, float release, bool& released) {
    // The caller owns the latch and clears it before the move. With a release of 0.36 and frames
    // at 0.30, 0.34 and 0.38, the slasher turns in all three and the third answers true; later
    // frames neither turn nor release. A long frame that jumps past the release still fires once.
    if (released) return false;
    mSlasher.LookAtTargetHorizontal();
    released = time > release;
    return released;
}

void SlasherMoves::StartWave() {
    mSlasher.LookAtTargetHorizontal();
    // DoWave and DoWeaponWave share mIsWaveEffect. If it stayed true from the last wave, neither
    // would release another.
    mSlasher.mIsShoot = mIsWaveEffect = false;
    PlayEyeEffect();
    mSlasher.PlaySound(AudioName::SLASHER_ATTACK03);
}

bool SlasherMoves::DoWave() {
    const float time = PlayOnce(mSlasher, AnimationString::BOSS_ATTACK03);
    const Vector3 point = SlasherShots::WavePoint(mSlasher);
    if (AimUntil(time, 0.36f, mIsWaveEffect)) {
        Instantiate(EffectName::SLASHER_WAVE_ROUND, point);
        SlasherShots::ShotDirectedWave(mSlasher);
    }
    // The round wave hurts through this distance test, in a window that opens after the release at
    // 0.36. AimUntil no longer turns the slasher by then. The directed wave carries its own
    // damage.
    if (IsBetween(time, 0.5f, 0.8f) && Distance(point, mSlasher.mLocalPlayer->GetPosition()) < Tuning::WAVE_RADIUS)
        StrikePlayerOnce(mSlasher, Tuning::WAVE_ROUND, Tuning::WAVE_KNOCK_SPEED);
    return time > 1;
}

bool SlasherMoves::DoWeaponWave() {
    const float time = PlayOnce(mSlasher, AnimationString::SLASHER_WEAPON_ATTACK01);
    if (AimUntil(time, 0.42f, mIsWaveEffect)) SlasherShots::ShotDirectedWave(mSlasher);
    return time > 1;
}

void SlasherMoves::EndWave() { mSlasher.StopSound(AudioName::SLASHER_ATTACK03); }

void SlasherMoves::StartRain() {
    mSlasher.LookAtTargetHorizontal();
    mSlasher.GetGround();
    mSlasher.PlaySound(AudioName::SLASHER_RANGE01);
}

bool SlasherMoves::DoRain(const char* clip) {
    mSlasher.LookAtTargetHorizontal();
    const float time = PlayOnce(mSlasher, clip);
    // The timer is asked only inside the window, so thorns leave at its pace between 0.45 and 0.66
    // of the clip. The slasher keeps turning to the target meanwhile, and each thorn reads the
    // target's position anew.
    if (IsBetween(time, 0.45f, 0.66f) && mRainTimer.Ready2()) {
        SlasherShots::ShotThornRain(mSlasher, mMouthTransform->Position(), mSlasher.GetTargetPosition(),
                                    mSlasher.GetFloorHeight());
    }
    return time > 1;
}

void SlasherMoves::EndRain() { mSlasher.StopSound(AudioName::SLASHER_RANGE01); }

bool SlasherMoves::DoBlade(const char* clip, int count) {
    const float time = PlayOnce(mSlasher, clip);
    // There is no Start method for this move, so the caller has to clear mIsShoot on entry; a
    // value left true would mean no blades at all.
    if (AimUntil(time, 0.5f, mSlasher.mIsShoot)) SlasherShots::ShotBlade(mSlasher, mSlasher.GetTargetPosition(), count);
    return time > 1;
}

void SlasherMoves::StartLeap() {
    mSlasher.mIsShoot = false;
    // DoLeap asks Started to tell the take-off frame from the rest, so the last lunge must be
    // forgotten first.
    mLunge.Reset();
    PlayEyeEffect();
    mSlasher.PlaySound(AudioName::SLASHER_RANGE02);
}

bool SlasherMoves::DoLeap(Vector3 point) {
    constexpr float TAKE_OFF = 0.3f;
    const float time = PlayOnce(mSlasher, AnimationString::SLASHER_RANGE02);
    if (time < TAKE_OFF) {
        // The slasher turns only between 0.1 and 0.3 of the clip. After that the direction is
        // settled.
        if (time > 0.1f) mSlasher.LookAtPointHorizontal(point);
        return false;
    }
    if (mLunge.Started()) {
        mLunge.Update(mSlasher);
    } else {
        // The point is read once, on the take-off frame, and later changes to it have no effect.
        // Height is dropped, and the leap asks for more than the distance: a point 8 away with an
        // extra 2 asks for 10, which LengthBeforeWall is given together with the gap to keep from
        // a wall.
        const Vector3 way = (point - mSlasher.GetPosition()).Flat();
        const float length =
            LengthBeforeWall(mSlasher.GetPosition(), way.Normalized(), way.Length() + Tuning::LEAP_OVER_DISTANCE,
                             Tuning::MINIMUM_DISTANCE_BEFORE_WALL);
        mLunge.Start(mSlasher, way.Normalized(), length, Tuning::LEAP_MAXIMUM_SPEED, Tuning::LEAP_MINIMUM_SPEED,
                     Tuning::LEAP_TIME);
    }
    if (IsPlayerInReach(mSlasher, Tuning::LEAP_CHECK_RADIUS, Tuning::LEAP_SECTOR_RADIUS, Tuning::LEAP_SECTOR_ANGLE))
        StrikePlayerOnce(mSlasher, Tuning::LEAP, Tuning::LEAP_KNOCK_SPEED);
    return time > 1;
}

void SlasherMoves::EndLeap() {
    mSlasher.StopNavMesh();
    mSlasher.StopSound(AudioName::SLASHER_RANGE02);
}

void SlasherMoves::StartStepBack() {
    mSlasher.LookAtTargetHorizontal();
    mSlasher.mIsShoot = false;
    mLunge.Reset();
    mSlasher.PlaySound(AudioName::SLASHER_STEPBACK);
}

bool SlasherMoves::DoStepBack(bool armed) {
    constexpr float PUSH_OFF = 0.37f;
    mSlasher.LookAtTargetHorizontal();
    const float time =
        PlayOnce(mSlasher, armed ? AnimationString::SLASHER_WEAPON_STEPBACK : AnimationString::BOSS_STEP_BACK);
    // Up to the push-off there is neither movement nor a blow. The first frame past it starts the
    // lunge and the following ones update it.
    if (time <= PUSH_OFF) return false;
    if (mLunge.Started()) {
        mLunge.Update(mSlasher);
    } else {
        mLunge.StartBackward(mSlasher, STEP_BACK);
    }
    // Armed and bare differ in reach, damage and knock. No sector is passed here, unlike in the
    // dash and the leap.
    if (armed && IsPlayerInReach(mSlasher, Tuning::WEAPON_BACK_CHECK_RADIUS)) {
        StrikePlayerOnce(mSlasher, Tuning::WEAPON_BACK, Tuning::WEAPON_BACK_KNOCK_SPEED);
    } else if (!armed && IsPlayerInReach(mSlasher, Tuning::BACK_CHECK_RADIUS)) {
        StrikePlayerOnce(mSlasher, Tuning::BACK, Tuning::BACK_KNOCK_SPEED);
    }
    return time > 1;
}

void SlasherMoves::EndStepBack() {
    mSlasher.StopNavMesh();
    mSlasher.StopSound(AudioName::SLASHER_STEPBACK);
}

}  // namespace zy
