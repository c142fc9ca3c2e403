#pragma once

#include "game/enemies/enemy_state.h"

namespace zy {

class CreatureMeleeAttackSkill;

// A whole dash in one state, by the boss's DashAttackParameter: it winds up ("dash01"), homes on the target
// ("dash02"), commits to a point beyond it, and skids to a halt ("dash03"). The master chooses that point and sends
// it. A boss derives from this for its hit record, effects and sounds.
class BossDashState : public EnemyState {
public:
    enum Phase { WIND_UP, HOMING, COMMITTED, HALTING };

    // With a `rotateSpeed`, in radians a second, it tracks the target during the wind-up.
    explicit BossDashState(float wallDistance, float rotateSpeed = 0)
        : mWallDistance(wallDistance), mRotateSpeed(rotateSpeed) {}

    void Start(Enemy& enemy) override;
    void Update(Enemy& enemy, float deltaTime) override;
    void End(Enemy& enemy) override;
    bool IsFinish(GameUnit& unit) override;
    void DoResponse(GameUnit& unit, BytesBuffer& buffer) override;

    int PhaseOf(GameUnit& unit) const;

protected:
    virtual const CreatureMeleeAttackSkill& DashSkill(EnemyBoss& boss) = 0;
    virtual void OnRunStarted(EnemyBoss&) {}
    virtual void OnRunning(EnemyBoss&) {}  // each frame, homing or committed
    virtual void OnHalting(EnemyBoss&) {}
    // Sends the boss to the point where the dash ends, and answers it.
    virtual Vector3 Commit(EnemyBoss& boss);
    // How near that point it starts to halt.
    virtual float StopDistance(const EnemyBoss& boss) const;

private:
    float mWallDistance;
    float mRotateSpeed;
    // Only the key of this class's record on a unit, which leaves GetData to the derived state.
    GameUnitState mPhaseKey;
};

}  // namespace zy
