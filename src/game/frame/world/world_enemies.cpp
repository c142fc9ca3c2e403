/*
 * Brings enemies and bosses into the world, keeps the roster that finds them by key, and picks
 * targets for units. A spawn goes from the factory through a body and Init to AddEnemy, which
 * stores the owning pointer in otherUnits and a plain reference in the roster. Leaving the roster
 * therefore does not delete the enemy. The change counter moves along with the roster, and the
 * target searches read the roster through the current world.
 */
#include "game/frame/world/world_parts.h"

#include "base/log.h"
#include "engine/animation/animation.h"
#include "engine/core/object.h"
#include "game/bosses/boss_coop.h"
#include "game/bosses/enemy_boss.h"
#include "game/enemies/enemy_factory.h"
#include "game/enemies/enemy_spawn_script.h"
#include "game/frame/damage_property.h"
#include "game/frame/effect_name.h"
#include "game/frame/game_app.h"
#include "game/frame/tag_name.h"
#include "game/player/local_player.h"
#include "game/player/remote_player.h"

namespace zy {

namespace {

constexpr const char* BODY_FOLDER = "_Enemy";
constexpr const char* EFFECT_FOLDER = "_EnemyEffect";

// Life times, in seconds.
constexpr float HIT_BLOOD_LIFE = 0.6f;
constexpr float GRAVE_EFFECT_LIFE = 2.5f;
constexpr float BODY_PARTS_LIFE = 3;

constexpr float SIGHT_HEIGHT = 1;
constexpr float SIGHT_RANGE = 100;
// The largest height difference, up or down, that still counts as level.
constexpr float SAME_HEIGHT = 0.5f;

Ref<GameWorld> CurrentWorld() { return GameApp::GetInstance().GetGameWorld(); }

// The sign of the angle picks the side: 60 accepts directions less than 60 to either side of the
// front, -60 the same around the back, and 0 accepts none. Heights are flattened away first, so a
// target far above can still be within the sector.
bool IsWithinSector(const Object& from, const Vector3& position, float distance, float angle) {
    const Vector3 offset = (position - from.Position()).Flat();
    const Vector3 facing = (angle > 0 ? from.Forward() : -from.Forward()).Flat();
    return offset.SqrLength() < Square(distance) && Angle(facing, offset) < std::abs(angle);
}

bool IsLevelWith(const Object& from, const Vector3& position) {
    return std::abs(position.y - from.Position().y) <= SAME_HEIGHT;
}

// Among players the nearest opponent counts at any distance; among creatures, the nearest in reach and in sight.
Ref<GameUnit> FindNearestHostile(const Object& from, bool isFront, float distance, float angle, bool isParallel) {
    // Without a current world there is nothing to search.
    const Ref<GameWorld> world = CurrentWorld();
    if (!world) return nullptr;
    const Vector3 origin = from.Position();
    Ref<GameUnit> nearest;
    float nearestDistance = INFINITE;
    // The unit must be strictly nearer than the best so far, so of two at equal distance the first
    // one stays. The sector is tested only for a search to the front.
    const auto isNearer = [&](const GameUnit& unit) {
        if (!unit.InPlayingState() || Distance(origin, unit.GetPosition()) >= nearestDistance) return false;
        return !isFront || IsWithinSector(from, unit.GetPosition(), distance, angle);
    };
    const auto take = [&](GameUnit& unit) {
        nearest = unit;
        nearestDistance = Distance(origin, unit.GetPosition());
    };

    if (GameApp::GetInstance().GetGameMode().IsVSMode()) {
        for (const Ref<RemotePlayer>& player : world->GetRemotePlayers()) {
            // Opponents are judged against the local player's team, whichever object the search
            // starts from. The level test and the sight ray are not used among players.
            if (!player->IsSameTeam(*world->GetLocalPlayer()) && isNearer(*player)) take(*player);
        }
        return nearest;
    }
    // Starting from the reach makes it the upper limit: with 10, creatures at 12, 8 and 6 are
    // refused, taken and taken in place of the second. For a search to the front the sector sets
    // the limit instead.
    if (!isFront) nearestDistance = distance;
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!isNearer(*enemy) || (isParallel && !IsLevelWith(from, enemy->GetPosition()))) continue;
        // The ray comes last, so it is cast only for creatures that would become the new nearest.
        // It starts above the origin rather than at floor level.
        if (enemy->UnitCanBeHitByRay(origin + Vector3::UP * SIGHT_HEIGHT, SIGHT_RANGE)) take(*enemy);
    }
    return nearest;
}

// The last owner of a pooled body may have hurried or frozen its clips.
void ResetClips(const Object& body) {
    for (const Ref<Animation>& animation : body.GetComponents<Animation>()) {
        for (const Ref<AnimationState>& clip : animation->States()) clip->speed = 1;
    }
}

void NameAfterId(Enemy& enemy) {
    enemy.Name = GameWorld::EnemyKey(enemy.EnemyID);
    enemy.GetObject()->SetName(enemy.Name);
}

}  // namespace

// The same text serves as roster key, enemy name and name of the scene object, so spawning and
// lookup must all build it here.
std::string GameWorld::EnemyKey(int enemyId) { return ObjectNamePrefix::ENEMY + std::to_string(enemyId); }

Ref<Enemy> GameWorld::SpawnEnemy(EnemyType type, int16_t enemyId, const Vector3& position, bool elite, bool fromGrave,
                                 int playerCount, int difficultLevel) {
    const std::string key = EnemyKey(enemyId);
    // An id already on the roster is refused, so a repeated spawn message gives null and not a
    // second body.
    if (State != GameState::Playing || GetEnemyByID(key)) return nullptr;
    std::unique_ptr<Enemy> created = EnemyFactory::Create(type);
    // The factory may give nothing for a type; then no pool is touched and the spawn ends with
    // null.
    const Ref<Object> body =
        created ? mParts->pools.Of(BODY_FOLDER, EnemyFactory::BodyPath(type, elite)).CreateObject(position) : nullptr;
    if (!body) return nullptr;
    // Has to happen before Init and the first state, so that any speeds they set are kept.
    ResetClips(*body);

    created->IsElite = elite;
    created->PlayerCount = playerCount;
    created->DifficultLevel = difficultLevel;
    created->EnemyID = enemyId;
    // The settings above are in place before Init runs and can be read there.
    created->Init(*body);
    created->SetPosition(position);
    NameAfterId(*created);
    // The pointer is moved away here; from now on only the returned reference may be used.
    const Ref<Enemy> enemy = AddEnemy(key, std::move(created));

    if (type == EnemyType::SPECIAL_SLASHER) return enemy;  // the mission stages its entrance
    if (fromGrave) {
        CreateEnemyEffect(EEnemyEffectType::GRAVE_SMOKE, position, Quaternion::IDENTITY);
        CreateEnemyEffect(EEnemyEffectType::GRAVE_ROCK, position, Quaternion::IDENTITY);
        // Shown together with smoke and rocks at the same spot; the other branch starts idle, as
        // if coming through a door.
        enemy->SetState(Enemy::GRAVEBORN_STATE());
    } else {
        enemy->SetState(Enemy::IDLE_STATE());
        enemy->StartEnemyIdleFromDoor();
    }
    return enemy;
}

Ref<EnemyBoss> GameWorld::SpawnBoss(EnemyType type, int16_t enemyId, const Vector3& position) {
    // The special slasher counts as no boss here; SpawnEnemy has its own branch for it.
    if (!Enemy::IsBoss(type) || type == EnemyType::SPECIAL_SLASHER)
        throw std::invalid_argument(EnumName(type) + " is not a boss");
    std::unique_ptr<Enemy> boss = EnemyFactory::Create(type);
    // A boss gets a fresh body of its own and not one from the pools, so there are no clips to
    // reset.
    const Ref<Object> body = boss ? Instantiate(EnemyFactory::BodyPath(type), position) : nullptr;
    if (!body) return nullptr;
    boss->EnemyID = enemyId;
    boss->Name = EnemyKey(enemyId);
    body->SetName(boss->Name);
    boss->Init(*body);
    return CurrentWorld()->AddEnemy(EnemyKey(enemyId), std::move(boss)).As<EnemyBoss>();
}

Ref<Enemy> GameWorld::AddEnemy(const std::string& name, std::unique_ptr<Enemy> enemy) {
    // Taken before the move below, which leaves the parameter empty.
    const Ref<Enemy> added = enemy.get();
    mParts->otherUnits.push_back(std::move(enemy));
    mParts->enemies[name] = added;
    ++mParts->rosterChanges;
    return added;
}

// The counter grows by what Remove returns for the name.
void GameWorld::RemoveEnemy(const std::string& name) { mParts->rosterChanges += mParts->enemies.Remove(name); }

// Hands out a separate list, so callers can walk it while enemies leave the roster.
std::vector<Ref<Enemy>> GameWorld::GetEnemies() const { return mParts->enemies.Values(); }

Ref<Enemy> GameWorld::GetEnemyByID(const std::string& key) const { return mParts->enemies.Get(key); }

int GameWorld::GetMergeEnemiesCount() const {
    int count = 0;
    // Each enemy that can merge adds one; GetNormalEnemiesCount is the rest of the roster, so 10
    // enemies with 3 that merge give 7.
    for (const auto& [key, enemy] : mParts->enemies) count += EnemySpawnScript::CanMerge(enemy->EnemyType);
    return count;
}

int GameWorld::GetNormalEnemiesCount() const { return mParts->enemies.Count() - GetMergeEnemiesCount(); }

EnemyState* GameWorld::GetEnemyState(EEnemyStateID id) { return EnemyFactory::FindState(id); }

void GameWorld::ToggleSpawnEnemySwitch() {
    mCanSpawnEnemy = !mCanSpawnEnemy;
    // Switching spawning off also clears the field; switching it on again brings nobody back.
    if (!mCanSpawnEnemy) KillAllEnemies();
}

void GameWorld::OnMainMissionFinished() { KillAllEnemies(); }

void GameWorld::KillAllEnemies() {
    for (const Ref<Enemy>& enemy : GetEnemies()) {
        // Those with less than one point left are taken as dead and are not hit again.
        if (enemy->Hp() < 1) continue;
        // The hit carries exactly the life that is left, say 250 for an enemy with 250, and goes
        // through OnHit like other damage.
        DamageProperty hit(GetLocalPlayer(), enemy->Hp());
        hit.criticalAttack = true;
        hit.isLocal = true;
        hit.hitpoint = enemy->GetPosition();
        enemy->OnHit(hit);
    }
}

// Unlike KillAllEnemies this deals no damage: players leave their vehicles, the enemies are
// destroyed directly and the roster is emptied. The whole sweep counts as one roster change.
void GameWorld::ReleaseAllEnemies() {
    for (const Ref<RemotePlayer>& player : GetRemotePlayers()) {
        if (player->GetTransform()) player->GetOffVehicleImmediately(true);
    }
    for (const Ref<Enemy>& enemy : GetEnemies()) {
        if (enemy->GetObject()) enemy->Destroy();
    }
    mParts->enemies.Clear();
    ++mParts->rosterChanges;
}

void GameWorld::SetBoosCoop(std::shared_ptr<BossCoop> coop) { mBossCoop = std::move(coop); }

Ref<GameUnit> GameWorld::FindEnemyTarget(Object& from, float distance, float angle, bool isParallel) {
    // The result is kept as well as returned, so a search that finds nobody also clears the
    // previous target.
    return ResultTarget = FindNearestHostile(from, false, distance, angle, isParallel);
}

Ref<GameUnit> GameWorld::FindEnemyTarget(GameUnit& unit, bool isFront, float distance, float angle, bool isParallel) {
    return ResultTarget = FindNearestHostile(*unit.GetObject(), isFront, distance, angle, isParallel);
}

std::vector<Ref<Enemy>> GameWorld::FindEnemyTargetList(GameUnit& unit, bool isFront, float distance, float angle,
                                                       bool isParallel) {
    std::vector<Ref<Enemy>> enemies = CurrentWorld()->GetEnemies();
    std::erase_if(enemies, [&](const Ref<Enemy>& enemy) {
        if (SqrDistance(unit.GetPosition(), enemy->GetPosition()) >= distance) return true;
        return isFront && !CheckEnemyInRange(unit, enemy->GetPosition(), distance, angle, isParallel);
    });
    return enemies;
}

bool GameWorld::CheckEnemyInRange(GameUnit& unit, const Vector3& position, float frontDistance, float angle,
                                  bool /*isParallel*/) {
    return IsWithinSector(*unit.GetObject(), position, frontDistance, angle);
}

Ref<ObjectPool> GameWorld::GetHitBloodPool() {
    return mParts->pools.Of(EFFECT_FOLDER, EffectName::HIT_BLOOD, HIT_BLOOD_LIFE);
}

Ref<ObjectPool> GameWorld::GetDeadBodyPool(EnemyType type) {
    const std::string resource = EnemyFactory::BodyPartsPath(type);
    // A type without body parts has an empty path and gets no pool, so callers must expect null.
    if (resource.empty()) return nullptr;
    return mParts->pools.Of(EFFECT_FOLDER, resource, BODY_PARTS_LIFE);
}

Ref<Object> GameWorld::CreateEnemyEffect(EEnemyEffectType type, const Vector3& position, const Quaternion& rotation) {
    // Any type other than smoke and the first rock falls through to the second rock.
    const char* resource = type == EEnemyEffectType::GRAVE_SMOKE  ? EffectName::GRAVE_SMOKE
                           : type == EEnemyEffectType::GRAVE_ROCK ? EffectName::GRAVE_ROCK
                                                                  : EffectName::GRAVE_ROCK2;
    return mParts->pools.Of(EFFECT_FOLDER, resource, GRAVE_EFFECT_LIFE).CreateObject(position, Vector3::ZERO, rotation);
}

}  // namespace zy
