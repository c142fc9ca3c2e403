#include <fmt/core.h>

#include "base/text.h"
#include "engine/host/settings.h"
#include "engine/input/bindings.h"
#include "engine/input/input.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/localization_manager.h"
#include "game/fx/tutorial_script.h"
#include "game/menus/front/login_page_script.h"
#include "gui/gui.h"
#include "gui/inspection.h"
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

// While the next button waits its second, its place shows a gauge that fills across its face, and the button's words
// fade in over it as it fills: with nothing drawn there a new player's first click did nothing and he could not tell
// why, with the button drawn there dimmed, its words on it, he clicked it and the page did not turn, and with a gauge
// and no words the place read as an empty button.
TEST_F(TutorialTest, TheNextButtonsPlaceFillsAsAGaugeWhoseWordsFadeInWhileItWaits) {
    ASSERT_TRUE(tutorials.Trigger(ENDLESS_TUTORIAL));
    Play("wait 0.5\nexpect buttons lacks RightButton");
    const Object& page = TutorialScript::GetInstance()->Owner();
    const Ref<Object> next = page.Find("RightButton");
    const Ref<Object> plate = page.Find("Progress/Plate");
    ASSERT_TRUE(plate) << "nothing stands in the next button's place";
    EXPECT_TRUE(plate->ActiveInHierarchy());
    EXPECT_NEAR(Distance(plate->Position(), next->Position()), 0, 1);
    const Ref<gui::Sprite> back = plate->GetComponent<gui::Sprite>(), button = next->GetComponent<gui::Sprite>();
    EXPECT_EQ(back->Width(), button->Width());
    EXPECT_EQ(back->Height(), button->Height());
    // The bar fills the plate's face, half of it by now, and the button's words are half come.
    const Ref<Object> bar = page.Find("Progress/Bar");
    const Ref<gui::Sprite> fill = bar->GetComponent<gui::Sprite>();
    EXPECT_LT(std::abs(bar->Position().y - plate->Position().y), 1);
    EXPECT_GE(fill->Height(), back->Height() * 3 / 4);
    EXPECT_NEAR(bar->LocalScale().x, 0.5f, 0.1f);
    const Ref<gui::Label> words = page.Find("Progress")->GetComponentInChildren<gui::Label>();
    ASSERT_TRUE(words) << "the gauge reads as an empty button";
    EXPECT_EQ(words->Text(), next->GetComponentInChildren<gui::Label>()->Text());
    EXPECT_NEAR(words->color.a, bar->LocalScale().x, 0.05f);
    Play("wait 0.6");
    EXPECT_TRUE(next->ActiveInHierarchy());
    EXPECT_EQ(words->color.a, 0) << "the button's words are drawn twice";
}

// The button on the page that closes the pages says "Done", not "Next": a new player who read "Next" on the last
// lesson before his first battle clicked on for a page that never came, and his click was a shot. Where the pages go
// on (the story into the first battle's lessons, the first of them into the firing ones) the last page leads on.
TEST_F(TutorialTest, TheButtonThatClosesThePagesSaysDone) {
    const auto wordsOnNext = [] {
        return TutorialScript::GetInstance()->Owner().Find("RightButton")->GetComponentInChildren<gui::Label>()->Text();
    };
    struct Sequence {
        const char* type;
        const char* lastWords;
    };
    for (const Sequence& sequence : {Sequence{FREE_WATCH, "Done"},
                                     {ENDLESS_TUTORIAL, "Done"},
                                     {ATTACK_TUTORIAL, "Done"},
                                     {FIRST_MISSION, "Next"},
                                     {GAME_STORY, "Next"}}) {
        SCOPED_TRACE(sequence.type);
        tutorials.SetTutorialWatched(sequence.type, false);
        ASSERT_TRUE(tutorials.Trigger(sequence.type));
        const int pages = Count(tutorials.GetToDoList());
        for (int page = 0; page < pages; ++page) {
            Play("wait 1.1");
            EXPECT_EQ(wordsOnNext(), page + 1 == pages ? sequence.lastWords : "Next") << "page " << page;
            if (page + 1 < pages) Play("tap RightButton");
        }
        DestroyNow(Ref<Object>(TutorialScript::GetInstance()->Owner()));
        Engine::Step();
    }
    Play("language de\nwait 0.1");
    tutorials.SetTutorialWatched(ENDLESS_TUTORIAL, false);
    ASSERT_TRUE(tutorials.Trigger(ENDLESS_TUTORIAL));
    Play("wait 1.1");
    EXPECT_EQ(wordsOnNext(), "Fertig");
    Play("language en");
}

TEST_F(TutorialTest, OnlyTheReplayIgnoresTheSkipOptionAndItClosesBackwardsToo) {
    Profile().SetSkipTutorial(true);
    EXPECT_FALSE(tutorials.Trigger(MISSION_TUTORIAL));
    ASSERT_TRUE(tutorials.Trigger(FREE_WATCH));
    Play("wait 0.1\ntap RightButton\nexpect labels has orders\ntap LeftButton\ntap LeftButton");
    EXPECT_FALSE(TutorialScript::GetInstance());
    EXPECT_TRUE(tutorials.Trigger(FREE_WATCH));
}

// With no account service named there is nothing to register with, and no registration is left pending: it would
// open the options' Account page unasked, in a battle to say that it is closed there.
TEST_F(TutorialTest, TheFirstBossUnlocksCompanionsAndRegistrationWhereThereIsAnAccountService) {
    for (const bool hasService : {false, true}) {
        SCOPED_TRACE(fmt::format("account service {}", hasService));
        Settings::Set("login-host", hasService ? "127.0.0.1" : "");
        LoginPageScript::mTurnToRegister = false;
        for (const char* locked : {FIRST_BOSS, REGISTER_TUTORIAL, VOID_TUTORIAL, VOID_COMPOSE}) {
            tutorials.SetTutorialWatched(locked, true);
            EXPECT_FALSE(tutorials.Trigger(locked)) << locked;
        }

        tutorials.SetTutorialWatched(FIRST_BOSS, false);
        tutorials.Trigger(FIRST_BOSS);
        Engine::Step();
        EXPECT_EQ(tutorials.GetTutorialWatched(REGISTER_TUTORIAL), !hasService);
        EXPECT_FALSE(tutorials.GetTutorialWatched(VOID_TUTORIAL));
        EXPECT_TRUE(tutorials.GetTutorialWatched(VOID_COMPOSE));
        EXPECT_EQ(LoginPageScript::mTurnToRegister, hasService);
        if (const Ref<TutorialScript> lesson = TutorialScript::GetInstance()) DestroyNow(Ref<Object>(lesson->Owner()));
        Engine::Step();
    }
    Settings::Set("login-host", "");
    LoginPageScript::mTurnToRegister = false;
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

// The lessons in the controls tell a player the hands his screen has: on a desktop the keys and the mouse, on a phone
// the touch screen, never both. Each page's one panel is headed by that kind, holds its picture and its text, and the
// text, placed from the sheet, stands whole inside the panel under its heading in every language.
TEST_F(TutorialTest, TheControlsLessonsShowTheHandsOfThisScreenAlone) {
    struct Kind {
        bool touch;
        const char* shown;
        const char* hidden;
    };
    const Kind kinds[] = {{false, "Keys", "Touch"}, {true, "Touch", "Keys"}};
    const char* const codes[] = {"en", "zh-Hans", "fr", "de", "es", "zh-Hant", "ko", "ja", "ru"};
    // The corners of a widget's rectangle, in the page's world.
    const auto cornersOf = [](const Object& object) {
        const Rect local = object.GetComponent<gui::Widget>()->LocalRect();
        const Vector3 low = object.TransformPoint({local.x, local.y, 0});
        const Vector3 high = object.TransformPoint({local.Right(), local.Top(), 0});
        return std::pair{low, high};
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.touch ? "touch screen" : "keys and mouse");
        InputEvents::SetTouchPlatform(kind.touch);
        for (const char* code : codes) {
            SCOPED_TRACE(code);
            Play(fmt::format("language {}", code));
            ASSERT_TRUE(tutorials.Trigger(FREE_WATCH));
            Play("wait 0.1");
            int lessons = 0;
            for (const TutorialData& page : tutorials.GetToDoList()) {
                const std::string key = "LOC_TUTORIAL_" + page.ID + (kind.touch ? "_TOUCH" : "_KEYS");
                if (LocalizationManager::GetInstance().HasString(key)) {
                    SCOPED_TRACE(page.ID);
                    ++lessons;
                    const Object& shown = TutorialScript::GetInstance()->Owner();
                    const Ref<Object> panel = shown.FindDescendant("Controls");
                    ASSERT_TRUE(panel);
                    const Ref<Object> heading = panel->FindDescendant(std::string(kind.shown) + "Heading");
                    EXPECT_TRUE(heading->ActiveInHierarchy());
                    EXPECT_FALSE(panel->FindDescendant(std::string(kind.hidden) + "Heading")->ActiveInHierarchy());
                    const Object& picture = *shown.Find("Picture");
                    EXPECT_TRUE(picture.FindDescendant(kind.shown)->ActiveInHierarchy());
                    EXPECT_FALSE(picture.FindDescendant(kind.hidden)->ActiveInHierarchy());
                    const std::vector<Ref<gui::Label>> texts = shown.Find("Texts")->GetComponentsInChildren<gui::Label>();
                    ASSERT_EQ(texts.size(), 1u) << "a text for each kind of hands";
                    EXPECT_EQ(texts[0]->Text(), Localize(key));
                    const auto [low, high] = cornersOf(texts[0]->Owner());
                    const auto [panelLow, panelHigh] = cornersOf(*panel);
                    const auto [headLow, headHigh] = cornersOf(*heading);
                    EXPECT_GE(low.x, panelLow.x);
                    EXPECT_LE(high.x, panelHigh.x);
                    EXPECT_GE(low.y, panelLow.y) << "the text runs out under the panel";
                    EXPECT_LE(high.y, headLow.y) << "the text stands over the heading";
                    EXPECT_EQ(gui::Inspection::Flaws(), std::vector<std::string>());
                }
                Play("tap RightButton\nwait 0.1");
            }
            EXPECT_EQ(lessons, 4) << "moving, aiming, firing, skills";
            EXPECT_FALSE(TutorialScript::GetInstance());
        }
    }
    Play("language en");
    InputEvents::SetTouchPlatform(false);
}

// Every key that fires is named where the firing lesson names the keys: the one that fires on its own too, which a new
// player otherwise met only in the README.
TEST_F(TutorialTest, TheFiringLessonNamesEveryKeyThatFires) {
    std::vector<std::string> keys;
    for (const Binding& binding : Bindings()) {
        if (binding.name != "Fire1" && binding.name != "FireSwitch") continue;
        for (const std::string& key : binding.keys) {
            if (!key.starts_with("mouse")) keys.push_back(ToUpper(key));
        }
    }
    ASSERT_FALSE(keys.empty());
    for (const char* code : {"en", "zh-Hans", "fr", "de", "es", "zh-Hant", "ko", "ja", "ru"}) {
        Play(fmt::format("language {}", code));
        const std::string lesson = Localize("LOC_TUTORIAL_FIRE_KEYS");
        for (const std::string& key : keys) {
            EXPECT_NE(lesson.find("[ffd23c]" + key + "[-]"), std::string::npos) << code << ": " << lesson;
        }
    }
    Play("language en");
}

// The word of a text that a colour tag marks, without its first character, which may be a capital.
std::u32string MarkedWord(const std::string& text, std::string_view colorTag) {
    const size_t start = text.find(colorTag);
    if (start == std::string::npos) return {};
    const size_t from = start + colorTag.size();
    return DecodeUtf8(text.substr(from, text.find("[-]", from) - from)).substr(1);
}

// The shop's lesson says what gold and mithril are to be spent on: beside its text stand the two purses as the top bar
// and the result page draw them, the coin and the blue crystal, each with its name, and the lesson's word for each is
// that name, in every language.
TEST_F(TutorialTest, TheShopsLessonNamesTheCoinAndTheCrystalByTheWordsItUses) {
    tutorials.SetTutorialWatched(SHOP_TUTORIAL, false);
    ASSERT_TRUE(tutorials.Trigger(SHOP_TUTORIAL));
    Play("wait 0.1");
    const std::pair<const char*, const char*> purses[] = {{"icon_cash", "LOC_M_GOLD"},
                                                          {"icon_mithril", "LOC_M_Mithril"}};
    const std::string_view colorTags[] = {"[ffd23c]", "[35e0ff]"};
    for (const char* code : {"en", "zh-Hans", "fr", "de", "es", "zh-Hant", "ko", "ja", "ru"}) {
        Play(fmt::format("language {}\nwait 0.1", code));
        std::vector<std::pair<std::string, std::string>> shown;
        for (const Ref<gui::Sprite>& icon :
             TutorialScript::GetInstance()->Owner().GetComponentsInChildren<gui::Sprite>()) {
            const Ref<gui::Label> name = icon->Owner().Parent()->GetComponentInChildren<gui::Label>();
            if (name) shown.emplace_back(icon->SpriteName(), name->Text());
        }
        const std::string lesson = Localize("LOC_TUTORIAL_SHOP_TEXT");
        for (size_t i = 0; i < 2; ++i) {
            const auto& [icon, key] = purses[i];
            const std::pair<std::string, std::string> purse{icon, Localize(key)};
            EXPECT_NE(std::find(shown.begin(), shown.end(), purse), shown.end()) << code << ": " << icon;
            EXPECT_EQ(EncodeUtf8(MarkedWord(lesson, colorTags[i])), EncodeUtf8(DecodeUtf8(Localize(key)).substr(1)))
                << code << ": " << lesson;
        }
    }
}

}  // namespace
}  // namespace zy
