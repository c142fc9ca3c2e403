/*
 * Makes a vehicle from its type value and binds the kinds defined here to their models. Their Init
 * runs Vehicle::Init first, then looks up by path the parts that later steps turn, hold or fire
 * from. Once a frame's clips have posed the model, the guns are tilted to the rider's aim: a
 * carrier adds to the clip's pose, a turret overrides it. A turret with a settled local gunner
 * also checks whether it hides an enemy from the camera, and fades its solid materials step by
 * step through one shared strength value. That strength must be back at 1 before the model serves
 * another ride.
 */
#include "game/vehicles/vehicle_kinds.h"

#include "engine/animation/animation.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/math/shapes.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/frame/effect_name.h"
#include "game/fx/audio_name.h"
#include "game/player/input_controller.h"
#include "game/player/player.h"
#include "game/vehicles/vehicle_long_sword.h"
#include "game/weapons/weapon_fx.h"

namespace zy {

namespace {

// Added to a gun's local x angle per unit of the rider's AngleV: an AngleV of 10 turns the gun by
// -7.
constexpr float CARRIER_TILT_RATE = -0.7f;
constexpr Vector3 SPIN_OFFSET{0, 0, -0.7f};
constexpr Vector3 TURRET_SEAT{0, -0.784f, 0.296f};

const std::string ATV_RIGHT_GUN = "root/Point02/Point03";
const std::string ATV_LEFT_GUN = "root/Point02/Point04";
// The gun paths below are built on their turntable's path, so whatever hangs on a gun turns with
// the turntable too.
const std::string ZAVE_TURNTABLE = "root/Point11/body_contr/Point_Rot";
const std::string ZAVE_GUN = ZAVE_TURNTABLE + "/Point_UD/Bone01";
const std::string RPG_TURNTABLE = "root/Point10/Point_Rot";
const std::string RPG_GUN = RPG_TURNTABLE + "/Bone08/Point_UD/Bone09";

// A turret's bulk in its turntable's space: from the gunner's well up to the guns, and as wide as its shields.
constexpr Vector3 BULK_LOW{0, -0.45f, 0.3f};
constexpr Vector3 BULK_HIGH{0, 0.65f, 1.25f};
// Radius round the line from BULK_LOW to BULK_HIGH. The two ends turn with the turntable, so the
// bulk stays in front of the gunner wherever he aims.
constexpr float BULK_RADIUS = 0.75f;
// What stands farther from it than this is too small in the picture to hide behind it.
constexpr float HIDING_RANGE = 20;
// The point of a body, between its middle and its top, that shows its back.
constexpr float BACK_SHARE = 0.6f;
// At this rate a frame of 0.02 s moves the strength by at most 0.1.
constexpr float GIVE_WAY_SPEED = 5;  // alpha a second
// How much of its strength it keeps along its outline, where its plates are seen side on.
constexpr float OUTLINE_STRENGTH = 0.6f;
const std::string MODEL_ROOT = "root";
// Also the filter for fading: a material with another shader is left alone.
constexpr const char* SOLID_SHADER = "Lit";
constexpr const char* FADING_SHADER = "LitAlpha";

}  // namespace

// The result is not yet bound to a model; Init does that. Callers must check for null, which is
// what an unlisted value gives.
std::shared_ptr<Vehicle> Vehicle::Create(EVehicleType type) {
    switch (type) {
        case EVehicleType::ZAVE_TURRET: return std::make_shared<VehicleZaveTurret>();
        case EVehicleType::RPG_TURRET: return std::make_shared<RPGTurret>();
        case EVehicleType::ATV_MINI: return std::make_shared<VehicleATVMini>();
        case EVehicleType::ATV_LASER: return std::make_shared<VehicleATVLaser>();
        case EVehicleType::ZAVE_TURRET_FOR_MISSION: return std::make_shared<VehicleZaveTurretForMission>();
        case EVehicleType::LONG_SWORD: return std::make_shared<VehicleLongSword>();
        case EVehicleType::LONG_SWORD_CANNON: return std::make_shared<VehicleLongSwordCannon>();
        default: return nullptr;
    }
}

void AllTerrainCarrier::InitParts(const std::string& chassis) {
    mUpDownTransformList = {Part(ATV_RIGHT_GUN), Part(ATV_LEFT_GUN)};
    mLeftHand = Part(ATV_LEFT_GUN + "/PointHandleL");
    mRightHand = Part(ATV_RIGHT_GUN + "/PointHandleR");
    WeaponFx::Attached(Part(chassis), EffectName::V1_SPIN)->SetLocalPosition(SPIN_OFFSET);
}

// This adds to the pose, so every clip of these models must key both guns.
void AllTerrainCarrier::AdjustAnimationAfterFrame(float /*deltaTime*/) {
    // Only x takes the tilt; y and z are forced to 0. With a clip pose of 5 and an AngleV of 10, x
    // becomes 5 - 7 = -2.
    for (const Ref<Object>& gun : mUpDownTransformList) {
        gun->SetLocalEulerAngles({gun->LocalEulerAngles().x + rider->AngleV * CARRIER_TILT_RATE, 0, 0});
    }
}

void VehicleATVMini::Init(Object& model) {
    Vehicle::Init(model);
    InitParts("root/Point02/Point01/ZAVE_ATV_PANCI");
    mTraceMove = Part("root/Point02/ZAVE_ATV/V1_TraceLong");
    mTraceStay = Part("root/Point02/ZAVE_ATV/V1_TraceShot");
    // Both traces start hidden, since a pooled model may arrive with either one showing. Loop
    // turns one on once the ride reaches GetOn.
    mTraceMove->SetActive(false);
    mTraceStay->SetActive(false);
}

void VehicleATVMini::InitWeapons() {
    AddAggressiveWeapon(std::make_unique<ATVMiniAssaultRifle>(),
                        {ATV_RIGHT_GUN + "/ZAVE_ATV_L/Point06", ATV_LEFT_GUN + "/ZAVE_ATV_R/Point05"});
    AddPassiveWeapon(std::make_unique<ATVMiniSaw>());
}

void VehicleATVMini::Loop() {
    Vehicle::Loop();
    // The state is read after the base step, which may have changed it. Outside GetOn the traces
    // keep their last setting and the rider is not touched.
    if (mState != EInnerState::GetOn) return;
    const InputInfo& input = rider->inputController->inputInfo;
    // Sideways movement counts as thrust. Standing still and backing up both show the short trace,
    // so exactly one of the two is on.
    const bool thrusting = input.IsMoving() && input.dir != MoveDirection::Backward;
    mTraceMove->SetActive(thrusting);
    mTraceStay->SetActive(!thrusting);
}

void VehicleATVLaser::Init(Object& model) {
    Vehicle::Init(model);
    InitParts("root/Point02/Point01/Object04");
    for (const Ref<AnimationState>& clip : animation->States()) {
        // The speed is set on the clip's state, so it holds for later plays without being passed
        // again. Clips are picked by name prefix: a recoil clip named otherwise keeps its own
        // speed.
        if (clip->Name().starts_with("shoot_")) clip->speed = RECOIL_SPEED;
    }
}

void VehicleATVLaser::InitWeapons() {
    AddAggressiveWeapon(std::make_unique<ATVMiniRPG>(), {ATV_RIGHT_GUN + "/Point06", ATV_LEFT_GUN + "/Point05"});
    AddPassiveWeapon(std::make_unique<ATVMiniSaw>());
}

// The cradle's path is relative to the turntable: "Bone08/Point_UD" under RPG_TURNTABLE becomes
// "root/Point10/Point_Rot/Bone08/Point_UD". The turntable serves both as the part that aims and as
// the hit object.
void Turret::InitParts(const std::string& turntable, const std::string& cradle) {
    AttachedLocalPosition = TURRET_SEAT;
    mRotationTransform = Part(turntable);
    mRotationTransform->SetLocalRotation(Quaternion::IDENTITY);  // its last rider left it turned
    mHitObject = mRotationTransform;
    mUpDownTransformList = {Part(turntable + "/" + cradle)};
}

std::string Turret::GetOpenSoundName() const { return AudioName::ZAVE_TURRET_OPEN; }

// The turntable turns while the vehicle's own root need not, so forward is taken from the
// turntable.
Vector3 Turret::GetForward() const { return mRotationTransform->Forward(); }

// Parented to the turntable, the gunner is carried round as it turns.
void Turret::AttachRider() { rider->GetObject()->SetParent(mRotationTransform); }

void Turret::Loop() {
    Cannon::Loop();
    // Tested after the base step, which may change the state. The state comes first so that the
    // rider is dereferenced only once he is settled. For a remote gunner the turret stays solid,
    // as the view through it is not his.
    if (mState != EInnerState::FinishGetOn || !rider->IsLocal()) return;
    const float goal = HidesAnEnemy() ? SEE_THROUGH_ALPHA : 1;
    // When the strength has reached its goal, the call changes nothing and returns at once.
    DrawWithStrength(MoveTowards(mStrength, goal, GIVE_WAY_SPEED * Time::Delta()));
}

// Goes back to full strength in one step, not at GIVE_WAY_SPEED, so that no half-faded material is
// left on the model.
void Turret::ShowHead() {
    Cannon::ShowHead();
    DrawWithStrength(1);
}

namespace {

// Whether the segment passes through the box.
bool Crosses(const Bounds& box, Vector3 from, Vector3 to) {
    // The part of the segment inside the box, as shares of its length from 0 to 1. Each axis
    // narrows it. If x allows 0.25 to 0.5 but y only starts at 0.6, enter exceeds leave and the
    // segment misses. A box beyond either end fails likewise.
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float span = to[axis] - from[axis];
        // A segment parallel to this pair of faces would divide by zero. It either lies between
        // them all along, and the axis sets no limit, or it misses the box.
        if (span == 0) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
            continue;
        }
        float near = (box.min[axis] - from[axis]) / span;
        float far = (box.max[axis] - from[axis]) / span;
        // A segment that runs towards lower values meets the max face first.
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return enter <= leave;
}

}  // namespace

// Its model's parts, each bone's box where the bone now stands, lie on the way from the eye to the point: the heavy
// turret's guns stand out past its shields.
bool Turret::PartsStandBefore(Vector3 eye, Vector3 point) const {
    const Ref<Renderer> model = entityObject ? Part(MODEL_ROOT).GetComponent<Renderer>() : nullptr;
    const auto* mesh = dynamic_cast<MeshRenderer*>(model.Get());
    if (!mesh || !mesh->mesh) return false;
    const auto crosses = [&](const Bounds& box, const Matrix4& toWorld) {
        // The box is aligned to its own space, not the world's, so the eye and the point are
        // brought into that space instead of turning the box.
        const Matrix4 toBox = toWorld.Inverse();
        // A box of no size at all is skipped: it has nothing that could hide an enemy.
        return box.Size() != Vector3::ZERO && Crosses(box, toBox.TransformPoint(eye), toBox.TransformPoint(point));
    };
    auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(model.Get());
    // Without bones, the whole mesh's box stands in for the parts.
    if (!skinned || skinned->Bones().empty()) return crosses(mesh->mesh->GetBounds(), model->Owner().LocalToWorld());
    const std::vector<Bounds>& bones = mesh->mesh->BoneBounds();
    // Bones and boxes come from different objects, the renderer and the mesh, so the loop stops at
    // the shorter list.
    for (int bone = 0; bone < Count(skinned->Bones()) && bone < Count(bones); ++bone) {
        if (crosses(bones[bone], skinned->BoneMatrix(bone))) return true;
    }
    return false;
}

// Its turntable, well, shields and guns, seen from the lens, stand before an enemy's middle or its back.
bool Turret::HidesAnEnemy() const {
    const Ref<Camera> lens = Camera::Main();
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    if (!lens || !world) return false;
    const Vector3 eye = lens->Owner().Position();
    const Vector3 low = mRotationTransform->TransformPoint(BULK_LOW);
    const Vector3 high = mRotationTransform->TransformPoint(BULK_HIGH);
    // A point no farther from the eye than the turntable's origin counts as in front of the
    // turret, so it isn't hidden.
    const float beyond = Distance(eye, mRotationTransform->Position());
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy || enemy->IsDead() || !enemy->GetObject() || !enemy->GetObject()->ActiveInHierarchy()) continue;
        // Measured from the vehicle, whereas the test against beyond is measured from the lens.
        if (Distance(enemy->GetPosition(), GetPosition()) > HIDING_RANGE) continue;
        for (const Ref<Collider>& collider : enemy->GetObject()->GetComponentsInChildren<Collider>()) {
            if (collider->Owner().Layer() != PhysicsLayer::ENEMY) continue;
            const Bounds body = collider->WorldBounds();
            const Vector3 middle = body.Center();
            // For a body reaching from 0 to 2 in height, the middle is at 1 and the second point
            // at 1 + 0.6 * 1 = 1.6.
            for (const Vector3& point : {middle, Lerp(middle, middle.WithY(body.max.y), BACK_SHARE)}) {
                if (Distance(eye, point) <= beyond) continue;
                // The rough bulk is tested first; the walk over the bones runs only when the sight
                // line clears it. One hidden point of one enemy is enough.
                if (SegmentDistance(eye, point, low, high) < BULK_RADIUS || PartsStandBefore(eye, point)) return true;
            }
        }
    }
    return false;
}

// Only the solid paint gives way; its lights glow through whatever alpha they have.
void Turret::DrawWithStrength(float strength) {
    if (strength == mStrength) return;
    mStrength = strength;
    // The gunner and his gun stand on the turntable too: only the model's own paints.
    const Ref<Renderer> model = entityObject ? Part(MODEL_ROOT).GetComponent<Renderer>() : nullptr;
    if (!model) return;
    // Gathered once, at the first step below 1, while the materials still carry the solid shader.
    // A step later they carry the fading one and would no longer match.
    if (mPaints.empty() && strength < 1) {
        for (const auto& material : model->GetMaterials()) {
            if (material->ShaderName() == SOLID_SHADER) mPaints.push_back({material, material->ShaderName()});
        }
    }
    for (const Paint& paint : mPaints) {
        if (strength < 1) {
            paint.material->SetShader(FADING_SHADER);
            paint.material->SetFloat("_Alpha", strength);
            paint.material->SetFloat("_GhostEdge", OUTLINE_STRENGTH);
        } else {
            paint.material->SetFloat("_Alpha", 1);
            paint.material->SetFloat("_GhostEdge", 0);
            paint.material->SetShader(paint.shader);
        }
    }
    // MoveTowards stops exactly on its goal, so comparing with 1 is reliable. Emptying the list
    // lets the next fade gather the materials afresh.
    if (strength == 1) mPaints.clear();
    // His boots stand in the well, out of sight only while it is solid.
    const Ref<Object> feet = rider ? rider->GetFootObj() : nullptr;
    if (const Ref<Renderer> boots = feet ? feet->GetComponentInChildren<Renderer>(Search::IncludeInactive) : nullptr) {
        // At a strength of 0.9 the boots are already off; they return only at exactly 1. The
        // search takes in inactive objects, so hidden boots are found as well.
        boots->SetEnabled(strength == 1);
    }
}

void Turret::AdjustAnimationAfterFrame(float /*deltaTime*/) {
    for (const Ref<Object>& cradle : mUpDownTransformList) {
        // Sets the world rotation outright, so whatever the clips gave the cradle is replaced and
        // nothing adds up from frame to frame. Raising the guns is a negative turn about x: an
        // elevation of 10 becomes -10.
        cradle->SetRotation(mRotationTransform->Rotation() * Quaternion::Euler(-GunElevation(), 0, 0));
    }
}

void VehicleZaveTurret::Init(Object& model) {
    Vehicle::Init(model);
    InitParts(ZAVE_TURNTABLE, "Point_UD");
    // Both handles hang below the cradle, so the grips rise and dip with the guns.
    mLeftHand = Part(ZAVE_GUN + "/Point05/Bone12/Point06/Bone14/PointHandleL");
    mRightHand = Part(ZAVE_GUN + "/Point04/Bone11/Point07/Bone13/PointHandleR");
}

void VehicleZaveTurret::InitWeapons() {
    const std::string muzzle = ZAVE_GUN + "/Point02/Bone02/Point03/Bone03/Point_flame";
    // One weapon fires from three muzzles, whose paths differ only in the last two digits.
    AddAggressiveWeapon(std::make_unique<ZaveTurretMachineGun>(), {muzzle + "01", muzzle + "02", muzzle + "03"});
}

void RPGTurret::Init(Object& model) {
    Vehicle::Init(model);
    InitParts(RPG_TURNTABLE, "Bone08/Point_UD");
    mLeftHand = Part(RPG_GUN + "/Point14/Bone16/PointHandleL");
    mRightHand = Part(RPG_GUN + "/Point13/Bone17/PointHandleR");
}

void RPGTurret::InitWeapons() {
    const std::string first = RPG_GUN + "/Point09/Bone21/Point06/Bone10/Point03/Bone11/Point_flame";
    const std::string second = RPG_GUN + "/Point08/Bone20/Point07/Bone13/Point04/Bone14/Point_flame";
    // Two weapons with two muzzles each, one per barrel group. The order matters: the first one
    // added sets the pace for both.
    AddAggressiveWeapon(std::make_unique<ZaveTurretMachineGun>(), {first + "01", first + "02"});
    AddAggressiveWeapon(std::make_unique<ZaveTurretMachineGun>(), {second + "07", second + "08"});
}

}  // namespace zy
