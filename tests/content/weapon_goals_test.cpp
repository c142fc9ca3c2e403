// What a level's weapon goal asks for against what a player who never pays has in his hands there.
#include <gtest/gtest.h>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <map>
#include <regex>

#include "base/enum_names.h"
#include "drive/script.h"
#include "game/frame/data_names.h"
#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/global.h"
#include "game/frame/localization_manager.h"
#include "game/frame/words_for_input.h"
#include "game/missions/mission_manager.h"
#include "game/missions/mission_weapon_kill_enemy.h"
#include "game/missions/sheet_row.h"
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


// How a goal and the shop's weapons name a family, in each language: a goal's text and the shop's words on every
// weapon of that family (its name and what it says of itself) each hold one of these, in capitals or not.
const std::map<MissionWeaponType, std::map<EUserLanguage, std::vector<std::string>>>& KindWords() {
    using enum EUserLanguage;
    static const std::map<MissionWeaponType, std::map<EUserLanguage, std::vector<std::string>>> words{
        {MissionWeaponType::ASSAULT_RIFLE,
         {{ENGLISH, {"assault rifle", "machine gun"}},
          {CHINESE_SIMPLIFIED, {"突击步枪", "机枪"}},
          {FRENCH, {"fusil d('|’)assaut", "mitrailleuse"}},
          {GERMAN, {"Sturmgewehr", "Maschinengewehr"}},
          {SPANISH, {"fusil de asalto", "ametralladora"}},
          {CHINESE_TRADITIONAL, {"突擊步槍", "機槍"}},
          {KOREAN, {"돌격소총", "기관총"}},
          {JAPANESE, {"アサルトライフル", "マシンガン"}},
          {RUSSIAN, {"(а|А)втомат", "(п|П)улемёт"}}}},
        {MissionWeaponType::LASER_RIFLE,
         {{ENGLISH, {"laser rifle"}},
          {CHINESE_SIMPLIFIED, {"激光步枪"}},
          {FRENCH, {"fusil laser"}},
          {GERMAN, {"Lasergewehr"}},
          {SPANISH, {"fusil láser"}},
          {CHINESE_TRADITIONAL, {"雷射步槍"}},
          {KOREAN, {"레이저 소총"}},
          {JAPANESE, {"レーザーライフル"}},
          {RUSSIAN, {"(л|Л)азерн\\S* винтовк"}}}},
    };
    return words;
}

bool Names(const std::string& text, const std::vector<std::string>& words) {
    return std::ranges::any_of(words, [&](const std::string& word) { return std::regex_search(text, std::regex(word, std::regex::icase)); });
}

// Played by hand, a goal asked for 20 kills "with a laser rifle" where the shop called no weapon so: it sells the
// Glowworm, the Prism and the Thunderline under "Energy", which holds shotguns and the rail gun too. The family a
// weapon goal asks for, on either difficulty, is named in the goal's words as the shop's words name every weapon of it.
TEST(Content, EveryWeaponGoalNamesItsFamilyAsTheShopNamesItsWeapons) {
    Script::Run("gear par 1 1");
    LocalizationManager& words = LocalizationManager::GetInstance();
    int goals = 0;
    for (const EDifficultMode mode : {EDifficultMode::NORMAL, EDifficultMode::HEROIC}) {
        const bool heroic = mode == EDifficultMode::HEROIC;
        const GameDataTable& overall = GetSheet(heroic ? DataFileName::MISSION_LIST_HEROIC : DataFileName::MISSION_LIST,
                                                DataSheetName::MISSION_OVERALL);
        for (int stage = 0; stage < Global::TOTAL_STAGE; ++stage) {
            for (int subStage = 0; subStage < Global::TOTAL_SUB_STAGE; ++subStage) {
                for (int slot = 0; slot < Global::MISSION_SIZE; ++slot) {
                    const Ref<MissionWeaponKillEnemy> goal =
                        MissionManager::GetInstance().GetMission(stage, subStage, slot, mode).As<MissionWeaponKillEnemy>();
                    if (!goal) continue;
                    ++goals;
                    const MissionWeaponType family = goal->GetMissionWeaponType();
                    const std::optional<SheetRow> row = SheetRow::First(overall, goal->ID);
                    ASSERT_TRUE(row) << goal->ID;
                    const std::string where = fmt::format("goal {}{}", goal->ID, heroic ? " heroic" : "");
                    if (family == MissionWeaponType::SPECIAL_GUN) continue;  // its text names the gun itself
                    const auto kind = KindWords().find(family);
                    ASSERT_NE(kind, KindWords().end()) << where << " asks for " << EnumName(family)
                                                       << ", for which no words are known here";
                    int weapons = 0;
                    for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
                        const auto inLanguage = kind->second.find(language);
                        if (inLanguage == kind->second.end()) continue;
                        words.SetCurrentLanguage(language);
                        const std::string text = words.GetString(row->Text(4), row->Has(5) ? row->Int(5) : 0);
                        EXPECT_TRUE(Names(text, inLanguage->second)) << where << " in " << EnumName(language) << ": " << text;
                        weapons = 0;
                        for (const auto& [id, weapon] : Profile().GetWeapons()) {
                            if (Weapon::GetMissionWeaponType(weapon->GetWeaponType()) != family) continue;
                            ++weapons;
                            for (const std::string& key : {weapon->Description, ForInput(weapon->Description)}) {
                                const std::string shown = weapon->Info() + " " + Localize(key);
                                EXPECT_TRUE(Names(shown, inLanguage->second))
                                    << where << " asks for " << EnumName(family) << "; the shop shows, in "
                                    << EnumName(language) << ": " << shown;
                            }
                        }
                    }
                    words.SetCurrentLanguage(EUserLanguage::ENGLISH);
                    EXPECT_GT(weapons, 0) << where << ": the shop sells nothing of " << EnumName(family);
                }
            }
        }
    }
    EXPECT_GE(goals, 20);
}

}  // namespace
}  // namespace zy
