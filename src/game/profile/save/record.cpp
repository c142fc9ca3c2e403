// The one record class that serves every version.
#include "game/profile/record_data.h"
#include "game/profile/recordset.h"
#include "game/profile/save/block_codec.h"
#include "game/profile/save/layouts.h"
#include "game/profile/save/record_tail.h"
#include "game/profile/sub_records.h"
#include "game/profile/user_state.h"

namespace zy {

namespace {

constexpr int VERSIONS[] = {100, 101, 102, 103, 104, 110, 111, 112, 113, 120};
constexpr int FIRST_VERSION_WITH_PRICE_VERSIONS = 104;

// The text must match the number's plain spelling: "104" is found, while "0104" and "105" are not.
std::optional<int> FindVersion(const std::string& text) {
    for (const int version : VERSIONS) {
        if (text == std::to_string(version)) return version;
    }
    return std::nullopt;
}

// Saving goes from the profile's capture straight to the bytes and leaves mData alone. Loading
// fills mData first, and ResetUserState then carries it over to the profile. Use a new record for
// each load: reading appends to some lists, and a friend already in mData from an earlier load
// would make the next one throw.
class Record : public IRecordset {
public:
    // It holds a plain reference, since it may be made on the network thread: the profile lasts for the whole run.
    Record(int version, UserState& profile) : mVersion(version), mUserState(profile) {}

    BytesBuffer SaveBytesBuffer() override {
        BytesBuffer buffer(BlockCodec::BLOCK_CAPACITY);
        BlockCodec io = BlockCodec::Writing(buffer);
        Layout::Block(io, *mUserState.Capture(), mVersion);
        return buffer;
    }

    // Changes the staging copy alone; the profile stays as it is until ResetUserState is called.
    void LoadBytesBuffer(BytesBuffer& buffer) override {
        BlockCodec io = BlockCodec::Reading(buffer);
        Layout::Block(io, mData, mVersion);
    }

    void SaveGlobalBuffer(BytesBuffer& buffer) override {
        BlockCodec io = BlockCodec::Writing(buffer);
        Layout::GlobalSection(io, *mUserState.Capture(), mVersion);
    }

    void SaveMissionBuffer(BytesBuffer& buffer) override {
        BlockCodec io = BlockCodec::Writing(buffer);
        Layout::MissionSection(io, *mUserState.Capture());
    }

    void SaveEquipBuffer(BytesBuffer& buffer) override {
        BlockCodec io = BlockCodec::Writing(buffer);
        Layout::EquipmentSection(io, *mUserState.Capture());
    }

    void SaveData(ByteWriter& writer) override {
        WriteBlock(writer, SaveBytesBuffer());
        RecordTail(mUserState).Write(writer, mVersion);
    }

    // Everything is read before the profile is touched, so a damaged file changes nothing.
    void LoadData(ByteReader& reader) override {
        BytesBuffer block = ReadBlock(reader);
        LoadBytesBuffer(block);
        RecordTail tail(mUserState);
        tail.Read(reader, mVersion);

        // Restore and the unlock patch, both run by ResetUserState, find the loaded materials and
        // companions already in place.
        mUserState.zyVoidMaterialList = tail.materials;
        mUserState.zyVoidList = tail.companions;
        ResetUserState();
        mUserState.SetAccount(tail.account);
        mUserState.SetFriendDictionary(tail.friends);
    }

    void ResetUserState() override {
        // The capture must be taken before Restore, which replaces the very values that an older
        // record has to borrow from the profile. A record of version 120 borrows none.
        Layout::FillInNewerFields(mData, *mUserState.Capture(), mVersion);
        mUserState.Restore(mData);
        if (mVersion >= FIRST_VERSION_WITH_PRICE_VERSIONS) mUserState.EquippedWeaponUnlockPatch();
    }

    const RecordData& GetRecordData() const override { return mData; }

private:
    int mVersion;
    UserState& mUserState;
    RecordData mData;
};

}  // namespace

std::unique_ptr<IRecordset> RecordFactory::CreateRecord(const std::string& version, UserState& profile) {
    const std::optional<int> number = FindVersion(version);
    return number ? std::make_unique<Record>(*number, profile) : nullptr;
}

std::unique_ptr<AchievementRec100> RecordFactory::CreateAchievementRecord(const std::string& version,
                                                                          AchievementState& state) {
    // The version is merely checked for being known; one class serves them all.
    return FindVersion(version) ? std::make_unique<AchievementRec100>(state) : nullptr;
}

}  // namespace zy
