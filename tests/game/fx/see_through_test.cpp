// What a body that gives way to the lens lets through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "game/frame/damage_property.h"
#include "support/battle.h"
#include "support/pictures.h"

namespace zy {
namespace {

// The largest difference of one channel between the two pictures over a small square round a point of the screen
// (from its bottom left).
int MostChange(const Image& before, const Image& after, Vector3 screen) {
    constexpr int HALF = 3;
    const int cx = ToInt(screen.x), cy = before.height - 1 - ToInt(screen.y);
    int most = 0;
    for (int y = std::max(0, cy - HALF); y <= std::min(before.height - 1, cy + HALF); y++) {
        for (int x = std::max(0, cx - HALF); x <= std::min(before.width - 1, cx + HALF); x++) {
            for (int channel = 0; channel < 3; channel++) {
                most = std::max(most, std::abs(int(before.At(x, y)[channel]) - int(after.At(x, y)[channel])));
            }
        }
    }
    return most;
}

// A Tank that stands between the soldier and the lens is drawn see-through over half the picture, and one that lies
// dead there fades away. The goal's ring and its beam behind it still show through it, faintly covered by it, where
// its body hid them before, and so did the sky's planet and the smoke of the level.
TEST(SeeThrough, TheRingAndItsBeamBehindABodyAtTheLensStillShow) {
    Battle battle;
    battle.Soldier().SetMaxHp(10000000);
    battle.Soldier().SetHp(10000000);
    // The sun's shadows are no part of this.
    const int quality = std::exchange(QualitySettings::Current().level, 0);
    battle.Step(0.5f);
    Camera& camera = *Camera::Main();
    const Vector3 soldier = battle.Soldier().GetPosition();
    const Vector3 ahead = (soldier - camera.Owner().Position()).Flat().Normalized();
    const Vector3 right = Cross(Vector3::UP, ahead);

    const Ref<Object> ring = MakeObject(R"(<Object name="Goal">
        <ZoneRing radius="2" color="#5dff9b"/><ZoneBeacon color="#5dff9b"/></Object>)");
    ASSERT_TRUE(ring);
    ring->SetPosition(soldier + ahead * 12 + right * 4);
    ring->SetActive(false);
    battle.Step(0.1f);
    const Image nothing = Display::Capture();
    ring->SetActive(true);
    battle.Step(0.1f);
    const Image ringAlone = Display::Capture();
    // The beam well above its pointer, and the ring's rim on its near left.
    const std::pair<const char*, Vector3> points[] = {
        {"beam", camera.WorldToScreenPoint(ring->Position() + Vector3::UP * 8)},
        {"ring", camera.WorldToScreenPoint(ring->Position() - ahead * 1.0f - right * 1.18f + Vector3::UP * 0.08f)}};
    for (const auto& [name, screen] : points) ASSERT_GT(MostChange(nothing, ringAlone, screen), 40) << name;

    Enemy& tank = battle.Spawn(EnemyType::TANK, soldier - ahead * 2.5f);
    const Ref<Renderer> skin = tank.GetObject()->Find<Renderer>(tank.GetMeshPath());
    const std::string living = skin->GetMaterial()->ShaderName();
    // The picture with the ring, without it, and, in that same frame, without the Tank too: the level's sky and smoke
    // move on the game's clock, which runs from the start of the run, so that a picture taken a second earlier differs
    // from it there by more than the dead body does.
    const auto withAndWithout = [&] {
        const Image with = Display::Capture();
        ring->SetActive(false);
        battle.Step();
        const Image without = Display::Capture();
        for (const Ref<Renderer>& piece : tank.GetObject()->GetComponentsInChildren<Renderer>()) piece->SetEnabled(false);
        const Image bare = Display::Capture();
        for (const Ref<Renderer>& piece : tank.GetObject()->GetComponentsInChildren<Renderer>()) piece->SetEnabled(true);
        ring->SetActive(true);
        return std::tuple(with, without, bare);
    };
    std::map<std::string, int> livingDrawn;
    for (const bool dead : {false, true}) {
        SCOPED_TRACE(dead ? "dead" : "living");
        if (dead) {
            DamageProperty blow(battle.Soldier(), tank.Hp());
            blow.isLocal = true;
            tank.HitEnemy(battle.Soldier(), blow);
            battle.Step(0.5f);
            ASSERT_LE(tank.Hp(), 0);
        }
        battle.Step(0.4f);
        ASSERT_NE(skin->GetMaterial()->ShaderName(), living) << "drawn see-through";
        const auto [with, without, bare] = withAndWithout();
        for (const auto& [name, screen] : points) {
            SCOPED_TRACE(name);
            // Dead, it has faded away there: what is drawn see-through before the lens is alive.
            const int drawn = MostChange(bare, without, screen);
            if (dead) {
                EXPECT_LT(drawn, livingDrawn[name] / 2) << "the dead body is drawn there as the living one was";
            } else {
                EXPECT_GT(drawn, 5) << "the body is drawn there";
                livingDrawn[name] = drawn;
            }
            EXPECT_GT(MostChange(without, with, screen), MostChange(nothing, ringAlone, screen) / 2);
        }
    }
    QualitySettings::Current().level = quality;
}

}  // namespace
}  // namespace zy
