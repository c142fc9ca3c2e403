// The connection of one load-test bot: no threads of its own, but a connect, one send per request and a chain of
// receives that finish on the shared completion threads. The frame is the player's: a 16-bit id, a 16-bit length,
// both big-endian, then the body.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/async_tcp_socket.h"

namespace zy {

class NetworkManager;
class Request;

enum class ExitType { NormalExit = 0, ExceptionExit = 1 };

struct SessionId {
    int ID = -1;  // the socket's handle
};

// What one connection has received and not yet cut into frames.
class Session {
public:
    static constexpr int BUFFER_SIZE = 1024;

    explicit Session(AsyncTcpSocket& socket) : ClientSocket(socket), ID{socket.Handle()} {}

    AsyncTcpSocket& ClientSocket;
    std::vector<std::uint8_t> DatagramBuffer = std::vector<std::uint8_t>(BUFFER_SIZE);  // filled from index 0
    int DatagramLength = 0;
    ExitType TypeOfExit = ExitType::NormalExit;
    SessionId ID;
};

// One frame.
struct Message {
    std::int16_t Class = 0;  // the message id
    std::int16_t Size = 0;   // the body's length
    std::vector<std::uint8_t> Content;
};

// A growing buffer out of which whole frames are cut from the front.
class MessageStream {
public:
    static constexpr int HEADER_SIZE = 4;

    // At most the bytes from `offset` to the end of `bytes`.
    void Write(const std::vector<std::uint8_t>& bytes, int offset, int count);
    // The first frame when it is whole; none before. Throws for a length that no frame can have.
    std::optional<Message> Read();
    void Remove(int count);
    void EnsureCapacity(int value);

    int Length() const { return mLength; }

private:
    static constexpr int SMALLEST_CAPACITY = 256;

    // -1 when fewer than two bytes are left, and then the position moves to the end.
    int ReadShort();

    std::vector<std::uint8_t> mBuffer;
    int mPosition = 0;
    int mLength = 0;
};

class RobotConnection {
public:
    explicit RobotConnection(NetworkManager& manager) : networkMgr(manager) {}
    // No completion runs once it has returned.
    ~RobotConnection();

    // Returns at once. `ip` is an address, not a name.
    void StartConn(const std::string& ip, int port);
    // Frames the request here, on the caller's thread, and sends it; one that cannot be sent is lost.
    void SendData(const Request& request);
    // Both directions; the connection sends and receives nothing more.
    void CloseSocket();

    std::atomic<bool> IsConnected = false;

private:
    void Connected(const std::string& error);
    void RecvData(const std::string& error, std::size_t count);
    void SendCallback(const std::string& error);
    // Into the free rest of the buffer.
    void ReceiveMore();
    void CutFrames();

    CompletionThreads mCompletions;  // outlives the socket
    AsyncTcpSocket ClientSocket;
    std::string ServerInfo;  // address:port
    NetworkManager& networkMgr;
    std::unique_ptr<Session> session;  // made when connected; used by the completions only
    std::mutex mLock;
};

}  // namespace zy
