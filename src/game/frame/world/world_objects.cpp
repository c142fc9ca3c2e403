/*
 * Keeps the things of a battle that are neither players nor enemies: protected items and robots,
 * destructibles, pickups, skill effects and radar points. Most methods pass on to the containers
 * in mParts and add the checks around them. Loot has two ways in: in a single game it is created
 * at once, otherwise a request is sent and nothing is returned. Random presents and items go
 * through that same choice.
 */
#include "game/frame/world/world_parts.h"

#include "base/log.h"
#include "base/random.h"
#include "engine/core/object.h"
#include "game/enemies/allies/robot.h"
#include "game/frame/effect_name.h"
#include "game/frame/effect_pool.h"
#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/tag_name.h"
#include "game/missions/destructible_object_script.h"
#include "game/missions/item_script.h"
#include "game/missions/protected_item.h"
#include "game/net/battle/item_requests.h"
#include "game/player/local_player.h"
#include "game/skills/battle_pickup.h"
#include "game/skills/dynamic_pick_up_script.h"

namespace zy {

namespace {

// The position in this list is the index that GetLootEffectIndex gives and SpawnLootEffect takes,
// so a change of order changes what an index shows.
constexpr std::array<std::string_view, 3> LOOT_EFFECTS = {EffectName::CASH_LOOT, EffectName::HP_LOOT,
                                                          EffectName::ENERGY_LOOT};
constexpr float LOOT_EFFECT_LIFE = 1.5f;

constexpr int PRESENT_TYPE = 1;
constexpr int FIRST_PRESENT = 15;
constexpr int LAST_PRESENT = 17;
constexpr float PRESENT_DROP_DEPTH = 30;

// The ids of the pickup sheet's rows of that type.
std::vector<int> PickupsOfType(int pickupType) {
    constexpr int ID_COLUMN = 0;
    const GameDataTable& sheet = GetSheet(DataFileName::PICK_UP, DataSheetName::PICK_UP);
    std::vector<int> ids;
    // Stops one short of the count: with a count of 10, rows 0 to 8 are read.
    for (int row = 0; row < sheet.Count() - 1; ++row) {
        const int id = sheet.GetInt(row, ID_COLUMN);
        // The type is asked of BattlePickup by id and not read from this row.
        if (BattlePickup::GetPickupType(id) == static_cast<EPickupType>(pickupType)) ids.push_back(id);
    }
    return ids;
}

}  // namespace

void GameWorld::AddProtectedItem(std::shared_ptr<ProtectedItem> item) {
    // Copied first, because the item is moved away in the next line. The item must not be null.
    // The first one under a name stays, and a later one with that name is dropped.
    const std::string name = item->Name;
    if (!mParts->protectedItems.Contains(name)) mParts->protectedItems.Add(name, std::move(item));
}

std::vector<Ref<ProtectedItem>> GameWorld::GetProtectedItemList() const {
    // The world keeps the shared ownership; callers get references only.
    return RefsTo(mParts->protectedItems.Values());
}

Ref<ProtectedItem> GameWorld::GetRandomProtectedItem() const {
    const std::vector<Ref<ProtectedItem>> items = GetProtectedItemList();
    // The upper bound is exclusive, so with 3 items the index is 0, 1 or 2.
    return items.empty() ? nullptr : items[Random::Range(0, Count(items))];
}

Ref<ProtectedItem> GameWorld::GetProtectedItemByName(const std::string& name) const {
    return mParts->protectedItems.Get(name).get();
}

void GameWorld::AddProtectedNPC(Robot& robot) {
    // As with items, a second robot of the same name is ignored.
    if (!mParts->protectedNPCs.Contains(robot.Name)) mParts->protectedNPCs.Add(robot.Name, robot);
}

std::vector<Ref<Robot>> GameWorld::GetProtectedNPCList() const { return mParts->protectedNPCs.Values(); }

void GameWorld::AddDestructible(Object& object) {
    const auto destructible = object.GetComponent<DestructibleObjectScript>();
    if (!destructible) return;
    // Counts registrations: removing or clearing destructibles leaves it as it is, so 5 added and
    // 2 removed still give 5.
    ++mParts->destructibleCount;
    destructible->Activate();
    // A later object with the same name takes over the entry, unlike the protected items, where
    // the first one stays.
    mParts->destructibles[object.Name()] = destructible;
}

void GameWorld::RemoveDestructible(const std::string& name) { mParts->destructibles.Remove(name); }

void GameWorld::ClearDestructibleDictionary() { mParts->destructibles.Clear(); }

int GameWorld::GetDestructibleCount() const { return mParts->destructibleCount; }

std::vector<Ref<DestructibleObjectScript>> GameWorld::GetDestructibleDic() const {
    std::vector<Ref<DestructibleObjectScript>> destructibles = mParts->destructibles.Values();
    // Entries whose object is gone are left out of the copy but stay in the dictionary.
    std::erase(destructibles, nullptr);
    return destructibles;
}

Ref<DestructibleObjectScript> GameWorld::GetDestructibleByName(Object& object) const {
    const Ref<DestructibleObjectScript> registered = mParts->destructibles.Get(object.Name());
    // An object that is not registered is asked for its own component, so the result is null only
    // if that fails too.
    return registered ? registered : object.GetComponent<DestructibleObjectScript>();
}

Ref<Object> GameWorld::TryCreatePickUp(LootType type, const Vector3& position, float param1, float param2,
                                       Ref<DynamicPickUpScript> point) {
    GameApp& app = GameApp::GetInstance();
    const Ref<GameWorld> world = app.GetGameWorld();
    if (!world) return nullptr;
    // Sequence id 0 is used for every pickup made this way.
    if (app.GetGameMode().IsSingle()) return world->CreatePickUp(type, position, param1, param2, 0, point);
    // The parameters travel as whole numbers, and the spawn point is not part of the request. Null
    // is the normal result here and does not mean that the request failed.
    Send(ItemSpawnRequest(type, position, ToInt(param1), ToInt(param2)));
    return nullptr;
}

Ref<Object> GameWorld::CreatePickUp(LootType type, const Vector3& position, float param1, float param2,
                                    int16_t sequenceId, Ref<DynamicPickUpScript> point) {
    // Outside of play no loot appears, whichever way it was asked for.
    if (State != GameState::Playing) return nullptr;
    const Ref<ItemScript> item = mParts->pickups.Create(type, position, param1, param2, sequenceId);
    if (!item) return nullptr;
    // Set even when there is no point, because a reused item could still hold the one from its
    // last use.
    item->SetSpawner(point);
    // A vehicle to take is shown on the radar, and on the screen when first seen, until it is taken or goes.
    if (type == LootType::VEHICLE) {
        // The counter lives as long as the program, not the world, so keys go on as
        // PickupVehicle0, PickupVehicle1 and do not repeat in a later battle.
        static int vehicles = 0;
        AddRadarPoint(TagName::PICKUP_VEHICLE, "PickupVehicle" + std::to_string(vehicles++), item->Owner());
    }
    return item->Owner();
}

void GameWorld::CreatePresentNearPlayer(const Vector3& position) {
    // Starts one unit up, so a position level with the floor still hits it. If there is no floor
    // within reach, the present goes near the local player instead of to this position.
    if (const auto floor = PickupField::FloorBelow(position + Vector3::UP, PRESENT_DROP_DEPTH)) {
        // The one is added because the range leaves out its upper end: ids 15, 16 and 17 can come
        // up.
        TryCreatePickUp(LootType::PICKUP, *floor, Random::Range(FIRST_PRESENT, LAST_PRESENT + 1), 0);
    } else {
        CreateARandomItemNearPlayer(PRESENT_TYPE);
    }
}

void GameWorld::CreateARandomItemNearPlayer(int pickupType) {
    const std::vector<int> ids = PickupsOfType(pickupType);
    // A type that the sheet does not list creates nothing.
    if (ids.empty()) return;
    const int id = ids[Random::Range(0, Count(ids))];
    // The local player must exist here, since the spot is searched around him.
    TryCreatePickUp(LootType::PICKUP, PickupField::FreeSpotNear(GetLocalPlayer()->GetPosition()), id, 0);
}

// Gives the loot to the player, tells the spawn point and then destroys the item. The item goes
// last because the steps before it still read its fields. An unknown or hidden id is ignored, and
// if the player is not found the item is taken away all the same.
void GameWorld::PlayerPickUpLoot(int16_t sequenceId, int channelId) {
    const Ref<ItemScript> item = mParts->pickups.Find(sequenceId);
    if (!item) return;
    if (const Ref<Player> player = GetPlayerByUserID(channelId))
        player->OnPickUp(item->itemType, item->Param1, item->Param2);
    if (const Ref<DynamicPickUpScript> point = item->GetSpawner()) point->ItemPickUp();
    item->Destroy();
}

void GameWorld::RemoveItem(ItemScript& item) { mParts->pickups.Remove(item); }

std::vector<Ref<ItemScript>> GameWorld::GetItemList() const { return mParts->pickups.List(); }

Ref<ItemScript> GameWorld::GetMoneyBySequenceID(int16_t sequenceId) const {
    const Ref<ItemScript> item = mParts->pickups.Find(sequenceId);
    // An item of another type gives null even when its id matches.
    return item && item->itemType == LootType::MONEY ? item : nullptr;
}

Pool& GameWorld::GetPool() { return mParts->pools.Instances(); }

Ref<ObjectPool> GameWorld::GetEffectPool(EffectPoolType type) { return EffectPool::GetInstance()->GetEffectPool(type); }

int GameWorld::GetLootEffectIndex(const std::string& name) { return IndexOf(LOOT_EFFECTS, name); }

void GameWorld::SpawnLootEffect(int index, const Vector3& position, Object& parent) {
    ObjectPool& pool = mParts->pools.Of("_LootEffect", std::string(At(LOOT_EFFECTS, index)), LOOT_EFFECT_LIFE);
    // The effect is placed in the world first and hung on the parent afterwards.
    if (const Ref<Object> effect = pool.CreateObject(position)) effect->SetParent(parent);
}

void GameWorld::InitVFXDictionary() { mParts->skillEffects.Load(); }

bool GameWorld::HasVFX(int16_t skillId) { return mParts->skillEffects.Has(skillId); }

void GameWorld::PlayVFXOnPlayer(Player& player, int16_t skillId) {
    // A player without an object in the scene is passed over; the same holds for stopping.
    if (player.GetObject()) mParts->skillEffects.Play(*player.GetObject(), skillId);
}

void GameWorld::StopVFXOnPlayer(Player& player, int16_t skillId) {
    if (player.GetObject()) mParts->skillEffects.Stop(*player.GetObject(), skillId);
}

Ref<RadarPoint> GameWorld::AddRadarPoint(const std::string& tag, const std::string& key, Ref<Object> transform,
                                         bool needArrow) {
    // Adds a point on every call without looking for the key, so callers must choose keys that
    // differ.
    const Ref<RadarPoint> point = mParts->radar.Add();
    point->Tag = tag;
    point->Key = key;
    point->Transform = transform;
    point->NeedArrow = needArrow;
    return point;
}

std::vector<Ref<RadarPoint>> GameWorld::GetRadarPointList() const { return mParts->radar.List(); }

void GameWorld::RemoveRadarPoint(Ref<RadarPoint> point) { mParts->radar.Remove(point); }

// An unknown key gives a null point, which Remove accepts and ignores.
void GameWorld::RemoveRadarPointByKey(const std::string& key) { RemoveRadarPoint(mParts->radar.FindByKey(key)); }

void GameWorld::RemoveRadarPointByTransform(Ref<Object> transform) {
    RemoveRadarPoint(mParts->radar.FindByTransform(transform));
}

void GameWorld::RemoveAllRadarPoints() { mParts->radar.Clear(); }

void GameWorld::AddIndication(const std::string& key, IndicationEffect& arrow) {
    mParts->radar.AddIndication(key, arrow);
}

void GameWorld::AddRadarEffect(const std::string& key, RadarTargetEffect& effect) {
    mParts->radar.AddEffect(key, effect);
}

void GameWorld::RemoveIndication(const std::string& key) { mParts->radar.RemoveIndication(key); }

}  // namespace zy
