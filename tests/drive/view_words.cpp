// Where the view looks, and where the enemies stand from it: what a player sees of his turns.
#include <fmt/core.h>

#include <cmath>
#include <optional>

#include "base/enum_names.h"
#include "base/text.h"
#include "drive/battle_picture.h"
#include "drive/battle_steps.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/hud/unit_bars_lens.h"
#include "game/missions/infinite_turrent_script.h"
#include "game/player/local_player.h"
#include "game/player/third_person_standard_camera_script.h"

namespace zy {
namespace {

Ref<GameWorld> World() { return GameApp::GetInstance().GetGameWorld(); }

constexpr int FIRST_PLACED_ID = 9500;         // clear of the level's own enemies and of those that `spawn` brings
constexpr float PIXELS_A_DEGREE = 1 / 0.14f;  // near enough: `swing` steers by what it sees

float Heading(Vector3 direction) { return std::atan2(direction.x, direction.z) * RAD_TO_DEG; }

// The view's heading in degrees, 0 to 360, clockwise from the scene's north; none without a battle camera.
std::string ViewYaw() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !World() || !World()->GetLocalPlayer()) return "none";
    const float yaw = Heading(camera->Owner().Forward());
    return FloatText(yaw < 0 ? yaw + 360 : yaw, 1);
}
ZY_SCRIPT_KEY("yaw", ViewYaw);

// The heading of the soldier's body in degrees, 0 to 360, clockwise from the scene's north: what his keys walk him by
// and the radar's arrow shows; none without a battle.
std::optional<float> BodyHeading() {
    if (!World() || !World()->GetLocalPlayer() || !World()->GetLocalPlayer()->GetObject()) return std::nullopt;
    return Heading(World()->GetLocalPlayer()->GetObject()->Forward());
}

std::string Facing() {
    const std::optional<float> body = BodyHeading();
    return body ? FloatText(*body < 0 ? *body + 360 : *body, 1) : "none";
}
ZY_SCRIPT_KEY("facing", Facing);

// The degrees from the view's heading to his body's, negative to the left.
std::string FacingOff() {
    const Ref<Camera> camera = Camera::Main();
    const std::optional<float> body = BodyHeading();
    if (!camera || !body) return "none";
    return FloatText(DeltaAngle(Heading(camera->Owner().Forward()), *body), 1);
}
ZY_SCRIPT_KEY("facingoff", FacingOff);

// Each living enemy whose drawn body comes within two metres of the lens, as KIND:STRENGTH@GAP: the strength it is
// drawn at ("solid" for its own shader, else its strength and the least strength that its parts near the lens keep) and
// the gap in metres from the lens to its body's box.
std::string AtTheLens() {
    constexpr float NEAR = 2;
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !World()) return "";
    const Vector3 lens = camera->Owner().Position();
    std::vector<std::string> found;
    for (const Ref<Enemy>& enemy : World()->GetEnemies()) {
        if (!enemy->InPlayingState() || !enemy->GetObject()) continue;
        const Ref<SkinnedMeshRenderer> skin = enemy->GetObject()->GetComponentInChildren<SkinnedMeshRenderer>();
        if (!skin || !skin->GetMaterial()) continue;
        const Bounds box = skin->WorldBounds();
        const float gap = Distance(lens, box.ClosestPoint(lens));
        if (gap > NEAR) continue;
        const Material& paint = *skin->GetMaterial();
        const std::string look =
            paint.GetShader()->blend == BlendMode::Opaque
                ? "solid"
                : FloatText(paint.HasProperty("_AlphaAfterDead") ? paint.GetFloat("_AlphaAfterDead") : 1, 2) + "/" +
                      FloatText(paint.HasProperty("_NearFloor") ? paint.GetFloat("_NearFloor") : 1, 2);
        found.push_back(fmt::format("{}:{}@{:.1f}", EnumName(enemy->EnemyType), look, gap));
    }
    return Join(found, " ");
}
ZY_SCRIPT_KEY("atlens", AtTheLens);

// mark: remembers the view's heading, from which `turned` counts the degrees turned since, negative to the left.
std::optional<float> gMarkedHeading;
void Mark(const ScriptLine&) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw ScriptFailure("there is no camera");
    gMarkedHeading = Heading(camera->Owner().Forward());
}
ZY_SCRIPT_WORD("mark", Mark);

std::string Turned() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !gMarkedHeading) return "none";
    return FloatText(DeltaAngle(*gMarkedHeading, Heading(camera->Owner().Forward())), 1);
}
ZY_SCRIPT_KEY("turned", Turned);

}  // namespace

Ref<Camera> ShowingTheBattle() {
    Ref<Camera> shown;
    for (const Ref<Camera>& camera : Camera::All()) {
        if (!camera->stage && !camera->targetTexture && !camera->Owner().GetComponent<UnitBarsLens>()) shown = camera;
    }
    return shown;
}

namespace {

// yes while a level's camera shot has the screen.
std::string InShot() {
    return World() && World()->GetLocalPlayer() && World()->GetLocalPlayer()->InCutscene ? "yes" : "no";
}
ZY_SCRIPT_KEY("inshot", InShot);

// Where the soldier's middle, a metre above his feet, lies in the picture on the screen, as X Y in shares of it from
// its bottom left; "behind" when it is behind that camera, none without a battle.
std::string SoldierAt() {
    const Ref<Camera> camera = ShowingTheBattle();
    if (!camera || !World() || !World()->GetLocalPlayer()) return "none";
    const Vector3 point = camera->WorldToViewportPoint(World()->GetLocalPlayer()->GetPosition() + Vector3::UP);
    return point.z <= 0 ? "behind" : fmt::format("{:.2f} {:.2f}", point.x, point.y);
}
ZY_SCRIPT_KEY("soldierat", SoldierAt);

// yes while that point lies in the picture, clear of its outer tenth all round, where the HUD's corners sit.
std::string SoldierShown() {
    const Ref<Camera> camera = ShowingTheBattle();
    if (!camera || !World() || !World()->GetLocalPlayer()) return "no";
    const Vector3 point = camera->WorldToViewportPoint(World()->GetLocalPlayer()->GetPosition() + Vector3::UP);
    const auto within = [](float share) { return share > 0.1f && share < 0.9f; };
    return point.z > 0 && within(point.x) && within(point.y) ? "yes" : "no";
}
ZY_SCRIPT_KEY("soldiershown", SoldierShown);

// How tall he stands in the picture on the screen: the share of its height from his feet to the top of his helmet, 0
// when any of him is behind that camera.
std::string SoldierTall() {
    constexpr float HEIGHT = 1.9f;
    const Ref<Camera> camera = ShowingTheBattle();
    if (!camera || !World() || !World()->GetLocalPlayer()) return "0";
    const Vector3 feet = camera->WorldToViewportPoint(World()->GetLocalPlayer()->GetPosition());
    const Vector3 head = camera->WorldToViewportPoint(World()->GetLocalPlayer()->GetPosition() + Vector3::UP * HEIGHT);
    return feet.z <= 0 || head.z <= 0 ? "0" : FloatText(std::abs(head.y - feet.y), 3);
}
ZY_SCRIPT_KEY("soldiertall", SoldierTall);

// How far, in metres, the camera whose picture is on the screen stands from his middle.
std::string ShotGap() {
    const Ref<Camera> camera = ShowingTheBattle();
    if (!camera || !World() || !World()->GetLocalPlayer()) return "0";
    return FloatText(Distance(camera->Owner().Position(), World()->GetLocalPlayer()->GetPosition() + Vector3::UP), 1);
}
ZY_SCRIPT_KEY("shotgap", ShotGap);

// The heading in degrees, 0 to 360, clockwise from the scene's north, of the camera whose picture is on the screen: a
// level's camera shot's while it runs, else the view's.
std::string ShownYaw() {
    const Ref<Camera> camera = ShowingTheBattle();
    if (!camera) return "none";
    const float yaw = Heading(camera->Owner().Forward());
    return FloatText(yaw < 0 ? yaw + 360 : yaw, 1);
}
ZY_SCRIPT_KEY("shownyaw", ShownYaw);

// Each living enemy as KIND:BEARING@DISTANCE, the bearing in degrees from the view's heading to its body, seen from
// the soldier (negative on the left), the distance in metres from him.
std::string Bearings() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !World() || !World()->GetLocalPlayer()) return "";
    const Vector3 soldier = World()->GetLocalPlayer()->GetPosition();
    const float view = Heading(camera->Owner().Forward());
    std::vector<std::string> found;
    for (const Ref<Enemy>& enemy : World()->GetEnemies()) {
        if (!enemy->InPlayingState()) continue;
        const Vector3 to = BodyCenter(*enemy) - soldier;
        found.push_back(fmt::format("{}:{:.0f}@{:.1f}", EnumName(enemy->EnemyType), DeltaAngle(view, Heading(to)),
                                    to.Flat().Length()));
    }
    return Join(found, " ");
}
ZY_SCRIPT_KEY("bearings", Bearings);

// The nearest turret spot as BEARING@DISTANCE in|out: the degrees from the view's heading to its ring's middle, seen
// from the soldier (negative on the left), the metres from him across the floor, and whether that middle lies in the
// picture ("none" on a level without one).
std::string TurretSpotSeen() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !World() || !World()->GetLocalPlayer()) return "none";
    const Vector3 soldier = World()->GetLocalPlayer()->GetPosition();
    std::optional<Vector3> nearest;
    for (const Ref<InfiniteTurrentScript>& spot : Scene::FindComponents<InfiniteTurrentScript>()) {
        if (!spot->Owner().ActiveInHierarchy()) continue;
        const Vector3 at = spot->Owner().Position();
        if (!nearest || (at - soldier).Flat().Length() < (*nearest - soldier).Flat().Length()) nearest = at;
    }
    if (!nearest) return "none";
    const Vector3 to = *nearest - soldier;
    const Vector3 seen = camera->WorldToViewportPoint(*nearest);
    const bool in = seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
    return fmt::format("{:.0f}@{:.1f} {}", DeltaAngle(Heading(camera->Owner().Forward()), Heading(to)),
                       to.Flat().Length(), in ? "in" : "out");
}
ZY_SCRIPT_KEY("turretspot", TurretSpotSeen);

// What the nearest turret spot's look shows of its rest: `ready` while its ring is lit, else `LIT/LAMPS`, the lamps
// of its resting look that are lit of all it has (`none` on a level without a spot, or a spot without that look).
std::string TurretSpotRest() {
    if (!World() || !World()->GetLocalPlayer()) return "none";
    const Vector3 soldier = World()->GetLocalPlayer()->GetPosition();
    Ref<Object> nearest;
    for (const Ref<InfiniteTurrentScript>& spot : Scene::FindComponents<InfiniteTurrentScript>()) {
        if (!spot->Owner().ActiveInHierarchy()) continue;
        const auto gap = [&](const Object& at) { return (at.Position() - soldier).Flat().Length(); };
        if (!nearest || gap(spot->Owner()) < gap(*nearest)) nearest = spot->Owner();
    }
    const Ref<Object> rest = nearest ? nearest->Find("Resting") : nullptr;
    if (!rest) return "none";
    if (!rest->ActiveSelf()) return "ready";
    int lit = 0, lamps = 0;
    for (; const Ref<Object> lamp = rest->Find("Lamp" + std::to_string(lamps)); ++lamps) lit += lamp->ActiveSelf();
    return fmt::format("{}/{}", lit, lamps);
}
ZY_SCRIPT_KEY("turretrest", TurretSpotRest);

// The degrees from the view's heading to the nearest turret spot alone, as `turretspot` gives them.
std::string TurretSpotBearing() {
    const std::string seen = TurretSpotSeen();
    return seen == "none" ? seen : seen.substr(0, seen.find('@'));
}
ZY_SCRIPT_KEY("turretbearing", TurretSpotBearing);

// The angle, in degrees, at which a point is seen left (negative) or right of the crosshair.
float SeenFromTheCrosshair(const Camera& camera, Vector3 point) {
    const auto script = ThirdPersonStandardCameraScript::OnMainCamera();
    const Vector2 reticle = script ? script->ReticlePosition : Vector2{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
    const Ray aim = camera.ScreenPointToRay({reticle.x, Screen::Height() - reticle.y, 0});
    return DeltaAngle(Heading(aim.direction), Heading(point - aim.origin));
}

// swing: one stroke of the mouse, spread over a quarter of a second, by the angle at which the nearest enemy is seen
// from the crosshair: what a player does who turns towards what he sees.
void Swing(const ScriptLine&) {
    constexpr int STEPS = 15;
    const Ref<Camera> camera = Camera::Main();
    const Ref<LocalPlayer> soldier = World() ? World()->GetLocalPlayer() : nullptr;
    if (!camera || !soldier) throw ScriptFailure("no battle is being played");
    const Ref<GameUnit> enemy = GameWorld::FindEnemyTarget(*soldier->GetObject(), INFINITE, 0, false);
    if (!enemy) throw ScriptFailure("there is no enemy to turn to");
    const float turn = SeenFromTheCrosshair(*camera, BodyCenter(*enemy));
    const float before = Heading(camera->Owner().Forward());
    for (int step = 0; step < STEPS; ++step) {
        const float done = DeltaAngle(before, Heading(Camera::Main()->Owner().Forward()));
        InputEvents::MouseLook({(turn - done) / static_cast<float>(STEPS - step) * PIXELS_A_DEGREE, 0});
        Script::Step();
    }
}
ZY_SCRIPT_WORD("swing", Swing);

// heading YAW: the view turns at once to that heading, in degrees clockwise from the scene's north, and he with it.
void SetViewHeading(const ScriptLine& line) {
    const auto script = ThirdPersonStandardCameraScript::OnMainCamera();
    if (!script || !script->Enable) throw ScriptFailure("there is no battle camera");
    script->SetHeading(line.Number(0));
}
ZY_SCRIPT_WORD("heading", SetViewHeading);

// put KIND RIGHT AHEAD [grave|elite]: one enemy at that place in the soldier's frame, in metres from his feet; with
// `grave`, rising from its grave there, as the rounds that come up through the floor do; with `elite`, the elite one.
void Put(const ScriptLine& line) {
    static int nextId = FIRST_PLACED_ID;
    const std::optional<EnemyType> type = ParseEnum<EnemyType>(ToUpper(line.Word(0)));
    if (!type) throw ScriptFailure("unknown enemy " + line.Word(0));
    const Ref<LocalPlayer> soldier = World() ? World()->GetLocalPlayer() : nullptr;
    if (!soldier) throw ScriptFailure("no battle is being played");
    const Object& body = *soldier->GetObject();
    const Vector3 at = body.TransformPoint({line.Number(1), 0, line.Number(2)});
    const bool grave = line.Rest(3) == "grave";
    const bool elite = line.Rest(3) == "elite";
    if (!grave && !elite && !line.Rest(3).empty())
        throw ScriptFailure("put takes only `grave` or `elite` after the place");
    const Ref<Enemy> enemy =
        grave ? World()->SpawnEnemy(*type, static_cast<int16_t>(nextId++), at, false, true, 1, World()->DifficultyLevel)
              : SpawnAnyEnemy(*type, nextId++, at, elite);
    if (!enemy) throw ScriptFailure("could not put a " + line.Word(0));
    enemy->LookAtPointHorizontalAtOnce(soldier->GetPosition());
}
ZY_SCRIPT_WORD("put", Put);

// hide KIND on|off: the bodies of that kind of enemy are drawn or not, and what they wear and carry with them, so that
// a `shot` shows what they cover; `me` for the soldier himself and what he carries. Only the picture changes.
void Hide(const ScriptLine& line) {
    const bool himself = line.Word(0) == "me";
    const std::optional<EnemyType> type = ParseEnum<EnemyType>(ToUpper(line.Word(0)));
    if (!type && !himself) throw ScriptFailure("unknown enemy " + line.Word(0));
    const bool hidden = line.Word(1) == "on";
    if (!hidden && line.Word(1) != "off") throw ScriptFailure("hide KIND on|off");
    if (!World()) throw ScriptFailure("no battle is being played");
    static std::vector<Ref<Renderer>> gHidden;  // what was drawn before, to be drawn again
    if (!hidden) {
        for (const Ref<Renderer>& piece : gHidden) {
            if (piece) piece->SetEnabled(true);
        }
        gHidden.clear();
        return;
    }
    const auto hide = [&](const Object& body) {
        for (const Ref<Renderer>& piece : body.GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
            if (!piece->Enabled()) continue;
            piece->SetEnabled(false);
            gHidden.push_back(piece);
        }
    };
    if (himself) {
        const Ref<LocalPlayer> soldier = World()->GetLocalPlayer();
        if (!soldier || !soldier->GetObject()) throw ScriptFailure("there is no soldier");
        return hide(*soldier->GetObject());
    }
    for (const Ref<Enemy>& enemy : World()->GetEnemies()) {
        if (enemy->EnemyType == *type && enemy->GetObject()) hide(*enemy->GetObject());
    }
}
ZY_SCRIPT_WORD("hide", Hide);

}  // namespace
}  // namespace zy
