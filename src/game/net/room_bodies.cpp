/*
 * Lays out the bodies of the room requests on the wire. The order of the calls inside a Fields
 * method is the order of the values in the message, so moving a line changes the format. Shared
 * parts such as RoomSettings, WinRule, RoomFilter and SocialTail lay out themselves, and the
 * larger bodies call them at the right place. An optional value comes after the flag that
 * announces it, since the flag decides whether the value is there.
 */
#include "game/net/room_requests.h"

namespace zy {

void WinRule::Fields(Wire& wire) {
    wire.Byte(condition);
    wire.Short(value);
}

void SocialTail::Fields(Wire& wire) {
    wire.Byte(type);
    // With type 0 the tail is the type alone. An id of 0 under any other type is still sent.
    if (type.value != 0) wire.Long(id);
}

void RoomSettings::Fields(Wire& wire) {
    wire.Bool(hasPassword);
    wire.Byte(maxPlayer);
    wire.Byte(mode);
    wire.Byte(mapID);
    wire.Byte(rankID);
    wire.Short(ping);
    wire.Byte(minJoinRankID);
    wire.Byte(maxJoinRankID);
}

void CreateRoomBody::Fields(Wire& wire) {
    settings.Fields(wire);
    wire.String(roomName);
    // The password takes up room only when the flag in the settings is set, though the name stands
    // between the two.
    if (settings.hasPassword) wire.Short(password);
    social.Fields(wire);
    wire.Byte(difficulty);
}

// Differs from CreateRoomBody in more than the added fields: the win rule and the balance flag
// come before the name, and no difficulty follows the social tail.
void CreateVSRoomBody::Fields(Wire& wire) {
    settings.Fields(wire);
    win.Fields(wire);
    wire.Bool(autoBalance);
    wire.String(roomName);
    if (settings.hasPassword) wire.Short(password);
    social.Fields(wire);
}

void JoinRoomBody::Fields(Wire& wire) {
    wire.Short(roomID);
    wire.Byte(rankID);
    wire.Short(ping);
    social.Fields(wire);
}

void RoomListBody::Fields(Wire& wire) {
    wire.Byte(roomType);
    wire.Byte(rankID);
}

void RoomIdBody::Fields(Wire& wire) { wire.Short(roomID); }

void SearchRoomBody::Fields(Wire& wire) { wire.String(text); }

void RoomFilter::Fields(Wire& wire) {
    wire.Byte(onlineMode);
    wire.Byte(playerRank);
    wire.Byte(lowerRank);
    wire.Byte(upperRank);
    wire.Byte(gameMode);
}

void QuickJoinAdvancedBody::Fields(Wire& wire) {
    filter.Fields(wire);
    wire.Byte(mapID);
    win.Fields(wire);
    wire.Bool(autoBalance);
    wire.Byte(playerNumber);
    wire.Short(ping);
    // Sent even when it was left at its defaults, so the values after it keep their places.
    randomWin.Fields(wire);
    wire.Byte(difficulty);
    social.Fields(wire);
}

void QuickJoinBody::Fields(Wire& wire) {
    wire.Byte(rankID);
    wire.Short(ping);
}

void SearchRoomAdvancedBody::Fields(Wire& wire) {
    filter.Fields(wire);
    win.Fields(wire);
    wire.Bool(autoBalance);
    wire.Byte(playerNumber);
}

void LeaveRoomBody::Fields(Wire& wire) {
    wire.Bool(isKick);
    // A player who leaves on their own sends just the flag.
    if (isKick) wire.Int(channelID);
}

void ChangeSeatBody::Fields(Wire& wire) { wire.Byte(seatID); }

void RoomPingBody::Fields(Wire& wire) {
    wire.Short(roomID);
    wire.Short(ping);
}

}  // namespace zy
