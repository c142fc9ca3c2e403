/*
 * Runs the Frost Stone boss: its graph of states, its choice of attacks and its ice armour. From
 * idle or a chase it picks a state by distance and mind state, sends the change, and the graph's
 * conditions mostly bring it back to idle. Armour grows only outside the normal mind state and
 * breaks after a set loss of hit points. The master decides that break and tells the other
 * machines, which then shed the armour through the response below.
 */
#include "game/bosses/frost_stone/frost_stone.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/bosses/boss_graph.h"
#include "game/bosses/boss_moves.h"
#include "game/bosses/frost_stone/frost_stone_parameter.h"
#include "game/bosses/frost_stone/frost_stone_scripts.h"
#include "game/bosses/slasher_parameter.h"
#include "game/enemies/enemy_factory.h"
#include "game/enemies/enemy_state.h"
#include "game/frame/bone_name.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/pool.h"
#include "game/fx/audio_name.h"
#include "game/missions/destructible_object_script.h"
#include "game/net/battle/boss_requests.h"
#include "game/net/battle/enemy_requests.h"
#include "game/net/bytes_buffer.h"
#include "game/net/response.h"
#include "game/player/player.h"

namespace zy {
namespace {

using Tuning = FrostStoneParameter;

// BOSS_RAGE_STATE has two nodes in the graph, so the state alone can't say which is meant. This
// tag picks the co-operative one, which leads straight to idle without the armour branch of the
// other.
constexpr const char* COOP_RAGE = "CoopRageState";

struct ArmorPiece {
    const char* bone;
    const char* look;
    const char* shards;
};

// SetArmor finds the shards of a piece by its index in mArmorList, which Init fills in this order,
// so the two must keep the same order and length. Init dereferences the bone it looks up, so the
// model must have all four.
constexpr ArmorPiece ARMOR[] = {
    {"Bip01 Spine1", "ZY2_Effect/B3_Armorup_exist01", "ZY2_Effect/B3_Armorup_break01"},
    {"Bip01 Head", "ZY2_Effect/B3_Armorup_exist", "ZY2_Effect/B3_Armorup_break"},
    {"Bip01 L Hand", "ZY2_Effect/B3_Armorup_exist_bingjia_L", "ZY2_Effect/B3_Armorup_break_L"},
    {"Bip01 R Hand", "ZY2_Effect/B3_Armorup_exist_bingjia_R", "ZY2_Effect/B3_Armorup_break_R"}};

bool IsOnline() { return GameApp::GetInstance().GetGameMode().IsMultiPlayer(); }

// The master has broken a Frost Stone's armour.
class FrostStoneRemoveIceArmorResponse : public Response {
public:
    void ReadData(const std::vector<std::uint8_t>& data) override { mEnemyID = BytesBuffer(data).ReadInt(); }

    void ProcessLogic() override {
        const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
        if (!world) return;
        // Enemies are looked up by a text key, so the number 7 becomes "E_7". An enemy that has
        // gone, or is of another kind, gives null and the message is dropped.
        const Ref<FrostStone> boss = world->GetEnemyByID("E_" + std::to_string(mEnemyID)).As<FrostStone>();
        if (!boss) return;
        boss->LoseArmor();
        Log("移除remote冰甲");
    }

private:
    int mEnemyID = 0;
};

const ResponseEntry<FrostStoneRemoveIceArmorResponse> REMOVE_ICE_ARMOR(ResponseType::FrostStoneRemoveIceArmor);

// A wind-up, a part that says itself when it is over, and a recovery.
void CreateChainNodes(ConditionStateManager& graph, EnemyState& first, EnemyState& second, EnemyState& third,
                      ConditionState& idle) {
    ConditionState& windUp = graph.CreateConditionState(first);
    ConditionState& action = graph.CreateConditionState(second);
    ConditionState& recovery = graph.CreateConditionState(third);
    windUp.AddCondition(Condition::IsAnimationFinished, action);
    action.AddConditonStateFinish(recovery);
    recovery.AddCondition(Condition::IsAnimationFinished, idle);
}

// Nodes 22 to 31.
void CreateCoopNodes(ConditionStateManager& graph, ConditionState& idle) {
    const CoopIdleNodes coop = CreateCoopIdleNodes(graph);
    ConditionState& dash = graph.CreateConditionState(FrostStone::FROST_STONE_DASH_MOVE_STATE(), CoopTag::DASH);
    dash.AddStartMessage(EConditionMessage::ELookAtTargetPostion);
    // The dash ends by whichever comes first, reaching its target position or the state declaring
    // itself finished, and both lead to the same co-operative idle.
    dash.AddCondition(Condition::IsReachTargetPosition, coop.skillIdle);
    dash.AddConditonStateFinish(coop.skillIdle);
    graph.CreateConditionState(EnemyBoss::BOSS_RAGE_STATE(), COOP_RAGE)
        .AddCondition(Condition::IsAnimationFinished, idle);

    // The snowball states get further nodes here besides those of the lone fight, because a node
    // fixes what follows: the same throw must lead on differently in each setting.
    const auto snowballs = {&FrostStone::FROST_STONE_SMALL_SNOW_BALL_ATTACK_STATE(),
                            &FrostStone::FROST_STONE_BIG_SNOW_BALL_ATTACK_STATE()};
    CreateCoopRangeNodes(graph, snowballs, coop);
    CreateCoopSkillNodes(graph, snowballs, idle);
}

// Nodes are numbered in the order of creation: 21 are made before CreateCoopNodes, so its first is
// 22. SendStateData puts a node's ID in its message, so a node inserted in the middle shifts the
// later numbers, and machines that play together must build the same order.
void BuildGraph(ConditionStateManager& graph) {
    ConditionState& born = graph.CreateConditionState(FrostStone::FROST_STONE_BORN_STATE());
    ConditionState& idle = graph.CreateConditionState(Enemy::IDLE_STATE());
    // No condition leads out of the chase, nor out of the hit, dead and fade-out nodes below. They
    // are left by code that sets another state.
    graph.CreateConditionState(Enemy::CATCHING_STATE());
    CreateClipNodes(graph,
                    {&FrostStone::FROST_STONE_MELEE_ATTACK_STATE01(), &FrostStone::FROST_STONE_MELEE_ATTACK_STATE02()},
                    idle);
    graph.CreateConditionState(Enemy::GOTHIT_STATE());
    graph.CreateConditionState(Enemy::DEAD_STATE());
    graph.CreateConditionState(Enemy::FADE_OUT_STATE());
    ConditionState& rage = graph.CreateConditionState(EnemyBoss::BOSS_RAGE_STATE());
    CreateClipNodes(graph, {&EnemyBoss::BOSS_STEP_BACK_STATE()}, idle);
    CreateChainNodes(graph, FrostStone::FROST_STONE_JUMP_ATTACK_STATE01(),
                     FrostStone::FROST_STONE_JUMP_ATTACK_STATE02(), FrostStone::FROST_STONE_JUMP_ATTACK_STATE03(),
                     idle);
    graph.CreateConditionState(FrostStone::FROST_STONE_DASH_ATTACK_STATE()).AddConditonStateFinish(idle);
    CreateChainNodes(graph, FrostStone::FROST_STONE_RANDOM_DASH_ATTACK_STATE01(),
                     FrostStone::FROST_STONE_RANDOM_DASH_ATTACK_STATE02(),
                     FrostStone::FROST_STONE_RANDOM_DASH_ATTACK_STATE03(), idle);
    CreateClipNodes(
        graph,
        {&FrostStone::FROST_STONE_SMALL_SNOW_BALL_ATTACK_STATE(), &FrostStone::FROST_STONE_BIG_SNOW_BALL_ATTACK_STATE(),
         &FrostStone::FROST_STONE_ICE_SPIKE_ATTACK_STATE()},
        idle);
    ConditionState& armorUp = graph.CreateConditionState(FrostStone::FROST_STONE_ARMOR_UP_STATE());
    CreateCoopNodes(graph, idle);

    born.AddCondition(Condition::IsAnimationFinished, idle);
    // This names a message and no target node: the way out of idle is chosen in
    // MakeDecisionInEnemyIdle, not by the graph.
    idle.AddCondition(EConditionMessage::EMakeDecisionInIdle);
    // When the rage clip ends without armour, this condition and the next both hold, so the
    // narrower one is added first. With armour on, only the next one holds and the boss goes to
    // idle.
    rage.AddCondition(Condition::IsAnimationFinished, Condition::NoIceArmor, armorUp);
    rage.AddCondition(Condition::IsAnimationFinished, idle);
    armorUp.AddCondition(Condition::IsAnimationFinished, idle);
}

}  // namespace

ZY_ENEMY_KIND(FrostStone, EnemyType::FROST_STONE, BuildGraph);

void FrostStone::Skill::Init(Object& model) {
    const Tuning& tuning = Tuning::GetInstance();
    MoveAudioName = AudioName::FROSTSTONE_RUN;

    MeleeAttackSkill1 =
        BossAttack(tuning, Tuning::MELEE_ATTACK01, Tuning::MELEE_ATTACK_KNOCK_SPEED1, Tuning::MELEE_ATTACK_CHECK_TIME1);
    MeleeAttackSkill1.Colliders = {model.Find<Collider>(BoneName::FROSTSTONE_HEAD)};

    MeleeAttackSkill2 =
        BossAttack(tuning, Tuning::MELEE_ATTACK02, Tuning::MELEE_ATTACK_KNOCK_SPEED2, Tuning::MELEE_ATTACK_CHECK_TIME2);
    MeleeAttackSkill2.Colliders = {model.Find<Collider>(BoneName::FROSTSTONE_RIGHT_HAND),
                                   model.Find<Collider>(BoneName::FROSTSTONE_RIGHT_ARM)};

    // The two dashes start as equal copies but must stay separate objects, since OnHitTarget tells
    // them apart by address.
    DashAttackSkill = RandomDashAttackSkill = BossDashAttack(tuning, Tuning::DASH, Tuning::DASH_ATTACK);

    JumpAttackSkill = BossAttack(tuning, Tuning::JUMP_ATTACK, Tuning::JUMP_ATTACK_KNOCK_SPEED);
    JumpAttackSkill.SetHitRadius(Tuning::JUMP_ATTACK_HIT_RADIUS);
}

FrostStone::FrostStone() {
    EnemyType = EnemyType::FROST_STONE;
    IsNewState = true;
}

void FrostStone::Init(Object& body) {
    constexpr float AGENT_RADIUS = 4;
    EnemyBoss::Init(body);
    TakeTuning<Tuning>();
    RageSoundName = AudioName::FROSTSTONE_RAGE;
    RunSoundName = AudioName::FROSTSTONE_RUN;
    HitSoundName = AudioName::FROSTSTONE_ATTACKED;
    DeadSoundName = AudioName::FROSTSTONE_DEAD;

    BuildBody<Tuning>(body, mSkill, AGENT_RADIUS);
    mWallCheck = body.GetComponentInChildren<FrostStoneWallCheckScript>();
    KeepBodyOutOfWalls(body);
    // The pieces are made once and kept hidden; SetArmor later only switches them on and off.
    for (const ArmorPiece& piece : ARMOR) {
        mArmorList.push_back(Instantiate(piece.look, *body.FindDescendant(piece.bone)));
        GivesWayWithIt(*mArmorList.back());
        mArmorList.back()->SetActive(false);
    }
}

// Only the master judges whether the armour breaks, so that the machines can't disagree. Crushing
// scenery is not limited in this way and runs wherever the boss is updated.
void FrostStone::DoLogic(float deltaTime) {
    EnemyBoss::DoLogic(deltaTime);
    if (IsMasterPlayer()) CheckArmorBreaks();
    CrushDestructible();
}

// A killing blow must not make it flinch: that would pull it out of its death, and it would die and pay again.
void FrostStone::CheckArmorBreaks() {
    // A jump only postpones the break: StartArmorHp is kept, so the same loss is found again on a
    // later frame, once the jump is over.
    if (!HasIceArmor || hp < 1 || !InPlayingState() || IsJumping()) return;
    // The limit is a share of the full hit points, not of those left when the armour grew. With a
    // share of 0.25 and maxHp 1000, armour grown at 800 still holds at 550 and breaks at 549.
    if (StartArmorHp - hp <= Tuning::ICE_ARMOR_DROP_HP * maxHp) return;
    LoseArmor();
    SetState(GOTHIT_STATE());
    SendStateChangeRequest();
    Log("移除冰甲");
    if (IsOnline()) Send(FrostStoneRemoveIceArmorRequest(EnemyID));
}

// At most one thing is crushed in a call. Returning right after the hit means the loop doesn't go
// on over a collection that the hit may have changed; others in reach wait for later frames.
void FrostStone::CrushDestructible() {
    constexpr int CRUSHING_DAMAGE = 9999999;
    for (const Ref<DestructibleObjectScript>& thing : mGameWorld->GetDestructibleDic()) {
        if (SqrDistance(thing->Owner().Position(), GetPosition()) >= Square(Tuning::DESTRUCTBLE_DISTANCE)) continue;
        thing->OnHit(CRUSHING_DAMAGE, false);
        return;
    }
}

// The hit points are noted at this moment so that CheckArmorBreaks counts only what is lost while
// the armour is worn.
void FrostStone::GrowArmor() {
    SetArmor(true);
    HasIceArmor = true;
    StartArmorHp = hp;
}

// The time noted here starts the wait that TryArmorUp enforces. The response calls this too, so a
// remote copy keeps its own time for it.
void FrostStone::LoseArmor() {
    SetArmor(false);
    HasIceArmor = false;
    mRemoveArmorTime = Time::Now();
}

void FrostStone::SetArmor(bool show) {
    constexpr float SHARDS_LIFE = 5;
    for (int i = 0; i < Count(mArmorList); ++i) {
        Object& piece = *mArmorList[i];
        // Shards appear only for a piece that is showing, so this must be tested before SetActive
        // below. Hiding armour that is already hidden, as StartDead may do, scatters nothing.
        if (!show && piece.ActiveSelf()) {
            if (const Ref<Object> shards = Pool::sAllocate(ARMOR[i].shards, piece.Position(), SHARDS_LIFE))
                shards->SetRotation(piece.Rotation());
        }
        piece.SetActive(show);
    }
}

// The message is labelled with the node that is current at the time of the call, so a state must
// send its data while it is still active. Outside multiplayer the call does nothing, which spares
// callers the test.
void FrostStone::SendStateData(const BytesBuffer& payload) const {
    if (!IsOnline()) return;
    EnemyStateDataRequest request(EnemyID, mConditionState->ID, payload.GetOffset());
    request.Data.AddBytes(payload.GetValidBytes());
    Send(std::move(request));
}

// The wind-up and the recovery count as jumping too, so neither a flinch nor a breaking armour can
// cut the chain of three states short.
bool FrostStone::IsJumping() const {
    return IsIn(FROST_STONE_JUMP_ATTACK_STATE01()) || IsIn(FROST_STONE_JUMP_ATTACK_STATE02()) ||
           IsIn(FROST_STONE_JUMP_ATTACK_STATE03());
}

// Skills are compared by address, so the caller must pass the boss's own member and not a copy.
// Only hits on the local player count, and jump hits count nowhere. A random dash raises its own
// counter; any other skill, the plain dash included, raises the melee one.
void FrostStone::OnHitTarget(GameUnit& target, const CreatureSkill& skill, int count) {
    EnemyBoss::OnHitTarget(target, skill, count);
    if (mLocalPlayer != &target || &skill == &mSkill.JumpAttackSkill) return;
    ++(&skill == &mSkill.RandomDashAttackSkill ? CurrentRandomDashHitNum : mMeleeAttackHasHitPlayer);
}

// Armour stops the flinch but not the loss of hit points, which is what finally breaks it.
void FrostStone::ChangeToHitState() {
    if (!HasIceArmor && !IsJumping()) EnemyBoss::ChangeToHitState();
}

void FrostStone::StartDead() {
    EnemyBoss::StartDead();
    // Only the pieces are shed here: unlike LoseArmor, this leaves HasIceArmor and the time of
    // removal as they were.
    SetArmor(false);
}

void FrostStone::MakeDecisionInEnemyIdle() {
    if (!EnsureTarget() || GetIdleTimeDuration() <= At(Tuning::IDLE_TIME, GetMindStateInt())) return;
    // The target is chosen before the steps below because StartAttackByDistance measures to the
    // player.
    ChooseTargetPlayer(true);
    // The order is the priority. A step that enters a state answers true and stops the chain, so
    // an attack is picked only when the others decline, and the single send afterwards covers
    // whichever state was entered.
    if (!TryDefendAfterPartnerDeath() && !TryStepBack() && !TryArmorUp()) StartAttackByDistance();
    SendStateChangeRequest();
}

void FrostStone::MakeDecisionInCatching() {
    // The chase goes on until an attack is possible or the time runs out. That limit comes from
    // SlasherParameter, so changing it there changes this boss too.
    if (!CouldEnterAttackState() && GetCatchingTimeDuration() <= SlasherParameter::MAX_CATCHING_TIME) return;
    StartAttackByDistance();
    SendStateChangeRequest();
}

// This only enters the state; HasIceArmor stays false until GrowArmor is called.
bool FrostStone::TryArmorUp() {
    if (mMindState == MindState::NORMAL || HasIceArmor) return false;
    if (Time::Now() - mRemoveArmorTime <= Tuning::ICE_ARMOR_REFRESH_ARMOR_TIME) return false;
    SetState(FROST_STONE_ARMOR_UP_STATE());
    Log("装冰甲");
    return true;
}

// Squared distances are compared, which saves a root. The bounds are exclusive: a player exactly
// at the melee radius falls in the middle band, and one exactly at the range radius in the far
// one. The mind state picks the row of weights.
void FrostStone::StartAttackByDistance() {
    const int mind = GetMindStateInt();
    const float sqrDistance = SqrDistanceFromPlayer();
    if (sqrDistance < Square(Tuning::MELEE_ATTACK_RADIUS)) {
        StartOneOf({&FROST_STONE_MELEE_ATTACK_STATE01(), &FROST_STONE_MELEE_ATTACK_STATE02()},
                   Tuning::MELEE_ATTACK_CHANCES[mind]);
    } else if (sqrDistance < Square(Tuning::RANGE_ATTACK_RADIUS)) {
        // The chase is itself one of the choices here, so a boss whose chase has run out of time
        // may begin another.
        StartOneOf({&CATCHING_STATE(), &FROST_STONE_SMALL_SNOW_BALL_ATTACK_STATE(),
                    &FROST_STONE_ICE_SPIKE_ATTACK_STATE(), &FROST_STONE_JUMP_ATTACK_STATE01(),
                    &FROST_STONE_RANDOM_DASH_ATTACK_STATE01(), &FROST_STONE_BIG_SNOW_BALL_ATTACK_STATE()},
                   Tuning::MIDDLE_ATTACK_CHANCES[mind]);
    } else {
        StartOneOf({&FROST_STONE_DASH_ATTACK_STATE(), &FROST_STONE_BIG_SNOW_BALL_ATTACK_STATE()},
                   Tuning::RANGE_ATTACK_CHANCES[mind]);
    }
}

// Weight n belongs to attack n, so reordering a list means reordering its weights, and there must
// be no more weights than attacks. For the melee pair, index 1 gives the second attack. A negative
// index leaves the state unchanged.
void FrostStone::StartOneOf(std::initializer_list<EnemyState*> attacks, std::span<const float> weights) {
    const int choice = GameWorld::GetRandomIndex(weights);
    if (choice >= 0) SetState(*attacks.begin()[choice]);
}

void FrostStone::StartCoopRage() { SetState(COOP_RAGE); }

// The count must match the two snowball states given to CreateCoopSkillNodes, as the node's name
// is made from a number up to it.
void FrostStone::CoopCastSkill() { EnterRandomCoopSkill(2); }

}  // namespace zy
