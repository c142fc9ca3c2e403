// On normal, the levels of the Crucible and the Crown send their fast biters at the soldier from ahead of his way, and
// a few at a time: what bites him at his feet, his side or his back is out of the narrow picture he fires in. These
// are the levels' own rounds, as the game reads them; heroic keeps its own sheets.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/frame/data_names.h"
#include "game/frame/game_data_manager.h"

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

}  // namespace
}  // namespace zy
