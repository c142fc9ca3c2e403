/*
 * Builds pages from markup, sends them simulated fingers, mouse and keys, and checks which object
 * hears of what. The handlers a test binds append words to a shared list, so a comparison at the
 * end checks the order of events as well as their number. Fingers take points in the page's own
 * units, with the origin in the middle and y upwards, while Pointers and the mouse take screen
 * points and need Root::DesignToScreen first. Motion that takes time is given it by stepping the
 * engine.
 */
#include <gmock/gmock.h>

#include "drive/script.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "gui/gui.h"
#include "gui/hooks.h"
#include "support/page.h"

namespace zy::gui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes the events of some objects, with the game paused throughout.
class PointerTest : public testing::Test, public Referable {
protected:
    // With the scale at zero, whatever still moves or times out in these tests runs on real time.
    PointerTest() { Time::SetScale(0); }
    // The fingers put the device into touch mode, and some tests try other screens.
    ~PointerTest() override {
        // Scale, touch mode and screen size are global, so the next test would inherit them.
        Time::SetScale(1);
        InputEvents::SetTouchPlatform(false);
        Screen::SetSize(mWidth, mHeight);
    }

    // The fixture is passed as the owner of both handlers, which is why it derives from Referable.
    void Listen(Object& object) {
        EventListener& listener = EventListener::Get(object);
        listener.onClick.Add(*this, [this](Ref<Object> from) { events.push_back("click " + from->Name()); });
        listener.onPress.Add(
            *this, [this](Ref<Object> from, bool down) { events.push_back((down ? "down " : "up ") + from->Name()); });
    }

    std::vector<std::string> events;

private:
    // Members are initialised before any test body runs, so these hold the size from before a test
    // changes it.
    const int mWidth = Screen::Width();
    const int mHeight = Screen::Height();
};

constexpr const char* TWO_BUTTONS = R"(<UiButton name="A" pos="-200 0"/><UiButton name="B" pos="200 0"/>)";
constexpr const char* LIST = R"(<UiList name="List" size="300 216" cell="300 50">
    <Repeat count="10"><UiRow name="Row${i}" size="300 50"/></Repeat></UiList>)";

TEST_F(PointerTest, TwoFingersEachReleaseWhatTheyPressed) {
    const Page page(TWO_BUTTONS);
    Listen(page["A"]);
    Listen(page["B"]);
    Fingers::Down({-200, 0}, 0);
    Fingers::Down({200, 0}, 1);
    // Finger 0 ends over B, which finger 1 holds. Its release still goes to A, the object it
    // pressed, and neither of them gets a click from it.
    Fingers::Move({200, 10}, 0);
    Fingers::Up(0);
    Fingers::Up(1);
    EXPECT_THAT(events, ElementsAre("down A", "down B", "up A", "up B", "click B"));
}

TEST_F(PointerTest, AModalLayerADisabledBoxAndAHigherRootDecideWhoIsReached) {
    // The window spans -100 to 100, so a tap at -200 lands beside it. That A hears nothing shows
    // that the layer blocks more than its own area.
    const Page page(std::string(TWO_BUTTONS) + R"(<UiWindow size="200 200"/>)");
    Listen(page["A"]);
    Fingers::Tap({-200, 0});
    // The window is hidden first, so that only the disabled hit box can keep the next tap from A.
    page["Window"].SetActive(false);
    SetHitBoxEnabled(page["A"], false);
    Fingers::Tap({-200, 0});
    SetHitBoxEnabled(page["A"], true);
    const Page above("<UiShade/>", 5);
    Fingers::Tap({-200, 0});
    EXPECT_THAT(events, IsEmpty());

    // The upper page is still there and still on top, but a root that takes no input lets the tap
    // through to A.
    above.Root().GetComponent<Root>()->takesInput = false;
    Fingers::Tap({-200, 0});
    EXPECT_THAT(events, ElementsAre("down A", "up A", "click A"));
}

TEST_F(PointerTest, AHandlerMayDestroyItsButtonAndADeadOwnerIsNotCalled) {
    const Page page(TWO_BUTTONS);
    // A owns the handler bound to B, and the next line lets a tap on A destroy A. The tap on B
    // then finds a handler whose owner is gone and must skip it.
    BindClick(page["A"], [this] { events.push_back("dead owner"); }, {page["B"]});
    BindClick(*this, [](Ref<Object> button) { DestroyNow(button); }, {page["A"]});
    Fingers::Tap({-200, 0});
    Fingers::Tap({200, 0});
    EXPECT_FALSE(page.Root().Find("A"));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(PointerTest, AnchoredAndTurnedButtonsAreHitAtEverySize) {
    const Page page(R"(<UiGroup side="TopRight" pos="-50 -150" angle="90"><UiButton name="A"/></UiGroup>)");
    for (const auto& [width, height] : {std::pair{960, 640}, {1024, 768}, {2400, 1080}}) {
        Screen::SetSize(width, height);
        Engine::Step();
        // The corner is half the view away from the centre, so the expected middle follows the
        // screen's size, less the group's offset of 50 and 150.
        const Vector2 middle = Root::ViewSize() / 2 - Vector2{50, 150};
        // The button is wider than it is high. Turned by 90 degrees, it can be hit 90 units above
        // its middle but no longer 40 units to its left.
        EXPECT_EQ(Pointers::Pick(Root::DesignToScreen(middle + Vector2{0, 90})), &page["A"]) << width;
        EXPECT_FALSE(Pointers::Pick(Root::DesignToScreen(middle - Vector2{40, 0}))) << width;
    }
}

TEST_F(PointerTest, ADragScrollsTheListWithoutClickingAndClippedCellsAreOutOfReach) {
    const Page page(LIST);
    Listen(page["Row3"]);
    // Row4 spans -150 to -100, but the view ends at -108, half of 216. The point at -130 is on the
    // row and yet clipped.
    EXPECT_FALSE(Pointers::Pick(Root::DesignToScreen({0, -130})));

    // Row3 has its middle at -75 and moves up by 100 with the finger, so the finger is over it at
    // the release too. It still gets no click, as the press became a drag.
    Fingers::Drag({0, -75}, {0, 25});
    EXPECT_NEAR(page["List"].LocalPosition().y, 100, 1);
    // The clip range moves down by as much as the panel moves up, which keeps the visible window
    // where it was.
    EXPECT_NEAR(page.Get<Panel>("List").clipRange.y, -100, 1);
    EXPECT_THAT(events, ElementsAre("down Row3", "up Row3"));
    Fingers::Tap({0, 25});
    EXPECT_EQ(events.back(), "click Row3");
}

TEST_F(PointerTest, AListStopsAtItsEndsAndFollowsWheelAndBar) {
    const Page page(LIST);
    InputEvents::MouseMove(Root::DesignToScreen({}));
    // The wheel acts on what lies under the mouse, hence the move to the middle first. The list
    // comes to rest at 300, its far end, however far the wheel would take it.
    InputEvents::MouseWheel(-20);
    Engine::StepFor(3);
    EXPECT_NEAR(page["List"].LocalPosition().y, 300, 1);
    EXPECT_NEAR(page.Get<ScrollBar>("ListBar").Value(), 1, 0.01);

    // Half of the range of 300 is 150. No frame is stepped here, so the bar must move the list at
    // once.
    page.Get<ScrollBar>("ListBar").SetValue(0.5f);
    EXPECT_NEAR(page["List"].LocalPosition().y, 150, 1);
    page.Get<DragPanel>("List").ResetPosition();
    EXPECT_NEAR(page["List"].LocalPosition().y, 0, 1);
}

TEST_F(PointerTest, ACarouselComesToRestOnACellAndSaysSo) {
    const Page page(R"(<UiCarousel name="Row" size="800 200">
        <Repeat count="4"><UiCell name="Cell${i}" pos="${i * 200} 0"/></Repeat></UiCarousel>)");
    auto& centering = page.Get<CenterOnChild>("Row");
    centering.onFinished.Set(*this, [&] { events.push_back(centering.CenteredObject()->Name()); });

    centering.Recenter();
    Engine::StepFor(1);
    // The cells lie at 0, 200, 400 and 600. Moved by -330, the list has Cell2 70 units from the
    // middle and Cell1 130, so it settles on Cell2 at -400.
    Fingers::Drag({0, 0}, {-330, 0});
    Engine::StepFor(1);
    EXPECT_NEAR(page["Row"].LocalPosition().x, -400, 0.01);
    // With the list at -400, Cell3 lies at 200, and a tap on it brings it to the middle.
    Fingers::Tap({200, 0});
    Engine::StepFor(1);
    EXPECT_THAT(events, ElementsAre("Cell0", "Cell2", "Cell3"));

    DestroyChildren(page["Row"]);
    centering.Recenter();
    EXPECT_FALSE(centering.CenteredObject());
}

TEST_F(PointerTest, ASliderStepsAndNotifiesOnlyThoseAlreadyBound) {
    const Page page(R"(<UiSlider name="Level" width="400" steps="5"/>)");
    auto& slider = page.Get<Slider>("Level");
    std::vector<float> heard;
    // Five steps allow 0, 0.25, 0.5, 0.75 and 1, so 0.3 becomes 0.25. The handler bound afterwards
    // is not told of it.
    slider.SetValue(0.3f);
    slider.onChange.Add(*this, [&](float value) { heard.push_back(value); });
    Engine::Step();
    // The bar spans -200 to 200. A press at -100 means 0.25, the value it already has, so nothing
    // is heard until the drag reaches 0.5, and the part beyond 200 stays at 1.
    Fingers::Drag({-100, 0}, {300, 0});
    EXPECT_THAT(heard, ElementsAre(0.5f, 0.75f, 1.0f));
}

TEST_F(PointerTest, AFieldKeepsToItsRulesAndEndsOnAPressElsewhere) {
    const Page page(R"(<UiField name="Pin" limit="4" digitsOnly="true" masked="true"/>)");
    auto& field = page.Get<TextInput>("Pin");
    field.onEndEntry.Add(*this, [this](const std::string& text) { events.push_back(text); });
    // No field has the keyboard yet, so this digit must not turn up in the entry.
    InputEvents::Text("9");
    Fingers::Tap({});
    // The x is refused, the backspace takes the 2 away, and 3, 4 and 5 fill the field up to its
    // limit of four. The 6 no longer fits, which leaves 1345.
    InputEvents::Text("1x2\b3456");
    Engine::Step();
    EXPECT_EQ(field.label->Text(), "••••");
    Fingers::Tap({0, 200});
    EXPECT_THAT(events, ElementsAre("1345"));
}

TEST_F(PointerTest, ACursorWithoutAStickyPressTakesThePressAlong) {
    const Page page(TWO_BUTTONS);
    Listen(page["A"]);
    Listen(page["B"]);
    Pointer cursor{.id = -4, .clickRule = ClickMode::Always, .stickyPress = false};
    Pointers::Process(cursor, Root::DesignToScreen({-200, 0}), true, false);
    // Both flags are false, so the press of the first call still holds. Moving alone releases A
    // and presses B, and A gets no click.
    Pointers::Process(cursor, Root::DesignToScreen({200, 0}), false, false);
    EXPECT_THAT(events, ElementsAre("down A", "up A", "down B"));
}

TEST_F(PointerTest, QuickTapsMakeADoubleClickAndADragOntoAnotherObjectDropsWithoutAClick) {
    const Page page(TWO_BUTTONS);
    for (const char* name : {"A", "B"}) {
        EventListener& listener = EventListener::Get(page[name]);
        listener.onClick.Add(*this, [this](Ref<Object> from) { events.push_back("click " + from->Name()); });
        listener.onDoubleClick.Add(*this, [this](Ref<Object> from) { events.push_back("double " + from->Name()); });
        listener.onDrop.Add(*this, [this](Ref<Object> on, Ref<Object> dragged) {
            events.push_back(dragged->Name() + " on " + on->Name());
        });
    }
    Fingers::Tap({-200, 0});
    Fingers::Tap({-200, 0});
    // After half a second a tap counts as a first one again, so the third and fourth taps make no
    // double click.
    Engine::StepFor(0.5f);
    Fingers::Tap({-200, 0});
    Engine::StepFor(0.5f);
    Fingers::Tap({-200, 0});
    // This tap follows the last one at once, but on another object, so it is a plain click.
    Fingers::Tap({200, 0});
    EXPECT_THAT(events, ElementsAre("click A", "click A", "double A", "click A", "click A", "click B"));

    events.clear();
    Engine::StepFor(0.5f);
    Fingers::Drag({-200, 0}, {200, 0});
    EXPECT_THAT(events, ElementsAre("A on B"));
}

TEST_F(PointerTest, ButtonsAndTogglesClickAudiblyAndATogglesMarkFollowsIt) {
    int sounds = 0;
    SetClickSound([&] { sounds++; });
    const Page page(
        std::string(TWO_BUTTONS) +
        R"(<UiToggle name="Sound" pos="-100 -200" text="Sound"/><UiText name="Plain" pos="0 200" text="Plain"/>)");
    BindClick(*this, [] {}, {page["Plain"]});
    auto& toggle = page.Get<Toggle>("Sound");
    std::vector<bool> heard;
    toggle.onChange.Add(*this, [&](bool on) { heard.push_back(on); });

    // Three taps on a toggle that starts off leave it on, by way of true, false, true.
    Script::Run("tap Sound\ntap Sound\ntap Sound\ntap A\ntap Plain");
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(page["Mark"].ActiveSelf());
    // Set from code, the toggle moves its mark but does not call onChange: heard stays at three
    // entries.
    toggle.SetOn(false);
    EXPECT_FALSE(page["Mark"].ActiveSelf());
    EXPECT_THAT(heard, ElementsAre(true, false, true));
    EXPECT_EQ(sounds, 4) << "three toggles and a button; a label with a handler is silent";
    // The hook is global and refers to a local counter, so it must go before the counter does.
    SetClickSound({});
}

TEST_F(PointerTest, TabMovesTheKeyboardToTheNextFieldAndRoundToTheFirst) {
    const Page page(R"(<UiField name="First" pos="0 100"/><UiField name="Second" pos="0 -100"/>)");
    page.Get<TextInput>("First").onEndEntry.Add(*this, [this](const std::string& text) { events.push_back(text); });
    // The key is down for one frame and up for the next, so that a second Tab counts as a new
    // press.
    const auto pressTab = [] {
        InputEvents::Key("tab", true);
        Engine::Step();
        InputEvents::Key("tab", false);
        Engine::Step();
    };
    Fingers::Tap({0, 100});
    InputEvents::Text("ab");
    Engine::Step();
    pressTab();
    // Leaving the first field also ends its entry, which is what reports "ab".
    EXPECT_EQ(TextInput::Focused(), &page.Get<TextInput>("Second"));
    EXPECT_THAT(events, ElementsAre("ab"));
    InputEvents::Text("c");
    Engine::Step();
    pressTab();
    EXPECT_EQ(TextInput::Focused(), &page.Get<TextInput>("First"));
    EXPECT_EQ(page.Get<TextInput>("Second").Text(), "c");
    EXPECT_EQ(page.Get<TextInput>("First").Text(), "ab");
    // Which field has the keyboard is global, so the entry is ended before the page goes.
    page.Get<TextInput>("First").EndEntry();
}

}  // namespace
}  // namespace zy::gui
