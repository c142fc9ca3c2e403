/*
 * Fills a level's pickup points with items and caps how many random ones lie about. Start numbers
 * the points, reads the sheets, sorts the enabled points into fixed, random and kill-streak lists
 * and sets the timer. Update then works only where DecidesForAll() holds: it ticks the fixed
 * points and drops a random item at each interval. Elsewhere items come in by point id through
 * SpawnItemWithPointPickUpID, and a snapshot of items and queue can be sent to another player. The
 * queue runs from theFirstOne to theLastOne, so the oldest item goes first when the cap is passed.
 */
#include "game/missions/random_pick_up_manager_script.h"

#include <algorithm>

#include "base/random.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/game_mode.h"
#include "game/missions/item_script.h"
#include "game/missions/mission_context.h"
#include "game/missions/sheet_row.h"
#include "game/net/battle/item_requests.h"
#include "game/player/local_player.h"
#include "game/profile/achievement_state.h"
#include "game/profile/user_state.h"
#include "game/skills/dynamic_pick_up_script.h"

namespace zy {

using namespace Missions;
using PickUpType = DynamicPickUpScript::PickUpType;

namespace {

constexpr float FIRST_SPAWN_DELAY = 1;
// A random item favours the nearest free point between these distances from the player.
constexpr float TOO_NEAR = 5, TOO_FAR = 10;
// Loot names start at column 7, so a count of 3 reads columns 7 to 9, and a count above 10 stops
// at column 16.
constexpr int FIRST_LOOT_COLUMN = 7, MOST_LOOT_ENTRIES = 10;

// Keeps the rows that match the selected stage (column 0), sub-stage (column 1) and difficulty.
// The difficulty's column is passed in because it differs: 2 in the cap sheet, 3 in the data
// sheet, where column 2 holds the point's number.
std::vector<SheetRow> RowsOfThisLevel(const char* sheetName, int difficultyColumn) {
    const UserState& profile = Profile();
    std::vector<SheetRow> rows =
        SheetRow::All(GetSheet(DataFileName::PICK_UP, sheetName), profile.GetSelectedStageIndexGeneral());
    std::erase_if(rows, [&](const SheetRow& row) {
        return row.Int(1) != profile.GetSelectedSubStageIndexGeneral() ||
               row.Int(difficultyColumn) != static_cast<int>(profile.GetSelectedDifficultMode());
    });
    return rows;
}

// Replaces the loot that the scene gave the point with the row's own. The point has to be enabled
// again here because LoadConfig has just disabled them all, and PreInit leaves disabled points
// out.
void Configure(DynamicPickUpScript& point, const SheetRow& row) {
    point.m_Type = static_cast<PickUpType>(row.Int(4));
    point.timeOfCreateFixedInterval = row.Int(5);
    point.pickUpList.clear();
    for (int i = 0; i < std::min(row.Int(6), MOST_LOOT_ENTRIES); ++i) point.AddLoot(row.Text(FIRST_LOOT_COLUMN + i));
    point.SetEnabled(true);
}

}  // namespace

ZY_COMPONENT(RandomPickUpManagerScript);

// MAX and the random interval are overwritten by LoadConfig when the level has a cap row; the
// fixed interval does not come from the sheets.
void RandomPickUpManagerScript::Describe(Fields& f) {
    f("MAX", MAX);
    f("timeOfCreateRandomPickUp", timeOfCreateRandomPickUp);
    f("timeOfCreateFixedPickUp", timeOfCreateFixedPickUp);
}

void RandomPickUpManagerScript::OnCreate() {
    if (Owner().ActiveInHierarchy()) instance = this;
}

void RandomPickUpManagerScript::Start() {
    instance = this;
    // The id is the child's index, counted before any point is disabled, so it does not depend on
    // the sheets. A child without a point still uses up its number: if child 1 has none, the ids
    // run 0, 2.
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        if (const auto point = Owner().Child(i).GetComponent<DynamicPickUpScript>()) point->IdInOnlineMode = ToByte(i);
    }
    // This has to come before PreInit, which sorts the points by the types and enabled flags that
    // the rows set.
    LoadConfig();
    randomPickUpCount = 0;
    PreInit();
    // The delay comes on top of the interval: with the default of 5 seconds, the first random item
    // is due just over 6 seconds after Start.
    lastTimeOfCreate = Time::Now() + FIRST_SPAWN_DELAY;
}

// A level without rows keeps what its scene says.
void RandomPickUpManagerScript::LoadConfig() {
    if (TheMode().IsVSMode()) return;
    const std::vector<SheetRow> caps = RowsOfThisLevel(DataSheetName::PICK_UP_CAP, 2);
    // Without a cap row the data rows are not read either, and the points have not been disabled
    // yet.
    if (caps.empty()) return;
    MAX = caps.front().Int(3);
    timeOfCreateRandomPickUp = caps.front().Int(4);
    // Only points named by a data row take part from here on; a cap row without data rows leaves
    // the level with none.
    for (const auto& point : Owner().GetComponentsInChildren<DynamicPickUpScript>()) point->SetEnabled(false);
    for (const SheetRow& row : RowsOfThisLevel(DataSheetName::PICK_UP_DATA, 3)) {
        const auto point = Owner().Find<DynamicPickUpScript>("Pickup_Point_" + std::to_string(row.Int(2)));
        if (point) Configure(*point, row);
    }
}

// Adds to the lists without clearing them, so a second call would enter each point twice. A point
// of any other type gets its manager but joins no list, so GetOnlinePoint cannot find it.
void RandomPickUpManagerScript::PreInit() {
    for (const auto& point : Owner().GetComponentsInChildren<DynamicPickUpScript>()) {
        if (!point->Enabled()) continue;
        point->setManager(*this);
        if (point->m_Type == PickUpType::KILL_STREAK) killStreakPointList.push_back(point);
        if (point->m_Type == PickUpType::RANDOM) randomPointList.push_back(point);
        if (point->m_Type != PickUpType::FIXED) continue;
        fixedPointList.push_back(point);
        point->SetTimeInterval(timeOfCreateFixedPickUp);
        point->ResetWithNoSpawn();
    }
}

void RandomPickUpManagerScript::Update() {
    if (!DecidesForAll()) return;
    for (const auto& point : fixedPointList) point->UpdateByManager();
    // With no soldier, CreateARandomItem returns before it resets the timer, so it is tried again
    // on the next update. With every random point occupied, the timer is reset and a whole
    // interval passes first.
    if (Time::Now() > lastTimeOfCreate + timeOfCreateRandomPickUp) CreateARandomItem();
}

void RandomPickUpManagerScript::SpawnFirstWave() {
    if (!DecidesForAll()) return;
    for (const auto& point : fixedPointList) point->CreatePickUp();
}

void RandomPickUpManagerScript::CreateARandomItem() {
    if (!Soldier()) return;
    lastTimeOfCreate = Time::Now();
    Points free;
    Ref<DynamicPickUpScript> nearest;
    float least = INFINITE;
    for (const auto& point : randomPointList) {
        if (point->isHasItem()) continue;
        free.push_back(point);
        const float distance = Distance(Soldier()->GetPosition(), point->Owner().Position());
        // A point exactly 5 away is too near, one exactly 10 away still counts as near. Free
        // points at 3, 7 and 12 give the one at 7.
        if (distance <= TOO_NEAR || distance >= least) continue;
        least = distance;
        nearest = point;
    }
    // With free points at 3 and 12 only, least is 12, so the draw is random and may pick the one
    // at 3. If all are too near, least is still INFINITE and the draw is random too, so nearest is
    // used only once it has been set.
    if (!free.empty()) (least > TOO_FAR ? free[Random::Range(0, Count(free))] : nearest)->CreatePickUp();
}

void RandomPickUpManagerScript::CreateNRandomItems(int count) {
    std::vector<int> drawn;
    // The count is capped at the number of points, or the search for an undrawn index would never
    // end: asking for 5 with 3 points fills 3.
    while (Count(drawn) < std::min(count, Count(killStreakPointList))) {
        const int index = Random::Range(0, Count(killStreakPointList));
        if (!Contains(drawn, index)) CreateARandomItemByKillStreak(drawn.emplace_back(index));
    }
}

void RandomPickUpManagerScript::CreateARandomItemByKillStreak(int index) {
    if (!Soldier()) return;
    Profile().Achievement->AddPickupIDList(At(killStreakPointList, index)->CreatePickUp() + 1);
    // A kill-streak item also puts off the next random one by a whole interval.
    lastTimeOfCreate = Time::Now();
}

void RandomPickUpManagerScript::SetInQueue(DynamicPickUpScript& point) {
    // A point holds only one place in the queue; adding the last one again would link it to
    // itself.
    if (point.IsQueued()) return;
    ++randomPickUpCount;
    point.SetPrevious(theLastOne);
    if (theLastOne) {
        theLastOne->SetNext(point);
    } else {
        theFirstOne = point;
    }
    theLastOne = point;
    // With MAX at 5, the sixth point queued costs the oldest its item. The second test spares the
    // newcomer when it is alone in the queue, even with MAX at 0.
    if (randomPickUpCount > MAX && theFirstOne != theLastOne) theFirstOne->DestoryItem();
}

void RandomPickUpManagerScript::SpawnItemWithPointPickUpID(int16_t id, uint8_t pointID, uint8_t pickupID,
                                                           bool isTheFirstTime) {
    const Ref<DynamicPickUpScript> point = GetOnlinePoint(pointID);
    if (!point || !HasIndex(point->pickUpList, pickupID)) return;
    if (point->m_Type == PickUpType::KILL_STREAK && point->isHasItem()) point->DestoryItem();
    point->CreatePickUp(pickupID, id);
    // A first-time spawn is not queued here, because the snapshot brings the queue's order
    // separately.
    if (point->m_Type == PickUpType::RANDOM && !isTheFirstTime) SetInQueue(*point);
}

void RandomPickUpManagerScript::SendPickUpMessageToRemotePlayer(int channelID) {
    std::vector<pickUpPointInfo> entries;
    for (const Points* points : {&fixedPointList, &randomPointList, &killStreakPointList}) {
        for (const auto& point : *points) {
            const Ref<ItemScript> item = point->isHasItem() ? point->GetItemScript() : nullptr;
            if (item) entries.push_back({point->IdInOnlineMode, point->GetPickUpInfoId(), item->sequenceID});
        }
    }
    std::vector<int> queue;
    for (auto point = theFirstOne; point; point = point->GetNext()) queue.push_back(point->IdInOnlineMode);
    // The queue travels as point ids, oldest first. With no items to report nothing is sent, not
    // even the queue.
    if (!entries.empty()) Send(SendPickUpInfoRequest(entries, queue, channelID));
}

void RandomPickUpManagerScript::SpawnItemFromOnlineForTheFirstTime(const std::vector<pickUpPointInfo>& points,
                                                                   const std::vector<int>& queue) {
    for (const pickUpPointInfo& entry : points) {
        if (entry.itemId == 0) continue;
        SpawnItemWithPointPickUpID(ToShort(entry.itemId), ToByte(entry.idInOnline), ToByte(entry.pickUpInfoId), true);
    }
    // Queued only after all items are placed, so that the sender's order is kept and not that of
    // the entries: a queue of 4, 2 makes point 4 the oldest even if point 2 was listed first.
    for (const int id : queue) {
        const Ref<DynamicPickUpScript> point = GetOnlinePoint(ToByte(id));
        if (point && point->m_Type == PickUpType::RANDOM) SetInQueue(*point);
    }
}

RandomPickUpManagerScript::Points RandomPickUpManagerScript::AllPoints() const {
    Points all = randomPointList;
    all.insert(all.end(), fixedPointList.begin(), fixedPointList.end());
    all.insert(all.end(), killStreakPointList.begin(), killStreakPointList.end());
    return all;
}

Ref<DynamicPickUpScript> RandomPickUpManagerScript::GetOnlinePoint(uint8_t id) const {
    for (const auto& point : AllPoints()) {
        if (point->IdInOnlineMode == id) return point;
    }
    return nullptr;
}

// Returns the points that hold an item, not the free ones, and leaves out any whose item has no
// ItemScript.
std::vector<Ref<DynamicPickUpScript>> RandomPickUpManagerScript::GetAvailablePickupPoints() const {
    Points occupied = AllPoints();
    std::erase_if(occupied, [](const auto& point) { return !point->isHasItem() || !point->GetItemScript(); });
    return occupied;
}

}  // namespace zy
