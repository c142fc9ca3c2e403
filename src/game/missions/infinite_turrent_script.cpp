#include "game/missions/infinite_turrent_script.h"

#include <algorithm>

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

    // One whose battle is decided is not seated: his cheer or fall would never end, nor the battle with it.
    const bool inside = Distance(soldier->GetPosition(), Owner().Position()) < Radius;
    if (inside && ready && !isOnVehicle && !soldier->IsInVehicleState() && soldier->CanSpawnVehicle()) {
        isOnVehicle = true;
        Missions::World()->SpawnVehicle(*soldier, Type);
    }
    if (isOnVehicle && !soldier->mVehicle) {
        isOnVehicle = false;
        playerGetOffTime = Time::Now();
    }
}

// A spot behind the soldier would otherwise be found only by chance.
void InfiniteTurrentScript::ShowOnRadar(bool shown) {
    const Ref<GameWorld> world = Missions::World();
    if (!world) return;
    const std::vector<Ref<RadarPoint>> points = world->GetRadarPointList();
    const bool listed = std::any_of(points.begin(), points.end(), [&](const Ref<RadarPoint>& point) {
        return point->Key == mRadarKey;
    });
    if (shown && !listed) world->AddRadarPoint(TagName::PICKUP_VEHICLE, mRadarKey, Owner());
    if (!shown && listed) world->RemoveRadarPointByKey(mRadarKey);
}

}  // namespace zy
