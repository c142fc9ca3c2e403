#include "game/missions/kinds/kill_missions.h"

#include "base/log.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "game/enemies/allies/robot.h"
#include "game/enemies/enemy.h"
#include "game/frame/effect_name.h"
#include "game/frame/game_world.h"
#include "game/frame/localization_manager.h"
#include "game/frame/tag_name.h"
#include "game/hud/mission_details_hud.h"
#include "game/missions/kinds/hold_zone.h"
#include "game/missions/mission_context.h"
#include "game/missions/mission_kill_route_enemy.h"
#include "game/missions/mission_manager.h"
#include "game/missions/mission_markers.h"
#include "game/missions/sheet_row.h"
#include "game/player/local_player.h"

namespace zy {

using namespace Missions;

namespace {

constexpr float PRESENCE_SECONDS = 0.5f;
constexpr float COUNTED_SECONDS = 0.45f;     // an area's flash as a kill counts for it
constexpr Vector3 DEFENDER_OFFSET{2, 0, 1};  // from the soldier, whom he follows to the area
constexpr float FLAG_HEIGHT = 4;
constexpr const char* EXIT_KEY = "EnemyDestination";

Ref<Object> HiddenInstance(const char* path) {
    const Ref<Object> object = Instantiate(path);
    if (object) object->SetActive(false);
    return object;
}

}  // namespace

ZY_COMPONENT(MissionEnemiesAreaScript);
ZY_COMPONENT(MissionEnemiesAreaLook);

void MissionEnemiesAreaScript::Describe(Fields& f) { f("Distance", Distance); }
void MissionEnemiesAreaScript::Start() { mCheckTimer.SetTimer(PRESENCE_SECONDS, false); }

// The area that comes on tells at once whether the soldier stands in it: until then he would keep the word of the
// area before, and kills made there would count for this one.
void MissionEnemiesAreaScript::OnEnable() {
    mCheckTimer.Do();
    CheckPresence();
    mKills = Soldier() ? Soldier()->KillsInArea : -1;
}

void MissionEnemiesAreaScript::Update() {
    if (mCheckTimer.Ready2()) CheckPresence();
    const int kills = Soldier() ? Soldier()->KillsInArea : -1;
    const Ref<MissionDetailsHUD> panel = Panel();
    if (panel && mKills >= 0 && kills > mKills) panel->RefreshRows();
    mKills = kills;
}

void MissionEnemiesAreaScript::CheckPresence() const {
    const Ref<LocalPlayer> soldier = Soldier();
    if (!soldier || !soldier->GetTransform()) return;
    soldier->StayInEnemiesArea = SqrDistance(soldier->GetPosition(), Owner().Position()) < Square(Distance);
}

void MissionEnemiesAreaLook::Describe(Fields& f) {
    f("Held", Held).Required();
    f("Counted", Counted);
    f("Left", Left);
}

void MissionEnemiesAreaLook::OnDisable() {
    mKills = -1;
    mCountedAt = mLetGoAt = -1e9f;
}

// Only the current area is on, so the soldier's word is this one's. What he had before it came on, and his word from
// the area before, say nothing of this one.
void MissionEnemiesAreaLook::Update() {
    const Ref<LocalPlayer> soldier = Soldier();
    const bool held = soldier && soldier->StayInEnemiesArea;
    if (Held && Held->ActiveSelf() != held) Held->SetActive(held);
    if (!soldier) return;
    const int kills = soldier->KillsInArea;
    if (mKills >= 0 && kills > mKills) mCountedAt = Time::Now();
    if (mKills >= 0 && mHeld && !held) mLetGoAt = Time::Now();
    mKills = kills;
    mHeld = held;
    const bool flashes = Time::Now() - mCountedAt < COUNTED_SECONDS;
    if (Counted && Counted->ActiveSelf() != flashes) Counted->SetActive(flashes);
    const bool blinks = !held && BlinksLit(Time::Now() - mLetGoAt);
    if (Left && Left->ActiveSelf() != blinks) Left->SetActive(blinks);
}

void MissionKillEnemiesArea::LoadConfig(int row) {
    Mission::LoadConfig(row);
    const auto parameters = ParameterRow();
    if (!parameters) return;
    mHasArea = parameters->Bool(1);
    mHasNPC = parameters->Bool(2);
    for (int area = 0; area < (mHasArea ? parameters->Int(3) : 1); ++area) {
        if (mHasArea) mAreaId.push_back(ToByte(parameters->Int(4 + 2 * area)));
        TotalAmount += mTargetAmount.emplace_back(parameters->Int(5 + 2 * area));
    }
    mActionNum = parameters->Int(10);
    if (mHasNPC) mAlly = AllySettings::Read(GetRobotTable(), ID);
}

void MissionKillEnemiesArea::LevelStart() {
    Mission::LevelStart();
    mArrived = mRecentKillTotalAmount = mFinishedTarget = 0;
    NPC = nullptr;
    if (mAreaId.empty()) return;
    FindAreas();
    SwitchArea(true);
    if (const Ref<Object> first = mAreaList.Get(mAreaId.front()); first && mHasNPC) CreateDefender(*first);
}

void MissionKillEnemiesArea::FindAreas() {
    mAreaList = NumberedMarkers(TagName::MISSION_ENEMY_AREA, MissionNamePrefix::ENEMY_AREA, "Area");
    for (const auto& [number, area] : mAreaList) HideMarker(*area);
    for (const uint8_t number : mAreaId) {
        if (!mAreaList.Contains(number)) LogError("Missing Area ID = {}", number);
    }
}

void MissionKillEnemiesArea::SwitchArea(bool on) {
    const Ref<Object> area = mAreaList.Get(mAreaId[mArrived]);
    if (!area) return;
    MissionManager::SetMissionSceneObjectState(*area, on);
    for (const auto& [tag, prefix] : {std::pair(TagName::MISSION_ENEMY_AREA, "KillEnemiesArea"),
                                      std::pair(TagName::MISSION_PROTECTED_ITEM, "KillEnemiesProtection")}) {
        const std::string key = prefix + std::to_string(mAreaId[mArrived]);
        if (on) {
            World()->AddRadarPoint(tag, key, area);
        } else {
            World()->RemoveRadarPointByKey(key);
        }
    }
}

void MissionKillEnemiesArea::CreateDefender(Object& area) {
    const Object& leader = *Soldier()->GetTransform();
    NPC = World()->CreateRobot(ERobotType::DEFENDER, leader.TransformPoint(DEFENDER_OFFSET), leader.Rotation());
    mAlly.ApplyTo(*NPC);
    NPC->ProtectRadius = area.GetComponent<MissionEnemiesAreaScript>()->Distance;
    NPC->MissionObject = area;
}

EMissionProcess MissionKillEnemiesArea::CheckIfComplete() {
    if (mTargetAmount.empty()) LogError("{} cannot read data from xls.", EnumName(Type));
    if (mTargetAmount.empty() || !IsOpen()) return mProcess;
    mFinishedTarget = 0;
    if (KillsHere() < TargetHere()) {
        if (CountedKills() >= NextTriggerAt(TotalAmount, mActionNum)) TriggerAction();
    } else if (mArrived + 1 < Count(mAreaId)) {
        MoveToNextArea();
    } else {
        mProcess = EMissionProcess::SUCCESS;
    }
    if (NPC && NPC->Destroyed) mProcess = EMissionProcess::FAIL;
    return mProcess;
}

// The line shows the finished area's full count until the next check: read once a second, as the check is, it would
// otherwise go from one kill short to the next area's none, and a player never saw the area done.
void MissionKillEnemiesArea::MoveToNextArea() {
    mFinishedTarget = TargetHere();
    mRecentKillTotalAmount = GetKilledCount();
    SwitchArea(false);
    ++mArrived;
    SwitchArea(true);
}

// The kills that the areas have counted: each finished area's target and the present one's kills. A kill made in an
// area after its count was full, before the check that moves on, is that area's and counts for none, so the steps of
// the level's script, spread over the areas' kills, do not run ahead of them: a step that comes with an area's end
// would come while the next area still wanted a kill.
int MissionKillEnemiesArea::CountedKills() const {
    int counted = KillsHere();
    for (int area = 0; area < mArrived; ++area) counted += mTargetAmount[area];
    return counted;
}

int MissionKillEnemiesArea::GetKilledCount() const {
    const Ref<LocalPlayer> soldier = Soldier();
    return !soldier ? 0 : mHasArea ? soldier->KillsInArea : soldier->Kills;
}

std::string MissionKillEnemiesArea::GetProgressText() const {
    if (mIsBossAppeared) return Localize("LOC_MISSOION_SPECIAL_BOSS");
    if (mFinishedTarget > 0) return SummaryWith(mFinishedTarget, mFinishedTarget);
    // Outside the ring too: the goal says where the kills count, and a kill there does not raise the count.
    return SummaryWith(KillsHere(), TargetHere());
}

float MissionKillEnemiesArea::GetProgressPercentage() const {
    return mIsBossAppeared || mFinishedTarget > 0 ? 1 : Share(KillsHere(), TargetHere());
}

void MissionKillRouteEnemy::LoadConfig(int row) {
    Mission::LoadConfig(row);
    if (const auto parameters = ParameterRow()) mTotalNumber = parameters->Int(1);
}

void MissionKillRouteEnemy::LevelStart() {
    Mission::LevelStart();
    mCurrentNumber = 0;
    Flag = HiddenInstance(EffectName::FLAG_ON_ENEMY);
    Portal = HiddenInstance(EffectName::PORTAL_OBJECT);
}

EMissionProcess MissionKillRouteEnemy::CheckIfComplete() { return SucceedIf(mCurrentNumber >= mTotalNumber); }
std::string MissionKillRouteEnemy::GetProgressText() const { return SummaryWith(mCurrentNumber, mTotalNumber); }
float MissionKillRouteEnemy::GetProgressPercentage() const { return Share(mCurrentNumber, mTotalNumber); }

void MissionKillRouteEnemy::SetFlag(Enemy& enemy) {
    World()->AddRadarPoint(TagName::MISSION_ACTION_BOSS, "routeEnemy", enemy.GetTransform());
    if (!Flag) return;
    Flag->SetParentKeepingLocal(enemy.GetTransform());
    Flag->SetLocalPosition(Vector3::UP * FLAG_HEIGHT);
    Flag->SetActive(true);
}

void MissionKillRouteEnemy::SetDestination(Object& point) {
    World()->RemoveRadarPointByKey(EXIT_KEY);  // there is only one portal
    World()->AddRadarPoint(TagName::MISSION_DESTINATION, EXIT_KEY, point);
    if (!Portal) return;
    Portal->SetPose(point.Position(), point.Rotation());
    Portal->SetActive(true);
}

void MissionKillRouteEnemy::AddKillNum() {
    ++mCurrentNumber;
    if (Flag) Flag->SetActive(false);
    TriggerAction();
}

void MissionKillRouteEnemy::FailTheMission() {
    if (IsOpen()) mProcess = EMissionProcess::FAIL;
}

void MissionKillSpecialEnemy::LoadConfig(int row) {
    Mission::LoadConfig(row);
    const auto parameters = ParameterRow();
    if (!parameters) return;
    parameters->ReadName(1, mType, "Invalid Enemy Type: ");
    isElite = parameters->Bool(2);
    mSuccessNum = parameters->Int(3);
    mIntervalNum = parameters->Int(4);
}

void MissionKillSpecialEnemy::LevelStart() {
    Mission::LevelStart();
    MissionManager& manager = MissionManager::GetInstance();
    manager.SpecialEnemyKills = mCurrentNum = 0;
    manager.SpecialEnemyType = mType;
    manager.IsSpecialEnemyElite = isElite;
}

EMissionProcess MissionKillSpecialEnemy::CheckIfComplete() {
    if (!IsOpen()) return mProcess;
    mCurrentNum = MissionManager::GetInstance().SpecialEnemyKills;
    SucceedIf(mCurrentNum >= mSuccessNum);
    // A trigger drops the waiting wave, which a side mission without actions must not do to the main one.
    const bool scripted = IsMainMission || !mActionDictionary.empty();
    if (IsOpen() && scripted && Elapsed() > NextTriggerAt(TimeLimitation, mIntervalNum)) TriggerAction();
    return mProcess;
}

}  // namespace zy
