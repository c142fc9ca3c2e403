// Script keys for a boss that stands at the soldier's side: how many of the shots he fires then strike it, and how
// much of that time the picture shows it.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "base/numbers.h"
#include "base/text.h"
#include "drive/battle_steps.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/bosses/enemy_boss.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/player/local_player.h"
#include "game/player/third_person_standard_camera_script.h"

namespace zy {
namespace {

constexpr float SIDE_REACH = 4;      // metres across the floor from his middle to the nearest of its bodies
constexpr float OFF_THE_SIGHT = 30;  // degrees from the view's heading, seen from him, to its middle
constexpr float WIDE_FIELD = ThirdPersonStandardCameraScript::CAMERA_NORMAL_FOV - 1;

struct Side {
    int frames = 0;
    int firing = 0;  // of them, in the narrow firing view or on its way to it
    int shown = 0;   // of them, with its middle in the picture
    int shots = 0;
    int struck = 0;  // of the shots, those fired in a frame in which its hit points fell
    std::optional<int> lastShots, lastHp;
};
Side gSide;

// How far across the floor the nearest of the bodies that shots strike lies from the point.
float FlatGapToBodies(const EnemyBoss& boss, Vector3 point) {
    float nearest = INFINITE;
    for (const Ref<Collider>& limb : boss.GetObject()->GetComponentsInChildren<Collider>()) {
        if (!limb->Enabled() || limb->Owner().Layer() != PhysicsLayer::ENEMY) continue;
        const Bounds box = limb->WorldBounds();
        const float dx = std::max({box.min.x - point.x, 0.0f, point.x - box.max.x});
        const float dz = std::max({box.min.z - point.z, 0.0f, point.z - box.max.z});
        nearest = std::min(nearest, std::hypot(dx, dz));
    }
    return nearest;
}

// Within a few metres of him, and its middle off the line ahead of him along the view, where the crosshair lies.
bool IsAtHisSide(const EnemyBoss& boss, const LocalPlayer& soldier, const Camera& camera) {
    const Vector3 feet = soldier.GetPosition();
    if (FlatGapToBodies(boss, feet + Vector3::UP) > SIDE_REACH) return false;
    const Vector3 toIt = (boss.GetColliderCenterPosition() - feet).Flat();
    const Vector3 ahead = camera.Owner().Forward().Flat();
    if (toIt.Length() < 0.01f || ahead.Length() < 0.01f) return true;
    return std::abs(DeltaAngle(Quaternion::LookRotation(ahead).EulerAngles().y,
                               Quaternion::LookRotation(toIt).EulerAngles().y)) > OFF_THE_SIGHT;
}

void WatchTheBossAtHisSide() {
    const Ref<EnemyBoss> boss = BossInFight();
    const Ref<LocalPlayer> soldier = boss ? GameApp::GetInstance().GetGameWorld()->GetLocalPlayer() : nullptr;
    if (!boss || !OnFootBeforeTheBattleLens(soldier)) {
        gSide.lastShots.reset();
        gSide.lastHp.reset();
        return;
    }
    const int shots = soldier->GetAttackCount(), hp = boss->Hp();
    const int fired = gSide.lastShots ? std::max(0, shots - *gSide.lastShots) : 0;
    const bool fell = gSide.lastHp && hp < *gSide.lastHp;
    gSide.lastShots = shots;
    gSide.lastHp = hp;
    const Camera& camera = *Camera::Main();
    if (!IsAtHisSide(*boss, *soldier, camera)) return;
    ++gSide.frames;
    if (camera.fieldOfView < WIDE_FIELD) ++gSide.firing;
    if (InPicture(camera, boss->GetColliderCenterPosition())) ++gSide.shown;
    gSide.shots += fired;
    if (fell) gSide.struck += fired;
}
ZY_SCRIPT_STEP_HOOK(WatchTheBossAtHisSide);

std::string Share(int part, int whole) { return FloatText(whole > 0 ? static_cast<float>(part) / whole : 0, 2); }

// Of the run's frames in play on foot with a living boss at his side (the nearest of its bodies within 4 m of him
// across the floor, its middle more than 30 degrees off the view's heading seen from him): `frames N firing F shown S
// shots H struck K`, F and S the shares of N in the firing view and with its middle in the picture, H the shots he
// fired then and K those of them that struck it.
std::string BossSide() {
    return fmt::format("frames {} firing {} shown {} shots {} struck {}", gSide.frames,
                       Share(gSide.firing, gSide.frames), Share(gSide.shown, gSide.frames), gSide.shots, gSide.struck);
}
ZY_SCRIPT_KEY("bossside", BossSide);

// The share of those shots that struck it (0 with none fired).
std::string BossSideStruck() { return Share(gSide.struck, gSide.shots); }
ZY_SCRIPT_KEY("bosssidestruck", BossSideStruck);

// Of those frames, the share in the firing view.
std::string BossSideFiring() { return Share(gSide.firing, gSide.frames); }
ZY_SCRIPT_KEY("bosssidefiring", BossSideFiring);

// Whether the picture shows the Slasher's eyes now, which tell each of its attacks: "yes", "no", "none" without it.
std::string EyesShown() {
    const Ref<EnemyBoss> boss = BossInFight();
    if (!boss || boss->EnemyType != EnemyType::SLASHER || !Camera::Main()) return "none";
    return AreEyesShown(*boss, *Camera::Main()) ? "yes" : "no";
}
ZY_SCRIPT_KEY("eyesshown", EyesShown);

}  // namespace
}  // namespace zy
