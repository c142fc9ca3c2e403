/*
 * Moves frames between the socket and the two queues of the NetworkManager. StartConn resolves the
 * address on the caller's thread and starts a second one, which connects, launches the sender and
 * then receives until something fails. The sender drains its queue periodically until Close or an
 * error. Failures reach the game as messages and flags on the manager, and the end of either loop
 * marks it disconnected.
 */
#include "game/net/connection.h"

#include "base/byte_stream.h"
#include "base/log.h"
#include "game/net/network_manager.h"
#include "game/net/request.h"
#include "game/net/response.h"

namespace zy {
namespace {

// A queued request may wait about this long before it is sent, and Close may wait as long for the
// sender to notice.
constexpr std::chrono::milliseconds POLL_TIME{20};
constexpr size_t WRITE_BUF_SIZE = 512;
constexpr size_t HEADER_SIZE = 4;
constexpr size_t LONGEST_BODY = 32'767;
constexpr int NO_ID = -1;

std::string HexPairs(const Bytes& bytes) {
    std::string text;
    for (const uint8_t byte : bytes) text += fmt::format("{}{:02X}", text.empty() ? "" : "-", byte);
    return text;
}

}  // namespace

void Connection::StartConn(const std::string& ip, int port) {
    // Cleared before the thread exists, so that a quick failure there is not overwritten.
    networkMgr.IsDisconnected = false;
    try {
        ClientSocket.Resolve(ip, port);
        mThread = std::thread(&Connection::ConnectAndReceive, this);
    } catch (const std::exception& error) {
        networkMgr.SetExceptionMessage(error.what());
        networkMgr.IsDisconnected = true;
    }
}

// A failed connect sets no flag: the callers see that the socket is not connected, and time out.
void Connection::ConnectAndReceive() {
    try {
        ClientSocket.Connect();
    } catch (const std::exception& error) {
        networkMgr.SetExceptionMessage(error.what());
        return;
    }
    running = true;
    std::thread sender(&Connection::RunSender, this);
    RunReceiver();
    // The receiving thread owns the sender and must join it before the local thread object is
    // destroyed. Close therefore has one thread to join, and running stays true until both loops
    // have ended.
    sender.join();
    running = false;
}

void Connection::Close() {
    // The flag ends the sender's loop and the shutdown wakes a blocked read; both must come before
    // the join. Neither of the connection's own threads may call this, because the join waits for
    // them. A second call finds nothing to join.
    mClosing = true;
    ClientSocket.Shutdown();
    if (mThread.joinable()) mThread.join();
}

// TCP may deliver a frame in pieces: if 3 of 4 header bytes arrive, the loop goes on for the last
// one. An empty span returns without touching the socket, as for a message with no body.
void Connection::ReadAll(std::span<uint8_t> into) {
    while (!into.empty()) {
        const size_t count = ClientSocket.ReadSome(into).value();
        if (count == 0) throw std::runtime_error("the server closed the connection");
        into = into.subspan(count);
        if (!into.empty()) Log("error...");
    }
}

void Connection::RunReceiver() {
    int id = NO_ID, length = 0;
    Bytes body;
    try {
        while (true) {
            // Reset for each frame, so that the report below describes the frame that failed and
            // not the one before.
            id = NO_ID;
            length = 0;
            body.clear();
            Bytes header(HEADER_SIZE);
            ReadAll(header);
            BytesBuffer fields(header);
            id = fields.ReadShort();
            length = fields.ReadShort();
            // The length is signed, so 0x8000 arrives as -32768; resize would turn that into an
            // enormous size.
            if (length < 0) throw std::runtime_error("the body is too long");
            body.resize(length);
            ReadAll(body);

            std::unique_ptr<Response> response = Response::CreateResponse(static_cast<int16_t>(id));
            // An unknown id ends the connection; the frame is not skipped.
            if (!response) throw std::runtime_error("the message is unknown");
            response->responseID = static_cast<int16_t>(id);
            // Parsing happens on this thread, and the queue takes ownership afterwards.
            // ProcessLogic is not called here.
            response->ReadData(body);
            networkMgr.getReceivedPacketCache().offer(std::move(response));
        }
    } catch (const std::exception& error) {
        Log("Error Message : {}", error.what());
        Log("comandID: {}, length: {}", id, length);
        Log("hex: {}", HexPairs(body));
        networkMgr.AppendExceptionMessage(fmt::format(
            "Client Receiver Exception!!!\n\nCommandID: {}\n\nPackets: {}\n\n{}\n", id, HexPairs(body), error.what()));
        networkMgr.IsDisplayErrorBox = true;
        // The id is still unset only if the failure came before a header was complete, which is
        // reported as a timeout.
        networkMgr.IsTimeout = id == NO_ID;
    }
    networkMgr.IsDisconnected = true;
}

// Everything queued within one period goes out in one write.
void Connection::RunSender() {
    int id = NO_ID;
    Bytes writebuffer;
    writebuffer.reserve(WRITE_BUF_SIZE);
    try {
        for (; !mClosing; std::this_thread::sleep_for(POLL_TIME)) {
            writebuffer.clear();
            while (const std::unique_ptr<Request> request = networkMgr.getSendPacketCache().poll()) {
                // Kept outside the loop so that a failure in Write can still name the last request
                // taken.
                id = request->GetRequestId();
                const Bytes frame = request->GetBytes();
                // Keeps the length positive for a reader that takes it as signed. The throw comes
                // before the write, so frames already gathered in this round are dropped as well.
                if (frame.size() > HEADER_SIZE + LONGEST_BODY) throw std::runtime_error("the body is too long");
                writebuffer.insert(writebuffer.end(), frame.begin(), frame.end());
            }
            ClientSocket.Write(writebuffer);
        }
    } catch (const std::exception& error) {
        Log("sender:{}", error.what());
        networkMgr.AppendExceptionMessage(fmt::format("Client Sender Exception!!!\nID: {}\n{}\n", id, error.what()));
        networkMgr.IsDisplayErrorBox = true;
    }
    networkMgr.IsDisconnected = true;
}

}  // namespace zy
