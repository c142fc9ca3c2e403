// The client against a real peer on the loopback interface.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "base/byte_stream.h"
#include "base/random.h"
#include "drive/battle_steps.h"
#include "engine/core/engine.h"
#include "game/frame/game_app.h"
#include "game/net/lobby.h"
#include "game/net/network_manager.h"
#include "game/net/session_responses.h"
#include "game/net/time_manager.h"
#include "game/profile/user_state.h"

namespace zy {
namespace {

using testing::HasSubstr;

// Waits in real time for something that a network thread brings about: up to 2000 tries of 5 ms,
// about ten seconds, then one last look whose result is returned.
template <class Test>
bool Soon(Test holds) {
    for (int tries = 0; tries < 2000 && !holds(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return holds();
}

// The server's end of one connection. Creating it also creates the game's network manager and
// connects the two, and destroying it takes that manager down again, so a test needs no other
// set-up for the wire.
class Peer {
public:
    Peer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        // The port is left at 0, so the system picks a free one, which getsockname then reads
        // back. Both calls return 0 on success and -1 on failure, so the sum is 0 only if both
        // worked.
        EXPECT_EQ(bind(mListener, reinterpret_cast<sockaddr*>(&address), size) + listen(mListener, 1), 0);
        getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        network = GameApp::GetInstance().CreateNetwork("127.0.0.1", port);
        // Blocks until the client's connect arrives, so the manager has to be created first.
        mClient = accept(mListener, nullptr, nullptr);
        EXPECT_TRUE(Soon([&] { return network->IsConnected(); }));
    }
    ~Peer() {
        HangUp();
        close(mListener);
        GameApp::GetInstance().DestoryNetWork();
    }

    // MSG_NOSIGNAL turns a write to a closed connection into an error; without it SIGPIPE would
    // end the test program.
    void Write(const Bytes& bytes) { send(mClient, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void HangUp() { close(std::exchange(mClient, -1)); }
    Bytes Read(size_t count) {
        Bytes bytes(count);
        EXPECT_EQ(recv(mClient, bytes.data(), count, MSG_WAITALL), static_cast<ssize_t>(count));
        return bytes;
    }
    // Waits until exactly this many responses are in the cache, then handles them on the calling
    // thread. A larger number would never match, so the caller must know how many frames it wrote.
    void Deliver(int responses) {
        EXPECT_TRUE(Soon([&] { return network->getReceivedPacketCache().getDelta() == responses; }));
        network->ProcessReceivedPackets();
    }

    int port = 0;
    std::shared_ptr<NetworkManager> network;

private:
    int mListener = socket(AF_INET, SOCK_STREAM, 0);
    int mClient = -1;
};

// Channel 513, a guest called "Al" with 1000 experience and no loadouts, and no record.
const Bytes ACCEPTED = {0,   12, 0, 26, 1,   0, 0, 2, 1, 0, 1, 0, 1, 0, 2, 'A',
                        'l', 0,  0, 3,  232, 2, 0, 0, 0, 0, 0, 0, 9, 0, 1};

// Sets the low byte of the length to the size without the four header bytes, which holds for
// bodies up to 255 bytes. ACCEPTED has 31 bytes, so its length becomes 27.
Bytes WithTrueLength(Bytes frame) {
    frame[3] = static_cast<uint8_t>(frame.size() - 4);
    return frame;
}

TEST(Connection, LogsInAndKeepsTheClockOverSplitAndJoinedFrames) {
    EnsureProfile();
    GameApp::GetInstance().GetUserState().SetSaveIdentity("id");
    GameApp::GetInstance().GetUserState().SetSaveNum(3);
    Peer peer;
    Send(RoleLoginRequest("Al", 258, "d", EUserType::GUEST, false));
    EXPECT_EQ(peer.Read(27),
              (Bytes{0, 12, 0, 23, 0, 0, 1, 2, 2, 'A', 'l', 1, 'd', 1, 0, 0, 0, 0, 3, 2, 'i', 'd', 0, 0, 0, 0, 1}));

    // One byte at a time with a pause, so the receiver has to put both the header and the body
    // together from pieces.
    for (const uint8_t byte : WithTrueLength(ACCEPTED)) {
        peer.Write({byte});
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    peer.Deliver(1);
    EXPECT_EQ(Lobby::GetInstance().GetChannelID(), 513);
    EXPECT_TRUE(Lobby::GetInstance().FirstBossChallenge);
    EXPECT_EQ(GameApp::GetInstance().GetUserState().GetExp(), 1000);

    TimeManager& clock = TimeManager::GetInstance();
    // One second after 1970 is 1000 ms, which the ping below carries as its last bytes: 3 * 256 +
    // 232.
    DateTime::SetNow(DateTime::From(1970, 1, 1, 0, 0, 1));
    clock.Init();
    Engine::StepFor(0.4f);
    clock.Loop();
    EXPECT_EQ(peer.Read(13), (Bytes{0, 100, 0, 9, 0, 0, 0, 0, 0, 0, 0, 3, 232}));
    // The clock moves on by 125 ms before the answer, which brings back the 1000 that was sent, so
    // the ping comes out as 1125 - 1000. A second frame in the same write changes the channel to
    // 77.
    DateTime::SetNow(DateTime::UtcNow() + TimeSpan::FromSeconds(0.125));
    peer.Write({0, 100, 0, 13, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 3, 232, 0, 14, 0, 4, 0, 0, 0, 77});
    peer.Deliver(2);
    EXPECT_EQ(clock.Ping, 125);
    EXPECT_EQ(Lobby::GetInstance().GetChannelID(), 77);

    // No answer comes for more than 30 seconds, and the next Loop() gives up the connection.
    Engine::StepFor(30.2f);
    clock.Loop();
    EXPECT_FALSE(peer.network->IsConnected());
}

TEST(Connection, ABadStreamEndsItThroughTheFailurePath) {
    struct Case {
        const char* what;
        Bytes bytes;
        bool timeout;
    };
    // Only a close between two frames counts as a timeout. The others break inside the stream:
    // four body bytes announced and one sent, a length of 0x8000, the id 3 * 256 + 231 = 999, and
    // a one-byte body for a message that takes four.
    const Case cases[] = {{"closed between frames", {}, true},
                          {"cut in a body", {0, 14, 0, 4, 1}, false},
                          {"oversized", {0, 2, 0x80, 0}, false},
                          {"unknown", {3, 231, 0, 0}, false},
                          {"short body", {0, 14, 0, 1, 0xAB}, false}};
    for (const Case& c : cases) {
        Peer peer;
        peer.Write(c.bytes);
        peer.HangUp();
        ASSERT_TRUE(Soon([&] { return peer.network->IsDisconnected.load(); })) << c.what;
        EXPECT_EQ(peer.network->IsTimeout, c.timeout) << c.what;
        EXPECT_THAT(peer.network->GetExceptionMessage(), HasSubstr("Client Receiver Exception!!!")) << c.what;
        EXPECT_TRUE(peer.network->getReceivedPacketCache().isEmpty()) << c.what;
    }
}

TEST(Connection, AReplyMayDropItsOwnManagerAndARecordVersionIsStoredOnTheMainThread) {
    EnsureProfile();
    Peer peer;
    Bytes unreadable = ACCEPTED;
    // The last byte but one turns from 0 to 1, and a string of length 1, "7", follows at the end.
    // The frame is now 33 bytes long, so its length has to be set again.
    unreadable[unreadable.size() - 2] = 1;
    unreadable.insert(unreadable.end(), {1, '7'});
    peer.Write(WithTrueLength(unreadable));
    // The test gives up its share of the manager and keeps a plain reference. Handling the reply
    // makes GameApp drop the manager too, so the reference must not be used after
    // ProcessReceivedPackets().
    NetworkManager& network = *std::exchange(peer.network, nullptr);
    ASSERT_TRUE(Soon([&] { return !network.getReceivedPacketCache().isEmpty(); }));
    // The response has been parsed by now, yet the profile is unchanged: the version is stored
    // while the packets are processed, not by the receiving thread.
    EXPECT_NE(GameApp::GetInstance().GetUserState().readVersion, "7");
    network.ProcessReceivedPackets();
    EXPECT_EQ(GameApp::GetInstance().GetUserState().readVersion, "7");
    EXPECT_EQ(GameApp::GetInstance().GetNetworkManager(), nullptr);
}

TEST(Connection, ClosingAtAnyMomentLeavesNoThreadAndARefusalSetsNoFlag) {
    // Linux lists one entry in this folder for each thread of the process.
    const auto threads = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); };
    // The temporary peer is destroyed at the end of this statement, which closes its listener, so
    // connects to its port are refused from here on.
    const int deadPort = Peer().port;
    const auto before = threads();
    for (int i = 0; i < 20; ++i) GameApp::GetInstance().CreateNetwork("127.0.0.1", deadPort);
    const auto network = GameApp::GetInstance().GetNetworkManager();
    EXPECT_TRUE(Soon([&] { return !network->GetExceptionMessage().empty(); }));
    // A refused connect leaves a message but neither flag, while the empty address below is marked
    // as disconnected at once.
    EXPECT_FALSE(network->IsConnected() || network->IsDisconnected);
    EXPECT_TRUE(GameApp::GetInstance().CreateNetwork("", 0)->IsDisconnected);
    EXPECT_TRUE(Soon([&] { return threads() <= before; }));
}

// A listener whose queue is full leaves the next connect waiting for the server's answer.
TEST(Connection, ClosingCancelsAConnectThatIsUnderWay) {
    const auto threads = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); };
    // The listener does not block, so the accept at the end can report that nobody is waiting.
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size) + listen(listener, 0), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    // This connection is never accepted at first and fills the queue, which on Linux holds one
    // entry with a backlog of 0.
    const int queued = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(queued, reinterpret_cast<sockaddr*>(&address), size), 0);

    std::thread([] {}).join();  // a sanitizer starts a helper thread of its own with the first thread
    const auto before = threads();
    const auto network = GameApp::GetInstance().CreateNetwork("127.0.0.1", ntohs(address.sin_port));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_FALSE(network->IsConnected());
    ASSERT_TRUE(network->GetExceptionMessage().empty());
    GameApp::GetInstance().DestoryNetWork();
    // Checked without waiting, so the connecting thread must have ended by the time
    // DestoryNetWork() returns.
    EXPECT_LE(threads(), before);

    // Room in the queue: a connect that was still going would now get through.
    close(accept(listener, nullptr, nullptr));
    // Linux sends an unanswered connect again after about a second, so one that was still alive
    // would have shown up by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    EXPECT_LT(accept(listener, nullptr, nullptr), 0);
    EXPECT_FALSE(network->IsConnected());
    close(queued);
    close(listener);
}

TEST(Responses, RandomBytesNeverCrashAParser) {
    EnsureProfile();
    // The fixed seed gives the same bytes on every run.
    RandomGenerator random(1);
    int parsers = 0;
    for (int16_t id = 0; id < 320; ++id) {
        if (!Response::CreateResponse(id)) continue;
        ++parsers;
        for (int round = 0; round < 300; ++round) {
            Bytes body(random.Range(0, 200));
            // Odd rounds use the wide range of values. Even rounds use tiny ones, so that lengths
            // and flags stay small and a parser can read further into the body.
            for (uint8_t& byte : body) byte = static_cast<uint8_t>(random.Range(0, round % 2 ? 256 : 2));
            try {
                Response::CreateResponse(id)->ReadData(body);
            } catch (const std::exception&) {
                continue;
            }
        }
    }
    // Keeps the test from passing on nothing if the ids were no longer recognised.
    EXPECT_GE(parsers, 7);
}

TEST(SynQueue, HoldsTwoFewerThanItsSlotsAndWraps) {
    SynQueue<std::unique_ptr<int>> ring(5);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(ring.offer(std::make_unique<int>(i)));
    EXPECT_FALSE(ring.offer(std::make_unique<int>(9)));
    // The ring stays at its limit of three while twelve values pass through, so both ends wrap
    // round the five slots more than once, and the order must hold.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(*ring.poll(), i);
        EXPECT_TRUE(ring.offer(std::make_unique<int>(i + 3)));
    }
}

}  // namespace
}  // namespace zy
