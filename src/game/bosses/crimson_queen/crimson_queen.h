#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/bosses/banded_boss.h"

namespace zy {

class BytesBuffer;
class Funnel;

// The points of her model that rockets leave from, and that her escort keeps to.
class CrimsonQueenTrackingRPGPosition : public Component {
public:
    void Describe(Fields& f) override;

    std::vector<Ref<Object>> Positions;
    std::vector<Ref<Object>> FunnelPosition;
};

// The last boss. Her hive holds funnels that sweep the floor with beams, rockets, and after her rage an escort.
class CrimsonQueen : public BandedBoss {
public:
    class Skill : public BossSkill {
    public:
        void Init(Object& model);

        CreatureMeleeAttackSkill MeleeAttackSkill1;
        CreatureMeleeAttackSkill MeleeAttackSkill2;
        CreatureMeleeAttackSkill DashAttackSkill;
    };

    static EnemyState& CRIMSON_QUEEN_BORN_STATE();
    static EnemyState& CRIMSON_QUEEN_MELEE_ATTACK_STATE01();
    static EnemyState& CRIMSON_QUEEN_MELEE_ATTACK_STATE02();
    static EnemyState& CRIMSON_QUEEN_TAIL_LASER_STATE();
    static EnemyState& CRIMSON_QUEEN_FUNNEL_LASER_STATE();
    static EnemyState& CRIMSON_QUEEN_TRACKING_RPG_STATE();
    static EnemyState& CRIMSON_QUEEN_EXPLOSION_SPAWN_STATE();
    static EnemyState& CRIMSON_QUEEN_DASH_ATTACK_STATE();

    // The one made last. None once her battle is over.
    static Ref<CrimsonQueen> Instance();
    static CrimsonQueen& Of(GameUnit& unit) { return dynamic_cast<CrimsonQueen&>(unit); }

    CrimsonQueen();

    void Init(Object& body) override;
    EnemyState& BirthState() const override { return CRIMSON_QUEEN_BORN_STATE(); }
    void DoLogic(float deltaTime) override;
    bool HandleMessage(EConditionMessage message) override;
    Vector3 GetColliderCenterPosition() const override;
    void ChangeToDeadState() override;
    void StartDead() override;
    void DoDead() override;

    // The first laser funnels that are not out; fewer when fewer are free.
    std::vector<Ref<Funnel>> GetFunnels(int num) const;
    // An assist funnel or a rocket. The name is that of its object.
    Ref<Funnel> GetFunnel(int id) const;
    Ref<Funnel> GetFunnel(const std::string& name) const;
    std::vector<Ref<Funnel>> GetRpgList() const;

    void SpawnAssistFunnel();
    void FunnelAttack();
    void SpawnRPG(int num);
    void ClearTrackingRPGList();

    // Steps that several of her attacks have.
    void FaceAtOnce(Vector3 point);
    // Sets off for the middle of the arena, and answers where that is.
    Vector3 RunToStartPosition(float runSpeed);
    bool HasReached(Vector3 point) const;
    // Follows the clip "bee01", and is true when that has played and the hive stands open.
    bool OpenHive();
    void CloseHive();
    // Sinks at her landing speed; true once she is down.
    bool Descend();
    // As the master of an online battle, passes a step of the present state to the other clients.
    void SendStateData(const BytesBuffer& payload) const;

    Skill mSkill;
    Ref<Object> LaserPoint;
    float LastRPGTime = 0;
    std::optional<float> mLandingHeight;  // set while she is in the air

private:
    using FunnelList = std::vector<std::shared_ptr<Funnel>>;

    float IdleTime() const override;
    void StartMeleeAttack() override;
    void StartMiddleAttack() override;
    void StartRangeAttack() override;
    void CreateFunnels(Object& body);
    void CommandEscort();
    Vector3 FindDeadPosition() const;

    std::vector<Ref<Object>> TrackingRPGPositions;
    std::vector<Ref<Object>> mFunnelPositions;
    FunnelList mFunnelList;
    FunnelList mAssistFunnelList;
    FunnelList mRPGList;
    Timer mFunnelAttackTimer;
    Vector3 mDeadPosition;
};

}  // namespace zy
