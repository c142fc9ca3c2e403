// A turret or carrier that one player summons and rides for a limited time. It unfolds before him, he climbs on, and
// it folds away when its time is up or he leaves. Its rider steps it; the model comes from a pool.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/game_unit.h"
#include "game/vehicles/rider_fade.h"
#include "game/vehicles/vehicle_types.h"
#include "game/vehicles/vehicle_weapon.h"

namespace zy {

class Collider;
class Player;

class Vehicle : public GameUnit {
public:
    enum class EInnerState { Open, GetOn, FinishGetOn, Close };

    // A new vehicle of that kind; none for a value that names no kind.
    static std::shared_ptr<Vehicle> Create(EVehicleType type);

    EVehicleType VehicleType() const { return vehicleType; }
    EInnerState InnerState() const { return mState; }
    Ref<Object> LeftHand() const { return mLeftHand; }
    Ref<Object> RightHand() const { return mRightHand; }
    Ref<Object> GetRotationTransform() const { return mRotationTransform; }
    virtual Vector3 GetForward() const;
    // How high above the vehicle's origin the rider's climb ends.
    virtual float GetDeltaHeight() const { return 0; }
    // What the names of the rider's clips begin with.
    virtual std::string GetNamePrefex() const = 0;
    virtual std::string GetOpenSoundName() const = 0;
    virtual std::string GetMoveSoundName() const { return {}; }
    virtual std::string GetIdleSoundName() const { return {}; }

    // A ride, in order. A remote rider can also be seated without the opening.
    virtual void Init(Object& model);
    void Open(Player& player);
    void SetRemoteRider(Player& player);
    virtual void GetOn();
    virtual void FinishGetOn();
    virtual void GetOff();
    // Destroys the vehicle under its rider, whose next state is the caller's to choose.
    virtual void DeadOff();

    virtual void Loop();
    virtual void Move(const Vector3& motion) { GameUnit::Move(motion); }
    // Tilts the guns by the rider's aim, once the clips have posed them.
    virtual void AdjustAnimationAfterFrame(float /*deltaTime*/) {}

    float GetDeadTime() const { return deadTime; }
    void ResetDeadTime();
    float GetRemainTimePercentage() const;
    void ReduceDuringTime(float seconds);
    // True when the vehicle takes the hit in the rider's place.
    bool AbsorbDamage(int damage, const Vector3& attackerPosition);
    // What of the vehicle stands solid round its rider while it is ridden: none before he is seated and once he leaves.
    Ref<Collider> SolidBody() const;
    // Where creatures are kept off a rider: they walk round the ride, farther out from his middle than round a soldier
    // on foot. None for a unit that rides nothing.
    struct KeptOff {
        Vector3 middle;
        float radius = 0;
        float fartherThanOnFoot = 0;
    };
    static std::optional<KeptOff> KeepsCreaturesOff(const GameUnit& unit);

    // The weapons under the rider's trigger. The first sets the pace of all.
    bool CoolDown() const;
    bool IsTypeOfLoopShooting() const;
    void Attack();
    void CreateTrajectory();
    void StartLoopingSound();
    void EndLoopingSound();
    void StopGunEffect();
    void StopAllSound();

    // The share of the rider's climb after which it moves to the seat.
    float StartMoveTime = 0;

protected:
    using Weapons = std::vector<std::unique_ptr<VehicleWeapon>>;

    // Where a vehicle opens: the floor is sought `distance` ahead from `probeHeight` up, and it hovers by `lift`.
    struct Berth {
        float distance = 1;
        float probeHeight = 2;
        float lift = 0.1f;
    };

    explicit Vehicle(EVehicleType type) : vehicleType(type) {}

    virtual void InitWeapons() = 0;
    virtual void AttachRider();
    virtual void HideHead(float /*alpha*/) {}
    virtual void ShowHead() {}

    // A part that the model must have.
    Object& Part(const std::string& path) const;
    void AddAggressiveWeapon(std::unique_ptr<VehicleWeapon> weapon, const std::vector<std::string>& gunPoints);
    void AddPassiveWeapon(std::unique_ptr<VehicleWeapon> weapon);

    void SettleRider();
    void RunWeapons();
    void ShowRidingHud();
    void RestoreCrosshair();
    // The rider leaves, in these two steps. A local rider is set on a floor that is within floorReach of his waist.
    void Shutdown();
    void ReleaseRider(float floorReach);
    void ReportGetOff(bool gotOff) const;

    const EVehicleType vehicleType;
    EInnerState mState = EInnerState::Open;
    Ref<Player> rider;
    float deadTime = 0;
    float mFinishGetOnTime = 0;

    // Set by each kind.
    Berth mBerth;
    float mRiderObstacleRadius = 2;  // enemies walk round the rider at this distance
    Vector3 AttachedLocalPosition;   // the seat
    Ref<Object> mRotationTransform;  // the part that turns to aim
    std::vector<Ref<Object>> mUpDownTransformList;
    Ref<Object> mHitObject;
    Ref<Object> mLeftHand;
    Ref<Object> mRightHand;

    // Rates at which a carrier's motion follows a larger and a smaller input.
    float speedUpdate = 4;
    float speedDownUpdate = 4;

private:
    void LoadConfig();
    void TakeRider(Player& player);
    Vector3 OpeningSpot() const;
    void PlayOpening(float playSpeed, float from);
    void SetHitLayer(int layer);

    float life = 15;        // seconds
    int defenseAngle = 0;   // the front arc whose hits the vehicle takes, in degrees
    float defenseRate = 0;  // per cent of the rider's hit points that one second of life is worth
    std::array<VehicleWeaponConfig, 2> mWeaponConfigs;  // aggressive, passive
    Weapons mAggressiveWeaponList;
    Weapons mPassiveWeaponList;  // these fire by themselves
};

// A ground vehicle that its rider drives.
class Carrier : public Vehicle {
public:
    std::string GetOpenSoundName() const override;
    std::string GetMoveSoundName() const override;
    std::string GetIdleSoundName() const override;
    void GetOn() override;
    void Move(const Vector3& motion) override;

protected:
    explicit Carrier(EVehicleType type);

private:
    void CalculateSpeed(const Vector3& motion);

    Vector3 dirSpeed;  // the input, smoothed
};

// A turret that its rider turns. A local rider fades out of his own view.
class Cannon : public Vehicle {
public:
    void GetOn() override;

protected:
    using Vehicle::Vehicle;

    // The local gunner fades down to his boots as he settles; his legs stand in the turret's well, out of sight.
    void HideHead(float alpha) override;
    void ShowHead() override;
    // The guns dip less than the aim does, so that they stay clear of their mount.
    float GunElevation() const;

    RiderFade mRiderFade;
};

}  // namespace zy
