#include "game/net/response.h"

#include <unordered_map>

#include "base/log.h"
#include "game/net/bytes_buffer.h"

namespace zy {
namespace {

// Filled before main and only read afterwards, so the receiver threads need no lock.
std::unordered_map<std::int16_t, Response::Maker>& Makers() {
    static std::unordered_map<std::int16_t, Response::Maker> makers;
    return makers;
}

// The server's probe of the connection: five numbers that mean nothing.
class TestRespones : public Response {
public:
    void ReadData(const std::vector<std::uint8_t>& data) override {
        BytesBuffer body(data);
        for (int i = 0; i < VALUE_COUNT; ++i) mLastValue = body.ReadInt();
    }
    void ProcessLogic() override {}

private:
    static constexpr int VALUE_COUNT = 5;
    int mLastValue = 0;
};

const ResponseEntry<TestRespones> TEST_RESPONSE(ResponseType::Test);

}  // namespace

void Response::Register(std::int16_t responseID, Maker make) { Makers()[responseID] = make; }

std::unique_ptr<Response> Response::CreateResponse(std::int16_t responseID) {
    const auto found = Makers().find(responseID);
    if (found != Makers().end()) return found->second();
    Log("No response type for {}", responseID);
    return nullptr;
}

}  // namespace zy
