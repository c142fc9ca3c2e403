#include "engine/physics/physics.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "base/random.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/falling_body.h"

namespace zy {
namespace {

constexpr int PLAYER = 8, SHOT_WALL = 9, ENEMY = 11, SHOT = 14;

Ref<Object> Make(const std::string& xml) {
    Resources::Define("<Resources><Template path='T'>" + xml + "</Template></Resources>");
    return Instantiate("T");
}

// The same solid as a box collider and as a mesh: characters must treat the two alike.
std::string Solid(bool mesh, const std::string& position, const std::string& size, const std::string& rotation = "0") {
    const std::string shape = mesh ? "<Model><Box size='" + size + "' bevel='0' collide='12'/></Model>"
                                   : "<BoxCollider Size='" + size + "'/>";
    return "<Object layer='12' position='" + position + "' rotation='" + rotation + "'>" + shape + "</Object>";
}

class Touched : public Component {
public:
    int enters = 0, stays = 0, exits = 0;
    Vector3 enteredAt;

    void OnTriggerEnter(Collider&) override {
        ++enters;
        enteredAt = Owner().Position();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider&) override { ++exits; }
};

Ref<Touched> MakeShot(Vector3 position) {
    const Ref<Object> shot = Object::Create("shot");
    shot->SetLayer(SHOT);
    shot->SetPosition(position);
    shot->AddComponent<SphereCollider>()->SetTrigger(true);
    shot->GetComponent<SphereCollider>()->SetRadius(0.1f);
    return shot->AddComponent<Touched>();
}

TEST(Rays, FindTheNearestOnTheirLayersAndSeeEveryChangeAtOnce) {
    const Ref<Object> scene =
        Make(R"(<Object name="ball" layer="31" position="0 0 5"><SphereCollider Radius="1" IsTrigger="true"/></Object>
        <Object name="box" layer="9" position="0 0 10" scale="1 1 4"><BoxCollider/></Object>
        <Object name="around" layer="9"><BoxCollider/></Object>)");
    const Ray ray{Vector3::ZERO, {0, 0, 7}};
    EXPECT_NEAR(Physics::Raycast(ray)->distance, 4, 0.01f);
    EXPECT_EQ(Physics::Raycast(ray, 100, MaskOf(9))->point, Vector3(0, 0, 8));
    EXPECT_EQ(Physics::Raycast(ray, 100, MaskOf(9))->normal, Vector3::BACK);
    EXPECT_FALSE(Physics::Raycast(ray, 3.9f));
    EXPECT_EQ(Physics::RaycastAll(ray).size(), 2u);

    scene->SetPosition({0, 0, -20});
    EXPECT_FALSE(Physics::Raycast(ray));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, -13}, 1.1f).size(), 2u);
    scene->Find("ball")->SetActive(false);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, -13}, 1.1f).size(), 1u);
}

// Every layer has its own tree: a body that changes layer is looked for on the new one at once, and a query over
// several layers still answers in the order in which the bodies were enabled.
TEST(Rays, SeeABodyOnTheLayerItHasNow) {
    const Ref<Object> scene =
        Make(R"(<Object name="far" layer="11" position="0 0 9"><SphereCollider Radius="1"/></Object>
        <Object name="near" layer="12" position="0 0 3"><SphereCollider Radius="1"/></Object>)");
    const Ray ray{Vector3::ZERO, Vector3::FORWARD};
    const Ref<Object> far = scene->Find("far");
    EXPECT_NEAR(Physics::Raycast(ray, 20, MaskOf(11))->distance, 8, 0.01f);

    far->SetLayer(30);
    EXPECT_FALSE(Physics::Raycast(ray, 20, MaskOf(11)));
    EXPECT_NEAR(Physics::Raycast(ray, 20, MaskOf(30))->distance, 8, 0.01f);
    EXPECT_NEAR(Physics::Raycast(ray, 20, MaskOf(12, 30))->distance, 2, 0.01f);
    const std::vector<Ref<Collider>> both = Physics::OverlapSphere({0, 0, 6}, 4, MaskOf(11, 12, 30));
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(&both[0]->Owner(), far.Get());

    far->SetLayer(11);
    far->SetPosition({0, 0, 15});
    EXPECT_FALSE(Physics::Raycast(ray, 20, MaskOf(30)));
    EXPECT_NEAR(Physics::Raycast(ray, 20, MaskOf(11))->distance, 14, 0.01f);
}

// A capsule turns with its object; a character's stands upright however its object turns.
TEST(Rays, SeeACapsuleTurnedButACharacterUpright) {
    for (const std::string kind : {"CapsuleCollider", "CharacterController"}) {
        SCOPED_TRACE(kind);
        const Ref<Object> body =
            Make("<Object layer='11' rotation='0 0 90'><" + kind + " Radius='0.5' Height='4'/></Object>");
        const auto down = Physics::Raycast({{1.5f, 5, 0}, Vector3::DOWN}, 10, MaskOf(11));
        const auto across = Physics::Raycast({{-5, 1.5f, 0}, Vector3::RIGHT}, 10, MaskOf(11));
        EXPECT_EQ(down.has_value(), kind == "CapsuleCollider");
        EXPECT_EQ(across.has_value(), kind == "CharacterController");
        Destroy(body);
        Engine::Step();
    }
}

TEST(Rays, HitAMeshFromBothSides) {
    Make(Solid(true, "0 0 0", "4 4 4"));
    EXPECT_NEAR(Physics::Raycast({{0, 0, -9}, Vector3::FORWARD})->distance, 7, 1e-3f);
    EXPECT_NEAR(Physics::Raycast({Vector3::ZERO, Vector3::UP})->distance, 2, 1e-3f);
}

TEST(Triggers, AFastShotStrikesAThinWallOnItsNearSide) {
    const Ref<Object> wall = Make("<Object layer='9' position='0 0 10.3'><BoxCollider Size='9 9 0.05'/></Object>");
    ASSERT_TRUE(Physics::LayersMeet(SHOT, SHOT_WALL));
    const Ref<Touched> struck = wall->Child(0).AddComponent<Touched>(), shot = MakeShot(Vector3::ZERO);
    for (int i = 0; i < 12; ++i) {
        Engine::Step();
        shot->Owner().Translate({0, 0, 1.9f});
    }
    EXPECT_EQ(shot->enters, 1);
    EXPECT_EQ(struck->enters, 1);
    EXPECT_NEAR(shot->enteredAt.z, 10.175f, 0.01f);
    EXPECT_NEAR(shot->Owner().Position().z, 12 * 1.9f, 1e-3f);
}

TEST(Triggers, EnterOnceStayAndEnterAfreshAfterReactivation) {
    Make("<Object><CapsuleCollider/></Object>")->SetLayerInSubtree(ENEMY);
    const Ref<Touched> shot = MakeShot(Vector3::ZERO), other = MakeShot(Vector3::ZERO);
    Engine::StepFor(3.0f / 60);
    EXPECT_EQ(std::tie(shot->enters, shot->stays, shot->exits), std::tuple(1, 2, 0));
    shot->Owner().SetActive(false);
    shot->Owner().SetActive(true);
    Engine::Step();
    shot->Owner().SetPosition({0, 0, 2});
    Engine::Step();
    EXPECT_EQ(std::tie(shot->enters, shot->exits), std::tuple(2, 1));
    EXPECT_EQ(other->enters, 1);
}

// A limb's hit shape, moved by its bone, that stands in the floor with a shot inside it: the shot, which seeks, meets
// it and both are told, and a ray meets it, but the floor, a solid, is told of it only while it seeks.
TEST(Triggers, OneThatSeeksNothingIsMetOnlyByThoseThatSeek) {
    for (const bool seeks : {true, false}) {
        SCOPED_TRACE(seeks ? "seeks" : "seeks nothing");
        const Ref<Object> floor = Make(Solid(false, "0 -0.5 0", "20 1 20"));
        const Ref<Object> limb = Make(fmt::format(
            "<Object layer='{}' position='0 0 3'><CapsuleCollider Radius='0.5' IsTrigger='true' Seeks='{}'/></Object>",
            ENEMY, seeks));
        const Ref<Touched> underfoot = floor->Child(0).AddComponent<Touched>(),
                           hit = limb->Child(0).AddComponent<Touched>();
        const Ref<Touched> shot = MakeShot({0, 0.5f, 3});
        for (int i = 0; i < 3; ++i) {
            Engine::Step();
            limb->Translate({0.1f, 0, 0});
        }
        EXPECT_EQ(shot->enters, 1);
        EXPECT_EQ(hit->enters, seeks ? 2 : 1);
        EXPECT_EQ(underfoot->enters, seeks ? 1 : 0);
        EXPECT_NEAR(Physics::Raycast({{0.3f, 0.5f, -5}, Vector3::FORWARD}, 20, MaskOf(ENEMY))->distance, 7.5f, 0.05f);
        for (const Ref<Object>& gone : {floor, limb, Ref<Object>(shot->Owner())}) Destroy(gone);
        Engine::Step();
    }
}

class Character : public testing::TestWithParam<bool> {
protected:
    void Enter(const std::string& solids) {
        Make(Solid(GetParam(), "0 -0.5 0", "200 1 200") + solids);
        walker = Object::Create("walker");
        walker->SetLayer(PLAYER);
        controller = walker->AddComponent<CharacterController>();
        controller->SetCenter(Vector3::UP);
    }
    std::string Block(const std::string& position, const std::string& size, const std::string& rotation = "0") {
        return Solid(GetParam(), position, size, rotation);
    }
    Vector3 Walk(Vector3 step, int frames) {
        for (int i = 0; i < frames; ++i) controller->Move(step + Vector3{0, -0.15f, 0});
        return walker->Position();
    }

    Ref<Object> walker;
    Ref<CharacterController> controller;
};

TEST_P(Character, SlidesAlongAWallAtFullSpeedAndStaysGrounded) {
    Enter(Block("0 2 3", "100 4 2"));
    const Vector3 end = Walk({0.1f, 0, 0.1f}, 100);
    EXPECT_NEAR(end.x, 10, 0.05f);
    EXPECT_NEAR(end.z, 1.5f, 0.03f);
    EXPECT_NEAR(end.y, 0, 0.02f);
    EXPECT_TRUE(controller->IsGrounded() && controller->Flags().sides);
}

TEST_P(Character, ClimbsAStepButNotALedge) {
    Enter(Block("0 0 12", "9 0.6 20") + Block("0 0 16", "9 2 20"));
    const Vector3 end = Walk({0, 0, 0.08f}, 200);
    EXPECT_NEAR(end.y, 0.3f, 0.02f);
    EXPECT_NEAR(end.z, 5.5f, 0.05f);
}

TEST_P(Character, ClimbsARampButNotACliff) {
    Enter(Block("0 0 4", "4 0.1 30", "-25 0 0") + Block("20 0 4", "4 0.1 30", "-65 0 0"));
    EXPECT_GT(Walk({0, 0, 0.1f}, 120).y, 3.3f);
    walker->SetPosition({20, 0, 0});
    EXPECT_LT(Walk({0, 0, 0.1f}, 120).y, 0.1f);
}

TEST_P(Character, NeverLeavesASharpCorneredRoom) {
    Enter(Block("0 2 -3", "60 4 0.1") + Block("0 2 15", "0.1 4 60", "0 12 0") + Block("0 2 15", "0.1 4 60", "0 -12 0"));
    RandomGenerator random(5);
    for (int i = 0; i < 3000; ++i) {
        const Vector3 at = Walk({random.Range(-2.0f, 2.0f), 0, random.Range(-2.0f, 3.0f)}, 1);
        ASSERT_TRUE(at.z > -2.5f && std::abs(at.x) < (15 - at.z) * std::tan(12 * DEG_TO_RAD) && std::abs(at.y) < 0.05f)
            << i;
    }
}

// Walked into at a slant, the end of a wall, a post and the bend where two rails meet all let him by along them.
TEST_P(Character, GoesRoundCornersHeWalksIntoAtASlant) {
    struct Case {
        const char* what;
        float x;  // where he starts, 30 units from the last one; the solids stand beyond him
        Vector3 step;
        Vector3 beyond;  // where he is once he is past, in his own units from the start
    };
    const std::vector<Case> cases = {
        {"a wall's end", 0, {0.02f, 0, 0.1f}, {0, 0, 6}},
        // Pressed against the same wall short of its end, nearly head-on, he slides along it and round.
        {"a wall's end walked into at 2.3 degrees from head-on", -0.7f, {0.004f, 0, 0.1f}, {0, 0, 3}},
        {"a post", 30, {0, 0, 0.1f}, {0, 0, 6}},
        {"a bend of 135 degrees", 60, {0.1f, 0, 0.05f}, {7, 0, 0}},
    };
    Enter(Block("-50.5 2 3", "100 4 1") + Block("30.2 1 3", "0.3 2 0.3") + Block("60 2 3", "10.2 4 1") +
          Block("68.5 2 0", "10.2 4 1", "0 45 0"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        walker->SetPosition({c.x, 0, 0});
        bool passed = false;
        for (int i = 0; i < 300 && !passed; ++i) {
            const Vector3 at = Walk(c.step, 1) - Vector3{c.x, 0, 0};
            passed = c.beyond.z != 0 ? at.z > c.beyond.z : at.x > c.beyond.x;
        }
        EXPECT_TRUE(passed) << walker->Position().x - c.x << " " << walker->Position().z;
    }
}

// An eight-sided deck whose rail is cut by a gate on its south side, where a bridge goes out. Walked at a slant along
// the south-east rail into its bend with the south one, just east of the gate, where a seam of the deck's floor runs
// into the bend, he slides along the south rail, out through the gate and onto the bridge, from wherever he starts.
TEST_P(Character, LeavesTheBendOfARailBesideAGateAlongTheRail) {
    constexpr float DECK = 2.5f;  // how high the deck's floor stands
    Enter(
        "<Object layer='12' position='0 1.5 0'><Model><Cylinder radius='23.813' length='2' sides='8' bevel='0' "
        "collide='12'/></Model></Object>" +
        Block("0 2 -33", "15 1 22") +  // the bridge's floor, as high as the deck's
        Block("8.056 18.5 -22.5", "2.312 44 1") + Block("10.214 18.5 -21.606", "2.312 44 1", "0 135 0") +
        Block("7.45 17.25 -33", "1.1 46.5 22"));     // the bridge's own fence, flush with the gate's rail
    const Vector3 step{-0.0259f, -0.04f, -0.0966f};  // at 195 degrees, at a soldier's pace and pull to the floor
    for (int start = 0; start < 100; ++start) {
        walker->SetPosition({11.5f + start * 0.01f, DECK + 0.01f, -12});
        bool onTheBridge = false;
        for (int i = 0; i < 600 && !onTheBridge; ++i) onTheBridge = Walk(step, 1).z < -25;
        EXPECT_TRUE(onTheBridge) << start << ": " << walker->Position().x << " " << walker->Position().y << " "
                                 << walker->Position().z;
    }
}

// In the corner where a rail bends by 135 degrees, a body leans in on him along the corner's bisector, a hair inside
// his: every way out heads into a rail or deeper into it. A great one, a beast five times his width, gives way to him
// along either rail, though not to a walk at its middle; one of a tank's size still holds him, and so does a round
// prop of the beast's size, which is no body at all.
TEST_P(Character, SqueezesPastAGreatBodyThatPinsHimInACorner) {
    struct Case {
        const char* what;
        float radius;  // of what leans on him; nothing at 0
        bool character;
        Vector3 step;
        bool out;  // whether he gets a metre and a half from where he stood
    };
    const Vector3 bisector{-std::sin(22.5f * DEG_TO_RAD), 0, std::cos(22.5f * DEG_TO_RAD)};
    const Vector3 south{-0.1f, 0, 0}, other = Vector3{0.1f, 0, 0.1f}.Normalized() * 0.1f;
    const std::vector<Case> cases = {
        {"nothing, along the south rail", 0, false, south, true},
        {"a great body, along the south rail", 2.6f, true, south, true},
        {"a great body, along the other rail", 2.6f, true, other, true},
        {"a great body, at its middle", 2.6f, true, bisector * 0.1f, false},
        {"a tank's body, along the south rail", 1.7f, true, south, false},
        {"a round prop, along the south rail", 2.6f, false, south, false},
    };
    Enter(Block("0 2 -1.01", "40 4 1") + Block("1.075 2 -0.354", "40 4 1", "0 135 0"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        walker->SetPosition(Vector3::ZERO);
        const float apart = c.radius + 0.36f;  // he is half a metre wide
        const std::string collider = c.character ? "CharacterController" : "CapsuleCollider";
        const Ref<Object> leaning =
            c.radius == 0 ? nullptr
                          : Make(fmt::format("<Object layer='{}' position='{} 0 {}'><{} Radius='{}' Height='6.5' "
                                             "Center='0 2.2 0'/></Object>",
                                             ENEMY, bisector.x * apart, bisector.z * apart, collider, c.radius));
        Engine::Step();
        const Vector3 at = Walk(c.step, 40);
        EXPECT_EQ(at.Flat().Length() > 1.5f, c.out) << at.x << " " << at.z;
        if (leaning) Destroy(leaning);
        Engine::Step();
    }
}

INSTANTIATE_TEST_SUITE_P(BoxesAndMeshes, Character, testing::Bool());

TEST(FallingBody, BouncesAndComesToRestOnTheFloor) {
    const Ref<Object> ball =
        Make(Solid(false, "0 -0.5 0", "99 1 99") + "<Object name='b' position='0 3 0'><FallingBody/></Object>")
            ->Find("b");
    ball->GetComponent<FallingBody>()->AddImpulse({0, 0, 5});
    Engine::StepFor(5);
    EXPECT_NEAR(ball->Position().y, 0.15f, 0.01f);
    EXPECT_GT(ball->Position().z, 3);
}

}  // namespace
}  // namespace zy
