#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/frame/data_names.h"
#include "game/frame/game_data_manager.h"
#include "game/missions/item_script.h"
#include "game/missions/sheet_row.h"
#include "support/battle.h"

namespace zy {
namespace {

constexpr int MEDKIT = 1;  // the pickup number of a medkit

// The first medkit on the ice of the Frost Stone's arena, once one has come: how far from its middle, and from him.
struct FirstMedkit {
    float fromTheMiddle = INFINITE;
    float fromHim = INFINITE;
};

FirstMedkit FirstMedkitOnTheIce(EDifficultMode difficulty) {
    Battle battle({.scene = "Campaign03_boss", .prepare = [&](UserState& profile) {
                       profile.SetSelectedStageIndex(2);
                       profile.SetSelectedSubStageIndex(7);
                       profile.SetSelectedDifficultMode(difficulty);
                   }});
    battle.Soldier().ToggleInvincible();  // the boss is there too
    FirstMedkit first;
    EXPECT_TRUE(battle.StepUntil(
        [&] {
            for (const Ref<ItemScript>& item : battle.World().GetItemList()) {
                if (item->itemType != LootType::PICKUP) continue;
                const Vector3 at = item->Owner().Position().WithY(0);
                first.fromTheMiddle = std::min(first.fromTheMiddle, at.Length());
                first.fromHim = std::min(first.fromHim, Distance(at, battle.Soldier().GetPosition().WithY(0)));
            }
            return first.fromTheMiddle < INFINITE;
        },
        30));
    return first;
}

// A soldier who aims by hand fights the Frost Stone in the middle of its arena. On normal its medkits come there too,
// within his reach. On heroic the scene's lie at the rim, but the fight's own fall a step from him, where he stands:
// with none, a person's pace fell to it within a minute of its coming.
TEST(Supplies, TheFrostStonesMedkitsComeWithinHisReach) {
    EXPECT_LT(FirstMedkitOnTheIce(EDifficultMode::NORMAL).fromTheMiddle, 16);
    EXPECT_LT(FirstMedkitOnTheIce(EDifficultMode::HEROIC).fromHim, 2);
}

// In the first 45 seconds of the Slasher's fight: how near the soldier any medkit of the pit came, and how many came
// within a few metres of his feet. He does not move by himself, the Slasher pushes him about, and he cannot be hurt.
struct PitMedkits {
    float nearest = INFINITE;
    int atHisFeet = 0;
};

PitMedkits MedkitsInTheSlashersPit(EDifficultMode difficulty) {
    Battle battle({.scene = "Campaign01_boss", .prepare = [&](UserState& profile) {
                       profile.SetSelectedStageIndex(0);
                       profile.SetSelectedSubStageIndex(7);
                       profile.SetSelectedDifficultMode(difficulty);
                   }});
    LocalPlayer& soldier = battle.Soldier();
    soldier.ToggleInvincible();
    PitMedkits seen;
    std::vector<const ItemScript*> counted;
    (void)battle.StepUntil(
        [&] {
            for (const Ref<ItemScript>& item : battle.World().GetItemList()) {
                if (item->itemType != LootType::PICKUP) continue;
                const float distance = Distance(item->Owner().Position().WithY(0), soldier.GetPosition().WithY(0));
                seen.nearest = std::min(seen.nearest, distance);
                if (distance < 3 && std::ranges::find(counted, &*item) == counted.end()) counted.push_back(&*item);
            }
            return false;
        },
        45);
    seen.atHisFeet = static_cast<int>(counted.size());
    return seen;
}

// A new player who stops to look about cannot outlast the Slasher on the medkits at the pit's rim. On normal more
// come, nearer where he fights, and two fall at his feet within the first 45 seconds. On heroic, where a person's
// pace fell with the beast's health half left on the rim's alone, they fall there too, but fewer.
TEST(Supplies, TheSlashersPitGivesMedkitsNearTheSoldierFewerOnHeroic) {
    const PitMedkits normal = MedkitsInTheSlashersPit(EDifficultMode::NORMAL);
    EXPECT_LT(normal.nearest, 12);
    EXPECT_GE(normal.atHisFeet, 2);
    const PitMedkits heroic = MedkitsInTheSlashersPit(EDifficultMode::HEROIC);
    EXPECT_LT(heroic.nearest, 12);
    EXPECT_GE(heroic.atHisFeet, 1);
    EXPECT_LT(heroic.atHisFeet, normal.atHisFeet);
}

// The seconds into a boss's fight at which a medkit fell at the soldier's feet, or within WITHIN metres of him, over
// its first SECONDS. He cannot be hurt and does not move by himself, so he picks none up unless the boss knocks him
// onto one.
std::vector<float> MedkitsAtHisFeet(const char* scene, int stage, EDifficultMode difficulty, float seconds,
                                    float within = 4) {
    Battle battle({.scene = scene, .prepare = [&](UserState& profile) {
                       profile.SetSelectedStageIndex(stage);
                       profile.SetSelectedSubStageIndex(7);
                       profile.SetSelectedDifficultMode(difficulty);
                   }});
    LocalPlayer& soldier = battle.Soldier();
    soldier.ToggleInvincible();
    const float start = Time::Now();
    std::vector<float> fell;
    std::vector<const ItemScript*> lying;  // a taken item goes back to its pool, to be dropped again
    (void)battle.StepUntil(
        [&] {
            std::vector<const ItemScript*> now;
            for (const Ref<ItemScript>& item : battle.World().GetItemList()) {
                if (item->itemType != LootType::PICKUP || item->Param1 != MEDKIT) continue;
                now.push_back(&*item);
                if (std::ranges::find(lying, &*item) != lying.end()) continue;
                if (Distance(item->Owner().Position().WithY(0), soldier.GetPosition().WithY(0)) < within)
                    fell.push_back(Time::Now() - start);
            }
            lying = std::move(now);
            return false;
        },
        seconds);
    return fell;
}

// The longest time between FROM and TO seconds into the fight in which no medkit fell.
float LongestWait(const std::vector<float>& fell, float from, float to) {
    float longest = 0, last = from;
    for (const float at : fell) {
        if (at <= from || at >= to) continue;
        longest = std::max(longest, at - std::exchange(last, at));
    }
    return std::max(longest, to - last);
}

// A new player who stops to look about takes two to five minutes over a boss of the later stages, and most often falls
// in its last quarter; the Slasher, stage 1's, takes him near two minutes, and in the Trooper suit alone he falls to it
// in its first quarter as often as later, while a new player by hand, who holds it on his crosshair only now and then,
// is at it for four minutes and more, and one who plays a couple of seconds and then stands a while, looking, for six
// to eight in the Trooper suit. On normal a medkit falls at his feet all through such a fight (after the first
// minute where the opening was as it was); heroic keeps its own supplies.
TEST(Supplies, OnNormalMedkitsFallAtHisFeetAllThroughASlowFightWithEachBoss) {
    struct Lair {
        const char* boss;
        const char* scene;
        int stage;
        float opening;  // seconds: from here on
        float fight;    // seconds: as long as a slow player's fight lasts
        float longest;  // seconds he may wait for the next medkit
    };
    const Lair lairs[] = {
        {"Dead Eye", "Campaign02_boss", 1, 60, 180, 31},    {"Frost Stone", "Campaign03_boss", 2, 60, 260, 19},
        {"Verezarozi", "Campaign04_boss", 3, 60, 240, 16},  {"Crimson Queen", "Campaign05_boss", 4, 60, 290, 13},
        {"Slasher", "Campaign01_boss", 0, 0, 540, 9},
    };
    for (const Lair& lair : lairs) {
        const std::vector<float> normal = MedkitsAtHisFeet(lair.scene, lair.stage, EDifficultMode::NORMAL, lair.fight);
        // The fight's clock runs by steps, so a medkit due on the second may be seen a hair after it.
        EXPECT_LE(LongestWait(normal, lair.opening, lair.fight), lair.longest + 0.01f)
            << lair.boss << ": " << testing::PrintToString(normal);
        const std::vector<float> heroic = MedkitsAtHisFeet(lair.scene, lair.stage, EDifficultMode::HEROIC, lair.fight);
        EXPECT_LT(heroic.size(), normal.size()) << lair.boss;
    }
}

// The way to a boss hands the soldier over as he is, and one who comes out of it worn down met the boss with no
// warning. On normal a medkit falls within the fight's first two seconds, in every lair; heroic's lairs give none so
// soon, but Verezarozi's, whose one medkit at the start is heroic's own. In the Slasher's pit it stands some seven
// metres ahead at his right, where the picture shows it and he takes it if he needs it: at his feet it was taken at
// once, at full health as often as not, and none comes there.
TEST(Supplies, OnNormalAMedkitComesAsEachBossFightBegins) {
    struct Lair {
        const char* boss;
        const char* scene;
        int stage;
        bool heroicToo;
        bool ahead;
    };
    const Lair lairs[] = {
        {"Slasher", "Campaign01_boss", 0, false, true},        {"Dead Eye", "Campaign02_boss", 1, false, false},
        {"Frost Stone", "Campaign03_boss", 2, false, false},   {"Verezarozi", "Campaign04_boss", 3, true, false},
        {"Crimson Queen", "Campaign05_boss", 4, false, false},
    };
    constexpr float SOON = 2;  // seconds
    constexpr float AHEAD = 8;  // metres
    for (const Lair& lair : lairs) {
        const std::vector<float> normal =
            MedkitsAtHisFeet(lair.scene, lair.stage, EDifficultMode::NORMAL, SOON + 0.5f, lair.ahead ? AHEAD : 4);
        if (lair.ahead) {
            const std::vector<float> atFeet =
                MedkitsAtHisFeet(lair.scene, lair.stage, EDifficultMode::NORMAL, SOON + 0.5f);
            EXPECT_TRUE(atFeet.empty()) << lair.boss << ": " << testing::PrintToString(atFeet);
        }
        EXPECT_TRUE(!normal.empty() && normal.front() <= SOON) << lair.boss << ": " << testing::PrintToString(normal);
        const std::vector<float> heroic = MedkitsAtHisFeet(lair.scene, lair.stage, EDifficultMode::HEROIC, SOON + 0.5f);
        EXPECT_EQ(!heroic.empty() && heroic.front() <= SOON, lair.heroicToo)
            << lair.boss << " on heroic: " << testing::PrintToString(heroic);
    }
}

// The kills at which a way to a lair's actions drop a medkit, then the way's last kill: trigger k goes off with the
// first kill past k eighths of the way's kills.
std::vector<int> MedkitKills(EDifficultMode difficulty, int mission) {
    const bool heroic = difficulty == EDifficultMode::HEROIC;
    const std::optional<SheetRow> way = SheetRow::First(
        GetSheet(heroic ? DataFileName::MISSION_LIST_HEROIC : DataFileName::MISSION_LIST, "PRE_BOSS"), mission);
    const int kills = way ? way->Int(1) : 0;
    std::vector<int> at;
    const char* actions = heroic ? DataFileName::ACTION_LIST_HEROIC : DataFileName::ACTION_LIST;
    for (const SheetRow& row : SheetRow::All(GetSheet(actions, DataSheetName::ACTION_OVERALL), mission)) {
        if (row.Text(5) == "ACT_PICKUP") at.push_back(row.Int(1) * kills / 8 + 1);
    }
    std::ranges::sort(at);
    at.push_back(kills);
    return at;
}

// A new player who stops to look about lost near half of his suit on the way to the Slasher before its first medkit,
// and some fell at the twentieth kill, just short of the first one's. On normal a medkit falls by every eleventh
// kill of the way; on heroic at each eighth of its forty but the first and the last, where with its one, by the gate
// at the thirty-first, a new player's hand fell at twelve to twenty-two kills.
TEST(Supplies, OnNormalTheWayToTheSlasherGivesAMedkitByEveryEleventhKill) {
    constexpr int MISSION = 161;
    constexpr int LONGEST = 11;  // kills
    const auto longest = [](const std::vector<int>& at) {
        int most = 0, last = 0;
        for (const int kill : at) most = std::max(most, kill - std::exchange(last, kill));
        return most;
    };
    const std::vector<int> normal = MedkitKills(EDifficultMode::NORMAL, MISSION);
    EXPECT_LE(longest(normal), LONGEST) << testing::PrintToString(normal);
    EXPECT_EQ(MedkitKills(EDifficultMode::HEROIC, MISSION), (std::vector<int>{6, 11, 16, 21, 26, 31, 36, 40}));
}

// The medkits that a mission's actions drop where the soldier stands: each one's trigger, and how far from his feet.
std::vector<std::pair<int, float>> MedkitsDroppedByHim(const char* actions, int mission) {
    std::vector<std::pair<int, float>> dropped;
    for (const SheetRow& row : SheetRow::All(GetSheet(actions, DataSheetName::ACTION_OVERALL), mission)) {
        if (row.Text(5) != "ACT_PICKUP") continue;
        const std::optional<SheetRow> pickup = SheetRow::First(GetSheet(actions, "ACT_PICKUP"), row.Int(3));
        if (pickup && pickup->Text(1) == "PICKUP" && pickup->Int(2) == 0 && pickup->Int(4) == MEDKIT)
            dropped.emplace_back(row.Int(1), pickup->Float(3));
    }
    std::ranges::sort(dropped);
    return dropped;
}

// A new player who stops to look about came to 1-4's first step with a third to two thirds of his suit, and by hand he
// never saw the medkit that fell three metres off: behind him, before him hidden by his own body, or at the edge of the
// picture, and nowhere in the narrow view that he fires in; on 1-3 he fell with two a step to his right. On normal the
// streets drop one at his feet at each of their four steps, where he walks over it at once, the relay yard one in its
// last half minute, and the way to the Slasher's lair one at each eighth of its kills but the last (with four, one who
// played a couple of seconds and then stood looking a while fell at the gate); so do the canyon at the wreck, the
// seventh ring and the relay, and the crawler's road as it turns for the pad, where by hand he left them lying at his
// side or back. Heroic keeps its own, a few steps off, but for 1-4's two, which fall at his feet as its
// second and third steps begin, and the way to the Slasher's lair, which drops one at his feet at each of its steps
// but the first.
TEST(Supplies, OnNormalStageOneDropsMedkitsAtHisFeet) {
    using Drops = std::vector<std::pair<int, float>>;
    EXPECT_EQ(MedkitsDroppedByHim(DataFileName::ACTION_LIST, 111), (Drops{{5, 0}, {7, 0}, {8, 0}}));
    EXPECT_EQ(MedkitsDroppedByHim(DataFileName::ACTION_LIST_HEROIC, 111), (Drops{{8, 3}}));
    EXPECT_EQ(MedkitsDroppedByHim(DataFileName::ACTION_LIST, 151), (Drops{{1, 0}, {3, 0}, {4, 0}}));
    EXPECT_EQ(MedkitsDroppedByHim(DataFileName::ACTION_LIST_HEROIC, 151), (Drops{{4, 3}}));
    EXPECT_EQ(MedkitsDroppedByHim(DataFileName::ACTION_LIST, 141), (Drops{{1, 0}, {2, 0}, {3, 0}, {4, 0}}));
    EXPECT_EQ(MedkitsDroppedByHim(DataFileName::ACTION_LIST_HEROIC, 141), (Drops{{2, 0}, {3, 0}}));
    EXPECT_EQ(MedkitsDroppedByHim(DataFileName::ACTION_LIST, 131), (Drops{{6, 0}}));
    EXPECT_EQ(MedkitsDroppedByHim(DataFileName::ACTION_LIST_HEROIC, 131), Drops{});
    EXPECT_EQ(MedkitsDroppedByHim(DataFileName::ACTION_LIST, 161),
              (Drops{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}));
    EXPECT_EQ(MedkitsDroppedByHim(DataFileName::ACTION_LIST_HEROIC, 161),
              (Drops{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}));
}

// Where normal was eased for a new player, heroic keeps what it had: fewer medkits on the way and in the bosses'
// fights, and six minutes where normal gives more. The heroic sheets take normal's rows for every mission they do not
// list, so an eased normal mission reaches heroic unless heroic lists its own. The way to the Slasher's lair on heroic
// lists its own and drops as many as normal's over its ten more kills: among five and six at a time where two, they
// took a new player's hand with heroic's one medkit at twelve to twenty-two kills.
TEST(Supplies, HeroicKeepsItsSuppliesAndClocksWhereNormalWasEased) {
    const auto medkits = [](const char* file, int mission) {
        int count = 0;
        for (const SheetRow& row : SheetRow::All(GetSheet(file, DataSheetName::ACTION_OVERALL), mission))
            count += row.Text(5) == "ACT_PICKUP";
        return count;
    };
    for (const int mission :
         {111, 131, 141, 151, 171, 211, 271, 311, 341, 361, 371, 431, 441, 461, 471, 511, 531, 561, 571}) {
        EXPECT_LT(medkits(DataFileName::ACTION_LIST_HEROIC, mission), medkits(DataFileName::ACTION_LIST, mission))
            << "mission " << mission;
    }
    const auto minutes = [](const char* file, int mission) {
        const std::optional<SheetRow> row = SheetRow::First(GetSheet(file, DataSheetName::MISSION_OVERALL), mission);
        return row ? row->Int(3) / 60.0f : 0;
    };
    for (const int mission : {111, 141, 221, 331, 431}) {
        EXPECT_EQ(minutes(DataFileName::MISSION_LIST_HEROIC, mission), 6) << "mission " << mission;
        EXPECT_GT(minutes(DataFileName::MISSION_LIST, mission), 6) << "mission " << mission;
    }
}

}  // namespace
}  // namespace zy
