// The soldier's model: building it, finding its parts, and hiding it.
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/frame/bone_name.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/fx/alpha_animation_script.h"
#include "game/fx/uv_offset_script.h"
#include "game/player/avatar_builder.h"
#include "game/player/fly_bag_animation_script.h"
#include "game/player/player.h"
#include "game/player/player_context.h"
#include "game/profile/user_state.h"
#include "game/skills/heal_bag_animation_script.h"
#include "game/weapons/weapon.h"

namespace zy {
namespace {

// Builds or reuses the soldier's model, places it, hands it its weapons and stores references to
// its bones and visible parts. InitPlayerAvatar sets the order: model, position, weapons, then
// FindAvatarNodes and last WireBag, which needs the bag just found. The aiming code uses the
// stored bones, and the methods that show, hide or animate parts use the stored objects, which may
// be null where a model lacks them.
constexpr int FALLBACK_WEAPON_ID = 1;

AimArm FindArm(const Object& model, const std::string& side) {
    const auto bone = [&](const char* name) { return model.FindDescendant("Bip01 " + side + " " + name); };
    return {bone("UpperArm"), bone("Forearm"), bone("Hand")};
}

}  // namespace

void Player::InitPlayerAvatar(bool needNewAvatar) {
    // Another player's loadout can arrive without any weapon.
    if (userState->GetBattleWeapons().empty()) userState->SetBattleWeaponID(0, FALLBACK_WEAPON_ID);
    if (needNewAvatar || !entityObject) {
        const Ref<Object> model = AvatarBuilder::GetInstance().ReBuildPlayerAvatar(*userState, *this);
        // The pose is copied before SetGameObject, which destroys the old model.
        if (entityObject) model->SetPose(entityObject->Position(), entityObject->Rotation());
        SetGameObject(*model);
        CreateTeleportEffect();
    }

    // A robot can count as local too, yet nobody steers it here, so both conditions are needed.
    const bool controlledHere = IsLocal() && !IsRobot();
    if (controlledHere && !PlayerContext::CurrentMode().IsVSMode()) {
        if (const Ref<Object> point = SeatSpawnPoint()) SetPosition(point->Position());
    }
    // Taken after the possible move to the spawn point, or it would still hold the place before
    // it.
    mLastPosition = GetPosition();
    entityObject->SetName("Player");
    entityObject->SetLayer(PhysicsLayer::PLAYER);
    entityObject->SetTag(TagName::PLAYER_ROOT);

    weaponList = userState->GetBattleWeapons();
    if (needNewAvatar) {
        for (const Ref<Weapon>& carried : weaponList) carried->Init(*this);
        // The list has a first entry because an empty loadout was given the fallback weapon at the
        // top.
        Weapon& first = *weaponList.front();
        if (controlledHere) ChangeWeaponInBag(userState->GetWeaponBagIndex(first));
        // A soldier not controlled here has made no bag change, so the weapon is set directly. For
        // the controlled one this only steps in when the bag change left another weapon in hand.
        if (!controlledHere || weapon != &first) ChangeWeapon(first);
    }
    FindAvatarNodes();
    WireBag();
    SetCurrentAnimationName("");
}

void Player::FindAvatarNodes() {
    const Object& model = *entityObject;
    mHead = model.FindDescendant("Bip01 Head");
    // Left is 0 and right is 1; the aiming and vehicle code index the arms by this order.
    mArms = {FindArm(model, "L"), FindArm(model, "R")};
    // These are drawn parts with a renderer, as opposed to the bones above: mHead is turned by the
    // aim, mHeadObj is shown and hidden.
    mHeadObj = model.Find("head");
    mHandObj = model.Find("hand");
    mBodyObj = model.Find("body");
    mFootObj = model.Find("foot");
    mBagObj = model.Find(std::string(BoneName::Bag) + "/Bag");
}

void Player::WireBag() {
    if (!mBagObj) return;
    // Inactive children are searched as well, so a bag effect that is switched off still gets its
    // player.
    if (const auto jets = mBagObj->GetComponentInChildren<FlyBagAnimationScript>(Search::IncludeInactive))
        jets->player = this;
    if (const auto medicPack = mBagObj->GetComponentInChildren<HealBagAnimationScript>(Search::IncludeInactive)) {
        medicPack->player = this;
        medicPack->Init();
    }
    bagUVOffsetScript = mBagObj->GetComponent<UVOffsetScript>();
}

void Player::CenterBag() {
    if (mBagObj) mBagObj->SetLocalPosition({});
}

void Player::SetPartsVisible(bool visible) {
    for (const Ref<Object>& part : {mHeadObj, mHandObj, mBodyObj, mFootObj}) {
        // Only the renderer is switched, so the part itself stays active. The bag is different:
        // PlayerInvisible deactivates the whole object.
        if (part) part->GetComponent<Renderer>()->SetEnabled(visible);
    }
    weapon->EnableGunObject(visible);
}

void Player::PlayerInvisible() {
    SetPartsVisible(false);
    if (mBagObj) mBagObj->SetActive(false);
}

void Player::PlayerAppear() {
    SetPartsVisible(true);
    if (mBagObj) mBagObj->SetActive(true);
}

void Player::PlayBagUVAnimation(bool play) {
    if (!bagUVOffsetScript) return;
    bagUVOffsetScript->SetEnabled(play);
    // A stopped scroll would leave the second texture wherever it had got to, so it is put back to
    // a fixed offset.
    if (!play) mBagObj->GetComponent<Renderer>()->GetMaterial()->SetTextureOffset("_tex2", {0.66f, 0.66f});
}

void Player::PlayBagAlphaAnimation() {
    if (bagAlphaAnimationScript) bagAlphaAnimationScript->StartAnimation();
}

void Player::ChangeShader(const std::string& shaderName, Object& object) {
    object.GetComponent<Renderer>()->GetMaterial()->SetShader(shaderName);
}

}  // namespace zy
