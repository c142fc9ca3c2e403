/*
 * Flies an enemy's projectile until it touches something that ends it or its time runs out; on a
 * touch it shows the impact and deals damage. Launch fills a new shot from a per-type record, and
 * Update moves it. OnTriggerEnter first disarms the shot, reports through onDead and retires the
 * object, then works out effects and damage. Direct damage depends on the layer of the struck
 * object, while area damage is measured from the shot's position.
 */
#include "game/enemies/enemy_shot_script.h"

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/companions/shield_script.h"
#include "game/enemies/allies/robot.h"
#include "game/enemies/kinds/big_bee.h"
#include "game/enemies/kinds/myth370.h"
#include "game/enemies/kinds/tacorlion.h"
#include "game/frame/effect_name.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/frame/pool.h"
#include "game/fx/audio_manager.h"
#include "game/missions/protected_item.h"
#include "game/player/local_player.h"

namespace zy {
namespace {

using namespace PhysicsLayer;

constexpr float LIFE_SECONDS = 20;
// Wider than the set of things that are hurt: scenery, remote players and destructibles stop a
// shot but take no direct damage from it.
constexpr LayerMask ENDS_A_SHOT =
    SCENERY_MASK | MaskOf(PLAYER, REMOTE_PLAYER, PROTECTED_ITEM, ROBOT, VOID_SHIELD, DESTRUCTIBLE);

struct ShotKind {
    const char* resource;
    TrajectoryType trajectory;
    EnemyDamageType impact;
    PlayerDamageType damageType;
    int attackDamage;
    int areaDamage;
    float radius;
};

std::optional<ShotKind> ShotOf(EnemyType type) {
    switch (type) {
        case EnemyType::SCORPION:
            // The zeros for area damage and radius go unused, because a Normal shot does not reach
            // DealAreaDamage.
            return ShotKind{EffectName::E3_Stick,
                            TrajectoryType::Parabola,
                            EnemyDamageType::Normal,
                            PlayerDamageType::BULLET,
                            Tacorlion::ShotAttackDamage,
                            0,
                            0};
        case EnemyType::MYTH370:
            return ShotKind{EffectName::E5_BigBall,    TrajectoryType::Parabola,  EnemyDamageType::Explosion,
                            PlayerDamageType::ENERGY,  Myth370::ShotAttackDamage, Myth370::ShotAreaDamage,
                            Myth370::ShotExplodeRadius};
        case EnemyType::BIGBEE:
            return ShotKind{EffectName::E4_Ball,      TrajectoryType::Straight, EnemyDamageType::Sputtering,
                            PlayerDamageType::BULLET, BigBee::ShotAttackDamage, BigBee::ShotAreaDamage,
                            BigBee::ShotExplodeRadius};
        default: return std::nullopt;
    }
}

// Whether the first thing on the way is on `layer`, and not a wall or one of the `blockers`.
bool BlastReaches(Vector3 from, Vector3 to, int layer, LayerMask blockers) {
    // The victim's own layer is in the mask so that the victim can be the first hit. A wall or
    // blocker standing nearer is returned instead and fails the layer test.
    const auto hit =
        Physics::Raycast({from, to - from}, Distance(from, to), blockers | MaskOf(layer, WALL_AGAINST_BULLET));
    // Nothing at all is met when the blast starts inside its victim.
    return !hit || hit->collider->Owner().Layer() == layer;
}

// Shields of other players are ignored here. The damage passes through the local player's
// CalculateDamage before the shield absorbs it.
void AbsorbInLocalShield(ShieldScript& shield, Player& localPlayer, DamageProperty dp) {
    if (shield.ownedPlayer == &localPlayer) shield.AbsorbDamage(localPlayer.CalculateDamage(dp));
}

// Takes an empty reference quietly, so the lookups by name can be passed straight in.
void Hit(Ref<GameUnit> unit, DamageProperty dp) {
    if (unit) unit->OnHit(dp);
}

}  // namespace

ZY_COMPONENT(EnemyShotScript);

// Returns null when the type has no record or the resource yields no object. The resource must
// carry an EnemyShotScript, as the component is used at once.
Ref<EnemyShotScript> EnemyShotScript::Launch(EnemyType type, Vector3 origin, Vector3 velocity, Ref<Enemy> attacker) {
    const std::optional<ShotKind> kind = ShotOf(type);
    const Ref<Object> object = kind ? Instantiate(kind->resource, origin, Quaternion::LookRotation(velocity)) : nullptr;
    if (!object) return nullptr;
    const Ref<EnemyShotScript> shot = object->GetComponent<EnemyShotScript>();
    shot->speed = velocity;
    shot->enemyType = type;
    shot->attacker = attacker;
    shot->trType = kind->trajectory;
    shot->damageType = kind->impact;
    shot->PlayerDamageType = kind->damageType;
    shot->attackDamage = kind->attackDamage;
    shot->areaDamage = kind->areaDamage;
    shot->explodeRadius = kind->radius;
    return shot;
}

void EnemyShotScript::Describe(Fields& f) {
    f("explodeEffect", explodeEffect);
    f("PlayerDamageType", PlayerDamageType);
}

// Arms the shot again each time it is activated, which a DoNotDestroy shot needs after its last
// impact disarmed it.
void EnemyShotScript::OnEnable() { mEnable = true; }

void EnemyShotScript::Start() { startTime = Time::Now(); }

void EnemyShotScript::Update() {
    if (trType == TrajectoryType::Parabola) speed.y += GRAVITY * Time::Delta();
    Owner().Translate(speed * Time::Delta(), Space::World);
    // The shot points along its velocity, so one on a parabola tips over as it falls.
    Owner().SetForward(speed);
    if (!DoNotDestroy && Time::Now() - startTime > LIFE_SECONDS) Destroy(Owner());
}

void EnemyShotScript::OnTriggerEnter(Collider& other) {
    const int layer = other.Owner().Layer();
    // Ignored contacts leave the shot armed and flying. With CheckFloor off that includes the
    // floor, though other scenery still ends it.
    if (!mEnable || !(MaskOf(layer) & ENDS_A_SHOT) || (layer == FLOOR && !CheckFloor)) return;
    mEnable = false;  // it may touch several things in one frame
    // Runs before the object is retired and before any damage is dealt, so the callback sees the
    // shot still in place.
    if (onDead) onDead();
    if (DoNotDestroy) {
        Owner().SetActive(false);
    } else {
        // The calls below still read Owner()'s position, so they depend on the object outlasting
        // Destroy until this method returns.
        Destroy(Owner());
    }
    ShowImpact(layer);
    DealDirectDamage(other.Owner());
    if (damageType != EnemyDamageType::Normal) DealAreaDamage();
}

DamageProperty EnemyShotScript::Damage(int amount) const { return {attacker, amount, PlayerDamageType}; }

void EnemyShotScript::ShowImpact(int layer) const {
    const Vector3 position = Owner().Position();
    if (enemyType == EnemyType::CRIMSON_QUEEN) {
        Pool::sGetInstance().Allocate(EffectName::B5_RocketBlast, position);
    } else if (enemyType == EnemyType::MYTH370) {
        // On the floor the blast is placed one unit lower than the shot's position.
        Instantiate(EffectName::E5_BigBallExp, layer == FLOOR ? position + Vector3::DOWN : position);
    } else {
        Instantiate("_Old/_Effect/bug_3_bom", position);
    }
    if (damageType != EnemyDamageType::Explosion) return;
    if (!explodeEffect.empty()) Instantiate(explodeEffect, position);
    if (const Ref<AudioManager> audio = AudioManager::GetInstance())
        audio->PlaySoundAt("_Old/_Audio/rpg/rpg-21_boom", position);
}

void EnemyShotScript::DealDirectDamage(Object& struck) const {
    GameWorld& world = *GameApp::GetInstance().GetGameWorld();
    switch (struck.Layer()) {
        case PLAYER:
            // An Explosion leaves the player to DealAreaDamage, so that a direct touch is not
            // counted twice. A Sputtering shot can deal both amounts to the player it strikes.
            if (damageType != EnemyDamageType::Explosion) Hit(world.GetLocalPlayer(), Damage(attackDamage));
            break;
        case PROTECTED_ITEM: Hit(world.GetProtectedItemByName(struck.Name()), Damage(attackDamage)); break;
        case ROBOT: Hit(world.GetRobotByName(struck.Name()), Damage(attackDamage)); break;
        case VOID_SHIELD:
            // The struck collider may sit on a child of the shield, so the script is looked for up
            // the hierarchy.
            if (const Ref<ShieldScript> shield = struck.GetComponentInParents<ShieldScript>()) {
                AbsorbInLocalShield(*shield, *world.GetLocalPlayer(), Damage(attackDamage));
            }
            break;
    }
}

// Allies take no area damage.
void EnemyShotScript::DealAreaDamage() const {
    GameWorld& world = *GameApp::GetInstance().GetGameWorld();
    Player& player = *world.GetLocalPlayer();
    const Vector3 centre = Owner().Position();
    const auto reaches = [&](Vector3 position, int layer, LayerMask blockers) {
        return Distance(centre, position) < explodeRadius && BlastReaches(centre, position, layer, blockers);
    };

    // For CRIMSON_QUEEN distance alone decides: a player inside the radius is hit without the ray
    // test, even behind a wall or shield.
    const bool throughWalls =
        enemyType == EnemyType::CRIMSON_QUEEN && Distance(centre, player.GetPosition()) < explodeRadius;
    // A shield between blast and player stops the damage here; the loop over shields below charges
    // it to the shield. Protected items are covered by walls and destructibles, but not by
    // shields.
    if (throughWalls || reaches(player.GetPosition(), PLAYER, MaskOf(VOID_SHIELD, DESTRUCTIBLE)))
        Hit(player, Damage(areaDamage));
    for (const Ref<ProtectedItem>& item : world.GetProtectedItemList()) {
        if (reaches(item->GetPosition(), PROTECTED_ITEM, MaskOf(DESTRUCTIBLE))) Hit(item, Damage(areaDamage));
    }
    // Held in a local vector, so a change to the world's own list while damage is dealt does not
    // disturb the loop.
    const std::vector<Ref<ShieldScript>> shields = world.GetCurrentShields();
    for (const Ref<ShieldScript>& shield : shields) {
        if (!shield) continue;
        const Vector3 toShield = shield->Owner().Position() - centre;
        const auto hit =
            Physics::Raycast({centre, toShield}, toShield.Length(), MaskOf(WALL_AGAINST_BULLET, VOID_SHIELD));
        // Unlike in BlastReaches, meeting nothing counts as a miss: the ray has to strike a shield
        // before any wall.
        if (toShield.Length() < explodeRadius && hit && hit->collider->Owner().Layer() == VOID_SHIELD) {
            AbsorbInLocalShield(*shield, player, Damage(areaDamage));
        }
    }
}

}  // namespace zy
