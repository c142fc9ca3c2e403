// What the game server says about the connection itself: the login, the clock, and its end.
#pragma once

#include <memory>
#include <string>

#include "game/net/response.h"
#include "game/net/session_requests.h"
#include "game/net/wire.h"
#include "game/profile/online_customize_data.h"

namespace zy {

class IRecordset;

struct RoleLoginAnswer {
    bool mSuccess = false;
    int mChannelId = 0;
    bool mIsRegist = false;
    int mUserType = 0;
    bool mNeedResetFriendTime = false;
    bool mFirstBossChallenge = false;
    bool mEnableMutantMode = false;
    std::string mName;
    int mExp = 0;
    int mPrestige = 0;
    int mCustomizeSize = 0;  // the count of the loadouts
    int mPvpSkillGridSize = 0;
    int mCustomizeId = 0;
    std::vector<OnlineCustomizeData> mCustomizeDataArray;
    // Only for accounts and guests.
    int mSaveNum = 0;
    bool mSendDownloadData = false;
    bool mCanUploadData = false;
    // Only when the server sends its copy of the save record.
    std::string mRecordVersion;
    BytesBuffer mRecordBlocks{0};  // in the save record's own layout
    void Fields(Wire& wire);
};

class RoleLoginResponse : public ResponseOf<RoleLoginAnswer> {
public:
    void ReadData(const std::vector<std::uint8_t>& data) override;
    void ProcessLogic() override;
    void ProcessRobotLogic(UIRobot& robot) override;

private:
    void ReadRecord();
    void Accept();

    bool mDataValid = false;
    std::shared_ptr<IRecordset> mRecord;
};

struct GuestLoginAnswer {
    int channelID = 0;
    void Fields(Wire& wire) { wire.Int(channelID); }
};

class GuestLoginResponse : public ResponseOf<GuestLoginAnswer> {
public:
    void ProcessLogic() override;
};

struct ServerExceptionBody {
    std::string command, exception;
    void Fields(Wire& wire);
};

class ServerExceptionResponse : public ResponseOf<ServerExceptionBody> {
public:
    void ProcessLogic() override;
};

// The server has logged this player out.
class PlayerLogoutResponse : public Response {
public:
    void ProcessLogic() override;
};

struct TimeSynchronizeAnswer {
    int id = 0;
    int time = 0;                 // the server's, in ms
    std::int64_t timeAtSend = 0;  // echoed
    void Fields(Wire& wire);
};

class TimeSynchronizeResponse : public ResponseOf<TimeSynchronizeAnswer> {
public:
    void ProcessLogic() override;
    void ProcessRobotLogic(UIRobot& robot) override;
};

// It carries no times, so all that it proves is that the server is there.
class RoomTimeSynchronizeResponse : public ResponseOf<RoomTimeSynchronizeBody> {
public:
    void ProcessLogic() override;
};

}  // namespace zy
