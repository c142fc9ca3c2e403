/*
 * Fixes the order and encoding of the fields in the versus messages. Each Fields function passes
 * its struct's members to a Wire one after another, so the sequence of calls is the message
 * layout, and moving a line changes the protocol. Larger bodies are built from smaller ones that
 * bring their own layout.
 */
#include "game/net/battle/versus_requests.h"

namespace zy {

void VSStatisticsBody::Fields(Wire& wire) {
    wire.Short(m_kills);
    wire.Short(m_death);
    wire.Short(m_assist);
    wire.Short(m_capture);
    wire.Short(m_goodAssist);
    wire.Short(m_assassinate);
    wire.Short(m_controlPoint);
    wire.Short(m_controlPointAssist);
    wire.Short(m_stopHim);
}

void ClockTimeBody::Fields(Wire& wire) {
    wire.Int(channelID);
    wire.Float(time);
}

void DropTheFlagBody::Fields(Wire& wire) {
    wire.Int(playerID);
    wire.Tenths(position);
    wire.Bool(bInit);
}

void FlagScoreBody::Fields(Wire& wire) { wire.Int(playerID); }

void PointHandOver::Fields(Wire& wire) {
    wire.Byte(pointID);
    wire.Byte(teamID);
    wire.Ints(hadIn);
    wire.Ints(nowIn);
    wire.Int(blueScore);
    wire.Int(redScore);
}

// The hand-over's fields come first, without anything between them and the two counts.
void ChangePointControllerBody::Fields(Wire& wire) {
    handOver.Fields(wire);
    wire.Byte(bluePointCount);
    wire.Byte(redPointCount);
}

void ControlPointInfo::Fields(Wire& wire) {
    wire.Bool(isNeutral);
    wire.Byte(controller);
    wire.Float(balance);
}

void PointInfoBody::Fields(Wire& wire) {
    wire.Int(channelID);
    wire.Records(points);
    wire.Float(mTeamBlueScore);
    wire.Float(mTeamRedScore);
}

void InOutPointBody::Fields(Wire& wire) {
    wire.Bool(isIn);
    wire.Byte(pointId);
}

}  // namespace zy
