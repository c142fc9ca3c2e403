/*
 * Turns the phases of a scripted boss into enemy states. A state holds no logic of its own: its
 * start, update and end call three handlers on the enemy, which are virtual, so a kind changes a
 * phase by overriding handlers and not by writing states. Init prepares the shared timing and
 * mission fields. The taunt alone gets its behaviour here, and it hands over to idle when its clip
 * ends.
 */
#include "game/bosses/enemy_special.h"

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/bosses/boss_moves.h"
#include "game/enemies/enemy_state.h"
#include "game/frame/animation_string.h"

namespace zy {
namespace {

using Handler = void (EnemySpecial::*)();

// The handlers are template arguments, so a phase is a type of its own without any fields. What
// changes during a phase has to live in the enemy, because one state object may serve several of
// them.
template <Handler start, Handler update, Handler end>
class PhaseState : public EnemyState {
public:
    void Start(Enemy& enemy) override { Call(enemy, start); }
    // The handlers take no arguments, so one that needs the frame time must read it for itself.
    void Update(Enemy& enemy, float /*deltaTime*/) override { Call(enemy, update); }
    void End(Enemy& enemy) override { Call(enemy, end); }

private:
    // Calling through a pointer to a virtual member still reaches the override of the enemy's own
    // class. An enemy that is not an EnemySpecial is passed over silently.
    static void Call(Enemy& enemy, Handler handler) {
        if (auto* special = dynamic_cast<EnemySpecial*>(&enemy)) (special->*handler)();
    }
};

}  // namespace

ZY_COMPONENT(EnemySpecialPositionScript);

void EnemySpecialPositionScript::Describe(Fields& f) {
    f("BornStart", BornStart).Required();
    f("BornEnd", BornEnd).Required();
    f("LeaveStart", LeaveStart).Required();
    f("LeaveEnd", LeaveEnd).Required();
}

// All the handlers have the same signature, so a wrong one in these lists would still compile.
// Check the three names against the phase when adding one.
EnemyState& EnemySpecial::ENEMY_SPECIAL_BORN_START_STATE() {
    return SharedState<PhaseState<&EnemySpecial::StartEnemySpecialBornStart, &EnemySpecial::DoEnemySpecialBornStart,
                                  &EnemySpecial::EndEnemySpecialBornStart>>();
}

EnemyState& EnemySpecial::ENEMY_SPECIAL_BORN_END_STATE() {
    return SharedState<PhaseState<&EnemySpecial::StartEnemySpecialBornEnd, &EnemySpecial::DoEnemySpecialBornEnd,
                                  &EnemySpecial::EndEnemySpecialBornEnd>>();
}

// The end handler of this phase stops the nav mesh movement by default; an override that still
// wants that must call the base or StopNavMesh.
EnemyState& EnemySpecial::ENEMY_SPECIAL_LEAVE_START_STATE() {
    return SharedState<PhaseState<&EnemySpecial::StartEnemySpecialLeaveStart, &EnemySpecial::DoEnemySpecialLeaveStart,
                                  &EnemySpecial::EndEnemySpecialLeaveStart>>();
}

EnemyState& EnemySpecial::ENEMY_SPECIAL_LEAVE_END_STATE() {
    return SharedState<PhaseState<&EnemySpecial::StartEnemySpecialLeaveEnd, &EnemySpecial::DoEnemySpecialLeaveEnd,
                                  &EnemySpecial::EndEnemySpecialLeaveEnd>>();
}

EnemyState& EnemySpecial::ENEMY_SPECIAL_ATTACK1_STATE() {
    return SharedState<PhaseState<&EnemySpecial::StartEnemySpecialAttack1, &EnemySpecial::DoEnemySpecialAttack1,
                                  &EnemySpecial::EndEnemySpecialAttack1>>();
}

EnemyState& EnemySpecial::ENEMY_SPECIAL_ATTACK2_STATE() {
    return SharedState<PhaseState<&EnemySpecial::StartEnemySpecialAttack2, &EnemySpecial::DoEnemySpecialAttack2,
                                  &EnemySpecial::EndEnemySpecialAttack2>>();
}

EnemyState& EnemySpecial::ENEMY_SPECIAL_ATTACK3_STATE() {
    return SharedState<PhaseState<&EnemySpecial::StartEnemySpecialAttack3, &EnemySpecial::DoEnemySpecialAttack3,
                                  &EnemySpecial::EndEnemySpecialAttack3>>();
}

EnemyState& EnemySpecial::ENEMY_SPECIAL_TAUNT_STATE() {
    return SharedState<PhaseState<&EnemySpecial::StartEnemySpecialTaunt, &EnemySpecial::DoEnemySpecialTaunt,
                                  &EnemySpecial::EndEnemySpecialTaunt>>();
}

void EnemySpecial::Init(Object& body) {
    Enemy::Init(body);
    loadParameters();
    // Both times start from one reading of the clock, so the time since the last hit counts from
    // the entrance and not from zero.
    mStartTime = mLastGotHitTime = Time::Now();
    mHasMission = false;  // it has come for the players, whatever they protect
}

void EnemySpecial::StartEnemySpecialTaunt() {
    PlayOnce(*this, AnimationString::ENEMY_RAGE);
    PlayTauntSound();
}

// Leaving the state is this handler's job, so an override must do it too. The call that began the
// clip is repeated to read its progress: at 0.6 the taunt goes on, at 1 it gives way to idle.
void EnemySpecial::DoEnemySpecialTaunt() {
    if (PlayOnce(*this, AnimationString::ENEMY_RAGE) >= 1) SetState(IDLE_STATE());
}

}  // namespace zy
