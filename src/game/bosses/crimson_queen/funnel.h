#pragma once

#include <cstdint>

#include "game/frame/damage_property.h"
#include "game/frame/game_unit.h"

namespace zy {

class Animator;
class CrimsonQueen;
class Player;

enum class EFunnelActionType { ESpawn, ERespawn, EOnhit, EFire, ESpawnTrackingRPG };

// One of the Crimson Queen's drones: a laser funnel that sweeps the floor, an assist funnel of her escort, or the
// record that lets a rocket be shot down. None of them is in the world's enemy table.
class Funnel : public GameUnit {
public:
    enum class EState { None, Animation, Active, Dead };  // a laser funnel stays in None

    static int AssistHp();
    static int RocketHp();

    void SetObject(Object& model) override;
    bool InPlayingState() const override;
    void SetActive(bool active);
    void Update();

    // A player's hit. Online it takes effect only with the server's answer.
    void OnGeneralHit(Player& attacker, DamageProperty& dp);
    void OnHit(DamageProperty& dp) override;
    void OnHitResponse(int newHp);
    void OnDead();

    // As a laser funnel.
    void PlaySpawnAnimation();
    void PlayBackAnimation();
    void ShowLaser();  // its place now is the one that it will return to
    void HideLaser();
    bool MoveToSpawnPosition();  // true once it is there

    // As an assist funnel.
    void InitAssistFunnel(Object& follow, CrimsonQueen& queen);
    void Respawn();
    void Attack();
    bool IsAssistFunnel() const { return mIsAssistFunnel; }

    void InitTrackingRPG();

    static inline int mTrackingRPGNum = 0;  // rockets in flight

    bool Enable = false;
    std::uint8_t ID = 0;
    EState State = EState::None;
    float DeathTime = 0;

private:
    // The animator's states, in its order.
    enum Clip { SPAWN, IDLE, BACK, ASSIST_SPAWN, FIRST_ASSIST_SPAWN, BEAM };

    void PlayAnim(Clip clip);
    void UpdateCurrentAnimTime();
    float GetCurrentAnimPercent() const;
    void TravelWithClip();
    void UpdateAssistFunnel();

    Vector3 SpawnFinishPosition;
    Vector3 SpawnFinishRotation;
    bool mIsAssistFunnel = false;
    Ref<Object> mFollowTransform;
    Ref<CrimsonQueen> mQueen;
    Ref<Object> mLaser;
    Ref<Animator> mAnimator;
    Clip mAnimIndex = SPAWN;
};

}  // namespace zy
