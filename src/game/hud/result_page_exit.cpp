// The result page's buttons and questions, and the way out.
#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "base/random.h"
#include "engine/host/host.h"
#include "engine/render/display.h"
#include "game/frame/application_pause_manager.h"
#include "game/frame/localization_manager.h"
#include "game/frame/words_for_input.h"
#include "game/fx/audio_name.h"
#include "game/fx/tutorial_manager.h"
#include "game/hud/campaign_progress.h"
#include "game/hud/coop_result_page_ui.h"
#include "game/hud/hud_context.h"
#include "game/hud/hud_manager.h"
#include "game/hud/result_page_ui.h"
#include "game/hud/result_rows.h"
#include "game/menus/front/loading_ui_script.h"
#include "game/menus/loadout/shop/shop_ui_script.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/menus/loadout/unlock_list_page_script.h"
#include "game/missions/mission.h"
#include "game/missions/mission_manager.h"
#include "game/net/lobby.h"
#include "game/player/input_controller.h"
#include "game/profile/achievement_state.h"
#include "game/profile/game_analysis_manager.h"
#include "game/services/android_plugin_script.h"
#include "game/services/facebook_tools.h"
#include "game/services/service_settings.h"
#include "game/skills/armor.h"
#include "game/skills/armor_set.h"
#include "game/weapons/weapon.h"
#include "gui/gui.h"

namespace zy {

using namespace HudContext;

namespace {

constexpr const char* UNLOCK_PAGE = "UI/Menu/UnlockList/Prefab/UnlockListPage";
constexpr int PLAYS_BEFORE_RATING = 10;
constexpr int LOSSES_BETWEEN_STORE_HINTS = 2;

// Lost alone, and not by leaving through the pause menu.
bool WasDefeated() {
    const Ref<HUDManager> hud = HUDBase::instance.As<HUDManager>();
    return CurrentMode().IsSingle() && World()->State == GameState::GameOverUILose && hud && !hud->IsSelfExit();
}

// A survival stage always ends in death.
bool NeedsBetterGear() { return WasDefeated() && CurrentMode().ModePlay != Mode::Survival; }

bool Schedule(CampaignProgress::Offer offer) {
    ResultPageUI::IsGoToRookiePackage |= offer == CampaignProgress::Offer::Rookie;
    ResultPageUI::IsGoToExpertPackage |= offer == CampaignProgress::Offer::Expert;
    return offer != CampaignProgress::Offer::None;
}

// What a beginner who has lost may have missed; null when nothing stands out.
const char* BeginnerTip() {
    const UserState& profile = DeviceProfile();
    if (!WasDefeated() || profile.GetSelectedDifficultMode() != EDifficultMode::NORMAL) return nullptr;
    if (profile.GetSelectedStageIndex() != 0 || profile.GetSelectedSubStageIndex() == Global::BOSS_FINAL_SUB_STAGE_ID) {
        return nullptr;
    }
    if (Soldier()->inputController->NeedShowContorlTip()) return "TIPS_UPDATE11_2";
    // The endless level has no objective to follow: there fighting is all there is.
    const bool onlyFought = CurrentMode().ModePlay != Mode::Survival &&
                            !MissionManager::GetInstance().IsCurrentMissionKillingEnemy() && Soldier()->Kills >= 1;
    return onlyFought ? "TIPS_UPDATE11_1" : nullptr;
}

void Share(bool onFacebook) {
    const Ref<ApplicationPauseManager> poster = ApplicationPauseManager::mInstance;
    if (!poster || !GameApp::GetInstance().IsConnectedToInternet()) return;
    Display::SaveScreenshot(Host::Get().DataFolder() + "/" + Global::SCREEN_SHOT_FILENAME);
    if (!onFacebook) {
        poster->StartCoroutine(poster->postToTwitter(EPostingType::PVE_SCORE));
    } else if (FacebookTools::isSessionValid()) {
        poster->StartCoroutine(poster->postToFacebook(EPostingType::PVE_SCORE));
    } else {
        poster->IsPostingToFacebook = true;
        poster->currentType = EPostingType::PVE_SCORE;
        FacebookTools::CallFBLogin();
    }
}

// After these bosses the hangar comes up on heroic: he is told that it is open, and how to find normal again.
const char* HeroicNoticeOf(CampaignProgress::HeroicTurn turn) {
    switch (turn) {
        case CampaignProgress::HeroicTurn::FourthStage: return "LOC_HEROIC_OPEN_STAGE";
        case CampaignProgress::HeroicTurn::Campaign: return "LOC_CAMPAIGN_WON";
        default: return nullptr;
    }
}

void RecordBattle(bool won) {
    UserState& profile = DeviceProfile();
    // This one goes by the selected level, which the rest moves on.
    profile.Achievement->SetInfiniteKillRecord();
    if (CurrentMode().IsMultiPlayer()) {
        profile.SetSelectedStageIndex(0);
        profile.SetSelectedSubStageIndex(Global::SURVIVAL_SUB_STAGE_ID);
    } else if (won) {
        Schedule(CampaignProgress::TakeWinOffer(profile));
        ResultPageUI::HeroicNotice = HeroicNoticeOf(CampaignProgress::TurnOfWin(profile));
        CampaignProgress::RecordWin(profile);
    } else {
        CampaignProgress::RecordLoss(profile);
    }
    if (won) profile.Achievement->AddWeaponWinWith();
    profile.Achievement->AddWeaponUsed();
}

// A gun's own damage a second, as the shop's figures of it give it: power times fire rate.
float OwnDamagePerSecond(const Weapon& gun) { return gun.SimpleDamage() / gun.AttackFrenquencyInit; }

// What he could pay now, gold and mithril: his purse, with what this page still pays into it.
struct Purse {
    int64_t gold = 0;
    int64_t mithril = 0;

    static Purse Now() { return {ResultPageUI::GoldToSpend(), DeviceProfile().GetMithril()}; }
    // What is sold for mithril is not sold for gold.
    void Spend(int goldPrice, int mithrilPrice) {
        (mithrilPrice != 0 ? mithril : gold) -= mithrilPrice != 0 ? mithrilPrice : goldPrice;
    }
    bool Enough() const { return gold >= 0 && mithril >= 0; }
};

// Whether a gun on sale that he can pay for, or one that he owns and leaves at home, fires harder than the hardest
// that he carries.
bool AStrongerGunIsToBeHad(const Purse& purse) {
    const UserState& profile = DeviceProfile();
    float carried = 0;
    for (const Ref<Weapon>& gun : profile.GetBattleWeapons()) carried = std::max(carried, OwnDamagePerSecond(*gun));
    for (const auto& [id, gun] : profile.GetWeapons()) {
        if (gun->Level() == Global::EQUIP_STATE_LOCKED || OwnDamagePerSecond(*gun) <= carried) continue;
        Purse left = purse;
        if (!Equipment::IsOwned(gun->Level())) left.Spend(gun->Price(), gun->Mithril());
        if (left.Enough()) return true;
    }
    return false;
}

bool ToBeHad(const Armor& piece) { return piece.Level() != Global::EQUIP_STATE_LOCKED; }

// Whether he can pay for the pieces of these that he does not own, all of them.
bool CanPayFor(const std::vector<Ref<Armor>>& pieces, Purse purse) {
    for (const Ref<Armor>& piece : pieces) {
        if (!piece->IsOwned()) purse.Spend(piece->Price, piece->Mithril);
    }
    return purse.Enough();
}

// Whether a suit that he can buy whole, or owns, would give him more health, four pieces of it worn together, than
// he has in what he wears.
bool AStrongerSuitIsToBeHad(float worn, const Purse& purse) {
    std::set<int> suits;
    for (const auto& piece : At(DeviceProfile().GetArmor(), 0)) {
        if (piece->SuitId != 0) suits.insert(piece->SuitId);
    }
    for (const int suit : suits) {
        const std::optional<Outfit> whole = Equipment::InWholeSuit(suit);
        if (!whole) continue;
        std::vector<Ref<Armor>> pieces;
        for (int part = 0; part < SUIT_PART_COUNT; ++part) {
            pieces.push_back(DeviceProfile().GetArmor(part, At(*whole, part)));
        }
        const bool all = std::all_of(pieces.begin(), pieces.end(), [](const Ref<Armor>& it) { return ToBeHad(*it); });
        if (all && Equipment::HealthIn(*whole) > worn && CanPayFor(pieces, purse)) return true;
    }
    return false;
}

// Whether one piece that he can pay for, put on in place of his, would give him more health, with the bonus of the
// set it then makes. One in a whole suit breaks it, and he loses more than the health of its bonus: its speed, its
// damage or its skill.
bool AStrongerPieceIsToBeHad(float worn, const Purse& purse) {
    const UserState& profile = DeviceProfile();
    if (profile.mCurrentArmorSet->hasSuitBonus()) return false;
    const Outfit outfit = Equipment::WornOutfit();
    for (int part = 0; part < SUIT_PART_COUNT; ++part) {
        for (const auto& piece : At(profile.GetArmor(), part)) {
            if (!ToBeHad(*piece) || piece->GetArmorID() == At(outfit, part)) continue;
            Outfit tried = outfit;
            tried[part] = ToShort(piece->GetArmorID());
            if (Equipment::HealthIn(tried) > worn && CanPayFor({Ref<Armor>(*piece)}, purse)) return true;
        }
    }
    return false;
}

bool StrongerArmourIsToBeHad(const Purse& purse) {
    const float worn = Equipment::HealthIn(Equipment::WornOutfit());
    return AStrongerPieceIsToBeHad(worn, purse) || AStrongerSuitIsToBeHad(worn, purse);
}

bool SpeaksOfArmour(std::string_view question) {
    return question.starts_with("LOC_FAIL_STORE_2") || question.starts_with("LOC_FAIL_STORE_1_NONE_STRONGER");
}

}  // namespace

bool ResultPageUI::CheckLosePackagePush() {
    return NeedsBetterGear() && GameApp::GetInstance().IsConnectedToInternet() &&
           Schedule(CampaignProgress::TakeLossOffer(DeviceProfile()));
}

void ResultPageUI::UnlockButtons() {
    for (const Ref<Object>& button : {ContinueButton, TryAgainButton, BackButton}) gui::SetHitBoxEnabled(*button, true);
    if (const char* tip = BeginnerTip()) {
        UIMsgBox::GetInstance()->ShowMessage(this, Localize(ForInput(tip)), UIMsgBox::TYPE_CONFIRM,
                                             UIMsgBox::EVENT_FAIL_WITH_NO_CONTROL);
        // One tip at a time: the panel's own words come once the box is answered, rather than peep out beside it.
        for (const Ref<gui::Label>& note : {EmblemNote, EmblemBelowNote}) {
            if (!note || !note->Owner().ActiveSelf()) continue;
            mHeldNote = note;
            SetShown(note, false);
        }
    }
}

void ResultPageUI::OnClickButton(Ref<Object> button) {
    if (mHasLeft) return;
    PlayUnplacedSound(AudioName::MENU_BOTTON_OK);
    if (button == ContinueButton) {
        Continue();
    } else if (button == TryAgainButton) {
        TryAgain();
    } else if (button == BackButton) {
        SetShown(CoopResultPageUI::mInstance, true);
        Owner().SetActive(false);
    } else {
        Share(button == FBButton);
    }
}

void ResultPageUI::Continue() {
    if (!IsFinished()) {
        if (CurrentMode().ModePlay != Mode::CamPain) SwitchState();
        return;
    }
    if (ShowUnlockPage()) return;
    const bool offerFollows = IsGoToRookiePackage || IsGoToExpertPackage;
    if (!NeedsBetterGear() || offerFollows || std::exchange(mLossCounted, true) ||
        ++mMissionFailTimeDuringAppRun <= LOSSES_BETWEEN_STORE_HINTS)
        return Exit();
    mMissionFailTimeDuringAppRun = 0;
    const char* question = StoreQuestion(Random::Range(0, 2) != 0);
    // With nothing in the store to make him stronger, he is not sent there.
    if (!question) return Exit();
    // A question of armour opens the shop on it.
    mAskedForArmour = SpeaksOfArmour(question);
    UIMsgBox::GetInstance()->ShowMessage(this, Localize(question), UIMsgBox::TYPE_QUERY, UIMsgBox::EVENT_FAIL_TO_SHOP);
}

// Each question names only a buy that would make him stronger, weighed as the shop's figures weigh it, with the
// bonus of the set he would then wear, and that he can pay for now: in a whole suit a single stronger piece breaks it,
// and only a stronger suit bought whole is spoken of. Where the one asked of has nothing to offer him the other is
// asked, and where neither has, nothing: a loss pays a few hundred gold, and sent to the store for a suit of six
// thousand he found nothing there that he could buy.
const char* ResultPageUI::StoreQuestion(bool aboutArmour) {
    const bool suited = DeviceProfile().mCurrentArmorSet->hasSuitBonus();
    const Purse purse = Purse::Now();
    const bool gun = AStrongerGunIsToBeHad(purse);
    const bool armour = StrongerArmourIsToBeHad(purse);
    if (aboutArmour && armour) return suited ? "LOC_FAIL_STORE_2_SUITED" : "LOC_FAIL_STORE_2";
    if (gun) return "LOC_FAIL_STORE_1";
    if (!armour) return nullptr;
    return suited ? "LOC_FAIL_STORE_1_NONE_STRONGER_SUITED" : "LOC_FAIL_STORE_1_NONE_STRONGER";
}

void ResultPageUI::TryAgain() {
    // A player who does not wait for the count still gets its gold.
    while (!IsFinished()) SwitchState();
    mHasLeft = true;
    UserState& profile = DeviceProfile();
    if (profile.GetSelectedSubStageIndex() == Global::BOSS_FINAL_SUB_STAGE_ID) CurrentMode().ModePlay = Mode::PRE_BOSS;
    CampaignProgress::RecordLoss(profile);
    // An endless run played again keeps its kills in the record, as one left by Continue does.
    profile.Achievement->SetInfiniteKillRecord();
    profile.Achievement->AddWeaponUsed();
    ReloadSelectedLevel();
}

bool ResultPageUI::ShowUnlockPage() {
    const UserState& profile = DeviceProfile();
    const EDifficultMode difficulty = profile.GetSelectedDifficultMode();
    const int stage = profile.GetSelectedStageIndex();
    const int subStage = profile.GetSelectedSubStageIndex();
    // The win has opened what follows already: what counts is where the campaign stood before it.
    const bool furthest = CampaignProgress::WonAtTheFrontier(profile) && stage < Global::TOTAL_STAGE;
    if (!IsWon() || !CurrentMode().IsSingle() || !furthest || subStage != Global::BOSS_FINAL_SUB_STAGE_ID) return false;
    if (!UnlockPage) UnlockPage = Instantiate(UNLOCK_PAGE, Owner())->GetComponent<UnlockListPageScript>();
    SetShown(UnlockPage, true);
    UnlockPage->OpenByStageClear(difficulty, stage, subStage);
    return true;
}

void ResultPageUI::PayMainMissionReward() {
    UserState& profile = DeviceProfile();
    // The win has paid its share already.
    const int gold = profile.UnpaidMainMissionGold();
    const int mithril = profile.UnpaidMainMissionMithril();
    profile.MainMissionRewardGold = profile.MainMissionRewardMithril = 0;
    profile.MainMissionRewardPaidGold = profile.MainMissionRewardPaidMithril = 0;
    profile.AddCash(gold);
    profile.Achievement->AddTotalCash(gold);
    StageInfo().goldCollect += gold;
    if (profile.AnalysisManager->IsMissionMithrilLimited()) return;
    profile.AddMithril(mithril);
    StageInfo().mithrilCollect += mithril;
}

void ResultPageUI::Exit() {
    if (mHasLeft) return;
    Time::SetScale(1);
    Lobby::GetInstance().IsMasterPlayer = false;
    UserState& profile = DeviceProfile();
    profile.AddPlayTimesAfterIgnoreRating();
    // With no store page to rate the game on, "Rate it" could open nothing: the question is not asked.
    if (profile.GetPlayTimesAfterIgnoreRating() >= PLAYS_BEFORE_RATING && AndroidPluginScript::HasAppPage() &&
        !std::exchange(rateShowed, true)) {
        return UIMsgBox::GetInstance()->ShowReview(this);
    }

    mHasLeft = true;
    // Paid first, so that the statistics count it for the level that earned it.
    if (CurrentMode().IsSingle()) PayMainMissionReward();
    RecordBattle(IsWon());
    GameApp::GetInstance().Save();

    // The title offers the registration; with no account service it could only say that none answers.
    if (IsWon() && !profile.GetOnlineRegisted() && ServiceSettings::HasAccountService() &&
        !TutorialManager::GetInstance().GetTutorialWatched(TutorialTriggerType::REGISTER_TUTORIAL)) {
        return GameWorld::LoadLevel(SceneName::MAIN_MENU, ELevelType::MENU);
    }
    if (const Ref<LoadingUIScript> loading = LoadingUIScript::mInstance) {
        const Ref<Mission> main = At(m_MissionResults, 0)->mMission;
        loading->ShowAfterMissionTip(World()->State, main ? main->Type : MissionType::NONE, false, false);
    }
    GameWorld::LoadLevel(CurrentMode().IsSingle() ? SceneName::HUB : SceneName::MULTI_MENU, ELevelType::MENU);
}

void ResultPageUI::OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) {
    const uint8_t event = whichMsg.EventId;
    const bool accepted = buttonId == UIMsg::UIMsgButton::Ok;
    UIMsgBox::GetInstance()->CloseMessage();
    if (event == UIMsgBox::EVENT_REVIEW) {
        DeviceProfile().ResetPlayTimesAfterIgnoreRating(buttonId == UIMsg::UIMsgButton::Cancel);
        if (accepted) AndroidPluginScript::ShowAppUrl(static_cast<int>(AndroidConstant::version()));
    } else if (event == UIMsgBox::EVENT_FAIL_WITH_NO_CONTROL) {
        SetShown(std::exchange(mHeldNote, nullptr), true);
    } else if (event == UIMsgBox::EVENT_FAIL_TO_SHOP) {
        IsGoToShop |= accepted;
        ShopUIScript::IsGoingToArmorPage = accepted && mAskedForArmour;
        Exit();
    }
}

}  // namespace zy
