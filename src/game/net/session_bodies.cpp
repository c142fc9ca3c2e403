/*
 * Lays out the login and the two clock requests in wire order; RoomTimeSynchronizeBody also serves
 * to read the server's reply, so a change affects both directions.
 */
#include "game/net/session_requests.h"

namespace zy {

void RoleLoginBody::Fields(Wire& wire) {
    wire.Int(userID);
    wire.String(userName);
    wire.String(date);
    wire.Byte(userType);
    wire.Bool(isRegist);
    wire.Int(saveNum);
    wire.String(saveIdentity);
    wire.Int(lastAnnouncementId);
    wire.Byte(language);
}

void TimeSynchronizeBody::Fields(Wire& wire) {
    wire.Byte(mId);
    wire.Long(mTime);
}

void RoomTimeSynchronizeBody::Fields(Wire& wire) { wire.Byte(mId); }

}  // namespace zy
