/*
 * Builds soldier models from part numbers and gives each the animation clips its use calls for.
 * The battle, shop and main menu builders all start from Assemble, which creates the skeleton,
 * moves the part meshes onto it and hangs the bag. Clip names are put together from a posture or
 * screen prefix, a weapon family and an action, and they all end in AddAnimation. The builder
 * keeps no state between calls, so a finished model belongs to whoever asked for it.
 */
#include "game/player/avatar_builder.h"

#include <fmt/core.h>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/assets/resources.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/render/renderer.h"
#include "game/frame/bone_name.h"
#include "game/frame/global.h"
#include "game/frame/physics_layer.h"
#include "game/player/player.h"
#include "game/player/player_context.h"
#include "game/profile/user_state.h"
#include "game/weapons/weapon.h"

namespace zy {

using namespace PlayerContext;

namespace {

using PartSet = AvatarBuilder::PartSet;
using Names = std::initializer_list<const char*>;

constexpr const char* CLIP_FOLDER = "Character/Animation/";
constexpr const char* LOW_QUALITY = "L3";
constexpr int SHOWN_WEAPON_SLOT = 5;
constexpr int BULKY_BODY = 5;
constexpr Vector3 BULKY_BODY_BAG_OFFSET{0, 0.03f, -0.05f};
constexpr int BURNING_BODY = 12;
constexpr Vector3 BUILD_POSITION{4, 0, -5};
constexpr float OBSTACLE_HEIGHT = 0.5f;

// Ties an entry of the part set to the resource that holds it and to the mesh node to take out of
// that resource.
struct Part {
    int slot;
    const char* resource;
    const char* meshNode;
};
// The bag is absent because it hangs from a bone as an object of its own, while these four are
// skinned to the skeleton.
constexpr std::array<Part, 4> PARTS = {{{Global::AVATAR_PART_BODY, Global::BODY_NAME, "body"},
                                        {Global::AVATAR_PART_HEAD, Global::HEAD_NAME, "head"},
                                        {Global::AVATAR_PART_ARM, Global::HAND_NAME, "hand"},
                                        {Global::AVATAR_PART_FOOT, Global::FOOT_NAME, "foot"}}};

void AddClips(Object& model, const std::string& prefix, Names names) {
    for (const char* name : names) AvatarBuilder::AddAnimation(prefix + name, model);
}

// In a versus mode, remote players get the low meshes on any device below High. The local player,
// and everyone in other modes, gets them only on a Low device.
const char* BattleQuality(const Player& player) {
    using DeviceCaps::Capbility;
    const Capbility capability = DeviceProfile().mGraphicQuality.mCapbility;
    const bool inCrowd = CurrentMode().IsVSMode() && player.GameUnitType == EGameUnitType::REMOTE_PLAYER;
    return capability == Capbility::Low || (inCrowd && capability < Capbility::High) ? LOW_QUALITY
                                                                                     : Global::QUALITY_LEVEL_1;
}

// Part numbers also come from other players: one that names no model leaves that part out.
void AttachPart(Object& skeleton, const Part& part, const char* quality, int number) {
    // The number is padded to two digits, so part 7 is looked up in folder "07".
    const Ref<Object> source =
        Instantiate(fmt::format("{}/{}/{:02}/{}", Global::AVATAR_PATH, quality, number, part.resource));
    if (!source) return;
    const Ref<Object> meshNode = source->Find(part.meshNode);
    // The mesh must be bound to the shared skeleton and moved under it before its source is
    // destroyed, or it would go with the source.
    meshNode->GetComponent<SkinnedMeshRenderer>()->BindTo(skeleton);
    meshNode->SetParent(skeleton);
    DestroyNow(source);
}

void AttachBag(Object& skeleton, const char* quality, const PartSet& parts) {
    const int number = At(parts, Global::AVATAR_PART_BAG);
    const Ref<Object> bag =
        Instantiate(fmt::format("{}/{}/{}{:02}", Global::BAG_PATH, quality, Global::BAG_PREFIX, number));
    if (!bag) return;
    // ReBuildAvatar finds the bag by this name under the bag bone, so the two must change
    // together.
    bag->SetName("Bag");
    bag->AttachTo(*skeleton.Find(BoneName::Bag));
    // The shift is along the world axes, whatever the rotation of the bone.
    if (parts[Global::AVATAR_PART_BODY] == BULKY_BODY) bag->Translate(BULKY_BODY_BAG_OFFSET, Space::World);
}

void BuildSpecialEffect(Object& skeleton, const PartSet& parts) {
    // One body number alone has effects, a left and a right one, which follow the upper body bones
    // they are attached to.
    if (parts[Global::AVATAR_PART_BODY] != BURNING_BODY) return;
    Instantiate("ZY3_Effect/avatar12_L", *skeleton.Find(BoneName::UpperBodyChildL));
    Instantiate("ZY3_Effect/avatar12_R", *skeleton.Find(BoneName::UpperBodyChildR));
}

// The skeleton comes first because each later step attaches to it or looks up its bones. A part or
// bag without a model is skipped, and the rest is still returned.
Ref<Object> Assemble(const PartSet& parts, const char* quality) {
    const Ref<Object> skeleton = Instantiate(fmt::format("{}/{}", Global::AVATAR_PATH, Global::BONE_NAME));
    for (const Part& part : PARTS) AttachPart(*skeleton, part, quality, At(parts, part.slot));
    AttachBag(*skeleton, quality, parts);
    BuildSpecialEffect(*skeleton, parts);
    return skeleton;
}

void AddSharedClips(Object& model) {
    AddClips(model, "stand_all_",
             {"attacked_back", "attacked_back2", "attacked_front", "dead01", "dead02", "win01", "win02", "hurt",
              "hurt_idle"});
    AddClips(model, "fly_all_", {"idle", "forward", "back", "left", "right", "dead01", "win01"});
}

// The rider's clips of every vehicle he may get on.
void AddRiderClips(Object& model) {
    AddClips(model, "ATV_mini_",
             {"idle", "forward", "back", "left", "right", "shoot_idle", "shoot_forward", "shoot_back", "shoot_left",
              "shoot_right", "GetOn", "GetOff", "FallOff"});
    AddClips(model, "ZAVE_Turret_",
             {"FallOff", "GetOn", "idle", "left", "right", "shoot_idle", "shoot_left", "shoot_right"});
    AddClips(model, "ZAVE_BUDDY01_", {"idle", "GetOn", "left", "right", "shoot_left", "shoot_right", "GetOff"});
    AddClips(model, "ZAVE_BUDDY02_", {"idle", "GetOn", "GetOff", "left", "right", "shoot_left", "shoot_right"});
}

void AddWeaponClips(Object& model, WeaponType type) {
    // A BowSword needs both sets: it takes the bow clips here and then enters the sword branch as
    // well.
    if (type == WeaponType::BowSword) AvatarBuilder::AddWeaponAnimation("LaserBow", model);
    if (type == WeaponType::BowSword || type == WeaponType::Sword) {
        AvatarBuilder::AddWeaponAnimation("LaserSword", model);
        // Swords have a second attack, "shoot01", standing and flying, on top of the usual four
        // actions per posture.
        for (const char* posture : {"stand_LaserSword_", "fly_LaserSword_"})
            AddClips(model, posture, {"shoot01", "shoot_run01"});
        return;
    }
    const std::string family = Weapon::GetAnimationName(type);
    // These two families have their own clip lists. Standing, "shoot_run_down" and "shoot_run_up"
    // take the place of the single "shoot_run", and both postures add "shoot_run_idle".
    if (type == WeaponType::RailGun || type == WeaponType::MachineGun) {
        AddClips(model, "stand_" + family + "_",
                 {"idle", "run", "shoot", "shoot_run_down", "shoot_run_up", "shoot_run_idle"});
        AddClips(model, "fly_" + family + "_", {"idle", "run", "shoot", "shoot_run", "shoot_run_idle"});
    } else {
        AvatarBuilder::AddWeaponAnimation(family, model);
    }
}

// Two types get no idle clip here. A BowSword is shown with the bow's clip only, unlike in battle,
// where it has both sets.
void AddShopIdleClip(Object& model, WeaponType type) {
    if (type == WeaponType::NoGun || type == WeaponType::UltraSniper_Exp) return;
    const std::string family = type == WeaponType::BowSword ? "LaserBow"
                               : type == WeaponType::Sword  ? "LaserSword"
                                                            : Weapon::GetAnimationName(type);
    AvatarBuilder::AddAnimation("shop_" + family + "_idle", model);
}

void AddShowClips(Object& model) {
    for (const char* family :
         {"assault", "RPG", "shotgun", "DoubleP", "RailGun", "jiatelin", "LaserBow", "Sniper", "fist"}) {
        AddClips(model, fmt::format("shop_{}_", family), {"show1", "show2"});
    }
    AddClips(model, "shop_", {"LaserBow_attack", "LaserSword_attack", "LaserSword_idle"});
}

}  // namespace

AvatarBuilder& AvatarBuilder::GetInstance() {
    static AvatarBuilder instance;
    return instance;
}

// Only the weapons in the battle loadout bring clips, so a weapon handed over later needs its own
// added before it can animate.
Ref<Object> AvatarBuilder::ReBuildAvatar(UserState& userState, Player& player) {
    const Ref<Object> model = Assemble(userState.GetAvatar(), BattleQuality(player));
    // Inactive renderers are included, so a part that is switched on later is already on the
    // player layer.
    for (const Ref<Renderer>& renderer : model->GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        renderer->Owner().SetLayer(PhysicsLayer::PLAYER);
    }
    model->SetPosition(BUILD_POSITION);

    AddSharedClips(*model);
    AddRiderClips(*model);
    for (const Ref<Weapon>& weapon : userState.GetBattleWeapons()) AddWeaponClips(*model, weapon->GetWeaponType());
    player.SetBagObj(model->Find(std::string(BoneName::Bag) + "/Bag"));
    return model;
}

Ref<Object> AvatarBuilder::ReBuildPlayerAvatar(UserState& userState, Player& player) {
    const Ref<Object> model = ReBuildAvatar(userState, player);
    model->AddComponent<CharacterController>()->SetCenter(Vector3::UP);
    // Robots never get an obstacle. Other players get one if they are local or the mode is
    // cooperative, so remote players in a versus match have none.
    if (!player.IsRobot() && (player.IsLocal() || CurrentMode().IsCoopMode())) {
        const Ref<NavObstacle> obstacle = model->AddComponent<NavObstacle>();
        obstacle->Height = OBSTACLE_HEIGHT;
        player.SetNavMeshObstacle(obstacle);
    }
    // The shadow is optional: without its resource the character is still returned. It is a child
    // of the model and so moves with it, at the player's own height offset.
    if (const Ref<Object> shadow = Instantiate("_Old/_Effect/Shadow", *model)) {
        shadow->SetName("Shadow");
        shadow->SetLocalPosition(Vector3::UP * player.ShadowHeight);
    }
    return model;
}

Ref<Object> AvatarBuilder::CreateUIAvatar(const PartSet& parts, bool needShopAnimation) {
    const Ref<Object> model = Assemble(parts, Global::QUALITY_LEVEL_1);
    // A set of five entries names no weapon, so the model gets no idle clip. The same holds when
    // the id finds no weapon.
    const Ref<Weapon> shown =
        HasIndex(parts, SHOWN_WEAPON_SLOT) ? DeviceProfile().GetWeaponById(parts[SHOWN_WEAPON_SLOT]) : nullptr;
    if (shown) AddShopIdleClip(*model, shown->GetWeaponType());
    if (needShopAnimation) AddShowClips(*model);
    return model;
}

Ref<Object> AvatarBuilder::CreateMainMenuAvatar(const PartSet& parts) {
    const Ref<Object> model = Assemble(parts, Global::QUALITY_LEVEL_1);
    // The menu needs one idle clip per family, so neither the shared clips nor the weapon sets are
    // loaded.
    for (const char* family : {"assault", "RPG", "shotgun", "DoubleP", "RailGun", "LaserBow", "Sniper", "fist"}) {
        AddAnimation(fmt::format("Start_{}_idle", family), *model);
    }
    return model;
}

// Moves the whole subtree, whereas ReBuildAvatar changes only the objects that carry a renderer.
void AvatarBuilder::SetModelLayer(Object& model, int layer) { model.SetLayerInSubtree(layer); }

void AvatarBuilder::AddAnimation(const std::string& name, Object& model) {
    const Ref<Animation> animation = model.GetComponent<Animation>();
    // Makes repeated calls harmless: two weapons of one family ask for the same clips, and the
    // second request stops here before loading. A clip that cannot be loaded is left out silently.
    // The model must already have an Animation component.
    if (animation->State(name)) return;
    if (const auto clip = Resources::Load<AnimationClip>(CLIP_FOLDER + name)) animation->AddClip(clip, name);
}

// Adds eight clips per family, for "RPG" from "stand_RPG_idle" to "fly_RPG_shoot_run".
void AvatarBuilder::AddWeaponAnimation(const std::string& family, Object& model) {
    for (const char* posture : {"stand_", "fly_"})
        AddClips(model, posture + family + "_", {"idle", "run", "shoot", "shoot_run"});
}

}  // namespace zy
