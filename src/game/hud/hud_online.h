// The HUD of versus battles.
#pragma once

#include "game/hud/hud_base.h"
#include "game/skills/advanced_skill.h"

namespace zy {

class HUDOnline : public HUDBase {
public:
    // Opens the radar on which the player places a strike.
    void ActiveBombPage(float radius, AdvancedSkill::EMissleType type, int skillID);
    // Opens the radar on which the player chooses where to come back.
    void ActiveRebirthPage();
    void OpenScorePage(bool open);
    // Leaves the match for its result page; Exit tells the server first.
    void Exit();
    void ForceExit();
};

}  // namespace zy
