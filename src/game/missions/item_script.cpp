#include "game/missions/item_script.h"

#include <algorithm>
#include <optional>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/math/shapes.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/hud/state_aim.h"
#include "game/net/battle/item_requests.h"
#include "game/player/local_player.h"
#include "game/skills/dynamic_pick_up_script.h"
#include "game/vehicles/vehicle_kinds.h"

namespace zy {

namespace {

constexpr float REQUEST_INTERVAL = 3;  // seconds that the server has to answer
constexpr float MOVE_STEP = 0.03f;     // it turns and bobs at most this often

// A pickup, or its stand, that lies between the lens and what he aims at, or beside the lens, is drawn large and solid
// over the crosshair or over the controls at the foot of the picture: it gives way as a whole, down to a ghost that
// still tells what it is. One that stands level with him or beyond, off the crosshair, or that he looks down at, is
// drawn as it is.
constexpr float LENS_REACH = 2.5f;       // from the lens: this near it is at the lens, wherever the lens is pressed in
constexpr float NEARER_THAN_HIM = 0.3f;  // nearer the lens than his middle by more than this, it is nearer than he is
constexpr float SIGHT_BEYOND = 4;        // how far beyond him one on the crosshair's line still hides what he aims at
constexpr float SIGHT_MARGIN = 0.1f;     // round its box, for the crosshair's own size
// Looked down at, the crosshair's line comes down to the floor under it within this of where it leaves it: it hides
// nothing there but that floor, and it is what he looks at.
constexpr float FLOOR_BEYOND = 1;
// In the gun's narrow sight, with the crosshair on an enemy, the picture is for hitting it: gold or a medkit five or
// ten metres out, nearer the lens than it, or drawn larger than it, lay as large and solid as the enemy beside it. Each
// gives way as one over the crosshair does. The wide view is more than this many degrees high; the firing views less.
constexpr float NARROW_SIGHT = 40;
constexpr float GHOST_ALPHA = 0.35f;
constexpr float GIVE_WAY_SPEED = 4;  // alpha a second
constexpr const char* ALPHA = "_Alpha";

// Its models and its stand's, as one box; none while nothing of it is drawn.
std::optional<Bounds> DrawnBox(const Object& item, const Object* stand) {
    std::optional<Bounds> box;
    for (const Object* part : {&item, stand}) {
        if (!part || !part->ActiveInHierarchy()) continue;
        for (const Ref<MeshRenderer>& model : part->GetComponentsInChildren<MeshRenderer>()) {
            if (!model->Enabled()) continue;
            const Bounds bounds = model->WorldBounds();
            if (!box) {
                box = bounds;
            } else {
                box->Include(bounds);
            }
        }
    }
    return box;
}

struct Span {
    float enter, leave;
};

// How far along the ray it first meets the box and leaves it again, none if it misses it.
std::optional<Span> Meets(const Bounds& box, const Vector3& from, const Vector3& direction) {
    float enter = 0, leave = INFINITE;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-6f) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return std::nullopt;
            continue;
        }
        float near = (box.min[axis] - from[axis]) / direction[axis];
        float far = (box.max[axis] - from[axis]) / direction[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    if (enter > leave) return std::nullopt;
    return Span{enter, leave};
}

// Whether the line comes down to the floor under the box, at its foot, soon after it leaves the box.
bool LooksDownAt(const Bounds& box, const Vector3& from, const Vector3& direction, const Span& crossed) {
    if (direction.y >= 0) return false;
    const float toFloor = (box.min.y - from.y) / direction.y;
    return toFloor < crossed.leave + FLOOR_BEYOND;
}

// How far ahead of the lens a box lies, and how large the picture draws it: its size over that.
struct Seen {
    float depth, size;
};
Seen SeenFrom(const Bounds& box, const Vector3& eye, const Vector3& forward) {
    const float depth = std::max(Dot(box.Center() - eye, forward), 0.1f);
    return {depth, (box.max - box.min).Length() / depth};
}

// Whether a living enemy stands beyond it where the picture draws it, or rises there from its grave: gold that fell
// from the last kill floats at the height of the next one's body as it comes on, before the crosshair has taken it.
bool HidesAnEnemy(const Bounds& box, const Vector3& eye) {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    if (!world) return false;
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy) continue;
        const std::optional<Bounds> body = enemy->LivingBody();
        if (body && SeenOver(box, *body, eye)) return true;
    }
    return false;
}

// Whether, in the narrow sight, it stands before what the crosshair holds or is drawn larger than it, or lies over an
// enemy beyond it that the crosshair does not hold yet.
bool HidesTheTarget(const Camera& camera, const Bounds& box, const Vector3& eye, const Vector3& forward) {
    if (camera.fieldOfView >= NARROW_SIGHT) return false;
    const Ref<Collider> body = StateAim::mInstance ? StateAim::mInstance->TargetBody() : nullptr;
    if (body && body->Enabled()) {
        const Seen it = SeenFrom(box, eye, forward), aimed = SeenFrom(body->WorldBounds(), eye, forward);
        if (it.depth < aimed.depth || it.size > aimed.size) return true;
    }
    return HidesAnEnemy(box, eye);
}

// The way from the lens through the crosshair: while it holds a target, the crosshair stands on it, off the middle of
// the picture, and gold before it lay solid over the lock's brackets and the enemy in them.
Vector3 CrosshairLine(const Camera& camera) {
    const Vector3 forward = camera.Owner().Forward();
    if (!StateAim::mInstance || !StateAim::mInstance->HasAimAssisted()) return forward;
    const Vector3 held = camera.ViewportToWorldPoint(StateAim::mInstance->AssistedAimPositionInViewport());
    const Vector3 way = held - camera.Owner().Position();
    return way.Length() > 0.01f ? way.Normalized() : forward;
}

bool HoldsATarget() { return StateAim::mInstance && StateAim::mInstance->HasAimAssisted(); }

// A turret's turning part, which the gunner stands on, shares his layer and sweeps round its foot as he aims: what it
// sweeps over is not his to take. His own body still takes what it touches.
bool SweptByHisTurret(const LocalPlayer& player, const Object& toucher) {
    const Vehicle* vehicle = player.mVehicle.Get();
    if (!vehicle || !dynamic_cast<const Turret*>(vehicle)) return false;
    const Ref<Object> turret = vehicle->GetObject();
    const Ref<Object> body = player.GetObject();
    return turret && toucher.IsInside(*turret) && !(body && toucher.IsInside(*body));
}

bool CanTake(const LocalPlayer& player, LootType loot) {
    if (!player.InPlayingState() || player.IsJustRespawn) return false;
    return loot != LootType::VEHICLE || (!player.IsInVehicleState() && player.TakeVehiclePickupTimer.Ready());
}

}  // namespace

ZY_COMPONENT(ItemScript);

void ItemScript::Describe(Fields& f) {
    f("rotationSpeed", rotationSpeed);
    f("enableUpandDown", enableUpandDown);
    f("moveSpeed", moveSpeed);
}

void ItemScript::OnEnable() { lastPickUpRequestTimer.SetTimer(REQUEST_INTERVAL, true); }

void ItemScript::OnDisable() {
    ShowWhole();
    // The stand goes back to its pool, and may soon be another item's.
    if (const Ref<Object> stand = std::exchange(support, nullptr)) stand->SetActive(false);
}

void ItemScript::Update() {
    GiveWayToTheLens();
    deltaTime += Time::Delta();
    if (deltaTime < MOVE_STEP) return;
    Owner().Rotate(rotationSpeed * deltaTime);
    if (enableUpandDown) {
        const Vector3 position = Owner().Position();
        const float height = MoveTowards(position.y, moveUp ? HighPos : LowPos, moveSpeed * deltaTime);
        Owner().SetPosition(position.WithY(height));
        moveUp = moveUp ? height < HighPos : height <= LowPos;
    }
    deltaTime = 0;
}

void ItemScript::OnTriggerEnter(Collider& other) {
    if (!lastPickUpRequestTimer.Ready() || other.Owner().Layer() != PhysicsLayer::PLAYER) return;
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    if (!world || !CanTake(*world->GetLocalPlayer(), itemType)) return;
    LocalPlayer& player = *world->GetLocalPlayer();
    if (SweptByHisTurret(player, other.Owner())) return;
    lastPickUpRequestTimer.Do();
    player.TakeVehiclePickupTimer.Do();
    if (GameApp::GetInstance().GetGameMode().IsMultiPlayer()) {
        Send(PickUpItemRequest(sequenceID));
        return;
    }
    player.OnPickUp(itemType, Param1, Param2);
    if (itemType == LootType::VEHICLE) world->RemoveRadarPointByTransform(Owner());
    Destroy();
    if (pickUpSpawnerPoint) pickUpSpawnerPoint->ItemPickUp();
}

bool ItemScript::InTheWayOfTheLens() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || camera->focusDistance <= 0) return false;
    const std::optional<Bounds> box = DrawnBox(Owner(), support.Get());
    if (!box) return false;
    const Object& lens = camera->Owner();
    const Vector3 eye = lens.Position();
    const Vector3 forward = lens.Forward();
    if (Distance(eye, Min(Max(eye, box->min), box->max)) < LENS_REACH) return true;
    if (Dot(box->Center() - eye, forward) < camera->focusDistance - NEARER_THAN_HIM) return true;
    if (HidesTheTarget(*camera, *box, eye, forward)) return true;
    const Bounds wider{box->min - Vector3::ONE * SIGHT_MARGIN, box->max + Vector3::ONE * SIGHT_MARGIN};
    const Vector3 sight = CrosshairLine(*camera);
    const std::optional<Span> onTheCrosshair = Meets(wider, eye, sight);
    if (!onTheCrosshair || onTheCrosshair->enter >= camera->focusDistance + SIGHT_BEYOND ||
        LooksDownAt(*box, eye, sight, *onTheCrosshair))
        return false;
    // A vehicle to take is what he walks up to, and it lies on the crosshair as he comes: its ghost, blue on the blue
    // deck, read as the vehicle gone. It gives way there only over something to fight beyond it.
    return itemType != LootType::VEHICLE || HoldsATarget() || HidesAnEnemy(*box, eye);
}

void ItemScript::GiveWayToTheLens() {
    const float goal = InTheWayOfTheLens() ? GHOST_ALPHA : 1;
    if (goal == mAlpha) return;
    mAlpha = MoveTowards(mAlpha, goal, GIVE_WAY_SPEED * Time::Delta());
    // Its paints are its own from the first time it gives way: the stand's too, which goes back to its pool with it.
    if (mPaints.empty()) {
        for (Object* part : {&Owner(), support.Get()}) {
            if (!part) continue;
            for (const Ref<MeshRenderer>& model :
                 part->GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
                for (const std::shared_ptr<Material>& paint : model->GetMaterials()) {
                    if (paint && paint->HasProperty(ALPHA)) mPaints.emplace_back(paint, paint->GetFloat(ALPHA));
                }
            }
        }
    }
    for (const auto& [paint, own] : mPaints) paint->SetFloat(ALPHA, own * mAlpha);
}

void ItemScript::ShowWhole() {
    for (const auto& [paint, own] : mPaints) paint->SetFloat(ALPHA, own);
    mPaints.clear();
    mAlpha = 1;
}

void ItemScript::Destroy() {
    Owner().SetActive(false);
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    if (!world) return;
    if (itemType == LootType::VEHICLE) world->RemoveRadarPointByTransform(Owner());
    world->RemoveItem(*this);
}

}  // namespace zy
