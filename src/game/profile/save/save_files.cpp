/*
 * Keeps a scrambled profile, a list of digests that vouch for it and a password as files in one
 * folder. Reading compares the scrambled bytes with the digests before it unscrambles them, so a
 * caller gets profile bytes with the Intact status alone. Writing goes the other way round and
 * depends on its order: digests for the new and the present profile first, the profile itself
 * last. The digest takes in the device id, so files moved to a device with another id read as a
 * mismatch.
 */
#include "game/profile/save/save_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "base/digest.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/host/host.h"
#include "game/frame/game_app.h"

namespace zy {

namespace {

constexpr size_t LONGEST_LABEL = 16;

// Keeps the curious out and nobody else. Doing it twice gives the bytes back.
std::string Scramble(std::string bytes) {
    uint32_t state = 0x5A593221;
    for (char& byte : bytes) {
        // The state wraps at 32 bits and does not depend on the data, so both directions meet the
        // same sequence. The top byte is used because the low bits of such a generator repeat
        // quickly. A changed constant would still pass the digest check, which covers the
        // scrambled bytes, and Read would hand out garbage as intact.
        state = state * 1664525 + 1013904223;
        byte ^= static_cast<char>(state >> 24);
    }
    return bytes;
}

// The label comes from a damaged file, and goes into a file name.
std::string SafeLabel(std::string_view label) {
    std::string safe;
    for (const char c : label) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        // Other characters are dropped, not replaced: "1.04" becomes "104". The result can be
        // empty.
        if (plain && safe.size() < LONGEST_LABEL) safe += c;
    }
    return safe;
}

bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// Only the owner can read the file, and its bytes are on the disk before they replace the old ones.
bool WritePrivateFile(const std::string& path, std::string_view contents) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    const std::string draft = path + ".new";
    // A draft left behind by a killed run would make O_EXCL fail.
    unlink(draft.c_str());
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return false;
    const bool written = write(file, contents.data(), contents.size()) == Count(contents) && fsync(file) == 0;
    // The draft lies beside its target, so the rename stays on one file system and swaps the file
    // in one step.
    if (close(file) == 0 && written && rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

}  // namespace

SaveFiles SaveFiles::OfThisDevice() {
    return {Host::Get().DataFolder() + "/Documents", GameApp::GetInstance().UUID, WritePrivateFile};
}

SaveFiles::SaveFiles(std::string folder, std::string deviceId, FileWriter writer)
    : mFolder(std::move(folder)), mDeviceId(std::move(deviceId)), mWriter(std::move(writer)) {}

std::string SaveFiles::DigestOf(const std::string& scrambled) const {
    return Md5Hex("Zyrecraft:" + mDeviceId + ":" + scrambled);
}

bool SaveFiles::IsVouchedFor(const std::string& scrambled) const {
    // An unreadable digest file counts as empty, which vouches for nothing.
    return Contains(SplitWords(ReadFile(DigestPath()).value_or("")), DigestOf(scrambled));
}

SaveFiles::Contents SaveFiles::Read() const {
    if (!Exists(ProfilePath()) || !Exists(DigestPath())) return {Status::Missing, {}};
    const std::optional<std::string> scrambled = ReadFile(ProfilePath());
    if (!scrambled || !IsVouchedFor(*scrambled)) return {Status::Mismatch, {}};
    return {Status::Intact, ToBytes(Scramble(*scrambled))};
}

bool SaveFiles::Write(const Bytes& profile) const {
    // The digest file goes first and vouches for both profiles, so it fits whichever is there after a kill.
    const std::string scrambled = Scramble(ToText(profile));
    std::string digests = DigestOf(scrambled) + "\n";
    const std::optional<std::string> present = ReadFile(ProfilePath());
    // A present profile that no digest matches gets none here either, or a mismatch would turn
    // into an intact profile.
    if (present && IsVouchedFor(*present)) digests += DigestOf(*present) + "\n";
    return mWriter(DigestPath(), digests) && mWriter(ProfilePath(), scrambled);
}

bool SaveFiles::CopyAside(std::string_view label) const {
    if (!Exists(ProfilePath())) return true;
    const std::optional<std::string> profile = ReadFile(ProfilePath());
    if (!profile) return false;

    const std::string stem = "_" + SafeLabel(label);
    std::string suffix = stem;
    // With the label "1.04" the suffixes tried are "_104", "_104_2", "_104_3". An equal copy met
    // on the way counts as done.
    for (int number = 2; Exists(ProfilePath() + suffix); ++number) {
        if (ReadFile(ProfilePath() + suffix) == profile) return true;
        suffix = stem + "_" + std::to_string(number);
    }
    const std::optional<std::string> digests = ReadFile(DigestPath());
    // The profile copy goes last because the loop above looks for that name: after a failure in
    // between, the next call takes the same suffix again.
    return (!digests || mWriter(DigestPath() + suffix, *digests)) && mWriter(ProfilePath() + suffix, *profile);
}

std::string SaveFiles::ReadPassword() const { return ReadFile(PasswordPath()).value_or(""); }

bool SaveFiles::WritePassword(const std::string& password) const {
    // A file that is absent reads as empty, so storing an empty password then creates none.
    if (password == ReadPassword()) return true;
    return mWriter(PasswordPath(), password);
}

}  // namespace zy
