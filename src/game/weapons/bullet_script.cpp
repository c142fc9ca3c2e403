// Turns the colliders that one shot reached into one hit for each target.
#include "game/weapons/bullet_script.h"

#include "base/ordered_map.h"
#include "base/random.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/bosses/crimson_queen/crimson_queen.h"
#include "game/bosses/crimson_queen/funnel.h"
#include "game/companions/shield_script.h"
#include "game/enemies/enemy.h"
#include "game/frame/damage_property.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/global.h"
#include "game/frame/object_pool.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/missions/destructible_object_script.h"
#include "game/net/battle/player_requests.h"
#include "game/player/local_player.h"
#include "game/player/remote_player.h"
#include "game/profile/operating_info.h"
#include "game/profile/user_state.h"
#include "game/weapons/charge_double_pistol.h"
#include "game/weapons/machine_gun.h"
#include "game/weapons/targets.h"

namespace zy {

namespace {

constexpr int CRITICAL_PERCENT = 60;
constexpr int MOST_PELLETS_ON_A_BOSS = 4;
constexpr float MYTH_FIST_LONGEST_BONUS_DISTANCE = 255;

// A myth fist tells the server its distance in the damage factor, in steps of two units, and a direct hit above that.
constexpr float MYTH_FIST_FACTOR_PER_UNIT = 0.5f;
// Distance steps are clamped to 49, so for a myth fist a factor of 50 or more means a direct hit.
constexpr int MYTH_FIST_DIRECT_HIT = 50;

// Set by CreateBullet and read when a Shot is built. Detectors are shared, so ask for one just
// before using it, or the hits go to another owner.
Ref<GameUnit> gShooter;  // who asked for a detector last

template <class Detector>
Ref<Detector> Shared(const char* resource) {
    // One detector for each type, made on first use and kept across scene changes. If the resource
    // fails to load, the result is null and the next call tries again.
    static Ref<Detector> detector;
    if (detector) return detector;
    if (const Ref<Object> object = Instantiate(resource)) {
        object->MakePersistent();
        detector = object->GetComponent<Detector>();
    }
    return detector;
}

int DirectHitFactor(WeaponType type) {
    if (type == WeaponType::Myth370Fist) return MYTH_FIST_DIRECT_HIT;
    return type == WeaponType::SplitRPG ? 2 : 1;  // factor 1 already marks a small rocket of a split
}

// The hits of one shot, summed for each target before any is dealt.
class Shot {
public:
    // World and local player are dereferenced here, so both must exist. The record is held by
    // reference and rewritten while hits are added and dealt.
    Shot(DamageProperty& damageProperty, float fullDamageRange, float lossPerUnit)
        : record(damageProperty),
          range(fullDamageRange),
          damageDeductRate(lossPerUnit),
          world(*Targets::World()),
          local(*Targets::Local()),
          ownedByLocal(gShooter == &local) {
        // Counted for each shot, even one that reached nothing, so misses are part of the
        // statistics.
        if (IsCounted()) Statistics().AddAssualtShootCount(1);
    }

    void Add(Collider& collider) {
        // Enemies, players and breakables are only noted here and dealt later, but a shield is hit
        // at once. Other layers, such as walls, take nothing.
        switch (collider.Owner().Layer()) {
            case PhysicsLayer::REMOTE_PLAYER: AddPlayerBody(collider); break;
            case PhysicsLayer::ENEMY: AddEnemyBody(collider); break;
            case PhysicsLayer::DESTRUCTIBLE: AddBreakable(collider.Owner()); break;
            case PhysicsLayer::VOID_SHIELD: HitShield(collider); break;
            default: break;
        }
    }

    void Deal() {
        for (const auto& [id, hit] : enemies) {
            // Enemies are kept by ID and looked up again, so one that is gone by now is skipped.
            if (const auto enemy = world.GetEnemyByID(GameWorld::EnemyKey(id))) HitEnemy(*enemy, hit.damage);
        }
        for (const int channelId : players) HitPlayer(channelId);
        for (const auto& [object, hit] : breakables) HitBreakable(*object, hit.damage);
    }

private:
    struct Sum {
        int damage = 0;
        int pellets = 0;
    };

    static OperatingInfo& Statistics() { return *GameApp::GetInstance().GetUserState().OperInfo; }

    bool IsCounted() const { return record.wType == WeaponType::AssaultRifle && record.isLocal; }

    bool IsPellets() const { return record.wType == WeaponType::ShotGun || record.wType == WeaponType::LaserShotGun; }

    void CountNewTarget() const {
        if (IsCounted()) Statistics().AddAssualtHitCount(1);
    }

    void AddTo(Sum& sum) const {
        // Three pellets of 20 damage on one target make a single hit of 60 and raise the hit count
        // once, at the first pellet.
        if (sum.pellets++ == 0) CountNewTarget();
        sum.damage += record.damage;
    }

    void AddPlayerBody(Collider& body) {
        if (!Targets::Spares(body)) AddPlayer(Targets::ChannelIdOnPlayerLayer(body.Owner()));
    }

    void AddPlayer(int channelId) {
        // A player is listed once and damage is not summed. Further pellets raise the factor
        // instead: five pellets on one player add 4 to it.
        if (!Contains(players, channelId)) {
            players.push_back(channelId);
            CountNewTarget();
        } else if (IsPellets()) {
            ++record.damageFactor;
        }
    }

    void AddEnemyBody(Collider& collider) {
        const Ref<Object> root = Enemy::GetRootObjectByCollider(collider);
        // A collider on the enemy layer can belong to a player. The root's tag tells, and the hit
        // then joins the same list as those from the player layer.
        if (root->Tag() == TagName::PLAYER_ROOT) {
            if (const auto channelId = Targets::ChannelIdOf(*root); channelId && !Targets::Spares(collider))
                AddPlayer(*channelId);
            return;
        }
        const Ref<Enemy> enemy = Targets::UnitOnEnemyLayer(collider).As<Enemy>();
        if (!enemy || !enemy->InPlayingState()) return;

        const float beyondRange = Distance(enemy->GetPosition(), local.GetPosition()) - range;
        // With a range of 20, a loss of 0.05 per unit and an enemy 30 units away, 100 damage
        // becomes 100 * (1 - 10 * 0.05) = 50.
        if (beyondRange > 0)
            record.damage = ToInt(static_cast<float>(record.damage) * (1 - beyondRange * damageDeductRate));
        // Far enough out the loss exceeds the whole damage. Leaving before the map is touched
        // keeps such an enemy from getting an entry.
        if (record.damage < 1) return;

        Sum& sum = enemies[enemy->EnemyID];
        // Eight pellets of 20 on a boss therefore deal 80, not 160.
        if (enemy->IsBoss() && IsPellets() && sum.pellets >= MOST_PELLETS_ON_A_BOSS) return;
        AddTo(sum);
    }

    void AddBreakable(Object& part) {
        // Parts of one object share an entry, because the key is the breakable they belong to and
        // not the collider's own object.
        if (const Ref<Object> object = Targets::BreakableOf(part)) AddTo(breakables[object.Get()]);
    }

    void HitShield(Collider& collider) const {
        const Ref<ShieldScript> shield = Targets::ShieldOf(collider);
        if (shield && !Targets::Protects(*shield, local)) shield->PlayerHitShield(record);
    }

    void HitEnemy(Enemy& enemy, int damage) {
        record.damage = damage;
        // The hit point is one unit above the enemy's position, not where the ray struck. It must
        // be set before HitEnemy and FollowUp, which are handed it.
        record.hitpoint = enemy.GetPosition() + Vector3::UP;
        // Rolled for each enemy, so one shot can be critical on one and ordinary on the next.
        record.criticalAttack = Random::Range(0, 100) < CRITICAL_PERCENT;
        if (local.weapon && local.weapon->GetWeaponType() == WeaponType::Myth370Fist) {
            const float far = Distance(enemy.GetPosition(), local.GetPosition()) - Global::MYTH_FIST_INIT_DIS;
            // An enemy nearer than MYTH_FIST_INIT_DIS adds no bonus, and beyond 255 units past it
            // the bonus stops growing.
            record.buff += Clamp(far, 0.0f, MYTH_FIST_LONGEST_BONUS_DISTANCE) * Global::MYTH_FIST_DIS_FACTOR;
        }
        enemy.HitEnemy(local, record);
        if (ownedByLocal) FollowUp(enemy);
    }

    void HitPlayer(int channelId) {
        const Ref<RemotePlayer> victim = world.GetRemotePlayerByUserID(channelId);
        // A victim known to be out of play is dropped. One that cannot be found is still reported,
        // with a distance of 0 and the factor unchanged.
        if (victim && !victim->InPlayingState()) return;
        const float distance = victim ? Distance(victim->GetPosition(), local.GetPosition()) : 0;
        // Must come before the request below, which carries the record and its factor.
        if (victim) SetDamageFactor(*victim, distance);

        const AttackerType attacker = record.mAttackerType;
        if (attacker == AttackerType::PLAYER || attacker == AttackerType::VEHICLE ||
            attacker == AttackerType::ZY_VOID) {
            local.HitTargetShowCrossHit(attacker == AttackerType::ZY_VOID);
        }
        Send(PlayerHitPlayerRequest(record, channelId, distance > DamageProperty::PLAYER_LONG_HIT_PLAYER_DISTANCE));

        if (!ownedByLocal) return;
        if (record.wType != WeaponType::NoGun) local.HitEnemy();
        if (victim) FollowUp(*victim);
    }

    void SetDamageFactor(const Player& victim, float distance) {
        if (record.wType == WeaponType::Myth370Fist) {
            // A fist landing 30 units past the initial distance gives 15, and a direct hit there
            // gives 65. The top step, 49, is reached at 98 units.
            const float steps = (distance - Global::MYTH_FIST_INIT_DIS) * MYTH_FIST_FACTOR_PER_UNIT;
            record.damageFactor = ToByte(Clamp(steps, 0.0f, MYTH_FIST_DIRECT_HIT - 1.0f));
        }
        if (record.directHitUnit == &victim) record.damageFactor += DirectHitFactor(record.wType);
    }

    // What the local player's own hit sets off.
    void FollowUp(GameUnit& target) const {
        local.SetLastHitTarget(target);
        if (record.wType == WeaponType::ChargeDoublePistol) {
            // The record names the weapon that fired, while local.weapon is the one in hand now.
            // The cast gives null when they differ, and the extra effect is skipped.
            if (const auto pistols = local.weapon.As<ChargeDoublePistol>()) {
                pistols->AddStack();
                pistols->AttackTarget(target, record.hitpoint);
            }
        } else if (record.wType == WeaponType::MachineGun) {
            if (const auto gun = local.weapon.As<MachineGun>()) gun->SetHitTarget(target);
        }
    }

    void HitBreakable(Object& object, int damage) {
        if (object.Tag() != TagName::FUNNEL) {
            if (const auto destructible = world.GetDestructibleByName(object)) destructible->OnHit(damage, true);
            return;
        }
        // Funnels are found by name through the queen, so without her the hit does nothing.
        const Ref<CrimsonQueen> queen = CrimsonQueen::Instance();
        if (const Ref<Funnel> funnel = queen ? queen->GetFunnel(object.Name()) : nullptr) {
            record.damage = damage;
            funnel->OnGeneralHit(local, record);
        }
    }

    DamageProperty& record;
    const float range;
    const float damageDeductRate;
    GameWorld& world;
    LocalPlayer& local;
    const bool ownedByLocal;

    OrderedMap<int, Sum> enemies;
    std::vector<int> players;
    OrderedMap<Object*, Sum> breakables;  // memory outlasts the frame, whatever the hits destroy
};

}  // namespace

Ref<BulletScript> BulletScript::CreateBullet(BulletType bulletType, Ref<GameUnit> owner) {
    // Stored on each call, since the detector returned may be the one an earlier owner was given.
    gShooter = owner;
    switch (bulletType) {
        case BulletType::Ray: return Shared<BulletRay>("Bullet/BulletRay");
        case BulletType::Projectile: return Shared<BulletProjectile>("Bullet/BulletProjectile");
    }
    return nullptr;
}

void BulletScript::DamageDetect(DamageProperty& damageProperty, const std::vector<Ref<Collider>>& colliders,
                                const std::vector<Vector3>& hitPoints, int /*criticalRate*/,
                                Ref<ObjectPool> sparksObjectPool, float range, float damageDeductRate,
                                float /*pvpDamageRate*/) {
    if (!Targets::Local()) return;
    // One spark for the whole call, at the first point, however many colliders were reached.
    if (sparksObjectPool && !hitPoints.empty()) sparksObjectPool->CreateObject(hitPoints.front(), Vector3::ONE);
    Shot shot(damageProperty, range, damageDeductRate);
    for (const Ref<Collider>& collider : colliders) {
        if (collider) shot.Add(*collider);
    }
    // Dealt only after the last collider is added, so each enemy receives its summed damage in one
    // hit.
    shot.Deal();
}

}  // namespace zy
