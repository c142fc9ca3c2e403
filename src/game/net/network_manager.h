// The game's handle on one connection to the game server. It is used for one login and never restarted.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "base/ref.h"

namespace zy {

class Request;
class UIRobot;

class NetworkManager : public Referable {
public:
    static constexpr int DEFAULT_PORT = 10395;

    // Returns at once; the connection is made on a thread of its own.
    void StartNetwork(const std::string& ip, int port);
    // A full queue drops the request. Game code says `Send(SomeRequest(...))`.
    void SendRequest(std::unique_ptr<Request> request);
    // Applies the responses that have arrived, in order. Called once a frame by the active screen.
    void ProcessReceivedPackets();
    bool IsConnected() const;
    void CloseConnection();

    // What has gone wrong so far; empty until the first error.
    std::string GetExceptionMessage() const;

    // The same for one load-test bot.
    void StartNetworkRobot(UIRobot& robot, const std::string& ip, int port);
    void SendData();
    void ProcessRobotReceivedPackets(UIRobot& robot);
    void CloseRobotConnection();

    // Set by the connection's threads.
    std::atomic<bool> IsDisconnected = false;
    std::atomic<bool> IsDisplayErrorBox = false;
    std::atomic<bool> IsTimeout = false;  // the failure came while waiting for a frame
};

}  // namespace zy
