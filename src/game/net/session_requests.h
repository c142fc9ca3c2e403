// Logging in to the game server and asking it the time.
#pragma once

#include "game/net/request.h"

namespace zy {

// The numbers are fixed because they go over the wire. The login answer is read by them too: only
// USER and GUEST are followed by save data.
enum class EUserType { USER = 0, GUEST = 1, ROBOT = 99 };

struct RoleLoginBody {
    int userID = 0;
    std::string userName = {};
    std::string date = {};
    // Takes an EUserType, which the constructor passes in.
    WireCode userType = {};
    bool isRegist = false;
    int saveNum = 0;
    std::string saveIdentity = {};
    int lastAnnouncementId = 0;
    WireCode language = {};
    void Fields(Wire& wire);
};

struct RoleLoginRequest : RequestOf<RequestType::RoleLogin, RoleLoginBody> {
    RoleLoginRequest(const std::string& name, int accountId, const std::string& loginDate, EUserType type,
                     bool justRegistered);
};

struct TimeSynchronizeBody {
    // Comes back in the answer, so the reply can be matched to its request.
    int mId = 0;
    std::int64_t mTime = 0;  // ms since 1970
    void Fields(Wire& wire);
};

struct TimeSynchronizeRequest : RequestOf<RequestType::TimeSynchronize, TimeSynchronizeBody> {
    TimeSynchronizeRequest(int pingId, std::int64_t sendTime) : RequestOf(Body{pingId, sendTime}) {}
};

// Carries no time, unlike the body above, and is used in both directions.
struct RoomTimeSynchronizeBody {
    int mId = 0;
    void Fields(Wire& wire);
};

struct RoomTimeSynchronizeRequest : RequestOf<RequestType::RoomTimeSynchronize, RoomTimeSynchronizeBody> {
    explicit RoomTimeSynchronizeRequest(int pingId) : RequestOf(Body{pingId}) {}
};

}  // namespace zy
