// A flat test level with whatever markers and rows a test gives it.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "base/text.h"
#include "engine/assets/resources.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/frame/damage_property.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/global.h"
#include "game/frame/radar_point.h"
#include "game/missions/destructible_object_script.h"
#include "game/missions/mission.h"
#include "game/missions/mission_manager.h"
#include "game/weapons/weapon_type.h"
#include "support/battle.h"
#include "support/sheets.h"

namespace zy {

// It is sub-stage 3 of the first stage, so its missions are 131 to 135.
class MissionRange : public testing::Test {
protected:
    // "DESTINATION", "ACT_VFX", "ActionAll" and the like; rows apart by ';'.
    using Sheets = std::map<std::string, std::string>;

    // `missions` are rows of "id,type,main,time limit".
    void Start(const std::string& missions, const Sheets& sheets, const std::string& markers = "", int subStage = 3) {
        // The ground box is one metre thick and centred half a metre down, so its top lies at y =
        // 0, and it reaches 50 metres from the middle each way. A test's markers go in as further
        // children of the same scene, so they have to be well-formed elements.
        Resources::Define(R"(<Resources><Scene path="Range">
            <BattleRig/><PlayerSpawns/><FlyArea width="100" depth="100"/>
            <EnemyDoors><EnemyDoor position="0 0 45"/></EnemyDoors><EnemyGraves><EnemyGrave position="0 0 30"/></EnemyGraves>
            <Object name="Ground" layer="12" position="0 -.5 0"><BoxCollider Size="100 1 100"/></Object>)" +
                          markers + "</Scene></Resources>");
        std::string overall, rewards;
        // Each mission row gets its last column here, which is why a test passes four columns, and
        // one reward row goes in beside it.
        for (const std::string& row : Split(missions, ';')) {
            overall += row + ",LOC_GOAL_BOSS\n";
            rewards += "0,100,1\n";
        }
        // The second column holds the sub-stages that have a row here: 3, 6 and 7. A test that
        // passes another `subStage` to Start finds no level row for it.
        SetSheet("Level", "LevelName", "0,3,Range,,,0,0,0,0,0,0,0;0,6,Range,,,0,0,0,0,0,0,0;0,7,Range,,,0,0,0,0,0,0,0");
        // Both sets of sheets get the same rows, so a test reads the same missions whichever
        // difficulty the profile has.
        for (const std::string ending : {"", "_Heroic"}) {
            SetSheet("MissionList" + ending, "MissionAll", overall);
            SetSheet("MissionRewards" + ending, "MissionRewards", rewards);
            // The empty sheet goes in before the test's own, so a test that gives "ActionAll"
            // replaces it, and one that gives none doesn't keep an earlier test's actions.
            SetSheet("ActionList" + ending, "ActionAll", "");
            for (const auto& [name, rows] : sheets) {
                // The name's first three letters choose the file, in either case: "ActionAll" and
                // "ACT_VFX" go to the action list, "DESTINATION" to the mission list.
                SetSheet((ToUpper(name).starts_with("ACT") ? "ActionList" : "MissionList") + ending, name, rows);
            }
        }
        // The missions are built from these rows, and not from those of an earlier test of this process, which may
        // also have won them.
        Manager().OnLanguageChanged();
        // The battle is built last, since its preparation reads the sheets set above.
        mBattle.emplace(BattleSetup{.scene = "Range", .prepare = [subStage](UserState& profile) {
                                        profile.InitLevelName();  // the range's own level table
                                        profile.SetSelectedStageIndex(0);
                                        profile.SetSelectedSubStageIndex(subStage);
                                        // Wins are cleared before Init, so a mission saved as won
                                        // by an earlier test does not count as won here, and Saved
                                        // starts out false.
                                        for (int i = 0; i < Global::MISSION_SIZE; ++i)
                                            profile.SetMissionStatus(0, subStage, i, false);
                                        Manager().Init();
                                    }});
        Step(0.1f);
    }

    // A ';' always ends a row, so no cell can hold one.
    static void SetSheet(const std::string& file, const std::string& sheet, const std::string& rows) {
        SetTestSheet(file, sheet, Replace(rows, ";", "\n"));
    }

    static MissionManager& Manager() { return MissionManager::GetInstance(); }
    static Mission& Slot(int index = 0) { return *Manager().GetCurrentStageMission(index); }
    LocalPlayer& Soldier() { return mBattle->Soldier(); }
    GameWorld& World() { return mBattle->World(); }
    void Step(float seconds = 0) { mBattle->Step(seconds); }

    // Whether the object is shown at some frame within that many seconds, stepped a twentieth of a second at a time.
    bool ShownWithin(const Object& object, float seconds) {
        // The object is looked at before each step, so one already shown counts, while the state
        // after the last step is not looked at. The stepping goes on for the whole time even once
        // it has been seen.
        bool shown = false;
        for (float t = 0; t < seconds; t += 0.05f) {
            shown = shown || object.ActiveInHierarchy();
            Step(0.05f);
        }
        return shown;
    }

    // He is placed once and not held there, so whatever moves him during the steps can carry him
    // off the spot.
    void StandAt(Vector3 position, float seconds) {
        Soldier().SetPosition(position);
        Step(seconds);
    }

    void Strike(Enemy& enemy, WeaponType weapon = WeaponType::AssaultRifle) {
        DamageProperty hit(Soldier(), 1'000'000);
        hit.wType = weapon;
        hit.isLocal = true;
        enemy.HitEnemy(Soldier(), hit);
    }

    void Kill(int count, EnemyType type = EnemyType::DRONE, WeaponType weapon = WeaponType::AssaultRifle) {
        // They spawn near a corner of the ground, away from the middle, and each is struck before
        // any time passes. The one step afterwards lets the missions see all the kills together.
        for (int i = 0; i < count; ++i) Strike(mBattle->Spawn(type, {40, 0, 40}), weapon);
        Step(0.1f);
    }

    bool OnRadar(const std::string& key) {
        for (const Ref<RadarPoint>& point : World().GetRadarPointList()) {
            if (point->Key == key) return true;
        }
        return false;
    }

    static DestructibleObjectScript& Breakable(const std::string& name) {
        // Both the object and its script are dereferenced unchecked, so the name must be that of a
        // breakable among the test's markers.
        return *Scene::Find(name)->GetComponent<DestructibleObjectScript>();
    }

    bool EndsWithin(float seconds) {
        return mBattle->StepUntil([] { return Manager().MainMissionFinished(); }, seconds);
    }
    // Wins and Loses are not opposites: both are false when the main mission is still running as
    // the time runs out. Each steps the battle, so calling one after the other spends time twice.
    bool Wins(float seconds = 1.5f) { return EndsWithin(seconds) && Soldier().State == Player::WIN_STATE; }
    bool Loses(float seconds = 1.5f) { return EndsWithin(seconds) && Soldier().State == Player::LOSE_STATE; }
    static bool Saved(int index, int subStage = 3) {
        // This reads the normal difficulty of the first stage; `subStage` has to match the one
        // given to Start.
        return Battle::Profile().GetMissionStatus(0, subStage, index, EDifficultMode::NORMAL);
    }

    // Empty until Start has set the sheets and the scene, so Soldier, World, Step and the helpers
    // built on them need Start first.
    std::optional<Battle> mBattle;
};

}  // namespace zy
