/*
 * Gathers the checks, messages and links that several menu pages share. The Require functions test
 * one condition each and tell the player when it fails, so a caller has only to stop on false.
 * Requests to the account service go through one helper that checks the connection, sends and then
 * shows the waiting panel. The mail functions build a mailto link from localized texts and facts
 * about the device, and leave it to the host to open.
 */
#include "game/menus/front/front_support.h"

#include <fmt/core.h>

#include "base/text.h"
#include "engine/host/host.h"
#include "engine/host/settings.h"
#include "game/frame/game_app.h"
#include "game/frame/localization_manager.h"
#include "game/frame/ui/ui_msg_box.h"
#include "game/fx/audio_manager.h"
#include "game/fx/tutorial_script.h"
#include "game/profile/user_state.h"
#include "game/services/account_requests.h"
#include "game/services/service_settings.h"

namespace zy::Front {

namespace {

const Setting SUPPORT_MAIL("support-mail", "", "Address to which players write and report bugs");

// The connection is checked first, so that without one nothing is sent and no waiting panel is
// left standing. True means that the request went out, even when ShowWaiting found something in
// the way and showed no panel.
bool AskAccountService(UIMsgListener& listener, std::shared_ptr<WWWRequest> request) {
    if (!RequireInternet()) return false;
    SendToService(std::move(request));
    ShowWaiting(listener, "LOC_MESSEGE_11");
    return true;
}

const char* PlatformTag() {
    switch (Host::Get().GetPlatform()) {
        case Platform::Android: return "[Android]";
        case Platform::IOS: return "[IOS]";
        default: return "";
    }
}

// The text goes straight into a link, so its line breaks are written as %0A. The six after the
// opening leave the player room to write above the closing text and the details.
std::string MailBody(const char* openingKey, const char* closingKey, const std::string& versionLine) {
    const Host& host = Host::Get();
    return Join(
        {Localize(openingKey) + "%0A%0A%0A%0A%0A%0A" + Localize(closingKey), versionLine,
         fmt::format("ID: {}", Profile().GetOnlineUserId()),
         "Language: " + EnumName(LocalizationManager::GetInstance().currentLanguage()), "Device: " + host.DeviceModel(),
         "System: " + host.OperatingSystem(), "UUID: " + GameApp::GetInstance().UUID},
        "%0A");
}

}  // namespace

UserState& Profile() { return GameApp::GetInstance().GetUserState(); }

void PlaySound(const char* name) {
    if (const Ref<AudioManager> audio = AudioManager::GetInstance()) audio->PlaySound(name);
}

bool RequireInternet() {
    if (GameApp::GetInstance().IsConnectedToInternet()) return true;
    UIMsgBox::GetInstance()->ShowConfirmMessage(Localize("LOC_MESSEGE_6"));
    return false;
}

void ShowWaiting(UIMsgListener& listener, const std::string& key, int eventId) {
    const Ref<UIMsgBox> box = UIMsgBox::GetInstance();
    if (box->IsMessageShow() || TutorialScript::GetInstance()) return;
    // The event id is narrowed to one byte, so it has to lie between 0 and 255.
    box->ShowMessage(&listener, Localize(key), UIMsgBox::TYPE_WAIT, static_cast<uint8_t>(eventId));
}

bool CheckDeviceAccount(UIMsgListener& listener, bool isFromOption) {
    return AskAccountService(listener, std::make_shared<ZyAccountUdidCheckRequest>(isFromOption));
}

bool LogInToAccount(UIMsgListener& listener, bool isRegist) {
    return AskAccountService(listener, std::make_shared<ZyAccountLoginRequest>(isRegist));
}

bool RequireOnlinePlay() {
    // With no server named there is none to wait for: that is no passing fault of the connection.
    if (ServiceSettings::HasAccountService()) return true;
    UIMsgBox::GetInstance()->ShowConfirmMessage(Localize("LOC_ONLINE_UNAVAILABLE"));
    return false;
}

// The order matters: without a service the second check does not run, so the player gets one
// message and not two.
bool AccountServiceAnswers() { return RequireOnlinePlay() && RequireInternet(); }

bool OpenWebPage(const Setting& address) {
    // An empty setting does not reach the host, and it ends in the same message as a link that the
    // host fails to open.
    if (!address.Text().empty() && Host::Get().OpenLink(address.Text())) return true;
    UIMsgBox::GetInstance()->ShowConfirmMessage(Localize("LOC_LINK_UNAVAILABLE"));
    return false;
}

bool HasSupportMail() { return !SUPPORT_MAIL.Text().empty(); }

bool OpenSupportMail(Mail kind, const std::string& versionLine) {
    if (!HasSupportMail()) return false;
    const bool isBug = kind == Mail::BugReport;
    const std::string subject = Localize(isBug ? "LOC_REPORTMAIL_4" : "LOC_REPORTMAIL_1") + PlatformTag();
    const std::string body = isBug ? MailBody("LOC_REPORTMAIL_5", "LOC_REPORTMAIL_6", versionLine)
                                   : MailBody("LOC_REPORTMAIL_2", "LOC_REPORTMAIL_3", versionLine);
    const std::string link = fmt::format("mailto:{}?subject={}&body={}", SUPPORT_MAIL.Text(), subject, body);
    // Spaces are encoded over the finished link, which covers the subject, the body and the device
    // details at once.
    return Host::Get().OpenLink(Replace(link, " ", "%20"));
}

}  // namespace zy::Front
