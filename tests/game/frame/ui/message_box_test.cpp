/*
 * Tests the shared message box by tapping its buttons from a Script and reading the labels on
 * show, and then the click sounds, the info feed and labels that hold text keys. Answers travel
 * from a tapped button through the box to a UIMsgListener, which decides whether the box closes.
 * The box outlives scenes, so each of its tests starts by loading a blank one. The language is
 * shared as well, and the tests that change it put English back.
 */
#include <gmock/gmock.h>

#include "drive/script.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/frame/localization_manager.h"
#include "game/fx/audio_manager.h"
#include "game/fx/audio_name.h"
#include "game/net/lobby.h"
#include "game/frame/ui/ui_info_box.h"
#include "game/frame/ui/ui_localization_x.h"
#include "game/frame/ui/ui_msg_box.h"
#include "gui/gui.h"
#include "gui/inspection.h"
#include "support/page.h"
#include "support/time_scale.h"

namespace zy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Button = UIMsg::UIMsgButton;

// Takes each answer down with its event id and leaves the box open, so one panel can be tapped
// several times.
struct Listener : UIMsgListener {
    void OnMsgButtonClick(UIMsg& message, Button button) override { answers.emplace_back(message.EventId, button); }

    std::vector<std::pair<int, Button>> answers;
};

class MessageBoxTest : public testing::Test {
protected:
    MessageBoxTest() { ChangeScene(); }

    // Also called in the middle of a test, to see what survives a change of scene.
    static void ChangeScene() {
        Resources::Define(R"(<Resources><Scene path="Blank"/></Resources>)");
        Scene::Load("Blank");
        Engine::Step();
    }

    // Initialized before the constructor's body loads the scene, so the box has to exist without
    // it.
    UIMsgBox& box = *UIMsgBox::GetInstance();
    Listener listener;
};

TEST_F(MessageBoxTest, IsModalOutlivesScenesAndStaysUntilItsListenerClosesIt) {
    box.ShowReview(&listener);
    ChangeScene();
    const Page page(R"(<UiButton name="Behind" pos="0 280"/>)", 90);
    const KeptTimeScale keptTime;
    // The game is paused from here on, and the box still has to take taps.
    Time::SetScale(0);
    // The open box keeps the tap from the button behind it, which the script reports as a failure.
    // Once the box is closed, the same tap works.
    EXPECT_THROW(Script::Run("tap Behind"), ScriptFailure);
    Script::Run("tap MsgNever\ntap MsgOk");
    EXPECT_THAT(listener.answers, ElementsAre(std::pair(6, Button::Never), std::pair(6, Button::Ok)));

    box.CloseMessage();
    EXPECT_NO_THROW(Script::Run("tap Behind"));
}

TEST_F(MessageBoxTest, KeepsThePanelsListenerAndClosesWhenThatHasGone) {
    auto first = std::make_unique<Listener>();
    box.ShowMessage(first.get(), "One", UIMsgBox::TYPE_QUERY, 1);
    // A null listener does not clear the one the panel has: the answer to message 2 still goes to
    // `first`.
    box.ShowMessage(nullptr, "Two", UIMsgBox::TYPE_QUERY, 2);
    Script::Run("tap MsgCancel");
    EXPECT_THAT(first->answers, ElementsAre(std::pair(2, Button::Cancel)));

    // The box is not told that its listener is gone. It has to notice this at the next tap and
    // close itself, since nobody else would.
    first.reset();
    Script::Run("tap MsgOk");
    EXPECT_FALSE(box.IsMessageShow());
}

TEST_F(MessageBoxTest, WaitsRunOutInRealTimeAndAnInsistentPanelIsNotReplaced) {
    const KeptTimeScale keptTime;
    Time::SetScale(0);
    // An ordinary wait lasts 30 s and the one for EVENT_IAP_WAIT 120 s. Each is looked at one
    // second before and one second after its end, with the game's time standing still.
    for (const auto& [event, seconds] : {std::pair<uint8_t, float>{0, 30}, {UIMsgBox::EVENT_IAP_WAIT, 120}}) {
        box.ShowMessage(&listener, "Wait", UIMsgBox::TYPE_WAIT_ROLLING, event, true);
        // The `true` above makes the panel insistent, so this message is dropped; it does not turn
        // up after the wait either.
        box.ShowConfirmMessage("Other");
        Engine::StepFor(seconds - 1);
        EXPECT_THAT(gui::Inspection::Labels(), ElementsAre("Wait"));
        Engine::StepFor(2);
        EXPECT_FALSE(box.IsMessageShow());
    }
}

TEST_F(MessageBoxTest, EveryPanelIsTidyInEveryLanguage) {
    for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
        LocalizationManager::GetInstance().SetCurrentLanguage(language);
        for (const uint8_t type : {1, 2, 3, 7, 8, 9, 11}) {
            box.ShowMessage(&listener, Localize("LOC_BOX_REVIEW"), type);
            Engine::StepFor(0.2f);
            EXPECT_THAT(gui::Inspection::Flaws(), IsEmpty());
        }
    }
    LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
    // Amounts of zero get no line, so of the five only 5 and 700 are named.
    box.ShowExtraGoldAndMithrilMessage(&listener, 5, 0, 0, 700, 0);
    Engine::StepFor(0.2f);
    EXPECT_THAT(gui::Inspection::Labels(), ElementsAre("Bonus mithril: 5\nGold compensation: 700", "OK"));
}

TEST_F(MessageBoxTest, ALostConnectionOrAForcedLogoutLeavesTheRoomForTheTitle) {
    for (const bool forced : {false, true}) {
        ChangeScene();
        Lobby::GetInstance().SetCurrentRoomID(12);
        Lobby::GetInstance().IsMasterPlayer = true;
        // The box is its own listener for the exception and handles the OK itself. Both ways end
        // alike: room left, master flag cleared, title scene loaded.
        forced ? box.ShowForceLogoutMessage() : box.ShowException(&box);
        EXPECT_EQ(box.GetCurrentMessageEventID(), forced ? 39 : 34);
        Script::Run("tap MsgOk\nwait 0.5");
        EXPECT_EQ(Scene::Name(), "MainMenu") << forced;
        EXPECT_EQ(Lobby::GetInstance().GetCurrentRoomID(), Lobby::NO_ROOM);
        EXPECT_FALSE(Lobby::GetInstance().IsMasterPlayer);
        EXPECT_FALSE(box.IsMessageShow());
    }

    // An ordinary confirmation has the same OK button but leaves scene and room alone, so leaving
    // depends on the kind of message.
    ChangeScene();
    Lobby::GetInstance().SetCurrentRoomID(12);
    box.ShowConfirmMessage("Only closes");
    Script::Run("tap MsgOk\nwait 0.5");
    EXPECT_EQ(Scene::Name(), "Blank");
    EXPECT_EQ(Lobby::GetInstance().GetCurrentRoomID(), 12);
    // The lobby is shared, and room 12 would otherwise still be set after this test.
    Lobby::GetInstance().LeaveRoom();
}

TEST(ClickSound, ASilentHandlerGetsTheUsualClickAndANoisyOneKeepsItsOwn) {
    Resources::Define(R"(<Resources><Scene path="Clicks">
        <Object name="Camera" tag="MainCamera"><Camera/><AudioManager/></Object>
        </Scene></Resources>)");
    Scene::Load("Clicks");
    Engine::Step();
    const Page page(R"(<UiButton name="Quiet" pos="-200 0"/><UiButton name="Loud" pos="200 0"/>)");
    AudioManager& audio = *AudioManager::GetInstance();
    // This handler plays nothing, so the binding adds the select sound. The other one plays its
    // own, and the select sound must not be added to it.
    gui::BindClick(audio, [] {}, {page["Quiet"]});
    gui::BindClick(audio, [&] { audio.PlaySound(AudioName::MENU_BOTTON_OK); }, {page["Loud"]});

    // The click is short, so it is heard in the frame of the tap.
    gui::Pointers::Click(page["Quiet"]);
    EXPECT_TRUE(audio.IsPlayingSound(AudioName::MENU_BOTTON_SELECT));
    // Long enough for the first click to end, or the last check would still hear it.
    Engine::StepFor(2);
    gui::Pointers::Click(page["Loud"]);
    EXPECT_TRUE(audio.IsPlayingSound(AudioName::MENU_BOTTON_OK));
    EXPECT_FALSE(audio.IsPlayingSound(AudioName::MENU_BOTTON_SELECT));
}

TEST(InfoBox, LinesWaitForAFreeRowAndLeaveAtTheTop) {
    const Page page(R"(<UiInfoBox name="Feed" rows="2" seconds="3"/>)");
    // Three lines for two rows: "c" waits until "a" has left, which has happened by 2 s, and by 5
    // s the feed is empty.
    for (const char* text : {"a", "b", "c"}) page.Get<UIInfoBox>("Feed").AddInfo(text, "");
    Engine::StepFor(0.5f);
    EXPECT_THAT(gui::Inspection::Labels(), ElementsAre("a", "b"));
    Engine::StepFor(1.5f);
    EXPECT_THAT(gui::Inspection::Labels(), ElementsAre("b", "c"));
    Engine::StepFor(3);
    EXPECT_THAT(gui::Inspection::Labels(), IsEmpty());
}

TEST(LocalizationX, JoinsKeysAndLiteralsAndRemembersTheKeys) {
    const Page page(R"(<UiText text="LOC_BOX_LATER@#: 5"><UILocalizationX/></UiText>)");
    auto& label = page.Get<gui::Label>("Label");
    EXPECT_EQ(label.Text(), "Later: 5");
    LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::GERMAN);
    // The label now reads "Later: 5", which holds no key, so Refresh has to work from the one it
    // remembered.
    page.Get<UILocalizationX>("Label").Refresh();
    EXPECT_EQ(label.Text(), "Später: 5");
    // A text set since the last Refresh takes the place of the remembered one and is looked up as
    // a new key.
    label.SetText("LOC_BOX_NEVER");
    page.Get<UILocalizationX>("Label").Refresh();
    EXPECT_EQ(label.Text(), "Nie");
    LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
}

}  // namespace
}  // namespace zy
