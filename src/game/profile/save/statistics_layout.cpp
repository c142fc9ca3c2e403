// The sub-blocks of counters: operating statistics, achievements and analysis.
#include "base/numbers.h"
#include "game/profile/achievement_state.h"
#include "game/profile/game_analysis_manager.h"
#include "game/profile/operating_info.h"
#include "game/profile/save/block_codec.h"
#include "game/profile/save/layouts.h"

namespace zy::Layout {

namespace {

// The same code reads and writes, depending on how the codec was made. That is why the elements
// are passed by reference, and why the order of the calls in this file is the order of the bytes.
template <class List>
void Counters(BlockCodec& io, List& counters) {
    io.Fixed(counters, [&](int& counter) { io.Counter(counter); });
}

template <class List>
void SmallCounters(BlockCodec& io, List& counters) {
    io.Fixed(counters, [&](int& counter) { io.SmallCounter(counter); });
}

void Totals(BlockCodec& io, std::initializer_list<int*> counters) {
    for (int* counter : counters) io.Counter(*counter);
}

// The lists carry no names in these calls, so their place alone identifies them. Reordering two
// calls would load one list's numbers into the other.
void AchievementLists(BlockCodec& io, AchievementCounters& c) {
    // All six lists of side 0 come before the first list of side 1.
    for (int side = 0; side < 2; ++side) {
        SmallCounters(io, c.missionPlayed[side]);
        SmallCounters(io, c.missionCompleted[side]);
        io.Fixed(c.allStars[side], [&](int& earned) { io.Byte(earned); });
        Counters(io, c.infiniteKills[side]);
        SmallCounters(io, c.weaponUsed[side]);
        SmallCounters(io, c.weaponTypeWins[side]);
    }
    // The pointers inside one pair of braces must have the same type. The three loops still form
    // one sequence, with normalKills first and vsWins last.
    for (auto* kills : {&c.normalKills, &c.eliteKills}) Counters(io, *kills);
    for (auto* bosses : {&c.bossKills, &c.heroBossKills, &c.bestBossSeconds}) Counters(io, *bosses);
    for (auto* matches : {&c.vsPlayed, &c.vsWins}) Counters(io, *matches);
    Counters(io, c.itemUsed);
    Counters(io, c.flaskUsed);
    Counters(io, c.pickups);
}

// Gold is the one value of a level kept as a full counter. Moving a field between the two groups
// changes the format, not just the order.
void Level(BlockCodec& io, PVEStageAnalysisInfo& level) {
    io.Counter(level.goldCollect);
    for (int* counter : {&level.playTime, &level.passTime, &level.mithrilCollect, &level.MithrilUsed,
                         &level.RebirthTime, &level.normalMaterials, &level.uncommonMaterials, &level.rareMaterials}) {
        io.SmallCounter(*counter);
    }
}

void Companions(BlockCodec& io, GameAnalysisManager& analysis) {
    // The loops index the arrays up to these results, which therefore must not exceed the two
    // constants.
    const int kinds = io.Size(GameAnalysisManager::ZYVOID_KIND_COUNT);
    const int levels = io.Size(GameAnalysisManager::ZYVOID_MAX_LEVEL);
    for (int kind = 0; kind < kinds; ++kind) {
        ZyVoidAnalysisInfo& info = analysis.VoidInfo[kind];
        for (auto* counters : {&info.UpgradeNum, &info.CancelNum, &info.ResolveNum}) {
            // The level runs fastest: with two levels, a kind gives UpgradeNum[0], UpgradeNum[1],
            // CancelNum[0], CancelNum[1], ResolveNum[0], ResolveNum[1].
            for (int level = 0; level < levels; ++level) io.Counter((*counters)[level]);
        }
    }
}

void Bundles(BlockCodec& io, GameAnalysisManager::BundleCounts& bundles) {
    // The codec fills elements through references, so the pairs are copied into a vector whose
    // texts can be changed. When writing, the last line puts the same pairs back.
    std::vector<std::pair<std::string, std::vector<int>>> versions(bundles.begin(), bundles.end());
    io.Sized(versions, [&](auto& version) {
        io.Text(version.first);
        io.Sized(version.second, [&](int& bought) { io.SmallCounter(bought); });
    });
    bundles = {versions.begin(), versions.end()};
}

}  // namespace

void Operating(BlockCodec& io, OperatingInfo& info) { Totals(io, {&info.mAssualtShootCount, &info.mAssualtHitCount}); }

void Achievements(BlockCodec& io, AchievementState& state) {
    // Of an achievement, the completed flag alone goes into the block; a load leaves its other
    // fields as they are.
    io.Fixed(state.achievements, [&](AchievementInfo& achievement) { io.Bool(achievement.complete); });
    io.Sized(state.titles, [&](int& title) { io.Byte(title); });
    AchievementCounters& c = state.counters;
    AchievementLists(io, c);
    // A total inserted in the middle would shift the later ones by a place when an existing block
    // is read: each would take its neighbour's number.
    Totals(io, {&c.totalCash,   &c.voidMaterials, &c.voidUpgradeCancels, &c.attacks,       &c.hits,
                &c.maxDamage,   &c.pveMaxCombo,   &c.pveDeaths,          &c.pvpDeaths,     &c.playerKills,
                &c.assists,     &c.firstBloods,   &c.doubleKills,        &c.tripleKills,   &c.maxComboKills,
                &c.sawKills,    &c.swordKills,    &c.flagerKills,        &c.killsWithFlag, &c.flags,
                &c.occupations, &c.defences,      &c.vipCount,           &c.comboWins,     &c.maxComboWins,
                &c.perkSlots,   &c.bestRank});
}

// The version is the layout to use, 100 or 104 in the callers, and must be the same for reading as
// it was for writing.
void Analysis(BlockCodec& io, GameAnalysisManager& analysis, int version) {
    io.Fixed(analysis.campaignInfo, [&](PVEStageAnalysisInfo& level) { Level(io, level); });
    io.Fixed(analysis.coopInfo, [&](PVEStageAnalysisInfo& level) { Level(io, level); });
    io.Fixed(analysis.pvpInfo, [&](PVPAnalysisInfo& mode) {
        Totals(io, {&mode.playTime, &mode.winTime, &mode.mithrilUsed, &mode.rebirthTime});
    });
    GoldAnalysisInfo& gold = analysis.goldInfo;
    Totals(io, {&gold.DailyBonusGold, &gold.DailyTaskGold, &gold.ADGold, &gold.OfficialGold});
    MithrilAnalysisInfo& mithril = analysis.mithrilInfo;
    Totals(io, {&mithril.DailyBonusMithril, &mithril.DailyTaskMithril, &mithril.ADMithril, &mithril.OfficialMithril,
                &mithril.RenameCost, &mithril.ZyVoidSlotCost});
    Companions(io, analysis);
    io.Sized(analysis.playRecords, [&](PlayRecord& play) {
        for (uint8_t* field : {&play.mode, &play.difficulty, &play.stage, &play.subStage}) io.Byte(*field);
    });
    // Loading with version 100 ends here, so the four purchase lists below keep what the object
    // held before the load.
    if (version < 104) return;

    SmallCounters(io, analysis.itemBuyNum);
    io.Sized(analysis.packageBuy, [&](int& bought) { io.SmallCounter(bought); });
    Bundles(io, analysis.mithrilBuyNum);
    Bundles(io, analysis.goldBuyNum);
}

}  // namespace zy::Layout
