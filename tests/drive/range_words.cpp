// Words for a firing range in a battle: dummies that note what hits them, walls, and what the weapon in hand did.
#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <vector>

#include <fmt/core.h>

#include "base/enum_names.h"
#include "base/text.h"
#include "drive/battle_steps.h"
#include "drive/dummy.h"
#include "drive/places_most_first.h"
#include "drive/ray_meets.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/hud/state_aim.h"
#include "game/player/local_player.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/weapons/bullet_script.h"
#include "game/weapons/weapon.h"

namespace zy {
namespace {

constexpr int FIRST_DUMMY_ID = 8000;  // clear of the level's enemies and of spawned ones

Ref<GameWorld> World() { return GameApp::GetInstance().GetGameWorld(); }

Ref<LocalPlayer> Soldier() { return World() ? World()->GetLocalPlayer() : nullptr; }

// The attacks of the weapon in hand since the range was last cleared.
std::vector<float> gAttacks;
Ref<Weapon> gWatched;

void WatchAttacks() {
    const Ref<LocalPlayer> soldier = IsBattleRunning() ? Soldier() : nullptr;
    const Ref<Weapon> held = soldier ? soldier->GetWeapon() : nullptr;
    if (held != gWatched) {
        gWatched = held;
        gAttacks.clear();
        if (held) gAttacks.push_back(held->GetLastAttackTime());
        return;
    }
    if (held && held->GetLastAttackTime() > gAttacks.back()) gAttacks.push_back(held->GetLastAttackTime());
}
ZY_SCRIPT_STEP_HOOK(WatchAttacks);

std::vector<Dummy*> Dummies() {
    std::vector<Dummy*> dummies;
    if (!World()) return dummies;
    for (const auto& enemy : World()->GetEnemies()) {
        if (auto* dummy = dynamic_cast<Dummy*>(enemy.Get())) dummies.push_back(dummy);
    }
    return dummies;
}

std::vector<const Dummy::Hit*> Hits() {
    std::vector<const Dummy::Hit*> hits;
    for (const Dummy* dummy : Dummies()) {
        for (const Dummy::Hit& hit : dummy->hits) hits.push_back(&hit);
    }
    std::ranges::sort(hits, {}, &Dummy::Hit::time);
    return hits;
}

Vector3 Point(const ScriptLine& line, int first) {
    return {line.Number(first), line.Number(first + 1), line.Number(first + 2)};
}

// range: forgets the hits and attacks so far.
void Range(const ScriptLine&) {
    if (!Soldier()) throw ScriptFailure("no battle is being played");
    for (Dummy* dummy : Dummies()) dummy->hits.clear();
    gWatched = nullptr;
    WatchAttacks();
}
ZY_SCRIPT_WORD("range", Range);

// dummy X Y Z [W H D] [boss]: a box on the ground at that point of the level.
void PlaceDummy(const ScriptLine& line) {
    static int nextId = FIRST_DUMMY_ID;
    if (!Soldier()) throw ScriptFailure("no battle is being played");
    const bool sized = line.Count() >= 6;
    const Vector3 size = sized ? Point(line, 3) : Vector3{1.2f, 2, 1.2f};
    Dummy& dummy = Dummy::Place(nextId++, Point(line, 0), size, true);
    dummy.isBoss = line.Word(line.Count() - 1) == "boss";
}
ZY_SCRIPT_WORD("dummy", PlaceDummy);

// wall X Y Z W H D [solid]: a wall against shots, centred there; a solid one stops the soldier and the camera instead.
void Wall(const ScriptLine& line) {
    if (!Soldier()) throw ScriptFailure("no battle is being played");
    if (line.Count() > 6 && line.Word(6) == "solid") {
        PlaceSolidWall(Point(line, 0), Point(line, 3));
    } else {
        PlaceShotWall(Point(line, 0), Point(line, 3));
    }
}
ZY_SCRIPT_WORD("wall", Wall);

// sight X Y Z [SECONDS]: keeps the reticle on that point for that long.
void Sight(const ScriptLine& line) {
    const Vector3 point = Point(line, 0);
    for (const float end = Time::RealNow() + line.Number(3, 0.3f); Time::RealNow() < end; Script::Step()) {
        if (Soldier()) TurnReticleTo(point);
    }
}
ZY_SCRIPT_WORD("sight", Sight);

std::string Blows() { return std::to_string(Hits().size()); }
ZY_SCRIPT_KEY("blows", Blows);

std::string Struck() {
    return std::to_string(std::ranges::count_if(Dummies(), [](const Dummy* d) { return !d->hits.empty(); }));
}
ZY_SCRIPT_KEY("struck", Struck);

std::string Dealt() {
    int total = 0;
    for (const Dummy* dummy : Dummies()) total += dummy->Damage();
    return std::to_string(total);
}
ZY_SCRIPT_KEY("dealt", Dealt);

std::string Blow() {
    const auto hits = Hits();
    return std::to_string(hits.empty() ? 0 : hits.back()->record.damage);
}
ZY_SCRIPT_KEY("blow", Blow);

std::string Factor() {
    const auto hits = Hits();
    return std::to_string(hits.empty() ? 0 : hits.back()->record.damageFactor);
}
ZY_SCRIPT_KEY("factor", Factor);

std::string Least() {
    int least = INT_MAX;
    for (const Dummy::Hit* hit : Hits()) least = std::min(least, hit->record.damage);
    return std::to_string(least == INT_MAX ? 0 : least);
}
ZY_SCRIPT_KEY("least", Least);

std::string Most() {
    int most = 0;
    for (const Dummy::Hit* hit : Hits()) most = std::max(most, hit->record.damage);
    return std::to_string(most);
}
ZY_SCRIPT_KEY("most", Most);

// The attacks after the first one noted.
std::string Attacks() { return std::to_string(gAttacks.empty() ? 0 : gAttacks.size() - 1); }
ZY_SCRIPT_KEY("attacks", Attacks);

// The seconds between two attacks, on average.
std::string Pace() {
    if (gAttacks.size() < 3) return "0";
    return FloatText((gAttacks.back() - gAttacks[1]) / static_cast<float>(gAttacks.size() - 2), 3);
}
ZY_SCRIPT_KEY("pace", Pace);

// Hits for each attack: pellets count once, a sword cuts twice, a bow looses two arrows.
std::string PerAttack() {
    const size_t attacks = gAttacks.empty() ? 0 : gAttacks.size() - 1;
    return attacks == 0 ? "0" : FloatText(static_cast<double>(Hits().size()) / static_cast<double>(attacks), 2);
}
ZY_SCRIPT_KEY("perattack", PerAttack);

// The clip family of the weapon in hand, which tells a bow from a blade.
std::string Form() {
    const Ref<Weapon> held = Soldier() ? Soldier()->GetWeapon() : nullptr;
    return held ? held->GetAnimationSuffix() : "";
}
ZY_SCRIPT_KEY("form", Form);

// The main camera's field of view, which a scope narrows.
std::string Fov() {
    const Ref<Camera> camera = Camera::Main();
    return FloatText(camera ? camera->fieldOfView : 0, 1);
}
ZY_SCRIPT_KEY("fov", Fov);

// Where the lens stands, and how far it is from the soldier's middle, a metre above his feet.
std::string Lens() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return "";
    const Vector3 at = camera->Owner().Position();
    return FloatText(at.x, 2) + " " + FloatText(at.y, 2) + " " + FloatText(at.z, 2);
}
ZY_SCRIPT_KEY("lens", Lens);

// The point 20 m out along the middle of the view: what the crosshair lies on at that distance.
std::string Sightline() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return "";
    const Vector3 at = camera->Owner().Position() + camera->Owner().Forward() * 20;
    return FloatText(at.x, 2) + " " + FloatText(at.y, 2) + " " + FloatText(at.z, 2);
}
ZY_SCRIPT_KEY("sightline", Sightline);

std::string LensGap() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !Soldier()) return "0";
    return FloatText(Distance(camera->Owner().Position(), Soldier()->GetPosition() + Vector3::UP), 2);
}
ZY_SCRIPT_KEY("lensgap", LensGap);

// The drawn scenery, triangle by triangle (a prop's collider may be smaller than its look): where a ray from `from`
// along `along` first meets it within `reach`, whether it met a face from behind, and what it met.
struct DrawnHit {
    float distance = INFINITE;
    bool fromBehind = false;
    std::string what;
    Vector3 normal;
    const Material* material = nullptr;
};

// Calls FACE(owner, paint, a, b, c) for each triangle of the drawn scenery, in world space.
template <class Face>
void EachSceneryFace(Face&& face) {
    for (const Ref<MeshRenderer>& renderer : Scene::FindComponents<MeshRenderer>()) {
        if (!renderer->Enabled() || !renderer->mesh || dynamic_cast<SkinnedMeshRenderer*>(renderer.Get())) continue;
        const Object& owner = renderer->Owner();
        if (owner.Layer() != PhysicsLayer::DEFAULT) continue;
        const Mesh& mesh = *renderer->mesh;
        const Matrix4 toWorld = owner.LocalToWorld();
        const auto& materials = renderer->GetMaterials();
        for (const Mesh::Part& part : mesh.Parts()) {
            const Material* paint = materials[std::min<size_t>(part.material, materials.size() - 1)].get();
            if (!paint->GetShader()->scenery) continue;
            for (int i = part.firstIndex; i + 2 < part.firstIndex + part.indexCount; i += 3) {
                face(owner, paint, toWorld.TransformPoint(mesh.vertices[mesh.indices[i]].position),
                     toWorld.TransformPoint(mesh.vertices[mesh.indices[i + 1]].position),
                     toWorld.TransformPoint(mesh.vertices[mesh.indices[i + 2]].position));
            }
        }
    }
}

std::string SceneryName(const Object& owner, const Material& paint) {
    return owner.Name() + (paint.ShaderName().find("Fad") != std::string::npos ? "/fading" : "");
}

DrawnHit FirstDrawn(const Vector3& from, const Vector3& along, float reach) {
    DrawnHit best;
    best.distance = reach;
    EachSceneryFace([&](const Object& owner, const Material* paint, const Vector3& a, const Vector3& b,
                        const Vector3& c) {
        const Vector3 ab = b - a, ac = c - a;
        const float at = RayMeetsTriangle(from, along, a, b, c);
        if (at <= 0 || at >= best.distance) return;
        best.distance = at;
        best.fromBehind = Dot(Cross(ab, ac), along) > 0;
        best.normal = Cross(ab, ac).Normalized();
        best.material = paint;
        best.what = SceneryName(owner, *paint);
    });
    return best;
}

// How shut in a point is by drawn scenery: of 26 rays out from it, how many first meet a face from behind within 4 m
// (26 inside a closed rock), and what they met.
std::string ShutIn(const Vector3& lens) {
    int behind = 0;
    std::string what;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            for (int z = -1; z <= 1; ++z) {
                if (x == 0 && y == 0 && z == 0) continue;
                const DrawnHit hit = FirstDrawn(lens, Vector3{float(x), float(y), float(z)}.Normalized(), 4);
                if (!hit.fromBehind) continue;
                ++behind;
                what = hit.what;
            }
        }
    }
    return std::to_string(behind) + (what.empty() ? "" : " " + what);
}

std::string Shut() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? ShutIn(camera->Owner().Position()) : "0";
}
ZY_SCRIPT_KEY("shut", Shut);

// A grid of points over the camera's near plane, as offsets from the lens.
std::vector<Vector3> NearPlaneGrid(const Camera& camera) {
    constexpr int SIDE = 7;
    const Object& eye = camera.Owner();
    const float halfHeight = std::tan(camera.fieldOfView * DEG_TO_RAD / 2) * camera.nearClipPlane;
    const float halfWidth = halfHeight * camera.Aspect();
    std::vector<Vector3> grid;
    for (int row = 0; row < SIDE; ++row) {
        for (int column = 0; column < SIDE; ++column) {
            const float across = (column / float(SIDE - 1) * 2 - 1) * halfWidth;
            const float up = (row / float(SIDE - 1) * 2 - 1) * halfHeight;
            grid.push_back(eye.Forward() * camera.nearClipPlane + eye.Right() * across + eye.Up() * up);
        }
    }
    return grid;
}

// How much of the near plane lies beyond drawn scenery, seen from the lens: of a grid of points over it, the share
// whose ray from the lens meets a face first (there the picture shows the inside of a wall, or through it), and what
// it met.
std::string NearCut() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return "0";
    const std::vector<Vector3> grid = NearPlaneGrid(*camera);
    int cut = 0;
    std::string what;
    for (const Vector3& point : grid) {
        const DrawnHit hit = FirstDrawn(camera->Owner().Position(), point.Normalized(), point.Length());
        if (hit.what.empty()) continue;
        ++cut;
        what = hit.what;
    }
    return FloatText(static_cast<float>(cut) / Count(grid), 2) + (what.empty() ? "" : " " + what);
}
ZY_SCRIPT_KEY("nearcut", NearCut);

// The same for what the lens keeps out of, the walls that stop it and the ground: the share of the near plane beyond
// them, all of it while the lens stands inside one.
std::string NearSolid() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return "0";
    const Vector3 lens = camera->Owner().Position();
    const LayerMask solid = MaskOf(PhysicsLayer::WALL_AGAINST_PALYER, PhysicsLayer::LENS_WALL, PhysicsLayer::FLOOR);
    if (!Physics::OverlapSphere(lens, 0.001f, solid).empty()) return "1";
    const std::vector<Vector3> grid = NearPlaneGrid(*camera);
    const auto cut = std::ranges::count_if(
        grid, [&](const Vector3& point) { return Physics::Linecast(lens, lens + point, solid).has_value(); });
    return FloatText(static_cast<float>(cut) / Count(grid), 2);
}
ZY_SCRIPT_KEY("nearsolid", NearSolid);

// Whether the soldier stands in the open, not placed inside drawn scenery: "yes" or "no".
std::string Free() {
    if (!Soldier()) return "no";
    return std::stoi(ShutIn(Soldier()->GetPosition() + Vector3::UP)) < 3 ? "yes" : "no";
}
ZY_SCRIPT_KEY("free", Free);

// How far the lens stands from the soldier's body, taken as a line up his middle from his feet to the top of his
// helmet: under his radius, the lens is inside him.
std::string BodyGap() {
    constexpr float HEIGHT = 1.9f;
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !Soldier()) return "0";
    const Vector3 lens = camera->Owner().Position();
    const Vector3 feet = Soldier()->GetPosition();
    const Vector3 onLine = feet.WithY(std::clamp(lens.y, feet.y, feet.y + HEIGHT));
    return FloatText(Distance(lens, onLine), 2);
}
ZY_SCRIPT_KEY("bodygap", BodyGap);

// How high up the soldier's legs the lens sees the top of the nearest shown ring's edge, where that edge runs beyond
// him on the line from the ring's middle through him: the height at his depth, in metres over his feet, of the sight
// line to it. Past the edge, or without a ring, "none".
// The line of the shown zone ring whose middle is nearest his feet across the floor.
Ref<MeshRenderer> NearestRing(Vector3 feet) {
    Ref<MeshRenderer> nearest;
    for (const Ref<MeshRenderer>& ring : Scene::FindComponents<MeshRenderer>()) {
        if (ring->Owner().Name() != "Ring" || !ring->Owner().ActiveInHierarchy() || !ring->Enabled()) continue;
        if (!nearest || Distance(ring->Owner().Position().Flat(), feet.Flat()) <
                            Distance(nearest->Owner().Position().Flat(), feet.Flat())) {
            nearest = ring;
        }
    }
    return nearest;
}

std::string RingRise() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !Soldier()) return "none";
    const Vector3 feet = Soldier()->GetPosition();
    const Ref<MeshRenderer> nearest = NearestRing(feet);
    if (!nearest || !nearest->mesh) return "none";
    // In its own frame: it turns about its middle, and its box in the level's frame would grow as it turns.
    const Bounds drawn = nearest->mesh->GetBounds();
    const Vector3 middle = nearest->Owner().Position();
    const Vector3 outwards = (feet - middle).Flat().Normalized();
    const Vector3 lip = (middle + outwards * drawn.Extents().x).WithY(middle.y + drawn.max.y);
    const Vector3 lens = camera->Owner().Position();
    const Vector3 across = (lip - lens).Flat();
    const float atHim = Dot((feet - lens).Flat(), across) / Dot(across, across);
    if (atHim >= 1) return "none";
    return FloatText(lens.y + (lip.y - lens.y) * atHim - feet.y, 2);
}
ZY_SCRIPT_KEY("ringrise", RingRise);

// How much brighter the picture's measure is with the nearest shown ring's look than without it: the look's parts, all
// that its parent holds, are left out of a second picture.
template <class Measure>
float RiseByRingLook(const Ref<MeshRenderer>& nearest, Measure measure) {
    const float lit = measure(Display::Capture());
    std::vector<Ref<MeshRenderer>> hidden;
    for (const Ref<MeshRenderer>& part : nearest->Owner().Parent()->GetComponentsInChildren<MeshRenderer>()) {
        if (!part->Enabled()) continue;
        part->SetEnabled(false);
        hidden.push_back(part);
    }
    const float plain = measure(Display::Capture());
    for (const Ref<MeshRenderer>& part : hidden) part->SetEnabled(true);
    return std::max(0.0f, lit - plain);
}

float PixelBrightness(const Image& picture, int x, int y) {
    const uint8_t* pixel = picture.At(x, y);
    return (pixel[0] + pixel[1] + pixel[2]) / (3 * 255.0f);
}

// How much the nearest shown ring's look brightens the floor that the picture shows beside his boots, a little to his
// left and right as the lens sees him: the mean rise in the pixels' brightness there (0 to 1) between the picture
// drawn with the ring's look and without it. Standing in the ring he should see its light round his boots, and
// short of it plain floor.
std::string FeetLit() {
    constexpr float BESIDE = 0.6f;  // metres to either side of his middle, clear of his boots
    constexpr int PATCH = 2;        // pixels to each side of the point
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !Soldier()) return "none";
    const Vector3 feet = Soldier()->GetPosition();
    const Ref<MeshRenderer> nearest = NearestRing(feet);
    if (!nearest || !nearest->Owner().Parent()) return "none";
    const Vector3 side = camera->Owner().Right().Flat().Normalized() * BESIDE;
    const auto brightness = [&](const Image& picture) {
        float sum = 0;
        int count = 0;
        for (const Vector3 point : {feet - side, feet + side}) {
            const Vector3 seen = camera->WorldToViewportPoint(point + Vector3::UP * 0.02f);
            if (seen.z <= 0) continue;
            const int x = static_cast<int>(seen.x * picture.width), y = static_cast<int>((1 - seen.y) * picture.height);
            for (int dy = -PATCH; dy <= PATCH; ++dy) {
                for (int dx = -PATCH; dx <= PATCH; ++dx) {
                    sum += PixelBrightness(picture, std::clamp(x + dx, 0, picture.width - 1),
                                           std::clamp(y + dy, 0, picture.height - 1));
                    ++count;
                }
            }
        }
        return count ? sum / count : 0.0f;
    };
    return FloatText(RiseByRingLook(nearest, brightness), 2);
}
ZY_SCRIPT_KEY("feetlit", FeetLit);

// How much the nearest shown ring's look brightens the whole picture: the mean rise in its pixels' brightness (0 to
// 1), as for feetlit. A ring that lights up while it holds him, and dims as he steps out, shows it here.
std::string RingGlow() {
    if (!Camera::Main() || !Soldier()) return "none";
    const Ref<MeshRenderer> nearest = NearestRing(Soldier()->GetPosition());
    if (!nearest || !nearest->Owner().Parent()) return "none";
    const auto brightness = [](const Image& picture) {
        double sum = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) sum += PixelBrightness(picture, x, y);
        }
        return static_cast<float>(sum / (static_cast<double>(picture.width) * picture.height));
    };
    return FloatText(RiseByRingLook(nearest, brightness), 3);
}
ZY_SCRIPT_KEY("ringglow", RingGlow);

// How much of the picture the line of the nearest shown ring stands out on: the share of its pixels that its line, and
// the stretch of it that lights up as he nears it from within, change by more than 24/255 in a channel against the
// picture drawn without them (the floor's light within aside). From the narrow view he fires with, a line at his
// side or back lies out of the picture, and a player who strafed as he fought stepped out unaware.
std::string RimShown() {
    constexpr int OFF_BY = 24;
    if (!Camera::Main() || !Soldier()) return "none";
    const Ref<MeshRenderer> nearest = NearestRing(Soldier()->GetPosition());
    if (!nearest || !nearest->Owner().Parent()) return "none";
    std::vector<Ref<MeshRenderer>> parts;
    for (const Ref<Object>& child : nearest->Owner().Parent()->Children()) {
        if (child->Name() != "Ring" && child->Name() != "Rim near") continue;
        for (const Ref<MeshRenderer>& part : child->GetComponentsInChildren<MeshRenderer>()) {
            if (part->Enabled()) parts.push_back(part);
        }
    }
    const Image lit = Display::Capture();
    for (const Ref<MeshRenderer>& part : parts) part->SetEnabled(false);
    const Image plain = Display::Capture();
    for (const Ref<MeshRenderer>& part : parts) part->SetEnabled(true);
    int changed = 0;
    for (int y = 0; y < lit.height; ++y) {
        for (int x = 0; x < lit.width; ++x) {
            const uint8_t* a = lit.At(x, y);
            const uint8_t* b = plain.At(x, y);
            if (std::abs(a[0] - b[0]) > OFF_BY || std::abs(a[1] - b[1]) > OFF_BY || std::abs(a[2] - b[2]) > OFF_BY)
                ++changed;
        }
    }
    return FloatText(static_cast<float>(changed) / (static_cast<float>(lit.width) * lit.height), 3);
}
ZY_SCRIPT_KEY("rimshown", RimShown);

// What of the drawn scenery lies on the line from the lens to the soldier's middle, short of his body: its name and how
// far from the lens, or none.
std::string Veiled() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !Soldier()) return "none";
    const Vector3 lens = camera->Owner().Position();
    const Vector3 middle = Soldier()->GetPosition() + Vector3::UP;
    const float gap = Distance(lens, middle);
    if (gap < 0.6f) return "none";
    const DrawnHit hit = FirstDrawn(lens, (middle - lens) / gap, gap - 0.5f);
    return hit.what.empty() ? "none" : hit.what + " " + FloatText(hit.distance, 2) + (hit.fromBehind ? " behind" : "");
}
ZY_SCRIPT_KEY("veiled", Veiled);

// overhang X Z RADIUS [LOWEST HIGHEST]: how far the drawn scenery round that point reaches out past the walls and
// floors that stop bodies and the lens, on rays from RADIUS out in towards the point at heights from 0.3 m to 3 m (key
// `overhang`: the most, in metres, and the height and heading where it is).
std::string gOverhang = "0";
void MeasureOverhang(const ScriptLine& line) {
    const Vector3 centre{line.Number(0), 0, line.Number(1)};
    const float radius = line.Number(2);
    float most = 0;
    std::string where = "";
    for (int heading = 0; heading < 360; heading += 5) {
        const float angle = heading * DEG_TO_RAD;
        const Vector3 out{std::sin(angle), 0, std::cos(angle)};
        for (float height = line.Number(3, 0.3f); height <= line.Number(4, 3.0f) + 0.01f; height += 0.3f) {
            const Vector3 from = centre + out * radius + Vector3::UP * height;
            const DrawnHit drawn = FirstDrawn(from, -out, radius);
            if (drawn.what.empty() || drawn.fromBehind) continue;
            const auto solid = Physics::Raycast(
                Ray{from, -out}, radius,
                MaskOf(PhysicsLayer::WALL_AGAINST_PALYER, PhysicsLayer::LENS_WALL, PhysicsLayer::FLOOR));
            const float beyond = (solid ? solid->distance : radius) - drawn.distance;
            if (beyond > most) {
                most = beyond;
                where = " at " + FloatText(height, 1) + " m, heading " + std::to_string(heading);
            }
        }
    }
    gOverhang = FloatText(most, 2) + where;
}
ZY_SCRIPT_WORD("overhang", MeasureOverhang);
std::string Overhang() { return gOverhang; }
ZY_SCRIPT_KEY("overhang", Overhang);

// How much of the picture, from 0 to 1, the scenery fills within a metre and a half of the lens, counted on a grid of
// rays through the picture: near 1, the player sees one slab of wall, crate or rock.
std::string Slab() {
    constexpr int COLUMNS = 16, ROWS = 12;
    constexpr float NEAR = 1.5f;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return "0";
    int near = 0;
    std::string what;
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const Vector3 point{(column + 0.5f) / COLUMNS * Screen::Width(), (row + 0.5f) / ROWS * Screen::Height(), 0};
            const Ray ray = camera->ScreenPointToRay(point);
            const auto hit =
                Physics::Raycast(ray, NEAR, PhysicsLayer::SCENERY_MASK | MaskOf(PhysicsLayer::WALL_AGAINST_PALYER));
            if (!hit) continue;
            ++near;
            if (what.empty()) what = hit->collider->Owner().Name();
        }
    }
    return FloatText(static_cast<float>(near) / (COLUMNS * ROWS), 2) + (what.empty() ? "" : " " + what);
}
ZY_SCRIPT_KEY("slab", Slab);

// How much of the picture, from 0 to 1, drawn scenery fills no farther from the lens than 3 m past his middle, counted
// on a grid of rays through the picture: the faces that are drawn, turned to the lens, and not floors. Near 1, the
// picture shows him against a wall at his back, or a wall between; in the open it shows what lies about him. Then what
// fills most of it.
std::string Backdrop() {
    constexpr int COLUMNS = 16, ROWS = 12;
    constexpr float PAST_HIM = 3;
    constexpr float FLOOR_UP = 0.7f;  // a face turned up more than this is ground he could stand on
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !Soldier()) return "0";
    const Vector3 lens = camera->Owner().Position();
    const float reach = Distance(lens, Soldier()->GetPosition() + Vector3::UP) + PAST_HIM;
    int filled = 0;
    std::map<std::string, int> byWhat;
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const Vector3 along =
                camera->ViewportPointToRay({(column + 0.5f) / COLUMNS, (row + 0.5f) / ROWS, 0}).direction.Normalized();
            const DrawnHit hit = FirstDrawn(lens, along, reach);
            if (hit.what.empty() || hit.fromBehind || std::abs(hit.normal.y) > FLOOR_UP) continue;
            ++filled;
            ++byWhat[hit.what];
        }
    }
    const auto most = std::max_element(byWhat.begin(), byWhat.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return FloatText(static_cast<float>(filled) / (COLUMNS * ROWS), 2) + (most == byWhat.end() ? "" : " " + most->first);
}
ZY_SCRIPT_KEY("backdrop", Backdrop);

// How strongly a paint that fades near the lens, or before him, draws a face at that depth from the lens, as its
// shader works it out; FOCUS is his middle's depth, SHOWN_LARGER how much larger than the wide view the picture draws
// what it shows (a paint that fades by the size it is shown at fades as far out as that).
float StrengthNearTheLens(const Material* paint, float depth, float focus, float shownLarger = 1) {
    if (!paint || !paint->HasProperty("_NearFade")) return 1;
    float strength = 1;
    const float asShown = paint->HasProperty("_FadeAsShown") ? paint->GetFloat("_FadeAsShown") : 0;
    const float nearFade = paint->GetFloat("_NearFade") * Lerp(1.0f, shownLarger, asShown);
    const float before = paint->GetFloat("_FadeBeforeFocus");
    if (nearFade > 0) strength = SmoothStep(0, 1, InverseLerp(0.35f * nearFade, nearFade, depth));
    if (before > 0)
        strength = std::min(strength, SmoothStep(0, 1, InverseLerp(focus - before, focus - 0.25f * before, depth)));
    return strength;
}

// A face of the drawn scenery, in the world.
struct SceneryFace {
    Vector3 a, b, c;
    const Material* paint;
    std::string what;
};

// The faces of the drawn scenery that come within REACH of the point.
std::vector<SceneryFace> SceneryWithin(const Vector3& point, float reach) {
    std::vector<SceneryFace> faces;
    EachSceneryFace([&](const Object& owner, const Material* paint, const Vector3& a, const Vector3& b,
                        const Vector3& c) {
        const Vector3 low = Min(Min(a, b), c), high = Max(Max(a, b), c);
        const Vector3 nearest = Max(low, Min(point, high));
        if (SqrDistance(nearest, point) > reach * reach) return;
        faces.push_back({a, b, c, paint, SceneryName(owner, *paint)});
    });
    return faces;
}

// How much of the picture, from 0 to 1, drawn scenery that stands nearer the lens than he does covers at half strength
// or more, counted on a grid of rays through the picture; floors, faces turned up, and faces seen from behind, which
// are not drawn, do not count. A ray goes on past what is drawn fainter, or from behind, to what shows through it: a
// solid growth behind a faded arch covers the picture as much as one in the open. Then what covers most of it, and the
// mean of the points where it is met.
struct PropCoverage {
    float share = 0;
    std::string what;
    Vector3 at;
};
// PAST_HIM is how far beyond his middle, along the view, the scenery counts (negative: that far short of it).
PropCoverage SceneryCoverNow(const Camera& camera, const LocalPlayer& soldier, float pastHim) {
    constexpr int COLUMNS = 16, ROWS = 9;
    constexpr float WIDE_HALF_HEIGHT = 0.57735f;  // tan 30 degrees, the wide view's, by which the shaders measure
    const Object& eye = camera.Owner();
    const Vector3 lens = eye.Position();
    const float focus = Dot(soldier.GetPosition() + Vector3::UP - lens, eye.Forward());
    if (focus + pastHim <= 0) return {};
    const float shownLarger = WIDE_HALF_HEIGHT / std::tan(camera.fieldOfView * DEG_TO_RAD / 2);
    const Vector3 corner = camera.ScreenPointToRay({0, 0, 0}).direction.Normalized();
    const std::vector<SceneryFace> faces = SceneryWithin(lens, (focus + pastHim) / Dot(corner, eye.Forward()));
    int covered = 0;
    std::map<std::string, std::pair<int, Vector3>> by;
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const Vector3 point{(column + 0.5f) / COLUMNS * Screen::Width(), (row + 0.5f) / ROWS * Screen::Height(), 0};
            const Vector3 along = camera.ScreenPointToRay(point).direction.Normalized();
            const float ahead = Dot(along, eye.Forward());
            const float reach = (focus + pastHim) / ahead;
            // The faces along the ray, nearest first, up to the first one drawn at half strength or more.
            std::vector<std::pair<float, const SceneryFace*>> met;
            for (const SceneryFace& face : faces) {
                const float at = RayMeetsTriangle(lens, along, face.a, face.b, face.c);
                if (at > 0 && at < reach) met.emplace_back(at, &face);
            }
            std::ranges::sort(met, {}, &std::pair<float, const SceneryFace*>::first);
            for (const auto& [at, face] : met) {
                const Vector3 normal = Cross(face->b - face->a, face->c - face->a);
                if (Dot(normal, along) > 0) continue;  // seen from behind: not drawn
                if (std::abs(normal.Normalized().y) > 0.7f) break;  // a floor: what lies past it is hidden
                if (StrengthNearTheLens(face->paint, at * ahead, focus, shownLarger) < 0.5f) continue;
                ++covered;
                auto& [count, sum] = by[face->what];
                ++count;
                sum = sum + lens + along * at;
                break;
            }
        }
    }
    PropCoverage cover{static_cast<float>(covered) / (COLUMNS * ROWS), "", {}};
    int most = 0;
    for (const auto& [name, counted] : by) {
        if (counted.first <= most) continue;
        most = counted.first;
        cover.what = name;
        cover.at = counted.second / static_cast<float>(counted.first);
    }
    return cover;
}

constexpr float PROP_MARGIN = 0.5f;  // short of his middle: what stands nearer the lens than he does
PropCoverage PropCoverNow(const Camera& camera, const LocalPlayer& soldier) {
    return SceneryCoverNow(camera, soldier, -PROP_MARGIN);
}

std::string PropCover() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !Soldier()) return "0";
    const PropCoverage cover = PropCoverNow(*camera, *Soldier());
    return FloatText(cover.share, 2) + (cover.what.empty() ? "" : " " + cover.what);
}
ZY_SCRIPT_KEY("propcover", PropCover);

// The same for the scenery no farther along the view than 3 m past his middle: in the gun's narrow sight, a pillar or
// a growth a few steps beyond him is drawn three times larger and covers the picture about him as a wall would.
constexpr float SCENERY_PAST_HIM = 3;
std::string SceneryCover() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !Soldier()) return "0";
    const PropCoverage cover = SceneryCoverNow(*camera, *Soldier(), SCENERY_PAST_HIM);
    return FloatText(cover.share, 2) + (cover.what.empty() ? "" : " " + cover.what) +
           (cover.what.empty() ? "" : fmt::format("@{:.0f},{:.0f},{:.0f}", cover.at.x, cover.at.y, cover.at.z));
}
ZY_SCRIPT_KEY("scenerycover", SceneryCover);

// Over the run's frames in play on foot, every tenth of them: how much of the picture the scenery nearer the lens than
// he is covers, as `propcover` counts it.
struct PropCoverTally {
    int frames = 0;
    int samples = 0;
    double sum = 0;
    int covered = 0;  // samples with a tenth of the picture or more covered
    int firing = 0;   // of those, in the firing view
    float most = 0;
    std::string mostAt;
    std::map<std::string, int> by;  // WHAT@X,Y,Z: samples covered

    // Counts one sample; whether it covered `least` of the picture or more, when it also counts where.
    bool Take(const PropCoverage& cover, float least) {
        ++samples;
        sum += cover.share;
        if (cover.share > most) {
            most = cover.share;
            mostAt = fmt::format("{:.1f}:{}", Time::Now(), cover.what);
        }
        if (cover.share < least) return false;
        ++covered;
        ++by[fmt::format("{}@{:.0f},{:.0f},{:.0f}", cover.what, cover.at.x, cover.at.y, cover.at.z)];
        return true;
    }
    double Mean() const { return samples ? sum / samples : 0.0; }
    std::string MostAt() const { return mostAt.empty() ? "none" : mostAt; }
    // ` WHAT@X,Y,Z:N` for the twelve places covered most often, most first.
    std::string Places() const { return PlacesMostFirst(by, 12); }
};
PropCoverTally gPropCover;
constexpr int PROP_COVER_EVERY = 10;
constexpr float PROP_COVERED = 0.1f;

void WatchPropsBeforeHim() {
    const Ref<LocalPlayer> soldier = Soldier();
    const Ref<Camera> camera = Camera::Main();
    if (!OnFootBeforeTheBattleLens(soldier))
        return;
    if (gPropCover.frames++ % PROP_COVER_EVERY != 0) return;
    if (gPropCover.Take(PropCoverNow(*camera, *soldier), PROP_COVERED))
        gPropCover.firing += camera->fieldOfView < ThirdPersonStandardCameraScript::CAMERA_AIM_FOV + 8;
}
ZY_SCRIPT_STEP_HOOK(WatchPropsBeforeHim);

// `samples N mean M covered C firing F most S@TIME:WHAT`, then the places of the covered samples, most first.
std::string PropCovered() {
    return fmt::format("samples {} mean {:.3f} covered {} firing {} most {:.2f}@{}", gPropCover.samples,
                       gPropCover.Mean(), gPropCover.covered, gPropCover.firing, gPropCover.most, gPropCover.MostAt()) +
           gPropCover.Places();
}
ZY_SCRIPT_KEY("propcovered", PropCovered);

// Over the run's frames in play on foot in the firing view, every tenth of them: how much of the picture the scenery
// within 3 m past him covers, as `scenerycover` counts it, and how often it covered half the picture or more.
PropCoverTally gSceneryCover;
constexpr float SCENERY_COVERED = 0.5f;

void WatchSceneryInTheSight() {
    const Ref<LocalPlayer> soldier = Soldier();
    const Ref<Camera> camera = Camera::Main();
    if (!OnFootBeforeTheBattleLens(soldier) ||
        camera->fieldOfView >= ThirdPersonStandardCameraScript::CAMERA_AIM_FOV + 8) {
        return;
    }
    if (gSceneryCover.frames++ % PROP_COVER_EVERY != 0) return;
    gSceneryCover.Take(SceneryCoverNow(*camera, *soldier, SCENERY_PAST_HIM), SCENERY_COVERED);
}
ZY_SCRIPT_STEP_HOOK(WatchSceneryInTheSight);

// `samples N mean M covered C most S@TIME:WHAT`, then the places of the covered samples, most first.
std::string SceneryCovered() {
    return fmt::format("samples {} mean {:.3f} covered {} most {:.2f}@{}", gSceneryCover.samples, gSceneryCover.Mean(),
                       gSceneryCover.covered, gSceneryCover.most, gSceneryCover.MostAt()) +
           gSceneryCover.Places();
}
ZY_SCRIPT_KEY("scenerycovered", SceneryCovered);

// Over the run's frames in play on foot in which the crosshair holds a unit, every tenth of them: how often the line
// from the lens to the point it holds first meets drawn scenery, at half strength or more and seen from before, short
// of that point (the picture shows what it holds behind a pillar, and the mark over the pillar), and how often a wall
// or a floor that stops shots.
struct LockTally {
    int frames = 0, samples = 0, hidden = 0, walled = 0;
    std::map<std::string, int> by;  // WHAT@X,Y,Z: samples hidden
} gLockTally;

void WatchTheLock() {
    constexpr float SHORT_OF_IT = 0.3f;
    const Ref<LocalPlayer> soldier = Soldier();
    const Ref<Camera> camera = Camera::Main();
    if (!OnFootBeforeTheBattleLens(soldier) || !StateAim::mInstance || !StateAim::mInstance->HasAimAssisted()) return;
    if (gLockTally.frames++ % PROP_COVER_EVERY != 0) return;
    ++gLockTally.samples;
    const Object& eye = camera->Owner();
    const Vector3 lens = eye.Position();
    const Vector3 point = StateAim::mInstance->AssistedAimPoint();
    const float gap = Distance(lens, point);
    if (gap <= SHORT_OF_IT) return;
    const Vector3 along = (point - lens) / gap;
    if (Physics::Linecast(lens, point, PhysicsLayer::SCENERY_MASK)) ++gLockTally.walled;
    const float focus = Dot(soldier->GetPosition() + Vector3::UP - lens, eye.Forward());
    const DrawnHit hit = FirstDrawn(lens, along, gap - SHORT_OF_IT);
    if (hit.what.empty() || hit.fromBehind) return;
    if (StrengthNearTheLens(hit.material, hit.distance * Dot(along, eye.Forward()), focus) < 0.5f) return;
    ++gLockTally.hidden;
    const Vector3 at = lens + along * hit.distance;
    ++gLockTally.by[fmt::format("{}@{:.0f},{:.0f},{:.0f}", hit.what, at.x, at.y, at.z)];
}
ZY_SCRIPT_STEP_HOOK(WatchTheLock);

// `samples N hidden H walled W`, then the places where drawn scenery hid what it held, most first.
std::string LockHidden() {
    return fmt::format("samples {} hidden {} walled {}", gLockTally.samples, gLockTally.hidden, gLockTally.walled) +
           PlacesMostFirst(gLockTally.by, 12);
}
ZY_SCRIPT_KEY("lockhidden", LockHidden);
std::string LockHiddenCount() { return std::to_string(gLockTally.hidden); }
ZY_SCRIPT_KEY("lockhiddencount", LockHiddenCount);

// Over the run's frames in play on foot with the crosshair's assist on: of the enemies within 4 m of his feet across
// the floor whose middle the picture shows, the frames in which one was not held, by why: the held one came first (it
// stood at his side, or as near, lay nearer the line down the middle of the picture), or was in its moment of hold,
// or the search's first failed test.
struct LockPassTally {
    int frames = 0;  // enemy-frames: one for each such enemy
    std::map<std::string, int> by;
} gLockPass;

void WatchTheLockPass() {
    constexpr float BESIDE_HIM = 4;
    const Ref<LocalPlayer> soldier = Soldier();
    const Ref<StateAim> aim = StateAim::mInstance;
    if (!OnFootBeforeTheBattleLens(soldier) || !aim || !soldier->GetWeapon()) return;
    const Camera& camera = *Camera::Main();
    const Ref<GameUnit> held = aim->GetAssistedTarget();
    const float heldRank = held ? aim->Test(held, INFINITE).rank : INFINITE;
    for (const Ref<Enemy>& enemy : World()->GetEnemies()) {
        if (!enemy || !enemy->InPlayingState() || enemy->IsBoss()) continue;
        if ((enemy->GetPosition() - soldier->GetPosition()).Flat().Length() > BESIDE_HIM) continue;
        const Vector3 middle = camera.WorldToViewportPoint(enemy->GetColliderCenterPosition());
        if (middle.z <= 0 || middle.x < 0 || middle.x > 1 || middle.y < 0 || middle.y > 1) continue;
        ++gLockPass.frames;
        if (aim->GetAssistedTarget() == Ref<GameUnit>(enemy)) {
            ++gLockPass.by["held"];
            continue;
        }
        const StateAim::Tested tested = aim->Test(enemy, INFINITE);
        static const char* const NAMES[] = {"taken", "range", "box", "farther", "picture", "beforeshot", "hidden"};
        std::string why = NAMES[static_cast<int>(tested.verdict)];
        if (tested.verdict == StateAim::Verdict::TAKEN)
            why = aim->HasAimAssisted() && heldRank <= tested.rank ? "nearer" : aim->HasAimAssisted() ? "hold" : "off";
        ++gLockPass.by[why];
    }
}
ZY_SCRIPT_STEP_HOOK(WatchTheLockPass);

// `frames N` and then `WHY:FRAMES` for each reason, most first: `held`, `nearer` (the one held came first in the
// search), `hold` (it was held for its moment), `off` (the assist was off), or the test that failed.
std::string LockPassed() { return fmt::format("frames {}", gLockPass.frames) + PlacesMostFirst(gLockPass.by, 12); }
ZY_SCRIPT_KEY("lockpassed", LockPassed);

// Over the run, the attacks of the gun in hand made while the crosshair held a unit (at the end of the frame before, as
// the shot found it): how many, how many of them took hit points from it in their frame, and the same of those made in
// the firing view; then the last twelve that took none, as `SECONDS:KIND@METRES:X,Y` (where the held point lay in the
// picture as the frame began).
struct LockRoundsTally {
    int held = 0, struck = 0, firingHeld = 0, firingStruck = 0;
    std::vector<std::string> misses;
    Ref<GameUnit> target;
    int targetHp = 0;
    float lastAttack = -1;
    Vector3 at;
    bool firing = false;
    std::string meets;  // what a shot from the lens at the held point meets first
} gLockRounds;

// What a shot of his, from the lens at the point, meets first: `hit` for the unit, else its parent's and its name and
// layer, with the metres along the shot from its start and the metres from the lens to that start.
std::string ShotAtMeets(const Vector3& point, const GameUnit& unit, const LocalPlayer& soldier) {
    const Vector3 lens = Camera::Main()->Owner().Position();
    const Ray shot = Weapon::ShotFromCamera(lens, (point - lens).Normalized(), soldier);
    const float start = Distance(lens, shot.origin);
    const auto name = [&](const Object& met) {
        if (met.IsInside(*unit.GetObject())) return std::string("hit");
        return fmt::format("{}/{}:{}", met.Parent() ? met.Parent()->Name() : std::string(), met.Name(), met.Layer());
    };
    if (const auto holders = BulletRay::BodiesHolding(shot.origin); !holders.empty())
        return name(holders.front()->Owner()) + fmt::format("@in/{:.1f}", start);
    const auto hit = Physics::Raycast(shot, Physics::LONGEST_RAY, PhysicsLayer::SHOT_MASK);
    return hit ? name(hit->collider->Owner()) + fmt::format("@{:.1f}/{:.1f}", hit->distance, start)
               : fmt::format("nothing/{:.1f}", start);
}

void WatchTheLockRounds() {
    const Ref<LocalPlayer> soldier = Soldier();
    const Ref<StateAim> aim = StateAim::mInstance;
    const Ref<Weapon> held = soldier ? soldier->GetWeapon() : nullptr;
    LockRoundsTally& t = gLockRounds;
    if (!OnFootBeforeTheBattleLens(soldier) || !aim || !held) {
        t.target = nullptr;
        return;
    }
    if (held->GetLastAttackTime() > t.lastAttack && t.lastAttack >= 0 && t.target) {
        const bool struck = !t.target->InPlayingState() || t.target->Hp() < t.targetHp;
        ++t.held;
        t.struck += struck;
        t.firingHeld += t.firing;
        t.firingStruck += t.firing && struck;
        if (!struck) {
            const auto enemy = t.target.As<Enemy>();
            t.misses.push_back(fmt::format("{:.1f}:{}@{:.1f}:{:.2f},{:.2f}:{}", Time::Now(),
                                           enemy ? std::string(EnumName(enemy->EnemyType)) : std::string("unit"),
                                           Distance(soldier->GetPosition(), t.target->GetPosition()), t.at.x, t.at.y,
                                           t.meets));
            if (t.misses.size() > 12) t.misses.erase(t.misses.begin());
        }
    }
    t.lastAttack = held->GetLastAttackTime();
    t.target = aim->GetAssistedTarget();
    t.targetHp = t.target ? t.target->Hp() : 0;
    t.at = aim->AssistedAimPositionInViewport();
    t.meets = t.target ? ShotAtMeets(aim->AssistedAimPoint(), *t.target, *soldier) : "";
    t.firing = Camera::Main()->fieldOfView < ThirdPersonStandardCameraScript::CAMERA_AIM_FOV + 8;
}
ZY_SCRIPT_STEP_HOOK(WatchTheLockRounds);

std::string LockRounds() {
    const LockRoundsTally& t = gLockRounds;
    std::string misses;
    for (const std::string& miss : t.misses) misses += " " + miss;
    return fmt::format("held {} struck {} firing {}/{}", t.held, t.struck, t.firingHeld, t.firingStruck) +
           (misses.empty() ? " none" : misses);
}
ZY_SCRIPT_KEY("lockrounds", LockRounds);

// How the soldier and what he holds are drawn: the pieces in a solid shader, and those faded below full strength.
// Effects about him, which are see-through by nature, count as neither.
std::string SeeThrough() {
    if (!Soldier() || !Soldier()->GetObject()) return "";
    int solid = 0;
    int faded = 0;
    for (const Ref<Renderer>& piece : Soldier()->GetObject()->GetComponentsInChildren<Renderer>()) {
        if (!piece->Enabled()) continue;
        for (const auto& material : piece->GetMaterials()) {
            if (material->GetShader()->blend == BlendMode::Opaque) {
                ++solid;
            } else if (material->HasProperty("_Alpha") && material->GetFloat("_Alpha") < 1) {
                ++faded;
            }
        }
    }
    return "solid " + std::to_string(solid) + " faded " + std::to_string(faded);
}
ZY_SCRIPT_KEY("seethrough", SeeThrough);

// Where the muzzle of the gun in hand stands along the middle of the view, as `LENS MIDDLE`: its depth from the lens
// and from the soldier's middle, a metre above his feet, in metres (negative while it lies nearer the lens than his
// middle).
std::string Muzzle() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<Weapon> held = Soldier() ? Soldier()->GetWeapon() : nullptr;
    if (!camera || !held || !held->GunFire) return "none";
    const Object& lens = camera->Owner();
    const float depth = Dot(held->GunFire->Position() - lens.Position(), lens.Forward());
    const float middle = Dot(Soldier()->GetPosition() + Vector3::UP - lens.Position(), lens.Forward());
    return FloatText(depth, 2) + " " + FloatText(depth - middle, 2);
}
ZY_SCRIPT_KEY("muzzle", Muzzle);

}  // namespace
}  // namespace zy
