/*
 * Checks the record that one player keeps in a versus match: how counts of feats turn into a
 * score, what a restart clears, how experience is added and when kills chain into a combo. The
 * first two tests set the play mode in GameApp before they use the record, because the way the
 * score is worked out depends on it. That mode and the static EXP_RATE are shared by the whole
 * process, while each record belongs to its test.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/frame/game_app.h"
#include "game/frame/localization_manager.h"
#include "game/modes/player_vs_statistics.h"

namespace zy {
namespace {

using Kind = PlayerVSStatistics::EExpType;

TEST(VersusStatistics, TheScoreFollowsTheFeatsAndARestartClearsAll) {
    GameApp::GetInstance().GetGameMode().ModePlay = Mode::VS_KOTH;
    PlayerVSStatistics record;
    record.SetKills(3);
    record.SetAssist(2);
    record.SetGoodAssist(1);
    record.SetControlPoint(1);
    record.SetCapture(2);
    record.SetAssassinate(1);
    record.MakeWin(250);
    record.UpdataScore();
    EXPECT_EQ(record.Occupy, 4);
    // The parts are 180 + 400 + 60 = 640. One control point, two captures and one assassination
    // add up to the 4 in Occupy, and two assists and one good assist to the 3.
    EXPECT_EQ(record.Score(), 3 * 60 + 4 * 100 + 3 * 20);
    EXPECT_EQ(record.expList[static_cast<int>(Kind::WIN)], 250);

    record.Death = 2;
    record.ClearAll();
    EXPECT_EQ(record.Occupy, 0);
    EXPECT_EQ(record.Score(), 0);
    EXPECT_EQ(record.Kills() + record.Capture() + record.Death, 0);
    EXPECT_EQ(record.expList[static_cast<int>(Kind::WIN)], 0);

    // The count reads back cut to 16 bits: 70000 - 65536 = 4464.
    record.SetKills(70'000);
    EXPECT_EQ(record.Kills(), static_cast<std::int16_t>(70'000));
}

TEST(VersusStatistics, TheMutantModeKeepsItsOwnScore) {
    GameApp::GetInstance().GetGameMode().ModePlay = Mode::GIANT_BETRAYAL;
    PlayerVSStatistics record;
    record.SetKills(2);
    record.SetScore(900);
    record.UpdataScore();
    EXPECT_EQ(record.Score(), 900);
    EXPECT_EQ(record.Occupy, 0);
    // The same record reads 0 under another mode, so Score() goes by the mode at the time of the
    // call.
    GameApp::GetInstance().GetGameMode().ModePlay = Mode::VS_FFA;
    EXPECT_EQ(record.Score(), 0);
}

TEST(VersusStatistics, ExperienceComesFromTheTableAtTheMatchRate) {
    PlayerVSStatistics record;
    // The rate is static and outlives the record, so it is set back to 1 before the checks. At
    // 1.5, an entry of 30 gives the 45 below and one of 15 gives 22.5.
    PlayerVSStatistics::EXP_RATE = 1.5f;
    record.AddExp(Kind::KILLS);
    record.AddExp(Kind::ASSIST);
    PlayerVSStatistics::EXP_RATE = 1;
    EXPECT_EQ(record.Kills(), 1);
    EXPECT_EQ(record.expList[static_cast<int>(Kind::KILLS)], 45);
    EXPECT_EQ(record.expList[static_cast<int>(Kind::ASSIST)], 22);  // 22.5, cut
    for (int kind = 0; kind < PlayerVSStatistics::EXP_TYPE_COUNT; ++kind) {
        for (const bool isPrivate : {true, false}) {
            const std::string& key = PlayerVSStatistics::GetLocIdOfExpType(static_cast<Kind>(kind), isPrivate);
            EXPECT_TRUE(LocalizationManager::GetInstance().HasString(key)) << kind << " " << key;
        }
    }
}

TEST(VersusStatistics, KillsLessThanTwoSecondsApartMakeACombo) {
    PlayerVSStatistics record;
    record.CheckComboInLocal();
    Engine::StepFor(1.9f);
    record.CheckComboInLocal();
    EXPECT_EQ(record.Combo, 2);
    // The gap breaks the combo, which starts again at 1, but ComboInOneLife goes on to 3.
    Engine::StepFor(2.2f);
    record.CheckComboInLocal();
    EXPECT_EQ(record.Combo, 1);
    EXPECT_EQ(record.ComboInOneLife, 3);
}

}  // namespace
}  // namespace zy
