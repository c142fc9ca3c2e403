/*
 * Runs a twin-boss fight as a chain of phases. On the master, Update watches the first boss's hit
 * points, moves the phase on and sends it; on the other clients DoResponse replays the step
 * through the same helpers, so both sides change the bosses alike. The last part is a loop: go to
 * a pair of points, cast, pause, choose new points, until a boss leaves play. Init must come
 * before SetBoss, which places the bosses at the points it has looked up.
 */
#include "game/bosses/boss_coop.h"

#include "base/random.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/bosses/boss_graph.h"
#include "game/bosses/enemy_boss.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/spawn_config.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/net/battle/boss_requests.h"
#include "game/net/battle/enemy_requests.h"
#include "game/player/player.h"

namespace zy {
namespace {

// The shares of the first boss's hit points that open the second, third and last phase.
constexpr float StateHPArray[] = {0.8f, 0.6f, 0.4f};
constexpr float MIN_SKILL_INTERVAL = 10;
constexpr float MAX_SKILL_INTERVAL = 20;

bool IsOnline() { return GameApp::GetInstance().GetGameMode().IsMultiPlayer(); }

// The scene must hold an object of this name.
Vector3 PointNamed(const std::string& name) { return Scene::Find(name)->Position(); }

Ref<EnemyBoss> ReadBoss(BytesBuffer& body) {
    return GameApp::GetInstance().GetGameWorld()->GetEnemyByID(GameWorld::EnemyKey(body.ReadInt())).As<EnemyBoss>();
}

// The position is set before the look, since the direction to the player is measured from where
// the boss stands.
void Place(EnemyBoss& boss, Vector3 position) {
    boss.IsInBossCoop = true;
    boss.SetPosition(position);
    boss.LookAtPointHorizontalAtOnce(boss.mLocalPlayer->GetPosition());
    boss.CreateNavMeshAgent();
}

// A boss without a skill of this kind keeps nobody waiting.
bool IsReadyForSkill(const EnemyBoss& boss) {
    return boss.IsStateMatch(CoopTag::SKILL_IDLE) || !boss.mGraph->FindByTag(CoopTag::SKILL_IDLE);
}

// The master comes here from HandOverToSurvivor and the other clients from DoResponse, so the
// shield drops on both.
void FreeSurvivor(EnemyBoss& boss) {
    boss.SetNextAction(EnemyBoss::ENextAction::CoopDead);
    boss.DropBornShield();
}

}  // namespace

// The payload is the four-byte id that ReadBoss takes out again on the receiving side.
void BossCoop::SendAbout(const EnemyBoss& boss, EHPState step) {
    if (!IsOnline()) return;
    BossCoopRequest request(step, sizeof(std::int32_t));
    request.Data.AddInt(boss.EnemyID);
    Send(std::move(request));
}

void BossCoop::SendPhase(bool withSlot) const {
    if (!IsOnline()) return;
    BossCoopRequest request(mState, withSlot ? 1 : 0);
    if (withSlot) request.Data.AddByte(mPositionIndex);
    Send(std::move(request));
}

void BossCoop::Init() {
    mBoss1Position = PointNamed("BossMainSpawnPoint");
    mBoss2Position = PointNamed("BossSubSpawnPoint");
    constexpr int GROUP = SLOTS / 2;
    // Slots 0 to 5 are the centre points and 6 to 11 the side points, each group numbered from 1.
    // Slot 7, for one, gives 7 % 6 + 1 = 2 and so "StayPointSide2" and "AttackPointSide2".
    for (int slot = 0; slot < SLOTS; ++slot) {
        const std::string place = (slot < GROUP ? "Center" : "Side") + std::to_string(slot % GROUP + 1);
        mStayPositions[slot] = PointNamed("StayPoint" + place);
        mAttackPositions[slot] = PointNamed("AttackPoint" + place);
    }
}

void BossCoop::SetBoss(EnemyBoss& boss1, EnemyBoss& boss2) {
    mBoss1 = boss1;
    mBoss2 = boss2;
    mState = EHPState::State1;
    Place(boss1, mBoss1Position);
    Place(boss2, mBoss2Position);
    boss1.StartCoopRage();
    boss2.CoopBorn();
    for (EnemyBoss* boss : {&boss1, &boss2}) {
        // A boss that the calls above left without a node starts from the ordinary idle.
        if (!boss->mConditionState) boss->SetState(Enemy::IDLE_STATE());
        if (IsOnline() && GameUnit::IsMasterPlayer())
            Send(EnemySpawnRequest(boss->EnemyType, EnemySpawnType::BOSS, {}, 0, boss->EnemyID, false, false));
    }
}

void BossCoop::Update() {
    // This relies on the order of the enum: Single lies beyond AfterSkill, so once one boss is
    // gone no phase runs again.
    if (!GameUnit::IsMasterPlayer() || mState > EHPState::AfterSkill) return;
    if (!mBoss1->InPlayingState() || !mBoss2->InPlayingState()) {
        HandOverToSurvivor();
        return;
    }
    // This may change the phase, and the tests below already act on the new one.
    FollowHitPoints();
    if (mState == EHPState::AfterSkill) {
        if (Time::Now() - mCoopSkillStartTime > mCoopSkillInterval) ChoosePoints();
    } else if (mState == EHPState::ToCastSkillState) {
        if (IsReadyForSkill(*mBoss1) && IsReadyForSkill(*mBoss2)) CastSkill();
    }
}

// The deepest threshold comes first: a phase that one hit skips never runs.
void BossCoop::FollowHitPoints() {
    // The comparison is strict, and a dead boss opens no phase. With 1000 hit points the limits
    // are 800, 600 and 400: a blow from 850 to 390 goes from State1 straight to ChoosePoints, with
    // neither the range attacks nor the rage started.
    const auto isBelow = [&](float share) { return mBoss1->Hp() > 0 && mBoss1->Hp() < mBoss1->MaxHp() * share; };
    if (mState <= EHPState::State3 && isBelow(StateHPArray[2])) {
        ChoosePoints();
    } else if (mState <= EHPState::State2 && isBelow(StateHPArray[1])) {
        // The phase is set before SendPhase, which sends mState as the type of the message.
        mState = EHPState::State3;
        RageFirstBoss();
        SendPhase();
    } else if (mState == EHPState::State1 && isBelow(StateHPArray[0])) {
        mState = EHPState::State2;
        mBoss2->StartCoopRange();
        SendPhase();
    }
}

// The phase becomes Single even if both bosses are out of play; then nobody is freed and no
// message goes out.
void BossCoop::HandOverToSurvivor() {
    mState = EHPState::Single;
    for (const Ref<EnemyBoss>& boss : {mBoss1, mBoss2}) {
        if (!boss->InPlayingState()) continue;
        FreeSurvivor(*boss);
        SendAbout(*boss, mState);
        // Nothing else would ever lead it out of these nodes.
        if (boss->IsStateMatch(CoopTag::BORN) || boss->IsStateMatch(CoopTag::LONG_IDLE) ||
            boss->IsStateMatch(CoopTag::RANGE_IDLE)) {
            boss->SetState(Enemy::IDLE_STATE());
            boss->SendStateChangeRequest();
        }
    }
}

void BossCoop::ChoosePoints() {
    mState = EHPState::ToCastSkillState;
    // The upper end is excluded, so the draw is 0 to 5 and the slot an even number from 0 to 10.
    // The second boss takes the odd slot after it, at most 11, and a pair never mixes centre and
    // side points.
    MoveToPoints(2 * Random::Range(0, SLOTS / 2));
    SendPhase(true);
}

void BossCoop::MoveToPoints(int slot) {
    mPositionIndex = slot;
    mBoss1->CoopMoveToPosition(mStayPositions[slot]);
    mBoss2->CoopMoveToPosition(mStayPositions[slot + 1]);
    // A heavy blow can lead here straight from State1, while the second boss is still behind its
    // shield.
    mBoss2->DropBornShield();
}

void BossCoop::RageFirstBoss() {
    mBoss1->StartCoopRage();
    mBoss1->SetMindState(MindState::RAGE1);
}

void BossCoop::CastSkill() {
    // The pause runs from the start of the skills, not from their end. It also sets the phase that
    // SendPhase announces below.
    StartSkillPause();
    for (const Ref<EnemyBoss>& boss : {mBoss1, mBoss2}) {
        // A boss whose graph has no skill idle counts as ready but has nothing to cast, so it is
        // passed over.
        if (!boss->IsStateMatch(CoopTag::SKILL_IDLE)) continue;
        boss->CoopCastSkill();
        boss->SendStateChangeRequest();
    }
    SendPhase();
}

// Each client draws its own interval, but only the master's has an effect, since Update returns
// early on the others.
void BossCoop::StartSkillPause() {
    mState = EHPState::AfterSkill;
    mCoopSkillStartTime = Time::Now();
    mCoopSkillInterval = Random::Range(MIN_SKILL_INTERVAL, MAX_SKILL_INTERVAL);
}

Vector3 BossCoop::GetAttackPosition(const EnemyBoss& boss) const {
    return mAttackPositions[&boss == &*mBoss1 ? mPositionIndex : mPositionIndex + 1];
}

// A hit that stops one dash ends the round for both. The pause starts at once, so Update no longer
// waits for the pair; a partner still dashing goes idle, one already at its point casts alone, and
// one in another state is left as it is, without a message.
void BossCoop::OnGotHitInDash(EnemyBoss& boss) {
    if (!GameUnit::IsMasterPlayer()) return;
    StartSkillPause();
    SendPhase(true);
    // No skill's end will turn a boss that was stopped on its way back to the players.
    boss.NeedUpdateTargetPosition = true;
    EnemyBoss& other = &boss == &*mBoss1 ? *mBoss2 : *mBoss1;
    if (other.IsStateMatch(CoopTag::DASH) || other.IsStateMatch(CoopTag::DASH2)) {
        other.NeedUpdateTargetPosition = true;
        other.SetState(Enemy::IDLE_STATE());
    } else if (other.IsStateMatch(CoopTag::SKILL_IDLE)) {
        other.CoopCastSkill();
    } else {
        return;
    }
    other.SendStateChangeRequest();
}

void BossCoop::DoResponse(BytesBuffer& body) {
    const auto step = static_cast<EHPState>(body.ReadByte());
    switch (step) {
        case EHPState::State2: mBoss2->StartCoopRange(); break;
        case EHPState::State3: RageFirstBoss(); break;
        case EHPState::ToCastSkillState: {
            const int slot = body.ReadByte();
            // The second boss needs the slot after this one, so 10 is the highest accepted. A
            // higher one is dropped whole, and the phase stays as it was.
            if (slot + 1 >= SLOTS) return;
            MoveToPoints(slot);
            break;
        }
        case EHPState::AfterSkill: StartSkillPause(); break;
        case EHPState::Single:
            // If the id finds no boss, the phase still becomes Single.
            if (const Ref<EnemyBoss> boss = ReadBoss(body)) FreeSurvivor(*boss);
            break;
        case EHPState::SetDefend:
            if (const Ref<EnemyBoss> boss = ReadBoss(body)) boss->SetInDefendRepetition();
            break;
        default: return;
    }
    mState = step;
}

}  // namespace zy
