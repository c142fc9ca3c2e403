/*
 * Gives bosses their common behaviour: set-up, damage, flinching, rage, death, choice of targets
 * and the moves of a fight in pairs. Damage comes in by OnHit, which subtracts it, or by
 * OnHitResponse, which takes over a health value worked out elsewhere; both update the defence and
 * may go on to ReactToLoss, which can start a flinch, and the end of the flinch leads to rage or
 * idle. In death Collapse starts a timer and DoDead waits for it. InitBossParts must have run
 * before these paths, as it fills in the hip bone and the damage table that they use.
 */
#include "game/bosses/enemy_boss.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_emitter.h"
#include "game/bosses/boss_body_script.h"
#include "game/bosses/boss_coop.h"
#include "game/bosses/boss_graph.h"
#include "game/companions/zy_void_data_manager.h"
#include "game/enemies/enemy_state.h"
#include "game/frame/animation_string.h"
#include "game/frame/effect_name.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/global_data.h"
#include "game/frame/physics_layer.h"
#include "game/fx/audio_manager.h"
#include "game/net/battle/enemy_requests.h"
#include "game/net/lobby.h"
#include "game/player/player.h"
#include "game/profile/user_state.h"
#include "game/weapons/weapon.h"

namespace zy {
namespace {

constexpr float SOUND_RANGE = 200;
constexpr float DYING_SECONDS = 3;
constexpr float TOUCH_INTERVAL = 2;

const GameMode& CurrentMode() { return GameApp::GetInstance().GetGameMode(); }

}  // namespace

void BossTouch::Init(Enemy& boss, Player& localPlayer, const BossParameter& parameter, int damageIndex, float radius,
                     float knockSpeed) {
    mTouchTimer.SetTimer(TOUCH_INTERVAL, false);
    mBoss = boss;
    mLocalPlayer = localPlayer;
    mTouchDamage = parameter.GetDamage(damageIndex);
    mPlayerDamageType = parameter.GetDamageType(damageIndex);
    mTouchRadiusSqr = Square(radius);
    mTouchKnockSpeed = knockSpeed;
}

void BossTouch::Update() {
    // Its body hurts no more from the moment it falls, not only once it has lain there.
    if (!mBoss || mBoss->IsDead() || !mBoss->InPlayingState() || !mTouchTimer.Ready()) return;
    if (SqrDistance(mLocalPlayer->GetPosition(), mBoss->GetPosition()) >= mTouchRadiusSqr) return;
    // Restarted by a hit alone, so lasting contact hurts no more than once in 2 seconds.
    mTouchTimer.Do();
    DamageProperty hit(mBoss, mTouchDamage, mPlayerDamageType);
    mLocalPlayer->OnHit(hit);
    mBoss->CheckKnocked(mTouchKnockSpeed);
}

// Counts from 0 at SLASHER and gives -1 outside the range, so a caller has to check before using
// it as an index.
int EnemyBoss::GetBossIndex(zy::EnemyType type) {
    if (type < EnemyType::SLASHER || type > EnemyType::VEREZAROZI) return -1;
    return static_cast<int>(type) - static_cast<int>(EnemyType::SLASHER);
}

int EnemyBoss::Index() const {
    if (EnemyType >= EnemyType::SLASHER && EnemyType <= EnemyType::FROST_STONE) return GetBossIndex(EnemyType);
    Log("no index.");
    return -1;
}

EnemyState& EnemyBoss::BirthState() const { return BOSS_INIT_STATE(); }

void EnemyBoss::Init(Object& body) {
    Enemy::Init(body);
    body.SetLayer(PhysicsLayer::BOSS);
    loadParameters();
    InitBossLevelTime();
    mDeadTimer.SetTimer(DYING_SECONDS, false);
    if (!IsNewState) SetState(IDLE_STATE());
    if (const Ref<Object> mover = body.Find("SecondAnimation")) {
        mSecondAnim = std::make_unique<SecondAnimation>();
        mSecondAnim->Init(*this, *mover);
    }
    // Works from right to left: maxHp doubles, then hp is filled to it, so 1000 becomes 2000 of
    // 2000.
    if (CurrentMode().IsSingle() && GlobalData::GetInstance().Partner) hp = maxHp *= 2;
}

// Keeps the address of the parameter object, which must therefore outlive the boss, as a shared
// GetInstance object does. The hip bone has to exist, since the blood effects use its position
// without asking.
void EnemyBoss::InitBossParts(const BossParameter& parameter, float touchRadius, float touchKnockSpeed,
                              const char* hipBone) {
    bipObject = entityObject->Find(hipBone);
    mBossParameter = &parameter;
    ConditionStateManager::GetInstance().InitConditionState(*this);
    mBossTouch.Init(*this, *mLocalPlayer, parameter, BossParameter::TOUCH_INDEX, touchRadius, touchKnockSpeed);
    mBossDefend.Init(*this);
}

void EnemyBoss::CreateSteadyAgent(float radius) {
    CreateNavMeshAgent();
    mNavMeshAgent->Radius = radius;
    mNavMeshAgent->Avoidance = false;
}

void EnemyBoss::KeepBodyOutOfWalls(Object& body) {
    // A second call for the same body adds nothing.
    if (!body.GetComponent<BossBodyScript>()) body.AddComponent<BossBodyScript>();
}

void EnemyBoss::InitBossLevelTime() { SetCatchingTimeNow(); }

void EnemyBoss::DoLogic(float deltaTime) {
    if (mSecondAnim) mSecondAnim->Update();
    Enemy::DoLogic(deltaTime);
    mBossTouch.Update();
}

bool EnemyBoss::HandleMessage(EConditionMessage message) {
    Enemy::HandleMessage(message);
    switch (message) {
        case EConditionMessage::EMakeDecisionInIdle: MakeDecisionInEnemyIdle(); return true;
        case EConditionMessage::EMakeDecisionInSkillIdle:
            if (!TryDefendAfterPartnerDeath()) return false;
            SendStateChangeRequest();
            return true;
        case EConditionMessage::ELookAtTargetPostion: LookAtTargetHorizontal(); break;
        case EConditionMessage::EChangeTargetPositionInCoop:
            if (const BossCoop* coop = mGameWorld->GetBossCoop()) mTargetPosition = coop->GetAttackPosition(*this);
            break;
        case EConditionMessage::ENeedUpdateTargetPosition: NeedUpdateTargetPosition = true; break;
        default: break;
    }
    return false;
}

// The death itself follows in the next DoLogic.
void EnemyBoss::OnHit(DamageProperty& dp) {
    if (!InPlayingState()) return;
    UpdateDefendOnHit();
    if (dp.isLocal && dp.wType != WeaponType::NoGun) mLocalPlayer->HitEnemy();
    hp -= dp.damage;
    mLastDamageProperty = dp;
    if (const std::optional<Vector3> wound = GetHitPoint()) Instantiate(EffectName::BOSS_HIT_BLOOD, *wound);
    // No flinch below 1, or the hit state would get in ahead of the death.
    if (hp >= 1) ReactToLoss();
}

void EnemyBoss::OnHitResponse(int newHp, int killerID, bool /*criticalAttack*/, WeaponType /*weaponType*/) {
    if (!InPlayingState()) return;
    // The message carries the health left, not the loss, so it replaces the present value instead
    // of being subtracted.
    SetHp(newHp);
    UpdateDefendOnHit();
    const bool byLocalPlayer = killerID == Lobby::GetInstance().GetChannelID();
    if (newHp > 0) {
        const std::optional<Vector3> wound = byLocalPlayer ? GetHitPoint() : std::nullopt;
        Instantiate(EffectName::BOSS_HIT_BLOOD, wound.value_or(bipObject->Position()));
        ReactToLoss();
    } else if (newHp == 0) {
        if (byLocalPlayer) mLocalPlayer->RecoveryWhenMakeKills();
        AddCashAndExpToPlayer();
        ++mGameWorld->TotalEnemyKilled;
        ChangeToDeadState();
    }
}

// The time limit is tested on a hit, after the shield has been shown: the hit that finds the time
// run out still shows it, and the next doesn't.
void EnemyBoss::UpdateDefendOnHit() {
    if (!mIsInDefent) return;
    mBossDefend.ShowDefend();
    if (mBossDefend.GetDefendDuration() > EnemyBossParameter::MAX_DEFEND_TIME) mIsInDefent = false;
}

// One flinch at most, however many shares the hit took.
void EnemyBoss::ReactToLoss() {
    // With 1000 health and a share of 0.15, flinches come once the loss is above 150, 300, 450 and
    // so on. A first hit of 500 still counts one, so the next two hits flinch as well, however
    // small.
    if (maxHp - hp <= mHpPercentagePerHit * (static_cast<float>(maxHp) * (mCurrentHitTime + 1))) return;
    ++mCurrentHitTime;
    ChangeToHitState();
    Instantiate(EffectName::BOSS_BLOOD_BURST, bipObject->Position());
}

// The co-op side is told first, because IsStateMatch asks about the state that the base is about
// to replace.
void EnemyBoss::ChangeToHitState() {
    BossCoop* coop = mGameWorld->GetBossCoop();
    if (coop && (IsStateMatch(CoopTag::DASH) || IsStateMatch(CoopTag::DASH2) || IsStateMatch(CoopTag::SKILL_IDLE)))
        coop->OnGotHitInDash(*this);
    Enemy::ChangeToHitState();
}

// Answers yes once and switches the mind state as it does, so don't call it merely to look. At
// exactly the share of health it still says no.
bool EnemyBoss::NeedRage() {
    if (mMindState == MindState::RAGE1 || hp >= maxHp * mHpPercetageToRage) return false;
    mMindState = MindState::RAGE1;
    return true;
}

void EnemyBoss::PlayGotHitSound() {
    if (!HitSoundName.empty()) PlaySound(HitSoundName);
}

void EnemyBoss::DoGotHit() {
    PlayAnimation(AnimationString::ENEMY_GOTHIT, WrapMode::ClampForever);
    // The clip must have run to its end. NeedRage is asked in that frame, so losses taken during
    // the flinch count too.
    if (AnimationPlayed(AnimationString::ENEMY_GOTHIT, 1)) SetState(NeedRage() ? BOSS_RAGE_STATE() : IDLE_STATE());
}

void EnemyBoss::StartDead() {
    ZyVoidDataManager::DropBossMaterial(GetPosition());
    Collapse(AnimationString::ENEMY_DEAD);
}

void EnemyBoss::Collapse(const char* clip) {
    mDeadTimer.Do();
    // Takes the corpse off the BOSS layer, so UnitCanBeHitByRay no longer counts it.
    entityObject->SetLayer(PhysicsLayer::DEFAULT);
    Instantiate(EffectName::BOSS_BLOOD_BURST, bipObject->Position());
    PlayAnimation(clip, WrapMode::ClampForever);
    // In the other modes OnHitResponse pays the reward when health reaches 0; paying here as well
    // would double it.
    if (CurrentMode().IsSingle()) AddCashAndExpToPlayer();
    if (!DeadSoundName.empty()) PlaySound(DeadSoundName);
}

void EnemyBoss::DoDead() {
    if (mDeadTimer.Ready()) mIsDead = true;
}

void EnemyBoss::StartEnemyIdle() { SetIdleTimeNow(); }

void EnemyBoss::DoEnemyIdle() {
    PlayAnimation(AnimationString::ENEMY_IDLE, WrapMode::Loop);
    // With IsNewState the decision comes through HandleMessage instead, and otherwise the master
    // alone decides.
    if (!IsNewState && IsMasterPlayer()) MakeDecisionInEnemyIdle();
}

void EnemyBoss::StartCatching() {
    Enemy::StartCatching();
    if (!RunSoundName.empty()) PlaySoundLoop(RunSoundName);
}

void EnemyBoss::DoCatching() {
    Enemy::DoCatching();
    if (!IsMasterPlayer()) CheckTargetInCatching();
}

// False means that the state has been set to idle already, so a caller has to stop chasing at
// once.
bool EnemyBoss::CheckTargetInCatching() {
    if (mTarget) return true;
    SetState(IDLE_STATE());
    return false;
}

void EnemyBoss::EndCatching() {
    Enemy::EndCatching();
    if (!RunSoundName.empty()) StopSound(RunSoundName);
}

void EnemyBoss::ChooseTargetPlayer(bool /*force*/) {
    const std::vector<Ref<GameUnit>> candidates = GetPotentialTargetList();
    // With nobody to choose from, the old target stays and nothing is announced.
    if (candidates.empty()) return;
    ChangeTarget(candidates[Random::Range(0, Count(candidates))]);
    AnnounceTarget();
}

bool EnemyBoss::EnsureTarget() {
    if (!mTarget) ChooseTargetPlayer(true);
    return mTarget != nullptr;
}

void EnemyBoss::AnnounceTarget() const {
    const Ref<Player> player = mTarget.As<Player>();
    if (player && CurrentMode().IsCoopMode())
        Send(EnemyChangeTargetRequest(EnemyID, player->GetChannelID(), GetPosition()));
}

bool EnemyBoss::TryStepBack() {
    // In hard mode hits don't count, leaving the number of attacks used as the one trigger. With
    // limits of 2 and 4, two hits are enough in the normal game, while hard mode waits for the
    // fourth attack.
    const bool hitEnough = !IsHardMode() && mMeleeAttackHasHitPlayer >= StepBack.TRIGGER_STEP_BACK_MELEE_ATTACK_HIT_NUM;
    if (!hitEnough && MeleeAttackHasUsedNum < StepBack.TRIGGER_STEP_BACK_MELEE_ATTACK_NUM) return false;
    mMeleeAttackHasHitPlayer = MeleeAttackHasUsedNum = 0;
    SetState(BOSS_STEP_BACK_STATE());
    return true;
}

bool EnemyBoss::TryDefendAfterPartnerDeath() {
    if (mNextAction != ENextAction::CoopDead) return false;
    SetInDefend();
    BossCoop::SendAbout(*this, BossCoop::EHPState::SetDefend);
    return true;
}

void EnemyBoss::SetInDefend() {
    SetState(BOSS_RAGE_STATE());
    SetInDefendRepetition();
}

// Does what SetInDefend does, but for the change of state. The start time is set with the flag, as
// UpdateDefendOnHit measures the length from it.
void EnemyBoss::SetInDefendRepetition() {
    mNextAction = ENextAction::None;
    NeedUpdateTargetPosition = true;  // its partner may have died while it was heading for a point
    mIsInDefent = true;
    mBossDefend.SetDefendTimeNow();
}

// Opens a birth in a pair: the boss is invincible until DropBornShield, which has to follow. The
// shield effect is optional, the invincibility isn't.
void EnemyBoss::CoopBorn() {
    EnterCoopNode(CoopTag::BORN);
    mCoopBossMode = ECoopBossMode::LongIdle;
    SetInvincible(true);
    if (const Ref<Object> shield = mBossDefend.bornDefentObj) {
        shield->SetPosition(GetPosition());
        shield->SetActive(true);
    }
}

void EnemyBoss::DropBornShield() {
    SetInvincible(false);
    if (mBossDefend.bornDefentObj) mBossDefend.bornDefentObj->SetActive(false);
}

void EnemyBoss::StartCoopRange() { EnterCoopNode(CoopTag::RANGE_IDLE); }

void EnemyBoss::StartCoopRage() { SetState(BOSS_RAGE_STATE()); }

void EnemyBoss::CoopMoveToPosition(Vector3 position) {
    if (!mGraph->FindByTag(CoopTag::DASH)) return;  // it would go on attacking that point for ever
    // Holds the point against the usual updates of the target position. ENeedUpdateTargetPosition
    // or a defence lets them go on.
    NeedUpdateTargetPosition = false;
    mTargetPosition = position;
    SetState(CoopTag::DASH);
}

// The last two bosses have no such nodes, and fight on as they are.
void EnemyBoss::EnterCoopNode(const char* tag) {
    if (mGraph->FindByTag(tag)) SetState(tag);
}

void EnemyBoss::EnterRandomCoopSkill(int count) {
    // The upper bound is left out of the draw, so a count of 3 gives 1, 2 or 3. No check as in
    // EnterCoopNode is made, so the graph needs a node for each.
    SetState(CoopTag::SKILL + std::to_string(Random::Range(1, count + 1)));
}

DamageProperty EnemyBoss::CreateDamageProperty(int damageIndex) {
    return {this, mBossParameter->GetDamage(damageIndex), mBossParameter->GetDamageType(damageIndex)};
}

Vector3 EnemyBoss::GetColliderCenterPosition() const { return GetPosition() + entityObject->Up() * 2; }

float EnemyBoss::GetHitColliderRadius() const { return cc ? cc->Radius() : 0; }

bool EnemyBoss::UnitCanBeHitByRay(const Vector3& origin, float distance) const {
    constexpr float CHEST_HEIGHT = 1.8f;
    const Vector3 chest = GetPosition() + entityObject->Up() * CHEST_HEIGHT;
    // The first thing struck decides: scenery in front hides the boss. Another boss on the same
    // line counts as a hit too, since the layer is compared and not the owner.
    const auto hit =
        Physics::Raycast({origin, chest - origin}, distance, PhysicsLayer::SCENERY_MASK | MaskOf(PhysicsLayer::BOSS));
    return hit && hit->collider->Owner().Layer() == PhysicsLayer::BOSS;
}

void EnemyBoss::EnableTrailEffect(bool enable) {
    for (const Ref<Object>& trail : mTrails) trail->Child(0).GetComponent<ParticleEmitter>()->emit = enable;
}

// Better devices draw the real shadow.
void EnemyBoss::CreateShadow(float size) {
    Enemy::CreateShadow(size);
    if (Shadow) Shadow->SetActive(GameApp::GetInstance().GetUserState().IsLowQuality());
}

// Does nothing on better devices, so callers needn't ask about the quality themselves.
void EnemyBoss::SetShadow(bool enable) {
    if (Shadow && GameApp::GetInstance().GetUserState().IsLowQuality()) Shadow->SetActive(enable);
}

void EnemyBoss::PlaySound(const std::string& name) {
    if (const Ref<AudioManager> audio = AudioManager::GetInstance())
        audio->PlaySoundAt(name, entityObject, GetPosition(), Rolloff::Linear, SOUND_RANGE);
}

void EnemyBoss::PlaySoundSingle(const std::string& name) {
    if (const Ref<AudioManager> audio = AudioManager::GetInstance())
        audio->PlaySoundSingleAt(name, entityObject, GetPosition(), Rolloff::Linear, SOUND_RANGE);
}

}  // namespace zy
