/*
 * Builds the soldier that the menus show, with his weapons in hand and his companion beside him,
 * and replaces them when the choice changes. ChangeAvatar does the main work: it clears the old
 * model, makes the new one, hangs the weapons on its hand bones and starts the idle clip. The
 * weapon objects can outlive a model when the gun stays the same, so they are detached before the
 * old model is destroyed. The companion is replaced separately and needs the soldier's model only
 * for its starting place.
 */
#include "game/menus/loadout/inter_mission_script.h"

#include "engine/animation/animation.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/render/light.h"
#include "game/companions/zy_void.h"
#include "game/companions/zy_void_savedata.h"
#include "game/frame/animation_string.h"
#include "game/frame/bone_name.h"
#include "game/frame/effect_pool.h"
#include "game/frame/object_pool.h"
#include "game/frame/physics_layer.h"
#include "game/menus/loadout/customize_player_status.h"
#include "game/menus/loadout/customize_ui_script.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/menus/loadout/select_item_page_script.h"
#include "game/menus/loadout/shop/scroll_equips_script.h"
#include "game/menus/loadout/shop/shop_ui_script.h"
#include "game/player/avatar_builder.h"
#include "game/player/material_changer.h"
#include "game/profile/user_state.h"
#include "game/weapons/weapon.h"
#include "gui/gui.h"

namespace zy {
namespace {

using Equipment::Profile;

constexpr float GLOW_SCALE = 0.5f;
constexpr float COMPANION_SCALE = 0.5f;
// Where the companion floats, from the soldier's feet: at his shoulder, on the side that every page's camera sees.
constexpr Vector3 COMPANION_PLACE{0.8f, 1.55f, -0.25f};
constexpr Vector3 SWORD_IN_HAND{270, 0, 0};
// What a shown gun gives off is sized for the battle, where the lens sees it from behind his shoulder. Here he fires
// towards the lens, and a rifle's flash of the battle's size, 0.7 m across, lay over his helmet and chest: at this
// share it is 0.25 m across, a muzzle's flash at the muzzle.
constexpr float SHOWN_EFFECT_SCALE = 0.36f;

// Rotation is in degrees; an empty light means that the companion gets no Light component.
struct CompanionLook {
    Vector3 rotation;
    std::optional<Color> light;
};

// A type without a case of its own gets no turn and no light.
CompanionLook LookOf(EZyVoidType type) {
    switch (type) {
        case EZyVoidType::DEMOMAN: return {{0, 300, 0}, Color::FromBytes(167, 0, 0)};
        case EZyVoidType::MEDIC: return {{}, Color::FromBytes(135, 255, 0)};
        case EZyVoidType::SOLDIER: return {{270, 125, 0}, Color::FromBytes(223, 255, 255)};
        case EZyVoidType::SCOUT: return {{0, 180, 0}, Color::FromBytes(0, 65, 255)};
        case EZyVoidType::HEAVY: return {{}, Color::FromBytes(244, 24, 248)};
        default: return {};
    }
}

std::string WeaponFolder() { return fmt::format("{}/{}/", Global::WEAPON_PATH, Global::QUALITY_LEVEL_1); }

// It materialises in scan lines.
Ref<Object> CreateWeaponModel(int gunId) {
    // The number is padded to two digits: gun 7 asks for a name that ends in 07, gun 12 for one
    // that ends in 12.
    const Ref<Object> model = Instantiate(fmt::format("{}{}{:02}", WeaponFolder(), Global::WEAPON_PREFIX, gunId));
    model->AddComponent<MaterialChanger>()->SetMaterialInfo();
    return model;
}

void PutAt(Object& thing, Object& parent, Vector3 degrees = {}) {
    thing.AttachTo(parent);
    // Set after attaching, because the angles are relative to the new parent.
    thing.SetLocalEulerAngles(degrees);
}

// The effects that the weapon hung on its model, its muzzle's flash among them, are the instances under it.
void ShrinkEffects(Object& gun) {
    for (const Ref<Object>& child : gun.Children()) {
        // The search stops at an instance, since a nested one would otherwise be shrunk twice, to
        // 0.36 x 0.36 or about 0.13. The scale is set and not multiplied, so a kept gun can come
        // through here again with the next model.
        if (child->Name().ends_with("(Clone)")) {
            child->SetLocalScale(Vector3::ONE * SHOWN_EFFECT_SCALE);
        } else {
            ShrinkEffects(*child);
        }
    }
}

}  // namespace

void InterMissionScript::CreateDefaultAvatar(bool changeWeapon) { ChangeAvatar(Equipment::WornOutfit(), changeWeapon); }

// The outfit must hold at least OUTFIT_SIZE entries. The weapon objects are kept only if the
// caller asks for no weapon change, some exist already and the outfit names the same weapon;
// otherwise they stay on the old model and new ones are made.
void InterMissionScript::ChangeAvatar(const Outfit& avatar, bool isChangeWeapon) {
    const Ref<Weapon> weapon = Profile().GetWeaponById(At(avatar, OUTFIT_WEAPON));
    const bool keepsWeapons = !isChangeWeapon && mWeapon && weapon == currentWeapon;
    if (keepsWeapons) DetachWeapons();
    // Has to run while currentWeapon is still the old weapon, whose sound it stops on the old
    // model.
    ClearModels();
    currentWeapon = weapon;
    mShownOutfit.assign(avatar.begin(), avatar.begin() + OUTFIT_SIZE);

    const Ref<Object> model = AvatarBuilder::GetInstance().CreateUIAvatar(avatar, true);
    if (!keepsWeapons) CreateWeapons();
    AttachWeapons(*model);
    for (const char* suffix : {"assault", "RPG", "shotgun", "fist"}) SetLowerBodyAnimation(*model, suffix);

    // Comes before the idle clip is looked up, because ClipState searches mModel.
    SetModel(*model);
    PutAt(*model, *AvatarFrame, m_Rotation);
    model->SetLocalScale(scale);

    idleAnimationName = ClipName(AnimationString::Idle);
    if (const Ref<AnimationState> idle = ClipState(idleAnimationName)) {
        idle->wrap = WrapMode::Loop;
        model->GetComponent<Animation>()->Play(idleAnimationName);
    }
    // The next UpdateFire takes this flag, drops shot times left over from the previous model and
    // fades to the idle clip.
    justCreateNewAvatar = true;
}

bool InterMissionScript::IsShowing(const Outfit& outfit) const {
    return mModel && std::equal(mShownOutfit.begin(), mShownOutfit.end(), outfit.begin());
}

void InterMissionScript::SetModel(Object& model) {
    mModel = model;
    model.SetPosition(m_Pos);
}

void InterMissionScript::SetLowerBodyAnimation(Object& model, const std::string& suffix) {
    // The suffix "RPG" gives the clip "shop_RPG_idle". A model without that clip is left as it is.
    const Ref<AnimationState> idle = model.GetComponent<Animation>()->State("shop_" + suffix + "_idle");
    if (idle) idle->wrap = WrapMode::Loop;
}

void InterMissionScript::DetachWeapons() {
    for (const Ref<Object>& part : {mWeapon, mWeapon2, mBowSwordAnim}) {
        if (!part) continue;
        part->SetParent(nullptr);
        // Brings a kept part back to unit scale, so that nothing of the old parent's scale goes
        // along to the next model.
        part->SetLocalScale(Vector3::ONE);
    }
}

void InterMissionScript::ClearModels() {
    if (!mModel) return;
    // A looped firing sound would otherwise outlive its show.
    if (currentWeapon) currentWeapon->StopSoundForUI(*mModel);
    const Ref<ObjectPool> glows = EffectPool::GetInstance()->GetEffectPool(EffectPoolType::SHOP_GLOW);
    // The glow marks the place of the old model, so it is made before that model is destroyed. The
    // pool may give none.
    if (const Ref<Object> glow = glows->CreateObject(mModel->Position(), mModel->Forward())) {
        glow->SetLocalScale(Vector3::ONE * GLOW_SCALE);
        glow->SetLayerInSubtree(PhysicsLayer::DEFAULT);
    }
    Destroy(std::exchange(mModel, nullptr));
}

void InterMissionScript::CreateWeapons() {
    const WeaponType type = currentWeapon->GetWeaponType();
    mWeapon = CreateWeaponModel(currentWeapon->GetGunID());
    // Emptied first, since only the paired pistols and the bow-sword fill them again, and
    // AttachWeapons takes an empty mWeapon2 to mean a single gun.
    mWeapon2 = mBowSwordAnim = nullptr;
    if (type == WeaponType::DoublePistol || type == WeaponType::ChargeDoublePistol) {
        mWeapon2 = CreateWeaponModel(currentWeapon->GetGunID());
    } else if (type == WeaponType::BowSword) {
        mBowSwordAnim = Instantiate("Character/TempWeapon/BowSwordAnim");
        mWeapon2 = Instantiate(WeaponFolder() + "Sword");
        mBowSwordState = BowSwordState::Bow;
        // Needs all three objects, so it comes last: the bow is shown, the sword and the changing
        // piece are hidden.
        ShowBowSwordForm(false);
    }
}

void InterMissionScript::AttachWeapons(Object& model) {
    Object& rightHand = *model.Find(BoneName::Weapon_);
    Object& leftHand = *model.Find(BoneName::WeaponL);
    if (currentWeapon->GetWeaponType() == WeaponType::BowSword) {
        PutAt(*mWeapon, leftHand);
        PutAt(*mWeapon2, rightHand, SWORD_IN_HAND);
        PutAt(*mBowSwordAnim, model);
    } else {
        PutAt(*mWeapon, rightHand);
        if (mWeapon2) PutAt(*mWeapon2, leftHand);
    }
    // Runs for kept weapons too, as each new model goes through here. The effects are shrunk
    // afterwards, so that those hung on the gun by this call are included.
    currentWeapon->UIInit(*mWeapon, mWeapon2);
    for (const Ref<Object>& gun : {mWeapon, mWeapon2}) {
        if (gun) ShrinkEffects(*gun);
    }
}

// Drops whatever was tried on: the worn outfit is built anew, weapons included, and handed to the
// status display and to those of the two pages that exist.
void InterMissionScript::ReturnCurrentEquip() {
    const Outfit worn = Equipment::WornOutfit(CustomUI ? CustomUI->GetTargetWeaponID() : 0);
    ChangeAvatar(worn, true);
    StatusObj->SetStatus(worn, worn);
    if (ShopUI) ShopUI->ItemList->ResetAvatar(worn);
    if (CustomUI) CustomUI->SelectItemPage->ResetAvatar(worn);
}

void InterMissionScript::spawnMyZyVoidInterMission() {
    const int id = Profile().ZyVoidIdInUsing();
    // Id 0 stands for no companion. An id that the profile does not find ends the same way, with
    // the shown companion removed.
    if (const Ref<ZyVoidSavedata> companion = id != 0 ? Profile().GetZyVoidById(id) : nullptr) {
        SpawnZyVoidForUI(*companion);
    } else {
        RemoveZyVoid();
    }
}

// Needs a soldier, as mModel is used without a test. The place is his position plus a fixed offset
// along the world's axes, so turning him does not move the companion.
void InterMissionScript::SpawnZyVoidForUI(ZyVoidSavedata& savedata) {
    const CompanionLook look = LookOf(savedata.GetType());
    const std::shared_ptr<ZyVoid> companion = ZyVoid::Create(savedata.GetType());
    if (!companion) return;
    const Ref<Object> model =
        Instantiate(ZyVoid::ModelPath(savedata), mModel->Position() + COMPANION_PLACE, Quaternion::Euler(look.rotation));
    if (const Ref<Object> center = model->Find(companion->GetCenter()); center && look.light) {
        center->AddComponent<Light>()->color = *look.light;
    }
    model->SetLocalScale(Vector3::ONE * COMPANION_SCALE);

    // Only now does the old companion go: if no new one could be created, the early return has
    // left the old one standing.
    RemoveZyVoid();
    mZyVoid = companion;
    mZyVoid->SetSavedata(savedata);
    mZyVoid->InitForUI(*model);
}

void InterMissionScript::RemoveZyVoid() {
    if (mZyVoid) mZyVoid->DestroyForUI();
    mZyVoid.reset();
}

}  // namespace zy
