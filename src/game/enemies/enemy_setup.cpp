// Enemy: binding a body, reading and scaling the table row, and giving the body back.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "base/random.h"
#include "engine/animation/animation.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/bosses/boss_parameter.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_scaling.h"
#include "game/enemies/enemy_spawn_script.h"
#include "game/enemies/enemy_state.h"
#include "game/frame/animation_string.h"
#include "game/frame/bone_name.h"
#include "game/frame/effect_name.h"
#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/missions/mission_manager.h"
#include "game/player/local_player.h"
#include "game/profile/user_state.h"

namespace zy {

// One row of the enemy table, before the level and the number of players are taken into account.
struct MonsterConfig {
    int hp = 0;
    float walkSpeed = 0;
    int lootCash = 0;
    std::array<int, 3> AttackDamages{};
};

namespace {

enum EnemyColumn {
    HP = 1,
    SPEED,
    CAN_ACCELERATE,
    EXPERIENCE,
    LOOT_CASH,
    PICKUP_RATE,
    PICKUP_LOWER,
    PICKUP_UPPER,
    // The three attack damages fill columns 9 to 11, read as FIRST_DAMAGE + i, which is why the
    // next column is numbered 12 explicitly.
    FIRST_DAMAGE,
    ATTACK_INTERVAL = 12,
    ELITE_HP,
    ELITE_SPEED,
    ELITE_DAMAGE,
    ELITE_LOOT,
    DAMAGE_TYPE = 19,
};

enum BossBonusColumn { BOSS_INDEX = 1, RANK, HEROIC, BOSS_CASH = 9 };

constexpr int MISSION_TARGET_PERCENT = 60;
constexpr Vector3 PARKING_PLACE{0, 1000, 0};
constexpr const char* FOOT_DUST = "NV_Ground";

struct CoopScale {
    float damage, hp, loot, bossHp;
};

// Outside co-op, or with any count other than 2 or 3, the figures stay unscaled. Two co-op players
// turn 100 hit points into 160 for an ordinary enemy and 200 for a boss.
CoopScale ScaleForPlayers(int playerCount) {
    const bool coop = GameApp::GetInstance().GetGameMode().IsCoopMode();
    if (coop && playerCount == 3) return {1.5f, 2, 1.5f, 3};
    if (coop && playerCount == 2) return {1.2f, 1.6f, 1.25f, 2};
    return {1, 1, 1, 1};
}

const GameDataTable& EnemyTable() { return GetSheet(DataFileName::ENEMY_LIST, DataSheetName::ENEMY_OVERALL); }

// Finds the first bonus row with this boss's index, rank -1 and the same heroic flag. The index
// counts from SLASHER, which is 0. Without a match the result is empty, and LoadConfig keeps the
// cash from the enemy table.
std::optional<int> BossCash(EnemyType type, bool heroic) {
    const GameDataTable& bonus = GetSheet(DataFileName::ENEMY_LIST, DataSheetName::ONLINE_BOSS_BONUS);
    const int bossIndex = static_cast<int>(type) - static_cast<int>(EnemyType::SLASHER);
    for (int row = 0; row < bonus.Count(); ++row) {
        if (bonus.GetInt(row, BOSS_INDEX) == bossIndex && bonus.GetInt(row, RANK) == -1 &&
            bonus.GetInt(row, HEROIC) == int{heroic}) {
            return bonus.GetInt(row, BOSS_CASH);
        }
    }
    return std::nullopt;
}

}  // namespace

Enemy::Enemy() {
    GameUnitType = EGameUnitType::ENEMY;
    NeedUpdateTargetPosition = true;
}

Enemy::~Enemy() = default;

// A range test, so it relies on the boss types standing together in the enum, from SPECIAL_SLASHER
// to CRIMSON_QUEEN.
bool Enemy::IsBoss(zy::EnemyType type) {
    return type >= EnemyType::SPECIAL_SLASHER && type <= EnemyType::CRIMSON_QUEEN;
}

std::string Enemy::GetMeshPath() const { return BoneName::EnemyMesh; }

// EnemyType, IsElite, DifficultLevel and PlayerCount must be set before this call, because
// LoadConfig reads them. SetObject comes before PrepareBody, which works on entityObject.
void Enemy::Init(Object& body) {
    mGameWorld = GameApp::GetInstance().GetGameWorld();
    mLocalPlayer = mGameWorld->GetLocalPlayer();
    SetObject(body);
    body.SetTag(TagName::ENEMY_ROOT);
    Name = body.Name();
    PrepareBody();

    // Without a spawner both values stay as they were. Bosses take the speed limit but no
    // acceleration.
    if (Ref<EnemySpawnScript> spawner = EnemySpawnScript::Instance()) {
        mMaxSpeed = spawner->SpawnParameters().MaxEnemySpeed;
        mAcceleration = IsBoss() ? 0 : spawner->SpawnParameters().EnemyAcceleration;
    }
    LoadConfig();

    mSlowDownTimer.SetTimer(3, false);
    mLookAtTimer.SetTimer(0.3f, true);
    mFindTargetTimer.SetTimer(5, true);
    mHitTargetTimer.SetTimer(0.5f, true);
    mAccelerateTimer.SetTimer(10, false);
    lastBloodEffectTimer.SetTimer(0.3f, false);

    // The random draw is made only in a protection mission, because && stops at a false left side.
    mHasMission = MissionManager::GetInstance().IsProtection() && Random::Range(0, 100) < MISSION_TARGET_PERCENT;
    if (!GameApp::GetInstance().GetUserState().IsLowQuality()) BindFootParticles();
}

// Bodies are pooled, so this also undoes what the last life left behind.
void Enemy::PrepareBody() {
    if (animation) {
        animation->Stop();
        if (const Ref<AnimationState> idle = animation->State(AnimationString::ENEMY_IDLE)) {
            idle->wrap = WrapMode::Loop;
            animation->Play(AnimationString::ENEMY_IDLE);
        }
    }
    // The body is the last child with a renderer; a skinned one wins over a blob shadow that was added after it.
    Ref<Renderer> body;
    for (const Ref<Object>& child : entityObject->Children()) {
        const Ref<Renderer> renderer = child->GetComponent<Renderer>();
        // Among renderers of the same sort the later child wins. A plain renderer cannot replace a
        // skinned one: with a skinned body followed by a plain shadow, all three alternatives are
        // false for the shadow and the body is kept.
        if (renderer && (!body || renderer.As<SkinnedMeshRenderer>() || !body.As<SkinnedMeshRenderer>()))
            body = renderer;
    }
    if (body) mMaterial = body->GetMaterial();
    mSkin = body;
    mSkinned = body.As<SkinnedMeshRenderer>();
    mSkinReach = -1;
    // A boss keeps the layers and colliders it came with; the steps below are for ordinary kinds.
    if (IsBoss()) return;
    SetBodyLayer(PhysicsLayer::ENEMY);
    for (const Ref<Renderer>& renderer : entityObject->GetComponentsInChildren<Renderer>()) {
        renderer->Owner().SetLayer(PhysicsLayer::ENEMY);
    }
}

// On the default layer, rising or dead, a body is neither hit nor in anyone's way. A body may be hit by several shapes,
// each on a child of its own named "Hitbox" (a Tank's back spikes stand over its body's); the first is its body. An
// ordinary kind's shapes may also ride its bones, each on a "Hitbox" of its own under the bone (a Stalker's head and
// blades, which its lunge carries out of the capsule round its body).
void Enemy::SetBodyLayer(int layer) {
    entityObject->SetLayer(layer);
    const auto shape = [&](Object& holder) {
        if (const auto capsule = holder.GetComponent<CapsuleCollider>())
            capsule->SetEnabled(layer != PhysicsLayer::DEFAULT);
    };
    const auto hitShape = [&](Object& holder) {
        holder.SetLayer(layer);
        if (const auto collider = holder.GetComponent<Collider>()) collider->SetEnabled(layer != PhysicsLayer::DEFAULT);
    };
    // Held in a std::function because the lambda calls itself. It stops at a "Hitbox" and does not
    // look beneath it, but goes down through every other child.
    const std::function<void(Object&)> onBones = [&](Object& bone) {
        for (const Ref<Object>& child : bone.Children()) {
            if (child->Name() == HITBOX) {
                hitShape(*child);
            } else {
                onBones(*child);
            }
        }
    };
    // Set only by a "Hitbox" directly under the root. Hitboxes found on bones do not count, so a
    // body that has only those still gets its own capsule switched, in step with them.
    bool hitboxes = false;
    for (const Ref<Object>& child : entityObject->Children()) {
        if (child->Name() == HITBOX) {
            hitboxes = true;
            hitShape(*child);
        } else if (!IsBoss()) {
            onBones(*child);
        }
    }
    if (!hitboxes) shape(*entityObject);
}

// The row must be read first, since every later step scales it. A boss skips ScaleDamage, so its
// mAttackDamages are not set here, and its bonus cash, when there is one, replaces the cash from
// the row, elite scaling included.
void Enemy::LoadConfig() {
    MonsterConfig config;
    ReadTableRow(config);
    if (IsBoss()) {
        if (IsHardMode()) config.hp = ToInt(config.hp * BossParameter::BOSS_HARD_MODE_HP_SCALE);
        config.lootCash = BossCash(EnemyType, IsHardMode()).value_or(config.lootCash);
    } else {
        ScaleDamage(config);
    }
    // Taken after ReadTableRow, so an elite's extra speed is already in it.
    mRunSpeed = config.walkSpeed;
    ScaleHpAndLoot(config);
}

void Enemy::ReadTableRow(MonsterConfig& config) {
    const GameDataTable& table = EnemyTable();
    // The enum value is the row number, so the order of the table's rows must follow EnemyType.
    const int row = static_cast<int>(EnemyType);
    config.hp = table.GetInt(row, HP);
    config.walkSpeed = table.GetFloat(row, SPEED);
    config.lootCash = table.GetInt(row, LOOT_CASH);
    for (int i = 0; i < Count(config.AttackDamages); ++i) config.AttackDamages[i] = table.GetInt(row, FIRST_DAMAGE + i);
    mCanAccelerate = table.GetBoolean(row, CAN_ACCELERATE);
    exp = table.GetInt(row, EXPERIENCE);
    pickupRate = table.GetFloat(row, PICKUP_RATE);
    pickupLower = table.GetInt(row, PICKUP_LOWER);
    pickupUpper = table.GetInt(row, PICKUP_UPPER);
    attackFrequency = table.GetFloat(row, ATTACK_INTERVAL);
    if (!IsBoss(EnemyType)) {
        // A name that does not parse falls back to NORMAL.
        mPlayerDamageType =
            ParseEnum<PlayerDamageType>(table.GetString(row, DAMAGE_TYPE)).value_or(PlayerDamageType::NORMAL);
    }
    // The elite columns are read only for elites; for the rest lootCashScale is left untouched.
    if (!IsElite) return;

    const float extraSpeed = table.GetFloat(row, ELITE_SPEED);
    if (const Ref<AnimationState> run = animation ? animation->State(AnimationString::ENEMY_RUN) : nullptr) {
        run->speed += extraSpeed / config.walkSpeed;
    }
    config.walkSpeed += extraSpeed;
    config.hp = ToInt(config.hp * table.GetFloat(row, ELITE_HP));
    lootCashScale = table.GetFloat(row, ELITE_LOOT);
    config.lootCash = ToInt(config.lootCash * lootCashScale);
    for (int& damage : config.AttackDamages) damage = ToInt(damage * table.GetFloat(row, ELITE_DAMAGE));
}

void Enemy::ScaleDamage(const MonsterConfig& config) {
    const float levelFactor = EnemyScaling::DamageFactor(DifficultLevel);
    for (int i = 0; i < Count(mAttackDamages); ++i) {
        mAttackDamages[i] = ToInt(levelFactor * config.AttackDamages[i] * ScaleForPlayers(PlayerCount).damage);
    }
    attackDamage = mAttackDamages[0];
}

// Works in floats and converts once at the end, so the factors do not add up rounding losses. An
// ordinary enemy with 100 hit points at level 1 and three co-op players gets 100 * 1.25 * 2 = 250.
// A boss ignores the level for hit points, though not for loot, and takes its player count from
// the world instead of its own PlayerCount.
void Enemy::ScaleHpAndLoot(const MonsterConfig& config) {
    float loot = config.lootCash * EnemyScaling::LootFactor(DifficultLevel);
    float hitPoints = config.hp;
    if (IsBoss()) {
        hitPoints *= ScaleForPlayers(mGameWorld->PlayerCountForBoss).bossHp;
    } else {
        const CoopScale coop = ScaleForPlayers(PlayerCount);
        hitPoints = hitPoints * EnemyScaling::HpFactor(DifficultLevel) * coop.hp;
        loot *= coop.loot;
    }
    hp = maxHp = ToInt(hitPoints);
    lootCash = ToInt(loot);
}

void Enemy::SetShoutTimer(const std::string& audio, float interval) {
    // One timer for a kind, so that a crowd shouts no more often than a single enemy.
    static std::map<zy::EnemyType, Timer> sShoutAudioTimer;
    shoutAudioName = audio;
    // try_emplace leaves an existing timer alone, so the first interval given for a type holds for
    // all later enemies of it. The stored pointer stays valid as the map grows, because std::map
    // does not move its elements.
    mShoutAudioTimer = &sShoutAudioTimer.try_emplace(EnemyType, interval, false).first->second;
}

// The dust stays on its bone when the body goes back to its pool.
void Enemy::BindFootParticles() {
    // Drops references to the dust of an earlier body; the loop collects those of the present one.
    mFootParticles.clear();
    for (const char* limb : {BoneName::LeftFoot, BoneName::RightFoot, BoneName::LeftHand, BoneName::RightHand}) {
        const Ref<Object> bone = entityObject->Find(limb);
        if (!bone) continue;
        // Looks for dust left from an earlier life first, so that a reused body does not gather a
        // second copy. The name given below is what makes this search succeed next time.
        Ref<Object> dust = bone->Find(FOOT_DUST);
        if (!dust) dust = Instantiate(EffectName::MONSTER_FOOT_PARTICLE, *bone);
        if (!dust) continue;
        dust->SetName(FOOT_DUST);
        dust->SetLocalPose(Vector3::ZERO, Quaternion::IDENTITY, Vector3::ONE);
        mFootParticles.push_back(dust);
    }
    // Dust starts hidden, whether new or reused, until DisplayFootParticles is called.
    HideFootParticles();
}

void Enemy::DisplayFootParticles() {
    for (const Ref<Object>& dust : mFootParticles) dust->SetActive(true);
}

void Enemy::HideFootParticles() {
    for (const Ref<Object>& dust : mFootParticles) dust->SetActive(false);
}

// Needs the world and the Name that Init stored, since the enemy is removed from the world by
// name. The body is only deactivated and moved far up, not destroyed.
void Enemy::ParkBody() {
    mGameWorld->RemoveEnemy(Name);
    entityObject->SetActive(false);
    entityObject->SetPosition(PARKING_PLACE);
}

}  // namespace zy
