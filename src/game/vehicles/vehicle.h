// A turret or carrier that one player summons and rides for a limited time. Its rider steps it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/frame/game_unit.h"
#include "game/vehicles/vehicle_types.h"

namespace zy {

class Player;

class Vehicle : public GameUnit {
public:
    enum class EInnerState { Open, GetOn, FinishGetOn, Close };

    // A new vehicle of that kind; none for a value that names no kind.
    static std::shared_ptr<Vehicle> Create(EVehicleType type);

    EVehicleType VehicleType() const { return vehicleType; }
    Ref<Object> LeftHand() const { return mLeftHand; }
    Ref<Object> RightHand() const { return mRightHand; }
    Ref<Object> GetRotationTransform() const { return mRotationTransform; }
    virtual Vector3 GetForward() const;
    // How high above the vehicle's origin the rider's climb ends.
    virtual float GetDeltaHeight() const { return 0; }
    // What the names of the rider's clips begin with.
    virtual std::string GetNamePrefex() const { return {}; }

    // A ride, in order. A remote rider can also be seated without the opening.
    virtual void Init(Object& model);
    virtual void Open(Player& player);
    void SetRemoteRider(Player& player);
    virtual void GetOn();
    virtual void FinishGetOn();
    virtual void GetOff();
    virtual void StopAllSound();
    // Destroys the vehicle under its rider.
    virtual void DeadOff();

    virtual void Loop();
    virtual void AdjustAnimationAfterFrame(float /*deltaTime*/) {}

    float GetDeadTime() const { return deadTime; }
    void ResetDeadTime();
    virtual float GetRemainTimePercentage() const;
    virtual void ReduceDuringTime(float seconds);
    // True when the vehicle takes the hit in the rider's place.
    virtual bool AbsorbDamage(int damage, const Vector3& attackerPosition);

    // The share of the rider's climb after which it moves to the seat.
    float StartMoveTime = 0;

protected:
    EVehicleType vehicleType = EVehicleType::NA;
    float deadTime = 0;
    Ref<Object> mRotationTransform;  // the part that turns to aim
    Ref<Object> mLeftHand;
    Ref<Object> mRightHand;
};

// A ground vehicle that its rider drives.
class Carrier : public Vehicle {};

// A turret that its rider turns.
class Cannon : public Vehicle {};

}  // namespace zy
