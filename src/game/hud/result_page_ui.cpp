// Setting the result page up, and its two flows.
#include "game/hud/result_page_ui.h"

#include <algorithm>

#include "base/log.h"
#include "base/ordered_map.h"
#include "base/text.h"
#include "game/bosses/enemy_boss.h"
#include "game/companions/zy_void_material_info.h"
#include "game/companions/zy_void_response_data.h"
#include "game/enemies/enemy.h"
#include "game/frame/data_names.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/localization_manager.h"
#include "game/frame/words_for_input.h"
#include "game/frame/ui/ui_money_status.h"
#include "game/fx/audio_name.h"
#include "game/fx/tutorial_manager.h"
#include "game/hud/campaign_progress.h"
#include "game/hud/coop_result_page_ui.h"
#include "game/hud/game_ui_manager.h"
#include "game/hud/hud_context.h"
#include "game/hud/hud_manager.h"
#include "game/hud/player_pve_statistics.h"
#include "game/hud/result_rows.h"
#include "game/hud/ui_radar.h"
#include "game/menus/front/loading_ui_script.h"
#include "game/missions/kinds/kill_missions.h"
#include "game/missions/mission_boss.h"
#include "game/missions/mission_manager.h"
#include "game/player/virtual_cursor_script.h"
#include "game/profile/achievement_state.h"
#include "game/profile/game_analysis_manager.h"
#include "game/services/android_plugin_script.h"
#include "game/skills/player_skill.h"
#include "gui/gui.h"

namespace zy {

using namespace HudContext;
using enum ResultPageUI::State;

ZY_COMPONENT(ResultPageUI);

namespace {

using DropState = ZyVoidDataManager::EZyVoidGetRewardState;

constexpr float TIMED_STEP_SECONDS = 0.6f;
constexpr float TILE_INTERVAL = 0.07f;
constexpr float KILL_ROW_INTERVAL = 0.15f;
constexpr float NEW_STAR_INTERVAL = 0.12f;  // as the rows' own stars drop in
constexpr float WAITING_STAR_INTERVAL = 0.12f;  // as the chest's stars still to be counted light up in turn
constexpr int MOST_WAITING_DOTS = 6;

// How long a state of the campaign flow lasts, and when its second step comes.
struct Timing {
    float length;
    float secondStep = INFINITE;
};

Timing TimingOf(ResultPageUI::State state) {
    switch (state) {
        case INIT: return {0.4f};
        case MISSION_REWARDS:
        case MISSION_STAR_SLOTS: return {0.8f};
        case MISSION_NEW_STARS: return {1.5f, 1};
        case MISSION_COUNT_STARS: return {1};
        case MISSION_CHEST: return {0.8f, 0.6f};
        case MISSION_TOTAL: return {1.2f, 0.9f};
        default: return {INFINITE};
    }
}

bool IsCampaign() { return CurrentMode().ModePlay == Mode::CamPain; }

bool IsSinglePlayVictory() { return CurrentMode().IsSingle() && Soldier()->State == Player::WIN_STATE; }

void TellStory() {
    const UserState& profile = DeviceProfile();
    const std::string id =
        fmt::format("{}-{}", profile.GetSelectedStageIndex() + 1, profile.GetSelectedSubStageIndex());
    GameUIManager::GetInstance()->LoadStoryDialog(UserStateUI::GetInstance().StoryDialogManager().LoadDialog(id));
    PlayUnplacedSound(AudioName::MENU_MISSION_DIALOGUE);
}

void ReturnTrialWeapon() {
    UserState& profile = DeviceProfile();
    ResultPageUI::IsGoToTrialWeaponBuy = profile.GetTrialWeaponID() >= 1 && profile.GetTrialWeaponBuyID() >= 1;
    profile.ClearTrialWeapon();
}

// A level whose battle is lost for a reason of its own, as the antenna of 1-3 to the spiders at its feet, says so.
std::string LostLevelTip() {
    const UserState& profile = DeviceProfile();
    const std::string level =
        fmt::format("{:02}{:02}", profile.GetSelectedStageIndex() + 1, profile.GetSelectedSubStageIndex());
    const GameDataTable& sheet = GetSheet(DataFileName::TIP_LIST, DataSheetName::TIP_LEVEL_LOST);
    for (int row = 0; row < sheet.Count(); row++) {
        if (sheet.GetString(row, 0) == level) return sheet.GetString(row, 1);
    }
    return {};
}

}  // namespace

void ResultPageUI::Tile::Describe(Fields& f) {
    f("Holder", Holder).Required();
    f("Amount", Amount).Required();
}

void ResultPageUI::Describe(Fields& f) {
    f("NormalResultPage", NormalResultPage)("BossResultPage", BossResultPage);
    f("WinTitle", WinTitle)("LoseTitle", LoseTitle);
    f("MoneyStatus", MoneyStatus)("GoldMithrilStatus", GoldMithrilStatus);
    f("TotalRewardMoney", TotalRewardMoney)("TotalRewardMoneyEffect", TotalRewardMoneyEffect);
    f("CoopMithrilRewardObj", CoopMithrilRewardObj)("CoopRewardMithril", CoopRewardMithril);
    f("ButtonsObj", ButtonsObj)("ContinueButton", ContinueButton)("TryAgainButton", TryAgainButton);
    f("BackButton", BackButton)("FBButton", FBButton)("TTButton", TTButton);
    f("BossReward", BossReward)("KillReward", KillReward);
    f("PickupComboReward", PickupComboReward)("EquipReward", EquipReward);
    f("RewardInitPosition", RewardInitPosition)("RewardFinalPosition", RewardFinalPosition);
    f("VoidRewardObj", VoidRewardObj)("VoidRewards", VoidRewards);
    f("VoidRewardTemplate", VoidRewardTemplate)("VoidGetString", VoidGetString);
    f("m_MissionResults", m_MissionResults)("MissionStarsObj", MissionStarsObj);
    f("MissionStars", MissionStars)("MissionStarEffects", MissionStarEffects);
    f("TreasureIcon", TreasureIcon)("TreasureEffect", TreasureEffect);
    f("MithrilRewardObj", MithrilRewardObj)("MithirlRewardAmount", MithirlRewardAmount);
    f("MithrilRewardTitles", MithrilRewardTitles)("MithrilRewardAlreadyGetTitles", MithrilRewardAlreadyGetTitles);
    f("BossInfoObject", BossInfoObject)("BossIcon", BossIcon)("BossName", BossName);
    f("RightColumnHeads", RightColumnHeads);
    f("NoKillsNote", NoKillsNote)("FirstWinReward", FirstWinReward)("FirstWinRewardAmount", FirstWinRewardAmount);
    f("FirstWinMithril", FirstWinMithril)("FirstWinMithrilAmount", FirstWinMithrilAmount);
    f("Emblem", Emblem)("EmblemTitle", EmblemTitle)("EmblemNote", EmblemNote);
    f("EmblemBelow", EmblemBelow)("EmblemBelowTitle", EmblemBelowTitle)("EmblemBelowNote", EmblemBelowNote);
    f("EnemyKillInfoTemplate", EnemyKillInfoTemplate)("KillInfoInitPosition", KillInfoInitPosition);
    f("KillInfoPositions", KillInfoPositions);
    f("CountingNote", CountingNote);
    f.Method("UnlockButtons", [this] { UnlockButtons(); });
}

bool ResultPageUI::IsWon() { return World()->State == GameState::GameOverUIWin; }

PVEStageAnalysisInfo& ResultPageUI::StageInfo() { return DeviceProfile().AnalysisManager->GetCurrentPVEStageInfo(); }

void ResultPageUI::OnCreate() {
    mInstance = this;
    DeviceProfile().MainMissionRewardGold = DeviceProfile().MainMissionRewardMithril = 0;
    SetShown(HUDBase::instance.As<HUDManager>(), false);
    SetShown(UIRadar::mInstance, false);
    WinTitle->SetActive(IsWon());
    LoseTitle->SetActive(!IsWon());

    if (!CurrentMode().IsCoopMode()) {
        mNeedWaitZyVoidDrop = ZyVoidDataManager::TryGetRewardFromOnline();
        SetShown(VoidGetString,
                 mNeedWaitZyVoidDrop == DropState::WAITING || mNeedWaitZyVoidDrop == DropState::NO_CONNECT);
        if (mNeedWaitZyVoidDrop == DropState::NO_CONNECT) VoidGetString->SetKey("LOC_VOID_GET_FAIL");
    } else if (CoopResultPageUI::mInstance) {
        mNeedWaitZyVoidDrop = CoopResultPageUI::mInstance->GetNeedWaitZyVoidDrop();
    }

    const bool online = CurrentMode().IsMultiPlayer();
    TryAgainButton->SetActive(!online && !IsWon());
    BackButton->SetActive(online);
    CoopMithrilRewardObj->SetActive(online);
    SetShown(FBButton, AndroidConstant::isFacebook());
    SetShown(TTButton, false);
    gui::BindClick(*this, &ResultPageUI::OnClickButton,
                   {ContinueButton, TryAgainButton, BackButton, FBButton, TTButton});
}

void ResultPageUI::InitResultPage() {
    MoneyStatus->Refresh();
    MoneyStatus->SetUpdate(false);
    if (World()->VoidRewardData) InitZyVoidRewardInfo();
    for (const Ref<Object>& button : {ContinueButton, TryAgainButton, BackButton})
        gui::SetHitBoxEnabled(*button, false);

    // The campaign flow brings these in one by one.
    for (const Ref<Object>& part : {VoidRewardObj, GoldMithrilStatus, ButtonsObj}) part->SetActive(!IsCampaign());
    for (const auto& label : {TotalRewardMoney, TotalRewardMoneyEffect}) SetShown(label, !IsCampaign());
    SetShown(MoneyStatus, !IsCampaign());
    SetShown(CountingNote, IsCampaign());
    SetMissionDescription();
    ExplainEmblem();
    if (IsCampaign()) {
        NormalResultPage->SetActive(true);
        EnterMissionState(INIT);
    } else {
        InitBossResultPage(CurrentMode().ModePlay != Mode::BOSS_FINAL);
    }
    CoopRewardMithril->SetNumber(Soldier()->GetBossMithril());
    if (CurrentMode().IsSingle()) ReturnTrialWeapon();
    VirtualCursorScript::_ShowCursor();
}

void ResultPageUI::SetMissionDescription() {
    const std::vector<int>& firstCompleted = MissionManager::GetInstance().GetFirstCompleteSubMissionIdList();
    const int rows = std::min(Count(m_MissionResults), Global::MISSION_SIZE);
    for (int row = 0; row < rows; ++row) {
        const Ref<Mission> mission = MissionOfRow(row);
        SetShown(m_MissionResults[row], static_cast<bool>(mission));
        if (!mission) continue;
        if (row == 0) MithirlRewardAmount->SetNumber(mission->GetRewardMithril());
        const bool first = Contains(firstCompleted, row);
        m_MissionResults[row]->Init(*mission, first);
        if (IsWon() && mission->IsComplete() && !first) {
            At(MissionStars, row)->SetSpriteName("star_u");
            ++mStarCount;
        }
    }
    ArrangeChestStars(firstCompleted);
    if (mStarCount < rows) return;
    ShowChestOpen();
    MithrilRewardObj->SetActive(false);
}

// The chest's stars fill from the left, those won before and then those won now, each new one dropping in after the
// last: lit by their rows' places, two stars of five stood with a gap between them, which read as a page that had
// lost one. Which row a star is for, the row's own star says.
void ResultPageUI::ArrangeChestStars(const std::vector<int>& firstCompleted) {
    const int count = std::min({Count(MissionStars), Count(MissionStarEffects), Count(m_MissionResults)});
    std::vector<Vector3> slots;
    for (int row = 0; row < count; ++row) slots.push_back(MissionStars[row]->Owner().LocalPosition());
    std::vector<int> before, now, unlit;
    for (int row = 0; row < count; ++row) {
        const Ref<Mission> mission = m_MissionResults[row]->mMission;
        const bool lit = IsWon() && mission && mission->IsComplete();
        (!lit ? unlit : Contains(firstCompleted, row) ? now : before).push_back(row);
    }
    std::vector<int> order = before;
    order.insert(order.end(), now.begin(), now.end());
    order.insert(order.end(), unlit.begin(), unlit.end());
    for (int slot = 0; slot < count; ++slot) {
        const int row = order[slot];
        MissionStars[row]->Owner().SetLocalPosition(slots[slot]);
        MissionStarEffects[row]->Owner().SetLocalPosition(slots[slot]);
    }
    for (int rank = 0; rank < Count(now); ++rank) {
        for (const auto& tween : MissionStarEffects[now[rank]]->Owner().GetComponents<gui::Tween>())
            tween->delay = static_cast<float>(rank) * NEW_STAR_INTERVAL;
    }
    for (int slot = Count(before); slot < count; ++slot) {
        if (const Ref<Object> light = MissionStars[order[slot]]->Owner().Find("Counting")) {
            for (const auto& tween : light->GetComponents<gui::Tween>())
                tween->delay = static_cast<float>(slot - Count(before)) * WAITING_STAR_INTERVAL;
        }
    }
}

// Until the new stars drop in, a light runs along those still to be counted, as a count at work: standing still and
// empty, all five, with no button under them, they read at a glance as a battle that had won none. Once counted, a
// star not won stands still and empty.
void ResultPageUI::ShowStarsCounted(bool counted) {
    for (const Ref<gui::Sprite>& star : MissionStars) {
        if (star->SpriteName() != "star_u") SetShown(star->Owner().Find("Counting"), !counted);
    }
}

// What this page pays of the battle is not in his purse yet.
int64_t ResultPageUI::GoldToSpend() {
    const UserState& profile = DeviceProfile();
    const Ref<LocalPlayer> soldier = Soldier();
    if (!soldier) return profile.GetCash();
    const int unpaid = std::max(0, CampaignProgress::BattleReward(MissionManager::GetInstance(), *soldier).gold -
                                       profile.BattleRewardPaidGold);
    return int64_t{profile.GetCash()} + unpaid;
}

// A lost battle earns no stars and fells no boss, and the endless level has neither to show.
void ResultPageUI::ExplainEmblem() {
    const bool endless = CurrentMode().ModePlay == Mode::Survival;
    const Ref<Mission> main = At(m_MissionResults, 0)->mMission;
    std::string note;
    if (endless) {
        note = "LOC_TIP_LEVEL_ENDLESS";
    } else if (!IsWon() && main && main->Type == MissionType::KILL_ROUTE_ENEMY &&
               main->Process() == EMissionProcess::FAIL) {
        // Only one that walked its whole way fails this kind: the page says so, as nothing in the battle did.
        note = "LOC_TIP_FAIL_ROUTE";
    } else if (!IsWon()) {
        // Kills that count anywhere want none of the advice about a marked area. The way to a boss counts them so, and
        // lost on it he never met the boss: its advice waits for the boss's own page.
        const Ref<MissionKillEnemiesArea> kills = main.As<MissionKillEnemiesArea>();
        const bool unmarked = (kills && !kills->MarksAreas()) || (main && main->Type == MissionType::PRE_BOSS);
        const int64_t gold = GoldToSpend();
        // Lost on the clock, he is told of the time: the advice of the mission's kind, as of a marked area, named
        // what had not lost it to one who stood in the ring as the time ran out.
        if (MissionManager::GetInstance().LostOnTheClock()) {
            note = LoadingUIScript::FailTip(MissionType::NONE, true, gold);
        } else {
            note = LostLevelTip();
            if (note.empty()) {
                note = LoadingUIScript::FailTip(main && !unmarked ? main->Type : MissionType::NONE, false, gold);
            }
        }
    }
    // A lost level that was won before still shows its star window, which takes the emblem's place. A won one shows
    // it too: the emblem, with no words on a win, stood there as an empty window with a shield until the stars came.
    const bool starsCome = IsCampaign() && !IsWon() && IsMainMissionComplete();
    SetShown(Emblem, !starsCome && !(IsCampaign() && IsWon()));
    SetShown(EmblemBelow, starsCome);
    const Ref<Object> title = starsCome ? EmblemBelowTitle : EmblemTitle;
    const Ref<gui::Label> words = starsCome ? EmblemBelowNote : EmblemNote;
    SetShown(title, !endless && !IsWon());
    SetShown(words, !note.empty());
    if (words && !note.empty()) words->SetKey(ForInput(note));
}

void ResultPageUI::ShowChestOpen() {
    TreasureIcon->SetSpriteName("box_open");
    MithrilRewardTitles->SetActive(false);
    MithrilRewardAlreadyGetTitles->SetActive(true);
}

void ResultPageUI::InitBossResultPage(bool isSurvival) {
    const Ref<MissionBoss> fight = At(m_MissionResults, 0)->mMission.As<MissionBoss>();
    const bool showsBoss = !isSurvival && IsWon() && fight && !fight->GetBossList().empty();
    BossInfoObject->SetActive(showsBoss);
    if (showsBoss) EnemyKillInfoScript::ShowEnemy(fight->GetBossList().front()->EnemyType, *BossIcon, *BossName);
    BossResultPage->SetActive(true);
    ShowKilledEnemies();
    TakeFirstWinReward();
    if (IsWon() && World()->GetFirstComplete() && DeviceProfile().GetSelectedStageIndex() == 0) {
        TutorialManager::GetInstance().SetTutorialWatched(TutorialTriggerType::FIRST_BOSS, false);
    }
    if (CheckLosePackagePush()) TryAgainButton->SetActive(false);
}

// This page counts no stars, but the first win of a boss is paid what the map promised for it: the mission's gold, and
// its mithril once every mission of the level is done, as the chest of a campaign level pays.
void ResultPageUI::TakeFirstWinReward() {
    const Ref<Mission> main = At(m_MissionResults, 0)->mMission;
    if (!IsWon() || !main || !m_MissionResults.front()->IsFirstTimeCompleted()) return;
    UserState& profile = DeviceProfile();
    profile.MainMissionRewardGold = main->GetRewardCash();
    bool allDone = true;
    for (int row = 0; row < Global::MISSION_SIZE; ++row) {
        const Ref<Mission> mission = MissionOfRow(row);
        allDone = allDone && (!mission || mission->IsComplete());
    }
    if (allDone) profile.MainMissionRewardMithril = main->GetRewardMithril();
    UpdateTotalMoneyRewardEffect(0, 0);
    SetShown(FirstWinReward, profile.MainMissionRewardGold >= 1);
    if (FirstWinRewardAmount) FirstWinRewardAmount->SetText(GroupedText(profile.MainMissionRewardGold));
    // The mithril is shown beside the gold, as the purse gains it; past the limit it is not paid, so not shown either.
    const bool paysMithril =
        profile.MainMissionRewardMithril >= 1 && !profile.AnalysisManager->IsMissionMithrilLimited();
    SetShown(FirstWinMithril, paysMithril);
    if (FirstWinMithrilAmount) FirstWinMithrilAmount->SetText(GroupedText(profile.MainMissionRewardMithril));
    // Without it the words and the gold stand in the middle of the row on their own.
    if (FirstWinReward && FirstWinMithril && !paysMithril) {
        const float room = FirstWinMithril->GetComponent<gui::Widget>()->LocalRect().width;
        FirstWinReward->SetLocalPosition(FirstWinReward->LocalPosition() + Vector3{room / 2, 0, 0});
    }
}

void ResultPageUI::ShowKilledEnemies() {
    const std::vector<KillEnemyInfo> kills = Soldier()->PVEStatistics->GetSortList();
    bool listed = false;
    int lastSlot = -1;
    for (int slot = 0; slot < std::min(Count(kills), Count(KillInfoPositions)); ++slot) {
        const KillEnemyInfo& info = kills[kills.size() - 1 - slot];
        if (Enemy::IsBoss(info.mEnemyType)) continue;
        listed = true;
        lastSlot = slot;
        const Ref<Object> row = gui::AddCell(*EnemyKillInfoTemplate, *KillInfoInitPosition);
        row->GetComponent<gui::TweenTransform>()->to = KillInfoPositions[slot];
        for (const auto& tween : row->GetComponents<gui::Tween>())
            tween->delay = static_cast<float>(slot) * KILL_ROW_INTERVAL;
        row->GetComponent<EnemyKillInfoScript>()->Init(info);
    }
    SetShown(NoKillsNote, !listed);
    // The right column's heads stand over nothing while the kinds fit the left one.
    const bool rightColumn =
        lastSlot > 0 && KillInfoPositions[lastSlot]->Position().x > KillInfoPositions.front()->Position().x;
    for (const Ref<Object>& head : RightColumnHeads) SetShown(head, rightColumn);
    // "Other" than the boss, which the list leaves out; with no boss down either, there is no other.
    const Ref<MissionBoss> fight = At(m_MissionResults, 0)->mMission.As<MissionBoss>();
    const bool bossFell =
        fight && std::ranges::any_of(fight->GetBossList(), [](const auto& boss) { return boss->IsDead(); });
    const Ref<gui::Label> note = NoKillsNote ? NoKillsNote->GetComponent<gui::Label>() : nullptr;
    if (note && !listed) note->SetKey(bossFell ? "LOC_RESULT_NO_KILLS" : "LOC_RESULT_NO_KILLS_AT_ALL");
}

void ResultPageUI::InitZyVoidRewardInfo() {
    const auto& reply = World()->VoidRewardData;
    SetShown(VoidGetString, !reply || reply->result != ZyErrorCode::SUCCESS);
    if (!reply) {
        if (addCountTimer.Ready2())
            voidGetStringWaitingCount = (voidGetStringWaitingCount + 1) % (MOST_WAITING_DOTS + 1);
        return VoidGetString->SetText(std::string(voidGetStringWaitingCount, '.'));
    }
    if (reply->result != ZyErrorCode::SUCCESS) {
        mNeedWaitZyVoidDrop = DropState::NO_CONNECT;
        return VoidGetString->SetKey("LOC_VOID_GET_FAIL");
    }
    OrderedMap<int, int> counts;
    for (const int material : reply->materialTypeArray) {
        // The ids come from the server.
        if (ZyVoidDataManager::GetMaterialIconName(material).empty()) {
            Log("no material {}", material);
        } else {
            ++counts[material];
        }
    }
    for (const auto& [material, count] : counts) {
        const auto cell = gui::AddCell(*VoidRewardTemplate, VoidRewards->Owner())->GetComponent<ZyVoidMaterialInfo>();
        cell->info->SetNumber(count);
        cell->Icon->SetSpriteName(ZyVoidDataManager::GetMaterialIconName(material));
        cell->Rarity->SetSpriteName(ZyVoidDataManager::GetMaterialRarityName(material));
    }
    VoidRewards->Reposition();
    mNeedWaitZyVoidDrop = DropState::GOT;
}

void ResultPageUI::ShowReward(State state) {
    const Player& player = *Soldier();
    const CampaignProgress::Earnings earnings = CampaignProgress::EarningsOf(player);
    const auto [tile, amount] = state == BOSS           ? std::pair(&BossReward, earnings.boss)
                                : state == ELIMINATE    ? std::pair(&KillReward, earnings.kills)
                                : state == PICKUP_COMBO ? std::pair(&PickupComboReward, earnings.pickups)
                                                        : std::pair(&EquipReward, earnings.boost);
    if (!HasIndex(RewardInitPosition, mRewardShowIndex) || std::exchange(tile->shown, true)) return;

    tile->Amount->SetText(GroupedText(amount));
    gui::TweenTransform& slide = *tile->Holder->GetComponent<gui::TweenTransform>();
    slide.from = RewardInitPosition[mRewardShowIndex];
    slide.to = At(RewardFinalPosition, mRewardShowIndex++);
    tile->Holder->SetActive(true);
    slide.Replay();
    UpdateTotalMoneyRewardEffect(amount, 0);
    if (state == BOSS) {
        const int mithril = DeviceProfile().TakeUnpaidBattleMithril(player.GetBossMithril());
        DeviceProfile().AddMithril(mithril);
        StageInfo().mithrilCollect += mithril;
    }
}

// Mithril is paid at once, and only by a reward without gold. Gold reads grouped, as the top bar above it does.
void ResultPageUI::UpdateTotalMoneyRewardEffect(int gold, int mithril) {
    UserState& profile = DeviceProfile();
    mCurrentMoney += gold;
    for (const auto& total : {TotalRewardMoney, TotalRewardMoneyEffect}) {
        total->SetText(GroupedText(int64_t{mCurrentMoney} + profile.MainMissionRewardGold));
    }
    if (gold >= 1) return ReplayTweens(TotalRewardMoneyEffect->Owner());
    if (mithril >= 1 && !profile.AnalysisManager->IsMissionMithrilLimited()) {
        const int unpaid = profile.TakeUnpaidBattleMithril(mithril);
        profile.AddMithril(unpaid);
        StageInfo().mithrilCollect += unpaid;
        MoneyStatus->Refresh();
    }
}

// The win paid what it found of this already; the purse shows all of it from here on.
void ResultPageUI::SetTotalReward() {
    UserState& profile = DeviceProfile();
    const int unpaid = std::max(0, mCurrentMoney - profile.BattleRewardPaidGold);
    profile.BattleRewardPaidGold = profile.BattleRewardPaidMithril = 0;
    profile.AddCash(unpaid);
    profile.Achievement->AddTotalCash(unpaid);
    StageInfo().goldCollect += unpaid;
    MoneyStatus->Refresh();
}

void ResultPageUI::OnUpdate() {
    if (!std::exchange(mIsInited, true)) return InitResultPage();
    if (IsCampaign()) {
        if (mButtonsWaitForTheStory) ShowButtonsOnceTheStoryIsTold();
        return UpdateMissionState();
    }
    mStateStayedTime += Time::Delta();
    if (mState != FINAL && mStateStayedTime > TIMED_STEP_SECONDS) SwitchState();
    if (mNeedWaitZyVoidDrop == DropState::WAITING) InitZyVoidRewardInfo();
}

void ResultPageUI::SwitchState() {
    PlayUnplacedSound(AudioName::MENU_MISSION_END_SUM);
    mStateStayedTime = 0;
    switch (mState) {
        case INIT: mState = CurrentMode().ModePlay == Mode::BOSS_FINAL ? BOSS : ELIMINATE; break;
        case BOSS: mState = ELIMINATE; break;
        case ELIMINATE: mState = PICKUP_COMBO; break;
        case PICKUP_COMBO: mState = EQUIP; break;
        default: mState = FINAL; break;
    }
    if (mState != FINAL) return ShowReward(mState);
    SetTotalReward();
    if (IsSinglePlayVictory() && !TutorialManager::GetInstance().Trigger(TutorialTriggerType::FIRST_BOSS)) TellStory();
}

bool ResultPageUI::IsMainMissionComplete() const {
    const Ref<Mission> main = At(m_MissionResults, 0)->mMission;
    return main && main->IsComplete();
}

std::vector<int> ResultPageUI::FirstCompletedRows() const {
    std::vector<int> rows;
    for (int row = 0; row < Count(m_MissionResults); ++row) {
        if (m_MissionResults[row]->IsFirstTimeCompleted()) rows.push_back(row);
    }
    return rows;
}

void ResultPageUI::CheckMissionStarComplete() {
    if (++mStarCount >= Global::MISSION_SIZE) m_FirstTimeChestOpen = true;
}

// The story of a won level comes over the page as its count ends. Its buttons come in once it has gone: faint under it,
// Continue drew the click that was meant for it, and that click went on in the story past a page unread.
void ResultPageUI::ShowButtonsOnceTheStoryIsTold() {
    const Ref<GameUIManager> screens = GameUIManager::GetInstance();
    mButtonsWaitForTheStory = screens && screens->IsTellingAStory();
    if (!mButtonsWaitForTheStory) ButtonsObj->SetActive(true);
}

void ResultPageUI::ShowMissionRewards() {
    for (const Ref<MissionResultUI>& row : m_MissionResults) {
        const Ref<Mission> mission = row->mMission;
        if (!mission || !mission->IsComplete()) continue;
        row->ShowReward();
        if (!row->IsFirstTimeCompleted()) continue;
        if (row == m_MissionResults.front()) {
            DeviceProfile().MainMissionRewardGold = mission->GetRewardCash();  // paid on the way out
        } else {
            UpdateTotalMoneyRewardEffect(mission->GetRewardCash(), mission->GetRewardMithril());
        }
    }
}

void ResultPageUI::EnterMissionState(State state) {
    mState = state;
    mStateStayedTime = 0;
    switch (state) {
        case INIT: return ShowMissionRewards();
        case MISSION_REWARDS:
            MissionStarsObj->SetActive(true);
            return ShowStarsCounted(false);
        case MISSION_STAR_SLOTS:
            for (const Ref<MissionResultUI>& row : m_MissionResults) SetShown(row->StarBackgroundIcon, true);
            break;
        case MISSION_NEW_STARS:
            VoidRewardObj->SetActive(true);
            for (const int row : FirstCompletedRows()) SetShown(m_MissionResults[row]->StarForewardIcon, true);
            break;
        case MISSION_COUNT_STARS:
            ShowStarsCounted(true);
            for (const int row : FirstCompletedRows()) {
                SetShown(At(MissionStarEffects, row), true);
                CheckMissionStarComplete();
            }
            break;
        case MISSION_CHEST: return SetShown(TreasureEffect, true);
        case MISSION_TOTAL:
            ShowStarsCounted(true);
            return GoldMithrilStatus->SetActive(true);
        default:
            SetShown(CountingNote, false);
            SetShown(MoneyStatus, true);
            SetTotalReward();
            if (IsSinglePlayVictory()) TellStory();
            ShowButtonsOnceTheStoryIsTold();
            if (CheckLosePackagePush()) TryAgainButton->SetActive(false);
    }
}

// One tile a frame: at its start the page lays them out left to right, and once the stars have come, right to left.
void ResultPageUI::ShowDueTile() {
    const int due = ToInt(mStateStayedTime / TILE_INTERVAL);
    const std::array<std::pair<State, Tile*>, 3> tiles = {
        {{ELIMINATE, &KillReward}, {PICKUP_COMBO, &PickupComboReward}, {EQUIP, &EquipReward}}};
    const auto showFirstDue = [&](auto begin, auto end) {
        for (auto tile = begin; tile != end; ++tile) {
            const bool isDue = due >= 1 + static_cast<int>(&*tile - tiles.data());
            if (isDue && !tile->second->shown) return ShowReward(tile->first);
        }
    };
    if (mState == INIT) return showFirstDue(tiles.begin(), tiles.end());
    showFirstDue(tiles.rbegin(), tiles.rend());
}

void ResultPageUI::OpenChest() {
    ShowChestOpen();
    DeviceProfile().Achievement->AddAllStar();
    DeviceProfile().MainMissionRewardMithril = m_MissionResults.front()->mMission->GetRewardMithril();
}

void ResultPageUI::UpdateMissionState() {
    const Timing timing = TimingOf(mState);
    const float before = std::exchange(mStateStayedTime, mStateStayedTime + Time::Delta());
    if (mState == (IsMainMissionComplete() ? MISSION_REWARDS : INIT)) ShowDueTile();
    if (before < timing.secondStep && mStateStayedTime >= timing.secondStep) {
        if (mState == MISSION_CHEST) return OpenChest();
        if (mState == MISSION_TOTAL) return SetShown(TotalRewardMoney, true);
        for (const int row : FirstCompletedRows()) m_MissionResults[row]->StarBackgroundIcon->SetSpriteName("star_u");
    }
    if (mStateStayedTime < timing.length) return;
    switch (mState) {
        case INIT: return EnterMissionState(IsMainMissionComplete() ? MISSION_REWARDS : MISSION_TOTAL);
        case MISSION_REWARDS: return EnterMissionState(MISSION_STAR_SLOTS);
        case MISSION_STAR_SLOTS: return EnterMissionState(MISSION_NEW_STARS);
        case MISSION_NEW_STARS:
            return EnterMissionState(FirstCompletedRows().empty() ? MISSION_TOTAL : MISSION_COUNT_STARS);
        case MISSION_COUNT_STARS: return EnterMissionState(m_FirstTimeChestOpen ? MISSION_CHEST : MISSION_TOTAL);
        case MISSION_CHEST: return EnterMissionState(MISSION_TOTAL);
        default: return EnterMissionState(MISSION_FINAL);
    }
}

}  // namespace zy
