// A companion's making, its skill interface and what all kinds share in a fight.
#include "game/companions/zy_void.h"

#include "base/log.h"
#include "engine/animation/animation.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "game/companions/kinds/zy_void_demoman.h"
#include "game/companions/kinds/zy_void_heavy.h"
#include "game/companions/kinds/zy_void_medic.h"
#include "game/companions/kinds/zy_void_scout.h"
#include "game/companions/kinds/zy_void_soldier.h"
#include "game/companions/kinds/zy_void_spy.h"
#include "game/companions/zy_void_data_manager.h"
#include "game/companions/zy_void_parameter.h"
#include "game/companions/zy_void_savedata.h"
#include "game/companions/zy_void_state.h"
#include "game/frame/damage_property.h"
#include "game/frame/effect_name.h"
#include "game/frame/game_world.h"
#include "game/frame/global.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/hud/state_skill.h"
#include "game/net/battle/companion_requests.h"
#include "game/player/local_player.h"
#include "game/player/player_context.h"
#include "game/skills/player_skill.h"
#include "game/weapons/bullet_script.h"
#include "game/weapons/damage_skills.h"
#include "game/weapons/weapon.h"

namespace zy {

using namespace PlayerContext;
using namespace ZyVoidParameter;
using enum EZyVoidActiveSkillColumn;

namespace {

// By EZyVoidType.
constexpr const char* MODEL_NAMES[] = {"V4_Collapsar", "V3_Hygeio",   "V1_Nirvana",
                                       "V2_Twilight",  "V5_Catalyst", "V1_NirvanaSpy"};
// ModelPath returns this as it stands for a kind without an entry in MODEL_NAMES, with no quality
// folder and no level suffix.
constexpr const char* UNKNOWN_KIND_MODEL = "_Test/ZyVoid0";
constexpr const char* BODY = "VoidEntity";
constexpr const char* FOLLOW_POINT = "ZyVoidPosition";
constexpr Vector3 FLOOR_LIFT{0, 0.1f, 0};

// The ray starts 2 above the point and runs 4 down, so it finds a floor from 2 above to 2 below.
// For a point at height 5 it covers 7 down to 3. The result is lifted by FLOOR_LIFT, and no floor
// in that span gives nothing.
std::optional<Vector3> FloorNear(Vector3 point) {
    const auto hit = Physics::Raycast({point + Vector3::UP * 2, Vector3::DOWN}, 4, MaskOf(PhysicsLayer::FLOOR));
    return hit ? std::optional(hit->point + FLOOR_LIFT) : std::nullopt;
}

}  // namespace

// The soldier is also the default, so a type outside the list still yields a companion and the
// result is never null.
std::shared_ptr<ZyVoid> ZyVoid::Create(EZyVoidType type) {
    switch (type) {
        case EZyVoidType::DEMOMAN: return std::make_shared<ZyVoidDemoman>();
        case EZyVoidType::MEDIC: return std::make_shared<ZyVoidMedic>();
        case EZyVoidType::SCOUT: return std::make_shared<ZyVoidScout>();
        case EZyVoidType::HEAVY: return std::make_shared<ZyVoidHeavy>();
        case EZyVoidType::SPY: return std::make_shared<ZyVoidSpy>();
        default: return std::make_shared<ZyVoidSoldier>();
    }
}

// The kind is checked against the table before it indexes it. Kind 1 at a high level gives the
// quality folder followed by V3_Hygeio_02. The spy has a single model for all levels, so its path
// ends without a suffix.
std::string ZyVoid::ModelPath(const ZyVoidSavedata& savedata) {
    const int kind = savedata.GetTypeInByte();
    if (!HasIndex(MODEL_NAMES, kind)) return UNKNOWN_KIND_MODEL;
    const std::string path = fmt::format("Character/ZyVoid/{}/{}", Global::QUALITY_LEVEL_1, MODEL_NAMES[kind]);
    if (savedata.GetType() == EZyVoidType::SPY) return path;
    return path + (savedata.IsHighLevel() ? "_02" : "_01");
}

// Has to run before init, which reads the passive skills from this record and, for a companion
// with a skill, the cool-down by mLevel. The level is copied, so raising the record's level later
// does not change mLevel by itself.
void ZyVoid::SetSavedata(ZyVoidSavedata& savedata) {
    zyVoidSavedata = savedata;
    mLevel = savedata.GetLevel();
}

void ZyVoid::BindModel(Object& model) {
    SetObject(model);
    animation = model.Find<Animation>(BODY);
}

// The order matters: the model is bound first because the later steps work on entityObject, and
// mPlayer is set before the search for a position, which returns the zero vector without an owner.
void ZyVoid::init(Object& model, Player& owner) {
    BindModel(model);
    SetSpeed(SPEED);
    mPlayer = owner;
    owner.mZyVoid = this;
    isLocal = owner.IsLocal();
    SetPosition(GetSafePositionAroundLocalPlayer(*owner.GetObject()));
    SetPlayerFollowTransform();

    CreateNavMeshAgent();
    mNavMeshAgent->BaseOffset = Y_DEFAULT_OFFSET;
    mNavMeshAgent->Avoidance = false;  // it flies over the crowd
    SetState(INACTIVE_STATE());
    InitPassiveSkills();
}

void ZyVoid::SetPlayerFollowTransform() {
    Object& owner = *mPlayer->GetObject();
    // SetParent below hangs the point under the owner, so a later companion of the same owner
    // finds it there and reuses it. The model's own point serves only when the owner has none.
    mPlayerZyVoidTransform = owner.Find(FOLLOW_POINT) ? owner.Find(FOLLOW_POINT) : entityObject->Find(FOLLOW_POINT);
    if (!mPlayerZyVoidTransform) return;
    constexpr Vector3 offset = DELTA_POSITION_OF_PLAYER;  // here x is ahead and z to the right
    mPlayerZyVoidTransform->SetParent(owner);
    mPlayerZyVoidTransform->SetLocalPosition({offset.z, offset.y, offset.x});
    // Replaces the floor position that init chose just before, which stands only when there is no
    // follow point.
    SetPosition(mPlayerZyVoidTransform->Position());
}

void ZyVoid::InitPassiveSkills() {
    // A skill counts only while its slot is active; a matching id in an inactive slot is passed
    // over.
    const auto has = [&](int skillId) {
        for (int slot = 0; slot < ZyVoidDataManager::ZYVOID_PASSIVE_SKILLS; ++slot) {
            if (zyVoidSavedata->isPassiveSkillActive(slot) && zyVoidSavedata->GetPassiveSkillId(slot) == skillId)
                return true;
        }
        return false;
    };
    if (has(STEEL_ARMOR_SKILL)) {
        AttachEffect(EffectName::SKILL_1)->SetActive(true);
    } else {
        hasAutoPickSkill = has(AUTO_PICKUP_SKILL);
    }
}

Ref<Object> ZyVoid::AttachEffect(const char* resource) const {
    const Ref<Object> effect = Instantiate(resource, *entityObject->Find(BODY));
    effect->SetActive(false);
    return effect;
}

void ZyVoid::Destroy() {
    // The owner may already point to another companion, and destroying this one must not clear
    // that link.
    if (mPlayer && mPlayer->mZyVoid == this) mPlayer->mZyVoid = nullptr;
    zy::Destroy(entityObject);
}

// No owner, navigation agent or passive skills are set up here, so the shop state has to manage
// without them.
void ZyVoid::InitForUI(Object& model) {
    BindModel(model);
    SetState(SHOP_STATE());
}

void ZyVoid::DestroyForUI() { zy::Destroy(entityObject); }

void ZyVoid::Loop(float deltaTime) {
    if (mState && entityObject) mState->Update(*this, deltaTime);
}

// The old state ends while mState still names it, and the new one is stored before it starts. A
// Start that itself calls SetState therefore ends the right state. Only the address is kept and
// IsIn compares addresses, so a state must be one lasting object, not a temporary.
void ZyVoid::SetState(const ZyVoidState& state) {
    if (mState) mState->End(*this);
    mState = &state;
    state.Start(*this);
}

bool ZyVoid::IsHighLevel() const { return mLevel >= HIGH_LEVEL; }

bool ZyVoid::IsScoutDashing() const { return IsIn(ZyVoidScout::DASH_STATE()); }

bool ZyVoid::IsHeavyShielding() const { return IsIn(ZyVoidHeavy::SHIELD_STATE()); }

// Only the opened and inactive states rule the skill out here. SkilledZyVoid adds the condition
// that its timer is ready.
bool ZyVoid::IsCoolDown() const { return !IsIn(OPEN_STATE()) && !IsIn(INACTIVE_STATE()); }

bool ZyVoid::IsReadyForActiveSkill() const {
    return IsIn(AUTO_PICKUP_STATE()) || IsIn(FLOATING_STATE()) || IsIn(SPECIAL_IDLE_STATE()) ||
           IsIn(ZyVoidMedic::AUTO_HEAL_STATE());
}

// Tries the offset beside the object, then the opposite side, then the owner's own place, then the
// tagged spawn point, and takes the first with a floor near it. Without an owner it returns the
// zero vector.
Vector3 ZyVoid::GetSafePositionAroundLocalPlayer(const Object& around) const {
    if (!mPlayer) return {};
    constexpr const char* SEARCH = "ZyVoid GetSafePositionAroundLocalPlayer";
    for (const Vector3 offset : {DELTA_POSITION_OF_PLAYER, -DELTA_POSITION_OF_PLAYER}) {
        const Vector3 beside = around.Position() + around.TransformDirection(offset);
        if (const auto floor = FloorNear(beside)) return *floor;
        Log("{} No Floor down: ({}, {}, {})", SEARCH, beside.x, beside.y, beside.z);
    }
    Log("{} No Floor down in four direction, use mPlayer position.", SEARCH);
    if (const auto floor = FloorNear(mPlayer->GetPosition())) return *floor;
    Log("{} mPlayer position invalid, use default point.", SEARCH);
    if (const Ref<Object> point = Scene::FindWithTag(TagName::ZYVOID_DEFAULT_SPAWN_POINT)) {
        if (const auto floor = FloorNear(point->Position())) return *floor + FLOOR_LIFT;
    }
    Log("{} FAIL to find default point, use local player position.", SEARCH);
    // The last resort is not checked against the floor, so the search always ends with a position.
    return World()->GetLocalPlayer()->GetPosition() + FLOOR_LIFT;
}

// Only a pickup is handled at this level. For it, enemyID carries the sequence number of the
// money, and if no such money is found the message has no effect.
void ZyVoid::ChangeStateFromResponse(EZyVoidStateID state, const Vector3& /*position*/, int /*targetID*/, int enemyID) {
    if (state != EZyVoidStateID::AUTO_PICKUP) return;
    if (const Ref<ItemScript> money = World()->GetMoneyBySequenceID(static_cast<int16_t>(enemyID))) FetchItem(*money);
}

void ZyVoid::Announce(EZyVoidStateID state, const Vector3& position, int targetID, int enemyID) const {
    // A copy must stay silent, or a state applied from a message would be sent out again.
    if (isLocal && CurrentMode().IsMultiPlayer()) Send(ZyVoidStateRequest(state, position, targetID, enemyID));
}

int ZyVoid::SkillInt(EZyVoidActiveSkillColumn column) const {
    return ZyVoidDataManager::GetZyVoidParameterInt(static_cast<int>(mType), mLevel, column);
}

float ZyVoid::SkillFloat(EZyVoidActiveSkillColumn column) const {
    return ZyVoidDataManager::GetZyVoidParameterFloat(static_cast<int>(mType), mLevel, column);
}

std::string ZyVoid::GetIconName() const {
    return ZyVoidDataManager::GetZyVoidParameterString(static_cast<int>(mType), mLevel, ICON_NAME);
}

// With 100 in VALUE2, 1.5 in VALUE3 and an owner's damage per second of 200, the damage is 100 +
// 300 = 400. It is a snapshot: changing guns afterwards has no effect until the next call.
void ZyVoid::LoadDamage() {
    mDamageType = static_cast<PlayerDamageType>(SkillInt(VALUE1));
    mDamage = SkillInt(VALUE2) + ToInt(mPlayer->GetCurrentDps() * SkillFloat(VALUE3));
}

// Copies mDamage and mDamageType as they stand, so LoadDamage has to come first. The owner's
// skills are applied through the buff, for that damage type. The soldier's hits are the only ones
// not marked as an active skill.
DamageProperty ZyVoid::CreateDamageProperty() {
    DamageProperty record(this, mDamage, mDamageType);
    record.wType = WeaponType::NoGun;
    record.isLocal = isLocal;
    record.mAttackerType = AttackerType::ZY_VOID;
    record.isActiveSkill = mType != EZyVoidType::SOLDIER;
    record.buff = AddDamageSkills(0, mPlayer->GetSkills(), mDamageType);
    return record;
}

void ZyVoid::DealBlast(const Vector3& centre, float radius) {
    // Only the owner's device deals the damage; if the copies did so too, one blast would count
    // several times.
    if (!isLocal) return;
    DamageProperty record = CreateDamageProperty();
    record.criticalAttack = true;
    if (const auto blast = BulletProjectile::For(this)) blast->Explode(record, centre, radius, true);
}

// The cool-down comes from the sheet by kind and level, so SetSavedata must have set the level by
// now.
void SkilledZyVoid::init(Object& model, Player& owner) {
    ZyVoid::init(model, owner);
    skillTimer.SetTimer(SkillFloat(CD), true);
}

// Reads the timer's interval, so it belongs after init, which sets it.
void SkilledZyVoid::InitSkillButton(StateSkill& button) {
    button.Owner().SetActive(true);
    button.SetZyVoid(this);
    button.SetSkillType(EStateSkillType::ZY_VOID);
    button.SetCoolDownTime(skillTimer.GetInterval());
    button.SetEffectTime(EffectTimer().GetInterval());
}

void SkilledZyVoid::RecordUse(EZyVoidStateID state) const {
    if (isLocal) mPlayer->GetSkills().SetLastActiveSkill(state);
}

}  // namespace zy
