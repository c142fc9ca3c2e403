// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "game/services/android_plugin_script.h"
#include "game/services/corvane_plugin.h"
#include "game/services/social_manager.h"
#include "game/services/social_player.h"
#include "game/services/www_manager.h"

namespace zy {

auto SocialPlayer::GetSocialID() const -> std::string { return Unbuilt<std::string>("SocialPlayer::GetSocialID"); }
auto AndroidPluginScript::IsPC() -> bool { return Unbuilt<bool>("AndroidPluginScript::IsPC"); }
auto AndroidPluginScript::GetAndroidId() -> std::string { return Unbuilt<std::string>("AndroidPluginScript::GetAndroidId"); }
auto AndroidPluginScript::GetMacAddress() -> std::string { return Unbuilt<std::string>("AndroidPluginScript::GetMacAddress"); }
auto AndroidPluginScript::GetVersionType() -> int { return Unbuilt<int>("AndroidPluginScript::GetVersionType"); }
auto AndroidPluginScript::GetLanguage() -> int { return Unbuilt<int>("AndroidPluginScript::GetLanguage"); }
auto AndroidPluginScript::GetCurrentLanguage() -> std::string { return Unbuilt<std::string>("AndroidPluginScript::GetCurrentLanguage"); }
auto AndroidPluginScript::CheckDevice() -> int { return Unbuilt<int>("AndroidPluginScript::CheckDevice"); }
auto AndroidPluginScript::isCheckNvsyscaps() -> bool { return Unbuilt<bool>("AndroidPluginScript::isCheckNvsyscaps"); }
auto AndroidPluginScript::IsReadyAdcolony() -> bool { return Unbuilt<bool>("AndroidPluginScript::IsReadyAdcolony"); }
void AndroidPluginScript::GetIsVideoRebirth(bool) { Unbuilt("AndroidPluginScript::GetIsVideoRebirth"); }
void AndroidPluginScript::ShowAppUrl(int) { Unbuilt("AndroidPluginScript::ShowAppUrl"); }
auto AndroidPluginScript::GetRandom(int) -> int { return Unbuilt<int>("AndroidPluginScript::GetRandom"); }
auto AndroidConstant::version() -> AndroidConstant::Version { return Unbuilt<AndroidConstant::Version>("AndroidConstant::version"); }
auto AndroidConstant::isFacebook() -> bool { return Unbuilt<bool>("AndroidConstant::isFacebook"); }
auto CorvanePlugin::CanUseVirtualCursor() -> GCType { return Unbuilt<GCType>("CorvanePlugin::CanUseVirtualCursor"); }
void SocialManager::Log(const std::string&) { Unbuilt("SocialManager::Log"); }
void SocialManager::InitSocialManager() { Unbuilt("SocialManager::InitSocialManager"); }
auto SocialManager::GetSocialPlayer(FriendType, std::int64_t, const std::string&) -> Ref<SocialPlayer> { return Unbuilt<Ref<SocialPlayer>>("SocialManager::GetSocialPlayer"); }
void SocialManager::LoadSocialData() { Unbuilt("SocialManager::LoadSocialData"); }
void WWWManager::SendRequest(std::shared_ptr<WWWRequest>) { Unbuilt("WWWManager::SendRequest"); }
void WWWManager::ProcessReceivedPackets() { Unbuilt("WWWManager::ProcessReceivedPackets"); }

}  // namespace zy
