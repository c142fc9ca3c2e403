// Slasher: set-up, its graph, the states that all bosses have, and the handling of its stick.
#include "game/bosses/slasher.h"

#include "base/numbers.h"
#include "base/random.h"
#include "engine/animation/animation.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/bosses/boss_graph.h"
#include "game/bosses/slasher/slasher_scripts.h"
#include "game/bosses/slasher/slasher_tells.h"
#include "game/bosses/slasher_parameter.h"
#include "game/enemies/enemy_factory.h"
#include "game/enemies/enemy_state.h"
#include "game/frame/animation_string.h"
#include "game/frame/bone_name.h"
#include "game/frame/effect_name.h"
#include "game/frame/physics_layer.h"
#include "game/fx/audio_manager.h"

namespace zy {
namespace {

using Tuning = SlasherParameter;

int DrawMaxStrikes() { return Random::Range(Tuning::MELEE_ATTACK_MIN_COUNT, Tuning::MELLE_ATTACK_MAX_COUNT + 1); }

// Fills in what the stick's attacks have in common. CheckTime and the hit radius are left for the
// caller to set where an attack needs them.
CreatureMeleeAttackSkill MakeStickAttack(int damageIndex, float radius, float angle, float knockSpeed) {
    CreatureMeleeAttackSkill attack;
    attack.SetDamageInfo(Tuning::GetInstance(), damageIndex);
    attack.SetRadius(radius);
    attack.SetAngle(angle);
    attack.KnockDownSpeed = knockSpeed;
    return attack;
}

// Without its tag no search finds it again.
void Wield(Object& stick, Object& hand) {
    stick.AttachTo(hand);
    stick.SetTag("");
    stick.SetLayer(PhysicsLayer::DEFAULT);
    // A held stick must not collide with things, but one without a collider is accepted too.
    if (const Ref<Collider> shaft = stick.GetComponent<Collider>()) shaft->SetEnabled(false);
}

}  // namespace

ZY_ENEMY_KIND(Slasher, EnemyType::SLASHER, Slasher::BuildGraph);

// Serves both the boss and a player in his form. For the boss, Stick and mEyeAnimation stay unset,
// because he has to fetch his stick from the arena first.
void Slasher::Skill::Init(Object& model, bool isEnemy) {
    if (!isEnemy) {
        Stick = Instantiate("Level/SlasherStick");
        Wield(*Stick, *model.Find(BoneName::SLASHER_WEAPON));
        mEyeAnimation = model.Find<Animation>(BoneName::SLASHER_EYE);
    }
    WeaponMeleeAttackSkill1 = MakeStickAttack(Tuning::WEAPON_ATTACK01, Tuning::WEAPON_ATTACK01_RADIUS,
                                              Tuning::WEAPON_ATTACK01_ANGLE, Tuning::WEAPON_ATTACK01_KNOCK_SPEED);
    WeaponMeleeAttackSkill1.CheckTime = {0.46f, 0.7f};
    WeaponMeleeAttackSkill2 = MakeStickAttack(Tuning::WEAPON_ATTACK02, Tuning::WEAPON_ATTACK02_RADIUS,
                                              Tuning::WEAPON_ATTACK02_ANGLE, Tuning::WEAPON_ATTACK02_KNOCK_SPEED);
    WeaponMeleeAttackSkill2.CheckTime = {0.24f, 0.7f};
    WeaponDashSkill = MakeStickAttack(Tuning::WEAPON_DASH, Tuning::WEAPON_DASH_SECTOR_RADIUS,
                                      Tuning::WEAPON_DASH_SECTOR_ANGLE, Tuning::WEAPON_DASH_KNOCK_SPEED);
    WeaponDashSkill.SetHitRadius(Tuning::WEAPON_DASH_CHECK_RADIUS);
    MoveAudioName = AudioName::SLASHER_RUN;
}

// Needs mEyeAnimation, which Init finds just for a player, so don't call it on the boss's own
// skill.
void Slasher::Skill::PlayEyeEffect() { SlasherShots::PlayEyeEffect(*mEyeAnimation); }

// Its own states move on by themselves, so their nodes have no edges.
void Slasher::BuildGraph(ConditionStateManager& graph) {
    ConditionState& idle = graph.CreateConditionState(IDLE_STATE());
    for (const auto state : {CATCHING_STATE, GOTHIT_STATE, ATTACK_STATE, DEAD_STATE, FADE_OUT_STATE, BOSS_INIT_STATE})
        graph.CreateConditionState(state());
    ConditionState& rage = graph.CreateConditionState(BOSS_RAGE_STATE());
    for (const auto state : {SLASHER_ATTACK01_STATE,
                             SLASHER_ATTACK02_STATE,
                             SLASHER_ATTACK03_STATE,
                             SLASHER_DASH01_STATE,
                             SLASHER_DASH02_STATE,
                             SLASHER_DASH03_STATE,
                             SLASHER_RANGE01_STATE,
                             SLASHER_RANGE02_STATE,
                             SLASHER_WEAPON_GET_DASH01_STATE,
                             SLASHER_WEAPON_GET_DASH02_STATE,
                             SLASHER_WEAPON_GET_DASH03_STATE,
                             SLASHER_WEAPON_GET_STATE,
                             SLASHER_WEAPON_IDLE_STATE,
                             SLASHER_WEAPON_RUN_STATE,
                             SLASHER_WEAPON_ATTACK01_STATE,
                             SLASHER_WEAPON_ATTACK02_STATE,
                             SLASHER_WEAPON_DASH01_STATE,
                             SLASHER_WEAPON_DASH02_STATE,
                             SLASHER_WEAPON_DASH03_STATE,
                             SLASHER_WEAPON_RANGE01_STATE,
                             SLASHER_WEAPON_ATTACKED_STATE,
                             SLASHER_WEAPON_DROP_STATE,
                             SLASHER_WEAPON_WAVE_STATE,
                             SLASHER_WEAPON_BLADE_STATE,
                             SLASHER_STEPBACK_STATE,
                             SLASHER_WEAPON_STEPBACK_STATE}) {
        graph.CreateConditionState(state());
    }
    // Idle has no fixed successor: it sends a message, and the decision code picks the next state.
    idle.AddCondition(EConditionMessage::EMakeDecisionInIdle);
    // The end of the rage also sends a message instead of naming a state, because the idle to
    // return to depends on whether he holds a stick. HandleMessage makes that choice.
    rage.AddCondition(Condition::IsAnimationFinished, EConditionMessage::ERageToIdle);

    const CoopIdleNodes coop = CreateCoopIdleNodes(graph);
    CreateCoopDashNodes(graph, SLASHER_DASH_MOVE_STATE1(), SLASHER_DASH_MOVE_STATE2(), coop)
        .AddStartMessage(EConditionMessage::ELookAtTargetPostion);
    CreateCoopRangeNodes(graph, {&SLASHER_ATTACK03_STATE(), &SLASHER_RANGE01_STATE()}, coop);
    // CoopCastSkill draws from two skills, so its count has to keep step with this list.
    CreateCoopSkillNodes(graph, {&SLASHER_ATTACK03_STATE(), &SLASHER_RANGE01_STATE()}, idle);
}

void Slasher::Init(Object& body) {
    EnemyBoss::Init(body);
    RageSoundName = AudioName::SLASHER_RAGE;
    RunSoundName = AudioName::SLASHER_RUN;
    HitSoundName = AudioName::SLASHER_ATTACKED;
    DeadSoundName = AudioName::SLASHER_DEAD;
    mMaxMeleeAttackCount = DrawMaxStrikes();
    mWeaponTransform = body.Find(BoneName::SLASHER_WEAPON);
    mLeftArmCollider = body.Find<Collider>(BoneName::SLASHER_LEFT_ARM);
    mRightArmCollider = body.Find<Collider>(BoneName::SLASHER_RIGHT_ARM);
    // Both clocks start now, so even a boss hurt at once waits out MAX_WEAPON_OFF_TIME before he
    // goes for a stick.
    mStartWeaponOnTime = mStartWeaponOffTime = Time::Now();
    mMoves.Init();
    InitBossParts(Tuning::GetInstance(), Tuning::TOUCH_RADIUS, Tuning::TOUCH_KNOCK_SPEED);
    // True means the boss himself, who gets no stick here.
    mSkill.Init(body, true);
    KeepBodyOutOfWalls(body);
    body.AddComponent<SlasherTells>()->Watch(*this);
}

void Slasher::loadParameters() {
    mTurnSpeed = Tuning::TURN_SPEED;
    mRunSpeed = Tuning::CATCHING_SPEED;
    mHpPercentagePerHit = Tuning::HP_PERCENTAGE_PER_HIT;
    // This share of health also opens the stick phase, in MayFetchStick, so changing it moves more
    // than the rage.
    mHpPercetageToRage = Tuning::HP_PERCENTAGE_TO_RAGE;
}

// The base class gets the message first; what it leaves is handled here if it ends the rage, and
// otherwise reported as unhandled.
bool Slasher::HandleMessage(EConditionMessage message) {
    if (EnemyBoss::HandleMessage(message)) return true;
    if (message != EConditionMessage::ERageToIdle) return false;
    // A bare-handed boss starts his wait for a stick afresh after raging, so the rage doesn't
    // count towards MAX_WEAPON_OFF_TIME.
    if (!mHasWeapon) mStartWeaponOffTime = Time::Now();
    SetState(PhaseIdleState());
    return true;
}

EnemyState& Slasher::PhaseIdleState() const { return mHasWeapon ? SLASHER_WEAPON_IDLE_STATE() : IDLE_STATE(); }

// It enters with its wave, straight ahead.
void Slasher::StartBossInit() {
    CreateNavMeshAgent();
    mMoves.StartWave();
    SetCanTurn(false);
}

void Slasher::DoBossInit() {
    // DoWave returns true once the wave is over, and that alone ends the entrance.
    if (mMoves.DoWave()) SetState(IDLE_STATE());
    SetCanTurn(false);
}

void Slasher::EndBossInit() { mMoves.EndWave(); }

void Slasher::StartEnemyIdle() {
    EnemyBoss::StartEnemyIdle();
    // The bounds depend on mMindState. The drawn time holds for this whole idle, and
    // IsReadyToDecide compares against it.
    mMaxIdleTime = Random::Range(At(Tuning::MIN_IDLE_TIME, mMindState), At(Tuning::MAX_IDLE_TIME, mMindState));
    // Drawn once on entry, since DoEnemyIdle runs repeatedly and a draw there would keep switching
    // between the two animations.
    mIdleAnimationName = DrawPercent() < 50 ? AnimationString::ENEMY_IDLE : AnimationString::SLASHER_IDLE02;
}

void Slasher::DoEnemyIdle() { PlayAnimation(mIdleAnimationName, WrapMode::Loop); }

// Hits don't interrupt him on his way to a stick. An interruption would put him back in the
// bare-handed idle before TakeStick had run. A new fetching state must be added to this list.
void Slasher::ChangeToHitState() {
    const bool fetching = IsIn(SLASHER_WEAPON_GET_DASH01_STATE()) || IsIn(SLASHER_WEAPON_GET_DASH02_STATE()) ||
                          IsIn(SLASHER_WEAPON_GET_DASH03_STATE()) || IsIn(SLASHER_WEAPON_GET_STATE());
    if (!fetching) EnemyBoss::ChangeToHitState();
}

void Slasher::DoGotHit() {
    // PlayOnce reports progress, with 1 as the end of the clip. Rage takes precedence; otherwise
    // he returns to the idle that suits his hands.
    if (PlayOnce(*this, mHasWeapon ? AnimationString::SLASHER_WEAPON_ATTACKED : AnimationString::ENEMY_GOTHIT) >= 1)
        SetState(NeedRage() ? BOSS_RAGE_STATE() : PhaseIdleState());
}

void Slasher::EndGotHit() { StopSound(HitSoundName); }

void Slasher::CoopCastSkill() { EnterRandomCoopSkill(2); }

// The limit is redrawn with each strike, so the step back isn't fixed in advance. If the first
// strike draws 2 and the second draws 4, a count of 2 doesn't trigger it yet.
void Slasher::CountStrike() {
    ++mMeleeAttackCount;
    mMaxMeleeAttackCount = DrawMaxStrikes();
}

// Reads mTargetPosition, which must be up to date. The dash aims past the target by
// DASH_OVER_DISTANCE but stops short of a wall: for a target 8 away and an overrun of 3 it asks
// for 11, and a wall in between cuts that down. The way is flat, so DashTarget keeps his own
// height.
void Slasher::SetNavMeshAgentForDash(float dashSpeed) {
    const Vector3 way = (mTargetPosition - GetPosition()).Flat();
    const float length = LengthBeforeWall(GetPosition(), way.Normalized(), way.Length() + Tuning::DASH_OVER_DISTANCE,
                                          Tuning::MINIMUM_DISTANCE_BEFORE_WALL);
    DashTarget = GetPosition() + way.Normalized() * length;
    MoveToward(DashTarget, dashSpeed);
}

// A client that never learnt which stick it is goes through the motions empty-handed.
void Slasher::TakeStick() {
    if (mTargetStick) {
        Wield(mTargetStick->Owner(), *mWeaponTransform);
        GivesWayWithIt(mTargetStick->Owner());
    }
    // Set even without a stick, so that his states and animations still follow the armed phase.
    mHasWeapon = true;
    mStartWeaponOnTime = Time::Now();
}

void Slasher::ThrowStick() {
    constexpr float GRIP_TO_MIDDLE = 2.3f;
    // The flag and clock change before the early returns, so he counts as unarmed even if there is
    // nothing to throw.
    mHasWeapon = false;
    mStartWeaponOffTime = Time::Now();
    // Empties mTargetStick while keeping a reference for the rest of the throw.
    const Ref<SlasherStickScript> held = std::exchange(mTargetStick, nullptr);
    if (!held) return;
    Object& stick = held->Owner();
    NoLongerWears(stick);
    // The flying object starts 2.3 down the shaft from the grip, so the stick spins about its
    // middle and not about the hand.
    const Ref<Object> thrown =
        Instantiate(EffectName::SLASHER_STICK_DROP, stick.Position() - stick.Up() * GRIP_TO_MIDDLE, stick.Rotation());
    if (!thrown) return;

    SlasherStickDropScript& flight = *thrown->GetComponent<SlasherStickDropScript>();
    flight.SetDamageInfo(Tuning::GetInstance(), Tuning::WEAPON_DROP);
    flight.Attacker = this;
    flight.KnockSpeed = Tuning::WEAPON_DROP_KNOCK_SPEED;
    // Aims one unit above the target's position. Normalizing first keeps the speed the same at
    // every distance.
    flight.MoveSpeed =
        (mTargetPosition + Vector3::UP - thrown->Position()).Normalized() * Tuning::WEAPON_DROP_MOVE_SPEED;
    flight.RotateSpeed = Tuning::WEAPON_DROP_ROTATE_SPEED;
    flight.Obstacle = held->Obstacle;
    // From here the stick rides on the flying object. Its position was read above, while it was
    // still in the hand.
    stick.SetParent(thrown);
    if (const Ref<AudioManager> audio = AudioManager::GetInstance())
        audio->PlaySoundLoop(AudioName::SLASHER_WEAPON_SPIN, thrown, thrown);
}

}  // namespace zy
