#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/byte_stream.h"

namespace zy {

// The files that keep the profile: its scrambled bytes, their digest, and the account's password.
// Whenever a write is cut short, the old or the new profile still loads.
class SaveFiles {
public:
    enum class Status { Intact, Missing, Mismatch };
    struct Contents {
        Status status = Status::Missing;
        Bytes profile;  // only when intact
    };
    // Replaces a whole file or leaves it alone; false when it could not.
    using FileWriter = std::function<bool(const std::string& path, std::string_view contents)>;

    // The files of this device, in the game's data folder.
    static SaveFiles OfThisDevice();
    SaveFiles(std::string folder, std::string deviceId, FileWriter writer);

    std::string ProfilePath() const { return mFolder + "/ZY2_Map_01"; }
    std::string DigestPath() const { return mFolder + "/ZY2_Map_02"; }
    std::string PasswordPath() const { return mFolder + "/ZY2_Account"; }

    Contents Read() const;
    [[nodiscard]] bool Write(const Bytes& profile) const;
    // Copies both files to names that end in the label's letters and digits. No earlier copy is replaced.
    [[nodiscard]] bool CopyAside(std::string_view label) const;

    std::string ReadPassword() const;
    // Only the owner can read the file.
    [[nodiscard]] bool WritePassword(const std::string& password) const;

private:
    std::string DigestOf(const std::string& scrambled) const;
    bool IsVouchedFor(const std::string& scrambled) const;

    std::string mFolder;
    std::string mDeviceId;
    FileWriter mWriter;
};

}  // namespace zy
