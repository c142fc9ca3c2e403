/*
 * Builds requests to the companion service and repairs a missing login behind the player's back.
 * When a reply says the account is not verified, or no usable reply comes, Verify sends an account
 * login that holds the original request. Its success stores the grant and sends
 * ZyVoidAccountPassRequest, whose success sends the original again. Failures on the way are mostly
 * handed back to the held request, which ends the workshop's wait and tells the player.
 */
#include "game/services/zy_void_www_request.h"

#include "engine/core/object.h"
#include "game/companions/zy_void_menu_script.h"
#include "game/frame/game_app.h"
#include "game/frame/ui/ui_msg_box.h"
#include "game/profile/user_state.h"
#include "game/services/account_requests.h"
#include "game/services/service_settings.h"

namespace zy {
namespace {

UserState& Profile() { return GameApp::GetInstance().GetUserState(); }

std::string VoidServerAddress() {
    return ServiceSettings::Authority(Profile().GetServerAddress(), Profile().GetVoidServerPort());
}

// Acts only while the menu exists and its wait is showing, so a request sent from elsewhere leaves
// the menu alone.
void EndWorkshopWait() {
    const Ref<ZyVoidMenuScript> menu = ZyVoidMenuScript::mInstance;
    if (menu && menu->OnlineWait && menu->OnlineWait->ActiveSelf()) menu->ReceiveOnlineInfo();
}

// The second step of the re-login: tells the companion service of the login.
class ZyVoidAccountPassRequest : public WWWRequest {
public:
    explicit ZyVoidAccountPassRequest(std::shared_ptr<WWWRequest> held) : mRequestToSend(std::move(held)) {}

    std::string GetUrl() override {
        // The address is asked for when the exchange starts, so the id is the one in the profile
        // after the login was stored.
        const std::string id = std::to_string(Profile().GetOnlineUserId());
        return Url(VoidServerAddress(), "ZyVoidAccountPass", {{"userId", id}}, id);
    }

    void ProcessLogic() override {
        if (Succeeded()) {
            SendToService(mRequestToSend);
        } else if (ZyVoidMenuScript::mInstance) {
            ZyVoidMenuScript::mInstance->ReceiveOnlineInfo();
            UIMsgBox::GetInstance()->ShowErrorCodeMessage(mReceiveErrorCode);
        }
    }

    void OnTimeOut() override { mRequestToSend->OnTimeOut(); }
    void OnResponseError() override { mRequestToSend->OnVerifyResponseError(); }

private:
    std::shared_ptr<WWWRequest> mRequestToSend;
};

// The first step: an account login that touches neither the lobby nor the game server.
class ZyVoidLoginRequest : public ZyLoginRequest {
public:
    // Holding the shared pointer keeps the original request alive through both steps, until it can
    // be sent again or told of the failure.
    explicit ZyVoidLoginRequest(std::shared_ptr<WWWRequest> held) : mRequestToSend(std::move(held)) {}

    std::string GetUrl() override {
        const Parameter email = Encoded("email", Profile().GetOnlineEmail()),
                        password = Encoded("pwd", Profile().GetOnlinePassword());
        return LoginUrl("ZyAccountLogin", {email, password, Udid(), Version(), Device(), OS(), Platform()}, DeviceId());
    }

    void ProcessLogic() override {
        // On a refusal ReadReply has not run, so mGrant holds nothing from the server and must not
        // be stored.
        if (!Succeeded()) return mRequestToSend->OnVerifyFail(mReceiveErrorCode);
        mGrant.StoreInProfile();
        GameApp::GetInstance().Save();
        SendToService(std::make_shared<ZyVoidAccountPassRequest>(mRequestToSend));
    }

    // Replaces the message of ZyLoginRequest: the held request answers for the whole chain.
    void OnTimeOut() override { mRequestToSend->OnTimeOut(); }
    void OnResponseError() override { mRequestToSend->OnVerifyResponseError(); }

private:
    void ReadReply(BytesBuffer& reply) override { mGrant.Read(reply); }

    std::shared_ptr<WWWRequest> mRequestToSend;
    LoginGrant mGrant;
};

}  // namespace

ZyVoidWWWRequest::ZyVoidWWWRequest(const char* operation, const Numbers& numbers, const Query& texts, Signing signing) {
    std::string signedText = std::to_string(Profile().GetOnlineUserId());
    Query query{{"userId", signedText}};
    // The signed text is the bare values run together: id 7 with the numbers 1 and 20 signs
    // "7120". The order of the numbers therefore matters, and the texts are added afterwards to
    // stay out of it.
    for (const auto& [name, number] : numbers) signedText += query.emplace_back(name, std::to_string(number)).second;
    query.insert(query.end(), texts.begin(), texts.end());
    // The address is fixed here, so the second sending after a re-login uses the same id, values
    // and signature.
    mUrl = Url(VoidServerAddress(), operation, query,
               signing == Signing::Signed ? std::optional(signedText) : std::nullopt);
}

bool ZyVoidWWWRequest::NeedVerify(int result) {
    // A second "not verified" returns false, which leaves the code to the handler and keeps the
    // re-login from going round in circles.
    if (result != static_cast<int>(ZyErrorCode::GLOBAL_ACCOUNT_NOT_VERIFIED) || mHasVerified) return false;
    Verify();
    return true;
}

void ZyVoidWWWRequest::Verify() {
    // Set before sending, so that whatever follows sees the one attempt as used. shared_from_this
    // needs a request that a shared_ptr already owns, so this cannot be called from a constructor.
    mHasVerified = true;
    SendToService(std::make_shared<ZyVoidLoginRequest>(shared_from_this()));
}

void ZyVoidWWWRequest::OnTimeOut() {
    EndWorkshopWait();
    ShowNoAnswer();
}

void ZyVoidWWWRequest::OnResponseError() {
    // The first failure starts the re-login; one after it is shown to the player like a timeout.
    if (mHasVerified) {
        OnTimeOut();
    } else {
        Verify();
    }
}

void ZyVoidWWWRequest::OnVerifyFail(int errorCode) {
    EndWorkshopWait();
    UIMsgBox::GetInstance()->ShowErrorCodeMessage(errorCode);
}

}  // namespace zy
