// The game's handle on one connection to the game server. It is used for one login and never restarted.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "base/date_time.h"
#include "base/ref.h"
#include "game/net/syn_queue.h"

namespace zy {

class Connection;
class RobotConnection;
class UIRobot;

// Held by shared_ptr: a response may drop it while it is being processed.
class NetworkManager : public Referable, public std::enable_shared_from_this<NetworkManager> {
public:
    static constexpr int DEFAULT_PORT = 10395;

    struct ForRobot {};

    NetworkManager();
    // A load-test bot's: its connection is a RobotConnection.
    explicit NetworkManager(ForRobot);
    ~NetworkManager() override;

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
    void SetExceptionMessage(std::string text);
    void AppendExceptionMessage(const std::string& text);

    ReceivedPacketCache& getReceivedPacketCache() { return receivedPacketCache; }
    SendPacketCache& getSendPacketCache() { return sendPacketCache; }

    // The same for one load-test bot. Its client sends one queued request a frame, and its replies are the bot's.
    void StartNetworkRobot(UIRobot& robot, const std::string& ip, int port);
    void SendData();
    void ProcessRobotReceivedPackets(UIRobot& robot);
    void CloseRobotConnection();
    bool IsRobotConnected() const;

    // The default end point. Every login passes the server's own, so nothing connects here unless it is given an
    // address: the game names no server of its own.
    std::string strIP;
    int port = DEFAULT_PORT;

    // Set by the connection's threads.
    std::atomic<bool> IsDisconnected = false;
    std::atomic<bool> IsDisplayErrorBox = false;
    std::atomic<bool> IsTimeout = false;  // the failure came while waiting for a frame

private:
    void MeasureSendRate();
    void Process(Response& response);

    mutable std::mutex mMessageLock;
    std::string exceptionMessage;
    ReceivedPacketCache receivedPacketCache;
    SendPacketCache sendPacketCache;
    std::unique_ptr<Connection> conn;
    std::unique_ptr<RobotConnection> robotConn;
    std::mutex lockThis;                     // taken while a bot's connection closes
    DateTime lastTime = DateTime::UtcNow();  // the start of the window in which requests are counted
    int packetNum = 0;
};

}  // namespace zy
