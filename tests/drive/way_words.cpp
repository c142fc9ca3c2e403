// Whether the straight way from the soldier to a point is open to a body of his size: what a player who walks at a
// marker without looking at his feet runs into.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/text.h"
#include "drive/battle_steps.h"
#include "drive/ray_meets.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/host/screen.h"
#include "engine/math/scalar.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/frame/radar_point.h"
#include "game/player/local_player.h"
#include "game/player/third_person_standard_camera_script.h"

namespace zy {
namespace {

constexpr float BODY_RADIUS = 0.5f;        // the soldier's capsule
constexpr float LOW_CENTRE = 0.4f + 0.5f;  // the lowest ball clears what he steps onto
constexpr float HIGH_CENTRE = 1.5f;        // the ball at his head
constexpr float SIDE_STEP = 0.5f;          // metres between the ways round that are tried
constexpr float WIDEST_WAY_ROUND = 12;

std::optional<Vector3> gToward;

Ref<LocalPlayer> Soldier() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    return world ? world->GetLocalPlayer() : nullptr;
}

struct Block {
    std::string name;
    float along = 0;
    Vector3 point;
};

std::string Named(const Collider& collider) {
    const Object& owner = collider.Owner();
    const Ref<Object> parent = owner.Parent();
    return parent && !parent->Name().empty() ? parent->Name() + "/" + owner.Name() : owner.Name();
}

// The first wall that a body walking from one point to the other meets, at his step's height or at his head's.
std::optional<Block> FirstWall(Vector3 from, Vector3 to) {
    std::optional<Block> first;
    for (const float height : {LOW_CENTRE, HIGH_CENTRE}) {
        const Vector3 start = from + Vector3{0, height, 0};
        const Vector3 way = to - from;
        const float length = way.Length();
        if (length <= 0) return first;
        const auto hit = Physics::SphereCast(Ray{start, way / length}, BODY_RADIUS, length, PhysicsLayer::WALKER_WALLS);
        if (hit && (!first || hit->distance < first->along)) first = Block{Named(*hit->collider), hit->distance, hit->point};
    }
    return first;
}

// toward X Y Z: the point that `blocked` looks along the way to, from wherever the soldier then stands.
void Toward(const ScriptLine& line) {
    gToward = Vector3{line.Number(0), line.Number(1), line.Number(2)};
}
ZY_SCRIPT_WORD("toward", Toward);

// "clear", or what the straight way from the soldier to the point of `toward` runs into, how many metres along it,
// where it is met, and how far to the left and to the right a way of the same line runs clear ("none" past twelve metres).
std::string Blocked() {
    const Ref<LocalPlayer> soldier = Soldier();
    if (!gToward || !soldier) return "none";
    const Vector3 from = soldier->GetPosition();
    const Vector3 to = *gToward;
    const auto block = FirstWall(from, to);
    if (!block) return "clear";
    const Vector3 flat = (to - from).Flat();
    if (flat.Length() <= 0) return block->name + " overhead";
    const Vector3 right = Vector3{flat.z, 0, -flat.x} / flat.Length();
    auto round = [&](float side) -> std::string {
        for (float offset = SIDE_STEP; offset <= WIDEST_WAY_ROUND; offset += SIDE_STEP) {
            const Vector3 shift = right * (side * offset);
            if (!FirstWall(from + shift, to + shift)) return FloatText(offset, 1);
        }
        return "none";
    };
    return fmt::format("{} at {} of {} ({} {}) left {} right {}", block->name, FloatText(block->along, 1),
                       FloatText(flat.Length(), 1), FloatText(block->point.x, 1), FloatText(block->point.z, 1),
                       round(-1), round(1));
}
ZY_SCRIPT_KEY("blocked", Blocked);

std::string gChased;

// Where the radar's arrow over the point of that key stands: 2 m over the thing marked.
std::optional<Vector3> Marked(const std::string& key) {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    if (!world) return std::nullopt;
    for (const Ref<RadarPoint>& point : world->GetRadarPointList()) {
        if (point && point->Key == key && point->Transform) return point->Transform->Position() + Vector3{0, 2, 0};
    }
    return std::nullopt;
}

// chase KEY: from now on, before every step, the reticle is kept on the arrow that the radar puts up over the point
// of that key, as a player who walks at the goal's marker does; fails when nothing of that key is shown. `chase off`
// lets go.
void Chase(const ScriptLine& line) {
    gChased = line.Word(0) == "off" ? "" : line.Word(0);
    if (!gChased.empty() && !Marked(gChased)) throw ScriptFailure("nothing of that key is on the radar");
}
ZY_SCRIPT_WORD("chase", Chase);

void KeepChasing() {
    if (gChased.empty() || !Soldier()) return;
    if (const auto point = Marked(gChased)) TurnReticleTo(*point);
}
ZY_SCRIPT_STEP_HOOK(KeepChasing);

void AddShownWays(const Object& object, std::vector<std::string>& names, const Camera* inView = nullptr) {
    if (!object.ActiveInHierarchy()) return;
    if (object.Name().starts_with("Way")) {
        const Vector3 at = inView ? inView->WorldToViewportPoint(object.Position()) : Vector3{};
        if (!inView || (at.z > 0 && at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1)) names.push_back(object.Name());
    }
    for (int i = 0; i < object.ChildCount(); ++i) AddShownWays(object.Child(i), names, inView);
}

// The lit ways now shown in the scene (objects named "Way ..."), by name, or "none".
std::string Ways() {
    std::vector<std::string> names;
    for (const Ref<Object>& root : Scene::Roots()) AddShownWays(*root, names);
    return names.empty() ? "none" : Join(names, ", ");
}
ZY_SCRIPT_KEY("ways", Ways);

// Of those, the ones whose own place lies in the picture right now, or "none".
std::string WaysInView() {
    const Ref<Camera> camera = Camera::Main();
    std::vector<std::string> names;
    for (const Ref<Object>& root : Scene::Roots()) {
        if (camera) AddShownWays(*root, names, &*camera);
    }
    return names.empty() ? "none" : Join(names, ", ");
}
ZY_SCRIPT_KEY("waysinview", WaysInView);

// The drawn faces of the lit ways now shown, in the level's frame, each with its paint's fades and the name of the way
// it belongs to, and the pieces they make: runs of faces that share corners, as a post, a chevron or a rail's glow.
struct WayFace {
    Vector3 a, b, c;
    float nearFade = 0;
    float beforeFocus = 0;
    bool asShown = false;  // its near fade goes by the size the picture shows it at
    bool oneSided = false;  // its paint draws only the side that it is turned to the lens with
    std::string way;
    int piece = 0;
};

struct WayPiece {
    Bounds bounds;
    std::string way;
};

const Object* ShownWayOf(const Object& object) {
    for (const Object* up = &object; up; up = up->Parent().Get()) {
        if (up->Name().starts_with("Way")) return object.ActiveInHierarchy() ? up : nullptr;
    }
    return nullptr;
}

float PaintFloat(const Material& paint, const char* property) {
    return paint.HasProperty(property) ? paint.GetFloat(property) : 0.0f;
}

// What a renderer's faces are counted as, or none for one left out.
using Naming = std::optional<std::string> (*)(const MeshRenderer&);

std::optional<std::string> ShownWayName(const MeshRenderer& renderer) {
    const Object* way = ShownWayOf(renderer.Owner());
    return way ? std::optional{way->Name()} : std::nullopt;
}

// A corner to the centimetre, as a key.
struct CornerHash {
    size_t operator()(const std::array<long, 3>& corner) const {
        size_t hash = 0;
        for (const long axis : corner) hash = hash * 1000003 ^ std::hash<long>{}(axis);
        return hash;
    }
};

// The faces that WHICH names (the shown lit ways unless told otherwise); with FADING_ONLY, only those of the paints that
// fade as the scenery does.
void WayFaces(std::vector<WayFace>& faces, std::vector<WayPiece>& pieces, Naming which = ShownWayName,
              bool fadingOnly = false) {
    for (const Ref<MeshRenderer>& renderer : Scene::FindComponents<MeshRenderer>()) {
        if (!renderer->Enabled() || !renderer->mesh) continue;
        const std::optional<std::string> way = which(*renderer);
        if (!way) continue;
        const Matrix4 toWorld = renderer->Owner().LocalToWorld();
        const Mesh& mesh = *renderer->mesh;
        const auto& materials = renderer->GetMaterials();
        if (materials.empty()) continue;
        // Corners to the centimetre, so that faces of one shape that keep their own corners still join.
        std::unordered_map<std::array<long, 3>, int, CornerHash> cornerPiece;
        std::vector<int> parent;
        auto root = [&](int i) {
            while (parent[i] != i) i = parent[i] = parent[parent[i]];
            return i;
        };
        const size_t first = faces.size();
        for (const Mesh::Part& part : mesh.Parts()) {
            const Material& paint = *materials[std::min<size_t>(part.material, materials.size() - 1)];
            if (fadingOnly && paint.ShaderName() != "LevelFading") continue;
            const float nearFade = PaintFloat(paint, "_NearFade"), beforeFocus = PaintFloat(paint, "_FadeBeforeFocus");
            const bool asShown = PaintFloat(paint, "_FadeAsShown") > 0.5f;
            const bool oneSided = paint.GetShader()->cull == CullMode::Back;
            for (int i = part.firstIndex; i + 2 < part.firstIndex + part.indexCount; i += 3) {
                WayFace face{toWorld.TransformPoint(mesh.vertices[mesh.indices[i]].position),
                             toWorld.TransformPoint(mesh.vertices[mesh.indices[i + 1]].position),
                             toWorld.TransformPoint(mesh.vertices[mesh.indices[i + 2]].position),
                             nearFade, beforeFocus, asShown, oneSided, *way};
                const int own = static_cast<int>(parent.size());
                parent.push_back(own);
                for (const Vector3& corner : {face.a, face.b, face.c}) {
                    const std::array<long, 3> key{std::lround(corner.x * 100), std::lround(corner.y * 100),
                                                  std::lround(corner.z * 100)};
                    const auto [found, fresh] = cornerPiece.try_emplace(key, own);
                    if (!fresh) parent[root(own)] = root(found->second);
                }
                faces.push_back(face);
            }
        }
        std::map<int, int> pieceOf;
        for (size_t i = first; i < faces.size(); ++i) {
            WayFace& face = faces[i];
            const int group = root(static_cast<int>(i - first));
            const auto [found, fresh] = pieceOf.try_emplace(group, static_cast<int>(pieces.size()));
            if (fresh) pieces.push_back({Bounds{face.a, face.a}, face.way});
            face.piece = found->second;
            for (const Vector3& corner : {face.a, face.b, face.c}) pieces[face.piece].bounds.Include(corner);
        }
    }
}

// The faces that WHICH names and their pieces, gathered once for all the rays of a look, with the runs the rays look
// through.
struct WaysShown {
    std::vector<WayFace> faces;
    std::vector<WayPiece> pieces;
    FaceRuns<WayFace> runs;

    explicit WaysShown(Naming which = ShownWayName, bool fadingOnly = false) {
        WayFaces(faces, pieces, which, fadingOnly);
        runs = FaceRuns<WayFace>(faces);
    }
};

constexpr float WIDE_HALF_HEIGHT = 0.57735f;  // tan 30: half the height the wide view shows one metre ahead

// How strongly a face's paint draws it at that depth before the lens, with the soldier's middle at FOCUS: its fade by
// the lens and before him, worked out as the shader does; SHOWN_LARGER is how much larger than the wide view the
// picture shows things.
float DrawnStrength(const WayFace& face, float depth, float focus, float shownLarger) {
    float strength = 1;
    const float nearFade = face.nearFade * (face.asShown ? shownLarger : 1);
    if (nearFade > 0) strength = SmoothStep(0, 1, InverseLerp(0.35f * nearFade, nearFade, depth));
    if (face.beforeFocus > 0 && focus > 0) {
        strength = std::min(strength, SmoothStep(0, 1, InverseLerp(focus - face.beforeFocus,
                                                                   focus - 0.25f * face.beforeFocus, depth)));
    }
    return strength;
}

// The first face of a shown way on the line from the lens, short of REACH, drawn at half strength or more there. A face
// whose back is turned to the lens is not drawn where its paint draws one side only: through the faded front of a big
// prop, the line would meet its far side from within.
const WayFace* FirstWayFace(const WaysShown& ways, const Camera& camera, float focus, const Vector3& along,
                            float reach, float* at = nullptr) {
    const Object& eye = camera.Owner();
    const Vector3 lens = eye.Position();
    const float ahead = Dot(along, eye.Forward());
    const View view(camera);
    const float shownLarger = view.halfHeightAtOneMetre > 0 ? WIDE_HALF_HEIGHT / view.halfHeightAtOneMetre : 1;
    const WayFace* first = nullptr;
    float nearest = reach;
    ways.runs.Along(lens, along, reach, [&](int i) {
        const WayFace& face = ways.faces[i];
        const float meets = RayMeetsTriangle(lens, along, face.a, face.b, face.c);
        if (meets <= 0 || meets >= nearest) return;
        if (face.oneSided && Dot(Cross(face.b - face.a, face.c - face.a), along) > 0) return;
        const float depth = meets * ahead;
        if (depth < camera.nearClipPlane || DrawnStrength(face, depth, focus, shownLarger) < 0.5f) return;
        nearest = meets;
        first = &face;
    });
    if (at) *at = nearest;
    return first;
}

constexpr float SOLDIER_HEIGHT = 1.9f;  // his feet to the top of his helmet
constexpr float STANDS_IN_HIS_WAY = 1.2f;  // a piece that comes down lower than this over the floor stands in his way
constexpr float WAY_FILL_REACH = 2.0f;
constexpr float WAY_FILLED = 0.1f;

struct Tallest {
    float height = 0;
    std::string what;
};

// Of the shown ways' pieces that come down into a walker's way (under 1.2 m over the floor beneath them), the one whose
// top stands highest over that floor.
Tallest TallestWayPiece(const std::vector<WayPiece>& pieces) {
    Tallest tallest;
    for (const WayPiece& piece : pieces) {
        const Vector3 middle = piece.bounds.Center();
        const auto floor = Physics::Raycast(Ray{middle.WithY(piece.bounds.max.y + 0.5f), Vector3{0, -1, 0}}, 40,
                                            MaskOf(PhysicsLayer::FLOOR));
        const float ground = floor ? floor->point.y : piece.bounds.min.y;
        if (piece.bounds.min.y - ground >= STANDS_IN_HIS_WAY) continue;
        const float height = piece.bounds.max.y - ground;
        if (height <= tallest.height) continue;
        tallest = {height, fmt::format("{}@{},{}", piece.way, FloatText(middle.x, 1), FloatText(middle.z, 1))};
    }
    return tallest;
}

// The height over the floor of the top of the tallest piece of a shown lit way that stands in a walker's way (a post,
// a column), in metres; 0 while none is shown.
std::string WayTall() { return FloatText(TallestWayPiece(WaysShown().pieces).height, 2); }
ZY_SCRIPT_KEY("waytall", WayTall);

// The same, then which way it belongs to and where it stands, as HEIGHT WAY@X,Z (or none).
std::string WayTallAt() {
    const Tallest tallest = TallestWayPiece(WaysShown().pieces);
    return tallest.what.empty() ? "none" : FloatText(tallest.height, 2) + " " + tallest.what;
}
ZY_SCRIPT_KEY("waytallat", WayTallAt);

struct WayView {
    float fill = 0;         // the share of the picture the ways fill from within 2 m of the lens
    std::string veils;      // the enemy in the picture whose middle a way's glow stands in front of, nearest first
    std::string veilWay;    // the way that glow belongs to
    float veilGap = 0;      // how far from the lens that glow stands
};

WayView LookAtTheWays(const WaysShown& ways, const Camera& camera, const LocalPlayer& soldier) {
    WayView view;
    if (ways.faces.empty()) return view;
    const Object& eye = camera.Owner();
    const Vector3 lens = eye.Position();
    const float focus = Dot(soldier.GetPosition() + Vector3::UP - lens, eye.Forward());
    constexpr int COLUMNS = 16, ROWS = 9;
    int filled = 0;
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const Vector3 point{(column + 0.5f) / COLUMNS * Screen::Width(), (row + 0.5f) / ROWS * Screen::Height(), 0};
            const Vector3 along = camera.ScreenPointToRay(point).direction.Normalized();
            filled += FirstWayFace(ways, camera, focus, along, WAY_FILL_REACH) != nullptr;
        }
    }
    view.fill = static_cast<float>(filled) / (COLUMNS * ROWS);
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    float nearestEnemy = INFINITE;
    for (const Ref<Enemy>& enemy : world ? world->GetEnemies() : std::vector<Ref<Enemy>>{}) {
        if (!enemy->InPlayingState() || !enemy->GetObject()) continue;
        const Vector3 middle = enemy->GetObject()->Position() + Vector3::UP;
        const Vector3 shown = camera.WorldToViewportPoint(middle);
        if (shown.z <= 0 || shown.x < 0 || shown.x > 1 || shown.y < 0 || shown.y > 1) continue;
        const float gap = Distance(lens, middle);
        if (gap >= nearestEnemy) continue;
        // Its middle and four points half a metre out from it across the view: most of them behind a glow, and the
        // glow stands over the enemy, not a thin line across it.
        const Vector3 right = eye.Right() * 0.5f, up = eye.Up() * 0.5f;
        float at = 0;
        const WayFace* face = nullptr;
        int behind = 0;
        for (const Vector3& point : {middle, middle + right, middle - right, middle + up, middle - up}) {
            const float reach = Distance(lens, point);
            float met = 0;
            const WayFace* over = FirstWayFace(ways, camera, focus, (point - lens) / reach, reach - 0.5f, &met);
            if (!over) continue;
            ++behind;
            if (!face || met < at) face = over, at = met;
        }
        if (behind < 3) continue;
        nearestEnemy = gap;
        view.veils = fmt::format("{}@{} {}", enemy->GetObject()->Name(), FloatText(gap, 1), face->way);
        view.veilWay = face->way;
        view.veilGap = at;
    }
    return view;
}

// The share of the picture, from 0 to 1, that the shown lit ways fill from within 2 m of the lens, drawn at half
// strength or more there (their fades by the lens worked out as their paints do).
std::string WayFill() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<LocalPlayer> soldier = Soldier();
    if (!camera || !soldier) return "0";
    return FloatText(LookAtTheWays(WaysShown(), *camera, *soldier).fill, 2);
}
ZY_SCRIPT_KEY("wayfill", WayFill);

// The share of the picture, from 0 to 1, that the shown lit ways cover drawn at half strength or more, however far off:
// a glowing mark over the way seen from under it, large over a narrow view.
std::string WayCover() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<LocalPlayer> soldier = Soldier();
    if (!camera || !soldier) return "0";
    const WaysShown ways;
    const Object& eye = camera->Owner();
    const float focus = Dot(soldier->GetPosition() + Vector3::UP - eye.Position(), eye.Forward());
    constexpr int COLUMNS = 32, ROWS = 18;
    constexpr float FAR = 200;
    int covered = 0;
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const Vector3 point{(column + 0.5f) / COLUMNS * Screen::Width(), (row + 0.5f) / ROWS * Screen::Height(), 0};
            const Vector3 along = camera->ScreenPointToRay(point).direction.Normalized();
            covered += FirstWayFace(ways, *camera, focus, along, FAR) != nullptr;
        }
    }
    return FloatText(static_cast<float>(covered) / (COLUMNS * ROWS), 3);
}
ZY_SCRIPT_KEY("waycover", WayCover);

constexpr float FLAT_PIECE = 0.3f;       // a piece no taller than this lies on the floor, as a chevron
constexpr float PIECES_SEEN_FROM = 80;  // farther off, a piece is too small to read

struct PiecesShown {
    int shown = 0, flat = 0, upright = 0;
    float farthestFlat = -1;  // metres across the floor from him, -1 for none
};

// The pieces of the shown lit ways that the picture shows now: their middles in it, within 80 m of the lens and clear of
// the scenery that stops shots.
PiecesShown LookAtThePieces() {
    PiecesShown seen;
    const Ref<Camera> camera = Camera::Main();
    const Ref<LocalPlayer> soldier = Soldier();
    if (!camera || !soldier) return seen;
    const Vector3 lens = camera->Owner().Position();
    for (const WayPiece& piece : WaysShown().pieces) {
        const Vector3 middle = piece.bounds.Center().WithY(piece.bounds.max.y + 0.05f);
        const Vector3 at = camera->WorldToViewportPoint(middle);
        if (at.z <= 0 || at.x < 0 || at.x > 1 || at.y < 0 || at.y > 1) continue;
        const float reach = Distance(lens, middle);
        if (reach > PIECES_SEEN_FROM) continue;
        if (reach > 0.2f &&
            Physics::Raycast(Ray{lens, (middle - lens) / reach}, reach - 0.1f, PhysicsLayer::SCENERY_MASK))
            continue;
        ++seen.shown;
        if (piece.bounds.max.y - piece.bounds.min.y <= FLAT_PIECE) {
            ++seen.flat;
            seen.farthestFlat =
                std::max(seen.farthestFlat, Distance(middle.WithY(0), soldier->GetPosition().WithY(0)));
        } else {
            ++seen.upright;
        }
    }
    return seen;
}

// Those pieces as `N floor F upright U farfloor M`: how many, how many lie flat on the floor and how many stand up (an
// arrow on a wall, a post), and the metres across the floor from him to the farthest of those on the floor (`-` for
// none): how far a trail on the floor seems to lead from where he stands.
std::string WayPieces() {
    const PiecesShown seen = LookAtThePieces();
    return fmt::format("{} floor {} upright {} farfloor {}", seen.shown, seen.flat, seen.upright,
                       seen.farthestFlat < 0 ? "-" : FloatText(seen.farthestFlat, 1));
}
ZY_SCRIPT_KEY("waypieces", WayPieces);

// The metres to the farthest of them on the floor (-1 for none), and how many of them stand up.
std::string WayFloorFar() { return FloatText(LookAtThePieces().farthestFlat, 1); }
ZY_SCRIPT_KEY("wayfloorfar", WayFloorFar);
std::string WayUpright() { return std::to_string(LookAtThePieces().upright); }
ZY_SCRIPT_KEY("wayupright", WayUpright);

std::optional<std::string> Shown(const MeshRenderer& renderer) {
    return renderer.Owner().ActiveInHierarchy() ? std::optional{renderer.Owner().Name()} : std::nullopt;
}

// The share of the picture, from 0 to 1, that the scenery painted to fade before the lens (posts, crates, lamps) covers
// drawn at half strength or more, within 12 m of the lens: a post a few steps ahead of him, large over a narrow view.
// Then what covers it and where, as NAME@X,Y,Z to the metre, at the place met most.
std::string FadingCover() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<LocalPlayer> soldier = Soldier();
    if (!camera || !soldier) return "0";
    const WaysShown ways(Shown, true);
    const Object& eye = camera->Owner();
    const float focus = Dot(soldier->GetPosition() + Vector3::UP - eye.Position(), eye.Forward());
    constexpr int COLUMNS = 32, ROWS = 18;
    constexpr float REACH = 12;
    int covered = 0;
    std::map<std::string, int> by;
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const Vector3 point{(column + 0.5f) / COLUMNS * Screen::Width(), (row + 0.5f) / ROWS * Screen::Height(), 0};
            const Vector3 along = camera->ScreenPointToRay(point).direction.Normalized();
            float at = 0;
            const WayFace* face = FirstWayFace(ways, *camera, focus, along, REACH, &at);
            if (!face) continue;
            ++covered;
            const Vector3 p = eye.Position() + along * at;
            ++by[fmt::format("{}@{:.0f},{:.0f},{:.0f}", face->way, p.x, p.y, p.z)];
        }
    }
    std::string most;
    int mostCount = 0;
    for (const auto& [name, count] : by) {
        if (count > mostCount) most = name, mostCount = count;
    }
    return FloatText(static_cast<float>(covered) / (COLUMNS * ROWS), 3) + (most.empty() ? "" : " " + most);
}
ZY_SCRIPT_KEY("fadingcover", FadingCover);

// The nearest enemy in the picture that a shown lit way's glow, drawn at half strength or more, stands in front of (over
// three or more of its middle and the four points half a metre out from it across the view), as NAME@METRES WAY and
// how far from the lens the glow is met, or none.
std::string WayVeil() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<LocalPlayer> soldier = Soldier();
    if (!camera || !soldier) return "none";
    const WayView view = LookAtTheWays(WaysShown(), *camera, *soldier);
    return view.veils.empty() ? "none" : view.veils + " at " + FloatText(view.veilGap, 1);
}
ZY_SCRIPT_KEY("wayveil", WayVeil);

struct WayTally {
    int frames = 0;   // in play with a lit way shown
    int veiled = 0;   // of them, with an enemy in the picture behind a way's glow
    int filled = 0;   // with the ways filling a tenth of the picture or more from beside the lens
    float most = 0;
    float tallest = 0;
    std::map<std::string, int> veiledBy;  // the way whose glow stood before an enemy, frames
};
WayTally gWays;

void WatchTheWays() {
    const Ref<LocalPlayer> soldier = Soldier();
    const Ref<Camera> camera = Camera::Main();
    if (!OnFootBeforeTheBattleLens(soldier) || Ways() == "none")
        return;
    ++gWays.frames;
    const WaysShown ways;
    const WayView view = LookAtTheWays(ways, *camera, *soldier);
    gWays.veiled += !view.veils.empty();
    if (!view.veils.empty()) ++gWays.veiledBy[view.veilWay];
    gWays.filled += view.fill >= WAY_FILLED;
    gWays.most = std::max(gWays.most, view.fill);
    gWays.tallest = std::max(gWays.tallest, TallestWayPiece(ways.pieces).height);
}
ZY_SCRIPT_STEP_HOOK(WatchTheWays);

// Of the run's frames in play while a lit way is shown: `frames N veiled V filled F most M tallest T`: those with an
// enemy in the picture behind a way's glow, those in which the ways fill a tenth of the picture or more from within
// 2 m of the lens, the most they filled, and the tallest piece standing in a walker's way that was shown; then the
// veiled frames by the way whose glow it was, as WAY:FRAMES.
std::string WaysSeen() {
    std::string all = fmt::format("frames {} veiled {} filled {} most {} tallest {}", gWays.frames, gWays.veiled,
                                  gWays.filled, FloatText(gWays.most, 2), FloatText(gWays.tallest, 2));
    for (const auto& [way, frames] : gWays.veiledBy) all += fmt::format(" {}:{}", way, frames);
    return all;
}
ZY_SCRIPT_KEY("waysseen", WaysSeen);

}  // namespace
}  // namespace zy
