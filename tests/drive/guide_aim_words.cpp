// Where the guide arrow over the soldier's head points, against the ring he is to reach.
#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "base/text.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/frame/game_app.h"
#include "game/frame/game_state.h"
#include "game/frame/game_world.h"
#include "game/missions/kinds/destination.h"
#include "game/player/local_player.h"

namespace zy {
namespace {

constexpr float OFF_DEGREES = 45;

struct GuideWatch {
    int shown = 0;      // frames the arrow was shown
    int elsewhere = 0;  // of those, frames it pointed at a ring other than the one to reach
    int off = 0;        // frames its heading lay more than OFF_DEGREES from the way to that ring
    float since = -1;   // when the present spell of pointing elsewhere began
    float longest = 0;
};
GuideWatch gGuide;

Ref<MissionDestinationCheckScript> RingToReach() {
    for (const Ref<MissionDestinationCheckScript>& point : Scene::FindComponents<MissionDestinationCheckScript>()) {
        if (point->Enabled() && !point->Arrived() && point->Owner().ActiveInHierarchy()) return point;
    }
    return nullptr;
}

void WatchGuide() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!soldier || !soldier->InstructionObject || !soldier->InstructionObject->ActiveInHierarchy()) return;
    if (world->State != GameState::Playing) return;
    const Ref<MissionDestinationCheckScript> ring = RingToReach();
    if (!ring) return;
    ++gGuide.shown;
    const bool elsewhere = soldier->InstructionTarget.Get() != &ring->Owner();
    if (elsewhere) {
        ++gGuide.elsewhere;
        if (gGuide.since < 0) gGuide.since = Time::Now();
        gGuide.longest = std::max(gGuide.longest, Time::Now() - gGuide.since);
    } else {
        gGuide.since = -1;
    }
    const Vector3 way = (ring->Owner().Position() - soldier->InstructionObject->Position()).Flat();
    const Vector3 heading = soldier->InstructionObject->Forward().Flat();
    if (way.Length() > 0.5f && Angle(way, heading) > OFF_DEGREES) ++gGuide.off;
}
ZY_SCRIPT_STEP_HOOK(WatchGuide);

// Of the run's frames in play with the guide arrow shown, `shown N elsewhere E off O longest L`: how many pointed it
// at another ring than the one he is to reach, how many had it heading more than 45 degrees from the way there across
// the floor, and the longest spell in game seconds that it pointed at another.
std::string GuideAim() {
    return fmt::format("shown {} elsewhere {} off {} longest {}", gGuide.shown, gGuide.elsewhere, gGuide.off,
                       FloatText(gGuide.longest, 2));
}
ZY_SCRIPT_KEY("guideaim", GuideAim);

}  // namespace
}  // namespace zy
