/*
 * Keeps one list of social identities, links the local player's accounts to the profile and starts
 * photo downloads. InitSocialManager has to run before SetLocalPlayer, which uses
 * LocalSocialPlayer without a check. GetSocialPlayer reuses an identity that is already listed, so
 * one person met twice shares one photo. Downloads end in the player's cache file, and UpdateHead
 * later shows what the cache holds.
 */
#include "game/services/social_manager.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/core/object.h"
#include "engine/host/host.h"
#include "engine/host/http_fetch.h"
#include "game/frame/application_pause_manager.h"
#include "game/frame/game_app.h"
#include "game/menus/front/login_page_script.h"
#include "game/profile/user_state.h"
#include "game/services/android_plugin_script.h"
#include "game/services/facebook_tools.h"
#include "game/services/service_settings.h"
#include "gui/gui.h"

namespace zy {
namespace {

UserState& Profile() { return GameApp::GetInstance().GetUserState(); }

}  // namespace

std::string SocialManager::PhotoAddress(const SocialPlayer& player) {
    const std::string id = HttpFetch::Escape(player.GetSocialID());
    // Any type but Facebook gets the Twitter address, so callers must rule out the others first,
    // as LoadSocialData does.
    if (player.friendType == FriendType::Facebook)
        return "https://" + ServiceSettings::FACEBOOK_PICTURE_HOST.Text() + "/" + id + "/picture";
    return "https://" + ServiceSettings::TWITTER_PICTURE_HOST.Text() + "/api/users/profile_image/" + id;
}

SocialPlayer& SocialManager::Add(FriendType type) {
    // The list holds pointers, so a player stays at the same address when the list grows and
    // references handed out earlier remain valid.
    SocialPlayer& player = *SocialPlayerList.emplace_back(std::make_unique<SocialPlayer>());
    player.friendType = type;
    return player;
}

void SocialManager::InitSocialManager() {
    LocalSocialPlayer = Add(Profile().GetFriendType());
    LocalSocialPlayer->faAccountId = std::to_string(Profile().GetFacebookId());
    LocalSocialPlayer->gcAccountId = std::to_string(Profile().GetGameCenterId());
    LocalSocialPlayer->ttAccountId = Profile().GetTwitterName();
}

Ref<SocialPlayer> SocialManager::GetSocialPlayer(FriendType type, std::int64_t id, const std::string& twitterName) {
    // Relies on the order of the enum: the types without a network come before Facebook.
    if (type < FriendType::Facebook) return nullptr;
    // Twitter accounts are told apart by name, the others by their number written as text.
    const std::string socialId = type == FriendType::Twitter ? twitterName : std::to_string(id);
    for (const auto& player : SocialPlayerList) {
        if (player->friendType == type && player->GetSocialID() == socialId) return *player;
    }
    SocialPlayer& player = Add(type);
    player.SetSocialID(socialId);
    return player;
}

// The text overload updates the identity; this one adds the numeric id to the profile. Twitter's
// name is stored by the text overload.
void SocialManager::SetLocalPlayer(FriendType type, std::int64_t id) {
    SetLocalPlayer(type, std::to_string(id));
    if (type == FriendType::Facebook) Profile().SetFacebookId(id);
    if (type == FriendType::GameCenter) Profile().SetGameCenterId(id);
}

void SocialManager::SetLocalPlayer(FriendType type, const std::string& id) {
    // The first link sets the type, later ones add an id: a player who links Facebook and then
    // Game Center has both ids but remains a Facebook player.
    if (LocalSocialPlayer->friendType == FriendType::NA) {
        LocalSocialPlayer->friendType = type;
        Profile().SetFriendType(type);
    }
    LocalSocialPlayer->SetSocialID(type, id);
    if (type == FriendType::Twitter) Profile().SetTwitterName(id);
}

void SocialManager::LoadSocialData() {
    std::string unfetchable;
    for (const auto& player : SocialPlayerList) {
        // Game Center photos are not downloaded here, so the missing ones are gathered into a
        // single log entry.
        if (player->friendType == FriendType::GameCenter && !player->HasPhoto())
            unfetchable += "G:" + player->gcAccountId + "  ";
        LoadSocialData(*player);
    }
    if (!unfetchable.empty()) Log("..Load all image in SocialList: \n{}", unfetchable);
}

void SocialManager::LoadSocialData(Ref<SocialPlayer> player) {
    if (!player) return Log("LoadSocialData sp = null");
    const FriendType type = player->friendType;
    if ((type != FriendType::Facebook && type != FriendType::Twitter) || player->HasPhoto()) return;
    // The download runs as a coroutine of ApplicationPauseManager, so without its instance nothing
    // is started.
    if (!AndroidConstant::isFacebook() || !ApplicationPauseManager::mInstance) return;
    // The type is captured at the start, so the photo is stored for the network it came from even
    // if the player's type changes meanwhile.
    const auto store = [player, type](const std::optional<Image>& photo) {
        type == FriendType::Facebook ? player->UpdateFBHead(photo) : player->UpdateTTHead(photo);
    };
    ApplicationPauseManager::mInstance->StartCoroutine(FacebookTools::fetchImageAtUrl(PhotoAddress(*player), store));
}

void SocialManager::UpdateHead(Ref<SocialPlayer> player, Ref<gui::TextureWidget> portrait) {
    const std::shared_ptr<Texture> photo = player && portrait ? player->GetPhoto() : nullptr;
    // With no photo, or with the same one already shown, the portrait is left as it is.
    if (!photo || portrait->texture == photo) return;
    portrait->Owner().SetActive(true);
    portrait->texture = photo;
}

void SocialManager::RefreshFacebook() {
    const std::optional<int64_t> id = ParseInt64(Host::Get().SocialUserId().value_or(""));
    // An id that is not a number leaves the local player unchanged.
    if (!id) return;
    Log("facebook Id = {}", *id);
    SetLocalPlayer(FriendType::Facebook, *id);
    if (LoginPageScript::mInstance) LoginPageScript::mInstance->FetchFacebookPhoto();
}

}  // namespace zy
