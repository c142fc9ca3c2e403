/*
 * Runs the controlled soldier each frame: Loop reads the input, lets the boss form or the current
 * state act, applies black holes, then sends the position and updates recovery, radar and guide
 * pointer. The order matters, since the input must be fresh before TrySendInput compares it and
 * before the state runs. Network messages are held down by timers, by comparison with earlier
 * values, or by flags that block a second rebirth request. The rest picks respawn points, swaps
 * weapons and hands out pickups.
 */
#include "game/player/local_player.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/companions/zy_void.h"
#include "game/frame/in_game_ui_script.h"
#include "game/frame/localization_manager.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/fx/shadow_camera.h"
#include "game/hud/user_state_hud.h"
#include "game/modes/player_vs_statistics.h"
#include "game/net/battle/player_requests.h"
#include "game/net/lobby.h"
#include "game/net/time_manager.h"
#include "game/player/camera_vibrate_controller.h"
#include "game/player/input_controller.h"
#include "game/player/player_context.h"
#include "game/player/remote_player.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/profile/achievement_state.h"
#include "game/profile/user_state.h"
#include "game/services/social_manager.h"
#include "game/services/social_player.h"
#include "game/skills/battle_pickup.h"
#include "game/skills/player_skill.h"
#include "game/vehicles/vehicle_long_sword.h"
#include "game/weapons/weapon.h"

namespace zy {

using namespace PlayerContext;

namespace {

// The guide pointer over his head turns to the way on. As the view narrows to fire, the lens comes in over his shoulder
// and the pointer would swell over the picture's top and the enemies he aims at; it shrinks as much as the view
// narrows, so that it keeps about the size it had in the wide view, where he needs it to find the way.
//
// Its blade, a flat arrow, points the same way across the floor, but hangs above the lens: seen from below, an arrow
// that points on has its tip towards the skyline, and so down the picture, and read as a marker over something at his
// feet. The blade is tipped up towards the lens, about the axis across the view, until the lens looks down on it as on
// an arrow painted on the floor before him: pointing on, its tip is up the picture, pointing back, down it, and
// pointing aside, to that side.
constexpr float BLADE_SEEN_FROM = 35;  // degrees over the blade's face from which the lens sees it
constexpr float BLADE_MOST_TIP = 70;
// The blade hangs a little beyond his head along the view, where the narrowed view, looking up past his shoulder,
// still has it in the picture, and where a lens at his back does not see it from too near.
constexpr float BLADE_AHEAD = 0.6f, BLADE_UP = 0.1f;

void PointTheWay(Object& pointer, Vector3 way) {
    pointer.LookAt(way);
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const float wide = std::tan(ThirdPersonStandardCameraScript::CAMERA_NORMAL_FOV * 0.5f * DEG_TO_RAD);
    const float shown = std::tan(camera->fieldOfView * 0.5f * DEG_TO_RAD);
    // The size on the picture goes with one over the tangent of half the view angle, so the ratio
    // cancels the zoom: tangents of 0.6 wide and 0.3 now give a scale of 0.5. The cap stops it
    // growing in a wider view.
    pointer.SetLocalScale(Vector3::ONE * std::min(1.0f, shown / wide));

    const Ref<Object> blade = pointer.Find("Blade");
    if (!blade) return;
    Vector3 across = (way - pointer.Position()).Flat();
    // With the goal right above or below there is no direction across the floor, so the pointer's
    // own heading is used, and failing that the blade stays as it was.
    if (across.Length() < 0.01f) across = pointer.Forward().Flat();
    if (across.Length() < 0.01f) return;
    const Vector3 fromLens = pointer.Position() - camera->Owner().Position();
    Vector3 view = fromLens.Flat();
    // The lens can be straight under or over the pointer; a zero vector could not be normalised or
    // give an axis.
    if (view.Length() < 0.01f) view = camera->Owner().Forward().Flat();
    if (view.Length() < 0.01f) view = Vector3::FORWARD;
    view = view.Normalized();
    const float over = std::atan2(fromLens.y, fromLens.Flat().Length()) * RAD_TO_DEG;
    // With the pointer 10 degrees above the lens the tip is 45; at 50 above, 85 is cut to 70; with
    // the lens 40 above the pointer, the blade lies flat at 0.
    const float tip = std::clamp(over + BLADE_SEEN_FROM, 0.0f, BLADE_MOST_TIP);
    const Vector3 axis = Cross(Vector3::UP, view);
    Quaternion tipUp = Quaternion::AngleAxis(tip, axis);
    // Whichever turn lifts the far edge is the right one, so this holds without relying on the
    // sign of the rotation.
    if ((tipUp * view).y < 0) tipUp = Quaternion::AngleAxis(-tip, axis);
    // The blade is posed in world space, so the pointer's scale has to be put into the offset by
    // hand.
    const float size = pointer.LocalScale().x;
    blade->SetPose(pointer.Position() + (view * BLADE_AHEAD + Vector3::UP * BLADE_UP) * size,
                   tipUp * Quaternion::LookRotation(across.Normalized(), Vector3::UP));
}

// Seconds.
constexpr float TRANSFORM_INTERVAL = 0.2f;
constexpr float AIM_ANGLE_INTERVAL = 0.5f;
constexpr float RECOVERY_INTERVAL = 1;
constexpr float UPLOAD_INTERVAL = 30;
constexpr float REBIRTH_WINDOW = 5;

constexpr float LONG_SWORD_REACH = 5;
// Squares, to compare without a root: 15 units to the nearest opponent, and 45 for the sight test.
constexpr float DISTANCE_SQR_SPAWN_LIMITATION = 225;
constexpr float DISTANCE_SQR_RAYCAST_LIMITATION = 2025;

// How dangerous a respawn point is.
struct Exposure {
    bool seen = false;
    // Also a ceiling: with no opponent, or none nearer than about 100 units, it stays at 9999 and
    // passes as far away.
    float nearestOpponentSqr = 9999;
};

Exposure ExposureAt(const Vector3& point, const Player& player) {
    constexpr auto COVER = PhysicsLayer::WALKER_WALLS | MaskOf(PhysicsLayer::FLOOR);
    Exposure exposure;
    for (const Ref<RemotePlayer>& other : World()->GetRemotePlayers()) {
        if (!other->InPlayingState() || player.IsSameTeam(*other)) continue;
        const Vector3 toOpponent = other->GetPosition() - point;
        const float distanceSqr = toOpponent.Flat().SqrLength();
        exposure.nearestOpponentSqr = std::min(exposure.nearestOpponentSqr, distanceSqr);
        if (!exposure.seen && distanceSqr < DISTANCE_SQR_RAYCAST_LIMITATION) {
            // Both ends are raised by one unit, and a ray that meets no cover means the point is
            // seen. Opponents 45 units off or more are not tested.
            exposure.seen = !Physics::Raycast({point + Vector3::UP, toOpponent}, toOpponent.Length(), COVER);
        }
    }
    return exposure;
}

bool HasEnded(const BlackHole& hole) {
    if (Time::Now() - hole.BlackHoleStartTime >= hole.BlackHoleDuringTime) return true;
    // A heavy companion's push lasts only while its dome is up.
    const Ref<ZyVoid> companion = hole.owner ? hole.owner->mZyVoid : nullptr;
    return companion && companion->mType == EZyVoidType::HEAVY && !companion->IsHeavyShielding();
}

bool RidesLongSwordNear(const Player& rider, const Vector3& position) {
    return rider.mVehicle && rider.mVehicle->VehicleType() == EVehicleType::LONG_SWORD &&
           Distance(rider.GetPosition(), position) < LONG_SWORD_REACH;
}

}  // namespace

LocalPlayer::LocalPlayer() {
    userState = DeviceProfile();
    GameUnitType = EGameUnitType::LOCAL_PLAYER;
}

void LocalPlayer::Init() {
    if (!userState->bInit) GameApp::GetInstance().LoadGameDataIllegalWay();
    InitSkills();
    Player::Init();
    inputController->Init();
    mCameraVibrateController->Init();
    sendingTimer.SetTimer(TRANSFORM_INTERVAL, false);
    sendingShootDirTimer.SetTimer(AIM_ANGLE_INTERVAL, false);
    hpRecoveryTimer.SetTimer(RECOVERY_INTERVAL, false);
    uploadScoreTimer.SetTimer(UPLOAD_INTERVAL, false);
    channelID = Lobby::GetInstance().channelID;
    CenterBag();
    if (const Ref<ShadowCamera> shadowCamera = ShadowCamera::GetInstance()) shadowCamera->target = entityObject;

    SocialPlayer = SocialManager::GetInstance().LocalSocialPlayer;
    if (SocialPlayer) {
        Log(fmt::format("LocalPlayer::Init: {} {}", static_cast<int>(SocialPlayer->friendType),
                        SocialPlayer->GetSocialID()));
    }
    mNeighborLongSwordRider = nullptr;
}

void LocalPlayer::Loop(float deltaTime) {
    if (hasBeenDestroyed()) return;
    const bool online = CurrentMode().IsMultiPlayer();
    Player::Loop(deltaTime);
    inputController->Process();
    mCameraVibrateController->Process();
    TrySendInput();
    GetSkills().UpdateEnemyNearPerk();

    if (IsBoss) {
        UpdateBossForm();
    } else {
        State->NextState(*this, deltaTime);
    }
    // After the state's own step, so that the pull is part of the position sent and of the
    // distance counted below.
    GetAttract();
    if (online && InPlayingState()) SendTransform();
    if (online && World()) UpdateNeighborLongSwordRider();

    GetSkills().PlayerHpRateTrigger(static_cast<float>(Hp()) / MaxHp());
    CheckHPRecovery();
    if (InPlayingState() && uploadScoreTimer.Ready2()) UploadStatistaic();
    if (online) SendShootDir();
    if (const auto camera = ThirdPersonStandardCameraScript::OnMainCamera()) AngleV = camera->AngelV;
    UpdateMoveDistance();
    if (Time::Now() - mStartFocusRevengePlayerTime > mMaxFocusRevengePlayerTime) StopRevengeRadar();
    if (InstructionObject && InstructionTarget) PointTheWay(*InstructionObject, InstructionTarget->Position());
}

void LocalPlayer::UpdateMoveDistance() {
    const float moved = Distance(GetPosition(), mLastPosition);
    mTotalMoveDistance += moved;
    if (isCapturingFlag()) moveDistanceWithFlag += moved;
    mLastPosition = GetPosition();
}

void LocalPlayer::TrySendInput() {
    const InputInfo& input = inputController->inputInfo;
    InputInfo& previous = inputController->previousInputInfo;
    // Only a change of fire or of moving against standing counts; turning from one direction to
    // another while walking sends nothing.
    if (input.fire == previous.fire && input.IsMoving() == previous.IsMoving()) return;
    if (CurrentMode().IsMultiPlayer()) Send(SendPlayerInputRequest(input.fire, input.IsMoving()));
    if (input.fire != previous.fire) GetSkills().PlayerInputControllerChange(input.fire);
    previous.moveDirection = input.moveDirection;
    previous.fire = input.fire;
}

void LocalPlayer::SendTransform() {
    // The timer is restarted only after both tests pass, so the first position goes out as soon as
    // the clock is in step.
    if (!sendingTimer.Ready() || !TimeManager::GetInstance().NetworkTimeSynchronized()) return;
    sendingTimer.Do();
    const float ownYaw = entityObject->EulerAngles().y;
    if (GetPosition() == lastTrans.Pos && ownYaw == lastTrans.Angle) return;

    // A rider reports his vehicle, which is what the other devices move.
    const bool onGunSeat = mVehicle && mVehicle->VehicleType() == EVehicleType::LONG_SWORD_CANNON;
    Ref<Object> moved = entityObject;
    Ref<Object> turned = entityObject;
    if (mVehicleState != EPlayerVehicleState::NONE && mVehicle) {
        // In the CANNON state the angle comes from the part that turns and not from the body,
        // while the position still comes from the vehicle; on the long sword's cannon seat that
        // part gives both.
        turned =
            mVehicleState == EPlayerVehicleState::CANNON ? mVehicle->GetRotationTransform() : mVehicle->GetObject();
        moved = onGunSeat ? turned : mVehicle->GetObject();
    }
    Send(SendTransformStateRequest(moved->Position(), turned->EulerAngles()));
    lastTrans.Pos = GetPosition();
    lastTrans.Angle = onGunSeat ? mVehicle->GetRotationTransform()->EulerAngles().y : ownYaw;
}

void LocalPlayer::SendShootDir() {
    if (!sendingShootDirTimer.Ready2() || !inputController->inputInfo.fire) return;
    if (const auto camera = ThirdPersonStandardCameraScript::OnMainCamera())
        Send(SendPlayerShootAngleVRequest(ToInt(camera->AngelV)));
}

// Online, hit points come from the server.
void LocalPlayer::CheckHPRecovery() {
    const float points = GetSkills().GetSkill(SkillsType::HP_AUTO_RECOVERY);
    const float share = GetSkills().GetSkill(SkillsType::HP_AUTO_PERCENT_RECOVERY);
    if (!CurrentMode().IsSingle() || (points == 0 && share == 0) || !InPlayingState()) return;
    // Both skills add up once a second: 5 points and a share of 0.02 with 200 maximum hit points
    // give 5 + 4 = 9.
    if (hpRecoveryTimer.Ready2()) RecoverHP(ToInt(points) + share * MaxHp());
}

void LocalPlayer::AddBlackHole(const BlackHole& blackhole) { blackholeList.push_back(blackhole); }

void LocalPlayer::GetAttract() {
    // Ended holes are dropped only past this line, so the list waits untouched while he is out of
    // play or dashing.
    if (blackholeList.empty() || !InPlayingState() || (mZyVoid && mZyVoid->IsScoutDashing())) return;
    std::erase_if(blackholeList, HasEnded);
    for (const BlackHole& hole : blackholeList) {
        // The centre is taken at his own height, so the distance is flat and the pull never lifts
        // him.
        const Vector3 center{hole.x, GetPosition().y, hole.z};
        const float distance = Distance(center, GetPosition());
        if (distance > hole.radius || !UnitCanBeHitByRay(center + Vector3::UP, distance)) continue;
        // Attraction fades towards the rim: speed 10 and radius 8 give 7.5 at distance 2 and 0 at
        // 8. Repulsion is constant, negative to push away. Several holes in reach each move him in
        // turn.
        const float pull = hole.isAttract ? hole.speed * (1 - distance / hole.radius) : -hole.speed;
        SimpleMove((center - GetPosition()).Normalized() * pull);
    }
}

void LocalPlayer::UpdateNeighborLongSwordRider() {
    if (mNeighborLongSwordRider) {
        // A rider already found is kept while he stays on his long sword and in reach, even if
        // another comes nearer; a new search waits for a later call.
        if (!RidesLongSwordNear(*mNeighborLongSwordRider, GetPosition())) mNeighborLongSwordRider = nullptr;
        return;
    }
    if (mVehicle) return;
    for (const Ref<RemotePlayer>& rider : World()->GetRemotePlayers()) {
        if (!RidesLongSwordNear(*rider, GetPosition()) || !IsFriendForce(*rider)) continue;
        const Ref<VehicleLongSword> longSword = rider->mVehicle.As<VehicleLongSword>();
        if (!longSword->CanGetOn() || longSword->GetSubRider()) continue;
        mNeighborLongSwordRider = rider;
        return;
    }
}

int LocalPlayer::GetRespawnPointIndex() {
    // A point chosen in advance is used once: the exchange puts back -1, and the next call
    // searches again.
    if (mNextRebirthIndex != -1 && GetSkills().HasSkill(SkillsType::CHOOSE_SPAWN_POINT))
        return std::exchange(mNextRebirthIndex, -1);
    const std::vector<Ref<Object>> points = Scene::FindAllWithTag(TagName::RESPAWN);
    if (points.empty()) return 0;

    struct Choice {
        std::optional<int> index;
        float nearestOpponentSqr = 0;
    };
    Choice unseen, seen;
    // A random start spreads the respawns when several points are good: with 5 points and a start
    // of 3, the order is 3, 4, 0, 1, 2.
    const int start = Random::Range(0, Count(points));
    for (int place = 0; place < Count(points); ++place) {
        const int index = (start + place) % Count(points);
        // Skipped objects keep their number, as the result indexes the whole tagged list.
        if (!points[index]->Name().starts_with(ObjectNamePrefix::PLAYER_SPAWN_POINT)) continue;
        const Exposure exposure = ExposureAt(points[index]->Position(), *this);
        if (!exposure.seen && exposure.nearestOpponentSqr >= DISTANCE_SQR_SPAWN_LIMITATION) return index;
        Choice& best = exposure.seen ? seen : unseen;
        if (exposure.nearestOpponentSqr > best.nearestOpponentSqr) best = {index, exposure.nearestOpponentSqr};
    }
    // Being out of sight outweighs distance: an unseen point 10 units from an opponent beats a
    // seen one at 40. The start is left for when neither kind was found.
    return unseen.index.value_or(seen.index.value_or(start));
}

void LocalPlayer::SendRebirthRequest() {
    // Tested before the point is picked, since GetRespawnPointIndex uses up a choice made in
    // advance.
    if (SendingRebirthRequest) return;
    Send(PlayerRebirthRequest(GetRespawnPointIndex(), pvpNextRebirthLoadoutID));
    SendingRebirthRequest = true;
    Log("send rebirth:{}", State ? typeid(*State).name() : "");
    const Ref<Object> gameUI = Scene::Find("GameUI");
    if (const auto screen = gameUI ? gameUI->GetComponent<InGameUIScript>() : nullptr) screen->WaitVSRebirthEnd();
}

void LocalPlayer::SendOnlineRebirthRequest(int pvpLoadoutID) {
    if (SendingRebirthRequest) return;
    Send(PlayerRebirthRequest(CurrentMode().IsVSMode() ? GetRespawnPointIndex() : 0, pvpLoadoutID));
    SendingRebirthRequest = true;
}

void LocalPlayer::SendWaitVSRebirthRequest() {
    if (SendingWaitVSRebirthRequest) return;
    SendingWaitVSRebirthRequest = true;
    Send(PlayerWaitVSRebirtRequest());
}

bool LocalPlayer::StartWaitRebirth() {
    rebirthTimer.SetTimer(REBIRTH_WINDOW, false);
    IsCoopRebirthTimerBlock = false;
    return true;
}

// True once the 5 seconds of StartWaitRebirth have run out, unless the block is set; starting the
// wait lifts the block.
bool LocalPlayer::CheckLose() { return !IsCoopRebirthTimerBlock && rebirthTimer.Ready(); }

bool LocalPlayer::WinAnimationCompleted() { return winAnimationTimer.Ready(); }

void LocalPlayer::OnDead() {
    Player::OnDead();
    SetDeathOverlay(true);
    userState->Achievement->AddDeathNum(CurrentMode().IsVSMode());
}

void LocalPlayer::ChangeWeaponInBag(int bagIndex) {
    const Ref<Weapon> chosen = userState->GetWeaponInBag(bagIndex);
    if (!chosen) return;
    if (chosen != weapon) {
        ChangeWeapon(*chosen);
        if (CurrentMode().IsMultiPlayer()) Send(PlayerChangeWeaponRequest(bagIndex));
    } else if (CurrentMode().IsVSMode()) {
        // The weapon in hand is put on again in full, but the server hears nothing, as the choice
        // is the same.
        ChangeWeapon(*chosen);
    } else {
        chosen->GunOn();
    }
}

// What param1 holds depends on the kind: an amount of cash, a vehicle type or a pickup's id.
void LocalPlayer::OnPickUp(LootType lootType, float param1, float param2) {
    Player::OnPickUp(lootType, param1, param2);
    IncreasePickNum(lootType);
    IncreasePickNum(LootType::NONE);
    PlayLootSound(lootType);
    if (lootType == LootType::MONEY) {
        AddPickupCash(ToInt(param1));
    } else if (lootType == LootType::VEHICLE && CanSpawnVehicle()) {
        World()->SpawnVehicle(*this, static_cast<EVehicleType>(ToInt(param1)));
    } else if (lootType == LootType::PICKUP) {
        PickUpBattlePickup(ToInt(param1));
        ShowPickUpInfo(param1);
    }
    ShowLoot(lootType, param1);
}

void LocalPlayer::PickUpBattlePickup(int id) {
    mBattlePickupManager->PickUp(id);
    const float shareRate = GetSkills().GetSkill(SkillsType::SHARE_RATE);
    // Other kinds stay his own. Friends out of play get no share, and with a rate of 0 nobody is
    // visited.
    if (shareRate > 0 && BattlePickup::GetPickupType(id) == EPickupType::PICKUP) {
        for (const Ref<RemotePlayer>& other : World()->GetRemotePlayers()) {
            if (IsFriendForce(*other) && other->InPlayingState())
                other->mBattlePickupManager->SharePickUp(id, shareRate);
        }
    }
    userState->Achievement->CheckAchievement_PickUp(id);
}

void LocalPlayer::ShowPickUpInfo(float pickupId) {
    InfoBoxHUD& infoBox = UserStateHUD::GetInstance().InfoBox();
    if (VSStatistics && CurrentMode().IsVSMode()) {
        VSStatistics->ShowPickUpInfo(infoBox, ToInt(pickupId));
    } else {
        infoBox.SetPrivateAchieveWithoutNum(Localize("LOC_PICKUP_DESC_" + FloatText(pickupId)));
    }
}

void LocalPlayer::SetLastHitTarget(GameUnit& target) {
    LastHitTarget = target;
    LastHitTargetTime = Time::Now();
}

void LocalPlayer::TriggerRevengeRadar(float maxTime) {
    // Calling again restarts the window with the new length; Loop closes it once that time has
    // passed.
    mNeedFocusRevengePlayer = true;
    mStartFocusRevengePlayerTime = Time::Now();
    mMaxFocusRevengePlayerTime = maxTime;
}

void LocalPlayer::StopRevengeRadar() { mNeedFocusRevengePlayer = false; }

// 0 stands for nobody; the stored id itself is kept when the radar goes off.
int LocalPlayer::GetRevengePlayerId() const { return mNeedFocusRevengePlayer ? RevengePlayerId : 0; }

}  // namespace zy
