// The states that every kind of enemy can be in.
#include "base/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/companions/attractive_force.h"
#include "game/companions/zy_void_parameter.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_state.h"
#include "game/frame/animation_string.h"
#include "game/frame/effect_name.h"
#include "game/frame/game_world.h"
#include "game/frame/object_pool.h"
#include "game/missions/mission_enemy_route_script.h"
#include "game/missions/mission_kill_route_enemy.h"
#include "game/missions/mission_manager.h"
#include "game/missions/protected_item_hp_script.h"

namespace zy {
namespace {

// Defines the states shared by all kinds of enemy and the getters that hand them out. Seven of
// them only pass three Enemy methods to EnemyHandlerState, for start, update and end, so their
// behaviour lies in Enemy and its subclasses. The others carry their own logic and time themselves
// by the enemy's StateStartTime through this helper. The states keep no data of one enemy in their
// own fields: RouteState stores it with the enemy through GetData. A state is left by calling
// SetState on the enemy.
float SecondsInState(const Enemy& enemy) { return Time::Now() - enemy.StateStartTime; }

// The three pointers are passed in the order start, update, end. They all have to fit the same
// kind of parameter, so the compiler may not notice two that are swapped.
class GraveBornState : public EnemyHandlerState {
public:
    GraveBornState() : EnemyHandlerState(&Enemy::StartGraveBorn, &Enemy::DoGraveBorn, &Enemy::EndGraveBorn) {}
};

class EnemyIdleState : public EnemyHandlerState {
public:
    EnemyIdleState() : EnemyHandlerState(&Enemy::StartEnemyIdle, &Enemy::DoEnemyIdle, &Enemy::EndEnemyIdle) {}
};

class CatchingState : public EnemyHandlerState {
public:
    CatchingState() : EnemyHandlerState(&Enemy::StartCatching, &Enemy::DoCatching, &Enemy::EndCatching) {}
};

class GotHitState : public EnemyHandlerState {
public:
    GotHitState() : EnemyHandlerState(&Enemy::StartGotHit, &Enemy::DoGotHit, &Enemy::EndGotHit) {}
};

class EnemyAttackState : public EnemyHandlerState {
public:
    EnemyAttackState() : EnemyHandlerState(&Enemy::StartEnemyAttack, &Enemy::DoEnemyAttack, &Enemy::EndEnemyAttack) {}
};

class DeadState : public EnemyHandlerState {
public:
    // StartDead is virtual, and a pointer to a virtual method calls the override: a Tank in this
    // state runs Tank::StartDead.
    DeadState() : EnemyHandlerState(&Enemy::StartDead, &Enemy::DoDead, &Enemy::EndDead) {}
};

class EnemyFadeOut : public EnemyHandlerState {
public:
    EnemyFadeOut() : EnemyHandlerState(&Enemy::StartFadeOut, &Enemy::DoFadeOut, &Enemy::EndFadeOut) {}
};

// Idles without deciding anything: the node's edges do that.
class ConditionIdleState : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        enemy.StartEnemyIdle();
        enemy.PlayAnimation(AnimationString::ENEMY_IDLE, WrapMode::Loop);
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        enemy.LookAtTargetHorizontal();
        // Turning happens on each machine, but only the master player checks for a target. The
        // returned bool is dropped, as the edges decide what follows.
        if (GameUnit::IsMasterPlayer()) enemy.CheckTargetInEnemyIdle();
    }

    void End(Enemy& enemy) override { enemy.EndEnemyIdle(); }
};

// Chases without deciding anything.
class ConditionCatchState : public EnemyState {
public:
    void Start(Enemy& enemy) override { enemy.StartCatching(); }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        enemy.PlayRunAnimation();
        enemy.UpdateNavMeshInCatching(false);
        // An update either sends the request or checks the target, not both. The movement above
        // happens in either case.
        if (enemy.TakePositionReportTurn()) {
            enemy.SendStateChangeRequest();
        } else {
            enemy.CheckTargetInCatching();
        }
    }

    void End(Enemy& enemy) override { enemy.EndCatching(); }
};

class StunState : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        enemy.EnemyGotHitAnimation();
        GameWorld::GetEffectPool(EffectPoolType::STUN_EFFECT)->CreateObject(enemy.GetPosition());
    }

    // In the first second the enemy is left to whatever motion it had. From 1 to 10 seconds it is
    // sent to its own position at speed 0 on each update, and at 10 it goes idle.
    void Update(Enemy& enemy, float /*deltaTime*/) override {
        if (SecondsInState(enemy) >= STANDS_STILL_AFTER) enemy.MoveToward(enemy.GetPosition(), 0);
        if (SecondsInState(enemy) >= DURATION) enemy.SetState(Enemy::IDLE_STATE());
    }

    void End(Enemy& enemy) override { enemy.StopNavMesh(); }

private:
    static constexpr float STANDS_STILL_AFTER = 1;
    static constexpr float DURATION = 10;
};

// Dragged backwards into a companion's black hole until that explodes.
class BlackHoleState : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        // The hole may already be gone. Then there is no pull, but the enemy still faces its
        // target and waits out the state.
        if (const Ref<AttractiveForce> hole = AttractiveForce::mInstance) {
            enemy.MoveToward(hole->Owner().Position(), hole->enemySpeed);
        }
        enemy.SetCanTurn(true);
        if (enemy.mTarget) enemy.LookAtPointHorizontal(enemy.mTarget->GetPosition());
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        // The time counts from this enemy's entry into the state; the hole itself is not asked.
        if (SecondsInState(enemy) >= ZyVoidParameter::EXPLODE_TIME) enemy.SetState(Enemy::IDLE_STATE());
    }

    void End(Enemy& enemy) override { enemy.StopNavMesh(); }
};

// Walks a mission's route, waiting at each point. The state is entered anew for every leg.
class RouteState : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        MyData& data = GetData<MyData>(enemy);
        // Cleared on each entry, so that if this leg is cut short, End sees false and cleans up
        // fully.
        data.isGoingToNextPoint = false;
        if (enemy.currentRouteScript) {
            enemy.PlayAnimation(AnimationString::ENEMY_IDLE, WrapMode::Loop);
        } else {
            LogError("找不到当前路径点！");
        }
        if (const Ref<MissionKillRouteEnemy> mission = FindMission()) data.currentMission = mission;
        // The bar outlives a change of leg, so it is made only if there is none. If making it
        // failed, the next leg tries again.
        if (!data.hpScript) {
            data.hpScript = AddHpBar(*enemy.GetObject());
            // Measured once, as it first stands.
            enemy.KeepItsHideClear(HIDE_ROOM);
        }
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        MyData& data = GetData<MyData>(enemy);
        // Done before the early return, so the bar stays current while the enemy waits. The cast
        // keeps the fraction: 30 of 120 gives 0.25.
        if (data.hpScript) data.hpScript->SetHpFillAmount(static_cast<float>(enemy.Hp()) / enemy.MaxHp());
        const Ref<MissionEnemyRouteScript> route = enemy.currentRouteScript;
        if (!route || SecondsInState(enemy) < route->GetWaitTime()) return;
        if (route->isTheLastPoint()) {
            if (data.currentMission) data.currentMission->FailTheMission();
            return;
        }
        const Vector3 point = route->GetNextPointPosition();
        enemy.MoveToward(point, route->GetSpeed());
        enemy.PlayRunAnimation();
        // The comparison is strict: at 2.9 the point counts as reached, at exactly 3 it does not.
        if ((point - enemy.GetPosition()).Flat().Length() < ARRIVAL_DISTANCE) {
            ++route->currentIndex;
            // Must be set before SetState, since leaving the state runs End, which reads it to
            // tell a new leg from a real exit.
            data.isGoingToNextPoint = true;
            enemy.SetState(*this);
        }
    }

    void End(Enemy& enemy) override {
        enemy.StopNavMesh();
        MyData& data = GetData<MyData>(enemy);
        // Between legs the radar point, the bar and the mission are all kept. What follows runs
        // only when the route is really left.
        if (data.isGoingToNextPoint) return;
        enemy.mGameWorld->RemoveRadarPointByTransform(enemy.GetTransform());
        if (data.hpScript) Destroy(Ref<Object>(data.hpScript->Owner()));
        data.hpScript = nullptr;
        // Leaving with no health left counts as a kill; leaving alive, say with 40, does not.
        if (data.currentMission && enemy.Hp() < 1) data.currentMission->AddKillNum();
    }

private:
    static constexpr float ARRIVAL_DISTANCE = 3;
    static constexpr float HP_BAR_HEIGHT = 3.5f;
    // Of its hide from the soldier as it walks round him, so that it neither brushes past him nor fills the picture.
    static constexpr float HIDE_ROOM = 1.5f;
    static constexpr int MISSIONS_IN_A_STAGE = 5;

    // Kept per enemy, because the state object itself is shared by all that walk a route.
    struct MyData : GameUnitStateData {
        bool isGoingToNextPoint = false;
        Ref<MissionKillRouteEnemy> currentMission;
        Ref<ProtectedItemHpScript> hpScript;
    };

    // Tries indices 0 to 4 and takes the first mission of the right type, or returns null if there
    // is none.
    static Ref<MissionKillRouteEnemy> FindMission() {
        for (int index = 0; index < MISSIONS_IN_A_STAGE; ++index) {
            const auto mission =
                MissionManager::GetInstance().GetCurrentStageMission(index).As<MissionKillRouteEnemy>();
            if (mission) return mission;
        }
        return nullptr;
    }

    static Ref<ProtectedItemHpScript> AddHpBar(Object& body) {
        const Ref<Object> bar = Instantiate(EffectName::ENEMY_HP_BAR, body);
        if (!bar) return nullptr;
        bar->SetLocalPosition(Vector3::UP * HP_BAR_HEIGHT);
        return bar->GetComponent<ProtectedItemHpScript>();
    }
};

}  // namespace

// The state classes sit in an unnamed namespace, so other source files can reach them only through
// these getters.
EnemyState& Enemy::GRAVEBORN_STATE() { return SharedState<GraveBornState>(); }
EnemyState& Enemy::IDLE_STATE() { return SharedState<EnemyIdleState>(); }
EnemyState& Enemy::CATCHING_STATE() { return SharedState<CatchingState>(); }
EnemyState& Enemy::GOTHIT_STATE() { return SharedState<GotHitState>(); }
EnemyState& Enemy::ATTACK_STATE() { return SharedState<EnemyAttackState>(); }
EnemyState& Enemy::DEAD_STATE() { return SharedState<DeadState>(); }
EnemyState& Enemy::FADE_OUT_STATE() { return SharedState<EnemyFadeOut>(); }
EnemyState& Enemy::BLACK_HOLE_STATE() { return SharedState<BlackHoleState>(); }
EnemyState& Enemy::STUN_STATE() { return SharedState<StunState>(); }
EnemyState& Enemy::ROUTE_STATE() { return SharedState<RouteState>(); }
EnemyState& Enemy::CONDITON_CATCH_STATE() { return SharedState<ConditionCatchState>(); }
EnemyState& Enemy::CONDITON_IDLE_STATE() { return SharedState<ConditionIdleState>(); }

}  // namespace zy
