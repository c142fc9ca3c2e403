#pragma once

#include <memory>
#include <string>

namespace zy {

class AchievementRec100;
class AchievementState;
class ByteReader;
class ByteWriter;
class BytesBuffer;
class UserState;
struct RecordData;

// A save record of one version, bound to a profile. The writers write the profile as it is now; the readers fill a
// staging copy, and throw when the bytes do not fit the layout.
class IRecordset {
public:
    virtual ~IRecordset() = default;

    // The block: the part of the profile that also travels to the game server.
    virtual BytesBuffer SaveBytesBuffer() = 0;
    virtual void LoadBytesBuffer(BytesBuffer& buffer) = 0;
    virtual void SaveGlobalBuffer(BytesBuffer& buffer) = 0;
    virtual void SaveMissionBuffer(BytesBuffer& buffer) = 0;
    virtual void SaveEquipBuffer(BytesBuffer& buffer) = 0;

    // The block followed by account, friends and companions. Loading also fills the profile.
    virtual void SaveData(ByteWriter& writer) = 0;
    virtual void LoadData(ByteReader& reader) = 0;

    // Replaces the profile's content by the staging copy.
    virtual void ResetUserState() = 0;
    virtual const RecordData& GetRecordData() const = 0;
};

namespace RecordFactory {

inline constexpr const char* CURRENT_VERSION = "120";

// None for a version that no release wrote.
std::unique_ptr<IRecordset> CreateRecord(const std::string& version, UserState& profile);
std::unique_ptr<AchievementRec100> CreateAchievementRecord(const std::string& version, AchievementState& state);

}  // namespace RecordFactory

}  // namespace zy
