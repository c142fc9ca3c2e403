/*
 * Turns a player's feats into counts, experience, score and achievements, and puts the matching
 * messages on the HUD. The Make methods go through AddExp, which raises the feat's count and its
 * experience together; some then update the profile as well, if the owner is the local player. The
 * score does not follow by itself: UpdataScore has to run after the counts change. Experience
 * amounts and message keys come from one sheet, copied into static tables that all objects share.
 * The combo is kept apart from the feats and depends on the time of the last kill.
 */
#include "game/modes/player_vs_statistics.h"

#include "base/numbers.h"
#include "engine/core/time.h"
#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/localization_manager.h"
#include "game/hud/user_state_hud.h"
#include "game/player/player.h"
#include "game/profile/achievement_state.h"
#include "game/profile/user_state.h"
#include "game/skills/player_skill.h"

namespace zy {
namespace {

const GameDataTable& ExpSheet() { return GetSheet(DataFileName::PVP_EXP, DataSheetName::PVP_EXP); }

// The mode is asked for on each call, so UpdataScore and Score follow a change of mode at once.
bool InMutantMode() { return GameApp::GetInstance().GetGameMode().ModePlay == Mode::GIANT_BETRAYAL; }

}  // namespace

PlayerVSStatistics::PlayerVSStatistics(Player& owner) : mPlayer(owner) {}

// Assigning a fresh object resets each field that is not copied over here, so a new field is
// cleared without a line of its own. The owner has to survive, or the experience boost and the
// achievements would stop working for this player.
void PlayerVSStatistics::ClearAll() {
    PlayerVSStatistics cleared;
    cleared.mPlayer = mPlayer;
    cleared.lastKillTime = lastKillTime;
    *this = cleared;
}

// Null also when there is no owner. The feats of remote players are therefore counted on this
// device without entering its profile.
AchievementState* PlayerVSStatistics::Achievements() const {
    return mPlayer && mPlayer->IsLocal() ? GameApp::GetInstance().GetUserState().Achievement.get() : nullptr;
}

int PlayerVSStatistics::GetExpData(EExpType type) {
    // The initialiser of a static local runs once, on the first call, so a sheet that changes
    // later is not read again.
    [[maybe_unused]] static const bool filled = [] {
        for (int row = 0; row < EXP_TYPE_COUNT; ++row)
            ExpDataList[row] = ExpSheet().GetInt(row, static_cast<int>(EPvpExpColumn::EXP));
        return true;
    }();
    // The at() throws for a value outside the table, such as EExpType::COUNT.
    return ExpDataList.at(static_cast<int>(type));
}

// With a sheet value of 100, an EXP_RATE of 2 and a skill value of 0.25, this gives 1.25 * (100 *
// 2) = 250. Without an owner the boost is 1 and only the rate applies.
int PlayerVSStatistics::GetExpDataAfterExpBooth(EExpType type) const {
    const float boost = 1 + (mPlayer ? mPlayer->GetSkills().GetSkill(SkillsType::EXP_BOOTH) : 0);
    return ToInt(boost * (static_cast<float>(GetExpData(type)) * EXP_RATE));
}

void PlayerVSStatistics::AddExp(EExpType type) { AddExp(type, GetExpDataAfterExpBooth(type)); }

// The amount is credited as given: neither the server's rate nor the owner's boost is applied, so
// callers such as MakeWin must pass the final number.
void PlayerVSStatistics::AddExp(EExpType type, int exp) {
    At(expList, type) += exp;
    SetCount(type, CountOf(type) + 1);
}

// The kill is counted twice, here as a feat and in the player's own Kills. The skills hear of it
// for remote owners too; only the achievement is limited to the local player.
void PlayerVSStatistics::MakeKill(Player& killed) {
    AddExp(EExpType::KILLS);
    if (mPlayer) {
        ++mPlayer->Kills;
        mPlayer->GetSkills().PlayerKillAmountOfEnemy(killed);
    }
    if (AchievementState* achievements = Achievements()) achievements->AddCombatKills();
}

// The number of kills matters only to the combo achievement; the experience is the same for three
// kills as for five.
void PlayerVSStatistics::MakeMultiKill(int killCount) {
    AddExp(EExpType::MULTI_KILL);
    if (AchievementState* achievements = Achievements()) {
        achievements->AddTripleKill();
        achievements->CheckMaxCombo(killCount);
    }
}

void PlayerVSStatistics::MakeAssist() {
    AddExp(EExpType::ASSIST);
    if (AchievementState* achievements = Achievements()) achievements->AddAssistKills();
}

void PlayerVSStatistics::MakeFirstBlood() {
    AddExp(EExpType::FIRST_BLOOD);
    if (AchievementState* achievements = Achievements()) achievements->AddFBNum();
}

void PlayerVSStatistics::MakeDoubleKill() {
    AddExp(EExpType::DOUBLE_KILL);
    if (AchievementState* achievements = Achievements()) achievements->AddDoubleKill();
}

void PlayerVSStatistics::MakeOccupation() {
    AddExp(EExpType::OCCUPATION);
    if (AchievementState* achievements = Achievements()) achievements->AddOccupationNum();
}

// Assists raise the same achievement number as full occupations, while the two feats keep separate
// counts.
void PlayerVSStatistics::MakeOccupationAssist() {
    AddExp(EExpType::OCCUPATION_ASSIST);
    if (AchievementState* achievements = Achievements()) achievements->AddOccupationNum();
}

void PlayerVSStatistics::MakeCapture() {
    AddExp(EExpType::CAPTURE);
    if (AchievementState* achievements = Achievements()) achievements->AddCaptureFlag();
}

// Kills at 10, 11.5 and 14 seconds give combos of 1, 2 and 1, since the last gap of 2.5 exceeds
// COMBO_INTERVAL. A gap of exactly 2 still continues the combo. ComboInOneLife is not reset by a
// pause.
void PlayerVSStatistics::CheckComboInLocal() {
    if (Time::Now() - lastKillTime > COMBO_INTERVAL) Combo = 0;
    MakeCombo();
}

// Does not look at the pause itself; a caller that wants the combo to lapse goes through
// CheckComboInLocal.
void PlayerVSStatistics::MakeCombo() {
    ++Combo;
    ++ComboInOneLife;
    lastKillTime = Time::Now();
}

void PlayerVSStatistics::UpdataScore() {
    // The server gives the score in this mode, so Occupy and mScore are left as they are.
    if (InMutantMode()) return;
    Occupy = ControlPoint() + ControlPointAssist() + StopHim() + Capture() + Assassinate();
    // Five kills, one control point, one capture, two assists and one good assist give 300 + 200 +
    // 40 + 20 = 560. The result replaces whatever SetMatchScore stored before.
    mScore = SCORE_PER_KILL * Kills() + SCORE_PER_OCCUPY * Occupy + SCORE_PER_ASSIST * Assist() +
             SCORE_PER_GOOD_ASSIST * GoodAssist();
}

int PlayerVSStatistics::Score() const { return InMutantMode() ? playerBossModeScore : mScore; }

// Returns a localization key, not the text. Both tables are filled in one pass, and the reference
// stays valid because they are static.
const std::string& PlayerVSStatistics::GetLocIdOfExpType(EExpType type, bool isPrivate) {
    [[maybe_unused]] static const bool filled = [] {
        for (int row = 0; row < EXP_TYPE_COUNT; ++row) {
            PrivateInfoLocId[row] = ExpSheet().GetString(row, static_cast<int>(EPvpExpColumn::PERSONAL_MESSAGE));
            PublicInfoLocId[row] = ExpSheet().GetString(row, static_cast<int>(EPvpExpColumn::PUBLIC_MESSAGE));
        }
        return true;
    }();
    return (isPrivate ? PrivateInfoLocId : PublicInfoLocId).at(static_cast<int>(type));
}

// Shows the amount that AddExp(type) would credit, as both take it from the same method, but
// credits nothing itself.
void PlayerVSStatistics::ShowPrivateInfo(InfoBoxHUD& infoBox, EExpType type) const {
    ShowPrivateInfo(infoBox, type, GetExpDataAfterExpBooth(type));
}

void PlayerVSStatistics::ShowPrivateInfo(InfoBoxHUD& infoBox, EExpType type, int number) const {
    infoBox.SetPrivateAchieve(Localize(GetLocIdOfExpType(type, true)), number);
}

void PlayerVSStatistics::ShowPublicInfo(InfoBoxHUD& infoBox, EExpType type, Ref<Player> first, Ref<Player> second,
                                        int number) const {
    const std::string& key = GetLocIdOfExpType(type, false);
    infoBox.SetBroadcasting(
        LocalizationManager::GetInstance().GetString(key, number, 0, 0, "", "", "", "", first, second));
}

// Pick-up 7 looks up the key "LOC_PICKUP_DESC_7", so each id shown needs an entry of that form.
void PlayerVSStatistics::ShowPickUpInfo(InfoBoxHUD& infoBox, int pickUpId) const {
    infoBox.SetPrivateAchieveWithoutNum(Localize("LOC_PICKUP_DESC_" + std::to_string(pickUpId)));
}

}  // namespace zy
