// What a level's weapon goal asks for against what a player who never pays has in his hands there.
#include <gtest/gtest.h>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "base/enum_names.h"
#include "drive/script.h"
#include "game/frame/game_app.h"
#include "game/frame/global.h"
#include "game/missions/mission_manager.h"
#include "game/missions/mission_weapon_kill_enemy.h"
#include "game/profile/user_state.h"
#include "game/weapons/weapon.h"

namespace zy {
namespace {

UserState& Profile() { return GameApp::GetInstance().GetUserState(); }

bool Meets(const Weapon& weapon, const MissionWeaponKillEnemy& goal) {
    if (goal.GetMissionWeaponType() == MissionWeaponType::SPECIAL_GUN) return weapon.GunID == goal.GetSpecialGunID();
    return Weapon::GetMissionWeaponType(weapon.GetWeaponType()) == goal.GetMissionWeaponType();
}

// The first weapon goal of the level, which is the one the trial offer reads, or none.
Ref<MissionWeaponKillEnemy> WeaponGoal(EDifficultMode mode, int stage, int subStage) {
    for (int slot = 0; slot < Global::MISSION_SIZE; ++slot) {
        const Ref<Mission> mission = MissionManager::GetInstance().GetMission(stage, subStage, slot, mode);
        if (const Ref<MissionWeaponKillEnemy> goal = mission.As<MissionWeaponKillEnemy>()) return goal;
    }
    return nullptr;
}

// Every weapon goal can be met by a player who never pays: with the gun that the par player (`gear par`, one who
// clears each level before it once and buys with what it pays) carries there, or with the trial offered before it.
// A battle's pickups are supplies, shields and vehicles: none hands him a gun. No level is meant to push a purchase.
TEST(Content, EveryWeaponGoalAsksForAGunThatAPlayerWhoNeverPaysHas) {
    Script::Run("gear par 1 1");  // a new profile: nothing cleared, nothing bought
    const int startingCash = Profile().GetCash();
    int goals = 0;
    for (const EDifficultMode mode : {EDifficultMode::NORMAL, EDifficultMode::HEROIC}) {
        const bool heroic = mode == EDifficultMode::HEROIC;
        for (int stage = 0; stage < Global::TOTAL_STAGE; ++stage) {
            for (int subStage = 1; subStage < Global::TOTAL_SUB_STAGE; ++subStage) {
                const Ref<MissionWeaponKillEnemy> goal = WeaponGoal(mode, stage, subStage);
                if (!goal) continue;
                ++goals;
                // Each level from a new start: what he carries follows from the gold he has put by.
                Profile().SetCash(startingCash);
                Script::Run(fmt::format("gear par {} {}{}", stage + 1, subStage, heroic ? " heroic" : ""));
                std::vector<std::string> carried;
                bool met = false;
                for (const Ref<Weapon>& weapon : Profile().GetBattleWeapons()) {
                    carried.push_back(fmt::format("gun {}", weapon->GunID));
                    met = met || Meets(*weapon, *goal);
                }
                Profile().SetTodayCanTrail(true);
                Profile().SetTodayTrailed(false);
                Profile().SetTrialWeaponPushedTimes(0);
                Profile().SetPushedWeaponOrderList({});
                Profile().GenerateTrialWeaponID(mode, stage, subStage);
                if (const Ref<Weapon> trial = Profile().GetWeaponById(Profile().GetTrialWeaponID())) {
                    carried.push_back(fmt::format("trial gun {}", trial->GunID));
                    met = met || Meets(*trial, *goal);
                }
                Profile().ClearTrialWeapon();
                EXPECT_TRUE(met) << fmt::format("{}-{}{}: goal {} asks for {}, he has {}", stage + 1, subStage,
                                                heroic ? " heroic" : "", goal->ID,
                                                EnumName(goal->GetMissionWeaponType()), fmt::join(carried, ", "));
            }
        }
    }
    EXPECT_GE(goals, 30);
}

}  // namespace
}  // namespace zy
