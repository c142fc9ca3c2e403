#include "game/enemies/allies/robot.h"

#include <algorithm>
#include <numeric>

#include <fmt/core.h>

#include "base/log.h"
#include "base/random.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "game/enemies/graphs/condition_state_manager.h"
#include "game/frame/game_app.h"
#include "game/frame/game_unit_state.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/fx/audio_name.h"
#include "game/hud/user_state_ui.h"
#include "game/missions/mission.h"
#include "game/missions/mission_manager.h"
#include "game/missions/protected_item_hp_script.h"
#include "game/player/local_player.h"
#include "game/profile/user_state.h"
#include "game/skills/player_skill.h"
#include "game/vehicles/vehicle.h"
#include "game/weapons/weapon.h"

namespace zy {
namespace {

using enum EConditionMessage;

// Ranges, as (least, most).
constexpr Vector2 ROBOT_MOVE_SPEED{4, 7};
constexpr Vector2 ROBOT_DISTANCE{2, 10};             // of a follow point from the leader
constexpr Vector2 ROBOT_DISTANCE_TO_PLAYER{10, 20};  // from these distances it walks, and runs

// A follower fights only while its leader does.
constexpr float PLAYER_HAS_HIT_TARGET_MAX_TIME = 11;
constexpr float ROBOT_CHOOSE_TARGET_RADIUS_0 = 100;
constexpr float ROBOT_CHOOSE_TARGET_RADIUS_1 = 20;
constexpr float ROBOT_CHOOSE_TARGET_ANGLE_1 = 120;
constexpr float NPC_CHOOSE_TARGET_ANGLE = 360;

constexpr const char* ROBOT_DISAPPEAR_VFX = "_Old/_Effect/RPG_EXP_87";
constexpr const char* ROBOT_BACK_VFX = "_Old/_Effect/RPG_EXP_87";
constexpr const char* HP_BAR = "Mission/Protected/BillBoard";
constexpr const char* OBJECT_NAMES[] = {"Protected_NPC", "_小伙伴", "DEFENDER"};  // by ERobotType
// The one he escorts and the one who guards a ring with him are the mine's people in borrowed armour: they wear the
// crew's kit over it, so that neither is taken for the soldier. A partner is another player's soldier, as he is.
constexpr const char* CREW_KITS[] = {"Character/Crew/{}/Foreman", nullptr, "Character/Crew/{}/Miner"};  // by ERobotType
constexpr const char* CREW_MESH = "crew";

// Near the lens an ally, or the one he escorts, lies large over the side of the picture: its body and gun then fade
// as the crawler's hull and the pickups do, by depth, gone 1.2 m before the soldier and whole from 4 m off the lens.
// Like the pickups, it fades by the size the picture shows it at: the firing view, three times narrower, draws a miner
// a step ahead of the soldier as large as the wide view draws him 1.2 m from the lens, and he stood solid there over
// the crosshair.
constexpr float NEAR_FADE = 4;
constexpr float FADE_BEFORE_FOCUS = 1.2f;
// How far its model reaches from its middle, a metre over its feet, with a rifle held out.
constexpr float BODY_REACH = 1.6f;
// Half the height the wide view shows one metre ahead (tan 30 degrees): a narrower view shows things larger by its own.
constexpr float WIDE_HALF_HEIGHT = 0.57735f;
// Its paints and their fading forms. Any other shader, an outline or a cloak, is left alone.
constexpr std::pair<const char*, const char*> NEAR_SHADERS[] = {
    {"Zyrecraft/SNDM_new", "Zyrecraft/SNDM_new_Alpha"},
    {"Zyrecraft/Middle/SNDM_new_LOD100", "Zyrecraft/SNDM_new_Alpha"},
    {"Lit", "LitAlpha"},
};

Ref<GameWorld> World() { return GameApp::GetInstance().GetGameWorld(); }

Ref<GameUnit> EnemyAheadOf(Player& leader, bool isParallel) {
    return GameWorld::FindEnemyTarget(leader, true, ROBOT_CHOOSE_TARGET_RADIUS_1, ROBOT_CHOOSE_TARGET_ANGLE_1,
                                      isParallel);
}

template <class Data>
const Data& MessageData() {
    return dynamic_cast<const Data&>(*Condition::MessageData);
}

}  // namespace

Robot::Robot(ERobotType type) : mRobotType(type) { GameUnitType = EGameUnitType::ROBOT; }

void Robot::Init() {
    InitSkills();
    Player::Init();
    Object& body = *GetObject();
    GiveUniqueName();
    body.SetLayer(PhysicsLayer::ROBOT);
    body.SetTag(TagName::PLAYER_ROOT);
    if (mRobotType != ERobotType::XIAOHUOBAN) AddHPBar();
    CenterBag();
    DressAsCrew();

    SetMaxHp(MaxHp() + ToInt(GetSkills().GetSkill(SkillsType::HP_BOOTH)));
    SetHp(MaxHp());
    ConditionStateManager::GetInstance().InitConditionState(*this);
    mLeader = World()->GetLocalPlayer();

    // Its navigation agent moves it, so it needs only something to be hit on.
    DestroyNow(body.GetComponent<CharacterController>());
    if (!body.GetComponent<CapsuleCollider>()) {
        const Ref<CapsuleCollider> capsule = body.AddComponent<CapsuleCollider>();
        capsule->SetHeight(2);
        capsule->SetCenter(Vector3::UP);
    }
    UpdateWeaponDamage();
}

void Robot::GiveUniqueName() {
    const std::string stem = At(OBJECT_NAMES, mRobotType);
    std::string name = stem;
    for (int number = 1; World()->GetRobotByName(name); ++number) name = stem + std::to_string(number);
    GetObject()->SetName(name);
}

// The kit is built on a skeleton of its own, as a suit's part is, and then worn on the ally's bones.
void Robot::DressAsCrew() {
    const char* kit = At(CREW_KITS, mRobotType);
    if (!kit) return;
    const bool plain = GameApp::GetInstance().GetUserState().mGraphicQuality.mCapbility == DeviceCaps::Capbility::Low;
    const Ref<Object> source = Instantiate(fmt::format(fmt::runtime(kit), plain ? "L3" : "L1"));
    if (!source) return;
    Object& body = *GetObject();
    const Ref<Object> mesh = source->Find(CREW_MESH);
    mesh->GetComponent<SkinnedMeshRenderer>()->BindTo(body);
    mesh->SetParent(body);
    mesh->SetLayerInSubtree(PhysicsLayer::PLAYER);
    DestroyNow(source);
}

void Robot::AddHPBar() {
    if (const Ref<Object> bar = Instantiate(HP_BAR, *GetObject()))
        mHpScript = bar->GetComponent<ProtectedItemHpScript>();
}

void Robot::UpdateWeaponDamage() {
    constexpr float MOST = 1.25f;
    constexpr float LEAST = 0.8f;
    const float leaderDps = mLeader->GetCurrentDps();
    for (const Ref<Weapon>& gun : weaponList) {
        if (leaderDps >= MOST * gun->Dps()) {
            gun->SetDps(LEAST * leaderDps);
        } else if (leaderDps <= LEAST * gun->Dps()) {
            gun->SetDps(MOST * leaderDps);
        } else {
            gun->SetDps((leaderDps + gun->Dps()) / 2);
        }
    }
}

void Robot::SetWeaponDamage(float scale) {
    for (const Ref<Weapon>& gun : weaponList) gun->SetDps(gun->Dps() * scale);
}

void Robot::Loop(float deltaTime) {
    Player::Loop(deltaTime);
    FadeNearTheLens();
    if (!World() || World()->State != GameState::Playing) return;
    if (InPlayingState()) {
        StepLayer(MOVE_LAYER);
        StepLayer(MIND_LAYER);
    }
    StepLayer(ACTION_LAYER);
}

void Robot::FadeNearTheLens() {
    const Ref<Camera> lens = Camera::Main();
    const bool shown = entityObject && entityObject->ActiveInHierarchy();
    if (!lens || !shown) return StopFadingNearTheLens();
    const View view(*lens);
    const float larger = view.halfHeightAtOneMetre > 0 ? WIDE_HALF_HEIGHT / view.halfHeightAtOneMetre : 1;
    // Farther than this it is drawn in its own shaders again: no part of it can be within the near fade of the lens.
    const float letsGoAt = NEAR_FADE * std::max(larger, 1.0f) + BODY_REACH + 0.5f;
    if (Distance(lens->Owner().Position(), GetPosition() + Vector3::UP) >= letsGoAt) return StopFadingNearTheLens();
    mNearTheLens = true;
    // Looked over each frame it is near: it may take up another gun meanwhile.
    for (const Ref<Renderer>& renderer : entityObject->GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        for (const std::shared_ptr<Material>& material : renderer->GetMaterials()) {
            if (!material) continue;
            for (const auto& [own, fading] : NEAR_SHADERS) {
                if (material->ShaderName() != own) continue;
                mNearPaints.push_back({material, material->GetShader()});
                material->SetShader(fading);
                material->SetFloat("_NearFade", NEAR_FADE);
                material->SetFloat("_FadeBeforeFocus", FADE_BEFORE_FOCUS);
                material->SetFloat("_FadeAsShown", 1);
                break;
            }
        }
    }
}

void Robot::StopFadingNearTheLens() {
    if (!mNearTheLens) return;
    mNearTheLens = false;
    for (const NearPaint& paint : mNearPaints) {
        paint.material->SetFloat("_NearFade", 0);
        paint.material->SetFloat("_FadeBeforeFocus", 0);
        paint.material->SetFloat("_FadeAsShown", 0);
        // A paint that another effect has taken over since is that one's to bring back.
        if (paint.material->ShaderName() == "Zyrecraft/SNDM_new_Alpha" || paint.material->ShaderName() == "LitAlpha")
            paint.material->SetShader(paint.shader);
    }
    mNearPaints.clear();
}

void Robot::StepLayer(Layer layer) {
    mCurrentConditionLayer = layer;
    mConditionStates[layer]->Update(*this);
}

bool Robot::IsActing(const GameUnitState& state) const {
    return mConditionStates[ACTION_LAYER] && mConditionStates[ACTION_LAYER]->mState == &state;
}

bool Robot::InPlayingState() const { return !IsActing(RobotDeadState()) && entityObject && entityObject->ActiveSelf(); }

Ref<Collider> Robot::GetCollider() const { return entityObject->GetComponent<Collider>(); }

EAimType Robot::GetAimType() const {
    if (weapon && IsActing(RobotIdleState())) return weapon->GetIdleAimType();
    if (weapon && IsActing(RobotFireState())) return weapon->GetAttackAimType();
    return EAimType::NONE;
}

void Robot::SetState(ConditionState& node, Layer layer) {
    if (mConditionStates[layer]) mConditionStates[layer]->mState->End(*this);
    mConditionStates[layer] = &node;
    node.mState->Start(*this);
    if (layer == ACTION_LAYER) StateStartTime = Time::Now();
}

void Robot::SetState(ConditionState& node) { SetState(node, mCurrentConditionLayer); }

void Robot::SetState(GameUnitState& state, Layer layer) {
    if (ConditionState* node = mGraph->FindByState(state)) SetState(*node, layer);
}

void Robot::SetState(GameUnitState& state) { SetState(state, mCurrentConditionLayer); }

void Robot::SetState(const std::string& stateTag) {
    if (ConditionState* node = mGraph->FindByTag(stateTag)) {
        SetState(*node);
    } else {
        LogError("No StateTag: {}", stateTag);
    }
}

void Robot::Reset() { CompareData.clear(); }

bool Robot::HandleMessage(EConditionMessage message) {
    switch (mRobotType) {
        case ERobotType::PROTECTED_NPC: return HandleEscortMessage(message);
        case ERobotType::DEFENDER: return HandleDefenderMessage(message);
        case ERobotType::XIAOHUOBAN: return HandlePartnerMessage(message);
    }
    return false;
}

bool Robot::HandleEscortMessage(EConditionMessage message) {
    switch (message) {
        case ENPCMoveNext: WalkToNextPathPoint(); return true;
        case EDefenseAttack: SetState(TakeTarget(EnemyAheadOf(*mLeader, true)) ? "NPCFire" : "NPCIdle"); return true;
        case EFindNextTarget:
            if (!TakeTarget(EnemyAheadOf(*mLeader, true))) SetState("NPCIdle");
            return true;
        default: return NPCHandleMindMessage(message);
    }
}

bool Robot::HandleDefenderMessage(EConditionMessage message) {
    const auto findIntruder = [this] {
        return LeaderHitRecently() && MissionObject &&
               TakeTarget(GameWorld::FindEnemyTarget(*MissionObject, ProtectRadius, NPC_CHOOSE_TARGET_ANGLE, false));
    };
    switch (message) {
        case EMoveToNextPoint: RunToNextPoint(ROBOT_MOVE_SPEED.y); return true;
        case EDecideMoveOrIdle: FollowLeader(); return true;
        case ETryAttack: SetState(findIntruder() ? RobotFireState() : RobotIdleState()); return true;
        case EFindNextTarget:
            if (!findIntruder()) SetState(RobotIdleState());
            return true;
        default: return NPCHandleMindMessage(message);
    }
}

bool Robot::HandlePartnerMessage(EConditionMessage message) {
    const auto findTarget = [this] {
        const bool leaderIsBusy = mLeader->LastHitTarget && mLeader->LastHitTarget->InPlayingState();
        return TakeTarget(leaderIsBusy
                              ? EnemyAheadOf(*mLeader, false)
                              : GameWorld::FindEnemyTarget(*mLeader, false, ROBOT_CHOOSE_TARGET_RADIUS_0, 0, false));
    };
    switch (message) {
        case EMoveToNextPoint: RunToNextPoint(Random::Range(ROBOT_MOVE_SPEED.x, ROBOT_MOVE_SPEED.y)); return true;
        case EDecideMoveOrIdle: FollowLeader(); return true;
        case ETryAttack:
            SetState(LeaderHitRecently() && findTarget() ? RobotFireState() : RobotIdleState());
            return true;
        default: return HandleMindMessage(message);
    }
}

// Mind messages are never taken, so that every rule gets its turn in a frame.
bool Robot::HandleMindMessage(EConditionMessage message) {
    switch (message) {
        case EDialog: {
            const auto& dialog = MessageData<DialogMessageData>();
            const std::string line = dialog.StartString + std::to_string(Random::Range(1, dialog.Num + 1));
            UserStateUI::GetInstance().FightDialogManager().PushMissionDialog(line);
            return false;
        }
        case EGoneTeleport: Vanish(); return false;
        case EBackToBattle:
            IsJustReturnedToGame = false;
            Instantiate(ROBOT_BACK_VFX, GetPosition());
            return false;
        case EUseAttackSkill: Log("AOE:让火焰净化一切!"); return false;
        default: return NPCHandleMindMessage(message);
    }
}

bool Robot::NPCHandleMindMessage(EConditionMessage message) {
    if (message == ERandomChangeGun) RandomChangeWeapon(MessageData<ChangeWeaponMessageData>().Chances);
    return false;
}

void Robot::Vanish() {
    constexpr float OUT_OF_THE_WAY = 100000;
    Instantiate(ROBOT_DISAPPEAR_VFX, GetPosition());
    StopNavMesh();
    SetPosition(GetPosition() + Vector3::UP * OUT_OF_THE_WAY);
    entityObject->SetActive(false);
    SetState(RobotInvalidState(), ACTION_LAYER);
}

bool Robot::LeaderHitRecently() const {
    return Time::Now() - mLeader->LastHitTargetTime < PLAYER_HAS_HIT_TARGET_MAX_TIME;
}

bool Robot::TakeTarget(Ref<GameUnit> target) {
    if (target) mTarget = target;
    return target != nullptr;
}

void Robot::WalkToNextPathPoint() {
    if (OwnerMission) OwnerMission->TriggerAction();
    Arrived = CurrentLocation > Count(PathPoints);
    if (!Arrived) {
        const Object& point = *At(PathPoints, CurrentLocation - 1);
        mRunSpeed = At(SpeedValues, CurrentLocation - 1);
        mTargetPosition = point.Position();
        Log("Go to {}", point.Name());
    }
    SetState("NPCMoveCatch");
}

float Robot::GetCurrentIndexPercent() const {
    return PathPoints.empty() ? 0 : static_cast<float>(CurrentLocation - 1) / Count(PathPoints);
}

void Robot::FollowLeader() {
    const float distance = mLeader && mLeader->InPlayingState() ? Distance(GetPosition(), mLeader->GetPosition()) : 0;
    if (distance < ROBOT_DISTANCE_TO_PLAYER.x) {
        SetState(RobotMoveIdleState());
    } else {
        RunToNextPoint(distance < ROBOT_DISTANCE_TO_PLAYER.y ? ROBOT_MOVE_SPEED.x : ROBOT_MOVE_SPEED.y);
    }
}

void Robot::RunToNextPoint(float runSpeed) {
    mRunSpeed = runSpeed;
    mTargetPosition = ChooseNextPoint();
    SetState(RobotMoveCatchState());
}

// Tries the eight directions round the leader in a random order, for a point that it can run straight to.
Vector3 Robot::ChooseNextPoint() {
    std::array<int, 8> directions;
    std::iota(directions.begin(), directions.end(), 0);
    for (int& direction : directions) std::swap(direction, directions[Random::Range(0, Count(directions))]);

    Vector3 point;
    Vector3 reached;
    for (int direction : directions) {
        const Vector3 ahead =
            mLeader->GetTransform()->Forward().Flat() * Random::Range(ROBOT_DISTANCE.x, ROBOT_DISTANCE.y);
        point = mLeader->GetPosition() + Quaternion::Euler(0, 360.0f / Count(directions) * direction, 0) * ahead;
        if (mNavMeshAgent && mNavMeshAgent->Enabled() && !mNavMeshAgent->Raycast(point, reached)) break;
    }
    return point;
}

void Robot::RandomChangeWeapon(const std::vector<float>& chances) {
    const std::span<const float> weights(chances.data(), std::min(chances.size(), weaponList.size()));
    if (weights.empty()) return;
    const int index = GameWorld::GetRandomIndex(weights);
    if (index >= 0 && weaponList[index] != weapon) ChangeWeapon(*weaponList[index]);
}

void Robot::UpdateNavMeshInCatching(bool force) {
    constexpr float REPATH_DISTANCE = 3;
    if (!force && Time::Now() - mLastUpdateNavMeshTime <= REPATH_DISTANCE / mRunSpeed) return;
    mLastUpdateNavMeshTime = Time::Now();
    if (!mNavMeshAgent) return;
    mNavMeshAgent->SetEnabled(true);
    mNavMeshAgent->SetDestination(mTargetPosition);
    mNavMeshAgent->Speed = mRunSpeed;
    SetCanTurn(false);
}

void Robot::UnderAttack(int damage) {
    if (InPlayingState()) {
        SetHp(Clamp(Hp() - damage, 0, MaxHp()));
        if (Hp() < 1) {
            OnDead();
        } else {
            PlaySound(AudioName::PLAYER_HIT_LIGHT);
        }
    }
    if (mRobotType == ERobotType::XIAOHUOBAN) return;
    const float share = static_cast<float>(Hp()) / MaxHp();
    if (mHpScript) mHpScript->SetHpFillAmount(share);
    float& percentage = MissionManager::GetInstance().ProtectedItemHpPercentage;
    percentage = Clamp(share * 100, 0.0f, percentage);
}

void Robot::OnDead() {
    if (mVehicle) mVehicle->GetOff();
    if (weapon) {
        weapon->StopFire();
        weapon->PlayIdleAnim();
        weapon->StopSound();
    }
    StopWalkSound();
    if (mVehicle && mVehicleState != EPlayerVehicleState::NONE) mVehicle->StopAllSound();
    SetState(RobotDeadState(), ACTION_LAYER);
    CreateDeadBlood();
    Destroyed = true;
}

}  // namespace zy
