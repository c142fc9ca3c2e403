/*
 * Runs the things the Crimson Queen sends out: bombs that fall and lie in wait, rockets that home
 * in on a player, and the small bolts of her funnels. Each has a static function that takes an
 * object from the pool, sets it up for its attacker and lets it go. From there Update moves it and
 * watches its time, and OnTriggerEnter deals with what it touches. Objects are switched off at the
 * end instead of destroyed, so the set-up has to renew whatever an earlier use may have changed.
 */
#include "game/bosses/crimson_queen/crimson_queen_scripts.h"

#include "base/log.h"
#include "base/numbers.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/bosses/boss_moves.h"
#include "game/bosses/crimson_queen/crimson_queen_parameter.h"
#include "game/enemies/allies/robot.h"
#include "game/enemies/enemy.h"
#include "game/frame/effect_name.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/frame/pool.h"
#include "game/frame/tag_name.h"
#include "game/fx/audio_manager.h"
#include "game/missions/destructible_object_script.h"
#include "game/player/local_player.h"

namespace zy {
namespace {

using Tuning = CrimsonQueenParameter;

void PlaySoundAt(const char* name, Vector3 position) {
    // Without an audio manager the sound is simply left out.
    if (const Ref<AudioManager> audio = AudioManager::GetInstance()) audio->PlaySoundAt(name, position);
}

}  // namespace

ZY_COMPONENT(CrimsonQueenBomb);
ZY_COMPONENT(CrimsonQueenTrackingRPG);
ZY_COMPONENT(FunnelSmallLaser);

void ShowRocketBlast(Vector3 position) { Pool::sGetInstance().Allocate(EffectName::B5_RocketBlast, position); }

void PlayBlastSound(Vector3 position) { PlaySoundAt("_Old/_Audio/rpg/rpg-21_boom", position); }

// The object must stand at the attacker's position before Reset, which looks for the floor from
// there. The shell makes the bomb breakable, and shooting it down sets it off like a touch would.
CrimsonQueenBomb& CrimsonQueenBomb::Drop(GameUnit& attacker) {
    Object& object = *Pool::sGetInstance().Allocate(RESOURCE, attacker.GetPosition());
    CrimsonQueenBomb& bomb = *object.GetComponent<CrimsonQueenBomb>();
    bomb.Reset();
    bomb.SetDamageInfo(Tuning::GetInstance(), Tuning::EXPLOSION_SPAWN);
    bomb.Attacker = attacker;
    bomb.KnockSpeed = Tuning::EXPLOSION_SPAWN_BOMB_KNOCK_SPEED;

    DestructibleObjectScript& shell = *object.GetComponent<DestructibleObjectScript>();
    shell.MaxHp = GameUnit::IsHardMode() ? Tuning::EXPLOSION_SPAWN_BOMB_HP_HERO : Tuning::EXPLOSION_SPAWN_BOMB_HP;
    shell.DoNotDestroy = true;
    // The reference stays good because bomb and shell are components of the same object.
    shell.onDead = [&bomb] { bomb.Explode(); };
    shell.Activate();
    PlaySoundAt(AudioName::CRIMSONQUEEN_BOMB_DROP, object.Position());
    return bomb;
}

// Arms the bomb anew, since Explode leaves a used one disarmed.
void CrimsonQueenBomb::Reset() {
    mIsMoving = mIsArmed = true;
    mStartTime = Time::Now();
    const std::optional<Vector3> floor = FloorUnder(Owner().Position());
    // With no floor found, the bomb still gets an end to its fall, 5 units down.
    EndPosition = floor.value_or(Owner().Position() + Vector3::DOWN * Tuning::EXPLOSION_SPAWN_MOVE_UP_HEIGHT);
    if (!floor) LogError("No floor for CrimsonQueenBomb");
}

void CrimsonQueenBomb::Update() {
    if (mIsMoving) {
        Owner().Translate(Vector3::DOWN * Tuning::EXPLOSION_SPAWN_BOMB_SPEED * Time::Delta(), Space::World);
        // A frame's step can go past the floor, at 50 frames a second by up to 0.4 units, so the
        // bomb is put back exactly on it.
        if (Owner().Position().y < EndPosition.y) {
            Owner().SetPosition(EndPosition);
            mIsMoving = false;
            PlaySoundAt(AudioName::CRIMSONQUEEN_BOMB_LAND, EndPosition);
        }
    }
    // Stands outside the moving branch, so a bomb still in the air goes off on time too.
    if (Time::Now() - mStartTime > Tuning::EXPLOSION_SPAWN_BOMB_DURATION) Explode();
}

void CrimsonQueenBomb::OnTriggerEnter(Collider& other) {
    using namespace PhysicsLayer;
    if (MaskOf(other.Owner().Layer()) & MaskOf(PLAYER, REMOTE_PLAYER, ROBOT, VOID_SHIELD)) Explode();
}

// A touch, the timer and the broken shell all lead here, possibly in the same frame. The flag is
// cleared before anything else, so only the first of them does harm.
void CrimsonQueenBomb::Explode() {
    if (!mIsArmed) return;
    mIsArmed = false;
    Owner().SetActive(false);
    Pool::sGetInstance().Allocate("ZY2_Effect/B5_explode", Owner().Position());
    PlayBlastSound(Owner().Position());

    GameWorld& world = *GameApp::GetInstance().GetGameWorld();
    // Of the players only this machine's own is tested, and the knock follows only if the blast
    // reached them. Allied robots are hurt but not knocked.
    if (Player& player = *world.GetLocalPlayer(); Hurt(player)) {
        HitCheck blast;
        blast.mTransform = Owner();
        blast.Knock(player, KnockSpeed);
    }
    for (const Ref<Robot>& ally : world.GetRobotList()) Hurt(*ally);
}

bool CrimsonQueenBomb::Hurt(GameUnit& unit) const {
    if (!unit.InPlayingState()) return false;
    // Squares are compared to save a root: the limit is 25, and a unit at exactly 5 units is
    // spared.
    if (SqrDistance(unit.GetPosition(), Owner().Position()) >= Square(Tuning::EXPLOSION_SPAWN_BOMB_RADIUS))
        return false;
    DamageProperty hit(Attacker, Damage, PlayerDamageType);
    unit.OnHit(hit);
    return true;
}

// Returns the rocket so that the caller can go on setting it up. The offset gives each rocket its
// own point to chase near the same player.
CrimsonQueenTrackingRPG& CrimsonQueenTrackingRPG::Launch(Enemy& queen, const Object& launchPoint, Vector3 offset) {
    auto& rocket =
        *Pool::sGetInstance().Allocate(RESOURCE, launchPoint.Position())->GetComponent<CrimsonQueenTrackingRPG>();
    rocket.SetTransform(launchPoint);
    rocket.DoNotDestroy = true;
    rocket.CheckFloor = false;
    rocket.damageType = EnemyDamageType::Explosion;
    rocket.attackDamage = rocket.areaDamage = Tuning::GetInstance().GetDamage(Tuning::TRACKING_RPG);
    rocket.explodeRadius = Tuning::TRACKING_RPG_RADIUS;
    rocket.attacker = queen;
    rocket.enemyType = queen.EnemyType;
    rocket.mTrackingPlayer = queen.GetTarget().As<Player>();
    rocket.mOffset = offset;
    return rocket;
}

// The up vector is kept from the launch and used for every later turn. The flight time starts here
// as well.
void CrimsonQueenTrackingRPG::SetTransform(const Object& launchPoint) {
    Owner().SetPose(launchPoint.Position(), launchPoint.Rotation());
    mUp = launchPoint.Up();
    mDirection = launchPoint.Forward();
    mStartTime = Time::Now();
}

void CrimsonQueenTrackingRPG::Update() {
    Object& body = Owner();
    // Once the player is gone or out of play, the rocket flies straight on in its last direction.
    if (mTrackingPlayer && mTrackingPlayer->InPlayingState()) {
        const Object& prey = *mTrackingPlayer->GetObject();
        // The offset turns with the player, so a rocket meant for one side stays on that side. The
        // point is raised one unit from the player's position.
        const Vector3 trackingPos = prey.Position() + Vector3::UP + prey.TransformDirection(mOffset);
        const float maxTurn = Tuning::TRACKING_RPG_ROTATE_SPEED * Time::Delta();
        // The cap makes the turning independent of the frame rate: at 0.02 seconds a frame it is
        // 0.04 radians, about 2.3 degrees.
        mDirection = RotateTowards(mDirection, (trackingPos - body.Position()).Normalized(), maxTurn, 0);
        body.SetForward(mDirection, mUp);
    }
    body.Translate(mDirection * Tuning::TRACKING_RPG_MOVE_SPEED * Time::Delta(), Space::World);
    if (Time::Now() - mStartTime <= Tuning::TRACKING_RPG_DURATION) return;
    body.SetActive(false);
    ShowRocketBlast(body.Position());
    // Called last, when the rocket is already switched off, and only if someone has set it.
    if (onDead) onDead();
}

// Rockets and funnels are breakable things, which set a shot off; but they do not set each other off.
void CrimsonQueenTrackingRPG::OnTriggerEnter(Collider& other) {
    if (other.Owner().Tag() != TagName::FUNNEL) EnemyShotScript::OnTriggerEnter(other);
}

// The difference of the two points gives the bolt its heading. Update then flies along the
// object's forward and does not aim again.
void FunnelSmallLaser::Fire(GameUnit& attacker, Vector3 from, Vector3 aimPoint) {
    auto& bolt = *Pool::sGetInstance()
                      .Allocate("ZY2_Effect/B5_Small_Laser", from, aimPoint - from)
                      ->GetComponent<FunnelSmallLaser>();
    bolt.Reset();
    bolt.SetDamageInfo(Tuning::GetInstance(), Tuning::FUNNEL_LASER_ATTACK);
    bolt.Speed = Tuning::ASSIST_FUNNEL_LASER_SPEED;
    bolt.Attacker = attacker;
}

// Clearing the hit record keeps a reused bolt from carrying over the hits of its last flight.
void FunnelSmallLaser::Reset() {
    mHitCheck.Clear();
    mStartTime = Time::Now();
}

void FunnelSmallLaser::Update() {
    constexpr float MAX_FLIGHT_SECONDS = 5;
    Owner().Translate(Owner().Forward() * Speed * Time::Delta(), Space::World);
    if (Time::Now() - mStartTime > MAX_FLIGHT_SECONDS) Owner().SetActive(false);
}

void FunnelSmallLaser::OnTriggerEnter(Collider& other) {
    // Scenery stops the bolt, while other things don't, so it can go on to hit several. The hit
    // check below runs in both cases.
    if (MaskOf(other.Owner().Layer()) & PhysicsLayer::SCENERY_MASK) Owner().SetActive(false);
    mHitCheck.OnHit(Attacker, other.Owner(), DamageType, Damage, PlayerDamageType, 0);
}

}  // namespace zy
