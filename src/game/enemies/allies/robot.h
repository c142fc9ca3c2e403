#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/enemies/allies/robot_type.h"
#include "game/player/player.h"

namespace zy {

class ConditionState;
class ConditionStateManager;
class GameUnitState;
class Material;
class Mission;
class Shader;
class ProtectedItemHpScript;
struct CreatureConditionInfo;

// An AI ally: a soldier whose input comes from a condition graph. It runs three nodes at once, one for its legs, one
// for its gun and one for its remarks, and exists only on the device that made it. The local player is its leader.
class Robot : public Player {
public:
    enum Layer { MOVE_LAYER, ACTION_LAYER, MIND_LAYER, LAYER_COUNT };

    // How long it holds a rail gun's trigger, in seconds.
    static constexpr Vector2 RailGunChargeDuration{0.2f, 1.5f};

    static GameUnitState& RobotMoveIdleState();
    static GameUnitState& RobotMoveCatchState();
    static GameUnitState& RobotIdleState();
    static GameUnitState& RobotFireState();
    static GameUnitState& RobotDeadState();
    static GameUnitState& RobotInvalidState();
    static GameUnitState& RobotMindState();

    static void BuildGraph(ConditionStateManager& graph, ERobotType type);

    explicit Robot(ERobotType type);

    void Init() override;
    void Loop(float deltaTime) override;
    bool InPlayingState() const override;
    bool IsLocal() const override { return true; }
    bool IsRobot() const override { return true; }
    void ChangeToIdleState() override {}
    Ref<Collider> GetCollider() const override;
    EAimType GetAimType() const override;
    void UnderAttack(int damage) override;
    void OnDead() override;
    void UpdateNavMeshInCatching(bool force) override;

    bool HandleMessage(EConditionMessage message) override;
    bool HandleMindMessage(EConditionMessage message);
    bool NPCHandleMindMessage(EConditionMessage message);

    // The forms without a layer act on the layer being stepped.
    void SetState(ConditionState& node, Layer layer);
    void SetState(ConditionState& node);
    void SetState(GameUnitState& state, Layer layer);
    void SetState(GameUnitState& state);
    void SetState(const std::string& stateTag);
    bool IsActing(const GameUnitState& state) const;
    void Reset();

    ERobotType GetRobotType() const { return mRobotType; }
    void SetRobotType(ERobotType type) { mRobotType = type; }
    Ref<Player> GetLeader() const { return mLeader; }
    Vector3 ChooseNextPoint();
    void RandomChangeWeapon(const std::vector<float>& chances);
    // Brings each weapon's damage near the leader's, so that an ally neither carries the fight nor is useless.
    void UpdateWeaponDamage();
    void SetWeaponDamage(float scale);
    void AddHPBar();
    float GetCurrentIndexPercent() const;

    // An escort's path, set by its mission: a speed for each leg and a wait before each step.
    Ref<Mission> OwnerMission;
    std::vector<Ref<Object>> PathPoints;
    std::vector<float> SpeedValues;
    std::vector<float> NPCIdleDuration;
    int CurrentLocation = 0;
    bool CanMove = false;
    bool IsLeader = false;
    bool Arrived = false;
    bool Destroyed = false;

    // The area that a defender guards.
    Ref<Object> MissionObject;
    float ProtectRadius = 0;

    const CreatureConditionInfo* mGraph = nullptr;  // graphs last the whole run
    float MoveStateStartTime = 0;
    float MoveIdleDuration = 1;
    float AttackIdleDuration = 0;
    float AttackDuration = 0;
    bool IsJustReturnedToGame = false;
    Vector3 AimDirection;

private:
    bool HandleEscortMessage(EConditionMessage message);
    bool HandleDefenderMessage(EConditionMessage message);
    bool HandlePartnerMessage(EConditionMessage message);
    void GiveUniqueName();
    void DressAsCrew();
    void StepLayer(Layer layer);
    void WalkToNextPathPoint();
    void FollowLeader();
    void RunToNextPoint(float speed);
    bool LeaderHitRecently() const;
    bool TakeTarget(Ref<GameUnit> target);
    void Vanish();
    void FadeNearTheLens();
    void StopFadingNearTheLens();

    // A paint of its body or gun drawn in a fading shader while it is near the lens, with the shader it had.
    struct NearPaint {
        std::shared_ptr<Material> material;
        std::shared_ptr<Shader> shader;
    };

    ERobotType mRobotType;
    Ref<Player> mLeader;
    Ref<ProtectedItemHpScript> mHpScript;
    std::array<ConditionState*, LAYER_COUNT> mConditionStates{};
    Layer mCurrentConditionLayer = MOVE_LAYER;
    float mRunSpeed = 10;
    float mLastUpdateNavMeshTime = 0;
    std::vector<NearPaint> mNearPaints;
    bool mNearTheLens = false;
};

}  // namespace zy
