/*
 * Passes messages between game code and one server connection through two queues. Requests wait in
 * the send cache for the connection; responses wait in the received cache until a screen or a
 * bot's client asks for them, and are applied on the calling thread. The constructor chooses a
 * Connection or a RobotConnection and leaves the other null, so starting the missing kind does
 * nothing and asking whether it is connected gives false.
 */
#include "game/net/network_manager.h"

#include "base/log.h"
#include "engine/core/scene.h"
#include "game/frame/game_app.h"
#include "game/net/connection.h"
#include "game/net/loadtest/robot_connection.h"
#include "game/net/request.h"
#include "game/net/response.h"

namespace zy {
namespace {

constexpr const char* LOBBY_SCENE = "MultiMenu";
constexpr const char* ROBOT_LOBBY_SCENE = "Lobby";
// Every higher id is a battle message, to a bot.
constexpr int LAST_ROBOT_MENU_MESSAGE = 99;
// Every higher id is a battle message.
constexpr int LAST_MENU_MESSAGE = 100;
constexpr double TOO_MANY_A_SECOND = 50;

}  // namespace

NetworkManager::NetworkManager() : conn(std::make_unique<Connection>(*this)) {}

NetworkManager::NetworkManager(ForRobot) : robotConn(std::make_unique<RobotConnection>(*this)) {}

// The connection's threads use the other members, so it goes first.
NetworkManager::~NetworkManager() {
    conn.reset();
    robotConn.reset();
}

void NetworkManager::StartNetwork(const std::string& ip, int port) {
    if (conn) conn->StartConn(ip, port);
}

void NetworkManager::SendRequest(std::unique_ptr<Request> request) {
    sendPacketCache.offer(std::move(request));
    MeasureSendRate();
}

// Averages over a window of more than one second: 120 requests in 2 seconds give 60, which is over
// the limit of 50 and logged. A window closes only when a request is sent, so an idle stretch
// lowers the next figure.
void NetworkManager::MeasureSendRate() {
    ++packetNum;
    const double seconds = (DateTime::UtcNow() - lastTime).TotalSeconds();
    if (seconds <= 1) return;
    const float rate = GameApp::GetInstance().AverageSendPacket = static_cast<float>(packetNum / seconds);
    if (rate > TOO_MANY_A_SECOND) Log("Too many packets in one seconds:{}", rate);
    packetNum = 0;
    lastTime = DateTime::UtcNow();
}

void NetworkManager::ProcessReceivedPackets() {
    // The loop polls a member queue again after each response, so this reference must last until
    // the loop ends.
    const std::shared_ptr<NetworkManager> keptAlive = weak_from_this().lock();
    while (const std::unique_ptr<Response> response = receivedPacketCache.poll()) {
        // The message has already left the queue, so returning discards it, while those behind it
        // wait for the next call. Id 100 is still applied here; 101 is not.
        if (Scene::Name() == LOBBY_SCENE && response->responseID > LAST_MENU_MESSAGE) return;
        Process(*response);
    }
}

// An exception is recorded and not passed on, so the caller's loop goes on with the next response.
void NetworkManager::Process(Response& response) {
    try {
        response.ProcessLogic();
    } catch (const std::exception& error) {
        LogError("Error Message : {}", error.what());
        AppendExceptionMessage(
            fmt::format("Client ProcessLogic Exception!!!\n\nResponse: {}\n\n{}\n", response.responseID, error.what()));
        IsDisplayErrorBox = true;
        IsTimeout = false;
        IsDisconnected = true;
    }
}

bool NetworkManager::IsConnected() const { return conn && conn->IsConnected(); }

// The connection is not made again, so a later StartNetwork on this manager does nothing.
void NetworkManager::CloseConnection() {
    conn.reset();
    receivedPacketCache.clear();
    sendPacketCache.clear();
}

// Both queues are emptied first, so a request meant for the new connection must be queued after
// this call.
void NetworkManager::StartNetworkRobot(UIRobot& /*robot*/, const std::string& ip, int port) {
    receivedPacketCache.clear();
    sendPacketCache.clear();
    if (robotConn) robotConn->StartConn(ip, port);
}

bool NetworkManager::IsRobotConnected() const { return robotConn && robotConn->IsConnected; }

void NetworkManager::SendData() {
    // Checked before polling, because poll removes the request; until the bot is connected its
    // requests stay queued.
    if (!IsRobotConnected()) return;
    if (const std::unique_ptr<Request> request = sendPacketCache.poll()) robotConn->SendData(*request);
}

// A failure passes on to the client.
void NetworkManager::ProcessRobotReceivedPackets(UIRobot& robot) {
    const std::shared_ptr<NetworkManager> keptAlive = weak_from_this().lock();
    while (const std::unique_ptr<Response> response = receivedPacketCache.poll()) {
        if (Scene::Name() == ROBOT_LOBBY_SCENE && response->responseID > LAST_ROBOT_MENU_MESSAGE) return;
        response->ProcessRobotLogic(robot);
    }
}

// Once the connection is gone no completion can fill the caches again.
void NetworkManager::CloseRobotConnection() {
    std::scoped_lock guard(lockThis);
    if (robotConn) robotConn->CloseSocket();
    robotConn.reset();
    receivedPacketCache.clear();
    sendPacketCache.clear();
}

// Returns a copy made under the lock, so the caller can read it while another thread appends.
std::string NetworkManager::GetExceptionMessage() const {
    std::scoped_lock guard(mMessageLock);
    return exceptionMessage;
}

void NetworkManager::SetExceptionMessage(std::string text) {
    std::scoped_lock guard(mMessageLock);
    exceptionMessage = std::move(text);
}

void NetworkManager::AppendExceptionMessage(const std::string& text) {
    std::scoped_lock guard(mMessageLock);
    exceptionMessage += text;
}

}  // namespace zy
