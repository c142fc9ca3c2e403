/*
 * Runs the missions in which something must be kept from destruction: items that stand still for a
 * time, or items and robots that travel along a path. At the level's start the listed ids are
 * matched to markers in the scene, a unit is made from each marker that can be used, and the
 * mission keeps the list. Each later check reads the units' Destroyed and Arrived flags from that
 * list. The two escort missions share one verdict and one measure of progress, while the standing
 * items build on the survival mission's clock.
 */
#include "game/missions/kinds/protection.h"

#include <algorithm>

#include "base/log.h"
#include "engine/core/fields.h"
#include "game/enemies/allies/robot.h"
#include "game/frame/game_world.h"
#include "game/frame/tag_name.h"
#include "game/missions/mission_context.h"
#include "game/missions/sheet_row.h"

namespace zy {

using namespace Missions;

namespace {

// Has `create` make a unit for each listed marker, and puts the units on the radar.
template <class Unit, class Create>
std::vector<Ref<Unit>> CreateWards(const std::vector<uint8_t>& ids, Create create) {
    const auto markers =
        NumberedMarkers(TagName::MISSION_PROTECTED_ITEM, MissionNamePrefix::PROTECTED_TIME, "Protected Item");
    std::vector<Ref<Unit>> wards;
    // The radar key takes the place in the id list, not the id: ids 3 and 7 become keys ending in
    // 0 and 1. An id that yields no unit leaves its key unused, so the keys need not match the
    // places in `wards`.
    for (int i = 0; i < Count(ids); ++i) {
        const Ref<Object> marker = markers.Get(ids[i]);
        const auto script = marker ? marker->GetComponent<MissionProtectionScript>() : nullptr;
        // A marker that is missing or has no script is logged and passed over, and the others are
        // still made. The result can therefore be shorter than the id list, or empty.
        if (!marker) {
            LogError("Missing Protected Item ID = {}", ids[i]);
        } else if (!script) {
            LogError("Failed to find MissionProtectionScript in {}", marker->Name());
        } else if (const Ref<Unit> ward = create(*script)) {
            wards.push_back(ward);
            const std::string key = "PortectedItem" + std::to_string(i);
            World()->AddRadarPoint(TagName::MISSION_PROTECTED_ITEM, key, ward->GetTransform());
        }
    }
    return wards;
}

Ref<ProtectedItem> CreateItem(Mission& mission, const MissionProtectionScript& marker, bool moves) {
    const auto item = std::make_shared<ProtectedItem>();
    item->Name = marker.Owner().Name();
    item->OwnerMission = mission;
    item->SetMaxHp(marker.MaxHP);
    item->PrefabName = "Mission/Protected/" + marker.Prefab;
    item->SpawnPosition = marker.Owner().Position();
    item->spawnRotation = marker.Owner().Rotation();
    item->CanMove = moves;
    // A standing item takes nothing of the marker's speed, type or path. All of this is set before
    // Init.
    if (moves) {
        item->SetSpeed(marker.Speed);
        item->ItemType = marker.Type;
        item->PathPoints = marker.PathPoints;
        item->SpeedValues = marker.SpeedValues;
        item->WaitTimes = marker.WaitTime;
    }
    item->Init();
    // An item left without an object after Init is not given to the world, and the null makes
    // CreateWards leave it out of the list and off the radar.
    if (!item->GetObject()) return nullptr;
    World()->AddProtectedItem(item);
    return item.get();
}

template <class Unit>
bool AnyDestroyed(const std::vector<Ref<Unit>>& wards) {
    // An empty list counts as nothing destroyed.
    return std::any_of(wards.begin(), wards.end(), [](const Ref<Unit>& ward) { return ward->Destroyed; });
}

template <class Unit>
EMissionProcess EscortVerdict(const std::vector<Ref<Unit>>& wards) {
    // Arrival is looked at first, so once all have arrived the escort succeeds even if one is
    // destroyed as well. With two wards, one arrived and one still walking, the verdict is NORMAL,
    // and the loss of either is FAIL. For an empty list all_of is true, which gives SUCCESS.
    if (std::all_of(wards.begin(), wards.end(), [](const Ref<Unit>& ward) { return ward->Arrived; })) {
        return EMissionProcess::SUCCESS;
    }
    return AnyDestroyed(wards) ? EMissionProcess::FAIL : EMissionProcess::NORMAL;
}

// The list may still be that of the last battle.
template <class Unit>
float LeaderProgress(const std::vector<Ref<Unit>>& wards) {
    // Only the first ward moves the bar; the others count for the verdict alone.
    return !wards.empty() && wards.front() ? wards.front()->GetCurrentIndexPercent() : 0;
}

}  // namespace

ZY_COMPONENT(MissionProtectionScript);

void MissionProtectionScript::Describe(Fields& f) {
    MarkedPath::Describe(f);
    f("MaxHP", MaxHP);
    f("Type", Type);
    f("Prefab", Prefab);
    f("Speed", Speed);
}

void MissionProtection::LoadConfig(int row) {
    MissionSurvival::LoadConfig(row);
    // The ids start at column 2 because the survival time takes column 1. The escorts have no such
    // time, and their ids start at column 1.
    if (const auto parameters = ParameterRow()) mIdList = parameters->DistinctIds(2);
}

void MissionProtection::LevelStart() {
    Mission::LevelStart();
    mProtectedItemList = CreateWards<ProtectedItem>(mIdList, [this](const MissionProtectionScript& marker) {
        ShowMarker(marker.Owner());
        return CreateItem(*this, marker, false);
    });
}

EMissionProcess MissionProtection::CheckIfComplete() {
    // The clock is judged before the items: if the time is up at this check, the mission is no
    // longer open and an item lost since the last check does not fail it.
    MissionSurvival::CheckIfComplete();
    if (IsOpen() && AnyDestroyed(mProtectedItemList)) mProcess = EMissionProcess::FAIL;
    return mProcess;
}

void MissionProtectionMove::LoadConfig(int row) {
    Mission::LoadConfig(row);
    if (const auto parameters = ParameterRow()) mIdList = parameters->DistinctIds(1);
}

void MissionProtectionMove::LevelStart() {
    Mission::LevelStart();
    mProtectedItemList = CreateWards<ProtectedItem>(
        mIdList, [this](const MissionProtectionScript& marker) { return CreateItem(*this, marker, true); });
    // The leader is the first unit that was made, the same one whose progress is shown. If ids 3
    // and 7 are listed and marker 3 is missing, the item of 7 leads.
    if (!mProtectedItemList.empty()) mProtectedItemList.front()->IsLeader = true;
}

EMissionProcess MissionProtectionMove::CheckIfComplete() {
    // EscortVerdict works out its answer afresh, NORMAL included, so without this test a later
    // check could overwrite a verdict already reached.
    if (IsOpen()) mProcess = EscortVerdict(mProtectedItemList);
    return mProcess;
}

float MissionProtectionMove::GetProgressPercentage() const { return LeaderProgress(mProtectedItemList); }

void MissionProtectionNPC::LoadConfig(int row) {
    Mission::LoadConfig(row);
    if (const auto parameters = ParameterRow()) mIdList = parameters->DistinctIds(1);
    // These settings are found by the mission's ID, not in the parameter row, so they are read
    // even when there is no row.
    mAlly = AllySettings::Read(GetRobotTable(), ID);
}

void MissionProtectionNPC::LevelStart() {
    Mission::LevelStart();
    mProtectedItemList =
        CreateWards<Robot>(mIdList, [this](const MissionProtectionScript& marker) { return CreateEscort(marker); });
    if (!mProtectedItemList.empty()) mProtectedItemList.front()->IsLeader = true;
}

Ref<Robot> MissionProtectionNPC::CreateEscort(const MissionProtectionScript& marker) {
    const Object& start = marker.Owner();
    const Ref<Robot> escort = World()->CreateRobot(ERobotType::PROTECTED_NPC, start.Position(), start.Rotation());
    escort->Name = start.Name();
    escort->OwnerMission = this;
    escort->SetSpeed(marker.Speed);
    escort->PathPoints = marker.PathPoints;
    escort->SpeedValues = marker.SpeedValues;
    escort->NPCIdleDuration = marker.WaitTime;
    escort->CanMove = true;
    // Applied after the marker's values, so where both set the same one, the settings' value
    // stays.
    mAlly.ApplyTo(*escort);
    World()->AddProtectedNPC(*escort);
    return escort;
}

EMissionProcess MissionProtectionNPC::CheckIfComplete() {
    if (IsOpen()) mProcess = EscortVerdict(mProtectedItemList);
    return mProcess;
}

float MissionProtectionNPC::GetProgressPercentage() const { return LeaderProgress(mProtectedItemList); }

}  // namespace zy
