#include "game/missions/item_script.h"

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/net/battle/item_requests.h"
#include "game/player/local_player.h"
#include "game/skills/dynamic_pick_up_script.h"

namespace zy {

namespace {

constexpr float REQUEST_INTERVAL = 3;  // seconds that the server has to answer
constexpr float MOVE_STEP = 0.03f;     // it turns and bobs at most this often

bool CanTake(const LocalPlayer& player, LootType loot) {
    if (!player.InPlayingState() || player.IsJustRespawn) return false;
    return loot != LootType::VEHICLE || (!player.IsInVehicleState() && player.TakeVehiclePickupTimer.Ready());
}

}  // namespace

ZY_COMPONENT(ItemScript);

void ItemScript::Describe(Fields& f) {
    f("rotationSpeed", rotationSpeed);
    f("enableUpandDown", enableUpandDown);
    f("moveSpeed", moveSpeed);
}

void ItemScript::OnEnable() { lastPickUpRequestTimer.SetTimer(REQUEST_INTERVAL, true); }

void ItemScript::OnDisable() {
    // The stand goes back to its pool, and may soon be another item's.
    if (const Ref<Object> stand = std::exchange(support, nullptr)) stand->SetActive(false);
}

void ItemScript::Update() {
    deltaTime += Time::Delta();
    if (deltaTime < MOVE_STEP) return;
    Owner().Rotate(rotationSpeed * deltaTime);
    if (enableUpandDown) {
        const Vector3 position = Owner().Position();
        const float height = MoveTowards(position.y, moveUp ? HighPos : LowPos, moveSpeed * deltaTime);
        Owner().SetPosition(position.WithY(height));
        moveUp = moveUp ? height < HighPos : height <= LowPos;
    }
    deltaTime = 0;
}

void ItemScript::OnTriggerEnter(Collider& other) {
    if (!lastPickUpRequestTimer.Ready() || other.Owner().Layer() != PhysicsLayer::PLAYER) return;
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    if (!world || !CanTake(*world->GetLocalPlayer(), itemType)) return;
    LocalPlayer& player = *world->GetLocalPlayer();
    lastPickUpRequestTimer.Do();
    player.TakeVehiclePickupTimer.Do();
    if (GameApp::GetInstance().GetGameMode().IsMultiPlayer()) {
        Send(PickUpItemRequest(sequenceID));
        return;
    }
    player.OnPickUp(itemType, Param1, Param2);
    if (itemType == LootType::VEHICLE) world->RemoveRadarPointByTransform(Owner());
    Destroy();
    if (pickUpSpawnerPoint) pickUpSpawnerPoint->ItemPickUp();
}

void ItemScript::Destroy() {
    Owner().SetActive(false);
    if (const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld()) world->RemoveItem(*this);
}

}  // namespace zy
