/*
 * Sets up one level and steps it frame by frame. Init builds or takes over the local player, then
 * the mode's rules and the mission; Loop advances clocks, rules, mission and units in a fixed
 * order; LateLoop corrects poses after that. Mode and profile are read through GameApp, while
 * players, enemies, pools and the flag live in mParts. The flag and the mode's rules exist only in
 * some modes, so they are tested before use.
 */
#include "game/frame/game_world.h"

#include <unordered_set>

#include "base/log.h"
#include "base/random.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/bosses/boss_coop.h"
#include "game/enemies/allies/robot.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/global_data.h"
#include "game/frame/world/world_parts.h"
#include "game/fx/fog_render.h"
#include "game/fx/post_process_render.h"
#include "game/missions/mission_manager.h"
#include "game/missions/protected_item.h"
#include "game/modes/control_point_modes.h"
#include "game/modes/giant_betrayal_mode_logic.h"
#include "game/modes/vs_battle_information.h"
#include "game/net/lobby.h"
#include "game/player/local_player.h"
#include "game/player/remote_player.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/profile/achievement_state.h"
#include "game/profile/user_state.h"
#include "game/skills/player_skill.h"

namespace zy {

namespace {

// Seconds after a boss level has begun.
constexpr float BOSS_LEVEL_PLAYER_APPEARS = 1;
constexpr float BOSS_LEVEL_TELEPORT_ENDS = 2;

// A team that wins from this far behind has made a comeback.
constexpr int COMEBACK_DEFICIT = 500;

GameMode& CurrentMode() { return GameApp::GetInstance().GetGameMode(); }

UserState& Profile() { return GameApp::GetInstance().GetUserState(); }

// The range check comes first, so GetMissionStatus is never asked about a stage outside the
// campaign; such a stage doesn't count as a first play. The constructor stores the answer once, so
// finishing the mission later doesn't alter it for this world.
bool IsFirstPlay() {
    const int stage = Profile().GetSelectedStageIndex();
    const int subStage = Profile().GetSelectedSubStageIndex();
    const bool inCampaign =
        stage >= 0 && stage < Global::TOTAL_STAGE && subStage >= 0 && subStage < Global::TOTAL_SUB_STAGE;
    return inCampaign && !Profile().GetMissionStatus(stage, subStage, 0, EDifficultMode::NORMAL);
}

// Modes without rules of their own give null, and the callers of mVsBattleLogic have to allow for
// that.
std::unique_ptr<VsModeLogic> CreateRules(Mode mode) {
    switch (mode) {
        case Mode::VS_KOTH: return std::make_unique<KOTHModeLogic>();
        case Mode::Domination: return std::make_unique<DominationModeLogic>();
        case Mode::GIANT_BETRAYAL: return std::make_unique<GiantBetrayalModeLogic>();
        default: return nullptr;
    }
}

// A step can kill or spawn. Those who were there when the walk began take their turns in their order; one who has left
// meanwhile is passed over, and one who has come waits for the next step. `changes` counts every coming and going.
void TakeTurns(const OrderedMap<std::string, Ref<Enemy>>& roster, const uint64_t& changes,
               std::vector<Ref<Enemy>>& turns, const std::function<void(Enemy&)>& turn) {
    turns.clear();
    for (const auto& [key, enemy] : roster) turns.push_back(enemy);
    // `changes` is a live reference and this is a copy, so the two differ as soon as a turn alters
    // the roster.
    const uint64_t atStart = changes;
    uint64_t listed = atStart;
    std::unordered_set<const void*> present;  // who is there, once the roster has changed
    for (size_t next = 0; next < turns.size(); ++next) {
        const Ref<Enemy> enemy = turns[next];
        // The set is rebuilt only after a change, so a quiet step costs no lookups. Example: with
        // A, B and C listed, A's turn kills B and spawns D. The count goes from 5 to 7, the set
        // becomes A, C and D, B is passed over, C has its turn, and D isn't in `turns` yet.
        if (changes != listed) {
            listed = changes;
            present.clear();
            for (const auto& [key, each] : roster) present.insert(each.Identity());
        }
        // The object itself is compared, not its key, so a newcomer under an old key doesn't pass
        // for the one who left.
        if (listed != atStart && !present.contains(enemy.Identity())) continue;
        if (enemy) turn(*enemy);
    }
}

}  // namespace

GameWorld::GameWorld()
    : mParts(std::make_unique<Parts>()),
      mBattleInfo(std::make_unique<VSBattleInformation>()),
      mPVPReward(std::make_unique<PVPRewardInfo>()),
      mMainFirstComplete(IsFirstPlay()) {}

GameWorld::~GameWorld() {
    // With carriedOver set, the bodies are left alone to live on beyond this world.
    if (mParts->carriedOver) return;
    // Those who were carried into this level would outlive its scene.
    if (mParts->localPlayer) Destroy(mParts->localPlayer->GetObject());
    for (const auto& player : mParts->remotePlayers) Destroy(player->GetObject());
    for (const auto& companion : mParts->companions) Destroy(companion->GetObject());
}

void GameWorld::LoadLevel(const std::string& levelName, ELevelType type) {
    GameApp::GetInstance().GetLevelManager().LoadLevel(levelName, type);
}

void GameWorld::Init() {
    mCamera = ThirdPersonStandardCameraScript::OnMainCamera();
    // The player has to exist before InitVsModeLogic, because the flag's arrow is placed at his
    // position.
    InitLocalPlayer();
    if (mCamera) mCamera->Init();
    Lobby::GetInstance().GetVSClock().Restart();
    InitVsModeLogic();
    MissionManager::GetInstance().LevelInit();
}

void GameWorld::InitLocalPlayer() {
    GlobalData& carried = GlobalData::GetInstance();
    if (CurrentMode().ModePlay == Mode::BOSS_FINAL && carried.mPlayer) {
        mParts->localPlayer = std::move(carried.mPlayer);
        // The exchange leaves the global list empty, so the companions are handed over once only.
        mParts->companions = std::exchange(carried.Companions, {});
        mParts->localPlayer->InitInBossStage();
        // Starts the fade that StepBossLevelFadeIn runs. This path returns early, so the carried
        // player keeps his state and isn't set up from the profile again.
        mBossFadeInTime = Time::Now();
        mPlayerCarriedIn = true;
        return;
    }
    if (CurrentMode().IsBossVSPlayer()) Profile().LoadCurrentCustomize(true, 0);
    Profile().UseFlaskItems(!CurrentMode().IsVSMode());
    // The skills are worked out from the current customization, so whatever loads another one has
    // to come before this.
    Profile().playerSkill->init(Profile().GetCurrentCustomize(), Profile());
    mParts->localPlayer = std::make_shared<LocalPlayer>();
    mParts->localPlayer->Init();
}

void GameWorld::InitVsModeLogic() {
    // Flag modes get a FlagField and no mode rules, so mVsBattleLogic stays null there.
    if (CurrentMode().IsCatchTheFlagMode()) {
        mParts->flag.emplace(*this);
    } else if (CurrentMode().IsMultiPlayer()) {
        mVsBattleLogic = CreateRules(CurrentMode().ModePlay);
        if (mVsBattleLogic) mVsBattleLogic->Init();
    }
}

void GameWorld::Loop(float deltaTime) {
    // Clocks go first, so that rules and mission judge by this frame's time.
    StepClocks();
    if (mVsBattleLogic) mVsBattleLogic->Update();
    MissionManager::GetInstance().Update();
    mParts->pools.Instances().Update();
    StepBossLevelFadeIn();
    StepUnits(deltaTime);
    // Runs after the units have moved, so a fall is caught in the frame in which it passes the
    // limit.
    if (State == GameState::Playing) mParts->fallGuard.Step(*this);
    mParts->pools.AutoDestruct();
    if (mParts->flag) mParts->flag->Update();
    FogRender::GetInstance().Update();
    PostProcessRender::GetInstance().Update();
    if (mBossCoop) mBossCoop->Update();
    CheckComeback();
}

void GameWorld::StepClocks() {
    Lobby::GetInstance().GetVSClock().Update();
    if (mParts->flag) mParts->flag->Clock.Update();
    if (mMissionClock) mMissionClock->Update();
}

// Each unit is stepped on its own, so that a fault in one does not freeze the rest.
void GameWorld::StepUnits(float deltaTime) {
    const auto step = [](const std::function<void()>& work) { Engine::Guarded(nullptr, work); };
    step([&] { GetLocalPlayer()->Loop(deltaTime); });
    for (const Ref<RemotePlayer>& player : GetRemotePlayers()) step([&] { player->Loop(deltaTime); });
    // Only the enemies wait for the Playing state; players, protected items and robots are stepped
    // in every state.
    if (State == GameState::Playing) {
        TakeTurns(mParts->enemies, mParts->rosterChanges, mParts->enemyTurns,
                  [&](Enemy& enemy) { step([&] { enemy.DoLogic(deltaTime); }); });
    }
    for (const Ref<ProtectedItem>& item : GetProtectedItemList()) step([&] { item->Update(); });
    for (const Ref<Robot>& robot : GetRobotList()) step([&] { robot->Loop(deltaTime); });
}

void GameWorld::StepBossLevelFadeIn() {
    // A negative start time means that no fade is running. For a level begun at 100 s, the player
    // is activated in each frame after 101 s. In the first frame after 102 s the teleport effects
    // end too, and the time goes back to -1.
    if (mBossFadeInTime < 0) return;
    const float elapsed = Time::Now() - mBossFadeInTime;
    if (elapsed > BOSS_LEVEL_PLAYER_APPEARS) GetLocalPlayer()->ActivatePlayer(true);
    if (elapsed <= BOSS_LEVEL_TELEPORT_ENDS) return;
    GetLocalPlayer()->EnableTeleportEffect(false);
    for (const Ref<RemotePlayer>& player : GetRemotePlayers()) player->EnableTeleportEffect(false);
    mBossFadeInTime = -1;
}

void GameWorld::CheckComeback() const {
    if (CurrentMode().ModePlay != Mode::Domination) return;
    // With 900 points against 400 the gap is exactly 500 and counts. The mark isn't taken back
    // here when the gap closes again; it records only that the team was once this far behind.
    if (mBattleInfo->GetEnemyTeamScore() - mBattleInfo->GetMyTeamScore() >= COMEBACK_DEFICIT)
        Profile().Achievement->C3PWinBack = true;
}

void GameWorld::LateLoop(float deltaTime) {
    if (!GetLocalPlayer()->hasBeenDestroyed()) GetLocalPlayer()->AdjustAnimationInLateUpdate(deltaTime);
    for (const Ref<RemotePlayer>& player : GetRemotePlayers()) {
        if (player->hasBeenDestroyed()) continue;
        // A gunner turns with a cannon that has only just been posed.
        if (player->mVehicleState == EPlayerVehicleState::CANNON) player->GetInterpolation().Loop();
        player->AdjustAnimationInLateUpdate(deltaTime);
    }
    for (const Ref<Robot>& robot : GetRobotList()) {
        if (!robot->hasBeenDestroyed()) robot->AdjustAnimationInLateUpdate(deltaTime);
    }
    if (State != GameState::Playing) return;
    for (const std::string& key : mParts->enemies.Keys()) {
        // Each key is looked up afresh, so an enemy that has gone by its turn is skipped.
        if (const Ref<Enemy> enemy = GetEnemyByID(key))
            Engine::Guarded(nullptr, [&] { enemy->KeepClearOfTheSoldier(); });
    }
}

void GameWorld::StartMissionClock() {
    // A second call replaces the clock, and a pointer to the former one is then no longer valid.
    mMissionClock = std::make_unique<VSClock>();
    mMissionClock->SetTotalGameSeconds(MissionManager::GetInstance().TimeLimitation());
    mMissionClock->Restart();
}

// Picks an index with a chance in proportion to its weight. For weights 1, 3 and 6 the draw lies
// between 0 and 10; a draw of 3.5 is above the first sum, 1, but not the second, 4, so index 1 is
// returned. Empty weights give -1, which a caller must check before using it as an index.
int GameWorld::GetRandomIndex(std::span<const float> weights) {
    float total = 0;
    for (const float weight : weights) total += weight;
    const float drawn = Random::Range(0.0f, total);
    float sum = 0;
    for (int index = 0; index < Count(weights); ++index) {
        sum += weights[index];
        if (drawn <= sum) return index;
    }
    Log("not included in every one.");
    return -1;
}

VSClock* GameWorld::FlagClock() const { return mParts->flag ? &mParts->flag->Clock : nullptr; }

Ref<Object> GameWorld::FlagObject() const { return mParts->flag ? mParts->flag->Flag : nullptr; }

Ref<Object> GameWorld::FlagDirObj() const { return mParts->flag ? mParts->flag->Arrow : nullptr; }

void GameWorld::DropTheFlag(float x, float y, float z) {
    if (mParts->flag) mParts->flag->Drop({x, y, z});
}

// Takes away only the lying flag. FlagInPlayerID isn't set here, though the arrow needs it to find
// the carrier.
void GameWorld::CatchTheFlag() { HideTheFlag(); }

void GameWorld::HideTheFlag() {
    if (mParts->flag) mParts->flag->Hide();
}

// Lets a match's time run only while there is someone to play against. Which clock that concerns
// depends on the mode: the lobby's, the flag carrier's or the one inside the mode's rules.
void GameWorld::VSTimeStopResume() {
    const Mode mode = CurrentMode().ModePlay;
    const bool everyoneAlone = mode == Mode::VS_FFA || mode == Mode::VS_CTF_FFA;
    bool hasOpponent = false;
    // Where everyone fights alone, one remote player is enough; otherwise he must be on another
    // team. With no remote players the result stays false.
    for (const Ref<RemotePlayer>& player : GetRemotePlayers())
        hasOpponent |= everyoneAlone || player->Team != GetLocalPlayer()->Team;

    if (mode == Mode::VS_FFA || mode == Mode::VS_TDM) {
        VSClock& clock = Lobby::GetInstance().GetVSClock();
        hasOpponent ? clock.ResumeTime() : clock.StopTime();
    } else if (VSClock* clock = FlagClock()) {
        if (!hasOpponent) {
            clock->StopTime();
        } else if (FlagInPlayerID != -1) {
            clock->ResumeTime();
        }
    } else if (mVsBattleLogic && mode != Mode::GIANT_BETRAYAL) {
        mVsBattleLogic->isTimeRun = hasOpponent;
    }
}

}  // namespace zy
