#pragma once

#include <limits>
#include <string>

#include "engine/core/component.h"
#include "game/vehicles/vehicle_types.h"

namespace zy {

// A circle that puts a player who walks into it into a turret, and rests for a while after he has left that.
class InfiniteTurrentScript : public Component {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    EVehicleType GetType() const { return Type; }

private:
    void ShowOnRadar(bool shown);
    void ShowTheRest(bool ready);

    float Radius = 0;
    EVehicleType Type = EVehicleType::NA;
    float VehicleCD = 0;
    Ref<Object> effectObject;  // shown while it is ready
    // Shown while it rests: its children named "Lamp0" on light one by one as the rest runs out.
    Ref<Object> restingObject;
    float playerGetOffTime = std::numeric_limits<float>::lowest();
    bool isOnVehicle = false;
    bool mSeated = false;   // it has put him in its turret once in this battle
    std::string mRadarKey;  // the radar shows the spot while it is ready
};

}  // namespace zy
