#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "support/battle.h"

namespace zy {
namespace {

// The bar over an ally he guards is drawn in the world, yet keeps a size on the screen that reads at every distance:
// with the ally at the lens it is no wider than a few metres off, where it lay over the picture as a wide slab before,
// and across the level no narrower than at a middling distance. Between those it grows and shrinks as the world does.
TEST(HpBar, KeepsAReadableSizeOnTheScreenAtEveryDistance) {
    Battle battle;
    battle.Step(0.5f);
    Camera& camera = *Camera::Main();
    const Ref<Object> unit = Instantiate("Mission/Protected/BillBoard");
    ASSERT_TRUE(unit);
    const Ref<Object> fill = unit->Find("Bar/Fill");
    constexpr float BAR_WIDTH = 1.2f;  // its template's
    constexpr float BAR_HEIGHT = 2.4f;
    // How wide its fill is drawn, in pixels, with the bar that far along the lens's axis.
    const auto widthAt = [&](float depth) {
        const Vector3 centre = camera.Owner().Position() + camera.Owner().Forward() * depth;
        unit->SetPosition(centre - Vector3::UP * BAR_HEIGHT);
        battle.Step();
        const Vector3 left = camera.WorldToScreenPoint(fill->TransformPoint(Vector3::ZERO));
        const Vector3 right = camera.WorldToScreenPoint(fill->TransformPoint({BAR_WIDTH, 0, 0}));
        return Distance(left.WithZ(0), right.WithZ(0));
    };
    const float largest = widthAt(8);
    const float smallest = widthAt(16);
    EXPECT_NEAR(largest, 2 * smallest, 0.05f * smallest) << "as the world is, between the two";
    for (const float depth : {2.7f, 3.5f, 5.f}) EXPECT_NEAR(widthAt(depth), largest, 0.02f * largest) << depth;
    for (const float depth : {24.f, 40.f, 70.f}) EXPECT_NEAR(widthAt(depth), smallest, 0.02f * smallest) << depth;
    EXPECT_GT(widthAt(12), smallest * 1.2f);
    EXPECT_LT(widthAt(12), largest * 0.8f);
}

}  // namespace
}  // namespace zy
