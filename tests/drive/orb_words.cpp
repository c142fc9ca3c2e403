// Script keys for the Orbcasters' orbs and the Big Bees' spits: of those that blew near enough to hurt him, whether
// the picture showed each as it came, whether the ears heard it, and how early.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include <fmt/core.h>

#include "drive/battle_steps.h"
#include "drive/script.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/trail_renderer.h"
#include "game/enemies/enemy_shot_script.h"
#include "game/enemies/kinds/big_bee.h"
#include "game/enemies/kinds/myth370.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/player/local_player.h"

namespace zy {

namespace {

constexpr float EARLY_SECONDS = 0.5f;  // shown at least this long before it blew: time to step out of its way
constexpr int LOG_LENGTH = 12;

struct Orb {
    float launched = 0;     // seconds into the battle
    float bearing = 0;      // degrees from his facing to where it was first seen in the field, right positive
    float shown = 0;        // seconds the picture showed it
    float firstShown = -1;  // seconds into the battle, -1 while never
    float firstHeard = -1;  // the same for the ears hearing the sound it carries
    Vector3 last;
};

struct Blown {
    float at = 0;          // seconds into the battle
    float lead = -1;       // seconds from its first showing to its blast, -1 when never shown
    float heardLead = -1;  // seconds from the ears first hearing it to its blast, -1 when never heard
    float shown = 0;
    float bearing = 0;
    float gap = 0;  // metres from him to the blast
};

// The shots of one kind of enemy, watched as they fly.
struct Watch {
    EnemyType kind;
    float reach;  // metres from his middle within which its blast hurts him
    std::map<const Object*, Orb> flying;
    std::vector<Blown> near;  // those that blew within their reach of him
};
Watch gOrbs{EnemyType::MYTH370, Myth370::ShotExplodeRadius};
Watch gSpits{EnemyType::BIGBEE, BigBee::ShotExplodeRadius};
float gStart = -1;

float BearingOf(Vector3 ahead, Vector3 toward) {
    const Vector3 a = ahead.Flat();
    const Vector3 b = toward.Flat();
    return std::atan2(a.x * b.z - a.z * b.x, Dot(a, b)) * -57.29578f;
}

// The picture shows some of the orb's ball and its glow, or the stronger half of its streak: the box round what its
// emitters draw overlaps the picture, or a point of that half of the streak of a shot that flies straight, which runs
// back along its flight for as long as it has flown, up to its trail's time, lies in it.
bool OrbShown(const Camera& camera, Object& orb, const EnemyShotScript& shot, float flown) {
    if (InPicture(camera, orb.Position())) return true;
    for (const Ref<TrailRenderer>& trail : orb.GetComponentsInChildren<TrailRenderer>()) {
        if (shot.trType != TrajectoryType::Straight) break;
        const Vector3 back = shot.speed * -std::min(flown, trail->time);
        for (const float along : {0.125f, 0.25f, 0.375f, 0.5f}) {
            if (InPicture(camera, orb.Position() + back * along)) return true;
        }
    }
    std::optional<Bounds> box;
    for (const Ref<ParticleEmitter>& emitter : orb.GetComponentsInChildren<ParticleEmitter>()) {
        const Bounds drawn = emitter->WorldBounds();
        if (!box) {
            box = drawn;
        } else {
            box->Include(drawn);
        }
    }
    if (!box) return false;
    Vector2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 at = camera.WorldToViewportPoint(box->Corner(corner));
        if (at.z <= 0) return false;
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    return high.x >= 0 && low.x <= 1 && high.y >= 0 && low.y <= 1;
}

void WatchShots(Watch& watch, const LocalPlayer& soldier, float now) {
    const Vector3 here = soldier.GetPosition();
    const Ref<Camera> camera = Camera::Main();
    std::map<const Object*, Orb> flying;
    for (const Ref<Object>& root : Scene::Roots()) {
        const Ref<EnemyShotScript> shot = root->GetComponent<EnemyShotScript>();
        if (!shot || shot->enemyType != watch.kind || !root->ActiveInHierarchy()) continue;
        const auto found = watch.flying.find(&*root);
        Orb orb = found != watch.flying.end() ? found->second : Orb{};
        const Vector3 at = root->Position();
        if (found == watch.flying.end()) {
            orb.launched = now - gStart;
            orb.bearing = BearingOf(soldier.GetObject()->Forward(), at - here);
        }
        if (camera && OrbShown(*camera, *root, *shot, now - gStart - orb.launched)) {
            orb.shown += Time::Delta();
            if (orb.firstShown < 0) orb.firstShown = now - gStart;
        }
        if (orb.firstHeard < 0) {
            for (const Ref<AudioSource>& sound : root->GetComponentsInChildren<AudioSource>()) {
                if (sound->Loudness() > 0) orb.firstHeard = now - gStart;
            }
        }
        orb.last = at;
        flying[&*root] = orb;
    }
    for (const auto& [object, orb] : watch.flying) {
        if (flying.contains(object)) continue;
        const float gap = Distance(orb.last, BodyCenter(soldier));
        if (gap > watch.reach) continue;
        const float blew = now - gStart;
        watch.near.push_back({blew, orb.firstShown < 0 ? -1 : blew - orb.firstShown,
                              orb.firstHeard < 0 ? -1 : blew - orb.firstHeard, orb.shown, orb.bearing, gap});
    }
    watch.flying = std::move(flying);
}

void WatchOrbsAndSpits() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!IsBattleRunning() || !soldier || !soldier->GetObject()) {
        gOrbs.flying.clear();
        gSpits.flying.clear();
        gStart = -1;
        return;
    }
    const float now = Time::Now();
    if (gStart < 0) {
        gStart = now;
        gOrbs.near.clear();
        gSpits.near.clear();
    }
    WatchShots(gOrbs, *soldier, now);
    WatchShots(gSpits, *soldier, now);
}
ZY_SCRIPT_STEP_HOOK(WatchOrbsAndSpits);

// Of the shots that blew within their reach of him: how many, how many the picture showed at all as they came, how
// many it showed half a second or more before they blew, how many the ears heard that early, and on the mean the
// seconds the picture showed them.
std::string Tally(const Watch& watch) {
    int seen = 0, early = 0, heard = 0;
    float shown = 0;
    for (const Blown& orb : watch.near) {
        seen += orb.lead >= 0;
        early += orb.lead >= EARLY_SECONDS;
        heard += orb.heardLead >= EARLY_SECONDS;
        shown += orb.shown;
    }
    return fmt::format("{} seen {} early {} heard {} shown {:.2f}", watch.near.size(), seen, early, heard,
                       watch.near.empty() ? 0.0f : shown / static_cast<float>(watch.near.size()));
}
// How many of them the ears did not hear half a second before they blew.
std::string Unheard(const Watch& watch) {
    return std::to_string(
        std::ranges::count_if(watch.near, [](const Blown& orb) { return orb.heardLead < EARLY_SECONDS; }));
}
// The last twelve of them as SECONDS:LEAD/SHOWN@BEARING~GAP: when it blew, the seconds from its first showing to its
// blast (- for never), the seconds shown, the degrees from his facing at which it set off, and the metres from him.
std::string Log(const Watch& watch) {
    std::string text;
    const size_t from = watch.near.size() > LOG_LENGTH ? watch.near.size() - LOG_LENGTH : 0;
    for (size_t i = from; i < watch.near.size(); ++i) {
        const Blown& orb = watch.near[i];
        text += fmt::format("{}{:.1f}:{}/{:.2f}@{:+.0f}~{:.1f}", text.empty() ? "" : " ", orb.at,
                            orb.lead < 0 ? "-" : fmt::format("{:.2f}", orb.lead), orb.shown, orb.bearing, orb.gap);
    }
    return text.empty() ? "none" : text;
}

// The Orbcasters' orbs.
std::string Orbs() { return Tally(gOrbs); }
ZY_SCRIPT_KEY("orbs", Orbs);
std::string OrbsNear() { return std::to_string(gOrbs.near.size()); }
ZY_SCRIPT_KEY("orbsnear", OrbsNear);
std::string OrbsUnheard() { return Unheard(gOrbs); }
ZY_SCRIPT_KEY("orbsunheard", OrbsUnheard);
std::string OrbLog() { return Log(gOrbs); }
ZY_SCRIPT_KEY("orblog", OrbLog);

// The Big Bees' spits, the same.
std::string Spits() { return Tally(gSpits); }
ZY_SCRIPT_KEY("spits", Spits);
std::string SpitsUnheard() { return Unheard(gSpits); }
ZY_SCRIPT_KEY("spitsunheard", SpitsUnheard);
std::string SpitLog() { return Log(gSpits); }
ZY_SCRIPT_KEY("spitlog", SpitLog);

}  // namespace

}  // namespace zy
