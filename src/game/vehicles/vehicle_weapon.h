// The weapons mounted on vehicles. They need no ammunition, and their damage grows with the rider's gun. Only a local
// rider's weapons attack; a remote rider's show flashes and tracers.
#pragma once

#include <string>
#include <vector>

#include "base/ref.h"
#include "engine/math/shapes.h"
#include "game/frame/damage_property.h"
#include "game/vehicles/vehicle_types.h"

namespace zy {

class Object;
class Player;

// Six columns of the vehicle sheet.
struct VehicleWeaponConfig {
    float baseDamage = 0;
    float damageRatio = 0;  // of the damage per second of the rider's gun
    float damageRadius = 0;
    float attackFrequency = 0;  // seconds between shots
    PlayerDamageType damageType = PlayerDamageType::NORMAL;
    float bulletSpeed = 0;
};

// The ray that a vehicle's gun firing along the crosshair tests for hits: from a little ahead of the lens, along its
// aim.
Ray ShotAlongTheCrosshair();

class VehicleWeapon : public Referable {
public:
    explicit VehicleWeapon(EVehicleWeaponType type) : mWeaponType(type) {}

    void Init(Player& player, const VehicleWeaponConfig& config);
    void AddGunPoint(Object& gunPoint);
    Ref<Player> GetPlayer() const { return mPlayer; }

    // True when the next shot is due.
    bool CoolDown() const;
    // Fires, if a shot is due.
    void Attack();
    // What a remote rider's weapon shows in place of an attack.
    void CreateTrajectory();
    virtual DamageProperty CreateDamageProperty() const;
    virtual bool IsTypeOfLoopShooting() const { return false; }

    virtual void StartLoopingSound() {}
    virtual void EndLoopingSound() {}
    virtual void CreateGunEffect() {}
    virtual void AutoDestroyGunEffect() {}
    void StopGunEffect();

    std::string ExplodeSoundName;

protected:
    virtual void Fire() = 0;
    virtual void ShowRemoteShot() {}

    const EVehicleWeaponType mWeaponType;
    Ref<Player> mPlayer;
    VehicleWeaponConfig mConfig;
    std::vector<Ref<Object>> mGunPointTransformList;
    std::vector<Ref<Object>> mGunFireObjectList;  // muzzle flashes

private:
    float mDamage = 0;
    float mLastAttackTime = 0;
};

// A weapon with muzzles, which fires and sounds for as long as the trigger is held.
class VehicleGun : public VehicleWeapon {
public:
    VehicleGun(EVehicleWeaponType type, const char* sound) : VehicleWeapon(type), mLoopSound(sound) {}

    bool IsTypeOfLoopShooting() const override { return true; }
    void StartLoopingSound() override;
    void EndLoopingSound() override;
    void CreateGunEffect() override;

protected:
    void ShowFlashes();

private:
    const char* mLoopSound;
};

// One ray from every muzzle.
class ATVMiniAssaultRifle : public VehicleGun {
public:
    ATVMiniAssaultRifle();

private:
    void Fire() override;
    void ShowRemoteShot() override;
};

// One rocket from every muzzle.
class ATVMiniRPG : public VehicleGun {
public:
    ATVMiniRPG();

private:
    void Fire() override;
    void ShowRemoteShot() override { ShowFlashes(); }  // the rockets arrive in a message
};

// Cuts whatever comes near the rider, without being asked.
class ATVMiniSaw : public VehicleWeapon {
public:
    ATVMiniSaw() : VehicleWeapon(EVehicleWeaponType::ATV_MINI_SAW) {}

    DamageProperty CreateDamageProperty() const override;

private:
    void Fire() override;
    bool Reaches(const GameUnit& unit) const;
};

// One ray a shot, from each muzzle in turn.
class ZaveTurretMachineGun : public VehicleGun {
public:
    ZaveTurretMachineGun();

    void CreateGunEffect() override;

protected:
    // What a remote gunner's shots point along, before his vertical aim.
    virtual const Object& Heading() const;

private:
    void Fire() override;
    void ShowRemoteShot() override;
    Vector3 NextMuzzle();

    int mCurrentGunPoint = 0;
};

// The long sword's rear gun, which turns with its seat and not with the gunner.
class LongSwordMachineGun : public ZaveTurretMachineGun {
    const Object& Heading() const override;
};

}  // namespace zy
