/*
 * Runs a mission in which the player charges himself at a marker and then goes for the listed
 * targets. LevelStart finds the charger and the targets, takes away any earlier charge and puts
 * the charger on the radar. Holding at the charger sets the player's isPowerful flag and swaps its
 * radar point for those of the targets left. Each target's script is given the mission.
 */
#include "game/missions/kinds/charge_destroy.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "game/frame/game_world.h"
#include "game/frame/radar_point.h"
#include "game/frame/tag_name.h"
#include "game/missions/destructible_object_script.h"
#include "game/missions/mission_context.h"
#include "game/missions/mission_markers.h"
#include "game/missions/sheet_row.h"
#include "game/player/local_player.h"

namespace zy {

using namespace Missions;

ZY_COMPONENT(MissionPowerScript);

void MissionPowerScript::SetMission(MissionChargeDestroy& mission) { mMission = mission; }
void MissionPowerScript::OnHeld() {
    Soldier()->isPowerful = true;
    mMission->AddMissionDestructiblePoint();
    // The key must be the one AddMissionChargerPoint used.
    World()->RemoveRadarPointByKey(RadarPointKeyName::POWER_CHARGER);
    HideMarker(Owner());
    mMission->TriggerAction();
}

void MissionChargeDestroy::LoadConfig(int row) {
    Mission::LoadConfig(row);
    const auto parameters = ParameterRow();
    if (!parameters) return;
    mPowerId = ToByte(parameters->Int(1));
    mTotalNumber = parameters->Int(2);
    mItemIdList = parameters->DistinctIds(2);
}

void MissionChargeDestroy::LevelStart() {
    Mission::LevelStart();
    mDestroyedCount = 0;
    mDestructibleItems.clear();
    // Has to come before FindTargets, which fills this register and the list afresh.
    World()->ClearDestructibleDictionary();
    FindCharger();
    FindTargets();
    Soldier()->isPowerful = false;
    // Without a charger there is nothing to show, though the targets found above stay on.
    if (!mPowerCharger) return;
    ShowMarker(*mPowerCharger);
    AddMissionChargerPoint();
}

void MissionChargeDestroy::FindCharger() {
    const auto chargers = NumberedMarkers(TagName::MISSION_POWER_CHARGER, MissionNamePrefix::POWER_CHARGER, "Charger");
    // They all go off, the chosen one included; LevelStart shows that one again.
    for (const auto& [number, charger] : chargers) HideMarker(*charger);
    mPowerCharger = chargers.Get(mPowerId);
    if (!mPowerCharger) return LogError("Missing Charger ID = {}", mPowerId);
    mPowerCharger->GetComponent<MissionPowerScript>()->SetMission(*this);
}

void MissionChargeDestroy::FindTargets() {
    const auto targets = NumberedMarkers(TagName::DESTRUCTIBLE, MissionNamePrefix::DESTRUCTIBLE, "Destructible");
    // This pass reports listed numbers that the level lacks. The next goes the other way, over the
    // markers the level has, and hides those that aren't listed.
    for (const uint8_t number : mItemIdList) {
        if (!targets.Contains(number)) LogError("Missing Destructible ID = {}", number);
    }
    for (const auto& [number, target] : targets) {
        if (!Contains(mItemIdList, number)) {
            HideMarker(*target);
            continue;
        }
        ShowMarker(*target);
        mDestructibleItems.push_back(target);
        target->GetComponent<DestructibleObjectScript>()->SetOwnerMission(*this);
        World()->AddDestructible(*target);
    }
}

void MissionChargeDestroy::AddMissionChargerPoint() {
    if (mPowerCharger) World()->AddRadarPoint(TagName::MISSION_BOMB, RadarPointKeyName::POWER_CHARGER, mPowerCharger);
}

void MissionChargeDestroy::AddMissionDestructiblePoint() {
    for (int i = 0; i < Count(mDestructibleItems); ++i) {
        const Ref<Object>& target = mDestructibleItems[i];
        if (target->GetComponent<DestructibleObjectScript>()->mDestroyed) continue;
        // The key carries the target's place in the full list, not its rank among those left: with
        // the second of three broken, the keys end in 0 and 2.
        const std::string key = RadarPointKeyName::CHARGE_DESTRUCTIBLE_ITEM + std::to_string(i);
        World()->AddRadarPoint(TagName::MISSION_ENEMY_BASE, key, target);
    }
}

void MissionChargeDestroy::RemoveMissionDestructiblePoint() {
    // Looked up by object, so the numbered keys needn't be rebuilt here.
    for (const Ref<Object>& target : mDestructibleItems) World()->RemoveRadarPointByTransform(target);
}

}  // namespace zy
