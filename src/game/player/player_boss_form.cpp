// A soldier who has become a boss: the change of model, and the local player's attacks in that form.
#include "base/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "game/bosses/dead_eye/dead_eye.h"
#include "game/bosses/dead_eye/dead_eye_parameter.h"
#include "game/bosses/frost_stone/frost_stone.h"
#include "game/bosses/frost_stone/frost_stone_parameter.h"
#include "game/bosses/slasher.h"
#include "game/bosses/verezarozi/verezarozi.h"
#include "game/bosses/verezarozi/verezarozi_parameter.h"
#include "game/frame/creature_skill.h"
#include "game/frame/damage_property.h"
#include "game/frame/global.h"
#include "game/frame/physics_layer.h"
#include "game/frame/pool.h"
#include "game/hud/hud_base.h"
#include "game/hud/skill_stick.h"
#include "game/hud/ui_radar.h"
#include "game/modes/boss_stick_manager.h"
#include "game/modes/giant_betrayal_mode_logic.h"
#include "game/modes/player_boss_parameter.h"
#include "game/modes/player_boss_state.h"
#include "game/net/battle/player_boss_requests.h"
#include "game/net/battle/player_requests.h"
#include "game/player/input_controller.h"
#include "game/player/local_player.h"
#include "game/player/player_context.h"
#include "game/player/remote_player.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/skills/player_skill.h"
#include "game/weapons/weapon.h"

namespace zy {

using namespace PlayerContext;

namespace {

// Swaps a soldier's model for a boss's, gives him that boss's skills and movement values, and runs
// the local player's attacks in that form. Player::RefreshAvatar does the part shared by all
// players, and LocalPlayer adds the camera, the physics layer and the skills behind the sticks.
// BossIndex selects the entry in each table kept per boss, so it is set before any of them is
// read. Hits on other players leave here as requests, without a damage value of their own.
constexpr std::array BOSS_MODELS = {"Slasher", "DeadEye", "FrostStone", "Verezarozi"};  // by boss index
constexpr float TOUCH_KNOCK_SPEED = 0.1f;

template <class Boss, class... Arguments>
std::shared_ptr<BossSkill> MakeSkill(Object& model, Arguments... arguments) {
    // Each boss class names its own Skill type. The extra arguments exist because the Inits
    // differ: the Slasher's takes a flag, the others only the model.
    auto skill = std::make_shared<typename Boss::Skill>();
    skill->Init(model, arguments...);
    return skill;
}

// In the order of the skill sticks.
std::vector<GameUnitState*> SkillStates(EnemyType type) {
    using P = Player;
    // Stick numbers start at 1 and positions at 0, so stick 3 of the Slasher casts the third
    // entry, SLASHER_WEAPON_RANGE_STATE. Reordering a list changes what the sticks do.
    switch (type) {
        case EnemyType::SLASHER:
            return {P::SLASHER_WEAPON_ATTACK_STATE01, P::SLASHER_WEAPON_ATTACK_STATE02, P::SLASHER_WEAPON_RANGE_STATE,
                    P::SLASHER_WEAPON_DASH_STATE,     P::SLASHER_WEAPON_WAVE_STATE,     P::SLASHER_WEAPON_BLADE_STATE};
        case EnemyType::DEAD_EYE:
            return {P::DEADEYE_MELEE_ATTACK_STATE, P::DEADEYE_X_LASER_STATE, P::DEADEYE_4_LASER_STATE,
                    P::DEADEYE_SHOULDER_LASER_STATE, P::DEADEYE_RUSH_ATTACK_STATE};
        case EnemyType::FROST_STONE:
            return {P::FROSTSTONE_MELEE_ATTACK_STATE1,   P::FROSTSTONE_MELEE_ATTACK_STATE2,
                    P::FROSTSTONE_SMALL_SNOW_BALL_STATE, P::FROSTSTONE_BIG_SNOW_BALL_STATE,
                    P::FROSTSTONE_JUMP_ATTACK_STATE,     P::FROSTSTONE_DASH_ATTACK_STATE};
        case EnemyType::VEREZAROZI:
            return {P::VEREZAROZI_MELEE_ATTACK_STATE1,    P::VEREZAROZI_MELEE_ATTACK_STATE2,
                    P::VEREZAROZI_THREE_HIT_ATTACK_STATE, P::VEREZAROZI_THREE_FIRE_BALL_STATE,
                    P::VEREZAROZI_BIG_FIRE_BALL_STATE,    P::VEREZAROZI_BREATHE_IN_FIRE_BALL_STATE,
                    P::VEREZAROZI_DASH_ATTACK_STATE};
        // With an empty list OnCastBossSkill finds no valid index and casts nothing.
        default: LogError("NoBossSkill"); return {};
    }
}

bool IsMutantMatch() {
    const Ref<GameWorld> world = World();
    // The mode is told by the class of its battle logic; without a world or such logic the answer
    // is false.
    return world && dynamic_cast<GiantBetrayalModeLogic*>(world->VsBattleLogic());
}

}  // namespace

// Relies on the four bosses standing next to each other in EnemyType. A type added between them
// would pass here without having a model, skills or states.
bool Player::HasBossForm(EnemyType type) { return type >= EnemyType::SLASHER && type <= EnemyType::VEREZAROZI; }

void Player::RefreshAvatar(EnemyType type) {
    if (!HasBossForm(type)) {
        Log("A player cannot become boss type {}", static_cast<int>(type));
        return;
    }
    // The soldier's last state is left while his own model and skills are still in place, before
    // IsBoss is set.
    SetState(IDLE_STATE);
    isInBossWinState = false;
    mBossType = type;
    IsBoss = true;
    BossIndex = EnemyBoss::GetBossIndex(type);

    // SetObject replaces entityObject, so this reference is kept to copy the pose from and to
    // destroy the old model at the end.
    const Ref<Object> soldier = entityObject;
    const Ref<Object> model =
        Pool::sAllocate(fmt::format("Enemy/{}/Boss/{}", Global::QUALITY_LEVEL_1, At(BOSS_MODELS, BossIndex)));
    model->SetPose(soldier->Position(), soldier->Rotation());
    SetObject(*model);
    // Raises the controller's centre to one radius above the model's origin: with a radius of 1.5
    // it sits at height 1.5, with x and z unchanged.
    cc->SetCenter(cc->Center().WithY(cc->Radius()));
    Destroy(soldier);

    bossPlayerSkill = std::make_unique<PlayerSkill>();
    bossPlayerSkill->Clear();
    bossPlayerSkill->CreateSkills();
    bossPlayerSkill->SetPlayer(*this);
    // playerSkill does not own the object; bossPlayerSkill does. It has to be pointed anew each
    // time, because replacing bossPlayerSkill destroys the set from an earlier change.
    playerSkill = bossPlayerSkill.get();
    // The list is static and outlives a single boss, so entries of an earlier one are dropped
    // here.
    if (IsMutantMatch()) GiantBetrayalModeLogic::bossPlayerActiveBufferList.clear();

    SetState(BOSS_IDLE_STATE);
    InitBoss(type);
    CreateShadow(1);
    // The team is set before the sign is created, so that the sign can follow it.
    Team = TeamName::Red;
    CreatePlayerSign();
    if (weapon) weapon->ClearEffect();
}

void Player::InitBoss(EnemyType type) {
    Object& model = *entityObject;
    switch (type) {
        // The general and the boss's own pointer share one skill object. The Slasher is the only
        // one that sets no dash parameters here.
        case EnemyType::SLASHER: CurrentBossSkill = SlasherSkill = MakeSkill<Slasher>(model, false); break;
        case EnemyType::DEAD_EYE:
            CurrentBossSkill = DeadEyeSkill = MakeSkill<DeadEye>(model);
            // The player gets a dash object of his own, built from the boss's constants.
            DashAttackParameter = std::make_shared<sDashAttack>(DeadEyeParameter::DASH_ATTACK);
            break;
        case EnemyType::FROST_STONE:
            CurrentBossSkill = FrostStoneSkill = MakeSkill<FrostStone>(model);
            DashAttackParameter = std::make_shared<sDashAttack>(FrostStoneParameter::DASH_ATTACK);
            break;
        case EnemyType::VEREZAROZI:
            CurrentBossSkill = VerezaroziSkill = MakeSkill<Verezarozi>(model);
            DashAttackParameter = std::make_shared<sDashAttack>(VerezaroziParameter::DASH_ATTACK);
            break;
        default: break;
    }
    // Jump values come from the tables by BossIndex, which RefreshAvatar has already set.
    JumpTime = At(PlayerBossParameter::BossJumpTime, BossIndex);
    JumpHorizontalSpeed = At(PlayerBossParameter::BossJumpHorizontalSpeed, BossIndex);
    // Only a model with this child gets a second animation, so mSecondAnim can remain unset.
    if (const Ref<Object> mover = model.Find("SecondAnimation")) {
        mSecondAnim = std::make_unique<SecondAnimation>();
        mSecondAnim->Init(*this, *mover);
    }
}

void LocalPlayer::RefreshAvatar(EnemyType type) {
    Player::RefreshAvatar(type);
    // The base method returns without changing anything for a type that is no boss, so the check
    // is repeated before camera and layer are touched.
    if (!HasBossForm(type)) return;
    entityObject->SetLayer(PhysicsLayer::BOSS);
    if (const auto camera = ThirdPersonStandardCameraScript::OnMainCamera()) {
        camera->Init();
        // Set after Init, so that a reset of the camera cannot undo the boss's pivot.
        camera->pivotPosition = At(PlayerBossParameter::CameraPivotPosition, BossIndex);
    }
    if (const auto radar = Scene::FindComponent<UIRadar>()) radar->Reset();
    // The player may have been dead when he became a boss, and the overlay would otherwise stay on
    // screen.
    SetDeathOverlay(false);
    mBossSkillStates = SkillStates(type);
}

void LocalPlayer::ChangeToBoss(EnemyType type) {
    const auto camera = ThirdPersonStandardCameraScript::OnMainCamera();
    // RefreshAvatar initialises the camera again, so the reticle is saved here and put back
    // afterwards. The main camera must exist for this call.
    const Vector2 reticle = camera->ReticlePosition;
    RefreshAvatar(type);
    camera->ReticlePosition = reticle;
}

void LocalPlayer::UpdateBossForm() {
    // The limit grows with the frame time, so the turning speed is the same at any frame rate: a
    // speed of 100 allows 2 either way in a frame of 0.02 s.
    const float maxTurn = PlayerBossParameter::BossRotateSpeed * Time::Delta();
    Vector2& turn = inputController->CameraRotation;
    // The input is clamped in place, so code that reads CameraRotation later gets the slowed turn.
    turn = {Clamp(turn.x, -maxTurn, maxTurn), Clamp(turn.y, -maxTurn, maxTurn)};
    if (mBossState) mBossState->Update(*this);
    // Checked after the update, which may itself have changed the state. A boss who is dead, still
    // choosing skills or has won hurts nobody by touch.
    if (mBossState == BOSS_DEAD_STATE || mBossState == BOSS_CHOOSE_SKILL_STATE || isInBossWinState) return;
    if (mBossTouchTimer.Ready2()) TouchPlayersAsBoss();
}

void LocalPlayer::TouchPlayersAsBoss() {
    for (const Ref<RemotePlayer>& other : World()->GetRemotePlayers()) {
        // Both sides are squared, which saves the root: a reach of 3 has to be stored as 9.
        if (!other->InPlayingState() || SqrDistance(other->GetPosition(), GetPosition()) >= mBossTouchRadiusSqr)
            continue;
        // Asked last, so only of players who are in play and within reach.
        if (!other->canBePlayerBossTouch()) continue;
        CheckKnocked(TOUCH_KNOCK_SPEED, *other);
        HitPlayerAsBoss(*other, 0);
    }
}

// The server works out the damage.
void LocalPlayer::HitPlayerAsBoss(Player& target, int weaponId) {
    DamageProperty hit(*this, 0);
    hit.weaponid = weaponId;
    hit.mAttackerType = AttackerType::PLAYER_BOSS;
    // A shield is judged on this side: a blocked hit sends no request at all.
    if (!target.IsInAnyShields(hit)) Send(PlayerHitPlayerRequest(hit, target.GetChannelID(), 0));
}

void LocalPlayer::OnHitTarget(GameUnit& target, const CreatureSkill& skill, int /*count*/) {
    auto* remote = dynamic_cast<RemotePlayer*>(&target);
    // The skill's DamageType travels in the weapon id, so the request tells which attack hit; a
    // plain touch sends 0.
    if (remote && CurrentMode().IsBossVSPlayer()) HitPlayerAsBoss(*remote, skill.DamageType);
}

void LocalPlayer::CheckKnocked(float knockSpeed, GameUnit& target) {
    const auto* remote = dynamic_cast<RemotePlayer*>(&target);
    if (!remote || !CurrentMode().IsMultiPlayer()) return;
    // Less than 90 degrees between the target's facing and the direction to the boss means he is
    // in front. The speed is then negative and drives the target backwards; from behind it is
    // positive and drives him forwards, away from the boss both times. Height is left out of the
    // angle.
    const bool fromFront =
        Angle(target.GetObject()->Forward().Flat(), (GetPosition() - target.GetPosition()).Flat()) < 90;
    Send(PlayerOnKnockedRequest(fromFront ? -knockSpeed : knockSpeed, remote->GetChannelID()));
}

void LocalPlayer::ResetAttack(const CreatureSkill& skill) {
    GameUnit::ResetAttack(skill);
    // The list is rebuilt for every attack with the new skill's interval, so nothing is carried
    // over from the attack before.
    mCheckHitList.clear();
    for (const Ref<RemotePlayer>& other : World()->GetRemotePlayers()) AddToHitList(*other, skill.Interval);
}

void LocalPlayer::OnCastBossSkill(int index) {
    // A skill starts only from the idle state, so it cannot cut another one short. The index check
    // refuses 0 and numbers beyond the boss's last skill.
    if (isInBossWinState || mBossState != BOSS_IDLE_STATE || !HasIndex(mBossSkillStates, index - 1)) return;
    GameUnitState* state = mBossSkillStates[index - 1];
    SetState(state);
    // The cast is to a reference and throws if it fails, so each state listed in SkillStates must
    // be a PlayerBossState.
    if (CurrentMode().IsBossVSPlayer()) Send(PlayerBossStateRequest(dynamic_cast<PlayerBossState&>(*state)));
}

void LocalPlayer::TryCastBossActiveBuffer(int skillId) {
    // This only sends the request; the buff itself is applied in OnCastBossActiveBuffer.
    if (!isInBossWinState) Send(PlayerBossActiveBuffRequest(skillId));
}

void LocalPlayer::OnCastBossActiveBuffer(int skillId) {
    if (!IsBoss || !IsMutantMatch()) return;
    // The buff is applied before the HUD is looked at, so it works even when there are no sticks
    // to update.
    GiantBetrayalModeLogic::PlayerBossActiveBuff(skillId, GetSkills());
    if (!HUDBase::instance || !HUDBase::instance->m_BossStickmanager) return;
    for (const Ref<Object>& object : HUDBase::instance->m_BossStickmanager->m_SkillJoysticks) {
        const Ref<SkillStick> stick = object->GetComponent<SkillStick>();
        if (!stick || stick->ID != skillId) continue;
        // The stick gets both the start and the length of the effect, from which the time left can
        // be worked out.
        stick->startTime = Time::Now();
        stick->mEffectTime = GiantBetrayalModeLogic::getActiveBufferEffectTime(skillId);
    }
}

}  // namespace zy
