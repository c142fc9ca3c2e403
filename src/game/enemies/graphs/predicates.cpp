// The questions that graph edges ask about a unit.
#include "base/log.h"
#include "engine/core/time.h"
#include "game/bosses/frost_stone/frost_stone.h"
#include "game/enemies/allies/robot.h"
#include "game/enemies/graphs/condition_graph.h"
#include "game/enemies/kinds/demster.h"
#include "game/enemies/kinds/stalker.h"
#include "game/enemies/kinds/tacorlion.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"

namespace zy {
namespace {

constexpr float ARRIVAL_DISTANCE_SQR = 0.25f;

// The cast is to a reference, so a unit of another class throws std::bad_cast instead of giving
// null. Tests that go through here belong only in graphs of robots.
Robot& AsRobot(GameUnit& unit) { return dynamic_cast<Robot&>(unit); }
// The leader is dereferenced at once, so a robot must have one before any test about its player is
// asked.
Player& LeaderOf(GameUnit& unit) { return *AsRobot(unit).GetLeader(); }
float SecondsInState(const GameUnit& unit) { return Time::Now() - unit.StateStartTime; }
// A robot's movement has a start time of its own. Entering a new main state does not by itself
// restart this clock, and the two must not be mixed up in a new test.
float SecondsInMoveState(GameUnit& unit) { return Time::Now() - AsRobot(unit).MoveStateStartTime; }
Vector3 ToTarget(const GameUnit& unit) { return unit.GetTargetPosition() - unit.GetPosition(); }
// Returned by value, so the loops below walk their own list of references.
std::vector<Ref<Enemy>> Enemies() { return GameApp::GetInstance().GetGameWorld()->GetEnemies(); }

}  // namespace

// Strictly greater: with a time of 6 the edge stays shut at exactly 6 seconds and opens on the
// first check after that.
bool Condition::IsStatePassTime(GameUnit& unit, float time) { return SecondsInState(unit) > time; }
// Height is dropped before measuring, so a unit above or below its target position still counts as
// having arrived. The limit itself is included.
bool Condition::IsReachTargetPosition(GameUnit& unit) {
    return ToTarget(unit).Flat().SqrLength() <= ARRIVAL_DISTANCE_SQR;
}
// The pointer is tested first, which protects the call after it. A target that is still set but
// has left its playing state counts as no target.
bool Condition::IsHaveTarget(GameUnit& unit) { return unit.mTarget && unit.mTarget->InPlayingState(); }
bool Condition::IsNoTarget(GameUnit& unit) { return !IsHaveTarget(unit); }
bool Condition::IsHitTarget(GameUnit& unit) { return unit.HasHitEnemy(); }
// Holds for whatever unit is asked; the parameter is there to fit the signature that edges expect.
bool Condition::IsGameStart(GameUnit&) { return true; }
// The share is a fraction of full health and the limit is included: with 200 MaxHp and a share of
// 0.3 it holds from 60 Hp downward.
bool Condition::IsHpBelow(GameUnit& unit, float share) { return unit.Hp() <= unit.MaxHp() * share; }
bool Condition::IsAnimationFinished(GameUnit& unit) { return unit.IsAnimationFinish(); }
bool Condition::IsAnimationPlayed(GameUnit& unit, float share) { return unit.IsAnimationPlayed(share); }
bool Condition::IsHardMode(GameUnit&) { return GameUnit::IsHardMode(); }

// The caller passes a distance that is already squared, so 25 means five units. Height is ignored
// and the limit itself is outside.
bool Condition::IsTargetInRangeSqrHorizontal(GameUnit& unit, float distanceSqr) {
    return ToTarget(unit).Flat().SqrLength() < distanceSqr;
}

// Anything that is not an Enemy answers false. The range is the enemy's own AttackRange unless its
// type is one of the two below, whose constants replace it.
bool Condition::IsInMeleeAttackRange(GameUnit& unit) {
    const auto* enemy = dynamic_cast<const Enemy*>(&unit);
    if (!enemy) return false;
    float range = enemy->AttackRange();
    if (enemy->EnemyType == EnemyType::STALKER) range = StalkerParameter::MELEE_ATTACK_DISTANCE;
    if (enemy->EnemyType == EnemyType::SCORPION) range = TacorlionParameter::MeleeAttackDistance;
    // Measured past what keeps it off him while he rides.
    const float allowance = enemy->mTarget ? enemy->ReachAllowance(*enemy->mTarget) : 0;
    // Height counts here, unlike in the horizontal test. The allowance comes off the plain length,
    // which is why squares are not compared: at a distance of 5 with an allowance of 1.5, a range
    // of 4 is enough, since 3.5 < 4.
    return ToTarget(unit).Length() - allowance < range;
}

// Other kinds keep a range of 0, and a squared length is never below 0, so for them the answer is
// always false.
bool Condition::IsInRangeAttackRange(GameUnit& unit) {
    float range = 0;
    if (dynamic_cast<Stalker*>(&unit)) range = StalkerParameter::JUMP_ATTACK_DISTANCE;
    if (dynamic_cast<Tacorlion*>(&unit)) range = TacorlionParameter::RangeAttackDistance;
    return ToTarget(unit).SqrLength() < Square(range);
}

// Throws for anything but a FrostStone, as the reference cast has no null result.
bool Condition::NoIceArmor(GameUnit& unit) { return !dynamic_cast<FrostStone&>(unit).HasIceArmor; }

bool Condition::IsDemsterRotateFinish(GameUnit& unit) {
    const bool elite = dynamic_cast<Demster&>(unit).IsElite;
    return SecondsInState(unit) > (elite ? Demster::EliteDashDuration : Demster::DashDuration);
}

// Measured on the movement clock, while the two attack tests that follow use the main state's
// clock. These three include the limit, unlike IsStatePassTime.
bool Condition::IsMoveIdleFinish(GameUnit& unit) { return SecondsInMoveState(unit) >= AsRobot(unit).MoveIdleDuration; }
bool Condition::IsAttackIdleFinish(GameUnit& unit) { return SecondsInState(unit) >= AsRobot(unit).AttackIdleDuration; }
bool Condition::IsAttackFinish(GameUnit& unit) { return SecondsInState(unit) >= AsRobot(unit).AttackDuration; }
// Looks only at whether a valid target remains, so it also holds when the target was lost for some
// other reason than a kill.
bool Condition::IsAttackKilled(GameUnit& unit) { return IsNoTarget(unit); }
bool Condition::IsMoveStatePassTime(GameUnit& unit, float time) { return SecondsInMoveState(unit) > time; }
bool Condition::IsJustReturnedToGame(GameUnit& unit) { return AsRobot(unit).IsJustReturnedToGame; }
// The count arrives as a float and is rounded before the comparison. The kills are the leader's,
// not the robot's.
bool Condition::HasKilledEnemy(GameUnit& unit, float num) { return LeaderOf(unit).Kills >= RoundToInt(num); }
// The threshold is a product: num 10 and times 3 ask for 30 kills by the leader.
bool Condition::PerKilledEnemy(GameUnit& unit, int num, int times) { return LeaderOf(unit).Kills >= num * times; }
bool Condition::IsPlayerHpBelow(GameUnit& unit, float share) { return IsHpBelow(LeaderOf(unit), share); }

// This test changes the unit: a true answer also moves the escort on to its next location. Asking
// twice can skip a stop. With waits of 2 and 1 seconds and 2.5 seconds on the movement clock, both
// calls succeed unless that clock is restarted in between.
bool Condition::IsNPCIdleFinish(GameUnit& unit) {
    Robot& escort = AsRobot(unit);
    // A location without an entry in the list has no wait, so the index is checked before it is
    // used.
    const bool hasWait = HasIndex(escort.NPCIdleDuration, escort.CurrentLocation);
    const float wait = hasWait ? escort.NPCIdleDuration[escort.CurrentLocation] : 0;
    if (escort.Arrived || SecondsInMoveState(unit) < wait) return false;
    ++escort.CurrentLocation;
    return true;
}

// Takes a squared radius, whereas IsEliteEnemyClose takes a plain one and squares it itself. The
// distance is measured around the leader, not the robot.
bool Condition::IsSurroundedByEnemies(GameUnit& unit, float radiusSqr, float num) {
    return Count(GameWorld::FindEnemyTargetList(LeaderOf(unit), false, radiusSqr, 0, false)) >= num;
}

// The first elite within the radius settles it; with no enemies the answer is false.
bool Condition::IsEliteEnemyClose(GameUnit& unit, float radius) {
    for (const Ref<Enemy>& enemy : Enemies()) {
        if (enemy->IsElite && enemy->GetSqrDistanceFromGameUnit(LeaderOf(unit)) < Square(radius)) return true;
    }
    return false;
}

bool Condition::IsPlayerNotHitTargetIn(GameUnit& unit, float time) {
    return Time::Now() - LeaderOf(unit).LastHitTargetTime >= time;
}

bool Condition::IsEnemyBehindPlayer(GameUnit& unit, float radius, float angle) {
    for (const Ref<Enemy>& enemy : Enemies()) {
        if (GameWorld::CheckEnemyInRange(LeaderOf(unit), enemy->GetPosition(), radius, -angle, false)) return true;
    }
    return false;
}

}  // namespace zy
