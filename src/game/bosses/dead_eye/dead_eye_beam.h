#pragma once

#include "base/ref.h"
#include "engine/math/vector.h"

namespace zy {

class GameUnit;
class Object;

// An effect that is borrowed from the battle's pool for one attack. The pool takes back whatever is inactive, so
// hiding it switches off only its children and its collider.
class BorrowedEffect {
public:
    // It starts hidden.
    void Borrow(const char* path);
    void GiveBack();  // does nothing the second time
    void Show(bool show);
    bool IsShown() const { return mShown; }
    Object& GetObject() const { return *mObject; }

private:
    Ref<Object> mObject;
    bool mShown = false;
};

// One laser of the Dead Eye: it charges on a muzzle, and then its end sweeps over the floor, perhaps along a hint.
class DeadEyeBeam {
public:
    static constexpr const char* SMALL_CHARGE = "ZY2_Effect/B2_Laser_Charge_small";

    // Everything that these borrow starts hidden.
    void Mount(GameUnit& unit, const char* muzzlePath, const char* beamPath);
    void Arm(GameUnit& attacker, int damageIndex);
    void AddCharge(const char* path = SMALL_CHARGE);
    void GiveBack();

    // Where its end starts, and how that moves.
    void SetCourse(Vector3 start, Vector3 velocity);
    // Shows the hint at the start of the course, pointing along it.
    void ShowHint();
    void Fire();
    // For each frame; a hidden beam stays as it is.
    void Sweep();

    BorrowedEffect Laser;
    BorrowedEffect Charge;
    BorrowedEffect Hint;

private:
    void Aim();

    Ref<Object> mMuzzle;
    Vector3 mEnd;
    Vector3 mVelocity;
};

}  // namespace zy
