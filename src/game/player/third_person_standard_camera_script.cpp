#include "game/player/third_person_standard_camera_script.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "base/log.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_world.h"
#include "game/frame/global.h"
#include "game/frame/physics_layer.h"
#include "game/hud/state_aim.h"
#include "game/modes/player_boss_parameter.h"
#include "game/player/camera_vibrate_controller.h"
#include "game/player/input_controller.h"
#include "game/player/local_player.h"
#include "game/player/player_context.h"
#include "game/profile/user_state.h"
#include "game/vehicles/vehicle.h"

namespace zy {

using namespace PlayerContext;

ZY_COMPONENT(ThirdPersonStandardCameraScript);

// A field of view in degrees, a distance from the pivot, and how fast the camera glides to both.
struct ThirdPersonStandardCameraScript::View {
    float fieldOfView;
    float distance;
    float rate;
};

namespace {

using View = ThirdPersonStandardCameraScript::View;

using Script = ThirdPersonStandardCameraScript;

constexpr View IDLE_VIEW{Script::CAMERA_NORMAL_FOV, Script::cameraDistanceWhenIdle, Global::CAMERA_ZOOM_SPEED};
constexpr View AIM_VIEW{Script::CAMERA_AIM_FOV, Script::cameraDistanceWhenAimed, Global::CAMERA_ZOOM_SPEED};
constexpr View RPG_VIEW{Script::CAMERA_RPG_FOV, Script::cameraDistanceWhenRPG, Global::CAMERA_ZOOM_SPEED};
constexpr View SNIPER_VIEW{13.2f, 0.1f, Global::CAMERA_ZOOM_SPEED};
constexpr View KNOCKED_VIEW{Script::CAMERA_KNOCKED_FOV, Script::cameraDistanceWhenKnocked, Global::CAMERA_ZOOM_SPEED};
constexpr View VEHICLE_VIEW{Script::CAMERA_VEHICLE_FOV, Script::cameraDistanceWhenVehicle,
                            Global::CAMERA_ZOOM_SPEED_CARRIER};
constexpr View LONG_SWORD_MAIN_VIEW{Script::CAMERA_LONGSWORD_MAIN_FOV, Script::cameraDistanceWhenLongSwordMain,
                                    Global::CAMERA_ZOOM_SPEED_CARRIER};
constexpr View CANNON_VIEW{Script::CAMERA_CANNON_ATTACK_FOV, Script::cameraDistanceWhenCannonAttack,
                           Global::CAMERA_ZOOM_SPEED_CANNON};
constexpr View LONG_SWORD_SUB_VIEW{Script::CAMERA_LONGSWORD_SUB_FOV, Script::cameraDistanceWhenLongSwordSub,
                                   Global::CAMERA_ZOOM_SPEED_CANNON};

constexpr Vector3 SNIPER_PIVOT{0.6f, 1.68f, 0};

constexpr float BLIND_NEAR_PLANE = 10000;  // shows nothing until there is a player to follow
constexpr float NEAR_PLANE = 0.3f;
constexpr float CULL_DISTANCE = 500;
constexpr float CAMERA_DISTANCE_WHEN_COLLIDED = 0.4f;
constexpr float PULL_IN_RATE = 10;
constexpr float PIVOT_RETURN_RATE = 10;
constexpr float FLOOR_CLEARANCE = 0.4f;
constexpr float HULL_CLEARANCE = 0.4f;  // keeps the near plane out of the ridden vehicle

constexpr float CIRCLING_ANGLE_LIMIT = 70;
constexpr float CIRCLING_LEAD_SECONDS = 1.7f;
constexpr float CIRCLING_SPEED = 0.3f;  // radians a second
constexpr float CIRCLING_RADIUS = 4;
constexpr float CIRCLING_HEIGHT = 2.5f;
constexpr Vector3 CIRCLING_FOCUS{0, 1.2f, 0};
constexpr int CIRCLING_LOOKOUTS = 36;      // places round the circle where the lens may wait for it, walls in the way
constexpr int CIRCLING_EDGE_HALVINGS = 8;  // finds where the circle clears a wall to a few millimetres

float AngleApart(float a, float b) { return std::abs(DeltaAngle(a, b)); }

// An angle off the arc goes to its nearer end.
float ClampToArc(float angle, float low, float high) {
    const float toLow = AngleApart(angle, low);
    const float toHigh = AngleApart(angle, high);
    if (toLow + toHigh <= AngleApart(low, high) + 0.001f) return angle;
    return toLow <= toHigh ? low : high;
}

bool IsWallBetween(const Vector3& from, const Vector3& to) {
    return Physics::Linecast(from, to, MaskOf(PhysicsLayer::WALL_AGAINST_PALYER)).has_value();
}

// What the lens may not enter: walls, the rock that stands out past them, and the raised decks, ramps and ground that
// he walks on.
constexpr LayerMask SOLID_MASK =
    MaskOf(PhysicsLayer::WALL_AGAINST_PALYER, PhysicsLayer::LENS_WALL, PhysicsLayer::FLOOR);

// Where a ball of the lens's size, moved from `from` towards `to`, first touches something solid; none if it does not.
std::optional<RayHit> SolidAlong(const Vector3& from, const Vector3& to) {
    const Ray ray{from, to - from};
    return Physics::SphereCast(ray, NEAR_PLANE, ray.direction.Length(), SOLID_MASK);
}

// Containers and crates stop him but not the lens: one at his back fades as the lens passes through it. One beside
// the line behind his back, where the lens stands off his shoulder, swallowed it: played by hand on 1-1, backing while
// firing by a container, half the picture was a flat wall of what stands within. The lens keeps out of such a prop on
// the side of his back, across the view, at its distance behind him; where the line behind his back runs through the
// prop as well, it stays and the prop fades. The tall unseen walls that stop walkers at an arena's rim are no props:
// the lens passes them as before.
constexpr float PROP_ROOM = 0.1f;
constexpr Vector3 OVER_A_PROP{0, 3, 0};  // a prop is lower than this over the lens; a wall at the rim is not
bool InAProp(const Vector3& point) {
    constexpr LayerMask PROPS = MaskOf(PhysicsLayer::RIM_WALL);
    return !Physics::OverlapSphere(point, PROP_ROOM, PROPS).empty() &&
           Physics::OverlapSphere(point + OVER_A_PROP, PROP_ROOM, PROPS).empty();
}
Vector3 OutOfProps(const Camera& camera, const Vector3& him, const Vector3& lens) {
    constexpr LayerMask PROPS = MaskOf(PhysicsLayer::RIM_WALL);
    if (!InAProp(lens)) return lens;
    const Vector3 right = camera.Owner().Right();
    const float across = Dot(lens - him, right);
    const Vector3 behindHisBack = lens - right * across;
    if (std::abs(across) < 0.001f || !Physics::OverlapSphere(behindHisBack, PROP_ROOM, PROPS).empty()) return lens;
    const Ray out{behindHisBack, lens - behindHisBack};
    const std::optional<RayHit> prop = Physics::SphereCast(out, PROP_ROOM, std::abs(across), PROPS);
    return prop ? out.PointAt(prop->distance) : lens;
}

// The pull-in takes a moment: meanwhile the lens stops short of what is solid, on his side of it.
Vector3 InFrontOfWalls(const Vector3& from, const Vector3& goal) {
    const auto solid = SolidAlong(from, goal);
    return solid ? Ray{from, goal - from}.PointAt(solid->distance) : goal;
}

// The side of a solid face that the ball touched from, as a plane of the ball's centre: a point on it and the face's
// normal. Whatever lies on the far side of it is too near the face for the lens.
struct Face {
    Vector3 point;
    Vector3 normal;

    float Above(const Vector3& at) const { return Dot(at - point, normal); }
    Vector3 OnOurSide(const Vector3& at) const { return at - normal * std::min(0.0f, Above(at)); }
    // The same, moving only across the ground: a lens that slides along a sloping wall stays at its height instead of
    // climbing the slope, where it would look over his head.
    Vector3 OnOurSideLevel(const Vector3& at) const {
        const Vector3 across = normal.Flat().Normalized();
        const float steep = Dot(normal, across);
        return steep < 0.5f ? OnOurSide(at) : at - across * (std::min(0.0f, Above(at)) / steep);
    }
};

// Slid along a face that stands behind him at a slant, the lens goes out sideways and leaves him at the edge of the
// picture, or out of it. It comes in along the view's line instead, towards the pivot, no further than it must to keep
// his middle in the middle third of the picture, as beside a face that runs along the view, where the slide is small.
Vector3 SlidAlong(const Face& face, const Camera& camera, Vector3 pivotPoint, float distance, Vector3 him) {
    constexpr float MIDDLE_THIRD =
        0.3f;  // of the picture's half width either side of its middle: a third, less a margin
    constexpr float STEP = 0.1f;
    constexpr float NEAREST = 1;  // nearer, he would fill the picture
    const Vector3 forward = camera.Owner().Forward(), right = camera.Owner().Right();
    const float halfWidth = std::tan(camera.fieldOfView * DEG_TO_RAD / 2) * camera.Aspect();
    const auto offMiddle = [&](Vector3 lens) {
        const Vector3 toHim = him - lens;
        const float depth = Dot(toHim, forward);
        return depth > 0 ? std::abs(Dot(toHim, right)) / (depth * halfWidth) : INFINITE;
    };
    Vector3 best = face.OnOurSideLevel(pivotPoint - forward * distance);
    float bestOff = offMiddle(best);
    for (float back = distance - STEP; bestOff > MIDDLE_THIRD && back >= NEAREST; back -= STEP) {
        const Vector3 lens = face.OnOurSideLevel(pivotPoint - forward * back);
        if (const float off = offMiddle(lens); off < bestOff) {
            best = lens;
            bestOff = off;
        }
    }
    return best;
}

// The corners of the picture's near plane, as offsets from the lens.
std::array<Vector3, 4> NearPlaneCorners(const Camera& camera) {
    const Object& eye = camera.Owner();
    const float halfHeight = std::tan(camera.fieldOfView * DEG_TO_RAD / 2);
    const float halfWidth = halfHeight * camera.Aspect();
    std::array<Vector3, 4> corners;
    for (int corner = 0; corner < 4; ++corner) {
        const float side = corner & 1 ? 1.0f : -1.0f, up = corner & 2 ? 1.0f : -1.0f;
        corners[corner] =
            (eye.Forward() + eye.Right() * (side * halfWidth) + eye.Up() * (up * halfHeight)) * NEAR_PLANE;
    }
    return corners;
}

// The ball keeps the near plane out of the walls that the lens passes. A wall that ends up at the lens's back is
// not in its picture at all: there the lens may go on along its line towards the wall, as near as the corners of its
// near plane allow (none of them may reach through the wall), and what it has room to see of him grows by as much.
Vector3 OnToTheWallAtItsBack(const Camera& camera, const Vector3& from, const Vector3& lens, const Vector3& goal) {
    constexpr float THIN = 0.02f;        // the line that finds the wall: a little more than a ray, to miss no seam
    constexpr float MARGIN = 0.1f;       // kept between the wall and the lens and its near plane's corners
    constexpr float GRAZING = 0.3f;      // a line that runs nearly along the wall gains nothing from going on
    constexpr float AT_ITS_BACK = 0.5f;  // a wall turned further from the view than this stands at the lens's side
    const Vector3 line = goal - from;
    const float length = line.Length();
    if (length <= 0) return lens;
    const Vector3 along = line / length;
    const float reached = Dot(lens - from, along);
    // Stopped off the line, by another wall between it and his head.
    if (Distance(lens, from + along * reached) > 0.01f) return lens;
    const std::optional<RayHit> wall = Physics::SphereCast(Ray{from, line}, THIN, length, SOLID_MASK);
    if (!wall) return lens;
    const Object& eye = camera.Owner();
    // Only a wall that stopped the ball itself, and that stands behind the picture.
    const float into = -Dot(wall->normal, along);
    const Vector3 onWall = from + along * wall->distance;
    if (into < GRAZING || Dot(wall->normal, eye.Forward()) < AT_ITS_BACK ||
        Dot(lens - onWall, wall->normal) > NEAR_PLANE + THIN) {
        return lens;
    }
    const std::array<Vector3, 4> corners = NearPlaneCorners(camera);
    float need = MARGIN;
    for (const Vector3& corner : corners) need = std::max(need, MARGIN - Dot(wall->normal, corner));
    const float stop = wall->distance - std::max(0.0f, need - THIN) / into;
    if (stop <= reached) return lens;
    const Vector3 nearer = from + along * stop;
    for (const Vector3& corner : corners) {
        if (Physics::Linecast(nearer, nearer + corner, SOLID_MASK)) return lens;
    }
    return nearer;
}

// The ball keeps the lens itself out of what is solid, but the corners of its near plane stand further out from it: in
// the normal view nearly half a metre, the field's half width to either side and a third of a metre ahead. Beside a
// face at a slant, a wall that leans over him or a post at his shoulder, a corner would reach through it, and that
// corner of the picture would show what lies beyond the wall. The lens steps back from the face by as much as the
// corner reaches in; with no room for that behind it, it stays where it was.
Vector3 NearPlaneOutOfWalls(const Camera& camera, Vector3 lens) {
    constexpr int STEPS = 3;  // a corner in a second face, in a corner of two walls
    constexpr float MARGIN = 0.02f;
    const std::array<Vector3, 4> corners = NearPlaneCorners(camera);
    for (int step = 0; step < STEPS; ++step) {
        float deepest = 0;
        Vector3 away;
        for (const Vector3& reach : corners) {
            const std::optional<RayHit> face = Physics::Linecast(lens, lens + reach, SOLID_MASK);
            if (!face) continue;
            const float depth = -Dot(reach, face->normal) * (1 - face->distance / reach.Length());
            if (depth <= deepest) continue;
            deepest = depth;
            away = face->normal * (depth + MARGIN);
        }
        if (deepest <= 0 || Physics::Linecast(lens, lens + away, SOLID_MASK)) return lens;
        lens += away;
    }
    return lens;
}

// The parts of him that tell where he stands and faces, with how far each reaches out from his middle: his shoulders
// and his helmet.
struct BodyPart {
    float height;
    float radius;
};
constexpr std::array<BodyPart, 2> HIS_HEAD_AND_SHOULDERS{{{1.5f, 0.3f}, {1.76f, 0.15f}}};

// Where the lens gets to on its way across from where it is towards `goal`. It keeps the room it has to the walls, up to
// a little: beside a wall at its back that stands at a slant to the picture it slides along the wall, and it stops
// where that room would shrink.
Vector3 AcrossKeepingRoom(const Vector3& lens, Vector3 goal, const Vector3& forward) {
    constexpr float WALL_ROOM = 0.1f;  // metres to the walls, at most, that it keeps
    constexpr int WALL_HALVINGS = 6;
    float room = WALL_ROOM;
    const auto clear = [&](const Vector3& at) { return Physics::OverlapSphere(at, room, SOLID_MASK).empty(); };
    while (room > WALL_ROOM / 8 && !clear(lens)) room *= 0.9f;
    if (clear(goal)) return goal;
    if (const auto wall = Physics::Raycast(Ray{lens, -forward}, room + WALL_ROOM, SOLID_MASK)) {
        const Vector3 move = goal - lens;
        goal = lens + move - wall->normal * std::min(0.0f, Dot(move, wall->normal));
        if (clear(goal)) return goal;
    }
    float reached = 0, blocked = 1;
    for (int halving = 0; halving < WALL_HALVINGS; ++halving) {
        const float middle = (reached + blocked) / 2;
        (clear(Lerp(lens, goal, middle)) ? reached : blocked) = middle;
    }
    return Lerp(lens, goal, reached);
}

// Drawn in by a wall, the lens sees him from so near that the firing view's narrow field, a hand's breadth across at
// his shoulder, leaves him out of the picture beside it, or under it: only his muzzle's flash shows, and nothing tells
// where he stands and faces. The lens then comes across towards him in the picture's own plane, until his helmet and
// shoulder reach halfway in from the picture's edge to its middle, as they do in the firing view's own framing. His
// body keeps clear of the middle, where the crosshair is: the lens comes no nearer his middle than that allows, and a
// part that would still not show is not brought in. Where that takes more than a short way, as while he looks up at
// what towers over him, the lens comes across by less the more it would take, and not at all from twice that on, so
// that it never jumps. A wall in the way stops it short.
Vector3 BesideHim(const Camera& camera, const Vector3& feet, const Vector3& lens) {
    constexpr float SHOWN = 0.5f;       // how far in from the picture's edge a part comes, of the way to its middle
    constexpr float CLEAR = 0.37f;      // metres that his middle keeps from the line through the crosshair
    constexpr float SHORT_WAY = 0.35f;  // metres across; beyond, the lens comes across by less
    const Object& eye = camera.Owner();
    const Vector3 forward = eye.Forward(), right = eye.Right(), up = eye.Up();
    const float halfHeight = std::tan(camera.fieldOfView * DEG_TO_RAD / 2);
    const float halfWidth = halfHeight * camera.Aspect();
    const auto shortOf = [](float off, float reach, float edge) {
        return std::copysign(std::max(0.0f, std::abs(off) - reach - edge), off);
    };
    Vector2 most;
    for (const BodyPart& part : HIS_HEAD_AND_SHOULDERS) {
        const Vector3 at = feet + Vector3::UP * part.height - lens;
        const float depth = Dot(at, forward);
        if (depth <= NEAR_PLANE) continue;
        const Vector2 off{Dot(at, right), Dot(at, up)};
        const Vector2 edge{halfWidth * depth, halfHeight * depth};
        Vector2 across{shortOf(off.x, part.radius, (1 - SHOWN) * edge.x),
                       shortOf(off.y, part.radius, (1 - SHOWN) * edge.y)};
        if (across == Vector2::ZERO) return lens;  // in the picture as far as that already
        // No nearer the middle than CLEAR: the share of the way across at which his middle comes that near.
        if ((off - across).Length() < CLEAR) {
            if (off.Length() <= CLEAR) continue;
            const float a = across.SqrLength(), b = -2 * Dot(off, across), c = off.SqrLength() - CLEAR * CLEAR;
            across = across * ((-b - std::sqrt(std::max(0.0f, b * b - 4 * a * c))) / (2 * a));
        }
        const Vector2 after = off - across;
        if (std::abs(after.x) - part.radius >= edge.x || std::abs(after.y) - part.radius >= edge.y) continue;
        if (across.Length() > most.Length()) most = across;
    }
    const float way = most.Length();
    const float share = Clamp01((2 * SHORT_WAY - way) / SHORT_WAY);
    if (way == 0 || share <= 0) return lens;
    // Across the ground and straight up or down, along a wall at its back rather than into it: the picture's own up
    // leans back as the view tips down.
    const float upright = std::max(0.5f, Dot(up, Vector3::UP));
    const Vector3 goal = lens + (right * most.x + Vector3::UP * (most.y / upright)) * std::min(1.0f, share);
    return AcrossKeepingRoom(lens, goal, forward);
}

// Pressed in by a wall at his back, the pivot drawn in from his shoulder towards his middle or the lens slid along a
// boulder at a slant, the lens can come to stand right behind his helmet and pack: its near plane cuts through them,
// and what it shows of him is his armour from inside, a cage of faint faces and outlines over the lower half of the
// picture and round the crosshair. It goes out across the picture instead, towards his shoulder, where the pivot
// stands, to beside his helmet, as against a flat wall at his back: he stands at the picture's left, a ghost clear of
// the crosshair. A wall there stops it short. From a little further behind him it goes out by less, and not at all
// once his pack is clear of its near plane, so that it never jumps.
Vector3 OutOfHisBody(const Camera& camera, const Vector3& feet, const Vector3& lens) {
    constexpr float IN_HIM = 0.5f;      // metres behind his middle: his pack, and the near plane's depth behind it
    constexpr float CLEAR = 0.65f;      // metres behind his middle, from which in it goes out by degrees
    constexpr float SHOULDERS = 0.3f;   // metres across from his middle, either way, that his shoulders reach
    constexpr float BESIDE = 0.37f;     // metres across from his middle that it goes out to, as against a flat wall
    constexpr float OVER_HIM = 2.15f;   // metres over his feet: a lens higher than that looks down past his helmet
    constexpr float UNDER_HIM = 0.3f;   // and one lower than that, up past his shins
    const Object& eye = camera.Owner();
    const Vector3 ahead = eye.Forward().Flat();
    if (Dot(ahead, ahead) < 0.01f) return lens;  // looking straight up or down
    const Vector3 forward = ahead.Normalized();
    const Vector3 right = eye.Right().Flat().Normalized();
    const Vector3 off = lens - feet;
    if (off.y > OVER_HIM || off.y < UNDER_HIM) return lens;
    const float across = Dot(off, right);
    const float share = Clamp01((CLEAR + Dot(off, forward)) / (CLEAR - IN_HIM));
    if (std::abs(across) >= SHOULDERS || share <= 0) return lens;
    const Vector3 reached = AcrossKeepingRoom(lens, lens + right * ((BESIDE - across) * share), eye.Forward());
    return Physics::Linecast(lens, reached, SOLID_MASK) ? lens : reached;
}

// How far behind the pivot the lens stands, as the distance along the view that `Behind` takes: across the floor, so
// that a lens moved up or down off the view's line keeps the distance that it was given.
float DistanceBehind(const Vector3& pivotPoint, const Vector3& forward, const Vector3& lens) {
    const Vector3 across = forward.Flat();
    const float squared = Dot(across, across);
    return squared > 0.01f ? Dot((pivotPoint - lens).Flat(), across) / squared : Dot(pivotPoint - lens, forward);
}

// The boxes of the vehicle's own parts, in its space: one for each bone of a skinned part, which follows its bone.
std::vector<Bounds> HullBoxes(const Object& hull) {
    std::vector<Bounds> boxes;
    const Matrix4 toHull = hull.WorldToLocal();
    const auto add = [&](const Bounds& box, const Matrix4& toWorld) {
        if (box.Size() != Vector3::ZERO) boxes.push_back(box.Transformed(toHull * toWorld));
    };
    for (const Ref<Renderer>& renderer : hull.GetComponentsInChildren<Renderer>()) {
        const auto* part = dynamic_cast<MeshRenderer*>(renderer.Get());
        if (!part || !part->mesh || part->Owner().Layer() != PhysicsLayer::VEHICLE) continue;
        auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer.Get());
        if (!skinned || skinned->Bones().empty()) {
            add(part->mesh->GetBounds(), part->Owner().LocalToWorld());
            continue;
        }
        const std::vector<Bounds>& bones = part->mesh->BoneBounds();
        for (int bone = 0; bone < Count(skinned->Bones()) && bone < Count(bones); ++bone)
            add(bones[bone], skinned->BoneMatrix(bone));
    }
    return boxes;
}

// Where along the segment, from 0 at its start to 1 at its end, it first enters the box; none when it starts inside.
std::optional<float> Entry(const Bounds& box, const Vector3& from, const Vector3& to) {
    float enter = 0;
    float leave = 1;
    bool inside = true;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = from[axis];
        const float span = to[axis] - start;
        const bool within = start >= box.min[axis] && start <= box.max[axis];
        inside = inside && within;
        if (span == 0) {
            if (!within) return std::nullopt;
            continue;
        }
        float near = (box.min[axis] - start) / span;
        float far = (box.max[axis] - start) / span;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    if (inside || enter > leave) return std::nullopt;
    return enter;
}

}  // namespace

Ref<ThirdPersonStandardCameraScript> ThirdPersonStandardCameraScript::OnMainCamera() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Owner().GetComponent<ThirdPersonStandardCameraScript>() : nullptr;
}

void ThirdPersonStandardCameraScript::Describe(Fields& f) {
    f("cameraSwingSpeed", cameraSwingSpeed);
    f("minAngelV", minAngelV);
    f("maxAngelV", maxAngelV);
    f("fixedAngelV", fixedAngelV);
    f("isAngelVFixed", isAngelVFixed);
    f("weaponAngleH", WeaponAngleH);
    f("pivotPositionNormal", pivotPositionNormal);
    f("pivotPositionRPG", pivotPositionRPG);
    f("pivotPositionVehicle", pivotPositionVehicle);
    f("pivotPositionCannon", pivotPositionCannon);
    f("DirectionalLightName", DirectionalLightName);
    f("MaxDirectionalLightAngle", MaxDirectionalLightAngle);
    f("DirectionalLightRotateRate", DirectionalLightRotateRate);
}

void ThirdPersonStandardCameraScript::OnCreate() {
    CameraTransform = Owner();
    mCamera = Owner().GetComponent<Camera>();
    initMinAngleV = minAngelV;
    initMaxAngleV = maxAngelV;
}

void ThirdPersonStandardCameraScript::Start() {
    if (!Enable) mCamera->nearClipPlane = BLIND_NEAR_PLANE;
}

void ThirdPersonStandardCameraScript::Init() {
    mLocalPlayer = World()->GetLocalPlayer();
    target = mLocalPlayer->GetObject();
    SetHeading(target->EulerAngles().y);
    tempAngelV = AngelV;
    smoothStartTime = Time::Now() + smoothRotationTime;
    cameraDistance = cameraDistanceCollided =
        mLocalPlayer->IsBoss ? PlayerBossParameter::CameraDistance : IDLE_VIEW.distance;
    Owner().SetEulerAngles({-AngelV, AngelH, 0});
    ReticlePosition = ScreenCenter();
    mScreenCenter = ReticlePosition;
    mCamera->layerCullDistances.fill(CULL_DISTANCE);
    mCamera->fieldOfView = IDLE_VIEW.fieldOfView;
    enableFly = mLocalPlayer->CanFly();
    Enable = true;
    ResetAngleV();
    if (!pivot) pivot = Object::Create("CameraPivot");
    if (!directionalLight) InitDirectionalLight();
}

Vector2 ThirdPersonStandardCameraScript::ScreenCenter() {
    return {static_cast<float>(Screen::Width() / 2), static_cast<float>(Screen::Height() / 2)};
}

void ThirdPersonStandardCameraScript::InitDirectionalLight() {
    const Ref<Object> found = DirectionalLightName.empty() ? nullptr : Scene::Find(DirectionalLightName);
    directionalLight = found ? found->GetComponent<Light>() : nullptr;
    if (!directionalLight) {
        Log("!!!There is no such name as {}", DirectionalLightName);
        return;
    }
    directionalLight->SetEnabled(true);
    directionalLightTilt = found->EulerAngles();
    found->SetEulerAngles({0, AngelH, 0});
}

void ThirdPersonStandardCameraScript::ResetAngleV() {
    minAngelV = initMinAngleV;
    maxAngelV = initMaxAngleV;
}

void ThirdPersonStandardCameraScript::SetHeading(float yaw) {
    AngelH = TempAngelH = yaw;
    smoothDeltaH = 0;
}

void ThirdPersonStandardCameraScript::ChangeTarget(Ref<Object> newTarget) {
    target = newTarget;
    mMaxHorizontalAngle = -1;
}

void ThirdPersonStandardCameraScript::ChangeTarget(Ref<Object> newTarget, float maxHorizontalAngle) {
    target = newTarget;
    mMaxHorizontalAngle = maxHorizontalAngle;
    mInitHorizontalAngle = newTarget->LocalEulerAngles().y;
}

void ThirdPersonStandardCameraScript::ZoomTo(const View& view, const Vector3& pivotGoal, float deltaTime) {
    const float step = view.rate * deltaTime;
    mViewDistance = view.distance;
    mViewField = view.fieldOfView;
    mCamera->fieldOfView = Lerp(mCamera->fieldOfView, view.fieldOfView, step);
    cameraDistance = Lerp(cameraDistance, view.distance, step);
    pivotPosition = Lerp(pivotPosition, pivotGoal, step);
}

// A flier's raised pivot means nothing in a seat.
Vector3 ThirdPersonStandardCameraScript::SeatPivot(const Vector3& seat) const {
    return enableFly ? seat : seat + pivotOffset;
}

// The firing view narrows to the gun's sight, but not while an enemy stands at his side: the narrow field, 2 m behind
// his shoulder, shows nothing of what stands a metre or two to his left or right but its jaws over half the picture,
// and it bit him unseen while the crosshair held a far one. The view stays wide until none stands so near.
// Nor while a boss stands within reach beside him, out of that sight: the narrow field showed the arena's wall where
// the boss had filled a third of the wide picture at his side, and he turned by what the wide picture had shown, short
// of it, and fired at the wall. The view stays wide while he turns onto it, the crosshair coming onto its body, and
// narrows as it comes before him. A boss over him, before him or behind him is fired at in the sight as before.
// Nor while the crosshair holds one near him that the narrow field would leave out of the picture: the shots go on
// striking it and he must see what they strike. Once the aim has brought it into the sight's field the view narrows.
// Nor while a boss near him would show the narrow field no more than a claw or a leg, at any angle: see
// IsABossNearHimScantInTheSight; nor while one farther off lies over it: see IsAFarBossOverTheSight.
// Nor, while it holds nothing, for one near him that the wide view shows and the narrow field leaves out: a spider
// risen from the floor at his front right stood out of the picture, a wall filling it and his shots going into that,
// and the crosshair could not take what the picture did not show until it came within biting reach.
void ThirdPersonStandardCameraScript::ZoomIn(float deltaTime) {
    const bool wide = IsAnEnemyAtHisSide() || IsABossBesideHimOutOfTheSight() || IsTheHeldOneOutOfTheSight() ||
                      IsABossNearHimScantInTheSight() || IsAFarBossOverTheSight() ||
                      IsOneNearHimOutOfTheSightWithNothingHeld();
    ZoomTo(wide ? IDLE_VIEW : AIM_VIEW, pivotPositionNormal + pivotOffset, deltaTime);
}

namespace {

// How far from the middle of the narrow picture, as a share of its half width and half height, a point may lie and
// still count as in it: a body there at the very edge is half out of the picture.
constexpr float WELL_INSIDE = 0.8f;

// Farther off than this across the floor, one out of the sight's field lies a small turn away, and the narrowing lets
// it go for the one he turns to: kept wide there, the crosshair stayed on one aside while he fought one ahead that shot
// at him.
constexpr float NEAR_HIM = 6;

bool IsOutOf(const Camera::Lens& sight, const Vector3& point) {
    const Vector3 seen = sight.WorldToViewportPoint(point);
    return seen.z <= 0 || std::abs(seen.x - 0.5f) * 2 > WELL_INSIDE || std::abs(seen.y - 0.5f) * 2 > WELL_INSIDE;
}

// Whether the sight leaves the point out over the top of its picture while its width holds it: narrowed, only once it
// lies a little past the edge, within the crosshair's box, where the lock still holds what lies there, so that a
// flier that bobs at the edge does not swing the view to and fro. What lies under it is left to the narrowing: kept
// wide for that too, and for a bee held farther off than one hovers over it, a player at a person's pace lost the
// fight round the bearers of 5-4 on heroic at seeds where he had won it.
bool IsOverTheSight(const Camera::Lens& sight, const Vector3& point, bool narrowed) {
    constexpr float OUT_OF_IT = 1, STILL_IN_IT = 1.1f;  // shares of the sight's half height from its middle
    const Vector3 seen = sight.WorldToViewportPoint(point);
    return seen.z > 0 && std::abs(seen.x - 0.5f) * 2 <= WELL_INSIDE &&
           (seen.y - 0.5f) * 2 > (narrowed ? STILL_IN_IT : OUT_OF_IT);
}

// The lens of the firing view: the camera's now, moved along the view to the sight's distance from the pivot (no nearer
// him than a wall has drawn it), with the sight's field.
std::optional<Camera::Lens> SightLens(const Camera* camera, const Object* target, const Vector3& pivot) {
    if (!camera || !target) return std::nullopt;
    Camera::Lens sight = camera->LensNow();
    if (sight.orthographic) return std::nullopt;
    const Vector3 forward = camera->Owner().Forward();
    const float behindThePivot = Dot(target->TransformPoint(pivot) - sight.position, forward);
    sight.position += forward * std::max(0.0f, behindThePivot - AIM_VIEW.distance);
    sight.halfHeight = std::tan(AIM_VIEW.fieldOfView * DEG_TO_RAD / 2);
    return sight;
}

}  // namespace

bool ThirdPersonStandardCameraScript::IsAnEnemyAtHisSide() const {
    constexpr float AT_HIS_SIDE = 3;
    const Ref<GameWorld> world = World();
    if (!world || !mLocalPlayer) return false;
    const Vector3 feet = mLocalPlayer->GetPosition();
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy || !enemy->InPlayingState() || Enemy::IsBoss(enemy->EnemyType)) continue;
        if ((enemy->GetPosition() - feet).Flat().Length() <= AT_HIS_SIDE) return true;
    }
    return false;
}

bool ThirdPersonStandardCameraScript::IsABossBesideHimOutOfTheSight() const {
    constexpr float WITHIN_REACH = 4;  // metres from his middle to its body
    // Beside him, its middle lies between these angles off the view's heading, seen from him, as their cosines: one
    // nearer the line ahead fills the sight with its bulk, and one behind him the lens as much as the wide view.
    constexpr float BESIDE_HIM = 0.82f, BEHIND_HIM = -0.5f;  // 35 and 120 degrees
    const Ref<GameWorld> world = World();
    if (!world || !mLocalPlayer) return false;
    const std::optional<Camera::Lens> sight = SightLens(mCamera.Get(), target.Get(), pivotPosition);
    if (!sight) return false;
    const Vector3 forward = mCamera->Owner().Forward();
    const Vector3 feet = mLocalPlayer->GetPosition(), middle = feet + Vector3::UP;
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy || !Enemy::IsBoss(enemy->EnemyType) || !enemy->InPlayingState()) continue;
        const Ref<Collider> body = enemy->GetCollider();
        if (!body) continue;
        const Bounds box = body->WorldBounds();
        if (Distance(box.ClosestPoint(middle), middle) > WITHIN_REACH) continue;
        const bool overHim = feet.x >= box.min.x && feet.x <= box.max.x && feet.z >= box.min.z && feet.z <= box.max.z;
        const float ahead =
            Dot((enemy->GetColliderCenterPosition() - feet).Flat().Normalized(), forward.Flat().Normalized());
        if (overHim || ahead > BESIDE_HIM || ahead < BEHIND_HIM) continue;
        if (IsOutOf(*sight, enemy->GetColliderCenterPosition())) return true;
    }
    return false;
}

// Farther off, one that the sight would leave out over the top of the picture, as a Big Bee hovering over the floor
// some metres ahead lies above it, keeps the view wide all the same: the lock took it in the wide view, and narrowed,
// the sight lost it over the picture's top edge, the crosshair dropped to the middle and his fire went into nothing
// until he pitched up by hand. It narrows as the sight would show its middle. One out of it at the side lies a turn
// away, and the narrowing lets it go.
bool ThirdPersonStandardCameraScript::IsTheHeldOneOutOfTheSight() const {
    const Ref<StateAim> aim = StateAim::mInstance;
    if (!aim || !aim->HasAimAssisted() || !mLocalPlayer) return false;
    // A boss is never held in the campaign; one held all the same narrows the view as before, the boss's own rule
    // deciding when it stands beside him.
    const Ref<Enemy> held = aim->GetAssistedTarget().As<Enemy>();
    if (!held || held->IsBoss() || Enemy::IsBoss(held->EnemyType)) return false;
    const std::optional<Camera::Lens> sight = SightLens(mCamera.Get(), target.Get(), pivotPosition);
    if (!sight) return false;
    // A Big Bee hovers high enough to leave the sight only this near; one held farther off over it is let go as before.
    constexpr float HOVERING_OVER_IT = 12;
    const float across = (held->GetPosition() - mLocalPlayer->GetPosition()).Flat().Length();
    if (across <= NEAR_HIM) return IsOutOf(*sight, aim->AssistedAimPoint());
    return across <= HOVERING_OVER_IT && IsOverTheSight(*sight, aim->AssistedAimPoint(), IsNarrowed());
}

namespace {

// How a picture would show a boss, by a grid of rays from its lens through it, each stopped by the walls and the floor
// as his shots are: the share of them that meet its body where it is drawn at its strength, and how near the crosshair
// the nearest of them lies that does, in the rows about the crosshair's, as columns of the grid from the crosshair's
// own. What of it stands nearer the lens than his middle, by more than a little, fades before him to a ghost. With the
// lens inside its body every shot meets it, and the picture shows it as a wash over what lies beyond.
struct BossInAPicture {
    static constexpr int COLUMNS = 9, ROWS = 5;  // the picture is half as wide again as it is high
    float share = 0;
    int fromTheCrosshair = COLUMNS;
    bool lensInside = false;
};

BossInAPicture HowItShows(const Camera::Lens& lens, const Enemy& boss, const Bounds& body, const Vector3& him) {
    using Grid = BossInAPicture;
    constexpr float FADED_BEFORE_HIM = 0.6f;  // metres along the view
    constexpr LayerMask SHOTS = PhysicsLayer::SCENERY_MASK | MaskOf(PhysicsLayer::ENEMY);
    const auto ofIt = [&](Collider& collider) {
        return collider.Owner().Layer() == PhysicsLayer::ENEMY &&
               Enemy::GetRootObjectByCollider(collider) == boss.GetObject();
    };
    BossInAPicture shown;
    const std::vector<Ref<Collider>> holding = Physics::OverlapSphere(lens.position, 0, MaskOf(PhysicsLayer::ENEMY));
    if (std::ranges::any_of(holding, [&](const Ref<Collider>& collider) { return ofIt(*collider); })) {
        shown.lensInside = true;
        shown.fromTheCrosshair = 0;
        shown.share = 1;
        return shown;
    }
    const Quaternion toWorld = lens.toLocal.Inverse();
    const float reach = Distance(lens.position, body.Center()) + body.Extents().Length();
    const float solidFrom = (lens.toLocal * (him - lens.position)).z - FADED_BEFORE_HIM;
    int met = 0;
    for (int row = 0; row < Grid::ROWS; ++row) {
        for (int column = 0; column < Grid::COLUMNS; ++column) {
            const Vector3 along{((column + 0.5f) / Grid::COLUMNS * 2 - 1) * lens.halfHeight * lens.aspect,
                                ((row + 0.5f) / Grid::ROWS * 2 - 1) * lens.halfHeight, 1};
            const std::optional<RayHit> hit = Physics::Raycast({lens.position, toWorld * along}, reach, SHOTS);
            if (!hit || !ofIt(*hit->collider) || hit->distance / along.Length() < solidFrom) continue;
            ++met;
            if (std::abs(row - Grid::ROWS / 2) <= 1) {
                shown.fromTheCrosshair = std::min(shown.fromTheCrosshair, std::abs(column - Grid::COLUMNS / 2));
            }
        }
    }
    shown.share = static_cast<float>(met) / (Grid::COLUMNS * Grid::ROWS);
    return shown;
}

// The lens of the normal view: the camera's now, moved along the view to the normal view's distance from the pivot,
// short of what is solid behind him, with the normal view's field.
std::optional<Camera::Lens> WideLens(const Camera* camera, const Object* target, const Vector3& pivot) {
    if (!camera || !target) return std::nullopt;
    Camera::Lens wide = camera->LensNow();
    if (wide.orthographic) return std::nullopt;
    const Vector3 forward = camera->Owner().Forward();
    const Vector3 from = target->TransformPoint(pivot);
    const std::optional<RayHit> solid = SolidAlong(from, from - forward * IDLE_VIEW.distance);
    wide.position = from - forward * (solid ? solid->distance : IDLE_VIEW.distance);
    wide.halfHeight = std::tan(IDLE_VIEW.fieldOfView * DEG_TO_RAD / 2);
    return wide;
}

}  // namespace

// After a charge or a leap the Slasher lands a few metres off at his side or at his front, its middle at times inside
// the narrow field and its bulk out of it: played by hand, the firing view showed the gate, a wall or a pylon with a
// claw or a leg at the edge, and half of his bursts went into the scenery while its blows came from the edge of the
// picture. What counts is how each picture would show the boss, as his shots would meet it. Near him, a boss that the
// narrow picture would show nowhere about the crosshair keeps the view wide while the wide picture shows more of it, a
// tenth of it or more, and he turns by the wide picture; once he has turned onto it, its body in the middle ninth of
// the narrow picture's width, about the crosshair, the view narrows. Narrowed, it stays so while its body lies in the
// middle third, and wide while a twentieth of the wide picture shows it, so that a boss that sways or steps at the
// threshold does not swing the view to and fro. A boss that neither picture shows, behind him, or that holds the wide
// view's lens in its body, leaves the view to narrow as before.
bool ThirdPersonStandardCameraScript::IsABossNearHimScantInTheSight() const {
    constexpr float NEAR_HIM = 8;  // metres from his middle to its body: a leap's or a charge's landing and its blows
    constexpr int ON_IT = 0, STILL_ON_IT = 1;  // columns of the grid from the crosshair, to narrow and to stay narrow
    constexpr float WIDE_SHOWN = 0.1f, STILL_WIDE_SHOWN = 0.05f;  // of the wide picture, to widen and to stay wide
    constexpr float NARROWING = (CAMERA_NORMAL_FOV + CAMERA_AIM_FOV) / 2;
    const Ref<GameWorld> world = World();
    if (!world || !mLocalPlayer || !mCamera) return false;
    const Vector3 middle = mLocalPlayer->GetPosition() + Vector3::UP;
    std::optional<Camera::Lens> sight, wide;
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy || !Enemy::IsBoss(enemy->EnemyType) || !enemy->InPlayingState() || !enemy->GetObject()) continue;
        const std::optional<Bounds> body = enemy->LivingBody();
        if (!body || Distance(body->ClosestPoint(middle), middle) > NEAR_HIM) continue;
        if (!sight) sight = SightLens(mCamera.Get(), target.Get(), pivotPosition);
        if (!wide) wide = WideLens(mCamera.Get(), target.Get(), pivotPosition);
        if (!sight || !wide) return false;
        const BossInAPicture narrow = HowItShows(*sight, *enemy, *body, middle);
        const bool narrowed = mCamera->fieldOfView < NARROWING;
        if (narrow.fromTheCrosshair <= (narrowed ? STILL_ON_IT : ON_IT)) continue;
        const BossInAPicture normal = HowItShows(*wide, *enemy, *body, middle);
        if (!normal.lensInside && normal.share >= (narrowed ? WIDE_SHOWN : STILL_WIDE_SHOWN) &&
            normal.share > narrow.share)
            return true;
    }
    return false;
}

// A boss farther off than that, which the sight would leave out over the top of the picture while the wide view shows
// it, keeps the view wide too: the Dead Eye hanging from its roof some metres ahead lay out of the narrow picture,
// which showed the rock beyond; and with his fire kept on, the view never widened to show where it was, though the
// wide picture had it in plain sight. Once he has turned the sight onto it, or while the narrow picture shows its bulk
// all the same, as when it hangs right over him and he looks up, the view narrows. One at the side of the sight lies a
// turn away, as for the held one.
bool ThirdPersonStandardCameraScript::IsAFarBossOverTheSight() const {
    constexpr float NEAR_HIM = 8;  // metres from his middle to its body, where the near rule above decides
    constexpr float SCANT = 0.1f, STILL_SCANT = 0.05f;  // of the narrow picture, to stay wide and to widen again
    const Ref<GameWorld> world = World();
    if (!world || !mLocalPlayer || !mCamera) return false;
    const Vector3 middle = mLocalPlayer->GetPosition() + Vector3::UP;
    const bool narrowed = IsNarrowed();
    std::optional<Camera::Lens> sight, wide;
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy || !Enemy::IsBoss(enemy->EnemyType) || !enemy->InPlayingState() || !enemy->GetObject()) continue;
        const std::optional<Bounds> body = enemy->LivingBody();
        if (!body || Distance(body->ClosestPoint(middle), middle) <= NEAR_HIM) continue;
        if (!sight) sight = SightLens(mCamera.Get(), target.Get(), pivotPosition);
        if (!wide) wide = WideLens(mCamera.Get(), target.Get(), pivotPosition);
        if (!sight || !wide) return false;
        const Vector3 aimedAt = enemy->GetColliderCenterPosition();
        const Vector3 seen = wide->WorldToViewportPoint(aimedAt);
        if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) continue;
        if (!IsOverTheSight(*sight, aimedAt, narrowed)) continue;
        if (HowItShows(*sight, *enemy, *body, middle).share < (narrowed ? STILL_SCANT : SCANT)) return true;
    }
    return false;
}

bool ThirdPersonStandardCameraScript::IsNarrowed() const {
    constexpr float NARROWING = (CAMERA_NORMAL_FOV + CAMERA_AIM_FOV) / 2;
    return mCamera && mCamera->fieldOfView < NARROWING;
}

bool ThirdPersonStandardCameraScript::IsOneNearHimOutOfTheSightWithNothingHeld() const {
    constexpr float NEAR_HIM = 6;  // metres across the floor, as for the held one
    const Ref<StateAim> aim = StateAim::mInstance;
    const Ref<GameWorld> world = World();
    if (!aim || aim->HasAimAssisted() || !mLocalPlayer || !world) return false;
    // While a boss stands, he fires at it with the crosshair on nothing, as it is never taken: then the narrowing is
    // the boss's rules to decide, and one near him came to take the shots meant for the boss.
    const std::vector<Ref<Enemy>> enemies = world->GetEnemies();
    if (std::ranges::any_of(enemies, [](const Ref<Enemy>& enemy) {
            return enemy && enemy->InPlayingState() && Enemy::IsBoss(enemy->EnemyType);
        }))
        return false;
    const std::optional<Camera::Lens> sight = SightLens(mCamera.Get(), target.Get(), pivotPosition);
    if (!sight) return false;
    // The wide view stands as much farther back along the view as its distance exceeds the sight's.
    Camera::Lens wide = *sight;
    wide.position -= mCamera->Owner().Forward() * (IDLE_VIEW.distance - AIM_VIEW.distance);
    wide.halfHeight = std::tan(IDLE_VIEW.fieldOfView * DEG_TO_RAD / 2);
    const Vector3 feet = mLocalPlayer->GetPosition();
    for (const Ref<Enemy>& enemy : enemies) {
        if (!enemy || !enemy->InPlayingState()) continue;
        if ((enemy->GetPosition() - feet).Flat().Length() > NEAR_HIM) continue;
        const Vector3 middle = enemy->GetColliderCenterPosition();
        const Vector3 seen = wide.WorldToViewportPoint(middle);
        const bool shown = seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
        if (shown && IsOutOf(*sight, middle)) return true;
    }
    return false;
}

void ThirdPersonStandardCameraScript::ZoomOut(float deltaTime) {
    ZoomTo(IDLE_VIEW, pivotPositionNormal + pivotOffset, deltaTime);
}

void ThirdPersonStandardCameraScript::ZoomToRPG(float deltaTime) {
    ZoomTo(RPG_VIEW, pivotPositionRPG + pivotOffset, deltaTime);
}

void ThirdPersonStandardCameraScript::ZoomToSniper(float deltaTime) {
    ZoomTo(SNIPER_VIEW, SNIPER_PIVOT + pivotOffset, deltaTime);
}

void ThirdPersonStandardCameraScript::ZoomToKnockedView(float deltaTime) {
    ZoomTo(KNOCKED_VIEW, pivotPosition, deltaTime);
}

void ThirdPersonStandardCameraScript::ZoomToVehicle(float deltaTime) {
    ZoomTo(VEHICLE_VIEW, SeatPivot(pivotPositionVehicle), deltaTime);
}

void ThirdPersonStandardCameraScript::ZoomToCannonAttack(float deltaTime) {
    ZoomTo(CANNON_VIEW, SeatPivot(pivotPositionCannon), deltaTime);
}

void ThirdPersonStandardCameraScript::ZoomToLongSwordMain(float deltaTime) {
    ZoomTo(LONG_SWORD_MAIN_VIEW, SeatPivot(pivotPositionLongSwordMain), deltaTime);
}

void ThirdPersonStandardCameraScript::ZoomToLongSwordSub(float deltaTime) {
    ZoomTo(LONG_SWORD_SUB_VIEW, SeatPivot(pivotPositionLongSwordSub), deltaTime);
}

void ThirdPersonStandardCameraScript::ChangeDirectionalLightColor(const Color& newColor) {
    if (!directionalLight) return;
    lastLightColor = directionalLight->color;
    targetLightColor = newColor;
    DirectionalLightPercent = 0;
    needChangeDirectionalLight = true;
}

void ThirdPersonStandardCameraScript::Update() {
    // The player's model is replaced when he is placed or reborn.
    if (const Ref<GameWorld> world = World(); !target && world && world->GetLocalPlayer())
        target = world->GetLocalPlayer()->GetObject();
    if (target && pivot) pivot->SetPosition(target->TransformPoint(pivotPosition));
    // A window can change its size in the middle of a battle.
    if (Enable) ReticlePosition += ScreenCenter() - std::exchange(mScreenCenter, ScreenCenter());
    UpdateLightColor();
}

void ThirdPersonStandardCameraScript::UpdateLightColor() {
    if (!needChangeDirectionalLight || !directionalLight) return;
    DirectionalLightPercent += Time::Delta();
    directionalLight->color = Lerp(lastLightColor, targetLightColor, DirectionalLightPercent);
    needChangeDirectionalLight = directionalLight->color != targetLightColor;
}

void ThirdPersonStandardCameraScript::LateUpdate() {
    if (!Enable || !target || !mLocalPlayer) return;
    Object& self = Owner();
    const bool playing = mLocalPlayer->InPlayingState();
    mCamera->nearClipPlane = NEAR_PLANE;
    TurnByInput();
    LimitAngles();
    self.SetEulerAngles(Vector3{-tempAngelV, TempAngelH, 0} + mLocalPlayer->mCameraVibrateController->CameraRotation);
    if (playing) target->SetEulerAngles({0, TempAngelH, 0});

    // Out of the fight the circling places the lens itself, with a ball of its own.
    const bool circling = !playing && World() && World()->State != GameState::SwitchBossLevel;
    const Vector3 moveTo =
        circling ? self.Position()
                 : OutOfProps(*mCamera, mLocalPlayer->GetPosition(),
                              NearPlaneOutOfWalls(*mCamera, LensInSightOfHim(LensOutOfHisBody(LensGoal(self.Forward())))));
    if (!circling) KeepRidersPivot(moveTo);
    if (mLocalPlayer->mVehicleState == EPlayerVehicleState::CARRIER) {
        target->SetForward(RotateTowards(carrierForward, target->Forward(), vehicleTurnSpeed * Time::Delta(), 0));
    }
    carrierForward = target->Forward();
    self.SetPosition(Lerp(self.Position(), moveTo, smoothSpeed * Time::Delta()));

    if (circling) CirclePlayer();
    // The circling begins with a cut to its own lens, well off him.
    const bool cut = circling && !mWasCircling;
    mWasCircling = circling;
    const bool drawnIn = !circling && DrawnInByWalls(moveTo);
    mDrawnInByAWall = !circling && (mIsCameraCollided || drawnIn);
    mSoldierGivesWay.Step(*mLocalPlayer, self.Position(), self.Forward(), circling ? 1 : Enlarged(), cut,
                          !circling && mIsCameraCollided, drawnIn);
    // What lies nearer the lens than his middle may fade before him.
    mCamera->focusDistance =
        std::max(0.0f, Dot(mLocalPlayer->GetPosition() + Vector3::UP - self.Position(), self.Forward()));
    if (directionalLight) {
        const float yaw = playing ? TempAngelH + angleDirectionalLight : self.EulerAngles().y;
        directionalLight->Owner().SetEulerAngles(directionalLightTilt.WithY(yaw));
    }
}

// How many times taller the picture shows him than the normal view would from the same place. The firing view's
// narrow field, 2 m behind his shoulder, shows his helmet and shoulders over a third of the picture: he fades as he
// would with the normal view's lens that much nearer him, so that what stands at his left is seen through him.
float ThirdPersonStandardCameraScript::Enlarged() const {
    return std::tan(IDLE_VIEW.fieldOfView * DEG_TO_RAD / 2) / std::tan(mCamera->fieldOfView * DEG_TO_RAD / 2);
}

void ThirdPersonStandardCameraScript::TurnByInput() {
    const Vector2 input = mLocalPlayer->inputController->CameraRotation;
    const bool smooth = DeviceProfile().GetSmoothMoveOn();
    cannonTurn = input.x;
    if (Time::Scale() != 0 && input != Vector2::ZERO) {
        // A boss's turn is already in degrees, limited to what its bulk allows.
        const Vector2 turn = mLocalPlayer->IsBoss ? input : input * (cameraSwingSpeed * SeatTurnShare());
        AngelH += turn.x;
        AngelV += turn.y;
        SwingLight(turn.x);
        smoothStartTime = Time::Now();
        smoothDeltaH = (AngelH - TempAngelH) / smoothRotationTime;
        smoothDeltaV = (AngelV - tempAngelV) / smoothRotationTime;
    }
    if (!smooth) {
        TempAngelH = AngelH;
        tempAngelV = AngelV;
    } else if (Time::Now() - smoothStartTime <= smoothRotationTime) {
        TempAngelH = MoveTowards(TempAngelH, AngelH, std::abs(smoothDeltaH) * Time::Delta());
        tempAngelV = MoveTowards(tempAngelV, AngelV, std::abs(smoothDeltaV) * Time::Delta());
    }
}

// A turret's view is narrower than the one on foot for the whole ride, and a stroke turns it the less for it: by the
// square root of how much shorter its picture is, so that a small stroke carries the crosshair a quarter farther across
// the picture than on foot, where turned as far as on foot it carried it three fifths farther and swung past the
// spiders at what he guards, 18 m off; and a long one still swings the turret round to what comes at its side. Turned
// by the whole of it, a stroke carried the crosshair as far as on foot, but the turret came round so slowly that at a
// person's pace the uplink of 5-2 on heroic fell in five runs of twenty-four; turned so, in three, as turned as far as
// on foot. The share is the seat's own view's, not the field of the moment, so that his first strokes as he sits down
// are alike.
float ThirdPersonStandardCameraScript::SeatTurnShare() const {
    if (mLocalPlayer->mVehicleState != EPlayerVehicleState::CANNON) return 1;
    return std::sqrt(std::tan(mViewField * DEG_TO_RAD / 2) / std::tan(IDLE_VIEW.fieldOfView * DEG_TO_RAD / 2));
}

bool ThirdPersonStandardCameraScript::InATurret() const {
    return mLocalPlayer->mVehicleState == EPlayerVehicleState::CANNON && mLocalPlayer->mVehicle &&
           mLocalPlayer->mVehicle->VehicleType() != EVehicleType::LONG_SWORD_CANNON;
}

void ThirdPersonStandardCameraScript::LimitAngles() {
    constexpr float TURRET_LOWEST = -65;  // degrees
    const float lowest = InATurret() ? std::min(minAngelV, TURRET_LOWEST) : minAngelV;
    if (isAngelVFixed) AngelV = tempAngelV = fixedAngelV;
    AngelV = Clamp(AngelV, lowest, maxAngelV);
    tempAngelV = Clamp(tempAngelV, lowest, maxAngelV);
    if (mMaxHorizontalAngle <= 0) return;

    const float ahead = (target->Parent() ? target->Parent()->EulerAngles().y : 0) + mInitHorizontalAngle;
    AngelH = ClampToArc(AngelH, ahead - mMaxHorizontalAngle, ahead + mMaxHorizontalAngle);
    TempAngelH = ClampToArc(TempAngelH, ahead - mMaxHorizontalAngle, ahead + mMaxHorizontalAngle);
}

// The light sways to and fro as the view turns, so that the armour catches it.
void ThirdPersonStandardCameraScript::SwingLight(float turn) {
    angleDirectionalLight += DirectionalLightRotateRate * angleUpdateSign * turn;
    if (std::abs(angleDirectionalLight) <= MaxDirectionalLightAngle) return;
    angleDirectionalLight = Clamp(angleDirectionalLight, -MaxDirectionalLightAngle, MaxDirectionalLightAngle);
    angleUpdateSign = -angleUpdateSign;
}

// Where the lens goes this frame. The pivot sits by his right shoulder. Three casts decide: the wall line from the lens
// to his chest (which pulls the lens in), the lens's ball from his head out to where the view would have it, and
// either the sight line from his middle to the lens or, while the pivot is in from a wall, the lens's ball again.
//
// Beside a wall or a deck his shoulder, and with it the pivot, can be in it; the ball then meets the wall at his side
// at once. The pivot comes in towards his middle until it is clear of that face, and goes back out in a moment once
// the way is clear, so that the lens keeps its distance behind him instead of being drawn in along the wall. The wall
// line looks from the pivot of the last frame: from the shoulder in the wall it would cross the wall and pull the
// lens in.
//
// A wall behind him pulls the lens in towards the pivot, but no further than its ball has room: pressed into his
// shoulder, he would leave the picture and only his rifle would show.
Vector3 ThirdPersonStandardCameraScript::LensGoal(const Vector3& forward) {
    const Vector3 shoulder = target->TransformPoint(KeptPivot(forward));
    const Vector3 head = target->Position().WithY(shoulder.y);
    const float sharedBefore = mPivotShare;
    const Vector3 pivotBefore = sharedBefore == 1 ? shoulder : Lerp(head, shoulder, sharedBefore);
    const bool wasCollided = mIsCameraCollided;
    const float distance = DistanceAvoidingWalls(pivotBefore, forward);
    // The ball goes out from his shoulder at the view's own distance, not the pulled-in one: it measures the room
    // behind him, and meets a wall at his side for as long as the wall is there.
    const float reach = mIsCameraCollided ? std::min(cameraDistance, LongestAbove(shoulder, forward)) : distance;
    const Vector3 wanted = Behind(shoulder, forward, DistanceClearOfHull(shoulder, forward, reach));
    const std::optional<RayHit> solid = SolidAlong(head, wanted);
    std::optional<Face> face;
    float clear = 1;
    if (solid) {
        face = Face{Ray{head, wanted - head}.PointAt(solid->distance), solid->normal};
        const float fromHead = face->Above(head);
        const float fromShoulder = face->Above(shoulder);
        if (fromShoulder < 0) clear = fromHead > 0 ? fromHead / (fromHead - fromShoulder) : 0;
    }
    mPivotShare = clear < mPivotShare ? clear : Lerp(mPivotShare, clear, PIVOT_RETURN_RATE * Time::Delta());
    if (mPivotShare > 0.999f) mPivotShare = 1;

    // Pulled in, the lens comes no nearer than the room that the ball found.
    const auto keepRoom = [&](const Vector3& pivotPoint, const Vector3& lens) {
        if (mIsCameraCollided) {
            cameraDistanceCollided =
                std::max(cameraDistanceCollided, std::min(DistanceBehind(pivotPoint, forward, lens), reach));
        }
        return lens;
    };
    if (mPivotShare < 1) {
        // Just come to the wall: the wall line looked from the shoulder inside it.
        if (mPivotShare < sharedBefore && !wasCollided && mIsCameraCollided) mIsCameraCollided = false;
        const Vector3 pivotPoint = Lerp(head, shoulder, mPivotShare);
        Vector3 lens = Behind(pivotPoint, forward, DistanceClearOfHull(pivotPoint, forward, reach));
        if (face && face->Above(shoulder) < 0) {
            lens = SlidAlong(*face, *mCamera, pivotPoint, DistanceBehind(pivotPoint, forward, lens),
                             mLocalPlayer->GetPosition() + Vector3::UP);
        }
        // Another wall, behind him in a corner, may stand in the way: the ball keeps the lens in front of it.
        return keepRoom(pivotPoint, InFrontOfWalls(head, lens));
    }
    if (solid) {
        // A wall behind him. Square behind him, the lens comes in along the line from the pivot, by his shoulder,
        // and not along the one from his head: pressed against the wall, his head and shoulder then stand at the left
        // of the picture and what he faces shows in its middle, where along the line from his head his back would
        // fill it. A wall at a slant meets the line from the pivot sooner, beside him, where he would leave the
        // picture: there the line from his head holds, as it does while his shoulder touches the wall. Either line
        // goes on to the wall, which is then at the lens's back.
        constexpr float SQUARE_SLACK = 0.05f;
        const Vector3 out = pivotBefore + (wanted - shoulder);
        const std::optional<RayHit> fromPivot = SolidAlong(pivotBefore, out);
        Vector3 lens = OnToTheWallAtItsBack(*mCamera, head, face->point, wanted);
        if (!fromPivot || fromPivot->distance > 0) {
            const Vector3 stopped = fromPivot ? Ray{pivotBefore, out - pivotBefore}.PointAt(fromPivot->distance) : out;
            const Vector3 alongPivot = OnToTheWallAtItsBack(*mCamera, pivotBefore, InFrontOfWalls(head, stopped), out);
            const float room = DistanceBehind(pivotBefore, forward, alongPivot);
            if (room >= DistanceBehind(pivotBefore, forward, lens) - SQUARE_SLACK) {
                lens = alongPivot;
            }
        }
        return InSightOfHim(head, keepRoom(pivotBefore, lens));
    }
    // The ball found room all the way out. A wall that the wall line still sees, less than a metre beyond the lens as
    // he walks away from it, or below the line from his head, draws the lens no nearer: pressed into his back, it
    // would leave only his rifle in the picture.
    if (mIsCameraCollided) cameraDistanceCollided = reach;
    const float room = mIsCameraCollided ? reach : distance;
    return InSightOfHim(head, Behind(pivotBefore, forward, DistanceClearOfHull(pivotBefore, forward, room)));
}

// The rocket view, of the launchers, the rail gun, the fists and the bow's shots, looks from a point ahead of him and
// above his helmet, and stands at its distance behind that point. Drawn in from there, by a wall at his back or by the
// ground as he looks up, the lens would come in along the view towards that point: backed against a wall it would stand
// over his helmet looking out over him, and pitched far up it would come round in front of him, the picture all sky.
// Where the lens would stand less than a metre and a half behind his middle, the pivot comes back by degrees towards
// the one by his shoulder, and there, half a metre behind him or less, the lens keeps to the walls and the ground as it
// does in the normal view: his helmet and shoulder at the left of the picture against a wall, and looking up from
// behind his heels. It comes back at once, and goes out again in a moment once there is room behind him.
Vector3 ThirdPersonStandardCameraScript::KeptPivot(const Vector3& forward) {
    constexpr float SHOULDERS_FROM = 0.5f;  // metres behind his middle, and nearer, where the shoulder's pivot holds
    constexpr float OWN_FROM = 1.5f;        // and from where on the view's own pivot does
    const Vector3 byShoulder = pivotPositionNormal + pivotOffset;
    const Vector3 flat = forward.Flat();
    if (mLocalPlayer->IsInVehicleState() || mLocalPlayer->IsBoss || pivotPosition.z <= byShoulder.z + 0.01f ||
        Dot(flat, flat) < 0.01f) {
        mAheadShare = 1;
        return mKeptPivot = RidersPivot();
    }
    const Vector3 ahead = target->TransformPoint(pivotPosition);
    const Vector3 from = target->Position().WithY(ahead.y);
    const Vector3 out = Behind(ahead, forward, cameraDistance);
    const std::optional<RayHit> solid = SolidAlong(from, out);
    const Vector3 lens = solid ? Ray{from, out - from}.PointAt(solid->distance) : out;
    const float behind = Dot((target->Position() - lens).Flat(), flat.Normalized());
    const float share = Clamp01((behind - SHOULDERS_FROM) / (OWN_FROM - SHOULDERS_FROM));
    mAheadShare = share < mAheadShare ? share : Lerp(mAheadShare, share, PIVOT_RETURN_RATE * Time::Delta());
    if (mAheadShare > 0.999f) mAheadShare = 1;
    return mKeptPivot = Lerp(byShoulder, pivotPosition, mAheadShare);
}

// Riding a carrier, the view looks from a point well over the seat. A wall across the view, as he turns sharply beside
// a railing, draws the lens in along the view towards that point: from a few metres it looks out over him, and the
// picture shows the floor ahead and the tips of the carrier's guns at its bottom edge, and nothing of him. The point
// comes down towards his middle as the lens comes in, as far as keeps him as low in the picture as the view's own
// distance does, and goes back up in a moment once there is room.
Vector3 ThirdPersonStandardCameraScript::RidersPivot() const {
    constexpr float LOWEST = 0.8f;  // metres over his middle
    if (mLocalPlayer->mVehicleState != EPlayerVehicleState::CARRIER || mSeatShare >= 1) return pivotPosition;
    const float middle = target->InverseTransformPoint(mLocalPlayer->GetPosition() + Vector3::UP).y;
    const float over = pivotPosition.y - middle;
    if (over <= LOWEST) return pivotPosition;
    return pivotPosition.WithY(middle + std::max(LOWEST, over * mSeatShare));
}

// How far in the lens was drawn this frame, of the view's distance, for the carrier's pivot of the next.
void ThirdPersonStandardCameraScript::KeepRidersPivot(const Vector3& lens) {
    if (mLocalPlayer->mVehicleState != EPlayerVehicleState::CARRIER || cameraDistance <= 0) {
        mSeatShare = 1;
        return;
    }
    const float drawn = Dot(target->TransformPoint(mKeptPivot) - lens, Owner().Forward()) / cameraDistance;
    const float share = Clamp01(drawn);
    mSeatShare = share < mSeatShare ? share : Lerp(mSeatShare, share, PIVOT_RETURN_RATE * Time::Delta());
    if (mSeatShare > 0.999f) mSeatShare = 1;
}

// On foot only: a seat's own views stand clear of his body.
Vector3 ThirdPersonStandardCameraScript::LensOutOfHisBody(const Vector3& lens) const {
    if (mLocalPlayer->IsInVehicleState()) return lens;
    return OutOfHisBody(*mCamera, mLocalPlayer->GetPosition(), lens);
}

// Whether what stands behind him, a wall, a rock or a deck, holds the lens nearer him than its distance of the moment,
// as it glides between the views, or than the ground lets it stand.
bool ThirdPersonStandardCameraScript::DrawnInByWalls(const Vector3& lens) const {
    constexpr float DRAWN_IN = 0.25f;  // metres nearer
    if (mLocalPlayer->IsInVehicleState()) return false;
    const Vector3 shoulder = target->TransformPoint(mKeptPivot);
    const Vector3 forward = Owner().Forward();
    const float held = std::min(cameraDistance, AboveTheGround(shoulder, forward));
    return DistanceBehind(shoulder, forward, lens) < held - DRAWN_IN;
}

// Only a lens that a wall has drawn nearer him than the view's own distance, or than the ground lets it stand, sees him
// from so near: while the wall holds it, and after, while the distance grows back.
Vector3 ThirdPersonStandardCameraScript::LensInSightOfHim(const Vector3& lens) const {
    constexpr float DRAWN_IN = 0.25f;  // metres nearer than the view's distance
    if (mLocalPlayer->IsInVehicleState()) return lens;
    const Vector3 shoulder = target->TransformPoint(mKeptPivot);
    const Vector3 forward = Owner().Forward();
    const float held = std::min(mViewDistance, AboveTheGround(shoulder, forward));  // the ground draws it in, too
    if (DistanceBehind(shoulder, forward, lens) > held - DRAWN_IN) return lens;
    return BesideHim(*mCamera, mLocalPlayer->GetPosition(), lens);
}

// A lens that looks over the edge of a raised deck at his back sees the deck's top instead of him and what bites him:
// it comes down in front of the deck, on the line from his head, where the deck hides nothing.
Vector3 ThirdPersonStandardCameraScript::InSightOfHim(const Vector3& head, const Vector3& lens) const {
    const Vector3 middle = target->Position() + Vector3::UP;
    const auto deck = Physics::Linecast(middle, lens, MaskOf(PhysicsLayer::FLOOR));
    if (!deck) return lens;
    // That point of the line from his head stands straight above where his line of sight meets the deck.
    const Vector3 above = Lerp(head, lens, deck->distance / Distance(middle, lens));
    const Vector3 back = lens - head;
    return above - back.Normalized() * std::min(NEAR_PLANE, Distance(above, head));
}

// Looking up swings the camera down. Riding, it slides in along the ground instead of sinking into it, and so keeps
// clear of the hull; on foot the ground draws it in (see Behind).
float ThirdPersonStandardCameraScript::LongestAbove(const Vector3& pivotPoint, const Vector3& forward) const {
    if (!mLocalPlayer->IsInVehicleState()) return INFINITE;
    return AboveTheGround(pivotPoint, forward);
}

// How far behind the pivot along the view the lens may stand and keep its clearance over the ground under him.
float ThirdPersonStandardCameraScript::AboveTheGround(const Vector3& pivotPoint, const Vector3& forward) const {
    const float height = pivotPoint.y - mLocalPlayer->GetPosition().y - FLOOR_CLEARANCE;
    return forward.y > 0 && height > 0 ? height / forward.y : INFINITE;
}

// Where the lens stands that distance behind the pivot along the view. Looking up on foot, that would be under the
// ground: the ground draws it in along the same line, as a wall does, and it stops above the ground. The firing view's
// lens stands on that line too, nearer, so the crosshair of either view lies on what the other shows in its middle,
// near or far. Lifted off the line, the wide view would look along one up to a metre above the firing view's: a wasp
// on its crosshair a few metres off would show high over the firing view's crosshair, and the shots pass under it.
// Drawn in, the lens looks up past his shoulder, his body beside the middle of the picture, and he gives way to it as
// he does to a wall.
Vector3 ThirdPersonStandardCameraScript::Behind(const Vector3& pivotPoint, const Vector3& forward,
                                                float distance) const {
    if (mLocalPlayer->IsInVehicleState()) return pivotPoint - forward * distance;
    return pivotPoint - forward * std::min(distance, AboveTheGround(pivotPoint, forward));
}

// Where the wall line looks from once the lens is pulled in: a metre further out than the lens would stand, along the
// view, or across the floor where the ground draws the lens in.
Vector3 ThirdPersonStandardCameraScript::MetreBeyond(const Vector3& pivotPoint, const Vector3& forward,
                                                     float distance) const {
    constexpr float BEYOND = 1;
    const Vector3 lens = Behind(pivotPoint, forward, distance);
    const Vector3 further = Behind(pivotPoint, forward, distance + BEYOND);
    if (Distance(lens, further) >= BEYOND * 0.99f) return further;
    const Vector3 across = forward.Flat();
    return lens - (Dot(across, across) > 0.01f ? across.Normalized() : forward) * BEYOND;
}

float ThirdPersonStandardCameraScript::DistanceAvoidingWalls(const Vector3& pivotPoint, const Vector3& forward) {
    const Vector3 chest = target->Position() + Vector3::UP;
    const float longest = LongestAbove(pivotPoint, forward);

    if (!mIsCameraCollided) {
        mIsCameraCollided = IsWallBetween(Behind(pivotPoint, forward, std::min(cameraDistance, longest)), chest);
        cameraDistanceCollided = cameraDistance;
    } else if (IsWallBetween(MetreBeyond(pivotPoint, forward, std::min(cameraDistance, longest)), chest)) {
        cameraDistanceCollided =
            Lerp(cameraDistanceCollided, CAMERA_DISTANCE_WHEN_COLLIDED, PULL_IN_RATE * Time::Delta());
    } else {
        mIsCameraCollided = false;
        cameraDistance = cameraDistanceCollided;
    }
    return std::min(cameraDistanceCollided, longest);
}

// Looking up or aside from a carrier, or up from the long sword's rear gun, swings the camera low beside the hull or
// under the guns: it stays out of them instead of cutting in.
float ThirdPersonStandardCameraScript::DistanceClearOfHull(const Vector3& pivotPoint, const Vector3& forward,
                                                           float distance) const {
    if (!mLocalPlayer->mVehicle) return distance;
    const bool onGunSeat = mLocalPlayer->mVehicle->VehicleType() == EVehicleType::LONG_SWORD_CANNON;
    if (mLocalPlayer->mVehicleState != EPlayerVehicleState::CARRIER && !onGunSeat) return distance;
    const Ref<Object> hull = mLocalPlayer->mVehicle->GetObject();
    if (!hull || distance <= 0) return distance;
    const Matrix4 toHull = hull->WorldToLocal();
    const Vector3 from = toHull.TransformPoint(pivotPoint);
    const Vector3 to = toHull.TransformPoint(pivotPoint - forward * distance);
    float clear = 1;
    for (Bounds box : HullBoxes(*hull)) {
        box.min -= Vector3::ONE * HULL_CLEARANCE;
        box.max += Vector3::ONE * HULL_CLEARANCE;
        if (const auto entry = Entry(box, from, to)) clear = std::min(clear, *entry);
    }
    return distance * clear;
}

void ThirdPersonStandardCameraScript::CirclePlayer() {
    minAngelV = -CIRCLING_ANGLE_LIMIT;
    maxAngelV = CIRCLING_ANGLE_LIMIT;
    if (winTime == -1) winTime = Time::Now();
    const float angle = (Time::Now() - winTime - CIRCLING_LEAD_SECONDS) * CIRCLING_SPEED;
    const Object& body = *mLocalPlayer->GetObject();
    const Vector3 focus = body.Position() + CIRCLING_FOCUS;
    const auto onCircle = [&](float at) {
        return body.TransformPoint({std::sin(at) * CIRCLING_RADIUS, CIRCLING_HEIGHT, std::cos(at) * CIRCLING_RADIUS});
    };
    // A wall by his side would stop the lens against him, where his armour fills the picture. The lens goes on round
    // to where the circle clears the walls again and waits there for it, at its edge, so that the circle takes it up
    // from there; walled in all round, it stands where it has the most room. The places looked at stand still on the
    // circle, so that the lens waits still.
    const auto reached = [&](float at) { return InFrontOfWalls(focus, onCircle(at)); };
    const auto clear = [&](float at) { return reached(at) == onCircle(at); };
    Vector3 lens = reached(angle);
    if (lens != onCircle(angle)) {
        const float step = 2 * PI / CIRCLING_LOOKOUTS;
        float mostRoom = Distance(focus, lens);
        float blocked = angle;
        for (int ahead = 1; ahead <= CIRCLING_LOOKOUTS; ++ahead) {
            float at = (std::floor(angle / step) + ahead) * step;
            if (clear(at)) {
                for (int halving = 0; halving < CIRCLING_EDGE_HALVINGS; ++halving) {
                    const float middle = (blocked + at) / 2;
                    (clear(middle) ? at : blocked) = middle;
                }
                lens = onCircle(at);
                break;
            }
            if (const Vector3 stop = reached(at); Distance(focus, stop) > mostRoom) {
                mostRoom = Distance(focus, stop);
                lens = stop;
            }
            blocked = at;
        }
    }
    Owner().SetPosition(lens);
    Owner().LookAt(focus);
    // Whatever the weapon had zoomed to would show nothing but a piece of armour.
    mCamera->fieldOfView = IDLE_VIEW.fieldOfView;
}

}  // namespace zy
