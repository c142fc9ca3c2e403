/*
 * Runs the page from the local player's state, polled each frame: Open lays it out once when he
 * starts to wait, CountDown draws the seconds, and Close puts the rest of the HUD back once he no
 * longer waits. A press on the paid button goes through RebirthClicked to Pay and then
 * ClickEffectFinied, which respawns him at once in solo play and sends a request in multiplayer. A
 * video freezes game time until CheckVideo sees its reward or gives up. The price is static, so
 * OnCreate has to set it again for each battle.
 */
#include "game/hud/state_rebirth.h"

#include <algorithm>

#include "game/frame/localization_manager.h"
#include "game/frame/ui/ui_msg_box.h"
#include "game/fx/audio_name.h"
#include "game/hud/dialogs.h"
#include "game/hud/hud_context.h"
#include "game/hud/hud_manager.h"
#include "game/hud/hud_online.h"
#include "game/hud/state_buff.h"
#include "game/hud/state_weapon.h"
#include "game/hud/ui_radar.h"
#include "game/menus/loadout/loadout_ui_script.h"
#include "game/modes/boss_stick_manager.h"
#include "game/modes/select_mutant_skill_page.h"
#include "game/net/battle/player_boss_requests.h"
#include "game/net/profile_requests.h"
#include "game/player/joystick_manager.h"
#include "game/profile/game_analysis_manager.h"
#include "game/services/android_plugin_script.h"
#include "game/skills/player_skill.h"
#include "gui/gui.h"

namespace zy {

using namespace HudContext;

ZY_COMPONENT(StateRebirth);

namespace {

// In mithril, the versus counterpart of FIRST_PRICE; it doubles in the same way.
constexpr int FIRST_VERSUS_PRICE = 5;
constexpr float LOADOUT_SECONDS = 30;
constexpr float COOP_ANSWER_SECONDS = 15;
constexpr int COUNTDOWN_START = 5;
// No frame runs while a video covers the game. After this long without a reward, it has ended or never began.
constexpr float VIDEO_REWARD_SECONDS = 2;

// The two states in which coming back costs something. Choosing a loadout or boss skills is
// waiting too, but it is free.
bool IsDead(const Player& player) {
    return player.State == Player::WAIT_REBIRTH_STATE || player.State == Player::WAIT_VS_REBIRTH_STATE;
}

// Decides both whether the page stays open and whether a press on its button counts.
bool IsWaiting(const Player& player) {
    return IsDead(player) || player.State == Player::VS_INIT_LOADOUT_STATE || player.IsInChooseBossSkillState();
}

bool AreVideosOn() {
    const GameApp& app = GameApp::GetInstance();
    return app.AppStatus == 1 && app.NativeXVideoStatus == 1;
}

bool CanPay() { return DeviceProfile().GetMithril() >= StateRebirth::GetCurrentRebirthPrice(); }

}  // namespace

void StateRebirth::Describe(Fields& f) {
    f("m_Number", m_Number).Required();
    f("mRebirthMithril", mRebirthMithril).Required();
    f("RebirthObj", RebirthObj).Required();
    f("ExitButton", ExitButton);
    f("RebirthButton", RebirthButton).Required();
    f("UnabledButton", UnabledButton).Required();
    f("GoButton", GoButton);
    f("VideoRebirthButton", VideoRebirthButton);
    f("IsForPVP", IsForPVP);
    f("LoadoutPage", LoadoutPage);
    f("MutantSkillPage", MutantSkillPage);
}

void StateRebirth::OnCreate() {
    RebirthObj->SetActive(false);
    // DrawNumber works out scale and alpha from these each time, so the changes of one frame never
    // pile up on those of the last.
    mBaseScale = m_Number->Owner().LocalScale();
    mBaseColor = m_Number->color;
    if (IsForPVP) mCurrentPVPLoadoutID = DeviceProfile().GetCurrentCustomizeDataID();
    currentRebirthMithril = IsForPVP ? FIRST_VERSUS_PRICE : FIRST_PRICE;
    // Both buttons share one handler, which tells paying from confirming by the player's state and
    // not by the button.
    gui::BindClick(*this, &StateRebirth::RebirthClicked, {RebirthButton, GoButton});
    gui::BindClick(*this, &StateRebirth::OnButtonClicked, {ExitButton, VideoRebirthButton});
}

void StateRebirth::Update() {
    const Ref<LocalPlayer> player = Soldier();
    if (!player) return;
    // A video already asked for is followed to its end even if videos are switched off meanwhile,
    // or game time would stay at 0.
    if (AreVideosOn() || mVideoAskedTime) CheckVideo();
    KeepPauseAwayWhileDown();
    if (!IsWaiting(*player)) return Close(*player);
    // Cleared as it is read, so one request shows the page once; a request made while he is not
    // waiting is kept until he is.
    if (std::exchange(needShowRebithObj, false)) RebirthObj->SetActive(true);
    if (!std::exchange(bRebirthInit, true)) Open(*player);
    // He can pass from the loadout to the boss skills without leaving the wait, so Close never
    // runs between them. With Loadout open and the boss choice begun, the test is false != true:
    // the page is marked unopened and the next frame's Open lays out the other one. Outside versus
    // the choice stays None and this is skipped.
    if (mWhichIsOpen != Choice::None && (mWhichIsOpen == Choice::BossSkills) != player->IsInChooseBossSkillState()) {
        mWhichIsOpen = Choice::None;
        bRebirthInit = false;
        return;
    }
    CountDown(*player);
}

namespace {

// The radio's bubble, which lies under the banner of a fallen soldier: it waits while he is down.
Ref<Object> Radio() {
    const Ref<HUDManager> hud = HUDBase::instance.As<HUDManager>();
    return hud && hud->m_FightDialog ? hud->m_FightDialog->Owner().Parent() : nullptr;
}

}  // namespace

// Runs in each frame in which he is not waiting, not just once as the page closes, so whatever it
// shows cannot be kept hidden from elsewhere for longer than a frame.
void StateRebirth::Close(const LocalPlayer& player) {
    RebirthObj->SetActive(false);
    bRebirthInit = false;
    const Ref<HUDBase> hud = HUDBase::instance;
    if (!hud) return;
    hud->PlayerHPObj->SetActive(true);
    SetShown(Radio(), true);
    // A boss gets his health and the radio back here, but his weapon button and buff icons are
    // left as they are.
    if (!player.IsBoss) {
        SetShown(hud->m_Weapon, true);
        SetShown(StateBuff::mInstance, true);
    }
    if (!CurrentMode().IsVSMode() || !UIRadar::mInstance) return;
    if (!player.IsBoss || !CurrentMode().IsBossVSPlayer()) SetShown(hud->m_JoystickManager, true);
    SetShown(UIRadar::mInstance, true);
}

// The pause key does nothing from the moment he falls until he is up again, and the dead pose and the count run on: its
// button and key are not shown to promise a pause in which he could make up his mind, while the revive he may pay for
// slips away. Shown through the fall, it took the Esc of a player who paused between his looks, and the page came and
// went unseen.
void StateRebirth::KeepPauseAwayWhileDown() {
    const Ref<HUDManager> hud = HUDBase::instance.As<HUDManager>();
    if (!hud || !hud->PauseButton()) return;
    if (!hud->InWaitRebirthState()) {
        // Only a button that this page put away is brought back; one hidden for another reason
        // stays hidden.
        if (std::exchange(mPauseHidden, false)) SetShown(hud->PauseButton(), true);
    } else if (hud->PauseButton()->ActiveSelf()) {
        SetShown(hud->PauseButton(), false);
        mPauseHidden = true;
    }
}

void StateRebirth::Open(LocalPlayer& player) {
    const Ref<HUDOnline> versusHud = HUDBase::instance.As<HUDOnline>();
    // With this skill the spawn point is chosen first, on the HUD's own page. RebirthObj then
    // follows through needShowRebithObj.
    if (versusHud && player.State == Player::WAIT_VS_REBIRTH_STATE &&
        player.GetSkills().HasSkill(SkillsType::CHOOSE_SPAWN_POINT)) {
        versusHud->ActiveRebirthPage();
    } else {
        RebirthObj->SetActive(true);
    }
    // The new wait's span starts near 0. With 4 left over from the last wait, a span of 0.5 would
    // give an age of -3.5 and scale the number by -2.5.
    rebirthAnimaStartTimer = 0;
    mCoopRebirthClickedTime.reset();
    if (const Ref<HUDBase> hud = HUDBase::instance) {
        SetShown(hud->m_Weapon, false);
        hud->PlayerHPObj->SetActive(false);
    }
    SetShown(Radio(), false);
    SetShown(StateBuff::mInstance, false);

    const bool dead = IsDead(player);
    mRebirthMithril->SetNumber(currentRebirthMithril);
    // One of these two shows while he is dead, by whether his mithril covers the price, and
    // neither while he is choosing.
    RebirthButton->SetActive(dead && CanPay());
    UnabledButton->SetActive(dead && !CanPay());
    SetShown(VideoRebirthButton, dead && CurrentMode().IsSingle() && AreVideosOn() && !mHasUsedVideoOffer);
    SetShown(GoButton, !dead);
    // The dead wait runs on the player's own rebirth timer instead.
    if (!dead) chooseTimer.SetTimer(LOADOUT_SECONDS, false);
    if (CurrentMode().IsVSMode()) OpenVersusChoice(player);
}

void StateRebirth::OpenVersusChoice(const LocalPlayer& player) {
    if (const Ref<HUDBase> hud = HUDBase::instance; hud && UIRadar::mInstance) {
        SetShown(hud->m_JoystickManager, false);
        SetShown(hud->m_BossStickmanager, false);
        SetShown(UIRadar::mInstance, false);
    }
    const bool asBoss = player.IsInChooseBossSkillState();
    mWhichIsOpen = asBoss ? Choice::BossSkills : Choice::Loadout;
    SetShown(MutantSkillPage, asBoss);
    SetShown(LoadoutPage, !asBoss);
    if (asBoss) return MutantSkillPage->OpenPage(player.BossIndex, player.BossSkillScore);

    // Against a boss everybody fights with the co-operative loadout.
    const bool coop = CurrentMode().IsBossVSPlayer();
    // Zero hides each versus tab. Otherwise the first ones show: with 3 loadouts, tabs 0 to 2.
    const int loadouts = coop ? 0 : DeviceProfile().GetOnlinePlayer().GetOnlineCustomizeSize();
    SetShown(LoadoutPage->CoopTabScript, coop);
    for (int i = 0; i < Count(LoadoutPage->VsTabScriptList); ++i)
        SetShown(LoadoutPage->VsTabScriptList[i], i < loadouts);
}

void StateRebirth::CountDown(LocalPlayer& player) {
    if (player.IsInChooseBossSkillState()) {
        DrawNumber(MutantSkillPage->GetChooseSkillSpanTime(), CeilToInt(MutantSkillPage->GetChooseSkillRestTime()));
    } else if (player.State == Player::VS_INIT_LOADOUT_STATE) {
        DrawNumber(chooseTimer.GetTimeSpan(), CeilToInt(LOADOUT_SECONDS - chooseTimer.GetTimeSpan()));
        // Time running out confirms the selected loadout, as a press on GoButton would.
        if (chooseTimer.Ready2()) ClickEffectFinied();
    } else if (mCoopRebirthClickedTime) {
        // After a paid co-op rebirth the number stands still while the answer is awaited. If he is
        // still down after 15 seconds, the block is lifted and the count goes on.
        if (Time::Now() - *mCoopRebirthClickedTime < COOP_ANSWER_SECONDS) return;
        mCoopRebirthClickedTime.reset();
        player.IsCoopRebirthTimerBlock = false;
    } else if (!player.GetRebirthTimer().Ready()) {
        const float span = player.GetRebirthTimer().GetTimeSpan();
        // One more than the whole seconds left, so the count reads 5 to 1 and still 1 in the wait's very last frame.
        const int left = std::min(COUNTDOWN_START, ToInt(COUNTDOWN_START + 1 - span));
        DrawNumber(span, CurrentMode().IsVSMode() ? player.GetVSRebirthRemainingTime() : left);
    }
}

// Each second the number grows to twice its size and fades away.
void StateRebirth::DrawNumber(float span, int number) {
    // Starts the next pop from the span itself, so its first frame has age 0. With a start of 2
    // and a span of 3.02 the start becomes 3.02; at 3.5 the age is 0.48, the number 1.48 times its
    // size and its alpha 0.48 lower.
    if (span >= rebirthAnimaStartTimer + 1) rebirthAnimaStartTimer = span;
    const float age = span - rebirthAnimaStartTimer;
    m_Number->SetNumber(number);
    m_Number->Owner().SetLocalScale((mBaseScale * (1 + age)).WithZ(1));
    m_Number->color = mBaseColor.WithAlpha(mBaseColor.a - age);
}

void StateRebirth::RebirthClicked() {
    PlayUnplacedSound(AudioName::MENU_BOTTON_OK);
    LocalPlayer& player = *Soldier();
    // Checked here as well as in Open, since his state or his mithril may have changed since the
    // buttons were laid out.
    if (!IsWaiting(player) || (IsDead(player) && !CanPay())) return;
    // Pay comes first: it picks the campaign or the versus record by his state, which the respawn
    // is about to change.
    if (IsDead(player)) Pay(player);
    ClickEffectFinied();
}

void StateRebirth::Pay(LocalPlayer& player) {
    PlayUnplacedSound(AudioName::MENU_BOTTON_SELECT);
    // Put away at once, so that a second press on it cannot buy another rebirth at the doubled
    // price.
    RebirthButton->SetActive(false);
    SetShown(GoButton, false);
    UserState& profile = DeviceProfile();
    if (player.State == Player::WAIT_REBIRTH_STATE) {
        PVEStageAnalysisInfo& stage = profile.AnalysisManager->GetCurrentPVEStageInfo();
        stage.MithrilUsed += currentRebirthMithril;
        ++stage.RebirthTime;
    } else {
        PVPAnalysisInfo& versus = profile.AnalysisManager->GetCurrentPVPInfo();
        versus.mithrilUsed += currentRebirthMithril;
        ++versus.rebirthTime;
    }
    profile.BuyWithMithril(currentRebirthMithril);
    if (CurrentMode().IsMultiPlayer()) Send(SyncMithrilRequest());
    if (CurrentMode().IsCoopMode()) {
        mCoopRebirthClickedTime = Time::Now();
        player.IsCoopRebirthTimerBlock = true;
    }
    // Doubled last, because the record and the purchase above need the price he was shown. In a
    // campaign the payments run 15, 30, 60; in versus 5, 10, 20.
    currentRebirthMithril *= 2;
}

void StateRebirth::ClickEffectFinied() {
    Time::SetScale(1);
    LocalPlayer& player = *Soldier();
    if (IsForPVP && CurrentMode().IsBossVSPlayer() && player.IsBoss) {
        const std::vector<uint8_t> skills = MutantSkillPage->GetSelectedSkills();
        Send(PlayerBossChooseSkillRequest(std::vector<int>(skills.begin(), skills.end())));
        return;
    }
    // Read at the moment of confirming, so the tab he chose last counts. Without IsForPVP the id
    // keeps its initial 0.
    if (IsForPVP) mCurrentPVPLoadoutID = LoadoutPage->GetSelectedVSTabId();
    if (CurrentMode().IsMultiPlayer()) {
        RebirthButton->SetActive(false);
        player.SendOnlineRebirthRequest(mCurrentPVPLoadoutID);
    } else {
        player.ReSpawnPVE();
        // A paid return uses up the video offer too, so the next Open leaves its button hidden.
        mHasUsedVideoOffer = true;
    }
}

void StateRebirth::OnButtonClicked(Ref<Object> button) {
    PlayUnplacedSound(AudioName::MENU_BOTTON_CANCEL);
    if (button == VideoRebirthButton) return WatchVideo();
    // Leaving works only under the online HUD; under another one the press just makes its sound.
    if (const Ref<HUDOnline> hud = HUDBase::instance.As<HUDOnline>()) hud->Exit();
}

void StateRebirth::WatchVideo() {
    if (!GameApp::GetInstance().IsConnectedToInternet()) {
        Time::SetScale(1);
        UIMsgBox::GetInstance()->ShowConfirmMessage(Localize("LOC_MESSEGE_6"));
    } else if (AreVideosOn()) {
        // Stops game time, and with it the count, while the video plays. CheckVideo sets it going
        // again.
        Time::SetScale(0);
        VideoRebirthButton->SetActive(false);
        // Spent on asking, whether or not a reward follows. The offline branch above leaves the
        // offer standing.
        mHasUsedVideoOffer = true;
        // Real time, because game time stands still at scale 0 and the wait for the reward would
        // never end.
        mVideoAskedTime = Time::RealNow();
        AndroidPluginScript::GetIsVideoRebirth(true);
    }
}

void StateRebirth::CheckVideo() {
    // Taken and cleared in one step, so one reward cannot revive him twice.
    const bool rewarded = std::exchange(GameApp::IsVideo, false);
    const bool givenUp = mVideoAskedTime && Time::RealNow() - *mVideoAskedTime > VIDEO_REWARD_SECONDS;
    if (!rewarded && !givenUp) return;
    mVideoAskedTime.reset();
    Time::SetScale(1);
    // A reward that comes after the wait was given up still revives him, provided that he is dead.
    if (rewarded && IsDead(*Soldier())) Soldier()->ReSpawnPVE();
}

}  // namespace zy
