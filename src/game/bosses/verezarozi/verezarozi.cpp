/*
 * Wires up the two-headed boss and picks its attacks. BuildGraph lays out which state follows
 * which, Skill::Init binds the attacks and effects to bones of the model, and Init joins both to
 * the tuning numbers. In a fight, idle leaves the next step open, and the three Start methods draw
 * a state from a list whose order must match a table of chances. The mind state shifts those
 * chances, the length of idling and the choice of middle-range attacks.
 */
#include "game/bosses/verezarozi/verezarozi.h"

#include "base/numbers.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/bosses/boss_graph.h"
#include "game/bosses/boss_moves.h"
#include "game/bosses/verezarozi/verezarozi_parameter.h"
#include "game/enemies/enemy_factory.h"
#include "game/frame/bone_name.h"
#include "game/fx/audio_name.h"
#include "game/player/player.h"

namespace zy {
namespace {

using Tuning = VerezaroziParameter;

// Chains the wind-up and the three hits, each going on when its clip ends, and leads the last one
// back to idle. The pointer last is still used after the next node has been created, so the nodes
// must stay where they are while the graph grows.
void CreateComboNodes(ConditionStateManager& graph, ConditionState& idle) {
    ConditionState* last = &graph.CreateConditionState(Verezarozi::VEREZAROZI_THREE_ATTACK_PRE());
    for (EnemyState* hit : {&Verezarozi::VEREZAROZI_THREE_ATTACK1(), &Verezarozi::VEREZAROZI_THREE_ATTACK2(),
                            &Verezarozi::VEREZAROZI_THREE_ATTACK3()}) {
        ConditionState& next = graph.CreateConditionState(*hit);
        last->AddCondition(Condition::IsAnimationFinished, next);
        last = &next;
    }
    last->AddCondition(Condition::IsAnimationFinished, idle);
}

void BuildGraph(ConditionStateManager& graph) {
    using Boss = Verezarozi;
    ConditionState& born = graph.CreateConditionState(Boss::VEREZAROZI_INIT_STATE());
    ConditionState& idle = graph.CreateConditionState(Boss::IDLE_STATE());
    // Catching, like being hit, dying and fading out below, is given no way out in this function,
    // whereas the attack nodes are created with idle at hand.
    graph.CreateConditionState(Boss::CATCHING_STATE());
    CreateClipNodes(graph, {&Boss::VEREZAROZI_MELEE_ATTACK_STATEO1(), &Boss::VEREZAROZI_MELEE_ATTACK_STATEO2()}, idle);
    graph.CreateConditionState(Boss::GOTHIT_STATE());
    graph.CreateConditionState(Boss::DEAD_STATE());
    graph.CreateConditionState(Boss::FADE_OUT_STATE());
    CreateClipNodes(graph, {&Boss::BOSS_RAGE_STATE(), &Boss::BOSS_STEP_BACK_STATE()}, idle);
    CreateComboNodes(graph, idle);
    CreateClipNodes(
        graph,
        {&Boss::VEREZAROZI_THREE_FIRE_BALL(), &Boss::VEREZAROZI_BIG_FIRE_BALL(), &Boss::VEREZAROZI_BREATHE_IN_STATE()},
        idle);
    // The way back to idle hangs on the state reporting its finish, not on the end of a clip as in
    // the combo.
    graph.CreateConditionState(Boss::VEREZAROZI_DASH_ATTACK()).AddConditonStateFinish(idle);
    CreateClipNodes(graph,
                    {&Boss::VEREZAROZI_PUSH_STATE(), &Boss::VEREZAROZI_BREATHE_FIRE_BALL_STATE(),
                     &Boss::VEREZAROZI_CYCLONE_STATE()},
                    idle);

    born.AddCondition(Condition::IsAnimationFinished, idle);
    // This condition carries a message and no target node, so the graph itself does not fix what
    // follows idle.
    idle.AddCondition(EConditionMessage::EMakeDecisionInIdle);
}

// Makes the effect once, at the bone, and switches it off straight away, so that it stays unseen
// until it is activated.
Ref<Object> HiddenEffect(const char* resource, Object& bone) {
    const Ref<Object> effect = Instantiate(resource, bone);
    effect->SetActive(false);
    return effect;
}

}  // namespace

ZY_ENEMY_KIND(Verezarozi, EnemyType::VEREZAROZI, BuildGraph);

void Verezarozi::Skill::Init(Object& model) {
    MoveAudioName = AudioName::VEREZAROZI_RUN;
    // Both heads are dereferenced during this method, so the model must have those bones.
    // LeftHeadTransform also has to be set before the effects and leftJaws, which are taken from
    // it.
    Object& rightHead = *model.Find(BoneName::VEREZAROZI_RIGHT_HEAD);
    FirePosition = model.Find(BoneName::VEREZAROZI_FIRE_POSITION);
    LeftHeadTransform = model.Find(BoneName::VEREZAROZI_LEFT_HEAD);
    PreFireVfx = HiddenEffect("ZY2_Effect/B4_prefire", rightHead);
    PreWindVfx = HiddenEffect("ZY2_Effect/B4_prewind", *LeftHeadTransform);
    BreatheInVfx = HiddenEffect("ZY2_Effect/B4_suck", *LeftHeadTransform);
    BreatheOutVfx = HiddenEffect("ZY2_Effect/B4_push", *LeftHeadTransform);

    const Tuning& tuning = Tuning::GetInstance();
    const Ref<Collider> leftJaws = LeftHeadTransform->GetComponent<Collider>();
    // The claw strikes with the right hand's collider, and the second attack with those of both
    // heads. Their windows are shares of the clip: for a clip of two seconds, 0.37 to 0.8 means
    // from 0.74 to 1.6 seconds.
    MeleeAttackSkill1 =
        BossAttack(tuning, Tuning::MELEE_ATTACK01, Tuning::MELEE_ATTACK_KNOCK_SPEED1, Tuning::MELEE_ATTACK_CHECK_TIME1);
    MeleeAttackSkill1.Colliders = {model.Find<Collider>(BoneName::VEREZAROZI_RIGHT_HAND)};
    MeleeAttackSkill2 =
        BossAttack(tuning, Tuning::MELEE_ATTACK02, Tuning::MELEE_ATTACK_KNOCK_SPEED2, Tuning::MELEE_ATTACK_CHECK_TIME2);
    MeleeAttackSkill2.Colliders = {leftJaws, rightHead.GetComponent<Collider>()};

    // The hits share damage, knock speed, window and arc, and differ in reach alone: 6, 6 and 8.
    // They are given a radius and an angle where the attacks above get colliders.
    // THREE_ATTACK_RADIUS needs an entry for each element of ThreeHitAttacks.
    for (int i = 0; i < Count(ThreeHitAttacks); ++i) {
        CreatureMeleeAttackSkill& hit = ThreeHitAttacks[i];
        hit = BossAttack(tuning, Tuning::THREE_HIT_ATTACK, Tuning::THREE_ATTACK_KNOCK_SPEED,
                         Tuning::THREE_ATTACK_CHECK_TIME);
        hit.SetRadius(Tuning::THREE_ATTACK_RADIUS[i]);
        hit.SetAngle(Tuning::THREE_ATTACK_ANGLE);
    }
    BreathInAttack = BossAttack(tuning, Tuning::BREATHE_IN_ATTACK, Tuning::BREATHE_IN_ATTACK_KNOCK_SPEED,
                                Tuning::BREATHE_IN_ATTACK_TIME);
    BreathInAttack.SetRadius(Tuning::BREATHE_IN_ATTACK_RADIUS);
    BreathInAttack.SetAngle(Tuning::BREATHE_IN_ATTACK_ANGLE);
    DashAttackSkill = BossDashAttack(tuning, Tuning::DASH, Tuning::DASH_ATTACK);

    // Two skills for the same jaws and the same damage type, because the windows differ: 0.1 to
    // 0.65 of the clip while breathing in, 0.1 to 0.8 while spitting fans.
    MouthAttackSkill1 = BossAttack(tuning, Tuning::MOUTH, Tuning::MOUTH_KNOCK_SPEED, Tuning::BREATHE_IN_TIME);
    MouthAttackSkill2 = BossAttack(tuning, Tuning::MOUTH, Tuning::MOUTH_KNOCK_SPEED, Tuning::BREATHE_FIRE_BALL_TIME);
    MouthAttackSkill1.Colliders = MouthAttackSkill2.Colliders = {leftJaws};
}

Verezarozi::Verezarozi() {
    // The member has the same name as the enum. In front of :: a plain member is passed over in
    // the lookup, so the right side still means the enum.
    EnemyType = EnemyType::VEREZAROZI;
    IsNewState = true;
}

void Verezarozi::Init(Object& body) {
    constexpr float AGENT_RADIUS = 4;
    EnemyBoss::Init(body);
    TakeTuning<Tuning>();
    // The range attack radius doubles as the middle radius, so changing that 30 moves both.
    mMiddleRadius = Tuning::RANGE_ATTACK_RADIUS;
    RageSoundName = AudioName::VEREZAROZI_RAGE;
    RunSoundName = AudioName::VEREZAROZI_RUN;
    HitSoundName = AudioName::VEREZAROZI_ATTACKED;
    DeadSoundName = AudioName::VEREZAROZI_DEAD;

    BuildBody<Tuning>(body, mSkill, AGENT_RADIUS);
    KeepBodyOutOfWalls(body);
}

// A blow of its claws, heads or body that lands on the soldier counts towards its step back, and after two it backs
// off. That is on normal only: heroic steps back by the blows begun, which it does not count, so there it presses on.
void Verezarozi::OnHitTarget(GameUnit& target, const CreatureSkill& skill, int count) {
    EnemyBoss::OnHitTarget(target, skill, count);
    // The address check leaves out targets other than the local player, and count == 0 lets a
    // report with a higher count add nothing.
    if (mLocalPlayer == &target && count == 0) ++mMeleeAttackHasHitPlayer;
}

// Gives 10, or 12 in hard mode; GetPushSpeed uses the same bonus to give 15 or 17. Both are
// static, so they can be asked without a boss at hand.
float Verezarozi::GetBreathInSpeed() {
    return Tuning::BREATHE_IN_SPEED + (IsHardMode() ? Tuning::BREATH_HARD_MODE_BONUS : 0);
}

float Verezarozi::GetPushSpeed() { return Tuning::PUSH_SPEED + (IsHardMode() ? Tuning::BREATH_HARD_MODE_BONUS : 0); }

float Verezarozi::IdleTime() const { return At(Tuning::IDLE_TIME, GetMindStateInt()); }

void Verezarozi::StartMeleeAttack() {
    // States and chances are matched by position, so a state added or moved here needs the same
    // change in the table.
    StartOneOf({&VEREZAROZI_MELEE_ATTACK_STATEO1(), &VEREZAROZI_MELEE_ATTACK_STATEO2()}, Tuning::MELEE_ATTACK_CHANCES);
}

void Verezarozi::StartMiddleAttack() {
    const bool calm = mMindState == MindState::NORMAL;
    EnemyState& fans = calm ? VEREZAROZI_THREE_FIRE_BALL() : VEREZAROZI_BREATHE_FIRE_BALL_STATE();
    EnemyState& wind = calm ? VEREZAROZI_BREATHE_IN_STATE() : VEREZAROZI_CYCLONE_STATE();
    StartOneOf({&CATCHING_STATE(), &VEREZAROZI_THREE_ATTACK_PRE(), &fans, &VEREZAROZI_BIG_FIRE_BALL(), &wind},
               At(Tuning::MIDDLE_ATTACK_CHANCES, GetMindStateInt()));
}

void Verezarozi::StartRangeAttack() {
    StartOneOf({&VEREZAROZI_DASH_ATTACK(), &VEREZAROZI_PUSH_STATE()}, Tuning::RANGE_ATTACK_CHANCES);
}

}  // namespace zy
