#include "game/hud/mission_details_hud.h"

#include "base/log.h"
#include "game/fx/audio_name.h"
#include "game/hud/hud_context.h"
#include "game/missions/kinds/base_destruction.h"
#include "game/missions/kinds/destination.h"
#include "game/missions/kinds/kill_missions.h"
#include "game/missions/mission_boss.h"
#include "game/modes/vs_clock.h"
#include "game/ui2d/ui_constant.h"
#include "game/ui2d/widgets/ui_tween_player.h"
#include "gui/gui.h"

namespace zy {

using namespace HudContext;

ZY_COMPONENT(MissionDetailsHUD);

namespace {

constexpr float UNFOLDED_SECONDS = 4;
constexpr float REFRESH_INTERVAL = 1;
constexpr float BOSS_REFRESH_INTERVAL = 0.1f;
constexpr float ATTENTION_SECONDS = 3;
constexpr float ATTENTION_SCALE = 1.2f;
constexpr float COMPLETED_SCALE = 1.5f;
constexpr float PULSE_SECONDS = 0.5f;
constexpr float HURRY_SECONDS = 30;
// A kill of his is read onto the rows as it counts, not at their beat up to a second later, where a new player saw a
// spider fall, the count stay, and took the kill for lost. A mission counts some kills a frame or two after the blow,
// as the body falls or a runner's route ends, so the rows are read on every frame for a moment after it.
constexpr float KILL_READ_SECONDS = 0.25f;
// A boss's bar, in layout units: a goal's is 7, under the middle of the words' box at 16.
constexpr int BOSS_BAR_HEIGHT = 12;
constexpr float BOSS_BAR_MIDDLE = -15;

constexpr float NOTICE_SECONDS = 2.5f;
constexpr float NOTICE_LINE_HEIGHT = 28;
constexpr float NOTICE_MOVE_SECONDS = 0.5f;
constexpr float NOTICE_BLINK_SECONDS = 0.4f;

// The moments of a banner, in seconds after it appears.
constexpr float FIRST_SWEEP = 1;
constexpr float SECOND_SWEEP = 1.3f;
constexpr float BLINK = 1.5f;
constexpr float LEAVE = 2.7f;
constexpr float LEAVE_SECONDS = 0.7f;
constexpr Vector3 WIN_EXIT{-1280, 0, 0};
constexpr Vector3 FAIL_EXIT{0, -768, 0};

// Charged, the tag lights in the charger's cyan; not charged, its words are the dim ones of a goal still to do.
constexpr Color CHARGED_WORDS = Color::FromBytes(0x35, 0xe0, 0xff);
constexpr Color CHARGED_PLATE = Color::FromBytes(0x60, 0xe8, 0xff);
constexpr Color NOT_CHARGED_WORDS = Color::FromBytes(0x8f, 0xb4, 0xc9);
// In the ring the tag lights in the ring's amber.
constexpr Color IN_RING_WORDS = Color::FromBytes(0xff, 0xb0, 0x2e);
constexpr Color IN_RING_PLATE = Color::FromBytes(0xff, 0xc8, 0x60);
// As he steps out of the ring, or a kill of his falls outside it, the tag swells for a moment.
constexpr float OUT_OF_RING_SCALE = 1.15f;
// A ring that holds him longer than this forgets the time he stood in it as he steps out, and the tag says so for a while.
constexpr float HELD_A_MOMENT = 1;
constexpr float LEFT_RING_TOLD_SECONDS = 5;

void Pulse(Object& object, float scale) {
    object.SetLocalScale(Vector3::ONE);
    gui::TweenScale::Begin(object, PULSE_SECONDS, Vector3::ONE * scale).style = gui::TweenStyle::PingPong;
}

// Swells at once and settles back.
void Swell(Object& object, float scale) {
    object.SetLocalScale(Vector3::ONE * scale);
    gui::TweenScale::Begin(object, PULSE_SECONDS, Vector3::ONE).ease = gui::Ease::Out;
}

void StopPulse(Object& object) {
    if (const Ref<gui::TweenScale> pulse = object.GetComponent<gui::TweenScale>()) pulse->SetEnabled(false);
    object.SetLocalScale(Vector3::ONE);
}

}  // namespace

void MissionDetailsHUD::Row::Describe(Fields& f) {
    f("Holder", Holder).Required();
    f("Summary", Summary).Required();
    f("Progress", Progress).Required();
    f("Track", Track);
}

void MissionDetailsHUD::Banner::Describe(Fields& f) {
    f("Holder", Holder).Required();
    f("Sweep1", Sweep1).Required();
    f("Sweep2", Sweep2).Required();
    f("Blink", Blink).Required();
}

void MissionDetailsHUD::Describe(Fields& f) {
    f("Row", mRows);
    f("Win", m_Win);
    f("Fail", m_Fail);
    f("m_Defeat", m_Defeat).Required();
    f("m_Retreat", m_Retreat).Required();
    f("m_DetailsButton", m_DetailsButton).Required();
    f("m_MainBackground", m_MainBackground).Required();
    f("m_SubMissionTween", m_SubMissionTween).Required();
    f("m_Boss2Obj", m_Boss2Obj).Required();
    f("m_Boss2HPSprite", m_Boss2HPSprite).Required();
    f("m_MainMissionScrollObject", m_MainMissionScrollObject).Required();
    f("m_ScrollLabelOnSubComplete", m_ScrollLabelOnSubComplete).Required();
    f("m_ClockBackground", m_ClockBackground).Required();
    f("m_MissionClock", m_MissionClock).Required();
    f("m_ProgressBarForward", m_ProgressBarForward).Required();
    f("m_ProgressBarBackground", m_ProgressBarBackground).Required();
    f("m_ChargeTag", m_ChargeTag);
    f("m_ChargeIcon", m_ChargeIcon);
    f("m_ChargeText", m_ChargeText);
    f("m_BossQuarters", m_BossQuarters);
}

void MissionDetailsHUD::OnCreate() {
    mInstance = this;
    gui::BindClick(*this, &MissionDetailsHUD::OnClickDetailButton, {m_DetailsButton});
    gui::BindPress(*this, &MissionDetailsHUD::OnPressDetailButton, {m_DetailsButton});
    m_Boss2Obj->SetActive(false);
    for (int row = 0; row < std::min(Count(mRows), Global::MISSION_SIZE); ++row) BindRow(row);
    mMissionStatusTimer.SetTimer(MainMissionIs(MissionType::BOSS) ? BOSS_REFRESH_INTERVAL : REFRESH_INTERVAL, false);
    mScrollRest = m_MainMissionScrollObject->LocalPosition();
    UpdateClock();
    SetProgressBarActive(false);
    ClearMessage();
    UpdateChargeTag();
}

bool MissionDetailsHUD::MainMissionIs(MissionType type) const {
    const Ref<Mission> main = At(mRows, 0).mission;
    return main && main->Type == type;
}

void MissionDetailsHUD::BindRow(int index) {
    Row& row = mRows[index];
    row.mission = MissionOfRow(index);
    row.Holder->SetActive(static_cast<bool>(row.mission));
    if (!row.mission) return;
    const Mission& mission = *row.mission;
    row.Summary->SetText(index == 0 ? WithoutLineBreaks(mission.SummaryText) : mission.SummaryText);
    row.settled = mission.IsComplete();
    row.process = mission.Process();
    // An endless battle is never done, so its row has no bar that could fill: its count of kills is all it shows.
    const bool measured = mission.Type != MissionType::INFINITE;
    row.Progress->Owner().SetActive(measured);
    SetShown(row.Track, measured);
    row.Summary->color = !row.settled ? UIConstant::COLOR_MISSION_SUMMARY_IN_PROGRESS
                         : index == 0 ? UIConstant::COLOR_MISSION_SUMMARY_SUCCESS
                                      : UIConstant::COLOR_SUB_MISSION_SUMMARY_SUCCESS;
    if (mission.IsMainMission && mission.Type == MissionType::BOSS) {
        row.Progress->SetSpriteName("bar_51_full");
        // Taller than a goal's and its quarters marked, where a red hairline on a dark groove, nothing to measure
        // it by, was read by a new player as the boss's health in its lost part.
        const auto makeTall = [](gui::Sprite& bar) {
            bar.SetHeight(BOSS_BAR_HEIGHT);
            const Vector3 at = bar.Owner().LocalPosition();
            bar.Owner().SetLocalPosition({at.x, BOSS_BAR_MIDDLE, at.z});
        };
        makeTall(*row.Progress);
        SetShown(m_BossQuarters, true);
        // What the boss has lost is an empty groove of no colour of its own: neither a dark bar nor a red track that
        // reads as the health left.
        if (row.Track) {
            gui::Sprite& track = *row.Track->GetComponent<gui::Sprite>();
            track.SetSpriteName("bar_51_empty");
            track.color = Color::WHITE;
            makeTall(track);
        }
        m_Boss2Obj->SetActive(DeviceProfile().Boss2Type != EnemyType::NA);
    }
}

void MissionDetailsHUD::RefreshRow(Row& row) {
    if (!row.mission) return;
    const Mission& mission = *row.mission;
    if (mission.IsMainMission) row.Summary->SetText(WithoutLineBreaks(mission.GetProgressText()));
    if (!std::exchange(row.settled, row.settled || mission.IsAtLeastHalfComplete()) &&
        mission.Process() != row.process) {
        row.process = mission.Process();
        if (row.process == EMissionProcess::SUCCESS) row.Summary->color = UIConstant::COLOR_MISSION_SUMMARY_SUCCESS;
        if (row.process == EMissionProcess::FAIL) row.Summary->color = UIConstant::COLOR_MISSION_SUMMARY_FAIL;
    }
    const Ref<MissionBoss> bosses = mission.IsMainMission ? row.mission.As<MissionBoss>() : nullptr;
    if (!bosses) return row.Progress->SetFillAmount(mission.GetProgressPercentage());
    ShowBossHealth(*row.Progress, bosses->GetProgressPercentage());
    if (DeviceProfile().Boss1Type != EnemyType::NA) {
        ShowBossHealth(*m_Boss2HPSprite, bosses->GetBoss2ProgressPercentage());
    }
}

void MissionDetailsHUD::OnUIUpdate() {
    if (mSubMissionActive && Time::Now() - mLastPressTime > UNFOLDED_SECONDS) {
        mSubMissionActive = false;
        StopRowPulses();
        m_SubMissionTween->PlayReverse();
    }
    UpdateClock();
    UpdateChargeTag();
    if (mMissionStatusTimer.Ready2()) RefreshRows();
    ReadRowsAsHeKills();
    UpdateNotices();
    if (mMissionRefreshEffectTimer.Ready()) {
        mMissionRefreshEffectTimer.Pause();
        OnPressDetailButton(m_DetailsButton, false);
        StopPulse(*m_DetailsButton);
    }
    if (mClosingBanner) UpdateClosing();
}

void MissionDetailsHUD::RefreshRows() {
    for (Row& row : mRows) RefreshRow(row);
}

void MissionDetailsHUD::ReadRowsAsHeKills() {
    const Ref<LocalPlayer> soldier = Soldier();
    const int kills = soldier ? soldier->Kills : -1;
    if (mKills >= 0 && kills > mKills) mKilledAt = Time::Now();
    mKills = kills;
    if (Time::Now() - mKilledAt < KILL_READ_SECONDS) RefreshRows();
}

void MissionDetailsHUD::UpdateClock() {
    const VSClock* clock = World() ? World()->MissionClock() : nullptr;
    SetShown(m_ClockBackground, clock);
    SetShown(m_MissionClock, clock);
    if (!clock) return;
    const bool countsUp = MainMissionIs(MissionType::SURVIVAL);
    const int seconds = ToInt(countsUp ? clock->GetCurrentTime() : clock->GetTimeLeft());
    m_MissionClock->SetText(fmt::format("{}{:02} : {:02}", countsUp ? "[00ffea]" : "", seconds / 60, seconds % 60));
    if (countsUp || clock->GetTimeLeft() >= HURRY_SECONDS || std::exchange(mIsTimeBlinking, true)) return;
    m_MissionClock->color = Color::YELLOW;
    gui::TweenAlpha::Begin(m_MissionClock->Owner(), 1, 0).style = gui::TweenStyle::PingPong;
}

void MissionDetailsHUD::StopRowPulses() {
    for (const Row& row : mRows) StopPulse(row.Summary->Owner());
}

void MissionDetailsHUD::OnClickDetailButton() {
    PlayUnplacedSound(AudioName::MENU_BOTTON_SELECT);
    m_SubMissionTween->PlayForward();
    mSubMissionActive = true;
    mLastPressTime = Time::Now();
    StopRowPulses();
}

void MissionDetailsHUD::OnPressDetailButton(Ref<Object> button, bool pressed) {
    if (button == m_DetailsButton) m_MainBackground->SetSpriteName(pressed ? "bar_quest_u" : "bar_quest");
}

void MissionDetailsHUD::RefreshMission() {
    mMissionRefreshEffectTimer.SetTimer(ATTENTION_SECONDS, false);
    OnPressDetailButton(m_DetailsButton, true);
    Pulse(*m_DetailsButton, ATTENTION_SCALE);
}

void MissionDetailsHUD::OnSubMissionComplete(const std::vector<int>& rows) {
    PlayUnplacedSound(AudioName::MENU_MISSION_PROGRESS);
    for (const int row : rows) {
        if (!HasIndex(mRows, row)) continue;
        gui::Label& summary = *mRows[row].Summary;
        Pulse(summary.Owner(), COMPLETED_SCALE);
        mCompleteScrollSubName.push_back(summary.Text() + "\n");
    }
    SetScrollLabelText();
    MoveNotices(1);
    m_ScrollLabelOnSubComplete->SetAlpha(1);
    gui::TweenAlpha& blink = gui::TweenAlpha::Begin(m_ScrollLabelOnSubComplete->Owner(), NOTICE_BLINK_SECONDS, 0);
    blink.style = gui::TweenStyle::PingPong;
    blink.delay = NOTICE_MOVE_SECONDS;
    mLastScrollTime = Time::RealNow();
}

void MissionDetailsHUD::MoveNotices(float lines) {
    const Vector3 place = mScrollRest + Vector3::UP * lines * NOTICE_LINE_HEIGHT;
    gui::TweenPosition::Begin(*m_MainMissionScrollObject, NOTICE_MOVE_SECONDS, place);
}

void MissionDetailsHUD::SetScrollLabelText() {
    std::string text;
    for (const std::string& name : mCompleteScrollSubName) text += name;
    m_ScrollLabelOnSubComplete->SetText(text);
}

void MissionDetailsHUD::UpdateNotices() {
    if (mCompleteScrollSubName.empty() || Time::RealNow() - mLastScrollTime <= NOTICE_SECONDS) return;
    mCompleteScrollSubName.pop_front();
    mLastScrollTime = Time::RealNow();
    if (mCompleteScrollSubName.empty()) MoveNotices(0);
    SetScrollLabelText();
}

void MissionDetailsHUD::SetProgressBarActive(bool active) {
    SetShown(m_ProgressBarForward, active);
    m_ProgressBarBackground->SetActive(active);
}

// The charger goes while he holds the charge and comes back once a spire has taken it, but a shot that misses, or hits
// a wall, keeps it. A charge taken from its ring goes from the ring and from the map as he takes it, and nothing on him
// shows it: played by hand on 4-1, a player could not tell whether he had it, and walked off and back to its empty ring.
ChargeWords ChargeWordsOf(const Ref<Mission>& main) {
    const Ref<LocalPlayer> soldier = Soldier();
    if (!main || !soldier || main->IsComplete()) return {};
    if (main->Type == MissionType::CHARGE_DESTROY) {
        const bool held = soldier->isPowerful;
        return {true, held, held ? "LOC_HUD_CHARGED" : "LOC_HUD_NOT_CHARGED",
                held ? "LOC_HUD_CHARGED_SHORT" : "LOC_HUD_NOT_CHARGED_SHORT"};
    }
    if (const Ref<MissionBaseDestruction> nests = main.As<MissionBaseDestruction>()) {
        const bool held = nests->CarriesABomb();
        return {true, held, held ? "LOC_HUD_CARRYING" : "LOC_HUD_NOT_CARRYING",
                held ? "LOC_HUD_CARRYING_SHORT" : "LOC_HUD_NOT_CARRYING_SHORT"};
    }
    // A kill a step past the ring's line does not count, and the count that stays as it was says nothing of why: played
    // by hand on 1-2, a new player who strafed out of the ring to dodge, as the radio bids him, saw a spider fall and
    // the count stay, and could not tell why. The tag says whether he stands where his kills count, as the ring's own
    // reckoning has it.
    if (const Ref<MissionKillEnemiesArea> rings = main.As<MissionKillEnemiesArea>(); rings && rings->MarksAreas()) {
        const bool held = soldier->StayInEnemiesArea;
        ChargeWords words{true, held, held ? "LOC_HUD_IN_RING" : "LOC_HUD_OUT_OF_RING",
                          held ? "LOC_HUD_IN_RING_SHORT" : "LOC_HUD_OUT_OF_RING_SHORT"};
        words.icon = "icon_target";
        words.ring = true;
        return words;
    }
    // A ring that he has to stand in for a while forgets the time he stood in it as he steps out, and its bar goes
    // with it: played by hand on 2-1, a new player who strafed out of a ring as he fought took the bar's going for
    // nothing, and stood about outside it as the clock ran. The tag says, for a few seconds after he steps out, that
    // the ring starts again.
    if (const Ref<MissionDestination> rings = main.As<MissionDestination>()) {
        const Ref<MissionDestinationCheckScript>& point = rings->CurrentPoint();
        if (!point || !point->Enabled() || point->Time <= HELD_A_MOMENT || point->Holds() ||
            point->SecondsSinceLetGo() >= LEFT_RING_TOLD_SECONDS)
            return {};
        ChargeWords words{true, false, "LOC_HUD_RING_LEFT", "LOC_HUD_RING_LEFT_SHORT"};
        words.icon = "icon_target";
        words.swells = true;
        return words;
    }
    return {};
}

// The tag under the mission's line says whether he holds the charge. It gives way to the bar while he stands in a
// ring, and to the side missions while they are unfolded, which cover the same place.
// On a ring's level it swells as he steps out, and again as a kill of his falls while he stands outside.
void MissionDetailsHUD::UpdateChargeTag() {
    if (!m_ChargeTag || !m_ChargeText) return;
    const ChargeWords words = ChargeWordsOf(At(mRows, 0).mission);
    const bool shown = words.asked && !m_ProgressBarBackground->ActiveSelf() && !mSubMissionActive;
    SetShown(m_ChargeTag, shown);
    const bool cameUp = shown && !std::exchange(mChargeTagUp, shown);
    if (!shown) mChargeTagUp = false;
    const Ref<LocalPlayer> soldier = Soldier();
    const int kills = soldier ? soldier->Kills : -1;
    const bool killedOutside = words.ring && !words.held && mTagKills >= 0 && kills > mTagKills;
    mTagKills = kills;
    if (!shown) return;
    const int charged = words.held ? 1 : 0;
    const int before = std::exchange(mChargeShown, charged);
    if ((words.ring && !words.held && (killedOutside || before == 1)) || (words.swells && cameUp))
        Swell(m_ChargeTag->Owner(), OUT_OF_RING_SCALE);
    if (before == charged) return;
    m_ChargeText->SetKey(words.line);
    m_ChargeText->color = !charged ? NOT_CHARGED_WORDS : words.ring ? IN_RING_WORDS : CHARGED_WORDS;
    m_ChargeTag->color = !charged ? Color::WHITE : words.ring ? IN_RING_PLATE : CHARGED_PLATE;
    if (m_ChargeIcon) {
        m_ChargeIcon->SetSpriteName(words.icon);
        m_ChargeIcon->color = m_ChargeText->color;
    }
}

void MissionDetailsHUD::SetProgressBar(float fill) { m_ProgressBarForward->SetFillAmount(fill); }

// The rows are read once a second, on a beat of their own: the banner comes with the count that decided the battle,
// not the one of up to a second before.
void MissionDetailsHUD::OnWin() {
    RefreshRows();
    StartClosing(m_Win, WIN_EXIT);
}

void MissionDetailsHUD::OnFail() {
    RefreshRows();
    // An endless stage is left, not lost.
    const bool retreat = MainMissionIs(MissionType::INFINITE);
    m_Retreat->SetActive(retreat);
    m_Defeat->SetActive(!retreat);
    StartClosing(m_Fail, FAIL_EXIT);
}

bool MissionDetailsHUD::ShowsTheEnd() const {
    return (m_Win.Holder && m_Win.Holder->ActiveSelf()) || (m_Fail.Holder && m_Fail.Holder->ActiveSelf());
}

void MissionDetailsHUD::ClearMessage() {
    m_Win.Holder->SetActive(false);
    m_Fail.Holder->SetActive(false);
}

void MissionDetailsHUD::StartClosing(const Banner& banner, Vector3 exit) {
    ClearMessage();
    banner.Holder->SetActive(true);
    mClosingBanner = &banner;
    mClosingExit = exit;
}

void MissionDetailsHUD::UpdateClosing() {
    const float before = std::exchange(mClosingTime, mClosingTime + Time::RealDelta());
    const auto passed = [&](float moment) { return before < moment && mClosingTime >= moment; };
    if (passed(FIRST_SWEEP)) mClosingBanner->Sweep1->SetActive(true);
    if (passed(SECOND_SWEEP)) mClosingBanner->Sweep2->SetActive(true);
    if (passed(BLINK)) mClosingBanner->Blink->Replay();
    if (!passed(LEAVE)) return;
    gui::TweenPosition::Begin(*mClosingBanner->Holder, LEAVE_SECONDS, mClosingExit);
    // It fades as it goes: caught half past the screen's edge, a band at full strength read as a word cut short
    // ("PLETE") coming in, not as the end's band leaving.
    gui::TweenAlpha::Begin(*mClosingBanner->Holder, LEAVE_SECONDS, 0);
}

}  // namespace zy
