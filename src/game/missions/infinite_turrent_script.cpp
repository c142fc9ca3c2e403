#include "game/missions/infinite_turrent_script.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "game/frame/game_world.h"
#include "game/frame/radar_point.h"
#include "game/frame/tag_name.h"
#include "game/missions/mission_context.h"
#include "game/player/local_player.h"

namespace zy {

ZY_COMPONENT(InfiniteTurrentScript);

void InfiniteTurrentScript::Describe(Fields& f) {
    f("Radius", Radius);
    f("Type", Type);
    f("VehicleCD", VehicleCD);
    f("effectObject", effectObject).Required();
    f("restingObject", restingObject);
}

void InfiniteTurrentScript::Start() {
    static int spots = 0;
    mRadarKey = "TurretSpot" + std::to_string(spots++);
    constexpr float MODELLED_RADIUS = 5;
    if (const Ref<Object> circle = Owner().Find("M1_Target"))
        circle->SetLocalScale(Vector3::ONE * (Radius / MODELLED_RADIUS));
}

void InfiniteTurrentScript::Update() {
    const Ref<LocalPlayer> soldier = Missions::Soldier();
    if (!soldier || !soldier->GetTransform()) return;
    const bool ready = Time::Now() - playerGetOffTime >= VehicleCD;
    if (effectObject->ActiveSelf() != ready) effectObject->SetActive(ready);
    ShowOnRadar(ready && !isOnVehicle);
    ShowTheRest(ready);

    // One whose battle is decided is not seated: his cheer or fall would never end, nor the battle with it.
    const bool inside = Distance(soldier->GetPosition(), Owner().Position()) < Radius;
    if (inside && ready && !isOnVehicle && !soldier->IsInVehicleState() && soldier->CanSpawnVehicle()) {
        isOnVehicle = true;
        mSeated = true;
        Missions::World()->SpawnVehicle(*soldier, Type);
    }
    if (isOnVehicle && !soldier->mVehicle) {
        isOnVehicle = false;
        playerGetOffTime = Time::Now();
    }
}

// A spot behind the soldier would otherwise be found only by chance. Till he has first sat in its turret its arrow
// stays over it while it is free: the marker that comes up over it flies to the radar a second after he faces it, and
// on 1-3, where he comes in a few steps from the spot, a new player saw the turret's marker only in its flight, over
// the gate beyond, walked to the gate for the turret and came back half a minute later.
void InfiniteTurrentScript::ShowOnRadar(bool shown) {
    const Ref<GameWorld> world = Missions::World();
    if (!world) return;
    const std::vector<Ref<RadarPoint>> points = world->GetRadarPointList();
    const bool listed = std::any_of(points.begin(), points.end(), [&](const Ref<RadarPoint>& point) {
        return point->Key == mRadarKey;
    });
    if (shown && !listed) world->AddRadarPoint(TagName::PICKUP_VEHICLE, mRadarKey, Owner(), !mSeated);
    if (!shown && listed) world->RemoveRadarPointByKey(mRadarKey);
}

// Left, the turret folds away and the spot rests with its ring dark: on 1-3 a new player who got out found the bare
// plate and could not tell whether it would ever serve again. Its lamps light up one by one while it rests.
void InfiniteTurrentScript::ShowTheRest(bool ready) {
    if (!restingObject) return;
    if (restingObject->ActiveSelf() == ready) restingObject->SetActive(!ready);
    if (ready) return;
    std::vector<Ref<Object>> lamps;
    while (const Ref<Object> lamp = restingObject->Find("Lamp" + std::to_string(lamps.size()))) lamps.push_back(lamp);
    const float share = VehicleCD > 0 ? (Time::Now() - playerGetOffTime) / VehicleCD : 1;
    for (size_t lamp = 0; lamp < lamps.size(); ++lamp) {
        const bool lit = share * static_cast<float>(lamps.size()) >= static_cast<float>(lamp + 1);
        if (lamps[lamp]->ActiveSelf() != lit) lamps[lamp]->SetActive(lit);
    }
}

}  // namespace zy
