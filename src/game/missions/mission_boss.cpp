#include "game/missions/mission_boss.h"

#include <algorithm>

#include "base/log.h"
#include "engine/core/scene.h"
#include "game/bosses/boss_coop.h"
#include "game/bosses/enemy_boss.h"
#include "game/enemies/enemy_factory.h"
#include "game/enemies/spawn_config.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/global_data.h"
#include "game/frame/tag_name.h"
#include "game/hud/hud_base.h"
#include "game/hud/mission_details_hud.h"
#include "game/hud/state_item.h"
#include "game/missions/mission_context.h"
#include "game/missions/sheet_row.h"
#include "game/net/battle/enemy_requests.h"
#include "game/player/local_player.h"
#include "game/player/remote_player.h"
#include "game/profile/achievement_state.h"
#include "game/profile/level_config.h"
#include "game/profile/user_state.h"

namespace zy {

using namespace Missions;

namespace {

// By EMissionBossType.
constexpr EnemyType CAMPAIGN_BOSSES[] = {EnemyType::SLASHER, EnemyType::DEAD_EYE, EnemyType::FROST_STONE,
                                         EnemyType::VEREZAROZI, EnemyType::CRIMSON_QUEEN};
constexpr int16_t FIRST_TWIN_ID = 99, SECOND_TWIN_ID = 100;

bool IsTwinFight() { return TheMode().IsMultiPlayer() && Profile().Boss1Type != EnemyType::NA; }

// Half of the gold is sure; the rest goes by the player's part in the damage.
void PayOnlineShare(const GameWorld& world, LocalPlayer& soldier) {
    int gold = world.OnlineBossGold;
    if (world.PlayerCountForBoss >= 2 && world.BossTotalHp >= 1) {
        gold = ToInt(gold * (world.BossTotalDamage * (world.PlayerCountForBoss * 0.5f) / world.BossTotalHp + 0.5f));
    }
    soldier.AddBossCash(gold);
    soldier.SetBossMithril(world.OnlineBossMithril);
}

// Alone, this also moves the selection on to the boss's sub-stage.
std::string ChooseBossLevel() {
    if (IsTwinFight()) return Global::BossCoopLevelName;
    UserState& profile = Profile();
    const bool alone = TheMode().IsSingle();
    const int stage = alone ? profile.GetSelectedStageIndex() : profile.GetSelectedNetIndex();
    const int subStage = alone ? profile.GetSelectedSubStageIndex() + 1 : Global::BOSS_FINAL_SUB_STAGE_ID;
    const LevelConfig* level = profile.GetLevelConfig(stage, subStage);
    if (!level) throw std::runtime_error(fmt::format("There is no boss level {}-{}", stage + 1, subStage));
    if (alone) profile.SetSelectedSubStageIndex(subStage);
    return level->levelName;
}

void HandOverToBossLevel(GameWorld& world) {
    // The way opens on the kill that reached the goal: the panel shows that count while the boss level loads.
    if (Panel()) Panel()->RefreshRows();
    GlobalData& next = GlobalData::GetInstance();
    next.BossLevelName = ChooseBossLevel();
    world.CarryPlayersOver();
    for (const Ref<RemotePlayer>& player : world.GetRemotePlayers()) {
        if (player->InPlayingState()) player->OnSwitchToBoss();
    }
    if (HUDBase::instance && HUDBase::instance->m_StateItem) {
        const StateItem& bar = *HUDBase::instance->m_StateItem;
        const auto items = bar.GetRemainedItemArray();
        next.ItemArray.emplace(items.begin(), items.end());
        next.ItemPlaces = bar.GetRemainedItemPlaces();
    }
    GameApp& app = GameApp::GetInstance();
    app.GetGameMode().ModePlay = Mode::BOSS_FINAL;
    world.SetGameState(GameState::SwitchBossLevel);
    world.GetLocalPlayer()->OnSwitchToBoss();
    app.Save();
}

}  // namespace

void MissionBoss::LoadConfig(int row) {
    Mission::LoadConfig(row);
    if (const auto parameters = ParameterRow()) parameters->ReadName(1, mBossType, "Invalid Boss Type: ");
}

void MissionBoss::LevelStart() {
    Mission::LevelStart();
    mBossList.clear();
    World()->DisableNavMeshObstacle();
    World()->BossTotalHp = World()->BossTotalDamage = 0;
    IsTwinFight() ? SpawnPair() : SpawnCampaignBoss();
}

void MissionBoss::SpawnPair() {
    const auto director = std::make_shared<BossCoop>();
    director->Init();
    const Ref<EnemyBoss> first = GameWorld::SpawnBoss(Profile().Boss1Type, FIRST_TWIN_ID, {});
    const Ref<EnemyBoss> second = GameWorld::SpawnBoss(Profile().Boss2Type, SECOND_TWIN_ID, {});
    director->SetBoss(*first, *second);  // which puts them in their places
    World()->SetBoosCoop(director);
    AddBoss(*first);
    AddBoss(*second);
}

void MissionBoss::SpawnCampaignBoss() {
    if (mBossType == EMissionBossType::NONE) return;
    const EnemyType type = Profile().CoopBossType = At(CAMPAIGN_BOSSES, mBossType);
    const Ref<Object> point = Scene::FindWithTag(TagName::BOSS_SPAWN_POINT);
    if (!point) return LogError("Missing boss spawn points");

    const auto id = static_cast<int16_t>(At(Global::ENEMY_SPAWN_ID_OFFSET, EnemySpawnType::BOSS));
    const Ref<EnemyBoss> boss = GameWorld::SpawnBoss(type, id, point->Position());
    if (!boss) return LogError("Failed to load resource: {}", EnemyFactory::BodyPath(type));
    boss->GetTransform()->SetRotation(point->Rotation());
    AddBoss(*boss);
    boss->SetState(boss->BirthState());
    if (TheMode().IsMultiPlayer()) {
        Send(EnemySpawnRequest(type, EnemySpawnType::BOSS, point->Position(), 0, id, false, false));
    }
}

void MissionBoss::AddBoss(EnemyBoss& boss) {
    mBossList.emplace_back(boss);
    World()->BossTotalHp += boss.MaxHp();
}

// A boss that could not be placed has not been beaten.
EMissionProcess MissionBoss::CheckIfComplete() {
    const Ref<LocalPlayer> soldier = Soldier();
    if (!IsOpen() || !soldier || mBossList.empty()) return mProcess;
    SucceedIf(std::all_of(mBossList.begin(), mBossList.end(), [](const auto& boss) { return boss->IsDead(); }));
    if (IsOpen()) return mProcess;
    CheckAchievements(*soldier);
    if (TheMode().IsMultiPlayer()) PayOnlineShare(*World(), *soldier);
    return mProcess;
}

void MissionBoss::CheckAchievements(const LocalPlayer& soldier) const {
    AchievementState& achievements = *Profile().Achievement;
    if (mBossType == EMissionBossType::SLASHER && !soldier.mGetSlasherWaveHited) {
        achievements.CheckAchievement_DodgeSlaserWave();
    } else if (mBossType == EMissionBossType::FROSTSTONE && soldier.IceSpikeDestroy >= Global::ACHIEVEMENT_SPIKES) {
        achievements.CheckAchievement_50Spikes();
    } else if (mBossType == EMissionBossType::VEREZAROZI && !soldier.mGetFireDamage) {
        achievements.CheckAchievement_NoFireDamage();
    }
}

float MissionBoss::HealthOf(int index) const {
    const Ref<EnemyBoss> boss = HasIndex(mBossList, index) ? mBossList[index] : nullptr;
    return boss ? Share(boss->Hp(), boss->MaxHp()) : 0;
}

void MissionPreBoss::LoadConfig(int row) {
    Mission::LoadConfig(row);
    if (const auto parameters = ParameterRow()) mTargetAmount = parameters->Int(1);
}

int MissionPreBoss::GetKilledCount() const { return KillsOfTheParty(); }

EMissionProcess MissionPreBoss::CheckIfComplete() {
    if (!IsOpen() || World()->State == GameState::SwitchBossLevel) return mProcess;
    if (GetKilledCount() >= mTargetAmount) {
        // A soldier who is down as the way opens has his fall settled here first: once he is reborn he is taken
        // to the boss, and a rebirth let pass loses this battle. He is never carried into the fight dead.
        // The way's win is its opening: what the level files under the win goes off at once, as he is taken to the
        // boss, so that the radio tells him the way is open.
        if (World()->GetLocalPlayer()->InPlayingState()) {
            TriggerSuccessAction();
            HandOverToBossLevel(*World());
        }
    } else if (GetKilledCount() > NextTriggerAt(mTargetAmount)) {
        TriggerAction();
    }
    return mProcess;
}

}  // namespace zy
