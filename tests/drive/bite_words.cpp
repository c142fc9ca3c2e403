// Where what bites the soldier stands when it bites, seen from him and from the lens, and whether the picture
// shows it.
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "base/enum_names.h"
#include "drive/battle_steps.h"
#include "drive/lens_nearness.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/math/shapes.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_body.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/global.h"
#include "game/frame/physics_layer.h"
#include "game/hud/state_aim.h"
#include "game/missions/mission.h"
#include "game/missions/mission_manager.h"
#include "game/player/input_controller.h"
#include "game/player/local_player.h"
#include "game/player/third_person_standard_camera_script.h"

namespace zy {
namespace {

constexpr float BITING_GAP = 3;       // metres between the bodies' surfaces, within which an enemy counts as the biter
constexpr float AT_HIS_HEELS = 2.5f;  // metres between the bodies' surfaces
constexpr size_t KEPT = 12;           // bites listed by `bitelog`

// A body drawn at less than this strength at its middle reads as a faint shape, not as what it is.
constexpr float READABLE = 0.5f;
constexpr float FIRING_VIEW_FOV = 40;  // degrees high: narrower is the firing view
constexpr size_t WHERE_KEPT = 40;      // bites listed by `bitewherelog`

enum class Seen { WHOLE, PART, NOT };

struct Bite {
    EnemyType kind;
    float fromHim;   // degrees from his facing, negative on his left
    float fromLens;  // degrees from the view's heading, as the lens sees its middle
    float gap;       // metres between the bodies
    Seen seen;
    bool held;  // the crosshair held it
};

struct Tally {
    int bites = 0;  // each frame in which his hit points fell
    int whole = 0;  // its middle in the picture
    int part = 0;   // only some of its body
    int unseen = 0;
    int held = 0;
    int unknown = 0;  // no enemy body near him: a shot, a burst, the ground
    int lostUnknown = 0;
    int lost = 0;        // hit points, of all of them
    int lostUnseen = 0;  // to enemies that the picture did not show at all
    int behind = 0;      // its middle in the picture, but behind his own body as the lens sees it
    int lostBehind = 0;
    float drawnBehind = 0;  // his body's drawn strength summed over those bites, 1 for each while he was solid
    int under = 0;          // some of its body in the picture behind his own, its middle or not
    int lostUnder = 0;
    float drawnUnder = 0;  // his body's drawn strength summed over those bites
    int underFiring = 0;   // of them, in the firing view
    int atHeels = 0;       // by one within `AT_HIS_HEELS` of his body, drawn faded as it stood in the lens's way
    int lostAtHeels = 0;
    float drawnAtHeels = 0;  // its drawn strength summed over those bites
    // Bites while the crosshair held another enemy, and of them those whose biter's middle lay in the crosshair's box,
    // where the one nearer the line down the middle of the picture was taken, and those whose held one stood farther
    // from him than the biter.
    int heldElse = 0;
    int lostHeldElse = 0;
    int heldElseInBox = 0;
    int lostHeldElseInBox = 0;
    int heldElseFarther = 0;
    int heldNone = 0;       // bites while the crosshair held nothing
    int heldNoneInBox = 0;  // and the biter's middle lay in its box
    int lostHeldNoneInBox = 0;
    std::map<std::string, int> heldNoneInBoxKinds;
    std::deque<Bite> recent;
};

Tally gTally;

// Where the biter's middle stood as the picture shows it when it bit.
enum class Where { PLAIN, THROUGH_HIM, FADED, BELOW, ABOVE, SIDES, BEHIND_THE_LENS, COUNT };
constexpr std::array WHERE_NAMES = {"plain", "throughhim", "faded", "below", "above", "sides", "lens"};
struct Placed {
    int bites = 0;
    int lost = 0;
    int firing = 0;  // of them, in the firing view
    int lostFiring = 0;
    int part = 0;     // of those out of the picture, how many showed some of their body
    float drawn = 0;  // the biter's strength at its middle, summed
    float shown = 0;  // of those out of the picture that showed some of their body, the strength of what it showed
    int faint = 0;    // and how many of them showed it at less than a readable strength
};
std::array<Placed, static_cast<size_t>(Where::COUNT)> gWhere;
std::optional<Where> gLastWhere;
std::string gLastWhereText = "none";
std::deque<std::string> gWhereLog;
std::optional<int> gLastHp;

// Of one kind of biter, or of the biters of one origin.
struct Share {
    int bites = 0;
    int unseen = 0;
    int lost = 0;
    int lostUnseen = 0;
    int part = 0;  // bites while the picture showed only some of its body
    int lostPart = 0;
};
std::map<std::string, Share> gByKind;
std::map<std::string, Share> gByOrigin;
std::map<std::string, Share> gBySide;  // by origin and by where it stood from him as it bit

// Of one kind of biter, the bites on his left and on his right, by his facing and by the view's heading.
struct Hands {
    std::array<int, 2> bites{};  // left, right of his facing
    std::array<int, 2> lost{};
    std::array<int, 2> lensBites{};  // left, right of the view's heading, as the lens sees its middle
    std::array<int, 2> lensLost{};
};
std::map<std::string, Hands> gByHand;
// Of each kind, the frames in which one stood within biting reach of him, by the hand it stood on.
std::map<std::string, Hands> gCloseByHand;
constexpr float CLOSE = 3;  // metres across the floor from his feet to its middle

float Bearing(Vector3 ahead, Vector3 toward) {
    const Vector3 a = ahead.Flat();
    const Vector3 b = toward.Flat();
    return std::atan2(a.x * b.z - a.z * b.x, Dot(a, b)) * -RAD_TO_DEG;
}

Seen HowSeen(const Camera& camera, const Enemy& enemy) {
    if (InPicture(camera, enemy.GetColliderCenterPosition())) return Seen::WHOLE;
    for (const Ref<Collider>& collider : enemy.GetObject()->GetComponentsInChildren<Collider>()) {
        if (collider->IsTrigger() || collider->Owner().Layer() != PhysicsLayer::ENEMY) continue;
        const Bounds box = collider->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 point = box.Corner(corner);
            if (InPicture(camera, point)) return Seen::PART;
        }
    }
    return Seen::NOT;
}

// Whether the line from the lens to that point runs through his body, so that he hides it.
bool BehindHim(const LocalPlayer& soldier, Vector3 lens, Vector3 point) {
    const Ref<CharacterController> own = soldier.GetCharacterController();
    if (!own) return false;
    const auto capsule = std::get<geometry::Capsule>(*WorldShape(*own).AsConvex());
    return SegmentDistance(lens, point, capsule.a, capsule.b) < capsule.radius;
}

// How strongly his body is drawn, from 1 (solid) down, as the lens sees him: the fill, not his outline.
float DrawnStrength(const LocalPlayer& soldier) {
    const Ref<Object> body = soldier.GetBodyObj();
    const Ref<Renderer> renderer = body ? body->GetComponentInChildren<Renderer>(Search::IncludeInactive) : nullptr;
    if (!renderer || !renderer->GetMaterial()) return 1;
    if (!renderer->Enabled()) return 0;
    const Material& paint = *renderer->GetMaterial();
    if (paint.GetShader()->blend == BlendMode::Opaque || !paint.HasProperty("_Alpha")) return 1;
    return paint.GetFloat("_Alpha");
}

// How strongly an enemy's body is drawn for the camera's sake, over its fade after death: below 1 only while it stands
// in the lens's way.
float DrawnStrength(const Enemy& enemy) {
    const Ref<Renderer> body =
        enemy.GetObject() ? enemy.GetObject()->GetComponentInChildren<SkinnedMeshRenderer>() : nullptr;
    if (!body || !body->GetMaterial()) return 1;
    const Material& paint = *body->GetMaterial();
    if (paint.GetShader()->blend == BlendMode::Opaque || !paint.HasProperty("_AlphaAfterDead")) return 1;
    return paint.GetFloat("_AlphaAfterDead");
}

// How strongly the enemy's body is drawn at that point, from 1 down: its fade in the lens's way and the lens's
// nearness, as the shader works them out there (the outline's edge term aside).
float DrawnAt(const Camera& camera, const Enemy& enemy, Vector3 point) {
    const Ref<Renderer> body =
        enemy.GetObject() ? enemy.GetObject()->GetComponentInChildren<SkinnedMeshRenderer>() : nullptr;
    if (!body || !body->GetMaterial()) return 1;
    const Material& paint = *body->GetMaterial();
    if (paint.GetShader()->blend == BlendMode::Opaque || !paint.HasProperty("_AlphaAfterDead")) return 1;
    const auto property = [&](const char* name, float otherwise) {
        return paint.HasProperty(name) ? paint.GetFloat(name) : otherwise;
    };
    const View view(camera);
    const float nearness = LensNearness(paint, view, view.Depth(point));
    return paint.GetFloat("_AlphaAfterDead") * std::max(property("_NearFloor", 0), nearness);
}

// Its middle, then the middles and corners of its bodies' boxes, each given to `each` until it says it has seen enough.
template <class Each>
bool AnyBodyPoint(const Enemy& enemy, Each each) {
    if (each(enemy.GetColliderCenterPosition())) return true;
    for (const Ref<Collider>& collider : enemy.GetObject()->GetComponentsInChildren<Collider>()) {
        if (collider->IsTrigger() || collider->Owner().Layer() != PhysicsLayer::ENEMY) continue;
        const Bounds box = collider->WorldBounds();
        if (each(box.Center())) return true;
        for (int corner = 0; corner < 8; ++corner) {
            if (each(box.Corner(corner))) return true;
        }
    }
    return false;
}

// How strongly, on the mean, what the picture shows of its body is drawn: of its middle, and the corners and middles of
// its bodies' boxes, those in the picture (0 when none of them is).
float ShownStrength(const Camera& camera, const Enemy& enemy) {
    float sum = 0;
    int shown = 0;
    AnyBodyPoint(enemy, [&](Vector3 point) {
        if (!InPicture(camera, point)) return false;
        sum += DrawnAt(camera, enemy, point);
        ++shown;
        return false;
    });
    return shown ? sum / shown : 0;
}

// Whether the picture shows some of its body, of the same points, only through his own.
bool PartBehindHim(const Camera& camera, const LocalPlayer& soldier, const Enemy& enemy) {
    const Vector3 lens = camera.Owner().Position();
    return AnyBodyPoint(enemy,
                        [&](Vector3 point) { return InPicture(camera, point) && BehindHim(soldier, lens, point); });
}

Where WhereItStood(const Camera& camera, const LocalPlayer& soldier, const Enemy& enemy, float drawn) {
    const Vector3 middle = enemy.GetColliderCenterPosition();
    const Vector3 at = camera.WorldToViewportPoint(middle);
    if (at.z <= 0) return Where::BEHIND_THE_LENS;
    if (at.x < 0 || at.x > 1) return Where::SIDES;
    if (at.y < 0) return Where::BELOW;
    if (at.y > 1) return Where::ABOVE;
    if (drawn < READABLE) return Where::FADED;
    if (BehindHim(soldier, camera.Owner().Position(), middle)) return Where::THROUGH_HIM;
    return Where::PLAIN;
}

// The enemy whose body is nearest his, within biting reach.
std::optional<std::pair<Ref<Enemy>, float>> NearestBiter(const GameWorld& world, const LocalPlayer& soldier) {
    const Ref<CharacterController> own = soldier.GetCharacterController();
    if (!own || !own->IsRunning()) return std::nullopt;
    const auto capsule = std::get<geometry::Capsule>(*WorldShape(*own).AsConvex());
    std::optional<std::pair<Ref<Enemy>, float>> nearest;
    for (const Ref<Enemy>& enemy : world.GetEnemies()) {
        if (!enemy->InPlayingState() || !enemy->GetObject()) continue;
        for (const Ref<Collider>& collider : enemy->GetObject()->GetComponentsInChildren<Collider>()) {
            if (collider->IsTrigger() || collider->Owner().Layer() != PhysicsLayer::ENEMY) continue;
            const WorldShape shape(*collider);
            if (!shape.AsConvex()) continue;
            const float gap = geometry::GapBetween(capsule, *shape.AsConvex()).distance;
            if (gap <= BITING_GAP && (!nearest || gap < nearest->second)) nearest = std::pair{enemy, gap};
        }
    }
    return nearest;
}

// Each enemy that has stood in this run, as it first stood, and what it bit.
struct Arrival {
    int battle;   // of the run, from 1: a pre-boss level goes on into its boss's
    int trigger;  // of the main mission's triggers, the last that had gone off as it first stood; -1 before any
    EnemyType kind;
    int id;          // the enemy id: the spawner's count for the level's own rounds, an offset one for the others
    float since;     // game seconds from the first frame of its battle
    float bearing;   // degrees from his facing, negative on his left
    float fromWay;   // degrees from his way: where he walks, or where he faces while he stands
    float distance;  // metres from him
    Vector3 at;      // where it stood
    Vector3 him;     // and where he stood then
    int bites = 0;
    int part = 0;  // bites while the picture showed only some of its body
    int unseen = 0;
    int lost = 0;
    int lostPart = 0;
    int lostUnseen = 0;
};
std::vector<Arrival> gArrivals;
std::map<const Enemy*, size_t> gStanding;  // a body may be used again, but not from one frame to the next
Ref<GameWorld> gBattle;                    // empty once that battle's world is gone
int gBattles = 0;
float gBattleStart = 0;

Arrival* WatchArrivals(const Ref<GameWorld>& world, const LocalPlayer& soldier, const Enemy* biter) {
    if (gBattle != world) {
        gBattle = world;
        ++gBattles;
        gBattleStart = Time::Now();
        gStanding.clear();
    }
    const Ref<Mission> main = MissionManager::GetInstance().GetCurrentStageMission(0);
    const int trigger = main ? main->ActionCounter() - 1 : -1;
    std::map<const Enemy*, size_t> standing;
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (const auto known = gStanding.find(&*enemy); known != gStanding.end()) {
            standing.insert(*known);
            continue;
        }
        const Vector3 offset = (enemy->GetPosition() - soldier.GetPosition()).Flat();
        const InputInfo& input = soldier.inputController->inputInfo;
        const Vector3 facing = soldier.GetObject()->Forward();
        standing[&*enemy] = gArrivals.size();
        gArrivals.push_back({gBattles, trigger, enemy->EnemyType, enemy->EnemyID, Time::Now() - gBattleStart,
                             Bearing(facing, offset), Bearing(input.IsMoving() ? input.moveDirection : facing, offset),
                             offset.Length(), enemy->GetPosition(), soldier.GetPosition()});
    }
    gStanding = std::move(standing);
    const auto found = gStanding.find(biter);
    return found == gStanding.end() ? nullptr : &gArrivals[found->second];
}

// Which list brought an enemy in: the level's own rounds (by the place of the enemy in them), a mission's wave (by
// the trigger that sent it), a route, a boss.
std::string Source(const GameWorld& world, const Enemy& enemy, const Arrival* who) {
    const int id = enemy.EnemyID;
    if (id >= Global::ENEMY_SPAWN_ID_OFFSET[4]) return "boss";
    if (id >= Global::ENEMY_SPAWN_ID_OFFSET[2]) return who ? fmt::format("wave{}", who->trigger) : "wave";
    if (id >= Global::ENEMY_SPAWN_ID_OFFSET[1]) return "route";
    return fmt::format("list{}", world.TotalEnemyCount > 0 ? id % world.TotalEnemyCount : id);
}

const char* Side(float fromHim) {
    const float off = std::abs(fromHim);
    return off <= 60 ? "ahead" : off <= 120 ? "side" : "behind";
}

// Each frame in play, each living enemy within biting reach of him: on which of his hands it stands.
void WatchCloseHands(const GameWorld& world, const LocalPlayer& soldier) {
    const Ref<Camera> camera = Camera::Main();
    if (!soldier.InPlayingState() || !camera) return;
    const Object& eye = camera->Owner();
    for (const Ref<Enemy>& enemy : world.GetEnemies()) {
        const Vector3 to = enemy->GetPosition() - soldier.GetPosition();
        if (enemy->Hp() <= 0 || !enemy->InPlayingState() || to.Flat().Length() >= CLOSE) continue;
        const size_t side = Bearing(soldier.GetObject()->Forward(), to) < 0 ? 0 : 1;
        const size_t lensSide = Bearing(eye.Forward(), enemy->GetColliderCenterPosition() - eye.Position()) < 0 ? 0 : 1;
        for (Hands* hands : {&gCloseByHand[std::string(EnumName(enemy->EnemyType))], &gCloseByHand["ALL"]}) {
            ++hands->bites[side];
            ++hands->lensBites[lensSide];
        }
    }
}

// Each bite of the run, seen from the two views his camera takes whichever it had on: the firing view's narrow field
// from two metres behind his shoulder, and the wide one's from four, both along the view's heading and pitch.
struct Spot {
    float since;  // game seconds into its battle
    EnemyType kind;
    float fromHim;   // degrees from his facing
    float distance;  // metres across the floor from his feet to its feet
    float gap;       // metres between the bodies
    bool firingMiddle, firingPart, wideMiddle, widePart;
    int lost;
    std::string clip;  // what it was doing
};
std::vector<Spot> gSpots;

// Without his camera's script (a level's camera shot), the camera as it stands.
Camera::Lens ViewOf(const Camera& camera, const LocalPlayer& soldier, float fieldOfView, float distance) {
    Camera::Lens lens = camera.LensNow();
    const Ref<ThirdPersonStandardCameraScript> script = ThirdPersonStandardCameraScript::OnMainCamera();
    if (!script) return lens;
    const Vector3 shoulder = soldier.GetObject()->TransformPoint(script->pivotPositionNormal);
    lens.position = shoulder - camera.Owner().Forward() * distance;
    lens.halfHeight = std::tan(fieldOfView * DEG_TO_RAD / 2);
    return lens;
}

bool InView(const Camera::Lens& lens, Vector3 point) {
    const Vector3 at = lens.WorldToViewportPoint(point);
    return at.z > 0 && at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1;
}

void NoteSpot(const Camera& camera, const LocalPlayer& soldier, const Enemy& enemy, float fromHim, float gap,
              int lost) {
    using Script = ThirdPersonStandardCameraScript;
    const Camera::Lens firing = ViewOf(camera, soldier, Script::CAMERA_AIM_FOV, Script::cameraDistanceWhenAimed);
    const Camera::Lens wide = ViewOf(camera, soldier, Script::CAMERA_NORMAL_FOV, Script::cameraDistanceWhenIdle);
    const Vector3 middle = enemy.GetColliderCenterPosition();
    gSpots.push_back({Time::Now() - gBattleStart, enemy.EnemyType, fromHim,
                      (enemy.GetPosition() - soldier.GetPosition()).Flat().Length(), gap, InView(firing, middle),
                      AnyBodyPoint(enemy, [&](Vector3 point) { return InView(firing, point); }), InView(wide, middle),
                      AnyBodyPoint(enemy, [&](Vector3 point) { return InView(wide, point); }), lost,
                      enemy.CurrentAnimationName()});
}

// Runs before every step, so it sees the frame in which his hit points fell as it was drawn.
void WatchBites() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!IsBattleRunning() || !soldier || !soldier->GetObject()) {
        gLastHp.reset();
        return;
    }
    WatchArrivals(world, *soldier, nullptr);
    WatchCloseHands(*world, *soldier);
    // The bite that fells him counts too; out of the fight, his hit points are nobody's doing.
    const int hp = soldier->Hp();
    const std::optional<int> before =
        std::exchange(gLastHp, soldier->InPlayingState() ? std::optional<int>(hp) : std::nullopt);
    const Ref<Camera> camera = Camera::Main();
    if (!before || hp >= *before || !camera) return;
    ++gTally.bites;
    gTally.lost += *before - hp;
    const auto biter = NearestBiter(*world, *soldier);
    if (!biter) {
        ++gTally.unknown;
        gTally.lostUnknown += *before - hp;
        return;
    }
    // The scripted player draws no frame unless it takes a picture, and what stands beside the lens fades only as a
    // frame is drawn: it is looked at now, as the frame of this bite would.
    Enemy::LookBesideTheLens();
    const Enemy& enemy = *biter->first;
    const Object& eye = camera->Owner();
    const Ref<GameUnit> held = StateAim::mInstance ? StateAim::mInstance->GetAssistedTarget() : nullptr;
    const Bite bite{enemy.EnemyType,
                    Bearing(soldier->GetObject()->Forward(), enemy.GetPosition() - soldier->GetPosition()),
                    Bearing(eye.Forward(), enemy.GetColliderCenterPosition() - eye.Position()),
                    biter->second,
                    HowSeen(*camera, enemy),
                    held == biter->first};
    (bite.seen == Seen::WHOLE ? gTally.whole : bite.seen == Seen::PART ? gTally.part : gTally.unseen)++;
    if (bite.seen == Seen::NOT) gTally.lostUnseen += *before - hp;
    if (bite.seen == Seen::WHOLE && BehindHim(*soldier, eye.Position(), enemy.GetColliderCenterPosition())) {
        ++gTally.behind;
        gTally.lostBehind += *before - hp;
        gTally.drawnBehind += DrawnStrength(*soldier);
    }
    if (PartBehindHim(*camera, *soldier, enemy)) {
        ++gTally.under;
        gTally.lostUnder += *before - hp;
        gTally.drawnUnder += DrawnStrength(*soldier);
        if (camera->fieldOfView < FIRING_VIEW_FOV) ++gTally.underFiring;
    }
    {
        const float drawn = DrawnAt(*camera, enemy, enemy.GetColliderCenterPosition());
        const float shown = ShownStrength(*camera, enemy);
        const Where where = WhereItStood(*camera, *soldier, enemy, drawn);
        Placed& placed = gWhere[static_cast<size_t>(where)];
        ++placed.bites;
        placed.lost += *before - hp;
        placed.drawn += drawn;
        if (where >= Where::BELOW && bite.seen == Seen::PART) {
            placed.shown += shown;
            if (shown < READABLE) ++placed.faint;
        }
        if (camera->fieldOfView < FIRING_VIEW_FOV) {
            ++placed.firing;
            placed.lostFiring += *before - hp;
        }
        if (where >= Where::BELOW && bite.seen == Seen::PART) ++placed.part;
        gLastWhere = where;
        const Vector3 at = camera->WorldToViewportPoint(enemy.GetColliderCenterPosition());
        gLastWhereText = fmt::format("{} {} at {:.2f},{:.2f} gap {:.2f} fov {:.0f} drawn {:.2f} shown {:.2f}",
                                     WHERE_NAMES[static_cast<size_t>(where)], EnumName(enemy.EnemyType),
                                     at.z > 0 ? at.x : -at.x, at.y, biter->second, camera->fieldOfView, drawn, shown);
        gWhereLog.push_back(fmt::format("{:.1f}:{}", Time::Now() - gBattleStart, gLastWhereText));
        if (gWhereLog.size() > WHERE_KEPT) gWhereLog.pop_front();
    }
    if (const float drawn = DrawnStrength(enemy); biter->second <= AT_HIS_HEELS && drawn < 1) {
        ++gTally.atHeels;
        gTally.lostAtHeels += *before - hp;
        gTally.drawnAtHeels += drawn;
    }
    Arrival* who = WatchArrivals(world, *soldier, &enemy);
    const std::string origin = std::string(EnumName(enemy.EnemyType)) + "/" + Source(*world, enemy, who) + "@" +
                               (who ? Side(who->bearing) : "?") + (who && who->distance < 8 ? "-near" : "");
    for (Share* share : {&gByKind[std::string(EnumName(enemy.EnemyType))], &gByOrigin[origin],
                         &gBySide[origin + ">" + Side(bite.fromHim)]}) {
        ++share->bites;
        share->lost += *before - hp;
        if (bite.seen == Seen::PART) {
            ++share->part;
            share->lostPart += *before - hp;
        } else if (bite.seen == Seen::NOT) {
            ++share->unseen;
            share->lostUnseen += *before - hp;
        }
    }
    if (who) {
        ++who->bites;
        who->lost += *before - hp;
        if (bite.seen == Seen::PART) {
            ++who->part;
            who->lostPart += *before - hp;
        } else if (bite.seen == Seen::NOT) {
            ++who->unseen;
            who->lostUnseen += *before - hp;
        }
    }
    for (Hands* hands : {&gByHand[std::string(EnumName(enemy.EnemyType))], &gByHand["ALL"]}) {
        const size_t side = bite.fromHim < 0 ? 0 : 1;
        const size_t lensSide = bite.fromLens < 0 ? 0 : 1;
        ++hands->bites[side];
        hands->lost[side] += *before - hp;
        ++hands->lensBites[lensSide];
        hands->lensLost[lensSide] += *before - hp;
    }
    NoteSpot(*camera, *soldier, enemy, bite.fromHim, biter->second, *before - hp);
    if (bite.held) ++gTally.held;
    const bool inBox = StateAim::mInstance && StateAim::mInstance->IsNearMiddle(
                                                  camera->WorldToViewportPoint(enemy.GetColliderCenterPosition()));
    if (!held) {
        ++gTally.heldNone;
        if (inBox) {
            ++gTally.heldNoneInBox;
            gTally.lostHeldNoneInBox += *before - hp;
            ++gTally.heldNoneInBoxKinds[std::string(EnumName(enemy.EnemyType))];
        }
    }
    if (held && !bite.held) {
        ++gTally.heldElse;
        gTally.lostHeldElse += *before - hp;
        if (inBox) {
            ++gTally.heldElseInBox;
            gTally.lostHeldElseInBox += *before - hp;
        }
        const Vector3 feet = soldier->GetPosition();
        if (Distance(feet, held->GetPosition()) > Distance(feet, enemy.GetPosition())) ++gTally.heldElseFarther;
    }
    gTally.recent.push_back(bite);
    if (gTally.recent.size() > KEPT) gTally.recent.pop_front();
}
ZY_SCRIPT_STEP_HOOK(WatchBites);

// Every hit that took hit points from him, by what dealt it and by where that stood in the picture as it struck:
// an enemy's body (its kind, however it struck: a bite, a shot, a burst, a slam), or `hazard` for what has no body.
struct HitSource {
    int hits = 0;
    int lost = 0;
    int lostUnseen = 0;  // while the picture showed none of its body readably
    std::array<int, static_cast<size_t>(Where::COUNT)> lostWhere{};  // of those, by where its middle stood
};
std::map<std::string, HitSource> gHitSources;
int gHitsLostUnseen = 0;  // to enemies that stood out of the picture, at the lens, faded, or hidden behind him
float gHitsSeenTo = -1;   // the game time of the latest hit counted
Ref<GameWorld> gHitsBattle;
std::deque<std::string> gHitLog;

// Whether the picture showed any of its body readably: of its middle and the middles and corners of its bodies'
// boxes, one in the picture, drawn at a readable strength there, and not behind his body unless he was drawn faint.
bool ShowsAnyOf(const Camera& camera, const LocalPlayer& soldier, const Enemy& enemy) {
    const Vector3 lens = camera.Owner().Position();
    const bool throughHim = DrawnStrength(soldier) < READABLE;
    return AnyBodyPoint(enemy, [&](Vector3 point) {
        return InPicture(camera, point) && DrawnAt(camera, enemy, point) >= READABLE &&
               (throughHim || !BehindHim(soldier, lens, point));
    });
}

void WatchHits() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    const Ref<Camera> camera = Camera::Main();
    if (!world || !soldier || !soldier->GetObject() || !camera) return;
    if (gHitsBattle != world) {
        gHitsBattle = world;
        gHitsSeenTo = Time::Now();
    }
    const auto& hits = soldier->HitsTaken();
    if (hits.empty() || hits.back().time <= gHitsSeenTo) return;
    Enemy::LookBesideTheLens();
    for (const Player::HitTaken& hit : hits) {
        if (hit.time <= gHitsSeenTo || hit.damage <= 0) continue;
        const Ref<Enemy> enemy = hit.attacker.As<Enemy>();
        std::string name = "hazard";
        Where where = Where::PLAIN;
        std::string at;
        if (enemy && enemy->GetObject()) {
            name = std::string(EnumName(enemy->EnemyType));
            const float drawn = DrawnAt(*camera, *enemy, enemy->GetColliderCenterPosition());
            where = WhereItStood(*camera, *soldier, *enemy, drawn);
            const Vector3 to = enemy->GetPosition() - soldier->GetPosition();
            at = fmt::format(" {:.0f}deg {:.1f}m drawn {:.2f}", Bearing(soldier->GetObject()->Forward(), to),
                             to.Flat().Length(), drawn);
        } else if (hit.attacker) {
            name = "other";
        }
        const bool unseen = enemy && enemy->GetObject() && !ShowsAnyOf(*camera, *soldier, *enemy);
        HitSource& source = gHitSources[name];
        ++source.hits;
        source.lost += hit.damage;
        if (unseen) {
            source.lostUnseen += hit.damage;
            source.lostWhere[static_cast<size_t>(where)] += hit.damage;
            gHitsLostUnseen += hit.damage;
        }
        gHitLog.push_back(fmt::format("{:.1f}:{}:{}:{}:{}{}", hit.time - gBattleStart, name, hit.damage,
                                      unseen ? "unseen" : "seen", WHERE_NAMES[static_cast<size_t>(where)], at));
        if (gHitLog.size() > WHERE_KEPT) gHitLog.pop_front();
    }
    gHitsSeenTo = hits.back().time;
}
ZY_SCRIPT_STEP_HOOK(WatchHits);

}  // namespace

// Of the run: the frames in which his hit points fell, and how the picture showed the enemy nearest his body then:
// its middle in the picture, only part of it, none of it; how many the crosshair held; how many had no body near him;
// the hit points lost in all, and to what the picture did not show.
std::string Bites() {
    return fmt::format("{} whole {} part {} unseen {} held {} far {} lost {} unseenlost {}", gTally.bites, gTally.whole,
                       gTally.part, gTally.unseen, gTally.held, gTally.unknown, gTally.lost, gTally.lostUnseen);
}
ZY_SCRIPT_KEY("bites", Bites);

// Of those bites, the ones while the crosshair held another unit: `N lost L inbox B/LB farther F none M inbox C/LC`,
// B of them with the biter's middle within the crosshair's box and the hit points they took, F with the held one
// farther from him; then M while it held nothing, C of them with the biter's middle within its box, and those by kind
// as `KIND:BITES`.
std::string BitesWhileHeldElse() {
    std::string kinds;
    for (const auto& [kind, count] : gTally.heldNoneInBoxKinds) kinds += fmt::format(" {}:{}", kind, count);
    return fmt::format("{} lost {} inbox {}/{} farther {} none {} inbox {}/{}{}", gTally.heldElse, gTally.lostHeldElse,
                       gTally.heldElseInBox, gTally.lostHeldElseInBox, gTally.heldElseFarther, gTally.heldNone,
                       gTally.heldNoneInBox, gTally.lostHeldNoneInBox, kinds);
}
ZY_SCRIPT_KEY("heldelse", BitesWhileHeldElse);

// Of the run: the frames in which his hit points fell with no enemy body near him (a wasp's spit, a spine from afar, a
// burst beyond biting reach), and the hit points they took.
std::string FarBites() { return fmt::format("{} lost {}", gTally.unknown, gTally.lostUnknown); }
ZY_SCRIPT_KEY("farbites", FarBites);

// Of the `whole` bites, those whose biter's middle the lens saw only through his body, and the hit points they took.
// Then how strongly his body was drawn over them, on the mean.
std::string BitesBehindHim() {
    return fmt::format("{} lost {} drawn {:.2f}", gTally.behind, gTally.lostBehind,
                       gTally.behind ? gTally.drawnBehind / gTally.behind : 1.0f);
}
ZY_SCRIPT_KEY("behindhim", BitesBehindHim);

// The bites whose biter showed the lens some of its body, its middle or not, only through his, and the hit points they
// took; then how strongly his body was drawn over them on the mean, and how many were in the firing view.
std::string BitesUnderHim() {
    return fmt::format("{} lost {} drawn {:.2f} firing {}", gTally.under, gTally.lostUnder,
                       gTally.under ? gTally.drawnUnder / gTally.under : 1.0f, gTally.underFiring);
}
ZY_SCRIPT_KEY("underhim", BitesUnderHim);

// The bites by one at his heels that the lens saw faded, as it stood in the lens's way, and the hit points they took.
// Then how strongly the biter was drawn at them, on the mean.
std::string BitesAtHisHeels() {
    return fmt::format("{} lost {} drawn {:.2f}", gTally.atHeels, gTally.lostAtHeels,
                       gTally.atHeels ? gTally.drawnAtHeels / gTally.atHeels : 1.0f);
}
ZY_SCRIPT_KEY("atheels", BitesAtHisHeels);

// The bites of the run by where the biter's middle stood as the picture showed it: drawn plainly, seen only through his
// body, faded below a readable strength, below the picture's bottom edge, above its top, beyond its sides, behind the
// lens. Each as CLASS BITES/LOST, then `firing F/L` for those in the firing view; for those out of the picture, `part
// P` of them that showed some of their body, `shown S` how strongly that was drawn on the mean and `faint F` how many
// showed it at less than a readable strength; then `drawn D` the biter's mean strength at its middle.
std::string BiteWhere() {
    std::string all;
    for (size_t i = 0; i < gWhere.size(); ++i) {
        const Placed& placed = gWhere[i];
        all += fmt::format("{}{} {}/{} firing {}/{}", all.empty() ? "" : " ", WHERE_NAMES[i], placed.bites, placed.lost,
                           placed.firing, placed.lostFiring);
        if (static_cast<Where>(i) >= Where::BELOW)
            all += fmt::format(" part {} shown {:.2f} faint {}", placed.part,
                               placed.part ? placed.shown / placed.part : 0.0f, placed.faint);
        all += fmt::format(" drawn {:.2f};", placed.bites ? placed.drawn / placed.bites : 1.0f);
    }
    return all + fmt::format(" far {}", gTally.unknown);
}
ZY_SCRIPT_KEY("bitewhere", BiteWhere);

// Where the latest bite's biter stood, named as in `bitewhere`, then its kind, where its middle lies in the picture
// (shares of it from the bottom left, mirrored when behind the lens), the metres between their bodies, the view's
// height in degrees and the biter's strength at its middle (`none` before the first).
std::string LastBiteWhere() { return gLastWhereText; }
ZY_SCRIPT_KEY("lastbitewhere", LastBiteWhere);

// The last forty of those, each after the game seconds into its battle, as SECONDS:CLASS KIND at X,Y ..., with `|`
// between them.
std::string BiteWhereLog() {
    std::string all;
    for (const std::string& bite : gWhereLog) all += (all.empty() ? "" : " | ") + bite;
    return all.empty() ? "none" : all;
}
ZY_SCRIPT_KEY("bitewherelog", BiteWhereLog);

// How strongly his body is drawn right now, from 1 (solid) down: the fill, not his outline.
std::string Drawn() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    return soldier && soldier->GetObject() ? fmt::format("{:.2f}", DrawnStrength(*soldier)) : "none";
}
ZY_SCRIPT_KEY("drawn", Drawn);

// Every enemy body the picture shows, living or dead, as KIND#ID:live|dead:MIDDLE/SHOWN@GAP: how strongly it is drawn
// at its middle and, on the mean, over the middle and corners of its skin's box that lie in the picture (its fade after
// death, in the lens's way and by the lens's nearness), and the metres from the lens to its middle; nearest first. A
// dead one is no longer hit by shots, so its skin, not what shots meet, tells where it lies.
std::string BodyLooks() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<Camera> camera = Camera::Main();
    if (!world || !camera) return "none";
    const Vector3 lens = camera->Owner().Position();
    std::vector<std::pair<float, std::string>> shown;
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy || !enemy->GetObject() || !enemy->GetObject()->ActiveInHierarchy()) continue;
        const Ref<SkinnedMeshRenderer> skin = enemy->GetObject()->GetComponentInChildren<SkinnedMeshRenderer>();
        if (!skin) continue;
        const Bounds box = skin->WorldBounds();
        float sum = 0;
        int seen = 0;
        for (int point = 0; point < 9; ++point) {
            const Vector3 at = point == 8
                                   ? box.Center()
                                   : Vector3{point & 1 ? box.max.x : box.min.x, point & 2 ? box.max.y : box.min.y,
                                             point & 4 ? box.max.z : box.min.z};
            if (!InPicture(*camera, at)) continue;
            sum += DrawnAt(*camera, *enemy, at);
            ++seen;
        }
        if (seen == 0) continue;
        const Vector3 middle = box.Center();
        const float gap = Distance(lens, middle);
        const bool dead = enemy->IsDead() || enemy->IsIn(Enemy::FADE_OUT_STATE());
        shown.emplace_back(gap, fmt::format("{}#{}:{}:{:.2f}/{:.2f}@{:.1f}", EnumName(enemy->EnemyType), enemy->EnemyID,
                                            dead ? "dead" : "live", DrawnAt(*camera, *enemy, middle), sum / seen, gap));
    }
    std::ranges::sort(shown);
    std::string all;
    for (const auto& [gap, text] : shown) all += (all.empty() ? "" : " ") + text;
    return all.empty() ? "none" : all;
}
ZY_SCRIPT_KEY("bodylooks", BodyLooks);

// How strongly the living enemy whose middle stands nearest the lens is drawn at its middle, as `bodylooks` tells it
// (-1 without one).
std::string NearMiddle() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<Camera> camera = Camera::Main();
    if (!world || !camera) return "-1";
    const Vector3 lens = camera->Owner().Position();
    Ref<Enemy> nearest;
    Vector3 middle;
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy || !enemy->GetObject() || !enemy->GetObject()->ActiveInHierarchy()) continue;
        if (enemy->IsDead() || enemy->IsIn(Enemy::FADE_OUT_STATE())) continue;
        const Ref<SkinnedMeshRenderer> skin = enemy->GetObject()->GetComponentInChildren<SkinnedMeshRenderer>();
        if (!skin) continue;
        const Vector3 at = skin->WorldBounds().Center();
        if (nearest && SqrDistance(lens, at) >= SqrDistance(lens, middle)) continue;
        nearest = enemy;
        middle = at;
    }
    return nearest ? fmt::format("{:.2f}", DrawnAt(*camera, *nearest, middle)) : "-1";
}
ZY_SCRIPT_KEY("nearmiddle", NearMiddle);

// The last bites, as KIND:FROM_HIM/FROM_LENS@GAP:SEEN, the angles in degrees (negative on the left), SEEN `whole`,
// `part` or `unseen`, with `+held` when the crosshair held it.
std::string BiteLog() {
    std::string all;
    for (const Bite& bite : gTally.recent) {
        constexpr std::array SEEN = {"whole", "part", "unseen"};
        all += fmt::format("{}{}:{:.0f}/{:.0f}@{:.2f}:{}{}", all.empty() ? "" : " ", EnumName(bite.kind), bite.fromHim,
                           bite.fromLens, bite.gap, SEEN[static_cast<int>(bite.seen)], bite.held ? "+held" : "");
    }
    return all.empty() ? "none" : all;
}
ZY_SCRIPT_KEY("bitelog", BiteLog);

// Every bite of the run by an enemy body within biting reach, as SECONDS:KIND:BEARING@DISTANCE/GAP:FIRING:WIDE:LOST:
// the degrees from his facing (negative on his left), the metres across the floor from his feet to its feet and
// between the bodies, then whether it stood in the firing view and in the wide one (`in` its middle, `part` only some
// of its body, `out` none of it), whichever the camera had on, the hit points it took and the clip it played.
std::string BiteSpots() {
    const auto in = [](bool middle, bool part) { return middle ? "in" : part ? "part" : "out"; };
    std::string all;
    for (const Spot& spot : gSpots)
        all += fmt::format("{}{:.1f}:{}:{:.0f}@{:.2f}/{:.2f}:{}:{}:{}:{}", all.empty() ? "" : " ", spot.since,
                           EnumName(spot.kind), spot.fromHim, spot.distance, spot.gap,
                           in(spot.firingMiddle, spot.firingPart), in(spot.wideMiddle, spot.widePart), spot.lost,
                           spot.clip);
    return all.empty() ? "none" : all;
}
ZY_SCRIPT_KEY("bitespots", BiteSpots);

std::string Shares(const std::map<std::string, Share>& shares) {
    std::string all;
    for (const auto& [name, share] : shares)
        all += fmt::format("{}{}:{}/{}/{}/{}/{}/{}", all.empty() ? "" : " ", name, share.bites, share.unseen,
                           share.lost, share.lostUnseen, share.part, share.lostPart);
    return all.empty() ? "none" : all;
}

// The bites of the run by the biter's kind, as KIND:BITES/UNSEEN/LOST/UNSEENLOST/PART/PARTLOST (UNSEEN the bites
// whose biter the picture did not show, the hit points lost to all of them and to those unseen, then the bites whose
// biter it showed only some of and the hit points they took).
std::string BiteKinds() { return Shares(gByKind); }
ZY_SCRIPT_KEY("bitekinds", BiteKinds);

// The same by the biter's kind and where it came from, as KIND/ORIGIN: `listN` the Nth enemy of the level's own
// rounds, `waveN` a mission's wave sent by its trigger N, `route`, `boss`; then `@ahead`,
// `@side` or `@behind`, where it first stood as he faced then (within 60 degrees of his facing, within 120, farther),
// and `-near` when that was within 8 m of him.
std::string BiteOrigins() { return Shares(gByOrigin); }
ZY_SCRIPT_KEY("biteorigins", BiteOrigins);

// The same again, each origin parted by where the biter stood from his facing as it bit: KIND/ORIGIN>AT, AT `ahead`,
// `side` or `behind` as above. `DRONE/list3@ahead>side` is a Drone that came up ahead of him and bit at his side.
std::string BiteSides() { return Shares(gBySide); }
ZY_SCRIPT_KEY("bitesides", BiteSides);

// Each kind's row of a tally by hand, `ALL` first, by the given form.
template <class Row>
std::string HandRows(const std::map<std::string, Hands>& tally, Row row) {
    std::vector<std::string> rows;
    if (const auto total = tally.find("ALL"); total != tally.end()) rows.push_back(row("ALL", total->second));
    for (const auto& [name, hands] : tally) {
        if (name != "ALL") rows.push_back(row(name, hands));
    }
    return rows.empty() ? "none" : fmt::format("{}", fmt::join(rows, " "));
}

// The bites of the run by the biter's kind and by which hand it stood on, as KIND:LEFT/LOST:RIGHT/LOST lens
// LEFT/LOST:RIGHT/LOST: the bites and hit points on his left and right of his facing, then on the left and right of
// the view's heading as the lens saw the biter's middle.
std::string BiteHands() {
    return HandRows(gByHand, [](const std::string& name, const Hands& h) {
        return fmt::format("{}:{}/{}:{}/{} lens {}/{}:{}/{}", name, h.bites[0], h.lost[0], h.bites[1], h.lost[1],
                           h.lensBites[0], h.lensLost[0], h.lensBites[1], h.lensLost[1]);
    });
}
ZY_SCRIPT_KEY("bitehands", BiteHands);

// Of the run's frames in play, by kind, as KIND:LEFT:RIGHT lens LEFT:RIGHT: how many frames one of that kind stood
// within 3 m of his feet on his left and on his right, then on the left and right of the view's heading.
std::string CloseHands() {
    return HandRows(gCloseByHand, [](const std::string& name, const Hands& h) {
        return fmt::format("{}:{}:{} lens {}:{}", name, h.bites[0], h.bites[1], h.lensBites[0], h.lensBites[1]);
    });
}
ZY_SCRIPT_KEY("closehands", CloseHands);

// Of the run, each enemy that bit him, as KIND#ID@SINCE:BEARING/DISTANCE:BITES/PART/UNSEEN:LOST/PART/UNSEEN: its
// enemy id, the game seconds into its battle when it first stood, where it stood then from him (degrees
// from his facing, negative on his left, and metres), then its bites and the hit points they took: in all, while the
// picture showed only some of its body, and while it showed none of it; in the order in which they first stood.
std::string Biters() {
    std::string all;
    for (const Arrival& arrival : gArrivals) {
        if (arrival.bites == 0) continue;
        all += fmt::format("{}{}#{}@{:.1f}:{:.0f}/{:.1f}:{}/{}/{}:{}/{}/{}", all.empty() ? "" : " ",
                           EnumName(arrival.kind), arrival.id, arrival.since, arrival.bearing, arrival.distance,
                           arrival.bites, arrival.part, arrival.unseen, arrival.lost, arrival.lostPart,
                           arrival.lostUnseen);
    }
    return all.empty() ? "none" : all;
}
ZY_SCRIPT_KEY("biters", Biters);

// Of the run, every enemy as it first stood, KIND#ID@SINCE:BEARING/DISTANCE as in `biters`.
std::string Arrivals() {
    std::string all;
    for (const Arrival& arrival : gArrivals) {
        all += fmt::format("{}{}#{}@{:.1f}:{:.0f}/{:.1f}", all.empty() ? "" : " ", EnumName(arrival.kind), arrival.id,
                           arrival.since, arrival.bearing, arrival.distance);
    }
    return all.empty() ? "none" : all;
}
ZY_SCRIPT_KEY("arrivals", Arrivals);

// Of the run, every enemy as it first stood, KIND#ID@SINCE:X,Z<X,Z: where in the level it stood, and where he did.
std::string ArrivalSpots() {
    std::string all;
    for (const Arrival& arrival : gArrivals) {
        all += fmt::format("{}{}#{}@{:.1f}:{:.1f},{:.1f}<{:.1f},{:.1f}", all.empty() ? "" : " ", EnumName(arrival.kind),
                           arrival.id, arrival.since, arrival.at.x, arrival.at.z, arrival.him.x, arrival.him.z);
    }
    return all.empty() ? "none" : all;
}
ZY_SCRIPT_KEY("arrivalspots", ArrivalSpots);

// Of the latest battle, the metres from him at which the nearest enemy first stood, "none" before any.
std::string NearestArrival() {
    std::optional<float> nearest;
    for (const Arrival& arrival : gArrivals) {
        if (arrival.battle == gBattles) nearest = std::min(nearest.value_or(arrival.distance), arrival.distance);
    }
    return nearest ? fmt::format("{:.1f}", *nearest) : "none";
}
ZY_SCRIPT_KEY("nearestarrival", NearestArrival);

// Of the latest battle, the enemies of the level's own rounds (the spawner's, not those a mission or a route brings),
// as each first stood: how many within 10 m of him, how many more than 60 degrees off his way, and the least game
// seconds between two of them coming up ("-" with fewer than two).
constexpr float NEAR_ARRIVAL = 10;
constexpr float ASIDE_ARRIVAL = 60;
bool OfTheRounds(const Arrival& arrival) {
    return arrival.battle == gBattles && arrival.id < At(Global::ENEMY_SPAWN_ID_OFFSET, 1);
}
std::string RoundsNear() {
    return std::to_string(
        std::ranges::count_if(gArrivals, [](const Arrival& a) { return OfTheRounds(a) && a.distance < NEAR_ARRIVAL; }));
}
ZY_SCRIPT_KEY("roundsnear", RoundsNear);
std::string RoundsAside() {
    return std::to_string(std::ranges::count_if(
        gArrivals, [](const Arrival& a) { return OfTheRounds(a) && std::abs(a.fromWay) > ASIDE_ARRIVAL; }));
}
ZY_SCRIPT_KEY("roundsaside", RoundsAside);
std::string RoundsGap() {
    std::optional<float> least, last;
    for (const Arrival& arrival : gArrivals) {
        if (!OfTheRounds(arrival)) continue;
        if (last) least = std::min(least.value_or(arrival.since - *last), arrival.since - *last);
        last = arrival.since;
    }
    return least ? fmt::format("{:.2f}", *least) : "-";
}
ZY_SCRIPT_KEY("roundsgap", RoundsGap);

// The same of the enemies that a mission's waves bring in the latest battle: `wavesnear` counts those that first stood
// within 10 m of him, and `wavebunch` is, by kind, the most of them that came up within 6 game seconds, as KIND:N ...
// ("none" before the first).
constexpr float BUNCH_SECONDS = 6;
bool OfTheWaves(const Arrival& arrival) {
    return arrival.battle == gBattles && arrival.id >= At(Global::ENEMY_SPAWN_ID_OFFSET, 2) &&
           arrival.id < At(Global::ENEMY_SPAWN_ID_OFFSET, 4);
}
std::string WavesNear() {
    return std::to_string(
        std::ranges::count_if(gArrivals, [](const Arrival& a) { return OfTheWaves(a) && a.distance < NEAR_ARRIVAL; }));
}
ZY_SCRIPT_KEY("wavesnear", WavesNear);
// And how many of them first stood more than 60 degrees off his way.
std::string WavesAside() {
    return std::to_string(std::ranges::count_if(
        gArrivals, [](const Arrival& a) { return OfTheWaves(a) && std::abs(a.fromWay) > ASIDE_ARRIVAL; }));
}
ZY_SCRIPT_KEY("wavesaside", WavesAside);
std::string Counts(const std::map<std::string, int>& counts) {
    std::string all;
    for (const auto& [kind, count] : counts) all += fmt::format("{}{}:{}", all.empty() ? "" : " ", kind, count);
    return all.empty() ? "none" : all;
}
std::string WaveBunch() {
    std::map<std::string, std::vector<float>> times;
    for (const Arrival& arrival : gArrivals)
        if (OfTheWaves(arrival)) times[std::string(EnumName(arrival.kind))].push_back(arrival.since);
    std::map<std::string, int> most;
    for (const auto& [kind, since] : times) {
        size_t first = 0;
        for (size_t last = 0; last < since.size(); ++last) {
            while (since[last] - since[first] > BUNCH_SECONDS) ++first;
            most[kind] = std::max(most[kind], static_cast<int>(last - first + 1));
        }
    }
    return Counts(most);
}
ZY_SCRIPT_KEY("wavebunch", WaveBunch);

// Of the run, the hit points he lost to each source, as SOURCE:HITS/LOST/UNSEEN/PLACE=LOST...: SOURCE an enemy kind
// (by whatever it struck with), `hazard` for a danger with no body, `other` for a unit that is no enemy; UNSEEN the
// hit points lost while the picture showed none of its body readably (through his own only where he was drawn faint),
// and of them, by PLACE,
// where its middle stood in the picture, as in `bitewhere`, listed when it took anything.
std::string HitSources() {
    std::string all;
    for (const auto& [name, source] : gHitSources) {
        all += fmt::format("{}{}:{}/{}/{}", all.empty() ? "" : " ", name, source.hits, source.lost, source.lostUnseen);
        for (size_t i = 0; i < source.lostWhere.size(); ++i)
            if (source.lostWhere[i]) all += fmt::format("/{}={}", WHERE_NAMES[i], source.lostWhere[i]);
    }
    return all.empty() ? "none" : all;
}
ZY_SCRIPT_KEY("hitsources", HitSources);

// Of the run, the hit points lost to enemies of which the picture showed nothing readable as they struck: out of
// it, behind the lens, faded there, or hidden behind his own body.
std::string HitsUnseen() { return std::to_string(gHitsLostUnseen); }
ZY_SCRIPT_KEY("hitsunseen", HitsUnseen);

// The latest hits, as SECONDS:SOURCE:LOST:SEEN:PLACE (SEEN `seen` or `unseen`) and, for an enemy, where it stood from
// him (degrees from his facing, metres) and how strongly its middle was drawn.
std::string HitLog() {
    std::string all;
    for (const std::string& hit : gHitLog) all += (all.empty() ? "" : " | ") + hit;
    return all.empty() ? "none" : all;
}
ZY_SCRIPT_KEY("hitlog", HitLog);

}  // namespace zy
