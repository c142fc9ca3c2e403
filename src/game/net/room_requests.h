// Finding, making, joining and leaving rooms, and starting their matches.
#pragma once

#include "game/net/request.h"

namespace zy {

// How a versus match is won: by a score, or when its minutes are up.
struct WinRule {
    // These numbers go out as the condition byte, so they are part of the message format.
    static constexpr int TIMER = 0;
    static constexpr int SCORE = 1;
    static constexpr int ANY = 100;
    // The default pair is TIMER with value 0, which counts as an open rule and not as a match of
    // no length.
    int condition = 0;
    int value = 0;  // 0 for any
    void Fields(Wire& wire);
};

// Names the player's account on a social service. It closes several of the bodies, and its length
// varies: the id is sent only when type is not 0.
struct SocialTail {
    WireCode type = {};  // a FriendType
    std::int64_t id = 0;
    void Fields(Wire& wire);
};

// The part that both kinds of new room share. The callers fill it and the create requests copy it
// into their body.
struct RoomSettings {
    // Also decides whether the password of the enclosing body is sent, so it must be set whenever
    // that password is meant to count.
    bool hasPassword = false;
    int maxPlayer = 0;
    WireCode mode = {};
    int mapID = 0;
    int rankID = 0;  // the creator's
    int ping = 0;
    int minJoinRankID = 0;
    int maxJoinRankID = 0;
    void Fields(Wire& wire);
};

// The members stand in the order of the brace list in the request's constructor. Swapping two of
// the same type would still compile and would fill them the wrong way round.
struct CreateRoomBody {
    RoomSettings settings = {};
    std::string roomName = {};
    // Ignored on the wire unless settings.hasPassword is true.
    int password = 0;
    SocialTail social = {};
    WireCode difficulty = {};
    void Fields(Wire& wire);
};

// The request inherits the fields of its body, so a constructor can go on changing them by name
// after the brace list has filled them.
struct CreateRoomRequest : RequestOf<RequestType::CreateRoom, CreateRoomBody> {
    CreateRoomRequest(const std::string& name, int roomPassword, const RoomSettings& room, WireCode difficultMode);
};

struct CreateVSRoomBody {
    RoomSettings settings = {};
    WinRule win = {};
    // Stands before roomName here and in the message alike.
    bool autoBalance = false;
    std::string roomName = {};
    int password = 0;
    SocialTail social = {};
    void Fields(Wire& wire);
};

struct CreateVSRoomRequest : RequestOf<RequestType::CreateVSRoom, CreateVSRoomBody> {
    // Draws the mode and the win rule where they were left open.
    CreateVSRoomRequest(const std::string& name, int roomPassword, const RoomSettings& room, WinRule wanted,
                        bool balanceTeams);
};

// Carries no password field: what is sent is the room, the player's rank and ping, and the social
// tail.
struct JoinRoomBody {
    int roomID = 0;
    int rankID = 0;
    int ping = 0;
    SocialTail social = {};
    void Fields(Wire& wire);
};

struct JoinRoomRequest : RequestOf<RequestType::JoinRoom, JoinRoomBody> {
    JoinRoomRequest(int room, int rank, int pingMs);
};

// The numbers follow from the order, All being 0 and Friends 3. A new kind belongs at the end, or
// the later ones change their value.
enum class RoomListType { All, Versus, Coop, Friends };

struct RoomListBody {
    WireCode roomType = {};
    int rankID = 0;
    void Fields(Wire& wire);
};

// Takes a WireCode and not a RoomListType, so the request itself does not limit the list types to
// those named above.
struct GetRoomListRequest : RequestOf<RequestType::GetRoomList, RoomListBody> {
    GetRoomListRequest(WireCode listType, int rank) : RequestOf(Body{listType, rank}) {}
};

// For requests that need nothing but the room.
struct RoomIdBody {
    int roomID = 0;
    void Fields(Wire& wire);
};

struct GetRoomDataRequest : RequestOf<RequestType::GetRoomData, RoomIdBody> {
    explicit GetRoomDataRequest(int room) : RequestOf(Body{room}) {}
};

// The text is sent as typed, with no trimming or check at this point.
struct SearchRoomBody {
    std::string text = {};
    void Fields(Wire& wire);
};

struct SearchRoomRequest : RequestOf<RequestType::SearchRoom, SearchRoomBody> {
    explicit SearchRoomRequest(const std::string& searchText) : RequestOf(Body{searchText}) {}
};

// The conditions shared by the advanced search and the advanced quick join. In both bodies it
// comes first.
struct RoomFilter {
    int onlineMode = 0;  // 0 versus, 1 co-operative
    int playerRank = 0;
    // The bounds are sent as given; nothing here checks that lowerRank is not above upperRank.
    int lowerRank = 0;
    int upperRank = 0;
    WireCode gameMode = {};  // 0 for any
    void Fields(Wire& wire);
};

struct QuickJoinAdvancedBody {
    RoomFilter filter = {};
    int mapID = 0;  // 0 for any
    WinRule win = {};
    bool autoBalance = false;
    int playerNumber = 0;
    int ping = 0;
    // Filled only when win is open. The search body has no such field, since a search makes no
    // room.
    WinRule randomWin = {};  // for a room made because none fits
    WireCode difficulty = {};
    SocialTail social = {};
    void Fields(Wire& wire);
};

// Leaves win as the caller gave it, so an open rule still reaches the server as open.
struct QuickJoinAdvancedRequest : RequestOf<RequestType::QuickJoinAdvanced, QuickJoinAdvancedBody> {
    QuickJoinAdvancedRequest(const RoomFilter& rooms, int map, WinRule wanted, bool balanceTeams, int roomSize,
                             int pingMs, WireCode difficultMode);
};

// The short form: no filter, map or win rule, and no social tail.
struct QuickJoinBody {
    int rankID = 0;
    int ping = 0;
    void Fields(Wire& wire);
};

struct QuickJoinRequest : RequestOf<RequestType::QuickJoin, QuickJoinBody> {
    QuickJoinRequest(int rank, int pingMs) : RequestOf(Body{rank, pingMs}) {}
};

// The search counterpart of QuickJoinAdvancedBody, without the map, the ping, the difficulty and
// the social tail.
struct SearchRoomAdvancedBody {
    RoomFilter filter = {};
    WinRule win = {};
    bool autoBalance = false;
    int playerNumber = 0;
    void Fields(Wire& wire);
};

struct SearchRoomAdvancedRequest : RequestOf<RequestType::SearchRoomAdvanced, SearchRoomAdvancedBody> {
    SearchRoomAdvancedRequest(const RoomFilter& rooms, WinRule wanted, bool balanceTeams, int roomSize)
        : RequestOf(Body{rooms, wanted, balanceTeams, roomSize}) {}
};

// Serves two purposes: leaving the room oneself, and removing somebody else from it.
struct LeaveRoomBody {
    bool isKick = false;
    // Means something only with isKick, and is not sent without it.
    int channelID = 0;
    void Fields(Wire& wire);
};

struct LeaveRoomRequest : RequestOf<RequestType::LeaveRoom, LeaveRoomBody> {
    // Leaves isKick false, so this is the form for one's own departure.
    LeaveRoomRequest() = default;
    // The master removes that player.
    explicit LeaveRoomRequest(int kickedId) : RequestOf(Body{true, kickedId}) {}
};

struct ChangeSeatBody {
    int seatID = 0;
    void Fields(Wire& wire);
};

struct ChangeSeatRequest : RequestOf<RequestType::ChangeSeat, ChangeSeatBody> {
    // Explicit, like the other constructors with one argument, so that a bare number cannot turn
    // into a request by accident.
    explicit ChangeSeatRequest(int seat) : RequestOf(Body{seat}) {}
};

// Names the room as well as the ping, so the message does not depend on a room known from earlier.
struct RoomPingBody {
    int roomID = 0;
    int ping = 0;
    void Fields(Wire& wire);
};

struct SetRoomPingRequest : RequestOf<RequestType::SetRoomPing, RoomPingBody> {
    SetRoomPingRequest(int room, int pingMs) : RequestOf(Body{room, pingMs}) {}
};

// This request and the three after it name no body, because the request type alone says what is
// wanted.
struct StartGameRequest : RequestOf<RequestType::StartGame> {};

struct PlayerJoinTeamStartGameRequest : RequestOf<RequestType::PlayerJoinTeamStartGame> {};

struct ReStartGameRequest : RequestOf<RequestType::RestartGame> {};

struct ChangeToBossSceneRequest : RequestOf<RequestType::ChangeToBossScene> {};

}  // namespace zy
