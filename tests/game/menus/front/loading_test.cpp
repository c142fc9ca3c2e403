#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/frame/game_data_manager.h"
#include "game/menus/front/loading_ui_script.h"
#include "gui/gui.h"
#include "support/sheets.h"
#include "support/time_scale.h"
#include "title_fixture.h"

namespace zy {
namespace {

using LoadingTest = TitleTest;

TEST(TipWrapping, BreaksAtSpacesOrElseInPlace) {
    const auto wrap = [](const char* text, bool atSpaces) { return LoadingUIScript::WrapTip(text, 60, 10, atSpaces); };
    EXPECT_EQ(wrap("short", true), "short");
    EXPECT_EQ(wrap("abc def gh", true), "abc\n def\n gh");
    EXPECT_EQ(wrap("a bcdefghijklm", true), "a\n bcde\nfghij\nklm");
    EXPECT_EQ(wrap("一二 三四五六", false), "一二 三四\n五六");
}

TEST_F(LoadingTest, StaysForTwoSecondsAndUntilTheSceneIsReadyEvenWhilePaused) {
    OpenTitle();
    LoadingUIScript& screen = *LoadingUIScript::mInstance;
    const KeptTimeScale keptTime;
    Time::SetScale(0);
    screen.StartLoading("a", "b");
    Engine::StepFor(1.9f);
    EXPECT_TRUE(screen.IsLoading());

    GameApp::GetInstance().GetLevelManager().mIsLoadingFinished = false;
    Engine::StepFor(1);
    EXPECT_TRUE(screen.IsLoading());
    GameApp::GetInstance().GetLevelManager().OnLevelReady();
    Engine::StepFor(0.3f);
    EXPECT_FALSE(screen.IsLoading());
    EXPECT_FALSE(screen.Owner().ActiveSelf());
}

TEST_F(LoadingTest, ShowsTheFirstTipThatIsDueAndSuitsTheMission) {
    SetTestSheet("Tips", "AfterMission", "Fail.Boss,boss,0\nProtect.Fail,guard,2\nFail,fail,0\n");
    SetTestSheet("Tips", "Random", "1,only\n0,never\n");
    OpenTitle();
    LoadingUIScript& screen = *LoadingUIScript::mInstance;
    for (const char* expected : {"guard", "fail", "fail", "guard"}) {
        screen.ShowAfterMissionTip(GameState::GameOverUILose, MissionType::PROTECTION, false, false);
        EXPECT_EQ(screen.Fixed_Tip->Text(), expected);
    }
    screen.ShowAfterMissionTip(GameState::GameOverUIWin, MissionType::BOSS, false, false);
    EXPECT_EQ(screen.Fixed_Tip->Text(), "only");
    EXPECT_EQ(screen.Random_Tip->Text(), "only");
}

TEST_F(LoadingTest, TipsSayClickWithTheMouseAndTapOnATouchScreen) {
    OpenTitle();
    LoadingUIScript& screen = *LoadingUIScript::mInstance;
    for (const bool touch : {false, true}) {
        InputEvents::SetTouchPlatform(touch);
        screen.StartLoading("LOC_TIP_UPGRADE", "LOC_TIP_UPGRADE");
        for (const std::string& text : {screen.Fixed_Tip->Text(), screen.Random_Tip->Text()}) {
            EXPECT_EQ(text.find("tap") != std::string::npos, touch) << text;
            EXPECT_EQ(text.find("click") != std::string::npos, !touch) << text;
        }
    }
    InputEvents::SetTouchPlatform(false);
}

}  // namespace
}  // namespace zy
