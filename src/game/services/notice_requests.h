// Small exchanges that no screen waits for. They show nothing when they fail.
#pragma once

#include "game/services/www_request.h"

namespace zy {

class QuietLoginRequest : public ZyLoginRequest {
public:
    void OnTimeOut() override {}
    void OnResponseError() override {}
};

// Asks for the server's date, which opens the day's trial and upgrade offers.
class ZyGetServerTimeRequest : public QuietLoginRequest {
public:
    std::string GetUrl() override;
    void ProcessLogic() override;

private:
    void ReadReply(BytesBuffer& reply) override;

    int64_t mReceiveServerTicks = 0;  // ms since 1970
    int mPushItemIntermission = 0;    // minutes
};

// Tells, once, that this device has bought something.
class ZyFirstIapSuccessRequest : public QuietLoginRequest {
public:
    std::string GetUrl() override;
    void ProcessLogic() override;
};

// Notes that the device has started the game, and learns when to do so again.
class ZyBackgroundLoginRequest : public QuietLoginRequest {
public:
    std::string GetUrl() override;
    void ProcessLogic() override;

private:
    void ReadReply(BytesBuffer& reply) override { mReceiveNextLoginInterval = reply.ReadLong(); }

    int64_t mReceiveNextLoginInterval = 0;  // ms
};

// Reports the error that broke the connection to the game server.
class ZyHandlerExceptionRequest : public WWWRequest {
public:
    ZyHandlerExceptionRequest(int accountId, std::string exMessage)
        : mAccountId(accountId), mExMessage(std::move(exMessage)) {}

    std::optional<BytesBuffer> GetBody() override;
    std::string GetUrl() override;
    void ReadData(BytesBuffer&) override {}

private:
    int mAccountId;
    std::string mExMessage;
};

}  // namespace zy
