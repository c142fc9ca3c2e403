#pragma once

#include "base/ref.h"
#include "game/frame/timer.h"

namespace zy {

class Enemy;
class Object;

// The shield effects of a unit that can guard, and the time its guard went up.
class BossDefend {
public:
    void Init(Enemy& boss);  // the unit's bipObject must be set
    void ShowDefend();       // flashes the shield, at most five times a second
    float GetDefendDuration() const;
    void SetDefendTimeNow();

    Ref<Object> defendObj;
    Ref<Object> bornDefentObj;  // the large shield of a twin boss that waits its turn

private:
    float mLastDefendTime = 0;
    Timer showDefendTimer;
};

}  // namespace zy
