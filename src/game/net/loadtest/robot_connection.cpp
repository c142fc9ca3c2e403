#include "game/net/loadtest/robot_connection.h"

#include <algorithm>
#include <cstring>

#include "base/log.h"
#include "engine/core/component.h"
#include "game/net/network_manager.h"
#include "game/net/request.h"
#include "game/net/response.h"

namespace zy {
namespace {

constexpr int KEEP_ALIVE_IDLE_MS = 10'000;
constexpr int KEEP_ALIVE_INTERVAL_MS = 1'000;
constexpr std::size_t LONGEST_FRAME = MessageStream::HEADER_SIZE + 32'767;

// What the header of the first frame announces, header included; 0 before the header is there. A frame longer than
// the buffer could never be whole.
int FrameLength(const Session& session) {
    if (session.DatagramLength < MessageStream::HEADER_SIZE) return 0;
    return (session.DatagramBuffer[2] << 8 | session.DatagramBuffer[3]) + MessageStream::HEADER_SIZE;
}

}  // namespace

void MessageStream::Write(const std::vector<std::uint8_t>& bytes, int offset, int count) {
    offset = std::clamp(offset, 0, static_cast<int>(bytes.size()));
    count = std::clamp(count, 0, static_cast<int>(bytes.size()) - offset);
    EnsureCapacity(mLength + count);
    std::copy_n(bytes.begin() + offset, count, mBuffer.begin() + mLength);
    mLength += count;
}

int MessageStream::ReadShort() {
    if (mPosition + 2 > mLength) {
        mPosition = mLength;
        return -1;
    }
    const int value = static_cast<std::int16_t>(mBuffer[mPosition] << 8 | mBuffer[mPosition + 1]);
    mPosition += 2;
    return value;
}

std::optional<Message> MessageStream::Read() {
    mPosition = 0;
    if (mLength < HEADER_SIZE) return std::nullopt;
    Message message;
    message.Class = static_cast<std::int16_t>(ReadShort());
    message.Size = static_cast<std::int16_t>(ReadShort());
    // Read as signed, a length from 0x8000 up would count as no body, and its bytes would be taken for frames.
    if (message.Size < 0) throw std::runtime_error("the body is too long");
    if (message.Size > mLength - mPosition) return std::nullopt;
    message.Content.assign(mBuffer.begin() + mPosition, mBuffer.begin() + mPosition + message.Size);
    Remove(message.Size + HEADER_SIZE);
    return message;
}

void MessageStream::Remove(int count) {
    if (count > mLength) {
        mLength = 0;
        std::fill(mBuffer.begin(), mBuffer.end(), 0);
        return;
    }
    std::copy(mBuffer.begin() + count, mBuffer.begin() + mLength, mBuffer.begin());
    mLength -= count;
    std::fill(mBuffer.begin() + mLength, mBuffer.end(), 0);
}

void MessageStream::EnsureCapacity(int value) {
    const int capacity = static_cast<int>(mBuffer.size());
    if (capacity >= value) return;
    std::vector<std::uint8_t> grown(std::max({value, SMALLEST_CAPACITY, capacity * 2}));
    std::copy_n(mBuffer.begin(), mLength, grown.begin());
    mBuffer = std::move(grown);
}

// Waits for a completion that is running, while everything that it uses is still there; none runs afterwards.
RobotConnection::~RobotConnection() { ClientSocket.Detach(); }

void RobotConnection::StartConn(const std::string& ip, int port) {
    networkMgr.IsDisconnected = false;
    try {
        ClientSocket.OpenIpv4(KEEP_ALIVE_IDLE_MS, KEEP_ALIVE_INTERVAL_MS);
        ServerInfo = fmt::format("{}:{}", ip, port);
        ClientSocket.SetNoDelay(true);
        ClientSocket.Connect(ip, port, [this](const std::string& error) { Connected(error); });
    } catch (const std::exception& error) {
        networkMgr.SetExceptionMessage(error.what());
        networkMgr.IsDisconnected = true;
    }
}

// A connect that fails leaves the bot unconnected; the client replaces it once it has idled long enough.
void RobotConnection::Connected(const std::string& error) {
    std::scoped_lock guard(mLock);
    if (!error.empty()) {
        networkMgr.SetExceptionMessage(error);
        return;
    }
    session = std::make_unique<Session>(ClientSocket);
    IsConnected = true;
    try {
        ReceiveMore();
    } catch (const std::exception& failure) {
        Log("{}***\r\n", failure.what());
        networkMgr.IsDisconnected = true;
    }
}

void RobotConnection::ReceiveMore() {
    const std::span<std::uint8_t> rest(session->DatagramBuffer.data() + session->DatagramLength,
                                       session->DatagramBuffer.size() - session->DatagramLength);
    ClientSocket.Receive(rest, [this](const std::string& error, std::size_t count) { RecvData(error, count); });
}

void RobotConnection::RecvData(const std::string& error, std::size_t count) {
    std::scoped_lock guard(mLock);
    try {
        if (!error.empty()) throw std::runtime_error(error);
        session->DatagramLength += static_cast<int>(count);
        if (count == 0) {
            session->TypeOfExit = ExitType::NormalExit;
            CloseSocket();
            throw std::runtime_error("the server closed the connection");
        }
        CutFrames();
        ReceiveMore();
    } catch (const std::exception& failure) {
        Log("{}***\r\n", failure.what());
        if (count != 0 || !error.empty()) session->TypeOfExit = ExitType::ExceptionExit;
        networkMgr.IsDisconnected = true;
    }
}

// Every whole frame in the buffer becomes a response, before the next receive starts.
void RobotConnection::CutFrames() {
    while (true) {
        MessageStream stream;
        stream.Write(session->DatagramBuffer, 0, session->DatagramLength);
        const std::optional<Message> message = stream.Read();
        if (!message) {
            if (FrameLength(*session) > Session::BUFFER_SIZE) throw std::runtime_error("the frame is too long");
            return;
        }
        const int frameLength = message->Size + MessageStream::HEADER_SIZE;
        std::vector<std::uint8_t>& buffer = session->DatagramBuffer;
        std::copy(buffer.begin() + frameLength, buffer.begin() + session->DatagramLength, buffer.begin());
        session->DatagramLength -= frameLength;
        std::fill(buffer.begin() + session->DatagramLength, buffer.end(), 0);

        std::unique_ptr<Response> response = Response::CreateResponse(message->Class);
        if (!response) throw std::runtime_error(fmt::format("the message {} is unknown", message->Class));
        response->responseID = message->Class;
        response->ReadData(message->Content);
        networkMgr.getReceivedPacketCache().offer(std::move(response));
    }
}

void RobotConnection::SendData(const Request& request) {
    try {
        std::vector<std::uint8_t> frame = request.GetBytes();
        if (frame.size() > LONGEST_FRAME) throw std::runtime_error("the body is too long");
        ClientSocket.Send(std::move(frame), [this](const std::string& error) { SendCallback(error); });
    } catch (const std::exception& error) {
        Log("{}*** requestID: {}\r\n", error.what(), TypeName(typeid(request)));
    }
}

void RobotConnection::SendCallback(const std::string& error) {
    if (!error.empty()) Log("{}*** the send did not finish\r\n", error);
}

void RobotConnection::CloseSocket() {
    IsConnected = false;
    try {
        ClientSocket.Shutdown();
    } catch (const std::exception& error) {
        networkMgr.SetExceptionMessage(error.what());
    }
    ClientSocket.Close();
}

}  // namespace zy
