// Clocks, statistics, flags and control points of the versus modes.
#pragma once

#include "game/modes/team_name.h"
#include "game/net/request.h"

namespace zy {

// Has no body: the request type is the whole message.
struct VSGameEndRequest : RequestOf<RequestType::VSGameEnd> {};

struct VSStatisticsBody {
    int m_kills = 0;
    int m_death = 0;
    int m_assist = 0;
    int m_capture = 0;
    int m_goodAssist = 0;
    int m_assassinate = 0;
    int m_controlPoint = 0;
    int m_controlPointAssist = 0;
    int m_stopHim = 0;
    void Fields(Wire& wire);
};

// The constructor takes goodAssists before captures, while the body stores m_capture before
// m_goodAssist, so the initializer swaps the two. With 5, 3, 2, 1, 4 as the first five arguments,
// m_goodAssist becomes 1 and m_capture 4. All nine values are ints, so the compiler does not
// notice a wrong order here or at a call.
struct VSUploadStatisticsRequest : RequestOf<RequestType::VSUploadStatistics, VSStatisticsBody> {
    VSUploadStatisticsRequest(int kills, int deaths, int assists, int goodAssists, int captures, int assassinations,
                              int controlPoints, int controlPointAssists, int stopHims)
        : RequestOf(Body{kills, deaths, assists, captures, goodAssists, assassinations, controlPoints,
                         controlPointAssists, stopHims}) {}
};

// Shared by the mode clock and the flag clock; only the request type tells the two messages apart.
struct ClockTimeBody {
    int channelID = 0;  // the newcomer to inform
    float time = 0;     // elapsed seconds
    void Fields(Wire& wire);
};

struct SendVSTimeRequest : RequestOf<RequestType::SendVSTime, ClockTimeBody> {
    SendVSTimeRequest(int newcomerId, float seconds) : RequestOf(Body{newcomerId, seconds}) {}
};

struct SendFlagTimeRequest : RequestOf<RequestType::SendFlagTime, ClockTimeBody> {
    SendFlagTimeRequest(int newcomerId, float seconds) : RequestOf(Body{newcomerId, seconds}) {}
};

// The position is sent for a dropped flag and a new one alike; bInit and the player id of -1 mark
// the new one.
struct DropTheFlagBody {
    int playerID = 0;  // -1 when a new flag is placed
    Vector3 position = {};
    bool bInit = false;
    void Fields(Wire& wire);
};

struct DropTheFlagRequest : RequestOf<RequestType::DropTheFlag, DropTheFlagBody> {
    DropTheFlagRequest(int carrierId, const Vector3& at, bool isNewFlag) : RequestOf(Body{carrierId, at, isNewFlag}) {}
};

// Names no player and no flag, since it has no body.
struct CatchTheFlagRequest : RequestOf<RequestType::CatchTheFlag> {};

struct FlagScoreBody {
    int playerID = 0;
    void Fields(Wire& wire);
};

struct GetTheFlagScoreRequest : RequestOf<RequestType::GetTheFlagScore, FlagScoreBody> {
    explicit GetTheFlagScoreRequest(int carrierId) : RequestOf(Body{carrierId}) {}
};

// The scores travel with the hand-over, so a receiver gets the new holder and the totals in one
// message.
struct PointHandOver {
    int pointID = 0;
    WireCode teamID = {};
    std::vector<int> hadIn = {};  // the new holder's players who helped and have left
    std::vector<int> nowIn = {};
    int blueScore = 0;
    int redScore = 0;
    void Fields(Wire& wire);
};

// Adds to the hand-over how many points each team has, each count as a byte.
struct ChangePointControllerBody {
    PointHandOver handOver = {};
    int bluePointCount = 0;
    int redPointCount = 0;
    void Fields(Wire& wire);
};

struct ChangePointControllerRequest : RequestOf<RequestType::ChangePointController, ChangePointControllerBody> {
    // Of the given players it lists those of the new holder; scores and point counts come from the world.
    ChangePointControllerRequest(int pointId, TeamName holder, const std::vector<int>& hadIn,
                                 const std::vector<int>& nowIn);
};

// Holds no point id. In a list of these, only the position of an entry tells which point it
// describes, so the order must be kept.
struct ControlPointInfo {
    bool isNeutral = false;
    WireCode controller = {};
    float balance = 0;
    void Fields(Wire& wire);
};

// Brings a newcomer up to date on the control points and both team scores at once; the scores are
// floats here, but ints in PointHandOver.
struct PointInfoBody {
    int channelID = 0;  // the newcomer to inform
    std::vector<ControlPointInfo> points = {};
    float mTeamBlueScore = 0;
    float mTeamRedScore = 0;
    void Fields(Wire& wire);
};

// The body gets its own copy of the states, so the caller's list may change or go away afterwards.
struct SendPointInfoRequest : RequestOf<RequestType::SendPointInfo, PointInfoBody> {
    SendPointInfoRequest(int newcomerId, const std::vector<ControlPointInfo>& states, float blueScore, float redScore)
        : RequestOf(Body{newcomerId, states, blueScore, redScore}) {}
};

// Says which point was entered or left, but not by whom.
struct InOutPointBody {
    bool isIn = false;
    int pointId = 0;
    void Fields(Wire& wire);
};

struct SendPlayerInOutPointRequest : RequestOf<RequestType::SendPlayerInOutPoint, InOutPointBody> {
    SendPlayerInOutPointRequest(bool entered, int point) : RequestOf(Body{entered, point}) {}
};

}  // namespace zy
