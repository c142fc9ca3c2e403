// The registry of the social identities met during this run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/services/social_player.h"

namespace zy {

namespace gui {
class TextureWidget;
}

class SocialManager {
public:
    static SocialManager& GetInstance() {
        static SocialManager instance;
        return instance;
    }

    // Makes the local player's identity from the profile.
    void InitSocialManager();
    // Found or added; none for the types with no social network.
    Ref<SocialPlayer> GetSocialPlayer(FriendType type, std::int64_t id, const std::string& twitterName);
    // Fetches the photos that are missing.
    void LoadSocialData();
    void LoadSocialData(Ref<SocialPlayer> player);
    // Where the photo of a Facebook or Twitter player is downloaded from; the id is escaped, since it comes from peers.
    static std::string PhotoAddress(const SocialPlayer& player);
    // Shows a player's cached photo, if there is one.
    static void UpdateHead(Ref<SocialPlayer> player, Ref<gui::TextureWidget> portrait);

    // Links an account. A player who has a type already keeps it.
    void SetLocalPlayer(FriendType type, std::int64_t id);
    void SetLocalPlayer(FriendType type, const std::string& id);
    // After a login to that network.
    void RefreshFacebook();

    Ref<SocialPlayer> LocalSocialPlayer;

private:
    SocialPlayer& Add(FriendType type);

    std::vector<std::unique_ptr<SocialPlayer>> SocialPlayerList;
};

}  // namespace zy
