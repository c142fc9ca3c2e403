// Pieces of movement, aiming and chance that the bosses' attacks are made of.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/vector.h"
#include "game/bosses/boss_parameter.h"
#include "game/frame/creature_skill.h"

namespace zy {

class Enemy;

// A whole number from 0 to 99, to compare with percentages. Weights go to GameWorld::GetRandomIndex.
int DrawPercent();

// How far a body at `from` can go along `direction`: `length`, or `margin` short of a wall. Negative when the wall is
// nearer than the margin.
float LengthBeforeWall(Vector3 from, Vector3 direction, float length, float margin);

// The velocity that carries a thing from `from` to `to` at that horizontal speed, under a (negative) gravity.
// None when one lies straight above the other: such a flight would take no time.
std::optional<Vector3> LobVelocity(Vector3 from, Vector3 to, float horizontalSpeed, float gravity);

// A flight that covers the level part of `way` in that time, and peaks at a quarter of `height`.
struct Arc {
    Arc(Vector3 way, float height, float seconds)
        : velocity((way / seconds).WithY(height / seconds)), gravity(-2 * height / Square(seconds)) {}

    Vector3 velocity;
    float gravity;
};

// Applies this frame's gravity to a velocity, and answers how far that carries.
Vector3 FallStep(Vector3& velocity, float gravity);

// The floor from one unit above the point to nine below it.
std::optional<Vector3> FloorUnder(Vector3 point);

// Plays a clip once, holding its last frame, and answers how much of it has played. That keeps growing past 1.
float PlayOnce(Enemy& enemy, const char* clip);

// Whether a share of a clip lies strictly inside a window.
inline bool IsBetween(float time, float from, float to) { return time > from && time < to; }

// Whether the present clip is inside a window, both ends included.
bool IsInClipWindow(const Enemy& enemy, Vector2 window);

// Whether the local player is within `radius`, or within `sectorRadius` and `sectorAngle` degrees of straight ahead.
bool IsPlayerInReach(const Enemy& enemy, float radius, float sectorRadius = 0, float sectorAngle = 0);

// Hurts the local player with an attack of the enemy's damage table and throws him back. The blow is then spent:
// nothing happens again until mIsShoot is cleared.
void StrikePlayerOnce(Enemy& enemy, int damageIndex, float knockSpeed);

// An attack record that still lacks its reach. It hits between two shares of its clip.
CreatureMeleeAttackSkill BossAttack(const BossParameter& parameter, int damageIndex, float knockSpeed,
                                    Vector2 checkTime = {0, 1});
CreatureMeleeAttackSkill BossDashAttack(const BossParameter& parameter, int damageIndex, const sDashAttack& dash);

// Level, and somewhere between +x and +z.
Vector3 RandomHeading();
// A point for each radius, at even angles round the centre. Each lies between the radius before and its own.
std::vector<Vector3> SpiralRound(Vector3 center, std::span<const float> radii);

// A leap or a step back: the agent starts fast and slows to a floor. Both speeds are per unit of the length.
class Lunge {
public:
    void Reset() { mStarted = false; }
    bool Started() const { return mStarted; }
    void Start(Enemy& enemy, Vector3 direction, float length, float maxSpeed, float minSpeed, float slowingTime);
    // Straight back, short of any wall, still facing what it faced.
    void StartBackward(Enemy& enemy, const sStepBack& stepBack);
    void Update(Enemy& enemy);

private:
    bool mStarted = false;
    float mSpeed = 0;
    float mMinSpeed = 0;
    float mDeceleration = 0;
};

}  // namespace zy
