#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "game/missions/protected_item_hp_script.h"
#include "support/battle.h"

namespace zy {
namespace {

struct Bar {
    Ref<Object> unit;
    Ref<Object> fill;
};

// A bar from its template, with its fill, put in a battle whose lens has had half a second to settle behind the soldier.
Bar BarInABattle(Battle& battle, const char* path) {
    battle.Step(0.5f);
    Bar bar{Instantiate(path), nullptr};
    if (bar.unit) bar.fill = bar.unit->Find("Bar/Fill");
    return bar;
}

// How wide a bar's fill of that width is drawn by a camera, in pixels.
float DrawnWidth(const Camera& camera, const Object& fill, float width) {
    const Vector3 left = camera.WorldToScreenPoint(fill.TransformPoint(Vector3::ZERO));
    const Vector3 right = camera.WorldToScreenPoint(fill.TransformPoint({width, 0, 0}));
    return Distance(left.WithZ(0), right.WithZ(0));
}

// The bar over an ally he guards is drawn in the world, yet keeps a size on the screen that reads at every distance:
// with the ally at the lens it is no wider than a few metres off, where it lay over the picture as a wide slab before,
// and across the level no narrower than at a middling distance. Between those it grows and shrinks as the world does.
TEST(HpBar, KeepsAReadableSizeOnTheScreenAtEveryDistance) {
    Battle battle;
    const auto [unit, fill] = BarInABattle(battle, "Mission/Protected/BillBoard");
    Camera& camera = *Camera::Main();
    ASSERT_TRUE(unit && fill);
    constexpr float BAR_WIDTH = 1.2f;  // its template's
    constexpr float BAR_HEIGHT = 2.4f;
    // How wide its fill is drawn, in pixels, with the bar that far along the lens's axis.
    const auto widthAt = [&](float depth) {
        const Vector3 centre = camera.Owner().Position() + camera.Owner().Forward() * depth;
        unit->SetPosition(centre - Vector3::UP * BAR_HEIGHT);
        battle.Step();
        return DrawnWidth(camera, *fill, BAR_WIDTH);
    };
    const float largest = widthAt(8);
    const float smallest = widthAt(16);
    EXPECT_NEAR(largest, 2 * smallest, 0.05f * smallest) << "as the world is, between the two";
    for (const float depth : {2.7f, 3.5f, 5.f}) EXPECT_NEAR(widthAt(depth), largest, 0.02f * largest) << depth;
    for (const float depth : {24.f, 40.f, 70.f}) EXPECT_NEAR(widthAt(depth), smallest, 0.02f * smallest) << depth;
    EXPECT_GT(widthAt(12), smallest * 1.2f);
    EXPECT_LT(widthAt(12), largest * 0.8f);
}

// A cut-scene shot is drawn over the battle's camera. While it runs, a bar across the level from the soldier faces the
// shot, not the soldier's lens, and is as large as the shot's distance makes it: it no longer stands as a tilted slab
// grown for the soldier's distance of it. When the shot is over it faces the soldier's lens again.
TEST(HpBar, FacesTheCutSceneShotThatIsDrawnOverTheBattle) {
    Battle battle;
    const auto [unit, fill] = BarInABattle(battle, "Mission/Protected/ShiftHPBar");
    Camera& lens = *Camera::Main();
    ASSERT_TRUE(unit && fill);
    const Ref<Object> bar = unit->Find("Bar");
    constexpr float BAR_WIDTH = 2;  // its template's
    const Vector3 flatAhead = lens.Owner().Forward().WithY(0).Normalized();
    unit->SetPosition(lens.Owner().Position().WithY(0) + flatAhead * 60);

    // From the side of the bar, 12 metres off, looking a little down, as a shot's camera does.
    const Ref<Object> shotObject = Object::Create("Shot");
    const Vector3 side = Cross(Vector3::UP, flatAhead);
    const Vector3 eye = bar->Position() + side * 12 + Vector3::UP * 2;
    shotObject->SetPose(eye, Quaternion::LookRotation(bar->Position() - eye));
    Camera& shot = *shotObject->AddComponent<Camera>();
    shot.depth = 0.5f;
    shot.fieldOfView = 50;
    battle.Step();

    EXPECT_LT(Angle(bar->Forward(), shotObject->Forward()), 1) << "faces the shot";
    EXPECT_GT(Angle(bar->Forward(), lens.Owner().Forward()), 30);
    const Vector3 left = shot.WorldToScreenPoint(fill->TransformPoint(Vector3::ZERO));
    const Vector3 right = shot.WorldToScreenPoint(fill->TransformPoint({BAR_WIDTH, 0, 0}));
    EXPECT_NEAR(left.y, right.y, 1) << "level in the shot's picture";
    // At 12 metres it is drawn as the world is.
    const float distance = Distance(bar->Position(), eye);
    const float asTheWorldIs =
        BAR_WIDTH / (2 * std::tan(shot.fieldOfView * DEG_TO_RAD / 2) * distance) * static_cast<float>(shot.PixelHeight());
    EXPECT_NEAR(DrawnWidth(shot, *fill, BAR_WIDTH), asTheWorldIs, 0.03f * asTheWorldIs);

    shotObject->SetActive(false);
    battle.Step();
    EXPECT_LT(Angle(bar->Forward(), lens.Owner().Forward()), 1) << "faces the soldier's lens once the shot is over";
}

// A hauler across the level with its last hit points shows them: its fill, as it nears empty, is drawn no narrower
// than it is tall, where it was a speck of two pixels on the dark plate and the bar read as empty for seconds before
// the hauler fell. Above that it shows the share of its hit points as it stands, and with none the fill is gone.
TEST(HpBar, TheLastHitPointsOfAUnitAcrossTheLevelStillShow) {
    Battle battle;
    const auto [unit, fill] = BarInABattle(battle, "Mission/Protected/ShiftHPBar");
    Camera& camera = *Camera::Main();
    ASSERT_TRUE(unit && fill);
    ProtectedItemHpScript& script = *unit->GetComponent<ProtectedItemHpScript>();
    constexpr float BAR_WIDTH = 2, FILL_TALL = .12f;  // its template's
    unit->SetPosition(camera.Owner().Position().WithY(0) + camera.Owner().Forward().WithY(0).Normalized() * 24);
    battle.Step();
    const auto drawn = [&](float share) {
        script.SetHpFillAmount(share);
        battle.Step();
        const Vector3 low = camera.WorldToScreenPoint(fill->TransformPoint({0, -FILL_TALL / 2, 0}));
        const Vector3 high = camera.WorldToScreenPoint(fill->TransformPoint({0, FILL_TALL / 2, 0}));
        return std::pair{DrawnWidth(camera, *fill, BAR_WIDTH), Distance(low.WithZ(0), high.WithZ(0))};
    };
    const float whole = drawn(1).first;
    for (const float share : {.005f, .02f, .04f}) {
        const auto [width, tall] = drawn(share);
        EXPECT_TRUE(fill->ActiveSelf()) << share;
        EXPECT_GE(width, tall * 0.95f) << share;
        EXPECT_GE(tall, 3) << "a fill a few pixels tall";
    }
    for (const float share : {.1f, .5f, .9f}) EXPECT_NEAR(drawn(share).first, whole * share, 0.02f * whole) << share;
    drawn(0);
    EXPECT_FALSE(fill->ActiveSelf()) << "none left";
}

}  // namespace
}  // namespace zy
