/*
 * Maps an identity's type to its account id and from there to a cached photo file and texture.
 * IdField is the common base: it answers null for types without an account, and the other methods
 * take that as having no id, path or photo. StorePhoto and UpdateGCHead fill the cache folder, and
 * LoadPhoto reads from it.
 */
#include "game/services/social_player.h"

#include <filesystem>

#include "base/log.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/host/host.h"
#include "engine/render/texture.h"

namespace zy {
namespace {

constexpr int FAKE_ID_COUNT = 100;

// For these types a missing id is normal; for any other type without an id field the callers write
// a log entry.
bool HasNoNetwork(FriendType type) { return type == FriendType::NA || type == FriendType::Corvane; }

}  // namespace

const std::string* SocialPlayer::IdField(FriendType type) const {
    switch (type) {
        case FriendType::Facebook: return &faAccountId;
        case FriendType::GameCenter: return &gcAccountId;
        case FriendType::Twitter: return &ttAccountId;
        default: return nullptr;
    }
}

std::string SocialPlayer::GetSocialID() const {
    const std::string* id = IdField(friendType);
    if (!id && !HasNoNetwork(friendType)) Log("friendType wrong.");
    return id ? *id : "";
}

void SocialPlayer::SetSocialID(FriendType type, const std::string& id) {
    if (const std::string* field = IdField(type)) {
        // The cast is sound because this method is not const, so the field belongs to an object
        // that may be changed. It lets getter and setter share IdField.
        const_cast<std::string&>(*field) = id;
    } else if (!HasNoNetwork(type)) {
        Log("SetSocialID friendType wrong.{}", static_cast<int>(type));
    }
}

// A Twitter name comes from other players, and must not lead out of the folder.
std::string SocialPlayer::PhotoPath(FriendType type) const {
    const std::string* id = IdField(type);
    // The explicit length 3 brings the zero character into the search; without it the view would
    // end before that character. An id such as "../x" gives an empty path.
    if (!id || id->find_first_of(std::string_view("/\\\0", 3)) != std::string::npos || HasText(*id, "..")) return "";
    // The letter keeps equal ids of different networks apart: id 42 is F42.png for Facebook and
    // G42.png for Game Center.
    const char letter = type == FriendType::Facebook ? 'F' : type == FriendType::GameCenter ? 'G' : 'T';
    return fmt::format("{}/Documents/{}{}.png", Host::Get().DataFolder(), letter, *id);
}

bool SocialPlayer::HasPhoto(FriendType type) const {
    // With an error code the check answers false instead of throwing, also for the empty path of a
    // refused id.
    std::error_code unreadable;
    return std::filesystem::is_regular_file(PhotoPath(type), unreadable);
}

bool SocialPlayer::HasPhoto() const {
    if (!IdField(friendType) && !HasNoNetwork(friendType)) Log("{} friendType wrong.", static_cast<int>(friendType));
    return IdField(friendType) && HasPhoto(friendType);
}

std::shared_ptr<Texture> SocialPlayer::GetPhoto() {
    if (!IdField(friendType) && !HasNoNetwork(friendType)) Log("friendType wrong.");
    return IdField(friendType) ? LoadPhoto(friendType) : nullptr;
}

std::shared_ptr<Texture> SocialPlayer::LoadPhoto(FriendType type) {
    // Everything but Facebook and Game Center falls to the Twitter members, so the type must be
    // one that IdField knows.
    std::shared_ptr<Texture>& texture = type == FriendType::Facebook     ? facebookTexture
                                        : type == FriendType::GameCenter ? gamecenterTexture
                                                                         : twitterTexture;
    std::string& path = type == FriendType::Facebook     ? _facebookProfilePhotoPath
                        : type == FriendType::GameCenter ? _gamecenterProfilePhotoPath
                                                         : _twitterProfilePhotoPath;
    path = PhotoPath(type);
    // The file is checked before the kept texture, so a photo whose file is gone is no longer
    // shown. If decoding fails, the texture stays null and the next call tries again.
    if (!HasPhoto(type)) return nullptr;
    if (texture) return texture;
    if (std::optional<Image> image = Image::Load(path)) {
        texture = std::make_shared<Texture>(std::move(*image));
        if (type == FriendType::GameCenter) Log("social gc player load image succ.. {}", gcAccountId);
    } else if (type == FriendType::GameCenter) {
        Log("load image failed. texture is null.");
    }
    return texture;
}

void SocialPlayer::StorePhoto(FriendType type, const std::optional<Image>& photo) {
    // A failed download brings no photo and leaves the cached file alone.
    if (photo && !PhotoPath(type).empty() && !photo->SavePng(PhotoPath(type)))
        Log("a profile photo could not be stored");
}

void SocialPlayer::UpdateGCHead() {
    const std::filesystem::path cached = gamecenterProfilePhotoPath();
    if (cached.empty()) return;
    // The platform's file has the same name one folder up: G42.png moves from the data folder into
    // Documents.
    const std::filesystem::path source = Host::Get().DataFolder() / cached.filename();
    std::error_code noSuchPhoto;
    // Checked before the removal below, so the old cached photo survives when there is no new one.
    if (!std::filesystem::is_regular_file(source, noSuchPhoto)) return;
    std::filesystem::create_directories(cached.parent_path(), noSuchPhoto);
    std::filesystem::remove(cached, noSuchPhoto);
    std::filesystem::rename(source, cached, noSuchPhoto);
}

void SocialPlayer::Fake(SocialPlayer& player) {
    // The type comes first, since SetSocialID picks the field to write by it.
    player.friendType = FriendType::GameCenter;
    player.SetSocialID(std::to_string(Random::Range(0, FAKE_ID_COUNT)));
}

}  // namespace zy
