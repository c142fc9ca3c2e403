#pragma once

#include <string>

#include "engine/math/vector.h"
#include "game/frame/game_unit_state.h"

namespace zy {

class Enemy;
class EnemyBoss;
struct sDashAttack;

// What an enemy or boss is doing. One object serves every unit, so what belongs to one unit is kept on that unit
// (GetData).
class EnemyState : public GameUnitState {
public:
    virtual void Start(Enemy&) {}
    virtual void Update(Enemy&, float /*deltaTime*/) {}
    virtual void End(Enemy&) {}
    virtual void OnHit(Enemy& enemy);

    // Callers that know only the unit reach the same three.
    void Start(GameUnit& unit) final;
    void Update(GameUnit& unit) final;
    void End(GameUnit& unit) final;

    // Lets the unit's own turn finish, then tracks the target at `radianSpeed` radians a second.
    void LookAtTargetPosition(Enemy& enemy, float radianSpeed);
    // Sends the boss past its target, or to `wallDistance` short of a wall, and tells the other clients where.
    Vector3 ChooseDashOverPoint(EnemyBoss& boss, const sDashAttack& dashParam, int innerState, float wallDistance);
};

// The one object of a state class, made on first use.
template <class State>
State& SharedState() {
    static State state;
    return state;
}

// A state that only calls three handlers of the unit, which its kind may override.
class EnemyHandlerState : public EnemyState {
public:
    using Handler = void (Enemy::*)();

    EnemyHandlerState(Handler start, Handler update, Handler end) : mStart(start), mUpdate(update), mEnd(end) {}

    void Start(Enemy& enemy) override;
    void Update(Enemy& enemy, float deltaTime) override;
    void End(Enemy& enemy) override;

private:
    Handler mStart;
    Handler mUpdate;
    Handler mEnd;
};

// Plays one clip, with an optional sound at a share of its length. The graph decides when it is over.
class EnemyPlayAnimState : public EnemyState {
public:
    explicit EnemyPlayAnimState(std::string animName, bool lookAtTarget = false, std::string sound = {},
                                float soundTime = 0);

    void Start(Enemy& enemy) override;
    void Update(Enemy& enemy, float deltaTime) override;

    std::string AnimName;
    bool IsLoop = false;
    bool IsLookAtTarget;
    std::string Sound;
    float SoundTime;
};

}  // namespace zy
