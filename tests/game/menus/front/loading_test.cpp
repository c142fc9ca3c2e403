/*
 * Drives the loading screen through its static instance and checks how long it stays, which tips
 * it picks and how they are wrapped, worded and backed. Apart from the wrapping test, which calls
 * WrapTip alone, the tests open the title first, start a load or ask for a tip, step the engine
 * and read the two tip labels. Time scale, touch setting and window size are shared by the whole
 * process, so a change to them must not outlast its test.
 */
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/frame/game_data_manager.h"
#include "game/menus/front/loading_ui_script.h"
#include "gui/gui.h"
#include "gui/layers.h"
#include "support/screen_size.h"
#include "support/sheets.h"
#include "support/time_scale.h"
#include "title_fixture.h"

namespace zy {
namespace {

using LoadingTest = TitleTest;

// With 60 and 10 no expected line is longer than five characters. A break at a space keeps that
// space at the head of the next line; a word too long for one line is cut in place, as
// "bcdefghijklm" is after "bcde".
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

    // After 1.9 seconds the time alone still holds the screen. One second later, at 2.9, the two
    // seconds are over and this flag is the one thing left to hold it, so the two conditions are
    // tested apart.
    GameApp::GetInstance().GetLevelManager().mIsLoadingFinished = false;
    Engine::StepFor(1);
    EXPECT_TRUE(screen.IsLoading());
    GameApp::GetInstance().GetLevelManager().OnLevelReady();
    Engine::StepFor(0.3f);
    EXPECT_FALSE(screen.IsLoading());
    EXPECT_FALSE(screen.Owner().ActiveSelf());
}

TEST_F(LoadingTest, ShowsTheFirstTipThatIsDueAndSuitsTheMission) {
    // The last column is how many showings a row sits out after its turn. The guard row has 2, so
    // four lost protection missions give guard, fail, fail, guard; the boss row comes first but
    // never suits this mission.
    SetTestSheet("Tips", "AfterMission", "Fail.Boss,boss,0\nProtect.Fail,guard,2\nFail,fail,0\n");
    SetTestSheet("Tips", "Random", "1,only\n0,never\n");
    OpenTitle();
    LoadingUIScript& screen = *LoadingUIScript::mInstance;
    for (const char* expected : {"guard", "fail", "fail", "guard"}) {
        screen.ShowAfterMissionTip(GameState::GameOverUILose, MissionType::PROTECTION, false, false);
        EXPECT_EQ(screen.Fixed_Tip->Text(), expected);
    }
    // No row of the first sheet suits a win, so the fixed tip falls back on the random sheet,
    // where the row with 0 must not come up.
    screen.ShowAfterMissionTip(GameState::GameOverUIWin, MissionType::BOSS, false, false);
    EXPECT_EQ(screen.Fixed_Tip->Text(), "only");
    EXPECT_EQ(screen.Random_Tip->Text(), "only");
}

TEST_F(LoadingTest, TipsSayClickWithTheMouseAndTapOnATouchScreen) {
    OpenTitle();
    LoadingUIScript& screen = *LoadingUIScript::mInstance;
    for (const bool touch : {false, true}) {
        InputEvents::SetTouchPlatform(touch);
        // The load is started again after the platform changes, because the wording is settled
        // when the tips are set.
        screen.StartLoading("LOC_TIP_UPGRADE", "LOC_TIP_UPGRADE");
        for (const std::string& text : {screen.Fixed_Tip->Text(), screen.Random_Tip->Text()}) {
            EXPECT_EQ(text.find("tap") != std::string::npos, touch) << text;
            EXPECT_EQ(text.find("click") != std::string::npos, !touch) << text;
        }
    }
    InputEvents::SetTouchPlatform(false);
}

// How strongly the frontmost thing drawn behind a tip is drawn, for each strength of the tip, at the weakest of its two
// ends and its middle: the tip is read on it. The screen's backdrop, which the level shows through as it fades, does
// not count.
float BackingOf(const gui::Label& tip, const gui::Widget& backdrop) {
    const gui::Layers layers(*gui::Root::Of(tip.Owner()));
    const auto& items = layers.Items();
    const auto drawnTip =
        std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.widget == &tip; });
    // A tip that is not drawn counts as unbacked; leaving here also keeps the division at the end
    // from dividing by zero.
    if (drawnTip == items.end() || drawnTip->alpha * tip.Alpha() <= 0) return 0;
    const Rect rect = tip.LocalRect();
    float weakest = 1e9f;
    // One unit inside either end, so that the points do not fall on the edge of the rectangle.
    for (const float x : {rect.x + 1, rect.Center().x, rect.Right() - 1}) {
        const Vector3 point = drawnTip->toPage.TransformPoint({x, rect.Center().y, 0});
        float backing = 0;
        // Items run from back to front, so a later hit overwrites an earlier one and the value
        // left is that of the frontmost item behind the tip.
        for (auto item = items.begin(); item != drawnTip; ++item) {
            if (item->widget == &backdrop || item->widget->additive) continue;
            const float strength = item->alpha * item->widget->Alpha();
            if (strength > 0 && item->widget->LocalRect().Contains(item->toPage.Inverse().TransformPoint(point).XY()))
                backing = strength;
        }
        weakest = std::min(weakest, backing);
    }
    // As a ratio the result holds still while both fade together: 0.4 behind a full tip and 0.2
    // behind a half-faded one both give 0.4.
    return weakest / (drawnTip->alpha * tip.Alpha());
}

// The tips stand on a dark band over the picture; as the page fades into the level the band fades with them, and a
// tip never stands bare over the soldier and the sand. So in three shapes of window, where the tips' widths differ.
TEST_F(LoadingTest, TheTipsStayOnTheirBandAsThePageFadesInEveryShapeOfWindow) {
    const KeptScreenSize keptSize;
    for (const auto& [width, height] : {std::pair{960, 640}, {1024, 768}, {1280, 720}}) {
        Screen::SetSize(width, height);
        // The new size has to be taken over before the title opens, since the page is laid out
        // from it.
        UIConstant::InitScreenInfo();
        OpenTitle();
        LoadingUIScript& screen = *LoadingUIScript::mInstance;
        screen.StartLoading("LOC_TIP_UPGRADE", "LOC_TIP_RANDOM_1");
        Engine::StepFor(0.1f);
        const gui::Label* tips[] = {screen.Fixed_Tip.Get(), screen.Random_Tip.Get()};
        std::vector<float> whileLoading;
        for (const gui::Label* tip : tips) {
            whileLoading.push_back(BackingOf(*tip, *screen.BlackBack));
            EXPECT_GT(whileLoading.back(), 0.3f) << width << "x" << height << ": " << tip->Owner().Name();
        }

        Engine::StepFor(1.9f);
        int fadingFrames = 0;
        while (screen.IsLoading()) {
            Engine::Step();
            const float fade = screen.BlackBack->Alpha();
            // The step may just have ended the load, so that is asked again. Frames before the
            // fade, or with almost nothing left to divide by, are passed over.
            if (!screen.IsLoading() || fade <= 0.05f || fade >= 1) continue;
            ++fadingFrames;
            for (size_t i = 0; i < 2; ++i)
                EXPECT_NEAR(BackingOf(*tips[i], *screen.BlackBack), whileLoading[i], 0.01f)
                    << width << "x" << height << ", " << tips[i]->Owner().Name() << " at fade " << fade;
        }
        // Without this count a fade that is over in a single step would pass with nothing
        // compared.
        EXPECT_GT(fadingFrames, 2) << width << "x" << height;
    }
}

}  // namespace
}  // namespace zy
