// Enemy: whom to attack, how far away things are, and what rays meet.
#include <algorithm>

#include "base/random.h"
#include "engine/core/object.h"
#include "engine/host/screen.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/enemies/allies/robot.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/global.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/missions/protected_item.h"
#include "game/net/battle/enemy_requests.h"
#include "game/net/lobby.h"
#include "game/player/local_player.h"
#include "game/player/remote_player.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/vehicles/vehicle.h"

namespace zy {
namespace {

using namespace PhysicsLayer;

constexpr float RAY_LENGTH = 100;
constexpr Vector3 KNEE_HEIGHT{0, 0.5f, 0};
constexpr LayerMask TARGET_MASK = MaskOf(PLAYER, REMOTE_PLAYER, PROTECTED_ITEM, ROBOT);

bool IsSinglePlay() { return GameApp::GetInstance().GetGameMode().IsSingle(); }

bool IsPresent(const Ref<GameUnit>& unit) { return unit && unit->GetTransform(); }

// Whatever is not a remote player, null included, yields the local channel id. GetRandomPlayer and
// its siblings therefore return the local player's id when there is no target.
int ChannelOf(const Ref<GameUnit>& unit) {
    const Ref<RemotePlayer> remote = unit.As<RemotePlayer>();
    return remote ? remote->GetChannelID() : Lobby::GetInstance().GetChannelID();
}

// Of two at the same distance the earlier wins.
Ref<GameUnit> Nearest(const Enemy& enemy, const std::vector<Ref<GameUnit>>& units) {
    Ref<GameUnit> nearest;
    // A unit without a body measures FAR_AWAY and is never strictly less, so it cannot be chosen.
    // The result is null when no unit qualifies.
    float least = Enemy::FAR_AWAY;
    for (const Ref<GameUnit>& unit : units) {
        const float distance = enemy.GetDistanceFromGameUnit(unit);
        if (distance < least) {
            least = distance;
            nearest = unit;
        }
    }
    return nearest;
}

float SignedHorizontalAngle(const Object& from, Vector3 point) {
    const Vector3 forward = from.Forward().Flat();
    const Vector3 toPoint = (point - from.Position()).Flat();
    // Angle gives only the size, and the y part of the cross product gives the side. Facing (0, 0,
    // 1) with the point at (1, 0, 0) that part is 1, so the angle is +90.
    return Angle(forward, toPoint) * Sign(Cross(forward, toPoint).y);
}

std::optional<RayHit> FloorBelow(Vector3 position) {
    // Starting 5 above finds the floor even when the position has sunk a little below it.
    return Physics::Raycast({position + Vector3::UP * 5, Vector3::DOWN}, RAY_LENGTH, MaskOf(FLOOR));
}

}  // namespace

void Enemy::ChooseTargetPlayer(bool force) {
    // An enemy on a mission keeps its item even when forced. Otherwise force skips the timer
    // check, and the timer starts over in both cases.
    if (mHasMission || (!force && !mFindTargetTimer.Ready())) return;
    mFindTargetTimer.Do();

    std::vector<Ref<GameUnit>> candidates = GetPotentialTargetList();
    for (const Ref<Robot>& ally : mGameWorld->GetRobotList()) {
        if (ally->InPlayingState()) candidates.push_back(ally);
    }
    // With no candidates this clears mTarget.
    ChangeTarget(Nearest(*this, candidates));
    if (mTarget && GameApp::GetInstance().GetGameMode().IsCoopMode()) {
        Send(EnemyChangeTargetRequest(EnemyID, mTarget.As<Player>()->GetChannelID(), GetPosition()));
    }
}

void Enemy::ChangeTarget(Ref<GameUnit> target) {
    mTarget = target;
    // For a null or inactive unit mTargetPosition stays where it was, and the distance and angle
    // methods go on measuring to that spot.
    if (IsPresent(target) && target->InPlayingState()) mTargetPosition = target->GetPosition();
}

void Enemy::AssignMission() {
    mTarget = mGameWorld->GetRandomProtectedItem();
    if (mTarget) return;
    // The flag must be cleared first, because ChooseTargetPlayer returns at once while it is set.
    mHasMission = false;
    ChooseTargetPlayer(false);
}

std::vector<Ref<Player>> Enemy::GetPotentialPlayerList() const {
    std::vector<Ref<Player>> players;
    // The local player comes first in the list, so Nearest prefers him at equal distance.
    if (mLocalPlayer && mLocalPlayer->InPlayingState()) players.push_back(mLocalPlayer);
    for (const Ref<RemotePlayer>& remote : mGameWorld->GetRemotePlayers()) {
        if (remote->InPlayingState()) players.push_back(remote);
    }
    return players;
}

std::vector<Ref<GameUnit>> Enemy::GetPotentialTargetList() const {
    const std::vector<Ref<Player>> players = GetPotentialPlayerList();
    return {players.begin(), players.end()};
}

std::vector<Ref<GameUnit>> Enemy::GetTargetList() const {
    // The local player is listed whatever his state. Robots and protected items are added only on
    // the master, so the other clients get just their own player.
    std::vector<Ref<GameUnit>> units{mLocalPlayer};
    if (!IsMasterPlayer()) return units;
    for (const Ref<Robot>& ally : mGameWorld->GetRobotList()) {
        if (ally->InPlayingState()) units.push_back(ally);
    }
    for (const Ref<ProtectedItem>& item : mGameWorld->GetProtectedItemList()) {
        if (item->InPlayingState()) units.push_back(item);
    }
    return units;
}

Ref<GameUnit> Enemy::GetRandomTarget() const {
    const std::vector<Ref<GameUnit>> targets = GetPotentialTargetList();
    // The empty case is caught first because the random index needs at least one element.
    return targets.empty() ? nullptr : targets[Random::Range(0, Count(targets))];
}

Ref<GameUnit> Enemy::GetNearestTarget() const { return Nearest(*this, GetPotentialTargetList()); }

Ref<GameUnit> Enemy::GetFarthestTarget() const {
    Ref<GameUnit> farthest;
    for (const Ref<GameUnit>& unit : GetPotentialTargetList()) {
        // Starting from the first unit instead of a limit means that a list with any unit in it
        // gives a result.
        if (!farthest || GetDistanceFromGameUnit(unit) > GetDistanceFromGameUnit(farthest)) farthest = unit;
    }
    return farthest;
}

int Enemy::GetRandomPlayer() const { return ChannelOf(GetRandomTarget()); }
int Enemy::GetNearestPlayer() const { return ChannelOf(GetNearestTarget()); }
int Enemy::GetFarthestPlayer() const { return ChannelOf(GetFarthestTarget()); }

bool Enemy::isAllPlayerDead() const { return GetPotentialPlayerList().empty(); }

// FAR_AWAY stands for a missing body on either side, so range checks fail without a null check by
// the caller.
float Enemy::GetDistanceFromGameUnit(Ref<GameUnit> unit) const {
    return entityObject && IsPresent(unit) ? Distance(GetPosition(), unit->GetPosition()) : FAR_AWAY;
}

float Enemy::GetHorizontalDistanceFromGameUnit(Ref<GameUnit> unit) const {
    return entityObject && IsPresent(unit) ? (GetPosition() - unit->GetPosition()).Flat().Length() : FAR_AWAY;
}

// Compare the result with squared ranges. A missing unit gives the same FAR_AWAY as above, not its
// square.
float Enemy::GetSqrDistanceFromGameUnit(Ref<GameUnit> unit) const {
    return entityObject && IsPresent(unit) ? SqrDistance(GetPosition(), unit->GetPosition()) : FAR_AWAY;
}

float Enemy::GetHorizontalSqrDistanceFromGameUnit(Ref<GameUnit> unit) const {
    return entityObject && IsPresent(unit) ? (GetPosition() - unit->GetPosition()).Flat().SqrLength() : FAR_AWAY;
}

float Enemy::GetDistanceFromLocalPlayer() const { return GetDistanceFromGameUnit(mLocalPlayer); }
float Enemy::GetHorizontalDistanceFromLocalPlayer() const { return GetHorizontalDistanceFromGameUnit(mLocalPlayer); }
float Enemy::GetSqrDistanceFromLocalPlayer() const { return GetSqrDistanceFromGameUnit(mLocalPlayer); }
float Enemy::GetHorizontalSqrDistanceFromLocalPlayer() const {
    return GetHorizontalSqrDistanceFromGameUnit(mLocalPlayer);
}

// These four measure to the stored mTargetPosition, not to where the target stands now, so they
// also work without a target.
float Enemy::GetDistanceFromTarget() const { return Distance(GetPosition(), mTargetPosition); }
float Enemy::GetHorizontalDistanceFromTarget() const { return (GetPosition() - mTargetPosition).Flat().Length(); }
float Enemy::GetSqrDistanceFromTarget() const { return SqrDistance(GetPosition(), mTargetPosition); }
float Enemy::GetHorizontalSqrDistanceFromTarget() const { return (GetPosition() - mTargetPosition).Flat().SqrLength(); }

float Enemy::SqrDistanceFromPlayer() const {
    // The square of the gap to the target's edge: a distance of 3 and a hit radius of 0.5 give
    // 6.25 when there is no allowance.
    return mTarget ? Square(GetDistanceFromTarget() - mTarget->GetHitColliderRadius() - ReachAllowance(*mTarget))
                   : FAR_AWAY;
}

// Extra reach for an enemy that a vehicle keeps away from its target; it is subtracted from the
// distance in SqrDistanceFromPlayer. Bosses get none.
float Enemy::ReachAllowance(const GameUnit& target) const {
    constexpr float PRESSING = 0.25f;  // metres past the edge of what keeps it off him, where crowding may leave it
    if (IsBoss()) return 0;
    const std::optional<Vehicle::KeptOff> kept = Vehicle::KeepsCreaturesOff(target);
    if (!kept) return 0;
    // Only against that edge: one that can walk on nearer him walks on.
    const float edge = kept->radius + (mNavMeshAgent ? mNavMeshAgent->Radius : 0) + PRESSING;
    // With a kept-off radius of 2 and an agent radius of 0.5 the edge lies at 2.75: an enemy at
    // 2.7 gets the allowance, one at 3 gets none and has to come closer.
    return SqrDistance(GetPosition().Flat(), kept->middle.Flat()) <= Square(edge) ? kept->fartherThanOnFoot : 0;
}

float Enemy::GetGameUnitHorizontalAngle(Ref<GameUnit> unit) const {
    // A missing unit gives 0, the same value as one straight ahead.
    return entityObject && IsPresent(unit) ? SignedHorizontalAngle(*entityObject, unit->GetPosition()) : 0;
}

float Enemy::GetGameUnitHorizontalAbsAngle(Ref<GameUnit> unit) const {
    return std::abs(GetGameUnitHorizontalAngle(unit));
}
float Enemy::GetLocalPlayerHorizontalAngle() const { return GetGameUnitHorizontalAngle(mLocalPlayer); }
float Enemy::GetLocalPlayerHorizontalAbsAngle() const { return GetGameUnitHorizontalAbsAngle(mLocalPlayer); }
float Enemy::GetTargetHorizontalAngle() const { return SignedHorizontalAngle(*entityObject, mTargetPosition); }
float Enemy::GetTargetHorizontalAbsAngle() const { return std::abs(GetTargetHorizontalAngle()); }
float Enemy::GetTargetVerticalAbsAngle(Vector3 direction) const {
    return Angle(direction, entityObject->Forward().WithX(0));
}

float Enemy::GetAveragehorizontalDistance() const {
    if (IsSinglePlay()) return GetDistanceFromLocalPlayer();
    const std::vector<Ref<GameUnit>> players = GetPotentialTargetList();
    float sum = 0;
    for (const Ref<GameUnit>& player : players) sum += GetHorizontalDistanceFromGameUnit(player);
    // Gives 0 when nobody is playing, which also avoids a division by zero.
    return players.empty() ? 0 : sum / Count(players);
}

// Tells how isolated the target is: the distance from its stored position to the closest other
// player. It stays FAR_AWAY when there is no other, as in single play.
float Enemy::GetNearestDistanceToTargetPlayer() const {
    float least = FAR_AWAY;
    if (IsSinglePlay()) return least;
    for (const Ref<GameUnit>& player : GetPotentialTargetList()) {
        if (player != mTarget) least = std::min(least, Distance(player->GetPosition(), mTargetPosition));
    }
    return least;
}

Vector3 Enemy::GetAveragePosition() const {
    const std::vector<Ref<GameUnit>> players = GetPotentialTargetList();
    if (IsSinglePlay() || players.empty()) return mLocalPlayer->GetPosition();
    Vector3 sum;
    for (const Ref<GameUnit>& player : players) sum += player->GetPosition();
    // The mean of several positions can hang in the air or lie in the ground. The ray covers 3
    // above to 7 below it, and the target's position serves when nothing is met.
    const auto below = Physics::Raycast({sum / Count(players) + Vector3::UP * 3, Vector3::DOWN}, 10, ALL_LAYERS);
    return below ? below->point + Vector3::UP * 0.1f : mTargetPosition;
}

Vector3 Enemy::GetColliderCenterPosition() const { return GetPosition() + Vector3::UP * 0.8f; }

bool Enemy::canHitTarget() {
    if (!mHitTargetTimer.Ready()) return false;
    // Close up the answer needs no ray and leaves the timer alone, so it can be true call after
    // call. With a hit radius of 0.5 the gap must be under 1.5.
    if (SqrDistanceFromPlayer() < Square(GetHitColliderRadius() + 1)) return true;
    // From here on the timer limits how often the ray is cast; until it is ready again the method
    // returns false.
    mHitTargetTimer.Do();
    const auto hit = Physics::Raycast({GetPosition() + KNEE_HEIGHT, mTargetPosition - GetPosition()},
                                      GetDistanceFromTarget(), SCENERY_MASK | TARGET_MASK);
    // The first thing met decides, so scenery in front blocks the hit. Any unit on the target
    // layers counts, not just mTarget.
    return hit && (MaskOf(hit->collider->Owner().Layer()) & TARGET_MASK);
}

bool Enemy::UnitCanBeHitByRay(const Vector3& origin, float distance) const {
    const auto hit =
        Physics::Raycast({origin, GetPosition() + Vector3::UP - origin}, distance, SCENERY_MASK | MaskOf(ENEMY));
    // Any enemy in the line satisfies this, so another one standing in front counts too.
    return hit && hit->collider->Owner().Layer() == ENEMY;
}

bool Enemy::RaycastTargetPlayer(RayHit& hit) const {
    const auto met = Physics::Raycast({GetPosition() + KNEE_HEIGHT, mTargetPosition - GetPosition()}, RAY_LENGTH,
                                      SCENERY_MASK | MaskOf(PLAYER, REMOTE_PLAYER));
    // The caller's hit is left untouched when nothing is met. A true result can also mean scenery,
    // so look at the collider to learn what was met.
    if (met) hit = *met;
    return met.has_value();
}

std::optional<Vector3> Enemy::GetHitPoint() const {
    if (const Ref<ThirdPersonStandardCameraScript> camera = ThirdPersonStandardCameraScript::OnMainCamera()) {
        const Vector2 reticle = camera->ReticlePosition;
        // The reticle's y is turned over for the camera ray: on a screen 1080 high, 400 becomes
        // 680.
        const Ray aim = Camera::Main()->ScreenPointToRay({reticle.x, Screen::Height() - reticle.y, 0});
        if (const auto hit = Physics::Raycast(aim, RAY_LENGTH, MaskOf(ENEMY))) return hit->point;
    }
    // Reached when there is no such camera script or when the aim ray meets no enemy.
    return ShotPointFrom(*mLocalPlayer);
}

std::optional<Vector3> Enemy::ShotPointFrom(const Player& shooter) const {
    const Vector3 origin = shooter.GetPosition() + KNEE_HEIGHT;
    // Up to 1 on each axis, so successive hits land on different spots. The ray can then miss
    // altogether, which gives nullopt.
    const Vector3 scatter{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    const Vector3 body = bipObject ? bipObject->Position() : GetColliderCenterPosition();
    const auto hit = Physics::Raycast({origin, body + scatter - origin}, RAY_LENGTH, MaskOf(ENEMY));
    return hit ? std::optional(hit->point) : std::nullopt;
}

std::optional<Vector3> Enemy::GetHitResponsePoint() const {
    if (!mLocalPlayer->InPlayingState()) return std::nullopt;
    // When the local player is alone or attacking, the hit is taken as his and follows his
    // reticle. Otherwise it is placed on a line from the first other player found attacking, and
    // there is no point when nobody attacks.
    if (mGameWorld->GetPlayingPlayerCount() <= 1 || mLocalPlayer->isAttacking()) return GetHitPoint();
    for (const Ref<Player>& player : GetPotentialPlayerList()) {
        if (player->isAttacking()) return ShotPointFrom(*player);
    }
    return std::nullopt;
}

Vector3 Enemy::GetGround() {
    const auto floor = FloorBelow(GetPosition());
    mFloorHeight = floor ? floor->point.y : Global::FLOORHEIGHT;
    // The sign turns a normal that points down upwards, so callers get the upper side.
    // mFloorHeight was refreshed on the way, which GetGroundHeight relies on.
    return floor ? floor->normal * Sign(floor->normal.y) : Vector3::UP;
}

float Enemy::GetGroundHeight() {
    GetGround();
    return mFloorHeight;
}

Ref<Object> Enemy::GetRootObjectByCollider(Collider& collider) {
    Ref<Object> object = collider.Owner();
    // Stops at the first enemy or player root, or else at the topmost ancestor, so the result is
    // not proof of a unit: check its tag.
    while (object->Parent() && object->Tag() != TagName::ENEMY_ROOT && object->Tag() != TagName::PLAYER_ROOT) {
        object = object->Parent();
    }
    return object;
}

Ref<Object> Enemy::BodyOfHitShape(Collider& collider) {
    const Ref<Object> holder = collider.Owner();
    if (holder->Tag() == TagName::ENEMY_ROOT) return holder;
    // Stricter than GetRootObjectByCollider: apart from the root itself only a shape named HITBOX
    // counts, and other colliders under an enemy give null.
    if (holder->Name() != HITBOX) return nullptr;
    for (Ref<Object> above = holder->Parent(); above; above = above->Parent()) {
        if (above->Tag() == TagName::ENEMY_ROOT) return above;
    }
    return nullptr;
}

}  // namespace zy
