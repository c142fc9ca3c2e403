/*
 * Rolls a wave forward and turns each contact into damage, healing or a shield hit. OnTriggerEnter
 * finds the unit behind a collider by its layer, Impact decides whether the contact counts, and
 * ImpactPlayer chooses between hurting and healing. Nothing takes effect unless the owner is
 * local. Contacts do not stop the wave: it goes when its time is up, or at a contact when the
 * owner or the world is missing.
 */
#include "game/skills/impact_wave.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/companions/shield_script.h"
#include "game/enemies/enemy.h"
#include "game/frame/damage_property.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/net/battle/player_requests.h"
#include "game/player/local_player.h"
#include "game/skills/player_skill.h"
#include "game/skills/skill_targets.h"

namespace zy {

ZY_COMPONENT(ImpactWave);

namespace {

constexpr int WEAPON_ID = static_cast<int>(ESpecialSkillType::IMPACT_WAVE);

DamageProperty WaveHit(Player& owner, int damage) {
    DamageProperty hit(owner, damage);
    hit.mAttackerType = AttackerType::PLAYER_SPECIAL_SKILL;
    hit.weaponid = WEAPON_ID;
    return hit;
}

}  // namespace

void ImpactWave::OnCreate() {
    startTime = Time::Now();
    // A boss has many colliders, and would be struck by each.
    const Mode mode = GameApp::GetInstance().GetGameMode().ModePlay;
    MaxDamageCount = mode == Mode::BOSS_FINAL || mode == Mode::GIANT_BETRAYAL ? 1 : 2;
}

void ImpactWave::Update() { Owner().Translate(Owner().Forward() * (flySpeed * Time::Delta()), Space::World); }

void ImpactWave::LateUpdate() {
    if (Time::Now() - startTime >= life) Destroy(Owner());
}

void ImpactWave::OnTriggerEnter(Collider& other) {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    if (!owner || !world) return Destroy(Owner());
    const bool versus = GameApp::GetInstance().GetGameMode().IsVSMode();
    const int layer = other.Owner().Layer();
    if (layer == PhysicsLayer::REMOTE_PLAYER) {
        Impact(RemotePlayerOfObject(other.Owner()));
    } else if (layer == PhysicsLayer::PLAYER) {
        Impact(world->GetLocalPlayer());
    } else if (layer == PhysicsLayer::VOID_SHIELD) {
        // Outside versus the wave passes through shields without effect.
        if (versus) HitShield(other);
    } else if (const Ref<Object> root =
                   layer == PhysicsLayer::ENEMY ? Enemy::GetRootObjectByCollider(other) : nullptr) {
        // In versus the root object stands for a remote player; otherwise it is an enemy, which
        // the world looks up by the object's name.
        if (versus) Impact(RemotePlayerOfObject(*root));
        if (!versus && root->Tag() == TagName::ENEMY_ROOT) Impact(world->GetEnemyByID(root->Name()));
    }
}

void ImpactWave::Impact(Ref<GameUnit> target) {
    // CountContact comes last because it changes the count: a contact refused by an earlier test
    // must not use up the unit's allowance.
    if (!owner || !owner->IsLocal() || !target || !target->InPlayingState() || !CountContact(*target)) return;
    if (const Ref<Player> player = target.As<Player>()) {
        ImpactPlayer(*player);
    } else if (const Ref<Enemy> enemy = target.As<Enemy>()) {
        DamageProperty hit = WaveHit(*owner, owner->GetSkills().GetSpecialSkillDamage(ESpecialSkillType::IMPACT_WAVE));
        hit.isLocal = true;
        enemy->HitEnemy(*owner, hit);
    }
}

// False once the wave has acted on the unit often enough.
bool ImpactWave::CountContact(GameUnit& unit) {
    for (auto& [touched, count] : hitCountDic) {
        // With a limit of 2, the first contact is stored as 1 below, the second makes 2 and still
        // acts, and the third makes 3 and is refused.
        if (touched == &unit) return ++count <= MaxDamageCount;
    }
    hitCountDic.emplace_back(unit, 1);
    return true;
}

void ImpactWave::ImpactPlayer(Player& target) {
    // The owner is tested separately, so that touching its own wave heals it and never hurts it.
    if (owner != &target && !target.IsFriendForce(*owner)) {
        Log("Hit {}", target.GetChannelID());
        HitPlayerWithSkill(*owner, target, WEAPON_ID);
    } else if (GameApp::GetInstance().GetGameMode().IsMultiPlayer()) {
        Log("Heal {}", target.GetChannelID());
        // The request carries the factor, not an amount. Alone, the owner is healed directly: 50
        // damage per second times 10 restores 500.
        Send(PlayerHealOthersRequest(target.GetChannelID(), healDpsFacor));
    } else {
        owner->RecoverHP(owner->GetCurrentDps() * healDpsFacor);
    }
}

void ImpactWave::HitShield(Collider& dome) {
    // The collider may sit below the object that carries the script, so the search goes up through
    // the parents.
    const Ref<ShieldScript> shield = dome.Owner().GetComponentInParents<ShieldScript>();
    if (!shield || !shield->ownedPlayer || !owner->IsLocal()) return;
    if (shield->ownedPlayer == owner || shield->ownedPlayer->IsFriendForce(*owner)) return;
    // The damage is 0, so the hit only tells the shield who struck it and with what. Shield
    // contacts are not counted against MaxDamageCount.
    shield->PlayerHitShield(WaveHit(*owner, 0));
}

}  // namespace zy
