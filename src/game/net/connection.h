// The transport of one NetworkManager: a TCP connection, a thread that turns frames into responses and one that writes
// the queued requests. A frame is a 16-bit id, a 16-bit length, both big-endian, and the body.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <thread>

#include "engine/host/tcp_socket.h"

namespace zy {

class NetworkManager;

class Connection {
public:
    explicit Connection(NetworkManager& manager) : networkMgr(manager) {}
    ~Connection() { Close(); }

    // Returns at once.
    void StartConn(const std::string& ip, int port);
    bool IsConnected() const { return ClientSocket.IsConnected(); }
    bool IsRunning() const { return running; }
    // Also cancels a connect that is under way. When it returns, no thread is left.
    void Close();

private:
    void ConnectAndReceive();
    void RunReceiver();
    void RunSender();
    void ReadAll(std::span<uint8_t> into);

    NetworkManager& networkMgr;
    TcpSocket ClientSocket;
    std::atomic<bool> running = false;
    std::atomic<bool> mClosing = false;
    std::thread mThread;
};

}  // namespace zy
