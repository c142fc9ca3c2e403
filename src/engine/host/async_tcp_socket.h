// A TCP client over IPv4 whose connect, sends and receives run in the background and finish on a few shared
// completion threads. Those threads run while any CompletionThreads lease is held, and are gone when the last one is
// released. Any thread may call a socket; its completions call back one at a time, and none does once the socket is
// destroyed, which must therefore not happen inside one of them. Every failure to start something throws
// std::runtime_error; a completion is told of its failure by a text that is empty on success.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zy {

class CompletionThreads {
public:
    // Starts the threads when none run.
    CompletionThreads();
    // Waits for the completions still due; when this was the last lease, the threads end before it returns. Release
    // it on a thread that is not one of them, after closing the sockets that it served.
    ~CompletionThreads();
    CompletionThreads(const CompletionThreads&) = delete;
    CompletionThreads& operator=(const CompletionThreads&) = delete;

    // How many run now, in the whole program.
    static int Running();
};

class AsyncTcpSocket {
public:
    using Done = std::function<void(const std::string& error)>;
    using Received = std::function<void(const std::string& error, std::size_t count)>;

    AsyncTcpSocket();
    ~AsyncTcpSocket();

    // A stream socket with keep-alive probes after `idleMilliseconds` of silence, `intervalMilliseconds` apart.
    void OpenIpv4(int idleMilliseconds, int intervalMilliseconds);
    void SetNoDelay(bool on);
    // An address literal such as "127.0.0.1": no name is looked up.
    void Connect(const std::string& address, int port, Done done);
    // Sends all the bytes, which it keeps until then.
    void Send(std::vector<std::uint8_t> bytes, Done done);
    // At least one byte, or 0 when the peer has closed. The bytes must stay until the completion.
    void Receive(std::span<std::uint8_t> into, Received done);
    // Both directions; throws when the system refuses.
    void Shutdown();
    // Pending work finishes with an error. Safe to call again.
    void Close();
    // Closes it and waits for a completion that is calling back; none calls back afterwards. Destroying it does so.
    void Detach();
    bool IsOpen() const;
    // The system's handle, or -1.
    int Handle() const;

private:
    struct Parts;
    std::shared_ptr<Parts> mParts;  // shared with the completions under way
};

}  // namespace zy
