// The soldier's clips, split into legs and torso, and the turn of head, weapon and arms towards the aim.
#include "base/text.h"
#include "engine/animation/animation.h"
#include "engine/animation/two_bone_ik.h"
#include "engine/core/object.h"
#include "engine/host/screen.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/frame/animation_string.h"
#include "game/frame/bone_name.h"
#include "game/frame/global.h"
#include "game/frame/physics_layer.h"
#include "game/player/input_controller.h"
#include "game/player/player.h"
#include "game/player/reticle.h"
#include "game/player/soldier_rig.h"
#include "game/vehicles/vehicle.h"
#include "game/weapons/weapon.h"

namespace zy {
namespace {

// Plays the soldier's clips on two layers, so that legs and torso can move apart, and then bends
// the finished pose towards the aim. SetGameObject prepares the layers and masks of a new model,
// and the play methods rely on that split. They all go through PrepareClip, which picks the clip,
// or none, before it is faded or started. AdjustAnimationInLateUpdate works on the pose the clips
// have left, using the weapon's pivots and the arm bones kept in mArms.
constexpr float BLEND_SECONDS = 0.2f;
constexpr float ALL_LAYERS_BLEND_SECONDS = 0.1f;
constexpr int LEG_LAYER = -1;
constexpr float AIM_DISTANCE = 80;
// Scaled by the frame time it becomes a Lerp fraction: a frame of 0.02 s closes 2 * 0.02 = 4% of
// the remaining gap.
constexpr float PIVOT_GLIDE_RATE = 2;

constexpr std::array FAMILIES = {"assault",  "RPG",      "shotgun",    "DoubleP", "RailGun",
                                 "jiatelin", "LaserBow", "LaserSword", "Sniper",  "fist"};
// A model has only some of these; "{}" stands for the family.
constexpr std::array WHOLE_BODY_CLIPS = {"stand_{}_run", "stand_{}_idle", "stand_{}_shoot", "stand_{}_shoot01"};
constexpr std::array TORSO_CLIPS = {
    "stand_{}_shoot_run", "stand_{}_shoot_run_up", "stand_{}_shoot_run_idle", "fly_{}_idle",
    "fly_{}_run",         "fly_{}_shoot",          "fly_{}_shoot_run",        "fly_{}_shoot_run_idle"};
constexpr const char* LEG_CLIP = "stand_{}_shoot_run_down";
// This is "fly_{}_shoot" filled in with "LaserSword". SplitFamily leaves it without the torso
// mask, so the swing moves the whole body.
constexpr const char* STANDING_SWORD_SWING_IN_FLIGHT = "fly_LaserSword_shoot";
// Every model must have these five, because SetGameObject dereferences them unchecked, unlike the
// family clips.
constexpr std::array FLIGHT_LEG_CLIPS = {AnimationString::FlyIdle, AnimationString::FlyForward,
                                         AnimationString::FlyBack, AnimationString::FlyLeft, AnimationString::FlyRight};

void RestrictToLegs(AnimationState& clip, Object& model) {
    clip.layer = LEG_LAYER;
    // The trunk joints are added with false, unlike the limbs below, so that the torso branching
    // off the spine stays out of the leg clip.
    for (const char* joint : {"Bip01", "Bip01 Pelvis", "Bip01 Spine"})
        clip.AddMask(*model.FindDescendant(joint), false);
    for (const char* limb : {"Bip01 L Thigh", "Bip01 R Thigh", SoldierRig::FEET})
        clip.AddMask(*model.FindDescendant(limb));
}

// Whole-body clips go on the lower layer, so that a torso clip can fire over the running legs.
void SplitFamily(const char* family, Animation& animation, Object& model) {
    // "stand_{}_run" with the family "RPG" looks up "stand_RPG_run"; a null result means the model
    // lacks that clip, and each use below skips it.
    const auto clipOf = [&](const char* pattern) { return animation.State(Replace(pattern, "{}", family)); };
    for (const char* pattern : WHOLE_BODY_CLIPS) {
        if (const Ref<AnimationState> clip = clipOf(pattern)) clip->layer = LEG_LAYER;
    }
    for (const char* pattern : TORSO_CLIPS) {
        const Ref<AnimationState> clip = clipOf(pattern);
        if (clip && clip->Name() != STANDING_SWORD_SWING_IN_FLIGHT) clip->AddMask(*model.Find(BoneName::UpperBody));
    }
    if (const Ref<AnimationState> clip = clipOf(LEG_CLIP)) RestrictToLegs(*clip, model);
}

// The distance is fixed, with no test of what the ray meets, so the aim does not jump when the
// reticle crosses from a near object to a far one.
Vector3 PointUnderReticle() {
    const Ray sight = ReticleRay();
    return sight.origin + sight.direction * AIM_DISTANCE;
}

// How the world must move for the weapon to swing about its pivot into the aim. The pivot itself is left unturned.
Matrix4 AimSwing(const Player& player, Object& pivot, float deltaTime) {
    const WeaponAdjuster& pose = player.weapon->Adjuster;
    const bool moving = player.inputController->inputInfo.IsMoving();
    const float offset = moving ? pose.mOffsetRun : pose.mOffsetStand;
    // The pivot slides to its standing or running offset over several frames. This comes first
    // because its world position is read below as the centre of the turn.
    pivot.SetLocalPosition({0, 0, Lerp(pivot.LocalPosition().z, -offset, PIVOT_GLIDE_RATE * deltaTime)});

    Quaternion aimed;
    // Only the local player in LOOK_AT aims at the exact point under the reticle; everyone else is
    // turned by the AngleV angle and the weapon's own corrections.
    if (player.GameUnitType == EGameUnitType::LOCAL_PLAYER && player.GetAimType() == EAimType::LOOK_AT) {
        aimed = Quaternion::LookRotation(PointUnderReticle() - pivot.Position());
    } else {
        // With AngleV 10, a scale of 1 and an offset of 5, the pitch is -(10 * 1 + 5) = -15.
        const float pitch = -(player.AngleV * pose.mAngleVSclae + pose.mAngleVOffset);
        // Factor order matters: the yaw on the left turns about the world's vertical axis, the
        // pitch on the right about the pivot's own x axis.
        aimed = Quaternion::Euler(0, moving ? pose.mAngleHRun : pose.mAngleHStand, 0) * pivot.Rotation() *
                Quaternion::Euler(pitch, 0, 0);
    }
    // The inverse takes a point into the pivot's present frame, and the first factor brings it
    // back out in the aimed one. The pivot's position maps to itself, and the result is the
    // identity when the aim already matches.
    return Matrix4::Compose(pivot.Position(), aimed) * Matrix4::Compose(pivot.Position(), pivot.Rotation()).Inverse();
}

void PlaceHand(const AimArm& arm, const Matrix4& pose) {
    if (!arm.mShoulder || !arm.mElbow) return;
    // The solver turns shoulder and elbow, which carries the hand along, so the hand's own
    // rotation has to be set afterwards.
    SolveTwoBoneIk(*arm.mShoulder, *arm.mElbow, *arm.mHand, pose.Position());
    arm.mHand->SetRotation(pose.Rotation());
}

// The weapon hangs under the hand, and the off hand keeps its grip by making the same move.
void SwingArm(const AimArm& arm, const Matrix4& swing) {
    // PlaceHand checks the shoulder and elbow, but the hand is needed here already, to work out
    // its target pose.
    if (arm.mHand) PlaceHand(arm, swing * arm.mHand->LocalToWorld());
}

}  // namespace

// Layers and masks belong to the clips of one model, so they are set again for each new one.
// SetObject must come first, since the loops below read the animation and look for bones in the
// new model.
void Player::SetGameObject(Object& model) {
    DestroyNow(entityObject);
    SetObject(model);
    for (const char* name : FLIGHT_LEG_CLIPS) RestrictToLegs(*animation->State(name), model);
    for (const char* family : FAMILIES) SplitFamily(family, *animation, model);
}

// The long sword's seats have fewer clips than the other vehicles.
std::string Player::ClipOrSeatIdle(const std::string& name) const {
    // Only a missing long sword clip is replaced, by the vehicle's prefix, "_" and the idle name.
    // Any other missing clip keeps its name, and PrepareClip then finds nothing.
    const bool onLongSword = HasText(name, "ZAVE_BUDDY01") || HasText(name, "ZAVE_BUDDY02");
    if (!onLongSword || !mVehicle || animation->State(name)) return name;
    return mVehicle->GetNamePrefex() + "_" + AnimationString::Idle;
}

// None when there is nothing to start: the model lacks the clip, or it is held and must first reach its end.
Ref<AnimationState> Player::PrepareClip(const std::string& name, WrapMode mode) {
    // This lets callers such as DoWin ask for the same held clip again and again without
    // restarting it.
    if (!animation || (mode == WrapMode::ClampForever && IsPlayingAnimationNotFinished(name))) return nullptr;
    const Ref<AnimationState> clip = animation->State(ClipOrSeatIdle(name));
    if (!clip) return nullptr;
    clip->wrap = mode;
    // A boss's one-shot clip is rewound, so that a repeated attack plays from its first frame and
    // not from where it last stopped.
    if (IsBoss && mode != WrapMode::Loop) clip->time = 0;
    // The name recorded is that of the clip found, which can be the seat idle and not the name
    // asked for.
    SetCurrentAnimationName(clip->Name());
    return clip;
}

void Player::PlayAnimation(const std::string& name, WrapMode mode) { PlayAnimation(name, mode, BLEND_SECONDS); }

void Player::PlayAnimation(const std::string& name, WrapMode mode, float blendTime) {
    // No StopAll here, so legs and torso can each be given a clip by two calls in a row, as
    // PlayWeaponIdle does in flight.
    if (const Ref<AnimationState> clip = PrepareClip(name, mode)) animation->CrossFade(clip->Name(), blendTime);
}

void Player::PlayAnimationWithoutBlend(const std::string& name, WrapMode mode) {
    if (const Ref<AnimationState> clip = PrepareClip(name, mode)) animation->Play(clip->Name());
}

void Player::PlayAnimationAllLayers(const std::string& name, WrapMode mode) {
    PlayAnimationAllLayers(name, mode, ALL_LAYERS_BLEND_SECONDS);
}

void Player::PlayAnimationAllLayers(const std::string& name, WrapMode mode, float blendLength) {
    // Stricter than the test in PrepareClip: a held clip is refused even after its end, so it
    // stays on its last frame and does not start over.
    if (mode == WrapMode::ClampForever && IsPlayingAnimation(name)) return;
    if (const Ref<AnimationState> clip = PrepareClip(name, mode))
        animation->CrossFade(clip->Name(), blendLength, PlayMode::StopAll);
}

void Player::PlayWeaponIdle() {
    const std::string idle = "_" + GetWeaponAnimationSuffix() + "_" + AnimationString::Idle;
    if (!CanFly()) {
        PlayAnimationAllLayers(AnimationString::Stand + idle, WrapMode::Loop);
        return;
    }
    // In flight the legs and torso have separate clips. The torso clip is played second, so its
    // name is the one left as the current animation.
    PlayAnimation(AnimationString::FlyIdle, WrapMode::Loop);
    PlayAnimation(AnimationString::Fly + idle, WrapMode::Loop);
}

bool Player::IsPlayingAnimationFinished(const std::string& name) const {
    return IsPlayingAnimation(name) && AnimationPlayed(name, 1);
}

bool Player::IsPlayingAnimationNotFinished(const std::string& name) const {
    return IsPlayingAnimation(name) && !AnimationPlayed(name, 1);
}

bool Player::AnimationPlayedLoop(const std::string& name, float percent) const {
    const Ref<AnimationState> clip = animation->State(name);
    if (!clip) return false;
    // Folds the running time into one pass: a clip of 2 s at time 5 stands at 1, so a percent of
    // 0.5 is reached. The answer turns false again at the start of the next pass.
    const float time = std::fmod(clip->time, clip->Length());
    // A clip played backwards starts at its end, so 0.75 of a 2 s clip is reached once the time
    // has fallen to 0.5.
    return clip->speed >= 0 ? time >= clip->Length() * percent : time <= clip->Length() * (1 - percent);
}

float Player::GetLegacyAnimationTime(const std::string& name) const {
    const Ref<AnimationState> clip = animation->State(name);
    return clip ? clip->NormalizedTime() : 0;
}

void Player::AdjustAnimationInLateUpdate(float deltaTime) {
    // Only a fresh pose can be adjusted: the turns would pile up on a stale one.
    if (!animation || !animation->IsPlaying()) return;
    if (mVehicleState != EPlayerVehicleState::NONE) {
        AdjustAnimationForVehicle(deltaTime);
        return;
    }
    if (!weapon || !weapon->RotatePivot || GetAimType() == EAimType::NONE) return;
    const WeaponType type = weapon->GetWeaponType();
    const bool pistols = type == WeaponType::DoublePistol || type == WeaponType::ChargeDoublePistol;
    // Paired pistols need both pivots; if one is missing, the head is not turned either.
    if (pistols && !weapon->RotatePivotL) return;

    TurnHeadByAim();
    const Matrix4 right = AimSwing(*this, *weapon->RotatePivot, deltaTime);
    // Both swings are worked out before an arm moves, because a moving arm carries its weapon and
    // pivot along. With a single weapon the left hand repeats the right one's swing.
    const Matrix4 left = pistols ? AimSwing(*this, *weapon->RotatePivotL, deltaTime) : right;
    SwingArm(mArms[0], left);
    SwingArm(mArms[1], right);
}

// The head bone's z axis runs from ear to ear.
void Player::TurnHeadByAim() {
    // The head takes half of the aim: an AngleV of 40 turns it by 20. The turn is added to the
    // current pose, not set.
    if (mHead) mHead->Rotate(Vector3::FORWARD, AngleV / 2);
}

void Player::AdjustAnimationForVehicle(float deltaTime) {
    if (!mVehicle) return;
    // The vehicle goes first, so that the grips are read where its own adjustment has left them.
    mVehicle->AdjustAnimationAfterFrame(deltaTime);
    TurnHeadByAim();
    if (const Ref<Object> grip = mVehicle->LeftHand()) PlaceHand(mArms[0], grip->LocalToWorld());
    if (const Ref<Object> grip = mVehicle->RightHand()) PlaceHand(mArms[1], grip->LocalToWorld());
}

FloorInfo Player::GetGround() const {
    // The ray starts half a unit above the position, so a floor level with it or slightly higher
    // is still found, and it reaches 9.5 units below.
    const auto floor =
        Physics::Raycast({GetPosition() + Vector3::UP * 0.5f, Vector3::DOWN}, 10, MaskOf(PhysicsLayer::FLOOR));
    if (!floor) return {Global::FLOORHEIGHT, {}};
    // Multiplying by the sign makes the normal point up: (0, -1, 0) becomes (0, 1, 0).
    return {floor->point.y, floor->normal * Sign(floor->normal.y)};
}

}  // namespace zy
