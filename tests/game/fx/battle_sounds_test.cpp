// What the soldier hears of the fight: where a sound comes from, and how far it carries.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "game/fx/audio_manager.h"
#include "support/battle.h"
#include "support/heard.h"

namespace zy {
namespace {

constexpr const char* STALKER_CRY = "_Old/_Audio/enemy/xeiweichong";

// The loudest sample of the left and of the right channel over a moment of what plays now.
Vector2 Heard() { return HeardPeaks(0.15f); }

// An enemy's cry comes from where it stands, as the lens sees it: from the left at his left and from the right at his
// right, fainter from farther off, and not at all from beyond the 50 m that an enemy's sounds carry. So a biter at his
// side, or a flier that spits from off the picture, is heard from its side.
TEST(BattleSounds, AnEnemysCryComesFromItsSideAndFadesWithDistance) {
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    Battle battle({.prepare = [](UserState& profile) { profile.SetPlayMusic(false); }});
    battle.Step(0.5f);
    const Object& lens = Camera::Main()->Owner();
    const Vector3 soldier = battle.Soldier().GetPosition();
    const Vector3 ahead = lens.Forward().Flat().Normalized();
    const Vector3 right = Cross(Vector3::UP, ahead);
    Enemy& stalker = battle.Spawn(EnemyType::STALKER, soldier + ahead * 30);
    const auto cry = [&](Vector3 from) {
        AudioManager::GetInstance()->StopSound(STALKER_CRY);
        stalker.SetPosition(from);
        stalker.PlaySound(STALKER_CRY);
        return Heard();
    };

    const Vector2 atHisLeft = cry(soldier - right * 6);
    EXPECT_GT(atHisLeft.x, 0.05f);
    EXPECT_GT(atHisLeft.x, atHisLeft.y * 2);
    const Vector2 atHisRight = cry(soldier + right * 6);
    EXPECT_GT(atHisRight.y, atHisRight.x * 2);

    const Vector2 farOff = cry(soldier - right * 35);
    EXPECT_GT(farOff.x, farOff.y * 2);
    EXPECT_LT(farOff.x, atHisLeft.x * 0.6f);
    const Vector2 beyondReach = cry(soldier - right * 60);
    EXPECT_LT(std::max(beyondReach.x, beyondReach.y), 1e-3f);
    AudioDevice::Close();
}

}  // namespace
}  // namespace zy
