/*
 * Spawns loot at a point in the level and tracks whether the point is occupied. In single player
 * CreatePickUp() picks an entry and places it at once; otherwise it sends a request, and the
 * overload with a sequence id places the item. Queued points form a doubly linked list through
 * previous and next, while the manager holds its two ends and its count. ReQueueBecauseDelete
 * unlinks a point when its item is picked up or destroyed.
 */
#include "game/skills/dynamic_pick_up_script.h"

#include "base/log.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/missions/item_script.h"
#include "game/missions/random_pick_up_manager_script.h"
#include "game/net/battle/item_requests.h"

namespace zy {

ZY_COMPONENT(DynamicPickUpScript);

void DynamicPickUpInfo::Describe(Fields& f) {
    f("m_LootType", m_LootType);
    f("Param1", Param1);
    f("Param2", Param2);
}

void DynamicPickUpScript::Describe(Fields& f) {
    f("m_Type", m_Type);
    f("PickUp", pickUpList);
    f("timeOfCreateFixedInterval", timeOfCreateFixedInterval);
    f("IdInOnlineMode", IdInOnlineMode);
    f("Loot", mAuthoredLoot);
}

void DynamicPickUpScript::OnCreate() {
    for (const std::string& text : SplitWords(mAuthoredLoot)) AddLoot(text);
}

void DynamicPickUpScript::AddLoot(const std::string& text) {
    // The empty check has to come first, because substr(1) throws on an empty string. The first
    // letter gives the type and the rest the number.
    const std::optional<float> number = text.empty() ? std::nullopt : ParseFloat(text.substr(1));
    if (!number) return LogError("{}: \"{}\" names no loot", Owner().Name(), text);
    const LootType type = text[0] == 'P' ? LootType::PICKUP : text[0] == 'V' ? LootType::VEHICLE : LootType::NONE;
    pickUpList.push_back({type, *number});
}

void DynamicPickUpScript::setManager(RandomPickUpManagerScript& manager) { mManager = manager; }

void DynamicPickUpScript::SetTimeInterval(float seconds) {
    if (timeOfCreateFixedInterval == 0) timeOfCreateFixedInterval = seconds;
}

// With an interval of 30 at time 100, UpdateByManager spawns nothing until the clock has passed
// 130.
void DynamicPickUpScript::ResetWithNoSpawn() { timeToReSpawn = Time::Now() + timeOfCreateFixedInterval; }

void DynamicPickUpScript::UpdateByManager() {
    if (!hasItem && Time::Now() > timeToReSpawn) CreatePickUp();
}

int DynamicPickUpScript::CreatePickUp() {
    if (pickUpList.empty()) {
        SetEnabled(false);
        return -1;
    }
    // The point counts as occupied before the server has answered, which keeps UpdateByManager
    // from sending another request on its next call. Kill streak points are not marked here.
    if (m_Type != PickUpType::KILL_STREAK) hasItem = true;
    const int entry = Random::Range(0, Count(pickUpList));
    if (!GameApp::GetInstance().GetGameMode().IsSingle()) {
        Send(ItemSpawnInRandomRequest(IdInOnlineMode, entry));
        return entry;
    }
    PlaceItem(entry, 0);
    // A point has a single pair of links and so can stand in the queue only once.
    if (m_Type == PickUpType::RANDOM && mManager && !IsQueued()) mManager->SetInQueue(*this);
    return entry;
}

bool DynamicPickUpScript::CreatePickUp(int pickupID, int sequenceId) {
    if (!HasIndex(pickUpList, pickupID)) return false;
    hasItem = true;
    PlaceItem(pickupID, sequenceId);
    if (mItem) {
        Log("Spawn pickup in point {} from response. gameobj is {}, current num = {}", IdInOnlineMode, mItem->Name(),
            mManager ? mManager->randomPickUpCount : 0);
    }
    return true;
}

void DynamicPickUpScript::PlaceItem(int entry, int sequenceId) {
    pickUpInfoId = entry;
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    if (!world) return;
    const DynamicPickUpInfo& loot = pickUpList[entry];
    mItem = world->CreatePickUp(loot.m_LootType, Owner().Position(), loot.Param1, loot.Param2, sequenceId, this);
}

void DynamicPickUpScript::ItemPickUp() {
    hasItem = false;
    // A random point gives up its place in the queue, while a fixed one starts its wait from the
    // moment of the pickup.
    if (m_Type == PickUpType::RANDOM) ReQueueBecauseDelete();
    if (m_Type == PickUpType::FIXED) ResetWithNoSpawn();
}

void DynamicPickUpScript::DestoryItem() {
    // The object is pooled, and may stand on another point by now.
    const Ref<ItemScript> item = GetItemScript();
    if (item && mItem->ActiveSelf() && item->GetSpawner() == this) {
        Log("Destroy {} in point {}", mItem->Name(), IdInOnlineMode);
        item->Destroy();
    }
    ReQueueBecauseDelete();
    hasItem = false;
}

// The first point in the queue has no previous, so it is recognised by asking the manager. This
// also covers a point that is alone in the queue and has no links at all.
bool DynamicPickUpScript::IsQueued() const { return previous || (mManager && mManager->GetFirst() == this); }

void DynamicPickUpScript::ReQueueBecauseDelete() {
    // A second call for the same point ends here, so the count is not lowered twice.
    if (!IsQueued()) return;
    // With A, B and C queued, taking out B joins A to C, taking out A makes B the first, and
    // taking out C makes B the last.
    if (next) {
        next->previous = previous;
    } else {
        mManager->SetLast(previous);
    }
    if (previous) {
        previous->next = next;
    } else {
        mManager->SetFirst(next);
    }
    // The links are cleared only after the neighbours have been joined through them. A leftover
    // previous would make IsQueued report the point as still queued.
    previous = next = nullptr;
    --mManager->randomPickUpCount;
}

Ref<ItemScript> DynamicPickUpScript::GetItemScript() const {
    return mItem ? mItem->GetComponent<ItemScript>() : nullptr;
}

}  // namespace zy
