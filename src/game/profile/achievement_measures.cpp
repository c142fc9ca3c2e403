/*
 * Works out the progress numbers that achievement rows ask for by name. FindAchievementMeasure
 * turns a name into an index in MEASURES, and MeasureAchievement later calls the function at that
 * index with the row's argument and the profile. The functions share one signature and only read:
 * some take the counters that AchievementState keeps, others walk the profile's weapons, armor or
 * companions. Two further functions sort game modes and weapon types into the groups by which
 * those counters are indexed.
 */
#include "game/profile/achievement_measures.h"

#include "base/numbers.h"
#include "game/companions/zy_void_savedata.h"
#include "game/profile/achievement_state.h"
#include "game/profile/counting.h"
#include "game/profile/user_state.h"
#include "game/skills/armor.h"
#include "game/weapons/weapon.h"

namespace zy {

namespace {

using Counters = AchievementCounters;
using Measure = int (*)(const UserState& profile, int argument);

// The division is between whole numbers and drops the remainder, so 7199 seconds of play count as
// 1 hour.
constexpr int SECONDS_PER_HOUR = 3600;

const Counters& Of(const UserState& profile) { return profile.Achievement->counters; }

// For the counts 3, 4, 5 an index of 1 gives 4, and -1 gives 12.
template <class List>
int EntryOrSum(const List& counts, int index) {
    if (index >= 0) return At(counts, index);
    int sum = 0;
    for (const int count : counts) sum = AddClamped(sum, count);
    return sum;
}

template <class List>
int CountNonZero(const List& counts) {
    return std::count_if(counts.begin(), counts.end(), [](int count) { return count > 0; });
}

// The counter is a template argument, so each use is a separate plain function that fits in the
// table. A row's argument has no effect here.
template <int Counters::*Counter>
int Plain(const UserState& profile, int) {
    return Of(profile).*Counter;
}

// The member is an auto parameter because the lists need not share one type.
template <auto List>
int Listed(const UserState& profile, int index) {
    return EntryOrSum(Of(profile).*List, index);
}

// Counts how many kinds have occurred at least once, not how often: 0, 7, 2 gives 2.
template <auto List>
int Kinds(const UserState& profile, int) {
    return CountNonZero(Of(profile).*List);
}

// The five levels with all their stars, and the boss beaten.
template <int Difficulty>
int StageCleared(const UserState& profile, int stage) {
    // Levels of all stages lie in one flat list, as LevelIndex in the achievement state writes
    // them. The stage must be a real one, since -1 has no sum here.
    const int first = stage * Global::TOTAL_SUB_STAGE;
    // The comparison adds 1 at most, however often the boss was beaten. The result is a count of
    // finished parts, so the row's target decides how many are needed.
    int done = At(Of(profile).missionCompleted[Difficulty], first + Global::BOSS_SUB_STAGE_ID) > 0;
    for (int level = 1; level < Global::BOSS_SUB_STAGE_ID; ++level)
        done += Of(profile).allStars[Difficulty][first + level] > 0;
    return done;
}

// The -1 sums over all levels, once for each difficulty, so repeated wins of one level count
// again.
int MissionsCompleted(const UserState& profile, int) {
    return AddClamped(EntryOrSum(Of(profile).missionCompleted[0], -1), EntryOrSum(Of(profile).missionCompleted[1], -1));
}

// The better of the two difficulties, not their sum: records of 40 and 55 give 55.
int EndlessKills(const UserState& profile, int stage) {
    return std::max(At(Of(profile).infiniteKills[0], stage), At(Of(profile).infiniteKills[1], stage));
}

// Ordinary and elite together.
int Kills(const UserState& profile, int kind) {
    // A kind of -1 sums both lists. An elite kill is stored only in the elite list, so adding the
    // two counts no kill twice.
    return AddClamped(EntryOrSum(Of(profile).normalKills, kind), EntryOrSum(Of(profile).eliteKills, kind));
}

// 1 once the boss has fallen within three minutes.
int FastBossKill(const UserState& profile, int boss) {
    const int seconds = At(Of(profile).bestBossSeconds, boss);
    // Zero means that no time has been recorded yet, so it must not pass as a fast kill. 180 still
    // passes, 181 does not.
    return seconds > 0 && seconds <= 180;
}

int WeaponsOwned(const UserState& profile, int) {
    int owned = 0;
    // The profile's list can hold weapons the player does not own, and the level tells them apart.
    for (const auto& [id, weapon] : profile.GetWeapons()) owned += IsOwnedLevel(weapon->Level());
    return owned;
}

int BestWeaponLevel(const UserState& profile, int) {
    int best = 0;
    for (const auto& [id, weapon] : profile.GetWeapons()) {
        // Unowned weapons are skipped so that their level cannot become the best. With none owned
        // the result stays 0.
        if (IsOwnedLevel(weapon->Level())) best = std::max<int>(best, weapon->Level());
    }
    return best;
}

template <bool Bags>
int ArmorOwned(const UserState& profile, int) {
    int owned = 0;
    for (const auto& pieces : profile.GetArmor()) {
        // Bags chooses the side: true counts only owned bags, false counts owned pieces of the
        // other types, so no piece is in both measures.
        for (const auto& armor : pieces) owned += armor->IsOwned() && (armor->GetArmorType() == BodyType::Bag) == Bags;
    }
    return owned;
}

int BestCompanionLevel(const UserState& profile, int) {
    int best = 0;
    for (const auto& [id, companion] : profile.zyVoidList) best = std::max(best, companion->GetLevel());
    return best;
}

int AchievementsCompleted(const UserState& profile, int) {
    int completed = 0;
    // This depends on the other rows' complete flags, so those rows have to be brought up to date
    // first.
    for (const AchievementInfo& achievement : profile.Achievement->achievements) completed += achievement.complete;
    return completed;
}

// The achievement sheet refers to these names, so renaming one cuts off the rows that use it. The
// order is free, because indexes are looked up again when the sheet is loaded. WeaponFamilyWins
// reads slot 0 alone, which holds the wins outside versus modes.
constexpr std::pair<std::string_view, Measure> MEASURES[] = {
    {"Achievements", AchievementsCompleted},
    {"Hours", [](const UserState& profile, int) { return profile.GetTotalPlayTime() / SECONDS_PER_HOUR; }},
    {"Gold", Plain<&Counters::totalCash>},
    {"Hits", Plain<&Counters::hits>},
    {"BiggestHit", Plain<&Counters::maxDamage>},
    {"Combo", Plain<&Counters::pveMaxCombo>},
    {"Deaths", Plain<&Counters::pveDeaths>},
    {"Potions", Listed<&Counters::itemUsed>},
    {"Flasks", Listed<&Counters::flaskUsed>},
    {"Pickups", Listed<&Counters::pickups>},
    {"PickupKinds", Kinds<&Counters::pickups>},
    {"Kills", Kills},
    {"EliteKills", Listed<&Counters::eliteKills>},
    {"BossKills", Listed<&Counters::bossKills>},
    {"HeroicBossKills", Listed<&Counters::heroBossKills>},
    {"FastBossKill", FastBossKill},
    {"Missions", MissionsCompleted},
    {"StageCleared", StageCleared<0>},
    {"HeroicStageCleared", StageCleared<1>},
    {"EndlessKills", EndlessKills},
    {"WeaponFamilyWins", [](const UserState& profile, int) { return CountNonZero(Of(profile).weaponTypeWins[0]); }},
    {"Rank", Plain<&Counters::bestRank>},
    {"PerkSlots", Plain<&Counters::perkSlots>},
    {"VersusWins", Listed<&Counters::vsWins>},
    {"WinStreak", Plain<&Counters::maxComboWins>},
    {"PlayerKills", Plain<&Counters::playerKills>},
    {"Assists", Plain<&Counters::assists>},
    {"FirstBloods", Plain<&Counters::firstBloods>},
    {"DoubleKills", Plain<&Counters::doubleKills>},
    {"TripleKills", Plain<&Counters::tripleKills>},
    {"MultiKill", Plain<&Counters::maxComboKills>},
    {"SawKills", Plain<&Counters::sawKills>},
    {"SwordKills", Plain<&Counters::swordKills>},
    {"Flags", Plain<&Counters::flags>},
    {"CarrierKills", Plain<&Counters::flagerKills>},
    {"KillsWithFlag", Plain<&Counters::killsWithFlag>},
    {"Occupations", Plain<&Counters::occupations>},
    {"Defences", Plain<&Counters::defences>},
    {"Weapons", WeaponsOwned},
    {"WeaponLevel", BestWeaponLevel},
    {"Armor", ArmorOwned<false>},
    {"Bags", ArmorOwned<true>},
    {"Companions", [](const UserState& profile, int) { return profile.zyVoidList.Count(); }},
    {"CompanionLevel", BestCompanionLevel},
    {"Materials", Plain<&Counters::voidMaterials>},
    {"DeclinedUpgrades", Plain<&Counters::voidUpgradeCancels>},
};

}  // namespace

int FindAchievementMeasure(std::string_view name) {
    for (int i = 0; i < Count(MEASURES); ++i) {
        // The match is exact, including case.
        if (MEASURES[i].first == name) return i;
    }
    return -1;
}

// The index must come from FindAchievementMeasure and must not be -1; UpdateProgress tests for
// that before it calls.
int MeasureAchievement(int measure, int argument, const UserState& profile) {
    return At(MEASURES, measure).second(profile, argument);
}

// Both flag modes share one group. An empty result marks a mode that is not counted as versus, and
// AddVSWinNum stops on it.
std::optional<AchievementVSMode> VSModeOf(Mode mode) {
    switch (mode) {
        case Mode::VS_FFA: return AchievementVSMode::FFA;
        case Mode::VS_TDM: return AchievementVSMode::TDM;
        case Mode::VS_CTF_TDM:
        case Mode::VS_CTF_FFA: return AchievementVSMode::CTF;
        case Mode::VS_KOTH: return AchievementVSMode::KOTH;
        case Mode::Domination: return AchievementVSMode::DOM;
        case Mode::GIANT_BETRAYAL: return AchievementVSMode::GAINT;
        default: return std::nullopt;
    }
}

AchievementWeaponType WeaponFamilyOf(WeaponType type) {
    switch (type) {
        using enum WeaponType;
        case ShotGun:
        case LaserShotGun: return AchievementWeaponType::SHOTGUN;
        case DoublePistol:
        case ChargeDoublePistol: return AchievementWeaponType::PISTOL;
        case RPG:
        case TwinRPG:
        case TrackingRPG:
        case SplitRPG: return AchievementWeaponType::RPG;
        case Sniper:
        case UltraSniper:
        case UltraSniper_Exp: return AchievementWeaponType::SNIPER;
        case Sword:
        case BowSword: return AchievementWeaponType::BLADE;
        case Fist:
        case QuadrupleFist:
        case Myth370Fist: return AchievementWeaponType::FIST;
        case RailGun: return AchievementWeaponType::RAIL_GUN;
        // A weapon type without a case above counts as a rifle, so a new type of another family
        // needs its own case.
        default: return AchievementWeaponType::RIFLE;
    }
}

}  // namespace zy
