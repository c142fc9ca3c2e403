/*
 * Checks that clips pose an object's bones as asked, on one small figure with three clips. The
 * clip tests play or fade clips on its Animation, step the engine and read back what posing wrote
 * to the bones. The expected numbers rest on a step of a sixtieth of a second and on a clip's move
 * being added to the bone's rest position. The last two tests play no clip: one bends an arm
 * directly, the other compares Euler turns.
 */
#include "engine/animation/animation.h"

#include <gtest/gtest.h>

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/animation/two_bone_ik.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace zy {
namespace {

class AnimationTest : public testing::Test {
protected:
    AnimationTest() {
        // The idle and once clips have no keys and so hold one pose; attack runs evenly from rest
        // to a move of 4 along x. The Animator starts disabled, so that it leaves the clips to the
        // tests that play them by hand.
        Resources::Define(R"(<Resources>
          <Clip path="T/idle" length="1" wrap="Loop"><Bone name="Leg" move="0 0 1"/><Bone name="Arm" move="0 0 1"/></Clip>
          <Clip path="T/attack" length="0.5" wrap="ClampForever" ease="Linear">
            <Key at="0"/><Key at="1"><Bone name="Arm" move="4 0 0"/><Bone name="Leg" move="4 0 0"/></Key>
          </Clip>
          <Clip path="T/once" length="0.5"><Bone name="Arm" turn="0 90 0"/></Clip>
          <Template path="Figure"><Animation Clips="T/*"/>
            <Animator Parameter="State" States="idle; attack" enabled="false"/>
            <Object name="Leg"/>
            <Object name="Arm" position="0 2 0"><Object name="Elbow" position="0 0 1"><Object name="Hand" position="0 0 1"/></Object></Object>
          </Template>
        </Resources>)");
        figure = Instantiate("Figure");
        animation = figure->GetComponent<Animation>();
    }

    // Asks for the clip again before each step, so a repeated call must carry the fade on; one
    // that restarted the clip would hold its time near zero.
    void FadeEveryFrame(const char* clip, int frames) {
        for (int i = 0; i < frames; ++i) {
            animation->CrossFade(clip, 0.2f);
            Engine::Step();
        }
    }

    Ref<Object> figure;
    Ref<Animation> animation;
};

TEST_F(AnimationTest, AClampedClipHoldsItsPoseWhileItsTimeRunsOn) {
    FadeEveryFrame("attack", 60);
    // 60 steps are 1 s, twice the clip's 0.5 s: the time runs past 1 although the pose stays at
    // its end.
    EXPECT_NEAR(animation->State("attack")->NormalizedTime(), 2, 1e-3f);
    EXPECT_TRUE(animation->IsPlaying("attack"));
    EXPECT_EQ(figure->Find("Arm")->LocalPosition(), Vector3(4, 2, 0));
}

TEST_F(AnimationTest, AClipThatFadedOutStartsAgainFromZero) {
    FadeEveryFrame("attack", 60);
    FadeEveryFrame("idle", 6);
    // Six steps are 0.1 s, half of the 0.2 s fade, so attack's 4 and idle's 0 along x blend to 2.
    EXPECT_NEAR(figure->Find("Leg")->LocalPosition().x, 2, 0.01f);
    FadeEveryFrame("idle", 8);
    EXPECT_FALSE(animation->IsPlaying("attack"));
    animation->CrossFade("attack");
    EXPECT_EQ(animation->State("attack")->time, 0);
}

TEST_F(AnimationTest, APlayOnceClipStopsAndRewindsButKeepsItsSpeed) {
    animation->State("once")->speed = 2;
    animation->Play("once");
    // At double speed the clip's 0.5 s are over after 0.25 s.
    Engine::StepFor(0.3f);
    EXPECT_FALSE(animation->IsPlaying("once"));
    EXPECT_EQ(animation->State("once")->time, 0);
    EXPECT_EQ(animation->State("once")->speed, 2);
    // The stop leaves the last pose standing: the quarter turn has swung the hand, 2 along z from
    // the arm, round to x 2.
    EXPECT_NEAR(figure->FindDescendant("Hand")->Position().x, 2, 1e-4f);
}

TEST_F(AnimationTest, AHigherLayerWinsOnlyItsMaskedBonesAndPosingOverwritesEdits) {
    animation->State("attack")->layer = 1;
    // Without the mask attack would carry the leg to x 4 too; with it the leg is left to idle on
    // the lower layer.
    animation->State("attack")->AddMask(*figure->Find("Arm"));
    animation->Play("idle");
    animation->Play("attack");
    Engine::StepFor(1);
    // Idle has no turn for the leg, yet the next step must put its rotation back to rest.
    figure->Find("Leg")->SetLocalEulerAngles({45, 0, 0});
    Engine::Step();
    EXPECT_EQ(figure->Find("Arm")->LocalPosition(), Vector3(4, 2, 0));
    EXPECT_EQ(figure->Find("Leg")->LocalPosition(), Vector3(0, 0, 1));
    EXPECT_EQ(figure->Find("Leg")->LocalRotation(), Quaternion::IDENTITY);
}

// Bodies are posed one after another, each summing its clips in the same place: none may carry into the next.
TEST_F(AnimationTest, EachBodyIsPosedByItsOwnClipsAlone) {
    // The crab shares the bone names Leg and Arm with the figure but also turns and scales, so a
    // value carried over would show in the other body.
    Resources::Define(R"(<Resources>
      <Clip path="C/walk" length="1" wrap="Loop">
        <Bone name="Leg" move="0 3 0" turn="0 0 30"/><Bone name="Arm" turn="40 0 0"/><Bone name="Claw" scale="2 2 2"/>
      </Clip>
      <Template path="Crab"><Animation Clips="C/*" Play="walk"/>
        <Object name="Tail"/><Object name="Leg"/><Object name="Arm"/><Object name="Claw"/>
      </Template>
    </Resources>)");
    const Ref<Object> crab = Instantiate("Crab");
    animation->Play("idle");
    for (int frame = 0; frame < 3; ++frame) {
        Engine::Step();
        EXPECT_EQ(figure->Find("Leg")->LocalPosition(), Vector3(0, 0, 1));
        EXPECT_EQ(figure->Find("Leg")->LocalRotation(), Quaternion::IDENTITY);
        EXPECT_EQ(figure->Find("Arm")->LocalPosition(), Vector3(0, 2, 1));
        EXPECT_EQ(figure->FindDescendant("Elbow")->LocalScale(), Vector3::ONE);
        EXPECT_EQ(crab->Find("Leg")->LocalPosition(), Vector3(0, 3, 0));
        EXPECT_NEAR(crab->Find("Leg")->LocalEulerAngles().z, 30, 1e-3f);
        EXPECT_EQ(crab->Find("Claw")->LocalScale(), Vector3(2, 2, 2));
        EXPECT_EQ(crab->Find("Tail")->LocalPosition(), Vector3::ZERO);
    }
}

TEST_F(AnimationTest, ABoneThatIsDestroyedIsLeftAloneAndTheOthersStillMove) {
    animation->Play("idle");
    Engine::Step();
    DestroyNow(figure->Find("Leg"));
    Engine::StepFor(0.1f);
    Object& arm = *figure->Find("Arm");
    arm.SetLocalPosition(Vector3::ZERO);
    Engine::Step();
    EXPECT_FALSE(figure->Find("Leg"));
    EXPECT_EQ(arm.LocalPosition(), Vector3(0, 2, 1));
}

TEST_F(AnimationTest, ClipsAreFoundByTheirWholeNamesWhateverOrderTheyCameIn) {
    const auto idle = animation->State("idle")->Clip(), once = animation->State("once")->Clip();
    for (const char* name : {"zeta", "alpha", "mid"}) animation->AddClip(idle, name);
    EXPECT_EQ(animation->State("alpha")->Clip(), idle);
    EXPECT_FALSE(animation->State("al"));
    EXPECT_FALSE(animation->State("alphas"));

    // Adding a clip under a taken name replaces that state, so a reference to the old one turns
    // empty.
    const Ref<AnimationState> replaced = animation->State("mid");
    animation->AddClip(once, "mid");
    EXPECT_FALSE(replaced);
    EXPECT_EQ(animation->State("mid")->Clip(), once);

    animation->RemoveClip("alpha");
    EXPECT_FALSE(animation->State("alpha"));
    for (const char* name : {"attack", "idle", "mid", "once", "zeta"}) EXPECT_TRUE(animation->State(name)) << name;
    EXPECT_EQ(animation->States().size(), 5u);
}

TEST_F(AnimationTest, TheAnimatorBlendsToTheChosenState) {
    const Ref<Animator> animator = figure->GetComponent<Animator>();
    animator->SetEnabled(true);
    // States count from 0 in the order of the template's list, so 1 is attack.
    animator->SetInteger("State", 1);
    Engine::Step();
    EXPECT_EQ(animator->Next().name, "attack");
    Engine::StepFor(1);
    EXPECT_FALSE(animator->InTransition());
    EXPECT_GT(animator->Current().normalizedTime, 1.9f);
}

TEST_F(AnimationTest, AnArmReachesItsTargetWithTheElbowOnTheAskedSide) {
    Object &elbow = *figure->FindDescendant("Elbow"), &hand = *figure->FindDescendant("Hand");
    // Both bones are 1 long and the target lies 1.41 from the shoulder, within their reach of 2.
    // The origin is straight below the shoulder, so the elbow bends down, to a height of about 2 -
    // 0.71 = 1.29.
    SolveTwoBoneIk(*figure->Find("Arm"), elbow, hand, {1, 2, 1}, Vector3::ZERO);
    EXPECT_LT(Distance(hand.Position(), {1, 2, 1}), 1e-3f);
    EXPECT_LT(elbow.Position().y, 1.5f);
}

// Poses are built from Euler turns, and a pose must not change by a rounding when the sum is reckoned more cheaply.
TEST(EulerTurns, AreTheirThreeAxisTurnsToTheLastBit) {
    // The fixed seed gives the same 500 turns in each run; every fifth has a roll of exactly 0.
    RandomGenerator random(7);
    for (int i = 0; i < 500; ++i) {
        const float pitch = random.Range(-400.0f, 400.0f), yaw = random.Range(-400.0f, 400.0f),
                    roll = i % 5 == 0 ? 0 : random.Range(-400.0f, 400.0f);
        const Quaternion euler = Quaternion::Euler(pitch, yaw, roll);
        // The rightmost turn acts first: roll, then pitch, then yaw.
        const Quaternion turns = Quaternion::AngleAxis(yaw, Vector3::UP) *
                                 Quaternion::AngleAxis(pitch, Vector3::RIGHT) *
                                 Quaternion::AngleAxis(roll, Vector3::FORWARD);
        ASSERT_EQ(std::make_tuple(euler.x, euler.y, euler.z, euler.w),
                  std::make_tuple(turns.x, turns.y, turns.z, turns.w))
            << pitch << " " << yaw << " " << roll;
    }
}

}  // namespace
}  // namespace zy
