/*
 * Checks the byte layout of the game's network messages, from single values up to whole frames.
 * Buffer tests come first, since each request writes its fields through the same encoding. Frames
 * are then compared as hex text, and bodies are read back through Fields, which writes into an
 * empty Wire and reads from one built on bytes. The login test changes the user state of the
 * shared GameApp, and that change outlasts the test.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "game/frame/game_mode.h"
#include "game/net/battle/companion_requests.h"
#include "game/net/battle/enemy_requests.h"
#include "game/net/battle/item_requests.h"
#include "game/net/battle/player_requests.h"
#include "game/net/battle/vehicle_requests.h"
#include "game/net/battle/versus_requests.h"
#include "game/net/battle/weapon_requests.h"
#include "game/net/room_requests.h"
#include "game/net/session_requests.h"
#include "game/net/session_responses.h"
#include "game/profile/user_state.h"
#include "game/frame/game_app.h"
#include "game/net/session_requests.h"

namespace zy {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::string Hex(const Bytes& bytes) {
    std::string text;
    for (int byte : bytes) text += fmt::format("{:02X}", byte);
    return text;
}

// Blanks in the expected frame only separate its fields.
void ExpectFrame(const Request& request, std::string expected) {
    std::erase(expected, ' ');
    EXPECT_EQ(Hex(request.GetBytes()), expected);
}

TEST(BytesBuffer, WritesAndReadsBigEndian) {
    // Room for 256 bytes but one written: nested in out it becomes 00000001 FF, so unused capacity
    // must not reach the wire.
    BytesBuffer inner(256);
    inner.AddByte(255);
    BytesBuffer out;
    out.AddShort(-2);
    out.AddInt(1);
    out.AddLong(-0x0102030405060708);
    out.AddFloat(1.5f);
    out.AddString("é");
    out.AddStringShortLength("");
    out.AddBytesBuffer(inner);
    // The tail splits as 02 C3A9, 0000, 00000001 FF: a plain string has a one-byte length counting
    // UTF-8 bytes, the short-length one two bytes, a nested buffer four.
    EXPECT_EQ(Hex(out.GetValidBytes()), "FFFE00000001FEFDFCFBFAF9F8F83FC0000002C3A9000000000001FF");

    BytesBuffer in(out.GetValidBytes());
    EXPECT_EQ(in.ReadShort(), -2);
    // Peeks without moving on, so the next read returns the same 1.
    EXPECT_EQ(in.ReadIntNoOffset(), 1);
    EXPECT_EQ(in.ReadInt(), 1);
    EXPECT_EQ(in.ReadLong(), -0x0102030405060708);
    EXPECT_EQ(in.ReadFloat(), 1.5f);
    EXPECT_EQ(in.ReadString(), "é");
    EXPECT_EQ(in.ReadStringShortLength(), "");
    EXPECT_EQ(in.ReadBytesBuffer().GetBytes(), Bytes{255});
    EXPECT_FALSE(BytesBuffer(Bytes{2}).ReadBool());
    // The byte FF can't occur in UTF-8, so it is replaced rather than failing the read.
    EXPECT_EQ(BytesBuffer(Bytes{2, 'a', 0xFF}).ReadString(), "a\uFFFD");
}

TEST(BytesBuffer, RefusesToPassItsEndAndStaysPut) {
    BytesBuffer buffer(Bytes{0x80, 0, 0});
    EXPECT_THROW(buffer.ReadInt(), std::out_of_range);
    EXPECT_THROW(buffer.ReadString(), std::out_of_range);
    EXPECT_THROW(buffer.ReadStringShortLength(), std::out_of_range);
    EXPECT_THROW(buffer.ReadBytes(-1), std::out_of_range);
    // Needs four bytes, the length and three letters, where three exist. The refused write must
    // not leave even its length behind, or the offset below would not be 0.
    EXPECT_THROW(buffer.AddString("abc"), std::out_of_range);
    EXPECT_EQ(buffer.GetOffset(), 0);
    EXPECT_THROW(BytesBuffer(0).AddByte(1), std::out_of_range);
    // The length reads as 2147483647 with nothing after it; added to the offset of 4 it would
    // overflow a 32-bit int, so this guards the bounds check too.
    EXPECT_THROW(BytesBuffer(Bytes{0x7F, 0xFF, 0xFF, 0xFF}).ReadBytesBuffer(), std::out_of_range);
}

TEST(Requests, LongTextIsCutAtAWholeCharacter) {
    // With the two bytes of é the text reaches 256, one more than a one-byte length can tell.
    // Cutting at 255 would split the é, so all of it goes and 254 remain.
    const std::string kept(254, 'a');
    BytesBuffer body(SearchRoomRequest(kept + "é and more").GetBody().GetBytes());
    EXPECT_EQ(body.ReadString(), kept);
    EXPECT_EQ(body.GetRemaining(), 0);
}

TEST(Requests, ALoginWithLongNamesIsSizedByThem) {
    const std::string name(200, 'n');
    GameApp::GetInstance().GetUserState().SetSaveIdentity(std::string(255, 'i'));
    const Bytes bytes = RoleLoginRequest(name, 7, "2026-12-28", EUserType::USER, false).GetBody().GetValidBytes();
    // Each string costs its length byte as well: 200 + 1, 10 + 1 and 255 + 1. The total is 483.
    EXPECT_EQ(bytes.size(), 4 + 201 + 11 + 1 + 1 + 4 + 256 + 4 + 1u);
    RoleLoginBody body;
    Wire wire(bytes);
    body.Fields(wire);
    EXPECT_EQ(body.userName, name);
    EXPECT_EQ(body.saveIdentity.size(), 255u);
    EXPECT_EQ(body.lastAnnouncementId, GameApp::GetInstance().GetUserState().lastAnnouncementId);
}

TEST(Requests, FramesHaveTheirWireLayout) {
    // Coordinates travel as tenths in a signed short, cut towards zero: 1.99 gives 19 (0013) and
    // -1.99 gives -19 (FFED).
    const Vector3 at(1.99f, -1.99f, 0);
    // A frame is a two-byte message number, a two-byte body length, then the body, empty here.
    ExpectFrame(StartGameRequest(), "0009 0000");
    ExpectFrame(LeaveRoomRequest(), "0006 0001 00");
    ExpectFrame(LeaveRoomRequest(7), "0006 0005 01 00000007");
    ExpectFrame(CreateRoomRequest("Ann", 258, {true, 3, Mode::Boss, 1, 5, 80, 0, 99}, 1),
                "0004 0011 01 03 03 01 05 0050 00 63 03416E6E 0102 00 01");
    // Of the three angles only the middle one is sent, in tenths: 90 gives 900 (0384).
    ExpectFrame(SendTransformStateRequest(at, {5, 90, 5}, 256), "0066 000C 0013 FFED 0000 0384 00000100");
    ExpectFrame(PlayerOnKnockedRequest(1.234f, 9), "0079 0006 007B 00000009");
    ExpectFrame(PlayerOnHitRequest(300), "006E 0006 00 0000012C 00");
    ExpectFrame(PlayerBuffRequest({7, 8}, 3), "007B 000D 02 00000003 00000007 00000008");
    // The direction is scaled by 10000, not 10, so 1 becomes 2710.
    ExpectFrame(PlayerFireRocketRequest::FromMine(at, {0, 0, 1}),
                "0072 0011 01 00 00 0000 0013 FFED 0000 0000 0000 2710");
    ExpectFrame(SpawnObjectRequest(SpawnObjectType::Missile, at, 5), "0094 0007 02 0013 FFED 0000");
    ExpectFrame(SpawnObjectRequest(SpawnObjectType::Hook, at, -1, 2, 7),
                "0094 000F 0A 0013 FFED 0000 FFF6 0014 00000007");
    ExpectFrame(SendPickUpInfoRequest({{1, 2, 3}}, {4, 5}, 6), "0097 000C 00000006 01 01 02 0003 02 04 05");
    // Nine different values expose the order: the fourth and fifth arguments change places on the
    // wire.
    ExpectFrame(VSUploadStatisticsRequest(1, 2, 3, 4, 5, 6, 7, 8, 9),
                "0082 0012 0001 0002 0003 0005 0004 0006 0007 0008 0009");
    ExpectFrame(PlayerGetOnVehicleRequest(EVehicleType::ATV_MINI), "009D 0001 02");
    ExpectFrame(PlayerGetOnVehicleRequest(7), "009D 0005 06 00000007");
    ExpectFrame(ZyVoidShieldStateRequest(20, 7), "00AC 000C 00 00000014 00000007 00 00 00");

    EnemyStateDataRequest stateData(3, 2, 1);
    // Added after construction yet counted in the frame's length, 4 + 1 + 1 = 6.
    stateData.Data.AddByte(9);
    ExpectFrame(stateData, "00C7 0006 00000003 02 09");
}

TEST(Requests, ABodyReadsWhatItWrote) {
    const Bytes bytes = SpawnObjectRequest(SpawnObjectType::Hook, {1.99f, 0, 0}, -1, 2, 7).GetBody().GetBytes();
    SpawnObjectBody body;
    Wire wire(bytes);
    body.Fields(wire);
    EXPECT_EQ(body.position.x, 1.9f);
    EXPECT_EQ(body.eX, -1);
    EXPECT_EQ(body.targetId, 7);

    // One byte short, the closing four-byte targetId has only three left, so the read must throw.
    Wire cut(Bytes(bytes.begin(), bytes.end() - 1));
    EXPECT_THROW(body.Fields(cut), std::out_of_range);

    // A login answer with its loadouts and the server's copy of the record, as a server would write it.
    RoleLoginAnswer sent;
    sent.mSuccess = true;
    sent.mUserType = 1;
    // mCustomizeSize is left unset on purpose of the check below: the count read back has to come
    // from the array.
    sent.mCustomizeDataArray.resize(2);
    sent.mCustomizeDataArray[1].mAvatarIdArray = {3, 1, 4, 1, 5};
    sent.mSendDownloadData = true;
    sent.mRecordVersion = "120";
    sent.mRecordBlocks = BytesBuffer(3);
    sent.mRecordBlocks.AddBytes({7, 8, 9});
    Wire out;
    sent.Fields(out);
    RoleLoginAnswer read;
    Wire in(out.Written().GetValidBytes());
    read.Fields(in);
    EXPECT_EQ(read.mCustomizeSize, 2);
    EXPECT_EQ(read.mCustomizeDataArray[1].mAvatarIdArray, sent.mCustomizeDataArray[1].mAvatarIdArray);
    EXPECT_EQ(read.mRecordVersion, "120");
    EXPECT_EQ(read.mRecordBlocks.GetBytes(), (Bytes{7, 8, 9}));
}

TEST(Requests, AVersusRoomDrawsWhatWasLeftOpen) {
    std::set<int> modes;
    std::set<std::pair<int, int>> rules;
    for (int i = 0; i < 200; ++i) {
        // The drawing happens in the constructor, so each pass needs a new request. Were the six
        // rules equally likely, 200 passes would miss one about once in 10^15 runs.
        const CreateVSRoomRequest request("Ann", 0, {}, {WinRule::ANY, 5}, true);
        modes.insert(request.settings.mode.value);
        rules.emplace(request.win.condition, request.win.value);
    }
    EXPECT_EQ(modes, (std::set{4, 5, 6, 9, 12}));
    // Condition and value are drawn as a pair: 0 goes with 5, 10 or 15, and 1 with 500, 1000 or
    // 1500. The 5 passed beside ANY does not fix the value.
    EXPECT_EQ(rules, (decltype(rules){{0, 5}, {0, 10}, {0, 15}, {1, 500}, {1, 1000}, {1, 1500}}));
}

}  // namespace
}  // namespace zy
