// How a battle ends for one soldier: a win, a loss, a failed mission, quitting, or the portal to the boss.
#include "base/random.h"
#include "game/frame/object_pool.h"
#include "game/fx/audio_name.h"
#include "game/hud/mission_details_hud.h"
#include "game/missions/mission_manager.h"
#include "game/modes/player_vs_statistics.h"
#include "game/net/battle/versus_requests.h"
#include "game/net/lobby.h"
#include "game/net/profile_requests.h"
#include "game/net/room_requests.h"
#include "game/player/player.h"
#include "game/player/player_context.h"
#include "game/profile/achievement_state.h"
#include "game/profile/user_state.h"
#include "game/shop/daily_bonus_manager.h"
#include "game/skills/player_skill.h"

namespace zy {

using namespace PlayerContext;

namespace {

// Puts a soldier into the pose and state of a battle's end and tells the caller when that end is
// over. The On methods take him off his vehicle, and those for a win, loss or failure start
// winAnimationTimer, which DoWin and DoVSLose then poll. IsFromDead, stored at that moment, keeps
// the polled methods from posing a soldier who was down. Results are uploaded for the local player
// only.
constexpr float END_POSE_SECONDS = 4;
constexpr float SWITCH_TO_BOSS_SECONDS = 2;
constexpr const char* WIN_CLIP = "stand_all_win01";
constexpr const char* WIN_IDLE_CLIP = "stand_all_win02";
constexpr const char* FLYING_WIN_CLIP = "fly_all_win01";
constexpr const char* LOSE_CLIP = "stand_all_hurt";
constexpr const char* LOSE_IDLE_CLIP = "stand_all_hurt_idle";

}  // namespace

void Player::ReportResult(bool won) {
    const GameMode& mode = CurrentMode();
    // The quest check is limited to a final boss beaten in a multiplayer game.
    if (won && mode.IsMultiPlayer() && mode.ModePlay == Mode::BOSS_FINAL) {
        DailyBonusManager::GetInstance().CheckBossQuest(userState->CoopBossType,
                                                        static_cast<int>(userState->GetSelectedDifficultMode()));
    }
    UploadStatistaic();
    // The win or loss is counted before the leaderboard report, so that the report can include it.
    userState->Achievement->AddVSWinNum(mode.ModePlay, won);
    userState->Achievement->ReportToLeaderBoard();
    PlayJingle(won ? AudioName::PLAYER_WIN : AudioName::PLAYER_LOSE);
}

void Player::OnWin() {
    GetOffVehicleImmediately(true);
    if (IsLocal()) {
        ReportResult(true);
        PlayMoveSound(false);
    }
    // One roll sets both flags. At 50 or more the cheer counts as done and DoWin loops the win
    // idle; below that the cheer plays once and the weapon idle follows.
    winSpecialFinish = isSpecialWinIdle = Random::Range(0, 100) >= 50;
    StopWeapon();
    winAnimationTimer.SetTimer(END_POSE_SECONDS, false);
    // Has to be read before SetState puts WIN_STATE in place of the dead or waiting state.
    IsFromDead = IsDeadOrWaiting();
    if (IsFromDead) {
        // A fallen soldier is stood up in his weapon idle, and DoWin starts no further clip for
        // him.
        PlayWeaponIdle();
        if (IsLocal()) SetDeathOverlay(false);
    }
    if (!IsBoss) SetState(WIN_STATE);
}

bool Player::DoWin() {
    if (IsFromDead) return winAnimationTimer.Ready();
    if (CanFly()) {
        PlayAnimation(FLYING_WIN_CLIP, WrapMode::Loop);
    } else if (!winSpecialFinish) {
        PlayAnimation(WIN_CLIP, WrapMode::ClampForever);
        // Turns true when the cheer reaches its end, so the next call falls through to the weapon
        // idle.
        winSpecialFinish = AnimationPlayed(WIN_CLIP, 1);
    } else if (isSpecialWinIdle) {
        PlayAnimation(WIN_IDLE_CLIP, WrapMode::Loop);
    } else {
        PlayWeaponIdle();  // on all layers, or the held cheer would hide it
    }
    return winAnimationTimer.Ready();
}

// One who is already down stays down.
void Player::PlayLosePose() {
    IsFromDead = IsDeadOrWaiting();
    // A boss skips this soldier's clip, but his sounds are stopped and the timer is started all
    // the same.
    if (!IsFromDead && !IsBoss) PlayAnimationAllLayers(LOSE_CLIP, WrapMode::ClampForever);
    StopWeapon();
    StopWalkSound();
    winAnimationTimer.SetTimer(END_POSE_SECONDS, false);
}

void Player::OnLose() {
    GetOffVehicleImmediately(true);
    if (IsLocal()) ReportResult(false);
    // Must come before SetState, because the pose depends on whether the soldier was already down.
    PlayLosePose();
    if (!IsBoss) SetState(LOSE_STATE);
}

bool Player::DoVSLose() {
    // The first clip holds its last frame, and the loop takes over only once it has run to the
    // end.
    if (!IsFromDead && AnimationPlayed(LOSE_CLIP, 1)) PlayAnimation(LOSE_IDLE_CLIP, WrapMode::Loop);
    return winAnimationTimer.Ready();
}

void Player::OnMissionFail() {
    GetOffVehicleImmediately(true);
    if (IsLocal()) {
        // A failed mission does not go through ReportResult: it uploads and reports, but adds
        // nothing to the count of versus wins and losses.
        UploadStatistaic();
        userState->Achievement->ReportToLeaderBoard();
    }
    PlayLosePose();
    SetState(LOSE_STATE);
    PlayJingle(AudioName::PLAYER_LOSE);
    // This and the jingle are not tied to the local player, unlike the upload above.
    MissionManager::GetInstance().OnMainMissionComplete(false);
    if (MissionDetailsHUD::mInstance) MissionDetailsHUD::mInstance->OnFail();
}

void Player::OnQuitOnline() {
    mHasLeavedGame = true;
    GetOffVehicleImmediately(true);
    // A boss who quits is only marked as gone and taken off his vehicle; his state and clip stay
    // as they are.
    if (IsBoss) return;
    SetState(LOSE_STATE);
    PlayAnimationAllLayers(LOSE_CLIP, WrapMode::ClampForever);
}

void Player::OnSwitchToBoss() {
    GetOffVehicleImmediately(true);
    StopWeapon();
    switchToBossTimer.SetTimer(SWITCH_TO_BOSS_SECONDS, false);
    GameWorld::GetEffectPool(EffectPoolType::RESPAWN_1)->CreateObject(GetPosition(), entityObject->Forward());
    // The old state is tested here because the next line replaces it.
    if (IsLocal() && (State == DEAD_STATE || State == WAIT_REBIRTH_STATE)) SetDeathOverlay(false);
    SetState(SWITCH_TO_BOSS_STATE);
    PlayWeaponIdle();
    PlayMoveSound(false);
}

bool Player::DoSwitchToBoss() const { return switchToBossTimer.Ready(); }

bool Player::DeadAnimationCompleted() const { return deadAnimationTimer.Ready(); }

bool Player::CheckLose() { return false; }

bool Player::WinAnimationCompleted() { return false; }

void Player::UploadStatistaic() {
    if (CurrentMode().IsCoopMode()) {
        // Any boss cash earned ends the lobby's first boss challenge.
        if (bossCash > 0) Lobby::GetInstance().FirstBossChallenge = false;
        // The skill is a fraction on top of the whole: 0.5 turns 100 cash into 150. It raises the
        // four cash sums, while energy and mithril are sent as collected.
        const float boost = 1 + GetSkills().GetSkill(SkillsType::MONEY_BOOTH);
        Send(PlayerUploadStatisticsRequest(ToInt(monsterCash * boost), ToInt(pickupCash * boost), pickupEnegy,
                                           ToInt(bonusCash * boost), ToInt(bossCash * boost), bossMithril));
    } else if (CurrentMode().IsVSMode()) {
        const PlayerVSStatistics& match = *VSStatistics;
        // In a match of boss against players the boss kills are sent in place of the ordinary
        // ones. A mode that is neither coop nor versus sends nothing.
        const int kills = CurrentMode().IsBossVSPlayer() ? match.PlayerBossKills() : match.Kills();
        Send(VSUploadStatisticsRequest(kills, match.Death, match.Assist(), match.GoodAssist(), match.Capture(),
                                       match.Assassinate(), match.ControlPoint(), match.ControlPointAssist(),
                                       match.StopHim()));
    }
}

}  // namespace zy
