// A message from the game server: parsed on the receiver thread, applied on the main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/net/message_ids.h"
#include "game/net/wire.h"

namespace zy {

class UIRobot;

class Response {
public:
    using Maker = std::unique_ptr<Response> (*)();

    virtual ~Response() = default;

    // Fills the response's own fields and touches nothing else.
    virtual void ReadData(const std::vector<std::uint8_t>& /*data*/) {}
    virtual void ProcessLogic() = 0;
    // What a load-test bot does with the message.
    virtual void ProcessRobotLogic(UIRobot& /*robot*/) {}

    // An empty response of the id's class; none when the id has no class.
    static std::unique_ptr<Response> CreateResponse(std::int16_t responseID);
    static void Register(std::int16_t responseID, Maker make);

    std::int16_t responseID = 0;
};

// The response with a given body record. The record's fields are its own.
template <class Record>
class ResponseOf : public Response, public Record {
public:
    void ReadData(const std::vector<std::uint8_t>& data) override {
        Wire wire(data);
        Record::Fields(wire);
    }
};

// Adds a class to the factory at start-up: `const ResponseEntry<SomeResponse> SOME(ResponseType::Some);`.
template <class SomeResponse>
struct ResponseEntry {
    explicit ResponseEntry(std::int16_t id) {
        Response::Register(id, []() -> std::unique_ptr<Response> { return std::make_unique<SomeResponse>(); });
    }
};

}  // namespace zy
