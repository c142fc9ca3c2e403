/*
 * Reads and writes what follows the block in a save record: the account, the friends, the
 * materials and the companions, then one closing byte. A RecordTail starts as a copy of the
 * profile's values; Read replaces them in the copy for the caller to hand on, and Write stores
 * them. The stream has no field names, so each read function must mirror its write function in
 * order and width. Loadouts and achievements of friends travel as blocks with a length in front,
 * through ReadBlock and WriteBlock.
 */
#include "game/profile/save/record_tail.h"

#include "base/byte_stream.h"
#include "game/companions/zy_void_savedata.h"
#include "game/profile/achievement_state.h"
#include "game/profile/save/block_codec.h"
#include "game/profile/sub_records.h"
#include "game/services/online_friend.h"
#include "game/services/social_manager.h"

namespace zy {

namespace {

// From this version on, the account also holds compensateExp and the guest flag.
constexpr int FIRST_VERSION_WITH_GUESTS = 111;

// The id is not read here: it comes from the loadout for a friend's companion, and from the
// companion list for the player's own.
std::shared_ptr<ZyVoidSavedata> ReadCompanion(ByteReader& reader, int id) {
    auto companion = std::make_shared<ZyVoidSavedata>();
    companion->Load(reader, id);
    return companion;
}

// Before version 111 two fields are missing from the stream, and `account` keeps the values it
// came with. Those are the profile's present ones, since the RecordTail constructor copied them.
void ReadAccount(ByteReader& reader, OnlineAccount& account, int version) {
    account.bonusMithril = reader.ReadInt32();
    account.compensateMithril = reader.ReadInt32();
    account.bonusGold = reader.ReadInt32();
    account.compensateGold = reader.ReadInt32();
    if (version >= FIRST_VERSION_WITH_GUESTS) account.compensateExp = reader.ReadInt32();
    account.lastLoginTicks = reader.ReadInt64();
    account.nextLoginInterval = reader.ReadInt64();
    if (version >= FIRST_VERSION_WITH_GUESTS) account.guest = reader.ReadBool();
    account.registered = reader.ReadBool();
    account.email = reader.ReadString();
    account.nickname = reader.ReadString();
    account.password = reader.ReadString();
    account.userId = reader.ReadInt32();
    account.serverAddress = reader.ReadString();
    account.voidServerPort = reader.ReadInt32();
    account.friendServerPort = reader.ReadInt32();
}

void WriteAccount(ByteWriter& writer, const OnlineAccount& account, int version) {
    writer.WriteInt32(account.bonusMithril);
    writer.WriteInt32(account.compensateMithril);
    writer.WriteInt32(account.bonusGold);
    writer.WriteInt32(account.compensateGold);
    if (version >= FIRST_VERSION_WITH_GUESTS) writer.WriteInt32(account.compensateExp);
    writer.WriteInt64(account.lastLoginTicks);
    writer.WriteInt64(account.nextLoginInterval);
    if (version >= FIRST_VERSION_WITH_GUESTS) writer.WriteBool(account.guest);
    writer.WriteBool(account.registered);
    writer.WriteString(account.email);
    writer.WriteString(account.nickname);
    // The field keeps its place, because ReadAccount expects a text between the nickname and the
    // user id.
    writer.WriteString("");  // the password has a private file of its own
    writer.WriteInt32(account.userId);
    writer.WriteString(account.serverAddress);
    writer.WriteInt32(account.voidServerPort);
    writer.WriteInt32(account.friendServerPort);
}

void ReadCard(ByteReader& reader, OnlineFriend& entry) {
    entry.SetUserId(reader.ReadInt32());
    entry.SetName(reader.ReadString());
    entry.SetExp(reader.ReadInt32());
    entry.SetPrestige(reader.ReadByte());
    entry.SetProtraitType(static_cast<FriendType>(reader.ReadByte()));
    entry.SetPortraitId(reader.ReadInt64());
    entry.SetTwitterName(reader.ReadString());
    entry.SetTitleId(reader.ReadByte());
    entry.SetFrameType(reader.ReadByte());
    entry.SetMaxCount(reader.ReadByte());
    entry.SetMissionNum(reader.ReadInt16());
    entry.SetWeaponNum(reader.ReadByte());
    entry.SetEquipNum(reader.ReadInt16());
    entry.SetZyVoidNum(reader.ReadByte());
    entry.SetTotalPlayTime(reader.ReadInt32());
    // A tick count outside the valid dates throws here and so ends the whole load, which happens
    // before LoadData changes the profile.
    entry.SetLastLoginTime(DateOfTicks(reader.ReadInt64()));
}

void WriteCard(ByteWriter& writer, const OnlineFriend& entry) {
    writer.WriteInt32(entry.GetUserId());
    writer.WriteString(entry.GetName());
    writer.WriteInt32(entry.GetExp());
    writer.WriteByte(entry.GetPrestige());
    writer.WriteByte(static_cast<uint8_t>(entry.GetPortraitType()));
    writer.WriteInt64(entry.GetPortraitId());
    writer.WriteString(entry.GetTwitterName());
    writer.WriteByte(entry.GetTitleId());
    writer.WriteByte(entry.GetFrameType());
    writer.WriteByte(entry.GetMaxCount());
    writer.WriteInt16(entry.GetMissionNum());
    writer.WriteByte(entry.GetWeaponNum());
    writer.WriteInt16(entry.GetEquipNum());
    writer.WriteByte(entry.GetZyVoidNum());
    writer.WriteInt32(entry.GetTotalPlayTime());
    writer.WriteInt64(entry.GetLastLoginTime().Ticks);
}

std::shared_ptr<OnlineFriend> ReadFriend(ByteReader& reader) {
    auto entry = std::make_shared<OnlineFriend>();
    ReadCard(reader, *entry);

    OnlineCustomizeData loadout;
    BytesBuffer loadoutBlock = ReadBlock(reader);
    OnlineCustomizeRec100(loadout).ReadData(loadoutBlock);
    entry->SetCustomize(loadout);
    // Needs the card's type, id and name, so it comes after ReadCard. A friend without a type or
    // with id 0 gets no social player.
    if (entry->GetPortraitType() != FriendType::NA && entry->GetPortraitId() != 0) {
        entry->SocialPlayer = SocialManager::GetInstance().GetSocialPlayer(
            entry->GetPortraitType(), entry->GetPortraitId(), entry->GetTwitterName());
    }
    // No flag in the stream announces a companion. The loadout's id tells whether its bytes
    // follow, so the loadout must be read first, and WriteFriend must decide by the same test.
    if (loadout.mZyVoidId != 0) entry->SetZyVoidData(ReadCompanion(reader, loadout.mZyVoidId));

    BytesBuffer achievementBlock = ReadBlock(reader);
    // Steps over the text that opens the block, so that LoadData starts at the fields behind it.
    achievementBlock.ReadString();
    AchievementRec100(*entry->GetAchievement()).LoadData(achievementBlock);
    return entry;
}

void WriteFriend(ByteWriter& writer, const OnlineFriend& entry) {
    WriteCard(writer, entry);

    OnlineCustomizeData loadout = entry.GetCustomize();
    BytesBuffer loadoutBlock(BlockCodec::BLOCK_CAPACITY);
    OnlineCustomizeRec100(loadout).WriteData(loadoutBlock);
    WriteBlock(writer, loadoutBlock);
    // A friend whose loadout names a companion must carry that companion's data, since ReadFriend
    // will expect its bytes here.
    if (loadout.mZyVoidId != 0) entry.GetZyVoidData()->Save(writer);

    BytesBuffer achievementBlock(BlockCodec::BLOCK_CAPACITY);
    AchievementRec100(*entry.GetAchievement()).SaveData(achievementBlock);
    WriteBlock(writer, achievementBlock);
}

}  // namespace

// The inner call runs first and yields the length, which then says how many bytes to take.
BytesBuffer ReadBlock(ByteReader& reader) { return BytesBuffer(reader.ReadBytes(reader.ReadInt32())); }

void WriteBlock(ByteWriter& writer, const BytesBuffer& block) {
    // The length is the write position and not the capacity: 300 bytes written into a buffer of
    // 8192 are stored as 300 and then those bytes.
    writer.WriteInt32(block.GetOffset());
    writer.WriteBytes(block.GetValidBytes());
}

RecordTail::RecordTail(const UserState& profile)
    : account(profile.GetAccount()),
      friends(profile.GetFriendDictionary()),
      materials(profile.zyVoidMaterialList),
      companions(profile.zyVoidList) {}

void RecordTail::Read(ByteReader& reader, int version) {
    ReadAccount(reader, account, version);
    // The lists are emptied before they are filled, so the record replaces the copied friends,
    // materials and companions and nothing is merged. A count of zero or less leaves a list empty.
    friends.Clear();
    for (int left = reader.ReadInt16(); left > 0; --left) {
        const std::shared_ptr<OnlineFriend> entry = ReadFriend(reader);
        friends.Add(entry->GetUserId(), entry);
    }
    materials.Clear();
    for (int left = reader.ReadInt32(); left > 0; --left) {
        // The id is read in a statement of its own because C++ does not fix the order in which
        // arguments are evaluated. With both reads inside the call, id and count could change
        // places.
        const int id = reader.ReadInt16();
        materials.Add(id, reader.ReadInt16());
    }
    companions.Clear();
    for (int left = reader.ReadInt32(); left > 0; --left) {
        const int id = reader.ReadInt32();
        companions.Add(id, ReadCompanion(reader, id));
    }
    // Takes the closing byte that Write adds, without looking at its value.
    reader.ReadByte();
}

void RecordTail::Write(ByteWriter& writer, int version) const {
    WriteAccount(writer, account, version);
    // The friend count takes 16 bits, while the two counts further down take 32; Read relies on
    // these widths.
    writer.WriteInt16(friends.Count());
    for (const auto& [id, entry] : friends) WriteFriend(writer, *entry);
    writer.WriteInt32(materials.Count());
    for (const auto& [id, count] : materials) {
        writer.WriteInt16(id);
        // Larger counts stop at the limit of the 16-bit field: 40000 is stored as 32767, where a
        // plain cut to 16 bits would come back as -25536.
        writer.WriteInt16(std::min<int>(count, INT16_MAX));
    }
    writer.WriteInt32(companions.Count());
    for (const auto& [id, companion] : companions) {
        // The id goes ahead of the companion's own data because Read needs it both for
        // ReadCompanion and as the key.
        writer.WriteInt32(id);
        companion->Save(writer);
    }
    writer.WriteByte(0);
}

}  // namespace zy
