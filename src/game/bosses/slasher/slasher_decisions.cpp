// Slasher: choosing the next move.
#include "base/numbers.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/bosses/slasher.h"
#include "game/bosses/slasher/slasher_scripts.h"
#include "game/bosses/slasher_parameter.h"
#include "game/enemies/enemy_state.h"
#include "game/frame/game_app.h"
#include "game/frame/tag_name.h"
#include "game/net/battle/boss_requests.h"

namespace zy {
namespace {

using Tuning = SlasherParameter;

bool IsCoop() { return GameApp::GetInstance().GetGameMode().IsCoopMode(); }

// Shared by the idle and chase decisions, so both agree on what counts as near.
float NearDistance(bool armed) { return armed ? Tuning::WEAPON_MELEE_ATTACK_DISTANCE : Tuning::MELEE_ATTACK_DISTANCE; }

}  // namespace

// A target is secured first, so the code after a true result can measure distances to it.
bool Slasher::IsReadyToDecide() { return EnsureTarget() && GetIdleTimeDuration() > mMaxIdleTime; }

// Needs three things: no boss co-op, health below the rage share, and enough time without a stick.
// With a share of 0.5 and 1000 health, 500 is not yet low enough but 499 is. The clock restarts in
// Init, after a bare-handed rage and on a throw.
bool Slasher::MayFetchStick() const {
    return !IsInBossCoop && hp < maxHp * mHpPercetageToRage &&
           Time::Now() - mStartWeaponOffTime > Tuning::MAX_WEAPON_OFF_TIME;
}

void Slasher::MakeDecisionInEnemyIdle() {
    if (!IsReadyToDecide()) return;
    // Assigned at each decision, so a stick left over from an earlier choice is dropped when none
    // is wanted or in reach.
    mTargetStick = MayFetchStick() ? FindWeapon() : nullptr;
    if (TryDefendAfterPartnerDeath()) {
        AnnounceTarget();
        SendStateChangeRequest();
    } else if (mTargetStick) {
        // Goes out before the state change that Enter sends, so that others can learn which stick
        // is meant before he sets off.
        if (IsCoop()) Send(SlasherStickRequest(EnemyID, mTargetStick->ID));
        Enter(SLASHER_WEAPON_GET_DASH01_STATE(), mTarget);
    } else {
        AttackFromIdle(false);
    }
}

void Slasher::MakeDecisionInWeaponIdle() {
    if (!IsReadyToDecide()) return;
    // After holding the stick long enough he throws it, at the farthest player, whatever the
    // distances are.
    if (Time::Now() - mStartWeaponOnTime > Tuning::MAX_WEAPON_ON_TIME) {
        Enter(SLASHER_WEAPON_DROP_STATE(), GetFarthestTarget());
    } else {
        AttackFromIdle(true);
    }
}

void Slasher::AttackFromIdle(bool armed) {
    const float distance = GetAveragehorizontalDistance();
    // Tested before distance, so a boss who has struck often enough steps back even with a player
    // next to him.
    if (mMeleeAttackCount >= mMaxMeleeAttackCount) {
        Enter(armed ? SLASHER_WEAPON_STEPBACK_STATE() : SLASHER_STEPBACK_STATE(), GetRandomTarget());
    } else if (distance < NearDistance(armed)) {
        ChangeTarget(GetNearestTarget());  // the choice depends on who stands by him
        Enter(armed ? ChooseNearWeaponAttack() : ChooseNearAttack(), mTarget);
    } else if (distance < Tuning::DASH_ATTACK_DISTANCE) {
        Enter(armed ? ChooseMiddleWeaponAttack() : ChooseMiddleAttack(), GetRandomTarget());
    } else {
        Enter(armed ? ChooseFarWeaponAttack() : ChooseFarAttack(), GetFarthestTarget());
    }
}

// The target is changed and announced before the state change is sent, so the request goes out
// with the new target already settled.
void Slasher::Enter(EnemyState& state, Ref<GameUnit> nextTarget) {
    SetState(state);
    ChangeTarget(nextTarget);
    AnnounceTarget();
    SendStateChangeRequest();
}

void Slasher::MakeDecisionInCatching() { AttackFromChase(false); }

void Slasher::MakeDecisionInWeaponRun() { AttackFromChase(true); }

// Compares squared distances, so the limits are squared too. Until MAX_CATCHING_TIME has passed he
// attacks just those who come near; the early return sends nothing because his state hasn't
// changed. The target stays the same, which is why this doesn't go through Enter.
void Slasher::AttackFromChase(bool armed) {
    const float sqrDistance = SqrDistanceFromPlayer();
    if (sqrDistance < Square(NearDistance(armed))) {
        SetState(armed ? ChooseNearWeaponAttack() : ChooseNearAttack());
    } else if (GetCatchingTimeDuration() <= Tuning::MAX_CATCHING_TIME) {
        return;
    } else if (sqrDistance < Square(Tuning::DASH_ATTACK_DISTANCE)) {
        SetState(armed ? ChooseMiddleWeaponAttack() : ChooseMiddleAttack());
    } else {
        SetState(armed ? ChooseFarWeaponAttack() : ChooseFarAttack());
    }
    SendStateChangeRequest();
}

bool Slasher::CheckTargetInWeaponRun() {
    if (mTarget) return true;
    SetState(SLASHER_WEAPON_IDLE_STATE());
    // False tells the caller that the state has already changed and the run must not go on.
    return false;
}

// The second strike is the wide one, for players who stand together.
EnemyState& Slasher::ChooseNearAttack() const {
    // The single strike needs both a target with nobody close by and a lucky draw; otherwise the
    // wide one is used.
    const bool single = GetNearestDistanceToTargetPlayer() >= Tuning::GROUP_ATTACK_DISTANCE &&
                        DrawPercent() < At(Tuning::PROBABILITY_SINGLE_ATTACK, mMindState);
    return single ? SLASHER_ATTACK01_STATE() : SLASHER_ATTACK02_STATE();
}

EnemyState& Slasher::ChooseMiddleAttack() const {
    // One draw is held against rising limits, so each limit includes the chances before it. With
    // limits of 30, 60 and 80, a draw of 45 gives the rain, and 80 or more the third attack. A
    // limit no higher than the one before it would rule its move out.
    const int draw = DrawPercent();
    if (draw < At(Tuning::PROBABILITY_CATCHING, mMindState)) return CATCHING_STATE();
    if (draw < At(Tuning::PROBABILITY_RAIN, mMindState)) return SLASHER_RANGE01_STATE();
    if (draw < At(Tuning::PROBABILITY_LEAP, mMindState)) return SLASHER_RANGE02_STATE();
    return SLASHER_ATTACK03_STATE();
}

EnemyState& Slasher::ChooseFarAttack() const { return SLASHER_DASH01_STATE(); }

EnemyState& Slasher::ChooseNearWeaponAttack() const {
    const bool single = GetNearestDistanceToTargetPlayer() >= Tuning::WEAPON_GROUP_ATTACK_DISTANCE &&
                        DrawPercent() < At(Tuning::WEAPON_PROBABILITY_SINGLE_ATTACK, mMindState);
    return single ? SLASHER_WEAPON_ATTACK01_STATE() : SLASHER_WEAPON_ATTACK02_STATE();
}

EnemyState& Slasher::ChooseMiddleWeaponAttack() {
    const int draw = DrawPercent();
    if (draw < At(Tuning::WEAPON_PROBABILITY_CATCHING, mMindState)) return SLASHER_WEAPON_RUN_STATE();
    if (draw < At(Tuning::WEAPON_PROBABILITY_RAIN, mMindState)) return SLASHER_WEAPON_RANGE01_STATE();
    if (draw < At(Tuning::WEAPON_PROBABILITY_WAVE, mMindState)) return SLASHER_WEAPON_WAVE_STATE();
    // Stored before the state is returned and sent ahead of the state change, so the number of
    // blades is known when the attack begins.
    BladeWindNumber = DrawPercent() < 50 ? Tuning::WEAPON_BLADE_WIND_NUMBER1 : Tuning::WEAPON_BLADE_WIND_NUMBER2;
    if (IsCoop()) Send(SlasherBladeWindRequest(EnemyID, BladeWindNumber));
    return SLASHER_WEAPON_BLADE_STATE();
}

EnemyState& Slasher::ChooseFarWeaponAttack() const { return SLASHER_WEAPON_DASH01_STATE(); }

// Measures the angle between his way to a stick's start point and the direction that point faces.
// Of sticks at 70, 40 and 25 degrees, the first is rejected, the second taken and then replaced by
// the third. On a tie the first found stays. The result is null if none is within 60. A stick in
// his hand has lost its tag and isn't found.
Ref<SlasherStickScript> Slasher::FindWeapon() const {
    constexpr float MAX_APPROACH_ANGLE = 60;
    Ref<SlasherStickScript> best;
    float bestAngle = 0;
    for (const Ref<Object>& object : Scene::FindAllWithTag(TagName::SLASHER_STICK)) {
        const Ref<SlasherStickScript> stick = object->GetComponent<SlasherStickScript>();
        const Object& start = *stick->SlasherStart;
        const float angle = Angle((start.Position() - GetPosition()).Flat(), start.Forward());
        if (angle > MAX_APPROACH_ANGLE || (best && angle >= bestAngle)) continue;
        best = stick;
        bestAngle = angle;
    }
    return best;
}

// If no stick has this ID, mTargetStick keeps its old value, so callers can't take a match for
// granted.
void Slasher::FindWeaponByID(int stickId) {
    for (const Ref<Object>& object : Scene::FindAllWithTag(TagName::SLASHER_STICK)) {
        const Ref<SlasherStickScript> stick = object->GetComponent<SlasherStickScript>();
        if (stick->ID != stickId) continue;
        mTargetStick = stick;
        return;
    }
}

}  // namespace zy
