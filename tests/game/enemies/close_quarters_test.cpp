// On normal, the levels of the Crucible and the Crown, 3-3 and 1-5, send their fast biters at the soldier from ahead
// of his way, and a few at a time: what bites him at his feet, his side or his back is out of the narrow picture he
// fires in.
// These are the levels' own rounds and their missions' waves, as the game reads them; heroic keeps its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/frame/data_names.h"
#include "game/frame/game_data_manager.h"
#include "game/missions/sheet_row.h"

namespace zy {
namespace {

// The kinds that run at him and bite or burst at his body.
const std::set<std::string> FAST_BITERS = {"DRONE", "STALKER", "ZERGLING", "DEMSTER", "BANELING"};

struct Entry {
    std::string kind;
    int count;
    std::string from;
};

// The entries of a level's rounds, in order, as the spawner lays them out.
std::vector<Entry> Rounds(const std::string& level) {
    const GameDataTable* sheet = GameDataManager::GetInstance().FindGameDataTable(DataFileName::ENEMY_SPAWN, level);
    EXPECT_TRUE(sheet) << "no spawn sheet " << level;
    std::vector<Entry> entries;
    for (int row = 0; sheet && row < sheet->Count(); ++row) {
        for (int pair = 0; pair < 3; ++pair) {
            const std::string& kind = sheet->GetString(row, 1 + 2 * pair);
            if (kind != "NA") entries.push_back({kind, sheet->GetInt(row, 2 + 2 * pair), sheet->GetString(row, 7)});
        }
    }
    return entries;
}

// What each level may send. Where a level lists no limit for a kind, its rounds decide.
struct Level {
    const char* name;
    bool burstersAhead;  // Bursters come up on the ground ahead of him, which the spawner keeps in front of him
    std::map<std::string, int> mostInARound;
};

const Level LEVELS[] = {
    // Out of the ground eight metres round him, three in four of the crawler's Drones and Stalkers came at his side.
    {"1-5", false, {}},
    {"4-1", false, {}},
    {"4-2", false, {}},
    {"4-3", false, {}},
    // A third Burster out of the burrows reached him at his side or back while he fought the first two.
    {"4-4", false, {{"BANELING", 2}}},
    // Out of the burrows they came at his back.
    {"4-5", true, {}},
    {"4-6", false, {{"BANELING", 2}}},
    {"5-1", false, {}},
    {"5-2", false, {}},
    // A Demster at his flank while he charges a spire, another at his other side.
    {"5-3", false, {{"DEMSTER", 1}}},
    {"5-4", false, {}},
    {"5-5", false, {}},
    {"5-6", false, {{"DEMSTER", 1}}},
};

TEST(CloseQuarters, OnNormalTheFastBitersComeFromAheadAndAFewAtATime) {
    for (const Level& level : LEVELS) {
        SCOPED_TRACE(level.name);
        const std::vector<Entry> entries = Rounds(level.name);
        EXPECT_FALSE(entries.empty());
        for (const Entry& entry : entries) {
            SCOPED_TRACE(entry.kind + " from " + entry.from);
            if (!FAST_BITERS.contains(entry.kind)) continue;
            // A ring round him puts them at his side and back as often as in front.
            EXPECT_NE(entry.from, "NEAR1");
            EXPECT_NE(entry.from, "NEAR2");
            if (entry.kind == "BANELING" && level.burstersAhead) {
                EXPECT_EQ(entry.from, "GROUND");
            }
            const auto most = level.mostInARound.find(entry.kind);
            if (most != level.mostInARound.end()) {
                EXPECT_LE(entry.count, most->second);
            }
        }
    }
}

// Kinds that a level's doors or burrows sent at his side and back, and that on normal dig up on the ground ahead of his
// way instead, as many of them as before.
struct FromAhead {
    const char* level;
    const char* kind;
    int inAll;  // in the level's rounds
};

const FromAhead FROM_AHEAD[] = {
    // Out of the doors with the bees, the Stalkers came at his side and back. 3-3's rounds now bring one, with two
    // Drones, where three came one after another and bit through his suit.
    {"3-3", "STALKER", 1}, {"4-1", "STALKER", 4}, {"4-3", "STALKER", 3}, {"4-4", "BANELING", 2}, {"4-6", "BANELING", 2},
};

TEST(CloseQuarters, OnNormalWhatTheDoorsSentAtHisSideComesUpAheadOfHim) {
    for (const FromAhead& moved : FROM_AHEAD) {
        SCOPED_TRACE(std::string(moved.level) + ", " + moved.kind);
        int inAll = 0;
        for (const Entry& entry : Rounds(moved.level)) {
            if (entry.kind != moved.kind) continue;
            EXPECT_EQ(entry.from, "GROUND");
            inAll += entry.count;
        }
        EXPECT_EQ(inAll, moved.inAll);
    }
}

// A mission's wave, by its action id: on normal its fast biters of a kind come a few in a round, each round some
// seconds after the last, so that he meets them one or two at a time; heroic plays the wave as it always has.
struct Wave {
    int id;
    const char* where;
    const char* kind;
    int mostInARound;
    std::vector<std::string> heroic;  // heroic's rows, cell by cell
};

constexpr float LEAST_WAIT = 3;  // seconds before each later round of a wave that brings more of them

const Wave WAVES[] = {
    // The second base's Stalkers, three together.
    {4102, "4-1", "STALKER", 1, {"4102,3,STALKER,3,DRONE,3,NA,0,GROUND,15"}},
    // The survival's first Drones, eight at once.
    {4201, "4-2", "DRONE", 4, {"4201,0,DRONE,8,NA,0,NA,0,GROUND,15"}},
    // The first spire's Stalkers: three together came at his flank with the bees.
    {5301, "5-3", "STALKER", 2, {"5301,0,STALKER,4,BIGBEE,2,NA,0,GROUND,0"}},
    // The elite Stalkers on the bearers' way, together at his back and side; heroic's come eight seconds apart.
    {5401, "5-4", "STALKER", 1, {"5401,0,STALKER,1,NA,0,NA,0,GROUND,100", "5401,8,STALKER,1,NA,0,NA,0,GROUND,100"}},
    // The Stalkers out of the hatches with the Tank.
    {5502,
     "5-5",
     "STALKER",
     2,
     {"5502,0,DRONE,6,NA,0,NA,0,NEAR_PROTECT,0", "5502,4,TANK,1,STALKER,3,NA,0,POINT,0",
      "5502,4,BANELING,4,NA,0,NA,0,GROUND,0"}},
};

std::string Cells(const SheetRow& row) {
    std::string all = row.Text(0);
    for (int column = 1; row.Has(column); ++column) all += "," + row.Text(column);
    return all;
}

TEST(CloseQuarters, OnNormalTheMissionWavesSendTheirFastBitersAFewAtATime) {
    const GameDataTable& sheet = GetSheet(DataFileName::ACTION_LIST, "ACT_SPAWN");
    for (const Wave& wave : WAVES) {
        SCOPED_TRACE(std::string(wave.where) + ", wave " + std::to_string(wave.id));
        const std::vector<SheetRow> rounds = SheetRow::All(sheet, wave.id);
        int inAll = 0;
        for (size_t round = 0; round < rounds.size(); ++round) {
            const SheetRow& row = rounds[round];
            SCOPED_TRACE(Cells(row));
            int count = 0;
            for (int pair = 0; pair < 3; ++pair) {
                if (row.Text(2 + 2 * pair) == wave.kind) count += row.Int(3 + 2 * pair);
            }
            EXPECT_LE(count, wave.mostInARound);
            if (round > 0 && count > 0) {
                EXPECT_GE(row.Float(1), LEAST_WAIT);
            }
            inAll += count;
        }
        // Spread, not dropped: the wave still sends more of them than one round may hold.
        EXPECT_GT(inAll, wave.mostInARound);
    }
}

TEST(CloseQuarters, HeroicKeepsItsMissionWavesAsTheyWere) {
    const GameDataTable& sheet = GetSheet(DataFileName::ACTION_LIST_HEROIC, "ACT_SPAWN");
    for (const Wave& wave : WAVES) {
        SCOPED_TRACE(std::string(wave.where) + ", wave " + std::to_string(wave.id));
        std::vector<std::string> rows;
        for (const SheetRow& row : SheetRow::All(sheet, wave.id)) rows.push_back(Cells(row));
        EXPECT_EQ(rows, wave.heroic);
    }
}

// What the spawn-parameter actions of a mission's trigger set: each cell that some action of it sets, as the last of
// them sets it (a negative cell keeps the value).
constexpr int MOST_ALIVE = 1;
constexpr int AHEAD_MOVING = 4;
constexpr int AHEAD_STANDING = 5;

std::optional<float> SetAt(const char* file, int mission, int trigger, int cell) {
    const GameDataTable& params = GetSheet(file, "ACT_SPAWN_PARAM");
    std::optional<float> set;
    for (const SheetRow& action : SheetRow::All(GetSheet(file, DataSheetName::ACTION_OVERALL), mission)) {
        if (action.Int(1) != trigger || action.Text(5) != "ACT_SPAWN_PARAM") continue;
        const std::optional<SheetRow> row = SheetRow::First(params, action.Int(3));
        if (row && row->Float(cell) >= 0) set = row->Float(cell);
    }
    return set;
}

float LevelParameter(const std::string& level, int cell) {
    const GameDataTable& sheet = GetSheet(DataFileName::ENEMY_SPAWN, "SpawnParas");
    for (int row = 0; row < sheet.Count(); ++row) {
        if (sheet.GetString(row, 0) == level) return sheet.GetFloat(row, cell);
    }
    ADD_FAILURE() << "no spawn parameters for " << level;
    return 0;
}

// 4-1's Drone waves come up on the ground ahead of him; on normal farther ahead than the level's rounds do, so that
// he meets them in his firing view and not at his feet, and the next trigger puts the rounds back where they were.
// Heroic brings them at the rounds' distance.
TEST(CloseQuarters, OnNormal41sDroneWavesComeUpFartherAhead) {
    constexpr int MISSION = 411;
    // The triggers that send the first wave's six Drones and the last base's Tank and Drones.
    for (const int trigger : {1, 7}) {
        for (const int cell : {AHEAD_MOVING, AHEAD_STANDING}) {
            SCOPED_TRACE("trigger " + std::to_string(trigger) + ", cell " + std::to_string(cell));
            EXPECT_GT(SetAt(DataFileName::ACTION_LIST, MISSION, trigger, cell).value_or(0),
                      LevelParameter("4-1", cell));
            EXPECT_FALSE(SetAt(DataFileName::ACTION_LIST_HEROIC, MISSION, trigger, cell));
        }
    }
    for (const int cell : {AHEAD_MOVING, AHEAD_STANDING}) {
        EXPECT_EQ(SetAt(DataFileName::ACTION_LIST, MISSION, 2, cell), LevelParameter("4-1", cell));
    }
}

// While he makes for a charge (4-1's charges, 4-3's and 5-3's chargers) and stands in its ring, on normal the rounds
// send their next enemy some seconds after the last rather than at once, so that a kill leaves the ground clear long
// enough to fill the charge and what comes next is met alone; taking the charge gives the rounds their own pace again.
// The start and each target broken send him to the charge; each charge taken sends him to a target. Where the target is
// a nest that he plants a bomb in, standing in its ring, the rounds keep a second and a half between two of theirs
// until it blows (a kill there used to be replaced at once, and the wave's biters bit through the whole plant), though
// fewer than on the way to a charge; at all but the last nest one at a time, too (two together, the nest's wave came up
// beside him as he planted), and the level's own crowd again once it has blown. The last nest's wave is spent on the
// way two at a time: one at a time, its Drones were still coming as he planted. On 4-1 one at a time on the way to
// each charge as well: two together, a new player's hand was bitten down on the walks from a nest to the next charge.
// Heroic keeps its own.
struct ChargeLevel {
    int mission;
    const char* level;
    bool ownCrowd;  // no trigger changes how many of the rounds' enemies may live at once but as `plants` says
    bool plants;    // the targets are nests, each held in its ring while he plants
    int targets;
    float chargeCrowd;  // how many may live at once on the way to a charge and in its ring (0: the level's own)
    bool heroicCrowd;   // heroic's waves set a crowd of their own
    bool heroicPace;    // and a pace of their own
};

const ChargeLevel CHARGE_LEVELS[] = {
    {411, "4-1", true, true, 4, 1, false, false},
    // The Stalker waves come one at a time; that crowd is checked below. Heroic opens with three at a time and brings
    // five, a second and a half apart, for the last spire.
    {431, "4-3", false, false, 4, 0, true, true},
    {531, "5-3", true, false, 3, 0, true, false},
};

TEST(CloseQuarters, OnNormalTheRoundsGiveHimRespiteWhileHeMakesForACharge) {
    constexpr int INTERVAL = 3;
    constexpr float LEAST_RESPITE = 4;       // seconds between two of the rounds' enemies while he makes for a charge
    constexpr float LEAST_AT_A_NEST = 1.5f;  // the same while he makes for a nest and plants in it
    constexpr int LAST_NEST = 7;             // the trigger that sends him to it
    for (const ChargeLevel& level : CHARGE_LEVELS) {
        SCOPED_TRACE(level.level);
        const float own = LevelParameter(level.level, INTERVAL);
        EXPECT_GT(LEAST_RESPITE, own);
        for (int trigger = 0; trigger < 2 * level.targets; trigger += 2) {
            SCOPED_TRACE("for a charge, trigger " + std::to_string(trigger));
            EXPECT_GE(SetAt(DataFileName::ACTION_LIST, level.mission, trigger, INTERVAL).value_or(0), LEAST_RESPITE);
        }
        for (int trigger = 1; trigger < 2 * level.targets; trigger += 2) {
            SCOPED_TRACE("for a target, trigger " + std::to_string(trigger));
            const std::optional<float> set = SetAt(DataFileName::ACTION_LIST, level.mission, trigger, INTERVAL);
            if (level.plants) {
                EXPECT_GE(set.value_or(0), LEAST_AT_A_NEST);
                EXPECT_LT(set.value_or(LEAST_RESPITE), LEAST_RESPITE);
                if (trigger != LAST_NEST) {
                    EXPECT_EQ(SetAt(DataFileName::ACTION_LIST, level.mission, trigger, MOST_ALIVE), 1);
                }
            } else {
                EXPECT_EQ(set, own);
            }
        }
        const float crowd = LevelParameter(level.level, MOST_ALIVE);
        for (int trigger = 0; trigger <= 8; ++trigger) {
            SCOPED_TRACE("trigger " + std::to_string(trigger));
            const bool atANest = level.plants && trigger % 2 == 1 && trigger != LAST_NEST;
            const bool forACharge = trigger % 2 == 0 && trigger < 2 * level.targets;
            if (level.ownCrowd && !atANest) {
                const float expected = forACharge && level.chargeCrowd > 0 ? level.chargeCrowd : crowd;
                EXPECT_EQ(SetAt(DataFileName::ACTION_LIST, level.mission, trigger, MOST_ALIVE).value_or(crowd),
                          expected);
            }
            if (!level.heroicPace) {
                EXPECT_FALSE(SetAt(DataFileName::ACTION_LIST_HEROIC, level.mission, trigger, INTERVAL));
            }
            if (!level.heroicCrowd) {
                EXPECT_FALSE(SetAt(DataFileName::ACTION_LIST_HEROIC, level.mission, trigger, MOST_ALIVE));
            }
        }
    }
}

// A nest's wave that brings a Tank: on normal the Tank comes after the wave's other enemies, so that it no longer
// comes up at the nest as he reaches it and bites through the plant; he is there first, and one who lingers on the way
// meets it ahead of him. Heroic sends it with the others.
struct HeavyLast {
    int id;
    const char* where;
    const char* heavy;
    std::vector<std::string> heroic;  // heroic's rows, cell by cell
};

const HeavyLast HEAVY_LAST[] = {
    {4104, "4-1", "TANK", {"4104,2,TANK,1,DRONE,6,NA,0,GROUND,15"}},
};

TEST(CloseQuarters, OnNormalANestsTankComesAfterTheRestOfItsWave) {
    for (const HeavyLast& wave : HEAVY_LAST) {
        SCOPED_TRACE(std::string(wave.where) + ", wave " + std::to_string(wave.id));
        // The wave's entries in the order the spawner sends them.
        std::vector<std::string> kinds;
        for (const SheetRow& row : SheetRow::All(GetSheet(DataFileName::ACTION_LIST, "ACT_SPAWN"), wave.id)) {
            SCOPED_TRACE(Cells(row));
            for (int pair = 0; pair < 3; ++pair) {
                if (row.Text(2 + 2 * pair) != "NA" && row.Int(3 + 2 * pair) > 0) {
                    kinds.push_back(row.Text(2 + 2 * pair));
                }
            }
        }
        ASSERT_GE(kinds.size(), 2u);
        EXPECT_EQ(std::ranges::count(kinds, wave.heavy), 1);
        EXPECT_EQ(kinds.back(), wave.heavy);

        std::vector<std::string> rows;
        for (const SheetRow& row : SheetRow::All(GetSheet(DataFileName::ACTION_LIST_HEROIC, "ACT_SPAWN"), wave.id)) {
            rows.push_back(Cells(row));
        }
        EXPECT_EQ(rows, wave.heroic);
    }
}

// The rows of a spawn-action sheet with that id, as the game reads them.
std::vector<std::string> WaveRows(const char* file, int wave) {
    std::vector<std::string> rows;
    for (const SheetRow& row : SheetRow::All(GetSheet(file, "ACT_SPAWN"), wave)) rows.push_back(Cells(row));
    return rows;
}

// In 1-4's streets on normal one stands at a time to the end of its 25 kills, dug up 24 m or more before him whether
// he walks or stands, where he sees it come. Two at a time, the second two and a half seconds behind the first and
// 18 m before one who stood, a new player who stops to look about had both at his feet and met the second at his
// side or back while he fought the first. Its waves come up ahead of him as its rounds do: from the doors that ring
// the town they came one at a time from thirty to seventy metres off. Heroic keeps its doors and its six minutes,
// and its own crowd and pace come from its sheet; on normal the clock gives him nine.
// A round's own wait stands in for the interval before its first: shorter, it sends two close together. And every
// round of the level rises from the ground before him, none at a door, but for its first `fromTheDoors` enemies.
void ExpectRoundsApartFromTheGround(const std::string& level, float leastInterval, int fromTheDoors = 0) {
    const GameDataTable* sheet = GameDataManager::GetInstance().FindGameDataTable(DataFileName::ENEMY_SPAWN, level);
    ASSERT_TRUE(sheet) << level;
    for (int row = 1; row < sheet->Count(); ++row) {
        const float wait = sheet->GetFloat(row, 0);
        EXPECT_TRUE(wait == 0 || wait >= leastInterval) << level << " round " << row << " waits " << wait;
    }
    int sent = 0;
    for (const Entry& entry : Rounds(level)) {
        EXPECT_EQ(entry.from, sent < fromTheDoors ? "POINT" : "GROUND")
            << level << " " << entry.kind << " after " << sent;
        sent += entry.count;
    }
}

TEST(CloseQuarters, OnNormalTheStreetsOf14SendOneAtATimeFromAfar) {
    constexpr int MISSION = 141;
    constexpr int LAST_TRIGGER = 4;  // a step at each fifth of its kills
    constexpr int INTERVAL = 3;
    constexpr float LEAST_INTERVAL = 2;  // seconds, for a round's own wait
    constexpr float LEAST_AHEAD = 24;    // metres
    float alive = LevelParameter("1-4", MOST_ALIVE);
    for (int trigger = 0; trigger <= LAST_TRIGGER; ++trigger) {
        SCOPED_TRACE("trigger " + std::to_string(trigger));
        alive = SetAt(DataFileName::ACTION_LIST, MISSION, trigger, MOST_ALIVE).value_or(alive);
        EXPECT_EQ(alive, 1);
        EXPECT_FALSE(SetAt(DataFileName::ACTION_LIST_HEROIC, MISSION, trigger, INTERVAL));
        EXPECT_FALSE(SetAt(DataFileName::ACTION_LIST_HEROIC, MISSION, trigger, MOST_ALIVE));
    }
    EXPECT_GE(LevelParameter("1-4", AHEAD_MOVING), LEAST_AHEAD);
    EXPECT_GE(LevelParameter("1-4", AHEAD_STANDING), LEAST_AHEAD);
    ExpectRoundsApartFromTheGround("1-4", LEAST_INTERVAL);
    for (const SheetRow& action :
         SheetRow::All(GetSheet(DataFileName::ACTION_LIST, DataSheetName::ACTION_OVERALL), MISSION)) {
        if (action.Text(5) != "ACT_SPAWN") continue;
        for (const SheetRow& row : SheetRow::All(GetSheet(DataFileName::ACTION_LIST, "ACT_SPAWN"), action.Int(3))) {
            EXPECT_EQ(row.Text(8), "GROUND") << Cells(row);
        }
    }
    EXPECT_EQ(WaveRows(DataFileName::ACTION_LIST_HEROIC, 1401),
              std::vector<std::string>{"1401,0,BANELING,3,NA,0,NA,0,POINT,0"});
    EXPECT_EQ(
        WaveRows(DataFileName::ACTION_LIST_HEROIC, 1403),
        (std::vector<std::string>{"1403,0,STALKER,1,NA,0,NA,0,GROUND,0", "1403,3,DRONE,5,BANELING,2,NA,0,POINT,0"}));
    const auto seconds = [](const char* file) {
        const std::optional<SheetRow> row = SheetRow::First(GetSheet(file, DataSheetName::MISSION_OVERALL), MISSION);
        return row ? row->Int(3) : 0;
    };
    EXPECT_EQ(seconds(DataFileName::MISSION_LIST), 540);
    EXPECT_EQ(seconds(DataFileName::MISSION_LIST_HEROIC), 360);
}

// On 1-5 on normal the crawler's waves dig up ahead of him, as he follows it or stands by it, or come out of its
// burrows down its road: out of the ground round the crawler they came up within a few steps of him, who walked at
// its side or behind it, at his side and back. Heroic plays them as normal does.
TEST(CloseQuarters, OnNormalTheCrawlersWavesComeFromAheadOfHim) {
    constexpr int MISSION = 151;
    int rows = 0;
    for (const SheetRow& action :
         SheetRow::All(GetSheet(DataFileName::ACTION_LIST, DataSheetName::ACTION_OVERALL), MISSION)) {
        if (action.Text(5) != "ACT_SPAWN") continue;
        for (const SheetRow& row : SheetRow::All(GetSheet(DataFileName::ACTION_LIST, "ACT_SPAWN"), action.Int(3))) {
            EXPECT_TRUE(row.Text(8) == "GROUND" || row.Text(8) == "POINT") << Cells(row);
            ++rows;
        }
    }
    EXPECT_GT(rows, 0);
}

// In 1-2, 1-4 and on the way to the first boss's lair on normal, the rounds dig up farther before him than the rule's
// distances: from 13 m before the face of a new player who stands, one who turns to it a second or two late and plays
// on a while on what he last saw had it on him before it was in his sights, and it bit at his side or back while he
// fired where it had stood. No trigger of these levels puts them nearer again. Heroic keeps 20 and 13 m.
TEST(CloseQuarters, OnNormalStage1sRoundsDigUpFartherBeforeHim) {
    constexpr float LEAST_MOVING = 24, LEAST_STANDING = 16;  // metres
    const std::pair<const char*, int> levels[] = {{"1-2", 121}, {"1-4", 141}, {"1-6", 161}};
    const GameDataTable& heroic = GetSheet(DataFileName::ENEMY_SPAWN_HARD, "SpawnParas");
    for (const auto& [level, mission] : levels) {
        SCOPED_TRACE(level);
        EXPECT_GE(LevelParameter(level, AHEAD_MOVING), LEAST_MOVING);
        EXPECT_GE(LevelParameter(level, AHEAD_STANDING), LEAST_STANDING);
        for (int trigger = 0; trigger < 10; ++trigger) {
            for (const int cell : {AHEAD_MOVING, AHEAD_STANDING}) {
                EXPECT_FALSE(SetAt(DataFileName::ACTION_LIST, mission, trigger, cell)) << "trigger " << trigger;
            }
        }
        std::optional<std::pair<float, float>> heroicAhead;
        for (int row = 0; row < heroic.Count(); ++row) {
            if (heroic.GetString(row, 0) == level)
                heroicAhead = {heroic.GetFloat(row, AHEAD_MOVING), heroic.GetFloat(row, AHEAD_STANDING)};
        }
        EXPECT_EQ(heroicAhead, std::make_pair(20.0f, 13.0f));
    }
}

// The kinds of a list of rounds, one entry for each enemy, in the order the spawner sends them.
std::vector<std::string> OneByOne(const std::vector<Entry>& entries) {
    std::vector<std::string> kinds;
    for (const Entry& entry : entries) kinds.insert(kinds.end(), entry.count, entry.kind);
    return kinds;
}

// The fewest enemies of other kinds sent between two of a kind; `cycles` where the list starts over at its end.
int FewestBetween(const std::vector<std::string>& kinds, const std::string& kind, bool cycles) {
    std::vector<size_t> at;
    for (size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i] == kind) at.push_back(i);
    }
    int fewest = static_cast<int>(kinds.size());
    for (size_t i = 1; i < at.size(); ++i) fewest = std::min(fewest, static_cast<int>(at[i] - at[i - 1]) - 1);
    if (cycles && at.size() > 1) fewest = std::min(fewest, static_cast<int>(kinds.size() - at.back() + at.front()) - 1);
    return fewest;
}

// In 1-4's streets on normal each Stalker comes between Drones, in the level's own rounds and in the wave at the
// twentieth kill: sent two together, two of them stood at a new player's side at once, where the narrow picture he
// fires in does not show them, and bit through his suit in some twenty seconds. As many Stalkers come as before.
// Heroic keeps its pairs.
TEST(CloseQuarters, OnNormal14sStalkersComeBetweenDrones) {
    constexpr int LEAST_BETWEEN = 2;
    const std::vector<std::string> rounds = OneByOne(Rounds("1-4"));
    EXPECT_EQ(std::ranges::count(rounds, "STALKER"), 6);
    EXPECT_GE(FewestBetween(rounds, "STALKER", true), LEAST_BETWEEN);

    constexpr int TWENTIETH_KILL_WAVE = 1402;
    std::vector<Entry> wave;
    for (const SheetRow& row : SheetRow::All(GetSheet(DataFileName::ACTION_LIST, "ACT_SPAWN"), TWENTIETH_KILL_WAVE)) {
        for (int pair = 0; pair < 3; ++pair) {
            if (row.Text(2 + 2 * pair) != "NA") wave.push_back({row.Text(2 + 2 * pair), row.Int(3 + 2 * pair), ""});
        }
    }
    const std::vector<std::string> kinds = OneByOne(wave);
    EXPECT_EQ(std::ranges::count(kinds, "STALKER"), 2);
    EXPECT_GE(FewestBetween(kinds, "STALKER", false), LEAST_BETWEEN);

    std::vector<std::string> heroic;
    for (const SheetRow& row :
         SheetRow::All(GetSheet(DataFileName::ACTION_LIST_HEROIC, "ACT_SPAWN"), TWENTIETH_KILL_WAVE)) {
        heroic.push_back(Cells(row));
    }
    EXPECT_EQ(heroic, std::vector<std::string>{"1402,0,DRONE,5,STALKER,3,NA,0,NEAR1,0"});
}

// The rows of a heroic spawn sheet, as the game reads them.
std::vector<std::string> HeroicRounds(const std::string& level) {
    const GameDataTable* sheet =
        GameDataManager::GetInstance().FindGameDataTable(DataFileName::ENEMY_SPAWN_HARD, level);
    EXPECT_TRUE(sheet) << "no heroic spawn sheet " << level;
    std::vector<std::string> rows;
    for (int row = 0; sheet && row < sheet->Count(); ++row) {
        std::string cells;
        for (int column = 0; column < 8; ++column) cells += (column ? "," : "") + sheet->GetString(row, column);
        rows.push_back(cells);
    }
    return rows;
}

// On the way to the first boss's lair on normal each Stalker and each Burster comes between Drones: the two Stalkers
// sent together by his fifth kill, then the two Bursters by his tenth, stood at a new player's side at once in the
// narrow streets, where the picture he fires in does not show them, and finished the Trooper suit. As many of each
// come as before. Heroic keeps its own, with its Tanks ten and eight seconds after the rounds before them.
TEST(CloseQuarters, OnNormal16sStalkersAndBurstersComeBetweenDrones) {
    constexpr int LEAST_BETWEEN = 2;
    const std::vector<std::string> rounds = OneByOne(Rounds("1-6"));
    EXPECT_EQ(std::ranges::count(rounds, "DRONE"), 13);
    EXPECT_EQ(std::ranges::count(rounds, "STALKER"), 6);
    EXPECT_EQ(std::ranges::count(rounds, "BANELING"), 2);
    EXPECT_GE(FewestBetween(rounds, "STALKER", true), LEAST_BETWEEN);
    EXPECT_GE(FewestBetween(rounds, "BANELING", true), LEAST_BETWEEN);
    for (size_t i = 0; i < rounds.size(); ++i) {
        const std::string& next = rounds[(i + 1) % rounds.size()];
        if (rounds[i] != "DRONE") {
            EXPECT_EQ(next, "DRONE") << "after " << rounds[i] << " at " << i;
        }
    }
    EXPECT_EQ(rounds.front(), "DRONE");

    EXPECT_EQ(HeroicRounds("1-6"), (std::vector<std::string>{
                                       "2,DRONE,5,STALKER,3,NA,0,POINT",
                                       "3,SCORPION,2,BANELING,2,NA,0,POINT",
                                       "3,DRONE,7,NA,0,NA,0,GROUND",
                                       "10,TANK,1,STALKER,3,NA,0,POINT",
                                       "8,TANK,1,BANELING,3,NA,0,POINT",
                                   }));
}

// On the way to the first boss's lair on normal no more than two stand at a time, each sent two seconds or more after
// the last, and no trigger of the way changes that: one at a time, the next a second or more after the last was shot
// down and every other round from the mine's doors, forty to seventy metres off, a new player stood with nothing
// near him for nearly half of the way; two sent close together, one who turns late and walks on past the first met
// the second at his side or back while he fought the first. All its rounds come up ahead of him: its first two Drones
// from the mine's doors up the way he faces as it opens, whichever way he looks about him meanwhile, the rest from the
// ground before him. Heroic opens with three at a time and has its crowd of six by the way's end.
TEST(CloseQuarters, OnNormalTheWayTo16sLairSendsTwoApart) {
    constexpr int MISSION = 161;
    constexpr int INTERVAL = 3;
    constexpr float LEAST_INTERVAL = 2;  // seconds
    EXPECT_EQ(LevelParameter("1-6", MOST_ALIVE), 2);
    EXPECT_GE(LevelParameter("1-6", INTERVAL), LEAST_INTERVAL);
    for (int trigger = 0; trigger < 8; ++trigger) {
        EXPECT_FALSE(SetAt(DataFileName::ACTION_LIST, MISSION, trigger, MOST_ALIVE)) << "trigger " << trigger;
        EXPECT_FALSE(SetAt(DataFileName::ACTION_LIST, MISSION, trigger, INTERVAL)) << "trigger " << trigger;
    }
    constexpr int FROM_THE_DOORS = 2;
    ExpectRoundsApartFromTheGround("1-6", LEAST_INTERVAL, FROM_THE_DOORS);
    const GameDataTable& heroic = GetSheet(DataFileName::ENEMY_SPAWN_HARD, "SpawnParas");
    std::optional<int> heroicMost;
    for (int row = 0; row < heroic.Count(); ++row) {
        if (heroic.GetString(row, 0) == "1-6") heroicMost = heroic.GetInt(row, MOST_ALIVE);
    }
    EXPECT_EQ(heroicMost, 3);
    std::optional<float> heroicLast;
    for (int trigger = 0; trigger < 8; ++trigger) {
        if (const auto set = SetAt(DataFileName::ACTION_LIST_HEROIC, MISSION, trigger, MOST_ALIVE)) heroicLast = set;
    }
    EXPECT_EQ(heroicLast, 6);
}

// 4-3's Stalker waves, at the first spire and the last, come one at a time on normal, so that he meets each in his
// firing view and not a second one at his side while he shoots the first. The trigger after the first wave gives the
// level its two at a time again. Heroic keeps its crowd.
TEST(CloseQuarters, OnNormal43sStalkerWavesComeOneAtATime) {
    constexpr int MISSION = 431;
    for (const int trigger : {1, 7}) {
        SCOPED_TRACE("trigger " + std::to_string(trigger));
        EXPECT_EQ(SetAt(DataFileName::ACTION_LIST, MISSION, trigger, MOST_ALIVE), 1);
        EXPECT_FALSE(SetAt(DataFileName::ACTION_LIST_HEROIC, MISSION, trigger, MOST_ALIVE));
    }
    const std::optional<float> opening = SetAt(DataFileName::ACTION_LIST, MISSION, 0, MOST_ALIVE);
    ASSERT_TRUE(opening);
    EXPECT_GT(*opening, 1);
    EXPECT_EQ(SetAt(DataFileName::ACTION_LIST, MISSION, 2, MOST_ALIVE), opening);
}

}  // namespace
}  // namespace zy

namespace zy {
namespace {

// The delay of a mission's action of a kind at a trigger.
std::optional<float> DelayOf(const char* file, int mission, int trigger, const char* kind, int action) {
    for (const SheetRow& row : SheetRow::All(GetSheet(file, DataSheetName::ACTION_OVERALL), mission)) {
        if (row.Int(1) == trigger && row.Text(5) == kind && row.Int(3) == action) return row.Float(4);
    }
    return std::nullopt;
}

// 1-1 on normal, the first level a new player meets. The first Drone, the one the radio tells him to put the crosshair
// on, and the one after it walk out, one at a time, at the level's first two doors, which stand ahead on his way to the
// next ring, and not on the ground before the face he had while he read the radio, which is at his side once he turns
// to go on, nor ahead of where he walks, which is behind one who backs off as he fires; the wave is there before the
// spawner is let go, so that no Drone of the level's own rounds comes first. Past the broken gate they come
// one at a time, as before it, up to the huts and on past them, and two at a time only in the last stretch. Heroic
// keeps its own.
TEST(CloseQuarters, OnNormal11sFirstDiggerWalksOutAheadAndTheGateSendsOneAtATime) {
    constexpr int MISSION = 111;
    constexpr int ARCH = 3, GATE = 6, HUTS = 7;
    const std::vector<SheetRow> first = SheetRow::All(GetSheet(DataFileName::ACTION_LIST, "ACT_SPAWN"), 1101);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(Cells(first[0]), "1101,0.5,DRONE,1,NA,0,NA,0,POINT,0");
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(Cells(first[1]), "1101,3,DRONE,1,NA,0,NA,0,POINT,0");
    const std::optional<float> wave = DelayOf(DataFileName::ACTION_LIST, MISSION, ARCH, "ACT_SPAWN", 1101);
    const std::optional<float> letGo = DelayOf(DataFileName::ACTION_LIST, MISSION, ARCH, "ACT_SPAWN_PARAM", 1102);
    ASSERT_TRUE(wave && letGo);
    EXPECT_LT(*wave, *letGo);
    EXPECT_EQ(SetAt(DataFileName::ACTION_LIST, MISSION, ARCH, MOST_ALIVE), 1);

    EXPECT_EQ(SetAt(DataFileName::ACTION_LIST, MISSION, GATE, MOST_ALIVE), 1);
    // One at a time from the huts too: sent two at a time there, the second bit a new player at his side while he
    // fought the first. They stop a while before the look at the relay and come one at a time again once it is over,
    // the next a second after the last falls: two at a time there, a new player who stands looking a while between
    // a couple of seconds' play had both at his feet through each look.
    constexpr int ONE_AT_A_TIME = 1103, TO_THE_RELAY = 1105, NONE = 1101, RELAY = 8;
    constexpr int INTERVAL = 3;
    const GameDataTable& params = GetSheet(DataFileName::ACTION_LIST, "ACT_SPAWN_PARAM");
    ASSERT_TRUE(SheetRow::First(params, ONE_AT_A_TIME) && SheetRow::First(params, TO_THE_RELAY) &&
                SheetRow::First(params, NONE));
    EXPECT_EQ(SheetRow::First(params, ONE_AT_A_TIME)->Float(MOST_ALIVE), 1);
    EXPECT_EQ(SheetRow::First(params, TO_THE_RELAY)->Float(MOST_ALIVE), 1);
    EXPECT_EQ(SheetRow::First(params, NONE)->Float(MOST_ALIVE), 0);
    EXPECT_EQ(DelayOf(DataFileName::ACTION_LIST, MISSION, HUTS, "ACT_SPAWN_PARAM", ONE_AT_A_TIME), 0);
    EXPECT_FALSE(DelayOf(DataFileName::ACTION_LIST, MISSION, HUTS, "ACT_SPAWN_PARAM", TO_THE_RELAY));
    EXPECT_GT(DelayOf(DataFileName::ACTION_LIST, MISSION, HUTS, "ACT_SPAWN_PARAM", NONE).value_or(0), 0);
    EXPECT_EQ(SetAt(DataFileName::ACTION_LIST, MISSION, RELAY, MOST_ALIVE), 1);
    EXPECT_EQ(SetAt(DataFileName::ACTION_LIST, MISSION, RELAY, INTERVAL), 1);
    // From the fifth beacon up to the shut gate they come up nearer ahead than the level's rounds, short of the gate,
    // and as far ahead as those once it is down.
    constexpr int FIFTH = 5;
    EXPECT_LE(SetAt(DataFileName::ACTION_LIST, MISSION, FIFTH, AHEAD_MOVING).value_or(99), 12);
    EXPECT_EQ(SetAt(DataFileName::ACTION_LIST, MISSION, GATE, AHEAD_MOVING), LevelParameter("1-1", AHEAD_MOVING));
    EXPECT_FALSE(SetAt(DataFileName::ACTION_LIST_HEROIC, MISSION, FIFTH, AHEAD_MOVING));

    std::vector<std::string> heroic;
    for (const SheetRow& row : SheetRow::All(GetSheet(DataFileName::ACTION_LIST_HEROIC, "ACT_SPAWN"), 1101))
        heroic.push_back(Cells(row));
    EXPECT_EQ(heroic, std::vector<std::string>{"1101,0,DRONE,3,NA,0,NA,0,GROUND,0"});
    EXPECT_EQ(DelayOf(DataFileName::ACTION_LIST_HEROIC, MISSION, ARCH, "ACT_SPAWN", 1101), 4);
    EXPECT_EQ(DelayOf(DataFileName::ACTION_LIST_HEROIC, MISSION, ARCH, "ACT_SPAWN_PARAM", 1102), 3);
    EXPECT_EQ(SetAt(DataFileName::ACTION_LIST_HEROIC, MISSION, GATE, MOST_ALIVE), 5);
    EXPECT_FALSE(SetAt(DataFileName::ACTION_LIST_HEROIC, MISSION, HUTS, MOST_ALIVE));
}

}  // namespace
}  // namespace zy
