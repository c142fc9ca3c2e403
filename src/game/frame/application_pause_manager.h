#pragma once

#include "engine/core/component.h"

namespace zy {

enum class EPostingType { PVE_SCORE = 0, PVP_SCORE = 1, CUSTOMIZE = 2 };

// What happens when the game leaves the foreground and comes back: the profile is saved, and a player who left to
// follow the game on a social network gets his reward. It lasts for the whole run, and so also carries the posting of
// screenshots.
class ApplicationPauseManager : public Component {
public:
    static inline Ref<ApplicationPauseManager> mInstance;

    void OnCreate() override;
    void OnPause(bool paused) override;

    // Start these as coroutines of this component. They post the screenshot last taken.
    Task postToFacebook(EPostingType type);
    Task postToTwitter(EPostingType type);

    // Set when the player is sent to the game's page on that network.
    bool FacebookClicked = false;
    bool TwitterClicked = false;

    // A post that waits for the player to log in.
    bool IsPostingToFacebook = false;
    EPostingType currentType = EPostingType::PVE_SCORE;
};

}  // namespace zy
