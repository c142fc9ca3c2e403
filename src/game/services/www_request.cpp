/*
 * Builds the addresses of the HTTP services, signs them and reads the result code that opens a
 * reply. A subclass gathers its parameters and passes them to Url, directly or through LoginUrl,
 * which adds the account service's address. The recurring parameters are read from GameApp and the
 * host at the time of the call, so the device's identifiers have to be set before a login address
 * is built.
 */
#include "game/services/www_request.h"

#include "base/digest.h"
#include "base/text.h"
#include "engine/host/host.h"
#include "game/frame/game_app.h"
#include "game/frame/localization_manager.h"
#include "game/frame/ui/ui_msg_box.h"
#include "game/services/service_settings.h"
#include "game/services/www_manager.h"

namespace zy {
namespace {

constexpr const char* CLIENT_VERSION = "124";

}  // namespace

void WWWRequest::ReadData(BytesBuffer& reply) {
    mReceiveErrorCode = reply.ReadInt();
    // A refused request still counts as read: ProcessLogic finds the code in mReceiveErrorCode,
    // while the fields that ReadReply would fill stay untouched.
    if (Succeeded()) ReadReply(reply);
}

std::string WWWRequest::ToBase64String(const std::string& text) { return EncodeBase64(ToBytes(text)); }

std::string WWWRequest::Hash(const std::string& text) {
    return Md5Hex(ToAscii(text + ServiceSettings::MD5_KEY.Text()));
}

std::string WWWRequest::Url(const std::string& authority, const char* operation, Query query,
                            const std::optional<std::string>& signedText) {
    if (signedText) query.emplace_back("test", Hash(*signedText));
    std::string url = "http://" + authority + "/Zy2/" + operation;
    for (size_t i = 0; i < query.size(); ++i) url += (i == 0 ? "?" : "&") + query[i].first + "=" + query[i].second;
    return url;
}

void WWWRequest::ShowNoAnswer() { UIMsgBox::GetInstance()->ShowConfirmMessage(Localize("LOC_MESSEGE_7")); }

std::string ZyLoginRequest::ConfiguredAddress() {
    return ServiceSettings::Authority(ServiceSettings::LOGIN_SERVER_HOST.Text(),
                                      ServiceSettings::LOGIN_SERVER_PORT.Number());
}

std::string ZyLoginRequest::LoginUrl(const char* operation, Query query,
                                     const std::optional<std::string>& signedText) const {
    return Url(LOGIN_SERVER_ADDRESS, operation, std::move(query), signedText);
}

// The plain text, as the login signs it; Udid sends the same id in Base64.
const std::string& ZyLoginRequest::DeviceId() { return GameApp::GetInstance().UUID; }
ZyLoginRequest::Parameter ZyLoginRequest::Udid() { return Encoded("udid", DeviceId()); }
ZyLoginRequest::Parameter ZyLoginRequest::Mac() { return Encoded("mac", GameApp::GetInstance().MacAddress); }
ZyLoginRequest::Parameter ZyLoginRequest::Version() { return Encoded("ver", CLIENT_VERSION); }
ZyLoginRequest::Parameter ZyLoginRequest::Device() { return Encoded("device", Host::Get().DeviceModel()); }
ZyLoginRequest::Parameter ZyLoginRequest::OS() { return Encoded("os", Host::Get().OperatingSystem()); }

ZyLoginRequest::Parameter ZyLoginRequest::Platform() {
    // ANDROID is 2, so the text "2" goes out as "Mg==".
    return Encoded("platform", std::to_string(static_cast<int>(EDevicePlatform::ANDROID)));
}

void SendToService(std::shared_ptr<WWWRequest> request) {
    GameApp::GetInstance().GetWWWManager().SendRequest(std::move(request));
}

}  // namespace zy
