/*
 * Runs a soldier driven by received data: UpdateTransform feeds poses to the interpolation, and
 * Loop advances it and eases the aim angle. Init and, for types with a boss form, RefreshAvatar
 * mark the model so that hits find it, each on its own layer, and both markings end in the shader
 * swap for weaker devices.
 */
#include "game/player/remote_player.h"

#include "engine/physics/character_controller.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/player/input_controller.h"
#include "game/player/player_context.h"
#include "game/profile/user_state.h"
#include "game/vehicles/vehicle.h"
#include "game/weapons/weapon.h"

namespace zy {

using namespace PlayerContext;

namespace {

constexpr float AIM_EASE_RATE = 10;
constexpr const char* ARMOR_SHADER = "Zyrecraft/SNDM_new";
constexpr const char* CHEAP_ARMOR_SHADER = "Zyrecraft/Middle/SNDM_new_LOD100";

}  // namespace

RemotePlayer::RemotePlayer() {
    GameUnitType = EGameUnitType::REMOTE_PLAYER;
    CreateOwnProfile();
}

float RemotePlayer::GetHitColliderRadius() const { return cc->Radius(); }

void RemotePlayer::Init() {
    InitSkills();
    Player::Init();
    CenterBag();
    MarkModelAsRemote(PhysicsLayer::REMOTE_PLAYER);
}

void RemotePlayer::RefreshAvatar(EnemyType type) {
    Player::RefreshAvatar(type);
    if (!HasBossForm(type)) return;
    interpolation.SetTransform(entityObject);
    // Sets the current mode itself, not a field of this player, so one remote player turning boss
    // changes it for the battle.
    CurrentMode().ModePlay = Mode::GIANT_BETRAYAL;
    MarkModelAsRemote(PhysicsLayer::BOSS);
}

// Hits find the player by the name of his model.
void RemotePlayer::MarkModelAsRemote(int layer) {
    entityObject->SetName(std::to_string(channelID));
    entityObject->SetLayer(layer);
    entityObject->SetTag(TagName::PLAYER_ROOT);
    ReduceRemotePlayerQuality();
}

void RemotePlayer::ReduceRemotePlayerQuality() {
    using DeviceCaps::Capbility;
    const Capbility capability = DeviceProfile().mGraphicQuality.mCapbility;
    // Swaps shaders only in versus modes on General or Middle devices; elsewhere the materials
    // stay as they are.
    if (!CurrentMode().IsVSMode() || (capability != Capbility::General && capability != Capbility::Middle)) return;
    const std::shared_ptr<Shader> cheap = Shader::Find(CHEAP_ARMOR_SHADER);
    if (!cheap) return;
    for (const Ref<Renderer>& renderer : entityObject->GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        for (const std::shared_ptr<Material>& material : renderer->GetMaterials()) {
            // Matches by prefix, so `Zyrecraft/SNDM_new_Alpha` is replaced too; the cheap name
            // begins `Zyrecraft/Middle/`, so a second run leaves it alone.
            if (material->ShaderName().starts_with(ARMOR_SHADER)) material->SetShader(cheap);
        }
    }
}

void RemotePlayer::Loop(float deltaTime) {
    if (hasBeenDestroyed()) return;
    Player::Loop(deltaTime);
    // A boss skips the soldier's state machine; while mBossState is null, neither runs.
    if (!IsBoss) {
        State->NextState(*this, deltaTime);
    } else if (mBossState) {
        mBossState->Update(*this);
    }
    // A cannon is turned after the frame, once its clip has posed it.
    if (mVehicleState != EPlayerVehicleState::CANNON) interpolation.Loop();
    // Without fire the aim eases back to zero: at 0.02 s a frame a fifth of the gap closes, so 30
    // becomes 24.
    if (!inputController->inputInfo.fire) TargetAngleV = 0;
    AngleV = LerpAngle(AngleV, TargetAngleV, deltaTime * AIM_EASE_RATE);
}

void RemotePlayer::UpdateTransform(const Vector3& pos, float eulerAnglesY, int timeStamp, Ref<Object> transform) {
    interpolation.SetTransform(transform);
    // Needs mVehicle set whenever the state is CANNON. Position then goes to the vehicle's object,
    // while `transform` stays the one given above.
    if (mVehicleState == EPlayerVehicleState::CANNON && mVehicle->VehicleType() != EVehicleType::LONG_SWORD_CANNON) {
        interpolation.SetPositionTransform(mVehicle->GetObject());
    }
    interpolation.ReceiveTransform({pos, eulerAnglesY, timeStamp});
}

void RemotePlayer::ChangeWeaponInBag(int bagIndex) {
    // A null weapon for that index leaves the current one in hand.
    if (const Ref<Weapon> chosen = userState->GetWeaponInBag(bagIndex)) ChangeWeapon(*chosen);
}

void RemotePlayer::OnPickUp(LootType lootType, float param1, float param2) {
    Player::OnPickUp(lootType, param1, param2);
    if (lootType != LootType::PICKUP) PlayLootSound(lootType);
    ShowLoot(lootType, param1);
}

void RemotePlayer::SetZyVoidMaterialCount(int16_t count) {
    // Tells a received count of zero from none received yet.
    hasGotCoopZyVoidMaterialInfo = true;
    coopVoidMaterialCount = count;
}

bool RemotePlayer::canBePlayerBossTouch() { return beBossTouchTimer.Ready2(); }

}  // namespace zy
