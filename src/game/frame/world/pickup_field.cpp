/*
 * Puts loot on the floor as pooled objects and keeps a list of the items. Creation picks a
 * resource from the loot type, probes for the floor, fills in the item component and stands a
 * second pooled object under it. Lookups go through List, which leaves out dead and hidden items,
 * so a sequence id resolves only while its item is active. The floor and free-spot probes are
 * static and need no field.
 */
#include "game/frame/world/pickup_field.h"

#include "base/log.h"
#include "base/random.h"
#include "engine/assets/resources.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "game/frame/global.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/frame/world/level_pools.h"
#include "game/missions/item_script.h"

namespace zy {

namespace {

constexpr const char* FOLDER = "_Pickup";
constexpr const char* STAND = "Pickup/Stand";

// Heights over the floor.
constexpr float START_HEIGHT = 1;
constexpr float LOW_HEIGHT = 1.2f;
constexpr float HIGH_HEIGHT = 1.5f;

// The probe starts a little above the position, so that a point lying on the floor or slightly
// under it still finds that floor.
constexpr float PROBE_LIFT = 0.5f;
constexpr float PROBE_DEPTH = 10;
constexpr float NEAR_DISTANCE = 3;
constexpr int NEAR_DIRECTIONS = 8;

// For vehicles and battle pickups param1 is the number of the variant: a vehicle with 2 gives
// "Pickup/Vehicle2". Other types share the money look, and param1 plays no part in it.
std::string ResourceOf(LootType type, float param1) {
    switch (type) {
        case LootType::VEHICLE: return fmt::format("Pickup/Vehicle{}", ToInt(param1));
        case LootType::PICKUP: return fmt::format("Pickup/Battle{}", ToInt(param1));
        default: return "Pickup/Money";
    }
}

}  // namespace

Ref<ItemScript> PickupField::Create(LootType type, const Vector3& position, float param1, float param2,
                                    int16_t sequenceId) {
    if (type == LootType::NONE) return nullptr;
    const std::string resource = ResourceOf(type, param1);
    // Tested before the pool is asked for, so a bad number leaves no pool behind.
    if (!Resources::TryLoadTemplate(resource)) {
        LogError("Invalid Pickup Info: {} {}", EnumName(type), param1);
        return nullptr;
    }

    // With no floor in reach, the item keeps its x and z and takes the global floor height.
    const Vector3 floor =
        FloorBelow(position + Vector3::UP * PROBE_LIFT, PROBE_DEPTH).value_or(position.WithY(Global::FLOORHEIGHT));
    const Ref<Object> object = mPools.Of(FOLDER, resource).CreateObject(floor + Vector3::UP * START_HEIGHT);
    object->SetRotation(Quaternion::IDENTITY);
    object->SetName(ObjectNamePrefix::LOOT + std::to_string(sequenceId));
    object->SetTag(TagName::ITEM);

    // A pooled object may come back with the component from its last use, so the fields below are
    // all written anew.
    const Ref<ItemScript> item = object->GetOrAddComponent<ItemScript>();
    item->itemType = type;
    item->Param1 = param1;
    item->Param2 = param2;
    item->sequenceID = sequenceId;
    // Both are world heights: over a floor at 2 the item gets 3.2 and 3.5.
    item->LowPos = floor.y + LOW_HEIGHT;
    item->HighPos = floor.y + HIGH_HEIGHT;
    item->support = mPools.Of(FOLDER, STAND).CreateObject(floor);
    // A reused item may still be listed from its last use; dropping that entry first keeps it from
    // being listed twice.
    Remove(*item);  // a pickup point hides its item without telling the world
    mItems.push_back(item);
    return item;
}

void PickupField::Remove(ItemScript& item) {
    // Also sweeps out references whose item is gone.
    std::erase_if(mItems, [&](const Ref<ItemScript>& kept) { return !kept || kept == &item; });
}

Ref<ItemScript> PickupField::Find(int16_t sequenceId) const {
    for (const Ref<ItemScript>& item : List()) {
        if (item->sequenceID == sequenceId) return item;
    }
    return nullptr;
}

std::vector<Ref<ItemScript>> PickupField::List() const {
    std::vector<Ref<ItemScript>> items = mItems;
    // Filters the copy only; a hidden item stays in mItems and is listed again if it becomes
    // active.
    std::erase_if(items, [](const Ref<ItemScript>& item) { return !item || !item->Owner().ActiveSelf(); });
    return items;
}

std::optional<Vector3> PickupField::FloorBelow(const Vector3& position, float depth) {
    const auto hit = Physics::Raycast({position, Vector3::DOWN}, depth, MaskOf(PhysicsLayer::FLOOR));
    return hit ? std::optional(hit->point) : std::nullopt;
}

Vector3 PickupField::FreeSpotNear(const Vector3& center) {
    constexpr LayerMask walls = PhysicsLayer::WALKER_WALLS | MaskOf(PhysicsLayer::WALL_AGAINST_BULLET);
    const Vector3 waist = center + Vector3::UP;
    // Starting at a random angle varies the spot; the tries then go round in steps of 45, so a
    // start of 10 gives 10, 55, 100 and so on.
    const float firstAngle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < NEAR_DIRECTIONS; ++i) {
        const Vector3 direction = Quaternion::Euler(0, firstAngle + 360.0f * i / NEAR_DIRECTIONS, 0) * Vector3::FORWARD;
        // Looks one unit past the spot, 4 in all, so that the spot does not end up right against a
        // wall.
        if (Physics::Raycast({waist, direction}, NEAR_DISTANCE + 1, walls)) continue;
        if (const auto floor = FloorBelow(waist + direction * NEAR_DISTANCE, PROBE_DEPTH)) return *floor;
    }
    return center;
}

}  // namespace zy
