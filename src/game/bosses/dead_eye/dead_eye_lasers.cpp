/*
 * Runs three laser attacks by the time of the unit's clip: a volley of bolts, a pair of fixed
 * beams and a pair that sweeps in a cross. Start resets a record kept on the unit, Update moves it
 * through its phases, and End gives borrowed beams back to the pool. Bosses and players share this
 * code, so aiming branches on the unit's type where the two differ. Bolts are objects of their own
 * and fly on without the attack that fired them.
 */
#include "game/bosses/dead_eye/dead_eye_lasers.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/bosses/dead_eye/dead_eye_beam.h"
#include "game/frame/bone_name.h"
#include "game/frame/game_app.h"
#include "game/frame/game_unit_state.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/fx/audio_name.h"
#include "game/player/local_player.h"

namespace zy {
namespace {

using Tuning = DeadEyeParameter;

// How far a player's reticle reaches in each attack.
constexpr float VOLLEY_AIM = 100;
// Used once, when the shoulder attack starts; the frames after that use the shorter reach below.
constexpr float SHOULDER_FIRST_AIM = 200;
constexpr float SHOULDER_AIM = 40;
constexpr float CROSS_AIM = 20;

// The count is also the index of the next shot, both in the table of times and in the list of
// eyes.
struct VolleyData : GameUnitStateData {
    int ShotsFired = 0;
};

struct BeamPairData : GameUnitStateData {
    // The order matters, since the shoulder attack keeps aiming while the phase is below FIRING.
    // The cross skips WAITING and starts at CHARGING.
    enum Phase { WAITING, CHARGING, FIRING, DONE };

    std::array<DeadEyeBeam, 2> Beams;  // left, right
    Phase InnerState = WAITING;
    bool HasShownVFX = false;

    // The beams are only hidden here and stay borrowed until GiveBack. DONE matches no branch of
    // either Update, so nothing fires again.
    void CeaseFire() {
        for (DeadEyeBeam& beam : Beams) beam.Laser.Show(false);
        InnerState = DONE;
    }

    void GiveBack() {
        for (DeadEyeBeam& beam : Beams) beam.GiveBack();
    }
};

bool IsEnemy(const GameUnit& unit) { return unit.GameUnitType == EGameUnitType::ENEMY; }

void FireBolt(GameUnit& unit, const char* eye, bool widen) {
    constexpr float SET_BACK = 0.5f;
    constexpr float WIDE_RADIUS = 1.5f;
    const Ref<Object> bolt = Instantiate("ZY2_Effect/B2_Small_Laser", unit.GetObject()->Find(eye)->Position());
    if (!bolt) return;
    // An enemy aims one unit above the target position, while a player's aim point is taken as it
    // is.
    bolt->LookAt(unit.GetTargetPosition() + (IsEnemy(unit) ? Vector3::UP : Vector3::ZERO));
    // This moves along the bolt's own axis, so it must follow LookAt to set the bolt back from the
    // eye along its line of flight.
    bolt->Translate(Vector3::BACK * SET_BACK);

    DeadEyeSmallLaser& script = *bolt->GetComponent<DeadEyeSmallLaser>();
    script.Attacker = unit;
    // A world velocity fixed at firing, so the bolt flies straight and does not home.
    script.Speed = bolt->Forward() * Tuning::DEAD_EYE_4_RAY_SPEED;
    script.SetDamageInfo(Tuning::GetInstance(), Tuning::_4_RAY);
    if (widen) script.SetRadius(WIDE_RADIUS);
    unit.PlaySound(AudioName::DEADEYE_LASER_SHORT);
}

// The boss fires straight ahead, so a target that outruns its turn is missed.
Vector3 ShoulderAimPoint(const GameUnit& unit) {
    // For a boss, only the distance comes from the target and the direction from its facing. With
    // the target 10 away but off to one side, the beams still end 10 straight ahead, one unit up.
    if (!IsEnemy(unit)) return unit.GetTargetPosition();
    const float range = Distance(unit.GetPosition(), unit.GetTargetPosition());
    return unit.GetPosition() + unit.GetObject()->Forward() * range + Vector3::UP;
}

}  // namespace

ZY_COMPONENT(DeadEyeSmallLaser);

void DeadEye4LaserComponent::Start(GameUnit& unit, GameUnitState& state) {
    state.GetData<VolleyData>(unit).ShotsFired = 0;
    UpdateTargetPosition(unit, VOLLEY_AIM, true, true);
}

void DeadEye4LaserComponent::Update(GameUnit& unit, GameUnitState& state, bool isModifyRadius) {
    UpdateTargetPosition(unit, VOLLEY_AIM, false, true);
    const auto& times = Tuning::DEAD_EYE_4_RAY_SHOT_TIME;
    int& fired = state.GetData<VolleyData>(unit).ShotsFired;
    // At most one bolt leaves per frame, so after a slow frame the overdue shots follow one by
    // one. The count rises even if the effect could not be created, so that shot is not tried
    // again. HasIndex ends the volley after the last time.
    if (HasIndex(times, fired) && unit.CurrentAnimTime >= times[fired])
        FireBolt(unit, BoneName::DEADEYE_HEAD_POINT[fired++], isModifyRadius);
}

// Speed is already in world axes; moving in the bolt's own axes would apply its rotation twice.
void DeadEyeSmallLaser::Update() { Owner().Translate(Speed * Time::Delta(), Space::World); }

void DeadEyeSmallLaser::OnTriggerEnter(Collider& other) {
    // A bolt can touch two pieces of scenery before it is gone, and the second test keeps it from
    // bursting twice.
    if ((MaskOf(other.Owner().Layer()) & PhysicsLayer::SCENERY_MASK) && !Owner().AwaitsDestruction()) {
        Instantiate("ZY2_Effect/B2_Small_Laser_hit", Owner().Position());
        Destroy(Owner());
    }
    mHitCheck.OnHit(Attacker, other.Owner(), DamageType, Damage, PlayerDamageType, 0);
}

void DeadEyeShoulderLaserComponent::Start(GameUnit& unit, GameUnitState& state) {
    constexpr const char* SHOULDERS[] = {BoneName::DEADEYE_SHOULDER_L, BoneName::DEADEYE_SHOULDER_R};
    BeamPairData& data = state.GetData<BeamPairData>(unit);
    data.InnerState = BeamPairData::WAITING;
    data.HasShownVFX = false;
    for (int side = 0; side < Count(data.Beams); ++side) {
        DeadEyeBeam& beam = data.Beams[side];
        beam.Mount(unit, SHOULDERS[side], "ZY2_Effect/B2_Range03_Laser");
        beam.Arm(unit, Tuning::SHOULDER_RAY);
        beam.AddCharge("ZY2_Effect/B2_Laser_Charge_big");
    }
    UpdateTargetPositionOnGround(unit, SHOULDER_FIRST_AIM, true, true);
}

void DeadEyeShoulderLaserComponent::Update(GameUnit& unit, GameUnitState& state) {
    BeamPairData& data = state.GetData<BeamPairData>(unit);
    const float time = unit.CurrentAnimTime;
    if (!data.HasShownVFX && time >= Tuning::SHOULDER_RAY_VFX_TIME) {
        data.HasShownVFX = true;
        Instantiate("ZY2_Effect/B2_Range03_Laserdust", unit.GetPosition(), unit.GetObject()->Rotation());
    }
    // Aiming stops once the beams fire. On the firing frame it still runs first, so the shot uses
    // the newest target.
    if (data.InnerState < BeamPairData::FIRING) UpdateTargetPositionOnGround(unit, SHOULDER_AIM, false, true);

    // The phases form one chain, so at most one step is taken per frame. Even if a long frame
    // passes both times, the charge shows before the beams fire.
    if (data.InnerState == BeamPairData::WAITING && time >= Tuning::SHOULDER_RAY_PREPARE_VFX_SHOW_TIME) {
        data.InnerState = BeamPairData::CHARGING;
        unit.PlaySound(AudioName::DEADEYE_RANGE03);
        for (DeadEyeBeam& beam : data.Beams) beam.Charge.Show(true);
    } else if (data.InnerState == BeamPairData::CHARGING && time >= Tuning::SHOULDER_RAY_CHECK_TIME.x) {
        data.InnerState = BeamPairData::FIRING;
        for (DeadEyeBeam& beam : data.Beams) {
            // Both beams get the same end point and so converge on it. Update never sweeps them,
            // so they stay as fired even if the shoulders turn.
            beam.SetCourse(ShoulderAimPoint(unit), Vector3::ZERO);
            beam.Fire();
        }
    } else if (data.InnerState == BeamPairData::FIRING && time >= Tuning::SHOULDER_RAY_CHECK_TIME.y) {
        data.CeaseFire();
    }
}

void DeadEyeShoulderLaserComponent::End(GameUnit& unit, GameUnitState& state) {
    // This also covers an attack that is cut short, in whichever phase it was.
    state.GetData<BeamPairData>(unit).GiveBack();
}

void DeadEyeXLaserComponent::Start(GameUnit& unit, GameUnitState& state, bool isModifyRadius) {
    constexpr const char* MUZZLES[] = {BoneName::DEADEYE_LASER_BACK_POINT_L, BoneName::DEADEYE_LASER_BACK_POINT_R};
    constexpr float WIDE_RADIUS = 2;
    BeamPairData& data = state.GetData<BeamPairData>(unit);
    data.InnerState = BeamPairData::CHARGING;
    for (int side = 0; side < Count(data.Beams); ++side) {
        DeadEyeBeam& beam = data.Beams[side];
        beam.Mount(unit, MUZZLES[side], "ZY2_Effect/B2_Range01_Laser");
        beam.Arm(unit, mPattern.damageIndex);
        if (isModifyRadius) beam.Laser.GetObject().GetComponent<BaseLaserScript>()->SetRadius(WIDE_RADIUS);
        beam.AddCharge();
        beam.Charge.Show(true);
    }
    unit.PlaySound(AudioName::DEADEYE_LASER_LONG0);
    UpdateTargetPositionOnGround(unit, CROSS_AIM, true, true);
}

void DeadEyeXLaserComponent::Update(GameUnit& unit, GameUnitState& state) {
    BeamPairData& data = state.GetData<BeamPairData>(unit);
    if (data.InnerState == BeamPairData::CHARGING) {
        const bool fires = unit.CurrentAnimTime >= mPattern.checkTime.x;
        // The target is refreshed before Fire reads it, in the same frame.
        UpdateTargetPositionOnGround(unit, CROSS_AIM, fires, true);
        if (fires) Fire(unit, state);
    } else if (data.InnerState == BeamPairData::FIRING) {
        for (DeadEyeBeam& beam : data.Beams) beam.Sweep();
        if (unit.CurrentAnimTime >= mPattern.checkTime.y) data.CeaseFire();
    }
}

void DeadEyeXLaserComponent::Fire(GameUnit& unit, GameUnitState& state) {
    constexpr float DIAGONALS[] = {-45, 45};
    constexpr float RUN_UP = 10;  // of each end, before the crossing
    constexpr float WARNING_GAP = 5;
    constexpr float FULL_OFFSET_RANGE = 40;

    const bool warns = mPattern.isWarningShot;
    // A warning shot ignores the unit's own target and needs a local player in the world.
    const Vector3 target =
        warns ? GameApp::GetInstance().GetGameWorld()->GetLocalPlayer()->GetPosition() : unit.GetTargetPosition();
    const Vector3 toTarget = target - unit.GetPosition();
    const Vector3 heading = toTarget.Flat().Normalized();
    // With the target 20 away, a warning crosses at 15, and a real shot is shifted by half of
    // ROOF_X_RAY_OFFSET, since 20 is half of 40. A positive result lies before the target, a
    // negative one beyond it.
    const float shortBy =
        warns ? WARNING_GAP : Tuning::ROOF_X_RAY_OFFSET * InverseLerp(0, FULL_OFFSET_RANGE, toTarget.Length());
    const Vector3 crossing = target - heading * shortBy;

    BeamPairData& data = state.GetData<BeamPairData>(unit);
    data.InnerState = BeamPairData::FIRING;
    for (int side = 0; side < Count(data.Beams); ++side) {
        const Vector3 diagonal = Quaternion::Euler(0, DIAGONALS[side], 0) * heading;
        // Both ends start 10 units before the crossing on their own diagonal and move at the same
        // speed, so they meet there. For a crossing 15 straight ahead, they start about 7.07 to
        // either side and 7.93 ahead.
        data.Beams[side].SetCourse(crossing - diagonal * RUN_UP, diagonal * mPattern.speed);
        data.Beams[side].Fire();
    }
    unit.PlaySound(AudioName::DEADEYE_LASER_LONG1);
}

void DeadEyeXLaserComponent::End(GameUnit& unit, GameUnitState& state) { state.GetData<BeamPairData>(unit).GiveBack(); }

}  // namespace zy
