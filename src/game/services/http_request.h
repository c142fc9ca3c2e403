// A small blocking HTTP/1.1 client over a plain connection, for worker threads. Each call answers the reply's body,
// or the empty text for any status but 200.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>

namespace zy {

class TcpSocket;

class HttpRequest {
public:
    static constexpr int USUAL_TRIES = 2;

    // Without a body it is a GET. A failure is tried again `tries` times, after a pause, and then thrown.
    std::string Request(const std::string& address, const std::string& body, int tries);
    std::string Get(const std::string& address) { return Request(address, "", USUAL_TRIES); }
    std::string Post(const std::string& address, const std::string& body) {
        return Request(address, body, USUAL_TRIES);
    }
    static bool CanConnect(const std::string& host, int port = 80);

    // From any thread: makes the call that is under way, and every later one, fail at once.
    void Cancel();

private:
    std::string Attempt(const std::string& address, const std::string& body);
    void Watch(TcpSocket* socket);

    std::mutex mLock;
    std::condition_variable mWake;
    bool mCancelled = false;
    TcpSocket* mSocket = nullptr;  // of the attempt under way
};

}  // namespace zy
