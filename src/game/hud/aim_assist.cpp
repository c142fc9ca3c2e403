// The crosshair's search for a target.
#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/bosses/crimson_queen/crimson_queen.h"
#include "game/bosses/crimson_queen/funnel.h"
#include "game/enemies/enemy.h"
#include "game/frame/physics_layer.h"
#include "game/hud/hud_context.h"
#include "game/hud/state_aim.h"
#include "game/player/input_controller.h"
#include "game/player/remote_player.h"
#include "game/weapons/bullet_script.h"
#include "game/weapons/weapon.h"

namespace zy {

using namespace HudContext;

namespace {

constexpr float CHEST_HEIGHT = 1.2f;
constexpr LayerMask SIGHT_MASK = MaskOf(PhysicsLayer::DEFAULT, PhysicsLayer::WALL_AGAINST_BULLET, PhysicsLayer::FLOOR);
constexpr float MIDDLE = 0.5f;
constexpr float CENTRED = 0.001f;
constexpr float NOT_TURNING = 0.01f;

Vector3 AimPointOf(Ref<GameUnit> unit) {
    if (const Ref<Enemy> enemy = unit.As<Enemy>()) return enemy->GetColliderCenterPosition();
    return unit->GetPosition() + Vector3::UP * (unit.As<Player>() ? CHEST_HEIGHT : 0);
}

std::vector<Ref<GameUnit>> Candidates(const Player& player) {
    std::vector<Ref<GameUnit>> units;
    if (CurrentMode().IsVSMode() && !CurrentMode().IsBossVSPlayer()) {
        for (const Ref<RemotePlayer>& other : World()->GetRemotePlayers()) {
            if (!other->IsSameTeam(player)) units.push_back(other);
        }
    } else {
        for (const Ref<Enemy>& enemy : World()->GetEnemies()) {
            if (!Enemy::IsBoss(enemy->EnemyType)) units.push_back(enemy);
            if (enemy->EnemyType != EnemyType::CRIMSON_QUEEN || !CrimsonQueen::Instance()) continue;
            for (const Ref<Funnel>& funnel : CrimsonQueen::Instance()->GetRpgList()) units.push_back(funnel);
        }
        // Funnels are examined last, and so win a tie.
        std::stable_partition(units.begin(), units.end(), [](Ref<GameUnit> unit) { return !unit.As<Funnel>(); });
    }
    std::erase_if(units, [](Ref<GameUnit> unit) { return !unit || !unit->InPlayingState(); });
    return units;
}

// Whether a shot that starts at the point starts inside one of the unit's bodies, and so strikes it.
bool IsStartedIn(const GameUnit& unit, Vector3 point) {
    for (const Ref<Collider>& body : BulletRay::BodiesHolding(point)) {
        for (Ref<Object> part = body->Owner(); part; part = part->Parent()) {
            if (part == unit.GetObject()) return true;
        }
    }
    return false;
}

// A body whose middle is nearer the lens than where the shots through it start, as one that holds the lens is, which
// they do not meet from inside, is not hit, unless the shots start inside it: held, it would draw the lock-on mark and
// take the shots, which fly on past it. One that they meet before their start takes them, and is held.
bool IsBeforeTheShot(Vector3 eye, Vector3 point, const Player& player, const GameUnit& unit) {
    const Vector3 aim = (point - eye).Normalized();
    const Vector3 start = Weapon::ShotFromCamera(eye, aim, player).origin;
    return Dot(start - point, aim) >= 0 && !IsStartedIn(unit, start);
}

// What stands between the lens and the point hides it, and so does a wall that the lens has entered. What lies behind
// the lens hides nothing in the picture: the wall at its back while he stands with his own back to it, or the floor
// below as the lens, low behind him, looks up at a flyer.
bool IsInSight(Vector3 eye, Vector3 point) {
    constexpr float LENS_RADIUS = 0.05f;
    return !Physics::Linecast(eye, point, SIGHT_MASK) && Physics::OverlapSphere(eye, LENS_RADIUS, SIGHT_MASK).empty();
}

// Within a bite's reach of him and a step more, across the floor: what bites him there is what he must fight first,
// though a far one lies nearer the crosshair; the box still asks that it be before him.
bool IsAtHisSide(const GameUnit& player, const GameUnit& unit) {
    constexpr float AT_HIS_SIDE = 3;
    return (unit.GetPosition() - player.GetPosition()).Flat().Length() <= AT_HIS_SIDE;
}

bool IsInsideThePicture(Vector3 viewportPoint) {
    return viewportPoint.x >= 0 && viewportPoint.x <= 1 && viewportPoint.y >= 0 && viewportPoint.y <= 1;
}

}  // namespace

void StateAim::RefreshToggle() {
    mAimAssistToggle = CurrentMode().IsVSMode() ? DeviceProfile().GetPVPAutoAim() : DeviceProfile().GetPVEAutoAim();
}

bool StateAim::WeaponHasAssist() const {
    using enum WeaponType;
    constexpr std::array ASSISTED = {AssaultRifle,       MachineGun, LaserRifle, DoublePistol,
                                     ChargeDoublePistol, RailGun,    ShotGun,    LaserShotGun};
    return player && player->mVehicleState == EPlayerVehicleState::NONE &&
           Contains(ASSISTED, player->GetWeapon()->GetWeaponType());
}

bool StateAim::HoldsTarget() const {
    if (!mAimAssistedTarget || Time::Now() - mLastCheckTargetTime >= mCheckTargetCD) return false;
    const bool isPlayer = static_cast<bool>(mAimAssistedTarget.As<RemotePlayer>());
    return isPlayer == CurrentMode().IsVSMode() && mAimAssistedTarget->InPlayingState();
}

bool StateAim::IsInRange(float distance) const {
    const WeaponType kind = player->GetWeapon()->GetWeaponType();
    const float share = kind == WeaponType::ShotGun || kind == WeaponType::LaserShotGun ? 0.5f : 1;
    return std::any_of(AssistAimDistance.begin(), AssistAimDistance.end(),
                       [&](float step) { return distance <= step * share; });
}

bool StateAim::IsNearMiddle(Vector3 viewportPoint) const {
    return viewportPoint.z > 0 && std::abs(viewportPoint.y - MIDDLE) <= AssistAimToleranceY &&
           std::any_of(AssistAimToleranceX.begin(), AssistAimToleranceX.end(),
                       [&](float tolerance) { return std::abs(viewportPoint.x - MIDDLE) <= tolerance; });
}

Ref<GameUnit> StateAim::AssistAim(Vector3& adsorbViewportPoint) {
    adsorbViewportPoint = mAssistedAimPoint = {};
    const Ref<Camera> camera = Camera::Main();
    if (!mNeedAimAssist || !mAimAssistToggle || !camera) return nullptr;
    if (HoldsTarget()) {
        mAssistedAimPoint = AimPointOf(mAimAssistedTarget);
        adsorbViewportPoint = camera->WorldToViewportPoint(mAssistedAimPoint);
        return mAimAssistedTarget;
    }

    Ref<GameUnit> target;
    float bestRank = INFINITE;
    for (const Ref<GameUnit>& unit : Candidates(*player)) {
        const Tested tested = Test(unit, bestRank);
        if (tested.verdict != Verdict::TAKEN) continue;
        target = unit;
        bestRank = tested.rank;
        adsorbViewportPoint = tested.viewportPoint;
        mAssistedAimPoint = tested.aimPoint;
        mLastCheckTargetTime = Time::Now();
    }
    return target;
}

StateAim::Tested StateAim::Test(Ref<GameUnit> unit, float bestRank) const {
    Tested tested;
    if (!player || !player->GetWeapon() || !Camera::Main()) return tested;
    const Camera& camera = *Camera::Main();
    const float distance = std::max(Distance(player->GetPosition(), unit->GetPosition()), 1.0f);
    if (!IsInRange(distance)) return tested;
    tested.aimPoint = AimPointOf(unit);
    tested.viewportPoint = camera.WorldToViewportPoint(tested.aimPoint);
    tested.offset = std::abs(tested.viewportPoint.x - MIDDLE);
    tested.rank = tested.offset + (IsAtHisSide(*player, *unit) ? 0 : 1);
    const auto judged = [&](Verdict verdict) {
        tested.verdict = verdict;
        return tested;
    };
    if (!IsNearMiddle(tested.viewportPoint)) return judged(Verdict::OUT_OF_BOX);
    if (tested.rank > bestRank) return judged(Verdict::FARTHER_FROM_THE_MIDDLE);
    // The box reaches past the picture's edges for a close enemy whose middle the narrow sight carries there while
    // its body fills the edge. One the picture does not show at all is not taken: a far Drone just past the edge
    // took the burst's first shots out of the picture while the crosshair stood plain in the middle.
    if (!IsInsideThePicture(tested.viewportPoint) && !IsInThePicture(camera, unit))
        return judged(Verdict::OUT_OF_PICTURE);
    const Vector3 eye = camera.Owner().Position();
    if (IsBeforeTheShot(eye, tested.aimPoint, *player, *unit)) return judged(Verdict::BEFORE_THE_SHOT);
    if (!IsInSight(eye, tested.aimPoint)) return judged(Verdict::HIDDEN);
    return judged(Verdict::TAKEN);
}

void StateAim::AutoRecenter() {
    if (!HasAimAssisted()) return;
    const Vector2 offset = mAssistedAimPositionInViewport.XY() - Vector2{MIDDLE, MIDDLE};
    const Vector2 step = CrossAutoRecenterSpeed * Time::Delta();
    Vector2 turn;
    if (std::abs(offset.x) > CENTRED) {
        turn = {step.x * Sign(offset.x), step.x * offset.y / std::abs(offset.x)};
    } else if (std::abs(offset.y) > CENTRED) {
        turn.y = step.y * Sign(offset.y);
    }
    Vector2& rotation = player->inputController->CameraRotation;
    if (std::abs(rotation.x) < NOT_TURNING && std::abs(rotation.y) < NOT_TURNING) rotation = turn;
}

}  // namespace zy
