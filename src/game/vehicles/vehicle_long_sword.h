// The two-seat carrier, whose gun another player can man.
#pragma once

#include "game/vehicles/vehicle.h"

namespace zy {

class VehicleLongSword : public Carrier {
public:
    // Whether the gun seat may be taken.
    bool CanGetOn() const;
    Ref<Player> GetSubRider() const;
    void SetSubRider(Ref<Player> gunner);
};

}  // namespace zy
