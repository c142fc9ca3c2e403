#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/frame/game_entity.h"
#include "game/frame/game_unit_type.h"
#include "game/frame/timer.h"

namespace zy {

class BaseCompareCondition;
class CharacterController;
class Collider;
class CreatureMeleeAttackSkill;
class CreatureSkill;
class GameUnitState;
class NavAgent;
class Player;
struct BaseCompareData;
struct DamageProperty;
struct GameUnitStateData;
enum class EConditionMessage;

// An entity that fights: a soldier, a creature, a vehicle, a companion or a thing to be protected.
class GameUnit : public GameEntity {
public:
    // One target of the swing under way: how often it was struck, and when it can be struck again.
    struct CountTimer {
        CountTimer(GameUnit& target, float interval);

        Ref<GameUnit> Target;
        int Count = 0;
        zy::Timer Timer;
    };

    // A child of the model whose clip moves the whole unit, as in a boss's leap.
    class SecondAnimation {
    public:
        void Init(GameUnit& owner, Object& object);
        void Play(const std::string& name);
        void Stop();
        void Update();

    private:
        Ref<GameUnit> mOwner;
        Ref<Object> mObject;
        Ref<Animation> mAnimation;
        std::string mClip;
        Vector3 mRestPosition;
        Vector3 mLastPosition;
    };

    GameUnit();
    ~GameUnit() override;

    // Also takes the model's collider. A model without a character controller leaves the present one in place.
    void SetObject(Object& model) override;
    virtual Ref<Collider> GetCollider() const { return collider; }
    Ref<CharacterController> GetCharacterController() const { return cc; }
    const std::string& GetDisplayName() const { return Name; }

    // Whether this device takes the decisions that all players share: alone, or as the master of the room.
    static bool IsMasterPlayer();
    static bool IsHardMode();

    virtual float Speed() const { return speed; }
    virtual void SetSpeed(float value) { speed = value; }
    virtual int Hp() const { return hp; }
    virtual void SetHp(int value) { hp = value; }
    virtual int MaxHp() const { return maxHp; }
    virtual void SetMaxHp(int value) { maxHp = value; }
    virtual int ItemShield() const { return itemShield; }
    virtual void SetItemShield(int value) { itemShield = value; }
    virtual int MaxItemShield() const { return maxItemShield; }
    virtual void SetMaxItemShield(int value) { maxItemShield = value; }

    // Whether the unit takes part in the fight and can be hit.
    virtual bool InPlayingState() const { return false; }
    // Returns whether the unit took the message.
    virtual bool HandleMessage(EConditionMessage message);

    // Being hit.
    virtual void OnHit(DamageProperty& /*dp*/) {}
    virtual float GetHitColliderRadius() const { return 0; }
    virtual bool UnitCanBeHitByRay(const Vector3& /*from*/, float /*distance*/) const { return true; }
    // Sets off the blast of the killer's explosive sniper rifle, if he carries one.
    void UpdateHitBySniper(Player& killer);

    // Striking. A swing fills the hit list when it starts, and tests it in every frame.
    virtual void ResetAttack(const CreatureSkill& /*skill*/) {}
    void AddToHitList(GameUnit& target, float interval);
    virtual void CheckHit2(const CreatureMeleeAttackSkill& skill);
    // How much farther than its own reach this unit's strikes find the target: 0, but for a creature against what
    // keeps it off its target.
    virtual float ReachAllowance(const GameUnit& /*target*/) const { return 0; }
    virtual void CheckColliderHit(const CreatureMeleeAttackSkill& skill);
    virtual void OnHitTarget(GameUnit& /*target*/, const CreatureSkill& /*skill*/, int /*count*/) {}
    virtual void CheckKnocked(float /*knockSpeed*/) {}
    virtual void CheckKnocked(float /*knockSpeed*/, GameUnit& /*target*/) {}
    bool HasHitEnemy() const;

    Ref<GameUnit> GetTarget() const { return mTarget; }
    const Vector3& GetTargetPosition() const { return mTargetPosition; }
    void SetTargetPosition(const Vector3& position) { mTargetPosition = position; }
    void SetTargetPosition(float x, float y, float z) { mTargetPosition = Vector3(x, y, z); }

    // The clip last started. A new name sets both animation times to -1.
    const std::string& CurrentAnimationName() const { return mCurrentAnimationName; }
    void SetCurrentAnimationName(const std::string& name);
    // Takes CurrentAnimTime and LastAnimTime from the clip; once a frame, before the unit's logic.
    void UpdateAnimationTime();
    bool IsAnimationFinish() const;
    bool IsAnimationPlayed(float fraction) const;
    // Whether the clip passed that fraction between the last frame and this one.
    bool IsAnimationTriggered(float fraction) const;
    void PlaySecondAnimation(const std::string& name);
    void StopSecondAnimation();

    // Moving the character controller.
    void Move(const Vector3& motion);  // at the unit's speed, for this frame
    void SimpleMove(const Vector3& velocity);
    void SimpleMoveWithGravity(const Vector3& velocity);
    void MoveDelta(const Vector3& delta);
    bool IsOnGround() const;

    // Navigation.
    virtual void CreateNavMeshAgent();
    virtual void UpdateNavMeshInCatching(bool /*force*/) {}
    virtual void StopNavMesh();
    void DestroyNavMeshAgent();
    // A unit that turns itself is not turned by its agent.
    void SetCanTurn(bool canTurn);

    virtual void CreateShadow(float size);

    virtual void PlaySound(const std::string& name);
    virtual void PlaySoundSingle(const std::string& name);
    virtual void PlaySoundLoop(const std::string& name);
    virtual void PlaySoundLoopSingle(const std::string& name);
    virtual void PlayLogarithmicSound(const std::string& name);
    virtual void PlayLogarithmicSingleSound(const std::string& name);
    virtual void StopSound(const std::string& name);

    EGameUnitType GameUnitType = EGameUnitType::NONE;

    // State objects and graph conditions are shared by all units; what they keep for one unit is here.
    std::map<const GameUnitState*, std::unique_ptr<GameUnitStateData>> StateData;
    std::map<const BaseCompareCondition*, std::unique_ptr<BaseCompareData>> CompareData;
    float StateStartTime = 0;
    bool IsStateRotateFinish = false;

    // Fractions of the current clip; those of a looping clip are wrapped.
    float CurrentAnimTime = -1;
    float LastAnimTime = -1;

    Ref<GameUnit> mTarget;
    Vector3 mTargetPosition;
    bool NeedUpdateTargetPosition = false;
    std::vector<CountTimer> mCheckHitList;

    Ref<NavAgent> mNavMeshAgent;
    bool mCanTurn = false;
    std::unique_ptr<SecondAnimation> mSecondAnim;
    Ref<Object> Shadow;
    float ShadowHeight = 0.05f;

protected:
    void OnAnimationStarted(const std::string& name) override { SetCurrentAnimationName(name); }

    Ref<Collider> collider;
    Ref<CharacterController> cc;
    Vector3 ccCenter;  // as authored

    float speed = 0;
    int hp = 0;
    int maxHp = 0;
    int itemShield = 0;
    int maxItemShield = 0;

private:
    using Reach = bool (GameUnit::*)(const GameUnit&, const CreatureMeleeAttackSkill&) const;
    void StrikeHitList(const CreatureMeleeAttackSkill& skill, Reach reaches);
    bool ReachesByDistance(const GameUnit& target, const CreatureMeleeAttackSkill& skill) const;
    bool ReachesByColliders(const GameUnit& target, const CreatureMeleeAttackSkill& skill) const;

    std::string mCurrentAnimationName;
    // That name's clip in `animation`, as FindClip gave it: a crowd reads it every step.
    Ref<AnimationState> mCurrentClip;
    const Animation* mCurrentClipOf = nullptr;
};

}  // namespace zy
