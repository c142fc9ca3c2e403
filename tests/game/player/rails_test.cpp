// Walking along a deck's railing into the corner where a bridge leaves the deck, at a slant or pressing nearly head-on
// into the railing by its end, the soldier slides along the railing and goes round its end onto the bridge, at the foot
// of a bridge that rises as on a level one.
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/object.h"
#include "game/player/third_person_standard_camera_script.h"
#include "soldier_fixture.h"

namespace zy {
namespace {

struct Foot {
    std::string what;
    std::string kit;  // a deck round the origin and the bridge that leaves its north side, the way on 2 * `gate` wide
    float face;       // where the railing's unseen wall faces the deck, on z
    float gate;
};

const Foot CRUCIBLE_RAMP{"CrucibleRamp", R"(
    <CrucibleDeck part="Ground" pos="0 0 0" width="40" depth="28" n="true"/>
    <CrucibleDeck part="Rails" pos="0 0 0" width="40" depth="28" n="true"/>
    <CrucibleBridge part="Ground" pos="0 0 14" length="20" rise="4"/>
    <CrucibleBridge part="Rails" pos="0 0 14" length="20" rise="4"/>)",
                         13.55f, 5.55f};

// The Crown's deck with its one gate north and the bridge that leaves it, level or rising by `rise`.
Foot CrownFoot(std::string what, std::string rise) {
    const std::string bridge = R"(pos="0 0 28" length="22")" + (rise.empty() ? "" : R"( rise=")" + rise + "\"");
    return {std::move(what),
            R"(
    <CrownDeck part="floor" pos="0 0 0" reach="28" gates="1 0 0 0 0 0 0 0"/>
    <CrownDeck part="trim" pos="0 0 0" reach="28" gates="1 0 0 0 0 0 0 0"/>
    <CrownBridge part="floor" )" + bridge + R"(/>
    <CrownBridge part="trim" )" + bridge + "/>",
            28, 6.9f};
}
const Foot CROWN_RAMP = CrownFoot("CrownRamp", "2.5");
const Foot CROWN_BRIDGE = CrownFoot("LevelCrownBridge", "");

// A failure names the kit it walked, not the bytes of its case.
void PrintTo(const Foot& foot, std::ostream* out) { *out << foot.what; }

// A soldier on the arena's floor who walks at something: set at a place and a heading, he holds `w` until he is there.
class RailWalk : public SoldierTest {
protected:
    // Sets him at `from` facing `heading` degrees and walks him till `there` holds or `limit` seconds pass; a failure
    // says where he stopped.
    template <class There>
    testing::AssertionResult WalkedUntil(Vector3 from, float heading, There there, float limit) {
        soldier.SetPosition(from);
        ThirdPersonStandardCameraScript::OnMainCamera()->SetHeading(heading);
        battle.Step();
        battle.Key("w", true);
        const bool arrived = battle.StepUntil(there, limit);
        battle.Key("w", false);
        const Vector3 at = soldier.GetPosition();
        battle.Step();
        if (arrived) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "stopped at " << at.x << " " << at.z;
    }
};

class RailCorner : public RailWalk, public testing::WithParamInterface<Foot> {
protected:
    static constexpr float RADIUS = 0.5f;

    // The kit's deck and bridge in the arena.
    void Build() {
        Resources::Define(std::string("<Resources><Template path='Test/Foot'><Model shader='Level' bevel='0'>") +
                          GetParam().kit + "</Model></Template></Resources>");
        Instantiate("Test/Foot");
    }
};

TEST_P(RailCorner, WalkedIntoAtASlantHeGoesRoundItOntoTheBridge) {
    constexpr float MET_BEFORE_THE_END = 2.5f;  // how far from the railing's end he first meets it
    constexpr float RUN_UP = 1.2f;              // how far along his way he walks before he meets it
    constexpr float LIMIT = 3;                  // seconds: at his pace he is on the bridge in under two
    const Foot& foot = GetParam();
    Build();
    for (const float slant : {15.0f, 30.0f, 45.0f, 60.0f}) {  // degrees between his way and the railing
        SCOPED_TRACE(testing::Message() << slant << " degrees to the railing");
        const float atRail = foot.face - RADIUS;
        EXPECT_TRUE(WalkedUntil({foot.gate + MET_BEFORE_THE_END + RUN_UP * std::cos(slant * DEG_TO_RAD), 0,
                                 atRail - RUN_UP * std::sin(slant * DEG_TO_RAD)},
                                270 + slant,
                                [&] {
                                    const Vector3 at = soldier.GetPosition();
                                    return at.z > foot.face + 1 && std::abs(at.x) < foot.gate;
                                },
                                LIMIT));
    }
}

// Pushing nearly head-on into the railing a step short of its end, as one who makes for a mark across the bridge does,
// he slides along it, slowly, and off its end onto the bridge.
TEST_P(RailCorner, PressedNearlyHeadOnIntoTheRailingByItsEndHeSlidesOffOntoTheBridge) {
    constexpr float SLANT = 88;  // degrees between his way and the railing
    constexpr float LIMIT = 4;   // seconds: at two degrees he slides a fifth of a metre a second
    const Foot& foot = GetParam();
    Build();
    EXPECT_TRUE(WalkedUntil({foot.gate + 0.35f, 0, foot.face - RADIUS - 0.3f}, 270 + SLANT,
                            [&] { return soldier.GetPosition().z > foot.face + 1; }, LIMIT));
}

// Making head-on for something across the lava from beside a bridge's foot, anywhere up to the deck's corner, as one
// who walks at a mark beyond it does, he meets the deck's edge at a slant and slides along it onto the bridge, as
// quickly where the next side's bridge leaves the same corner.
class CrucibleFeet : public RailWalk, public testing::WithParamInterface<const char*> {};

TEST_P(CrucibleFeet, WalkedAtHeadOnBesideTheBridgeHeSlidesOntoIt) {
    constexpr float FACE = 13.55f;  // where the square side's unseen wall would face the deck, on z
    constexpr float GATE = 5.55f;   // the bridge's railings' unseen walls face its way at x of this, either side
    constexpr float RADIUS = 0.5f;
    constexpr float LIMIT = 8;      // seconds: from the corner, 5 degrees off, he is on it in six
    Resources::Define(std::string("<Resources><Template path='Test/Feet'><Model shader='Level' bevel='0'>") +
                      "<CrucibleDeck part='Ground' pos='0 0 0' width='40' depth='28' n='true' e='true' feet='" + GetParam() +
                      "'/><CrucibleDeck part='Rails' pos='0 0 0' width='40' depth='28' n='true' e='true' feet='" + GetParam() +
                      "'/><CrucibleBridge part='Ground' pos='0 0 14' length='20'/><CrucibleBridge part='Rails' pos='0 0 14' "
                      "length='20'/><CrucibleBridge part='Ground' pos='20 0 0' yaw='90' length='20'/><CrucibleBridge "
                      "part='Rails' pos='20 0 0' yaw='90' length='20'/></Model></Template></Resources>");
    Instantiate("Test/Feet");
    for (const float beside : {0.5f, 2.5f, 4.5f, 7.0f}) {  // metres from the bridge's railing to his side
        for (const float slant : {0.0f, 5.0f}) {           // degrees off head-on, away from the bridge
            SCOPED_TRACE(testing::Message() << beside << " m beside the bridge, " << slant << " degrees off");
            EXPECT_TRUE(WalkedUntil({GATE + 0.9f + beside + RADIUS, 0, FACE - 6}, slant,
                                    [&] {
                                        const Vector3 at = soldier.GetPosition();
                                        return at.z > FACE + 5 && std::abs(at.x) < GATE;
                                    },
                                    LIMIT));
        }
    }
}

// The north side's feet alone, cut to the east side's corner; and both, whose corner runs from foot to foot.
INSTANTIATE_TEST_SUITE_P(Corners, CrucibleFeet, testing::Values("1 0 0 0", "1 1 0 0"));

// Walking from the middle of a Crown deck for something beyond the side between its two gates, a little off square to
// it, he slides along that side's rail and on round its corner over the bridge, where it is widened to the corner: the
// gate's own rail by the corner met the side's there at an angle that held him.
class CrownRing : public RailWalk, public testing::WithParamInterface<float> {};

TEST_P(CrownRing, PressedAgainstTheSideBetweenTheGatesHeSlidesOnOntoTheBridge) {
    constexpr float LIMIT = 12;  // seconds: 25 m to the side, along it, and 5 m onto the bridge
    Resources::Define(
        "<Resources><Template path='Test/Ring'><Model shader='Level' bevel='0'>"
        "<CrownDeck part='floor' pos='0 0 0' reach='25' gates='1 0 1 0 0 0 0 0' ring='1'/>"
        "<CrownDeck part='trim' pos='0 0 0' reach='25' gates='1 0 1 0 0 0 0 0' ring='1'/>"
        "<CrownBridge part='floor' pos='0 0 25' length='26' inner='${CROWN_RING_WIDE}'/>"
        "<CrownBridge part='trim' pos='0 0 25' length='26' inner='${CROWN_RING_WIDE}'/>"
        "<CrownBridge part='floor' pos='25 0 0' yaw='90' length='26' inner='-${CROWN_RING_WIDE}'/>"
        "<CrownBridge part='trim' pos='25 0 0' yaw='90' length='26' inner='-${CROWN_RING_WIDE}'/>"
        "</Model></Template></Resources>");
    Instantiate("Test/Ring");
    const float heading = GetParam();  // degrees from the side's square, towards the north gate
    EXPECT_TRUE(WalkedUntil({0, 0, 0}, 45 - heading, [&] { return soldier.GetPosition().z > 30; }, LIMIT));
}

INSTANTIATE_TEST_SUITE_P(OffSquare, CrownRing, testing::Values(10.0f, 20.0f, 30.0f));

// Walking from the middle of a Crown deck with `feet` for something past a gate, anywhere between square to the side
// beside it and square to the next gate's side, he meets a rail at a slant and slides along it onto the bridge: a
// gate's own rail met the next side's in the deck's corner at an angle that held him, on either hand of the gate.
class CrownFeet : public RailWalk {};

TEST_F(CrownFeet, WalkedFromTheMiddleForAGateHeSlidesOntoItsBridge) {
    constexpr float CORNER = 23.81f;  // from the deck's middle to its corners
    constexpr float LIMIT = 10;       // seconds: 22 m to the rail, along it and onto the bridge
    const std::string deck = "pos='0 0 0' reach='22' gates='0 1 1 0 0 0 0 0' feet='1'";
    Resources::Define("<Resources><Template path='Test/CrownFeet'><Model shader='Level' bevel='0'><CrownDeck part='floor' " +
                      deck + "/><CrownDeck part='trim' " + deck +
                      "/><CrownBridge part='floor' pos='15.556 0 15.556' yaw='45' length='20'/>"
                      "<CrownBridge part='trim' pos='15.556 0 15.556' yaw='45' length='20'/>"
                      "<CrownBridge part='floor' pos='22 0 0' yaw='90' length='20'/>"
                      "<CrownBridge part='trim' pos='22 0 0' yaw='90' length='20'/></Model></Template></Resources>");
    Instantiate("Test/CrownFeet");
    // Degrees clockwise from north: the north side is square at 0, the north-east gate at 45, the east gate at 90.
    for (const float heading : {15.0f, 20.0f, 25.0f, 65.0f, 70.0f}) {
        SCOPED_TRACE(testing::Message() << "heading " << heading);
        EXPECT_TRUE(WalkedUntil({0, 0, 0}, heading,
                                [&] {
                                    const Vector3 at = soldier.GetPosition();
                                    return std::sqrt(at.x * at.x + at.z * at.z) > CORNER + 3;
                                },
                                LIMIT));
    }
}

// A level's plan of Crown decks and bridges, and where its decks and their gates lie.
struct CrownPlan {
    std::string what;  // the plan's macro
    struct Deck {
        Vector3 middle;
        float reach;               // from its middle to its sides
        std::vector<float> gates;  // their headings
    };
    std::vector<Deck> decks;
};

void PrintTo(const CrownPlan& plan, std::ostream* out) { *out << plan.what; }

// The Gardens' four decks, each with a gate to either neighbour and a `ring` side between them that faces the middle.
const CrownPlan GARDENS{"CrownGardensPlan",
                        {{{-38, 0, -38}, 25, {0, 90}},
                         {{38, 0, -38}, 25, {270, 0}},
                         {{38, 2.5f, 38}, 25, {180, 270}},
                         {{-38, 2.5f, 38}, 25, {90, 180}}}};

// The Spine's three decks, which climb to the maw: the shuttle's with its one gate north, the middle one with a gate
// either way, and the one before the maw, the widest, with its gate south.
const CrownPlan SPINE{"CrownSpinePlan", {{{0, 0, -76}, 22, {0}}, {{0, 2, 0}, 25, {0, 180}}, {{0, 4, 80}, 29, {180}}}};

// Walking from the middle of a deck of the plan for something a little past a gate, on either hand, he meets the rail
// beside it at a slant and slides along it onto the bridge: from the bridge's fence to the next corner, or the ring
// side that runs on to the widened bridge. Where the gate had a short rail of its own, it met the next side's in the
// deck's corner and he stood there.
class CrownGates : public RailWalk, public testing::WithParamInterface<CrownPlan> {};

TEST_P(CrownGates, WalkedFromADecksMiddleForAGateOnEitherHandHeSlidesOntoItsBridge) {
    constexpr float LIMIT = 18;  // seconds: 29 m to the rail, nearly square to it at 30 degrees, and along it
    const CrownPlan& plan = GetParam();
    Resources::Define("<Resources><Template path='Test/Plan'><Model shader='Level' bevel='0'><" + plan.what +
                      " part='floor'/><" + plan.what + " part='trim'/></Model></Template></Resources>");
    for (const CrownPlan::Deck& deck : plan.decks) {
        // The deck under test at the arena's middle, within its walls.
        const Vector3 middle{0, deck.middle.y, 0};
        const Ref<Object> placed = Instantiate("Test/Plan", middle - deck.middle);
        for (const float gate : deck.gates) {
            for (const float off : {-30.0f, -25.0f, -20.0f, 20.0f, 25.0f, 30.0f}) {
                const float heading = std::fmod(gate + off + 360, 360);
                SCOPED_TRACE(testing::Message()
                             << "from " << deck.middle.x << " " << deck.middle.z << ", heading " << heading);
                EXPECT_TRUE(WalkedUntil(
                    middle, heading,
                    [&] {
                        const Vector3 at = soldier.GetPosition();
                        return at.x * std::sin(gate * DEG_TO_RAD) + at.z * std::cos(gate * DEG_TO_RAD) > deck.reach + 1;
                    },
                    LIMIT));
            }
        }
        DestroyNow(placed);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, CrownGates, testing::Values(GARDENS, SPINE),
                         [](const auto& info) { return info.param.what; });

INSTANTIATE_TEST_SUITE_P(Kits, RailCorner, testing::Values(CRUCIBLE_RAMP, CROWN_RAMP, CROWN_BRIDGE),
                         [](const auto& info) { return info.param.what; });

}  // namespace
}  // namespace zy
