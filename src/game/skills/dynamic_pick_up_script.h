#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "engine/core/component.h"
#include "game/frame/loot_type.h"

namespace zy {

class ItemScript;
class RandomPickUpManagerScript;

// One thing that a pickup point may offer.
struct DynamicPickUpInfo {
    LootType m_LootType = LootType::NONE;
    float Param1 = 0;  // the pickup's number or the vehicle's id
    float Param2 = 0;

    void Describe(Fields& f);
};

ZY_ENUM(PickUpPointType, FIXED = 0, RANDOM = 1, KILL_STREAK = 2);

// A place in a level where pickups appear. The level's pickup manager decides when, and queues the occupied random
// points so that it can evict the oldest.
class DynamicPickUpScript : public Component {
public:
    using PickUpType = PickUpPointType;

    void Describe(Fields& f) override;
    void OnCreate() override;

    // "P3" is battle pickup 3, and "V2" vehicle 2.
    void AddLoot(const std::string& text);
    void setManager(RandomPickUpManagerScript& manager);
    // An interval that is set already stays.
    void SetTimeInterval(float seconds);
    void ResetWithNoSpawn();
    void UpdateByManager();

    // Spawns a random entry, or online asks the server to. Gives its index; -1 when the point has no loot.
    int CreatePickUp();
    // Spawns the entry that the server named. False, with nothing changed, when there is no such entry.
    bool CreatePickUp(int pickupID, int sequenceId);
    void ItemPickUp();
    void DestoryItem();
    void ReQueueBecauseDelete();
    bool IsQueued() const;

    bool isHasItem() const { return hasItem; }
    int GetPickUpInfoId() const { return pickUpInfoId; }
    Ref<ItemScript> GetItemScript() const;
    Ref<DynamicPickUpScript> GetPrevious() const { return previous; }
    Ref<DynamicPickUpScript> GetNext() const { return next; }
    void SetPrevious(Ref<DynamicPickUpScript> point) { previous = point; }
    void SetNext(Ref<DynamicPickUpScript> point) { next = point; }

    PickUpType m_Type = PickUpType::FIXED;
    std::vector<DynamicPickUpInfo> pickUpList;
    float timeOfCreateFixedInterval = 0;
    int IdInOnlineMode = 0;
    float timeToReSpawn = 0;
    bool hasItem = false;
    Ref<Object> mItem;
    Ref<DynamicPickUpScript> previous;
    Ref<DynamicPickUpScript> next;
    int pickUpInfoId = 0;

private:
    void PlaceItem(int entry, int sequenceId);

    std::string mAuthoredLoot;
    Ref<RandomPickUpManagerScript> mManager;
};

}  // namespace zy
