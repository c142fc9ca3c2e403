// What an enemy's body that holds the lens, its limbs about it or the lens inside them, draws over the picture.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <vector>

#include "base/enum_names.h"
#include "base/text.h"
#include "drive/battle_steps.h"
#include "drive/body_faces.h"
#include "drive/lens_nearness.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/player/local_player.h"

namespace zy {
namespace {

constexpr float AT_THE_LENS = 0.5f;  // metres from the lens to a limb's box: the body holds the lens
constexpr float AT_BAND = 1;         // metres from the lens: what of it lies over much of the picture
constexpr float NEAR_BAND = 2;       // and out to this, what still lies large over it
constexpr float TRACE = 0.2f;        // drawn stronger than this, a part reads as more than a trace
constexpr int COLUMNS = 32, ROWS = 18;
constexpr float TRACE_FROM = 0.4f;   // metres from the lens: a faded body's outline is drawn at half strength or more
constexpr float WELL_BEFORE = 1;     // metres along the view nearer the lens than his middle: between the lens and him
constexpr size_t KEPT = 24;  // moments listed by `lensbodylog`

Ref<GameWorld> World() { return GameApp::GetInstance().GetGameWorld(); }

// Its float of that name, as the paint holds it, else `otherwise`.
float FloatProperty(const Material& paint, const char* name, float otherwise) {
    return paint.HasProperty(name) ? paint.GetFloat(name) : otherwise;
}

// How strongly the paint draws a face at that point: its strength over the lens's nearness, as the shader works it; a
// paint that names no near floor stays whole near the lens.
float StrengthAt(const Material& paint, const View& view, Vector3 point) {
    if (paint.GetShader()->blend == BlendMode::Opaque) return 1;
    const float nearness = LensNearness(paint, view, view.Depth(point));
    return FloatProperty(paint, "_Alpha", 1) * FloatProperty(paint, "_AlphaAfterDead", 1) *
           std::max(FloatProperty(paint, "_NearFloor", 1), nearness);
}

// The least gap from the lens to the boxes of its limbs, 0 with the lens inside one; a large number without limbs.
float LimbGap(Enemy& enemy, Vector3 lens) {
    float least = INFINITE;
    for (const Ref<SkinnedMeshRenderer>& skin : enemy.GetObject()->GetComponentsInChildren<SkinnedMeshRenderer>()) {
        if (!skin->Enabled() || !skin->mesh) continue;
        const std::vector<Bounds>& boxes = skin->mesh->BoneBounds();
        const int limbs = std::min(Count(boxes), Count(skin->Bones()));
        for (int bone = 0; bone < limbs; ++bone) {
            if (boxes[bone].Size() == Vector3::ZERO) continue;
            const Bounds box = boxes[bone].Transformed(skin->BoneMatrix(bone));
            least = std::min(least, Distance(lens, box.ClosestPoint(lens)));
        }
    }
    return least;
}

// Its faces as its bones place them now, those of what it wears with them.
std::vector<Face> Faces(Enemy& enemy) {
    std::vector<Face> faces;
    for (const Ref<SkinnedMeshRenderer>& skin : enemy.GetObject()->GetComponentsInChildren<SkinnedMeshRenderer>()) {
        if (!skin->Enabled() || !skin->mesh || skin->Bones().empty()) continue;
        AddFaces(*skin, faces, [](const Material*) { return true; });
    }
    return faces;
}

// What one body draws over the picture: the shares of a grid of rays through it that meet it first in a face turned to
// the lens (a see-through enemy lays its nearest faces only), by how far from the lens they meet it, with how strongly
// it is drawn there on the mean, and the share drawn stronger than a trace.
struct Cover {
    EnemyType kind;
    std::string paint;   // its body's strength, near floor and fade before the one the lens follows, and that focus
    float strength = 1;  // its body's, for the camera's sake
    float gap = 0;       // lens to its limbs
    int at = 0, near = 0, rest = 0;
    float atStrength = 0, nearStrength = 0, restStrength = 0;
    int overTrace = 0;      // of all rays
    int nearOverTrace = 0;  // of those within the near band
    int beforeOverTrace = 0;  // of all, those met nearer along the view than his middle
    int lined = 0;  // of all, those met drawn no stronger than a trace but where its outline or rim is drawn
    int wellBeforeOverTrace = 0;  // of all, those met drawn stronger than a trace well before his middle
    int wellBeforeLined = 0;      // and those met there with its lines drawn, but no stronger than a trace
    float Share(int rays) const { return static_cast<float>(rays) / (COLUMNS * ROWS); }
    float Mean(float sum, int rays) const { return rays ? sum / rays : 0; }
};

Cover Measure(Enemy& enemy, const Camera& camera, float gap) {
    Cover cover{.kind = enemy.EnemyType, .gap = gap};
    const View view(camera);
    if (const Ref<SkinnedMeshRenderer> skin = enemy.GetObject()->GetComponentInChildren<SkinnedMeshRenderer>()) {
        if (const auto paint = skin->GetMaterial(); paint && paint->GetShader()->blend != BlendMode::Opaque) {
            cover.strength = FloatProperty(*paint, "_AlphaAfterDead", 1);
            cover.paint = fmt::format("{:.2f}/{:.2f}/{:.1f}@{:.1f}", FloatProperty(*paint, "_AlphaAfterDead", 1),
                                      FloatProperty(*paint, "_NearFloor", 1),
                                      FloatProperty(*paint, "_FadeBeforeFocus", 0), view.focus);
        } else {
            cover.paint = "solid";
        }
    }
    const FaceSet faces(Faces(enemy));
    const Vector3 lens = camera.Owner().Position();
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const Ray ray = camera.ViewportPointToRay({(column + 0.5f) / COLUMNS, (row + 0.5f) / ROWS, 0});
            const Vector3 along = ray.direction.Normalized();
            const float ahead = Dot(along, view.forward);
            const FaceMet first = faces.Nearest(camera, lens, along, ahead);
            if (!first.paint) continue;
            const float best = first.t;
            const float strength = StrengthAt(*first.paint, view, lens + along * best);
            cover.overTrace += strength > TRACE;
            cover.beforeOverTrace += strength > TRACE && view.Depth(lens + along * best) < view.focus;
            // Faded, it keeps the lines along its faces side on and round its outer edge from a little way out of the
            // lens: over the stretch of the picture it covers, they lie as a net.
            const bool edged = FloatProperty(*first.paint, "_TraceEdge", 0) > 0 && best > TRACE_FROM;
            const bool rimmed = FloatProperty(*first.paint, "_GhostRim", 0) > 0 &&
                                best > FloatProperty(*first.paint, "_RimFromLens", 0);
            cover.lined += strength <= TRACE && (edged || rimmed);
            const bool wellBefore = view.Depth(lens + along * best) < view.focus - WELL_BEFORE;
            cover.wellBeforeOverTrace += strength > TRACE && wellBefore;
            cover.wellBeforeLined += strength <= TRACE && (edged || rimmed) && wellBefore;
            if (best < AT_BAND) {
                ++cover.at;
                cover.atStrength += strength;
                cover.nearOverTrace += strength > TRACE;
            } else if (best < NEAR_BAND) {
                ++cover.near;
                cover.nearStrength += strength;
                cover.nearOverTrace += strength > TRACE;
            } else {
                ++cover.rest;
                cover.restStrength += strength;
            }
        }
    }
    return cover;
}

// The bodies holding the lens now.
std::vector<Cover> AtTheLensNow() {
    std::vector<Cover> found;
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !World() || !World()->GetLocalPlayer()) return found;
    const Vector3 lens = camera->Owner().Position();
    for (const Ref<Enemy>& enemy : World()->GetEnemies()) {
        if (!enemy || !enemy->GetObject() || !enemy->GetObject()->ActiveInHierarchy() || !enemy->InPlayingState())
            continue;
        // Most stand far off: their reach cannot take in the lens.
        if (SqrDistance(enemy->GetPosition(), lens) > Square(enemy->BodyReach() * 3 + 4)) continue;
        const float gap = LimbGap(*enemy, lens);
        if (gap > AT_THE_LENS) continue;
        found.push_back(Measure(*enemy, *camera, gap));
    }
    return found;
}

std::string Text(const Cover& cover) {
    return fmt::format(
        "{}@{:.2f} {} cover {:.2f} at {:.2f}/{:.2f} near {:.2f}/{:.2f} rest {:.2f}/{:.2f} "
        "overtrace {:.2f} nearovertrace {:.2f}",
        EnumName(cover.kind), cover.gap, cover.paint, cover.Share(cover.at + cover.near + cover.rest),
        cover.Share(cover.at), cover.Mean(cover.atStrength, cover.at), cover.Share(cover.near),
        cover.Mean(cover.nearStrength, cover.near), cover.Share(cover.rest), cover.Mean(cover.restStrength, cover.rest),
        cover.Share(cover.overTrace), cover.Share(cover.nearOverTrace));
}

struct Tally {
    int frames = 0;
    float cover = 0, overTrace = 0, nearOverTrace = 0, worst = 0;
    float within = 0, withinDrawn = 0, beyond = 0, beyondDrawn = 0;  // shares of the picture, and strength times share
    int strong = 0;  // frames it was drawn at more than half strength, or solid
    std::string worstAt;
};
std::map<std::string, Tally> gTally;
std::deque<std::string> gLog;
bool gWasHeld = false;
float gSpellWorst = 0;

// Each step in play: the enemies holding the lens, looked at as the frame's drawing would, then measured.
void WatchTheBodiesAtTheLens() {
    const Ref<GameWorld> world = World();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!soldier || !soldier->InPlayingState() || soldier->InCutscene) {
        gWasHeld = false;
        return;
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vector3 lens = camera->Owner().Position();
    bool any = false;
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (enemy && enemy->GetObject() && enemy->InPlayingState() &&
            SqrDistance(enemy->GetPosition(), lens) <= Square(enemy->BodyReach() * 3 + 4) &&
            LimbGap(*enemy, lens) <= AT_THE_LENS) {
            any = true;
            break;
        }
    }
    if (!any) {
        gWasHeld = false;
        return;
    }
    // The drive draws no frame unless it takes a picture: what stands beside the lens fades as the frame would.
    Enemy::LookBesideTheLens();
    for (const Cover& cover : AtTheLensNow()) {
        Tally& tally = gTally[std::string(EnumName(cover.kind))];
        ++tally.frames;
        const float over = cover.Share(cover.overTrace);
        tally.cover += cover.Share(cover.at + cover.near + cover.rest);
        tally.overTrace += over;
        tally.nearOverTrace += cover.Share(cover.nearOverTrace);
        tally.strong += cover.strength > 0.55f;
        tally.within += cover.Share(cover.at + cover.near);
        tally.withinDrawn += (cover.atStrength + cover.nearStrength) / (COLUMNS * ROWS);
        tally.beyond += cover.Share(cover.rest);
        tally.beyondDrawn += cover.restStrength / (COLUMNS * ROWS);
        if (over >= tally.worst) {
            tally.worst = over;
            tally.worstAt = FloatText(Time::Now(), 2);
        }
        // Each spell is logged by its worst frame.
        const std::string line = FloatText(Time::Now(), 2) + ":" + Text(cover);
        if (!gWasHeld || gLog.empty()) {
            gLog.push_back(line);
            gSpellWorst = over;
            if (gLog.size() > KEPT) gLog.pop_front();
        } else if (over > gSpellWorst) {
            gLog.back() = line;
            gSpellWorst = over;
        }
    }
    gWasHeld = true;
}
ZY_SCRIPT_STEP_HOOK(WatchTheBodiesAtTheLens);

// Right now: each enemy whose limbs hold the lens and what it draws over the picture, or none.
std::string LensBody() {
    std::vector<std::string> all;
    for (const Cover& cover : AtTheLensNow()) all.push_back(Text(cover));
    return all.empty() ? "none" : Join(all, " | ");
}
ZY_SCRIPT_KEY("lensbody", LensBody);

// Of the first body holding the lens now: how strongly its faces within the near band of the lens are drawn on the
// mean, how strongly those beyond it, and the share of the picture it covers stronger than a trace (-1 for none).
float HeldFirst(float (*of)(const Cover&)) {
    const std::vector<Cover> held = AtTheLensNow();
    return held.empty() ? -1 : of(held.front());
}
std::string HeldNear() {
    return FloatText(HeldFirst([](const Cover& c) { return c.Mean(c.atStrength + c.nearStrength, c.at + c.near); }), 2);
}
std::string HeldBeyond() {
    return FloatText(HeldFirst([](const Cover& c) { return c.Mean(c.restStrength, c.rest); }), 2);
}
std::string HeldOverTrace() {
    return FloatText(HeldFirst([](const Cover& c) { return c.Share(c.overTrace); }), 2);
}
ZY_SCRIPT_KEY("lensbodynear", HeldNear);
ZY_SCRIPT_KEY("lensbodybeyond", HeldBeyond);
ZY_SCRIPT_KEY("lensbodyover", HeldOverTrace);

// Of the run, by kind: the frames one held the lens, and on their mean the share of the picture it covered, the share
// it covered stronger than a trace, of that the share within the near band, then the worst frame's share and its time,
// and the share its parts within the near band covered and how strongly they were drawn there on the mean, then the
// same for its parts beyond, and the frames its body was drawn at more than half strength, or solid.
std::string LensBodies() {
    std::vector<std::string> all;
    for (const auto& [kind, tally] : gTally) {
        all.push_back(
            fmt::format("{}:{} cover {:.2f} overtrace {:.2f} nearovertrace {:.2f} worst {:.2f}@{} within "
                        "{:.2f}/{:.2f} beyond {:.2f}/{:.2f} strong {}",
                        kind, tally.frames, tally.cover / tally.frames, tally.overTrace / tally.frames,
                        tally.nearOverTrace / tally.frames, tally.worst, tally.worstAt, tally.within / tally.frames,
                        tally.within > 0 ? tally.withinDrawn / tally.within : 0, tally.beyond / tally.frames,
                        tally.beyond > 0 ? tally.beyondDrawn / tally.beyond : 0, tally.strong));
    }
    return all.empty() ? "none" : Join(all, " ");
}
ZY_SCRIPT_KEY("lensbodies", LensBodies);

// The latest spells in which a body held the lens, each by its worst frame as TIME: and what `lensbody` said then.
std::string LensBodyLog() {
    return gLog.empty() ? "none" : Join(std::vector<std::string>(gLog.begin(), gLog.end()), " || ");
}
ZY_SCRIPT_KEY("lensbodylog", LensBodyLog);

// Each living ordinary enemy near enough the lens to lie large over the picture, held or not: what it covers.
struct Shown {
    Cover cover;
    float middle = 0;  // how far along the view its middle stands from the lens
    float focus = 0;   // and his
};

std::vector<Shown> BodiesShownNow() {
    std::vector<Shown> found;
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !World() || !World()->GetLocalPlayer()) return found;
    const View view(*camera);
    const Vector3 lens = camera->Owner().Position();
    for (const Ref<Enemy>& enemy : World()->GetEnemies()) {
        if (!enemy || enemy->IsBoss() || !enemy->GetObject() || !enemy->GetObject()->ActiveInHierarchy() ||
            !enemy->InPlayingState())
            continue;
        if (SqrDistance(enemy->GetPosition(), lens) > Square(enemy->BodyReach() * 2 + 6)) continue;
        const Cover cover = Measure(*enemy, *camera, LimbGap(*enemy, lens));
        if (cover.at + cover.near + cover.rest == 0) continue;
        found.push_back({cover, view.Depth(enemy->GetColliderCenterPosition()), view.focus});
    }
    std::ranges::sort(found, [](const Shown& a, const Shown& b) { return a.cover.overTrace > b.cover.overTrace; });
    return found;
}

struct ShownTally {
    int frames = 0, overHalf = 0;
    float overTrace = 0, before = 0, worst = 0;
    std::string worstAt;
};
std::map<std::string, ShownTally> gShown;

void WatchTheBodiesShown() {
    const Ref<GameWorld> world = World();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!soldier || !soldier->InPlayingState() || soldier->InCutscene || !Camera::Main()) return;
    const Vector3 lens = Camera::Main()->Owner().Position();
    bool any = false;
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        any = any || (enemy && !enemy->IsBoss() && enemy->GetObject() && enemy->InPlayingState() &&
                      SqrDistance(enemy->GetPosition(), lens) <= Square(enemy->BodyReach() * 2 + 6));
    }
    if (!any) return;
    Enemy::LookBesideTheLens();
    for (const Shown& shown : BodiesShownNow()) {
        ShownTally& tally = gShown[std::string(EnumName(shown.cover.kind))];
        const float over = shown.cover.Share(shown.cover.overTrace);
        ++tally.frames;
        tally.overTrace += over;
        tally.before += shown.cover.Share(shown.cover.beforeOverTrace);
        tally.overHalf += over >= 0.5f;
        if (over >= tally.worst) tally.worst = over, tally.worstAt = FloatText(Time::Now(), 2);
    }
}
ZY_SCRIPT_STEP_HOOK(WatchTheBodiesShown);

// Right now, each living ordinary enemy within reach of lying large over the picture that it shows, the most drawn
// stronger than a trace first, as `KIND@GAP cover C strong K before B middle M/F`: the metres from the lens to its
// limbs' boxes, the shares of the picture it covers, covers drawn stronger than a trace, and covers so nearer along the
// view than his middle, and how far along the view its middle and his stand from the lens (`none`).
std::string BodyCover() {
    std::vector<std::string> all;
    for (const Shown& shown : BodiesShownNow()) {
        all.push_back(fmt::format("{}@{:.2f} cover {:.2f} strong {:.2f} before {:.2f} middle {:.2f}/{:.2f}",
                                  EnumName(shown.cover.kind), shown.cover.gap,
                                  shown.cover.Share(shown.cover.at + shown.cover.near + shown.cover.rest),
                                  shown.cover.Share(shown.cover.overTrace),
                                  shown.cover.Share(shown.cover.beforeOverTrace), shown.middle, shown.focus));
    }
    return all.empty() ? "none" : Join(all, " | ");
}
ZY_SCRIPT_KEY("bodycover", BodyCover);

// Of the run's frames in play, by kind: the frames one was shown so, on their mean the share of the picture it covered
// drawn stronger than a trace and of that nearer along the view than his middle, the frames the first was half the
// picture or more, and the worst and when, as `KIND:FRAMES strong K before B overhalf H worst W@TIME`.
std::string BodyCovers() {
    std::vector<std::string> all;
    for (const auto& [kind, tally] : gShown) {
        all.push_back(fmt::format("{}:{} strong {:.2f} before {:.2f} overhalf {} worst {:.2f}@{}", kind,
                                  tally.frames, tally.overTrace / tally.frames, tally.before / tally.frames,
                                  tally.overHalf, tally.worst, tally.worstAt));
    }
    return all.empty() ? "none" : Join(all, " ");
}
ZY_SCRIPT_KEY("bodycovers", BodyCovers);

// A boss close to him, its middle within this of his across the floor, is what he must watch: what the picture shows
// of it then, whether or not it holds the lens.
constexpr float BOSS_CLOSE = 4;

struct Close {
    int frames = 0;
    float cover = 0, overTrace = 0;
    int gone = 0;       // frames none of its faces lay in the picture
    int traceOnly = 0;  // frames some did, none drawn stronger than a trace
    int overHalf = 0;   // frames it covered half the picture or more drawn stronger than a trace
    std::map<std::string, int> goneWhere;  // where its middle lay as the picture saw it, and its pose
    std::deque<std::string> log;
    std::map<std::string, int> overHalfHow;  // the frames it covered half the picture so, by how it was held and drawn
    std::map<std::string, std::string> overHalfFirst;  // and when each first came
    bool wasGone = false;
};
Close gClose;

// Where a point lies as the picture sees it: "in", or "behind" the lens, "above", "below" or "beside" the picture.
std::string WhereInThePicture(const Camera& camera, Vector3 point) {
    const Vector3 at = camera.WorldToViewportPoint(point);
    if (at.z <= 0) return "behind";
    if (at.y > 1) return "above";
    if (at.y < 0) return "below";
    if (at.x < 0 || at.x > 1) return "beside";
    return "in";
}

void WatchTheBossClose() {
    const Ref<GameWorld> world = World();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    const Ref<Camera> camera = Camera::Main();
    if (!soldier || !soldier->InPlayingState() || soldier->InCutscene || !camera) return;
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy || !enemy->IsBoss() || !enemy->GetObject() || !enemy->GetObject()->ActiveInHierarchy() ||
            !enemy->InPlayingState())
            continue;
        const Vector3 middle = enemy->GetColliderCenterPosition();
        const Vector3 feet = soldier->GetPosition();
        if (Square(middle.x - feet.x) + Square(middle.z - feet.z) > Square(BOSS_CLOSE)) continue;
        Enemy::LookBesideTheLens();
        const Cover cover = Measure(*enemy, *camera, LimbGap(*enemy, camera->Owner().Position()));
        const float shown = cover.Share(cover.at + cover.near + cover.rest);
        const float over = cover.Share(cover.overTrace);
        ++gClose.frames;
        gClose.cover += shown;
        gClose.overTrace += over;
        gClose.overHalf += over >= 0.5f;
        if (over >= 0.5f) {
            const float focus = View(*camera).focus;
            const std::string how = fmt::format("{}/{}/{}", cover.gap <= AT_THE_LENS ? "held" : "free",
                                                focus <= 0.05f ? "level" : "behind", cover.paint);
            const std::string key = how.substr(0, how.rfind('@'));
            if (!gClose.overHalfHow.contains(key)) gClose.overHalfFirst[key] = FloatText(Time::Now(), 2);
            ++gClose.overHalfHow[key];
        }
        const bool gone = cover.at + cover.near + cover.rest == 0;
        const bool traceOnly = !gone && cover.overTrace == 0;
        gClose.gone += gone;
        gClose.traceOnly += traceOnly;
        if (gone || traceOnly) {
            const std::string where = (gone ? WhereInThePicture(*camera, middle) : "trace") + ":" +
                                      enemy->CurrentAnimationName();
            ++gClose.goneWhere[where];
            if (!gClose.wasGone) {
                gClose.log.push_back(fmt::format("{}:{}@{:.1f}up", FloatText(Time::Now(), 2), where,
                                                 middle.y - camera->Owner().Position().y));
                if (gClose.log.size() > KEPT) gClose.log.pop_front();
            }
        }
        gClose.wasGone = gone || traceOnly;
    }
}
ZY_SCRIPT_STEP_HOOK(WatchTheBossClose);

// Of the run's frames in play with a boss's middle within 4 m of him across the floor: how many, the share of the
// picture it covered and the share it covered drawn stronger than a trace on their mean, the frames it covered half
// the picture or more so, those in which none of it lay in the picture and those in which it was a trace only; then
// where its middle lay and its pose in the frames of those last two, most first; the frames of half the picture or
// more by whether its limbs held the lens, whether his middle stood level with the lens, and its paint, with when
// each first came; and when the spells of none of it or a trace only began.
std::string BossClose() {
    const int n = std::max(1, gClose.frames);
    std::vector<std::pair<std::string, int>> where(gClose.goneWhere.begin(), gClose.goneWhere.end());
    std::ranges::stable_sort(where, [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string text = fmt::format("frames {} cover {:.2f} overtrace {:.2f} overhalf {} gone {} traceonly {}",
                                   gClose.frames, gClose.cover / n, gClose.overTrace / n, gClose.overHalf, gClose.gone,
                                   gClose.traceOnly);
    for (const auto& [name, frames] : where) text += fmt::format(" {}:{}", name, frames);
    std::vector<std::pair<std::string, int>> how(gClose.overHalfHow.begin(), gClose.overHalfHow.end());
    std::ranges::stable_sort(how, [](const auto& a, const auto& b) { return a.second > b.second; });
    if (!how.empty()) text += " overhalfby";
    for (const auto& [name, frames] : how)
        text += fmt::format(" {}:{}@{}", name, frames, gClose.overHalfFirst.at(name));
    if (!gClose.log.empty())
        text += " log " + Join(std::vector<std::string>(gClose.log.begin(), gClose.log.end()), " ");
    return text;
}
ZY_SCRIPT_KEY("bossclose", BossClose);

// Right now, the share of the picture that the living boss covers drawn stronger than a trace, wherever it stands: what
// the picture shows him of it (0 without one).
std::string BossShown() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !World()) return "0.00";
    for (const Ref<Enemy>& enemy : World()->GetEnemies()) {
        if (!enemy || !enemy->IsBoss() || !enemy->GetObject() || !enemy->GetObject()->ActiveInHierarchy() ||
            !enemy->InPlayingState())
            continue;
        Enemy::LookBesideTheLens();
        const Cover cover = Measure(*enemy, *camera, LimbGap(*enemy, camera->Owner().Position()));
        return FloatText(cover.Share(cover.overTrace), 2);
    }
    return "0.00";
}
ZY_SCRIPT_KEY("bossshown", BossShown);

}  // namespace
}  // namespace zy

namespace zy {
namespace {

constexpr float NEAR_REACH = 2;     // metres from the lens to a limb's box: a body that may lie large over the picture
constexpr float OVER_SHARE = 0.25f; // of the picture: a body drawn over more than this lies over the fight

// The living bodies, a boss's among them, with a limb within 2 m of the lens, as the frame draws them.
std::vector<Cover> NearTheLensNow() {
    std::vector<Cover> found;
    const Ref<GameWorld> world = World();
    const Ref<Camera> camera = Camera::Main();
    if (!world || !camera) return found;
    const Vector3 lens = camera->Owner().Position();
    bool looked = false;
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy || !enemy->GetObject() || !enemy->GetObject()->ActiveInHierarchy() || !enemy->InPlayingState())
            continue;
        if (SqrDistance(enemy->GetPosition(), lens) > Square(enemy->BodyReach() * 3 + 4)) continue;
        const float gap = LimbGap(*enemy, lens);
        if (gap > NEAR_REACH) continue;
        // The drive draws no frame unless it takes a picture: what stands beside the lens fades as the frame would.
        if (!looked) Enemy::LookBesideTheLens(), looked = true;
        found.push_back(Measure(*enemy, *camera, gap));
    }
    return found;
}

// Of the picture, the share one covers between the lens and him stronger than a trace, and with its lines drawn too.
float FillBetween(const Cover& cover) { return cover.Share(cover.wellBeforeOverTrace); }
float LinedBetween(const Cover& cover) { return cover.Share(cover.wellBeforeOverTrace + cover.wellBeforeLined); }

struct OverTally {
    int frames = 0, over = 0, fill = 0, net = 0;
    std::map<std::string, std::array<int, 3>> by;  // kind: frames over, of them by its fill, by its lines
    std::deque<std::string> spells;
    bool inSpell = false;
    bool watching = false;  // from the key's first reading
};
OverTally gOver;

// Each frame in play on foot: whether a living body near the lens, a boss's among them, is drawn over more than a
// quarter of the picture with what of it stands between the lens and him, a metre or more nearer the lens along the
// view than his middle, stronger than a trace (`fill`) or as a trace whose lines cross that stretch (`net`). What
// stands level with him or beyond, however large, is what he fights.
void WatchTheBodiesOverThePicture() {
    const Ref<GameWorld> world = World();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!gOver.watching || !OnFootBeforeTheBattleLens(soldier)) {
        gOver.inSpell = false;
        return;
    }
    ++gOver.frames;
    bool over = false;
    for (const Cover& cover : NearTheLensNow()) {
        const float fill = FillBetween(cover), lined = LinedBetween(cover);
        if (lined <= OVER_SHARE) continue;
        const bool byFill = fill > OVER_SHARE;
        if (!over) {
            ++gOver.over;
            gOver.fill += byFill;
            gOver.net += !byFill;
        }
        auto& kind = gOver.by[std::string(EnumName(cover.kind))];
        ++kind[0];
        ++kind[byFill ? 1 : 2];
        if (!over && !gOver.inSpell) {
            gOver.spells.push_back(fmt::format("{:.2f}:{}@{:.2f}:{}:fill {:.2f} lined {:.2f}", Time::Now(),
                                               EnumName(cover.kind), cover.gap, cover.paint, fill, lined));
            if (gOver.spells.size() > KEPT) gOver.spells.pop_front();
        }
        over = true;
    }
    gOver.inSpell = over;
}
ZY_SCRIPT_STEP_HOOK(WatchTheBodiesOverThePicture);

// Of the run's frames in play on foot: how many, in how many a living body within 2 m of the lens lay over more than a
// quarter of the picture a metre or more nearer the lens than his middle, of those how many by its fill and how many by its lines alone, then by kind as
// KIND:FRAMES/FILL/NET. Its first reading starts the watch.
std::string NearOver() {
    gOver.watching = true;
    std::string text = fmt::format("frames {} over {} fill {} net {}", gOver.frames, gOver.over, gOver.fill, gOver.net);
    for (const auto& [kind, n] : gOver.by) text += fmt::format(" {}:{}/{}/{}", kind, n[0], n[1], n[2]);
    return text;
}
ZY_SCRIPT_KEY("nearover", NearOver);

// Right now: of the living bodies within 2 m of the lens, the most of the picture one covers between the lens and him,
// stronger than a trace or with its lines drawn, from 0 to 1.
std::string NearOverNow() {
    float most = 0;
    for (const Cover& cover : NearTheLensNow()) most = std::max(most, LinedBetween(cover));
    return FloatText(most, 2);
}
ZY_SCRIPT_KEY("nearovernow", NearOverNow);

// The last spells of those, each as it began: TIME:KIND@GAP:PAINT:fill F lined L.
std::string NearOverLog() {
    return gOver.spells.empty() ? "none" : Join(std::vector<std::string>(gOver.spells.begin(), gOver.spells.end()), " || ");
}
ZY_SCRIPT_KEY("nearoverlog", NearOverLog);

}  // namespace
}  // namespace zy
