#include <fmt/core.h>

#include "game/frame/game_data_manager.h"
#include "game/fx/tutorial_script.h"
#include "game/menus/front/login_page_script.h"
#include "support/sheets.h"
#include "title_fixture.h"

namespace zy {
namespace {

using namespace TutorialTriggerType;

class TutorialTest : public TitleTest {
protected:
    TutorialTest() { OpenTitle(); }
    TutorialManager& tutorials = TutorialManager::GetInstance();
};

TEST_F(TutorialTest, EverySequenceHasPages) {
    for (int number = 1; number <= Global::TUTORIAL_NUMBER; ++number) {
        const std::string type = fmt::format("{:02}", number);
        tutorials.SetTutorialWatched(type, false);
        EXPECT_TRUE(tutorials.Trigger(type));
        EXPECT_FALSE(tutorials.GetToDoList().empty()) << type;
    }
}

TEST_F(TutorialTest, ASequenceShowsOnceAndItsPageTurnsOnlyAfterASecond) {
    ASSERT_TRUE(tutorials.Trigger(ENDLESS_TUTORIAL));
    Play("wait 0.5\ntap FullScreenButton");
    EXPECT_TRUE(TutorialScript::GetInstance());
    Play("wait 0.6\ntap FullScreenButton");
    EXPECT_FALSE(TutorialScript::GetInstance());

    Restart();
    EXPECT_FALSE(tutorials.Trigger(ENDLESS_TUTORIAL));
}

TEST_F(TutorialTest, OnlyTheReplayIgnoresTheSkipOptionAndItClosesBackwardsToo) {
    Profile().SetSkipTutorial(true);
    EXPECT_FALSE(tutorials.Trigger(MISSION_TUTORIAL));
    ASSERT_TRUE(tutorials.Trigger(FREE_WATCH));
    Play("wait 0.1\ntap RightButton\nexpect labels has orders\ntap LeftButton\ntap LeftButton");
    EXPECT_FALSE(TutorialScript::GetInstance());
    EXPECT_TRUE(tutorials.Trigger(FREE_WATCH));
}

TEST_F(TutorialTest, TheFirstBossUnlocksRegistrationAndCompanions) {
    for (const char* locked : {FIRST_BOSS, REGISTER_TUTORIAL, VOID_TUTORIAL, VOID_COMPOSE})
        EXPECT_FALSE(tutorials.Trigger(locked)) << locked;

    tutorials.SetTutorialWatched(FIRST_BOSS, false);
    tutorials.Trigger(FIRST_BOSS);
    Engine::Step();
    EXPECT_FALSE(tutorials.GetTutorialWatched(REGISTER_TUTORIAL));
    EXPECT_FALSE(tutorials.GetTutorialWatched(VOID_TUTORIAL));
    EXPECT_TRUE(tutorials.GetTutorialWatched(VOID_COMPOSE));
    EXPECT_TRUE(LoginPageScript::mTurnToRegister);
}

TEST_F(TutorialTest, ASequenceWithoutPagesCountsAsWatchedAndCanBeLeft) {
    SetTestSheet("Tutorial", "OVERALL", "");
    tutorials.Trigger(MISSION_TUTORIAL);
    Play("wait 1.1\ntap RightButton");
    EXPECT_FALSE(TutorialScript::GetInstance());
    EXPECT_TRUE(tutorials.GetTutorialWatched(MISSION_TUTORIAL));
}

TEST_F(TutorialTest, ADialogPageHoldsTheNextButtonBackUntilItIsClosed) {
    SetTestSheet("Tutorial", "OVERALL", "06,DIALOG,talk,,0\n");
    SetTestSheet("Tutorial", "DIALOG", "talk,portrait_commander,LOC_CAST_COMMANDER,Left,LOC_TITLE_MOTTO\n");
    tutorials.Trigger(MISSION_TUTORIAL);
    Play("wait 1.5\nexpect buttons lacks RightButton\ntap Skip\nwait 0.2\ntap RightButton");
    EXPECT_FALSE(TutorialScript::GetInstance());
}

}  // namespace
}  // namespace zy
