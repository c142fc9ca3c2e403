// The server's relay of other players' poses, and the state of the battle that a player enters.
#pragma once

#include "game/net/battle/player_requests.h"
#include "game/net/response.h"

namespace zy {

struct TransformStateAnswer {
    int channelID = 0;
    TransformStateBody state;
    void Fields(Wire& wire) {
        wire.Int(channelID);
        state.Fields(wire);
    }
};

class SendTransformStateResponse : public ResponseOf<TransformStateAnswer> {
public:
    void ProcessLogic() override;
    void ProcessRobotLogic(UIRobot& robot) override;
};

// Every player already in the battle, with loadouts in the shape of the room's mode.
class GetSceneStateResponse : public Response {
public:
    void ReadData(const std::vector<std::uint8_t>& data) override;
    void ProcessLogic() override;
    void ProcessRobotLogic(UIRobot& robot) override;
};

}  // namespace zy
