#pragma once

#include "base/enum_names.h"

namespace zy {

// Where a battle stands. Every state but the first ends it.
ZY_ENUM(GameState, Playing, SwitchBossLevel, GameOverUIWin, GameOverUILose);

}  // namespace zy
