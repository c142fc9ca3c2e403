// Script keys for where the Slasher comes to a stop after a charge or a leap: how far its middle lies from him across
// the floor, at which bearing from the view's heading, what it does next and what that costs him.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "drive/battle_steps.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/bosses/enemy_boss.h"
#include "game/frame/bone_name.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/player/local_player.h"

namespace zy {
namespace {

constexpr float AFTER = 1.5f;
constexpr float FIRING_FIELD = 59;  // degrees of field below which the firing view, or the zoom to it, is on  // seconds after the stop over which its next move and his loss are counted

bool IsRun(const std::string& pose) { return pose == "dash03" || pose == "weapon_dash03" || pose == "range02"; }
const char* KindOf(const std::string& pose) { return pose == "range02" ? "leap" : "charge"; }

struct Landing {
    float at = 0;
    std::string kind;
    float gap = 0;      // metres across the floor from its middle to his feet
    float bearing = 0;  // degrees from the view's heading, negative on the left
    std::string next;
    int hpAtStop = 0;
    int lowest = 0;
    bool firing = false;   // the firing view was on as it stopped
    bool eyes = false;     // its eyes lay in the picture as it stopped
    int frames = 0;        // frames counted after the stop
    int lensInside = 0;    // of those, the ones with the lens within its body's half width of its middle
    int eyesShown = 0;     // and with its eyes in the picture
};
struct Watch {
    std::string pose;
    std::vector<Landing> landings;
    std::optional<size_t> open;  // the landing whose aftermath is still counted
};
Watch gWatch;

bool IsLensInside(const EnemyBoss& boss, const Camera& camera) {
    const Vector3 lens = camera.Owner().Position();
    return Distance(lens.Flat(), boss.GetPosition().Flat()) < boss.GetHitColliderRadius();
}

void WatchTheLandings() {
    const Ref<EnemyBoss> boss = BossInFight();
    const Ref<Camera> camera = Camera::Main();
    if (!boss || !camera) {
        gWatch.pose.clear();
        gWatch.open.reset();
        return;
    }
    Player& soldier = *boss->mLocalPlayer;
    const float now = Time::Now();
    const std::string& pose = boss->CurrentAnimationName();
    if (gWatch.open) {
        Landing& landing = gWatch.landings[*gWatch.open];
        landing.lowest = std::min(landing.lowest, soldier.Hp());
        ++landing.frames;
        landing.lensInside += IsLensInside(*boss, *camera);
        landing.eyesShown += AreEyesShown(*boss, *camera);
        const bool resting = pose == "idle" || pose == "idle02" || pose == "weapon_idle";
        if (landing.next.empty() && !resting) landing.next = pose;
        if (now - landing.at > AFTER) gWatch.open.reset();
    }
    if (IsRun(gWatch.pose) && pose != gWatch.pose) {
        const Vector3 offset = (boss->GetPosition() - soldier.GetPosition()).Flat();
        const Vector3 heading = camera->Owner().Forward().Flat().Normalized();
        const float bearing = std::atan2(Cross(heading, offset).y, Dot(heading, offset)) * RAD_TO_DEG;
        Landing landing{now, KindOf(gWatch.pose), offset.Length(), bearing, "", soldier.Hp(), soldier.Hp()};
        landing.firing = camera->fieldOfView < FIRING_FIELD;
        landing.eyes = AreEyesShown(*boss, *camera);
        gWatch.landings.push_back(landing);
        gWatch.open = gWatch.landings.size() - 1;
    }
    gWatch.pose = pose;
}
ZY_SCRIPT_STEP_HOOK(WatchTheLandings);

// Of the run's charges and leaps, by kind as KIND:N gap G near N3 under U lost L firing F eyes E after lensin I eyes S:
// how many came to a stop, the mean metres from its middle to his feet across the floor then, how many stopped within
// 3 m of him and within its own body's half width (2.3 m, over him), the hit points he lost in the 1.5 s after, how
// many stopped with the firing view on and with its eyes in the picture, then of the frames of those 1.5 s the share
// with the lens within its body's half width of its middle (the lens inside it) and with its eyes in the picture;
// `ALL` first.
std::string BossLands() {
    struct Sum {
        int n = 0;
        float gap = 0;
        int near = 0;
        int under = 0;
        int lost = 0;
        int firing = 0;
        int eyes = 0;
        int frames = 0;
        int lensInside = 0;
        int eyesShown = 0;
    };
    std::map<std::string, Sum> sums;
    for (const Landing& landing : gWatch.landings) {
        for (const std::string& key : {std::string("ALL"), landing.kind}) {
            Sum& sum = sums[key];
            ++sum.n;
            sum.gap += landing.gap;
            sum.near += landing.gap < 3;
            sum.under += landing.gap < 2.3f;
            sum.lost += std::max(0, landing.hpAtStop - landing.lowest);
            sum.firing += landing.firing;
            sum.eyes += landing.eyes;
            sum.frames += landing.frames;
            sum.lensInside += landing.lensInside;
            sum.eyesShown += landing.eyesShown;
        }
    }
    std::string text;
    for (const char* key : {"ALL", "charge", "leap"}) {
        const Sum& s = sums[key];
        if (!text.empty()) text += ", ";
        const float frames = std::max(1, s.frames);
        text += fmt::format("{}:{} gap {:.1f} near {} under {} lost {} firing {} eyes {} after lensin {:.2f} eyes {:.2f}",
                            key, s.n, s.gap / std::max(1, s.n), s.near, s.under, s.lost, s.firing, s.eyes,
                            s.lensInside / frames, s.eyesShown / frames);
    }
    return text;
}
ZY_SCRIPT_KEY("bosslands", BossLands);

// The last sixteen stops as TIME:KIND:GAP@BEARING>NEXT:LOST (metres, degrees from the view's heading, negative on the
// left, the first pose but a rest that it took in the 1.5 s after, `-` for none, and what he lost then).
std::string BossLandLog() {
    std::string text;
    const size_t from = gWatch.landings.size() > 16 ? gWatch.landings.size() - 16 : 0;
    for (size_t i = from; i < gWatch.landings.size(); ++i) {
        const Landing& l = gWatch.landings[i];
        if (!text.empty()) text += " ";
        text += fmt::format("{:.1f}:{}:{:.1f}@{:.0f}>{}:{}", l.at, l.kind, l.gap, l.bearing, l.next.empty() ? "-" : l.next,
                            std::max(0, l.hpAtStop - l.lowest));
    }
    return text.empty() ? "none" : text;
}
ZY_SCRIPT_KEY("bosslandlog", BossLandLog);

}  // namespace
}  // namespace zy
