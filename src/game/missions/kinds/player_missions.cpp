/*
 * Judges the missions that depend on figures of the player: time survived, or a status such as
 * health or combo held against a target. LoadConfig takes the goal from the parameter row, and
 * CheckIfComplete then measures and sets mProcess, which is the verdict that the caller gets. For
 * a status mission the verdict has two parts: RuleOf says when the figure counts, and Measure says
 * what it is now.
 */
#include "game/missions/kinds/player_missions.h"

#include "game/missions/mission_context.h"
#include "game/missions/mission_manager.h"
#include "game/missions/sheet_row.h"
#include "game/player/local_player.h"

namespace zy {

using namespace Missions;
using Status = MissionPlayerStatusType;

void MissionSurvival::LoadConfig(int row) {
    Mission::LoadConfig(row);
    if (const auto parameters = ParameterRow()) TimeLimitation = mSurvivalTime = parameters->Int(1);
}

EMissionProcess MissionSurvival::CheckIfComplete() {
    // Success is settled first, so that the script's next step is triggered only if the mission is
    // still open afterwards.
    SucceedIf(Elapsed() > mSurvivalTime);
    if (IsOpen() && Elapsed() > NextTriggerAt(mSurvivalTime)) TriggerAction();
    return mProcess;
}

int MissionInfinite::GetKilledCount() const { return KillsOfTheParty(); }

void MissionPlayerStatus::LoadConfig(int row) {
    Mission::LoadConfig(row);
    const auto parameters = ParameterRow();
    // Without a row the type stays NO_MISSION, whose rule is Never, so the check leaves the
    // mission undecided.
    if (!parameters) return;
    parameters->ReadName(1, mType, "Invalid Player Status Type: ");
    mTargetAmount = parameters->Int(2);
    mNeedLarger = parameters->Bool(3);
    mNeedAlways = parameters->Bool(4);
}

void MissionPlayerStatus::LevelStart() {
    Mission::LevelStart();
    // The progress may be read before the first check has copied the soldier's distance.
    mTotalMoveDistance = 0;
}

MissionPlayerStatus::Rule MissionPlayerStatus::RuleOf() const {
    using enum Rule;
    // By status, for: at most, at least, always at most, always at least.
    static constexpr Rule RULES[][4] = {
        {Never, Never, Never, Never},  // NO_MISSION
        {AtEnd, AtEnd, AtEnd, Keep},   // HP
        {Keep, Reach, AtEnd, Never},   // COMBO
        {AtEnd, AtEnd, Keep, Keep},    // PRECISION
        {Keep, Reach, AtEnd, Never},   // MOVE_DISTANCE
        {Keep, AtEnd, AtEnd, AtEnd},   // TIME
        {Never, Reach, Never, Never},  // DAMAGE_TO_BOSS
        {Never, AtEnd, Never, Keep},   // PROTECTED_ITEM_HP
    };
    // The rows must stay in the order of MissionPlayerStatusType. The column is 2 for always plus
    // 1 for at least: a combo of at least the target, not always, is column 1, Reach; always at
    // most is column 2, AtEnd.
    return At(RULES, mType)[2 * mNeedAlways + mNeedLarger];
}

std::optional<float> MissionPlayerStatus::Measure(const Player& player) const {
    const MissionManager& manager = MissionManager::GetInstance();
    switch (mType) {
        case Status::HP: return Share(player.Hp() * 100.0f, player.MaxHp());
        case Status::COMBO: return player.GetMaxCombo();
        case Status::PRECISION:
            // Before his first attack there is no hit rate, and a Keep rule must not fail him for
            // it.
            if (player.GetAttackCount() < 1) return std::nullopt;
            return Share(player.GetHitEnemyCount() * 100.0f, player.GetAttackCount());
        case Status::MOVE_DISTANCE: return mTotalMoveDistance;
        case Status::TIME: return Elapsed();
        case Status::DAMAGE_TO_BOSS: return manager.DamageToSpecialEnemy;
        case Status::PROTECTED_ITEM_HP: return manager.ProtectedItemHpPercentage;
        default: return std::nullopt;
    }
}

EMissionProcess MissionPlayerStatus::CheckIfComplete() {
    const Ref<LocalPlayer> soldier = Soldier();
    if (!IsOpen() || !soldier) return mProcess;
    // Copied before Measure, which reads the field and not the soldier for the distance.
    mTotalMoveDistance = soldier->GetTotalMoveDistance();
    const Rule rule = RuleOf();
    const std::optional<float> value = Measure(*soldier);
    if (!value || rule == Rule::Never) return mProcess;

    const bool met = mNeedLarger ? *value >= mTargetAmount : *value <= mTargetAmount;
    // A time of at most 120 has the rule Keep: the first check past 120 fails it, and it succeeds
    // if the main mission is finished by then. A figure equal to the target is met either way.
    if (rule == Rule::Keep && !met) mProcess = EMissionProcess::FAIL;
    return SucceedIf(met && (rule == Rule::Reach || MissionManager::GetInstance().MainMissionFinished()));
}

float MissionPlayerStatus::GetProgressPercentage() const {
    if (mType == Status::DAMAGE_TO_BOSS)
        return Share(MissionManager::GetInstance().DamageToSpecialEnemy, mTargetAmount);
    return mType == Status::MOVE_DISTANCE ? Share(mTotalMoveDistance, mTargetAmount) : 0;
}

}  // namespace zy
