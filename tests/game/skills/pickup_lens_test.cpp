// How a battle pickup in the field gives way to the lens.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/frame/game_world.h"
#include "game/missions/item_script.h"
#include "game/player/third_person_standard_camera_script.h"
#include "support/battle.h"

namespace zy {
namespace {

// How strongly the strongest paint of a pickup and its stand is drawn.
float Strongest(const Object& item) {
    float most = 0;
    const Object* stand = item.GetComponent<ItemScript>()->support.Get();
    for (const Object* part : {&item, stand}) {
        if (!part) continue;
        for (const Ref<MeshRenderer>& model : part->GetComponentsInChildren<MeshRenderer>()) {
            for (const auto& paint : model->GetMaterials()) {
                if (paint && paint->HasProperty("_Alpha")) most = std::max(most, paint->GetFloat("_Alpha"));
            }
        }
    }
    return most;
}

// A pickup a few steps ahead that he looks down at, with the crosshair on the floor beside it, before it or under it,
// hides nothing but that floor: it is drawn as it is, and not as a faint ring. One that lies over the crosshair,
// with the line going on past it to what he aims at, or that he has walked past, nearer the lens than he is, gives
// way to a ghost.
TEST(PickupAtTheLens, OneHeLooksDownAtStaysSolidAndOneOverTheCrosshairGivesWay) {
    struct Case {
        const char* where;
        Vector3 spot;  // in the level, where he stands at the origin facing +z
        Vector3 aim;   // where the crosshair is put
        bool givesWay;
    };
    for (const Case& c : {Case{"looked down at, the crosshair beside it", {1, 0, 3}, {1.6f, 0, 3}, false},
                          Case{"looked down at, the crosshair before it", {0, 0, 3}, {0, 0, 2.2f}, false},
                          Case{"looked down at, the crosshair on its foot", {-1.5f, 0, 3}, {-1.5f, 0, 3}, false},
                          Case{"over the crosshair, level, beyond him", {1.5f, 0, 3}, {1.5f, 1.3f, 3}, true},
                          Case{"past him at his right, nearer the lens", {2.6f, 0, -0.7f}, {0, 1.5f, 20}, true}}) {
        SCOPED_TRACE(c.where);
        Battle battle;
        battle.Step(1);
        battle.AimAt(c.aim);
        battle.Step(0.5f);
        const Ref<Object> item = GameWorld::TryCreatePickUp(LootType::PICKUP, c.spot, 3, 0);
        ASSERT_TRUE(item);
        battle.Step();
        const float own = Strongest(*item);
        ASSERT_GT(own, 0.5f) << "not drawn at first";
        for (int frame = 0; frame < 60; ++frame) {
            battle.AimAt(c.aim);
            battle.Step();
        }
        ASSERT_TRUE(item->ActiveSelf()) << "picked up";
        if (c.givesWay) {
            EXPECT_LT(Strongest(*item), own * 0.4f);
        } else {
            EXPECT_GE(Strongest(*item), own);
        }
    }
}

}  // namespace
}  // namespace zy
