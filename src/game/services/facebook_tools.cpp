/*
 * Passes the game's social actions to the host and shows the player how a post went. The kit is
 * started on demand: isSessionValid calls Init when it is not ready, so callers simply ask again.
 */
#include "game/services/facebook_tools.h"

#include "base/log.h"
#include "engine/host/host.h"
#include "engine/host/http_fetch.h"
#include "game/frame/localization_manager.h"
#include "game/frame/ui/ui_msg_box.h"

namespace zy::FacebookTools {
namespace {

void FeedCallback(const std::string& error) {
    Log("FeedCallback over.");
    if (!error.empty()) Log(error);
    const Ref<UIMsgBox> box = UIMsgBox::GetInstance();
    box->CloseMessage();
    // An empty error means success. Otherwise the host's own error text follows the localized
    // failure message after a colon.
    const std::string text = error.empty() ? Localize("SNS_Post1") : Localize("SNS_Post2") + ": " + error;
    box->ShowMessage(box.Get(), text, UIMsgBox::TYPE_CONFIRM, UIMsgBox::EVENT_POSTTOFACEBOOK);
}

}  // namespace

void Init() { Host::Get().StartSocial(); }

bool isSessionValid() {
    if (Host::Get().IsSocialReady()) return Host::Get().SocialUserId().has_value();
    Init();
    return false;
}

void CallFBLogin() {
    Log("CallFBLogin");
    Host::Get().LogInToSocial("user_about_me,user_friends,publish_actions");
}

void Feed(const std::string& picture, const std::string& message) {
    Host::Get().PostToSocial("/me/photos", picture, message, FeedCallback);
}

// The parameters are taken by value because the coroutine lives on across frames, when the
// caller's own objects may be gone.
Task fetchImageAtUrl(std::string url, std::function<void(const std::optional<Image>&)> completionHandler) {
    const HttpFetch fetch(url);
    while (!fetch.IsDone()) co_await NextFrame();
    if (!fetch.Error().empty()) Log("Error attempting to load profile image: {}", fetch.Error());
    // The handler is called after a failed fetch too, so a caller waiting for the picture is not
    // left without an answer.
    completionHandler(fetch.Reply().empty() ? std::nullopt : Image::Decode(ToText(fetch.Reply())));
}

}  // namespace zy::FacebookTools
