/*
 * Defines an enemy that attacks by blowing itself up. Its graph gives it the common nodes plus
 * three more, and the attack state leads to StartEnemyAttack, where everything happens at once:
 * the animation starts, the master's copy shows the blast and kills itself, and the targets in
 * reach are hurt. No later moment of the attack clip matters, so the usual hit check is empty.
 */
#include "engine/core/object.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_factory.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/graphs/condition_state_manager.h"
#include "game/frame/animation_string.h"
#include "game/frame/effect_name.h"
#include "game/frame/game_app.h"
#include "game/net/battle/enemy_requests.h"
#include "game/weapons/weapon_type.h"

namespace zy {
namespace {

// In plain units; it is squared where it is compared.
constexpr float BLAST_RADIUS = 10;

// A walking bomb: the start of its attack is also its death.
class Baneling : public Enemy {
public:
    void Init(Object& body) override {
        Enemy::Init(body);
        SetShoutTimer("_Old/_Audio/enemy/zibaochong", 3);
        bloodColor = BloodColor::Green;
        // Comes after the base Init, so the unit is already set up when it is bound to its graph.
        ConditionStateManager::GetInstance().InitConditionState(*this);
    }

    void StartEnemyAttack() override {
        Enemy::StartEnemyAttack();
        PlayAnimation(AnimationString::ENEMY_ATTACK, WrapMode::ClampForever);
        // Only the master takes the unit's life, so the death is not reported once by every
        // machine. The blast below is outside this test and runs wherever the attack starts.
        if (IsMasterPlayer()) {
            Instantiate(EffectName::E8_Boom, GetPosition(), entityObject->Rotation());
            KillSelf();
        }
        Explode();
    }

    // The damage is dealt at the start of the attack, so a hit during the clip would be a second
    // one.
    void CheckHit() override {}

private:
    void KillSelf() {
        // In multiplayer the fatal hit goes out as a request and is not applied here. In single
        // player it is applied directly. Either way the damage equals the health left, so a unit
        // with 40 hp takes 40.
        if (GameApp::GetInstance().GetGameMode().IsMultiPlayer()) {
            Send(EnemyOnHitRequest(EnemyID, hp, WeaponType::NoGun, true, 0));
            return;
        }
        DamageProperty dp = CreateDamageProperty(hp);
        dp.criticalAttack = true;
        dp.isLocal = true;
        OnHit(dp);
    }

    // Walls give no cover.
    void Explode() {
        for (const Ref<GameUnit>& unit : GetTargetList()) {
            // Both sides are squared: a target at a squared distance of 99 is hurt, one at exactly
            // 100 is not.
            if (GetSqrDistanceFromGameUnit(unit) >= Square(BLAST_RADIUS)) continue;
            // Built anew for each target, so that no two hits share one object.
            DamageProperty dp = CreateDamageProperty(attackDamage);
            unit->OnHit(dp);
        }
    }
};

void BuildGraph(ConditionStateManager& graph) {
    graph.CreateCommonEnemyNodes();
    // These nodes get no edges here. Their place after the common nodes is fixed all the same, as
    // inserting or swapping lines changes the order that the wire format relies on.
    graph.CreateConditionState(Enemy::BLACK_HOLE_STATE());
    graph.CreateConditionState(Enemy::STUN_STATE());
    graph.CreateConditionState(Enemy::ROUTE_STATE());
}

}  // namespace

ZY_ENEMY_KIND(Baneling, EnemyType::BANELING, BuildGraph);

}  // namespace zy
