// Script keys for the medkits that lie in the field: when and where each came, whether the picture showed it, and
// whether he took it.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include <fmt/core.h>

#include "drive/battle_steps.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/missions/item_script.h"
#include "game/player/local_player.h"

namespace zy {

namespace {

constexpr int MEDKIT = 1;
constexpr float TAKEN_WITHIN = 3;  // metres across the floor from him when it went
constexpr float SEEN_WITHIN = 15;  // metres: the picture showed it solid enough, this near him, for a while
constexpr float SEEN_STRENGTH = 0.5f;
constexpr float SEEN_SECONDS = 0.5f;

struct Medkit {
    int serial = 0;      // of the battle's medkits, in the order the field first held them
    float came = 0;      // seconds into the battle
    float cameGap = 0;   // metres from him then
    float cameBearing = 0;  // degrees from his facing, right positive
    float nearest = 1e9f;
    float seenSeconds = 0;
    bool taken = false;
    Vector3 last;
};

std::map<const ItemScript*, Medkit> gLying;
std::vector<Medkit> gGone;
float gStart = -1;
int gSerials = 0;

float BearingOf(Vector3 ahead, Vector3 toward) {
    const Vector3 a = ahead.Flat();
    const Vector3 b = toward.Flat();
    return std::atan2(a.x * b.z - a.z * b.x, Dot(a, b)) * -57.29578f;
}

bool Shown(const Camera& camera, Vector3 point) {
    const Vector3 at = camera.WorldToViewportPoint(point);
    return at.z > 0 && at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1;
}

void WatchMedkits() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!IsBattleRunning() || !soldier || !soldier->GetObject()) {
        if (!gLying.empty()) gLying.clear();
        gStart = -1;
        return;
    }
    if (gStart < 0) {
        gStart = Time::Now();
        gGone.clear();
        gSerials = 0;
    }
    const Vector3 here = soldier->GetPosition();
    const Ref<Camera> camera = Camera::Main();
    std::map<const ItemScript*, Medkit> now;
    for (const Ref<ItemScript>& item : world->GetItemList()) {
        if (item->itemType != LootType::PICKUP || static_cast<int>(std::lround(item->Param1)) != MEDKIT) continue;
        const Vector3 at = item->Owner().Position();
        const float gap = (at - here).Flat().Length();
        auto found = gLying.find(&*item);
        Medkit kit = found != gLying.end() ? found->second : Medkit{};
        if (found == gLying.end()) {
            kit.serial = gSerials++;
            kit.came = Time::Now() - gStart;
            kit.cameGap = gap;
            kit.cameBearing = BearingOf(soldier->GetObject()->Forward(), at - here);
        }
        kit.nearest = std::min(kit.nearest, gap);
        if (camera && gap <= SEEN_WITHIN && Shown(*camera, at) && item->DrawnStrength() >= SEEN_STRENGTH)
            kit.seenSeconds += Time::Delta();
        kit.last = at;
        now[&*item] = kit;
    }
    for (auto& [item, kit] : gLying) {
        if (now.contains(item)) continue;
        kit.taken = (kit.last - here).Flat().Length() <= TAKEN_WITHIN;
        gGone.push_back(kit);
    }
    gLying = std::move(now);
}
ZY_SCRIPT_STEP_HOOK(WatchMedkits);

// Taken or lying, in the order they came, and of those that came in one frame in the order the field held them,
// whatever the order in which they lie in memory.
std::vector<Medkit> All() {
    std::vector<Medkit> all = gGone;
    for (const auto& [item, kit] : gLying) all.push_back(kit);
    std::sort(all.begin(), all.end(),
              [](const Medkit& a, const Medkit& b) { return std::tie(a.came, a.serial) < std::tie(b.came, b.serial); });
    return all;
}

// Medkits that came into the field, that the picture showed him within 15 m, and that he took: "came/seen/taken".
std::string Medkits() {
    int seen = 0, taken = 0;
    const std::vector<Medkit> all = All();
    for (const Medkit& kit : all) {
        seen += kit.seenSeconds >= SEEN_SECONDS;
        taken += kit.taken;
    }
    return fmt::format("{}/{}/{}", all.size(), seen, taken);
}
ZY_SCRIPT_KEY("medkits", Medkits);

// Each medkit: the second it came, how far and at what bearing from his facing, how near he came, the seconds the
// picture showed it within 15 m, and T when he took it.
std::string MedkitLog() {
    std::string text;
    for (const Medkit& kit : All()) {
        text += fmt::format("{}{:.0f}s@{:.1f}m/{:+.0f}:{:.1f}:{:.1f}{}", text.empty() ? "" : " ", kit.came, kit.cameGap,
                            kit.cameBearing, kit.nearest, kit.seenSeconds, kit.taken ? "T" : "");
    }
    return text.empty() ? "none" : text;
}
ZY_SCRIPT_KEY("medkitlog", MedkitLog);

}  // namespace

}  // namespace zy
