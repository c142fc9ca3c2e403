// A blocking TCP client, over IPv4 or IPv6. One thread may read while another writes, and any thread may shut it down,
// which ends whatever the others are waiting for. Every failure throws std::runtime_error.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace zy {

class TcpSocket {
public:
    static constexpr int NO_TIME_LIMIT = -1;

    TcpSocket();
    ~TcpSocket();

    // Chooses the host's first address.
    void Resolve(const std::string& host, int port);
    void Connect(int limitMilliseconds = NO_TIME_LIMIT);
    bool IsConnected() const { return mConnected; }

    // At least one byte; 0 when the peer has closed; none when the time ran out.
    std::optional<size_t> ReadSome(std::span<uint8_t> into, int limitMilliseconds = NO_TIME_LIMIT);
    void Write(std::span<const uint8_t> bytes);
    void Shutdown();

private:
    // False when the time ran out.
    bool WaitFor(short events, int limitMilliseconds);
    void ThrowIfShutDown() const;

    struct Parts;
    std::unique_ptr<Parts> mParts;
    std::atomic<bool> mConnected = false;
    std::atomic<bool> mShutDown = false;
};

}  // namespace zy
