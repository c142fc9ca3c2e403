/*
 * Keeps a player's achievement counters and decides when achievements are complete. SetOwner must
 * come first, then LateInit, which reads the rows and their rules from the sheet and takes a first
 * measurement. Game events then arrive in two ways: most change a counter through Tally or
 * KeepBest, after which UpdateProgress measures the unfinished rows again, while others complete
 * one row directly through CheckAchievement. Facts that matter for a single versus match gather in
 * mMatch and the missile fields until AddVSWinNum judges and clears them.
 */
#include "game/profile/achievement_state.h"

#include "base/log.h"
#include "engine/core/time.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/game_world.h"
#include "game/player/local_player.h"
#include "game/player/remote_player.h"
#include "game/profile/achievement_measures.h"
#include "game/profile/counting.h"
#include "game/profile/user_state.h"
#include "game/weapons/weapon.h"

namespace zy {

namespace {

// These are column positions in the achievement sheet, counted from 0, so their order must match
// the sheet.
enum Column { ID, NAME, AVAILABLE, VISIBLE, SERIES, TYPE, TARGET, DESCRIPTION, TITLE_ID, MEASURE, ARGUMENT };

constexpr int DEFAULT_TITLE = 0;
constexpr float FLAG_RUN_DISTANCE = 250;
constexpr float MISSILE_KILL_SECONDS = 5;
constexpr int FLAG_RELAYS = 3;
// With fewer opponents than this, killing them all earns nothing.
constexpr int FEWEST_OPPONENTS_TO_KILL_ALL = 3;
// Six of the eight families that WeaponFamilyOf can return are enough.
constexpr int VICTIM_WEAPON_FAMILIES = 6;
constexpr int FEWEST_KILLS_TO_CARRY_A_MATCH = 10;

const GameMode& CurrentMode() { return GameApp::GetInstance().GetGameMode(); }

// Null outside a battle, so callers test the result before they use it.
Ref<LocalPlayer> PlayerInBattle() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    return world ? world->GetLocalPlayer() : nullptr;
}

// The weapon in hand, or the first one once the battle is gone.
Ref<Weapon> CurrentWeapon(const UserState& profile) {
    const Ref<LocalPlayer> player = PlayerInBattle();
    return player && player->GetWeapon() ? player->GetWeapon()
                                         : profile.GetWeaponById(profile.GetCurrentCustomize().GetFirstWeaponID());
}

// StageCleared reads the lists by this same layout, so the two must change together.
int LevelIndex(int stage, int subStage) { return stage * Global::TOTAL_SUB_STAGE + subStage; }

}  // namespace

void AchievementState::SetOwner(UserState& owner) { mOwner = owner; }

// Takes over what the player has earned but not the owner, the definitions or CurrentNum, which
// stays as it was until the next UpdateProgress. Rows are matched by position.
void AchievementState::CopyProgress(const AchievementState& other) {
    counters = other.counters;
    titles = other.titles;
    for (int i = 0; i < ACHIEVEMENT_COUNT; ++i) achievements[i].complete = other.achievements[i].complete;
}

void AchievementState::LateInit() {
    if (!mOwner) return;
    // The rules double as the mark that the sheet has been read. A second load would append them
    // again and list the hidden rows twice.
    if (mRules.empty()) LoadDefinitions();
    if (!Contains(titles, DEFAULT_TITLE)) titles.insert(titles.begin(), DEFAULT_TITLE);
    // Counters that were copied in may already meet a target, so completion is checked at once.
    UpdateProgress();
}

void AchievementState::LoadDefinitions() {
    const GameDataTable& sheet = GetSheet(DataFileName::ACHIEVEMENT, DataSheetName::ACHIEVEMENT_ALL);
    // Rows beyond the fixed array are ignored. A shorter sheet gives fewer rules, and
    // UpdateProgress goes by the number of rules.
    for (int row = 0; row < std::min(sheet.Count(), ACHIEVEMENT_COUNT); ++row) {
        AchievementInfo& info = achievements[row];
        info.ID = sheet.GetInt(row, ID);
        info.Name = sheet.GetString(row, NAME);
        info.Available = sheet.GetInt(row, AVAILABLE) == 1;
        info.Visible = sheet.GetInt(row, VISIBLE) == 1;
        info.Series = sheet.GetString(row, SERIES);
        info.Type = sheet.GetString(row, TYPE);
        info.Num = sheet.GetInt(row, TARGET);
        info.DisplayDescription = sheet.GetString(row, DESCRIPTION);
        info.TitleId = sheet.GetInt(row, TITLE_ID);
        // This list holds row positions, not the IDs from the sheet.
        if (!info.Visible) HideAchivement.push_back(row);

        // Added before the row can be skipped for having no measure, so that mRules[i] always
        // belongs to achievements[i].
        Rule& rule = mRules.emplace_back();
        const std::string& measure = sheet.GetString(row, MEASURE);
        if (measure.empty()) continue;
        rule.measure = FindAchievementMeasure(measure);
        // An empty cell becomes -1, which asks the measures that keep a list for the sum of it.
        rule.argument = sheet.GetString(row, ARGUMENT).empty() ? -1 : sheet.GetInt(row, ARGUMENT);
        // The row is kept with its negative measure: it shows 0 and waits for a direct
        // CheckAchievement.
        if (rule.measure < 0) LogError("achievement {} names the unknown measure {}", row, measure);
    }
}

// If row 5 reaches its target in this pass, row 0 already counts it when its turn comes, with no
// second pass needed.
void AchievementState::UpdateProgress() {
    // Backwards, since the first row counts the others.
    for (int i = Count(mRules) - 1; i >= 0; --i) {
        AchievementInfo& achievement = achievements[i];
        // A finished row is not measured again, so it stays complete even if the number behind it
        // falls later.
        if (achievement.complete) {
            achievement.CurrentNum = achievement.Num;
            continue;
        }
        const Rule& rule = mRules[i];
        achievement.CurrentNum = rule.measure < 0 ? 0 : MeasureAchievement(rule.measure, rule.argument, *mOwner);
        // A row without a measure has progress 0, so it needs a target above 0 or it would
        // complete here. For an unavailable row Complete does nothing, and CurrentNum may go past
        // the target.
        if (achievement.CurrentNum >= achievement.Num) Complete(achievement);
    }
}

void AchievementState::Complete(AchievementInfo& achievement) {
    // Repeated calls are harmless, which lets callers report the same feat again and again.
    if (achievement.complete || !achievement.Available) return;
    achievement.complete = true;
    achievement.CurrentNum = achievement.Num;
    // Achievements may share a title, so it is added only once. A TitleId of 0 adds nothing after
    // LateInit, which has put the default title in the list.
    if (!Contains(titles, achievement.TitleId)) titles.push_back(achievement.TitleId);
}

void AchievementState::CheckAchievement(EAchivementType type) {
    // The enum value is used as the row's position, so the enum and the order of rows in the sheet
    // must agree. The update that follows lets the row that counts achievements see this one.
    Complete(At(achievements, type));
    UpdateProgress();
}

// The counter is changed in place and must be one of those in counters, since the measures read
// them from there.
void AchievementState::Tally(int& counter, int amount) {
    counter = AddClamped(counter, amount);
    UpdateProgress();
}

void AchievementState::KeepBest(int& record, int value) {
    // An equal value is no new record, which also saves measuring all the rows again.
    if (value <= record) return;
    record = value;
    UpdateProgress();
}

// No measure reads the attacks, so this skips the update that Tally would run.
void AchievementState::AddAttackCount() { counters.attacks = AddClamped(counters.attacks, 1); }

void AchievementState::AddHitEnemyCount() { Tally(counters.hits); }

void AchievementState::SetPVEMaxCombo(int combo) { KeepBest(counters.pveMaxCombo, combo); }

void AchievementState::CheckMaxDamage(int damage) { KeepBest(counters.maxDamage, damage); }

// Only the deaths outside versus modes feed a measure.
void AchievementState::AddDeathNum(bool isVSMode) { Tally(isVSMode ? counters.pvpDeaths : counters.pveDeaths); }

void AchievementState::AddEnemyKills(const Enemy& enemy) {
    const int kind = static_cast<int>(enemy.EnemyType);
    // Kinds that fit this list are common enemies, and an elite goes into the elite list instead
    // of the normal one. Whatever does not fit is treated as a boss below.
    if (HasIndex(counters.normalKills, kind))
        return Tally((enemy.IsElite ? counters.eliteKills : counters.normalKills)[kind]);

    // Boss lists start at SLASHER: an enemy type two above it has index 2.
    const int boss = kind - static_cast<int>(EnemyType::SLASHER);
    // Time runs from the loading of the scene, not from the start of the fight. It is rounded up
    // and is at least 1, because 0 stands for no record: 179.2 seconds are stored as 180, 180.1 as
    // 181.
    const int seconds = std::max(CeilToInt(Time::SinceSceneLoad()), 1);
    int& best = At(counters.bestBossSeconds, boss);
    // Stored without an update of its own, so it must come before the Tally calls, whose update
    // lets FastBossKill see the new time.
    if (best == 0 || seconds < best) best = seconds;
    // A kill in hard mode counts in both lists, as the total below includes it.
    if (GameUnit::IsHardMode()) Tally(counters.heroBossKills[boss]);
    Tally(counters.bossKills[boss]);
}

void AchievementState::AddItemUsed(int itemId) {
    // The flasks have the first ids.
    const int flask = itemId - 1;
    // Item ids start at 1. The id FLASK_KINDS + 1 gives potion 0, and a flask's id gives a
    // negative number here.
    const int potion = flask - AchievementCounters::FLASK_KINDS;
    if (HasIndex(counters.flaskUsed, flask)) Tally(counters.flaskUsed[flask]);
    if (HasIndex(counters.itemUsed, potion)) Tally(counters.itemUsed[potion]);
}

void AchievementState::CheckAchievement_PickUp(int pickupId) {
    if (HasIndex(counters.pickups, pickupId - 1)) Tally(counters.pickups[pickupId - 1]);
}

void AchievementState::CheckAchievement_NeedForSpeed() { CheckAchievement(EAchivementType::NeedForSpeed); }

void AchievementState::CheckAchievement_DodgeSlaserWave() { CheckAchievement(EAchivementType::DodgeSlaserWave); }

void AchievementState::CheckAchievement_RoofKill() { CheckAchievement(EAchivementType::RoofKill); }

void AchievementState::CheckAchievement_50Spikes() { CheckAchievement(EAchivementType::Spikes50); }

void AchievementState::CheckAchievement_NoFireDamage() { CheckAchievement(EAchivementType::NoFireDamage); }

void AchievementState::AddTotalCash(int amount) { Tally(counters.totalCash, amount); }

void AchievementState::AddAllStar() {
    const int level = LevelIndex(mOwner->GetSelectedStageIndex(), mOwner->GetSelectedSubStageIndex());
    // Used as a flag: the first time raises it from 0 to 1, and later times change nothing.
    KeepBest(At(At(counters.allStars, mOwner->GetSelectedDifficultMode()), level), 1);
}

void AchievementState::AddMissionPlayed(EDifficultMode difficulty, int stage, int subStage, bool completed) {
    Tally(At(At(counters.missionPlayed, difficulty), LevelIndex(stage, subStage)));
    // A lost mission counts as played only. StageCleared and the Missions measure read the
    // completed list.
    if (completed) Tally(At(At(counters.missionCompleted, difficulty), LevelIndex(stage, subStage)));
}

// The stage is not needed, because AddMissionPlayed keeps the counts and an update reads them for
// all stages.
void AchievementState::CheckAchievement_Mission(int) { UpdateProgress(); }

void AchievementState::CheckAchievement_HeroMission(int) { UpdateProgress(); }

void AchievementState::AddWeaponUsed() {
    // The mode test serves as an index: 0 outside versus modes, 1 in them. Gun ids start at 1,
    // hence the subtraction.
    if (const Ref<Weapon> weapon = CurrentWeapon(*mOwner))
        Tally(At(counters.weaponUsed[CurrentMode().IsVSMode()], weapon->GunID - 1));
}

void AchievementState::AddWeaponWinWith() {
    if (const Ref<Weapon> weapon = CurrentWeapon(*mOwner)) {
        Tally(At(counters.weaponTypeWins[CurrentMode().IsVSMode()], WeaponFamilyOf(weapon->GetWeaponType())));
    }
}

void AchievementState::SetInfiniteKillRecord() {
    const Ref<LocalPlayer> player = PlayerInBattle();
    // Kills elsewhere must not enter the endless record, which is kept for each difficulty and
    // stage.
    if (!player || mOwner->GetSelectedSubStageIndex() != Global::SURVIVAL_SUB_STAGE_ID) return;
    KeepBest(At(At(counters.infiniteKills, mOwner->GetSelectedDifficultMode()), mOwner->GetSelectedStageIndex()),
             player->Kills);
}

void AchievementState::AddVSWinNum(Mode mode, bool isWinning) {
    const std::optional<AchievementVSMode> versusMode = VSModeOf(mode);
    // Leaves before the reset at the end, so a mode that is not versus does not touch the match
    // state.
    if (!versusMode) return;
    Tally(At(counters.vsPlayed, *versusMode));
    // All three missile kinds must have been used in this match, but it need not be won. This and
    // the check of a won match read state that ResetPVPState clears, so the reset has to stay
    // last.
    if (missle1count > 0 && missle2count > 0 && missle3count > 0) CheckAchievement(EAchivementType::AllMissiles);
    if (isWinning) {
        Tally(At(counters.vsWins, *versusMode));
        CheckWonMatch(mode);
    }
    ResetPVPState();
}

void AchievementState::CheckWonMatch(Mode mode) {
    if (mode == Mode::Domination && C3PWinBack) CheckAchievement(EAchivementType::C3PWinBack);
    // At least one kill is required, so a win without fighting does not qualify.
    if (!mMatch.earnedKillStreak && mMatch.ownKills > 0) CheckAchievement(EAchivementType::NoKillStreak);
    // At least ten kills and half of all kills in the match. Doubling avoids a rounded division:
    // 10 of 20 passes, 10 of 21 does not.
    if (mMatch.ownKills >= FEWEST_KILLS_TO_CARRY_A_MATCH && 2 * mMatch.ownKills >= mMatch.kills) {
        Tally(counters.vipCount);
        CheckAchievement(EAchivementType::KillStat);
    }
}

void AchievementState::CheckComboWins(bool won) {
    // A loss ends the run but not the record: three wins and a loss leave comboWins at 0 and
    // maxComboWins at 3.
    counters.comboWins = won ? AddClamped(counters.comboWins, 1) : 0;
    KeepBest(counters.maxComboWins, counters.comboWins);
}

void AchievementState::ResetPVPState() {
    // A fresh value clears the kills, relays, pickups, victims and the kill streak mark together,
    // so a new field in it needs no line here.
    mMatch = {};
    C3PWinBack = false;
    missleLaunchTime = 0;
    missle1count = missle2count = missle3count = CanonCount = 0;
}

void AchievementState::AddCombatKills() {
    Tally(counters.playerKills);
    // The launch time is 0 after a reset, so the count has to show that there was a launch at all.
    if (missle1count > 0 && Time::Now() - missleLaunchTime <= MISSILE_KILL_SECONDS)
        CheckAchievement(EAchivementType::MissileKill);
}

void AchievementState::AddAssistKills() { Tally(counters.assists); }

void AchievementState::AddFBNum() { Tally(counters.firstBloods); }

void AchievementState::AddDoubleKill() { Tally(counters.doubleKills); }

void AchievementState::AddTripleKill() { Tally(counters.tripleKills); }

void AchievementState::AddOccupationNum() { Tally(counters.occupations); }

void AchievementState::AddDefenceNum() { Tally(counters.defences); }

void AchievementState::AddCaptureFlag() { Tally(counters.flags); }

void AchievementState::AddFlagerKills() { Tally(counters.flagerKills); }

void AchievementState::AddKillWithFlagNum() { Tally(counters.killsWithFlag); }

void AchievementState::AddSawKill() { Tally(counters.sawKills); }

void AchievementState::AddSwordKill() { Tally(counters.swordKills); }

void AchievementState::CheckMaxCombo(int kills) { KeepBest(counters.maxComboKills, kills); }

void AchievementState::AddRelayNum() {
    // Relays add up until ResetRelayNum or the end of the match, and the third one earns the
    // achievement.
    if (++mMatch.relays >= FLAG_RELAYS) CheckAchievement(EAchivementType::FlagRelay);
}

void AchievementState::ResetRelayNum() { mMatch.relays = 0; }

// Counts kills by anyone, and separately those of the local player, so that CheckWonMatch can
// compare the two.
void AchievementState::AddKillStat(int killerChannelId) {
    ++mMatch.kills;
    const Ref<LocalPlayer> player = PlayerInBattle();
    if (player && player->GetChannelID() == killerChannelId) ++mMatch.ownKills;
}

void AchievementState::AddPickupIDList(int pickupId) { mMatch.pickupIds.insert(pickupId); }

void AchievementState::ResetPickupIDList() { mMatch.pickupIds.clear(); }

void AchievementState::CheckAchievement_4Pickup() {
    // True when all pickups since the last reset had the same id: 7, 7, 7 passes, 7, 8 does not.
    // The set drops repeats, so how many there were is for the caller to know.
    if (mMatch.pickupIds.size() == 1) CheckAchievement(EAchivementType::FourPickup);
}

void AchievementState::CheckAchievement_6InPoint() { CheckAchievement(EAchivementType::SixInPoint); }

void AchievementState::CheckAchievement_250WithFlag(float distance) {
    if (distance >= FLAG_RUN_DISTANCE) CheckAchievement(EAchivementType::Flag250);
}

void AchievementState::CheckAchievement_AllWeaponKill(WeaponType victimWeapon) {
    // Families are collected, not weapon types, so a Sniper and an UltraSniper count once.
    mMatch.victimWeapons.insert(WeaponFamilyOf(victimWeapon));
    if (Count(mMatch.victimWeapons) >= VICTIM_WEAPON_FAMILIES) CheckAchievement(EAchivementType::AllWeaponKill);
}

void AchievementState::CheckAchievement_KillAll(int killedChannelId) {
    // Recorded before the test for a player, so the victim is kept for later calls. Victims stay
    // in the set until the match state is reset.
    mMatch.victims.insert(killedChannelId);
    const Ref<LocalPlayer> player = PlayerInBattle();
    if (!player) return;
    int opponents = 0;
    // The world needs no test of its own, because PlayerInBattle could not have found a player
    // without one.
    for (const Ref<RemotePlayer>& other : GameApp::GetInstance().GetGameWorld()->GetRemotePlayers()) {
        if (player->IsSameTeam(*other)) continue;
        // One opponent not yet killed settles it. With opponents 3, 5 and 8, the call that adds
        // the last of them passes the loop and finds three.
        if (!mMatch.victims.contains(other->GetChannelID())) return;
        ++opponents;
    }
    if (opponents >= FEWEST_OPPONENTS_TO_KILL_ALL) CheckAchievement(EAchivementType::KillAll);
}

// Completes nothing by itself: it notes that a streak was earned, which stops CheckWonMatch from
// giving the achievement.
void AchievementState::CheckAchievement_NoKillStreak() { mMatch.earnedKillStreak = true; }

void AchievementState::CheckAchievement_RadarExpert() {
    if (CurrentMode().IsTeamMode()) CheckAchievement(EAchivementType::RadarExpert);
}

void AchievementState::CheckAchievement_EnemyPointCanon() {
    const Ref<LocalPlayer> player = PlayerInBattle();
    if (player && player->InEnemyPoint) CheckAchievement(EAchivementType::EnemyPointCanon);
}

// Kept as a record, so a lower rank later does not reduce the progress.
void AchievementState::CheckAchievement_VSLevel() { KeepBest(counters.bestRank, mOwner->GetRank().rankID); }

// Weapon levels are read from the profile itself, so there is no counter to change and a new
// measurement is enough.
void AchievementState::CheckAchievement_WeaponMaxLevel() { UpdateProgress(); }

void AchievementState::CheckAchievement_GoodEquipment() { UpdateProgress(); }

void AchievementState::CheckAchievement_FullyArmored() { CheckAchievement(EAchivementType::FullyArmored); }

void AchievementState::CheckAchievement_5Perk(int perkSlots) { KeepBest(counters.perkSlots, perkSlots); }

void AchievementState::CheckAchievement_Register() { CheckAchievement(EAchivementType::Register); }

// Companions too are counted straight from the profile.
void AchievementState::CheckAchievement_OneVoid() { UpdateProgress(); }

void AchievementState::CheckAchievement_VoidLevel5() { UpdateProgress(); }

void AchievementState::CheckAchievement_GOODLUCK() { CheckAchievement(EAchivementType::GOODLUCK); }

void AchievementState::AddVoidUpgradeCancels() { Tally(counters.voidUpgradeCancels); }

void AchievementState::AddVoidMat(int count) { Tally(counters.voidMaterials, count); }

}  // namespace zy
