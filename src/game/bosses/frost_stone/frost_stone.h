#pragma once

#include <span>

#include "game/bosses/enemy_boss.h"

namespace zy {

class BytesBuffer;
class FrostStoneWallCheckScript;

// The boss of ice. It rolls, throws snowballs and raises spikes, and once enraged it grows an armour that halves
// the damage until enough of that has broken it.
class FrostStone : public EnemyBoss {
public:
    class Skill : public BossSkill {
    public:
        void Init(Object& model);

        CreatureMeleeAttackSkill MeleeAttackSkill1;
        CreatureMeleeAttackSkill MeleeAttackSkill2;
        CreatureMeleeAttackSkill DashAttackSkill;
        CreatureMeleeAttackSkill RandomDashAttackSkill;
        CreatureMeleeAttackSkill JumpAttackSkill;
    };

    static EnemyState& FROST_STONE_BORN_STATE();
    static EnemyState& FROST_STONE_MELEE_ATTACK_STATE01();
    static EnemyState& FROST_STONE_MELEE_ATTACK_STATE02();
    static EnemyState& FROST_STONE_JUMP_ATTACK_STATE01();
    static EnemyState& FROST_STONE_JUMP_ATTACK_STATE02();
    static EnemyState& FROST_STONE_JUMP_ATTACK_STATE03();
    static EnemyState& FROST_STONE_DASH_ATTACK_STATE();
    static EnemyState& FROST_STONE_RANDOM_DASH_ATTACK_STATE01();
    static EnemyState& FROST_STONE_RANDOM_DASH_ATTACK_STATE02();
    static EnemyState& FROST_STONE_RANDOM_DASH_ATTACK_STATE03();
    static EnemyState& FROST_STONE_SMALL_SNOW_BALL_ATTACK_STATE();
    static EnemyState& FROST_STONE_BIG_SNOW_BALL_ATTACK_STATE();
    static EnemyState& FROST_STONE_ICE_SPIKE_ATTACK_STATE();
    static EnemyState& FROST_STONE_ARMOR_UP_STATE();
    static EnemyState& FROST_STONE_DASH_MOVE_STATE();

    static FrostStone& Of(GameUnit& unit) { return dynamic_cast<FrostStone&>(unit); }

    FrostStone();

    EnemyState& BirthState() const override { return FROST_STONE_BORN_STATE(); }
    void Init(Object& body) override;
    void DoLogic(float deltaTime) override;
    void OnHitTarget(GameUnit& target, const CreatureSkill& skill, int count) override;
    void ChangeToHitState() override;
    void MakeDecisionInCatching() override;
    void MakeDecisionInEnemyIdle() override;
    void StartDead() override;
    void StartCoopRage() override;
    void CoopCastSkill() override;

    void GrowArmor();
    void LoseArmor();
    // Shows the four pieces, or shatters them.
    void SetArmor(bool show);
    // Sends the other clients what the running state has drawn or aimed at.
    void SendStateData(const BytesBuffer& payload) const;

    Skill mSkill;
    Ref<FrostStoneWallCheckScript> mWallCheck;
    bool HasIceArmor = false;
    int StartArmorHp = 0;
    int CurrentRandomDashHitNum = 0;
    std::vector<Ref<Object>> mArmorList;

private:
    // These enter a state, and leave it to the caller to send it.
    void StartAttackByDistance();
    void StartOneOf(std::initializer_list<EnemyState*> attacks, std::span<const float> weights);
    bool TryArmorUp();

    bool IsJumping() const;
    void CheckArmorBreaks();
    void CrushDestructible();

    float mRemoveArmorTime = 0;
};

}  // namespace zy
