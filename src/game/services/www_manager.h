// Sends the requests of the HTTP services, and processes their replies on the main thread.
#pragma once

#include <memory>
#include <string>

namespace zy {

class WWWRequest {
public:
    virtual ~WWWRequest() = default;
};

class WWWManager {
public:
    // Does nothing without internet.
    void SendRequest(std::shared_ptr<WWWRequest> request);
    void ProcessReceivedPackets();
};

// Reports the error that broke the connection to the game server.
class ZyHandlerExceptionRequest : public WWWRequest {
public:
    ZyHandlerExceptionRequest(int accountId, std::string exMessage)
        : mAccountId(accountId), mExMessage(std::move(exMessage)) {}

    int mAccountId;
    std::string mExMessage;
};

}  // namespace zy
