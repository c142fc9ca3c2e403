/*
 * Creates both shield effects once, hidden, and reuses them instead of making one for each block.
 * The guard's time is kept apart from the effects, so it works without them.
 */
#include "game/bosses/boss_defend.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/enemies/enemy.h"
#include "game/frame/effect_name.h"

namespace zy {

void BossDefend::Init(Enemy& boss) {
    defendObj = Instantiate(EffectName::Boss_Shield, boss.bipObject->Position() + Vector3::DOWN * 2);
    if (defendObj) {
        defendObj->SetParent(boss.bipObject);
        defendObj->SetActive(false);
    }
    bornDefentObj = Instantiate(EffectName::Boss_Born_Shield);
    if (bornDefentObj) bornDefentObj->SetActive(false);
    showDefendTimer.SetTimer(0.2f, false);
}

void BossDefend::ShowDefend() {
    if (!defendObj || !showDefendTimer.Ready2()) return;
    defendObj->SetActive(false);  // restarts the effect
    defendObj->SetActive(true);
}

// Until SetDefendTimeNow is first called the stamp is 0, so this answers the whole clock time, as
// if the last guard were long past.
float BossDefend::GetDefendDuration() const { return Time::Now() - mLastDefendTime; }

void BossDefend::SetDefendTimeNow() { mLastDefendTime = Time::Now(); }

}  // namespace zy
