/*
 * Reads the server's answers about rooms and plays them out for the robots of the load test. A
 * Fields method takes the values in wire order and stops early where a refusal or an empty seat
 * ends the record. ProcessRobotLogic then moves the robot on: making or joining a room stores its
 * ID in the robot's lobby, and the later room data relies on that ID because it carries none of
 * its own. Where a robot has a uiScript, the rooms and the players met there are passed on to it;
 * a robot without one skips that step.
 */
#include "game/net/room_responses.h"

#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "game/net/loadout_fields.h"
#include "game/net/loadtest/robot_ui_script.h"
#include "game/net/loadtest/ui_robot.h"

namespace zy {
namespace {

// Each entry pairs a type code with the class that reads it. They are objects at namespace scope,
// so they are built without any call from the code below, and a new response class needs its own
// entry.
const ResponseEntry<CreateRoomResponse> CREATE_ROOM(ResponseType::CreateRoomResponse);
const ResponseEntry<JoinRoomResponse> JOIN_ROOM(ResponseType::JoinRoomResponse);
const ResponseEntry<GetRoomListResponse> ROOM_LIST(ResponseType::GetRoomListResponse);
const ResponseEntry<GetRoomDataResponse> ROOM_DATA(ResponseType::GetRoomDataResponse);
const ResponseEntry<StartGameResponse> START_GAME(ResponseType::StartGameResponse);
const ResponseEntry<SetMasterPlayerResponse> SET_MASTER(ResponseType::SetMasterPlayer);

constexpr float SECONDS_PER_MINUTE = 60;

}  // namespace

void CreateRoomAnswer::Fields(Wire& wire) {
    wire.Bool(success);
    // A refusal ends here. The later fields keep their defaults, roomID among them at -1.
    if (!success) return;
    wire.Short(roomID);
    wire.Byte(gameMode);
    wire.Byte(winCondition);
    wire.Short(winValue);
    wire.Byte(difficulty);
}

void CreateRoomResponse::ProcessRobotLogic(UIRobot& robot) {
    // The ID is tested as well as the flag, so an answer that claims success but holds -1 is
    // handled as a refusal.
    if (success && roomID != -1) {
        robot.lobby.SetCurrentRoomID(roomID);
        // Whoever makes the room starts as its master; a later SetMasterPlayerResponse can take
        // the role away again.
        robot.lobby.IsMasterPlayer = true;
        robot.SetState(robot.MasterInRoomState);
        robot.sendingCreatingRoomRequest = false;
        if (robot.uiScript) robot.uiScript->AddRoom({roomID, RobotRoomState::Idle, 0});
    } else if (robot.IsIdle()) {
        // The request is over, so an idle robot is no longer marked as waiting for it.
        robot.sendingCreatingRoomRequest = false;
    } else {
        LogError("...{}", robot.State->Name());
    }
}

void JoinRoomAnswer::Fields(Wire& wire) {
    wire.Short(roomID);
    // Any negative number is a refusal and nothing follows it. Room 0 is a valid room.
    if (roomID < 0) return;
    wire.Byte(mapID);
    wire.Byte(gameMode);
    wire.Byte(winCondition);
    wire.Short(winValue);
    wire.Byte(autoBalance);
    wire.Bool(waiting);
    wire.Byte(seatID);
}

void JoinRoomResponse::ProcessRobotLogic(UIRobot& robot) {
    // Must test the same condition as Fields, because below 0 the other members were never read.
    if (roomID < 0) {
        if (robot.IsIdle()) {
            robot.sendingJoingRequest = false;
        } else {
            LogError("...{}", robot.State->Name());
        }
        return;
    }
    robot.SetState(robot.InRoomState);
    // GetRoomDataResponse takes the room from here when it reports players, so the ID has to be in
    // place before that answer is processed.
    robot.lobby.SetCurrentRoomID(roomID);
    Log("Robot {} Joined Room: {}", robot.userName, roomID);
}

void RoomListEntry::Fields(Wire& wire) {
    wire.Short(roomID);
    wire.String(roomName);
    wire.Byte(mapID);
    wire.Byte(gameMode);
    wire.Byte(maxPlayer);
    wire.Byte(joinedPlayer);
    wire.Byte(hasPassword);
    wire.Short(ping);
    wire.Byte(minJoinRankID);
    wire.Byte(maxJoinRankID);
    wire.Byte(difficulty);
    // The flag is a number and only 1 brings a password. With any other value password keeps its
    // -1 and the next entry starts right here.
    if (hasPassword == 1) wire.Short(password);
}

void RoomListAnswer::Fields(Wire& wire) {
    // The count leads the message, with recommendedRoomNumber between it and the entries, so the
    // list is sized first and filled by the loop afterwards.
    rooms.resize(wire.Count(rooms.size()));
    wire.Byte(recommendedRoomNumber);
    for (RoomListEntry& room : rooms) room.Fields(wire);
}

void GetRoomListResponse::ProcessRobotLogic(UIRobot& robot) {
    if (!robot.uiScript) return;
    // The new list replaces the old one; without this, rooms that have since closed would stay and
    // the others would be added again.
    robot.uiScript->ClearRoom();
    for (const RoomListEntry& room : rooms) {
        // Full rooms are left out: 3 of 4 players is added, 4 of 4 is not.
        if (room.joinedPlayer < room.maxPlayer)
            robot.uiScript->AddRoom({room.roomID, RobotRoomState::Idle, room.joinedPlayer});
    }
}

void RoomSeat::Fields(Wire& wire) {
    wire.String(playerName);
    // The name doubles as the mark of an empty seat. The next seat begins right after it, so
    // reading on would shift everything behind.
    if (playerName.empty()) return;
    wire.Int(channelID);
    wire.Int(accountID);
    wire.Int(exp);
    wire.Byte(titleID);
    wire.Byte(frameType);
    wire.Byte(prestige);
    wire.String(social.twitterName);
    // The wire works on a WireCode and the member is a FriendType, so the value goes through a
    // local copy and is cast back. The test below uses the copy, which holds the number just read.
    WireCode type = social.type;
    wire.Byte(type);
    social.type = static_cast<FriendType>(type.value);
    if (type.value != 0) wire.Long(social.id);
    wire.Bool(registered);
    wire.Int(missions);
    wire.Int(weapons);
    wire.Int(armors);
    wire.Int(companions);
    wire.Int(playSeconds);
    wire.Long(lastLogin);
    // The loadout closes the record, in the layout that the login answer uses too.
    LoadoutFields(wire, loadout);
}

// Empty seats are part of the list, so its size would be too high: with the names "A", "" and "B"
// the result is 2.
int RoomDataAnswer::JoinedCount() const {
    return static_cast<int>(
        std::count_if(seats.begin(), seats.end(), [](const RoomSeat& seat) { return !seat.playerName.empty(); }));
}

void RoomDataAnswer::Fields(Wire& wire) {
    wire.Int(masterChannelID);
    wire.Byte(mapID);
    wire.Byte(difficulty);
    wire.Records(seats);
}

void GetRoomDataResponse::ProcessRobotLogic(UIRobot& robot) {
    // Counted before the loop, and the robot's own seat is included.
    robot.joinedPlayer = JoinedCount();
    for (const RoomSeat& seat : seats) {
        if (seat.playerName.empty()) continue;
        // Keeps the robot itself and names already known out of Friends. Room data can arrive many
        // times for the same room, and without the search the list would grow with each answer.
        if (seat.playerName != robot.userName &&
            std::find(robot.Friends.begin(), robot.Friends.end(), seat.playerName) == robot.Friends.end()) {
            robot.Friends.push_back(seat.playerName);
        }
        // Seats held by other robots are skipped, so only outside players are reported, under the
        // room that the robot's lobby holds.
        if (robot.uiScript && !robot.uiScript->IsRobot(seat.channelID)) {
            robot.uiScript->AddRobotRemotePlayer(seat.channelID, robot.lobby.GetCurrentRoomID());
        }
    }
}

void StartGameAnswer::Fields(Wire& wire) {
    wire.Short(roomID);
    wire.Byte(gameMode);
    wire.Byte(mapID);
    wire.Byte(twinBoss);
    wire.Byte(firstBoss);
    wire.Byte(secondBoss);
    wire.Byte(difficulty);
}

void StartGameResponse::ProcessRobotLogic(UIRobot& robot) {
    robot.SetState(robot.PlayingState);
    // The bounds are in minutes and the result is in seconds: a bound of 2 becomes 120. The draw
    // is made anew for each match.
    robot.PlayingDuration = Random::Range(RobotUIScript::PlayingDurationMin * SECONDS_PER_MINUTE,
                                          RobotUIScript::PlayingDurationMax * SECONDS_PER_MINUTE);
}

void SetMasterPlayerResponse::ProcessRobotLogic(UIRobot& robot) {
    // Sets the flag both ways: the named player becomes master, and a robot that was master before
    // loses the role. The comparison needs the channel ID stored at login.
    robot.lobby.IsMasterPlayer = channelID == robot.lobby.GetChannelID();
}

}  // namespace zy
