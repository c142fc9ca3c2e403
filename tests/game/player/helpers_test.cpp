// The small pieces around the controls: the menu camera's track, the toolkit's mouse touches and the stick fader.
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/player/camera_animation_script.h"
#include "game/player/iphone_input_mgr.h"
#include "game/player/joystick_hide.h"
#include "game/profile/user_state.h"
#include "gui/tween.h"
#include "gui/widget.h"
#include "support/battle.h"
#include "support/page.h"

namespace zy {
namespace {

// The scene keeps the points alive, so a caller may drop the returned Ref. Points made under one
// parent become its children in the order of the calls, which is why Child(2) below is the third
// one.
Ref<Object> Point(const std::string& name, Vector3 position, Object* parent = nullptr) {
    const Ref<Object> point = Object::Create(name);
    point->SetPosition(position);
    if (parent) point->SetParent(*parent);
    return point;
}

// Nothing here hands the camera to the script, so it starts far off at 50, 50, 50 to show that the
// script itself found it and put it on the track.
TEST(CameraTrack, TheMenuCameraGoesRoundItsPointsAndTurnsTheShortWay) {
    Battle battle;
    const Ref<Object> camera = Point("MenuCamera", {50, 50, 50});
    Point("CameraTransform", {}, Point("StartMenuScene", {}).Get())->SetEulerAngles({0, 123, 0});
    // Seen from above, the second leg bends 20 degrees to the right of the first: headings 350 and 10.
    const Vector3 bend = Quaternion::Euler(0, -10, 0) * Vector3{0, 0, 10};
    const Ref<Object> track = Object::Create("Track");
    for (const Vector3 at : {Vector3::ZERO, bend, bend + Quaternion::Euler(0, 10, 0) * Vector3{0, 0, 10}})
        Point("Way", at, track.Get());
    const Ref<CameraAnimationScript> script = track->AddComponent<CameraAnimationScript>();
    script->speed = 5;
    script->lookRotate = true;

    // This first step already counts towards the second of travel below, hence the 1 - Time::STEP
    // there. At speed 5, one second covers half of the 10 unit leg, and halfway between headings
    // 350 and 10 is 0.
    battle.Step();
    EXPECT_LT(Distance(camera->Position(), Vector3::ZERO), 0.1f);
    // Each point faces the next, and the camera blends from the heading of the point behind it to the next one's.
    battle.Step(1 - Time::STEP);
    EXPECT_LT(Distance(camera->Position(), bend / 2), 0.1f);
    EXPECT_NEAR(DeltaAngle(camera->EulerAngles().y, 0), 0, 1) << "not through 180";
    // The way closes from the last point to the first: 20 for the two legs plus about 19.7 back,
    // some 7.9 s at speed 5, of which 1 s has passed.
    const float round = 20 + Distance(track->Child(2).Position(), Vector3::ZERO);
    battle.Step(round / 5 - 1);
    EXPECT_LT(Distance(camera->Position(), Vector3::ZERO), 0.2f) << "back round to the first point";
}

TEST(MockTouches, TheMouseIsOneFingerThatIsSilentWhileItRests) {
    Battle battle;
    const auto phases = [&] {
        std::vector<TouchPhase> seen;
        for (const auto& touch : iPhoneInputMgr::MockTouches()) seen.push_back(touch.phase);
        // The expected list repeats the first phase as often as the second call returns touches,
        // so a changed count or phase fails. With no touch the placeholder phase is repeated zero
        // times.
        EXPECT_EQ(seen, std::vector<TouchPhase>(iPhoneInputMgr::MockTouches().size(),
                                                seen.empty() ? TouchPhase::Began : seen.front()))
            << "a second call in the frame returns the same";
        return seen;
    };
    InputEvents::MouseMove({100, 100});
    InputEvents::Key("mouse 0", true);
    battle.Step();
    EXPECT_EQ(phases(), std::vector{TouchPhase::Began});
    // The button is still down, but without movement there is no touch to report.
    battle.Step();
    EXPECT_TRUE(phases().empty());
    InputEvents::MouseMove({110, 100});
    battle.Step();
    // An assert, because front() on an empty list would be undefined.
    ASSERT_EQ(phases(), std::vector{TouchPhase::Moved});
    EXPECT_EQ(iPhoneInputMgr::MockTouches().front().deltaPosition, (Vector2{10, 0}));
    InputEvents::Key("mouse 0", false);
    battle.Step();
    EXPECT_EQ(phases(), std::vector{TouchPhase::Ended});
    battle.Step();
    EXPECT_TRUE(phases().empty());
}

TEST(StickFader, AStickHeldASecondFadesOutAndATapNeverHidesIt) {
    Battle battle;
    Battle::Profile().SetAutoHide(true);
    Page stick(R"(
        <Object name="Stick">
          <JoystickHide inner="Knob" outer="Ring"/>
          <Repeat each="Knob Ring" item="part">
            <Object name="${part}"><Sprite/><TweenAlpha from="0" to="1" duration=".3"/></Object>
          </Repeat>
        </Object>)");
    JoystickHide& fader = stick.Get<JoystickHide>("Stick");
    const auto alpha = [&] { return stick["Knob"].GetComponent<gui::Widget>()->Alpha(); };
    // Lets the 0.3 s tween from 0 to 1 finish, so that later changes of alpha are the fader's.
    battle.Step(0.5f);
    ASSERT_FLOAT_EQ(alpha(), 1);

    fader.OnPress(true);
    battle.Step(0.5f);
    fader.OnPress(false);
    // A fade wrongly left running by the short press would show within these 3 s.
    battle.Step(3);
    EXPECT_FLOAT_EQ(alpha(), 1);

    fader.OnPress(true);
    battle.Step(1.1f);
    EXPECT_LT(alpha(), 1);
    battle.Step(2);
    EXPECT_FLOAT_EQ(alpha(), 0);
    EXPECT_FLOAT_EQ(stick["Ring"].GetComponent<gui::Widget>()->Alpha(), 0);
    fader.OnPress(false);
    battle.Step(2.1f);
    EXPECT_FLOAT_EQ(alpha(), 1);
}

}  // namespace
}  // namespace zy
