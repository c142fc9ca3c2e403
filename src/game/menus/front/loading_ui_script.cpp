/*
 * Runs the loading screen from the choice of its tips to the fade that uncovers the next scene.
 * StartLoading fills in the texts and shows the screen, and Update moves the marks and waits until
 * the level manager has finished and the least time has passed. It then fades the backdrop and the
 * page together, and FinishLoading hides the screen and opens what the result page asked for.
 * After a mission the tip comes from a sheet whose conditions are tested against the mission and
 * the profile, with a count per tip that spaces out its returns.
 */
#include "game/menus/front/loading_ui_script.h"

#include "base/random.h"
#include "base/text.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/frame/data_names.h"
#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/in_game_ui_script.h"
#include "game/frame/localization_manager.h"
#include "game/frame/ui/ui_msg_box.h"
#include "game/frame/words_for_input.h"
#include "game/fx/tutorial_manager.h"
#include "game/hud/result_page_ui.h"
#include "game/menus/front/front_support.h"
#include "game/menus/loadout/inter_mission_script.h"
#include "game/menus/loadout/unlock_list_page_script.h"
#include "game/player/hud_shortcuts.h"
#include "game/player/virtual_cursor_script.h"
#include "game/profile/user_state.h"
#include "game/shop/iap_script.h"
#include "game/ui2d/ui_constant.h"
#include "gui/gui.h"

namespace zy {

namespace {

constexpr Vector3 SCREEN_POSITION{0, 500, 0};

constexpr int RANDOM_TIP_WIDTH = 762;
constexpr int WIDE_SCREEN_MARGIN = 70;
constexpr int NARROW_SCREEN_MARGIN = 222;
constexpr int MAX_TIP_DRAWS = 100;

enum TipColumn { CONDITION, KEY, COOL_DOWN };

bool HasWideCharacters(EUserLanguage language) {
    return language == EUserLanguage::CHINESE_SIMPLIFIED || language == EUserLanguage::CHINESE_TRADITIONAL ||
           language == EUserLanguage::KOREAN || language == EUserLanguage::JAPANESE;
}

int FixedTipWidth() {
    const Vector2 view = gui::Root::ViewSize();
    // The view counts as wide when it is broader than 4:3. 1280 by 720 gives 3840 against 2880 and
    // a width of 1210, while 1024 by 768 gives 3072 on both sides, is not wide, and gets 802.
    return ToInt(view.x) - (view.x * 3 > view.y * 4 ? WIDE_SCREEN_MARGIN : NARROW_SCREEN_MARGIN);
}

// Every listed word found in the condition must hold, so one with both Fail and Boss needs a lost
// boss mission. A condition with none of the words passes, and is left to SuitsProfile.
bool SuitsMission(const std::string& condition, GameState state, MissionType type, bool isTimeUp) {
    const std::pair<const char*, bool> demands[] = {
        {"Fail", state == GameState::GameOverUILose},
        {"Boss", type == MissionType::PRE_BOSS || type == MissionType::BOSS},
        {"Protect", type == MissionType::PROTECTION || type == MissionType::PROTECTION_MOVE},
        {"KillArea", type == MissionType::KILL_ENEMIES_AREA},
        {"TimerUp", isTimeUp}};
    for (const auto& [word, isMet] : demands) {
        if (HasText(condition, word) && !isMet) return false;
    }
    return true;
}

bool SuitsProfile(const std::string& condition, const UserState& profile) {
    // Replaying for gold asks for a level already won: past the first level, or on to heroic.
    if (HasText(condition, "Replay")) {
        return profile.GetUnlockedStageId() > 0 || profile.GetUnlockedSubStageId() > 1 ||
               profile.GetUnlockedDifficultMode() == EDifficultMode::HEROIC;
    }
    if (condition == "Shop.Newgun") return !profile.GetWeaponListForUnLock().empty();
    if (condition == "Shop.NewgunUpgrade") return profile.HaveWeaponToUpgrade();

    const bool isHeroic = profile.GetUnlockedDifficultMode() == EDifficultMode::HEROIC;
    const int stage = profile.GetUnlockedStageId();
    if (condition == "Shop.NewMission") return isHeroic && stage >= Global::TOTAL_ACTIVATED_STAGE;
    if (condition == "Shop.NoNewMission") return !isHeroic || stage != Global::TOTAL_ACTIVATED_STAGE;
    // Conditions unknown here pass, since those about the mission are judged by SuitsMission. A
    // tip is shown only when both agree.
    return true;
}

void OpenSuitPackages() {
    const Ref<IapScript> shop = IapScript::mInstance;
    if (!shop) return;
    shop->OpenPage(IapType::Nothing);
    shop->IsGotoEquipmentSuitPackage = true;
    shop->OpenPage(IapType::Package);
}

// What the result page of the last battle asked for.
void OpenRequestedOffer(InterMissionScript& hub) {
    if (ResultPageUI::IsGoToRookiePackage || ResultPageUI::IsGoToExpertPackage) {
        // The argument is false for the rookie package, which wins when both flags are set.
        hub.ShowPackagePush(!ResultPageUI::IsGoToRookiePackage);
        ResultPageUI::IsGoToShop = ResultPageUI::IsGoToIap = false;
        ResultPageUI::IsGoToRookiePackage = ResultPageUI::IsGoToExpertPackage = false;
    } else if (UnlockListPageScript::IsGoToCustomize || ResultPageUI::IsGoToShop) {
        hub.ChangePage(InterMissionPageType::Shop);
        UnlockListPageScript::IsGoToCustomize = ResultPageUI::IsGoToShop = false;
        if (std::exchange(ResultPageUI::IsGoToIap, false)) OpenSuitPackages();
    } else if (std::exchange(ResultPageUI::IsGoToTrialWeaponBuy, false)) {
        hub.ShowTrialWeaponBuy();
    }
    // The notice stands apart from the offers and can appear on top of one. Exchanging it for null
    // makes it show once.
    if (const char* notice = std::exchange(ResultPageUI::HeroicNotice, nullptr))
        UIMsgBox::GetInstance()->ShowConfirmMessage(Localize(notice));
}

}  // namespace

ZY_COMPONENT(LoadingUIScript);

Ref<LoadingUIScript> LoadingUIScript::GetInstance() {
    // Relies on OnCreate to set mInstance while the template is being made.
    if (!mInstance) Instantiate(TEMPLATE_PATH, SCREEN_POSITION);
    return mInstance;
}

void LoadingUIScript::Describe(Fields& f) {
    f("Fixed_Tip", Fixed_Tip).Required();
    f("Random_Tip", Random_Tip).Required();
    f("BlackBack", BlackBack).Required();
    f("Page", Page).Required();
    f("LoadingSprites", LoadingSprites);
    f("EffectObject", EffectObject).Required();
}

void LoadingUIScript::OnCreate() {
    mInstance = this;
    // The object outlives scene changes, and with it the counts that space out the tips.
    Owner().MakePersistent();
    ReadAfterMissionTips();
    Owner().SetActive(false);
}

void LoadingUIScript::ReadAfterMissionTips() {
    const GameDataTable& sheet = GetSheet(DataFileName::TIP_LIST, DataSheetName::TIP_AFTER);
    for (int row = 0; row < sheet.Count(); ++row) {
        const int coolDown = sheet.GetInt(row, COOL_DOWN);
        // The count starts at the full cool-down, so each tip is due from the first screen on.
        mAfterMissionTips.push_back({sheet.GetString(row, CONDITION), sheet.GetString(row, KEY), coolDown, coolDown});
    }
}

// Reads the sheet itself and leaves the counts alone, so it needs no loading screen and does not
// delay a tip there. Rows are tried in sheet order, and the first that suits wins.
std::string LoadingUIScript::FailTip(MissionType type, bool isTimeUp, int64_t gold) {
    const GameDataTable& sheet = GetSheet(DataFileName::TIP_LIST, DataSheetName::TIP_AFTER);
    // The shop's tips send him to the hangar's pages: not before he has been there, as on losing the first level.
    const bool seenTheHangar = TutorialManager::GetInstance().GetTutorialWatched(TutorialTriggerType::SHOP_TUTORIAL);
    for (int row = 0; row < sheet.Count(); ++row) {
        const std::string condition = sheet.GetString(row, CONDITION);
        if (!seenTheHangar && condition.starts_with("Shop.")) continue;
        // Told after a loss that a weapon can still be upgraded, he looks for the upgrade he can pay.
        if (condition == "Shop.NewgunUpgrade") {
            const std::optional<int> price = Front::Profile().CheapestWeaponUpgrade();
            // A price equal to the gold still passes: at 500 gold an upgrade for 500 is offered,
            // and one for 501 is not.
            if (!price || *price > gold) continue;
        }
        if (SuitsMission(condition, GameState::GameOverUILose, type, isTimeUp) &&
            SuitsProfile(condition, Front::Profile())) {
            return sheet.GetString(row, KEY);
        }
    }
    return "";
}

std::string LoadingUIScript::GetRandomTip() const {
    const GameDataTable& sheet = GetSheet(DataFileName::TIP_LIST, DataSheetName::TIP_RANDOM);
    return sheet.GetString(Random::Range(0, sheet.Count() - 1), KEY);
}

std::string LoadingUIScript::GetRandomTipOtherThan(const std::string& tip) const {
    std::string drawn = GetRandomTip();
    // The shown texts are compared, not the keys, so two keys with the same wording count as one
    // tip. The limit ends the search after 100 draws in all when the sheet has nothing else to
    // give.
    for (int draws = 1; draws < MAX_TIP_DRAWS && Localize(drawn) == Localize(tip); ++draws) drawn = GetRandomTip();
    return drawn;
}

void LoadingUIScript::ShowAfterMissionTip(GameState state, MissionType type, bool isTimeUp, bool) {
    std::string fixedTip;
    // The loop goes on after a tip is chosen, because the counts of the others must still grow.
    // With a cool-down of 3, a tip just shown goes to 0, reaches 3 on the third screen after it,
    // and is due again on the fourth. Earlier rows take precedence.
    for (AfterMissionTip& tip : mAfterMissionTips) {
        const bool isChosen = fixedTip.empty() && tip.count >= tip.coolDown &&
                              SuitsMission(tip.condition, state, type, isTimeUp) &&
                              SuitsProfile(tip.condition, Front::Profile());
        tip.count = isChosen ? 0 : tip.count + 1;
        if (isChosen) fixedTip = tip.key;
    }
    if (fixedTip.empty()) fixedTip = GetRandomTip();
    StartLoading(fixedTip, GetRandomTipOtherThan(fixedTip));
}

std::string LoadingUIScript::WrapTip(const std::string& text, int width, int characterWidth, bool atSpaces) {
    // Working on whole characters keeps a break from falling inside a multi-byte one.
    std::u32string characters = DecodeUtf8(text);
    size_t lineStart = 0;
    int used = 0;
    for (size_t i = 0; i < characters.size(); ++i) {
        used += characterWidth;
        // A line stays narrower than the width: at width 4 and character width 1, "abcdef" breaks
        // after "abc".
        if (used < width) continue;

        // The space at which the last line was broken opens this one, and must not be taken again.
        const size_t space = characters.rfind(U' ', i);
        if (atSpaces && space != std::u32string::npos && space > lineStart) i = space;
        characters.insert(i, 1, U'\n');
        // At width 6 and character width 1, "ab cdef" reaches the limit at "e" and goes back to
        // the space at 2. The break goes in before it, and the new line starts at 3 with that
        // space already counted. The loop then counts "cdef" again, which brings the line to 5,
        // and it fits.
        lineStart = ++i;
        used = characterWidth;
    }
    return EncodeUtf8(characters);
}

void LoadingUIScript::StartLoading(const std::string& fixedTip, const std::string& randomTip) {
    const bool isWide = HasWideCharacters(LocalizationManager::GetInstance().currentLanguage());
    // Other scripts are reckoned at half the font size per character. At size 24 that is 12, so a
    // line of 762 holds up to 63 characters, against 31 in the wide scripts.
    const int characterWidth = isWide ? Random_Tip->fontSize : Random_Tip->fontSize / 2;
    Fixed_Tip->SetWidth(FixedTipWidth());
    Fixed_Tip->SetText(Localize(ForInput(fixedTip)));
    Random_Tip->SetText(WrapTip(Localize(ForInput(randomTip)), RANDOM_TIP_WIDTH, characterWidth, !isWide));

    mIsLoading = true;
    HudShortcuts::ForgetPauseAhead();
    mStartLoadingTime = Time::RealNow();
    EffectObject->SetActive(true);
    SetFade(1);
    // Offset 0 is laid out right below, so the next step in Update begins at 1.
    mFirstLoadingSpriteIndex = 1;
    LayOutMarks(0);
    VirtualCursorScript::_HideCursor();
    Owner().SetActive(true);
}

void LoadingUIScript::LayOutMarks(int offset) {
    const auto& names = UIConstant::LOADING_SPRITE_NAMES;
    for (size_t i = 0; i < LoadingSprites.size(); ++i) {
        // The names form a ring that the growing offset turns by one place per step. The entry
        // "loading_null" is a gap, for which the sprite is switched off.
        const std::string name = names[(offset + i) % names.size()];
        const bool isShown = name != "loading_null";
        LoadingSprites[i]->Owner().SetActive(isShown);
        if (isShown) LoadingSprites[i]->SetSpriteName(name);
    }
    mLoadingSpriteUpdateTime = Time::RealNow();
}

void LoadingUIScript::Update() {
    if (Time::RealNow() - mLoadingSpriteUpdateTime >= mLoadingSpriteUpdateInterval)
        LayOutMarks(mFirstLoadingSpriteIndex++);
    // A pause pressed while the screen is up is noted for later. StartLoading has dropped older
    // requests, so one from before does not carry over.
    if (mIsLoading && (Input::ButtonDown("Pause") || Input::KeyUp("joystick button 10"))) HudShortcuts::AskPauseAhead();

    if (!mIsLoading || !GameApp::GetInstance().GetLevelManager().mIsLoadingFinished) return;
    if (Time::RealNow() - mStartLoadingTime < mLeastWaitingTime) return;
    EffectObject->SetActive(false);
    // The backdrop's own alpha holds the progress of the fade. With a fade time of 0.2, a frame of
    // 0.05 seconds takes off a quarter, so four such frames finish it.
    SetFade(BlackBack->Alpha() - Time::RealDelta() / mFadeOutTime);
    if (BlackBack->Alpha() <= 0) FinishLoading();
}

// The tips go with the screen behind them, and stay on their band while it fades.
void LoadingUIScript::SetFade(float alpha) {
    BlackBack->SetAlpha(alpha);
    Page->alpha = alpha;
}

void LoadingUIScript::FinishLoading() {
    Fixed_Tip->SetText("");
    Random_Tip->SetText("");
    mIsLoading = false;
    VirtualCursorScript::_ShowCursor();
    Owner().SetActive(false);
    // A noted pause is kept only when there is an in-game screen to use it; in the menus it is
    // dropped.
    if (!InGameUIScript::GetInstance()) HudShortcuts::ForgetPauseAhead();
    // The loading screen is already hidden here, so an offer does not open behind it. Without a
    // hub the requests stay set for a later loading that ends in one.
    if (const Ref<InterMissionScript> hub = InterMissionScript::GetInstance()) OpenRequestedOffer(*hub);
}

}  // namespace zy
