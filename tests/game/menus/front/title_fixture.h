// The title scene on a host that notes the links it is asked to open.
#pragma once

#include <gtest/gtest.h>

#include "drive/script.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/frame/game_app.h"
#include "game/frame/localization_manager.h"
#include "game/frame/ui/ui_msg_box.h"
#include "game/menus/front/main_menu_2d_script.h"
#include "game/profile/user_state.h"
#include "support/link_host.h"

namespace zy {

// Swaps in a LinkHost on the current data folder, then drives the title through static helpers
// over the game's singletons. The constructor loads no scene, so OpenTitle or Restart must run
// before Title, Message, Answer or ButtonsWork.
class TitleTest : public testing::Test {
protected:
    TitleTest() {
        Host::Set(std::make_unique<LinkHost>(Host::Get().DataFolder()));
        Device().languageCode = "en";
    }

    // The unchecked cast holds only while the host set in the constructor stays in place.
    static LinkHost& Device() { return static_cast<LinkHost&>(Host::Get()); }
    static UserState& Profile() { return GameApp::GetInstance().GetUserState(); }
    static MainMenu2DScript& Title() { return *MainMenu2DScript::mInstance; }
    static void Play(std::string_view lines) { Script::Run(lines); }

    static void OpenTitle() {
        Scene::Load("MainMenu");
        Engine::StepFor(0.1f);
    }

    // Forgets what the title has not saved, as a new run does.
    static void Restart() {
        Profile().Init();
        Profile().bInit = false;
        OpenTitle();
    }

    // Gives "" when no message is up, so a test can compare against that.
    static std::string Message() {
        const Ref<UIMsg> panel = UIMsgBox::instance->CurrentMessage();
        return panel ? panel->Text() : "";
    }

    // Calls the title's handler directly, without a tap; a message must be up, since the current
    // one is dereferenced.
    static void Answer(UIMsg::UIMsgButton button = UIMsg::UIMsgButton::Ok) {
        Title().OnMsgButtonClick(*UIMsgBox::instance->CurrentMessage(), button);
    }

    // Judges by whether the options window appears, then destroys it so that a later call can't
    // find this one.
    static bool ButtonsWork() {
        Title().OnButtonClick(Title().OptionButton);
        const Ref<Object> options = Scene::Find("OptionUI(Clone)");
        const bool opened = static_cast<bool>(options);
        DestroyNow(options);
        return opened;
    }
};

}  // namespace zy
