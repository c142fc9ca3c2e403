#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "game/frame/game_app_script.h"
#include "game/hud/user_state_hud.h"
#include "game/player/hud_shortcuts.h"
#include "game/player/joystick.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/player/virtual_cursor_script.h"
#include "game/weapons/sniper.h"
#include "gui/gui.h"
#include "soldier_fixture.h"
#include "support/page.h"

namespace zy {
namespace {

class Controls : public SoldierTest {
protected:
    explicit Controls(const BattleSetup& setup = {}) : SoldierTest(setup) {}
    const InputInfo& Info() const { return soldier.inputController->inputInfo; }
    Vector2 Turn() const { return soldier.inputController->CameraRotation; }
};

class TouchControls : public Controls {
protected:
    static constexpr float RADIUS = 60;
    static constexpr Vector2 SHOOT_CENTER{840, 120};

    explicit TouchControls(const BattleSetup& setup = {}) : Controls(setup) {
        InputEvents::SetTouchPlatform(true);
        battle.Step();
    }

    void Down(int finger, Vector2 position) {
        InputEvents::FingerDown(finger, position);
        battle.Step();
    }
    void Move(int finger, Vector2 position) {
        InputEvents::FingerMove(finger, position);
        battle.Step();
    }

    Page sticks{R"(
        <Object name="Sticks">
          <JoystickManager m_MoveJoystick="#Stick0" m_ShootJoystick="#Stick1"/>
          <Repeat each="Left Right" item="side">
            <Object name="Anchor-Bottom${side}">
              <Anchor/>
              <Object name="Stick${i}" position="${i == 0 ? 120 : -120} 120 0">
                <Joystick inner="Knob${i}" outer="Ring"/>
                <HitBox size="120 120"/>
                <Object name="Ring"/>
                <Object name="Knob${i}"/>
              </Object>
            </Object>
          </Repeat>
        </Object>)"};
};

TEST_F(Controls, KeysMoveHimWhereTheMouseHasTurnedTheCamera) {
    InputEvents::MouseLook({640, 0});
    battle.Step(0.3f);
    EXPECT_NEAR(soldier.GetObject()->EulerAngles().y, 90, 1);
    battle.Hold("w", 1);
    EXPECT_NEAR(soldier.GetPosition().x, soldier.Speed(), 0.5f);
    EXPECT_NEAR(soldier.GetPosition().z, 0, 0.2f);
}

TEST_F(Controls, AFreedPointerNeitherAimsNorFires) {
    EXPECT_TRUE(Input::IsPointerCaptured());
    battle.Hold("left alt", 0.1f);
    battle.Fire(true);
    InputEvents::MouseLook({100, 0});
    battle.Step();
    EXPECT_FALSE(Input::IsPointerCaptured());
    EXPECT_FALSE(Info().fire);
    EXPECT_EQ(Turn(), Vector2::ZERO);

    battle.Hold("left alt", 0.1f);
    EXPECT_TRUE(Info().fire);

    // Freed to click the pause button, it is taken back by the end of the pause.
    battle.Hold("left alt", 0.1f);
    ASSERT_TRUE(HudShortcuts::Pause());
    battle.Step();
    ASSERT_TRUE(HudShortcuts::Resume());
    battle.Step();
    EXPECT_TRUE(Input::IsPointerCaptured());

    Hit(1000);
    battle.Step(0.1f);
    EXPECT_FALSE(Input::IsPointerCaptured()) << "the rebirth page wants a click";
}

// The tip to keep turning comes after a battle in which the right stick was used for less than a tenth of the time.
// With a mouse, that is the time in which it turned the view: a hand that looks round in strokes of a few frames every
// second or so has turned, one that turns every few seconds, or by a frame at a time, has not.
TEST_F(Controls, TheTipToKeepTurningFollowsHowOftenTheMouseTurned) {
    constexpr float PLAY = 20;
    struct Case {
        const char* what;
        float every;   // seconds from the start of one stroke to the next; 0 never
        float stroke;  // seconds that each stroke turns the view
        bool tip;
    };
    const Case cases[] = {
        {"never turns", 0, 0, true},
        {"turns all the time", Time::STEP, Time::STEP, false},
        {"a stroke of 0.15 s every second", 1, 0.15f, false},  // 15 % of the time
        {"a stroke of 0.15 s every 2 s", 2, 0.15f, true},      // 7.5 %
        {"a one-frame flick every 2 s", 2, Time::STEP, true},
    };
    InputController& controller = *soldier.inputController;
    controller.ResetJoystickControlTime();
    EXPECT_FALSE(controller.NeedShowContorlTip()) << "no time played";
    for (const Case& c : cases) {
        controller.ResetJoystickControlTime();
        const int frames = RoundToInt(PLAY / Time::STEP);
        const int apart = c.every > 0 ? RoundToInt(c.every / Time::STEP) : frames + 1;
        const int strokeFrames = RoundToInt(c.stroke / Time::STEP);
        for (int frame = 0; frame < frames; ++frame) {
            if (frame % apart < strokeFrames) InputEvents::MouseLook({12, 0});
            battle.Step();
        }
        EXPECT_NEAR(controller.TotalTime, PLAY, 0.1f) << c.what;
        EXPECT_EQ(controller.NeedShowContorlTip(), c.tip)
            << c.what << ", turning " << controller.RightJoystickControlTime;
    }
}

TEST_F(Controls, AControllerMovesFiresAndTurnsSlowerWhileFiring) {
    InputEvents::SetJoysticks({"Pad"});
    ASSERT_TRUE(battle.StepUntil([] { return GameAppScript::IsControllerConnected; }, 4));
    InputEvents::JoystickAxis("left x", -1);
    InputEvents::JoystickAxis("right x", 0.5f);
    battle.Step();
    const float freeTurn = Turn().x;
    EXPECT_GT(freeTurn, 0);
    EXPECT_EQ(Info().dir, MoveDirection::Left);

    InputEvents::JoystickAxis("right trigger", 1);
    battle.Step();
    EXPECT_TRUE(Info().fire);
    EXPECT_NEAR(Turn().x, freeTurn / 3, 1e-4f);
}

TEST_F(Controls, TheControllersCursorTravelsToAButtonAndClicksIt) {
    Page page(R"(<Object name="Target" position="200 0 0"><HitBox size="50 50"/></Object>)");
    int clicks = 0;
    gui::BindClick(*page.Root().GetComponent<gui::Root>(), [&] { ++clicks; }, {page["Target"]});
    Instantiate("JoyStick/VirtualMouseController");
    battle.Hold("joystick button 0", 0.05f);
    EXPECT_EQ(clicks, 0);

    InputEvents::JoystickAxis("left x", 1);
    for (int frame = 0; frame < 10; ++frame) battle.Step();
    InputEvents::JoystickAxis("left x", 0);
    battle.Hold("joystick button 0", 0.05f);
    EXPECT_EQ(clicks, 1);
    VirtualCursorScript::_HideCursor();
    battle.Hold("joystick button 0", 0.05f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchControls, TheMoveStickFloatsToAThumbOnItsSideAndSaturates) {
    Down(0, {240, 300});
    Move(0, {240 + 2 * RADIUS, 300 + RADIUS});
    EXPECT_EQ(Info().moveDirection, (Vector3{1, -1.9f, 0.5f}));
    InputEvents::FingerUp(0);
    battle.Step();

    Down(0, {340, 500});
    Move(0, {350, 500});
    EXPECT_FALSE(Info().IsMoving());
    Move(0, {360, 525});
    EXPECT_NEAR(Turn().x, 3, 0.01f);
    EXPECT_NEAR(Turn().y, 4, 0.01f);
}

TEST_F(TouchControls, TwoThumbsRunAndFireAndOneThatSlidesOffKeepsFiring) {
    Down(0, {120, 120});
    Move(0, {120, 180});
    Down(1, SHOOT_CENTER);
    EXPECT_FALSE(Info().fire);
    battle.Step();
    EXPECT_TRUE(Info().fire && Info().IsMoving());

    Move(1, SHOOT_CENTER + Vector2{100, 0});
    battle.Step();
    EXPECT_TRUE(Info().fire);
    EXPECT_NEAR(Turn().x, RADIUS * 0.01f / 3, 1e-3f);
    EXPECT_EQ(sticks["Knob1"].LocalPosition(), (Vector3{RADIUS, 0, 0}));
    InputEvents::FingerUp(1);
    battle.Step();
    EXPECT_FALSE(Info().fire);
    EXPECT_EQ(sticks["Knob1"].LocalPosition(), Vector3::ZERO);
}

// The steady aim of the options: the fire stick fires but does not turn him.
TEST_F(TouchControls, SteadyAimFiresWithoutTurning) {
    for (const bool steady : {false, true}) {
        battle.Profile().SetSteadyModeOn(steady);
        Down(1, SHOOT_CENTER);
        Move(1, SHOOT_CENTER + Vector2{40, 0});
        battle.Step();
        EXPECT_TRUE(Info().fire) << steady;
        EXPECT_EQ(Turn().x != 0, !steady) << steady;
        InputEvents::FingerUp(1);
        battle.Step();
    }
}

const BattleSetup WITH_A_SNIPER{.weapon = 13};

bool Scoped(const LocalPlayer& soldier) {
    const Ref<Sniper> rifle = soldier.GetWeapon().As<Sniper>();
    return rifle && rifle->isAiming();
}

// With the scope up, the view narrows, and the mouse still turns him by the whole stroke.
class MouseWithASniper : public Controls {
protected:
    MouseWithASniper() : Controls(WITH_A_SNIPER) {}
};

TEST_F(MouseWithASniper, TurnsAsFarWithTheScopeUp) {
    const float wide = Camera::Main()->fieldOfView;
    InputEvents::MouseLook({100, 0});
    battle.Step();
    const float bare = Turn().x;
    EXPECT_GT(bare, 0);
    battle.Fire(true);
    battle.Step(1);
    ASSERT_TRUE(Scoped(soldier));
    ASSERT_LT(Camera::Main()->fieldOfView, 0.5f * wide);
    InputEvents::MouseLook({100, 0});
    battle.Step();
    EXPECT_NEAR(Turn().x, bare, 1e-4f);
    battle.Fire(false);
}

// On a phone the scope halves the turn, and a thumb that rests within a tenth of the shoot stick's radius of its
// middle does not turn him at all.
class TouchWithASniper : public TouchControls {
protected:
    TouchWithASniper() : TouchControls(WITH_A_SNIPER) {}
};

TEST_F(TouchWithASniper, TheScopeHalvesTheTurnAndAThumbAtTheMiddleHoldsIt) {
    Down(1, {400, 400});
    Move(1, {410, 400});
    Move(1, {420, 400});
    const float factor = Turn().x / (10 * 0.3f);  // the profile's
    EXPECT_NEAR(factor, 1, 0.01f) << "a drag without the scope";
    InputEvents::FingerUp(1);
    battle.Step();

    Down(0, SHOOT_CENTER);
    battle.Step(1);
    ASSERT_TRUE(Info().fire);
    ASSERT_TRUE(Scoped(soldier));
    Down(1, {400, 400});
    Move(1, {410, 400});
    Move(1, {420, 400});
    EXPECT_NEAR(Turn().x, 10 * 0.3f * factor / 2, 1e-3f) << "a drag with the scope up";
    InputEvents::FingerUp(1);
    battle.Step();

    struct Rest {
        float right;  // pixels from the shoot stick's middle
        float turn;
    };
    for (const Rest rest : {Rest{4, 0}, Rest{20, 20 * 0.005f * factor / 2}}) {
        Move(0, SHOOT_CENTER + Vector2{rest.right, 0});
        battle.Step();
        ASSERT_TRUE(Scoped(soldier));
        EXPECT_NEAR(Turn().x, rest.turn, 1e-4f) << rest.right;
    }
}

}  // namespace
}  // namespace zy
