// Battles for the HUD's tests, and ways to read and work the screen.
#pragma once

#include <gtest/gtest.h>

#include "base/text.h"
#include "drive/script.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/frame/damage_property.h"
#include "game/frame/game_app.h"
#include "game/hud/hud_base.h"
#include "gui/gui.h"
#include "gui/inspection.h"
#include "support/battle.h"

namespace zy {

// The bar put between labels keeps a text from matching across the end of one and the start of the
// next.
inline bool Reads(const std::string& text) { return HasText(Join(gui::Inspection::Labels(), "|"), text); }

inline void Press(Battle& battle, const std::string& key) { battle.Hold(key, 0); }

inline void Tap(const std::string& name) { Script::Run("tap " + name); }

// The HUD must be up and hold a piece of that name, since the result is dereferenced unchecked.
inline Object& HudPiece(const std::string& name) { return *HUDBase::instance->Owner().FindDescendant(name); }

// A failed assertion here leaves only this helper, so callers check for themselves that the page
// is shown.
inline void AwaitRebirthPage(Battle& battle) {
    battle.Soldier().UnderAttack(1'000'000);
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Soldier().State == Player::WAIT_REBIRTH_STATE; }));
    battle.Step(0.2f);
}

// The first campaign mission.
inline BattleSetup FirstMission(std::function<void(UserState&)> prepare = {}) {
    // Captured by value, as the setup outlives this call.
    return {.scene = "Campaign01_01", .prepare = [prepare](UserState& profile) {
                // Stages count from 0 but their missions from 1: 0 and 1 give 1-1, as 3 and 3 give
                // 4-3.
                profile.SetSelectedStageIndex(0);
                profile.SetSelectedSubStageIndex(1);
                // Run last, so that a test's own changes win; an empty function would throw if
                // called.
                if (prepare) prepare(profile);
            }};
}

}  // namespace zy
