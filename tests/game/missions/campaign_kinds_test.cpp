// Plays into every campaign level at both difficulties, checks the scene that it is played in, and gathers what it puts
// before the player: every kind of mission, action, enemy, vehicle, ally and pickup that works without a server must turn
// up somewhere.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "base/enum_names.h"
#include "base/text.h"
#include "drive/battle_steps.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "game/bosses/enemy_boss.h"
#include "game/enemies/enemy_type.h"
#include "game/frame/data_names.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/global.h"
#include "game/frame/loot_type.h"
#include "game/fx/graphics_config.h"
#include "game/missions/infinite_turrent_script.h"
#include "game/missions/mission.h"
#include "game/missions/mission_action.h"
#include "game/missions/mission_boss.h"
#include "game/missions/mission_context.h"
#include "game/missions/mission_manager.h"
#include "game/missions/mission_type.h"
#include "game/missions/sheet_row.h"
#include "game/profile/level_config.h"
#include "game/profile/user_state.h"
#include "game/skills/dynamic_pick_up_script.h"
#include "game/vehicles/vehicle_types.h"

namespace zy {
namespace {

// Each kind, by its family and name, with the levels ("2-3 heroic") where it turns up.
using Places = std::map<std::string, std::set<std::string>>;

// Both ends are included; levels of a stage outside this range may have fewer missions than slots.
constexpr int STORY_FIRST = 1, STORY_LAST = 5;
constexpr int PICKUP_COUNT = 17;

// Kinds that cannot turn up in a campaign played alone: a slot filler, two kinds that never end by themselves, the long
// sword's gun seat (taken by a second player, through the server).
const std::set<std::string> NOT_ON_THEIR_OWN = {
    "mission EMPTY", "mission ITEM_DESTRUCTION", "mission RANDOM_DESTRUCTION", "vehicle LONG_SWORD_CANNON"};

// Stages count from 0 inside and from 1 in the name, while sub-stages are used as they are: (1, 3,
// true) gives "2-3 heroic".
std::string Name(int stage, int subStage, bool heroic) {
    return fmt::format("{}-{} {}", stage + 1, subStage, heroic ? "heroic" : "normal");
}

// Reads the level that is loaded at the moment and notes each kind it finds under that level's
// name. Its numbers must therefore be those of the loaded level, and the battle must be running.
// It keeps a reference to the places, which have to outlive it and gather the finds of every
// level.
class Gatherer {
public:
    Gatherer(int stage, int subStage, bool heroic, Places& places)
        : mStage(stage), mSubStage(subStage), mHeroic(heroic), mLevel(Name(stage, subStage, heroic)),
          mPlaces(places) {}

    // Goes through the mission slots, passing over those that hold nothing. An EMPTY mission is
    // noted as a kind but does not count as a goal, so a story level fails here if even one slot
    // is a filler.
    void Missions() {
        int goals = 0;
        for (int index = 0; index < Global::MISSION_SIZE; ++index) {
            const Ref<Mission> mission = MissionManager::GetInstance().GetCurrentStageMission(index);
            if (!mission) continue;
            Add("mission", EnumName(mission->Type));
            if (mission->Type != MissionType::EMPTY) ++goals;
            MissionRow(*mission);
            Actions(mission->ID);
            // The cast gives nothing for other kinds of mission. Bosses are taken from the mission
            // itself, and a place in its list may be empty.
            if (const Ref<MissionBoss> boss = mission.As<MissionBoss>()) {
                for (const Ref<EnemyBoss>& body : boss->GetBossList()) {
                    if (body) Add("enemy", EnumName(body->EnemyType));
                }
            }
        }
        if (mSubStage >= STORY_FIRST && mSubStage <= STORY_LAST) {
            EXPECT_EQ(goals, Global::MISSION_SIZE) << mLevel << " is a story level with " << goals << " missions";
        }
    }

    // The sheet is named after the level, such as "2-3", within the file for the difficulty. A
    // level without one adds nothing, as the loop tests the table before its rows.
    void Waves() {
        const char* file = mHeroic ? DataFileName::ENEMY_SPAWN_HARD : DataFileName::ENEMY_SPAWN;
        const GameDataTable* waves =
            GameDataManager::GetInstance().FindGameDataTable(file, fmt::format("{}-{}", mStage + 1, mSubStage));
        for (int row = 0; waves && row < waves->Count(); ++row) {
            // These columns hold the names of enemies; a cell that names none is dropped by Enemy.
            for (const int column : {1, 3, 5}) Enemy(waves->GetString(row, column));
        }
    }

    // The method shares its name with the class Scene. Before :: the language looks only for types
    // and namespaces, so the calls inside still reach the class.
    void Scene() {
        for (const Ref<DynamicPickUpScript>& point : Scene::FindComponents<DynamicPickUpScript>()) {
            for (const DynamicPickUpInfo& loot : point->pickUpList) Loot(loot.m_LootType, ToInt(loot.Param1));
        }
        for (const Ref<InfiniteTurrentScript>& spot : Scene::FindComponents<InfiniteTurrentScript>())
            Add("vehicle", EnumName(spot->GetType()));
    }

private:
    const char* ActionFile() const { return mHeroic ? DataFileName::ACTION_LIST_HEROIC : DataFileName::ACTION_LIST; }

    // The key is family and name with a space between, the same form that NOT_ON_THEIR_OWN and
    // ExpectEvery use; changing it in one place would make kinds seem absent. Finding a kind again
    // in the same level changes nothing.
    void Add(const std::string& family, const std::string& kind) { mPlaces[family + " " + kind].insert(mLevel); }

    // Text that is no enemy's name is treated like NA and left out, so fillers in the sheets do no
    // harm.
    void Enemy(const std::string& name) {
        if (ParseEnum<EnemyType>(name).value_or(EnemyType::NA) != EnemyType::NA) Add("enemy", name);
    }

    // The meaning of the parameter hangs on the type: a pickup's number or a vehicle's type. Other
    // loot is not counted.
    void Loot(LootType type, int param) {
        if (type == LootType::PICKUP) Add("pickup", std::to_string(param));
        if (type == LootType::VEHICLE) Add("vehicle", EnumName(static_cast<EVehicleType>(param)));
    }

    void MissionRow(const Mission& mission) {
        // Looked up only when called, because just two of the kinds below need their row.
        const auto row = [&] { return SheetRow::First(mission.GetDataTable(), mission.ID); };
        if (mission.Type == MissionType::KILL_SPECIAL_ENEMY) {
            if (const auto special = row()) Enemy(special->Text(1));
        } else if (mission.Type == MissionType::KILL_ENEMIES_AREA) {
            // An area mission brings defenders only if its row says so in column 2, whereas a
            // protection mission has its ally by its kind alone.
            if (const auto areas = row(); areas && areas->Bool(2)) Add("ally", "DEFENDER");
        } else if (mission.Type == MissionType::PROTECTION_NPC) {
            Add("ally", "PROTECTED_NPC");
        }
    }

    // Follows two sheets. The overall one lists the mission's actions, with the type in column 5
    // and a key in column 3; the key then selects rows in the sheet named after the type. For
    // 131,0,2,1,0,ACT_SPAWN these are the ACT_SPAWN rows that begin with 1.
    void Actions(int missionId) {
        for (const SheetRow& action : SheetRow::All(GetSheet(ActionFile(), DataSheetName::ACTION_OVERALL), missionId)) {
            const std::string& type = action.Text(5);
            Add("action", type);
            const GameDataTable* sheet = GameDataManager::GetInstance().FindGameDataTable(ActionFile(), type);
            // An action whose type has no sheet is still noted above, but has no details to go
            // through.
            for (const SheetRow& row : sheet ? SheetRow::All(*sheet, action.Int(3)) : std::vector<SheetRow>{}) {
                if (type == "ACT_SPAWN") {
                    // Names and numbers alternate from column 2 on: 1,0,MYTH370,1,DEMSTER,1,NA,0
                    // yields MYTH370 and DEMSTER, and NA is dropped.
                    for (const int column : {2, 4, 6}) Enemy(row.Text(column));
                } else if (type == "ACT_ROUTEENEMY" || type == "ACT_BOSS") {
                    Enemy(row.Text(1));
                } else if (type == "ACT_VEHICLE") {
                    Add("vehicle", EnumName(static_cast<EVehicleType>(row.Int(1))));
                } else if (type == "ACT_PICKUP") {
                    // A row 1,PICKUP,0,4,2,0 gives "pickup 2". A type that cannot be parsed
                    // becomes NONE, which Loot ignores.
                    Loot(ParseEnum<LootType>(row.Text(1)).value_or(LootType::NONE), row.Int(4));
                }
            }
        }
    }

    int mStage, mSubStage;
    bool mHeroic;
    std::string mLevel;
    Places& mPlaces;
};

// A level is played in one of its stage's scenes that have a graphics configuration of their own, which is then the only
// one live: in any other scene it would take its shadows and image effects from another scene's file.
void ExpectNamedScene(int stage, int subStage, bool heroic) {
    const std::string& scene = Scene::Name();
    EXPECT_EQ(scene, Missions::Profile().GetLevelConfig(stage, subStage)->levelName);
    // The scene's name must be a known level name and carry the stage, counted from 1 in two
    // digits: stage 0 needs "Campaign01_".
    EXPECT_TRUE(ParseEnum<LevelName>(scene) && scene.starts_with(fmt::format("Campaign{:02}_", stage + 1)))
        << Name(stage, subStage, heroic) << " is played in " << scene << ", which is not one of its stage's scenes";
    const std::vector<Ref<GraphicsConfig>> configs = Scene::FindComponents<GraphicsConfig>();
    // A failed assertion leaves this function only, before front() could be used on an empty list;
    // the caller carries on with the level.
    ASSERT_EQ(configs.size(), 1u) << "one graphics configuration is live in " << scene;
    EXPECT_EQ(EnumName(configs.front()->levelName), scene);
    EXPECT_EQ(GraphicsConfig::IsBossLevel(), subStage == Global::BOSS_FINAL_SUB_STAGE_ID);
}

// Checks each value of the enum against what was gathered. The caller names the values that are no
// kinds, such as NONE and NUM, so a newly added kind is demanded at once unless it is listed as an
// exception.
template <NamedEnum E>
void ExpectEvery(const Places& places, const std::string& family, std::initializer_list<E> outside) {
    for (const E kind : EnumValues<E>()) {
        if (std::find(outside.begin(), outside.end(), kind) != outside.end()) continue;
        const std::string name = family + " " + EnumName(kind);
        if (NOT_ON_THEIR_OWN.contains(name)) continue;
        EXPECT_TRUE(places.contains(name)) << name << " never turns up in the campaign";
    }
}

TEST(Campaign, EveryLevelIsThereAndEveryKindThatWorksAloneTurnsUp) {
    EnsureProfile();
    Places places;
    for (int stage = 0; stage < Global::TOTAL_STAGE; ++stage) {
        for (int subStage = 0; subStage < Global::TOTAL_SUB_STAGE; ++subStage) {
            if (!Missions::Profile().GetLevelConfig(stage, subStage)) {
                // Noted without stopping, so that the remaining levels are still played. The first
                // three characters drop the difficulty, which holds while stage and sub-stage have
                // one digit each.
                ADD_FAILURE() << "the level table has no " << Name(stage, subStage, false).substr(0, 3);
                continue;
            }
            for (const bool heroic : {false, true}) {
                SCOPED_TRACE(Name(stage, subStage, heroic));
                LoadCampaignLevel(stage, subStage, heroic);
                Engine::StepFor(0.1f);
                // Waits for the battle to begin, for 600 steps at most, so a level that never
                // starts fails and does not hang the run.
                for (int step = 0; step < 600 && !IsBattleRunning(); ++step) Engine::Step();
                // This ends the whole test, as the totals below would otherwise report kinds as
                // absent merely because a level was not read.
                ASSERT_TRUE(IsBattleRunning());
                Engine::StepFor(0.1f);
                ExpectNamedScene(stage, subStage, heroic);
                Gatherer level(stage, subStage, heroic, places);
                level.Missions();
                level.Waves();
                level.Scene();
            }
        }
    }

    // The totals are checked only after all levels at both difficulties, since a kind may turn up
    // in just one of them.
    ExpectEvery<MissionType>(places, "mission", {MissionType::NONE, MissionType::NUM});
    ExpectEvery<MissionActionType>(places, "action", {MissionActionType::NONE, MissionActionType::NUM});
    ExpectEvery<EnemyType>(places, "enemy", {EnemyType::NA, EnemyType::NUM});
    ExpectEvery<EVehicleType>(places, "vehicle", {EVehicleType::NA, EVehicleType::NUM});
    // The kinds of AI ally (ERobotType), of which the partner alone needs the friend service.
    for (const char* ally : {"PROTECTED_NPC", "DEFENDER"}) {
        EXPECT_TRUE(places.contains(std::string("ally ") + ally)) << "ally " << ally << " never turns up";
    }
    for (int pickup = 1; pickup <= PICKUP_COUNT; ++pickup) {
        EXPECT_TRUE(places.contains("pickup " + std::to_string(pickup))) << "pickup " << pickup << " never turns up";
    }
    // Writes into the test report in which levels each kind was found, which helps when a level is
    // changed and a kind might lose its last place.
    for (const auto& [kind, levels] : places) {
        testing::Test::RecordProperty(kind, Join(std::vector(levels.begin(), levels.end()), ", "));
    }
}

}  // namespace
}  // namespace zy
