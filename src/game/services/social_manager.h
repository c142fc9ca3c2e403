// The registry of the social identities met during this run.
#pragma once

#include <cstdint>
#include <string>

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
    // Shows the player's photo, if there is one.
    static void UpdateHead(Ref<SocialPlayer> player, Ref<gui::TextureWidget> portrait);
    static void Log(const std::string& text);

    // Makes the local player's identity from the profile.
    void InitSocialManager();
    // Found or added; none for the types with no social network.
    Ref<SocialPlayer> GetSocialPlayer(FriendType type, std::int64_t id, const std::string& twitterName);
    // Fetches the photos that are missing.
    void LoadSocialData();

    Ref<SocialPlayer> LocalSocialPlayer;
};

}  // namespace zy
