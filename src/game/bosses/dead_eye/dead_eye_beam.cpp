/*
 * Borrows a laser's effects from the pool and steers its beam from a muzzle to an end point that
 * can move. Mount comes first, since Arm needs the borrowed laser and AddCharge the muzzle.
 * SetCourse must place the end before Fire swaps the charge for the beam, and Sweep then moves
 * that end each frame while the laser shows.
 */
#include "game/bosses/dead_eye/dead_eye_beam.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/bosses/dead_eye/dead_eye_parameter.h"
#include "game/enemies/hazards.h"
#include "game/frame/game_unit.h"
#include "game/frame/pool.h"

namespace zy {

void BorrowedEffect::Borrow(const char* path) {
    GiveBack();
    mObject = Pool::sGetInstance().Allocate(path);
    Show(false);
}

void BorrowedEffect::GiveBack() {
    // Hiding needs the object still in hand, so it comes before the exchange that empties mObject.
    Show(false);
    if (mObject) Pool::sGetInstance().Deallocate(std::exchange(mObject, nullptr));
}

void BorrowedEffect::Show(bool show) {
    mShown = show && mObject;
    if (!mObject) return;
    for (const Ref<Object>& child : mObject->Children()) child->SetActive(show);
    if (const Ref<Collider> collider = mObject->GetComponent<Collider>()) collider->SetEnabled(show);
}

void DeadEyeBeam::Mount(GameUnit& unit, const char* muzzlePath, const char* beamPath) {
    mMuzzle = unit.GetObject()->Find(muzzlePath);
    Laser.Borrow(beamPath);
}

void DeadEyeBeam::Arm(GameUnit& attacker, int damageIndex) {
    LaserScript& script = *Laser.GetObject().GetOrAddComponent<LaserScript>();
    script.SetDamageInfo(DeadEyeParameter::GetInstance(), damageIndex);
    script.Attacker = attacker;
}

void DeadEyeBeam::AddCharge(const char* path) {
    Charge.Borrow(path);
    Charge.GetObject().AttachTo(*mMuzzle);
}

void DeadEyeBeam::GiveBack() {
    Laser.GiveBack();
    Charge.GiveBack();
    Hint.GiveBack();
}

void DeadEyeBeam::SetCourse(Vector3 start, Vector3 velocity) {
    mEnd = start;
    mVelocity = velocity;
}

void DeadEyeBeam::ShowHint() {
    Hint.GetObject().SetPose(mEnd, Quaternion::LookRotation(mVelocity));
    Hint.Show(true);
}

void DeadEyeBeam::Fire() {
    Charge.GiveBack();
    // Aiming before showing keeps the beam from appearing where it last pointed.
    Aim();
    Laser.Show(true);
}

void DeadEyeBeam::Sweep() {
    if (!Laser.IsShown()) return;
    // With a zero velocity the end stays put, but Aim still makes the beam follow its muzzle.
    mEnd += mVelocity * Time::Delta();
    Aim();
}

void DeadEyeBeam::Aim() {
    Object& beam = Laser.GetObject();
    beam.SetPosition(mMuzzle->Position());
    beam.LookAt(mEnd);
    if (const Ref<Object> burn = beam.Find("Burn")) burn->SetPose(mEnd, Quaternion::IDENTITY);
}

}  // namespace zy
