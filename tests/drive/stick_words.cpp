// Script keys for the sticks that stand in the Slasher's arena: how many of the soldier's shots at the boss one of them
// takes, and where he and it stood then.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "drive/battle_steps.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/bosses/enemy_boss.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/player/local_player.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/weapons/bullet_script.h"
#include "game/weapons/weapon.h"

namespace zy {
namespace {

struct StickShots {
    int shots = 0;
    int boss = 0;     // met the boss first
    int stick = 0;    // met a standing stick first, the boss along the shot beyond it
    int scenery = 0;  // met other scenery first, the boss beyond it
    std::vector<std::string> log;
    std::optional<int> lastShots;
} gSticks;

bool IsStandingStick(const Object& met) {
    for (const Object* at = &met; at; at = at->Parent().Get()) {
        if (at->Tag() == TagName::SLASHER_STICK) return true;
    }
    return false;
}

void WatchTheSticks() {
    const Ref<EnemyBoss> boss = BossInFight();
    const Ref<LocalPlayer> soldier = boss ? GameApp::GetInstance().GetGameWorld()->GetLocalPlayer() : nullptr;
    if (!boss || !OnFootBeforeTheBattleLens(soldier)) {
        gSticks.lastShots.reset();
        return;
    }
    const int shots = soldier->GetAttackCount();
    const int fired = gSticks.lastShots ? std::max(0, shots - *gSticks.lastShots) : 0;
    gSticks.lastShots = shots;
    if (fired == 0) return;
    const Camera& camera = *Camera::Main();
    const auto script = ThirdPersonStandardCameraScript::OnMainCamera();
    const Ray reticle = camera.ScreenPointToRay(
        {script->ReticlePosition.x, static_cast<float>(Screen::Height()) - script->ReticlePosition.y, 0});
    const Vector3 lens = camera.Owner().Position();
    const Ray shot = Weapon::ShotFromCamera(lens, reticle.direction.Normalized(), *soldier);
    gSticks.shots += fired;
    if (!BulletRay::BodiesHolding(shot.origin).empty()) return;
    std::optional<float> bossAt;
    for (const RayHit& hit : Physics::RaycastAll(shot, Physics::LONGEST_RAY, MaskOf(PhysicsLayer::ENEMY))) {
        if (hit.collider->Owner().IsInside(*boss->GetObject()))
            bossAt = std::min(bossAt.value_or(INFINITE), hit.distance);
    }
    if (!bossAt) return;
    const auto first = Physics::Raycast(shot, Physics::LONGEST_RAY, PhysicsLayer::SHOT_MASK);
    if (!first || first->distance >= *bossAt - 0.01f) {
        gSticks.boss += fired;
        return;
    }
    const Object& met = first->collider->Owner();
    const bool stick = IsStandingStick(met);
    (stick ? gSticks.stick : gSticks.scenery) += fired;
    if (!stick) return;
    const Vector3 feet = soldier->GetPosition();
    gSticks.log.push_back(fmt::format("{:.1f}:{}@{:.1f}/{:.1f}:{:.0f},{:.0f}", Time::Now(),
                                      met.Parent() ? met.Parent()->Name() : met.Name(), first->distance, *bossAt,
                                      feet.x, feet.z));
    if (gSticks.log.size() > 12) gSticks.log.erase(gSticks.log.begin());
}
ZY_SCRIPT_STEP_HOOK(WatchTheSticks);

// Of the attacks he made in the boss's fight, on foot: `shots N boss B stick S scenery W` and then the last twelve that
// a stick took, as `SECONDS:STAND@METRES/BOSSMETRES:X,Z`. B met the boss first along the line from the crosshair, S a
// stick that stands in the arena with the boss beyond it along that line, W other scenery so; the rest had the boss
// nowhere along it. The stick's and the boss's metres are along the shot from its start; X,Z is where he stood.
std::string StickShotsText() {
    std::string text = fmt::format("shots {} boss {} stick {} scenery {}", gSticks.shots, gSticks.boss, gSticks.stick,
                                   gSticks.scenery);
    for (const std::string& entry : gSticks.log) text += " " + entry;
    return text;
}
ZY_SCRIPT_KEY("stickshots", StickShotsText);

// Of his shots that had the boss along their line, the share that a standing stick took (0 with none).
std::string StickShare() {
    const int along = gSticks.boss + gSticks.stick + gSticks.scenery;
    return fmt::format("{:.3f}", along > 0 ? static_cast<float>(gSticks.stick) / along : 0.0f);
}
ZY_SCRIPT_KEY("stickshare", StickShare);

}  // namespace
}  // namespace zy
