#pragma once

#include <array>

#include "base/ref.h"
#include "engine/math/vector.h"

namespace zy {

class BytesBuffer;
class EnemyBoss;

// Directs a twin-boss fight through its phases, which follow the first boss's hit points. The world owns one for the
// battle. The master runs it, and the other clients apply its messages.
class BossCoop {
public:
    // The numbers are the types of the messages that announce them.
    enum class EHPState {
        State1,            // the second boss waits behind its shield
        State2,            // it attacks from range
        State3,            // the first boss rages
        ToCastSkillState,  // both go to a pair of points and wait for each other
        AfterSkill,
        Single,  // one has died
        SetDefend,
    };

    // Tells the other clients of a step that concerns one boss.
    static void SendAbout(const EnemyBoss& boss, EHPState step);

    void Init();
    void SetBoss(EnemyBoss& boss1, EnemyBoss& boss2);
    void Update();
    Vector3 GetAttackPosition(const EnemyBoss& boss) const;
    void OnGotHitInDash(EnemyBoss& boss);
    void DoResponse(BytesBuffer& body);

    EHPState Phase() const { return mState; }

private:
    static constexpr int SLOTS = 12;

    void FollowHitPoints();
    void HandOverToSurvivor();
    void ChoosePoints();
    void MoveToPoints(int slot);
    void RageFirstBoss();
    void CastSkill();
    void StartSkillPause();
    void SendPhase(bool withSlot = false) const;

    Ref<EnemyBoss> mBoss1;
    Ref<EnemyBoss> mBoss2;
    EHPState mState = EHPState::State1;
    Vector3 mBoss1Position;
    Vector3 mBoss2Position;
    std::array<Vector3, SLOTS> mStayPositions;
    std::array<Vector3, SLOTS> mAttackPositions;
    int mPositionIndex = 0;  // the first boss's slot; the second has the next
    float mCoopSkillStartTime = 0;
    float mCoopSkillInterval = 0;
};

}  // namespace zy
