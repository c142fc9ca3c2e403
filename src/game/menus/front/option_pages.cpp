// The control, audio, video, language and contact pages of the options. Each change goes into the profile at once.
#include "base/log.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/host/settings.h"
#include "game/frame/application_pause_manager.h"
#include "game/frame/game_app.h"
#include "game/frame/localization_manager.h"
#include "game/frame/scene_name.h"
#include "game/fx/audio_name.h"
#include "game/menus/front/front_support.h"
#include "game/menus/front/option_ui_script.h"
#include "game/missions/mission_manager.h"
#include "game/profile/user_state.h"
#include "game/services/android_plugin_script.h"
#include "game/ui2d/ui_constant.h"
#include "gui/gui.h"

namespace zy {

using Front::Profile;

namespace {


void PlayOk() { Front::PlaySound(AudioName::MENU_BOTTON_OK); }

// Makes the button show the text of this key in the options window. The key is moved into the
// handler, which outlives this call, and the window is looked up at the click.
void BindTip(Component& page, Ref<Object> button, std::string key) {
    const auto showTip = [key = std::move(key)] {
        PlayOk();
        OptionUIScript::mInstance->SetTip(key);
    };
    gui::BindClick(page, showTip, {button});
}

// A page with two-state options. The option "Music" has the buttons "MusicOnBtn" and "MusicOffBtn" somewhere on the
// page, and the markers "MusicOnSprite" and "MusicOffSprite", of which one is shown.
class SwitchPage : public Component {
protected:
    // Runs once for each side of the option. The handlers keep copies of the functions, because
    // they are called long after this has returned. Nothing is shown or hidden here, so a page
    // must call UpdateSprite after its last AddSwitch.
    void AddSwitch(const std::string& name, std::function<bool()> isOn, std::function<void(bool)> set) {
        for (const bool on : {true, false}) {
            const std::string side = name + (on ? "On" : "Off");
            // Each marker compares the setting with its own side. If "Music" is off, MusicOnSprite
            // tests false == true and is hidden, while MusicOffSprite tests false == false and is
            // shown.
            mMarkers.push_back({Owner().FindDescendant(side + "Sprite"), [isOn, on] { return isOn() == on; }});
            const auto choose = [this, set, on] {
                // Asked at each click and not once at the binding, because the answer can change
                // while the page is open, as it does with the graphics level.
                if (!TakesClicks()) return;
                set(on);
                UpdateSprite();
            };
            gui::BindClick(*this, choose, {Owner().FindDescendant(side + "Btn")});
        }
    }

    // For options that are a getter and setter pair of the profile. The profile is fetched anew in
    // each call, so no reference to it is kept.
    void AddSwitch(const std::string& name, bool (UserState::*get)() const, void (UserState::*set)(bool)) {
        AddSwitch(
            name, [get] { return (Profile().*get)(); }, [set](bool on) { (Profile().*set)(on); });
    }

    // Goes through the markers of all options, so it also shows changes that did not come from a
    // click, such as the effects a new graphics level sets. The sound comes with it, at the first
    // filling of the page too.
    void UpdateSprite() {
        PlayOk();
        for (const Marker& marker : mMarkers) marker.object->SetActive(marker.isShown());
    }

    // A page may refuse clicks for a time; a refused click changes nothing and makes no sound.
    virtual bool TakesClicks() const { return true; }

private:
    struct Marker {
        Ref<Object> object;
        std::function<bool()> isShown;
    };

    std::vector<Marker> mMarkers;
};

class ControlPageScript : public SwitchPage {
public:
    void Describe(Fields& f) override {
        f("Sensitivity", Sensitivity).Required();
        f("Tips", Tips);
    }

    void Start() override {
        // The profile holds a whole number up to 10 and the slider a fraction, so 7 becomes 0.7.
        // Without the cast the integer division would turn all values below 10 into 0.
        Sensitivity->SetValue(static_cast<float>(Profile().TouchInputSensitivity) / MAX_SENSITIVITY);
        // Added after the value is set, so that filling in the slider is not taken for a change by
        // the player.
        Sensitivity->onChange.Add(*this, &ControlPageScript::OnChange);

        AddSwitch("Gravity", &UserState::GetGravity, &UserState::SetGravity);
        AddSwitch("ItemHide", &UserState::GetItemHide, &UserState::SetItemHide);
        AddSwitch("SkipDialog", &UserState::GetSkipDialog, &UserState::SetSkipDialog);
        AddSwitch("AutoHide", &UserState::GetAutoHide, &UserState::SetAutoHide);
        AddSwitch("ChangeSide", &UserState::GetChangeSide, &UserState::SetChangeSide);
        AddSwitch("PVEAutoAim", &UserState::GetPVEAutoAim, &UserState::SetPVEAutoAim);
        AddSwitch("PVPAutoAim", &UserState::GetPVPAutoAim, &UserState::SetPVPAutoAim);
        AddSwitch("SteadyMode", &UserState::GetSteadyModeOn, &UserState::SetSteadyModeOn);
        AddSwitch("SmoothMove", &UserState::GetSmoothMoveOn, &UserState::SetSmoothMoveOn);
        AddSwitch("LeftRevert", &UserState::GetHorizontalJoyStickRevert, &UserState::SetHorizontalJoyStickRevert);
        AddSwitch("RightRevert", &UserState::GetVerticalJoyStickRevert, &UserState::SetVerticalJoyStickRevert);

        // The keys count from 1 and the list from 0: the first button shows LOC_CONTROL_TIPS_1.
        // The list's order in the scene therefore decides which text a button gets, and an empty
        // list binds nothing.
        for (size_t i = 0; i < Tips.size(); ++i) BindTip(*this, Tips[i], "LOC_CONTROL_TIPS_" + std::to_string(i + 1));
        UpdateSprite();
    }

private:
    static constexpr int MAX_SENSITIVITY = 10;

    // Rounded to the nearest step: 0.76 is stored as 8, where a plain cast would cut it to 7.
    void OnChange(float value) { Profile().TouchInputSensitivity = RoundToInt(value * MAX_SENSITIVITY); }

    Ref<gui::Slider> Sensitivity;
    std::vector<Ref<Object>> Tips;
};

ZY_COMPONENT(ControlPageScript);

class AudioPageScript : public SwitchPage {
public:
    void Describe(Fields& f) override {
        f("MusicVolume", MusicVolume).Required();
        f("SoundVolume", SoundVolume).Required();
    }

    void Start() override {
        // Both sliders are filled before either gets its handler. OnChange writes both volumes, so
        // a call between the two lines would store the second slider's initial position over the
        // player's sound volume.
        MusicVolume->SetValue(Profile().GetMusicVolume());
        SoundVolume->SetValue(Profile().GetSoundVolume());
        MusicVolume->onChange.Add(*this, &AudioPageScript::OnChange);
        SoundVolume->onChange.Add(*this, &AudioPageScript::OnChange);
        AddSwitch("Music", &UserState::GetPlayMusic, &UserState::SetPlayMusic);
        AddSwitch("Sound", &UserState::GetPlaySound, &UserState::SetPlaySound);
        UpdateSprite();
    }

private:
    // One handler serves both sliders and stores both values; the one that did not move is written
    // back as it was.
    void OnChange() {
        Profile().SetMusicVolume(MusicVolume->Value());
        Profile().SetSoundVolume(SoundVolume->Value());
    }

    Ref<gui::Slider> MusicVolume;
    Ref<gui::Slider> SoundVolume;
};

ZY_COMPONENT(AudioPageScript);

class VideoPageScript : public SwitchPage {
public:
    void Describe(Fields& f) override { f("m_GraphicsQuality", m_GraphicsQuality).Required(); }

    void Start() override {
        m_GraphicsQuality->steps = STEPS;
        // Four steps have three gaps between them, hence the division by STEPS - 1: level 2 stands
        // at 2/3 of the slider, and level 3 at its end.
        m_GraphicsQuality->SetValue(static_cast<float>(Quality().mCapbility) / (STEPS - 1));
        m_GraphicsQuality->onChange.Add(*this, &VideoPageScript::OnChange);
        AddEffect("Bloom", &GraphicQuality::mSwitchBloom);
        AddEffect("ColorCorrection", &GraphicQuality::mSwitchColorCorrection);
        UpdateSprite();
    }

private:
    using Capbility = DeviceCaps::Capbility;
    static constexpr int STEPS = 4;

    static GraphicQuality& Quality() { return Profile().mGraphicQuality; }

    // The effects can be switched from the middle level upwards. Below it a click on their buttons
    // does nothing.
    bool TakesClicks() const override { return Quality().mCapbility >= Capbility::Middle; }

    void AddEffect(const std::string& name, bool GraphicQuality::*effect) {
        AddSwitch(
            name, [effect] { return Quality().*effect; }, [effect](bool on) { Quality().*effect = on; });
    }

    void OnChange(float value) {
        // The reverse of the sum in Start: 0.66 * 3 is 1.98 and rounds to level 2.
        const int level = RoundToInt(value * (STEPS - 1));
        GraphicQuality& quality = Quality();
        // A movement within the same level must stop here, or it would reset effects that the
        // player has switched by hand.
        if (level == static_cast<int>(quality.mCapbility)) return;

        quality.SetCapbility(level);
        // A new level sets both effects anew, on at High and off elsewhere, whatever the player
        // had chosen. At Middle he can then turn them on himself. The level is read back from the
        // quality, so it has to be set first.
        quality.mSwitchBloom = quality.mSwitchColorCorrection = quality.mCapbility == Capbility::High;
        if (quality.mCapbility == Capbility::Low)
            UIMsgBox::GetInstance()->ShowConfirmMessage(Localize("TIPS_UPDATE11_3"));
        // The effects have just changed without a click, so their markers must be brought up to
        // date.
        UpdateSprite();
        Log("State.mGraphicQuality.mCapbility = {}", level);
        Log("m_GraphicsQuality.value = {}", value);
    }

    Ref<gui::Slider> m_GraphicsQuality;
};

ZY_COMPONENT(VideoPageScript);

// The video page's tip button.
class VidioPageScript : public Component {
public:
    void Describe(Fields& f) override { f("Tip1", Tip1).Required(); }
    void Start() override { BindTip(*this, Tip1, "LOC_VIDEO_TIPS_1"); }

private:
    Ref<Object> Tip1;
};

ZY_COMPONENT(VidioPageScript);

class LanguagePageScript : public Component {
public:
    void Start() override {
        const EUserLanguage current = LocalizationManager::GetInstance().currentLanguage();
        for (const auto& [name, language] : BUTTONS) {
            const Ref<Object> button = Owner().FindDescendant(name);
            // The chosen language is the one whose OffSprite is hidden. A current value that
            // orders before ENGLISH is raised to it, so the English button is then marked and the
            // page does not stand without a choice.
            button->Find("OffSprite")->SetActive(language != std::max(current, EUserLanguage::ENGLISH));
            // The handler takes its own copy of the language, since the loop's variable is gone by
            // the time of the click.
            gui::BindClick(*this, [language = language] { OnLanguageClick(language); }, {button});
        }
        // That store's build has no simplified Chinese.
        if (!AndroidPluginScript::IsPC() && AndroidConstant::version() == AndroidConstant::Version::GooglePlay)
            Owner().FindDescendant("Chinese")->SetActive(false);
    }

private:
    static constexpr std::pair<const char*, EUserLanguage> BUTTONS[] = {
        {"English", EUserLanguage::ENGLISH}, {"Chinese", EUserLanguage::CHINESE_SIMPLIFIED},
        {"French", EUserLanguage::FRENCH},   {"Germany", EUserLanguage::GERMAN},
        {"Spanish", EUserLanguage::SPANISH}, {"Hongkong", EUserLanguage::CHINESE_TRADITIONAL},
        {"Korean", EUserLanguage::KOREAN},   {"Japanese", EUserLanguage::JAPANESE},
        {"Russian", EUserLanguage::RUSSIAN}};

    static void OnLanguageClick(EUserLanguage language) {
        PlayOk();
        // Compared with the choice stored in the profile, not with the language in use that the
        // markers show. Picking the stored one again skips the saving and the new texts, but still
        // leads back to the title.
        if (language != Profile().GetUserLanguage()) {
            Profile().SetUserLanguage(language);
            GameApp::GetInstance().Save();
            MissionManager::GetInstance().OnLanguageChanged();
            GameApp::GetInstance().ApplyLanguage();
        }
        // The title builds its screens, and a new message box, in that language.
        if (UIMsgBox::instance) Destroy(UIMsgBox::instance->Owner());
        Scene::Load(SceneName::MAIN_MENU);
    }
};

ZY_COMPONENT(LanguagePageScript);

// The pause manager gives the reward for a social button when the game comes back from the browser.
class ContactPageScript : public Component {
public:
    void Describe(Fields& f) override {
        f("FacebookBtn", FacebookBtn).Required();
        f("TwitterBtn", TwitterBtn).Required();
        f("Tip1", Tip1).Required();
        f("Tip2", Tip2).Required();
        f("Contact", Contact).Required();
        f("Bug", Bug).Required();
        f("DeviceID", DeviceID).Required();
    }

    // Done each time the page is shown, not once in Start, so an identifier that arrives later
    // still appears. While there is none, the label keeps the text it has.
    void OnEnable() override {
        if (const std::string& id = GameApp::GetInstance().UUID; !id.empty()) DeviceID->SetText(id);
        OfferOnlyWhatCanOpen();
    }

    void Start() override {
        gui::BindClick(*this, &ContactPageScript::OnFollow, {FacebookBtn, TwitterBtn});
        gui::BindClick(*this, &ContactPageScript::OnMail, {Contact, Bug});
        BindTip(*this, Tip1, "LOC_CONTACT_BUG_TIPS");
        BindTip(*this, Tip2, "LOC_CONTACT_CONTACT_TIPS");
        // The mark for the mithril to be earned is shown until the profile records the follow,
        // separately for the two buttons.
        FacebookBtn->Find("AddMithril")->SetActive(!Profile().GetFollowFacebook());
        TwitterBtn->Find("AddMithril")->SetActive(!Profile().GetFollowTwitter());
    }

private:
    void OnFollow(Ref<Object> button) {
        PlayOk();
        const bool isFacebook = button == FacebookBtn;
        // If the page did not open, the flag below stays untouched, so no reward can follow from a
        // click that led nowhere.
        if (!Front::OpenWebPage(isFacebook ? UIConstant::FACEBOOK_HOME : UIConstant::TWITTER_HOME)) return;
        // Used without a test, so the pause manager must exist by now; the title creates it at
        // start-up and keeps it across scenes.
        ApplicationPauseManager& pause = *ApplicationPauseManager::mInstance;
        (isFacebook ? pause.FacebookClicked : pause.TwitterClicked) = true;
    }

    void OnMail(Ref<Object> button) {
        PlayOk();
        // The two buttons share this handler and differ only in the kind of mail. When no mail can
        // be opened, the player is told so, as the click would otherwise seem to do nothing.
        if (!Front::OpenSupportMail(button == Bug ? Front::Mail::BugReport : Front::Mail::Contact, Front::VERSION_TEXT))
            UIMsgBox::GetInstance()->ShowConfirmMessage(Localize("LOC_LINK_UNAVAILABLE"));
    }

    // A build without the maker's addresses offers neither those buttons nor the reward for following.
    void OfferOnlyWhatCanOpen() {
        const bool facebook = !UIConstant::FACEBOOK_HOME.Text().empty();
        const bool twitter = !UIConstant::TWITTER_HOME.Text().empty();
        const bool mail = Front::HasSupportMail();
        FacebookBtn->SetActive(facebook);
        TwitterBtn->SetActive(twitter);
        // The two tips explain the mail buttons, so they come and go with them.
        for (const Ref<Object>& shown : {Contact, Bug, Tip1, Tip2}) shown->SetActive(mail);
        // The headings and the "NoLinks" text are looked up by name and may be absent from a
        // page's layout, unlike the buttons that Describe requires. The follow heading stays as
        // long as one of its two buttons does.
        if (const Ref<Object> heading = Owner().Find("FollowHeading")) heading->SetActive(facebook || twitter);
        if (const Ref<Object> heading = Owner().Find("MailHeading")) heading->SetActive(mail);
        // Stands in for the whole page when none of the three ways of contact is there, so the
        // player does not face an empty one.
        if (const Ref<Object> none = Owner().Find("NoLinks")) none->SetActive(!facebook && !twitter && !mail);
    }

    Ref<Object> FacebookBtn, TwitterBtn, Tip1, Tip2, Contact, Bug;
    Ref<gui::Label> DeviceID;
};

ZY_COMPONENT(ContactPageScript);

}  // namespace

}  // namespace zy
