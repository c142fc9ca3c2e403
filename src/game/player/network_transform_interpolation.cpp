/*
 * Buffers timestamped snapshots of a remote player and moves the chosen objects toward the pose of
 * a slightly earlier server time. ReceiveTransform fills the buffer, SampleAt blends the two
 * snapshots around the shown time, and CorrectPosition closes the gap at a limited speed, while
 * the heading is set directly. Loop does nothing until a snapshot has arrived and both transforms
 * are set.
 */
#include "game/player/network_transform_interpolation.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/net/time_manager.h"
#include "game/player/remote_player.h"
#include "game/skills/hook_script.h"
#include "game/vehicles/vehicle.h"

namespace zy {
namespace {

// Units a second.
constexpr float MOVE_SPEED = 12;
constexpr float SLOW_CORRECTION_SPEED = 8;
constexpr float FAST_CORRECTION_SPEED = 20;

// Errors in this range are closed at the correction speeds, once the buffer has filled.
constexpr float SMALL_ERROR = 0.5f;
constexpr float MEDIUM_ERROR = 4;
constexpr float LARGE_ERROR = 8;
// Has to stay below BUFFER_SIZE, where transCount stops growing, or the correction speeds would
// never apply.
constexpr int SETTLED_SNAPSHOTS = 40;

}  // namespace

void NetworkTransformInterpolation::SetTransform(Ref<Object> transform) {
    mPositionTransform = mRotationTransform = transform;
}

void NetworkTransformInterpolation::SetPositionTransform(Ref<Object> transform) { mPositionTransform = transform; }

void NetworkTransformInterpolation::SetRotationTransform(Ref<Object> transform) { mRotationTransform = transform; }

void NetworkTransformInterpolation::ReceiveTransform(const NetworkTransform& snapshot) {
    std::shift_right(bufferedTransforms.begin(), bufferedTransforms.end(), 1);
    bufferedTransforms.front() = snapshot;
    transCount = std::min(transCount + 1, BUFFER_SIZE);
}

// The old entries stay in the array, but transCount keeps Loop and SampleAt from reading them.
void NetworkTransformInterpolation::Clear() { transCount = 0; }

void NetworkTransformInterpolation::Loop() {
    if (transCount == 0 || !mPositionTransform || !mRotationTransform) return;
    if (remotePlayer.GetObject()->GetComponent<HookForceScript>()) return;

    const TimeManager& clock = TimeManager::GetInstance();
    const int shownTime = clock.NetworkTime() - clock.InterplolationBackTime;
    const bool between = shownTime < bufferedTransforms.front().TimeStamp;
    // Nothing is extrapolated.
    const NetworkTransform wanted = between ? SampleAt(shownTime) : bufferedTransforms.front();
    CorrectPosition(wanted.Pos);
    if (between && remotePlayer.mVehicleState == EPlayerVehicleState::CANNON) UpdateCannonRotation(wanted.Angle);
    if (between && remotePlayer.mVehicleState == EPlayerVehicleState::CARRIER)
        UpdateCarrierMoveDirection(mPositionTransform->Position());
    mRotationTransform->SetEulerAngles(mRotationTransform->EulerAngles().WithY(wanted.Angle));
}

NetworkTransform NetworkTransformInterpolation::SampleAt(int time) const {
    // Walks from the newest entry to the first one not later than time. With stamps 1000, 900, 800
    // and time 870 it stops at 800, so older is 800, newer is 900 and t is 0.7.
    int index = 0;
    while (index < transCount - 1 && bufferedTransforms[index].TimeStamp > time) ++index;
    const NetworkTransform& older = bufferedTransforms[index];
    const NetworkTransform& newer = bufferedTransforms[std::max(index - 1, 0)];
    const double span = static_cast<double>(newer.TimeStamp) - older.TimeStamp;
    // A lone snapshot is both older and newer, and two may share a stamp; t = 0 then avoids
    // dividing by zero.
    const float t = span < 1 ? 0 : static_cast<float>((static_cast<double>(time) - older.TimeStamp) / span);
    return {Lerp(older.Pos, newer.Pos, t), LerpAngle(older.Angle, newer.Angle, t), time};
}

// A boss's attacks carry it faster than a soldier runs.
float NetworkTransformInterpolation::SpeedFactor() const {
    const GameUnitState* state = remotePlayer.mBossState;
    if (!remotePlayer.IsBoss || state == Player::BOSS_IDLE_STATE || state == Player::BOSS_DEAD_STATE ||
        state == Player::BOSS_JUMP_STATE) {
        return 1;
    }
    return state == Player::VEREZAROZI_DASH_ATTACK_STATE ? 3 : 2;
}

void NetworkTransformInterpolation::CorrectPosition(const Vector3& wanted) {
    const Vector3 position = mPositionTransform->Position();
    const float error = Distance(position, wanted);
    float speed = MOVE_SPEED * SpeedFactor();
    // An error of 2 closes at 8 units a second and one of 5 at 20, or 60 for a dashing boss.
    // Outside this range, or with 40 snapshots or fewer, MOVE_SPEED times the factor applies.
    if (transCount > SETTLED_SNAPSHOTS && error > SMALL_ERROR && error < LARGE_ERROR) {
        speed = error > MEDIUM_ERROR ? FAST_CORRECTION_SPEED * SpeedFactor() : SLOW_CORRECTION_SPEED;
    }
    mPositionTransform->SetPosition(MoveTowards(position, wanted, speed * Time::Delta()));
}

void NetworkTransformInterpolation::UpdateCannonRotation(float newAngel) {
    const float turn = newAngel - lastCannonAngle;
    // A change of up to one degree since the last call counts as still.
    cannonTurn = std::abs(turn) <= 1 ? 0 : turn > 0 && turn < 180 ? 1 : -1;
    lastCannonAngle = newAngel;
}

void NetworkTransformInterpolation::UpdateCarrierMoveDirection(const Vector3& newPositon) {
    const float heading = remotePlayer.mVehicle->GetObject()->EulerAngles().y;
    // Undoes the heading, so z is along the carrier and x across it: at heading 90, a move along
    // world +x becomes +z, Forward. Equal sizes, such as no movement, keep the last direction.
    const Vector3 moved = Quaternion::Euler(0, -heading, 0) * (newPositon - lastPosition);
    if (std::abs(moved.x) > std::abs(moved.z)) {
        moveDirection = moved.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    } else if (std::abs(moved.x) < std::abs(moved.z)) {
        moveDirection = moved.z > 0 ? MoveDirection::Forward : MoveDirection::Backward;
    }
    lastPosition = newPositon;
}

}  // namespace zy
