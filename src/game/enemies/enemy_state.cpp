/*
 * Connects the unit-level calls of a state to the overloads that take an Enemy, and carries out
 * the steps that several states share. GameUnit callers enter through the three casting methods,
 * which end in the virtual overloads of the concrete state. As one state object serves many units,
 * the helpers here read and write progress on the enemy they are given.
 */
#include "game/enemies/enemy_state.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "game/bosses/enemy_boss.h"
#include "game/frame/game_app.h"
#include "game/frame/physics_layer.h"
#include "game/net/battle/enemy_requests.h"

namespace zy {

// The cast is to a reference, so a unit that is not an Enemy throws std::bad_cast.
void EnemyState::Start(GameUnit& unit) { Start(dynamic_cast<Enemy&>(unit)); }
void EnemyState::Update(GameUnit& unit) { Update(dynamic_cast<Enemy&>(unit), Time::Delta()); }
void EnemyState::End(GameUnit& unit) { End(dynamic_cast<Enemy&>(unit)); }

void EnemyState::OnHit(Enemy& enemy) { enemy.SetState(Enemy::GOTHIT_STATE()); }

void EnemyState::LookAtTargetPosition(Enemy& enemy, float radianSpeed) {
    // The call that sees the turn finished only sets the flag; tracking begins with the next call.
    if (!enemy.IsStateRotateFinish) {
        enemy.IsStateRotateFinish = enemy.IsReachLookAtAngle();
        return;
    }
    enemy.SetCanTurn(false);
    Object& body = *enemy.GetObject();
    const Vector3 toTarget = enemy.GetTargetPosition() - body.Position();
    // The step is limited by the frame time, and Flat keeps the body upright when the target is
    // higher or lower.
    body.SetForward(RotateTowards(body.Forward(), toTarget, Time::Delta() * radianSpeed, 0).Flat());
}

Vector3 EnemyState::ChooseDashOverPoint(EnemyBoss& boss, const sDashAttack& dashParam, int innerState,
                                        float wallDistance) {
    const Vector3 start = boss.GetPosition();
    const Vector3 toTarget = boss.GetTargetPosition() - start;
    // With the target at 8, an overshoot of 4 and a wallDistance of 2, the ray is 14 long. A wall
    // met at 10 cuts the dash from 12 to 8.
    float length = toTarget.Length() + dashParam.DASH_OVER_DISTANCE;
    const auto wall = Physics::Raycast({start + Vector3::UP * 0.5f, toTarget}, length + wallDistance,
                                       PhysicsLayer::WALKER_WALLS);
    if (wall) length = wall->distance - wallDistance;

    const Vector3 end = start + toTarget.Normalized() * length;
    boss.MoveToward(end, At(dashParam.DASH_SPEED1, boss.GetMindStateInt()));
    if (GameApp::GetInstance().GetGameMode().IsMultiPlayer() && GameUnit::IsMasterPlayer()) {
        // One byte for innerState and twelve for the end point.
        constexpr int PAYLOAD_BYTES = 13;
        EnemyStateDataRequest request(boss.EnemyID, boss.GetConditionStateId(*this), PAYLOAD_BYTES);
        request.Data.AddByte(innerState);
        request.Data.AddVector3(end);
        Send(std::move(request));
    }
    return end;
}

void EnemyHandlerState::Start(Enemy& enemy) { (enemy.*mStart)(); }
void EnemyHandlerState::Update(Enemy& enemy, float /*deltaTime*/) { (enemy.*mUpdate)(); }
void EnemyHandlerState::End(Enemy& enemy) { (enemy.*mEnd)(); }

EnemyPlayAnimState::EnemyPlayAnimState(std::string animName, bool lookAtTarget, std::string sound, float soundTime)
    : AnimName(std::move(animName)), IsLookAtTarget(lookAtTarget), Sound(std::move(sound)), SoundTime(soundTime) {}

void EnemyPlayAnimState::Start(Enemy& enemy) {
    enemy.PlayAnimation(AnimName, IsLoop ? WrapMode::Loop : WrapMode::ClampForever);
    if (IsLookAtTarget) enemy.LookAtTargetHorizontal();
}

void EnemyPlayAnimState::Update(Enemy& enemy, float /*deltaTime*/) {
    if (!Sound.empty() && enemy.IsAnimationTriggered(SoundTime)) enemy.PlaySound(Sound);
}

}  // namespace zy
