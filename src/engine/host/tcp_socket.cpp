/*
 * Runs a TCP client on an asio socket. Resolve picks the address and opens the socket, Connect
 * runs the context until its handler leaves a result, and ReadSome and Write then wait with poll
 * on the raw handle; they are to be called in that order. Waits are cut into slices, and mShutDown
 * is looked at before each, so a Shutdown from another thread ends them.
 */
#include "engine/host/tcp_socket.h"

#include <poll.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace zy {
namespace {

using asio::ip::tcp;

// Waits go in slices, between which a shutdown is noticed.
constexpr int SLICE_MILLISECONDS = 20;
constexpr int HIGHEST_PORT = 65535;

// Time is counted in whole slices: with a limit of 50, slices start at 0, 20 and 40, and 60 is
// over.
bool IsOver(int waited, int limit) { return limit != TcpSocket::NO_TIME_LIMIT && waited >= limit; }

}  // namespace

// The socket is built on the context and must be destroyed before it, so the context is declared
// first.
struct TcpSocket::Parts {
    asio::io_context context;
    tcp::socket socket{context};
    tcp::endpoint peer;
    std::optional<asio::error_code> connectResult;
};

TcpSocket::TcpSocket() : mParts(std::make_unique<Parts>()) {}
TcpSocket::~TcpSocket() = default;

void TcpSocket::Resolve(const std::string& host, int port) {
    if (host.empty() || port <= 0 || port > HIGHEST_PORT) throw std::runtime_error("no host and port are set");
    mParts->peer = *tcp::resolver(mParts->context).resolve(host, std::to_string(port)).begin();
    mParts->socket.open(mParts->peer.protocol());
    mParts->socket.set_option(tcp::no_delay(true));
}

void TcpSocket::Connect(int limitMilliseconds) {
    mParts->socket.async_connect(mParts->peer,
                                 [this](const asio::error_code& error) { mParts->connectResult = error; });
    for (int waited = 0; !mParts->connectResult; waited += SLICE_MILLISECONDS) {
        ThrowIfShutDown();
        if (IsOver(waited, limitMilliseconds)) throw std::runtime_error("connecting took too long");
        mParts->context.run_for(std::chrono::milliseconds(SLICE_MILLISECONDS));
    }
    if (*mParts->connectResult) throw asio::system_error(*mParts->connectResult);
    // From here a read or write that finds nothing to do returns would_block instead of hanging
    // where no shutdown is noticed.
    mParts->socket.non_blocking(true);
    mConnected = true;
    // A Shutdown that came before mConnected was set only raised the flag, so the connection is
    // shut down here.
    if (mShutDown) Shutdown();
    ThrowIfShutDown();
}

void TcpSocket::ThrowIfShutDown() const {
    if (mShutDown) throw std::runtime_error("the connection was closed");
}

bool TcpSocket::WaitFor(short events, int limitMilliseconds) {
    pollfd watched{mParts->socket.native_handle(), events, 0};
    for (int waited = 0; !IsOver(waited, limitMilliseconds); waited += SLICE_MILLISECONDS) {
        ThrowIfShutDown();
        if (poll(&watched, 1, SLICE_MILLISECONDS) > 0) return true;
    }
    return false;
}

std::optional<size_t> TcpSocket::ReadSome(std::span<uint8_t> into, int limitMilliseconds) {
    while (WaitFor(POLLIN, limitMilliseconds)) {
        asio::error_code error;
        const size_t count = mParts->socket.read_some(asio::buffer(into.data(), into.size()), error);
        if (error == asio::error::would_block) continue;
        // At the peer's close this clears the connected state, and the count returned is 0.
        if (error) mConnected = false;
        if (error && error != asio::error::eof) throw asio::system_error(error);
        return count;
    }
    return std::nullopt;
}

void TcpSocket::Write(std::span<const uint8_t> bytes) {
    while (!bytes.empty() && WaitFor(POLLOUT, NO_TIME_LIMIT)) {
        asio::error_code error;
        // A write may take only a part: if 600 of 1000 bytes go, the next turn offers the other
        // 400.
        bytes = bytes.subspan(mParts->socket.write_some(asio::buffer(bytes.data(), bytes.size()), error));
        if (!error || error == asio::error::would_block) continue;
        mConnected = false;
        throw asio::system_error(error);
    }
}

void TcpSocket::Shutdown() {
    mShutDown = true;
    // This wakes a thread waiting in poll but leaves the handle open for it. The exchange lets one
    // caller through.
    if (mConnected.exchange(false)) ::shutdown(mParts->socket.native_handle(), SHUT_RDWR);
}

}  // namespace zy
