#include <initializer_list>
#include <utility>

#include <fmt/core.h>

#include "base/enum_names.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/math/shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/image.h"
#include "engine/render/image_effects.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "game/bosses/frost_stone/frost_stone.h"
#include "game/bosses/slasher/slasher_tells.h"
#include "game/frame/physics_layer.h"
#include "game/hud/state_aim.h"
#include "game/player/camera_vibrate_controller.h"
#include "game/player/reticle.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/weapons/weapon.h"
#include "soldier_fixture.h"
#include "support/pictures.h"

namespace zy {
namespace {

float LimbGapToTheLens(Enemy& enemy, Vector3 lens);  // below, with the tests of bodies about the lens

// The least room the lens keeps to a wall: one at its back, out of the picture, it may come this near.
constexpr float WALL_ROOM = 0.08f;

class BattleCamera : public SoldierTest {
protected:
    ThirdPersonStandardCameraScript& script = *ThirdPersonStandardCameraScript::OnMainCamera();
    Object& eye = script.Owner();

    // Holds the soldier unhurt where he stands and each enemy at its place facing him, for that many frames.
    void HoldFacingHim(std::initializer_list<std::pair<Enemy*, Vector3>> enemies, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            soldier.SetHp(1000);
            soldier.SetPosition({});
            for (const auto& [enemy, where] : enemies) {
                enemy->SetPosition(where);
                enemy->LookAtPointHorizontalAtOnce({});
            }
            battle.Step();
        }
    }

    // Spawns one enemy there and holds it facing him for that many frames, those of the earlier cases kept far off;
    // then it is one of them.
    Enemy& SpawnAndHold(EnemyType kind, Vector3 where, std::vector<Enemy*>& earlier, int frames) {
        Enemy& body = battle.Spawn(kind, where);
        for (int frame = 0; frame < frames; ++frame) {
            for (int i = 0; i < Count(earlier); ++i) earlier[i]->SetPosition({-60.0f + 40 * i, 0, 120});
            HoldFacingHim({{&body, where}}, 1);
        }
        earlier.push_back(&body);
        return body;
    }

    // Spawns one enemy at `where` behind him, held facing him for 40 frames, and asks that its limbs hold the lens:
    // the set-up of every case of a body about the lens.
    void SpawnHoldingTheLens(EnemyType kind, Vector3 where, std::vector<Enemy*>& earlier, Enemy*& body) {
        body = &SpawnAndHold(kind, where, earlier, 40);
        ASSERT_LT(LimbGapToTheLens(*body, eye.Position()), 0.5f) << "its limbs do not hold the lens";
    }

    // The same with him held at full health at a place of his own, as against a wall.
    void HoldFacingHimAt(const Vector3& at, std::initializer_list<std::pair<Enemy*, Vector3>> enemies, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            soldier.SetHp(soldier.MaxHp());
            soldier.SetPosition(at);
            for (const auto& [enemy, where] : enemies) {
                enemy->SetPosition(where);
                enemy->LookAtPointHorizontalAtOnce(at);
            }
            battle.Step();
        }
    }
};

// Firing narrows the view from 60 degrees to 22 and brings the lens from 4 m behind his shoulder to 2 m; letting go
// widens it again.
TEST_F(BattleCamera, ItZoomsInWhileHeFires) {
    const auto lensOut = [&] {
        return Distance(eye.Position(), soldier.GetObject()->TransformPoint(script.pivotPositionNormal));
    };
    battle.Fire(true);
    battle.Step(1);
    EXPECT_NEAR(Camera::Main()->fieldOfView, 22, 0.1f);
    EXPECT_NEAR(lensOut(), 2, 0.05f);
    battle.Fire(false);
    battle.Step(1.2f);
    EXPECT_NEAR(Camera::Main()->fieldOfView, 60, 0.1f);
    EXPECT_NEAR(lensOut(), 4, 0.05f);
}

// Each view's field, and how fast the camera glides to it: the views on foot at 10 a second, those of the seats and
// carriers at 5. From the normal view, one step of a hundredth of a second covers that share of the way.
TEST_F(BattleCamera, EachViewHasItsFieldAndPace) {
    using Script = ThirdPersonStandardCameraScript;
    struct Case {
        const char* view;
        void (Script::*zoom)(float);
        float fieldOfView, rate;
    };
    for (const Case& c :
         {Case{"normal", &Script::ZoomOut, 60, 10}, Case{"firing", &Script::ZoomIn, 22, 10},
          Case{"rocket", &Script::ZoomToRPG, 80, 10}, Case{"sniper", &Script::ZoomToSniper, 13.2f, 10},
          Case{"knocked", &Script::ZoomToKnockedView, 60, 10}, Case{"vehicle", &Script::ZoomToVehicle, 60, 5},
          Case{"long sword", &Script::ZoomToLongSwordMain, 45, 5}, Case{"cannon", &Script::ZoomToCannonAttack, 40, 5},
          Case{"long sword's other form", &Script::ZoomToLongSwordSub, 60, 5}}) {
        SCOPED_TRACE(c.view);
        Camera& lens = *Camera::Main();
        lens.fieldOfView = 60;
        (script.*c.zoom)(0.01f);
        EXPECT_NEAR(lens.fieldOfView, 60 + (c.fieldOfView - 60) * c.rate * 0.01f, 0.001f);
        for (int frame = 0; frame < 300; ++frame) (script.*c.zoom)(1 / 60.0f);
        EXPECT_NEAR(lens.fieldOfView, c.fieldOfView, 0.01f);
    }
}

TEST_F(BattleCamera, ItNeverEntersAWallOrTheFloor) {
    constexpr float WALL_Z = -40;
    soldier.SetPosition({8, 0, WALL_Z + 6});
    battle.Key("s", true);
    for (int frame = 0; frame < 240; ++frame) {
        if (frame > 120) InputEvents::MouseLook({20, 0});
        battle.Step();
        ASSERT_GT(eye.Position().z, WALL_Z + WALL_ROOM) << frame;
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

// Whether that point shows in the picture, and how far before the lens.
bool InPicture(Vector3 point) {
    const Vector3 seen = Camera::Main()->WorldToViewportPoint(point);
    return seen.z > 0.3f && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
}

// Pressed against a wall on his right, where the pivot sits by his shoulder, the lens stays behind him at its
// distance and clear of the wall while he strafes along it and looks down, and is back by his shoulder once he leaves.
TEST_F(BattleCamera, AWallAtHisShoulderDoesNotDrawTheLensIn) {
    Block(PhysicsLayer::WALL_AGAINST_PALYER, {1.4f, 2.2f, 0}, {0.4f, 4.4f, 40});
    const auto middle = [&] { return soldier.GetPosition() + Vector3::UP; };
    battle.Hold("d", 0.8f);
    ASSERT_GT(soldier.GetPosition().x, 0.5f) << "against the wall";
    float nearest = INFINITE;
    float deepest = -INFINITE;
    int outOfPicture = 0;
    battle.Key("w", true);
    for (int frame = 0; frame < 90; ++frame) {
        if (frame > 30) InputEvents::MouseLook({0, -40});
        battle.Step();
        nearest = std::min(nearest, Distance(eye.Position(), middle()));
        deepest = std::max(deepest, eye.Position().x);
        outOfPicture += !InPicture(middle());
    }
    battle.Key("w", false);
    EXPECT_EQ(outOfPicture, 0);
    EXPECT_GT(nearest, 3.5f);
    EXPECT_LT(deepest, 1.2f - 0.25f);
    EXPECT_EQ(script.AngelV, script.minAngelV);
    battle.Hold("a", 1);
    battle.Step(0.5f);
    EXPECT_NEAR(eye.Position().x - soldier.GetPosition().x, script.pivotPositionNormal.x, 0.05f);
}

// Played by hand on 1-1, backing while firing beside a container put the lens inside it: half the picture was a flat
// wall of what stands within. A container stops him but not the lens, which passes through one square behind him as it
// fades. One at his right behind him, its flank a hand's breadth right of the line behind his back, stands where the
// lens would be by his right shoulder: in the normal view and in the firing view the lens keeps out of it, on the side
// of his back, at its distance behind him.
TEST_F(BattleCamera, AContainerBehindHisShoulderDoesNotSwallowTheLens) {
    constexpr float FLANK = 0.15f;
    Block(PhysicsLayer::RIM_WALL, {FLANK + 1.4f, 1.35f, -5}, {2.8f, 2.7f, 8});
    for (const bool firing : {false, true}) {
        SCOPED_TRACE(firing ? "firing" : "walking");
        battle.Fire(firing);
        float deepest = -INFINITE;
        for (int frame = 0; frame < 60; ++frame) {
            soldier.SetPosition({});
            battle.Step();
            if (frame > 30) deepest = std::max(deepest, eye.Position().x);
        }
        EXPECT_LT(deepest, FLANK) << "the lens inside the container";
        EXPECT_NEAR(-eye.Position().z, firing ? 2 : 4, 0.1f) << "the lens at its distance behind him";
    }
    battle.Fire(false);
}

// Backed into a corner with the wall at his right, the lens, whose pivot has come in from the wall at his side, does
// not slide along that wall into the one behind him.
TEST_F(BattleCamera, InACornerTheLensEntersNeitherWall) {
    Block(PhysicsLayer::WALL_AGAINST_PALYER, {1.4f, 2.2f, 0}, {0.4f, 4.4f, 40});
    Block(PhysicsLayer::WALL_AGAINST_PALYER, {0, 2.2f, -2.2f}, {6, 4.4f, 0.4f});
    battle.Hold("d", 0.8f);
    battle.Hold("s", 1);
    ASSERT_LT(soldier.GetPosition().z, -1) << "in the corner";
    int inWall = 0;
    for (int frame = 0; frame < 180; ++frame) {
        InputEvents::MouseLook({frame < 60 ? -10.0f : frame < 120 ? 10.0f : 0.0f, frame < 120 ? 0.0f : -40.0f});
        battle.Step();
        inWall +=
            !Physics::OverlapSphere(eye.Position(), WALL_ROOM, MaskOf(PhysicsLayer::WALL_AGAINST_PALYER)).empty() ||
            eye.Position().z < -2 || eye.Position().x > 1.2f;
    }
    EXPECT_EQ(inWall, 0);
}

// The corners of the picture's near plane stand further out from the lens than the lens keeps from a wall: a third of
// a metre ahead, and out to the sides by the field's half width. Beside a wall that leans over him, as the wreck's
// hull does, the lens that keeps its own distance from the face would have a corner of the picture through it, where
// the picture shows what lies beyond the wall. None of them reaches into the wall, as he turns beside it, in the normal
// view and while he fires.
TEST_F(BattleCamera, BesideALeaningWallNoCornerOfThePictureReachesThroughIt) {
    struct Case {
        float lean;  // degrees, its top towards him
        float foot;  // how far to his right its face meets the floor
    };
    for (const Case c : {Case{10, 0.8f}, Case{16, 1.1f}, Case{20, 1.2f}, Case{24, 1.5f}}) {
        const Ref<Object> wall = Object::Create("Hull");
        wall->SetLayer(PhysicsLayer::WALL_AGAINST_PALYER);
        const float tilt = c.lean * DEG_TO_RAD;
        wall->SetPosition({c.foot + 0.2f / std::cos(tilt) - 3 * std::tan(tilt), 3, 0});
        wall->SetEulerAngles({0, 0, c.lean});
        wall->AddComponent<BoxCollider>()->SetSize({0.4f, 8, 40});
        for (const bool firing : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.lean << " degrees, " << c.foot << " m" << (firing ? ", firing" : ""));
            battle.Fire(firing);
            int through = 0;
            for (int frame = 0; frame < 120; ++frame) {
                soldier.SetPosition({});
                script.SetHeading(-30 + frame * 0.5f);
                battle.Step();
                const Camera& lens = *Camera::Main();
                const float halfHeight = std::tan(lens.fieldOfView * DEG_TO_RAD / 2) * lens.nearClipPlane;
                const float halfWidth = halfHeight * lens.Aspect();
                for (const float side : {-1.0f, 1.0f}) {
                    for (const float up : {-1.0f, 1.0f}) {
                        const Vector3 corner = eye.Position() + eye.Forward() * lens.nearClipPlane +
                                               eye.Right() * (side * halfWidth) + eye.Up() * (up * halfHeight);
                        through += Physics::Linecast(eye.Position(), corner, MaskOf(PhysicsLayer::WALL_AGAINST_PALYER))
                                       .has_value();
                    }
                }
            }
            EXPECT_EQ(through, 0);
            battle.Fire(false);
            battle.Step(0.5f);
        }
        DestroyNow(wall);
        battle.Step();
    }
}

// A wall some way behind him pulls the lens in, but only as far as the wall: it does not go on into his shoulder,
// where he would leave the picture and his rifle float at its bottom, looking level or down at his feet while he
// fires. Looking level he stays in the picture; firing down, the narrow view shows the floor ahead of him, and his
// middle lies below it. Once he walks away from the wall the lens goes back out.
TEST_F(BattleCamera, AWallBehindHimPullsTheLensInOnlyToTheWall) {
    constexpr float WALL_Z = -3.5f;
    Block(PhysicsLayer::WALL_AGAINST_PALYER, {0, 3, WALL_Z - 0.2f}, {20, 6, 0.4f});
    const auto middle = [&] { return soldier.GetPosition() + Vector3::UP; };
    for (const float look : {0.0f, -3000.0f}) {
        InputEvents::MouseLook({0, look});
        battle.Fire(look < 0);
        float nearest = INFINITE;
        int outOfPicture = 0;
        for (int frame = 0; frame < 60; ++frame) {
            battle.Step();
            EXPECT_GT(eye.Position().z, WALL_Z + WALL_ROOM) << look << " " << frame;
            outOfPicture += frame > 5 && !InPicture(middle());
            if (frame > 20) nearest = std::min(nearest, Distance(eye.Position(), middle()));
        }
        battle.Fire(false);
        if (look == 0) {
            EXPECT_EQ(outOfPicture, 0);
        }
        EXPECT_GT(nearest, 2.5f) << look;
    }
    battle.Hold("w", 1.5f);
    battle.Step(1);
    // Looking down as far as the view goes, the lens stands the wide view's distance up and back along it.
    const float down = -script.minAngelV * DEG_TO_RAD;
    const float out = ThirdPersonStandardCameraScript::cameraDistanceWhenIdle;
    const Vector3 free = script.pivotPositionNormal + Vector3{0, out * std::sin(down), -out * std::cos(down)};
    EXPECT_NEAR(Distance(eye.Position(), middle()), Distance(free, Vector3::UP), 0.05f);
}

// Backed against a wall whose face leans back, as the outpost's walls and the shelter's drum do, and turned aside from
// it, the lens slides along the face at its own height: it does not climb the slope, from where it looked over his head
// and he sank out of the bottom of the picture.
TEST_F(BattleCamera, ALeaningWallAtHisBackDoesNotLiftTheLensOverHim) {
    const Ref<Object> wall = Object::Create("Block");
    wall->SetLayer(PhysicsLayer::WALL_AGAINST_PALYER);
    wall->SetPosition({0, 2.2f, -1.2f});
    wall->SetEulerAngles({-9, 0, 0});
    wall->AddComponent<BoxCollider>()->SetSize({16, 4.4f, 0.4f});
    const auto head = [&] { return soldier.GetPosition() + Vector3::UP * 1.65f; };
    for (int frame = 0; frame < 160; ++frame) {
        script.SetHeading(-80 + frame);
        battle.Step();
        ASSERT_TRUE(InPicture(head())) << script.AngelH;
        ASSERT_LT(eye.Position().y, script.pivotPositionNormal.y + 0.05f) << script.AngelH;
    }
}

// Walking away from a wall at his back, the lens that the wall drew in goes back out: it does not first press into
// his back while the wall is still less than a metre beyond it, where the picture would fill with his pack and then
// show only his rifle.
TEST_F(BattleCamera, WalkingAwayFromAWallTheLensDoesNotPressIntoHisBack) {
    Block(PhysicsLayer::WALL_AGAINST_PALYER, {0, 3, -3.7f}, {20, 6, 0.4f});
    const auto gap = [&] { return Distance(eye.Position(), soldier.GetPosition() + Vector3::UP); };
    battle.Step(1);
    const float pulledIn = gap();
    EXPECT_LT(pulledIn, 3.6f);
    battle.Key("w", true);
    float nearest = INFINITE;
    for (int frame = 0; frame < 60; ++frame) {
        battle.Step();
        nearest = std::min(nearest, gap());
    }
    battle.Key("w", false);
    EXPECT_GT(nearest, pulledIn - 0.05f);
    EXPECT_GT(gap(), 4);
}

// A round wall at his side, as the shelter's drum: the lens slides round it, but keeps him in the middle third of the
// picture, as it does beside a straight wall, whichever way he looks.
TEST_F(BattleCamera, BesideARoundWallHeStaysInTheMiddleOfThePicture) {
    struct Case {
        const char* wall;
        bool round;
    };
    for (const Case& c : {Case{"straight", false}, Case{"round", true}}) {
        SCOPED_TRACE(c.wall);
        const Ref<Object> wall = Object::Create("Wall");
        wall->SetLayer(PhysicsLayer::WALL_AGAINST_PALYER);
        if (c.round) {
            wall->SetPosition({3.3f, 2, -0.6f});
            const Ref<CapsuleCollider> drum = wall->AddComponent<CapsuleCollider>();
            drum->SetRadius(2.6f);
            drum->SetHeight(20);
        } else {
            wall->SetPosition({0.9f, 2, 0});
            wall->AddComponent<BoxCollider>()->SetSize({0.4f, 4, 40});
        }
        soldier.SetPosition({});
        const auto middle = [&] { return soldier.GetPosition() + Vector3::UP; };
        float left = 1, right = 0;
        for (int heading = -60; heading <= 60; heading += 2) {
            script.SetHeading(heading);
            battle.Step(0.1f);
            const Vector3 seen = Camera::Main()->WorldToViewportPoint(middle());
            left = std::min(left, seen.x);
            right = std::max(right, seen.x);
        }
        EXPECT_GT(left, 1 / 3.0f);
        EXPECT_LT(right, 2 / 3.0f);
        DestroyNow(wall);
    }
}

// Backed against the side of a raised deck, the lens keeps out of the deck and in sight of him, looking level, up
// and down: the deck neither fills the picture nor hides what stands at his feet.
TEST_F(BattleCamera, ADeckAtHisBackNeitherSwallowsTheLensNorHidesHim) {
    constexpr float DECK_FACE = -1;
    Block(PhysicsLayer::FLOOR, {0, 1, DECK_FACE - 4}, {12, 2, 8});
    battle.Hold("s", 1);
    ASSERT_LT(soldier.GetPosition().z, DECK_FACE + 0.7f) << "against the deck";
    for (const float look : {0.0f, -3000.0f}) {
        InputEvents::MouseLook({0, look});
        for (int frame = 0; frame < 30; ++frame) {
            battle.Step();
            const Vector3 lens = eye.Position();
            ASSERT_TRUE(Physics::OverlapSphere(lens, WALL_ROOM, MaskOf(PhysicsLayer::FLOOR)).empty())
                << look << " " << frame;
            ASSERT_FALSE(
                Physics::Linecast(lens, soldier.GetPosition() + Vector3::UP * 0.5f, MaskOf(PhysicsLayer::FLOOR)))
                << look << " " << frame;
        }
    }
}

// How see-through a paint is drawn: 1 is solid.
float AlphaOf(const Material& paint) {
    return paint.GetShader()->blend == BlendMode::Opaque ? 1 : paint.GetFloat("_Alpha");
}

float BodyAlpha(const Player& soldier) {
    return AlphaOf(*soldier.GetBodyObj()->GetComponentInChildren<Renderer>()->GetMaterial());
}

// How see-through an enemy's body is drawn: 1 is solid.
float EnemyAlpha(Enemy& enemy) {
    const Material& paint = *enemy.GetObject()->GetComponentInChildren<SkinnedMeshRenderer>()->GetMaterial();
    return paint.GetShader()->blend == BlendMode::Opaque ? 1 : paint.GetFloat("_AlphaAfterDead");
}

// Within how many metres of the lens his body fades further by depth (0: it does not).
float BodyNearFade(const Player& soldier) {
    const Material& paint = *soldier.GetBodyObj()->GetComponentInChildren<Renderer>()->GetMaterial();
    return paint.HasProperty("_NearFade") ? paint.GetFloat("_NearFade") : 0;
}

// The most solid paint of the gun in his hand.
float GunAlpha(const Player& soldier) {
    float most = 0;
    for (const Ref<Renderer>& renderer : soldier.GetWeapon()->ModelRenderers()) {
        for (const auto& paint : renderer->GetMaterials()) most = std::max(most, AlphaOf(*paint));
    }
    return most;
}

// With his back to a wall the lens is pressed against him: he is drawn see-through meanwhile, the gun in his hand with
// him, the more so the nearer the lens, and both are solid again, in their own shaders, once the view is clear.
TEST_F(BattleCamera, TheSoldierAndHisGunGiveWayToALensPressedAgainstHim) {
    const std::string ownShader = soldier.GetBodyObj()->GetComponentInChildren<Renderer>()->GetMaterial()->ShaderName();
    ASSERT_EQ(BodyAlpha(soldier), 1);
    ASSERT_EQ(GunAlpha(soldier), 1);
    float alphaFurther = 0;
    for (const float wallZ : {-40.0f + 1.2f, -40.0f + 0.7f}) {
        soldier.SetPosition({0, 0, wallZ});
        battle.Step(1);
        EXPECT_LT(Distance(eye.Position().Flat(), soldier.GetPosition().Flat()), 1.3f) << "pressed against him";
        const float alpha = BodyAlpha(soldier);
        EXPECT_GT(alpha, 0) << wallZ;
        EXPECT_LE(alpha, SoldierGivesWay::SEE_THROUGH_ALPHA + 0.01f) << wallZ;
        EXPECT_NEAR(GunAlpha(soldier), alpha, 0.01f) << "the gun does not float over his faded body";
        if (alphaFurther > 0) {
            EXPECT_LT(alpha, alphaFurther) << "nearer, fainter";
        }
        alphaFurther = alpha;
    }
    soldier.SetPosition({});
    battle.Step(1);
    EXPECT_EQ(BodyAlpha(soldier), 1);
    EXPECT_EQ(GunAlpha(soldier), 1);
    EXPECT_EQ(soldier.GetBodyObj()->GetComponentInChildren<Renderer>()->GetMaterial()->ShaderName(), ownShader);
}

// A scripted shot draws the picture from its own camera, which stands well off him: a battle lens pressed against him
// meanwhile does not fade him in it, and does again once the shot is over.
TEST_F(BattleCamera, TheSoldierStaysSolidInAShotWhateverTheBattleLensDoes) {
    soldier.SetPosition({0, 0, -40.0f + 0.7f});
    soldier.InCutscene = true;
    battle.Step(1);
    ASSERT_LT(Distance(eye.Position().Flat(), soldier.GetPosition().Flat()), 1.3f) << "pressed against him";
    EXPECT_EQ(BodyAlpha(soldier), 1);
    EXPECT_EQ(GunAlpha(soldier), 1);
    soldier.InCutscene = false;
    battle.Step(1);
    EXPECT_LE(BodyAlpha(soldier), SoldierGivesWay::SEE_THROUGH_ALPHA + 0.01f);
}

// Drawn in by a wall behind him, the lens first sees his head and pack grow over the lower middle of the picture: he
// fades by degrees as it nears, from solid at three metres to half see-through at two, where a rock wall draws it in.
// With the lens beside his shoulder, his body beside the middle of the picture, he hides nothing the crosshair is on:
// there he stays solid to a metre and a half, and fades to half see-through at 1.3 m.
TEST_F(BattleCamera, TheSoldierFadesByDegreesAsTheLensNearsHim) {
    struct Seen {
        float gap, alpha;
    };
    struct Case {
        float pivotAcross;  // of the pivot, from his middle towards his right shoulder
        float solidFrom, halfFrom;
        std::vector<float> fromWalls;
    };
    for (const Case& c : {Case{0, 3.0f, 2.2f, {5.0f, 4.0f, 3.5f, 3.0f, 2.6f, 2.3f, 2.0f, 1.7f}},
                          Case{0.5f, 1.6f, 1.3f, {5.0f, 4.0f, 3.0f, 2.3f, 2.0f, 1.7f, 1.5f, 1.3f, 1.2f}}}) {
        script.pivotPositionNormal.x = c.pivotAcross;
        std::vector<Seen> seen;
        for (const float fromWall : c.fromWalls) {
            soldier.SetPosition({0, 0, -40 + fromWall});
            battle.Step(1);
            const Vector3 feet = soldier.GetPosition();
            const float gap =
                SegmentDistance(eye.Position(), eye.Position(), feet + Vector3::UP * 0.3f, feet + Vector3::UP * 1.8f);
            seen.push_back({gap, BodyAlpha(soldier)});
        }
        int between = 0, solidNear = 0;
        for (int i = 0; i < Count(seen); ++i) {
            const auto [gap, alpha] = seen[i];
            if (gap >= c.solidFrom) {
                EXPECT_EQ(alpha, 1) << c.pivotAcross << " " << gap;
                solidNear += gap < 2.2f;
            } else if (gap > c.halfFrom + 0.02f) {
                ++between;
                EXPECT_GT(alpha, SoldierGivesWay::SEE_THROUGH_ALPHA) << c.pivotAcross << " " << gap;
                EXPECT_LT(alpha, 1) << c.pivotAcross << " " << gap;
            } else if (gap > 1.0f) {
                EXPECT_LE(alpha, SoldierGivesWay::SEE_THROUGH_ALPHA + 0.01f) << c.pivotAcross << " " << gap;
            }
            if (i > 0 && gap < seen[i - 1].gap) {
                EXPECT_LE(alpha, seen[i - 1].alpha) << c.pivotAcross << " " << gap;
            }
            EXPECT_NEAR(GunAlpha(soldier), BodyAlpha(soldier), 0.01f) << gap << " " << alpha;
        }
        EXPECT_GE(between, 1) << c.pivotAcross << ": no case put the lens in the fade";
        if (c.pivotAcross > 0) {
            EXPECT_GE(solidNear, 1) << "no case put the lens beside his shoulder under 2.2 m";
        }
        soldier.SetPosition({});
        battle.Step(1);
    }
}

// A metre from a lens straight behind him his back and pack fill the middle of the picture: half see-through, he would
// lie over the fight as a haze. He is drawn as a faint ghost there, fainter the nearer the lens.
TEST_F(BattleCamera, AMetreFromTheLensTheSoldierIsAFaintGhost) {
    script.pivotPositionNormal.x = 0;  // the pivot over his head rather than by his shoulder
    int near = 0;
    for (const float fromWall : {1.6f, 1.45f, 1.3f, 1.15f}) {
        soldier.SetPosition({0, 0, -40 + fromWall});
        battle.Step(1);
        const Vector3 feet = soldier.GetPosition();
        const float gap =
            SegmentDistance(eye.Position(), eye.Position(), feet + Vector3::UP * 0.3f, feet + Vector3::UP * 1.8f);
        if (gap > 1.1f) continue;
        ++near;
        EXPECT_LT(BodyAlpha(soldier), 0.4f) << gap;
        // His helmet and pack right at the lens would lie over the crosshair as a big ghost: they fade on by depth.
        EXPECT_GT(BodyNearFade(soldier), 0.5f) << gap;
    }
    EXPECT_GE(near, 1) << "no case put the lens within a metre of him";
    soldier.SetPosition({});
    battle.Step(1);
    EXPECT_EQ(BodyNearFade(soldier), 0) << "kept in the open";
}

// How far the lens is from his body, a segment from shin to crown.
float LensGap(const Object& eye, const Player& soldier) {
    const Vector3 feet = soldier.GetPosition();
    return SegmentDistance(eye.Position(), eye.Position(), feet + Vector3::UP * 0.3f, feet + Vector3::UP * 1.8f);
}

// Faded in the wide view, he keeps his shape: his plates' lines at their share, or, with the lens pressed against him
// beside the middle, their trace and the line along his outer edge.
void ExpectHisShapeKept(const Material& body) {
    const float edge = body.GetFloat("_GhostEdge");
    EXPECT_GE(edge, SoldierGivesWay::FIRING_VIEW_OUTLINE_KEPT - 0.01f) << "no outline";
    EXPECT_LE(edge, SoldierGivesWay::OUTLINE_KEPT + 0.01f);
    if (edge < SoldierGivesWay::OUTLINE_KEPT - 0.01f) {
        EXPECT_GT(body.GetFloat("_GhostRim"), 0.1f) << "his plates a trace, and no line along his edge";
    }
}

// How tall the picture shows his body, from shin to crown, as a share of its height.
float TallInPicture(const Player& soldier) {
    const Vector3 feet = soldier.GetPosition();
    const Camera& camera = *Camera::Main();
    return camera.WorldToViewportPoint(feet + Vector3::UP * 1.8f).y -
           camera.WorldToViewportPoint(feet + Vector3::UP * 0.3f).y;
}

// The firing view's narrow field shows him taller than the normal view does from the same place: solid, his helmet
// and shoulders filled a third of the picture beside the crosshair, in the open as with a wall behind him. He fades by
// how tall he is seen, whichever the view: where the picture shows him taller he is drawn no stronger, and at the
// firing view's own distance he is its trace. Faded, he keeps his outline, the firing view's fainter.
TEST_F(BattleCamera, DrawnInByAWallTheFiringViewFadesHimByHowTallItShowsHim) {
    Block(PhysicsLayer::WALL_AGAINST_PALYER, {0, 2, -40.2f}, {40, 4, 0.4f});
    struct Seen {
        float fromWall;
        bool firing;
        float tall, alpha;
    };
    std::vector<Seen> seen;
    for (const bool firing : {false, true}) {
        for (const float fromWall : {1.0f, 1.2f, 1.4f, 1.6f, 2.0f, 2.4f, 3.0f}) {
            script.SetHeading(0);
            battle.Fire(firing);
            for (int frame = 0; frame < 60; ++frame) {
                soldier.SetPosition({0, 0, -40 + fromWall});
                battle.Step();
            }
            seen.push_back({fromWall, firing, TallInPicture(soldier), BodyAlpha(soldier)});
            const Material& body = *soldier.GetBodyObj()->GetComponentInChildren<Renderer>()->GetMaterial();
            if (BodyAlpha(soldier) <= SoldierGivesWay::SEE_THROUGH_ALPHA + 0.01f) {
                SCOPED_TRACE(fromWall);
                if (firing) {
                    EXPECT_NEAR(body.GetFloat("_GhostEdge"), SoldierGivesWay::FIRING_VIEW_OUTLINE_KEPT, 0.01f);
                } else {
                    ExpectHisShapeKept(body);
                }
            }
            battle.Fire(false);
            battle.Step(0.5f);
        }
    }
    int taller = 0;
    for (const Seen& fired : seen) {
        if (!fired.firing) continue;
        for (const Seen& plain : seen) {
            if (plain.firing || plain.tall > fired.tall) continue;
            ++taller;
            EXPECT_LE(fired.alpha, plain.alpha + 0.02f)
                << "firing " << fired.fromWall << " m from the wall, seen taller "
                << "than the normal view " << plain.fromWall << " m from it";
        }
    }
    EXPECT_GE(taller, 10) << "the firing view did not show him taller";
    const auto firingAt = std::ranges::find_if(seen, [](const Seen& s) { return s.firing && s.fromWall == 1.6f; });
    EXPECT_LE(firingAt->alpha, SoldierGivesWay::SEE_THROUGH_ALPHA + 0.01f) << "as tall as 1.2 m from it, not faded so";
    EXPECT_LE(seen.back().alpha, SoldierGivesWay::SEE_THROUGH_ALPHA + 0.01f) << "at its own distance, solid";
    EXPECT_NEAR(seen.back().alpha, SoldierGivesWay::FIRING_VIEW_ALPHA, 0.01f) << "the firing view's trace";
}

// The same picture with none of him drawn.
Image PictureWithoutHim(Player& soldier) {
    std::vector<Ref<Renderer>> shown;
    for (const Ref<Renderer>& piece : soldier.GetObject()->GetComponentsInChildren<Renderer>()) {
        if (!piece->Enabled()) continue;
        piece->SetEnabled(false);
        shown.push_back(piece);
    }
    const Image without = Display::Capture();
    for (const Ref<Renderer>& piece : shown) piece->SetEnabled(true);
    return without;
}

// How much of the picture he changes, against the same picture without him.
float ShareOfThePicture(Player& soldier) {
    const Image with = Display::Capture();
    const Image without = PictureWithoutHim(soldier);
    return ChangedPixels(with, without, 24) / float(with.width * with.height);
}

// How strongly a body's skin shows over the middle of the picture, where the crosshair and he are: what it changes
// there, summed over those pixels, against the same picture without it, from 0 (nothing) to 1 (all of it white over
// black). Measured without the glow and the colour curves laid over the finished picture, which do not go in proportion
// to what is under them.
// The picture with glow and colour curves off, as they do not go in proportion to what is drawn.
Image CaptureWithoutEffects() {
    const Object& lens = Camera::Main()->Owner();
    const std::vector<Ref<Component>> effects{lens.GetComponent<GlowEffect>(), lens.GetComponent<Bloom>(),
                                              lens.GetComponent<ColorCorrectionCurves>()};
    for (const Ref<Component>& effect : effects) {
        if (effect) effect->SetEnabled(false);
    }
    Image picture = Display::Capture();
    for (const Ref<Component>& effect : effects) {
        if (effect) effect->SetEnabled(true);
    }
    return picture;
}

// How much one picture differs from another, 0 to 1, from `margin` of its width and height in from each side.
float Difference(const Image& with, const Image& without, float margin) {
    const int left = static_cast<int>(with.width * margin), bottom = static_cast<int>(with.height * margin);
    double sum = 0;
    for (int y = bottom; y < with.height - bottom; ++y) {
        for (int x = left; x < with.width - left; ++x) {
            int most = 0;
            for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(with.At(x, y)[c] - without.At(x, y)[c]));
            sum += most;
        }
    }
    return static_cast<float>(sum / (255.0 * (with.width - 2 * left) * (with.height - 2 * bottom)));
}

// How strongly it changes the middle half of the picture each way: its faces, the line along a faded body's outer edge
// aside, which is a line and no layer over what lies behind it (the line fades out near the lens, here within a great
// distance of it).
float HowStronglyItCoversTheMiddle(Renderer& skin) {
    constexpr const char* RIM_FROM_LENS = "_RimFromLens";
    const std::shared_ptr<Material> paint = skin.GetMaterial();
    const bool rimmed = paint && paint->HasProperty(RIM_FROM_LENS);
    const float from = rimmed ? paint->GetFloat(RIM_FROM_LENS) : 0;
    if (rimmed) paint->SetFloat(RIM_FROM_LENS, 1e6f);
    const Image with = CaptureWithoutEffects();
    skin.SetEnabled(false);
    const Image without = CaptureWithoutEffects();
    skin.SetEnabled(true);
    if (rimmed) paint->SetFloat(RIM_FROM_LENS, from);
    return Difference(with, without, 0.25f);
}

// How strongly the same body would change the middle half of the picture drawn solid, as if nothing faded it.
float HowStronglyItWouldCoverTheMiddleSolid(Renderer& skin, Material& paint) {
    const float strength = paint.GetFloat("_AlphaAfterDead");
    const float floor = paint.GetFloat("_NearFloor");
    paint.SetFloat("_NearFloor", 1);
    paint.SetFloat("_AlphaAfterDead", 1);
    const float solid = HowStronglyItCoversTheMiddle(skin);
    paint.SetFloat("_AlphaAfterDead", strength);
    paint.SetFloat("_NearFloor", floor);
    return solid;
}

// Backed against a boulder that stands behind him at his right, the lens comes in right behind his head, where all of
// him is within a metre and a half of it and his body lies across the middle of the picture. What of him is that near
// fades further, so that the crosshair is seen through his helmet and shoulders; it used to fade to nothing, and he
// vanished. A trace of him stays, without his outline, whose faces there lay a cage over the picture. Beside a boulder
// at his left, the lens looks past his shoulder as at a wall, and he is the ghost that reads.
TEST_F(BattleCamera, BackedAgainstABoulderHeStaysInThePicture) {
    struct Case {
        const char* where;
        float boulderX;
        bool acrossTheMiddle;
    };
    for (const Case& c : {Case{"behind him at his right", 1, true}, Case{"behind him at his left", -0.8f, false}}) {
        SCOPED_TRACE(c.where);
        const Ref<Object> boulder = Object::Create("Boulder");
        boulder->SetLayer(PhysicsLayer::WALL_AGAINST_PALYER);
        boulder->SetPosition({c.boulderX, 1.2f, -2.35f});
        const Ref<CapsuleCollider> rock = boulder->AddComponent<CapsuleCollider>();
        rock->SetRadius(1.9f);
        rock->SetHeight(3.4f);
        script.SetHeading(0);
        for (int frame = 0; frame < 60; ++frame) {
            soldier.SetPosition({});
            battle.Step();
        }
        const Vector3 feet = soldier.GetPosition();
        ASSERT_LT(LensGap(eye, soldier), 1.1f) << "not backed against it";
        const float fromMiddle = SegmentDistance(eye.Position(), eye.Position() + eye.Forward() * 10,
                                                 feet + Vector3::UP * 0.3f, feet + Vector3::UP * 1.8f);
        ASSERT_EQ(fromMiddle < 0.35f, c.acrossTheMiddle) << fromMiddle;
        const float share = ShareOfThePicture(soldier);
        EXPECT_GT(share, 0.02f) << "he vanished";
        if (c.acrossTheMiddle) {
            EXPECT_LT(BodyAlpha(soldier), 0.4f) << "over the crosshair, a ghost too strong to aim through";
            EXPECT_GT(BodyNearFade(soldier), 0.5f) << "his helmet at the lens does not fade further";
        } else {
            EXPECT_GE(BodyAlpha(soldier), SoldierGivesWay::PRESSED_ASIDE_ALPHA - 0.01f);
        }
        DestroyNow(boulder);
        soldier.SetPosition({0, 0, 10});
        battle.Step(0.5f);
    }
}

// Backed against a stone behind him, or a wall at a slant, the lens was slid along its face or drawn in with the pivot
// from his shoulder towards his middle, and stood right behind his helmet, in his pack: the picture showed his armour
// from inside, a cage of faint faces and outlines over its lower half and round the crosshair. It stands beside his
// helmet now, on his shoulder's side, as against a flat wall square behind him, and his body is clear of the crosshair.
// There he is the ghost that keeps its outline, as beside the middle anywhere: where the stone left the lens only a
// little way out past his helmet, he was drawn as though across the middle, with no outline, and was all but gone.
TEST_F(BattleCamera, BackedAgainstAStoneOrAWallAtASlantTheLensStandsBesideHisHelmetNotInIt) {
    struct Case {
        const char* what;
        Vector3 at;
        float radius;  // a stone's, round; none for a wall
        float yaw;     // a wall's
    };
    for (const Case& c : {Case{"a small stone square behind him", {0, 1.2f, -1.05f}, 0.6f, 0},
                          Case{"a small stone behind him at his left", {-0.4f, 1.2f, -1.05f}, 0.6f, 0},
                          Case{"a stone behind him a little to his right", {0.4f, 1.2f, -1.45f}, 1, 0},
                          Case{"a wall a little aslant", {0, 2, -0.6f}, 0, -12},
                          Case{"a wall more aslant", {0, 2, -0.6f}, 0, -25}}) {
        SCOPED_TRACE(c.what);
        const Ref<Object> solid = Object::Create("Solid");
        solid->SetLayer(PhysicsLayer::WALL_AGAINST_PALYER);
        solid->SetPosition(c.at);
        if (c.radius > 0) {
            const Ref<CapsuleCollider> stone = solid->AddComponent<CapsuleCollider>();
            stone->SetRadius(c.radius);
            stone->SetHeight(3.4f);
        } else {
            solid->SetEulerAngles({0, c.yaw, 0});
            solid->AddComponent<BoxCollider>()->SetSize({20, 4, 0.4f});
        }
        script.SetHeading(0);
        for (int frame = 0; frame < 60; ++frame) {
            soldier.SetPosition({});
            battle.Step();
        }
        const Vector3 feet = soldier.GetPosition();
        const Vector3 lens = eye.Position();
        ASSERT_LT(LensGap(eye, soldier), 1.1f) << "not backed against it";
        EXPECT_GT(lens.x - feet.x, 0.25f) << "behind his helmet, in his pack";
        EXPECT_GT(SegmentDistance(lens, lens + eye.Forward() * 10, feet + Vector3::UP * 0.3f, feet + Vector3::UP * 1.8f),
                  0.3f)
            << "his body across the crosshair";
        const Material& body = *soldier.GetBodyObj()->GetComponentInChildren<Renderer>()->GetMaterial();
        EXPECT_GE(BodyAlpha(soldier), SoldierGivesWay::PRESSED_ASIDE_ALPHA - 0.01f) << "beside the middle";
        ExpectHisShapeKept(body);
        DestroyNow(solid);
        soldier.SetPosition({0, 0, 10});
        battle.Step(0.5f);
    }
}

// Backed against the wall, so that the lens is pressed against him, he stands at the left of the picture, his head
// in it while he looks level (the firing view's narrow field leaves it out), and the middle, where the crosshair is
// and what he faces, is clear of him. Faded, he keeps his outline, and beside the middle he is no faint ghost. Level
// and firing down at his feet alike. In the wide view his helmet and shoulder, a hand from the lens, fade further by
// their nearness: at the ghost's strength they lay a ghost over a third of the picture.
TEST_F(BattleCamera, PressedAgainstAWallTheLensLooksPastHisShoulderAndHeKeepsHisOutline) {
    const Material& body = *soldier.GetBodyObj()->GetComponentInChildren<Renderer>()->GetMaterial();
    for (const float fromWall : {1.0f, 0.7f}) {
        for (const bool firing : {false, true}) {
            SCOPED_TRACE(testing::Message() << fromWall << " m from the wall" << (firing ? ", firing" : ""));
            script.SetHeading(0);
            InputEvents::MouseLook({0, firing ? -150.0f : 0.0f});
            battle.Fire(firing);
            for (int frame = 0; frame < 60; ++frame) {
                soldier.SetPosition({0, 0, -40 + fromWall});
                battle.Step();
            }
            ASSERT_LT(LensGap(eye, soldier), 1.3f) << "pressed against him";
            const Vector3 feet = soldier.GetPosition();
            const Vector3 aim = eye.Position() + eye.Forward() * 30;
            EXPECT_GT(SegmentDistance(eye.Position(), aim, feet + Vector3::UP * 0.3f, feet + Vector3::UP * 1.8f), 0.35f)
                << "his body over the crosshair";
            if (!firing) {
                EXPECT_TRUE(InPicture(soldier.GetObject()->TransformPoint({0.1f, 1.65f, 0}))) << "his head not seen";
            }
            EXPECT_LT(Camera::Main()->WorldToViewportPoint(feet + Vector3::UP * 1.45f).x, 0.3f) << "not at the side";
            EXPECT_LE(BodyAlpha(soldier), SoldierGivesWay::SEE_THROUGH_ALPHA + 0.01f);
            if (firing) {
                EXPECT_NEAR(BodyAlpha(soldier), SoldierGivesWay::FIRING_VIEW_ALPHA, 0.01f) << "the firing view's ghost";
            } else {
                EXPECT_GE(BodyAlpha(soldier), SoldierGivesWay::PRESSED_ASIDE_ALPHA - 0.01f) << "beside the middle";
            }
            if (firing) {
                EXPECT_NEAR(body.GetFloat("_GhostEdge"), SoldierGivesWay::FIRING_VIEW_OUTLINE_KEPT, 0.01f)
                    << "no outline";
            } else {
                ExpectHisShapeKept(body);
            }
            if (firing) {
                EXPECT_EQ(body.GetFloat("_NearFade"), 0) << "at the firing view's edge his shoulder fades by depth";
            } else {
                EXPECT_GT(body.GetFloat("_NearFade"), 0.9f) << "his helmet and shoulder a big ghost beside the lens";
            }
            battle.Fire(false);
            InputEvents::MouseLook({0, firing ? 150.0f : 0.0f});
        }
    }
    soldier.SetPosition({});
    battle.Step(1);
    EXPECT_EQ(BodyAlpha(soldier), 1);
    EXPECT_EQ(body.GetFloat("_GhostEdge"), 0) << "the outline stays for the next fade";
}

// Backed right up to a wall, with no more than his own half width behind him, the lens, which has the wall at its back
// where nothing of it is in the picture, comes on to the wall instead of stopping a ball's width short of it: what it
// has room to see of him, his shoulder and helmet at the left, grows by as much. A wall at its back or a little aslant
// alike, level or firing; the picture's corners stay out of the wall.
TEST_F(BattleCamera, BackedRightUpToAWallTheLensComesOnToItAndSeesMoreOfHim) {
    struct Case {
        float heading;
        bool firing;
    };
    for (const Case c : {Case{0, false}, Case{0, true}, Case{12, false}, Case{-12, true}}) {
        SCOPED_TRACE(testing::Message() << c.heading << (c.firing ? ", firing" : ""));
        script.SetHeading(c.heading);
        InputEvents::MouseLook({0, c.firing ? -150.0f : 0.0f});
        battle.Fire(c.firing);
        for (int frame = 0; frame < 60; ++frame) {
            soldier.SetPosition({0, 0, -40 + 0.55f});
            battle.Step();
        }
        const Vector3 lens = eye.Position();
        const Vector3 feet = soldier.GetPosition();
        EXPECT_GT(Dot(feet - lens, eye.Forward().Flat().Normalized()), 0.33f) << "a ball's width short of the wall";
        EXPECT_GT(lens.z, -40 + WALL_ROOM) << "in the wall";
        if (!c.firing) {
            EXPECT_TRUE(InPicture(soldier.GetObject()->TransformPoint({0.15f, 1.8f, 0}))) << "his helmet not seen";
        }
        const float halfHeight = std::tan(Camera::Main()->fieldOfView * DEG_TO_RAD / 2);
        const float halfWidth = halfHeight * Camera::Main()->Aspect();
        for (const float side : {-1.0f, 1.0f}) {
            for (const float up : {-1.0f, 1.0f}) {
                const Vector3 corner =
                    lens + (eye.Forward() + eye.Right() * (side * halfWidth) + eye.Up() * (up * halfHeight)) * 0.3f;
                EXPECT_GT(corner.z, -40) << "the picture's corner in the wall";
            }
        }
        battle.Fire(false);
        InputEvents::MouseLook({0, c.firing ? 150.0f : 0.0f});
    }
}

// How much of the picture his body takes, drawn whole where it is now, against the same picture with it drawn at
// nothing: his shadow, the gun and what he hides stay in both. How strongly he is drawn there is his fade's, and is
// looked at apart. Only for a soldier drawn see-through.
float HisBodysShare(Player& soldier) {
    struct Kept {
        Material& paint;
        float alpha, edge;
    };
    std::vector<Kept> kept;
    for (const Ref<Object>& part :
         {soldier.GetHeadObj(), soldier.GetBodyObj(), soldier.GetHandObj(), soldier.GetFootObj()}) {
        if (!part) continue;
        for (const auto& material : part->GetComponentInChildren<Renderer>()->GetMaterials()) {
            if (material->HasProperty("_Alpha")) {
                kept.push_back({*material, material->GetFloat("_Alpha"), material->GetFloat("_GhostEdge")});
            }
        }
    }
    for (const Kept& each : kept) {
        each.paint.SetFloat("_Alpha", 1);
        each.paint.SetFloat("_GhostEdge", 0);
    }
    const Image with = Display::Capture();
    for (const Kept& each : kept) each.paint.SetFloat("_Alpha", 0);
    const Image without = Display::Capture();
    for (const Kept& each : kept) {
        each.paint.SetFloat("_Alpha", each.alpha);
        each.paint.SetFloat("_GhostEdge", each.edge);
    }
    return ChangedPixels(with, without, 24) / float(with.width * with.height);
}

// How much of the picture his outline changes: drawn as it is now, against the same picture with his faces drawn at
// his fill's strength whatever way they face. Only for a soldier drawn see-through.
float HisOutlinesShare(Player& soldier, float outline) {
    std::vector<std::pair<Material*, float>> kept;
    for (const Ref<Object>& part :
         {soldier.GetHeadObj(), soldier.GetBodyObj(), soldier.GetHandObj(), soldier.GetFootObj()}) {
        if (!part) continue;
        for (const auto& material : part->GetComponentInChildren<Renderer>()->GetMaterials()) {
            if (material->HasProperty("_GhostEdge")) kept.emplace_back(material.get(), material->GetFloat("_GhostEdge"));
        }
    }
    for (const auto& [paint, edge] : kept) paint->SetFloat("_GhostEdge", outline);
    const Image with = Display::Capture();
    for (const auto& [paint, edge] : kept) paint->SetFloat("_GhostEdge", 0);
    const Image without = Display::Capture();
    for (const auto& [paint, edge] : kept) paint->SetFloat("_GhostEdge", edge);
    return ChangedPixels(with, without, 24) / float(with.width * with.height);
}

// Backed against a boulder that stands behind him at his right, the lens comes in right behind his head, where the
// boulder leaves it no room to go out beside his helmet: his helmet, shoulders and arms pass by it. His outline was
// kept the stronger there, and their faces, side on, lay a cage of lines over the lower half of the picture and round
// the crosshair, 4 % of it at 960x640; it is let go now, and the faint trace of his fill stays. Whatever stands about to
// bite him: his outline would bring the cage back over it, and the biter keeps its own.
TEST_F(BattleCamera, WithTheLensInHisPackHisOutlineIsNoCageOverThePicture) {
    const Ref<Object> boulder = Object::Create("Boulder");
    boulder->SetLayer(PhysicsLayer::WALL_AGAINST_PALYER);
    boulder->SetPosition({1, 1.2f, -2.35f});
    const Ref<CapsuleCollider> rock = boulder->AddComponent<CapsuleCollider>();
    rock->SetRadius(1.9f);
    rock->SetHeight(3.4f);
    script.SetHeading(0);
    Enemy& drone = battle.Spawn(EnemyType::DRONE, {6, 0, 30});
    const Material& body = *soldier.GetBodyObj()->GetComponentInChildren<Renderer>()->GetMaterial();
    for (const Vector3 where : {Vector3{6, 0, 30}, Vector3{0, 0, 1.5f}}) {
        SCOPED_TRACE(where.z < 2 ? "a Drone about to bite him" : "nothing near");
        HoldFacingHim({{&drone, where}}, 90);
        ASSERT_LT(LensGap(eye, soldier), 1.1f) << "not backed against it";
        const Vector3 feet = soldier.GetPosition();
        ASSERT_LT(SegmentDistance(eye.Position(), eye.Position() + eye.Forward() * 10, feet + Vector3::UP * 0.3f,
                                  feet + Vector3::UP * 1.8f),
                  0.35f)
            << "not across the middle";
        EXPECT_LT(body.GetFloat("_GhostEdge"), 0.01f) << "his outline a cage over the picture";
        EXPECT_LT(HisOutlinesShare(soldier, body.GetFloat("_GhostEdge")), 0.002f);
        EXPECT_LE(BodyAlpha(soldier), SoldierGivesWay::PRESSED_ALPHA + 0.01f);
        EXPECT_GT(HisBodysShare(soldier), 0.02f) << "he vanished";
    }
    // Kept as strong as before, his outline would cover this much of the picture.
    EXPECT_GT(HisOutlinesShare(soldier, SoldierGivesWay::BITER_BEHIND_OUTLINE_KEPT), 0.03f);
}

// Firing with a wall close behind him, the lens is drawn in so near that the narrow view, beside the pivot at his
// shoulder, showed nothing of him but the muzzle's flash. It now comes across towards him until his helmet and shoulder
// are in the picture's lower left, as the firing view's trace, and his body stays clear of the crosshair; the lens
// stays out of the wall. Looking level and down at his feet alike, the wall a step or two behind him.
TEST_F(BattleCamera, FiringWithAWallCloseBehindHimHeStaysInThePicture) {
    Block(PhysicsLayer::WALL_AGAINST_PALYER, {0, 2, -40.2f}, {40, 4, 0.4f});
    const Material& body = *soldier.GetBodyObj()->GetComponentInChildren<Renderer>()->GetMaterial();
    for (const float fromWall : {0.7f, 1.0f, 1.3f}) {
        for (const float look : {0.0f, -80.0f, -200.0f}) {
            SCOPED_TRACE(testing::Message() << fromWall << " m from the wall, looking " << look);
            script.SetHeading(0);
            InputEvents::MouseLook({0, look});
            battle.Fire(true);
            for (int frame = 0; frame < 60; ++frame) {
                soldier.SetHp(1000);
                soldier.SetPosition({0, 0, -40 + fromWall});
                battle.Step();
            }
            const Vector3 lens = eye.Position();
            const Vector3 feet = soldier.GetPosition();
            ASSERT_LT(Camera::Main()->fieldOfView, 23.0f) << "not the firing view";
            ASSERT_LT(Dot(feet - lens, eye.Forward().Flat().Normalized()), 1.6f) << "the wall did not draw the lens in";
            EXPECT_GT(lens.z, -40 + WALL_ROOM) << "in the wall";
            const float shown = HisBodysShare(soldier);
            EXPECT_GT(shown, 0.01f) << "nothing of him in the picture";
            EXPECT_GE(BodyAlpha(soldier), SoldierGivesWay::FIRING_VIEW_ALPHA - 0.01f) << "drawn at nothing";
            EXPECT_GE(body.GetFloat("_GhostEdge"), SoldierGivesWay::FIRING_VIEW_OUTLINE_KEPT - 0.01f) << "no outline";
            EXPECT_LT(Camera::Main()->WorldToViewportPoint(feet + Vector3::UP * 1.5f).x, 0.5f) << "not at the left";
            const Vector3 aim = lens + eye.Forward() * 30;
            EXPECT_GT(SegmentDistance(lens, aim, feet + Vector3::UP * 0.3f, feet + Vector3::UP * 1.8f), 0.35f)
                << "his body over the crosshair";
            battle.Fire(false);
            InputEvents::MouseLook({0, -look});
            battle.Step(0.5f);
        }
    }
}

// Looking up in the open, the ground draws the lens in along the view's line back from the pivot beside his head: it
// stays above the ground, his head shows in both views and his body keeps beside the middle of the picture, where the
// crosshair is. In the wide view he stays solid up to 37 degrees; higher the lens comes near him and he gives way to it,
// as to a wall. The firing view stands at its own distance there, and at 49 degrees, drawn in nearer than that, his
// head is still in it. A big body behind him draws the wide view's lens no nearer.
TEST_F(BattleCamera, InTheOpenLookingUpTheGroundDrawsTheLensInAlongTheView) {
    InputEvents::MouseLook({0, 5000});
    battle.Step();
    Enemy& tank = battle.Spawn(EnemyType::TANK, {0, 0, 40});
    for (const float up : {30.0f, 37.0f, 49.0f}) {
        for (const bool firing : {false, true}) {
            float lensOut = 0;
            for (const bool bodyBehind : {false, !firing}) {
                SCOPED_TRACE(testing::Message() << up << " degrees up" << (bodyBehind ? ", a Tank behind him" : "")
                                                << (firing ? ", firing" : ""));
                script.AngelV = up;
                battle.Fire(firing);
                for (int frame = 0; frame < 60; ++frame) {
                    soldier.SetHp(1000);
                    soldier.SetPosition({});
                    tank.SetPosition(bodyBehind ? Vector3{0.5f, 0, -3} : Vector3{0, 0, 40});
                    battle.Step();
                }
                battle.Fire(false);
                ASSERT_EQ(script.AngelV, up);
                EXPECT_GT(eye.Position().y, 0.35f) << "in the ground";
                const Vector3 shoulder = soldier.GetObject()->TransformPoint(script.pivotPositionNormal);
                const Vector3 out = eye.Position() - shoulder;
                EXPECT_GT(Dot(out.Normalized(), -eye.Forward()), 0.999f) << "off the view's line";
                EXPECT_LE(out.Length(), (firing ? 2 : 4) + 0.01f);
                if (!firing) {
                    EXPECT_LT(out.Length(), 3) << "the ground did not draw the lens in";
                }
                if (firing && up <= 37) {
                    EXPECT_GT(out.Length(), 1.95f) << "nearer than the firing view's own distance";
                }
                const Vector3 feet = soldier.GetPosition();
                EXPECT_TRUE(InPicture(feet + Vector3::UP * 1.7f)) << "his head out of the picture";
                const Vector3 aim = eye.Position() + eye.Forward() * 30;
                EXPECT_GT(SegmentDistance(eye.Position(), aim, feet + Vector3::UP * 0.3f, feet + Vector3::UP * 1.8f),
                          0.35f)
                    << "his body over the crosshair";
                if (up <= 37 && !firing) {
                    EXPECT_GT(BodyAlpha(soldier), 0.9f);
                }
                if (bodyBehind) {
                    EXPECT_NEAR(out.Length(), lensOut, 0.01f) << "the Tank drew the lens in";
                } else {
                    lensOut = out.Length();
                }
            }
        }
    }
}

// Looking up, what lies on the wide view's crosshair lies on the firing view's: both views look along the one line
// through the pivot by his shoulder, whatever the ground does to the lens. A wasp on the wide view's crosshair, near
// or far, is in the middle of the firing view when he fires.
TEST_F(BattleCamera, LookingUpWhatLiesOnTheWideCrosshairLiesOnTheFiringOne) {
    InputEvents::MouseLook({0, 5000});
    battle.Step();
    const Camera& camera = *Camera::Main();
    for (const float up : {0.0f, 20.0f, 30.0f, 40.0f, 50.0f, 70.0f, script.maxAngelV}) {
        script.AngelV = up;
        battle.Step(1);
        const Vector3 lens = eye.Position(), forward = eye.Forward();
        battle.Fire(true);
        battle.Step(1);
        ASSERT_NEAR(camera.fieldOfView, ThirdPersonStandardCameraScript::CAMERA_AIM_FOV, 0.1f);
        for (const float off : {4.0f, 8.0f, 20.0f}) {
            SCOPED_TRACE(testing::Message() << up << " degrees up, " << off << " m off");
            const Vector3 seen = camera.WorldToViewportPoint(lens + forward * (Distance(lens, eye.Position()) + off));
            EXPECT_NEAR(seen.x, 0.5f, 0.005f);
            EXPECT_NEAR(seen.y, 0.5f, 0.005f) << "off the firing view's crosshair";
        }
        battle.Fire(false);
    }
}

// What bites him from where he stands between it and the lens is seen through him: a small body behind him, a Stalker
// at his left front whose middle is beside him but whose body is behind him, a big body at his left front whose legs he
// hides, and one far ahead behind him that the crosshair holds; nothing beside him or far ahead in the open fades him.
TEST_F(BattleCamera, TheSoldierGivesWayWhereHeWouldHideTheFight) {
    struct Case {
        EnemyType kind;
        Vector3 where;
        bool hidden;
    };
    std::vector<Enemy*> earlier;  // kept out of the way
    for (const Case& fight : {Case{EnemyType::DRONE, {0, 0, 1.5f}, true}, Case{EnemyType::DRONE, {3, 0, 1.5f}, false},
                              Case{EnemyType::DRONE, {0, 0, 9}, true}, Case{EnemyType::DRONE, {5, 0, 9}, false},
                              Case{EnemyType::STALKER, {-0.92f, 0, 0.92f}, true},
                              Case{EnemyType::TANK, {-2.5f, 0, 2.5f}, true}, Case{EnemyType::TANK, {5, 0, 3}, false}}) {
        Enemy& enemy = battle.Spawn(fight.kind, fight.where);
        for (int frame = 0; frame < 40; ++frame) {
            soldier.SetHp(1000);
            soldier.SetPosition({});
            enemy.SetPosition(fight.where);
            for (int i = 0; i < Count(earlier); ++i) earlier[i]->SetPosition({-20.0f + 8 * i, 0, -30});
            battle.Step();
        }
        EXPECT_EQ(BodyAlpha(soldier) < 1, fight.hidden) << EnumName(fight.kind) << " " << fight.where.x;
        EXPECT_EQ(GunAlpha(soldier) < 1, fight.hidden) << EnumName(fight.kind) << " " << fight.where.x;
        earlier.push_back(&enemy);
    }
}

// What is about to bite him, standing right behind him as the lens sees it, reads through him: he is drawn as a faint
// fill in a strong outline, quickly, in the wide view, where he would otherwise be half see-through or solid, and the
// view stays wide as he fires while it stands so near; the firing view has him a trace whatever stands behind him far
// off. One he hides from farther off leaves him half see-through, unless
// the crosshair holds it, as it holds a Drone 3.6 m ahead (the player is firing at it then, and he is faint before it);
// one beside him in the open leaves him solid, and he comes back as it goes.
TEST_F(BattleCamera, WhatIsAboutToBiteHimReadsThroughHisBody) {
    const auto edgeKept = [&] {
        const Material& paint = *soldier.GetBodyObj()->GetComponentInChildren<Renderer>()->GetMaterial();
        return paint.HasProperty("_GhostEdge") ? paint.GetFloat("_GhostEdge") : 0;
    };
    Enemy& drone = battle.Spawn(EnemyType::DRONE, {6, 0, 30});
    struct Case {
        Vector3 where;
        bool firing;
        float alpha;
        bool assisted = true;  // the profile's aim assist
    };
    constexpr float FAINT = SoldierGivesWay::BITER_BEHIND_ALPHA, HALF = SoldierGivesWay::SEE_THROUGH_ALPHA;
    constexpr float CLOSE = 3;  // within this ahead of him, it bites
    for (const Case& c :
         {Case{{0, 0, 1.5f}, false, FAINT}, Case{{-0.3f, 0, 2}, false, FAINT}, Case{{0, 0, 3.6f}, false, HALF, false},
          Case{{0, 0, 3.6f}, false, FAINT}, Case{{-1.5f, 0, 0}, false, 1}, Case{{1.8f, 0, 0.3f}, false, 1},
          Case{{6, 0, 30}, false, 1}, Case{{0, 0, 1.8f}, true, FAINT},
          Case{{6, 0, 30}, true, SoldierGivesWay::FIRING_VIEW_ALPHA}}) {
        Battle::Profile().SetPVEAutoAim(c.assisted);
        StateAim::mInstance->RefreshToggle();
        battle.Fire(c.firing);
        for (int frame = 0; frame < 60; ++frame) {
            drone.SetHp(drone.MaxHp());  // from beside his head the shots meet it: they do not kill it
            HoldFacingHim({{&drone, c.where}}, 1);
        }
        const std::string at = fmt::format("{} {} {}", c.where.x, c.where.z, c.firing ? "firing" : "wide");
        EXPECT_NEAR(BodyAlpha(soldier), c.alpha, 0.01f) << at;
        const bool narrowed = Camera::Main()->fieldOfView < 30;
        EXPECT_EQ(narrowed, c.firing && c.where.z >= CLOSE) << "the view narrows only with none at his side: " << at;
        if (c.alpha <= FAINT && c.where.z < CLOSE) {
            if (narrowed) {
                EXPECT_NEAR(edgeKept(), SoldierGivesWay::FIRING_VIEW_OUTLINE_KEPT, 0.01f)
                    << "his outline's lines over what bites him: " << at;
            } else {
                EXPECT_GE(edgeKept(), SoldierGivesWay::BITER_BEHIND_OUTLINE_KEPT - 0.01f)
                    << "where he stands reads: " << at;
            }
            EXPECT_NEAR(GunAlpha(soldier), c.alpha, 0.01f) << at;
        }
    }
    // One that comes in behind him from out of reach shows through him at once, as one that charges is on him in a
    // blink. (A fresh one: the other has been fired at.)
    battle.Fire(false);
    drone.SetPosition({-20, 0, -30});
    Enemy& late = battle.Spawn(EnemyType::DRONE, {6, 0, 30});
    const auto stand = [&](Vector3 where, float seconds) {
        for (float left = seconds; left > 0; left -= Time::STEP) {
            soldier.SetHp(1000);
            soldier.SetPosition({});
            drone.SetPosition({-20, 0, -30});
            late.SetPosition(where);
            late.LookAtPointHorizontalAtOnce({});
            battle.Step();
        }
    };
    stand({6, 0, 30}, 1);
    ASSERT_EQ(BodyAlpha(soldier), 1);
    stand({0, 0, 1.5f}, 0.12f);
    EXPECT_NEAR(BodyAlpha(soldier), FAINT, 0.01f) << "quickly";
}

// One that bites him at his side reads through him as well where its legs or its jaws come in under his body as the
// lens sees it, level with his hip and so nearer the lens than his feet are. A Drone's legs straddle him from a step
// off; a Stalker faces him with its jaws at his hip from farther out. One farther out at his side, clear of him in
// the picture, leaves him solid. As he fires the view stays wide while one stands so near, and he is drawn as he is
// standing: the firing view, whose lens looks past his right shoulder and has him at the picture's bottom left, over
// what stands at his left, showed it only under him, a trace over its jaws, or not at all.
TEST_F(BattleCamera, WhatBitesHimAtHisSideReadsThroughHisBody) {
    Enemy& drone = battle.Spawn(EnemyType::DRONE, {6, 0, 30});
    Enemy& stalker = battle.Spawn(EnemyType::STALKER, {-6, 0, 30});
    struct Case {
        Enemy* biter;
        Vector3 where;
        bool firing;
        bool readsThroughHim;
    };
    for (const Case& c : {Case{&drone, {-0.7f, 0, 0}, true, true}, Case{&drone, {-1, 0, 0}, false, true},
                          Case{&stalker, {-1, 0, 0}, true, true}, Case{&stalker, {-1, 0, 0}, false, true},
                          Case{&stalker, {-1.5f, 0, 0}, true, false}, Case{&drone, {-1.8f, 0, 0}, true, false},
                          Case{&drone, {-1.8f, 0, 0}, false, false}, Case{&stalker, {2.3f, 0, 0}, true, false}}) {
        Enemy& other = c.biter == &drone ? stalker : drone;
        battle.Fire(c.firing);
        for (int frame = 0; frame < 40; ++frame) {
            c.biter->SetHp(c.biter->MaxHp());  // the crosshair takes it, and his shots strike it
            HoldFacingHim({{c.biter, c.where}, {&other, {20, 0, -30}}}, 1);
        }
        SCOPED_TRACE(testing::Message() << EnumName(c.biter->EnemyType) << " at " << c.where.x << " " << c.where.z
                                        << (c.firing ? " firing" : " wide"));
        ASSERT_TRUE(c.biter->InPlayingState());
        EXPECT_GT(Camera::Main()->fieldOfView, 55.0f) << "the view narrowed";
        if (c.readsThroughHim) {
            EXPECT_NEAR(BodyAlpha(soldier), SoldierGivesWay::BITER_BEHIND_ALPHA, 0.01f);
            const Material& paint = *soldier.GetBodyObj()->GetComponentInChildren<Renderer>()->GetMaterial();
            EXPECT_GE(paint.GetFloat("_GhostEdge"), SoldierGivesWay::BITER_BEHIND_OUTLINE_KEPT - 0.01f)
                << "where he stands reads";
        } else {
            EXPECT_EQ(BodyAlpha(soldier), 1);
        }
    }
}

// Pressing fire with a Drone at his side keeps the wide view, and his outline strong over it, so that where he stands
// reads. Once the Drone has gone off the view narrows, and his outline is down to the firing view's trace by the time
// it has, a third of a second on: it faded at its own slow pace, over half a second more, and for that while a cage of
// strong lines lay over the sight.
TEST_F(BattleCamera, PressingFireTheOutlineGoesToTheTraceAsTheViewNarrows) {
    Enemy& drone = battle.Spawn(EnemyType::DRONE, {-1, 0, 0});
    const Material& paint = *soldier.GetBodyObj()->GetComponentInChildren<Renderer>()->GetMaterial();
    HoldFacingHim({{&drone, {-1, 0, 0}}}, 40);
    ASSERT_GE(paint.GetFloat("_GhostEdge"), SoldierGivesWay::BITER_BEHIND_OUTLINE_KEPT - 0.01f) << "the wide view's";
    battle.Fire(true);
    for (int frame = 0; frame < 20; ++frame) {
        drone.SetHp(drone.MaxHp());
        HoldFacingHim({{&drone, {-1, 0, 0}}}, 1);
    }
    ASSERT_GT(Camera::Main()->fieldOfView, 55.0f) << "the view narrowed with the Drone at his side";
    EXPECT_GE(paint.GetFloat("_GhostEdge"), SoldierGivesWay::BITER_BEHIND_OUTLINE_KEPT - 0.01f);
    HoldFacingHim({{&drone, {20, 0, -30}}}, 20);
    ASSERT_LT(Camera::Main()->fieldOfView, 24.0f) << "the view has not narrowed";
    EXPECT_NEAR(BodyAlpha(soldier), SoldierGivesWay::FIRING_VIEW_ALPHA, 0.01f);
    EXPECT_NEAR(paint.GetFloat("_GhostEdge"), SoldierGivesWay::FIRING_VIEW_OUTLINE_KEPT, 0.01f) << "still fading";
    battle.Fire(false);
}

// The firing view looks past his right shoulder and draws him large at the picture's lower left: what comes at his left
// front stands behind his helmet and shoulder there. He is a trace in that view, his fill and his outline faint,
// whatever stands behind him, so that over it a Drone six metres off behind his shoulder changes four fifths of what
// it does with him out of the picture. The wide view has him solid again.
TEST_F(BattleCamera, InTheFiringViewWhatStandsBehindHisShoulderReadsThroughHim) {
    Enemy& drone = battle.Spawn(EnemyType::DRONE, {-0.6f, 0, 6});
    script.SetHeading(0);
    battle.Fire(true);
    for (int frame = 0; frame < 60; ++frame) {
        drone.SetHp(drone.MaxHp());
        HoldFacingHim({{&drone, {-0.6f, 0, 6}}}, 1);
    }
    ASSERT_TRUE(drone.InPlayingState());
    ASSERT_LT(script.Owner().GetComponent<Camera>()->fieldOfView, 30) << "not the firing view";
    const Material& body = *soldier.GetBodyObj()->GetComponentInChildren<Renderer>()->GetMaterial();
    EXPECT_NEAR(BodyAlpha(soldier), SoldierGivesWay::FIRING_VIEW_ALPHA, 0.01f);
    EXPECT_NEAR(body.GetFloat("_GhostEdge"), SoldierGivesWay::FIRING_VIEW_OUTLINE_KEPT, 0.01f) << "a trace";
    const auto shown = [](const Object& what, bool drawn) {
        for (const Ref<Renderer>& piece : what.GetComponentsInChildren<Renderer>()) piece->SetEnabled(drawn);
    };
    const auto picture = [&](bool withDrone, bool withHim) {
        shown(*drone.GetObject(), withDrone);
        shown(*soldier.GetObject(), withHim);
        Image taken = Display::Capture();
        shown(*drone.GetObject(), true);
        shown(*soldier.GetObject(), true);
        return taken;
    };
    const Image both = picture(true, true), himOnly = picture(false, true);
    const Image droneOnly = picture(true, false), neither = picture(false, false);
    // Over the pixels his ghost covers, how much the Drone changes the picture with him there and with him out of it.
    long throughHim = 0, open = 0;
    for (int y = 0; y < both.height; ++y) {
        for (int x = 0; x < both.width; ++x) {
            int his = 0;
            for (int channel = 0; channel < 3; ++channel)
                his = std::max(his, std::abs(int(himOnly.At(x, y)[channel]) - int(neither.At(x, y)[channel])));
            if (his < 6) continue;
            for (int channel = 0; channel < 3; ++channel) {
                throughHim += std::abs(int(both.At(x, y)[channel]) - int(himOnly.At(x, y)[channel]));
                open += std::abs(int(droneOnly.At(x, y)[channel]) - int(neither.At(x, y)[channel]));
            }
        }
    }
    ASSERT_GT(open, 100000) << "the Drone is not behind him in the picture";
    const Vector3 feet = soldier.GetPosition();
    ASSERT_LT(SegmentDistance(eye.Position(), drone.GetColliderCenterPosition(), feet + Vector3::UP * 0.3f,
                              feet + Vector3::UP * 1.8f),
              0.45f)
        << "not behind him";
    // As a half-strength ghost he let 0.57 of it through, as his outline round a fill at 0.2 0.67, and as the trace
    // he is now 0.80, the line along his outer edge taking a little of that.
    EXPECT_GT(throughHim, open * 0.76f) << throughHim << " of " << open;
    battle.Fire(false);
    for (int frame = 0; frame < 90; ++frame) HoldFacingHim({{&drone, {-20, 0, 30}}}, 1);
    EXPECT_EQ(BodyAlpha(soldier), 1) << "the wide view in the open";
}

// In the firing view the picture holds only a piece of him, his helmet, shoulder and pack large at its lower left, and
// as a bare trace a new player took that piece for a see-through crystal of the scenery. A thin inked line runs along
// the outer edge of his shape there, at half his strength, and not along the plates within it: it changes a band of
// the picture round him, a small share of what his trace covers, and most of it beyond his trace. As the view widens
// again, solid, he keeps no such line.
TEST_F(BattleCamera, InTheFiringViewALineRunsAlongHisOuterEdge) {
    script.SetHeading(0);
    battle.Fire(true);
    for (int frame = 0; frame < 60; ++frame) battle.Step();
    ASSERT_LT(script.Owner().GetComponent<Camera>()->fieldOfView, 30) << "not the firing view";
    ASSERT_NEAR(BodyAlpha(soldier), SoldierGivesWay::FIRING_VIEW_ALPHA, 0.01f);
    std::vector<std::shared_ptr<Material>> paints;
    for (const Ref<Object>& part :
         {soldier.GetHeadObj(), soldier.GetBodyObj(), soldier.GetHandObj(), soldier.GetFootObj()}) {
        for (const auto& paint : part->GetComponentInChildren<Renderer>()->GetMaterials()) paints.push_back(paint);
    }
    for (const auto& paint : paints) {
        EXPECT_NEAR(paint->GetFloat("_GhostRim"), SoldierGivesWay::FIRING_VIEW_RIM_KEPT, 0.01f) << paint->name;
    }
    const Image lined = Display::Capture();
    for (const auto& paint : paints) paint->SetFloat("_GhostRim", 0);
    const Image trace = Display::Capture();
    for (const auto& paint : paints) paint->SetFloat("_GhostRim", SoldierGivesWay::FIRING_VIEW_RIM_KEPT);
    const Image without = PictureWithoutHim(soldier);
    const auto changed = [](const Image& a, const Image& b, int x, int y, int threshold) {
        for (int channel = 0; channel < 3; ++channel) {
            if (std::abs(int(a.At(x, y)[channel]) - int(b.At(x, y)[channel])) > threshold) return true;
        }
        return false;
    };
    long line = 0, beyond = 0, traced = 0;
    for (int y = 0; y < lined.height; ++y) {
        for (int x = 0; x < lined.width; ++x) {
            const bool his = changed(trace, without, x, y, 6);
            traced += his;
            if (!changed(lined, trace, x, y, 24)) continue;
            ++line;
            beyond += !his;
        }
    }
    const float picture = float(lined.width * lined.height);
    // 1.6 % of the picture, where his trace covers 15 %, and 0.6 of it beyond his trace: the rest runs where his helmet
    // stands out before his pack, and his arm before his side.
    EXPECT_GT(line, picture * 0.005f) << "no line round him";
    EXPECT_LT(line, traced / 4) << "more than a line";
    EXPECT_GT(beyond, line * 0.4f) << "along his plates within";
    battle.Fire(false);
    for (int frame = 0; frame < 90; ++frame) battle.Step();
    EXPECT_EQ(BodyAlpha(soldier), 1) << "the wide view in the open";
    for (const auto& paint : paints) EXPECT_EQ(paint->GetFloat("_GhostRim"), 0) << paint->name;
}

// What the crosshair has locked on must read through him too, however far off: with it behind his body as the lens
// sees it he is half see-through, as for what fights him at close quarters, and solid again once it stands clear of
// him in the picture. Drawn as faint as for a biter at his back, he was a ghost in the wide view whenever the lock fell
// on one far off over his shoulder.
TEST_F(BattleCamera, ALockedTargetBehindHisBodyReadsThroughHimAtAnyDistance) {
    constexpr float AHEAD = 6;
    Enemy& drone = battle.Spawn(EnemyType::DRONE, {6, 0, 30});
    HoldFacingHim({{&drone, {6, 0, 30}}}, 30);
    const Vector3 lens = eye.Position();
    const Vector3 chest = soldier.GetPosition() + Vector3::UP * 1.2f;
    // On the lens's line through his chest, and on the line through the middle of the picture, each 6 m beyond him.
    const Vector3 throughHim = soldier.GetPosition() + (chest - lens).Flat().Normalized() * AHEAD;
    const Vector3 middle = soldier.GetPosition() + eye.Forward().Flat().Normalized() * AHEAD;
    ASSERT_GT(Distance(throughHim, middle), 0.5f) << "he stands off the middle of the picture";
    // Past the middle, on the side away from him.
    const Vector3 aside = middle + (middle - throughHim).Normalized() * 1.5f;
    struct Case {
        const char* what;
        Vector3 where;
        float alpha;
    };
    for (const Case& c : {Case{"behind his body", throughHim, SoldierGivesWay::SEE_THROUGH_ALPHA},
                          Case{"in the open beside him", aside, 1},
                          Case{"behind him again", throughHim, SoldierGivesWay::SEE_THROUGH_ALPHA}}) {
        HoldFacingHim({{&drone, c.where}}, 60);
        ASSERT_TRUE(StateAim::mInstance &&
                    StateAim::mInstance->GetAssistedTarget() == static_cast<const GameUnit*>(&drone))
            << "the crosshair holds it: " << c.what;
        EXPECT_NEAR(BodyAlpha(soldier), c.alpha, 0.01f) << c.what;
        if (c.alpha < 1) {
            const Material& paint = *soldier.GetBodyObj()->GetComponentInChildren<Renderer>()->GetMaterial();
            EXPECT_GE(paint.GetFloat("_GhostEdge"), SoldierGivesWay::OUTLINE_KEPT - 0.01f)
                << "where he stands reads: " << c.what;
        }
    }
}

// The share of what the picture draws of a body that he is drawn over, in any strength.
float ShareOfItHeCovers(Player& soldier, Enemy& enemy) {
    const auto shown = [](Object& object, bool on) {
        for (const Ref<Renderer>& piece : object.GetComponentsInChildren<Renderer>()) piece->SetEnabled(on);
    };
    const Image both = Display::Capture();
    shown(*soldier.GetObject(), false);
    const Image it = Display::Capture();
    shown(*enemy.GetObject(), false);
    const Image neither = Display::Capture();
    shown(*soldier.GetObject(), true);
    shown(*enemy.GetObject(), true);
    constexpr int CHANGED = 24;
    int drawn = 0, covered = 0;
    for (int y = 0; y < it.height; ++y) {
        for (int x = 0; x < it.width; ++x) {
            const auto differ = [&](const Image& a, const Image& b) {
                for (int c = 0; c < 3; ++c) {
                    if (std::abs(a.At(x, y)[c] - b.At(x, y)[c]) > CHANGED) return true;
                }
                return false;
            };
            if (!differ(it, neither)) continue;
            ++drawn;
            if (differ(both, it)) ++covered;
        }
    }
    return drawn ? covered / float(drawn) : 0;
}

// Far off, what the crosshair holds is small in the picture and seen from the lens as it looks over him: over his
// helmet, or over his shoulder with its middle clear of him, he hides nothing of it that matters and stays solid. The
// round kept about him for bodies at close quarters reaches a hand over his helmet, and he was drawn a faint ghost for
// a spider 20 m down the road that showed over his head. Behind his helmet, as far off, it still reads through him,
// half see-through.
TEST_F(BattleCamera, AFarLockedTargetOverHisHelmetLeavesHimSolid) {
    // The most of it that the solid cases leave behind his shoulder: a leg's tip.
    constexpr float A_LEGS_TIP = 0.15f;
    struct Case {
        const char* what;
        float lookDown;
        Vector3 where;
        float alpha;
    };
    Enemy& drone = battle.Spawn(EnemyType::DRONE, {6, 0, 30});
    for (const Case& c : {Case{"20 m ahead", 40, {0, 0, 20}, 1}, Case{"25 m ahead", 40, {-0.5f, 0, 25}, 1},
                          Case{"12 m ahead, looking down a little", 60, {0, 0, 12}, 1},
                          Case{"20 m ahead, looking down", 80, {0, 0, 20}, 1},
                          Case{"behind his helmet", 0, {-1.8f, 0, 16}, SoldierGivesWay::SEE_THROUGH_ALPHA}}) {
        InputEvents::MouseLook({0, -c.lookDown});
        HoldFacingHim({{&drone, c.where}}, 60);
        ASSERT_TRUE(StateAim::mInstance &&
                    StateAim::mInstance->GetAssistedTarget() == static_cast<const GameUnit*>(&drone))
            << "the crosshair holds it: " << c.what;
        const float covered = ShareOfItHeCovers(soldier, drone);
        EXPECT_NEAR(BodyAlpha(soldier), c.alpha, 0.01f) << c.what << ", covering " << covered << " of it";
        if (c.alpha == 1) {
            EXPECT_LT(covered, A_LEGS_TIP) << c.what;
        } else {
            EXPECT_GT(covered, 0.3f) << c.what;
        }
        InputEvents::MouseLook({0, c.lookDown});
        battle.Step();
    }
}

// Once the biter behind him dies or walks off, nothing is left for him to show through himself: he is whole again
// within half a second, and stays so while its body lies where it fell.
TEST_F(BattleCamera, OnceTheBiterBehindHimIsGoneHeIsWholeAgainAtOnce) {
    constexpr float BACK_WITHIN = 0.5f;
    for (const bool killed : {true, false}) {
        Enemy& biter = battle.Spawn(EnemyType::DRONE, {6, 0, 30});
        HoldFacingHim({{&biter, {0, 0, 1.5f}}}, 60);
        const char* how = killed ? "killed" : "walked off";
        ASSERT_NEAR(BodyAlpha(soldier), SoldierGivesWay::BITER_BEHIND_ALPHA, 0.01f) << how;
        if (killed) biter.SetHp(0);
        float faint = 0;
        for (float left = 1.5f; left > 0; left -= Time::STEP) {
            soldier.SetHp(1000);
            soldier.SetPosition({});
            if (!killed) biter.SetPosition({6, 0, 30});
            battle.Step();
            if (BodyAlpha(soldier) < 1) faint = 1.5f - left + Time::STEP;
        }
        if (killed) {
            EXPECT_FALSE(biter.InPlayingState()) << how;
        }
        EXPECT_LE(faint, BACK_WITHIN) << how;
        EXPECT_EQ(BodyAlpha(soldier), 1) << how;
        EXPECT_EQ(GunAlpha(soldier), 1) << how;
        if (!killed) biter.SetHp(0);
        battle.Step();
    }
}

// Drawn see-through over what is about to bite him from behind, his plates, arms and gun lay their depth together
// and only his nearest faces blend: he changes the picture by no more than one layer of his fill does, where each of
// them blending at the fill's strength stacked to more. (His outline is left out of the measure, and his shadow is
// in every picture.)
TEST_F(BattleCamera, SeeThroughHeIsOneLayerOverWhatIsBehindHim) {
    struct Case {
        EnemyType kind;
        Vector3 where;
        bool firing;
    };
    for (const Case& c : {Case{EnemyType::DRONE, {-0.3f, 0, 1.6f}, false}, Case{EnemyType::STALKER, {0, 0, 6}, true}}) {
        SCOPED_TRACE(testing::Message() << EnumName(c.kind) << (c.firing ? " firing" : " wide"));
        Enemy& biter = battle.Spawn(c.kind, c.where);
        battle.Fire(c.firing);
        for (int frame = 0; frame < 40; ++frame) {
            soldier.SetHp(soldier.MaxHp());
            soldier.SetPosition({});
            biter.SetHp(biter.MaxHp());
            biter.SetPosition(c.where);
            biter.LookAtPointHorizontalAtOnce({});
            battle.Step();
        }
        ASSERT_NEAR(BodyAlpha(soldier),
                    c.firing ? SoldierGivesWay::FIRING_VIEW_ALPHA : SoldierGivesWay::BITER_BEHIND_ALPHA, 0.01f);
        std::vector<Ref<Renderer>> paints;
        for (const Ref<Object>& part :
             {soldier.GetHeadObj(), soldier.GetBodyObj(), soldier.GetHandObj(), soldier.GetFootObj()}) {
            if (part) paints.push_back(part->GetComponentInChildren<Renderer>());
        }
        for (const Ref<Renderer>& gun : soldier.GetWeapon()->ModelRenderers()) paints.push_back(gun);
        struct Kept {
            Material& paint;
            float alpha;
            float edge;
        };
        std::vector<Kept> kept;
        for (const Ref<Renderer>& paint : paints) {
            for (const auto& material : paint->GetMaterials()) {
                if (!material->HasProperty("_Alpha")) continue;
                kept.push_back({*material, material->GetFloat("_Alpha"), material->GetFloat("_GhostEdge")});
                material->SetFloat("_GhostEdge", 0);
            }
        }
        const auto drawnAt = [&](float alpha) {
            for (const Kept& each : kept) each.paint.SetFloat("_Alpha", alpha < 0 ? each.alpha : alpha);
            return CaptureWithoutEffects();
        };
        // Gone, he is drawn at next to nothing: drawn at nothing he is left out, and with him the depth that the
        // other two pictures have of him, which hides what of the biter lies behind him.
        const Image seeThrough = drawnAt(-1), solid = drawnAt(1), gone = drawnAt(0.001f);
        for (const Kept& each : kept) {
            each.paint.SetFloat("_Alpha", each.alpha);
            each.paint.SetFloat("_GhostEdge", each.edge);
        }
        const float fill = Difference(seeThrough, gone, 0), whole = Difference(solid, gone, 0);
        ASSERT_GT(whole, 0.003f);
        EXPECT_GT(fill, 0.5f * SoldierGivesWay::BITER_BEHIND_ALPHA * whole) << "gone from the picture";
        EXPECT_LE(fill, 1.05f * SoldierGivesWay::BITER_BEHIND_ALPHA * whole) << "his layers stacked";
        battle.Fire(false);
        biter.SetPosition({-60, 0, 120});
    }
}

// The Slasher towers over the soldier: where it stands over him, ahead or at his left front, he hides no more than its
// feet and stays solid, and so does it; where it stands between him and the lens, it is the boss that is seen through.
TEST_F(BattleCamera, UnderTheBossTheSoldierStaysSolidAndTheBossGivesWayToTheLens) {
    Enemy& boss = battle.Spawn(EnemyType::SLASHER, {0, 0, 5});
    const auto bossAlpha = [&] {
        const Ref<SkinnedMeshRenderer> body = boss.GetObject()->GetComponentInChildren<SkinnedMeshRenderer>();
        const Material& paint = *body->GetMaterial();
        return paint.GetShader()->blend == BlendMode::Opaque ? 1 : paint.GetFloat("_AlphaAfterDead");
    };
    struct Case {
        Vector3 where;
        bool bossFaded;
    };
    for (const Case& stand : {Case{{0, 0, 3}, false}, Case{{0, 0, 5}, false}, Case{{-2.5f, 0, 3}, false},
                              Case{{0, 0, -3}, true}, Case{{1, 0, -5}, true}}) {
        HoldFacingHim({{&boss, stand.where}}, 40);
        EXPECT_EQ(BodyAlpha(soldier), 1) << stand.where.x << " " << stand.where.z;
        EXPECT_EQ(GunAlpha(soldier), 1) << stand.where.x << " " << stand.where.z;
        EXPECT_EQ(bossAlpha() < 1, stand.bossFaded) << stand.where.x << " " << stand.where.z;
    }
}

// Firing with a boss within reach at his side, out of the gun's narrow sight, the view stays wide, so that the picture
// keeps the boss he must turn to: a boss is never the crosshair's target. Each of the five; one far off at his side he
// fires at through the narrowed view as before, and so at the Slasher before him.
TEST_F(BattleCamera, ABossBesideHimKeepsTheFiringViewWide) {
    struct Case {
        Vector3 where;
        bool wide;
    };
    // Held idle, so that no blow of it knocks him into the knocked view, which is wide too.
    const auto hold = [&](Enemy& boss, Vector3 where) {
        for (int frame = 0; frame < 60; ++frame) {
            boss.SetState(Enemy::IDLE_STATE());
            HoldFacingHim({{&boss, where}}, 1);
        }
    };
    const auto fieldFiringWith = [&](Enemy& boss, Vector3 where) {
        battle.Fire(true);
        hold(boss, where);
        const float field = Camera::Main()->fieldOfView;
        battle.Fire(false);
        hold(boss, where);
        return field;
    };
    for (const EnemyType kind : {EnemyType::SLASHER, EnemyType::DEAD_EYE, EnemyType::FROST_STONE, EnemyType::VEREZAROZI,
                                 EnemyType::CRIMSON_QUEEN}) {
        Enemy& boss = battle.Spawn(kind, {-40, 0, 40});
        for (const Case& c : {Case{{-5, 0, 1}, true}, Case{{5, 0, -1}, true}, Case{{-20, 0, 3}, false}}) {
            const float field = fieldFiringWith(boss, c.where);
            EXPECT_EQ(field > 55, c.wide) << EnumName(kind) << " at " << c.where.x << " " << c.where.z << ": " << field;
            EXPECT_TRUE(field > 55 || field < 23) << EnumName(kind) << ": " << field;
        }
        if (kind == EnemyType::SLASHER) {
            EXPECT_LT(fieldFiringWith(boss, {0, 0, 6}), 23) << "before him";
        }
        boss.SetPosition({-40, 0, 200});
        boss.SetHp(0);
        battle.Step(0.5f);
    }
}

// A boss near him that the gun's narrow sight would show little of keeps the firing view wide while the wide view shows
// it, at whatever angle: the Slasher landed 3.5 m off at his front left, its middle 45 degrees off his heading, had the
// narrowed view show a claw at its edge. Turned onto it, the view narrows; and so it does with one before him, one a
// little to his right and one as far aside but out of reach.
TEST_F(BattleCamera, ABossNearHimThatTheSightWouldShowLittleOfKeepsTheFiringViewWide) {
    struct Case {
        const char* what;
        Vector3 where;
        float heading;
        bool wide;
    };
    Enemy& boss = battle.Spawn(EnemyType::SLASHER, {-40, 0, 40});
    for (const Case& c :
         {Case{"landed at his front left", {-2.5f, 0, 2.5f}, 0, true},
          Case{"and he has turned onto it", {-2.5f, 0, 2.5f}, -40, false}, Case{"before him", {0, 0, 4}, 0, false},
          Case{"a little to his right", {1.4f, 0, 3.8f}, 0, false},
          Case{"as far to his front left, out of reach", {-9, 0, 9}, 0, false}}) {
        battle.Fire(false);
        script.SetHeading(c.heading);
        for (int frame = 0; frame < 60; ++frame) {
            boss.SetState(Enemy::IDLE_STATE());  // no blow of it knocks him into the knocked view, which is wide too
            if (frame == 30) battle.Fire(true);
            HoldFacingHim({{&boss, c.where}}, 1);
        }
        const float field = Camera::Main()->fieldOfView;
        EXPECT_EQ(field > 55, c.wide) << c.what << ": " << field;
        EXPECT_TRUE(field > 55 || field < 23) << c.what << ": " << field;
    }
    battle.Fire(false);
}

// What the crosshair holds near him, beyond the reach that keeps the view wide by itself, keeps it wide as he fires
// while the narrow sight would leave it out of the picture: a Drone held at his front right, 5 m off, had the sight
// showing the ground beside it, let it go, while the shots had been striking it. Held ahead, in the sight's field, it
// narrows the view, and so does one held out of it farther off, a small turn away, and nothing held.
TEST_F(BattleCamera, TheOneTheCrosshairHoldsOutOfTheSightKeepsTheFiringViewWide) {
    struct Case {
        const char* what;
        Vector3 where;
        bool held, wide;
    };
    Enemy& drone = battle.Spawn(EnemyType::DRONE, {3, 0, 4});
    for (const Case& c : {Case{"at his front right", {3, 0, 4}, true, true}, Case{"far ahead", {1, 0, 15}, true, false},
                          Case{"at his front left", {-3, 0, 4}, true, true},
                          Case{"as far aside, farther ahead", {3, 0, 10}, true, false},
                          Case{"farther off at his front right", {6, 0, 7}, true, false},
                          Case{"behind him, nothing held", {0, 0, -30}, false, false}}) {
        const auto held = [&] {
            return StateAim::mInstance &&
                   StateAim::mInstance->GetAssistedTarget() == static_cast<const GameUnit*>(&drone);
        };
        for (const bool firing : {false, true}) {
            battle.Fire(firing);
            for (int frame = 0; frame < 60; ++frame) {
                drone.SetHp(drone.MaxHp());  // his shots do not kill it
                HoldFacingHim({{&drone, c.where}}, 1);
            }
            if (!firing) {
                ASSERT_EQ(held(), c.held) << c.what << ", in the wide view";
            }
        }
        if (c.wide) {
            EXPECT_TRUE(held()) << c.what << ", as he fires";
        }
        const float field = Camera::Main()->fieldOfView;
        EXPECT_EQ(field > 55, c.wide) << c.what << ": " << field;
        EXPECT_TRUE(field > 55 || field < 23) << c.what << ": " << field;
    }
    battle.Fire(false);
}

// Firing with the crosshair on nothing, one that comes up near him where the wide view would show it and the narrowed
// one does not keeps the view wide, and is taken; without it the crosshair, which takes only what the picture shows,
// held nothing and the view stayed narrow. Far ahead, or near him behind, it is left to the narrow view.
TEST_F(BattleCamera, OneNearHimOutOfTheSightKeepsTheFiringViewWideWhileNothingIsHeld) {
    struct Case {
        const char* what;
        Vector3 where;
        bool wide;
    };
    Enemy& drone = battle.Spawn(EnemyType::DRONE, {0, 0, -40});
    for (const Case& c :
         {Case{"at his front right", {3, 0, 4}, true}, Case{"at his front left", {-3, 0, 4}, true},
          Case{"far ahead at his right", {4, 0, 15}, false}, Case{"behind him", {1, 0, -4.5f}, false}}) {
        battle.Fire(true);
        for (int frame = 0; frame < 60; ++frame) {
            drone.SetHp(drone.MaxHp());
            HoldFacingHim({{&drone, {0, 0, -40}}}, 1);
        }
        ASSERT_LT(Camera::Main()->fieldOfView, 23) << c.what << ": firing at nothing";
        ASSERT_FALSE(StateAim::mInstance->HasAimAssisted()) << c.what;
        for (int frame = 0; frame < 60; ++frame) {
            drone.SetHp(drone.MaxHp());  // his shots do not kill it
            HoldFacingHim({{&drone, c.where}}, 1);
        }
        const float field = Camera::Main()->fieldOfView;
        EXPECT_EQ(field > 55, c.wide) << c.what << ": " << field;
        if (c.wide) {
            EXPECT_EQ(StateAim::mInstance->GetAssistedTarget(), static_cast<const GameUnit*>(&drone)) << c.what;
        }
        battle.Fire(false);
        HoldFacingHim({{&drone, {0, 0, -40}}}, 30);
    }
    drone.Destroy();  // the tests after this one build their scenes where it stood
    battle.Step();
}

// Firing at a boss, the firing view has him a trace, as anywhere; once the boss lies dead and no other enemy lives, it
// draws him as the wide one does, and so solid from its own distance, while he still holds the trigger through its
// fall. A Drone still on its feet keeps the trace.
TEST_F(BattleCamera, OnceTheBossHasFallenTheFiringViewShowsHim) {
    Enemy& boss = battle.Spawn(EnemyType::SLASHER, {0, 0, 40});
    Enemy& drone = battle.Spawn(EnemyType::DRONE, {-30, 0, 60});
    const auto hold = [&](bool bossDown, bool droneDown) {
        battle.Fire(true);
        for (int frame = 0; frame < 60; ++frame) {
            if (!bossDown) boss.SetHp(boss.MaxHp());
            if (!droneDown) drone.SetHp(drone.MaxHp());
            HoldFacingHim({{&boss, {0, 0, 40}}, {&drone, {-30, 0, 60}}}, 1);
        }
        ASSERT_LT(Camera::Main()->fieldOfView, 25) << "the firing view";
    };
    hold(false, false);
    EXPECT_NEAR(BodyAlpha(soldier), SoldierGivesWay::FIRING_VIEW_ALPHA, 0.01f) << "the boss on its feet";
    boss.SetHp(0);
    hold(true, false);
    ASSERT_FALSE(boss.InPlayingState());
    EXPECT_NEAR(BodyAlpha(soldier), SoldierGivesWay::FIRING_VIEW_ALPHA, 0.01f) << "a Drone still on its feet";
    drone.SetHp(0);
    hold(true, true);
    ASSERT_FALSE(drone.InPlayingState());
    EXPECT_EQ(BodyAlpha(soldier), 1) << "nothing left to fight";
}

// The tank that he escorts rolls between him and the lens: no one walks through its hull, and the lens does not go
// into it either, where the hull would fill the picture and hide him. It stays on his side of it.
TEST_F(BattleCamera, TheEscortedTankKeepsTheLensOutAsAWallDoes) {
    const Ref<Object> tank = Instantiate("Mission/Protected/Tank");
    tank->SetEulerAngles({0, 90, 0});     // its length across the view
    tank->SetPosition({0.9f, 0, -4.4f});  // its near side 2.4 m behind him, the lens's usual place inside it
    const auto middle = [&] { return soldier.GetPosition() + Vector3::UP; };
    for (int frame = 0; frame < 60; ++frame) {
        soldier.SetPosition({});
        battle.Step();
    }
    EXPECT_TRUE(Physics::OverlapSphere(eye.Position(), WALL_ROOM, MaskOf(PhysicsLayer::PROTECTED_ITEM)).empty())
        << "in the hull";
    EXPECT_FALSE(Physics::Linecast(eye.Position(), middle(), MaskOf(PhysicsLayer::PROTECTED_ITEM)).has_value())
        << "the hull between the lens and him";
    EXPECT_TRUE(InPicture(middle()));
}

// A big body at the lens is drawn see-through; with the soldier faded too, as he is while he hides what bites him
// from in front, the two ghosts over each other would leave nothing to read: the body then fades to a trace and he
// is what is seen.
TEST_F(BattleCamera, ABodyInTheLenssWayFadesFurtherWhileTheSoldierIsSeeThrough) {
    Enemy& big = battle.Spawn(EnemyType::TANK, {0.9f, 0, -2.6f});
    Enemy& small = battle.Spawn(EnemyType::DRONE, {6, 0, 30});
    struct Case {
        Vector3 smallAt;  // before him, where he hides it, or far off
        bool soldierFaded;
        float bigAlpha;
    };
    for (const Case& c :
         {Case{{6, 0, 30}, false, 0.3f}, Case{{0, 0, 1.5f}, true, 0.1f}, Case{{6, 0, 30}, false, 0.3f}}) {
        for (int frame = 0; frame < 60; ++frame) {
            soldier.SetHp(1000);
            soldier.SetPosition({});
            big.SetPosition({0.9f, 0, -2.6f});
            big.LookAtPointHorizontalAtOnce({});
            small.SetPosition(c.smallAt);
            battle.Step();
        }
        SCOPED_TRACE(testing::Message() << "the small one at " << c.smallAt.z);
        EXPECT_EQ(BodyAlpha(soldier) < 1, c.soldierFaded);
        EXPECT_NEAR(EnemyAlpha(big), c.bigAlpha, 0.02f);
    }
}

// A biter at his heels or his side on the lens's side, in the lens's way, is about to bite him: it is drawn solid, as
// what it is, whether or not he is drawn see-through meanwhile. One farther off in the way fades as far as before, and
// further while he is see-through.
TEST_F(BattleCamera, ABiterAtHisHeelsInTheLenssWayIsDrawnSolid) {
    Enemy& biter = battle.Spawn(EnemyType::DRONE, {6, 0, 30});
    Enemy& hidden = battle.Spawn(EnemyType::DRONE, {6, 0, 30});
    struct Case {
        Vector3 biterAt;
        Vector3 hiddenAt;  // before him, where he hides it and is drawn see-through, or far off
        float alpha;
    };
    // The lens stands 3.9 m behind him: one 3.4 m behind him is well out of biting reach and still clear of the lens.
    for (const Case& c : {Case{{0.4f, 0, -1.2f}, {6, 0, 30}, 1}, Case{{0.45f, 0, -3.4f}, {6, 0, 30}, 0.3f},
                          Case{{1, 0, -2}, {6, 0, 30}, 1}, Case{{0.4f, 0, -1.2f}, {0, 0, 1.5f}, 1},
                          Case{{0.45f, 0, -3.4f}, {0, 0, 1.5f}, 0.1f}, Case{{0.4f, 0, -1.2f}, {6, 0, 30}, 1}}) {
        HoldFacingHim({{&biter, c.biterAt}, {&hidden, c.hiddenAt}}, 60);
        SCOPED_TRACE(testing::Message() << "the biter at " << c.biterAt.x << " " << c.biterAt.z << ", the lens at "
                                        << eye.Position().x << " " << eye.Position().y << " " << eye.Position().z
                                        << (c.hiddenAt.z < 10 ? ", he see-through" : ""));
        EXPECT_EQ(BodyAlpha(soldier) < 1, c.hiddenAt.z < 10);
        EXPECT_NEAR(EnemyAlpha(biter), c.alpha, 0.02f);
    }
}

// A body that has died at his heels bites no more: in the lens's way or beside it, it fades away, as any dead body
// there does, rather than keep a biter's strength while it lies and fades, a second and more that the picture showed
// a dead spider as strongly as the live one at his other heel.
TEST_F(BattleCamera, ABodyDeadAtHisHeelsNoLongerReadsAsABiter) {
    const auto strengthOf = [](Enemy& enemy) {
        const Material& paint = *enemy.GetObject()->GetComponentInChildren<SkinnedMeshRenderer>()->GetMaterial();
        if (paint.GetShader()->blend == BlendMode::Opaque) return 1.0f;
        return paint.GetFloat("_AlphaAfterDead") * paint.GetFloat("_NearFloor");
    };
    struct Case {
        const char* where;
        Vector3 at;
    };
    for (const Case& c : {Case{"in the lens's way", {0.4f, 0, -1.2f}}, Case{"beside the lens", {1.4f, 0, -1.2f}}}) {
        SCOPED_TRACE(c.where);
        Enemy& biter = battle.Spawn(EnemyType::DRONE, c.at);
        // What stands beside the lens is looked at as a frame is drawn.
        HoldFacingHim({{&biter, c.at}}, 60);
        Display::Draw();
        ASSERT_NEAR(strengthOf(biter), 0.45f, 0.02f) << "alive, it keeps a biter's strength before him";
        DamageProperty blow(&soldier, biter.MaxHp() * 10);
        biter.HitEnemy(soldier, blow);
        HoldFacingHim({{&biter, c.at}}, 20);
        Display::Draw();
        ASSERT_TRUE(biter.IsDead()) << "it still lies there, before its own fade";
        EXPECT_NEAR(strengthOf(biter), 0, 0.02f);
        biter.Destroy();
        battle.Step();
    }
}

// A small biter at his heels in the lens's way is drawn solid, in its own look, with nothing of it see-through: at half
// strength a Stalker there was a ghost laid over his own shape. An elite Demster's shell, which would hide all of him
// there, keeps half its strength and lets him show through.
TEST_F(BattleCamera, ASmallBiterAtHisHeelsIsDrawnSolidAndABigOneLetsHimShowThrough) {
    const auto seeThroughPaints = [](Enemy& enemy) {
        int count = 0;
        for (const Ref<Renderer>& piece : enemy.GetObject()->GetComponentsInChildren<Renderer>()) {
            for (const auto& material : piece->GetMaterials()) {
                count += material->GetShader()->blend != BlendMode::Opaque && material->HasProperty("_AlphaAfterDead");
            }
        }
        return count;
    };
    struct Case {
        EnemyType kind;
        bool elite;
        Vector3 at;
        float alpha;
    };
    std::vector<Enemy*> earlier;  // kept out of the way
    for (const Case& c : {Case{EnemyType::DRONE, false, {0.4f, 0, -1.2f}, 1}, Case{EnemyType::STALKER, true, {0.5f, 0, -1.3f}, 1},
                          Case{EnemyType::SCORPION, false, {0.6f, 0, -1.5f}, 1},
                          Case{EnemyType::DEMSTER, true, {0.7f, 0, -1.8f}, 0.55f}}) {
        SCOPED_TRACE(testing::Message() << EnumName(c.kind) << (c.elite ? " elite" : ""));
        Enemy& biter = battle.Spawn(c.kind, c.at, c.elite);
        for (int frame = 0; frame < 60; ++frame) {
            for (int i = 0; i < Count(earlier); ++i) earlier[i]->SetPosition({-60.0f + 40 * i, 0, 120});
            soldier.SetHp(soldier.MaxHp());
            soldier.SetPosition({});
            biter.SetHp(biter.MaxHp());
            biter.SetPosition(c.at);
            biter.LookAtPointHorizontalAtOnce({});
            battle.Step();
        }
        earlier.push_back(&biter);
        if (c.alpha == 1) {
            EXPECT_EQ(seeThroughPaints(biter), 0) << "drawn see-through at his heels";
            continue;
        }
        const Material& paint = *biter.GetObject()->GetComponentInChildren<SkinnedMeshRenderer>()->GetMaterial();
        ASSERT_NE(paint.GetShader()->blend, BlendMode::Opaque) << "drawn solid over him";
        EXPECT_NEAR(paint.GetFloat("_AlphaAfterDead"), c.alpha, 0.02f);
        EXPECT_EQ(BodyAlpha(soldier), 1) << "drawn see-through for it";
    }
}

// Rolled or knocked back against a wall by the Frost Stone, he has the lens pressed against his back and is drawn
// see-through, and the boss's head and flank reach round the lens. The boss stands beyond him, though: his trace lies
// over it, not it over him, and it is what he must watch. It is drawn at its strength, as in the sight, and he is the
// firing view's trace: at half strength under his ghost, the two ghosts over each other left nothing to read.
TEST_F(BattleCamera, PressedAgainstAWallUnderTheFrostStoneHeStillSeesTheBoss) {
    constexpr float WALL_Z = -40;
    Enemy& boss = battle.Spawn(EnemyType::FROST_STONE, {0, 0, WALL_Z + 3.7f});
    HoldFacingHimAt({0, 0, WALL_Z + 0.6f}, {{&boss, {0.4f, 0, WALL_Z + 3.7f}}}, 60);
    ASSERT_LT(Distance(eye.Position().Flat(), soldier.GetPosition().Flat()), 1) << "the lens pressed against him";
    EXPECT_NEAR(BodyAlpha(soldier), SoldierGivesWay::FIRING_VIEW_ALPHA, 0.02f) << "his trace over it";
    EXPECT_NEAR(EnemyAlpha(boss), 1, 0.02f);
}

// Under the same boss, looking far up at it: the wall has drawn the lens in beside his helmet, his middle level with
// the lens, and the lens stands inside the boss's limbs. Those go to the trace, as they do while he stands before the
// lens: at half strength, its inside lay over all of the picture and nothing of the arena read through it.
TEST_F(BattleCamera, PressedAgainstAWallLookingUpUnderTheFrostStoneItsLimbsAtTheLensAreATrace) {
    constexpr float WALL_Z = -40;
    Enemy& boss = battle.Spawn(EnemyType::FROST_STONE, {0.4f, 0, WALL_Z + 3});
    InputEvents::MouseLook({0, 450});
    HoldFacingHimAt({0, 0, WALL_Z + 0.6f}, {{&boss, {0.4f, 0, WALL_Z + 3}}}, 60);
    Display::Capture();
    ASSERT_GT(eye.Forward().y, 0.8f) << "not looking far up";
    ASSERT_EQ(Camera::Main()->focusDistance, 0) << "his middle before the lens";
    ASSERT_LT(LimbGapToTheLens(boss, eye.Position()), 0.5f) << "its limbs do not hold the lens";
    const Material& paint = *boss.GetObject()->GetComponentInChildren<SkinnedMeshRenderer>()->GetMaterial();
    EXPECT_NEAR(paint.GetFloat("_AlphaAfterDead"), 1, 0.02f) << "over him, at its strength";
    EXPECT_LT(paint.GetFloat("_AlphaAfterDead") * paint.GetFloat("_NearFloor"), 0.2f) << "what holds the lens";
    InputEvents::MouseLook({0, -450});
}

// Under the same boss with his gun up, the narrow sight shows its bulk beyond him over all the picture, and that bulk is
// what the crosshair is on: drawn at half strength, it was a haze of its colour over the arena behind, with no shape
// to aim at. In the sight it is drawn solid, as in the wide view.
TEST_F(BattleCamera, PressedAgainstAWallUnderTheFrostStoneWithHisGunUpTheSightShowsItWhole) {
    constexpr float WALL_Z = -40;
    Enemy& boss = battle.Spawn(EnemyType::FROST_STONE, {0, 0, WALL_Z + 3.7f});
    battle.Fire(true);
    HoldFacingHimAt({0, 0, WALL_Z + 0.6f}, {{&boss, {0.4f, 0, WALL_Z + 3.7f}}}, 60);
    ASSERT_LT(Camera::Main()->fieldOfView, 30) << "the sight";
    ASSERT_LT(Distance(eye.Position().Flat(), soldier.GetPosition().Flat()), 1) << "the lens pressed against him";
    EXPECT_NEAR(EnemyAlpha(boss), 1, 0.02f);
}

// The Frost Stone in its ice armour rolls past him between the lens and his left, or his right. The body gives way to
// the lens, and so does the armour that it wears: drawn solid, the armour's rock and spikes hid all of him but his
// gun. Seen through the ghost he still shows most of what he shows with no one near.
TEST_F(BattleCamera, TheFrostStoneRollingPastBeforeHimInItsArmourLeavesHimInThePicture) {
    Enemy& boss = battle.Spawn(EnemyType::FROST_STONE, {0, 0, 40});
    FrostStone::Of(boss).GrowArmor();
    script.SetHeading(0);
    const auto standAndLook = [&](Vector3 bossAt) {
        for (int frame = 0; frame < 40; ++frame) {
            soldier.SetHp(soldier.MaxHp());
            soldier.SetPosition({});
            boss.SetPosition(bossAt);
            boss.LookAtPointHorizontalAtOnce(bossAt + Vector3{0, 0, 1});
            if (frame == 0) boss.PlayAnimation("dash02", WrapMode::Loop);
            battle.Step();
        }
        return ShareOfThePicture(soldier);
    };
    const float alone = standAndLook({0, 0, 40});
    ASSERT_GT(alone, 0.03f);
    for (const Vector3 bossAt : {Vector3{-2.6f, 0, -1}, Vector3{1.8f, 0, -1.5f}}) {
        SCOPED_TRACE(testing::Message() << "the boss at " << bossAt.x << " " << bossAt.z);
        const float passedBy = standAndLook(bossAt);
        EXPECT_GT(passedBy, 0.6f * alone) << "hidden behind it, " << alone << " alone";
    }
}

// A big boss standing or hovering right over him, its middle beyond his, is what he fights: it is drawn at its
// strength. At half strength, the Dead Eye walking on to him was a red veil over all of the picture with the lines
// round each of its legs crossing it, and nothing read of where it stood. Only its nearest faces are drawn, and what of
// it stands nearer the lens than he does fades by its depth, as a limb beside the lens does.
TEST_F(BattleCamera, ABigBodyOverHimIsDrawnAtItsStrength) {
    script.SetHeading(0);
    struct Case {
        EnemyType kind;
        Vector3 where;
        const char* clip = nullptr;  // played from the first frame
        int frames = 40;
        bool limbBeforeHim = false;  // a limb stands well between the lens and him, off the lens
    };
    std::vector<Enemy*> earlier;  // kept out of the way
    for (const Case& c : {Case{EnemyType::CRIMSON_QUEEN, {0, 0, 0.5f}}, Case{EnemyType::CRIMSON_QUEEN, {0, 0, 1}},
                          Case{EnemyType::DEAD_EYE, {0, 0, 1}}, Case{EnemyType::DEAD_EYE, {-1.5f, 0, 0.5f}},
                          // Rearing to strike from just ahead of him, its forelegs come down over the crosshair.
                          Case{EnemyType::DEAD_EYE, {0, 0, 2.4f}, "attack03", 85, true}}) {
        SCOPED_TRACE(testing::Message() << EnumName(c.kind) << " at " << c.where.x << " " << c.where.z);
        Enemy& boss = battle.Spawn(c.kind, c.where);
        for (int frame = 0; frame < c.frames; ++frame) {
            soldier.SetHp(soldier.MaxHp());
            soldier.SetPosition({});
            boss.SetPosition(c.where);
            boss.LookAtPointHorizontalAtOnce({});
            if (frame == 0 && c.clip) boss.PlayAnimation(c.clip, WrapMode::Loop);
            for (int i = 0; i < Count(earlier); ++i) earlier[i]->SetPosition({-60.0f + 40 * i, 0, 120});
            battle.Step();
        }
        earlier.push_back(&boss);
        SkinnedMeshRenderer& skin = *boss.GetObject()->GetComponentInChildren<SkinnedMeshRenderer>();
        Material& paint = *skin.GetMaterial();
        ASSERT_NE(paint.GetShader()->blend, BlendMode::Opaque) << "what stands before him not faded";
        EXPECT_NEAR(paint.GetFloat("_AlphaAfterDead"), 1, 0.02f) << "beyond him it keeps its strength";
        EXPECT_GT(paint.GetFloat("_FadeBeforeFocus"), 0) << "what of it stands before him not faded by its depth";
        const float seeThrough = HowStronglyItCoversTheMiddle(skin);
        const float solid = HowStronglyItWouldCoverTheMiddleSolid(skin, paint);
        EXPECT_GT(seeThrough, 0.1f * solid) << "gone from the picture";
    }
}

// How strongly a body that holds the lens draws its parts round it: what they change in the picture, against what they
// change drawn solid, over the pixels where they are what is seen (those that a near cut out to 1.5 m takes more than
// half of), and the share of the picture those pixels are.
struct HeldStrength {
    float nearShare = 0;
    float nearStrength = 0;
    // How strongly it changes the whole picture, against drawn solid.
    float whole = 0;
};

HeldStrength HowStronglyItHoldsTheLens(Enemy& enemy) {
    constexpr float ROUND_THE_LENS = 1.5f;
    // The frame's look at what stands about the lens, taken now, so that drawing the pictures changes none of it.
    Enemy::LookBesideTheLens();
    constexpr int CHANGED = 24;  // of 255, in the most changed channel
    struct Kept {
        Material& paint;
        float alpha, floor, nearFade, beforeFocus;
    };
    std::vector<Kept> kept;
    std::vector<Ref<Renderer>> pieces;
    for (const Ref<Renderer>& piece : enemy.GetObject()->GetComponentsInChildren<Renderer>()) {
        if (!piece->Enabled()) continue;
        pieces.push_back(piece);
        for (const auto& material : piece->GetMaterials()) {
            if (material->GetShader()->blend == BlendMode::Opaque || !material->HasProperty("_AlphaAfterDead")) {
                continue;
            }
            kept.push_back({*material, material->GetFloat("_AlphaAfterDead"), material->GetFloat("_NearFloor"),
                            material->GetFloat("_NearFade"), material->GetFloat("_FadeBeforeFocus")});
        }
    }
    if (kept.empty()) return {};
    const auto paintAll = [&](float alpha, float floor, float nearFade, float beforeFocus) {
        for (const Kept& each : kept) {
            each.paint.SetFloat("_AlphaAfterDead", alpha < 0 ? each.alpha : alpha);
            each.paint.SetFloat("_NearFloor", floor < 0 ? each.floor : floor);
            each.paint.SetFloat("_NearFade", nearFade < 0 ? each.nearFade : nearFade);
            each.paint.SetFloat("_FadeBeforeFocus", beforeFocus < 0 ? each.beforeFocus : beforeFocus);
        }
        return CaptureWithoutEffects();
    };
    const Image solid = paintAll(1, 1, 0, 0), cut = paintAll(1, 0, ROUND_THE_LENS, 0), drawn = paintAll(-1, -1, -1, -1);
    for (const Ref<Renderer>& piece : pieces) piece->SetEnabled(false);
    const Image gone = CaptureWithoutEffects();
    for (const Ref<Renderer>& piece : pieces) piece->SetEnabled(true);
    const auto most = [](const Image& a, const Image& b, int x, int y) {
        int largest = 0;
        for (int c = 0; c < 3; ++c) largest = std::max(largest, std::abs(a.At(x, y)[c] - b.At(x, y)[c]));
        return largest;
    };
    double nearDrawn = 0, nearSolid = 0;
    int nearPixels = 0;
    for (int y = 0; y < solid.height; ++y) {
        for (int x = 0; x < solid.width; ++x) {
            const int whole = most(solid, gone, x, y);
            // Blended, each channel moves from what lies behind by the strength: what the cut keeps tells how near the
            // lens the face drawn there lies.
            if (whole < CHANGED || most(cut, gone, x, y) >= 0.5f * whole) continue;
            ++nearPixels;
            nearDrawn += most(drawn, gone, x, y);
            nearSolid += whole;
        }
    }
    const float pixels = static_cast<float>(solid.width * solid.height);
    return {nearPixels / pixels, nearSolid > 0 ? static_cast<float>(nearDrawn / nearSolid) : 0,
            Difference(drawn, gone, 0) / std::max(Difference(solid, gone, 0), 1e-6f)};
}

// The least gap from the lens to the boxes round its limbs: 0 with the lens inside one.
float LimbGapToTheLens(Enemy& enemy, Vector3 lens) {
    float least = INFINITE;
    for (const Ref<SkinnedMeshRenderer>& skin : enemy.GetObject()->GetComponentsInChildren<SkinnedMeshRenderer>()) {
        const std::vector<Bounds>& boxes = skin->mesh->BoneBounds();
        for (int bone = 0; bone < std::min(Count(boxes), Count(skin->Bones())); ++bone) {
            if (boxes[bone].Size() == Vector3::ZERO) continue;
            const Bounds box = boxes[bone].Transformed(skin->BoneMatrix(bone));
            least = std::min(least, Distance(lens, box.ClosestPoint(lens)));
        }
    }
    return least;
}

// A body in the lens's way drawn see-through at that strength, whose parts round the lens are faded to a trace: how
// strongly it holds the lens, in held.
void ExpectATraceRoundTheLens(Enemy& body, float strength, HeldStrength& held) {
    const Material& paint = *body.GetObject()->GetComponentInChildren<SkinnedMeshRenderer>()->GetMaterial();
    ASSERT_NE(paint.GetShader()->blend, BlendMode::Opaque) << "not in the lens's way";
    EXPECT_NEAR(paint.GetFloat("_AlphaAfterDead"), strength, 0.02f) << "its strength in the lens's way";
    held = HowStronglyItHoldsTheLens(body);
    ASSERT_GT(held.nearShare, 0.05f) << "nothing of it round the lens";
    EXPECT_LE(held.nearStrength, 0.2f) << "its parts round the lens above a trace";
    EXPECT_GT(held.nearStrength, 0.05f) << "its parts round the lens gone";
}

// Knocked back against a wall with the Slasher standing over him, he has the lens pressed against his back, and the
// boss's limbs reach round it a metre or two from it. Its bulk beyond him is drawn at its strength, as it is what he
// must watch, and he is a trace over it; its limbs round the lens fade to the trace by their nearness to the lens.
// Faded only by their nearness to him, with the lens that close to him, they were drawn at a third of their strength
// over two fifths of the picture.
TEST_F(BattleCamera, AgainstAWallUnderTheSlasherItsLimbsRoundTheLensAreATrace) {
    constexpr float WALL_Z = -40;
    Enemy& boss = battle.Spawn(EnemyType::SLASHER, {0, 0, WALL_Z + 2.6f});
    HoldFacingHimAt({0, 0, WALL_Z + 0.6f}, {{&boss, {0, 0, WALL_Z + 2.6f}}}, 50);
    for (int frame = 0; frame < 10; ++frame) {
        HoldFacingHimAt({0, 0, WALL_Z + 0.6f}, {{&boss, {0, 0, WALL_Z + 2.6f}}}, 1);
        Display::Capture();  // its limbs round the lens are looked at as each frame is drawn
    }
    ASSERT_LT(Distance(eye.Position().Flat(), soldier.GetPosition().Flat()), 1) << "the lens pressed against him";
    ASSERT_LT(LimbGapToTheLens(boss, eye.Position()), 0.5f) << "its limbs do not hold the lens";
    EXPECT_NEAR(BodyAlpha(soldier), SoldierGivesWay::FIRING_VIEW_ALPHA, 0.02f) << "his trace over it";
    HeldStrength held;
    ASSERT_NO_FATAL_FAILURE(ExpectATraceRoundTheLens(boss, 1, held));
    // Its limbs round the lens, over a quarter of the picture, are a trace: all of it changes a third of what it would
    // solid, where with them at its strength it would change all of it.
    EXPECT_LT(held.whole, 0.4f) << "a veil over the picture";
}

// Backed against a wall, with the lens drawn in to his back, an ordinary enemy that stands before him reaches round the
// lens as a boss does: a Tank's flanks and an elite Demster's shell a metre or two from the lens, drawn at the half
// strength of a body beyond him, lay over all the picture, and in the firing view the Tank's inside was all of it. What
// of such a body stands nearer the lens than its middle fades by its nearness to the lens, to the trace within a third
// of that depth, as a boss's limbs do out to 3 m; a Drone's middle, a metre and a half from the lens, is drawn solid,
// as it is what bites him and he is drawn see-through for it: faded out to 3 m like a boss's, all of it was a trace,
// and at half strength it was one flat red-brown shape. Its legs round the lens fade by their nearness to it.
TEST_F(BattleCamera, AgainstAWallAnOrdinaryBodyOverHimIsATraceRoundTheLensAndKeepsItsMiddle) {
    constexpr float WALL_Z = -40;
    struct Case {
        EnemyType kind;
        bool elite;
        Vector3 where;
        bool firing;
        bool middleNear;  // its middle within 1.5 m of the lens
    };
    std::vector<Enemy*> earlier;  // kept out of the way
    for (const Case& c : {Case{EnemyType::TANK, false, {0.6f, 0, WALL_Z + 2.5f}, false, false},
                          Case{EnemyType::TANK, false, {1, 0, WALL_Z + 2.6f}, true, false},
                          Case{EnemyType::DEMSTER, true, {1, 0, WALL_Z + 1.9f}, false, false},
                          Case{EnemyType::DRONE, false, {0.8f, 0, WALL_Z + 1.5f}, false, true}}) {
        SCOPED_TRACE(testing::Message() << EnumName(c.kind) << (c.elite ? " elite" : "") << (c.firing ? " firing" : ""));
        Enemy& body = battle.Spawn(c.kind, c.where, c.elite);
        battle.Fire(c.firing);
        for (int frame = 0; frame < 60; ++frame) {
            for (int i = 0; i < Count(earlier); ++i) earlier[i]->SetPosition({-60.0f + 40 * i, 0, 120});
            HoldFacingHimAt({0, 0, WALL_Z + 0.6f}, {{&body, c.where}}, 1);
        }
        earlier.push_back(&body);
        ASSERT_LT(Distance(eye.Position().Flat(), soldier.GetPosition().Flat()), 1) << "the lens pressed against him";
        ASSERT_LT(LimbGapToTheLens(body, eye.Position()), 0.5f) << "it does not hold the lens";
        HeldStrength held;
        if (c.middleNear) {
            // What stands beside the lens is looked at as a frame is drawn.
            Display::Draw();
            const Material& paint = *body.GetObject()->GetComponentInChildren<SkinnedMeshRenderer>()->GetMaterial();
            ASSERT_NE(paint.GetShader()->blend, BlendMode::Opaque) << "its parts round the lens solid";
            EXPECT_NEAR(paint.GetFloat("_AlphaAfterDead"), 1, 0.02f) << "its strength through him";
            held = HowStronglyItHoldsTheLens(body);
            ASSERT_GT(held.nearShare, 0.05f) << "nothing of it round the lens";
            EXPECT_LT(held.nearStrength, 0.45f) << "its parts round the lens as strong as its middle";
            EXPECT_GT(held.whole, 0.28f) << "its middle a trace";
            continue;
        }
        // The line along his own edge, pressed as he is, lies over it where he stands before it: it is his, and what
        // is measured here is how the body itself is drawn.
        for (const Ref<Renderer>& paint : soldier.GetObject()->GetComponentsInChildren<Renderer>()) {
            for (const auto& material : paint->GetMaterials()) {
                if (material->HasProperty("_GhostRim")) material->SetFloat("_GhostRim", 0);
            }
        }
        ASSERT_NO_FATAL_FAILURE(ExpectATraceRoundTheLens(body, 0.5f, held));
        // Faded by their nearness to him alone, with the lens that close to him, they were drawn at 0.31 to 0.40 of
        // their strength, and all of it changed 0.48 to 0.51 of what it would solid.
        EXPECT_LT(held.whole, 0.35f) << "a veil over the picture";
    }
    battle.Fire(false);
}

// A body whose limbs hold the lens, standing between it and him, drew its parts round the lens at the strength of the
// rest of it: a mantis's blades and flanks a hand-breadth from the lens, each as large as half the picture, crossed it
// as a cage, and nothing showed where its body was. Those parts fade to a trace now. One whose middle stands well out
// from the lens, as the Slasher's does that has backed onto the lens behind him, keeps that middle at its strength in
// the lens's way: drawn as a trace like the rest, it was not to be read or aimed at.
TEST_F(BattleCamera, ABodyThatHoldsTheLensIsATraceRoundItAndKeepsItsMiddle) {
    script.SetHeading(0);
    struct Case {
        EnemyType kind;
        Vector3 where;  // the lens stands 3.9 m behind him
        bool middleOut;
    };
    std::vector<Enemy*> earlier;  // kept out of the way
    // 3.4 m behind him, a mantis has its tail and back spikes about the lens; 1.4 m behind him, the Slasher has the
    // lens inside its back with its middle 2.3 m out.
    for (const Case& c :
         {Case{EnemyType::STALKER, {0.5f, 0, -3.4f}, false}, Case{EnemyType::SLASHER, {1.2f, 0, -1.8f}, true}}) {
        SCOPED_TRACE(testing::Message() << EnumName(c.kind));
        Enemy* held_body = nullptr;
        ASSERT_NO_FATAL_FAILURE(SpawnHoldingTheLens(c.kind, c.where, earlier, held_body));
        Enemy& body = *held_body;
        ASSERT_EQ(BodyAlpha(soldier), 1);
        // The red that the Slasher's wave, as it comes in, marks on the floor under it is no part of its body, and what
        // is measured here is how the body itself is drawn.
        if (const Ref<SlasherTells> tells = body.GetObject()->GetComponent<SlasherTells>()) tells->SetEnabled(false);
        // Drawn at the body's strength the mantis's parts round the lens were 0.30 of solid.
        HeldStrength held;
        ASSERT_NO_FATAL_FAILURE(ExpectATraceRoundTheLens(body, 0.3f, held));
        if (c.middleOut) {
            // Over the whole picture, its middle faded with the rest left 0.21 of it drawn solid; kept, 0.27.
            EXPECT_GT(held.whole, 0.24f) << "its middle a trace";
            EXPECT_LT(held.whole, 0.31f) << "stronger than in the lens's way";
        }
    }
}

// A Stalker or a spider biting him from right behind him stands where it strikes from, its body under the picture and
// its blades and head about the lens. Held as a body about the lens, all of it was a trace, and the picture showed
// nothing of what bit him: it is drawn solid now, and only what of it comes right at the lens fades by its nearness.
// One standing farther back, out of biting reach, still gives way as any body about the lens does.
TEST_F(BattleCamera, ABiterThatStrikesFromRightBehindHimHoldingTheLensIsDrawnSolid) {
    script.SetHeading(0);
    struct Case {
        EnemyType kind;
        Vector3 where;  // the lens stands 3.9 m behind him
        float strength;
    };
    std::vector<Enemy*> earlier;  // kept out of the way
    for (const Case& c : {Case{EnemyType::STALKER, {0.6f, 0, -2.8f}, 1}, Case{EnemyType::SCORPION, {0.5f, 0, -2.4f}, 1},
                          Case{EnemyType::STALKER, {0.5f, 0, -3.4f}, 0.3f}}) {
        SCOPED_TRACE(testing::Message() << EnumName(c.kind) << " at " << c.where.z);
        Enemy* held_body = nullptr;
        ASSERT_NO_FATAL_FAILURE(SpawnHoldingTheLens(c.kind, c.where, earlier, held_body));
        Enemy& body = *held_body;
        const HeldStrength held = HowStronglyItHoldsTheLens(body);
        const Material& paint = *body.GetObject()->GetComponentInChildren<SkinnedMeshRenderer>()->GetMaterial();
        ASSERT_NE(paint.GetShader()->blend, BlendMode::Opaque) << "what comes at the lens not faded";
        EXPECT_NEAR(paint.GetFloat("_AlphaAfterDead"), c.strength, 0.02f) << "its strength";
        EXPECT_LT(paint.GetFloat("_AlphaAfterDead") * paint.GetFloat("_NearFloor"), 0.2f)
            << "what comes at the lens above a trace";
        if (c.strength == 1) {
            EXPECT_GT(held.whole, 0.3f) << "a trace over the picture";
        }
    }
}

// Rearing to strike, or landing from a leap, a boss brings its limbs onto the lens between one step of the battle and
// the next, as the lens swings in to him: until the step after, it lay solid over all the picture for a frame or two.
// It gives way in the frame it comes: at its strength over him, what of it stands before him fading by its depth, and
// one layer over the picture at the 0.3 of one in the lens's way before him.
TEST_F(BattleCamera, ABossThatComesOntoTheLensGivesWayInTheFrameItComes) {
    script.SetHeading(0);
    struct Case {
        EnemyType kind;
        Vector3 onHim;   // its limbs about the lens
        float strength;  // beyond him whole, in the lens's way before him 0.3
    };
    for (const Case& c :
         {Case{EnemyType::DEAD_EYE, {0.5f, 0, 0.5f}, 1}, Case{EnemyType::SLASHER, {0.5f, 0, -0.4f}, 0.3f}}) {
        SCOPED_TRACE(testing::Message() << EnumName(c.kind));
        const Vector3 away{-8, 0, 30};
        Enemy& boss = battle.Spawn(c.kind, away);
        HoldFacingHim({{&boss, away}}, 20);
        SkinnedMeshRenderer& skin = *boss.GetObject()->GetComponentInChildren<SkinnedMeshRenderer>();
        ASSERT_EQ(skin.GetMaterial()->GetShader()->blend, BlendMode::Opaque) << "given way far off";
        // It comes after its step was looked at, before the frame is drawn.
        boss.SetPosition(c.onHim);
        boss.LookAtPointHorizontalAtOnce({});
        ASSERT_LT(LimbGapToTheLens(boss, eye.Position()), 0.5f) << "its limbs do not hold the lens";
        CaptureWithoutEffects();
        Material& paint = *skin.GetMaterial();
        ASSERT_NE(paint.GetShader()->blend, BlendMode::Opaque) << "solid over the picture";
        EXPECT_NEAR(paint.GetFloat("_AlphaAfterDead"), c.strength, 0.02f);
        const float seeThrough = HowStronglyItCoversTheMiddle(skin);
        const float solid = HowStronglyItWouldCoverTheMiddleSolid(skin, paint);
        EXPECT_GT(seeThrough, 0.1f * solid) << "gone from the picture";
        if (c.strength < 1) {
            EXPECT_LE(seeThrough, (c.strength + 0.01f) * solid) << "more than one layer at its strength";
        }
        boss.SetPosition({40, 0, 120});
        battle.Step();
    }
}

// The Bloodhound in hand: a launcher, whose wide view looks from a point ahead of him and above his helmet.
class LauncherCamera : public SoldierTest {
protected:
    LauncherCamera() : SoldierTest({.weapon = 9}) {}

    ThirdPersonStandardCameraScript& script = *ThirdPersonStandardCameraScript::OnMainCamera();
    Object& eye = script.Owner();

    // How far behind his feet the lens stands, across the floor along the view.
    float LensBehindHim() const {
        return Dot(soldier.GetPosition() - eye.Position(), eye.Forward().Flat().Normalized());
    }
};

// In the open the launcher's view stands its own distance behind its own point, ahead of him, looking level, and
// the ground draws it in along the view as he looks up. Looking far up, at what flies over him, that line came round in
// front of him, and the picture was all sky: the lens stays behind him now, above the ground, with his middle in the
// picture, up to as far as the view goes.
TEST_F(LauncherCamera, LookingFarUpTheLensStaysBehindHim) {
    InputEvents::MouseLook({0, 5000});
    battle.Step();
    ASSERT_NEAR(Camera::Main()->fieldOfView, ThirdPersonStandardCameraScript::CAMERA_RPG_FOV, 0.1f) << "no launcher";
    const Vector3 ahead = script.pivotPositionRPG;
    for (const float up : {0.0f, 20.0f, 30.0f, 45.0f, 57.0f, script.maxAngelV}) {
        SCOPED_TRACE(testing::Message() << up << " degrees up");
        script.AngelV = up;
        for (int frame = 0; frame < 60; ++frame) {
            soldier.SetPosition({});
            battle.Step();
        }
        ASSERT_EQ(script.AngelV, up);
        const Vector3 out = eye.Position() - soldier.GetObject()->TransformPoint(ahead);
        if (up == 0) {
            EXPECT_NEAR(out.Length(), ThirdPersonStandardCameraScript::cameraDistanceWhenRPG, 0.05f);
        }
        if (up <= 20) {
            EXPECT_GT(Dot(out.Normalized(), -eye.Forward()), 0.999f) << "off the view's line";
        }
        EXPECT_GT(eye.Position().y, 0.35f) << "in the ground";
        EXPECT_GT(LensBehindHim(), 0.3f) << "not behind him";
        EXPECT_TRUE(InPicture(soldier.GetPosition() + Vector3::UP)) << "his middle out of the picture";
    }
}

// Backed against a wall, square or a little aslant, the lens came in along the view towards the launcher's point,
// stopped at the wall over his helmet and looked out over him: of him the picture kept a scrap of his shoulder at its
// foot. It keeps to the wall as the normal view does, from by his shoulder: his helmet and shoulder stand at the left
// of the picture, and square to the wall his body is clear of the crosshair, looking level, down and up alike. Once he
// walks away the lens goes back out to its distance without a jump.
TEST_F(LauncherCamera, BackedAgainstAWallHisHelmetAndShoulderStayInThePicture) {
    struct Case {
        float heading, fromWall, look;
    };
    for (const Case c : {Case{0, 0.7f, 0}, Case{0, 1.0f, 0}, Case{0, 0.7f, -150}, Case{0, 0.7f, 150}, Case{12, 0.8f, 0},
                         Case{-12, 0.8f, -150}}) {
        SCOPED_TRACE(testing::Message() << c.fromWall << " m from the wall, heading " << c.heading << ", looking "
                                        << c.look);
        script.SetHeading(c.heading);
        InputEvents::MouseLook({0, c.look});
        for (int frame = 0; frame < 60; ++frame) {
            soldier.SetPosition({0, 0, -40 + c.fromWall});
            battle.Step();
        }
        ASSERT_NEAR(Camera::Main()->fieldOfView, ThirdPersonStandardCameraScript::CAMERA_RPG_FOV, 0.1f);
        const Vector3 lens = eye.Position();
        const Vector3 feet = soldier.GetPosition();
        EXPECT_GT(lens.z, -40 + WALL_ROOM) << "in the wall";
        EXPECT_GT(LensBehindHim(), 0.3f) << "not behind him";
        EXPECT_TRUE(InPicture(soldier.GetObject()->TransformPoint({0.1f, 1.65f, 0}))) << "his head not seen";
        EXPECT_TRUE(InPicture(soldier.GetObject()->TransformPoint({0.25f, 1.45f, 0}))) << "his shoulder not seen";
        EXPECT_GT(HisBodysShare(soldier), 0.05f) << "a scrap of him";
        if (c.heading == 0) {
            const Vector3 aim = lens + eye.Forward() * 30;
            EXPECT_GT(SegmentDistance(lens, aim, feet + Vector3::UP * 0.3f, feet + Vector3::UP * 1.8f), 0.35f)
                << "his body over the crosshair";
        }
        InputEvents::MouseLook({0, -c.look});
    }
    script.SetHeading(0);
    for (int frame = 0; frame < 30; ++frame) {
        soldier.SetPosition({0, 0, -40 + 0.7f});
        battle.Step();
    }
    battle.Key("w", true);
    float widest = 0;
    Vector3 before = eye.Position();
    for (int frame = 0; frame < 90; ++frame) {
        battle.Step();
        widest = std::max(widest, Distance(before, eye.Position()));
        before = eye.Position();
    }
    battle.Key("w", false);
    battle.Step(1);
    EXPECT_LT(widest, 0.25f) << "a jump in one frame";
    EXPECT_NEAR(Distance(eye.Position(), soldier.GetObject()->TransformPoint(script.pivotPositionRPG)),
                ThirdPersonStandardCameraScript::cameraDistanceWhenRPG, 0.05f);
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

// A mouse stroke turns the view 0.14 degrees a pixel, however fast it is given and however slow the frames are: a
// flick whose motion all comes in one step, a sweep spread over 0.6 s, and the same sweep on a slow machine, whose
// window hands each frame's motion to the first of the five steps that frame then makes.
TEST_F(BattleCamera, AStrokeTurnsTheViewByItsLengthAtAnyPace) {
    struct Pace {
        const char* name;
        int frames, motionsEachFrame, stepsEachFrame;
    };
    for (const Pace& pace : {Pace{"a flick in one step", 1, 1, 1}, Pace{"a flick in a slow frame", 1, 3, 5},
                             Pace{"a sweep over 0.6 s", 36, 1, 1}, Pace{"a sweep in slow frames", 12, 5, 5}}) {
        for (const float sign : {1.0f, -1.0f}) {
            const float from = script.TempAngelH;
            const int motions = pace.frames * pace.motionsEachFrame;
            for (int frame = 0; frame < pace.frames; ++frame) {
                for (int motion = 0; motion < pace.motionsEachFrame; ++motion)
                    InputEvents::MouseLook({sign * 300 / static_cast<float>(motions), 0});
                for (int step = 0; step < pace.stepsEachFrame; ++step) battle.Step();
            }
            EXPECT_NEAR(DeltaAngle(from, script.TempAngelH), sign * 42, 0.01f) << pace.name;
            battle.Step(0.5f);
            EXPECT_NEAR(DeltaAngle(from, script.TempAngelH), sign * 42, 0.01f) << pace.name << ", after it";
            EXPECT_NEAR(DeltaAngle(script.TempAngelH, soldier.GetObject()->EulerAngles().y), 0, 0.01f) << pace.name;
        }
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

// A block of the level on the wall layer, placed in his frame: centred there and turned with him.
void BlockByHim(const Object& body, Vector3 centre, Vector3 size) {
    const Ref<Object> block = Object::Create("Block");
    block->SetLayer(PhysicsLayer::WALL_AGAINST_PALYER);
    block->SetPosition(body.TransformPoint(centre));
    block->SetEulerAngles({0, body.EulerAngles().y, 0});
    block->AddComponent<BoxCollider>()->SetSize(size);
}

// Won with a wall just before him, where the circle would pass behind it, the circling lens does not stop against him
// with his armour filling the picture: it waits at its own distance where the circle clears the wall, and goes round
// with the circle again once it comes. Walled in all round, it has no such place: he fades instead.
TEST_F(BattleCamera, TheWinCameraKeepsItsDistanceFromAWallByHisSideOrFadesHim) {
    const auto gapToHim = [&] {
        const Vector3 feet = soldier.GetPosition();
        return SegmentDistance(eye.Position(), eye.Position(), feet + Vector3::UP * 0.3f, feet + Vector3::UP * 1.8f);
    };
    const Object& body = *soldier.GetObject();
    soldier.OnWin();
    battle.Step();
    BlockByHim(body, {0, 3, 1.2f}, {30, 6, 0.4f});
    const float circleRoom = std::sqrt(4 * 4 + 1.3f * 1.3f);  // from his middle out to the circle
    float nearest = INFINITE;
    std::vector<Vector3> lenses;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        battle.Step();
        nearest = std::min(nearest, gapToHim());
        EXPECT_NEAR(Distance(eye.Position(), body.Position() + Vector3{0, 1.2f, 0}), circleRoom, 0.05f) << frame;
        EXPECT_LT(body.InverseTransformPoint(eye.Position()).z, 0.9f) << "beyond the wall at " << frame;
        EXPECT_EQ(BodyAlpha(soldier), 1) << frame;
        lenses.push_back(eye.Position());
    }
    EXPECT_GT(nearest, 3.5f);
    EXPECT_LT(Distance(lenses[60], lenses[120]), 0.01f) << "it waits where the circle clears the wall";
    EXPECT_GT(Distance(lenses[lenses.size() - 60], lenses.back()), 0.5f) << "and goes round with it again";

    for (const Vector3& side : {Vector3{0, 0, -1.2f}, Vector3{1.2f, 0, 0}, Vector3{-1.2f, 0, 0}})
        BlockByHim(body, side + Vector3{0, 3, 0}, side.x != 0 ? Vector3{0.4f, 6, 3} : Vector3{3, 6, 0.4f});
    battle.Step(1);
    EXPECT_LT(gapToHim(), 1.3f) << "no room anywhere round him";
    EXPECT_LE(BodyAlpha(soldier), SoldierGivesWay::SEE_THROUGH_ALPHA + 0.01f);
    EXPECT_GT(BodyAlpha(soldier), 0);
}

// Won with his back to a wall, the lens pressed against him had him drawn a ghost; the won shot cuts to the circle,
// 4 m off before him, and there he is drawn whole from its first frame, his gun with him: the ghost of the fight
// stood in the won shot's first frames before a bare wall.
TEST_F(BattleCamera, TheWonShotDrawsHimWholeFromItsFirstFrame) {
    soldier.SetPosition({0, 0, -40.0f + 0.7f});
    battle.Step(1);
    ASSERT_LE(BodyAlpha(soldier), SoldierGivesWay::SEE_THROUGH_ALPHA + 0.01f) << "a ghost against the wall";
    soldier.OnWin();
    battle.Step();
    ASSERT_GT(Distance(eye.Position(), soldier.GetPosition() + Vector3{0, 1.2f, 0}), 4) << "on the circle";
    EXPECT_EQ(BodyAlpha(soldier), 1);
    EXPECT_EQ(GunAlpha(soldier), 1);
}

// Where a ray from `from` along `along` (a unit) first meets a triangle that the renderer draws, within `reach`, and
// whether it met its back: from inside a drawn rock every ray meets a back first.
struct DrawnHit {
    float distance;
    bool back = false;
};

DrawnHit FirstDrawn(const MeshRenderer& renderer, const Vector3& from, const Vector3& along, float reach) {
    DrawnHit first{reach};
    const Mesh& mesh = *renderer.mesh;
    const Matrix4 toWorld = renderer.Owner().LocalToWorld();
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3 a = toWorld.TransformPoint(mesh.vertices[mesh.indices[i]].position);
        const Vector3 ab = toWorld.TransformPoint(mesh.vertices[mesh.indices[i + 1]].position) - a;
        const Vector3 ac = toWorld.TransformPoint(mesh.vertices[mesh.indices[i + 2]].position) - a;
        const Vector3 p = Cross(along, ac);
        const float det = Dot(ab, p);
        if (std::abs(det) < 1e-9f) continue;
        const Vector3 t = from - a;
        const float u = Dot(t, p) / det;
        const Vector3 q = Cross(t, ab);
        const float v = Dot(along, q) / det;
        const float at = Dot(ac, q) / det;
        if (u < 0 || v < 0 || u + v > 1 || at <= 0 || at >= first.distance) continue;
        first = {at, Dot(Cross(ab, ac), along) > 0};
    }
    return first;
}

// How many of 26 rays out from the point first meet the back of something that the renderer draws within 4 m.
int RaysFromInside(const MeshRenderer& renderer, const Vector3& point) {
    int inside = 0;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            for (int z = -1; z <= 1; ++z) {
                if (x == 0 && y == 0 && z == 0) continue;
                if (FirstDrawn(renderer, point, Vector3(x, y, z).Normalized(), 4).back) ++inside;
            }
        }
    }
    return inside;
}

// Beside a crystal outcrop of Shaft Nine, with the rock behind him at his side, looking up at the roof: the lens that
// comes in to the rock stays out of it, where it used to stand inside the rock's drawn flank, which reached half a
// metre past what stopped the lens, and the picture was the rock's faces all round.
TEST(OutcropCamera, LookingUpBesideAnOutcropTheLensStaysOutOfTheRock) {
    Battle battle({.scene = "Campaign02_01", .prepare = [](UserState& profile) {
                       profile.SetSelectedStageIndex(1);
                       profile.SetSelectedSubStageIndex(3);
                   }});
    battle.Step(1);
    LocalPlayer& soldier = battle.Soldier();
    ThirdPersonStandardCameraScript& script = *ThirdPersonStandardCameraScript::OnMainCamera();
    const Object& eye = script.Owner();
    const Ref<Object> rock = Scene::Find("Rock");
    ASSERT_TRUE(rock);
    const MeshRenderer& drawn = *rock->GetComponent<MeshRenderer>();
    // The outcrop stands at (-14, 0, 26.5); he stands 3.7 m from its middle.
    const Vector3 where{-12.73f, 0, 29.98f};
    for (const float heading : {0.0f, 20.0f, 40.0f}) {
        SCOPED_TRACE(testing::Message() << "heading " << heading);
        script.SetHeading(heading);
        InputEvents::MouseLook({0, 250});
        for (int frame = 0; frame < 30; ++frame) {
            soldier.SetHp(soldier.MaxHp());
            soldier.SetPosition(where);
            battle.Step();
        }
        EXPECT_LT(RaysFromInside(drawn, eye.Position()), 6) << "the lens inside the rock";
        InputEvents::MouseLook({0, -250});
        battle.Step(0.2f);
    }
}

// Backed against a Crucible deck's railing, its unseen wall a hand's breadth behind him and the lava beyond it, the
// lens looks out past that wall: level and firing down, it keeps its distance, he is seen as in the open (solid with
// his head and shoulders in the picture, and firing, his head in the narrow view and he a ghost), beside the
// crosshair's line, and the aim is the view's own, as in the open. The wall still stops him: backing on, he stays on
// the deck.
class RimCamera : public testing::TestWithParam<std::tuple<const char*, int, Vector3, float>> {};

TEST_P(RimCamera, BackedAgainstTheRailingAtTheDropHeIsSeenFromBehind) {
    const auto& [scene, stage, where, facing] = GetParam();
    Battle battle({.scene = scene, .prepare = [stage](UserState& profile) {
                       profile.SetSelectedStageIndex(stage);
                       profile.SetSelectedSubStageIndex(0);
                   }});
    battle.Step(2.1f);
    LocalPlayer& soldier = battle.Soldier();
    ThirdPersonStandardCameraScript& script = *ThirdPersonStandardCameraScript::OnMainCamera();
    const Object& eye = script.Owner();
    const Vector3 back = -(Quaternion::Euler(0, facing, 0) * Vector3::FORWARD);
    ASSERT_TRUE(Physics::Linecast(where + Vector3::UP, where + Vector3::UP + back, PhysicsLayer::WALKER_WALLS))
        << "the railing's wall behind him";
    for (const bool firing : {false, true}) {
        SCOPED_TRACE(firing ? "firing down" : "level");
        script.SetHeading(facing);
        InputEvents::MouseLook({0, firing ? -150.0f : 0.0f});
        battle.Fire(firing);
        for (int frame = 0; frame < 60; ++frame) {
            soldier.SetHp(soldier.MaxHp());
            soldier.SetPosition(where);
            battle.Step();
        }
        EXPECT_GT(LensGap(eye, soldier), firing ? 2.0f : 3.5f) << "pressed against him";
        EXPECT_TRUE(InPicture(soldier.GetObject()->TransformPoint({0.1f, 1.65f, 0}))) << "his head";
        if (firing) {
            EXPECT_NEAR(BodyAlpha(soldier), SoldierGivesWay::FIRING_VIEW_ALPHA, 0.01f);
        } else {
            EXPECT_TRUE(InPicture(soldier.GetObject()->TransformPoint({-0.25f, 1.45f, 0}))) << "his left shoulder";
            EXPECT_EQ(BodyAlpha(soldier), 1);
        }
        const Vector3 view = Quaternion::Euler(-script.AngelV, script.AngelH, 0) * Vector3::FORWARD;
        const Ray aim = ReticleRay();
        EXPECT_GT(Dot(aim.direction.Normalized(), view), 0.9999f) << "the aim turned with the lens";
        const Vector3 feet = soldier.GetPosition();
        EXPECT_GT(SegmentDistance(aim.origin, aim.origin + aim.direction.Normalized() * 30, feet + Vector3::UP * 0.3f,
                                  feet + Vector3::UP * 1.8f),
                  0.35f)
            << "his body over the crosshair";
        battle.Fire(false);
        InputEvents::MouseLook({0, firing ? 150.0f : 0.0f});
    }
    battle.Hold("s", 1);
    EXPECT_FALSE(
        Physics::Linecast(where + Vector3::UP, soldier.GetPosition() + Vector3::UP, PhysicsLayer::WALKER_WALLS))
        << "through the railing";
}

INSTANTIATE_TEST_SUITE_P(Decks, RimCamera,
                         testing::Values(
                             // The cut corner at the south-east of the first deck.
                             std::tuple{"Campaign04_01", 3, Vector3{22.65f, 0, -44.99f}, 326.9f},
                             // The railing along the south of the landing pad's deck, square behind him.
                             std::tuple{"Campaign04_01", 3, Vector3{0, 0, -93.1f}, 0.0f}));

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

// The flash or glow at a gun's muzzle is drawn with the gun it sits on. The firing view draws the soldier and his gun
// as a trace: a glow left whole there, a hand before the lens, read as the shot bursting short in a cloud.
class MuzzleGlowCamera : public SoldierTest, public testing::WithParamInterface<int> {
protected:
    MuzzleGlowCamera() : SoldierTest({.weapon = GetParam()}) {}

    // The most solid paint of the gun's own model, and of the flashes and glows shown at its muzzles (-1: none shown).
    std::pair<float, float> GunAndGlow() const {
        float gun = 0;
        for (const Ref<Renderer>& renderer : soldier.GetWeapon()->ModelRenderers()) {
            if (!renderer || dynamic_cast<GeneratedRenderer*>(&*renderer)) continue;
            for (const auto& paint : renderer->GetMaterials()) gun = std::max(gun, AlphaOf(*paint));
        }
        float glow = -1;
        for (const Ref<Object>& model : soldier.GetWeapon()->HeldModels()) {
            for (const Ref<GeneratedRenderer>& renderer : model->GetComponentsInChildren<GeneratedRenderer>()) {
                for (const auto& paint : renderer->GetMaterials()) glow = std::max(glow, paint->GetFloat("_Alpha"));
            }
        }
        return {gun, glow};
    }
};

TEST_P(MuzzleGlowCamera, TheMuzzleGlowFadesWithTheGunInTheFiringView) {
    ASSERT_EQ(GunAndGlow().first, 1);
    battle.Fire(true);
    float shown = -1;
    for (int frame = 0; frame < 100; ++frame) {
        battle.Step();
        const auto [gun, glow] = GunAndGlow();
        if (glow < 0) continue;
        shown = glow;
        if (frame >= 60) {
            EXPECT_NEAR(gun, SoldierGivesWay::FIRING_VIEW_ALPHA, 0.01f) << frame;
            EXPECT_NEAR(glow, gun, 0.01f) << "the glow is as faint as the gun at " << frame;
        }
    }
    EXPECT_GE(shown, 0) << "no glow at the muzzle while firing";
    battle.Fire(false);
    battle.Step(1.5f);
    EXPECT_EQ(GunAndGlow().first, 1);
    for (const Ref<Object>& model : soldier.GetWeapon()->HeldModels()) {
        for (const auto& renderer : model->GetComponentsInChildren<GeneratedRenderer>(Search::IncludeInactive)) {
            for (const auto& paint : renderer->GetMaterials()) EXPECT_EQ(paint->GetFloat("_Alpha"), 1) << "whole again";
        }
    }
}

// A beam rifle, the solar rifle, a pair of pistols and a rifle that flashes with each shot.
INSTANTIATE_TEST_SUITE_P(Guns, MuzzleGlowCamera, testing::Values(5, 8, 6, 10));

}  // namespace
}  // namespace zy
