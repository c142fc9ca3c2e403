// Script keys for the rides of a battle: how long each lasted, what it killed and how near the enemies came, and the
// level's counts of kills that its missions tally.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/text.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/missions/mission_manager.h"
#include "game/player/local_player.h"
#include "game/vehicles/vehicle.h"

namespace zy {
namespace {

constexpr float NEAR = 8;  // metres across the floor: an enemy that a carrier reaches in a second

struct Ride {
    EVehicleType type{};
    float start = 0;
    float seconds = 0;
    float nearSeconds = 0;  // with a living enemy within NEAR of him
    float nearest = std::numeric_limits<float>::infinity();
    int killsBefore = 0;
    int kills = 0;
};

struct RideTally {
    const GameWorld* world = nullptr;
    const Vehicle* vehicle = nullptr;  // the one he sits in now
    std::vector<Ride> rides;
    Vector3 at;         // where the vehicle he sits in stood at the end of the last step
    float speed = 0;    // metres a second across the floor, in the last step
    float heading = 0;  // degrees clockwise from the scene's north
};
RideTally gRides;

float NearestEnemy(const GameWorld& world, Vector3 feet) {
    float nearest = std::numeric_limits<float>::infinity();
    for (const Ref<Enemy>& enemy : world.GetEnemies()) {
        if (enemy->GetObject() && enemy->InPlayingState() && enemy->Hp() > 0)
            nearest = std::min(nearest, Distance(enemy->GetPosition().Flat(), feet.Flat()));
    }
    return nearest;
}

void WatchRides() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    if (world.Get() != gRides.world) gRides = {.world = world.Get()};
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    const Ref<Vehicle> vehicle = soldier && soldier->GetObject() ? soldier->mVehicle : nullptr;
    const bool seated = vehicle && vehicle->InnerState() == Vehicle::EInnerState::FinishGetOn;
    if (!seated) {
        gRides.vehicle = nullptr;
        return;
    }
    const int kills = MissionManager::GetInstance().VehicleKillEnemyAmount;
    const Vector3 at = vehicle->GetObject()->Position();
    gRides.speed = vehicle.Get() == gRides.vehicle ? Distance(at.Flat(), gRides.at.Flat()) / Time::STEP : 0;
    gRides.at = at;
    const Vector3 forward = vehicle->GetObject()->Forward();
    gRides.heading = std::fmod(std::atan2(forward.x, forward.z) * RAD_TO_DEG + 360, 360);
    if (vehicle.Get() != gRides.vehicle) {
        gRides.vehicle = vehicle.Get();
        gRides.rides.push_back({.type = vehicle->VehicleType(), .start = Time::Now(), .killsBefore = kills});
    }
    Ride& ride = gRides.rides.back();
    const float nearest = NearestEnemy(*world, soldier->GetPosition());
    ride.seconds += Time::STEP;
    if (nearest < NEAR) ride.nearSeconds += Time::STEP;
    ride.nearest = std::min(ride.nearest, nearest);
    ride.kills = kills - ride.killsBefore;
}
ZY_SCRIPT_STEP_HOOK(WatchRides);

// Each ride of the battle, in the order he took them, as `TYPE@START+SECONDS kills K near N nearest M`: the game
// seconds he sat in it from when, the kills it made, the seconds of it with a living enemy within 8 m of him across
// the floor, and the least metres across the floor from him to one (`-` if none stood); `none` before the first.
std::string Rides() {
    std::vector<std::string> rides;
    for (const Ride& ride : gRides.rides) {
        const std::string nearest =
            ride.nearest < std::numeric_limits<float>::infinity() ? fmt::format("{:.1f}", ride.nearest) : "-";
        rides.push_back(fmt::format("{}@{:.1f}+{:.1f} kills {} near {:.1f} nearest {}", EnumName(ride.type), ride.start,
                                    ride.seconds, ride.kills, ride.nearSeconds, nearest));
    }
    return rides.empty() ? "none" : Join(rides, ", ");
}
ZY_SCRIPT_KEY("rides", Rides);

// Of the latest ride, the seconds he has sat in it, the seconds with a living enemy within 8 m of him across the floor,
// and the kills it made (0 before the first).
std::string RideTime() { return fmt::format("{:.1f}", gRides.rides.empty() ? 0 : gRides.rides.back().seconds); }
ZY_SCRIPT_KEY("ridetime", RideTime);
std::string RideNear() { return fmt::format("{:.1f}", gRides.rides.empty() ? 0 : gRides.rides.back().nearSeconds); }
ZY_SCRIPT_KEY("ridenear", RideNear);
std::string RideKills() { return std::to_string(gRides.rides.empty() ? 0 : gRides.rides.back().kills); }
ZY_SCRIPT_KEY("ridekills", RideKills);

// The vehicle he sits in, as `SPEED@HEADING`: the metres a second it went across the floor in the last step and the
// way it faces, in degrees clockwise from the scene's north (`none` when he sits in none).
std::string Carrier() {
    if (!gRides.vehicle) return "none";
    return fmt::format("{:.2f}@{:.1f}", gRides.speed, gRides.heading);
}
ZY_SCRIPT_KEY("carrier", Carrier);

// The keys of moving, firing and leaving a vehicle that are held down now, as `w a` (`none`).
std::string Held() {
    std::vector<std::string> held;
    for (const char* key : {"w", "a", "s", "d", "mouse 0", "g"}) {
        if (Input::Key(key)) held.emplace_back(key);
    }
    return held.empty() ? "none" : Join(held, " ");
}
ZY_SCRIPT_KEY("held", Held);

// The battle's counts of the kills that its missions tally, as `weapon W vehicle V vehicleweapon S explosion E
// special K`: with the kind of gun of its weapon mission, from a vehicle (of its kind, if it names one), with the
// weapon of a vehicle that its mission names, by explosions that no gun made, and of its special enemy.
std::string Tallies() {
    const MissionManager& missions = MissionManager::GetInstance();
    return fmt::format("weapon {} vehicle {} vehicleweapon {} explosion {} special {}", missions.WeaponKillEnemyAmount,
                       missions.VehicleKillEnemyAmount, missions.VehicleWeaponKillEnemyAmount,
                       missions.ExplosionKillEnemyAmount, missions.SpecialEnemyKills);
}
ZY_SCRIPT_KEY("tallies", Tallies);

}  // namespace
}  // namespace zy
