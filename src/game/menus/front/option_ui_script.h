// The options screen, opened from a menu or from the pause of a battle, and its main page.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/frame/ui/ui_msg_box.h"

namespace zy {

namespace gui {
class Label;
class TweenPosition;
}

// A menu of buttons, most of which open a page in its place.
class OptionMainPageScript : public Component, public UIMsgListener {
public:
    static inline Ref<OptionMainPageScript> mInstance;

    void Describe(Fields& f) override;
    void Start() override;
    void OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) override;

    // Without the back button: the account page then sees to the way back.
    void ChangeToAccountPage();
    void OpenAccountPage();
    void ShowUnableMsg();
    void SetCurrentPage(Ref<Object> page) { CurrentPage = page; }
    void SetEnable(bool isMainMenu) { mIsMainMenu = isMainMenu; }

    Ref<Object> ControlBtn, AudioBtn, VideoBtn, AccountBtn, CreditsBtn, ContactBtn, LanguageBtn;
    Ref<Object> TutorialBtn, PrivacyBtn, QualitySettingBtn, BackBtn;
    Ref<Object> ControlPage, AudioPage, VideoPage, AccountPage, CreditsPage, ContactPage, LanguagePage;
    Ref<gui::TweenPosition> StaffRollTween;
    Ref<Object> CurrentPage;
    // On the shadows button: whether they are on now.
    Ref<gui::Label> QualityState;

private:
    void OnClick(Ref<Object> button);
    void ShowQuality();
    void OpenPage(Ref<Object> page);
    void OpenMenuOnlyPage(Ref<Object> page);
    void GoBack();
    void StartAccountFlow();
    void OnBindOrLogin(UIMsg::UIMsgButton answer);

    bool mIsMainMenu = false;
};

class OptionUIScript : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "UI/Menu/OptionUI/Prefab/OptionUI";

    // None while the screen is closed.
    static inline Ref<OptionUIScript> mInstance;

    static Ref<OptionUIScript> Open(bool isMainMenu);

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Start() override;

    // In a battle, the video, account, contact and language pages are not available.
    void SetIsInMainMenu(bool isMainMenu);
    // Shows that key's text in the bubble.
    void SetTip(const std::string& loc);
    // Hands the control options to a running battle, saves, and closes the screen.
    void Exit();
    Ref<OptionMainPageScript> GetMainPageScript() const;

    Ref<Object> ExitButton;
    Ref<Object> MainPage;
    Ref<Object> Tip;
    Ref<gui::Label> TipLabel;

private:
    void HideTip();
};

}  // namespace zy
