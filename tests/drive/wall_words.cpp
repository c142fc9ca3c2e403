// What the picture keeps of the soldier while a wall has drawn the lens in, or while the lens stands inside drawn
// scenery: frame by frame, how much of his body lies in the picture and how strongly it is drawn there.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/text.h"
#include "drive/battle_steps.h"
#include "drive/lens_nearness.h"
#include "drive/places_most_first.h"
#include "drive/ray_meets.h"
#include "drive/scenery_inside.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/math/scalar.h"
#include "engine/math/shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/hud/panel_gives_way.h"
#include "game/player/local_player.h"
#include "game/player/third_person_standard_camera_script.h"

namespace zy {
namespace {

using Script = ThirdPersonStandardCameraScript;

constexpr float PULLED_SLACK = 0.3f;  // metres short of the view's own distance before the lens counts as drawn in
constexpr float GONE = 0.05f;         // a strength under this draws nothing that reads
constexpr float NOTHING = 0.02f;      // a share of his body in the picture under this is a sliver at its edge at most
constexpr float SCANT = 0.08f;        // and under this, a shoulder pad or a heel
constexpr float GHOST = 0.5f;         // drawn this strong or fainter, he is a see-through ghost
constexpr size_t KEPT = 16;           // spells listed by `walllog`

Ref<LocalPlayer> Soldier() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    return world ? world->GetLocalPlayer() : nullptr;
}

// The points of his body that the picture may show: the corners of every face of every piece he wears, where his
// bones have put them this frame.
std::vector<Vector3> BodyPoints(const LocalPlayer& soldier) {
    std::vector<Vector3> points;
    for (const Ref<Object>& piece :
         {soldier.GetHeadObj(), soldier.GetBodyObj(), soldier.GetHandObj(), soldier.GetFootObj()}) {
        if (!piece) continue;
        for (const Ref<SkinnedMeshRenderer>& skin : piece->GetComponentsInChildren<SkinnedMeshRenderer>()) {
            if (!skin->Enabled() || !skin->mesh) continue;
            const int bones = Count(skin->Bones());
            for (const Vertex& vertex : skin->mesh->vertices) {
                if (vertex.bone < bones)
                    points.push_back(skin->BoneMatrix(vertex.bone).TransformPoint(vertex.position));
            }
        }
    }
    return points;
}

// Of those, the share that lies in the picture, beyond its near plane.
float ShareInPicture(const Camera& camera, const std::vector<Vector3>& points) {
    if (points.empty()) return 0;
    const auto in = std::ranges::count_if(points, [&](const Vector3& point) {
        const Vector3 at = camera.WorldToViewportPoint(point);
        return at.z > camera.nearClipPlane && at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1;
    });
    return static_cast<float>(in) / Count(points);
}

struct Strength {
    float fill = 1;
    float outline = 0;
};

Strength HowDrawn(const LocalPlayer& soldier) {
    const Ref<Object> body = soldier.GetBodyObj();
    const Ref<Renderer> renderer = body ? body->GetComponentInChildren<Renderer>(Search::IncludeInactive) : nullptr;
    if (!renderer || !renderer->GetMaterial()) return {};
    if (!renderer->Enabled()) return {0, 0};
    const Material& paint = *renderer->GetMaterial();
    if (paint.GetShader()->blend == BlendMode::Opaque || !paint.HasProperty("_Alpha")) return {};
    return {paint.GetFloat("_Alpha"), paint.HasProperty("_GhostEdge") ? paint.GetFloat("_GhostEdge") : 0};
}

}  // namespace

// The drawn meshes of the scenery, the level's and the missions' and the props that stand about, not bodies: those of
// the default layer, but for what he carries (his own shield's bubble gives way to the lens by itself).
std::vector<Ref<MeshRenderer>> DrawnScenery(const Object& him) {
    std::vector<Ref<MeshRenderer>> scenery;
    for (Ref<MeshRenderer>& renderer : Scene::FindComponents<MeshRenderer>()) {
        if (!renderer->Enabled() || !renderer->mesh || dynamic_cast<SkinnedMeshRenderer*>(renderer.Get())) continue;
        const Object& owner = renderer->Owner();
        if (owner.Layer() != PhysicsLayer::DEFAULT) continue;
        bool his = false;
        for (const Object* up = &owner; up && !his; up = up->Parent().Get()) his = up == &him;
        if (!his) scenery.push_back(std::move(renderer));
    }
    return scenery;
}

// Whether the box lies apart from the part's: then none of the part's faces meets it. The parts of the scenery are its
// cells, a few metres across, each in the box that the drawing culls it by.
static bool PartApart(const Mesh::Part& part, const Bounds& box) { return !part.bounds.Intersects(box); }

// The drawn mesh of the scenery the lens stands inside, if any: one whose box holds the lens and whose faces the six
// rays out from it all meet from behind within 4 m. Looked at in each mesh's own frame, where its faces are as they are
// stored, so that nothing is built or kept for it.
std::string InsideOf(const Vector3& lens, const std::vector<Ref<MeshRenderer>>& scenery) {
    constexpr float REACH = 4;
    static const Vector3 OUT[] = {Vector3::UP,     -Vector3::UP,     Vector3::RIGHT,
                                  -Vector3::RIGHT, Vector3::FORWARD, -Vector3::FORWARD};
    for (const Ref<MeshRenderer>& renderer : scenery) {
        const Object& owner = renderer->Owner();
        if (!renderer->WorldBounds().Contains(lens)) continue;
        const Matrix4 toLocal = owner.WorldToLocal();
        const Vector3 from = toLocal.TransformPoint(lens);
        Bounds near{from, from};
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 reach{corner & 1 ? REACH : -REACH, corner & 2 ? REACH : -REACH, corner & 4 ? REACH : -REACH};
            const Vector3 at = toLocal.TransformPoint(lens + reach);
            near.Include(Bounds{at, at});
        }
        std::array<Vector3, 6> along;
        for (int ray = 0; ray < 6; ++ray) along[ray] = toLocal.TransformVector(OUT[ray]);
        std::array<float, 6> nearest;
        nearest.fill(INFINITE);
        std::array<bool, 6> fromBehind{};
        const Mesh& mesh = *renderer->mesh;
        // The runs of indices of the parts that lie apart from the box, in order: a face all of whose corners come from
        // one of them is passed by.
        std::vector<std::pair<int, int>> apart;
        for (const Mesh::Part& part : mesh.Parts()) {
            if (PartApart(part, near)) apart.emplace_back(part.firstIndex, part.firstIndex + part.indexCount);
        }
        std::ranges::sort(apart);
        size_t run = 0;
        for (int i = 0; i + 2 < Count(mesh.indices); i += 3) {
            while (run < apart.size() && apart[run].second <= i) ++run;
            if (run < apart.size() && apart[run].first <= i && i + 3 <= apart[run].second) {
                i += 3 * ((apart[run].second - i) / 3 - 1);
                continue;
            }
            const Vector3& a = mesh.vertices[mesh.indices[i]].position;
            const Vector3& b = mesh.vertices[mesh.indices[i + 1]].position;
            const Vector3& c = mesh.vertices[mesh.indices[i + 2]].position;
            bool apart = false;
            for (int axis = 0; axis < 3 && !apart; ++axis) {
                apart = std::max({a[axis], b[axis], c[axis]}) < near.min[axis] ||
                        std::min({a[axis], b[axis], c[axis]}) > near.max[axis];
            }
            if (apart) continue;
            const Vector3 ab = b - a, ac = c - a;
            for (int ray = 0; ray < 6; ++ray) {
                const float at = RayMeetsTriangle(from, along[ray], a, b, c, 1e-12f);
                if (at <= 0 || at >= nearest[ray]) continue;
                nearest[ray] = at;
                fromBehind[ray] = Dot(Cross(ab, ac), along[ray]) > 0;
            }
        }
        if (std::ranges::all_of(fromBehind, [](bool behind) { return behind; })) {
            const std::string shader = renderer->GetMaterial() ? renderer->GetMaterial()->ShaderName() : "";
            return owner.Name() + (shader.find("Fad") != std::string::npos ? "/fading" : "");
        }
    }
    return "";
}

namespace {

// The faces of the drawn things round the lens, within REACH metres of it on each axis: the level's scenery, the
// missions' looks and the props that stand about, not bodies nor glows, which hide nothing.
struct NearFace {
    Vector3 a, b, c;
    const Material* paint;
    std::string what;
};

// What the watches of one frame look at of the scenery about the lens, from where it stands then: gathered when the
// first of them asks, once for them all.
class AboutTheLens {
public:
    const std::vector<Ref<MeshRenderer>>& Scenery(const Object& him);
    // The faces within 0.3 m of the lens, and within 1.5 m.
    const std::vector<NearFace>& Beside(const Vector3& lens, const Object& him) { return Near(lens, him)[0]; }
    const std::vector<NearFace>& Filling(const Vector3& lens, const Object& him) { return Near(lens, him)[1]; }

private:
    const std::vector<std::vector<NearFace>>& Near(const Vector3& lens, const Object& him);

    std::optional<std::vector<Ref<MeshRenderer>>> mScenery;
    std::vector<std::vector<NearFace>> mNear;
};

struct Spell {
    float start;
    float seconds = 0;
    std::string kind;  // "pulled" or "inside", and what it stood inside
    bool firing;
    float gap;   // metres from the lens to his middle, at its least
    float fill;  // his strength then
    float outline;
    float shown;  // the share of his body in the picture then
};

struct Tally {
    int frames = 0;
    int firing = 0;
    int pulled = 0;
    int inside = 0;
    int gone = 0;        // of those two, the frames that showed nothing of him
    int firingGone = 0;  // and of them, those while he fired
    int scant = 0;       // the frames that showed no more than a scrap of him
    int firingScant = 0;
    std::map<std::string, int> insideOf;   // frames by what the lens stood inside
    std::deque<std::string> insideSpells;  // where and when it came to stand inside
    bool wasInside = false;
    std::deque<Spell> spells;
    bool inSpell = false;
    std::map<std::string, std::pair<int, int>> scantAt;  // WHAT@X,Y,Z: the scant frames there, and the gone ones
    std::map<std::string, std::array<int, 4>> pulledAt;  // WHAT@X,Y,Z: the pulled frames, the ghost, near, across
};
Tally gTally;

// What holds the lens where it is while the picture keeps a scrap of him: the mesh it stands inside, or else the first
// wall or deck that stops the lens on the line from his middle out through the lens and a metre past it, named by its
// object after its parent's, with the place met (to the metre). `open` while nothing does.
std::string WhatHoldsTheLens(const Vector3& lens, const Vector3& middle, const std::string& inside) {
    constexpr float PAST = 1;  // metres beyond the lens that the line looks on
    constexpr LayerMask STOPS = MaskOf(PhysicsLayer::WALL_AGAINST_PALYER, PhysicsLayer::FLOOR);
    if (!inside.empty()) return fmt::format("inside:{}@{:.0f},{:.0f},{:.0f}", inside, lens.x, lens.y, lens.z);
    const Vector3 out = lens - middle;
    const auto wall = Physics::Raycast(Ray{middle, out}, out.Length() + PAST, STOPS);
    if (!wall || !wall->collider) return fmt::format("open@{:.0f},{:.0f},{:.0f}", lens.x, lens.y, lens.z);
    const Object& owner = wall->collider->Owner();
    const Ref<Object> up = owner.Parent();
    return fmt::format("{}{}@{:.0f},{:.0f},{:.0f}", up ? up->Name() + "/" : std::string{}, owner.Name(), wall->point.x,
                       wall->point.y, wall->point.z);
}

void WatchTheLensAtWalls(AboutTheLens& about) {
    const Ref<LocalPlayer> soldier = Soldier();
    const Ref<Camera> camera = Camera::Main();
    if (!OnFootBeforeTheBattleLens(soldier)) {
        gTally.inSpell = false;
        return;
    }
    ++gTally.frames;
    const Object& eye = camera->Owner();
    const Vector3 lens = eye.Position();
    // The firing view and the normal one, and the zoom between them: the field and the distance glide together.
    const float zoomed = InverseLerp(Script::CAMERA_AIM_FOV, Script::CAMERA_NORMAL_FOV, camera->fieldOfView);
    if (camera->fieldOfView < Script::CAMERA_AIM_FOV - 0.5f || camera->fieldOfView > Script::CAMERA_NORMAL_FOV + 0.5f) {
        gTally.inSpell = false;
        return;
    }
    const bool firing = zoomed < 0.5f;
    gTally.firing += firing;
    const float own = Lerp(Script::cameraDistanceWhenAimed, Script::cameraDistanceWhenIdle, Clamp01(zoomed));
    const Vector3 pivot = soldier->GetObject()->TransformPoint(Script::OnMainCamera()->pivotPositionNormal);
    const Vector3 across = eye.Forward().Flat();
    const float behind = Dot((pivot - lens).Flat(), across) / std::max(0.01f, Dot(across, across));
    const bool pulled = behind < own - PULLED_SLACK;
    const std::string inside = InsideOf(lens, about.Scenery(*soldier->GetObject()));
    if (!pulled && inside.empty()) {
        gTally.inSpell = false;
        gTally.wasInside = false;
        return;
    }
    gTally.pulled += pulled;
    gTally.inside += !inside.empty();
    if (!inside.empty()) ++gTally.insideOf[inside];
    if (!inside.empty() && !gTally.wasInside) {
        gTally.insideSpells.push_back(
            fmt::format("{:.1f}:{}@{:.1f},{:.1f},{:.1f}", Time::Now(), inside, lens.x, lens.y, lens.z));
        if (gTally.insideSpells.size() > 3 * KEPT) gTally.insideSpells.pop_front();
    }
    gTally.wasInside = !inside.empty();
    const Strength drawn = HowDrawn(*soldier);
    const float shown = ShareInPicture(*camera, BodyPoints(*soldier));
    const bool gone = shown < NOTHING || (drawn.fill < GONE && drawn.outline < GONE);
    const bool scant = gone || shown < SCANT;
    gTally.gone += gone;
    gTally.firingGone += gone && firing;
    gTally.scant += scant;
    gTally.firingScant += scant && firing;
    const float gap = Distance(lens, soldier->GetPosition() + Vector3::UP);
    if (pulled) {
        auto& there = gTally.pulledAt[WhatHoldsTheLens(lens, soldier->GetPosition() + Vector3::UP, inside)];
        const bool ghost = !firing && drawn.fill <= GHOST;
        const Vector3 feet = soldier->GetPosition();
        const Vector3 shin = feet + Vector3::UP * 0.3f, shoulders = feet + Vector3::UP * 1.5f,
                      crown = feet + Vector3::UP * 1.8f;
        const Vector3 ahead = lens + eye.Forward() * 10;
        ++there[0];
        there[1] += ghost;
        there[2] += ghost && SegmentDistance(lens, lens, shin, crown) < 1.3f;
        there[3] += ghost && (SegmentDistance(lens, ahead, shin, shoulders) < 0.35f ||
                              SegmentDistance(lens, ahead, shoulders, crown) < 0.22f);
    }
    if (scant) {
        auto& [scantThere, goneThere] =
            gTally.scantAt[WhatHoldsTheLens(lens, soldier->GetPosition() + Vector3::UP, inside)];
        ++scantThere;
        goneThere += gone;
    }
    if (!scant) {
        gTally.inSpell = false;
        return;
    }
    if (gTally.inSpell && !gTally.spells.empty()) {
        Spell& spell = gTally.spells.back();
        spell.seconds = Time::Now() - spell.start;
        spell.gap = std::min(spell.gap, gap);
        return;
    }
    gTally.inSpell = true;
    gTally.spells.push_back({Time::Now(), 0, inside.empty() ? "pulled" : "inside:" + inside, firing, gap, drawn.fill,
                             drawn.outline, shown});
    if (gTally.spells.size() > KEPT) gTally.spells.pop_front();
}

// Of the run's frames in play: how many, how many firing, how many with the lens drawn in by a wall and standing inside
// drawn scenery, how many of those two showed nothing of him, and of them how many while he fired, then how many
// showed no more than a scrap of him (under 8 % of his body in the picture), and of them how many while he fired.
std::string Walled() {
    return fmt::format("frames {} firing {} pulled {} inside {} gone {} firinggone {} scant {} firingscant {}",
                       gTally.frames, gTally.firing, gTally.pulled, gTally.inside, gTally.gone, gTally.firingGone,
                       gTally.scant, gTally.firingScant);
}
ZY_SCRIPT_KEY("walled", Walled);

// The last spells in which the picture kept no more than a scrap of him, as
// TIME+SECONDS:KIND:VIEW@GAP:FILL/OUTLINE:SHOWN.
std::string WallLog() {
    std::string all;
    for (const Spell& spell : gTally.spells) {
        all += fmt::format("{}{:.1f}+{:.2f}:{}:{}@{:.2f}:{:.2f}/{:.2f}:{:.2f}", all.empty() ? "" : " ", spell.start,
                           spell.seconds, spell.kind, spell.firing ? "firing" : "wide", spell.gap, spell.fill,
                           spell.outline, spell.shown);
    }
    return all.empty() ? "none" : all;
}
ZY_SCRIPT_KEY("walllog", WallLog);

// Of the run's frames that kept no more than a scrap of him, by what held the lens there, most first, as
// WHAT@X,Y,Z:SCANT/GONE.
std::string WalledAt() {
    std::vector<std::pair<std::pair<int, int>, std::string>> places;
    for (const auto& [place, frames] : gTally.scantAt) places.emplace_back(frames, place);
    std::ranges::sort(places, std::greater{});
    std::string all;
    for (size_t i = 0; i < std::min<size_t>(places.size(), 24); ++i) {
        all += fmt::format("{}{}:{}/{}", all.empty() ? "" : " ", places[i].second, places[i].first.first,
                           places[i].first.second);
    }
    return all.empty() ? "none" : all;
}
ZY_SCRIPT_KEY("walledat", WalledAt);

// Of the run's frames with the lens drawn in by a wall, by what held it there, most first, as
// WHAT@X,Y,Z:PULLED/GHOST/NEAR/ACROSS: GHOST the frames of them in the wide view that drew him at half strength or
// fainter, and of those NEAR the ones with the lens within 1.3 m of the line up his middle and ACROSS the ones with his
// body across the middle of the picture.
std::string PulledAt() {
    std::vector<std::pair<std::array<int, 4>, std::string>> places;
    for (const auto& [place, frames] : gTally.pulledAt) places.emplace_back(frames, place);
    std::ranges::sort(places, std::greater{});
    std::string all;
    for (size_t i = 0; i < std::min<size_t>(places.size(), 24); ++i) {
        const auto& f = places[i].first;
        all += fmt::format("{}{}:{}/{}/{}/{}", all.empty() ? "" : " ", places[i].second, f[0], f[1], f[2], f[3]);
    }
    return all.empty() ? "none" : all;
}
ZY_SCRIPT_KEY("pulledat", PulledAt);

// What the lens stood inside in the run, as NAME:FRAMES, `/fading` after a prop that fades before the lens.
std::string InsideOfWhat() {
    std::string all;
    for (const auto& [name, frames] : gTally.insideOf)
        all += fmt::format("{}{}:{}", all.empty() ? "" : " ", name, frames);
    return all.empty() ? "none" : all;
}
ZY_SCRIPT_KEY("insideof", InsideOfWhat);

// Where the lens stands from his feet, in his frame, as RIGHT UP AHEAD in metres, and the view's pitch in degrees (up
// positive).
std::string LensAt() {
    const Ref<LocalPlayer> soldier = Soldier();
    const Ref<Camera> camera = Camera::Main();
    if (!soldier || !soldier->GetObject() || !camera) return "none";
    const Vector3 at = soldier->GetObject()->InverseTransformPoint(camera->Owner().Position());
    const Vector3 forward = camera->Owner().Forward();
    return fmt::format("{:.2f} {:.2f} {:.2f} pitch {:.0f}", at.x, at.y, at.z,
                       std::asin(std::clamp(forward.y, -1.0f, 1.0f)) * RAD_TO_DEG);
}
ZY_SCRIPT_KEY("lensat", LensAt);

// The last times the lens came to stand inside drawn scenery, as TIME:NAME@X,Y,Z.
std::string InsideLog() {
    return gTally.insideSpells.empty()
               ? "none"
               : Join(std::vector<std::string>(gTally.insideSpells.begin(), gTally.insideSpells.end()), " ");
}
ZY_SCRIPT_KEY("insidelog", InsideLog);

// Right now: the share of his body that lies in the picture, from 0 to 1.
std::string Shown() {
    const Ref<LocalPlayer> soldier = Soldier();
    const Ref<Camera> camera = Camera::Main();
    if (!soldier || !soldier->GetObject() || !camera) return "none";
    return fmt::format("{:.3f}", ShareInPicture(*camera, BodyPoints(*soldier)));
}
ZY_SCRIPT_KEY("shown", Shown);

// Right now: how much of his body lies in the picture (0 to 1), and how strongly he is drawn, as SHOWN FILL/OUTLINE.
std::string Trace() {
    const Ref<LocalPlayer> soldier = Soldier();
    const Ref<Camera> camera = Camera::Main();
    if (!soldier || !soldier->GetObject() || !camera) return "none";
    const Strength drawn = HowDrawn(*soldier);
    return fmt::format("{:.2f} {:.2f}/{:.2f}", ShareInPicture(*camera, BodyPoints(*soldier)), drawn.fill,
                       drawn.outline);
}
ZY_SCRIPT_KEY("trace", Trace);

// Right now: how strongly the line along the outer edge of his shape is drawn, from 0 (none) to 1.
std::string Rim() {
    const Ref<LocalPlayer> soldier = Soldier();
    const Ref<Object> body = soldier ? soldier->GetBodyObj() : nullptr;
    const Ref<Renderer> renderer = body ? body->GetComponentInChildren<Renderer>(Search::IncludeInactive) : nullptr;
    if (!renderer || !renderer->GetMaterial() || !renderer->Enabled()) return "0.00";
    const Material& paint = *renderer->GetMaterial();
    return fmt::format("{:.2f}", paint.HasProperty("_GhostRim") ? paint.GetFloat("_GhostRim") : 0);
}
ZY_SCRIPT_KEY("rim", Rim);

// Right now: the share of the picture that the line along his outer edge covers as a solid patch rather than a line:
// of the pixels it changes (a channel off by more than 24/255 against the same picture drawn without it), those with
// none unchanged within a hundredth of the picture's height on either axis. The line and its pale tint are a few
// pixels wide, and leave none such.
std::string RimFill() {
    constexpr int CHANGED = 24;
    const Ref<LocalPlayer> soldier = Soldier();
    if (!soldier || !soldier->GetObject()) return "none";
    std::vector<std::pair<std::shared_ptr<Material>, float>> rims;
    for (const Ref<Renderer>& paint : soldier->GetObject()->GetComponentsInChildren<Renderer>()) {
        for (const auto& material : paint->GetMaterials()) {
            if (material->HasProperty("_GhostRim") && material->GetFloat("_GhostRim") > 0)
                rims.emplace_back(material, material->GetFloat("_GhostRim"));
        }
    }
    if (rims.empty()) return "0.0000";
    const Image lined = Display::Capture();
    for (const auto& [material, rim] : rims) material->SetFloat("_GhostRim", 0);
    const Image plain = Display::Capture();
    for (const auto& [material, rim] : rims) material->SetFloat("_GhostRim", rim);
    const int width = lined.width, height = lined.height;
    // Changed pixels summed over the rectangle from the corner to each pixel.
    std::vector<int> sums(static_cast<size_t>(width + 1) * (height + 1), 0);
    const auto at = [&](int x, int y) -> int& { return sums[static_cast<size_t>(y) * (width + 1) + x]; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t* a = lined.At(x, y);
            const uint8_t* b = plain.At(x, y);
            bool changed = false;
            for (int channel = 0; channel < 3; ++channel) changed = changed || std::abs(a[channel] - b[channel]) > CHANGED;
            at(x + 1, y + 1) = at(x, y + 1) + at(x + 1, y) - at(x, y) + (changed ? 1 : 0);
        }
    }
    const int reach = std::max(1, height / 100);
    int solid = 0;
    for (int y = reach; y + reach < height; ++y) {
        for (int x = reach; x + reach < width; ++x) {
            const int x0 = x - reach, y0 = y - reach, x1 = x + reach + 1, y1 = y + reach + 1;
            if (at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0) == (2 * reach + 1) * (2 * reach + 1)) ++solid;
        }
    }
    return FloatText(static_cast<float>(solid) / (static_cast<float>(width) * height), 4);
}
ZY_SCRIPT_KEY("rimfill", RimFill);

// The faces of the scenery within each of REACHES metres of the lens on each axis, each reach's in a list of its own,
// the scenery's faces looked at once for them all; glows, which hide nothing, left out.
std::vector<std::vector<NearFace>> FacesNear(const Vector3& lens, const std::vector<Ref<MeshRenderer>>& scenery,
                                             const std::vector<float>& reaches) {
    const int reachCount = Count(reaches);
    std::vector<std::vector<NearFace>> faces(reachCount);
    std::vector<Bounds> near(reachCount);
    std::vector<int> looked;      // the reaches whose box the mesh's own meets
    std::vector<int> partLooked;  // and of those, the ones whose box a part's meets
    for (const Ref<MeshRenderer>& renderer : scenery) {
        const Object& owner = renderer->Owner();
        looked.clear();
        for (int k = 0; k < reachCount; ++k) {
            const float reach = reaches[k];
            if (renderer->WorldBounds().Intersects({lens - Vector3::ONE * reach, lens + Vector3::ONE * reach}))
                looked.push_back(k);
        }
        if (looked.empty()) continue;
        const Matrix4 toLocal = owner.WorldToLocal();
        const Matrix4 toWorld = owner.LocalToWorld();
        for (const int k : looked) {
            const float reach = reaches[k];
            near[k] = {toLocal.TransformPoint(lens), toLocal.TransformPoint(lens)};
            for (int corner = 0; corner < 8; ++corner) {
                const Vector3 out{corner & 1 ? reach : -reach, corner & 2 ? reach : -reach, corner & 4 ? reach : -reach};
                near[k].Include(toLocal.TransformPoint(lens + out));
            }
        }
        const Ref<Object> up = owner.Parent();
        const std::string name = (up ? up->Name() + "/" : std::string{}) + owner.Name();
        const Mesh& mesh = *renderer->mesh;
        const auto& materials = renderer->GetMaterials();
        if (materials.empty()) continue;
        for (const Mesh::Part& part : mesh.Parts()) {
            const Material* paint = materials[std::min<size_t>(part.material, materials.size() - 1)].get();
            if (paint->GetShader()->blend == BlendMode::Additive) continue;  // a glow hides nothing
            partLooked.clear();
            for (const int k : looked) {
                if (!PartApart(part, near[k])) partLooked.push_back(k);
            }
            if (partLooked.empty()) continue;
            for (int i = part.firstIndex; i + 2 < part.firstIndex + part.indexCount; i += 3) {
                const Vector3& a = mesh.vertices[mesh.indices[i]].position;
                const Vector3& b = mesh.vertices[mesh.indices[i + 1]].position;
                const Vector3& c = mesh.vertices[mesh.indices[i + 2]].position;
                const Vector3 low{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::min({a.z, b.z, c.z})};
                const Vector3 high{std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}), std::max({a.z, b.z, c.z})};
                for (const int k : partLooked) {
                    bool apart = false;
                    for (int axis = 0; axis < 3 && !apart; ++axis)
                        apart = high[axis] < near[k].min[axis] || low[axis] > near[k].max[axis];
                    if (!apart) {
                        faces[k].push_back({toWorld.TransformPoint(a), toWorld.TransformPoint(b),
                                            toWorld.TransformPoint(c), paint, name});
                    }
                }
            }
        }
    }
    return faces;
}

// Those within REACH of the lens, of the scenery but for what he carries.
std::vector<NearFace> FacesNear(const Vector3& lens, const Object& him, float reach) {
    return std::move(FacesNear(lens, DrawnScenery(him), {reach}).front());
}

const std::vector<Ref<MeshRenderer>>& AboutTheLens::Scenery(const Object& him) {
    if (!mScenery) mScenery = DrawnScenery(him);
    return *mScenery;
}

// The drawn things beside the lens: of the run's frames in play, those in which a drawn face other than a floor's lies
// within 0.3 m of the lens, by what it belongs to and where, so that a prop that the lens keeps backing into is named.
constexpr float BESIDE = 0.3f;

// The point of the triangle ABC nearest P.
Vector3 NearestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vector3 bp = p - b;
    const float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denominator = 1 / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

struct Beside {
    std::string what;  // the owner's name after its parent's, `/fading` for a paint that fades there
    Vector3 at;        // the nearest point of it
    float gap = INFINITE;
};

Beside NearestBeside(const Vector3& lens, const std::vector<NearFace>& beside) {
    Beside best;
    best.gap = BESIDE;
    for (const NearFace& face : beside) {
        const Vector3 normal = Cross(face.b - face.a, face.c - face.a);
        if (normal.Length() < 1e-9f || std::abs(normal.Normalized().y) > 0.7f) continue;
        const Vector3 at = NearestOnTriangle(lens, face.a, face.b, face.c);
        const float gap = Distance(at, lens);
        if (gap >= best.gap) continue;
        const Material& paint = *face.paint;
        const bool fades = (paint.HasProperty("_NearFade") && paint.GetFloat("_NearFade") > 0) ||
                           paint.ShaderName().find("Fad") != std::string::npos;
        best = {face.what + (fades ? "/fading" : ""), at, gap};
    }
    return best;
}

// The spells kept, oldest first, or "none".
std::string SpellsOrNone(const std::deque<std::string>& spells) {
    return spells.empty() ? "none" : Join(std::vector<std::string>(spells.begin(), spells.end()), " ");
}

struct BesideTally {
    int frames = 0;
    int near = 0;
    int solid = 0;
    std::map<std::string, int> places;  // WHAT@X,Y,Z (to the metre), frames
    std::deque<std::string> spells;     // when the lens came beside something solid, and what
    bool wasNear = false;
};
BesideTally gBeside;

void WatchBesideTheLens(AboutTheLens& about) {
    const Ref<LocalPlayer> soldier = Soldier();
    const Ref<Camera> camera = Camera::Main();
    if (!OnFootBeforeTheBattleLens(soldier))
        return;
    ++gBeside.frames;
    const Vector3 lens = camera->Owner().Position();
    const Beside beside = NearestBeside(lens, about.Beside(lens, *soldier->GetObject()));
    const bool solid = !beside.what.empty() && beside.what.find("/fading") == std::string::npos;
    if (solid && !gBeside.wasNear) {
        gBeside.spells.push_back(fmt::format("{:.2f}:{}@{:.1f},{:.1f},{:.1f}", Time::Now(), beside.what, beside.at.x,
                                             beside.at.y, beside.at.z));
        if (gBeside.spells.size() > 3 * KEPT) gBeside.spells.pop_front();
    }
    gBeside.wasNear = solid;
    if (beside.what.empty()) return;
    ++gBeside.near;
    gBeside.solid += solid;
    ++gBeside.places[fmt::format("{}@{:.0f},{:.0f},{:.0f}", beside.what, beside.at.x, beside.at.y, beside.at.z)];
}

// Of the run's frames in play, those with a drawn face (floors aside) within 0.3 m of the lens, and of them those whose
// face is drawn solid there, then the places, most first, as WHAT@X,Y,Z:FRAMES.
std::string BesideTheLens() {
    return fmt::format("frames {} near {} solid {}", gBeside.frames, gBeside.near, gBeside.solid) +
           PlacesMostFirst(gBeside.places, 24);
}
ZY_SCRIPT_KEY("besidelens", BesideTheLens);

// The last times the lens came within 0.3 m of something drawn solid there, as TIME:WHAT@X,Y,Z.
std::string BesideLog() { return SpellsOrNone(gBeside.spells); }
ZY_SCRIPT_KEY("besidelog", BesideLog);

// Right now: the drawn face nearest the lens within 0.3 m, floors aside, as WHAT@X,Y,Z GAP, or none.
std::string BesideNow() {
    const Ref<LocalPlayer> soldier = Soldier();
    const Ref<Camera> camera = Camera::Main();
    if (!soldier || !soldier->GetObject() || !camera) return "none";
    const Vector3 lens = camera->Owner().Position();
    const Beside beside = NearestBeside(lens, FacesNear(lens, *soldier->GetObject(), BESIDE));
    return beside.what.empty() ? "none"
                               : fmt::format("{}@{:.1f},{:.1f},{:.1f} {:.2f}", beside.what, beside.at.x, beside.at.y,
                                             beside.at.z, beside.gap);
}
ZY_SCRIPT_KEY("besidenow", BesideNow);

// What fills the picture from right by the lens: a grid of rays through the picture, each to the first drawn face
// within 1.5 m of the lens, counted where that face is turned to the lens and drawn at half strength or more there (a
// paint that fades nearer the lens, or before him, worked out as its shader does). Floors count too: the lens looking
// into a deck's edge is as blind as into a post.
constexpr float FILL_REACH = 1.5f;
constexpr float FILLED = 0.15f;  // a share of the picture from which a frame counts as filled

struct Fill {
    float share = 0;
    std::string what;  // what fills most of it, and where it is met (to the metre)
};

// REACH metres from the lens; none for as far as half a metre short of his middle. NEAR, when given, holds the faces
// within that reach, as FacesNear finds them.
Fill LensFill(const Camera& camera, const LocalPlayer& soldier, std::optional<float> reachOrNone = FILL_REACH,
              const std::vector<NearFace>* near = nullptr) {
    constexpr int COLUMNS = 16, ROWS = 9;
    const Object& eye = camera.Owner();
    const Vector3 lens = eye.Position();
    const float focus = Dot(soldier.GetPosition() + Vector3::UP - lens, eye.Forward());
    const float reach = reachOrNone ? *reachOrNone : Distance(lens, soldier.GetPosition() + Vector3::UP) - 0.5f;
    if (reach <= 0) return {};
    std::vector<NearFace> found;
    if (!near) found = FacesNear(lens, *soldier.GetObject(), reach), near = &found;
    const std::vector<NearFace>& faces = *near;
    if (faces.empty()) return {};
    const FaceRuns<NearFace> runs(faces);
    int filled = 0;
    std::map<std::string, std::pair<int, Vector3>> by;
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const Vector3 point{(column + 0.5f) / COLUMNS * Screen::Width(), (row + 0.5f) / ROWS * Screen::Height(), 0};
            const Vector3 along = camera.ScreenPointToRay(point).direction.Normalized();
            const float ahead = Dot(along, eye.Forward());
            float nearest = reach;
            const NearFace* hit = nullptr;
            bool fromBehind = false;
            runs.Along(lens, along, reach, [&](int i) {
                const NearFace& face = faces[i];
                const float at = RayMeetsTriangle(lens, along, face.a, face.b, face.c);
                if (at <= 0 || at >= nearest) return;
                nearest = at;
                hit = &face;
                fromBehind = Dot(Cross(face.b - face.a, face.c - face.a), along) > 0;
            });
            if (!hit || fromBehind || nearest * ahead < camera.nearClipPlane) continue;
            float strength = 1;
            const Material& paint = *hit->paint;
            const float depth = nearest * ahead;
            if (paint.HasProperty("_NearFade") && paint.GetFloat("_NearFade") > 0) {
                const float nearFade = paint.GetFloat("_NearFade");
                strength = SmoothStep(0, 1, InverseLerp(0.35f * nearFade, nearFade, depth));
            }
            if (paint.HasProperty("_FadeBeforeFocus") && paint.GetFloat("_FadeBeforeFocus") > 0) {
                const float before = paint.GetFloat("_FadeBeforeFocus");
                strength =
                    std::min(strength, SmoothStep(0, 1, InverseLerp(focus - before, focus - 0.25f * before, depth)));
            }
            if (strength < 0.5f) continue;
            ++filled;
            auto& [count, sum] = by[hit->what];
            ++count;
            sum = sum + lens + along * nearest;
        }
    }
    Fill fill{static_cast<float>(filled) / (COLUMNS * ROWS), ""};
    int most = 0;
    for (const auto& [name, counted] : by) {
        if (counted.first <= most) continue;
        most = counted.first;
        const Vector3 at = counted.second / static_cast<float>(counted.first);
        fill.what = fmt::format("{}@{:.0f},{:.0f},{:.0f}", name, at.x, at.y, at.z);
    }
    return fill;
}

const std::vector<std::vector<NearFace>>& AboutTheLens::Near(const Vector3& lens, const Object& him) {
    if (mNear.empty()) mNear = FacesNear(lens, Scenery(him), {BESIDE, FILL_REACH});
    return mNear;
}

struct FillTally {
    int frames = 0;
    int filled = 0;
    int firing = 0;
    std::map<std::string, int> by;  // WHAT@X,Y,Z: frames
    std::deque<std::string> spells;
    bool wasFilled = false;
};
FillTally gFill;

void WatchWhatFillsThePicture(AboutTheLens& about) {
    const Ref<LocalPlayer> soldier = Soldier();
    const Ref<Camera> camera = Camera::Main();
    if (!OnFootBeforeTheBattleLens(soldier)) {
        gFill.wasFilled = false;
        return;
    }
    ++gFill.frames;
    const Fill fill =
        LensFill(*camera, *soldier, FILL_REACH, &about.Filling(camera->Owner().Position(), *soldier->GetObject()));
    const bool filled = fill.share >= FILLED;
    if (filled && !gFill.wasFilled) {
        gFill.spells.push_back(fmt::format("{:.2f}:{}:{:.2f}", Time::Now(), fill.what, fill.share));
        if (gFill.spells.size() > 3 * KEPT) gFill.spells.pop_front();
    }
    gFill.wasFilled = filled;
    if (!filled) return;
    ++gFill.filled;
    gFill.firing += camera->fieldOfView < Script::CAMERA_AIM_FOV + 8;
    ++gFill.by[fill.what];
}

// Each frame, the lens at the walls, beside it and what fills the picture, in that order, over the same scenery.
void WatchTheLensAmidTheScenery() {
    AboutTheLens about;
    WatchTheLensAtWalls(about);
    WatchBesideTheLens(about);
    WatchWhatFillsThePicture(about);
}
ZY_SCRIPT_STEP_HOOK(WatchTheLensAmidTheScenery);

// Of the run's frames in play, those in which drawn things within 1.5 m of the lens fill 15 % of the picture or more,
// those of them in the firing view, then what filled it, most first, as WHAT@X,Y,Z:FRAMES.
std::string LensFilled() {
    return fmt::format("frames {} filled {} firing {}", gFill.frames, gFill.filled, gFill.firing) +
           PlacesMostFirst(gFill.by, 24);
}
ZY_SCRIPT_KEY("lensfilled", LensFilled);

// The last times such a spell began, as TIME:WHAT@X,Y,Z:SHARE.
std::string LensFillLog() { return SpellsOrNone(gFill.spells); }
ZY_SCRIPT_KEY("lensfilllog", LensFillLog);

// Right now: the share of the picture that drawn things within 1.5 m of the lens fill, and what fills most of it.
std::string LensFillNow() {
    const Ref<LocalPlayer> soldier = Soldier();
    const Ref<Camera> camera = Camera::Main();
    if (!soldier || !soldier->GetObject() || !camera) return "0";
    const Fill fill = LensFill(*camera, *soldier);
    return FloatText(fill.share, 2) + (fill.what.empty() ? "" : " " + fill.what);
}
ZY_SCRIPT_KEY("lensfill", LensFillNow);

// Right now: the same for what stands between the lens and him, as far as half a metre short of his middle.
std::string NearFillNow() {
    const Ref<LocalPlayer> soldier = Soldier();
    const Ref<Camera> camera = Camera::Main();
    if (!soldier || !soldier->GetObject() || !camera) return "0";
    const Fill fill = LensFill(*camera, *soldier, std::nullopt);
    return FloatText(fill.share, 2) + (fill.what.empty() ? "" : " " + fill.what);
}
ZY_SCRIPT_KEY("nearfill", NearFillNow);

// Right now: the share of his body in the picture that the band of the win or fail banner is drawn over, while one
// shows, as 0 to 1; none while neither does.
std::string UnderBanner() {
    const Ref<LocalPlayer> soldier = Soldier();
    const Ref<Camera> camera = Camera::Main();
    if (!soldier || !soldier->GetObject() || !camera) return "none";
    for (const Ref<Object>& root : Scene::Roots()) {
        for (const char* name : {"Won", "Lost"}) {
            const Ref<Object> banner = root->FindDescendant(name);
            const Ref<Object> band = banner ? banner->FindDescendant("Band") : nullptr;
            if (!band || !band->ActiveInHierarchy() || band->ChildCount() == 0) continue;
            const std::optional<Rect> plate = PanelGivesWay::ScreenRect(band->Child(0));
            if (!plate) continue;
            int shown = 0, under = 0;
            for (const Vector3& point : BodyPoints(*soldier)) {
                const Vector3 at = camera->WorldToScreenPoint(point);
                if (at.z <= camera->nearClipPlane || at.x < 0 || at.y < 0 || at.x > Screen::Width() ||
                    at.y > Screen::Height()) {
                    continue;
                }
                ++shown;
                under += plate->Contains({at.x, at.y});
            }
            return FloatText(shown ? static_cast<float>(under) / shown : 0.0f, 2);
        }
    }
    return "none";
}
ZY_SCRIPT_KEY("underbanner", UnderBanner);

}  // namespace
}  // namespace zy

namespace zy {
namespace {

// How much of him the picture draws: of his body's points in the picture beyond its near plane, the strength each is
// drawn at on the mean, his fill by what the lens's nearness leaves of it, or his outline where that is stronger.
float DrawnOfHim(const LocalPlayer& soldier, const Camera& camera, const std::vector<Vector3>& points) {
    const Ref<Object> body = soldier.GetBodyObj();
    const Ref<Renderer> renderer = body ? body->GetComponentInChildren<Renderer>(Search::IncludeInactive) : nullptr;
    if (!renderer || !renderer->GetMaterial()) return 1;
    if (!renderer->Enabled()) return 0;
    const Material& paint = *renderer->GetMaterial();
    const bool faded = paint.GetShader()->blend != BlendMode::Opaque && paint.HasProperty("_Alpha");
    const View view(camera);
    const float fill = faded ? paint.GetFloat("_Alpha") : 1;
    const float outline = faded && paint.HasProperty("_GhostEdge") ? paint.GetFloat("_GhostEdge") : 0;
    const float floor = faded && paint.HasProperty("_NearFloor") ? paint.GetFloat("_NearFloor") : 1;
    float sum = 0;
    int in = 0;
    for (const Vector3& point : points) {
        const Vector3 at = camera.WorldToViewportPoint(point);
        if (at.z <= camera.nearClipPlane || at.x < 0 || at.x > 1 || at.y < 0 || at.y > 1) continue;
        ++in;
        const float kept = faded ? std::max(floor, LensNearness(paint, view, view.Depth(point))) : 1;
        sum += std::max(fill * kept, outline * kept);
    }
    return in ? sum / in : 0;
}

struct GoneTally {
    int frames = 0, gone = 0, out = 0, faded = 0, inside = 0;
    bool inSpell = false;
    bool watching = false;  // from the key's first reading
    std::deque<std::string> spells;
};
GoneTally gGone;

// Each frame in play on foot: whether the picture shows him at all. He is gone with under 2 % of his body in it
// (`out`), with the lens inside his body (`inside`: within 0.3 m of the line from his shins to his crown), or drawn so
// faintly there, by his fade and the lens's nearness, that nothing of him reads (`faded`).
void WatchTheSoldierShown() {
    const Ref<LocalPlayer> soldier = Soldier();
    const Ref<Camera> camera = Camera::Main();
    if (!gGone.watching || !OnFootBeforeTheBattleLens(soldier)) {
        gGone.inSpell = false;
        return;
    }
    ++gGone.frames;
    const Vector3 lens = camera->Owner().Position();
    const Vector3 feet = soldier->GetPosition();
    const float gap = SegmentDistance(lens, lens, feet + Vector3::UP * 0.3f, feet + Vector3::UP * 1.8f);
    const std::vector<Vector3> points = BodyPoints(*soldier);
    const float shown = ShareInPicture(*camera, points);
    const float drawn = DrawnOfHim(*soldier, *camera, points);
    const char* why = gap < 0.3f ? "inside" : shown < NOTHING ? "out" : drawn < GONE ? "faded" : nullptr;
    if (!why) {
        gGone.inSpell = false;
        return;
    }
    ++gGone.gone;
    gGone.inside += why[0] == 'i';
    gGone.out += why[0] == 'o';
    gGone.faded += why[0] == 'f';
    if (gGone.inSpell) return;
    gGone.inSpell = true;
    const Strength look = HowDrawn(*soldier);
    gGone.spells.push_back(fmt::format("{:.2f}:{}@{:.2f}:{:.2f}/{:.2f}:{:.2f}:{:.2f}:{:.0f},{:.0f},{:.0f}", Time::Now(),
                                       why, gap, look.fill, look.outline, shown, drawn, feet.x, feet.y, feet.z));
    if (gGone.spells.size() > KEPT) gGone.spells.pop_front();
}
ZY_SCRIPT_STEP_HOOK(WatchTheSoldierShown);

// Of the run's frames in play on foot, how many, and how many showed nothing of him, by why. Its first reading starts
// the watch.
std::string SoldierGone() {
    gGone.watching = true;
    return fmt::format("frames {} gone {} inside {} out {} faded {}", gGone.frames, gGone.gone, gGone.inside, gGone.out,
                       gGone.faded);
}
ZY_SCRIPT_KEY("soldiergone", SoldierGone);

// The last spells of those, as TIME:WHY@GAP:FILL/OUTLINE:SHOWN:DRAWN:X,Y,Z as each began.
std::string SoldierGoneLog() { return SpellsOrNone(gGone.spells); }
ZY_SCRIPT_KEY("soldiergonelog", SoldierGoneLog);

}  // namespace
}  // namespace zy
