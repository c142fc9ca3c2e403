/*
 * Runs IPv4 sockets on one shared asio context. CompletionThreads leases keep its threads going;
 * each operation's handler holds the socket's Parts, which thus outlive an AsyncTcpSocket
 * destroyed meanwhile. One mutex guards the socket and its send queue, the other the calls to the
 * owner. An owner called back may use the socket, so the callbacks mutex may be held when the
 * calls mutex is taken, but never the reverse.
 */
#include "engine/host/async_tcp_socket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace zy {
namespace {

using asio::ip::tcp;

constexpr int THREAD_COUNT = 2;
constexpr int MS_PER_SECOND = 1000;
constexpr int HIGHEST_PORT = 65535;

// Made once and never destroyed, so that a socket freed by a late completion still finds it.
struct Pool {
    asio::io_context context;
    std::mutex lock;
    int leases = 0;
    // Keeps run() from returning while no operation is under way.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::vector<std::thread> threads;
};

Pool& ThePool() {
    static Pool& pool = *new Pool;
    return pool;
}

void SetOption(int handle, int level, int name, int value) {
    if (setsockopt(handle, level, name, &value, sizeof value) != 0) {
        throw std::system_error(errno, std::generic_category(), "a socket option was refused");
    }
}

}  // namespace

CompletionThreads::CompletionThreads() {
    Pool& pool = ThePool();
    std::scoped_lock guard(pool.lock);
    if (pool.leases++ > 0) return;
    // A context whose run() ended for lack of work stays stopped; without this, new threads would
    // return at once.
    pool.context.restart();
    pool.work.emplace(pool.context.get_executor());
    for (int i = 0; i < THREAD_COUNT; ++i) pool.threads.emplace_back([&pool] { pool.context.run(); });
}

CompletionThreads::~CompletionThreads() {
    Pool& pool = ThePool();
    std::scoped_lock guard(pool.lock);
    if (--pool.leases > 0) return;
    // Lets run() return once the pending handlers are done. The lock is held through the joins, so
    // a new lease waits until the old threads have ended.
    pool.work.reset();
    for (std::thread& thread : pool.threads) thread.join();
    pool.threads.clear();
}

int CompletionThreads::Running() {
    Pool& pool = ThePool();
    std::scoped_lock guard(pool.lock);
    return static_cast<int>(pool.threads.size());
}

// Shared with the completions, which may outlive the socket's owner; they call back only while it is there.
struct AsyncTcpSocket::Parts {
    tcp::socket socket{ThePool().context};
    std::mutex calls;      // every use of the socket
    std::mutex callbacks;  // held while the owner is called back
    bool detached = false;
    std::deque<std::vector<std::uint8_t>> queued;  // sends wait for the one before them
    // While a write is under way, the front belongs to it, though its bytes have already left the
    // other queue.
    std::deque<Done> queuedDone;
    bool sending = false;

    template <class Callback>
    void CallBack(Callback&& callback) {
        // Held during the call, so callbacks of one socket never overlap although there are two
        // threads, and Detach waits for one in progress. Detach from inside a callback would lock
        // it twice.
        std::scoped_lock guard(callbacks);
        if (!detached) callback();
    }

    // Under `calls`.
    void StartNextSend(const std::shared_ptr<Parts>& self) {
        sending = !queued.empty();
        if (!sending) return;
        // asio keeps only a view of the bytes; the handler's shared pointer holds them until the
        // write has ended.
        auto bytes = std::make_shared<std::vector<std::uint8_t>>(std::move(queued.front()));
        queued.pop_front();
        // One async_write may take several system writes, and overlapping ones could mix their
        // bytes.
        asio::async_write(socket, asio::buffer(*bytes), [self, bytes](const asio::error_code& error, std::size_t) {
            Done done;
            {
                std::scoped_lock guard(self->calls);
                done = std::move(self->queuedDone.front());
                self->queuedDone.pop_front();
                if (error) {
                    self->queued.clear();
                    self->queuedDone.clear();
                    self->sending = false;
                } else {
                    self->StartNextSend(self);
                }
            }
            // Comes after the calls mutex is released, so that the callback may itself call Send
            // or Close.
            self->CallBack([&] { done(error ? error.message() : std::string()); });
        });
    }
};

AsyncTcpSocket::AsyncTcpSocket() : mParts(std::make_shared<Parts>()) {}

AsyncTcpSocket::~AsyncTcpSocket() { Detach(); }

void AsyncTcpSocket::Detach() {
    // Closing first cancels the pending operations; the lock then waits for a callback in
    // progress, and the flag silences later ones.
    Close();
    std::scoped_lock guard(mParts->callbacks);
    mParts->detached = true;
}

void AsyncTcpSocket::OpenIpv4(int idleMilliseconds, int intervalMilliseconds) {
    std::scoped_lock guard(mParts->calls);
    mParts->socket.open(tcp::v4());
    const int handle = mParts->socket.native_handle();
    SetOption(handle, SOL_SOCKET, SO_KEEPALIVE, 1);
    // The system counts in whole seconds and refuses 0: 1500 ms become 1, while 400 ms would be 0
    // and are raised to 1.
    SetOption(handle, IPPROTO_TCP, TCP_KEEPIDLE, std::max(1, idleMilliseconds / MS_PER_SECOND));
    SetOption(handle, IPPROTO_TCP, TCP_KEEPINTVL, std::max(1, intervalMilliseconds / MS_PER_SECOND));
}

void AsyncTcpSocket::SetNoDelay(bool on) {
    std::scoped_lock guard(mParts->calls);
    mParts->socket.set_option(tcp::no_delay(on));
}

void AsyncTcpSocket::Connect(const std::string& address, int port, Done done) {
    // Checked before the cast, which would turn 65537 into 1.
    if (port <= 0 || port > HIGHEST_PORT) throw std::runtime_error("the port is out of range");
    const tcp::endpoint peer(asio::ip::make_address_v4(address), static_cast<unsigned short>(port));
    std::scoped_lock guard(mParts->calls);
    mParts->socket.async_connect(peer, [self = mParts, done = std::move(done)](const asio::error_code& error) {
        self->CallBack([&] { done(error ? error.message() : std::string()); });
    });
}

void AsyncTcpSocket::Send(std::vector<std::uint8_t> bytes, Done done) {
    std::scoped_lock guard(mParts->calls);
    if (!mParts->socket.is_open()) throw std::runtime_error("the socket is closed");
    mParts->queued.push_back(std::move(bytes));
    mParts->queuedDone.push_back(std::move(done));
    // Otherwise the completion of the present write starts this one.
    if (!mParts->sending) mParts->StartNextSend(mParts);
}

void AsyncTcpSocket::Receive(std::span<std::uint8_t> into, Received done) {
    std::scoped_lock guard(mParts->calls);
    if (!mParts->socket.is_open()) throw std::runtime_error("the socket is closed");
    // Reads what has arrived, which may be less than the buffer holds.
    mParts->socket.async_read_some(
        asio::buffer(into.data(), into.size()),
        [self = mParts, done = std::move(done)](const asio::error_code& error, std::size_t count) {
            // The peer's end of the stream is a count of 0, not a failure.
            const bool failed = error && error != asio::error::eof;
            self->CallBack([&] { done(failed ? error.message() : std::string(), failed ? 0 : count); });
        });
}

void AsyncTcpSocket::Shutdown() {
    std::scoped_lock guard(mParts->calls);
    if (!mParts->socket.is_open()) return;
    asio::error_code error;
    mParts->socket.shutdown(tcp::socket::shutdown_both, error);
    if (error) throw asio::system_error(error);
}

void AsyncTcpSocket::Close() {
    std::scoped_lock guard(mParts->calls);
    // Taking the error here keeps close from throwing, so the destructor can go through Detach.
    asio::error_code ignored;
    mParts->socket.close(ignored);
}

bool AsyncTcpSocket::IsOpen() const {
    std::scoped_lock guard(mParts->calls);
    return mParts->socket.is_open();
}

int AsyncTcpSocket::Handle() const {
    std::scoped_lock guard(mParts->calls);
    return mParts->socket.is_open() ? static_cast<int>(mParts->socket.native_handle()) : -1;
}

}  // namespace zy
