/*
 * Drives the options screen: one component owns the popup with its tip bubble, the other is the
 * button menu that hides itself behind a page and comes back. Open creates the popup and hands the
 * main menu flag down to the main page, whose Start greys out buttons by it, so the flag has to be
 * in place before Start runs. Clicks then either open a page, start the account flow or flip a
 * setting on the spot. The static mTurn flags of LoginPageScript decide whether Start goes
 * straight to the account page. Exit is the way out that applies and saves the changes.
 */
#include "game/menus/front/option_ui_script.h"

#include "engine/assets/resources.h"
#include "engine/core/fields.h"
#include "engine/host/settings.h"
#include "engine/render/render_settings.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/fx/audio_name.h"
#include "game/fx/tutorial_manager.h"
#include "game/hud/item_tween.h"
#include "game/hud/state_aim.h"
#include "game/menus/front/front_support.h"
#include "game/menus/front/login_page_script.h"
#include "game/modes/boss_stick_manager.h"
#include "game/player/input_controller.h"
#include "game/player/joystick_hide.h"
#include "game/player/joystick_manager.h"
#include "game/player/local_player.h"
#include "game/profile/achievement_state.h"
#include "game/profile/user_state.h"
#include "game/services/android_plugin_script.h"
#include "gui/gui.h"

namespace zy {

using Front::Profile;

namespace {

const Setting PRIVACY_PAGE("privacy-page", "", "Web address of the privacy policy");

constexpr Vector3 POPUP_POSITION{0, 1500, 0};
constexpr Color UNAVAILABLE_COLOR = Color::FromBytes(100, 100, 100);

// Looks up each target and skips it when it is absent, so Exit can call this whether or not a
// battle is running. A new battle object that caches a control option needs its refresh added
// here, or it keeps the old value until it is built again.
void ApplyControlsToBattle() {
    if (const Ref<ItemTween> items = ItemTween::GetInstance()) items->Fresh();
    if (const Ref<JoystickHide> hider = JoystickHide::GetInstance()) hider->Fresh();
    if (const Ref<JoystickManager> sticks = JoystickManager::GetInstance()) sticks->ChangeSide();
    if (const Ref<BossStickManager> sticks = BossStickManager::GetInstance()) sticks->ChangeSide();

    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    // Folds two cases, no world and a world without a local player, into one null test. The cast
    // leaves room for 0 to 255 only, so the stored sensitivity has to stay in that range.
    if (const Ref<LocalPlayer> player = world ? world->GetLocalPlayer() : nullptr)
        player->inputController->ResetSensitivity(static_cast<uint8_t>(Profile().TouchInputSensitivity));
    if (StateAim::mInstance) StateAim::mInstance->RefreshToggle();
}

}  // namespace

ZY_COMPONENT(OptionUIScript);

Ref<OptionUIScript> OptionUIScript::Open(bool isMainMenu) {
    const Ref<OptionUIScript> screen = Instantiate(TEMPLATE_PATH, POPUP_POSITION)->GetComponent<OptionUIScript>();
    screen->SetIsInMainMenu(isMainMenu);
    return screen;
}

void OptionUIScript::Describe(Fields& f) {
    f("ExitButton", ExitButton).Required();
    f("MainPage", MainPage).Required();
    f("Tip", Tip).Required();
    f("TipLabel", TipLabel).Required();
}

void OptionUIScript::OnCreate() { mInstance = this; }

void OptionUIScript::Start() {
    gui::BindClick(*this, &OptionUIScript::Exit, {ExitButton});
    gui::BindClick(*this, &OptionUIScript::HideTip, {Tip});
}

Ref<OptionMainPageScript> OptionUIScript::GetMainPageScript() const {
    return MainPage->GetComponent<OptionMainPageScript>();
}

void OptionUIScript::SetIsInMainMenu(bool isMainMenu) { GetMainPageScript()->SetEnable(isMainMenu); }

// The text is set before the bubble is shown, so that it does not appear with the previous tip.
// The bubble is its own close button: Start binds a click on Tip to HideTip.
void OptionUIScript::SetTip(const std::string& loc) {
    TipLabel->SetKey(loc);
    Tip->SetActive(true);
}

void OptionUIScript::HideTip() {
    Front::PlaySound(AudioName::MENU_BOTTON_CANCEL);
    Tip->SetActive(false);
}

// The order matters: the options reach the live battle objects, the profile is saved, and only
// then does the screen go. The unload comes last because the screen's own assets count as used for
// as long as it holds them.
void OptionUIScript::Exit() {
    Front::PlaySound(AudioName::MENU_BOTTON_CANCEL);
    ApplyControlsToBattle();
    GameApp::GetInstance().Save();
    Destroy(Owner());
    Resources::UnloadUnused();
}

ZY_COMPONENT(OptionMainPageScript);

void OptionMainPageScript::Describe(Fields& f) {
    f("ControlBtn", ControlBtn).Required();
    f("AudioBtn", AudioBtn).Required();
    f("VideoBtn", VideoBtn).Required();
    f("AccountBtn", AccountBtn).Required();
    f("CreditsBtn", CreditsBtn).Required();
    f("ContactBtn", ContactBtn).Required();
    f("LanguageBtn", LanguageBtn).Required();
    f("TutorialBtn", TutorialBtn).Required();
    f("PrivacyBtn", PrivacyBtn).Required();
    f("QualitySettingBtn", QualitySettingBtn).Required();
    f("BackBtn", BackBtn).Required();
    f("ControlPage", ControlPage).Required();
    f("AudioPage", AudioPage).Required();
    f("VideoPage", VideoPage).Required();
    f("AccountPage", AccountPage).Required();
    f("CreditsPage", CreditsPage).Required();
    f("ContactPage", ContactPage).Required();
    f("LanguagePage", LanguagePage).Required();
    f("StaffRollTween", StaffRollTween).Required();
    // The one field here that may be missing; ShowQuality tests it before writing.
    f("QualityState", QualityState);
}

void OptionMainPageScript::Start() {
    mInstance = this;
    // Has to come before the account checks below, since OpenAccountPage may switch the back
    // button on again.
    BackBtn->SetActive(false);
    gui::BindClick(*this, &OptionMainPageScript::OnClick,
                   {ControlBtn, AudioBtn, VideoBtn, AccountBtn, CreditsBtn, ContactBtn, LanguageBtn, TutorialBtn,
                    PrivacyBtn, QualitySettingBtn});
    gui::BindClick(*this, &OptionMainPageScript::GoBack, {BackBtn});
    // Without its address the policy cannot be opened here, so it is not offered.
    PrivacyBtn->SetActive(!PRIVACY_PAGE.Text().empty());
    ShowQuality();

    // The login and register flags are only read here and stay set, while the account flag is
    // cleared as it is read, so it works once. It is not looked at while either of the others is
    // set. Registration goes through OnClick and so through every check of StartAccountFlow; the
    // other two open the page directly.
    if (LoginPageScript::mTurnToLogin) {
        ChangeToAccountPage();
    } else if (LoginPageScript::mTurnToRegister) {
        OnClick(AccountBtn);
    } else if (std::exchange(LoginPageScript::mTurnToAccount, false)) {
        OpenAccountPage();
    }

    if (mIsMainMenu) return;
    // These are the four buttons that OnClick refuses outside the main menu, three through
    // OpenMenuOnlyPage and the account one through StartAccountFlow. Keep the list and those
    // checks in step, or a button looks open and is not.
    for (const Ref<Object>& button : {VideoBtn, AccountBtn, ContactBtn, LanguageBtn}) {
        button->Find<gui::Label>("Label")->color = UNAVAILABLE_COLOR;
        // The icon goes grey with its caption, so that the button does not look half lit.
        if (const Ref<gui::Sprite> icon = button->Find<gui::Sprite>("Icon")) icon->color = UNAVAILABLE_COLOR;
        // A click still says why it is closed, but nothing under the pointer suggests that it would open.
        if (const Ref<gui::Button> press = button->GetComponent<gui::Button>()) press->SetLightsUp(false);
    }
}

void OptionMainPageScript::OnClick(Ref<Object> button) {
    if (button == PrivacyBtn) {
        Front::OpenWebPage(PRIVACY_PAGE);
        return;
    }
    if (button == QualitySettingBtn) {
        // Swaps 0 and 1: level 0 gives 1 - 0 = 1, level 1 gives 1 - 1 = 0. The label is rewritten
        // at once, as no page opens to show the change.
        QualitySettings::Current().level = 1 - QualitySettings::Current().level;
        return ShowQuality();
    }

    Front::PlaySound(AudioName::MENU_BOTTON_OK);
    if (button == ControlBtn) OpenPage(ControlPage);
    if (button == AudioBtn) OpenPage(AudioPage);
    if (button == VideoBtn) OpenMenuOnlyPage(VideoPage);
    if (button == ContactBtn) OpenMenuOnlyPage(ContactPage);
    if (button == LanguageBtn) OpenMenuOnlyPage(LanguagePage);
    if (button == AccountBtn) StartAccountFlow();
    if (button == TutorialBtn) TutorialManager::GetInstance().Trigger(TutorialTriggerType::FREE_WATCH);
    if (button == CreditsBtn) {
        // GoBack only hides a page and does not destroy it, so the roll is replayed at each
        // opening.
        StaffRollTween->Replay();
        OpenPage(CreditsPage);
    }
}

// From level 1 on the sun casts shadows.
void OptionMainPageScript::ShowQuality() {
    if (QualityState) QualityState->SetKey(QualitySettings::Current().level >= 1 ? "LOC_OPTION_ON" : "LOC_OPTION_OFF");
}

// Remembers the page for GoBack and switches this menu's own object off last. BackBtn must
// therefore lie outside that object, or it would vanish along with the menu.
void OptionMainPageScript::OpenPage(Ref<Object> page) {
    page->SetActive(true);
    CurrentPage = page;
    BackBtn->SetActive(true);
    Owner().SetActive(false);
}

void OptionMainPageScript::OpenMenuOnlyPage(Ref<Object> page) { mIsMainMenu ? OpenPage(page) : ShowUnableMsg(); }

void OptionMainPageScript::GoBack() {
    Front::PlaySound(AudioName::MENU_BOTTON_CANCEL);
    if (CurrentPage) CurrentPage->SetActive(false);
    BackBtn->SetActive(false);
    Owner().SetActive(true);
}

void OptionMainPageScript::ShowUnableMsg() { UIMsgBox::GetInstance()->ShowOptionUnabledMessage(this); }

void OptionMainPageScript::ChangeToAccountPage() {
    AccountPage->SetActive(true);
    Owner().SetActive(false);
}

void OptionMainPageScript::OpenAccountPage() {
    // While a registration is pending the back button stays as Start left it, hidden.
    if (!LoginPageScript::mTurnToRegister) BackBtn->SetActive(true);
    CurrentPage = AccountPage;
    ChangeToAccountPage();
}

// The checks run from the cheapest refusal on: wrong place, no online play, then an account that
// is already registered. Only a player who passes the first two and has no account reaches the
// device check.
void OptionMainPageScript::StartAccountFlow() {
    if (!mIsMainMenu) return ShowUnableMsg();
    // An account lives on the account service: without one the page could only wait for nobody.
    if (!Front::RequireOnlinePlay()) return;
    if (Profile().GetOnlineRegisted()) return OpenAccountPage();
    Front::CheckDeviceAccount(*this, true);
}

void OptionMainPageScript::OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) {
    // Closed before the answer is acted on, so that a message opened by the handling is not closed
    // with this one. A version mismatch leads to the app page whichever button was pressed.
    UIMsgBox::GetInstance()->CloseMessage();
    if (whichMsg.EventId == UIMsgBox::EVENT_VERSION_MISMATCH) {
        if (Profile().GetOnlineRegisted()) Profile().Achievement->CheckAchievement_Register();
        AndroidPluginScript::ShowAppUrl(static_cast<int>(AndroidConstant::version()));
        return;
    }
    Front::PlaySound(AudioName::MENU_BOTTON_OK);
    if (whichMsg.EventId == UIMsgBox::EVENT_BIND_OR_LOGIN) OnBindOrLogin(buttonId);
}

// Ok opens the account page only if LogInToAccount returns true. Any other answer sets
// mTurnToLogin first and then opens the page, so the flag is already there when the page comes up.
void OptionMainPageScript::OnBindOrLogin(UIMsg::UIMsgButton answer) {
    if (answer == UIMsg::UIMsgButton::Ok) {
        if (Front::LogInToAccount(*this, true)) ChangeToAccountPage();
    } else {
        LoginPageScript::mTurnToLogin = true;
        ChangeToAccountPage();
    }
}

}  // namespace zy
