/*
 * Performs a blocking HTTP exchange over a plain TCP socket and repeats it when it fails. Request
 * loops over Attempt, which reads the status line, headers and body in that order from one stream.
 * Cancel may come from another thread: under mLock it sets a flag, shuts down the socket in use
 * and wakes a pause between tries. Network failures travel as std::runtime_error.
 */
#include "game/services/http_request.h"

#include <fmt/core.h>

#include "base/byte_stream.h"
#include "base/text.h"
#include "engine/host/tcp_socket.h"

namespace zy {
namespace {

constexpr const char* getHeader =
    "GET {0} HTTP/1.1\r\nHost: {1}\r\nUser-Agent: NNokia5700AP23.01/SymbianOS/9.1 Series60/3.0\r\nAccept: */*\r\n"
    "Accept-Encoding: gzip,deflate\r\nCache-Control: no-cache\r\n\r\n";
constexpr const char* postHeader =
    "POST {0} HTTP/1.1\r\nHost: {1}\r\nUser-Agent: Nokia5700AP23.01/SymbianOS/9.1 Series60/3.0\r\nAccept: */*\r\n"
    "Cache-Control: no-cache\r\nContent-Length: {2}\r\nContent-Type: application/x-www-form-urlencoded\r\n\r\n{3}";

constexpr std::chrono::milliseconds RETRY_PAUSE{2000};
constexpr int SILENCE_MILLISECONDS = 2000;
constexpr size_t LONGEST_TEXT = 1 << 20;
constexpr size_t READ_SIZE = 20'480;
constexpr int STATUS_OK = 200;

struct Address {
    std::string host;
    int port = 80;
    std::string pathAndQuery = "/";

    explicit Address(std::string_view text) {
        if (text.starts_with("http://")) text.remove_prefix(7);
        // The path is cut off before the port is looked for, so a colon in the query is not
        // mistaken for one. "name:81/a?b=1" gives host "name", port 81 and path "/a?b=1".
        if (const size_t slash = text.find('/'); slash != std::string_view::npos) {
            pathAndQuery = text.substr(slash);
            text = text.substr(0, slash);
        }
        // A bracketed IPv6 host without a port ends in ']', and its own colons must not be read as
        // a port's.
        if (const size_t colon = text.rfind(':'); colon != std::string_view::npos && !text.ends_with(']')) {
            port = ParseInt(text.substr(colon + 1)).value_or(0);
            text = text.substr(0, colon);
        }
        host = text;
    }
};

std::string GetNextHeaderLine(TcpSocket& socket) {
    std::string line;
    // Reading byte by byte takes nothing beyond the line, so the body is still in the socket for
    // ReadBody.
    for (uint8_t byte = 0; line.size() < LONGEST_TEXT && socket.ReadSome({&byte, 1}) == 1u && byte != '\n';) {
        if (byte != '\r') line += static_cast<char>(byte);
    }
    return line;
}

int GetStateCode(TcpSocket& socket) {
    const std::vector<std::string> parts = Split(GetNextHeaderLine(socket), ' ');
    // "HTTP/1.1 200 OK" has three parts and gives 200. "HTTP/1.1 404 Not Found" has four and gives
    // 0, which Attempt treats like any other status that is not 200.
    return parts.size() == 3 ? ParseInt(parts[1]).value_or(0) : 0;
}

// Gives the body's length, where a header names it.
std::optional<int> ParseHttpHeader(TcpSocket& socket) {
    constexpr std::string_view LENGTH = "content-length:";
    std::optional<int> length;
    for (std::string line; !(line = ToLower(GetNextHeaderLine(socket))).empty();) {
        if (line.starts_with(LENGTH)) length = ParseInt(line.substr(LENGTH.size()));
    }
    return length;
}

// Without a length, the body ends when the peer closes or falls silent.
std::string ReadBody(TcpSocket& socket, std::optional<int> length) {
    // A negative length counts as 0, and a length above LONGEST_TEXT is cut to it.
    const size_t wanted = length ? std::min<size_t>(std::max(*length, 0), LONGEST_TEXT) : LONGEST_TEXT;
    std::string body;
    while (body.size() < wanted) {
        Bytes piece(std::min(READ_SIZE, wanted - body.size()));
        piece.resize(socket.ReadSome(piece, length ? TcpSocket::NO_TIME_LIMIT : SILENCE_MILLISECONDS).value_or(0));
        // With a known length an early end is an error, which makes Request try again.
        if (piece.empty() && length) throw std::runtime_error("the reply was cut short");
        if (piece.empty()) break;
        body += ToText(piece);
    }
    return body;
}

}  // namespace

std::string HttpRequest::Request(const std::string& address, const std::string& body, int tries) {
    for (;; --tries) {
        try {
            return Attempt(address, body);
        } catch (const std::runtime_error&) {
            std::unique_lock guard(mLock);
            // `tries` counts repeats, so 2 allows three attempts. The wait returns true only when
            // cancelled, and then the last error is thrown on at once.
            if (tries <= 0 || mWake.wait_for(guard, RETRY_PAUSE, [this] { return mCancelled; })) throw;
        }
    }
}

std::string HttpRequest::Attempt(const std::string& text, const std::string& body) {
    const Address address(text);
    TcpSocket socket;
    Watch(&socket);
    // The deleter runs even for a null pointer. Declared after the socket, it runs before the
    // socket is destroyed, so Cancel never finds a dangling pointer.
    const std::shared_ptr<void> unwatch(nullptr, [this](void*) { Watch(nullptr); });
    socket.Resolve(Replace(Replace(address.host, "[", ""), "]", ""), address.port);
    socket.Connect();
    socket.Write(ToBytes(fmt::format(fmt::runtime(body.empty() ? getHeader : postHeader), address.pathAndQuery,
                                     address.host, body.size(), body)));
    // Another status gives an empty text instead of an exception, so it is not retried.
    if (GetStateCode(socket) != STATUS_OK) return "";
    return ReadBody(socket, ParseHttpHeader(socket));
}

void HttpRequest::Watch(TcpSocket* socket) {
    std::scoped_lock guard(mLock);
    mSocket = socket;
    // Catches a Cancel that came before this socket was registered.
    if (mSocket && mCancelled) mSocket->Shutdown();
}

void HttpRequest::Cancel() {
    std::scoped_lock guard(mLock);
    mCancelled = true;
    if (mSocket) mSocket->Shutdown();
    mWake.notify_all();
}

bool HttpRequest::CanConnect(const std::string& host, int port) {
    try {
        TcpSocket socket;
        socket.Resolve(host, port);
        // This socket is not registered with Watch, so Cancel does not reach it; the time limit
        // ends the attempt to connect.
        socket.Connect(SILENCE_MILLISECONDS);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace zy
