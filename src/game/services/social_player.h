// One social identity, whose photo serves as a player's portrait.
#pragma once

#include <cstdint>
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

    // Photos are cached in the data folder, one file for each network; a path is empty when there can be no such file.
    std::string facebookProfilePhotoPath() const { return PhotoPath(FriendType::Facebook); }
    std::string gamecenterProfilePhotoPath() const { return PhotoPath(FriendType::GameCenter); }
    std::string twitterProfilePhotoPath() const { return PhotoPath(FriendType::Twitter); }
    bool hasFacebookProfilePhoto() const { return HasPhoto(FriendType::Facebook); }
    bool hasGameCenterProfilePhoto() const { return HasPhoto(FriendType::GameCenter); }
    bool hasTwitterProfilePhoto() const { return HasPhoto(FriendType::Twitter); }
    // The cached photo, read once and kept; none while there is no file that decodes.
    std::shared_ptr<Texture> facebookProfilePhoto() { return LoadPhoto(FriendType::Facebook); }
    std::shared_ptr<Texture> gameCenterProfilePhoto() { return LoadPhoto(FriendType::GameCenter); }
    std::shared_ptr<Texture> twitterProfilePhoto() { return LoadPhoto(FriendType::Twitter); }
    // Of its own type.
    bool HasPhoto() const;
    std::shared_ptr<Texture> GetPhoto();

    // Downloads end here: a photo that came replaces the cached file.
    void UpdateFBHead(const std::optional<Image>& photo) { StorePhoto(FriendType::Facebook, photo); }
    void UpdateTTHead(const std::optional<Image>& photo) { StorePhoto(FriendType::Twitter, photo); }
    // Takes over the photo that the platform has put into the data folder.
    void UpdateGCHead();

    // Gives a player a made-up identity.
    static void Fake(SocialPlayer& player);

    FriendType friendType = FriendType::NA;
    std::string faAccountId;
    std::string gcAccountId;
    std::string ttAccountId;
    bool IsFriend = true;
    int HeadID = 0;

    std::shared_ptr<Texture> facebookTexture, gamecenterTexture, twitterTexture;
    // The cache paths last worked out.
    std::string _facebookProfilePhotoPath, _gamecenterProfilePhotoPath, _twitterProfilePhotoPath;

private:
    const std::string* IdField(FriendType type) const;
    std::string PhotoPath(FriendType type) const;
    bool HasPhoto(FriendType type) const;
    std::shared_ptr<Texture> LoadPhoto(FriendType type);
    void StorePhoto(FriendType type, const std::optional<Image>& photo);
};

}  // namespace zy
