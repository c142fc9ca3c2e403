#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/studio.h"
#include "game/fx/alpha_animation_script.h"
#include "game/fx/ambient_spawners.h"
#include "game/fx/defent_one_by_one_script.h"
#include "game/fx/fade_animation_script.h"
#include "game/fx/motions.h"
#include "game/fx/screen_blood_script.h"
#include "game/fx/screen_flash_script.h"
#include "support/pictures.h"
#include "support/screen_size.h"

namespace zy {
namespace {

// The battle's camera, looking at nothing.
Ref<Object> BattleCamera() {
    const Ref<Object> camera = MakeObject(R"(<Object name="Camera" from="Battle/Camera">
        <Camera clearFlags="SolidColor"/><ThirdPersonStandardCameraScript enabled="false"/></Object>)")
                                   ->Find("Camera");
    Engine::Step();
    return camera;
}

TEST(Overlays, BloodReachesTheCornersOfEveryScreenAndFadesInTwoSeconds) {
    const KeptScreenSize kept;
    for (auto [width, height] : {std::pair{960, 640}, {1024, 768}, {800, 360}}) {
        Screen::SetSize(width, height);
        const Ref<Object> camera = BattleCamera();
        ScreenBloodScript::mInstance->NewBlood(250);
        Engine::StepFor(0.1f);
        const Image picture = Display::Capture();
        EXPECT_GT(picture.At(0, 0)[0], 50) << width;
        EXPECT_LT(picture.At(width / 2, height / 2)[0], 10) << width;
        Engine::StepFor(2);
        EXPECT_FALSE(camera->Find<Renderer>("Screen_Blood")->Enabled());
        DestroyNow(camera);
    }
}

// A bite from behind him, from where the lens stands or between it and him, reddens the foot of the picture, not its
// top: blood all round told him only that he was bitten. It follows the striker as the view turns.
TEST(Overlays, BloodGathersOnTheSideOfTheBlowAsTheViewTurns) {
    const KeptScreenSize kept;
    Screen::SetSize(960, 640);
    const Ref<Object> camera = BattleCamera();
    const Ref<Object> soldier = MakeObject("<Object/>");
    const Ref<Object> biter = MakeObject("<Object/>");
    soldier->SetPosition(camera->Position() + camera->Forward().Flat().Normalized() * 4);
    const Vector3 ahead = camera->Forward().Flat().Normalized();
    const Vector3 right = Cross(Vector3::UP, ahead);
    // The red of the middle of each edge: top, foot, left, right.
    const auto edges = [] {
        const Image picture = Display::Capture();
        const int w = picture.width, h = picture.height;
        return std::array{picture.At(w / 2, 2)[0], picture.At(w / 2, h - 3)[0], picture.At(2, h / 2)[0],
                          picture.At(w - 3, h / 2)[0]};
    };
    struct Case {
        const char* from;
        Vector3 offset;
        int most, least;  // edges
    };
    for (const Case& blow : {Case{"behind, in the lens's way", ahead * -2, 1, 0}, Case{"behind the lens", ahead * -5, 1, 0},
                             Case{"ahead", ahead * 3, 0, 1}, Case{"left", right * -3, 2, 3},
                             Case{"right", right * 3, 3, 2}}) {
        biter->SetPosition(soldier->Position() + blow.offset);
        ScreenBloodScript::mInstance->NewBlood(250, biter, soldier);
        Engine::StepFor(0.1f);
        const auto red = edges();
        EXPECT_GT(red[blow.most], 120) << blow.from;
        EXPECT_LT(red[blow.least], 10) << blow.from;
        EXPECT_EQ(ScreenBloodScript::mInstance->Side().Length(), 1) << blow.from;
    }
    // He turns to face the one that bit him from behind: its blood comes up to the top.
    biter->SetPosition(soldier->Position() - ahead * 2);
    ScreenBloodScript::mInstance->NewBlood(250, biter, soldier);
    camera->SetRotation(Quaternion::Euler(0, 180, 0) * camera->Rotation());
    Engine::StepFor(0.1f);
    EXPECT_GT(edges()[0], 120);
    EXPECT_LT(edges()[1], 10);
    // A blow with no striker, as from burning ground, bloodies every edge.
    ScreenBloodScript::mInstance->NewBlood(250);
    Engine::StepFor(0.1f);
    for (const int red : edges()) EXPECT_GT(red, 50);
    DestroyNow(camera);
}

TEST(Overlays, AHeldFlashCallsBackOnceAndThenFades) {
    const Ref<Object> flash = BattleCamera()->Find("Screen_Flash");
    const Ref<Renderer> quad = flash->GetComponent<Renderer>();
    EXPECT_FALSE(quad->Enabled());
    int calls = 0;
    flash->GetComponent<ScreenFlashScript>()->FlashSeconds(1.5f, [&] { ++calls; });
    Engine::StepFor(1.4f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Display::Capture().At(0, 0)[1], 255);
    Engine::StepFor(2.6f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(quad->GetMaterial()->GetFloat("_Alpha"), 0.875f, 0.01f);
    Engine::StepFor(2.6f);
    EXPECT_FALSE(quad->Enabled());
}

TEST(Overlays, AFadeCoversTheScreenWhereverTheCameraIsAndEndsExactly) {
    EXPECT_FALSE(FadeAnimationScript::GetInstance());
    BattleCamera()->SetPosition({900, 900, 900});
    MakeObject("<Object from='Effects/CameraFade'/>");
    const Ref<FadeAnimationScript> fade = FadeAnimationScript::GetInstance();
    fade->StartFade(Color::WHITE.WithAlpha(0), Color::WHITE, 1);
    Engine::StepFor(0.5f);
    EXPECT_NEAR(Display::Capture().At(5, 5)[0], 128, 12);
    EXPECT_FALSE(fade->FadeInComplete());
    Engine::StepFor(0.6f);
    EXPECT_TRUE(fade->FadeInComplete());
    fade->FadeOutBlack();
    Engine::StepFor(1.1f);
    EXPECT_TRUE(fade->FadeOutComplete());
}

TEST(Overlays, AFadeToBlackAfterItsTimeGoesToTheTitle) {
    Resources::Define(R"(<Resources><Scene path="MainMenu"/></Resources>)");
    MakeObject("<Object from='Effects/CameraFade'/><FadeInBlackAfterScript afterSeconds='0.3'/>");
    Engine::StepFor(0.2f);
    EXPECT_NE(Scene::Name(), "MainMenu");
    Engine::StepFor(0.3f);
    EXPECT_EQ(Scene::Name(), "MainMenu");
}

TEST(MaterialEffects, AOneShotPulseRisesFallsAndStops) {
    const Ref<Object> gun = MakeObject(R"(<Model shader="Additive" _TintColor="#804040"><Box/></Model>
        <AlphaAnimationScript enableBrightAnimation="true" oneShot="true"/>)");
    const auto red = [&] { return gun->GetComponent<Renderer>()->GetMaterial()->GetColor("_TintColor").r; };
    Engine::StepFor(0.5f);
    EXPECT_NEAR(red(), 0.25f, 0.01f);
    gun->GetComponent<AlphaAnimationScript>()->StartAnimation();
    Engine::StepFor(0.25f);
    EXPECT_GT(red(), 0.85f);
    Engine::StepFor(0.65f);
    EXPECT_NEAR(red(), 0.25f, 0.01f);
}

TEST(MaterialEffects, FramesStepThroughTheSheetAndALightBlinks) {
    const Ref<Object> sign = MakeObject(R"(<Model shader="Alpha"><Quad/></Model><UVOffsetScript/>
        <Light intensity="0"/><BlinkLightScript StartDelay="1"/>)");
    Engine::StepFor(0.9f);
    EXPECT_EQ(sign->GetComponent<Light>()->intensity, 0);
    Engine::StepFor(3.15f);
    EXPECT_EQ(sign->GetComponent<Light>()->intensity, 8);
    // The sheet of three by three runs on the game's clock, which started with the run: a frame a second, row by row
    // from the top.
    const int frame = static_cast<int>(Time::Now()) % 9;
    const Vector2 expected{(1.0f / 3) * (frame % 3), 1 - (1.0f / 3) * (frame / 3)};
    EXPECT_EQ(sign->GetComponent<Renderer>()->GetMaterial()->GetTextureOffset("_tex2"), expected) << frame;
    Engine::StepFor(0.4f);
    EXPECT_EQ(sign->GetComponent<Light>()->intensity, 0);
}

TEST(Motions, SwingsAndFloatsStayWithinTheirLimits) {
    const Ref<Object> prop =
        MakeObject("<SwingScript maxStayTime='.2'/><FloatScript TargetPosition='0 2 0' StartSpeed='3'/>");
    Bounds reached;
    for (int frame = 0; frame < 3600; ++frame) {
        Engine::Step();
        reached.Include(Vector3{DeltaAngle(0, prop->EulerAngles().z), prop->Position().y, 0});
    }
    EXPECT_LT(Distance(reached.min, {-45, -2, 0}), 0.1f);
    EXPECT_LT(Distance(reached.max, {45, 2, 0}), 0.1f);
}

TEST(Motions, ADampedVibrationIsZeroAtItsZeroTimes) {
    for (float frequency : {3.0f, -3.0f}) {
        DampedVibration vibration;
        vibration.SetParameter(2, 0.5f, frequency, 2);
        EXPECT_GT(vibration.CalculateZeroTime(1), 0);
        EXPECT_NEAR(vibration.CalculateZeroTime(2) - vibration.CalculateZeroTime(1), PI / 3, 1e-4f);
        EXPECT_NEAR(vibration.CalculateDistance(vibration.CalculateZeroTime(2)), 0, 1e-4f);
    }
}

TEST(Spawners, MeteorsAndRocketsEndEvenWhenAStepCarriesThemPastTheEnd) {
    const Ref<Object> sky = MakeObject(R"(<MeteorShower a="0 90 0" b="305 90 0" c="0 90 50" d="0 90 355"/>
        <RocketBarrage from="0 0 0" to="0 0 108.5"/>)");
    Engine::StepFor(5.1f);
    Scene::FindComponent<RocketScript>()->speed = 600;
    Engine::StepFor(0.6f);
    EXPECT_EQ(Scene::FindComponents<MeteorScript>().size(), 3u);
    EXPECT_FALSE(Scene::FindComponent<RocketScript>());
    EXPECT_EQ(Scene::Find("RPG_EXP(Clone)")->Position(), (Vector3{0, 0, 108.5f}));
    Engine::StepFor(2);
    EXPECT_EQ(Scene::Roots().size(), 1u);
}

TEST(Lifetimes, AShieldPieceAppearsAtATimeSetBeforeItsStart) {
    const Ref<Object> piece = MakeObject("<Model><Box/></Model><DefentOneByOneScript/>");
    piece->GetComponent<DefentOneByOneScript>()->appearTime = Time::Now() + 0.1f;
    Engine::Step();
    EXPECT_FALSE(piece->GetComponent<Renderer>()->Enabled());
    Engine::StepFor(0.15f);
    EXPECT_TRUE(piece->GetComponent<Renderer>()->Enabled());
}

// The Crimson Queen's rocket flies at the soldier nose first, often through a blast. Its nose is shell with a hot
// seeker at its point: seen head on, with the camera's glow, it reads as a rocket's nose, where a wholly glowing nose
// was a flat pure-white hexagon that stood in the picture like a hole; side on, it was a white cone.
TEST(Effects, TheQueensRocketSeenHeadOnIsNoFlatWhiteHole) {
    Studio studio("Enemy/L1/Boss/Weapon/TrackingRPG");
    studio.AddBackdrop(-2);
    const auto whiteAndGlowing = [&](float yaw) {
        studio.Frame(studio.SubjectBounds(), 1, yaw, 0);
        const Image picture = studio.Photograph(200, 200);
        int white = 0, glowing = 0;
        for (int y = 0; y < picture.height; y++) {
            for (int x = 0; x < picture.width; x++) {
                const uint8_t* pixel = picture.At(x, y);
                white += std::min({pixel[0], pixel[1], pixel[2]}) >= 235;
                glowing += pixel[0] >= 235 && pixel[1] < 160;
            }
        }
        return std::pair(white, glowing);
    };
    const auto [headOnWhite, headOnGlowing] = whiteAndGlowing(0);
    EXPECT_LT(headOnWhite, 40) << "of 40,000 pixels";
    EXPECT_GT(headOnGlowing, 10) << "the seeker";
    const auto [sideOnWhite, sideOnGlowing] = whiteAndGlowing(90);
    EXPECT_LT(sideOnWhite, 40);
    EXPECT_GT(sideOnGlowing, 10) << "the seeker";
}

// The battle camera's fields of view: the launcher's wide one, and the one he fires a gun in.
constexpr float LAUNCHER_VIEW = 80;
constexpr float FIRING_VIEW = 22;

// How many pixels of a picture at 960x640, in that view from the eye to the target, differ by more than `threshold` in
// one channel from the same view without the subject.
int PixelsItShows(Studio& studio, Vector3 eye, Vector3 target, int threshold, float fieldOfView = LAUNCHER_VIEW) {
    studio.Look(eye, target);
    studio.GetCamera().fieldOfView = fieldOfView;
    const Image with = studio.Photograph(960, 640);
    studio.Subject().SetActive(false);
    const Image without = studio.Photograph(960, 640);
    studio.Subject().SetActive(true);
    return ChangedPixels(with, without, threshold);
}

// He fires his rocket away from the lens and sees it from behind, in the launcher's wide view: its body is then a
// speck, and where only a small flame showed behind it, a player who held the trigger at an enemy 20 m off saw no
// rocket at all. Its flame, streak and smoke now stand out of the floor at 15 m and at 25 m, and so does its blast.
TEST(Effects, ARocketAndItsBlastReadFromFifteenToTwentyFiveMetres) {
    constexpr float SPEED = 30;  // metres a second, as the launchers fire
    const Vector3 eye{0.6f, 1.1f, -6};
    for (const float metres : {15.0f, 25.0f}) {
        Studio rocket("ZY2_Effect/Pool/W3_ROCKET");
        rocket.AddBackdrop(-1.6f);
        for (float z = metres - 6; z < metres; z += SPEED * Time::STEP) {
            rocket.Subject().SetPosition({0, 0, z});
            Engine::Step();
        }
        EXPECT_GT(PixelsItShows(rocket, eye, {0, 0, metres}, 60), 250) << "the rocket at " << metres << " m";

        Studio blast("ZY2_Effect/Pool/W3_ROCKET_BOOM_5");
        blast.AddBackdrop(-1.6f);
        blast.Subject().SetPosition({0, -1.6f, metres});
        const float blastStart = Time::Now();
        for (const float seconds : {0.3f, 0.7f}) {
            Engine::StepFor(seconds - Time::Now() + blastStart);
            EXPECT_GT(PixelsItShows(blast, eye, {0, -1, metres}, 60), 700)
                << "the blast at " << metres << " m, " << seconds << " s on";
        }
    }
}

// Every shot glows where it lands, hit or miss. Where a burst struck a Tank 16 m off in the firing view, the small pale
// splats of its blood were lost in that glow, and the player saw nothing happen to it. Its blood now stands out of the
// picture as it comes and still a third of a second on, before the next can come.
TEST(Effects, TheBloodOfAHitReadsInTheFiringViewFor16Metres) {
    Studio blood("ZY2_Effect/HitBlood");
    blood.AddBackdrop(-1.2f);
    const float start = Time::Now();
    for (const float seconds : {0.1f, 0.3f}) {
        Engine::StepFor(seconds - Time::Now() + start);
        EXPECT_GT(PixelsItShows(blood, {0.6f, 0.5f, -16}, {0, 0, 0}, 60, FIRING_VIEW), 1500) << seconds << " s on";
    }
}

}  // namespace
}  // namespace zy
