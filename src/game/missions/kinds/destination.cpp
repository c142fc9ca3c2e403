#include "game/missions/kinds/destination.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "game/frame/effect_name.h"
#include "game/frame/game_world.h"
#include "game/frame/tag_name.h"
#include "game/hud/mission_details_hud.h"
#include "game/missions/mission_context.h"
#include "game/missions/mission_manager.h"
#include "game/missions/mission_markers.h"
#include "game/missions/sheet_row.h"
#include "game/player/local_player.h"
#include "game/profile/user_state.h"

namespace zy {

using namespace Missions;

namespace {

constexpr float ARROW_HEIGHT = 2.5f;  // over his head, where the lens sees it past him and it reads as no pickup

std::string RadarKey(const MissionDestinationCheckScript& point) { return "Destination" + std::to_string(point.Id); }

}  // namespace

ZY_COMPONENT(MissionDestinationCheckScript);

void MissionDestinationCheckScript::SetMissionDestination(MissionDestination& mission) {
    mMissionDestination = mission;
}

void MissionDestinationCheckScript::OnHeld() {
    mArrived = true;
    mMissionDestination->IncreaseArrivedNumber();
    mMissionDestination->TriggerAction();
    MissionManager::GetInstance().SetLastRefreshTime();
    // The last point keeps its place on the radar.
    if (Next) {
        mMissionDestination->HeadFor(*Next);
        mMissionDestination->RemoveRadarPoint(*this);
    }
    HideMarker(Owner());
    // The panel reads its rows once a second: the count goes up as the ring goes out, not up to a second after.
    if (const Ref<MissionDetailsHUD> panel = Panel()) panel->RefreshRows();
}

void MissionDestination::LoadConfig(int row) {
    Mission::LoadConfig(row);
    if (const auto parameters = ParameterRow()) mIdList = parameters->DistinctIds(1);
}

void MissionDestination::LevelStart() {
    Mission::LevelStart();
    mTotalNumber = mArrivedNumber = 0;
    mCurrentPointScript = mLastPointScript = nullptr;
    instructObject = nullptr;
    LinkPoints();
    ShareTimeAmong(mTotalNumber);

    const bool isFirstLevel = Profile().GetSelectedStageIndexGeneral() == 0 &&
                              Profile().GetSelectedSubStageIndexGeneral() == 1 &&
                              DifficultMode == EDifficultMode::NORMAL;
    if (isFirstLevel && mCurrentPointScript) CreateGuideArrow();
}

void MissionDestination::LinkPoints() {
    const auto markers = NumberedMarkers(TagName::MISSION_DESTINATION, MissionNamePrefix::DESTINATION, "Destination");
    for (const auto& [number, marker] : markers) HideMarker(*marker);

    Ref<MissionDestinationCheckScript> previous;
    for (const uint8_t number : mIdList) {
        const Ref<Object> marker = markers.Get(number);
        const auto point = marker ? marker->GetComponent<MissionDestinationCheckScript>() : nullptr;
        if (!point) {
            LogError("Missing Destination ID = {}", number);
            continue;
        }
        point->Id = mTotalNumber++;
        point->SetMissionDestination(*this);
        if (previous) {
            previous->Next = point;
        } else {
            HeadFor(*point);
        }
        previous = point;
        if (number == mIdList.back()) mLastPointScript = point;
    }
}

void MissionDestination::HeadFor(MissionDestinationCheckScript& point) {
    mCurrentPointScript = point;
    ShowMarker(point.Owner());
    AddRadarPoint(point);
    // The arrow turns to it as the ring and its marker come on, not at the next check a second later, so that it never
    // points at the ring he has just reached.
    if (instructObject && Soldier()) Soldier()->InstructionTarget = point.Owner();
}

void MissionDestination::AddRadarPoint(const MissionDestinationCheckScript& point) {
    World()->AddRadarPoint(TagName::MISSION_DESTINATION, RadarKey(point), point.Owner(), true);
}

void MissionDestination::RemoveRadarPoint(const MissionDestinationCheckScript& point) {
    World()->RemoveRadarPointByTransform(point.Owner());
}

// It stays hidden until the player seems to be lost.
void MissionDestination::CreateGuideArrow() {
    LocalPlayer& soldier = *Soldier();
    instructObject = Instantiate(EffectName::MISSION_INSTRUCTION, soldier.GetPosition() + Vector3::UP * ARROW_HEIGHT);
    if (!instructObject) return;
    instructObject->SetParent(soldier.GetTransform());
    instructObject->SetActive(false);
    soldier.InstructionObject = instructObject;
    soldier.InstructionTarget = mCurrentPointScript->Owner();
}

EMissionProcess MissionDestination::CheckIfComplete() {
    SucceedIf(mLastPointScript && mLastPointScript->Arrived());
    if (!IsOpen()) {
        Destroy(instructObject);
    } else if (instructObject) {
        Soldier()->InstructionTarget = mCurrentPointScript->Owner();
    }
    return mProcess;
}

void MissionDestination::ReFreshMissionTarget() {
    Mission::ReFreshMissionTarget();
    if (mCurrentPointScript) PointOut(RadarKey(*mCurrentPointScript), mCurrentPointScript->Owner().Position());
    if (instructObject) instructObject->SetActive(true);
}

}  // namespace zy
