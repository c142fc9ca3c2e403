/*
 * Runs the missions of the sub-stage being played, from the reset before a battle to the verdict
 * and the pay. Init fills one grid of mission groups per difficulty, LevelInit clears what the
 * last battle left, and Update then starts the missions, checks them on a timer and runs queued
 * actions until the main mission is finished. Side missions achieved during the battle are only
 * half complete until the main mission succeeds, and a loss drops them. In single play both a win
 * and a loss raise mDecided, after which Update goes on paying the loot that still comes in.
 */
#include "game/missions/mission_manager.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/frame/damage_property.h"
#include "game/frame/game_app.h"
#include "game/frame/game_mode.h"
#include "game/frame/game_world.h"
#include "game/frame/in_game_ui_script.h"
#include "game/hud/campaign_progress.h"
#include "game/hud/mission_details_hud.h"
#include "game/missions/mission.h"
#include "game/missions/mission_context.h"
#include "game/missions/mission_tables.h"
#include "game/modes/vs_clock.h"
#include "game/player/local_player.h"
#include "game/profile/achievement_state.h"
#include "game/profile/user_state.h"
#include "game/vehicles/vehicle_types.h"
#include "game/weapons/weapon.h"

namespace zy {

using namespace Missions;

namespace {

// The difficulties that have a grid. GroupOf must know each one listed here, or the loops over all
// slots find nothing for it.
constexpr EDifficultMode DIFFICULTIES[] = {EDifficultMode::NORMAL, EDifficultMode::HEROIC};
constexpr int ALL = -1;

constexpr int GROUPS = Global::TOTAL_STAGE * Global::TOTAL_SUB_STAGE;

// A level whose main mission is one of these cannot be lost on the clock: LevelInit turns the
// answer into mIsProtection, which IsOutOfTime reads.
bool IsProtectionKind(MissionType type) {
    return type == MissionType::PROTECTION || type == MissionType::PROTECTION_MOVE ||
           type == MissionType::PROTECTION_NPC;
}

// A failing verdict can come back at the next check, so a soldier who is already in his winning or
// losing state is left alone.
void FailTheSoldier() {
    const Ref<LocalPlayer> soldier = Soldier();
    if (soldier && soldier->State != Player::WIN_STATE && soldier->State != Player::LOSE_STATE) {
        soldier->OnMissionFail();
    }
}

}  // namespace

// Defined here because the header only declares MissionGroup, and a vector of an incomplete type
// cannot be destroyed.
MissionManager::MissionManager() = default;
MissionManager::~MissionManager() = default;

MissionManager& MissionManager::GetInstance() {
    static MissionManager instance;
    return instance;
}

MissionManager::SubStageId MissionManager::CurrentSubStage() {
    const UserState& profile = Profile();
    const EDifficultMode mode = profile.GetSelectedDifficultMode();
    if (!TheMode().IsCoopMode()) return {profile.GetSelectedStageIndex(), profile.GetSelectedSubStageIndex(), mode};
    // Any co-operative mode other than Survival and Boss ends up at BOSS_FINAL_SUB_STAGE_ID, so a
    // new mode with a sub-stage of its own needs a case here.
    const int subStage = TheMode().ModePlay == Mode::Survival ? Global::SURVIVAL_SUB_STAGE_ID
                         : TheMode().ModePlay == Mode::Boss   ? Global::BOSS_SUB_STAGE_ID
                                                              : Global::BOSS_FINAL_SUB_STAGE_ID;
    return {profile.GetSelectedNetIndex(), subStage, mode};
}

void MissionManager::Init() {
    if (mIsInited) return;
    // Raised before the build, as the UpdateMissionState at the end does nothing while it is down.
    mIsInited = true;
    // Emptied first because resize alone would keep the old groups: on an Init after a change of
    // language the size is already GROUPS.
    mNormalMissionArray.clear();
    mHeroicMissionArray.clear();
    mNormalMissionArray.resize(GROUPS);
    mHeroicMissionArray.resize(GROUPS);
    BuildMissions(*this);
    UpdateMissionState();
}

void MissionManager::UpdateMissionState() {
    if (!mIsInited) return;
    for (const EDifficultMode mode : DIFFICULTIES) {
        for (const Slot& slot : AllSlots(mode)) {
            const bool done = Profile().GetMissionStatus(slot.place.stage, slot.place.subStage, slot.index, mode);
            // The profile has the last word here: a mission that was half complete falls back to
            // uncompleted.
            slot.mission.mStatus = done ? EMissionStatus::COMPLETED : EMissionStatus::UMCOMPLETED;
        }
    }
}

const MissionGroup* MissionManager::GroupOf(int stage, int subStage, EDifficultMode mode) const {
    // Both numbers are checked apart, since a sub-stage that is too large would otherwise land in
    // the next stage: stage 0 with sub-stage TOTAL_SUB_STAGE gives the same group as stage 1 with
    // sub-stage 0. The lower bound also serves CheckMainMission, which asks for the sub-stage
    // before a boss and may pass -1.
    if (stage < 0 || stage >= Global::TOTAL_STAGE || subStage < 0 || subStage >= Global::TOTAL_SUB_STAGE)
        return nullptr;
    const std::vector<MissionGroup>* grid = mode == EDifficultMode::HEROIC   ? &mHeroicMissionArray
                                            : mode == EDifficultMode::NORMAL ? &mNormalMissionArray
                                                                             : nullptr;
    const int group = stage * Global::TOTAL_SUB_STAGE + subStage;
    return grid && HasIndex(*grid, group) ? &(*grid)[group] : nullptr;
}

void MissionManager::AddMission(int stage, int subStage, int index, std::unique_ptr<Mission> mission,
                                EDifficultMode mode) {
    MissionGroup* group = const_cast<MissionGroup*>(GroupOf(stage, subStage, mode));
    // A place outside the grid is ignored, and the mission passed in dies with the call. One that
    // already stands at the index is replaced.
    if (!group || !HasIndex(group->MissionArray, index)) return;
    group->MissionArray[index] = std::move(mission);
}

Ref<Mission> MissionManager::GetMission(int stage, int subStage, int index, EDifficultMode mode) const {
    const MissionGroup* group = GroupOf(stage, subStage, mode);
    if (!group || !HasIndex(group->MissionArray, index)) return nullptr;
    return group->MissionArray[index].get();
}

Ref<Mission> MissionManager::GetCurrentStageMission(int index) const {
    const SubStageId place = CurrentSubStage();
    return GetMission(place.stage, place.subStage, index, place.mode);
}

// Slots refer to missions held by the groups, so they must not be kept across an Init that builds
// again. Empty rows are left out but the index stays the row number: with only rows 0 and 2
// filled, the two slots carry 0 and 2.
std::vector<MissionManager::Slot> MissionManager::SlotsOf(const SubStageId& place) const {
    std::vector<Slot> slots;
    for (int index = 0; index < Global::MISSION_SIZE; ++index) {
        const Ref<Mission> mission = GetMission(place.stage, place.subStage, index, place.mode);
        if (mission) slots.push_back({place, index, *mission});
    }
    return slots;
}

std::vector<MissionManager::Slot> MissionManager::AllSlots(EDifficultMode mode) const {
    std::vector<Slot> slots;
    for (int stage = 0; stage < Global::TOTAL_STAGE; ++stage) {
        for (int subStage = 0; subStage < Global::TOTAL_SUB_STAGE; ++subStage) {
            for (const Slot& slot : SlotsOf({stage, subStage, mode})) slots.push_back(slot);
        }
    }
    return slots;
}

bool MissionManager::IsCurrentMissionKillingEnemy() const {
    const Ref<Mission> mission = GetCurrentStageMission(0);
    return mission &&
           (mission->Type == MissionType::KILL_ENEMIES_AREA || mission->Type == MissionType::KILL_ROUTE_ENEMY ||
            mission->Type == MissionType::KILL_SPECIAL_ENEMY);
}

void MissionManager::LevelInit() {
    if (TheMode().IsVSMode()) return;
    mIsLevelStarted = mMainMissionFinished = mDecided = mIsSurvival = mIsProtection = mSpecialBossLeave = false;
    mLostOnTheClock = false;
    mTimeLimitation = 0;
    mFirstCompleteSubMissionIdList.clear();
    mActionList.clear();
    ResetCounters();
    // Nothing that the last battle's win paid is left for this one's result page to count.
    Profile().BattleRewardPaidGold = Profile().BattleRewardPaidMithril = 0;
    if (World()) World()->RemoveAllRadarPoints();

    // What was achieved in a battle that was restarted or left does not count.
    for (const EDifficultMode mode : DIFFICULTIES) {
        for (const Slot& slot : AllSlots(mode)) {
            if (slot.mission.IsHalfComplete()) slot.mission.SetUnComplete();
        }
    }
    for (const Slot& slot : SlotsOf(CurrentSubStage())) {
        const Mission& mission = slot.mission;
        if (!mission.IsMainMission) continue;
        // Of several main missions with a limit the last one counts, while a single survival or
        // protection mission is enough to raise its flag. With no limit, LevelStart starts no
        // clock.
        if (mission.TimeLimitation > 0) mTimeLimitation = mission.TimeLimitation;
        mIsSurvival |= mission.Type == MissionType::SURVIVAL;
        mIsProtection |= IsProtectionKind(mission.Type);
    }
}

void MissionManager::ResetCounters() {
    WeaponKillEnemyAmount = VehicleKillEnemyAmount = VehicleWeaponKillEnemyAmount = ExplosionKillEnemyAmount = 0;
    DamageToSpecialEnemy = 0;
    ProtectedItemHpPercentage = 100;
}

void MissionManager::LevelStart() {
    mIsLevelStarted = true;
    for (const Slot& slot : SlotsOf(CurrentSubStage())) slot.mission.LevelStart();
    if (mTimeLimitation > 0) World()->StartMissionClock();
}

void MissionManager::Update() {
    if (TheMode().IsVSMode()) return;
    // The missions start on the first update that finds the in-game UI ready, once per battle, as
    // only LevelInit lowers the flag again.
    if (!mIsLevelStarted && InGameUIScript::bInited) LevelStart();
    if (!mIsLevelStarted || World()->State != GameState::Playing) return;
    // The enemies that the win fells leave their loot a moment later, while he strikes his pose: that is paid, and
    // kept, as it comes in. Once the battle is over the result page counts the rest.
    if (mDecided && PayTheBattleSoFar()) GameApp::GetInstance().Save();
    if (mMainMissionFinished) return;

    const Ref<Mission> first = GetCurrentStageMission(0);
    // The interval runs from the last SetLastRefreshTime, and only the mission in row 0 is
    // refreshed.
    if (first && Time::Now() - LastRefreshTime > first->mMissionRefreshInterval) first->ReFreshMissionTarget();
    CheckMissionComplete();
    // The update that wins still gives the queue one pass; on later ones the return above is taken
    // first.
    UpdateAction();
}

void MissionManager::CheckMissionComplete() {
    if (!mCheckTimer.Ready2()) return;
    const EMissionProcess result = CheckMissions();
    if (result == EMissionProcess::SUCCESS) Win();
    // Win raises mMainMissionFinished, which makes IsOutOfTime false, so a goal reached in the
    // same check in which the clock runs out is a win. The order of these two tests matters.
    if (result == EMissionProcess::FAIL || IsOutOfTime()) {
        // When the mission fails and the clock runs out together, the mission's failure is the
        // reason given.
        mLostOnTheClock = result != EMissionProcess::FAIL;
        FailTheSoldier();
    }
}

// Gives the verdict of the last main mission.
EMissionProcess MissionManager::CheckMissions() {
    // Stays NORMAL when the sub-stage has no main mission, so such a level is neither won nor lost
    // by its missions.
    EMissionProcess result = EMissionProcess::NORMAL;
    std::vector<int> achieved;
    for (const Slot& slot : SlotsOf(CurrentSubStage())) {
        Mission& mission = slot.mission;
        if (mission.IsMainMission) {
            result = CheckMainMission(slot);
        } else if (!mission.IsAtLeastHalfComplete() && mission.CheckIfComplete() == EMissionProcess::SUCCESS) {
            // Only half, since the main mission may still be lost. It also keeps the mission from
            // being asked and announced again at the next check.
            mission.SetHalfComplete();
            achieved.push_back(slot.index);
        }
    }
    if (!achieved.empty() && Panel()) Panel()->OnSubMissionComplete(achieved);
    return result;
}

EMissionProcess MissionManager::CheckMainMission(const Slot& slot) {
    const EMissionProcess result = mSpecialBossLeave ? EMissionProcess::SUCCESS : slot.mission.CheckIfComplete();
    // A main mission completed in an earlier battle still returns SUCCESS and wins the level, but
    // it does not enter the first-complete list, so FirstClearReward pays no gold for it again.
    if (result != EMissionProcess::SUCCESS || slot.mission.IsComplete()) return result;
    CompleteForTheFirstTime(slot);
    if (slot.mission.Type == MissionType::BOSS) {
        // The level that leads to a boss is never won by itself.
        const Ref<Mission> approach =
            GetMission(slot.place.stage, slot.place.subStage - 1, slot.index, slot.place.mode);
        if (approach) approach->SetComplete();
    }
    return result;
}

void MissionManager::CompleteForTheFirstTime(const Slot& slot) {
    slot.mission.SetComplete();
    mFirstCompleteSubMissionIdList.push_back(slot.index);
}

void MissionManager::Win() {
    const SubStageId place = CurrentSubStage();
    // Comes first: it settles the side missions, and both the statuses written to the profile and
    // the first-clear reward below depend on that.
    OnMainMissionComplete(true);
    if (const Ref<LocalPlayer> soldier = Soldier()) {
        const bool isFirstLevel = place.stage == 0 && place.subStage == 1;
        if (isFirstLevel && soldier->Kills == 0) Profile().Achievement->CheckAchievement_NeedForSpeed();
        World()->OnMainMissionFinished();
        soldier->OnWin();
        if (Panel()) Panel()->OnWin();
    }
    for (const Slot& slot : AllSlots(place.mode)) {
        Profile().SetMissionStatus(slot.place.stage, slot.place.subStage, slot.index, slot.mission.IsComplete());
    }
    // Kept at once: a player who closes the game on the result page has still won, finds the next level open and has
    // been paid what the first clear and the battle itself bring.
    if (TheMode().IsSingle()) {
        CampaignProgress::PayFirstClear(Profile(), FirstClearReward());
        // From here on Update pays what comes in later; the call below pays what is due already.
        mDecided = true;
        PayTheBattleSoFar();
        CampaignProgress::KeepWin(Profile());
        GameApp::GetInstance().Save();
    }
}

bool MissionManager::PayTheBattleSoFar() {
    const Ref<LocalPlayer> soldier = Soldier();
    if (!soldier || !TheMode().IsSingle()) return false;
    const Reward due = CampaignProgress::BattleReward(*this, *soldier);
    const UserState& profile = Profile();
    // The amount due is the total for the whole battle, so what was paid before is taken off. With
    // 120 gold due and 100 paid, 20 is paid now; with 120 due and 120 paid, nothing is, and the
    // result is false. A total that shrinks takes nothing back.
    const Reward more{std::max(0, due.gold - profile.BattleRewardPaidGold),
                      std::max(0, due.mithril - profile.BattleRewardPaidMithril)};
    if (more.gold == 0 && more.mithril == 0) return false;
    CampaignProgress::PayBattle(Profile(), more);
    return true;
}

void MissionManager::PayTheBattleLeftUndecided() {
    if (!GameApp::GetInstance().IsInGameScene() || !mIsLevelStarted || mMainMissionFinished) return;
    if (World() && World()->State == GameState::Playing) PayTheBattleSoFar();
}

// Reads the list of first completions, so it gives the full reward only after
// OnMainMissionComplete has run.
MissionManager::Reward MissionManager::FirstClearReward() const {
    const Ref<Mission> main = GetCurrentStageMission(0);
    if (!main || !main->IsComplete()) return {};
    const auto isFirst = [this](int row) { return Contains(mFirstCompleteSubMissionIdList, row); };
    bool anyFirst = false;
    bool allDone = true;
    bool allThere = true;
    for (int row = 0; row < Global::MISSION_SIZE; ++row) {
        Ref<Mission> mission = GetCurrentStageMission(row);
        // An empty row is no mission: the page shows none there.
        if (mission && mission->Type == MissionType::EMPTY) mission = nullptr;
        // A missing row counts as done but not as there. A campaign level with a row empty
        // therefore never opens its chest, while the other modes do not mind the gap.
        allThere = allThere && mission;
        allDone = allDone && (!mission || mission->IsComplete());
        anyFirst = anyFirst || (mission && isFirst(row));
    }
    // A campaign level's chest opens on its fifth star; a boss's page asks for its own first win.
    const bool chest = TheMode().ModePlay == Mode::CamPain ? allThere && allDone && anyFirst : isFirst(0) && allDone;
    // Gold and mithril are earned apart. If the main mission was done in an earlier battle and
    // this win completes the last side mission of a full campaign level, the gold is 0 and the
    // mithril is paid.
    return {isFirst(0) ? main->GetRewardCash() : 0, chest ? main->GetRewardMithril() : 0};
}

// Where the goal is to hold out, the clock only shows how long.
bool MissionManager::IsOutOfTime() const {
    if (mMainMissionFinished || mIsSurvival || mIsProtection || !World()) return false;
    const VSClock* clock = World()->MissionClock();
    return clock && clock->GetTimeLeft() <= 0;
}

void MissionManager::OnMainMissionComplete(bool success) {
    // Raised before the missions are asked below, so a check that reads MainMissionFinished sees a
    // finished level.
    mMainMissionFinished = true;
    for (const Slot& slot : SlotsOf(CurrentSubStage())) {
        Mission& mission = slot.mission;
        if (mission.IsMainMission) {
            success ? mission.TriggerSuccessAction() : mission.TriggerFailAction();
        } else if (mission.IsComplete()) {
            continue;
        } else if (!success) {
            mission.SetUnComplete();
        } else if (mission.IsHalfComplete() || mission.CheckIfComplete() == EMissionProcess::SUCCESS) {
            CompleteForTheFirstTime(slot);
        }
    }
    if (!success) KeepTheLoss();
}

// Kept at once, as a win is: a player who closes the game on the page of a lost battle has been paid what it brought,
// and has used up what he used in it.
void MissionManager::KeepTheLoss() {
    if (!TheMode().IsSingle() || !Soldier()) return;
    // As after a win, this lets Update pay loot that arrives after the verdict.
    mDecided = true;
    PayTheBattleSoFar();
    CampaignProgress::KeepLoss(Profile());
    GameApp::GetInstance().Save();
}

void MissionManager::AddAction(MissionAction& action) { mActionList.emplace_back(action); }

// An action leaves the queue before it starts, as it may fire a trigger that adds others.
void MissionManager::UpdateAction() {
    // Walks by index and reads the size each time, because StartAction may add to the list and
    // move its storage. After an erase the next action has slid into place i, so i stays. Actions
    // added on the way are reached in the same pass, and empty references are dropped.
    for (size_t i = 0; i < mActionList.size();) {
        const Ref<MissionAction> action = mActionList[i];
        if (action && !action->CanStart()) {
            ++i;
            continue;
        }
        mActionList.erase(mActionList.begin() + i);
        if (action) action->StartAction();
    }
}

void MissionManager::CheckWeaponKillEnemy(const DamageProperty& hit) {
    if (hit.isVehicle) {
        // Each comparison adds 1 when it holds and 0 otherwise. NA accepts a kill with any
        // vehicle.
        VehicleKillEnemyAmount += VehicleKillEnemyType == EVehicleType::NA || VehicleKillEnemyType == hit.vehicleType;
        VehicleWeaponKillEnemyAmount += VehicleWeaponKillEnemyType == hit.vehicleWeaponType;
    } else if (WeaponKillEnemyType == MissionWeaponType::SPECIAL_GUN) {
        // A special gun is matched by its own id, while the branch below matches the whole class
        // of weapon.
        WeaponKillEnemyAmount += hit.weaponid == WeaponKillEnemyID;
    } else {
        WeaponKillEnemyAmount += Weapon::GetMissionWeaponType(hit.wType) == WeaponKillEnemyType;
    }
    // Counted apart from the branches above, so one kill can raise this and another counter. The
    // NoGun test leaves out explosions that come from a weapon type.
    ExplosionKillEnemyAmount += hit.damageType == PlayerDamageType::EXPLOSION && hit.wType == WeaponType::NoGun;
}

void MissionManager::CheckSpecialEnemy(EnemyType type, bool elite) {
    // Both must match: when the plain kind is asked for, an elite of the same type does not count.
    SpecialEnemyKills += type == SpecialEnemyType && elite == IsSpecialEnemyElite;
}

void MissionManager::SetMissionSceneObjectState(Object& object, bool active) {
    for (const Ref<Object>& child : object.Children()) child->SetActive(active);
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        // Colliders and renderers are passed over so that the first component of another kind is
        // the one switched. The loop stops there, and further scripts keep their own state.
        if (dynamic_cast<Collider*>(&component) || dynamic_cast<Renderer*>(&component)) continue;
        component.SetEnabled(active);
        break;
    }
    object.SetActive(active);
}

// The three calls narrow step by step from stages to sub-stages to missions, each opening up -1.
// For example (-1, 2, -1, COMPLETED) completes the missions of sub-stage 2 in every stage.
void MissionManager::SetAllMainMissionStatus(int stage, int subStage, int index, EMissionStatus status) {
    for (int each = 0; each < Global::TOTAL_STAGE; ++each) {
        if (stage == ALL || stage == each) SetMissionStatusForStage(each, subStage, index, status);
    }
}

void MissionManager::SetMissionStatusForStage(int stage, int subStage, int index, EMissionStatus status) {
    for (int each = 0; each < Global::TOTAL_SUB_STAGE; ++each) {
        if (subStage == ALL || subStage == each) SetMissionStatusForSubStage(stage, each, index, status);
    }
}

// A single mission can only be taken back.
void MissionManager::SetMissionStatusForSubStage(int stage, int subStage, int index, EMissionStatus status) {
    // Only the normal grid is changed; the heroic missions keep their status.
    for (const Slot& slot : SlotsOf({stage, subStage, EDifficultMode::NORMAL})) {
        if (index == ALL && status == EMissionStatus::COMPLETED) {
            slot.mission.SetComplete();
        } else if (index == ALL || index == slot.index) {
            slot.mission.SetUnComplete();
        }
    }
}

void MissionManager::SetLastRefreshTime() { LastRefreshTime = Time::Now(); }

}  // namespace zy
