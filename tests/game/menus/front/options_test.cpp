/*
 * Plays the options pages, and the achievements page beside them, as a player would: scripted
 * taps, drags and mouse strokes, then a look at the profile, the labels and the scene. Options
 * tests go in from the title through OpenPage or from a running battle through its pause menu, and
 * some restart the game to prove that a choice was saved and not merely held in memory. Settings
 * and the profile are shared state, so a test puts the values it depends on in place before it
 * opens the page that reads them.
 */
#include <fmt/core.h>

#include <set>

#include "base/text.h"
#include "engine/host/settings.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "game/frame/game_world.h"
#include "game/hud/game_ui_manager.h"
#include "game/hud/user_state_ui.h"
#include "game/menus/front/option_ui_script.h"
#include "game/profile/achievement_state.h"
#include "gui/gui.h"
#include "support/battle.h"
#include "title_fixture.h"

namespace zy {
namespace {

// Adds to the title fixture the ways into a page and the measuring of a mouse stroke that several
// tests share.
class OptionsTest : public TitleTest {
protected:
    // Starts from a newly opened title, so a test can call it again to have a page built anew
    // after changing a setting.
    static void OpenPage(const std::string& button) {
        OpenTitle();
        Play("tap OptionButton\nwait 0.3\ntap " + button + "\nwait 0.1");
    }

    // Sets the slider's value directly instead of dragging its thumb, so the value is exact
    // whatever the slider's size on screen.
    static void Slide(const char* slider, float value) {
        Scene::Find(slider)->GetComponent<gui::Slider>()->SetValue(value);
    }

    // How far one stroke of the mouse turns the soldier, in degrees.
    static float TurnOfOneStroke(Battle& battle) {
        // The wait after the stroke lets a smoothed turn run out before the second reading. The
        // result keeps its sign, which the test of the reversed axis relies on.
        const float before = battle.Soldier().GetObject()->EulerAngles().y;
        Play("wait 0.2\nlook 60 0\nwait 0.5");
        return DeltaAngle(before, battle.Soldier().GetObject()->EulerAngles().y);
    }
};

TEST_F(OptionsTest, EveryControlAndAudioOptionSurvivesARestart) {
    // Pairs the name that a switch's buttons and markers begin with and the getter that reads it
    // back from the profile. A new switch needs just one more row here.
    const std::pair<std::string, bool (UserState::*)() const> switches[] = {
        {"Gravity", &UserState::GetGravity},
        {"ItemHide", &UserState::GetItemHide},
        {"SkipDialog", &UserState::GetSkipDialog},
        {"AutoHide", &UserState::GetAutoHide},
        {"ChangeSide", &UserState::GetChangeSide},
        {"PVEAutoAim", &UserState::GetPVEAutoAim},
        {"PVPAutoAim", &UserState::GetPVPAutoAim},
        {"SteadyMode", &UserState::GetSteadyModeOn},
        {"SmoothMove", &UserState::GetSmoothMoveOn},
        {"LeftRevert", &UserState::GetHorizontalJoyStickRevert},
        {"RightRevert", &UserState::GetVerticalJoyStickRevert}};
    OpenPage("ControlBtn");
    std::map<std::string, bool> chosen;
    for (const auto& [name, isOn] : switches) {
        // Picks the opposite of the present value, so that the tap has something to change
        // whatever the default is. If Gravity is on, the side is "GravityOff": its marker must be
        // missing before the tap on "GravityOffBtn" and there after it.
        chosen[name] = !(Profile().*isOn)();
        const std::string side = name + (chosen[name] ? "On" : "Off");
        EXPECT_FALSE(Scene::Find(side + "Sprite")) << side;
        Play("tap " + side + "Btn");
        EXPECT_TRUE(Scene::Find(side + "Sprite")) << side;
    }
    // Ten times 0.79 is 7.9, and the profile is expected to hold 8 after the restart; cutting the
    // fraction off would give 7.
    Slide("Sensitivity", 0.79f);
    Play("tap BackBtn\ntap AudioBtn\nwait 0.1\ntap MusicOffBtn");
    Slide("SoundVolume", 0.25f);
    Play("tap ExitButton");

    // From here on the values have to come from what was saved, since the pages are not opened
    // again.
    Restart();
    for (const auto& [name, isOn] : switches) EXPECT_EQ((Profile().*isOn)(), chosen[name]) << name;
    EXPECT_EQ(Profile().TouchInputSensitivity, 8);
    EXPECT_FALSE(Profile().GetPlayMusic());
    EXPECT_NEAR(Profile().GetSoundVolume(), 0.25f, 0.01f);
}

// The switches that only the touch screen's sticks read stand under their own heading, below every other switch of
// their column, so that a player at a desk is not left to wonder what they do to his keys and mouse.
TEST_F(OptionsTest, TheSwitchesThatOnlyATouchScreenReadsStandUnderTheirOwnHeading) {
    OpenPage("ControlBtn");
    const Ref<Object> heading = Scene::Find("TouchHeading");
    ASSERT_TRUE(heading);
    EXPECT_TRUE(heading->ActiveInHierarchy());
    EXPECT_EQ(heading->GetComponentInChildren<gui::Label>()->Text(), Localize("LOC_OPTION_TOUCH"));
    const Vector3 under = heading->Position();
    // Measures the parent of the "On" button, which stands for the whole row, so the place of the
    // button within its row does not matter.
    const auto row = [](const std::string& name) { return Scene::Find(name + "OnBtn")->Parent()->Position(); };
    for (const char* touch : {"AutoHide", "ChangeSide", "SteadyMode"}) {
        EXPECT_NEAR(row(touch).x, under.x, 1) << touch;
        // Heights grow upwards, so a smaller y is further down the page.
        EXPECT_LT(row(touch).y, under.y) << touch;
    }
    for (const char* other : {"Gravity", "ItemHide", "SkipDialog", "PVEAutoAim", "PVPAutoAim", "SmoothMove",
                              "LeftRevert", "RightRevert"}) {
        // Another switch may stand in a different column at any height; in the heading's own
        // column it must be above the heading.
        EXPECT_TRUE(std::abs(row(other).x - under.x) > 1 || row(other).y > under.y) << other;
    }
}

// A chosen "On" and a chosen "Off" look the same, on every page of two-state switches: a new player found a chosen
// "On" in orange beside a chosen "Off" in blue, two colours for one thing, and orange the page's one call to act.
TEST_F(OptionsTest, AChosenOnAndAChosenOffLookTheSame) {
    for (const char* page : {"ControlBtn", "AudioBtn", "VideoBtn"}) {
        SCOPED_TRACE(page);
        OpenPage(page);
        // A set keeps one entry per sprite name, so two markers that look different leave two
        // entries and the comparison below fails.
        std::set<std::string> looks;
        int markers = 0;
        const Object& screen = OptionUIScript::mInstance->Owner();
        for (const Ref<gui::Sprite>& sprite : screen.GetComponentsInChildren<gui::Sprite>()) {
            const std::string& name = sprite->Owner().Name();
            // The unchosen side's marker is in the tree too but inactive, and would be counted
            // without the first condition.
            if (!sprite->Owner().ActiveInHierarchy() || (!name.ends_with("OnSprite") && !name.ends_with("OffSprite")))
                continue;
            looks.insert(sprite->SpriteName());
            ++markers;
        }
        // At least two markers must have been seen, or "the same look" would be said of a single
        // one.
        EXPECT_GT(markers, 1);
        EXPECT_EQ(looks, std::set<std::string>{"button_selected"});
        Play("tap ExitButton");
    }
}

TEST_F(OptionsTest, TheEffectsFollowTheQualityAndNeedAtLeastTheMiddleOne) {
    OpenPage("VideoBtn");
    // The lowest quality brings up a message. It is closed before the switch is tapped, so that
    // the refusal of bloom is due to the quality and not to an open box.
    Slide("GraphicsQuality", 0);
    EXPECT_EQ(Message(), Localize("TIPS_UPDATE11_3"));
    UIMsgBox::instance->CloseMessage();
    Play("tap BloomOnBtn");
    EXPECT_FALSE(Profile().UsingImageEffects());

    // At 0.67 the quality is the middle one, where bloom is accepted. Colour correction must stay
    // off: switching on one effect does not bring the other.
    Slide("GraphicsQuality", 0.67f);
    Play("tap BloomOnBtn\ntap ExitButton");
    Restart();
    EXPECT_EQ(Profile().mGraphicQuality.mCapbility, DeviceCaps::Capbility::Middle);
    EXPECT_TRUE(Profile().UsingBloom());
    EXPECT_FALSE(Profile().UsingColorCorrection());
}

// The shadows button switches the quality level, and says which way it stands. Its icon is a ball and its shadow,
// where it wore the skills' lightning.
TEST_F(OptionsTest, TheShadowsButtonSaysWhetherTheyAreOn) {
    // Set before the page opens, so the caption first has to read "on" without any tap.
    QualitySettings::Current().level = 1;
    OpenTitle();
    Play("tap OptionButton\nwait 0.3");
    EXPECT_EQ(Scene::Find("QualitySettingBtn")->FindDescendant("Icon")->GetComponent<gui::Sprite>()->SpriteName(),
              "icon_shadow");
    // Looks the label up at every call, so the text is the one on screen after the latest tap.
    const auto state = [] { return Scene::Find("QualityState")->GetComponent<gui::Label>()->Text(); };
    EXPECT_EQ(state(), Localize("LOC_OPTION_ON"));
    // The first tap goes from 1 to 0 and the second back to 1, which tests both directions and
    // leaves the level as the test found it.
    for (const int level : {0, 1}) {
        Play("tap QualitySettingBtn\nwait 0.1");
        EXPECT_EQ(QualitySettings::Current().level, level);
        EXPECT_EQ(state(), Localize(level == 1 ? "LOC_OPTION_ON" : "LOC_OPTION_OFF"));
    }
}

TEST_F(OptionsTest, AChosenLanguageWinsOverTheDevicesInTheNextRun) {
    OpenPage("LanguageBtn");
    Play("tap Germany\nwait 0.2\nexpect labels has Kampagne");
    // The device changes to a third language before the restart. Had the choice not been saved,
    // following the device could no longer show the German label.
    Device().languageCode = "fr";
    Restart();
    Play("expect labels has Kampagne");
}

TEST_F(OptionsTest, FollowingPaysOnceAndOnlyWhenThePageOpened) {
    // The address comes before the page, because a link without one is not offered and there would
    // be no button to tap.
    Settings::Set("facebook-page", "https://example.org/page");
    OpenPage("ContactBtn");
    const int mithril = Profile().GetMithril();
    const auto follow = [] {
        Play("tap FacebookBtn");
        // Pausing and resuming is what the game goes through when a link takes the player out to
        // the browser and he comes back.
        Engine::SetPaused(true);
        Engine::SetPaused(false);
        if (UIMsgBox::instance) UIMsgBox::instance->CloseMessage();
    };
    follow();
    follow();
    // Two visits open the link twice but add 50 once, and the badge that promises the reward is
    // gone.
    EXPECT_EQ(Profile().GetMithril(), mithril + 50);
    EXPECT_FALSE(Scene::Find("FacebookBtn/AddMithril"));
    EXPECT_EQ(Device().links, std::vector<std::string>(2, "https://example.org/page"));
}

// Account asks the account service: with none named this game has no online play, which the entry says at once
// and for good, where it waited for nobody and then said that the server could not be reached "for now".
TEST_F(OptionsTest, TheAccountEntrySaysAtOnceThatThereIsNoOnlinePlayWithoutAServer) {
    struct Case {
        const char* host;
        bool internet;
        const char* says;
    };
    // With no host the answer is the same with and without internet, so the host has to be looked
    // at before the connection. The connection decides the message once a host is named.
    for (const Case& c : {Case{"", true, "LOC_ONLINE_UNAVAILABLE"}, Case{"", false, "LOC_ONLINE_UNAVAILABLE"},
                          Case{"127.0.0.1", false, "LOC_MESSEGE_6"}}) {
        SCOPED_TRACE(fmt::format("host '{}', internet {}", c.host, c.internet));
        Settings::Set("login-host", c.host);
        Device().internetReachable = c.internet;
        OpenPage("AccountBtn");
        EXPECT_EQ(Message(), Localize(c.says));
        // Answered, he is back on the options' own page.
        Play("tap MsgOk\nwait 0.1\nexpect message == none\nexpect buttons has AccountBtn");
    }
    // The setting outlives the test, so the host is emptied again for the tests that follow.
    Settings::Set("login-host", "");
}

// A link without its address cannot open, so neither it nor a reward for it is on offer; the others stay.
TEST_F(OptionsTest, OnlyTheLinksWithAnAddressAreOffered) {
    const char* const links[] = {"privacy-page", "facebook-page", "twitter-page", "support-mail"};
    // Clears all four addresses first, so the page does not depend on what an earlier test left
    // behind.
    for (const char* link : links) Settings::Set(link, "");
    OpenPage("ContactBtn");
    for (const char* gone : {"PrivacyBtn", "FacebookBtn", "TwitterBtn", "Contact", "Bug", "FollowHeading"})
        EXPECT_FALSE(Scene::Find(gone)) << gone;
    ASSERT_TRUE(Scene::Find("NoLinks") && Scene::Find("DeviceID"));
    // With nobody to write to, the page asks him to send or quote nothing.
    const std::string none = Scene::Find("NoLinks")->GetComponentInChildren<gui::Label>()->Text();
    EXPECT_TRUE(HasText(none, "no addresses")) << none;
    for (const char* asks : {"quote", "ask for help", "send"}) EXPECT_FALSE(HasText(none, asks)) << none;

    // One address is enough to bring back its button, its reward and the heading over it, and to
    // take the "no links" note away. The headings go with their group: the mail heading stays
    // hidden while there is no support address.
    Settings::Set("twitter-page", "https://example.org/tw");
    OpenPage("ContactBtn");
    for (const char* gone : {"PrivacyBtn", "FacebookBtn", "Contact", "Bug", "ContactTip", "BugTip", "MailHeading", "NoLinks"})
        EXPECT_FALSE(Scene::Find(gone)) << gone;
    for (const char* kept : {"TwitterBtn", "TwitterBtn/AddMithril", "FollowHeading", "DeviceID"})
        EXPECT_TRUE(Scene::Find(kept)) << kept;

    Settings::Set("twitter-page", "");
    Settings::Set("support-mail", "help@example.org");
    Settings::Set("privacy-page", "https://example.org/privacy");
    // OpenPage would go straight to the contact page, but the privacy button is tapped on the
    // options' own page, so the way is spelled out here.
    OpenTitle();
    Play("tap OptionButton\nwait 0.3\ntap PrivacyBtn\ntap ContactBtn\nwait 0.1");
    for (const char* gone : {"TwitterBtn", "FollowHeading"}) EXPECT_FALSE(Scene::Find(gone)) << gone;
    for (const char* kept : {"Contact", "Bug", "MailHeading"}) EXPECT_TRUE(Scene::Find(kept)) << kept;
    // Exactly one link was opened, the one tapped; opening the contact page opens none by itself.
    EXPECT_EQ(Device().links, std::vector<std::string>{"https://example.org/privacy"});
    for (const char* link : links) Settings::Set(link, "");
}

TEST_F(OptionsTest, TheCreditsRestOnTheirLastLine) {
    OpenPage("CreditsBtn");
    const Ref<gui::TweenPosition> roll = Scene::Find("Roll")->GetComponent<gui::TweenPosition>();
    // The tween is disabled while the credits rest. Stepping stops at the first moment that is so,
    // which makes it the start of the pause timed below.
    Script::StepUntil([&] { return !roll->Enabled(); }, 25, "the pause");
    // Still at rest after 3.9 seconds and rolling again after 4.4, so the pause ends somewhere
    // between the two.
    Engine::StepFor(3.9f);
    EXPECT_FALSE(roll->Enabled());
    Engine::StepFor(0.5f);
    EXPECT_TRUE(roll->Enabled());
}

TEST_F(OptionsTest, InABattleSomePagesAreClosedAndTheMouseTakesTheNewSensitivity) {
    Battle battle;
    const auto turnOfOneStroke = [&] { return TurnOfOneStroke(battle); };
    // Measured before the pause menu is opened, as the yardstick for the stroke after the change.
    const float normalTurn = turnOfOneStroke();

    Play("key escape press\nwait 0.5\ntap Options\nwait 0.3");
    // What is closed here is grey, its icon as well as its caption; what is open keeps its colours.
    const auto grey = [](const char* button, const char* part) {
        return Scene::Find(button)->FindDescendant(part)->GetComponent<gui::Widget>()->color == Color::FromBytes(100, 100, 100);
    };
    for (const char* closed : {"VideoBtn", "AccountBtn", "ContactBtn", "LanguageBtn"})
        EXPECT_TRUE(grey(closed, "Label") && grey(closed, "Icon")) << closed;
    // Neither part may be grey, hence the "or" inside the negation; for the closed ones above both
    // parts have to be.
    EXPECT_FALSE(grey("ControlBtn", "Label") || grey("ControlBtn", "Icon"));
    // Nor does a closed one light up under the pointer as an open one does.
    const auto lightUnderPointer = [](const char* button) {
        Play(std::string("hover ") + button + "\nwait 0.1");
        return Scene::Find(button)->GetComponent<gui::Sprite>()->highlight;
    };
    for (const char* closed : {"VideoBtn", "AccountBtn", "ContactBtn", "LanguageBtn"})
        EXPECT_EQ(lightUnderPointer(closed), 0) << closed;
    EXPECT_GT(lightUnderPointer("ControlBtn"), 0);
    Play("tap LanguageBtn");
    EXPECT_EQ(Message(), Localize("LOC_MESSEGE_9"));
    UIMsgBox::instance->CloseMessage();
    Play("tap ControlBtn\nwait 0.1");
    Slide("Sensitivity", 0.7f);
    // The battle has to be running again before the second stroke, or the mouse would turn nobody.
    Play("tap ExitButton\nwait 0.1\ntap Resume\nwait 0.5");
    // A soldier who did not turn would make the quotient below meaningless.
    EXPECT_GT(normalTurn, 1);
    // The factor 1.3 counts twice, which makes 1.69: a stroke that turned him 20 degrees now turns
    // him about 33.8. Applied once it would give 26 and fail.
    EXPECT_NEAR(turnOfOneStroke() / normalTurn, 1.3f * 1.3f, 0.05f);
}

TEST_F(OptionsTest, InABattleAReversedAxisTurnsTheOtherWay) {
    Battle battle;
    const auto turnOfOneStroke = [&] { return TurnOfOneStroke(battle); };
    const float normalTurn = turnOfOneStroke();
    // "LeftRevert" is the switch that the profile keeps as the horizontal one, so it is the
    // sideways stroke that has to change its sign.
    Play("key escape press\nwait 0.5\ntap Options\nwait 0.3\ntap ControlBtn\nwait 0.1\ntap LeftRevertOnBtn");
    Play("tap ExitButton\nwait 0.1\ntap Resume\nwait 0.5");
    // Zero is its own opposite, so without a real turn the next check would pass whether or not
    // the axis was reversed.
    EXPECT_GT(normalTurn, 1);
    EXPECT_NEAR(turnOfOneStroke(), -normalTurn, 0.1f * normalTurn);
}

TEST_F(OptionsTest, ASmoothCameraCatchesUpWithTheMouseInsteadOfJumping) {
    Battle battle;
    // Gives the part of a turn that is done as soon as the stroke ends. If the camera has moved 18
    // degrees by then and 20 after the wait, the share is 0.9. The first wait lets any earlier
    // movement finish, so that it is not counted in.
    const auto shareOfTheTurnAtOnce = [&](bool smooth) {
        Profile().SetSmoothMoveOn(smooth);
        Object& camera = Camera::Main()->Owner();
        Play("wait 0.5");
        const float before = camera.EulerAngles().y;
        Play("look 60 0");
        const float atOnce = DeltaAngle(before, camera.EulerAngles().y);
        Play("wait 0.8");
        return atOnce / DeltaAngle(before, camera.EulerAngles().y);
    };
    EXPECT_GT(shareOfTheTurnAtOnce(false), 0.9f);
    EXPECT_LT(shareOfTheTurnAtOnce(true), 0.6f);
}

TEST_F(OptionsTest, SkippedDialoguesDoNotOpen) {
    Battle battle;
    const std::vector<UIDialogData> pages =
        UIDialogData::CreateDialog("[Dialog][Character][Avatar]Orsk[/Avatar][Name]Orsk[/Name][/Character][Text]Go.[/Text][/Dialog]");
    // Skipping is tried first: in the other order the dialogue opened by the first round would
    // still be there to be found in the second.
    for (const bool skip : {true, false}) {
        Profile().SetSkipDialog(skip);
        GameUIManager::GetInstance()->LoadStoryDialog(pages);
        battle.Step(0.1f);
        EXPECT_EQ(static_cast<bool>(Scene::Find("UIStoryDialog(Clone)")), !skip) << skip;
    }
}

TEST_F(OptionsTest, WithoutGravityDraggingDoesNotTurnTheShowroom) {
    OpenTitle();
    Profile().SetSkipTutorial(true);
    for (const bool gravity : {false, true}) {
        // Chosen before the level is loaded, so the showroom starts with the setting. It is loaded
        // afresh for either value.
        Profile().SetGravity(gravity);
        GameWorld::LoadLevel("ShopAndCustomize2", ELevelType::MENU);
        // Having the scene's name is not enough; three more seconds let the showroom settle before
        // its rotation is taken as the starting point.
        Play("until scene == ShopAndCustomize2 5\nwait 3");
        const Quaternion before = Scene::Find("Spin")->LocalRotation();
        Play("drag SpinArea 300 0\nwait 0.3");
        // The rotation must differ exactly when gravity is on. With gravity off, this also shows
        // that the stand does not turn by itself.
        EXPECT_EQ(Scene::Find("Spin")->LocalRotation() != before, gravity) << gravity;
    }
}

TEST_F(TitleTest, AchievementsShowTheirProgressAndSecretOnesOnlyOnceEarned) {
    OpenTitle();
    AchievementState& state = *Profile().Achievement;
    // Changed before the page is opened, so the list is built with this progress and with one
    // secret achievement earned.
    state.achievements[1].CurrentNum = 3;
    state.achievements[state.HideAchivement.at(0)].complete = true;
    Play("tap AchievementButton\nwait 0.5\nexpect labels has 3/5");

    int available = 0, shown = 0;
    for (const AchievementInfo& info : state.achievements) available += info.Available;
    for (const Ref<Object>& entry : Scene::Find("ListGrid")->Children()) shown += entry->ActiveSelf();
    // The secret ones are left out, save for the one just completed: of 50 available with 4
    // secret, 47 entries would show.
    EXPECT_EQ(shown, available - Count(state.HideAchivement) + 1);
    Play("tap Type3\nwait 0.3\nexpect labels has Champion\ntap ExitButton\nexpect buttons has SingleButton");
}

TEST_F(TitleTest, EachCategoryButtonShowsItsFirstAchievementAtTheTop) {
    OpenTitle();
    Play("tap AchievementButton\nwait 0.5");
    // Finds an entry by the name it shows and gives its height now, which changes as the list
    // scrolls. A missing entry is reported as a failure; the zero after it merely gives the lambda
    // something to return.
    const auto heightOf = [](const std::string& name) {
        for (const Ref<Object>& entry : Scene::Find("ListGrid")->Children()) {
            if (entry->Find<gui::Label>("Name")->Text() == name) return entry->Position().y;
        }
        ADD_FAILURE() << "no entry " << name;
        return 0.0f;
    };
    const float top = heightOf("Legend");
    // The distance from "Legend" down to the second category's first entry, taken before any
    // scrolling. It serves as the unit below, so the tolerance does not hang on the size of the
    // entries.
    const float row = top - heightOf("Career Soldier I");
    const char* firsts[] = {"Legend", "Career Soldier I", "Champion I", "Arsenal I", "Clean Sweep I", "Exterminator: Drone"};
    for (int i = 0; i < 6; ++i) {
        // The buttons are numbered from 1 and the array from 0. After the tap the category's first
        // entry must stand where "Legend" stood at the start, to within a tenth of the unit.
        Play(fmt::format("tap Type{}\nwait 0.3", i + 1));
        EXPECT_NEAR((heightOf(firsts[i]) - top) / row, 0, 0.1f) << firsts[i];
    }
}

}  // namespace
}  // namespace zy
