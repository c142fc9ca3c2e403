// Where the one he escorts is, as he can tell it: from the view, in the picture or not, and for how long he lost it.
#include <fmt/core.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/text.h"
#include "drive/battle_steps.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/math/shapes.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/enemies/allies/robot.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/missions/protected_item.h"
#include "game/player/local_player.h"

namespace zy {
namespace {

constexpr float LOST_SPELL = 3;  // game seconds out of the picture, or behind a wall, that a player notices
constexpr float MIDDLE_HEIGHT = 1.2f;

Ref<GameWorld> World() { return GameApp::GetInstance().GetGameWorld(); }

enum class Sight { Shown, Walled, Aside, Behind };

Sight SightOf(const Camera& camera, Vector3 middle) {
    const Vector3 shown = camera.WorldToViewportPoint(middle);
    if (shown.z <= 0) return Sight::Behind;
    if (shown.x < 0 || shown.x > 1 || shown.y < 0 || shown.y > 1) return Sight::Aside;
    const Vector3 lens = camera.Owner().Position();
    const Vector3 to = middle - lens;
    const bool walled = Physics::Raycast({lens, to.Normalized()}, to.Length() - 1, MaskOf(PhysicsLayer::WALL_AGAINST_BULLET))
                            .has_value();
    return walled ? Sight::Walled : Sight::Shown;
}

const char* SightName(Sight sight) {
    switch (sight) {
    case Sight::Shown: return "shown";
    case Sight::Walled: return "walled";
    case Sight::Aside: return "aside";
    case Sight::Behind: return "behind";
    }
    return "?";
}

// The middles' feet of those he escorts: the crawlers that drive a route and the allies that walk one.
std::vector<Vector3> EscortsAt(const GameWorld& world) {
    std::vector<Vector3> at;
    for (const Ref<ProtectedItem>& item : world.GetProtectedItemList()) {
        if (item && item->CanMove && !item->Destroyed && item->GetObject() && item->Hp() > 0)
            at.push_back(item->GetPosition());
    }
    for (const Ref<Robot>& escort : world.GetProtectedNPCList()) {
        if (escort && escort->GetObject() && escort->Hp() > 0) at.push_back(escort->GetPosition());
    }
    return at;
}

struct LostTally {
    float inPlay = 0, lost = 0, spell = 0, longest = 0;
    float walled = 0;  // of the seconds lost, those in which one lay in the picture behind a wall
    int spells = 0;  // of `LOST_SPELL` or more
};
LostTally gLost;

void EndSpell() {
    if (gLost.spell >= LOST_SPELL) ++gLost.spells;
    gLost.spell = 0;
}

void WatchEscort() {
    const Ref<GameWorld> world = World();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    const Ref<Camera> camera = Camera::Main();
    if (!IsBattleRunning() || !soldier || !camera || world->State != GameState::Playing || !soldier->InPlayingState() ||
        soldier->InCutscene) {
        EndSpell();
        return;
    }
    const std::vector<Vector3> escorts = EscortsAt(*world);
    if (escorts.empty()) return;
    bool seen = false, walled = false;
    for (const Vector3& at : escorts) {
        const Sight sight = SightOf(*camera, at + Vector3::UP * MIDDLE_HEIGHT);
        seen |= sight == Sight::Shown;
        walled |= sight == Sight::Walled;
    }
    gLost.inPlay += Time::Delta();
    if (seen) {
        EndSpell();
        return;
    }
    gLost.lost += Time::Delta();
    if (walled) gLost.walled += Time::Delta();
    gLost.spell += Time::Delta();
    gLost.longest = std::max(gLost.longest, gLost.spell);
}
ZY_SCRIPT_STEP_HOOK(WatchEscort);

// Each living one he escorts, in turn, as `N@X,Z gap METRES bearing DEGREES SIGHT`: the metres across the floor from him, the
// degrees from the view's heading (negative to the left), and whether the picture shows its middle (`shown`), or it lies
// in the picture behind a wall (`walled`), beyond its edges (`aside`) or behind the lens (`behind`); `none`.
std::string Escorts() {
    const Ref<GameWorld> world = World();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    const Ref<Camera> camera = Camera::Main();
    if (!soldier || !camera) return "none";
    std::vector<std::string> found;
    const Vector3 forward = camera->Owner().Forward();
    const float view = std::atan2(forward.x, forward.z) * RAD_TO_DEG;
    for (const Vector3& at : EscortsAt(*world)) {
        const Vector3 to = at - soldier->GetPosition();
        found.push_back(fmt::format("{}@{:.1f},{:.1f} gap {:.1f} bearing {:.0f} {}", found.size() + 1, at.x, at.z,
                                    to.Flat().Length(), DeltaAngle(view, std::atan2(to.x, to.z) * RAD_TO_DEG),
                                    SightName(SightOf(*camera, at + Vector3::UP * MIDDLE_HEIGHT))));
    }
    return found.empty() ? "none" : Join(found, " ");
}
ZY_SCRIPT_KEY("escorts", Escorts);

// Of the run's game seconds in play while one he escorts lives, `LOST/INPLAY walled W longest L long N`: those in
// which the picture showed the middle of none of them, those of them in which one lay in the picture behind a wall,
// the longest such spell and how many lasted 3 s or more.
std::string EscortLost() {
    return fmt::format("{:.1f}/{:.1f} walled {:.1f} longest {:.1f} long {}", gLost.lost, gLost.inPlay, gLost.walled,
                       gLost.longest, gLost.spells + (gLost.spell >= LOST_SPELL ? 1 : 0));
}
ZY_SCRIPT_KEY("escortlost", EscortLost);

}  // namespace
}  // namespace zy
