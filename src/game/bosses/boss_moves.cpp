/*
 * Small helpers that attack states combine: wall and floor probes, flight, hit tests and attack
 * records. Most keep nothing between calls; StrikePlayerOnce leaves its mark on the enemy, and a
 * Lunge holds its speed from frame to frame. A Lunge is started once, with Started as the guard,
 * then updated each frame and Reset before its next use.
 */
#include "game/bosses/boss_moves.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/random.h"
#include "engine/animation/animation.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "game/enemies/enemy.h"
#include "game/frame/physics_layer.h"
#include "game/player/player.h"

namespace zy {

int DrawPercent() { return Random::Range(0, 100); }

float LengthBeforeWall(Vector3 from, Vector3 direction, float length, float margin) {
    constexpr float KNEE_HEIGHT = 0.5f;
    // The ray reaches past the length by the margin, so that a wall just beyond the end still
    // counts. With length 4 and margin 1, a wall at 4.5 gives 3.5, and one at 0.4 gives -0.6.
    const auto wall = Physics::Raycast({from + Vector3::UP * KNEE_HEIGHT, direction}, length + margin,
                                       PhysicsLayer::WALKER_WALLS);
    return wall ? wall->distance - margin : length;
}

std::optional<Vector3> LobVelocity(Vector3 from, Vector3 to, float horizontalSpeed, float gravity) {
    const Vector3 way = (to - from).Flat();
    const float seconds = way.Length() / horizontalSpeed;
    if (seconds <= 0) return std::nullopt;
    // The rise solves height = v * t + gravity * t * t / 2 for v. Over 10 units of level ground at
    // speed 5 the flight takes 2 seconds, and a gravity of -10 gives a rise of 10: 20 up and 20
    // down again by the end.
    return (way / seconds).WithY((to.y - from.y) / seconds - seconds * gravity / 2);
}

Vector3 FallStep(Vector3& velocity, float gravity) {
    const Vector3 before = velocity;
    velocity.y += gravity * Time::Delta();
    // The mean of the old and new velocity is exact under a constant gravity, so the path does not
    // depend on the frame rate. From rest, with gravity -10 and a frame of 0.1, the velocity
    // becomes -1 and the step -0.05.
    return (before + velocity) / 2 * Time::Delta();
}

std::optional<Vector3> FloorUnder(Vector3 point) {
    constexpr float REACH = 10;
    // Starting one unit up lets a point that lies on the floor, or slightly under it, still find
    // it.
    const auto floor = Physics::Raycast({point + Vector3::UP, Vector3::DOWN}, REACH, MaskOf(PhysicsLayer::FLOOR));
    return floor ? std::optional(floor->point) : std::nullopt;
}

float PlayOnce(Enemy& enemy, const char* clip) {
    enemy.PlayAnimation(clip, WrapMode::ClampForever);
    return enemy.FindClip(clip)->NormalizedTime();
}

bool IsInClipWindow(const Enemy& enemy, Vector2 window) {
    return enemy.CurrentAnimTime >= window.x && enemy.CurrentAnimTime <= window.y;
}

bool IsPlayerInReach(const Enemy& enemy, float radius, float sectorRadius, float sectorAngle) {
    const float sqrDistance = SqrDistance(enemy.mLocalPlayer->GetPosition(), enemy.GetPosition());
    if (sqrDistance < Square(radius)) return true;
    // With the default sector radius of 0 this can't be true, which leaves the plain circle.
    return sqrDistance < Square(sectorRadius) && enemy.GetLocalPlayerHorizontalAbsAngle() < sectorAngle;
}

void StrikePlayerOnce(Enemy& enemy, int damageIndex, float knockSpeed) {
    if (enemy.mIsShoot) return;
    // The flag lets a state call this on every frame of its hit window and still hurt the player
    // once.
    enemy.mIsShoot = true;
    DamageProperty hit = enemy.CreateDamageProperty(damageIndex);
    enemy.mLocalPlayer->OnHit(hit);
    enemy.CheckKnocked(knockSpeed);
}

CreatureMeleeAttackSkill BossAttack(const BossParameter& parameter, int damageIndex, float knockSpeed,
                                    Vector2 checkTime) {
    CreatureMeleeAttackSkill attack;
    attack.SetDamageInfo(parameter, damageIndex);
    attack.KnockDownSpeed = knockSpeed;
    attack.CheckTime = checkTime;
    return attack;
}

CreatureMeleeAttackSkill BossDashAttack(const BossParameter& parameter, int damageIndex, const sDashAttack& dash) {
    // The default check time stays, so a dash can hit throughout its clip.
    CreatureMeleeAttackSkill attack = BossAttack(parameter, damageIndex, dash.DASH_KNOCK_SPEED);
    attack.SetHitRadius(dash.DASH_HIT_RADIUS);
    attack.SetRadius(dash.DASH_SECTOR_RADIUS);
    attack.SetAngle(dash.DASH_SECTOR_ANGLE);
    return attack;
}

Vector3 RandomHeading() { return Vector3{Random::Value(), 0, Random::Value()}.Normalized(); }

// The radii should ascend, since each is the inner bound of the next point. For 2, 4 and 6 the
// headings are 120 degrees apart, and the distances lie in 0 to 2, 2 to 4 and 4 to 6.
std::vector<Vector3> SpiralRound(Vector3 center, std::span<const float> radii) {
    const Quaternion step = Quaternion::Euler(0, 360.0f / radii.size(), 0);
    std::vector<Vector3> points;
    Vector3 heading = RandomHeading();
    float inner = 0;
    for (float outer : radii) {
        points.push_back(center + heading * Random::Range(inner, outer));
        heading = step * heading;
        inner = outer;
    }
    return points;
}

void Lunge::Start(Enemy& enemy, Vector3 direction, float length, float maxSpeed, float minSpeed, float slowingTime) {
    // A negative length, from a wall nearer than the margin, becomes 0: the enemy stays put
    // instead of moving the other way.
    const float scale = std::max(length, 0.0f);
    mStarted = true;
    mSpeed = scale * maxSpeed;
    mMinSpeed = scale * minSpeed;
    // Speeds grow with the length, so a short lunge takes as long as a full one. Length 3 with
    // speeds 4 and 1 and a slowing time of 0.5 starts at 12, loses 18 a second and settles at 3.
    // The slowing time must be above 0.
    mDeceleration = (mSpeed - mMinSpeed) / slowingTime;
    enemy.MoveToward(enemy.GetPosition() + direction * scale, mSpeed);
}

void Lunge::StartBackward(Enemy& enemy, const sStepBack& stepBack) {
    const Vector3 back = -enemy.GetTransform()->Forward();
    const float length =
        LengthBeforeWall(enemy.GetPosition(), back, stepBack.BACK_DISTANCE, stepBack.MINIMUM_DISTANCE_BEFORE_WALL);
    Start(enemy, back, length, stepBack.BACK_MAXIMUM_SPEED, stepBack.BACK_MINIMUM_SPEED, stepBack.BACK_TIME);
    enemy.SetCanTurn(true);
}

void Lunge::Update(Enemy& enemy) {
    // The floor keeps the enemy moving until it arrives, however long that takes.
    mSpeed = std::max(mMinSpeed, mSpeed - mDeceleration * Time::Delta());
    enemy.ChangeNavigationSpeed(mSpeed);
}

}  // namespace zy
