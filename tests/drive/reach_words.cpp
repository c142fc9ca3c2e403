// Whether a shot can be put on an enemy that stands close round the soldier, and how far he has to turn for it: the
// view is turned by real mouse strokes while the trigger is held, as a player turns to what bites him.
#include <fmt/core.h>

#include <cmath>
#include <optional>
#include <vector>

#include "base/enum_names.h"
#include "base/text.h"
#include "drive/battle_steps.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/player/local_player.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/vehicles/vehicle_weapon.h"
#include "game/weapons/weapon.h"

namespace zy {
namespace {

constexpr int FIRST_ID = 9800;
constexpr float YAW_STEP = 3;  // degrees between the headings tried, either way from where he looks
constexpr float PITCH_STEP = 7.5f;
constexpr float FACING_SLACK = 15;      // degrees either side of its bearing that a player facing it may be off
constexpr float SETTLE_SECONDS = 0.8f;  // the trigger held, the view narrows to the firing view
constexpr float SHOT_WAIT_SECONDS = 0.6f;
constexpr LayerMask SHOTS = PhysicsLayer::SCENERY_MASK | MaskOf(PhysicsLayer::ENEMY, PhysicsLayer::DESTRUCTIBLE);
constexpr const char* FIRE = "mouse 0";

Ref<GameWorld> World() { return GameApp::GetInstance().GetGameWorld(); }

float Heading(Vector3 direction) { return std::atan2(direction.x, direction.z) * RAD_TO_DEG; }
float Pitch(Vector3 direction) { return std::asin(Clamp(direction.Normalized().y, -1.0f, 1.0f)) * RAD_TO_DEG; }

struct Reached {
    float yaw = 0;    // degrees turned, negative to the left
    float pitch = 0;  // degrees from level, negative down
};
std::optional<Reached> gReached;
bool gReachTried = false;

constexpr int MOST_STROKES = 4;
constexpr int STROKE_STEPS = 8;
std::optional<int> gStrokes;

// The yaw and pitch, in degrees, by which a player turns towards a point: the angles at which it is seen from the
// crosshair while it is in the picture; otherwise its bearing from the soldier, as he feels where it bites him.
Vector2 SeenFromTheCrosshair(const LocalPlayer& soldier, Vector3 point) {
    const Camera& camera = *Camera::Main();
    const auto script = ThirdPersonStandardCameraScript::OnMainCamera();
    const Ray aim = camera.ScreenPointToRay(
        {script->ReticlePosition.x, static_cast<float>(Screen::Height()) - script->ReticlePosition.y, 0});
    const Vector3 inView = camera.WorldToViewportPoint(point);
    if (inView.z > 0 && inView.x >= 0 && inView.x <= 1 && inView.y >= 0 && inView.y <= 1) {
        const Vector3 to = point - aim.origin;
        return {DeltaAngle(Heading(aim.direction), Heading(to)), Pitch(to) - Pitch(aim.direction)};
    }
    return {DeltaAngle(Heading(camera.Owner().Forward()), Heading(point - soldier.GetPosition())), 0};
}

// The enemy stands where it was put, stunned, and does not die of the shots that find it.
class StillEnemy {
public:
    StillEnemy(EnemyType type, Vector3 at, int id) : mAt(at) {
        mEnemy = SpawnAnyEnemy(type, id, at, false);
        // A flyer is held where it flies, over that place.
        if (type == EnemyType::BIGBEE) mAt = mEnemy->GetPosition();
        mEnemy->LookAtPointHorizontalAtOnce(World()->GetLocalPlayer()->GetPosition());
        Hold();
    }
    ~StillEnemy() {
        if (!mEnemy) return;
        mEnemy->pickupRate = 0;
        DamageProperty hit(World()->GetLocalPlayer(), mEnemy->MaxHp() * 10);
        mEnemy->HitEnemy(*World()->GetLocalPlayer(), hit);
        mEnemy->SetPosition(mAt + Vector3::DOWN * 200);
    }
    // True when a shot has hurt it since the last hold.
    bool Hold() {
        const bool hurt = mEnemy->Hp() < mEnemy->MaxHp();
        mEnemy->SetHp(mEnemy->MaxHp());
        mEnemy->SetPosition(mAt);
        if (!mEnemy->IsIn(Enemy::STUN_STATE())) mEnemy->SetState(Enemy::STUN_STATE(), true);
        LocalPlayer& soldier = *World()->GetLocalPlayer();
        soldier.SetHp(soldier.MaxHp());
        return hurt;
    }
    const Enemy& Get() const { return *mEnemy; }

private:
    Ref<Enemy> mEnemy;
    Vector3 mAt;
};

// The view's heading and pitch, as shown.
Reached Looking(Vector3 fromHeading) {
    const Vector3 forward = Camera::Main()->Owner().Forward();
    return {DeltaAngle(Heading(fromHeading), Heading(forward)), Pitch(forward)};
}

// Whether a shot fired now goes into the enemy before anything else: the weapon's own ray, through the reticle or the
// point that aim assist holds.
bool ShotMeets(LocalPlayer& soldier, const Enemy& enemy) {
    Weapon& weapon = *soldier.GetWeapon();
    Vector3 direction;
    // A turret's gun fires along the crosshair, from a little ahead of the lens.
    const Ray ray = soldier.mVehicleState == EPlayerVehicleState::CANNON
                        ? ShotAlongTheCrosshair()
                        : weapon.GetWeaponRay(*weapon.GetGunFire(), direction);
    const auto hit = Physics::Raycast(ray, Physics::LONGEST_RAY, SHOTS);
    if (!hit || hit->collider->Owner().Layer() != PhysicsLayer::ENEMY) return false;
    for (const Ref<Collider>& collider : enemy.GetObject()->GetComponentsInChildren<Collider>()) {
        if (collider.Get() == hit->collider.Get()) return true;
    }
    return false;
}

// reach KIND RIGHT AHEAD [facing] [LOWEST [HIGHEST]]: one still enemy at that place in the soldier's frame (a flyer
// over it, at its height). First the least turn: the trigger held, the view is turned by mouse strokes to headings
// further and further either way (with `facing`, only those within a little of its bearing) and to each pitch from
// level down to LOWEST or the view's limit, and with HIGHEST up to that or the view's upper limit, until a shot lands
// on it (key `reached`: YAW PITCH in degrees, `none` if no turn did). Then a player's turn: from where he looked,
// strokes towards it as he sees it (key `strokes`). Prints both.
void Reach(const ScriptLine& line) {
    static int nextId = FIRST_ID;
    const std::optional<EnemyType> type = ParseEnum<EnemyType>(ToUpper(line.Word(0)));
    if (!type) throw ScriptFailure("unknown enemy " + line.Word(0));
    const Ref<LocalPlayer> soldier = World() ? World()->GetLocalPlayer() : nullptr;
    const auto camera = ThirdPersonStandardCameraScript::OnMainCamera();
    if (!soldier || !camera) throw ScriptFailure("no battle is being played");

    const Vector3 start = Camera::Main()->Owner().Forward().Flat().Normalized();
    const float startPitch = Pitch(Camera::Main()->Owner().Forward());
    StillEnemy enemy(*type, soldier->GetObject()->TransformPoint({line.Number(1), 0, line.Number(2)}), nextId++);
    InputEvents::Key(FIRE, true);
    for (float waited = 0; waited < SETTLE_SECONDS; waited += Time::STEP) {
        Script::Step();
        enemy.Hold();
    }

    // Strokes the mouse until the view shows that heading and pitch, as near as the limits let it.
    const auto turnTo = [&](float yaw, float pitch) {
        for (int stroke = 0; stroke < 6; ++stroke) {
            const Reached now = Looking(start);
            const float dx = DeltaAngle(now.yaw, yaw), dy = pitch - now.pitch;
            if (std::abs(dx) < 0.3f && std::abs(dy) < 0.3f) break;
            // Degrees a pixel, measured on the last stroke; the firing view slows the mouse.
            static Vector2 perPixel{0.1f, 0.1f};
            const Vector2 pixels{dx / perPixel.x, dy / perPixel.y};
            InputEvents::MouseLook(pixels);
            Script::Step();
            enemy.Hold();
            const Reached after = Looking(start);
            if (std::abs(pixels.x) > 5 && std::abs(DeltaAngle(now.yaw, after.yaw)) > 0.1f)
                perPixel.x = DeltaAngle(now.yaw, after.yaw) / pixels.x;
            if (std::abs(pixels.y) > 5 && std::abs(after.pitch - now.pitch) > 0.1f)
                perPixel.y = (after.pitch - now.pitch) / pixels.y;
        }
        Script::Step();
        enemy.Hold();
    };

    gReached.reset();
    gReachTried = true;
    std::vector<float> pitches;
    // Facing it, he turns by its bearing, give or take a little; otherwise by anything up to a half turn either way.
    const bool facing = line.Count() > 3 && line.Word(3) == "facing";
    const int rest = facing ? 4 : 3;
    const float lowest = std::max(camera->minAngelV, line.Count() > rest ? line.Number(rest) : camera->minAngelV);
    const Vector3 toEnemy = enemy.Get().GetPosition() - soldier->GetPosition();
    const float centre = facing ? DeltaAngle(Heading(start), Heading(toEnemy)) : 0;
    const float widest = facing ? FACING_SLACK : 180;
    for (float pitch = 0; pitch >= lowest - PITCH_STEP / 2; pitch -= PITCH_STEP)
        pitches.push_back(std::max(pitch, lowest));
    const float highest = line.Count() > rest + 1 ? std::min(camera->maxAngelV, line.Number(rest + 1)) : 0;
    for (float pitch = PITCH_STEP; highest > 0; pitch += PITCH_STEP) {
        pitches.insert(pitches.begin(), std::min(pitch, highest));
        if (pitch >= highest) break;
    }
    bool downward = true;
    for (float turn = 0; turn <= widest && !gReached; turn += YAW_STEP) {
        for (const float off : turn == 0 || turn == 180 ? std::vector{turn} : std::vector{-turn, turn}) {
            const float yaw = centre + off;
            for (size_t i = 0; i < pitches.size() && !gReached; ++i) {
                turnTo(yaw, pitches[downward ? i : pitches.size() - 1 - i]);
                if (!ShotMeets(*soldier, enemy.Get())) continue;
                // A real shot must land there too.
                enemy.Hold();
                for (float waited = 0; waited < SHOT_WAIT_SECONDS && !gReached; waited += Time::STEP) {
                    Script::Step();
                    if (enemy.Hold()) gReached = Looking(start);
                }
            }
            downward = !downward;
            if (gReached) break;
        }
    }
    const std::string least =
        gReached ? fmt::format("yaw {:.0f} pitch {:.0f}", gReached->yaw, gReached->pitch) : "none";

    // Then as a player turns: back to where he looked, the trigger let go, and strokes of the mouse towards it, each by
    // the angle at which it is seen from the crosshair, or, while it is out of the picture, by where he feels it bite;
    // after each he holds the trigger, until one of his shots lands.
    turnTo(0, startPitch);
    InputEvents::Key(FIRE, false);
    const auto waitHolding = [&](float seconds) {
        for (float waited = 0; waited < seconds; waited += Time::STEP) {
            Script::Step();
            if (enemy.Hold() && !gStrokes) return true;
        }
        return false;
    };
    waitHolding(SETTLE_SECONDS);
    gStrokes.reset();
    for (int stroke = 0; stroke <= MOST_STROKES && !gStrokes; ++stroke) {
        if (stroke > 0) {
            const Vector2 seen = SeenFromTheCrosshair(*soldier, BodyCenter(enemy.Get()));
            const Reached now = Looking(start);
            for (int step = 0; step < STROKE_STEPS; ++step) {
                const float share = static_cast<float>(step + 1) / STROKE_STEPS;
                turnTo(now.yaw + seen.x * share, now.pitch + seen.y * share);
            }
            enemy.Hold();
        }
        InputEvents::Key(FIRE, true);
        if (waitHolding(SHOT_WAIT_SECONDS)) gStrokes = stroke;
        InputEvents::Key(FIRE, false);
        waitHolding(SETTLE_SECONDS);
    }
    const Reached ended = Looking(start);
    fmt::print("reach {} {} {}: least {}; strokes {} (turned yaw {:.0f} pitch {:.0f})\n", line.Word(0), line.Word(1),
               line.Word(2), least, gStrokes ? std::to_string(*gStrokes) : "none", ended.yaw, ended.pitch);
    turnTo(0, startPitch);
    Script::StepFor(0.5f);
}
ZY_SCRIPT_WORD("reach", Reach);

// The least turn with which the last `reach` put a shot on its enemy: YAW PITCH in degrees, `none` if no turn did.
std::string ReachedKey() {
    if (!gReachTried) return "";
    return gReached ? fmt::format("{:.0f} {:.0f}", gReached->yaw, gReached->pitch) : "none";
}
ZY_SCRIPT_KEY("reached", ReachedKey);

// How many strokes of the mouse, turning as a player turns, the last `reach` took to land a shot; `none` if four
// did not.
std::string StrokesKey() {
    if (!gReachTried) return "";
    return gStrokes ? std::to_string(*gStrokes) : "none";
}
ZY_SCRIPT_KEY("strokes", StrokesKey);

}  // namespace
}  // namespace zy

namespace zy {
namespace {

std::optional<Vector3> gUnder;

// under: remembers the point of the floor under the crosshair, at which a player walks who walks at what he aims at.
void Under(const ScriptLine&) {
    const auto script = ThirdPersonStandardCameraScript::OnMainCamera();
    if (!script || !Camera::Main()) throw ScriptFailure("no battle is being played");
    const Ray aim = Camera::Main()->ScreenPointToRay(
        {script->ReticlePosition.x, static_cast<float>(Screen::Height()) - script->ReticlePosition.y, 0});
    const auto floor = Physics::Raycast(aim, Physics::LONGEST_RAY, PhysicsLayer::SCENERY_MASK);
    if (!floor) throw ScriptFailure("the crosshair is not on the floor");
    gUnder = floor->point;
}
ZY_SCRIPT_WORD("under", Under);

// How far across the floor the soldier is from the point that `under` remembered, in metres.
std::string UnderGap() {
    const Ref<LocalPlayer> soldier = World() ? World()->GetLocalPlayer() : nullptr;
    if (!gUnder || !soldier) return "none";
    return FloatText((*gUnder - soldier->GetPosition()).Flat().Length(), 2);
}
ZY_SCRIPT_KEY("undergap", UnderGap);

}  // namespace
}  // namespace zy

namespace zy {
namespace {

// For every living enemy, what a turret's shot, which starts 1.8 m ahead of the lens, meets first when fired straight
// at the point of it that the crosshair aims at, as KIND#ID:WHAT@METRES/OF: `hit` when that is the enemy itself, else
// the name of what it met after its parent's and its layer; METRES along the shot, of the OF to that point.
std::string ShotsMeet() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !World()) return "none";
    const Vector3 lens = camera->Owner().Position();
    std::vector<std::string> found;
    for (const Ref<Enemy>& enemy : World()->GetEnemies()) {
        if (!enemy->InPlayingState()) continue;
        const Vector3 point = enemy->GetColliderCenterPosition();
        const Vector3 along = (point - lens).Normalized();
        const Vector3 from = lens + along * 1.8f;
        const float length = Distance(from, point);
        const auto hit = Physics::Raycast({from, along}, length + 2, PhysicsLayer::SHOT_MASK);
        std::string what = "nothing";
        if (hit) {
            const Object& met = hit->collider->Owner();
            const bool itself = met.IsInside(*enemy->GetObject());
            what = itself ? std::string("hit")
                          : fmt::format("{}/{}:{}", met.Parent() ? met.Parent()->Name() : std::string(), met.Name(),
                                        met.Layer());
        }
        found.push_back(fmt::format("{}#{}:{}@{:.1f}/{:.1f}", EnumName(enemy->EnemyType), enemy->EnemyID, what,
                                    hit ? hit->distance : 0.0f, length));
    }
    return found.empty() ? "none" : Join(found, " ");
}
ZY_SCRIPT_KEY("shotsmeet", ShotsMeet);

}  // namespace
}  // namespace zy
