/*
 * Tests that tables and texts yield something usable whatever is asked of them: a bad cell or
 * missing sheet is logged and read as a default, an unknown language becomes English and an
 * unknown key stands for itself. The table test registers its own small sheet and reads it through
 * GetSheet. The localization tests share one LocalizationManager, and two of them go through its
 * real strings to keep the translations consistent.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/localization_manager.h"
#include "support/errors.h"

namespace zy {
namespace {

TEST(GameDataTable, BadCellsAreLoggedAndReadAsDefaults) {
    // The first line names the columns and is not a row, so row 0 has the id 7 and row 1 the id
    // 40000. The quotes keep the comma of "a, b" inside its cell.
    GameDataManager::GetInstance().SetGameDataTable("Probe", "Sheet",
                                                    "# id, rate, on, text\n7, 0.5, TRUE, \"a, b\"\n40000, x, maybe,\n");
    const GameDataTable& sheet = GetSheet("Probe", "Sheet");
    ASSERT_EQ(sheet.Count(), 2);
    EXPECT_EQ(sheet.GetInt(0, 0), 7);
    EXPECT_EQ(sheet.GetFloat(0, 1), 0.5f);
    EXPECT_TRUE(sheet.GetBoolean(0, 2));
    EXPECT_EQ(sheet.GetString(0, 3), "a, b");
    EXPECT_EQ(sheet.FindRow(40000), 1);
    EXPECT_EQ(sheet.FindRow(8), -1);

    CaughtErrors errors;
    EXPECT_EQ(sheet.GetInt(1, 3), 0);
    // 40000 is more than a short can hold (32767), so it reads as 0 and does not wrap round to
    // -25536.
    EXPECT_EQ(sheet.GetShort(1, 0), 0);
    EXPECT_EQ(sheet.GetFloat(1, 1), 0);
    EXPECT_FALSE(sheet.GetBoolean(1, 2));
    EXPECT_EQ(sheet.GetString(2, 0), "");
    EXPECT_EQ(sheet.GetInt(0, -1), 0);
    EXPECT_EQ(GetSheet("Probe", "Other").Count(), 0);
    // One line for each of the seven reads since `errors` was made, the missing sheet included.
    EXPECT_EQ(errors.Lines().size(), 7u);
    EXPECT_TRUE(errors.Has("invalid int data: TableName = Probe_Sheet"));
    EXPECT_TRUE(errors.Has("invalid data name! fileName = Probe, sheetName = Other"));
}

TEST(Localization, FollowsTheLanguageAndFallsBackToTheKey) {
    LocalizationManager& texts = LocalizationManager::GetInstance();
    EXPECT_EQ(Localize("SNS_Post3"), "Posting...");
    texts.SetCurrentLanguage(EUserLanguage::RUSSIAN);
    EXPECT_EQ(Localize("SNS_Post3"), "Публикация...");
    texts.SetCurrentLanguage(static_cast<EUserLanguage>(77));  // from a damaged save
    EXPECT_EQ(texts.currentLanguage(), EUserLanguage::ENGLISH);
    EXPECT_EQ(Localize("LOC_NO_SUCH_TEXT"), "LOC_NO_SUCH_TEXT");
}

TEST(Localization, PlaceholdersInAValueStayAsTheyAre) {
    const LocalizationManager& texts = LocalizationManager::GetInstance();
    // The marks are replaced in the pattern alone. A value that itself contains @_STR1 or @[n] is
    // put in as it is, and is not searched again.
    EXPECT_EQ(texts.GetString("@_STR0: @_NUM0/@_NUM1@[n]@_STR1", 3, 5, 0, "@_STR1@[n]", "x"), "@_STR1@[n]: 3/5\nx");
}

TEST(Localization, DeviceCodes) {
    // A region is ignored where it makes no difference, as in fr-CA, but it tells the two kinds of
    // Chinese apart, as does the script in zh-Hans. A language without texts gets English.
    const std::pair<const char*, EUserLanguage> cases[] = {
        {"fr-CA", EUserLanguage::FRENCH},
        {"zh-TW", EUserLanguage::CHINESE_TRADITIONAL},
        {"zh-Hans-CN", EUserLanguage::CHINESE_SIMPLIFIED},
        {"ru", EUserLanguage::RUSSIAN},
        {"pt", EUserLanguage::ENGLISH},
        {"", EUserLanguage::ENGLISH},
    };
    for (const auto& [code, language] : cases) EXPECT_EQ(LocalizationManager::LanguageOfCode(code), language) << code;
}

TEST(Localization, EveryTextHasNineLanguagesWithTheSamePlaceholders) {
    for (const auto& [key, translations] : LocalizationManager::GetInstance().GetAllStrings()) {
        for (const std::string& text : translations) {
            EXPECT_FALSE(text.empty()) << key;
            for (const char* mark :
                 {"@_NUM0", "@_NUM1", "@_NUM2", "@_STR0", "@_STR1", "@_STR2", "@_STR3", "@_PLAYER0", "@_PLAYER1"}) {
                // Every translation is held against the first one of its key, so a mark lost or
                // added in a single language shows up.
                EXPECT_EQ(HasText(text, mark), HasText(translations.front(), mark)) << key << ": " << text;
            }
        }
    }
}

// The radio names the first enemy by the name that the result page counts it under, in every language: it called them
// Hive spiders, and after the battle a new player found "Drone" counted and no spider.
TEST(Localization, TheRadioNamesTheFirstEnemyAsTheResultPageDoes) {
    const auto& texts = LocalizationManager::GetInstance().GetAllStrings();
    const auto& radio = texts.at("LOC_RADIO_1_1_2");
    const auto& name = texts.at("LOC_ENEMY_DRONE");
    // Both lists are in the same order of languages, so one index pairs a radio line with the name
    // in its language.
    for (size_t language = 0; language < radio.size(); ++language) {
        EXPECT_TRUE(HasText(radio[language], name[language])) << name[language] << " in " << radio[language];
    }
}

}  // namespace
}  // namespace zy
