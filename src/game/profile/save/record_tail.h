#pragma once

#include "game/profile/user_state.h"

namespace zy {

class BytesBuffer;

// A big-endian block inside the little-endian file, behind its length.
BytesBuffer ReadBlock(ByteReader& reader);
void WriteBlock(ByteWriter& writer, const BytesBuffer& block);

// What follows the block in the save file and never goes to the game server: account, friends and companions.
struct RecordTail {
    explicit RecordTail(const UserState& profile);

    // Replaces what the version holds; throws when the bytes do not fit.
    void Read(ByteReader& reader, int version);
    void Write(ByteWriter& writer, int version) const;

    OnlineAccount account;
    UserState::FriendTable friends;
    UserState::MaterialCounts materials;
    OrderedMap<int, std::shared_ptr<ZyVoidSavedata>> companions;
};

}  // namespace zy
