/*
 * Fires the rockets of several launchers and chooses what they home on. The plain launcher fires
 * as soon as it attacks, while the tracking one only arms itself and lets Loop release the rocket
 * in step with the carrier's animation. The splitting launcher is called back by its exploding
 * rocket and starts small ones that look for targets around the burst. A homing rocket gets its
 * target after Launch, which clears it, and is announced after that, since the request carries the
 * target's id.
 */
#include "game/weapons/rocket_launchers.h"

#include "engine/animation/animation.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/enemies/enemy.h"
#include "game/frame/animation_string.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/net/battle/weapon_requests.h"
#include "game/player/remote_player.h"
#include "game/skills/player_skill.h"
#include "game/weapons/carrier_clips.h"
#include "game/weapons/projectile_script.h"
#include "game/weapons/targets.h"
#include "game/weapons/weapon_fx.h"

namespace zy {

namespace {

using namespace PhysicsLayer;

constexpr float RELEASE_MOMENT = 0.1f;  // of the carrier's attack clip
constexpr int NO_TRACKING_ID = -1;
// Colliders nearer to the camera than this cannot hide a unit.
constexpr float SIGHT_START = 1.8f;  // in front of the camera
constexpr float SIGHT_RANGE = 1000;
constexpr float SPLIT_SEARCH_RADIUS = 30;
constexpr float SPLIT_SEARCH_RADIUS_FOR_GIANTS = 60;
constexpr float SPLIT_ANGLE = 90;

// Finds which of the units in sight shows nearest to the middle of the screen.
template <class Unit>
class CentreOfScreen {
public:
    // A unit is in sight unless something on `cover` hides it.
    void Consider(Unit& unit, const Vector3& aimPoint, int unitLayer, LayerMask cover) {
        const Vector3 seen = camera->WorldToScreenPoint(unit.GetPosition());
        const Vector2 size{static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight())};
        // A point behind the camera can still have screen coordinates within the picture, so depth
        // is tested as well.
        if (seen.z <= 0 || seen.x <= 0 || seen.x >= size.x || seen.y <= 0 || seen.y >= size.y) return;
        const float distance = Distance(seen.XY(), size / 2);
        // Comes before the ray, so that units that cannot win cost no physics query. Of two
        // equally near, the first one stays.
        if (distance >= nearestDistance) return;

        const Vector3 eye = camera->Owner().Position();
        const Vector3 direction = (aimPoint - eye).Normalized();
        const auto hit =
            Physics::Raycast({eye + direction * SIGHT_START, direction}, SIGHT_RANGE, cover | MaskOf(unitLayer));
        // Only the layer is compared: a unit hidden behind another of its own layer still counts
        // as in sight, and so does one whose ray hits nothing.
        if (hit && hit->collider->Owner().Layer() != unitLayer) return;
        nearest = unit;
        nearestDistance = distance;
    }

    Ref<Unit> nearest;

private:
    Ref<Camera> camera = Camera::Main();
    float nearestDistance = INFINITE;
};

// Also points the weapon's GunFire at the muzzle of the previewed model.
void PreviewRocket(Weapon& weapon, Object& avatar, Object& gunObj, EffectPoolType pool, float scale) {
    WeaponFx::PlayAt(weapon.FireSoundName, avatar.Position());
    weapon.GunFire = Weapon::GetGunFire(gunObj);
    WeaponFx::PreviewProjectile(pool, weapon.GunFire->Position(), weapon.GunFire->Rotation(), scale,
                                weapon.ExplodeSoundName);
}

void OpenHatches(Object& model) {
    constexpr const char* CLIP = "open";
    const Ref<Animation> animation = model.GetComponent<Animation>();
    if (animation && animation->State(CLIP)) animation->Play(CLIP);
}

}  // namespace

void RPG::GunOn() {
    Launcher::GunOn();
    PlayIdleAnimGunOn();
}

void RPG::Attack(float /*deltaTime*/) {
    MarkAttack();
    WeaponFx::Flash(Gun);
    Fire(GetRocketEffect());
}

void RPG::CreateTrajectoryUI(Object& avatar, Object& gunObj, Ref<Object> /*gunObjL*/) {
    PreviewRocket(*this, avatar, gunObj, GetRocketEffect(), PREVIEW_SCALE);
}

void TrackingRPG::GunOn() {
    Launcher::GunOn();
    PlayIdleAnimGunOn();
    // A shot armed before the gun was put away must not go off when it is drawn again.
    shotArmed = false;
}

// Starts no rocket; Loop does that once the attack clip has got far enough.
void TrackingRPG::Attack(float /*deltaTime*/) {
    shotArmed = true;
    MarkAttack();
}

// Waits until a tenth of either the standing or the running attack clip has played, 0.1 seconds
// into a clip of one second. Disarming before the launch keeps it to one rocket for each attack.
void TrackingRPG::Loop(float /*deltaTime*/) {
    if (!shotArmed) return;
    const CarrierClips clips(*player, GetAnimationSuffix());
    if (!player->AnimationPlayed(clips.Clip(AnimationString::Attack), RELEASE_MOMENT) &&
        !player->AnimationPlayed(clips.Clip(AnimationString::RunAttack), RELEASE_MOMENT)) {
        return;
    }
    shotArmed = false;
    WeaponFx::Flash(Gun);
    WeaponFx::Play(FireSoundName);
    const Ref<ProjectileScript> rocket = Launch(EffectPoolType::W3_ROCKET, GunFire->Position(), ShotDirection());
    rocket->trackingEnemy = GetNearestAimEnemy();
    AnnounceHomingRocket(*rocket);
}

// Sends -1 when the rocket has no target. A player's channel id replaces an enemy's id if both are
// set.
void TrackingRPG::AnnounceHomingRocket(const ProjectileScript& rocket) const {
    if (!Targets::Rules().IsMultiPlayer()) return;
    int trackingID = NO_TRACKING_ID;
    if (rocket.trackingEnemy) trackingID = rocket.trackingEnemy->EnemyID;
    if (rocket.trackingPlayer) trackingID = rocket.trackingPlayer->channelID;
    Send(PlayerFireRocketRequest(GunID, rocket.Owner().Position(), rocket.dir, trackingID));
}

void TrackingRPG::CreateTrajectory() {
    MarkAttack();
    WeaponFx::PlayAt(FireSoundName, player->GetPosition());
}

void TrackingRPG::CreateTrajectoryUI(Object& avatar, Object& gunObj, Ref<Object> /*gunObjL*/) {
    PreviewRocket(*this, avatar, gunObj, EffectPoolType::W3_ROCKET, 1);
}

// Guards both enemy searches, so a robot's rockets and those of other modes get no enemy as
// target.
bool TrackingRPG::HomesOnEnemies() const {
    return !player->IsRobot() && (Targets::Rules().IsSingle() || Targets::Rules().IsCoopMode());
}

Ref<Enemy> TrackingRPG::GetNearestAimEnemy() const {
    if (!HomesOnEnemies()) return nullptr;
    CentreOfScreen<Enemy> search;
    for (const Ref<Enemy>& enemy : gameWorld->GetEnemies()) {
        if (!enemy->InPlayingState()) continue;
        // Remote players count as cover here, so an enemy behind one is not chosen.
        search.Consider(*enemy, enemy->GetColliderCenterPosition(), ENEMY, SCENERY_MASK | MaskOf(REMOTE_PLAYER));
    }
    return search.nearest;
}

Ref<Player> TrackingRPG::GetNearestAimPlayer() const {
    CentreOfScreen<Player> search;
    for (const Ref<RemotePlayer>& other : gameWorld->GetRemotePlayers()) {
        // In team modes, units of the carrier's own team are never candidates.
        if (Targets::Rules().IsTeamMode() && other->Team == player->Team) continue;
        search.Consider(*other, other->GetPosition() + Vector3::UP, REMOTE_PLAYER, SCENERY_MASK);
    }
    return search.nearest;
}

// Against a giant, small rockets look for enemies twice as far from the burst, 60 instead of 30.
// The radius for players is not changed.
void SplitRPG::Init(Player& carrier) {
    TrackingRPG::Init(carrier);
    const bool fightsGiant = Targets::Rules().ModePlay == Mode::BOSS_FINAL || Targets::Rules().IsBossVSPlayer();
    PVETrackingRadius = fightsGiant ? SPLIT_SEARCH_RADIUS_FOR_GIANTS : SPLIT_SEARCH_RADIUS;
}

void SplitRPG::Attack(float /*deltaTime*/) {
    MarkAttack();
    OpenHatches(*Gun);
    WeaponFx::Flash(Gun);
    // The flag is set on the launched rocket because launching clears it.
    Fire(EffectPoolType::W28_ROCKET)->isSpliting = true;
}

void SplitRPG::CreateTrajectoryUI(Object& avatar, Object& gunObj, Ref<Object> /*gunObjL*/) {
    OpenHatches(gunObj);
    PreviewRocket(*this, avatar, gunObj, EffectPoolType::W28_ROCKET, 1);
}

// Without the skill a single rocket goes straight up. With it two rise to the sides: for a rocket
// flying level along z, the sum with up points 45 degrees upwards, and turning it 90 degrees
// either way sends them up and out along x and -x.
void SplitRPG::Split(const Vector3& position, const Vector3& projectileDir) {
    WeaponFx::PlayAt(FireSoundName, position);
    if (!player->GetSkills().HasSkill(SkillsType::ROCKET_SPLIT)) {
        GenerateSmallRPG(position, Vector3::UP, EffectPoolType::W28_ROCKET1);
        return;
    }
    const Vector3 rising = (projectileDir + Vector3::UP).Normalized();
    GenerateSmallRPG(position, Quaternion::Euler(0, SPLIT_ANGLE, 0) * rising, EffectPoolType::W28_ROCKET1);
    GenerateSmallRPG(position, Quaternion::Euler(0, -SPLIT_ANGLE, 0) * rising, EffectPoolType::W28_ROCKET2);
}

void SplitRPG::GenerateSmallRPG(const Vector3& position, const Vector3& projectileDir, EffectPoolType pool) {
    const Ref<ProjectileScript> rocket = Launch(pool, position, projectileDir);
    // Makes the rocket ignore contacts at first and deal half damage.
    rocket->isSplited = true;
    rocket->trackingPlayer = GetNearestAimPlayer(position);
    rocket->trackingEnemy = GetNearestAimEnemy(position);
    AnnounceHomingRocket(*rocket);
}

// Measured from where the player stands and faces, not from the rocket, so a target behind the
// player is ruled out wherever the burst was.
bool SplitRPG::IsAhead(const Vector3& point) const {
    return Angle(player->GetObject()->Forward(), point - player->GetPosition()) < ForwardAngle;
}

// Distance only limits the search: of the enemies that are ahead, within the radius and in plain
// view, the last in the list is taken.
Ref<Enemy> SplitRPG::GetNearestAimEnemy(const Vector3& position) const {
    if (!HomesOnEnemies()) return nullptr;
    Ref<Enemy> target;
    for (const Ref<Enemy>& enemy : gameWorld->GetEnemies()) {
        if (!enemy->InPlayingState() || !IsAhead(enemy->GetPosition())) continue;
        if (Distance(position, enemy->GetPosition()) >= PVETrackingRadius) continue;
        const Ray sight{position, enemy->GetColliderCenterPosition() - position};
        const auto hit = Physics::Raycast(sight, PVETrackingRadius, SCENERY_MASK | MaskOf(ENEMY));
        // Unlike the search on the screen, a ray that hits nothing rules the enemy out.
        if (hit && hit->collider->Owner().Layer() == ENEMY) target = enemy;
    }
    return target;
}

Ref<Player> SplitRPG::GetNearestAimPlayer(const Vector3& position) const {
    if (player->IsRobot() || !Targets::Rules().IsVSMode()) return nullptr;
    Ref<Player> target;
    for (const Ref<RemotePlayer>& other : gameWorld->GetRemotePlayers()) {
        if (!IsAhead(other->GetPosition()) || Distance(position, other->GetPosition()) >= PVPTrackingRadius) continue;
        const Ray sight{position, other->GetPosition() + Vector3::UP - position};
        // ENEMY is in the mask because a player's body can be on that layer too; the tag of its
        // root object tells it from an ordinary enemy.
        const auto hit = Physics::Raycast(sight, PVPTrackingRadius, SCENERY_MASK | MaskOf(REMOTE_PLAYER, ENEMY));
        if (!hit) continue;
        const int layer = hit->collider->Owner().Layer();
        const bool isFoe = layer == REMOTE_PLAYER && !other->IsFriendForce(*player);
        const bool isBossForm =
            layer == ENEMY && Enemy::GetRootObjectByCollider(*hit->collider)->Tag() == TagName::PLAYER_ROOT;
        if (isFoe || isBossForm) target = other;
    }
    return target;
}

}  // namespace zy
