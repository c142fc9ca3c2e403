// Script words for vehicles and companions.
#include "drive/script.h"
#include "engine/core/object.h"
#include "game/companions/kinds/zy_void_demoman.h"
#include "game/companions/kinds/zy_void_heavy.h"
#include "game/companions/kinds/zy_void_medic.h"
#include "game/companions/kinds/zy_void_scout.h"
#include "game/companions/kinds/zy_void_soldier.h"
#include "game/companions/kinds/zy_void_spy.h"
#include "game/companions/zy_void_savedata.h"
#include "game/frame/game_world.h"
#include "game/menus/loadout/inter_mission_script.h"
#include "game/player/input_controller.h"
#include "game/player/local_player.h"
#include "game/player/player_context.h"
#include "game/player/remote_player.h"
#include "game/profile/user_state.h"
#include "game/vehicles/vehicle_long_sword.h"

namespace zy {

namespace {

constexpr float PICKUP_DISTANCE = 4;
constexpr int GUNNER_CHANNEL = 7;

Player& Soldier() {
    if (!PlayerContext::World()) throw ScriptFailure("no battle is running");
    return *PlayerContext::World()->GetLocalPlayer();
}

// vehicle TYPE: puts the pickup of that vehicle a few steps ahead of the soldier.
void PlaceVehicle(const ScriptLine& line) {
    const Vector3 ahead = Soldier().GetObject()->TransformPoint(Vector3::FORWARD * PICKUP_DISTANCE);
    GameWorld::TryCreatePickUp(LootType::VEHICLE, ahead, line.Number(0), 0);
}
ZY_SCRIPT_WORD("vehicle", PlaceVehicle);

// The type of the vehicle in which he is seated, or -1.
std::string Riding() {
    const Ref<Vehicle> vehicle = PlayerContext::World() ? Soldier().mVehicle : nullptr;
    const bool seated = vehicle && vehicle->InnerState() == Vehicle::EInnerState::FinishGetOn;
    return std::to_string(static_cast<int>(seated ? vehicle->VehicleType() : EVehicleType::NA));
}
ZY_SCRIPT_KEY("riding", Riding);

// companion KIND LEVEL: gives the soldier a companion (0 demoman ... 5 spy). In a battle it shows itself after 5
// seconds.
void GiveCompanion(const ScriptLine& line) {
    UserState& profile = PlayerContext::DeviceProfile();
    ZyVoidResponseData companion;
    companion.id = profile.zyVoidList.Count() + 1;
    companion.type = ToByte(line.Integer(0));
    companion.level = ToByte(line.Integer(1));
    profile.AddNewZyVoid(companion.id, std::make_shared<ZyVoidSavedata>(companion));
    profile.ChangeEquipedZyVoid(companion.id);
    // In the hub it stands beside the soldier in the showroom.
    if (const Ref<InterMissionScript> hub = InterMissionScript::GetInstance(); hub && !PlayerContext::World()) {
        return hub->spawnMyZyVoidInterMission();
    }
    Soldier().spawnMyZyVoid();
}
ZY_SCRIPT_WORD("companion", GiveCompanion);

// partner: another player's soldier joins the battle at his side, as the pause menu's partner button brings one when no
// friend answers.
void AddPartner(const ScriptLine& /*line*/) {
    Soldier();
    PlayerContext::World()->CreateRobot();
}
ZY_SCRIPT_WORD("partner", AddPartner);

// What the soldier's companion is doing, and how far it is from him across the floor.
std::string CompanionState() {
    const Ref<ZyVoid> companion = PlayerContext::World() ? Soldier().mZyVoid : nullptr;
    if (!companion) return "none";
    const std::pair<const ZyVoidState*, const char*> states[] = {
        {&ZyVoid::INACTIVE_STATE(), "inactive"},    {&ZyVoid::OPEN_STATE(), "open"},
        {&ZyVoid::FLOATING_STATE(), "floating"},    {&ZyVoid::SPECIAL_IDLE_STATE(), "trick"},
        {&ZyVoid::AUTO_PICKUP_STATE(), "fetching"}, {&ZyVoidDemoman::Explode_STATE(), "blast"},
        {&ZyVoidMedic::HEAL_STATE(), "heal"},       {&ZyVoidMedic::AUTO_HEAL_STATE(), "tending"},
        {&ZyVoidSoldier::ATTACK_STATE(), "shots"},  {&ZyVoidScout::DASH_STATE(), "rush"},
        {&ZyVoidHeavy::SHIELD_STATE(), "dome"},     {&ZyVoidSpy::INVISIBLE_STATE(), "cloak"}};
    for (const auto& [state, name] : states) {
        if (companion->IsIn(*state)) return name;
    }
    return "other";
}
ZY_SCRIPT_KEY("companion", CompanionState);

std::string CompanionGap() {
    const Ref<ZyVoid> companion = PlayerContext::World() ? Soldier().mZyVoid : nullptr;
    if (!companion) return "-1";
    return fmt::format("{:.2f}", (companion->GetPosition() - Soldier().GetPosition()).Flat().Length());
}
ZY_SCRIPT_KEY("gap", CompanionGap);

// gunner: a friend climbs onto the rear gun of the long sword that the soldier drives, as the server's grant of the
// seat would put him there, and holds its trigger.
void AddGunner(const ScriptLine& /*line*/) {
    Player& driver = Soldier();
    const auto longSword = driver.mVehicle.As<VehicleLongSword>();
    if (!longSword || !longSword->CanGetOn()) throw ScriptFailure("the soldier drives no long sword");
    const auto gunner = std::make_shared<RemotePlayer>();
    gunner->channelID = GUNNER_CHANNEL;
    gunner->Team = driver.Team;
    gunner->CreateUserState({1}, {2, 2, 2, 2, 2});
    gunner->Init();
    gunner->SetPosition(longSword->GetPosition());
    PlayerContext::World()->AddRemotePlayer(gunner);

    longSword->SetSubRider(Ref<Player>(*gunner));
    const auto seat =
        PlayerContext::World()->GenerateVirtualVehicle(EVehicleType::LONG_SWORD_CANNON, *longSword->GetObject());
    seat.As<VehicleLongSwordCannon>()->SetMainRider(driver, *gunner);
    seat->GetOn();
    seat->FinishGetOn();
    gunner->SetState(Player::VEHICLE_IDLE_STATE);
    gunner->inputController->inputInfo.fire = true;
}
ZY_SCRIPT_WORD("gunner", AddGunner);

// gunseat: a friend drives a long sword up beside the soldier, and the soldier climbs onto its rear gun, as the
// server's grant of the seat puts him there.
void TakeGunSeat(const ScriptLine& /*line*/) {
    Player& soldier = Soldier();
    if (soldier.IsInVehicleState()) throw ScriptFailure("the soldier is in a vehicle already");
    GameWorld& world = *PlayerContext::World();
    const auto driver = std::make_shared<RemotePlayer>();
    driver->channelID = GUNNER_CHANNEL;
    driver->Team = soldier.Team;
    driver->CreateUserState({1}, {2, 2, 2, 2, 2});
    driver->Init();
    world.AddRemotePlayer(driver);

    const Ref<Vehicle> longSword = world.SpawnVehicle(EVehicleType::LONG_SWORD);
    if (!longSword) throw ScriptFailure("no long sword could be made");
    longSword->GetObject()->SetPosition(soldier.GetObject()->TransformPoint(Vector3::FORWARD * PICKUP_DISTANCE));
    longSword->GetObject()->SetRotation(soldier.GetObject()->Rotation());
    longSword->SetRemoteRider(*driver);
    longSword->GetOn();
    driver->SetPosition(longSword->GetPosition());
    driver->GetObject()->SetRotation(Quaternion::LookRotation(longSword->GetForward()));
    driver->SetState(Player::VEHICLE_IDLE_STATE);
    driver->mVehicleState = EPlayerVehicleState::CARRIER;
    longSword->FinishGetOn();

    longSword.As<VehicleLongSword>()->SetSubRider(Ref<Player>(soldier));
    const auto seat = world.GenerateVirtualVehicle(EVehicleType::LONG_SWORD_CANNON, *longSword->GetObject());
    seat.As<VehicleLongSwordCannon>()->SetMainRider(*driver, soldier);
    seat->GetOn();
}
ZY_SCRIPT_WORD("gunseat", TakeGunSeat);

// How many players man a rear gun.
std::string Gunning() {
    if (!PlayerContext::World()) return "0";
    int count = 0;
    for (const Ref<RemotePlayer>& player : PlayerContext::World()->GetRemotePlayers()) {
        const auto seat = player->mVehicle.As<VehicleLongSwordCannon>();
        count += seat && seat->InnerState() == Vehicle::EInnerState::FinishGetOn;
    }
    return std::to_string(count);
}
ZY_SCRIPT_KEY("gunning", Gunning);

}  // namespace

}  // namespace zy
