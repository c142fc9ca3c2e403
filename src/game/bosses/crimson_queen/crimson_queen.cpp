/*
 * Runs the queen's battle around her single attacks: it builds her state graph, picks an attack by
 * distance band, and owns her beam funnels, her escort and the records of her rockets. Init has to
 * come first, as it fills the lists that the later calls index. On each frame DoLogic lets the
 * base act, lands her if a flight was broken off, updates the funnels and, on the master, commands
 * the escort. Funnel actions are carried out locally and then sent to the other clients if this
 * one leads an online battle. The remaining methods are steps that the attack states call while
 * they keep their own phases.
 */
#include "game/bosses/crimson_queen/crimson_queen.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/bosses/boss_graph.h"
#include "game/bosses/boss_moves.h"
#include "game/bosses/crimson_queen/crimson_queen_parameter.h"
#include "game/bosses/crimson_queen/crimson_queen_scripts.h"
#include "game/bosses/crimson_queen/funnel.h"
#include "game/enemies/enemy_factory.h"
#include "game/frame/bone_name.h"
#include "game/frame/game_app.h"
#include "game/frame/pool.h"
#include "game/fx/audio_manager.h"
#include "game/net/battle/boss_requests.h"
#include "game/net/battle/enemy_requests.h"
#include "game/player/player.h"

namespace zy {
namespace {

using Tuning = CrimsonQueenParameter;

constexpr int LASER_FUNNELS = 10;
// Escort ids count up from 0 and rocket ids from here. GetFunnel by id searches both lists, so the
// escort must not have more than ten points or the ids would overlap.
constexpr int FIRST_ROCKET_ID = 10;
constexpr float ABOVE_FLOOR = 0.1f;

// The rockets of a wave close in on six points beside the player, in his own axes.
constexpr std::array<Vector3, Tuning::TRACKING_RPG_NUM> ROCKET_OFFSETS{
    {{-1, 1, 0}, {1, 1, 0}, {-1, 0, 0}, {1, 0, 0}, {-1, -1, 0}, {1, -1, 0}}};

// Set by the constructor and not cleared here when she goes. Instance tests her object to turn a
// leftover into none.
Ref<CrimsonQueen> newestQueen;

// Actions such as the escort's volley ask just for the master; messages ask for this, so that a
// solo battle sends none.
bool LeadsOnlineBattle() { return GameApp::GetInstance().GetGameMode().IsMultiPlayer() && GameUnit::IsMasterPlayer(); }

// Made ahead of the fight and switched off, so that a later spawn just has to place and enable it.
std::shared_ptr<Funnel> MakeHiddenFunnel() {
    auto funnel = std::make_shared<Funnel>();
    funnel->SetObject(*Instantiate("Enemy/L1/Boss/Weapon/bee"));
    funnel->SetActive(false);
    return funnel;
}

// Attacks start from idle by a decision and lead back to it. No exits are added here for being
// caught, hit, dead or faded out.
void BuildGraph(ConditionStateManager& graph) {
    using Boss = CrimsonQueen;
    ConditionState& born = graph.CreateConditionState(Boss::CRIMSON_QUEEN_BORN_STATE());
    ConditionState& idle = graph.CreateConditionState(Boss::IDLE_STATE());
    graph.CreateConditionState(Boss::CATCHING_STATE());
    CreateClipNodes(graph, {&Boss::CRIMSON_QUEEN_MELEE_ATTACK_STATE01(), &Boss::CRIMSON_QUEEN_MELEE_ATTACK_STATE02()},
                    idle);
    // These end when the state itself says so. The end of a clip would be too early, as an attack
    // such as the tail laser plays three in turn.
    for (EnemyState* attack : {&Boss::CRIMSON_QUEEN_TAIL_LASER_STATE(), &Boss::CRIMSON_QUEEN_FUNNEL_LASER_STATE(),
                               &Boss::CRIMSON_QUEEN_TRACKING_RPG_STATE(), &Boss::CRIMSON_QUEEN_EXPLOSION_SPAWN_STATE(),
                               &Boss::CRIMSON_QUEEN_DASH_ATTACK_STATE()}) {
        graph.CreateConditionState(*attack).AddConditonStateFinish(idle);
    }
    graph.CreateConditionState(Boss::GOTHIT_STATE());
    graph.CreateConditionState(Boss::DEAD_STATE());
    graph.CreateConditionState(Boss::FADE_OUT_STATE());
    ConditionState& rage = graph.CreateConditionState(Boss::BOSS_RAGE_STATE());
    CreateClipNodes(graph, {&Boss::BOSS_STEP_BACK_STATE()}, idle);

    born.AddConditonStateFinish(idle);
    idle.AddCondition(EConditionMessage::EMakeDecisionInIdle);
    rage.AddCondition(Condition::IsAnimationFinished, idle);
    // The escort comes at the end of the rage and not at its start: this message reaches
    // HandleMessage, which calls SpawnAssistFunnel.
    rage.AddEndMessage(EConditionMessage::ESpawnAssistFunnel);
}

}  // namespace

ZY_COMPONENT(CrimsonQueenTrackingRPGPosition);
ZY_ENEMY_KIND(CrimsonQueen, EnemyType::CRIMSON_QUEEN, BuildGraph);

void CrimsonQueenTrackingRPGPosition::Describe(Fields& f) {
    f("Positions", Positions).Required();
    f("FunnelPosition", FunnelPosition).Required();
}

void CrimsonQueen::Skill::Init(Object& model) {
    const Tuning& tuning = Tuning::GetInstance();
    MeleeAttackSkill1 =
        BossAttack(tuning, Tuning::MELEE_ATTACK01, Tuning::MELEE_ATTACK_KNOCK_SPEED1, Tuning::MELEE_ATTACK_CHECK_TIME1);
    // The colliders are looked up in this very model, so the records belong to one queen and
    // cannot be shared. The first strike hits with both hands, the second with the tail.
    MeleeAttackSkill1.Colliders = {model.Find<Collider>(BoneName::CRIMSON_QUEEN_LEFT_HAND),
                                   model.Find<Collider>(BoneName::CRIMSON_QUEEN_RIGHT_HAND)};
    MeleeAttackSkill2 =
        BossAttack(tuning, Tuning::MELEE_ATTACK02, Tuning::MELEE_ATTACK_KNOCK_SPEED2, Tuning::MELEE_ATTACK_CHECK_TIME2);
    MeleeAttackSkill2.Colliders = {model.Find<Collider>(BoneName::CRIMSON_QUEEN_TAIL)};
    DashAttackSkill = BossDashAttack(tuning, Tuning::DASH, Tuning::DASH_ATTACK);
}

Ref<CrimsonQueen> CrimsonQueen::Instance() { return newestQueen && newestQueen->GetObject() ? newestQueen : nullptr; }

// She registers before she has a body, so Instance still answers none until her object is set.
CrimsonQueen::CrimsonQueen() : mFunnelAttackTimer(Tuning::ASSIST_FUNNEL_ATTACK_INTERVAL) {
    EnemyType = EnemyType::CRIMSON_QUEEN;
    IsNewState = true;
    newestQueen = this;
}

void CrimsonQueen::Init(Object& body) {
    constexpr float AGENT_RADIUS = 2;
    EnemyBoss::Init(body);
    TakeTuning<Tuning>();
    mMiddleRadius = Tuning::RANGE_ATTACK_RADIUS;
    RageSoundName = AudioName::CRIMSONQUEEN_RAGE;
    HitSoundName = AudioName::CRIMSONQUEEN_ATTACKED;
    DeadSoundName = AudioName::CRIMSONQUEEN_DEAD;

    BuildBody<Tuning>(body, mSkill, AGENT_RADIUS);
    LaserPoint = body.Find(BoneName::CRIMSON_QUEEN_TAIL);
    CreateFunnels(body);
    // The loop goes on through all her states until StartDead stops it.
    PlaySoundLoopSingle(AudioName::CRIMSONQUEEN_RUN);
}

void CrimsonQueen::CreateFunnels(Object& body) {
    constexpr int READY_ROCKETS = 10;
    // The component is dereferenced without a test, so her model has to carry it.
    const CrimsonQueenTrackingRPGPosition& points = *body.GetComponent<CrimsonQueenTrackingRPGPosition>();
    TrackingRPGPositions = points.Positions;
    mFunnelPositions = points.FunnelPosition;
    std::generate_n(std::back_inserter(mFunnelList), LASER_FUNNELS, MakeHiddenFunnel);
    // One funnel for each point, since SpawnAssistFunnel uses the same index for both lists.
    std::generate_n(std::back_inserter(mAssistFunnelList), mFunnelPositions.size(), MakeHiddenFunnel);
    Pool::sGetInstance().PreAllocate(CrimsonQueenTrackingRPG::RESOURCE, READY_ROCKETS);
    Pool::sGetInstance().PreAllocate(CrimsonQueenBomb::RESOURCE, 1);
}

void CrimsonQueen::DoLogic(float deltaTime) {
    EnemyBoss::DoLogic(deltaTime);
    // Tested after the base has run, which may have changed her health. From here on a dead
    // queen's funnels are neither updated nor brought back.
    if (hp < 1) return;
    // During the flight the state sets her height itself, and sinking here as well would work
    // against it. On the ground Descend returns at once, as no landing height is set.
    if (!IsIn(CRIMSON_QUEEN_EXPLOSION_SPAWN_STATE())) Descend();  // a flinch has cut her flight short
    for (const auto& funnel : mFunnelList) funnel->Update();
    for (const auto& funnel : mAssistFunnelList) funnel->Update();
    if (IsMasterPlayer()) CommandEscort();
}

bool CrimsonQueen::HandleMessage(EConditionMessage message) {
    // The base sees a message first, and one that it handles goes no further.
    if (EnemyBoss::HandleMessage(message)) return true;
    if (message == EConditionMessage::ESpawnAssistFunnel) SpawnAssistFunnel();
    return false;
}

Vector3 CrimsonQueen::GetColliderCenterPosition() const { return GetPosition() + Vector3::UP * 6; }

float CrimsonQueen::IdleTime() const { return Tuning::IDLE_TIME; }

void CrimsonQueen::StartMeleeAttack() {
    StartOneOf({&CRIMSON_QUEEN_MELEE_ATTACK_STATE01(), &CRIMSON_QUEEN_MELEE_ATTACK_STATE02()},
               Tuning::MELEE_ATTACK_CHANCES);
}

void CrimsonQueen::StartMiddleAttack() {
    // LastRPGTime is taken when the rocket attack begins, so the cooldown also covers the time in
    // which the hive opens and closes.
    const bool hasRockets = Time::Now() - LastRPGTime > Tuning::TRACKING_RPG_CD;
    StartOneOf({&CATCHING_STATE(), &CRIMSON_QUEEN_TAIL_LASER_STATE(), &CRIMSON_QUEEN_FUNNEL_LASER_STATE(),
                hasRockets ? &CRIMSON_QUEEN_TRACKING_RPG_STATE() : nullptr, &CRIMSON_QUEEN_EXPLOSION_SPAWN_STATE()},
               Tuning::MIDDLE_ATTACK_CHANCES);
}

void CrimsonQueen::StartRangeAttack() {
    StartOneOf({&CRIMSON_QUEEN_DASH_ATTACK_STATE(), &CRIMSON_QUEEN_TAIL_LASER_STATE()}, Tuning::RANGE_ATTACK_CHANCES);
}

void CrimsonQueen::ChangeToDeadState() {
    EnemyBoss::ChangeToDeadState();
    // Hidden here because DoLogic stops updating them once her health is gone, and they would
    // otherwise hang in the air.
    for (const auto& funnel : mFunnelList) funnel->SetActive(false);
    for (const auto& funnel : mAssistFunnelList) funnel->SetActive(false);
}

void CrimsonQueen::StartDead() {
    EnemyBoss::StartDead();
    // Found once, at the moment of death; DoDead then sinks towards this fixed point on each
    // frame.
    mDeadPosition = FindDeadPosition();
    StopSound(AudioName::CRIMSONQUEEN_RUN);
}

// Takes the floor beneath her if there is one, else the target's height, else a drop by the height
// of her climb. Dying at height 12 over a floor at 2, she comes to rest at 2.1.
Vector3 CrimsonQueen::FindDeadPosition() const {
    if (const std::optional<Vector3> floor = FloorUnder(GetPosition())) return *floor + Vector3::UP * ABOVE_FLOOR;
    if (mTarget && mTarget->GetObject()) return GetPosition().WithY(mTarget->GetPosition().y);
    return GetPosition() + Vector3::DOWN * Tuning::EXPLOSION_SPAWN_MOVE_UP_HEIGHT;
}

void CrimsonQueen::DoDead() {
    constexpr float SINKING_SPEED = 10;
    EnemyBoss::DoDead();
    // Scaled by the frame time, so the fall is equally fast at any frame rate: a frame of 0.02 s
    // sinks her by 0.2.
    SetPosition(MoveTowards(GetPosition(), mDeadPosition, SINKING_SPEED * Time::Delta()));
}

// Does not reserve what it returns: the caller must enable these funnels before it asks again, or
// it gets the same ones. With the first and third out, a request for 3 gives the second, fourth
// and fifth.
std::vector<Ref<Funnel>> CrimsonQueen::GetFunnels(int num) const {
    std::vector<Ref<Funnel>> free;
    for (const auto& funnel : mFunnelList) {
        if (!funnel->Enable && Count(free) < num) free.emplace_back(*funnel);
    }
    return free;
}

Ref<Funnel> CrimsonQueen::GetFunnel(int id) const {
    for (const FunnelList* list : {&mAssistFunnelList, &mRPGList}) {
        for (const auto& funnel : *list) {
            if (funnel->ID == id) return *funnel;
        }
    }
    Log("Could not find Funnel with ID: {}", id);
    return nullptr;
}

// The object of a dead rocket may be flying again, as a later one.
Ref<Funnel> CrimsonQueen::GetFunnel(const std::string& name) const {
    for (const FunnelList* list : {&mAssistFunnelList, &mRPGList}) {
        for (const auto& funnel : *list) {
            // The exception is for rockets alone. A dead escort funnel keeps its own object, so
            // its name still finds it.
            const bool spent = !funnel->IsAssistFunnel() && funnel->State == Funnel::EState::Dead;
            if (!spent && funnel->GetObject()->Name() == name) return *funnel;
        }
    }
    Log("Could not find Funnel with name: {}", name);
    return nullptr;
}

// The caller gets a list of its own, which stays whole if mRPGList is cleared or grows during a
// loop over it.
std::vector<Ref<Funnel>> CrimsonQueen::GetRpgList() const {
    std::vector<Ref<Funnel>> rockets;
    for (const auto& rocket : mRPGList) rockets.emplace_back(*rocket);
    return rockets;
}

// Each funnel keeps its point and its id, so that a second rage brings back only those that are down.
void CrimsonQueen::SpawnAssistFunnel() {
    // She may have been killed before the message at the end of the rage is handled.
    if (hp < 1) return;
    for (int i = 0; i < Count(mAssistFunnelList); ++i) {
        Funnel& funnel = *mAssistFunnelList[i];
        if (funnel.Enable) continue;
        // The id is the index, and so also the number of the point. The object's name counts from
        // 1: id 0 is "AssistFunnel_1".
        funnel.ID = static_cast<std::uint8_t>(i);
        funnel.InitAssistFunnel(*mFunnelPositions[i], *this);
        funnel.GetObject()->SetName("AssistFunnel_" + std::to_string(i + 1));
    }
    if (!LeadsOnlineBattle()) return;
    // One message speaks for the whole escort. The reader has to take the count as a byte and then
    // the health as an int, in this order.
    FunnelRequest request(0, EFunnelActionType::ESpawn);
    request.Data.AddByte(Count(mFunnelPositions));
    request.Data.AddInt(Funnel::AssistHp());
    Send(std::move(request));
}

void CrimsonQueen::CommandEscort() {
    // The volley comes before the respawns, so a funnel that returns in this frame waits for a
    // later one.
    if (mFunnelAttackTimer.Ready2()) FunnelAttack();
    for (const auto& funnel : mAssistFunnelList) {
        if (funnel->State != Funnel::EState::Dead) continue;
        if (Time::Now() - funnel->DeathTime <= Tuning::ASSIST_FUNNEL_RESPAWN_TIME) continue;
        funnel->Respawn();
        if (LeadsOnlineBattle()) Send(FunnelRequest(funnel->ID, EFunnelActionType::ERespawn));
    }
}

void CrimsonQueen::FunnelAttack() {
    if (IsIn(CRIMSON_QUEEN_EXPLOSION_SPAWN_STATE())) return;
    bool fired = false;
    for (const auto& funnel : mAssistFunnelList) {
        if (!funnel->Enable) continue;
        funnel->Attack();
        fired = true;
    }
    // One sound for the whole volley, and none if no funnel is up.
    if (fired) PlaySound(AudioName::DEADEYE_LASER_SHORT);
    if (LeadsOnlineBattle()) Send(FunnelRequest(0, EFunnelActionType::EFire));
}

void CrimsonQueen::SpawnRPG(int num) {
    if (!mTarget) return;
    // With 6 asked for, 6 offsets and 4 launch points, 4 rockets leave. Both arrays are indexed up
    // to this number, so it must not exceed either.
    const int rockets = std::min({num, Count(ROCKET_OFFSETS), Count(TrackingRPGPositions)});  // `num` may be a peer's
    // Taken before the loop adds records. After a clear the first wave of six gets 10 to 15 and
    // the second 16 to 21.
    const int firstId = FIRST_ROCKET_ID + Count(mRPGList);
    for (int i = 0; i < rockets; ++i) {
        CrimsonQueenTrackingRPG& rocket =
            CrimsonQueenTrackingRPG::Launch(*this, *TrackingRPGPositions[i], ROCKET_OFFSETS[i]);
        const auto record = mRPGList.emplace_back(std::make_shared<Funnel>());
        record->SetObject(rocket.Owner());
        record->ID = static_cast<std::uint8_t>(firstId + i);
        record->InitTrackingRPG();
        rocket.onDead = [record] { record->OnDead(); };  // it may outlast the list
    }
    if (!LeadsOnlineBattle()) return;
    FunnelRequest request(0, EFunnelActionType::ESpawnTrackingRPG);
    // The number launched is sent, not the number asked for, together with the first id, so that
    // the other clients can number theirs alike.
    request.Data.AddByte(rockets);
    request.Data.AddByte(firstId);
    request.Data.AddInt(Funnel::RocketHp());
    Send(std::move(request));
}

// Starts the ids afresh for the next attack, which also keeps them within a byte. Rockets still in
// flight hold their records through onDead.
void CrimsonQueen::ClearTrackingRPGList() {
    mRPGList.clear();
    Funnel::mTrackingRPGNum = 0;
}

void CrimsonQueen::FaceAtOnce(Vector3 point) {
    SetCanTurn(false);
    LookAtPointHorizontalAtOnce(point);
}

Vector3 CrimsonQueen::RunToStartPosition(float runSpeed) {
    constexpr const char* MARKER = "__BossStartPosition";
    Ref<Object> marker = Scene::Find(MARKER);
    // The first call without a marker in the scene puts one at the target position of that moment.
    // Later calls find it by name, so the middle stays the same from then on.
    if (!marker) {
        marker = Object::Create(MARKER);
        marker->SetPosition(mTargetPosition);
    }
    FaceAtOnce(marker->Position());
    PlayAnimation(runAnimationName, WrapMode::Loop);
    MoveToward(marker->Position(), runSpeed);
    return marker->Position();
}

// Height is ignored. An offset of 0.6 by 0.6 gives 0.72 and counts as reached; 0.8 by 0.8 gives
// 1.28 and does not.
bool CrimsonQueen::HasReached(Vector3 point) const { return (point - GetPosition()).Flat().SqrLength() < 1; }

// The caller starts "bee01", polls this on each frame and must change its phase on true: from then
// on a looped clip is playing, and a further call would test that one.
bool CrimsonQueen::OpenHive() {
    if (IsAnimationTriggered(Tuning::BEE_OPEN_SOUND_TIME)) PlaySound(AudioName::CRIMSONQUEEN_BEE_OPEN);
    if (!IsAnimationFinish()) return false;
    PlayAnimation("bee02", WrapMode::Loop);
    return true;
}

void CrimsonQueen::CloseHive() {
    PlayOnce(*this, "bee03");
    PlaySound(AudioName::CRIMSONQUEEN_BEE_CLOSE);
}

// With a floor at 2 she aims for 2.1. If she is at 2.3 and the step would take her to 1.8, she is
// set at 2.1 and the landing height is cleared, which marks her as down.
bool CrimsonQueen::Descend() {
    if (!mLandingHeight) return true;
    const float ground = *mLandingHeight + ABOVE_FLOOR;
    const float height = GetPosition().y - Tuning::EXPLOSION_SPAWN_MOVE_DOWN_SPEED * Time::Delta();
    SetPosition(GetPosition().WithY(std::max(height, ground)));
    if (height < ground) mLandingHeight.reset();
    return !mLandingHeight;
}

void CrimsonQueen::SendStateData(const BytesBuffer& payload) const {
    if (!LeadsOnlineBattle()) return;
    // The message carries the id of the state she is in now, so it has to be sent before that
    // state is left.
    EnemyStateDataRequest request(EnemyID, mConditionState->ID, payload.GetOffset());
    request.Data.AddBytes(payload.GetValidBytes());
    Send(std::move(request));
}

}  // namespace zy
