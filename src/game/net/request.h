// A message for the game server. Game code says `Send(SomeRequest(...))`.
#pragma once

#include <memory>
#include <utility>

#include "game/net/message_ids.h"
#include "game/net/wire.h"

namespace zy {

// Made on the main thread and framed on the sender thread, so a constructor copies all that the body needs.
class Request {
public:
    explicit Request(std::int16_t id) : requestID(id) {}
    virtual ~Request() = default;

    virtual BytesBuffer GetBody() const = 0;
    std::vector<std::uint8_t> GetBytes() const { return GetBody().GetRequestBytes(requestID); }
    std::int16_t GetRequestId() const { return requestID; }

    std::int16_t requestID;
};

struct EmptyBody {
    void Fields(Wire&) {}
};

// Room for what a sender appends to a request; the size it names is only a hint.
inline BytesBuffer PayloadBuffer(int sizeHint) { return BytesBuffer(sizeHint + BytesBuffer::DEFAULT_LEHGTH); }

// The request with a given id and body record. The record's fields are its own.
template <std::int16_t Id, class Record = EmptyBody>
class RequestOf : public Request, public Record {
public:
    using Body = Record;

    RequestOf() : Request(Id) {}
    explicit RequestOf(Record body) : Request(Id), Record(std::move(body)) {}

    BytesBuffer GetBody() const override {
        Record body = *this;
        Wire wire;
        body.Fields(wire);
        return wire.Written();
    }
};

// Queues a request on the application's connection; without one it is dropped.
void SendToServer(std::unique_ptr<Request> request);

template <class SomeRequest>
void Send(SomeRequest request) {
    SendToServer(std::unique_ptr<Request>(new SomeRequest(std::move(request))));
}

}  // namespace zy
