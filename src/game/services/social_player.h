// One social identity, whose photo serves as a player's portrait.
#pragma once

#include <cstdint>
#include <string>

#include "base/ref.h"
#include "game/services/friend_type.h"

namespace zy {

// An identity as the server sends it.
struct SocialPlayerData {
    FriendType type = FriendType::NA;
    std::int64_t id = 0;
    std::string twitterName;
};

class SocialPlayer : public Referable {
public:
    // The account id of its own type; empty for the types with no social network.
    std::string GetSocialID() const;

    FriendType friendType = FriendType::NA;
    std::string faAccountId;
    std::string gcAccountId;
    std::string ttAccountId;
    bool IsFriend = true;
    int HeadID = 0;
};

}  // namespace zy
