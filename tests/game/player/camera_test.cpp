#include "engine/render/camera.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/frame/physics_layer.h"
#include "game/player/camera_vibrate_controller.h"
#include "game/player/third_person_standard_camera_script.h"
#include "soldier_fixture.h"

namespace zy {
namespace {

class BattleCamera : public SoldierTest {
protected:
    ThirdPersonStandardCameraScript& script = *ThirdPersonStandardCameraScript::OnMainCamera();
    Object& eye = script.Owner();
};

TEST_F(BattleCamera, ItZoomsInWhileHeFires) {
    battle.Fire(true);
    battle.Step(1);
    EXPECT_NEAR(Camera::Main()->fieldOfView, script.CAMERA_AIM_FOV, 0.1f);
    battle.Fire(false);
    battle.Step(1.2f);
    EXPECT_NEAR(Camera::Main()->fieldOfView, 60, 0.1f);
}

TEST_F(BattleCamera, ItNeverEntersAWallOrTheFloor) {
    constexpr float WALL_Z = -40;
    soldier.SetPosition({8, 0, WALL_Z + 6});
    battle.Key("s", true);
    for (int frame = 0; frame < 240; ++frame) {
        if (frame > 120) InputEvents::MouseLook({20, 0});
        battle.Step();
        ASSERT_GT(eye.Position().z, WALL_Z + 0.2f) << frame;
    }
    battle.Key("s", false);
    soldier.SetPosition({});
    battle.Step(1);
    EXPECT_GT(Distance(eye.Position(), soldier.GetPosition()), 4);

    InputEvents::MouseLook({0, 5000});
    battle.Step(0.5f);
    EXPECT_EQ(script.AngelV, script.maxAngelV);
    EXPECT_GT(eye.Position().y, 0.3f);
}

// A block of the level on that layer, centred there.
void Block(int layer, Vector3 centre, Vector3 size) {
    const Ref<Object> block = Object::Create("Block");
    block->SetLayer(layer);
    block->SetPosition(centre);
    block->AddComponent<BoxCollider>()->SetSize(size);
}

// Backed against the side of a raised deck, the lens keeps out of the deck and in sight of him, looking level, up
// and down: the deck neither fills the picture nor hides what stands at his feet.
TEST_F(BattleCamera, ADeckAtHisBackNeitherSwallowsTheLensNorHidesHim) {
    constexpr float DECK_FACE = -1;
    Block(PhysicsLayer::FLOOR, {0, 1, DECK_FACE - 4}, {12, 2, 8});
    battle.Hold("s", 1);
    ASSERT_LT(soldier.GetPosition().z, DECK_FACE + 0.7f) << "against the deck";
    for (const float look : {0.0f, -3000.0f, 6000.0f}) {
        InputEvents::MouseLook({0, look});
        for (int frame = 0; frame < 30; ++frame) {
            battle.Step();
            const Vector3 lens = eye.Position();
            ASSERT_TRUE(Physics::OverlapSphere(lens, 0.2f, MaskOf(PhysicsLayer::FLOOR)).empty()) << look << " " << frame;
            ASSERT_FALSE(Physics::Linecast(lens, soldier.GetPosition() + Vector3::UP * 0.5f,
                                           MaskOf(PhysicsLayer::FLOOR)))
                << look << " " << frame;
        }
    }
}

// How see-through the soldier's body is drawn: 1 is solid, in his own shader.
float BodyAlpha(const Player& soldier) {
    const Material& skin = *soldier.GetBodyObj()->GetComponentInChildren<Renderer>()->GetMaterial();
    return skin.ShaderName() == "Zyrecraft/SNDM_new_Alpha" ? skin.GetFloat("_Alpha") : 1;
}

// With his back to a wall the lens is pressed against him, and a spider that bites him from the front stands behind
// him as the lens sees it: he is drawn see-through meanwhile, and solid again once the view is clear.
TEST_F(BattleCamera, TheSoldierGivesWayWhereHeWouldHideTheFight) {
    const std::string ownShader = soldier.GetBodyObj()->GetComponentInChildren<Renderer>()->GetMaterial()->ShaderName();
    EXPECT_EQ(BodyAlpha(soldier), 1);
    soldier.SetPosition({0, 0, -39.3f});
    battle.Step(1);
    EXPECT_LT(Distance(eye.Position().Flat(), soldier.GetPosition().Flat()), 1.3f) << "pressed against him";
    EXPECT_NEAR(BodyAlpha(soldier), SoldierGivesWay::SEE_THROUGH_ALPHA, 0.01f);
    soldier.SetPosition({});
    battle.Step(1);
    EXPECT_EQ(BodyAlpha(soldier), 1);
    EXPECT_EQ(soldier.GetBodyObj()->GetComponentInChildren<Renderer>()->GetMaterial()->ShaderName(), ownShader);

    Enemy& drone = battle.Spawn(EnemyType::DRONE, {0, 0, 1.5f});
    for (const auto& [where, hidden] : {std::pair{Vector3{0, 0, 1.5f}, true}, {Vector3{3, 0, 1.5f}, false},
                                        {Vector3{0, 0, 9}, false}}) {
        for (int frame = 0; frame < 40; ++frame) {
            drone.SetPosition(where);
            battle.Step();
        }
        EXPECT_EQ(BodyAlpha(soldier) < 1, hidden) << where.x << " " << where.z;
    }
}

TEST_F(BattleCamera, ATurretSeatLimitsTheTurn) {
    const Ref<Object> turret = Object::Create("Turret");
    turret->SetEulerAngles({0, 350, 0});
    script.ChangeTarget(Object::Create("Seat", turret), 30);
    for (const auto& [asked, allowed] : {std::pair{10.0f, 10.0f}, {60.0f, 20.0f}, {270.0f, 320.0f}}) {
        script.SetHeading(asked);
        battle.Step();
        EXPECT_NEAR(DeltaAngle(script.AngelH, allowed), 0, 0.01f) << asked;
    }
}

TEST_F(BattleCamera, ItCirclesTheFallenAndShakesTheLiving) {
    soldier.mCameraVibrateController->Vibrate({.TotalTime = 1, .OutRatio = 0.25f, .TargetOffset = {2, 0, 0}});
    battle.Step(0.25f);
    EXPECT_NEAR(eye.EulerAngles().x, 2, 0.15f);

    Hit(1000);
    battle.Step();
    EXPECT_LT(
        Distance(eye.Position(), soldier.GetPosition() + Vector3{4 * std::sin(-0.51f), 2.5f, 4 * std::cos(-0.51f)}),
        0.01f);
    battle.Step(1.7f);
    EXPECT_NEAR(eye.Position().x, 0, 0.05f);
}

TEST(CameraShake, ItSwingsOutAndBackAndAnEmptyPhaseIsFinished) {
    struct Case {
        float totalTime, outRatio;
        CameraVibrateType type;
        float elapsed, offset;
    };
    using enum CameraVibrateType;
    for (const Case& shake :
         {Case{1, 0.25f, NORMAL, 0.125f, 1}, Case{1, 0.25f, NORMAL, 0.625f, 1}, Case{1, 0.25f, NORMAL, 1.1f, 0},
          Case{1, 0.25f, SWING, 0.125f, -1}, Case{1, 0, NORMAL, 0, 2}, Case{0, 0.5f, NORMAL, 0, 2}}) {
        CameraVibrateController controller;
        controller.Vibrate(
            {.TotalTime = shake.totalTime, .OutRatio = shake.outRatio, .Type = shake.type, .TargetOffset = {2, 0, 0}});
        Time::Advance(shake.elapsed);
        controller.Process();
        EXPECT_NEAR(controller.CameraRotation.x, shake.offset, 1e-3f) << shake.elapsed;
    }
}

}  // namespace
}  // namespace zy
