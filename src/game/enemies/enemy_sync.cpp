// Enemy: what the master tells the other clients, and what they do with it.
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_factory.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/graphs/condition_graph.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/net/battle/enemy_requests.h"
#include "game/net/lobby.h"
#include "game/player/remote_player.h"

namespace zy {
namespace {

// The ids past these belong to the bosses and the Stalker.
bool IsSharedState(EEnemyStateID id) { return id <= EEnemyStateID::STUN; }

}  // namespace

ZY_ENEMY_STATE_ID(IDLE, Enemy::IDLE_STATE);
ZY_ENEMY_STATE_ID(ATTACK, Enemy::ATTACK_STATE);
ZY_ENEMY_STATE_ID(CATCHING, Enemy::CATCHING_STATE);
ZY_ENEMY_STATE_ID(BLACKHOLE, Enemy::BLACK_HOLE_STATE);
ZY_ENEMY_STATE_ID(STUN, Enemy::STUN_STATE);

// The byte sent for a state has two meanings: the enum value for an enemy without IsNewState,
// otherwise the id of the graph node that holds the state. Zero stands for a state or node that
// was not found. Sender and receiver must agree on IsNewState.
std::uint8_t Enemy::GetID(EEnemyStateID stateId) const {
    if (!IsNewState) return static_cast<std::uint8_t>(stateId);
    const EnemyState* state = EnemyFactory::FindState(stateId);
    const ConditionState* node = state ? mGraph->FindByState(*state) : nullptr;
    return node ? node->ID : 0;
}

void Enemy::DecideState(EEnemyStateID stateId) {
    // The lookup is dereferenced unchecked, so stateId must have a registered state.
    SetState(*EnemyFactory::FindState(stateId));
    ReportState(GetID(stateId));
}

void Enemy::ReportState(std::uint8_t stateByte) const {
    if (GameApp::GetInstance().GetGameMode().IsCoopMode()) Send(EnemyStateRequest(EnemyID, stateByte, GetPosition()));
}

// A true result also restarts the interval, so call this only when a report will follow.
bool Enemy::TakePositionReportTurn() {
    if (!IsMasterPlayer() || !GameApp::GetInstance().GetGameMode().IsCoopMode()) return false;
    if (GetUpdatePosTimeDuration() <= mUpdatePosInterval) return false;
    SetUpdatePosTimeNow();
    return true;
}

void Enemy::SendStateChangeRequest() const {
    if (mConditionState) SendStateChangeRequest(*mConditionState);
}

void Enemy::SendStateChangeRequest(const ConditionState& node) const {
    if (GameApp::GetInstance().GetGameMode().IsMultiPlayer()) Send(EnemyStateRequest(EnemyID, node.ID, GetPosition()));
}

void Enemy::ApplyStateMessage(std::uint8_t stateByte, Vector3 position) {
    // The master decides the states itself and ignores what it is sent, apart from stun and black
    // hole.
    if (IsMasterPlayer() && stateByte != GetID(EEnemyStateID::STUN) && stateByte != GetID(EEnemyStateID::BLACKHOLE))
        return;
    UpdatePosition(position);
    // A dead enemy still takes the position but is not brought into another state.
    if (hp <= 0) return;
    if (IsNewState) {
        if (ConditionState* node = mGraph->FindByID(stateByte)) EnterNode(*node);
    } else if (const auto id = static_cast<EEnemyStateID>(stateByte); IsSharedState(id)) {
        if (EnemyState* state = EnemyFactory::FindState(id)) SetState(*state);
    }
}

void Enemy::UpdatePosition(Vector3 position) {
    if (IsMasterPlayer() || !InPlayingState()) return;
    // The offset is only stored, not applied. Setting the count to zero starts the correction
    // over, replacing one that is still under way.
    mDeltaPosition = position - GetPosition();
    mCurrentDeltaCount = 0;
}

void Enemy::UpdatePosition(Vector3 position, EnemyStateConst /*nextState*/) { UpdatePosition(position); }

void Enemy::ChangeTargetPlayer(int targetID) {
    // Zero names no player and leaves the target alone.
    if (targetID == 0) return;
    const bool isLocal = targetID == Lobby::GetInstance().GetChannelID();
    mTarget = isLocal ? mLocalPlayer : Ref<Player>(mGameWorld->GetRemotePlayerByUserID(targetID));
    // If the remote player is not found, mTarget becomes null while mTargetPosition keeps the last
    // known spot.
    if (mTarget) mTargetPosition = mTarget->GetPosition();
}

void Enemy::SetRemoteEnemyMove(bool enable) {
    mRemoteEnemyMove = enable;
    if (enable) mCurrentDeltaCount = mMaxDeltaCount;  // drops the correction under way
}

}  // namespace zy
