// The load-test client and its bots against a small game server on the loopback interface.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "base/byte_stream.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/host/async_tcp_socket.h"
#include "engine/host/host.h"
#include "engine/host/settings.h"
#include "game/net/battle/enemy_responses.h"
#include "game/net/battle/player_responses.h"
#include "game/net/loadtest/robot_ui_script.h"
#include "game/net/loadtest/ui_robot.h"
#include "game/net/network_manager.h"
#include "game/net/room_requests.h"
#include "game/net/room_responses.h"
#include "game/net/session_requests.h"
#include "game/net/session_responses.h"
#include "support/errors.h"

namespace zy {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// One message as cut from the stream: the id from the header's first two bytes, and the body
// without the four header bytes.
struct Frame {
    int id = 0;
    Bytes body;
};

// Builds a whole frame from a record. Fields() on an empty Wire writes the members, and
// GetRequestBytes() puts the header in front, so the server's answers are framed by the same code
// as the client's requests.
template <class Record>
Bytes FrameOf(int id, Record record) {
    Wire wire;
    record.Fields(wire);
    return wire.Written().GetRequestBytes(id);
}

// The reverse of FrameOf: on a Wire made from received bytes the same Fields() fills the members,
// so one list of fields serves both directions.
template <class Body>
Body BodyOf(const Frame& frame) {
    Wire wire(frame.body);
    Body body;
    body.Fields(wire);
    return body;
}

// A login that succeeds. The tests give each bot its own channel number, by which the room data
// and the hits name it later.
Bytes LoginAnswer(int channel) {
    RoleLoginAnswer answer;
    answer.mSuccess = true;
    answer.mChannelId = channel;
    answer.mUserType = UIRobot::USER_TYPE;
    answer.mName = "bot";
    return FrameOf(ResponseType::RoleLoginResponse, answer);
}

// Opens a listener on a free port that the system chooses, and stores that port in the caller's
// variable. It does not block, so an accept with nobody waiting returns -1 at once.
int ListeningSocket(int backlog, int& port) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size) + listen(listener, backlog), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    return listener;
}

// A port on which nobody listens.
int DeadPort() {
    int port = 0;
    // The system has just given out this port, and closing the listener leaves nobody on it, so a
    // connect is refused quickly instead of timing out.
    close(ListeningSocket(1, port));
    return port;
}

// Accepts every bot and collects the frames that each sends, without blocking the frame.
class GameServer {
public:
    // One accepted connection. It stays in the list after the bot has closed it, so its frames can
    // still be examined.
    struct Peer {
        int socket = -1;
        Bytes inbox;
        std::vector<Frame> frames;
        bool closed = false;
        int loginId = 0;  // the user id of its first role login

        int Count(int id) const {
            return static_cast<int>(
                std::count_if(frames.begin(), frames.end(), [&](const Frame& f) { return f.id == id; }));
        }
        // The newest frame with this id, or null if there is none. It points into the list of
        // frames, so it must not be kept across a Poll() that may add to that list.
        const Frame* Last(int id) const {
            for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame) {
                if (frame->id == id) return &*frame;
            }
            return nullptr;
        }
    };

    // The listener's initialiser writes the port, which works because port is declared first: in
    // the other order its own initial 0 would overwrite the number.
    GameServer() : mListener(ListeningSocket(16, port)) {}
    ~GameServer() {
        for (Peer& peer : peers) close(peer.socket);
        close(mListener);
    }

    // Takes in whatever has arrived since the last call: new connections first, then the bytes of
    // each one, then the complete frames in them. Nothing here waits, so the game can be stepped
    // on the same thread.
    void Poll() {
        for (int client; (client = accept4(mListener, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;)
            peers.push_back({client});
        for (Peer& peer : peers) {
            uint8_t bytes[4096];
            ssize_t count;
            // Stops at 0, when the bot has closed its end, or at -1, when nothing more is waiting.
            while ((count = recv(peer.socket, bytes, sizeof bytes, 0)) > 0)
                peer.inbox.insert(peer.inbox.end(), bytes, bytes + count);
            if (count == 0) peer.closed = true;
            // A frame is cut only when its header and whole body are there. With the header 0, 14,
            // 0, 4 that means 8 bytes; with fewer, the rest stays in the inbox for the next call.
            while (peer.inbox.size() >= 4) {
                const size_t length = peer.inbox[2] << 8 | peer.inbox[3];
                if (peer.inbox.size() < length + 4) break;
                Frame frame{peer.inbox[0] << 8 | peer.inbox[1],
                            Bytes(peer.inbox.begin() + 4, peer.inbox.begin() + 4 + length)};
                peer.inbox.erase(peer.inbox.begin(), peer.inbox.begin() + 4 + length);
                // The login's user id is what ties a connection to its bot, since connections may
                // be accepted in any order. A repeated login does not change it.
                if (frame.id == RequestType::RoleLogin && peer.loginId == 0)
                    peer.loginId = BodyOf<RoleLoginBody>(frame).userID;
                peer.frames.push_back(std::move(frame));
            }
        }
    }

    // Finds a bot's connection by the id of its login, and throws until that login has been
    // polled. The reference is lost if a later Poll() accepts another connection and the list
    // grows.
    Peer& Of(const UIRobot& robot) {
        for (Peer& peer : peers) {
            if (peer.loginId == robot.id) return peer;
        }
        throw std::runtime_error("no connection of " + robot.userName);
    }
    void Send(const UIRobot& robot, const Bytes& bytes) {
        send(Of(robot).socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

    int port = 0;
    std::vector<Peer> peers;

private:
    int mListener;
};

// A load test as a tester starts it: a configuration in the data folder, a port in the settings, and its scene's
// one component.
class LoadTest {
public:
    // The bots' ids start one above the given number: 2 with three bots gives 3, 4 and 5. The
    // playing times are in minutes.
    LoadTest(int port, int robots, int firstIdMinusOne, float minMinutes = 1, float maxMinutes = 2,
             const char* address = "127.0.0.1") {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before the component is created.
        std::ofstream(Host::Get().DataFolder() + "/config.xml")
            << fmt::format(R"(<Config><Server IP="{}"/><Robot Num="{}" UserID="{}"/>)"
                           R"(<PlayingDuration MinTime="{}" MaxTime="{}"/></Config>)",
                           address, robots, firstIdMinusOne, minMinutes, maxMinutes);
        Settings::Set("load-test-port", std::to_string(port));
        mObject = Object::Create("LoadTest");
        client = mObject->AddComponent<RobotUIScript>();
        // The first frame lets the component start, so a test finds the first bot right after
        // this.
        Engine::Step();
    }
    ~LoadTest() {
        // End() may have destroyed the object already; the reference then tests false and it is
        // not destroyed a second time.
        if (mObject) DestroyNow(mObject);
    }
    void End() { DestroyNow(mObject); }

    // Looks a bot up by id and throws if it is not in the client's list, for example once it has
    // been replaced.
    UIRobot& Robot(int id) const {
        for (const auto& robot : client->Robots()) {
            if (robot->id == id) return *robot;
        }
        throw std::runtime_error(fmt::format("no bot {}", id));
    }

    Ref<RobotUIScript> client;

private:
    Ref<Object> mObject;
};

// Steps the game, a little slower than the network, until the test holds; at most that much game time.
template <class Test>
bool StepUntil(GameServer* server, Test holds, float seconds = 10) {
    // The limit counts game time in fixed steps, not real time. The short sleep in each round
    // gives the sockets and their threads real time to keep up.
    for (float waited = 0; waited < seconds; waited += Time::STEP) {
        if (server) server->Poll();
        if (holds()) return true;
        Engine::Step();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    // One more poll and look, for what arrived during the last step.
    if (server) server->Poll();
    return holds();
}

// Takes requests off the send queue until one has the id, and discards those before it. It suits
// bots without a connection, whose requests nobody else takes.
template <class Record>
Record Queued(NetworkManager& network, int id) {
    while (const std::unique_ptr<Request> request = network.getSendPacketCache().poll()) {
        if (request->GetRequestId() == id) return BodyOf<Record>(Frame{id, request->GetBody().GetBytes()});
    }
    throw std::runtime_error(fmt::format("no request {} was queued", id));
}

// Counts the requests with this id and empties the whole queue in doing so.
int QueuedCount(NetworkManager& network, int id) {
    int count = 0;
    while (const std::unique_ptr<Request> request = network.getSendPacketCache().poll())
        count += request->GetRequestId() == id;
    return count;
}

// Three bots, 3 to 5: the first makes a room, the others join it, and with a human they fill it and play.
class ThreeBots : public testing::Test {
protected:
    static constexpr int ROOM = 7;
    static constexpr int HUMAN = 900;

    UIRobot& Master() const { return test->Robot(3); }

    // Brings the three bots from login to waiting in one room, playing the server's part: it
    // answers a request only after the request has been seen. FillAndStart() needs the state that
    // this leaves.
    void LogInAndJoin() {
        ASSERT_TRUE(StepUntil(
            &server, [&] { return server.peers.size() == 3 && server.peers[2].loginId != 0; }, 3));
        // The bots 3, 4 and 5 get the channels 103, 104 and 105.
        for (const auto& robot : test->client->Robots()) server.Send(*robot, LoginAnswer(100 + robot->id));
        ASSERT_TRUE(StepUntil(&server, [&] { return test->Robot(5).lobby.GetChannelID() == 105; }));

        // Bot 3 is the one that makes a room, as its id divides by three.
        ASSERT_TRUE(StepUntil(
            &server, [&] { return server.Of(Master()).Count(RequestType::CreateRoom) == 1; }, 3));
        EXPECT_TRUE(errors.Has("TestUser3 createRoom"));
        server.Send(Master(), FrameOf(ResponseType::CreateRoomResponse, CreateRoomAnswer{true, ROOM, 2, 0, 0, 0}));
        ASSERT_TRUE(StepUntil(
            &server,
            [&] {
                return server.Of(test->Robot(4)).Count(RequestType::JoinRoom) +
                           server.Of(test->Robot(5)).Count(RequestType::JoinRoom) ==
                       2;
            },
            3));
        // The two joining bots, 4 and 5, are given the numbers 1 and 2 at the end of the answer.
        for (int id : {4, 5})
            server.Send(test->Robot(id),
                        FrameOf(ResponseType::JoinRoomResponse, JoinRoomAnswer{ROOM, 1, 2, 0, 0, 0, true, id - 3}));
        ASSERT_TRUE(
            StepUntil(&server, [&] { return test->Robot(4).IsWaitingInRoom() && test->Robot(5).IsWaitingInRoom(); }));
    }

    // The room of the master, TestUser4 and a human. The master starts it, and waits for the server's word.
    void FillAndStart(float answerAfter = 0) {
        // Bot 5 has no seat in this data: the human takes the third one, which fills the room.
        RoomDataAnswer room{.masterChannelID = 103, .mapID = 1};
        room.seats = {RoomSeat{.playerName = "TestUser3", .channelID = 103},
                      RoomSeat{.playerName = "TestUser4", .channelID = 104},
                      RoomSeat{.playerName = "Hana", .channelID = HUMAN}};
        server.Send(Master(), FrameOf(ResponseType::GetRoomDataResponse, room));
        ASSERT_TRUE(StepUntil(
            &server, [&] { return server.Of(Master()).Count(RequestType::StartGame) == 1; }, 5));
        // With a delay, this shows that the master does not send its start again while the answer
        // is outstanding.
        Engine::StepFor(answerAfter);
        server.Poll();
        EXPECT_EQ(server.Of(Master()).Count(RequestType::StartGame), 1);
        for (const auto& robot : test->client->Robots())
            server.Send(*robot, FrameOf(ResponseType::StartGameResponse, StartGameAnswer{ROOM, 2, 1}));
        ASSERT_TRUE(StepUntil(
            &server, [&] { return test->Robot(4).IsPlaying() && test->Robot(5).IsPlaying() && Master().IsPlaying(); }));
    }

    CaughtErrors errors;
    GameServer server;
    // Declared after the server because it needs the server's port, and so destroyed before it.
    // The arguments give the ids 3 to 5 and a playing time of 0.2 to 0.25 minutes.
    std::optional<LoadTest> test{std::in_place, server.port, 3, 2, 0.2f, 0.25f};
};

TEST_F(ThreeBots, LogInOneByOneMakeAndJoinARoomAndStartItOnceItIsFull) {
    EXPECT_EQ(test->client->Robots().size(), 1u);
    // The bots come half a second apart: after 0.4 s there is still one, and after 0.55 s the
    // second has been added.
    Engine::StepFor(0.4f);
    EXPECT_EQ(test->client->Robots().size(), 1u);
    Engine::StepFor(0.15f);
    EXPECT_EQ(test->client->Robots().size(), 2u);

    LogInAndJoin();
    const RoleLoginBody login = BodyOf<RoleLoginBody>(server.Of(Master()).frames.front());
    EXPECT_EQ(login.userName, "TestUser3");
    EXPECT_EQ(login.date.size(), 19u);
    EXPECT_EQ(login.userType.value, 99);
    EXPECT_FALSE(login.isRegist);
    EXPECT_EQ(Scene::Find("TestUser4")->GetComponent<UIRobotDebugComponent>()->UIRobot.Get(), &test->Robot(4));

    const CreateRoomBody made = BodyOf<CreateRoomBody>(*server.Of(Master()).Last(RequestType::CreateRoom));
    EXPECT_EQ(made.roomName, "TestUser3's room");
    EXPECT_EQ(made.settings.maxPlayer, 3);
    EXPECT_EQ(made.settings.mode.value, 2);
    EXPECT_EQ(made.settings.ping, 500);
    EXPECT_EQ(made.settings.maxJoinRankID, 99);
    EXPECT_TRUE(Master().IsMasterWaiting());
    EXPECT_TRUE(Master().lobby.IsMasterPlayer);
    const JoinRoomBody joined = BodyOf<JoinRoomBody>(*server.Of(test->Robot(5)).Last(RequestType::JoinRoom));
    EXPECT_EQ(joined.roomID, ROOM);
    EXPECT_EQ(joined.rankID, 1);
    EXPECT_EQ(joined.ping, 500);
    ASSERT_EQ(test->client->Rooms().size(), 1u);
    EXPECT_EQ(test->client->Rooms()[0].PlayerNum, 2);
    EXPECT_EQ(test->Robot(5).lobby.GetCurrentRoomID(), ROOM);

    // The scene state puts a bot on the battle's start.
    server.Send(test->Robot(5), Bytes{0, 101, 0, 0});
    ASSERT_TRUE(StepUntil(&server, [&] { return test->Robot(5).o->Position() == UIRobot::SCENE_START; }));

    // Two of three do not start the room.
    RoomDataAnswer two{.masterChannelID = 103};
    // The empty seat in the middle must not count, so the master sees two players.
    two.seats = {RoomSeat{.playerName = "TestUser3", .channelID = 103}, RoomSeat{},
                 RoomSeat{.playerName = "TestUser4", .channelID = 104}};
    server.Send(Master(), FrameOf(ResponseType::GetRoomDataResponse, two));
    ASSERT_TRUE(StepUntil(&server, [&] { return Master().joinedPlayer == 2; }));
    // As long as the wait used below for the full room, and no start is sent.
    Engine::StepFor(4.5f);
    server.Poll();
    EXPECT_EQ(server.Of(Master()).Count(RequestType::StartGame), 0);

    FillAndStart(4.5f);
    // The friends are the others in the room data, without the master itself. Only the human is
    // recorded as a remote player, although TestUser4 sits in the same room.
    EXPECT_THAT(Master().Friends, ElementsAre("TestUser4", "Hana"));
    ASSERT_EQ(test->client->RobotRemotePlayerList.size(), 1u);
    EXPECT_EQ(test->client->RobotRemotePlayerList[0].ChannelID, HUMAN);
    EXPECT_EQ(test->client->RobotRemotePlayerList[0].RoomID, ROOM);
    // 0.2 and 0.25 minutes are 12 and 15 seconds.
    for (const auto& robot : test->client->Robots()) {
        EXPECT_GE(robot->PlayingDuration, 12);
        EXPECT_LE(robot->PlayingDuration, 15);
    }
}

TEST_F(ThreeBots, PlaySendingTheirFramesAnswerTheRepliesLeaveAndCloseCleanly) {
    LogInAndJoin();
    FillAndStart();
    // This reference may be kept across polls because all three bots are already connected, so the
    // list no longer grows.
    GameServer::Peer& master = server.Of(Master());
    ASSERT_TRUE(StepUntil(
        &server,
        [&] {
            return master.Count(RequestType::SendPlayerInput) >= 2 && master.Count(RequestType::TimeSynchronize) >= 1 &&
                   master.Count(RequestType::EnemySpawn) >= 1;
        },
        3));
    const TransformStateBody pose = BodyOf<TransformStateBody>(*master.Last(RequestType::SendTransformState));
    EXPECT_NEAR(pose.timeStamp, Master().timeMgr.NetworkTime(), 500);
    EXPECT_EQ(BodyOf<EnemySpawnBody>(*master.Last(RequestType::EnemySpawn)).index_, 1);
    EXPECT_EQ(BodyOf<EnemySpawnBody>(*master.Last(RequestType::EnemySpawn)).spawnType.value, 0);
    // Bot 4 is playing as well but is not the master, so it asks for no enemies.
    EXPECT_EQ(server.Of(test->Robot(4)).Count(RequestType::EnemySpawn), 0);

    // The master's enemy walks and tells of it, until the server says it is dead.
    EnemySpawnAnswer spawned;
    spawned.index_ = 1;
    server.Send(Master(), FrameOf(ResponseType::EnemySpawnResponse, spawned));
    // The enemy's object is named after its bot and the index in the answer, here 1.
    ASSERT_TRUE(StepUntil(
        &server, [&] { return Scene::Find("TestUser3_E1") && master.Count(RequestType::EnemyState) >= 1; }, 2));
    const EnemyChangeTargetBody target = BodyOf<EnemyChangeTargetBody>(*master.Last(RequestType::EnemyChangeTarget));
    EXPECT_EQ(target.enemyID, 1);
    EXPECT_EQ(target.targetID, 3);
    EXPECT_EQ(BodyOf<EnemyStateBody>(*master.Last(RequestType::EnemyState)).state.value, 3);
    server.Send(Master(), FrameOf(ResponseType::EnemyOnHitResponse, EnemyOnHitAnswer{1, 0, 1, 1, 104, false}));
    ASSERT_TRUE(StepUntil(&server, [&] { return !Scene::Find("TestUser3_E1"); }));

    // A bot keeps near the human of its room; it hits another bot of its room now and then.
    server.Send(test->Robot(4),
                FrameOf(ResponseType::SendTransformStateResponse, TransformStateAnswer{HUMAN, {{50, 0, 50}}}));
    ASSERT_TRUE(StepUntil(&server, [&] { return Distance(test->Robot(4).o->Position(), {50, 0, 50}) < 1; }));
    ASSERT_TRUE(StepUntil(
        &server, [&] { return master.Count(RequestType::PlayerHitPlayer) >= 1; }, 5));
    // 104 is the channel of TestUser4. The human, 900, is in the room too but is not the one hit.
    EXPECT_EQ(BodyOf<PlayerHitPlayerBody>(*master.Last(RequestType::PlayerHitPlayer)).onHitPlayerID, 104);

    // Its clock takes the answers to its pings.
    const float before = Master().timeMgr.LastSynTime;
    server.Send(Master(), FrameOf(ResponseType::TimeSynchronizeResponse, TimeSynchronizeAnswer{0, 5000, 0}));
    ASSERT_TRUE(StepUntil(&server, [&] { return Master().timeMgr.LastSynTime > before; }));

    // After its playing time each bot leaves, and two seconds later it is idle again.
    ASSERT_TRUE(StepUntil(
        &server, [&] { return test->Robot(4).IsWaitingToLeave(); }, 16));
    ASSERT_TRUE(StepUntil(
        &server, [&] { return server.Of(test->Robot(4)).Last(RequestType::LeaveRoom); }, 1));
    // The bot leaves of its own accord, which the request tells apart from a kick.
    EXPECT_FALSE(BodyOf<LeaveRoomBody>(*server.Of(test->Robot(4)).Last(RequestType::LeaveRoom)).isKick);
    EXPECT_FALSE(test->Robot(4).lobby.IsMasterPlayer);
    // The playing times differ by up to three seconds and the wait after leaving takes two, so the
    // master may be idle by the time this looks; either state will do.
    ASSERT_TRUE(StepUntil(
        &server, [&] { return Master().IsWaitingToLeave() || Master().IsIdle(); }, 4));
    EXPECT_TRUE(Master().enemyList.empty());
    ASSERT_TRUE(StepUntil(
        &server, [&] { return test->Robot(4).IsIdle(); }, 2.2f));

    // Destroying the client must close each bot's connection, which the server sees as the end of
    // the stream, and leave no completion thread running.
    test->End();
    ASSERT_TRUE(StepUntil(
        &server,
        [&] {
            return std::all_of(server.peers.begin(), server.peers.end(), [](const auto& peer) { return peer.closed; });
        },
        2));
    EXPECT_EQ(CompletionThreads::Running(), 0);
}

// A refusing server, one that never answers, and one that hangs up: each bot idles, and is replaced with a new id
// after two minutes; the silent one has had its login sent again after one.
TEST(LoadTest, ABotWithoutAServerIsReplacedAfterTwoMinutes) {
    const CaughtErrors makingRooms;  // the bots 12 and 21
    GameServer silent, hangingUp;
    // All three write the same configuration file and the same port setting. Each constructor
    // steps the engine once before the next overwrites them, so each client starts with its own
    // values. The bots are 1, 11 and 21.
    const LoadTest refusedTest(DeadPort(), 1, 0), silentTest(silent.port, 1, 10), hangingUpTest(hangingUp.port, 1, 20);
    NetworkManager& refused = *refusedTest.Robot(1).network;
    // StepUntil polls one server, so the second is polled inside the condition.
    ASSERT_TRUE(StepUntil(&silent, [&] {
        hangingUp.Poll();
        return !refused.GetExceptionMessage().empty() && !silent.peers.empty() && silent.peers[0].loginId == 11 &&
               !hangingUp.peers.empty() && hangingUp.peers[0].loginId == 21;
    }, 2));
    EXPECT_FALSE(refused.IsRobotConnected());
    // The socket becomes -1 here so that the server's destructor does not close the same number
    // again, which might by then belong to another socket.
    close(std::exchange(hangingUp.peers[0].socket, -1));
    ASSERT_TRUE(StepUntil(nullptr, [&] { return hangingUpTest.Robot(21).network->IsDisconnected.load(); }, 2));

    // Ten times as fast: two minutes go by in a few hundred frames.
    Time::SetScale(10);
    // 6.1 seconds at ten times the speed are 61 seconds, just past the minute after which the
    // login is repeated. The 6 seconds below bring it to 121, just past the replacement.
    Engine::StepFor(6.1f);
    silent.Poll();
    // The first login and the one sent again.
    EXPECT_EQ(silent.peers[0].Count(RequestType::RoleLogin), 2);
    Engine::StepFor(6);
    Time::SetScale(1);
    for (const LoadTest* test : {&refusedTest, &silentTest, &hangingUpTest}) {
        ASSERT_EQ(test->client->Robots().size(), 1u);
        // The new bot takes the old one's place: there is still one, and its id is the next in its
        // own client's row.
        EXPECT_EQ(test->client->Statistics().robotLoginNumber, 1);
    }
    EXPECT_EQ(refusedTest.client->Robots()[0]->userName, "TestUser2");
    EXPECT_EQ(silentTest.client->Robots()[0]->userName, "TestUser12");
    EXPECT_EQ(hangingUpTest.client->Robots()[0]->userName, "TestUser22");
}

// Without a server's address the client contacts nobody.
TEST(LoadTest, WithoutAnAddressNoBotLogsIn) {
    // The last argument leaves the server's address empty, though three bots are configured.
    LoadTest test(DeadPort(), 3, 0, 1, 2, "");
    Engine::StepFor(2);
    EXPECT_TRUE(test.client->Robots().empty());
    EXPECT_EQ(CompletionThreads::Running(), 0);
    EXPECT_THAT(test.client->exceptionStr, HasSubstr("No game server is set"));
}

// The client's and the bots' own rules, on bots whose server refuses them, so that their requests stay queued.
TEST(LoadTest, BotsShareRoomsAndKeepTheirOwnRules) {
    CaughtErrors errors;
    LoadTest test(DeadPort(), 7, 2);
    // The first bot comes at once and six more at half-second steps, so all seven, 3 to 9, are
    // there after about 3 seconds.
    Engine::StepFor(3.2f);
    ASSERT_EQ(test.client->Robots().size(), 7u);

    // A bot waiting to leave counts in no state, but as logged in.
    test.Robot(4).SetState(test.Robot(4).WaitingLeaveState);
    // Gives the client time to bring its counts up to date after the change of state.
    Engine::StepFor(1.1f);
    const RobotStatistics& counts = test.client->Statistics();
    EXPECT_EQ(counts.robotLoginNumber, 7);
    EXPECT_EQ(counts.robotIdleNumber, 6);
    EXPECT_EQ(counts.robotInGameNumber + counts.robotInRoomWaitingMasterNumber + counts.robotInRoomWaitingJoinNumber,
              0);
    Engine::StepFor(1.5f);
    for (const auto& robot : test.client->Robots()) {
        // Of the bots 3 to 9, those whose ids divide by three, 3, 6 and 9, ask to make a room. The
        // others have no room to join yet.
        EXPECT_EQ(robot->sendingCreatingRoomRequest, robot->id % 3 == 0) << robot->id;
        EXPECT_FALSE(robot->sendingJoingRequest) << robot->id;
    }
    EXPECT_TRUE(errors.Has("TestUser9 createRoom"));

    // A room is offered while it counts two players or fewer.
    test.client->AddRoom({1, RobotRoomState::Idle, 3});
    test.client->AddRoom({2, RobotRoomState::Idle, 0});
    // Room 1 already counts three players, so room 2 is found although it was added later.
    EXPECT_EQ(test.client->FindIdleRoom()->roomID, 2);
    Engine::StepFor(2.2f);
    int joining = 0;
    for (const auto& robot : test.client->Robots()) joining += robot->sendingJoingRequest;
    // Each join raises the count of room 2, from 0 to 3, and then it is no longer offered. So
    // three bots ask to join and the fourth finds nothing.
    EXPECT_EQ(joining, 3);
    EXPECT_EQ(test.client->FindIdleRoom(), nullptr);

    // A refused join leaves an idle bot free to try again.
    UIRobot& four = test.Robot(4);
    JoinRoomResponse refused;
    refused.roomID = -2;
    // Set by hand, as if a join were on its way, so that clearing it can be seen.
    four.sendingJoingRequest = true;
    refused.ProcessRobotLogic(four);
    EXPECT_TRUE(four.IsIdle());
    EXPECT_FALSE(four.sendingJoingRequest);

    // Human players are recorded once, and a position for a stranger changes nothing.
    test.client->AddRobotRemotePlayer(900, 2);
    test.client->AddRobotRemotePlayer(900, 5);
    test.client->SetRobotRemotePlayerPosition(901, {1, 2, 3});
    ASSERT_EQ(test.client->RobotRemotePlayerList.size(), 1u);
    EXPECT_EQ(test.client->RobotRemotePlayerList[0].Position, Vector3{});
    // The second call above did not move player 900 from room 2 to room 5, so room 5 has no human.
    // The nines show that the result is set to zero even when the answer is false.
    Vector3 human{9, 9, 9};
    EXPECT_FALSE(test.client->GetHumanPlayerPosition(5, human));
    EXPECT_EQ(human, Vector3{});

    // Far from home and from any human, a bot goes back to the origin.
    UIRobot& five = test.Robot(5);
    five.o->SetPosition({20.5f, 0, 0});
    // A single move puts the bot on the origin itself, not one step nearer to it.
    five.Move();
    EXPECT_EQ(five.o->Position(), Vector3{});

    // A master spawns while it has seven enemies or fewer.
    UIRobot& six = test.Robot(6);
    // Removes the earlier requests, so that the count below is of this bot's spawns alone.
    six.network->getSendPacketCache().clear();
    six.lobby.IsMasterPlayer = true;
    for (int id = 1; id <= 8; ++id) six.AddEnemy(id);
    Engine::StepFor(1.1f);
    six.SpawnEnemy();
    EXPECT_EQ(QueuedCount(*six.network, RequestType::EnemySpawn), 0);
    // Seven enemies are left, which is few enough to spawn again.
    six.RemoveEnemy(8);
    // The index of the new enemy follows from the round number, 8 + 1 = 9, and not from the seven
    // that are alive.
    six.roundNum = 8;
    six.SpawnEnemy();
    EXPECT_EQ(Queued<EnemySpawnBody>(*six.network, RequestType::EnemySpawn).index_, 9);

    // Two dead bots: one is replaced in this frame, the other in the next, each with the next id.
    test.Robot(3).IsDead = test.Robot(7).IsDead = true;
    Engine::Step();
    EXPECT_EQ(test.client->Robots().back()->id, 10);
    EXPECT_EQ(test.client->Robots().size(), 7u);
    // Bot 7 is still in the list, marked dead, because a frame replaces one bot. The total stays
    // at seven throughout, and the new ids 10 and 11 follow on from 9.
    EXPECT_TRUE(test.Robot(7).IsDead);
    Engine::Step();
    EXPECT_EQ(test.client->Robots().back()->id, 11);
    EXPECT_EQ(test.client->Statistics().robotLoginNumber, 7);
}

// The bot transport alone: frames split, joined and empty, and every way in which a stream goes bad.
class RawPeer {
public:
    // As in GameServer, port is declared before mListener, so the number written here is kept. The
    // robot and the network exist by the time the body uses them.
    explicit RawPeer(const std::string& address = "127.0.0.1") : mListener(ListeningSocket(1, port)) {
        network->StartNetworkRobot(robot, address, port);
    }
    ~RawPeer() {
        network->CloseRobotConnection();
        close(mClient);
        close(mListener);
    }
    // Succeeds only when both ends agree: the server has accepted and the bot's manager reports a
    // connection. The accepted socket blocks, since on Linux it does not take over the listener's
    // non-blocking mode, and Read() relies on that.
    bool Accept() {
        return StepUntil(
            nullptr,
            [&] {
                if (mClient < 0) mClient = accept(mListener, nullptr, nullptr);
                return mClient >= 0 && network->IsRobotConnected();
            },
            2);
    }
    void Write(const Bytes& bytes) { send(mClient, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void HangUp() { close(std::exchange(mClient, -1)); }
    Bytes Read(size_t count) {
        Bytes bytes(count);
        EXPECT_EQ(recv(mClient, bytes.data(), count, MSG_WAITALL), static_cast<ssize_t>(count));
        return bytes;
    }
    // Blocks until a byte or the end of the stream arrives; 0 means that the other end has closed
    // and nothing is left to read.
    bool Ended() {
        uint8_t byte;
        return recv(mClient, &byte, 1, MSG_WAITALL) == 0;
    }
    // Waits for exactly this many unprocessed responses, so the count includes those left from
    // earlier writes.
    bool Queued(int responses) {
        return StepUntil(
            nullptr, [&] { return network->getReceivedPacketCache().getDelta() == responses; }, 2);
    }

    int port = 0;
    UIRobot robot;
    std::shared_ptr<NetworkManager> network = std::make_shared<NetworkManager>(NetworkManager::ForRobot{});

private:
    int mListener;
    int mClient = -1;
};

// A header with the id 100 and a length of 13, then a body of one byte, four bytes holding 0x1388
// = 5000, and eight zero bytes.
const Bytes TIME_ANSWER = {0, 100, 0, 13, 4, 0, 0, 0x13, 0x88, 0, 0, 0, 0, 0, 0, 0, 0};

TEST(RobotConnection, CutsSplitJoinedAndEmptyFramesAndSendsOneRequestAFrame) {
    RawPeer peer;
    ASSERT_TRUE(peer.Accept());
    Bytes joined = TIME_ANSWER;
    joined.insert(joined.end(), {0, 2, 0, 0});  // a logout: a frame with no body
    peer.Write(joined);
    ASSERT_TRUE(peer.Queued(2));
    // The header and two of the 13 body bytes. The receiver must hold them back, so the count
    // stays at 2 until the remainder comes.
    peer.Write(Bytes(TIME_ANSWER.begin(), TIME_ANSWER.begin() + 6));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(peer.network->getReceivedPacketCache().getDelta(), 2);
    peer.Write(Bytes(TIME_ANSWER.begin() + 6, TIME_ANSWER.end()));
    ASSERT_TRUE(peer.Queued(3));
    const float before = Time::Now();
    // Moves the game time on, so that the time of the synchronisation can be later than the one
    // noted before.
    Engine::Step();
    peer.network->ProcessRobotReceivedPackets(peer.robot);
    EXPECT_TRUE(peer.network->getReceivedPacketCache().isEmpty());
    EXPECT_GT(peer.robot.timeMgr.LastSynTime, before);

    peer.network->SendRequest(std::make_unique<TimeSynchronizeRequest>(1, 0));
    peer.network->SendRequest(std::make_unique<TimeSynchronizeRequest>(2, 0));
    // One call sends one request and leaves the second queued, which suits a call in each frame.
    peer.network->SendData();
    EXPECT_EQ(peer.network->getSendPacketCache().getDelta(), 1);
    peer.network->SendData();
    // Two frames of 13 bytes each, in the order in which they were queued: their first body bytes
    // are 1 and 2.
    EXPECT_EQ(peer.Read(26), (Bytes{0, 100, 0, 9, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 9, 2, 0, 0, 0, 0, 0, 0, 0, 0}));

    peer.network->CloseRobotConnection();
    EXPECT_TRUE(peer.Ended());
    EXPECT_FALSE(peer.network->IsRobotConnected());
}

TEST(RobotConnection, ABadStreamEndsTheBotsReceivingAndAHostNameFailsAtOnce) {
    struct Case {
        const char* what;
        Bytes bytes;
        bool hangUp = false;
    };
    // The first two need the hang-up, since a stream that merely pauses is not yet bad. The others
    // must be refused while the connection is open, the two too long ones from their header alone:
    // 0x07D0 is 2000 bytes, of which three are sent, and 0x8000 is 32768.
    const Case cases[] = {{"closed", {}, true},
                          {"cut in a body", {0, 14, 0, 4, 1}, true},
                          {"longer than the buffer", {0, 2, 0x07, 0xD0, 1, 2, 3}},
                          {"oversized", {0, 2, 0x80, 0}},
                          {"unknown", {3, 231, 0, 0}},
                          {"short body", {0, 14, 0, 1, 0xAB}}};
    for (const Case& c : cases) {
        RawPeer peer;
        ASSERT_TRUE(peer.Accept()) << c.what;
        peer.Write(c.bytes);
        if (c.hangUp) peer.HangUp();
        ASSERT_TRUE(StepUntil(
            nullptr, [&] { return peer.network->IsDisconnected.load(); }, 2))
            << c.what;
        // A broken frame must not leave a response behind.
        EXPECT_TRUE(peer.network->getReceivedPacketCache().isEmpty()) << c.what;
    }

    // The bots' transport takes a numeric address. A name is turned down inside
    // StartNetworkRobot(), so the result can be checked without waiting.
    RawPeer named("localhost");
    EXPECT_TRUE(named.network->IsDisconnected);
    EXPECT_FALSE(named.network->GetExceptionMessage().empty());
}


// In the scene "Lobby" a bot's first battle message (an id over 99) is dropped and ends that frame's processing; the
// replies behind it wait for the next. Elsewhere every reply is processed.
TEST(RobotConnection, InTheLobbyTheFirstBattleMessageIsDroppedAndTheRestWaits) {
    const auto login = [](int channel) {
        auto response = std::make_unique<RoleLoginResponse>();
        // These responses do not come through the receiver, so the id by which the lobby rule
        // picks out battle messages is set by hand.
        response->responseID = ResponseType::RoleLoginResponse;
        response->mSuccess = true;
        response->mChannelId = channel;
        return response;
    };
    const auto time = [] {
        auto response = std::make_unique<TimeSynchronizeResponse>();
        response->responseID = ResponseType::TimeSynchronizeResponse;
        return response;
    };
    Resources::Define(R"(<Resources><Scene path="Lobby"/><Scene path="Blank"/></Resources>)");
    UIRobot robot;
    const auto network = std::make_shared<NetworkManager>(NetworkManager::ForRobot{});
    // Takes the game time past zero, so that a LastSynTime above zero shows that the time answer
    // was processed.
    Engine::StepFor(0.5f);

    for (const char* scene : {"Lobby", "Blank"}) {
        Scene::Load(scene);
        Engine::Step();
        ASSERT_EQ(Scene::Name(), scene);
        const bool lobby = Scene::Name() == "Lobby";
        robot.timeMgr.LastSynTime = 0;
        ReceivedPacketCache& received = network->getReceivedPacketCache();
        // The time answer, with the id 100, stands between two logins, so the channel tells how
        // far the processing got: 7 if it stopped at the time answer, 8 if it went through.
        received.offer(login(7));
        received.offer(time());
        received.offer(login(8));
        network->ProcessRobotReceivedPackets(robot);
        EXPECT_EQ(robot.lobby.GetChannelID(), lobby ? 7 : 8) << scene;
        EXPECT_EQ(robot.timeMgr.LastSynTime > 0, !lobby) << scene;
        EXPECT_EQ(received.isEmpty(), !lobby) << scene;
        // In the lobby this second call handles the login that had to wait. In the other scene the
        // queue is already empty and the call changes nothing.
        network->ProcessRobotReceivedPackets(robot);
        EXPECT_EQ(robot.lobby.GetChannelID(), 8) << scene;
        EXPECT_TRUE(received.isEmpty()) << scene;
    }
}

}  // namespace
}  // namespace zy
