// A weapon mounted on a vehicle. It needs no ammunition, and its damage grows with the rider's gun.
#pragma once

#include <string>

#include "base/ref.h"
#include "game/frame/damage_property.h"
#include "game/vehicles/vehicle_types.h"

namespace zy {

class Object;
class Player;

class VehicleWeapon : public Referable {
public:
    virtual void Init(Player& player, float baseDamage, float damageRatio, float damageRadius, float attackFrequency,
                      PlayerDamageType damageType, float bulletSpeed);
    void AddGunPoint(Ref<Object> gunPoint);
    Ref<Player> GetPlayer() const { return mPlayer; }

    // True when the next shot is due.
    bool CoolDown() const;
    virtual void Attack() {}
    // What a remote rider's weapon shows in place of an attack.
    virtual void CreateTrajectory();
    virtual DamageProperty CreateDamageProperty() const;
    virtual bool IsTypeOfLoopShooting() const { return false; }

    virtual void StartLoopingSound() {}
    virtual void EndLoopingSound() {}
    virtual void CreateGunEffect() {}
    virtual void AutoDestroyGunEffect() {}
    virtual void StopGunEffect() {}

    std::string ExplodeSoundName;

protected:
    Ref<Player> mPlayer;
};

}  // namespace zy
