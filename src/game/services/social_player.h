// One social identity, whose photo serves as a player's portrait.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/ref.h"
#include "game/services/friend_type.h"

namespace zy {

class Texture;
struct Image;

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
    void SetSocialID(const std::string& id) { SetSocialID(friendType, id); }
    void SetSocialID(FriendType type, const std::string& id);

    // Photos are cached in the data folder, one for each network. Without a type, its own is meant.
    // The path is empty when there can be no such file.
    std::string PhotoPath(FriendType type) const;
    bool HasPhoto() const { return HasPhoto(friendType); }
    bool HasPhoto(FriendType type) const;
    std::shared_ptr<Texture> GetPhoto() { return GetPhoto(friendType); }
    std::shared_ptr<Texture> GetPhoto(FriendType type);
    void StorePhoto(FriendType type, const std::optional<Image>& photo) const;
    // Takes over the photo that the platform has put into the data folder.
    void UpdateGCHead() const;

    // Gives a player a made-up identity.
    static void Fake(SocialPlayer& player);

    FriendType friendType = FriendType::NA;
    std::string faAccountId;
    std::string gcAccountId;
    std::string ttAccountId;
    bool IsFriend = true;
    int HeadID = 0;

private:
    const std::string* IdField(FriendType type) const;

    std::map<FriendType, std::shared_ptr<Texture>> mPhotos;
};

}  // namespace zy
