// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "game/services/account_requests.h"
#include "game/services/facebook_tools.h"
#include "game/services/http_request_thread.h"
#include "game/services/social_manager.h"
#include "game/services/social_player.h"
#include "game/services/www_manager.h"
#include "game/services/zy_get_server_time_request.h"

namespace zy {

auto SocialPlayer::GetSocialID() const -> std::string { return Unbuilt<std::string>("SocialPlayer::GetSocialID"); }
void WWWManager::SendRequest(std::shared_ptr<WWWRequest>) { Unbuilt("WWWManager::SendRequest"); }
void WWWManager::ProcessReceivedPackets() { Unbuilt("WWWManager::ProcessReceivedPackets"); }
ZyAccountLoginRequest::ZyAccountLoginRequest(bool) { Unbuilt("ZyAccountLoginRequest::ZyAccountLoginRequest"); }
ZyAccountUdidCheckRequest::ZyAccountUdidCheckRequest(bool) { Unbuilt("ZyAccountUdidCheckRequest::ZyAccountUdidCheckRequest"); }
ZyBackgroundLoginRequest::ZyBackgroundLoginRequest() { Unbuilt("ZyBackgroundLoginRequest::ZyBackgroundLoginRequest"); }
void FacebookTools::Init() { Unbuilt("FacebookTools::Init"); }
auto FacebookTools::isSessionValid() -> bool { return Unbuilt<bool>("FacebookTools::isSessionValid"); }
void FacebookTools::Login() { Unbuilt("FacebookTools::Login"); }
void FacebookTools::Feed(const std::string&, const std::string&) { Unbuilt("FacebookTools::Feed"); }
void HttpRequestThread::Start() { Unbuilt("HttpRequestThread::Start"); }
void SocialManager::UpdateHead(Ref<SocialPlayer>, Ref<gui::TextureWidget>) { Unbuilt("SocialManager::UpdateHead"); }
void SocialManager::Log(const std::string&) { Unbuilt("SocialManager::Log"); }
void SocialManager::InitSocialManager() { Unbuilt("SocialManager::InitSocialManager"); }
auto SocialManager::GetSocialPlayer(FriendType, std::int64_t, const std::string&) -> Ref<SocialPlayer> { return Unbuilt<Ref<SocialPlayer>>("SocialManager::GetSocialPlayer"); }
void SocialManager::LoadSocialData() { Unbuilt("SocialManager::LoadSocialData"); }
ZyGetServerTimeRequest::ZyGetServerTimeRequest() { Unbuilt("ZyGetServerTimeRequest::ZyGetServerTimeRequest"); }

}  // namespace zy
