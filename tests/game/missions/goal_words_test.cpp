// What the goals' lines name, against what fights on their levels, and what the lines of the crawler call it.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "base/text.h"
#include "game/frame/data_names.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/localization_manager.h"
#include "game/missions/sheet_row.h"

namespace zy {
namespace {

bool IsLetterByte(const std::string& text, size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    return byte >= 0x80 || std::isalpha(byte);
}

// Whether the name stands in the line as a word of its own, in any case and with an "s" after it too. A name in
// Chinese, Japanese or Korean signs counts wherever it stands, as those write no spaces between words.
bool NamesAsAWord(const std::string& line, const std::string& name) {
    if (name.empty()) return false;
    const std::string text = ToLower(line), word = ToLower(name);
    const bool signs = static_cast<unsigned char>(word[0]) >= 0xE3;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        if (signs) return true;
        size_t end = at + word.size();
        if (end < text.size() && text[end] == 's') ++end;
        const bool starts = at == 0 || !IsLetterByte(text, at - 1) || (at >= 3 && text.compare(at - 3, 3, "’") == 0);
        if (starts && (end >= text.size() || !IsLetterByte(text, end))) return true;
    }
    return false;
}

// The kinds of enemy that a level of that difficulty sends: its own rounds and its missions' waves.
std::set<std::string> KindsSentBy(int stage, int subStage, bool heroic) {
    std::set<std::string> kinds;
    const auto add = [&](const std::string& kind) {
        if (!kind.empty() && kind != "NA") kinds.insert(kind);
    };
    const GameDataTable* rounds = GameDataManager::GetInstance().FindGameDataTable(
        heroic ? DataFileName::ENEMY_SPAWN_HARD : DataFileName::ENEMY_SPAWN, fmt::format("{}-{}", stage, subStage));
    for (int row = 0; rounds && row < rounds->Count(); ++row) {
        for (const int column : {1, 3, 5}) add(rounds->GetString(row, column));
    }
    const char* actions = heroic ? DataFileName::ACTION_LIST_HEROIC : DataFileName::ACTION_LIST;
    for (int slot = 1; slot <= 5; ++slot) {
        const int mission = stage * 100 + subStage * 10 + slot;
        for (const SheetRow& action : SheetRow::All(GetSheet(actions, DataSheetName::ACTION_OVERALL), mission)) {
            if (action.Text(5) != "ACT_SPAWN") continue;
            for (const SheetRow& wave : SheetRow::All(GetSheet(actions, "ACT_SPAWN"), action.Int(3))) {
                for (const int column : {2, 4, 6}) add(wave.Text(column));
            }
        }
    }
    return kinds;
}

// Each goal row of both difficulties' lists, with its list and whether it is heroic's.
template <typename Visit>
void ForEachGoal(Visit&& visit) {
    for (const bool heroic : {false, true}) {
        const GameDataTable& goals = GetSheet(heroic ? DataFileName::MISSION_LIST_HEROIC : DataFileName::MISSION_LIST,
                                              DataSheetName::MISSION_OVERALL);
        for (int row = 0; row < goals.Count(); ++row) visit(goals, row, heroic);
    }
}

// A goal's line is what he looks for: on 5-5 "Escort the tank" stood over the way to the maw while an enemy Tank came
// up there, and the beast's English name is the word for his vehicle, as it was on 3-5 and 4-5, where Tanks fight too.
// Only a goal to kill a kind may name it; every other names the thing it is about by a word that no enemy of its level
// answers to, in each of the nine languages.
TEST(GoalWords, NoGoalButAKillNamesAKindOfEnemyThatFightsOnItsLevel) {
    const auto& texts = LocalizationManager::GetInstance().GetAllStrings();
    int lines = 0;
    ForEachGoal([&](const GameDataTable& goals, int row, bool heroic) {
        const int id = goals.GetInt(row, 0);
        const std::string& type = goals.GetString(row, 1);
        if (type == "EMPTY" || HasText(type, "KILL")) return;
        const std::string& key = goals.GetString(row, 4);
        ASSERT_TRUE(texts.contains(key)) << id << " has no text " << key;
        ++lines;
        for (const std::string& kind : KindsSentBy(id / 100, id / 10 % 10, heroic)) {
            const auto name = texts.find("LOC_ENEMY_" + kind);
            ASSERT_NE(name, texts.end()) << kind << " has no name";
            for (int language = 0; language < LocalizationManager::LANGUAGE_COUNT; ++language) {
                EXPECT_FALSE(NamesAsAWord(texts.at(key)[language], name->second[language]))
                    << id << (heroic ? " heroic" : "") << ": " << texts.at(key)[language] << " names the "
                    << name->second[language] << " that fights there, in language " << language;
            }
        }
    });
    EXPECT_GE(lines, 180);
    // The check finds a name as a word, in any case, and in signs wherever it stands; not inside another word.
    EXPECT_TRUE(NamesAsAWord("Escort the tank", "Tank"));
    EXPECT_TRUE(NamesAsAWord("Tank, then the gate", "Tank"));
    EXPECT_TRUE(NamesAsAWord("护送重甲虫", "重甲虫"));
    EXPECT_FALSE(NamesAsAWord("Escort the tanker", "Tank"));
    EXPECT_TRUE(NamesAsAWord("Keep the Stalkers off", "Stalker"));
    EXPECT_FALSE(NamesAsAWord("Past the stalkery", "Stalker"));
    EXPECT_FALSE(NamesAsAWord("Escort the warhead", "Tank"));
}

// The crawler that he escorts on 1-5, 3-5, 4-5 and 5-5, and that 3-4 clears the ice for, goes by one word in each
// language in every line that speaks of it: 4-5's briefing and radio called it a tank under a goal that said crawler,
// where enemy Tanks fight beside it, and in Korean one line called it by the beast's own name.
TEST(GoalWords, EveryLineOfTheCrawlerCallsItTheCrawlerAndNeverTheBeast) {
    const auto& texts = LocalizationManager::GetInstance().GetAllStrings();
    const std::array lines = {"LOC_BRIEFING_1_5", "LOC_MISSION_151",  "LOC_RADIO_1_5_1",  "LOC_STORY_3_3_B",
                              "LOC_BRIEFING_3_4", "LOC_RADIO_3_4_4",  "LOC_STORY_3_4_B",  "LOC_BRIEFING_3_5",
                              "LOC_RADIO_3_5_1",  "LOC_BRIEFING_4_5", "LOC_RADIO_4_5_1",  "LOC_GOAL_ESCORT_CRAWLER",
                              "LOC_RADIO_5_5_1"};
    // In the languages' order: English, Chinese, French, German, Spanish, Chinese, Korean, Japanese, Russian; a line
    // may begin with it.
    const std::array<std::array<std::string, 2>, LocalizationManager::LANGUAGE_COUNT> word = {{
        {"crawler", "Crawler"}, {"履带车", "履带车"}, {"blindé", "Blindé"}, {"Raupe", "Raupe"}, {"blindado", "Blindado"},
        {"履帶車", "履帶車"}, {"장갑차", "장갑차"}, {"装甲車", "装甲車"}, {"вездеход", "Вездеход"},
    }};
    const auto& beast = texts.at("LOC_ENEMY_TANK");
    for (const char* key : lines) {
        ASSERT_TRUE(texts.contains(key)) << key;
        for (int language = 0; language < LocalizationManager::LANGUAGE_COUNT; ++language) {
            const std::string& line = texts.at(key)[language];
            EXPECT_TRUE(HasText(line, word[language][0]) || HasText(line, word[language][1]))
                << key << " in language " << language << ": " << line;
            EXPECT_FALSE(NamesAsAWord(line, beast[language])) << key << " in language " << language << ": " << line;
        }
    }
}

// A radio line that speaks of the beast Tank calls it, in each language, by the name that the roster and the kill
// feed give it, inflected as its sentence asks: on 5-2 and 5-4 six languages called it by the word for the vehicle
// (and in German and French by the English name) while 2-3 and the roster called it Koloss, Colosse, Coloso and so on.
TEST(GoalWords, EveryLineOfTheBeastTankCallsItByItsName) {
    const auto& texts = LocalizationManager::GetInstance().GetAllStrings();
    const auto& beast = texts.at("LOC_ENEMY_TANK");
    int lines = 0;
    for (const auto& [key, line] : texts) {
        if (!key.starts_with("LOC_RADIO_") || !NamesAsAWord(line[0], beast[0])) continue;
        ++lines;
        for (int language = 1; language < LocalizationManager::LANGUAGE_COUNT; ++language) {
            // Its stem: a plural or a case changes the ending of a name written in letters.
            const std::string& name = beast[language];
            const bool signs = static_cast<unsigned char>(name[0]) >= 0xE3;
            const std::string stem = signs ? name : name.substr(0, name.size() - (name.back() & 0x80 ? 2 : 1));
            EXPECT_TRUE(HasText(line[language], stem)) << key << " in language " << language << ": " << line[language];
        }
    }
    EXPECT_GE(lines, 3);
}

// Played by hand on 4-5, "Kill 12 with the Long Sword" sent him to the shop's melee tab for a sword that is not sold
// there: the Long Sword is the carrier that the radio drops. A goal to kill from a vehicle says, in English, that he
// rides one, by the word "vehicle", "turret" or "riding".
TEST(GoalWords, AGoalToKillFromAVehicleSaysThatHeRidesIt) {
    const auto& texts = LocalizationManager::GetInstance().GetAllStrings();
    int lines = 0;
    ForEachGoal([&](const GameDataTable& goals, int row, bool heroic) {
        if (goals.GetString(row, 1) != "VEHICLE_KILL_ENEMY") return;
        const std::string& key = goals.GetString(row, 4);
        ASSERT_TRUE(texts.contains(key)) << key;
        const std::string line = ToLower(texts.at(key)[0]);
        ++lines;
        EXPECT_TRUE(HasText(line, "vehicle") || HasText(line, "turret") || HasText(line, "riding"))
            << goals.GetInt(row, 0) << (heroic ? " heroic" : "") << ": " << texts.at(key)[0];
    });
    EXPECT_GE(lines, 2);
}

}  // namespace
}  // namespace zy
