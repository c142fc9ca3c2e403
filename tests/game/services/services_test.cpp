// The HTTP services against a real server on the loopback interface.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <unistd.h>

#include "base/digest.h"
#include "base/files.h"
#include "base/random.h"
#include "base/text.h"
#include "drive/battle_steps.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/host/desktop_host.h"
#include "engine/host/settings.h"
#include "engine/render/image.h"
#include "game/companions/zy_void_www_requests.h"
#include "game/frame/game_app.h"
#include "game/frame/localization_manager.h"
#include "game/frame/ui/ui_msg_box.h"
#include "game/profile/user_state.h"
#include "game/services/account_requests.h"
#include "game/services/friend_requests.h"
#include "game/services/http_request.h"
#include "game/services/http_request_thread.h"
#include "game/services/social_manager.h"
#include "game/services/start_up_scripts.h"
#include "game/services/zy_void_www_request.h"
#include "support/errors.h"

namespace zy {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Builds a service's reply body: the result code as a four-byte integer, then whatever rest
// writes. Only the bytes written are returned, not the 1024 of the buffer, so Reply(0) is exactly
// a bare success code with nothing behind it.
std::string Reply(int code, const std::function<void(BytesBuffer&)>& rest = {}) {
    BytesBuffer reply(1024);
    reply.AddInt(code);
    if (rest) rest(reply);
    return ToText(reply.GetValidBytes());
}

// The closing parameter of a signed request: the MD5 of the signed values run together, followed
// by the signing key that the fixture sets. For user 52 and friend 7 the hashed text is
// 5270123456789.
std::string Signed(const std::string& text) { return "&test=" + Md5Hex(text + "0123456789"); }

// Runs a server on a thread of its own and points the services' settings and the profile at it. A
// case queues replies with Answer, steps the engine until a request is done, and then compares
// what Asked recorded. Replies and records are shared with the server's thread and are touched
// only under mLock.
class Services : public testing::Test {
protected:
    // The server must be bound before the settings and the profile are filled, because the system
    // picks the port.
    Services() {
        // Runs on the server's thread. While mSilent holds, the request is neither recorded nor
        // answered.
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            while (mSilent) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            // Taken only after the silent wait, so that Answer and Asked are not blocked while the
            // server keeps quiet.
            std::scoped_lock guard(mLock);
            // A POST body follows its path without a separator, so one string describes either
            // kind of request.
            mTargets.push_back(request.target + request.body);
            // Replies are found by the last part of the path: /Zy2/ZyFriendGet takes from the
            // queue ZyFriendGet. An operation that was never given a reply gets an empty queue
            // here.
            std::deque<std::string>& queue = mReplies[request.path.substr(request.path.rfind('/') + 1)];
            // With no reply left the request fails with status 500. Cases rely on this to make a
            // service fail, simply by queuing nothing.
            if (queue.empty()) response.status = 500;
            if (queue.empty()) return;
            response.set_content(queue.front(), "application/octet-stream");
            queue.pop_front();
        };
        mServer.Get(".*", answer).Post(".*", answer);
        // One worker: the library's own workers race with one another under the thread sanitizer.
        mServer.new_task_queue = [] { return new httplib::ThreadPool(1); };
        // Binding is separate from listening, so the port is known before the thread starts.
        port = mServer.bind_to_any_port("127.0.0.1");
        // listen_after_bind returns only once the server is stopped, hence the thread.
        mThread = std::thread([this] { mServer.listen_after_bind(); });
        while (!mServer.is_running()) std::this_thread::yield();
        // Sets login-host, login-port, ad-host and ad-port.
        for (const char* service : {"login", "ad"}) {
            Settings::Set(service + std::string("-host"), "127.0.0.1");
            Settings::Set(service + std::string("-port"), std::to_string(port));
        }
        // Must be the same key that Signed appends.
        Settings::Set("signing-key", "0123456789");
        // Set for each case, since one of them turns it off.
        DesktopHost::Get().internetReachable = true;
        EnsureProfile();
        profile.SetServerAddress("127.0.0.1");
        profile.SetFriendServerPort(port);
        profile.SetVoidServerPort(port);
        // The user of the expected targets; a login reply may replace it during a case.
        profile.SetOnlineUserId(52);
    }
    // The silence must end first: a handler still waiting in it would never return, and the join
    // would wait for it forever. The join comes before the members go, since the thread uses them.
    ~Services() override {
        mSilent = false;
        mServer.stop();
        mThread.join();
    }

    // Queues one reply for one request of the operation. Replies are used up in the order given;
    // after the last one the operation fails again.
    void Answer(const std::string& operation, std::string reply) {
        std::scoped_lock guard(mLock);
        mReplies[operation].push_back(std::move(reply));
    }
    // Returns a copy, as the server's thread may add to the list while the caller reads.
    std::vector<std::string> Asked() {
        std::scoped_lock guard(mLock);
        return mTargets;
    }
    // Each try advances the game by 0.1 s and sleeps 2 ms of real time, which the network threads
    // need to get on. It gives up after 5000 tries, so at least 10 s of real time.
    static bool StepUntil(const std::function<bool()>& holds) {
        for (int tries = 0; tries < 5000 && !holds(); ++tries) {
            Engine::StepFor(0.1f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asked once more, so that what the last step brought about still counts.
        return holds();
    }
    // Until nothing holds the request any more.
    static void Exchange(std::shared_ptr<WWWRequest> request) {
        // The parameter is itself one holder, so a count of 1 means that the sending side has let
        // go. The caller must not keep a copy of its own, or the count never falls to 1.
        SendToService(request);
        EXPECT_TRUE(StepUntil([&] { return request.use_count() == 1; }));
    }
    // Takes the current message: returns its text, or nothing if there is none, and closes it so
    // that the next check cannot see it again.
    static std::string Shown() {
        const Ref<UIMsg> message = UIMsgBox::GetInstance()->CurrentMessage();
        const std::string text = message ? message->Text() : "";
        UIMsgBox::GetInstance()->CloseMessage();
        return text;
    }
    // A complete login reply for user 4711. Its address and ports lead back to this server, so
    // that the requests after the login arrive here too.
    std::string GuestLogin() const {
        return Reply(0, [this](BytesBuffer& reply) {
            reply.AddByte(1);
            reply.AddInt(4711);
            reply.AddStringShortLength("127.0.0.1");
            // A port goes as two bytes. One above 32767 sets the top bit, so the reader has to
            // take it as unsigned.
            for (int i = 0; i < 3; ++i) reply.AddShort(port);
            reply.AddStringShortLength("today");
            for (const int grant : {5, 0, 0, 0, 0}) reply.AddInt(grant);
            reply.AddByte(2);
            reply.AddBool(false);
        });
    }

    // The application's one profile, shared by the cases, which is why the constructor sets what
    // they depend on.
    UserState& profile = GameApp::GetInstance().GetUserState();
    int port = 0;
    // Atomic because the handler polls it without the lock while the test's thread changes it.
    std::atomic<bool> mSilent = false;

private:
    httplib::Server mServer;
    std::thread mThread;
    std::mutex mLock;
    // The replies still to be given, by operation name.
    std::map<std::string, std::deque<std::string>> mReplies;
    std::vector<std::string> mTargets;
};

TEST_F(Services, EachRequestIsAddressedAndSigned) {
    const std::string udid = "udid=MTIzNDU1NjE=", client = "&ver=MTI0&platform=Mg==", device = Signed("12345561");
    const std::string machine = "&device=RGVza3RvcA==&os=TGludXg=";
    // Each request with the target it must produce. Text arguments go out in Base64 (e becomes
    // ZQ==), and the signature covers the plain values in order: user 52, void 7, 40 kills, mode
    // 0, stages 2 and 3 and a win give 527400231. The wish list of the chest is sent but not
    // signed. The exception report needs an explicit length, 18 letters and 7 bytes, since its
    // zeros would end the string early.
    const std::pair<std::shared_ptr<WWWRequest>, std::string> cases[] = {
        {std::make_shared<ZyAccountLoginRequest>(false),
         "ZyAccountLogin?email=&pwd=&" + udid + "&mac=&ver=MTI0" + machine + "&platform=Mg==" + device},
        {std::make_shared<ZyAccountRegistRequest>("e", "n", ">>>"),
         "ZyAccountRegister?email=ZQ==&nickname=bg==&pwd=Pj4+&" + udid + "&mac=" + client + machine + device},
        {std::make_shared<ZyAccountBindRequest>("e", "p"),
         "ZyAccountBind?email=ZQ==&pwd=cA==&" + udid + "&mac=" + client + device},
        {std::make_shared<ZyAccountEmailCheckRequest>("e"), "ZyAccountEmailCheck?email=ZQ==" + client},
        {std::make_shared<ZyAccountNameCheckRequest>("n"), "ZyAccountNameCheck?nickname=bg==" + client},
        {std::make_shared<ZyAccountPasswordCheckRequest>("p"), "ZyAccountPasswordCheck?pwd=cA==" + client},
        {std::make_shared<ZyAccountRenameRequest>("n"), "ZyAccountRename?userId=52&nickname=bg==" + Signed("52")},
        {std::make_shared<ZyAccountUdidCheckRequest>(false), "ZyAccountUdidCheck?" + udid + client + device},
        {std::make_shared<ZyBackgroundLoginRequest>(),
         "ZyBackgroundLogin?" + udid + "&idfa=" + client + machine + "&token=" + device},
        {std::make_shared<ZyModifyPasswordRequest>(),
         "ZyModifyPasswordRequest?userId=52" + client + "&language=0" + Signed("52")},
        {std::make_shared<ZyGetServerTimeRequest>(), "ZyGetServerTime?" + udid + client + device},
        {std::make_shared<ZyFirstIapSuccessRequest>(), "ZyFirstIapSuccess?" + udid + client + device},
        {std::make_shared<ZyHandlerExceptionRequest>(1, "x"), std::string("ZyHandlerException\0\0\0\1\0\1x", 25)},
        {std::make_shared<ZyFriendGetRequest>("t"), "ZyFriendGet?userId=52&userName=&loginTime=dA==" + Signed("52t")},
        {std::make_shared<ZyFriendAddRequest>(7), "ZyFriendAdd?userId=52&friendId=7" + Signed("527")},
        {std::make_shared<ZyFriendAcceptRequest>(7), "ZyFriendAccept?userId=52&friendId=7" + Signed("527")},
        {std::make_shared<ZyFriendIgnoreRequest>(7), "ZyFriendIgnore?userId=52&friendId=7" + Signed("527")},
        {std::make_shared<ZyFriendRemoveRequest>(7), "ZyFriendRemove?userId=52&friendId=7" + Signed("527")},
        {std::make_shared<ZyFriendRenameRequest>(), "ZyFriendRename?userId=52&userName=" + Signed("52")},
        {std::make_shared<ZyVoidGetDataWWWRequest>(), "ZyVoidGetData?userId=52" + Signed("52")},
        {std::make_shared<ZyVoidGetFirstBossStaticMaterialsWWWRequest>(),
         "ZyVoidGetFirstBossStaticMaterials?userId=52" + Signed("52")},
        {std::make_shared<ZyVoidCreateWWWRequest>(EZyVoidType::SCOUT), "ZyVoidCreate?userId=52&type=3" + Signed("523")},
        {std::make_shared<ZyVoidUpgradeConfirmWWWRequest>(7),
         "ZyVoidUpgradeConfirm?userId=52&voidId=7" + Signed("527")},
        {std::make_shared<ZyVoidResolveWWWRequest>(7), "ZyVoidResolve?userId=52&voidId=7" + Signed("527")},
        {std::make_shared<ZyVoidAddSlotWWWRequest>(6), "ZyVoidAddSlot?userId=52&slotCount=6" + Signed("526")},
        {std::make_shared<ZyVoidCheckServerWWWRequest>(), "ZyVoidCheckServer?userId=52" + Signed("52")},
        {std::make_shared<ZyVoidIapChestWWWRequest>(2, std::vector{3, 105}),
         "ZyVoidIapChest?userId=52&chestLevel=2&materialWishList=[3,105]" + Signed("522")},
        {std::make_shared<ZyVoidGetRandomDropWWWRequest>(7, EDifficultMode::HEROIC, 2, 3),
         "ZyVoidGetRandomDrop?userId=52&voidId=7&difficultMode=1&stageId=2&subStageId=3" + Signed("527123")},
        {std::make_shared<ZyVoidGetRewardWWWRequest>(7, 40, EDifficultMode::NORMAL, 2, 3, true),
         "ZyVoidGetReward?userId=52&voidId=7&totalKill=40&difficultMode=0&stageId=2&subStageId=3&isWin=1" +
             Signed("527400231")},
        {std::make_shared<ZyVoidAddMaterialWWRequest>(), "ZyVoidAddMaterial?userId=52"},
        {std::make_shared<ZyFriendSearchRequest>("Ж"), "ZyFriendSearch?userId=52&friendName=0JY=" + Signed("52")},
    };
    // Declared before the listener, so that it outlives the callback writing to it.
    std::string log;
    const LogListener listener([&](LogLevel, std::string_view line) { log += line; });
    for (const auto& [request, target] : cases) {
        // Nothing is queued here, so the requests fail, and a failed companion fetch logs in and
        // asks again. The target is therefore looked up at the count taken before sending, not at
        // the end of the list.
        const size_t before = Asked().size();
        SendToService(request);
        // The table holds the one remaining reference, so a count of 1 means this request is
        // finished before the next one starts.
        ASSERT_TRUE(StepUntil([&] { return request.use_count() == 1; }));
        EXPECT_EQ(Asked().at(before), "/Zy2/" + target);
        UIMsgBox::GetInstance()->CloseMessage();
    }
    // Even failed account requests must not write their password parameter to the log.
    EXPECT_FALSE(HasText(log, "pwd=")) << log;
}

TEST_F(Services, AGuestLoginFillsTheProfileAndFetchesTheFriends) {
    Answer("ZyAccountLogin", GuestLogin());
    Answer("ZyFriendGet", Reply(0, [](BytesBuffer& reply) {
               reply.AddBytes({0, 1, 0, 0, 0, 9, 0, 2, 'B', 'o', 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
           }));
    // Read as a signed short, a port of 40000 would become -25536. A smaller port reads the same
    // either way and would prove nothing.
    ASSERT_GT(port, 32767) << "the ports must be of those that read negative when signed";
    Exchange(std::make_shared<ZyAccountLoginRequest>(false));
    // The nickname is made from the user id in the reply.
    EXPECT_EQ(profile.GetOnlineNickname(), "Guest4711");
    EXPECT_EQ(profile.GetVoidServerPort(), port);
    // The friends are fetched by a request that the login sets off, so they may arrive after the
    // login itself has been let go.
    ASSERT_TRUE(StepUntil([&] { return !profile.GetRequestList().empty(); }));
    EXPECT_EQ(profile.GetRequestList()[0]->GetName(), "Bo");
}

TEST_F(Services, RefusalsShortRepliesAndSilenceEachTakeTheirPath) {
    const std::string noAnswer = Localize("LOC_MESSEGE_7");
    profile.SetMithril(40);
    // Renames with the given reply and returns the message this led to, empty if none.
    const auto rename = [&](const std::string& reply) {
        Answer("ZyAccountRename", reply);
        Exchange(std::make_shared<ZyAccountRenameRequest>("Al"));
        return Shown();
    };
    EXPECT_EQ(rename(Reply(142)), Localize("LOC_ERROR_CODE_142"));
    // Success without the new name: the reply ends too early and counts as no answer, just like
    // the empty body below.
    EXPECT_EQ(rename(Reply(0)), noAnswer);
    EXPECT_EQ(rename(""), noAnswer);
    // None of the three failures took any mithril; the rename that succeeds below brings the 40 to
    // 0.
    EXPECT_EQ(profile.GetMithril(), 40);
    EXPECT_EQ(rename(Reply(0, [](BytesBuffer& reply) { reply.AddStringShortLength("Al"); })), "");
    EXPECT_EQ(profile.GetOnlineNickname(), "Al");
    EXPECT_EQ(profile.GetMithril(), 0);

    mSilent = true;
    DateTime::SetNow(DateTime::From(2030, 1, 1));
    // Not sent through Exchange, which would wait for a request that gets no answer.
    SendToService(std::make_shared<ZyFriendRemoveRequest>(7));
    // Twenty seconds of engine time pass while the clock stands still, and no message comes: the
    // time limit goes by DateTime, not by engine steps.
    Engine::StepFor(20);
    EXPECT_EQ(Shown(), "");
    // Sixteen seconds on the clock are past the limit, and a short step is enough for it to be
    // noticed.
    DateTime::SetNow(DateTime::From(2030, 1, 1, 0, 0, 16));
    Engine::StepFor(0.6f);
    EXPECT_EQ(Shown(), noAnswer);

    DesktopHost::Get().internetReachable = false;
    // The server is still silent, so the request can end here only without a reply. Being offline
    // shows no message.
    Exchange(std::make_shared<ZyFriendRemoveRequest>(7));
    EXPECT_EQ(Shown(), "");
}

TEST_F(Services, ACompanionRequestLogsInAgainOnceAndIsRepeatedUnchanged) {
    // Records the result codes that are left to the request itself.
    struct Upgrade : ZyVoidWWWRequest {
        Upgrade() : ZyVoidWWWRequest("ZyVoidUpgrade", {{"voidId", 7}}) {}
        void ProcessLogic() override {
            // NeedVerify is true when the code leads to a new login, after which the request is
            // sent again. Only a code it declines is recorded.
            if (!NeedVerify(mReceiveErrorCode)) handled.push_back(mReceiveErrorCode);
        }
        std::vector<int> handled;
    };
    Answer("ZyVoidUpgrade", Reply(3));
    Answer("ZyAccountLogin", GuestLogin());
    Answer("ZyVoidAccountPass", Reply(0));
    // The same refusal once more: the repeat must hand it to the request instead of logging in a
    // second time.
    Answer("ZyVoidUpgrade", Reply(3));
    const auto request = std::make_shared<Upgrade>();
    SendToService(request);
    // Waits for the recorded code rather than the reference count, since the request is still read
    // afterwards.
    ASSERT_TRUE(StepUntil([&] { return !request->handled.empty(); }));
    const std::string upgrade = "/Zy2/ZyVoidUpgrade?userId=52&voidId=7" + Signed("527");
    // The login of the re-login sends no MAC address.
    const std::string login =
        "/Zy2/ZyAccountLogin?email=&pwd=&udid=MTIzNDU1NjE=&ver=MTI0&device=RGVza3RvcA==&os=TGludXg="
        "&platform=Mg==" +
        Signed("12345561");
    // The repeat keeps user 52 and its signature although the login returned 4711, which the
    // account pass in between already uses. The exact list also rules out a second login.
    EXPECT_THAT(Asked(), ElementsAre(upgrade, login, "/Zy2/ZyVoidAccountPass?userId=4711" + Signed("4711"), upgrade));
    EXPECT_THAT(request->handled, ElementsAre(3));
}

TEST_F(Services, AFailedCompanionFetchLogsInAgainOnceButAMissingDropPlanDoesNot) {
    // ZyVoidGetData gets no reply, so both the first fetch and its repeat fail with 500.
    Answer("ZyAccountLogin", GuestLogin());
    Answer("ZyVoidAccountPass", Reply(0));
    Exchange(std::make_shared<ZyVoidGetDataWWWRequest>());
    const std::string fetch = "/Zy2/ZyVoidGetData?userId=52" + Signed("52");
    EXPECT_THAT(Asked(),
                ElementsAre(fetch, StartsWith("/Zy2/ZyAccountLogin?"), StartsWith("/Zy2/ZyVoidAccountPass?"), fetch));
    // The message comes once the repeat has failed as well.
    EXPECT_EQ(Shown(), Localize("LOC_MESSEGE_7"));

    Exchange(std::make_shared<ZyVoidGetRandomDropWWWRequest>(7, EDifficultMode::NORMAL, 1, 1));
    // Four requests from the fetch above and this one: its failure led to no login, and it shows
    // no message either.
    EXPECT_EQ(Asked().size(), 5u);
    EXPECT_EQ(Shown(), "");
}

TEST_F(Services, RewardsAreCappedAndCreditedOnTheMainThread) {
    profile.SetMithril(0);
    GameApp::GetInstance().ADSUUID = "u";
    Settings::Set("flurry-reward-key", ":K");
    // One reply for each of three requests. The cap holds for each amount, not for the sum of a
    // reply: 2000 counts as 1500, then 20 and 30 are added, which makes the 1550 below. The reply
    // ok brings nothing.
    for (const char* reply : {"a&b&2000#a&b&20#", "ok", "a&b&30"}) Answer("GetAward", reply);
    HttpRequestThread::Start();
    while (Asked().size() < 3) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // All three requests have arrived, but the engine has not been stepped since, so nothing may
    // be credited yet.
    EXPECT_EQ(profile.GetMithril(), 0);
    ASSERT_TRUE(StepUntil([&] { return profile.rewardAdsName == "YouMi"; }));
    EXPECT_EQ(profile.GetMithril(), 1550);
    // The hash covers the app code, the ad code and the device id joined by colons, with the key
    // appended as it stands; the key brings its own colon.
    EXPECT_EQ(Asked()[0],
              "/AdvertServer/GetAward?appcode=ag006&adcode=ad001&udid=u&fhash=" + ToUpper(Md5Hex("ag006:ad001:u:K")));
    // The title would show the reward and clear it.
    profile.showRewardMsg = false;
    profile.rewardAdsName.clear();
}

TEST_F(Services, StartUpReadsTheAdSwitchesAndReportsAnUnknownInstall) {
    // Here the port is part of the host setting, unlike the pairs of settings in the fixture.
    Settings::Set("tracker-host", "127.0.0.1:" + std::to_string(port));
    Answer("GetAppStatus", ToText(Bytes{0, 0, 1}));
    Answer("GetAdvertControl", ToText(Bytes{0, 0, 2, 0, 1, '?', 9, 9, 0, 5, 'a', 'd', '0', '0', '2', 1, 4}));
    Answer("has_user_action", "true");
    Object::Create("start")->AddComponent<ProgramsRunAtStartScript>();
    // The three requests answered above and the report that follows them, which fails without harm
    // to the case.
    ASSERT_TRUE(StepUntil([&] { return Asked().size() == 4; }));
    const GameApp& app = GameApp::GetInstance();
    EXPECT_EQ(std::tuple(app.SponsorPayStatus, app.SponsorPaySize, app.FlurrySize), std::tuple(1, 4, 8));
    EXPECT_THAT(Asked().back(), StartsWith("/on_user_action?"));
}

// Replies that succeed, so that everything behind the result code is read; the rest is random.
TEST(Replies, RandomBytesNeverCrashAReader) {
    // No fixture and no server here: the replies go straight to ReadData.
    EnsureProfile();
    // Each round makes a new request, so nothing read from one reply carries over to the next.
    const std::function<std::shared_ptr<WWWRequest>()> makers[] = {
        [] { return std::make_shared<ZyAccountLoginRequest>(false); },
        [] { return std::make_shared<ZyAccountRegistRequest>("e", "n", "p"); },
        [] { return std::make_shared<ZyAccountRenameRequest>("n"); },
        [] { return std::make_shared<ZyAccountUdidCheckRequest>(false); },
        [] { return std::make_shared<ZyBackgroundLoginRequest>(); },
        [] { return std::make_shared<ZyGetServerTimeRequest>(); },
        [] { return std::make_shared<ZyFriendGetRequest>("t"); },
        [] { return std::make_shared<ZyFriendAcceptRequest>(7); },
        [] { return std::make_shared<ZyVoidGetDataWWWRequest>(); },
        [] { return std::make_shared<ZyVoidGetFirstBossStaticMaterialsWWWRequest>(); },
        [] { return std::make_shared<ZyVoidCreateWWWRequest>(EZyVoidType::SCOUT); },
        [] { return std::make_shared<ZyVoidUpgradeWWWRequest>(1); },
        [] { return std::make_shared<ZyVoidUpgradeConfirmWWWRequest>(1); },
        [] { return std::make_shared<ZyVoidResolveWWWRequest>(1); },
        [] { return std::make_shared<ZyVoidAddSlotWWWRequest>(1); },
        [] { return std::make_shared<ZyVoidCheckServerWWWRequest>(); },
        [] { return std::make_shared<ZyVoidIapChestWWWRequest>(1, std::vector<int>{}); },
        [] { return std::make_shared<ZyVoidGetRandomDropWWWRequest>(1, EDifficultMode::NORMAL, 1, 1); },
        [] { return std::make_shared<ZyVoidGetRewardWWWRequest>(1, 1, EDifficultMode::NORMAL, 1, 1, true); },
    };
    // A fixed seed, so that a failure comes back on the next run.
    RandomGenerator random(5);
    int read = 0;
    for (const auto& make : makers) {
        for (int round = 0; round < 300; ++round) {
            // The first four bytes stay zero and are the result code; the shortest reply holds
            // nothing else.
            Bytes bytes(4 + random.Range(0, 300));
            // Odd rounds use the whole range of a byte. Even rounds keep to small values, so that
            // lengths and counts stay small and a reader gets further before the bytes run out.
            for (size_t i = 4; i < bytes.size(); ++i)
                bytes[i] = static_cast<uint8_t>(random.Range(0, round % 2 ? 256 : 3));
            BytesBuffer reply(bytes);
            try {
                // A reader may refuse a reply by throwing a standard exception; anything worse
                // fails the test.
                make()->ReadData(reply);
                ++read;
            } catch (const std::exception&) {
                continue;
            }
        }
    }
    // If every reply were refused, the loop would have shown little.
    EXPECT_GT(read, 0);
}

// The reward client reads a body that comes late or in pieces, by its length or up to the end of the stream.
TEST(RawHttp, ALateOrSplitBodyIsReadWhole) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size) + listen(listener, 2), 0);
    // The address was given no port, so the system chose one. It is read back for the URL, in
    // network byte order.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/AdvertServer/GetAward";
    // Serves exactly two connections, one for each Get below, and then ends, which lets the join
    // return.
    std::thread server([listener] {
        const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); };
        // The first body is 4 and 9 bytes long, as its Content-Length of 13 says. The second gives
        // no length, so only the closed connection marks its end.
        const std::pair<const char*, std::vector<std::string>> answers[] = {
            {"HTTP/1.1 200 OK\r\nContent-Length: 13\r\n\r\n", {"a&b&", "20#a&b&30"}},
            {"HTTP/1.1 200 OK\r\n\r\n", {"a&b&", "40"}},
        };
        for (const auto& [head, pieces] : answers) {
            const int client = accept(listener, nullptr, nullptr);
            char request[512];
            // The request is read before the answer: closing a socket with unread bytes resets the
            // connection, which could cost the client part of the body.
            recv(client, request, sizeof request, 0);
            // If the client has gone, send reports an error instead of raising SIGPIPE, which
            // would end the whole run.
            send(client, head, strlen(head), MSG_NOSIGNAL);
            for (const std::string& piece : pieces) {
                // The pause before the first piece makes the body late; the one before the second
                // splits it.
                pause();
                send(client, piece.data(), piece.size(), MSG_NOSIGNAL);
            }
            close(client);
        }
    });
    HttpRequest client;
    EXPECT_EQ(client.Get(url), "a&b&20#a&b&30");
    EXPECT_EQ(client.Get(url), "a&b&40");
    server.join();
    close(listener);
}

TEST(Social, APhotoIsKeptOnlyWhenDecodedAndANameCannotLeaveTheFolder) {
    SocialManager& social = SocialManager::GetInstance();
    const Ref<SocialPlayer> player = social.GetSocialPlayer(FriendType::Twitter, 0, "al");
    // For this type the name alone tells players apart: another number finds the same player,
    // while another type does not.
    EXPECT_EQ(social.GetSocialPlayer(FriendType::Twitter, 5, "al"), player);
    EXPECT_FALSE(social.GetSocialPlayer(FriendType::Corvane, 5, "al"));
    ASSERT_TRUE(WriteFile(player->twitterProfilePhotoPath(), "no picture"));
    // Asked twice, so that a failed decoding is not taken for a photo the second time.
    EXPECT_FALSE(player->GetPhoto());
    EXPECT_FALSE(player->GetPhoto());
    player->UpdateTTHead(Image(4, 4));
    EXPECT_TRUE(player->GetPhoto());
    // A name that would lead out of the picture folder gets no path at all.
    EXPECT_EQ(social.GetSocialPlayer(FriendType::Twitter, 0, "../x")->twitterProfilePhotoPath(), "");
    Settings::Set("twitter-picture-host", "pictures.test");
    // The name's own separators are escaped, so it stays one part of the path and cannot begin a
    // query.
    EXPECT_EQ(SocialManager::PhotoAddress(*social.GetSocialPlayer(FriendType::Twitter, 0, "a/b?c=d")),
              "https://pictures.test/api/users/profile_image/a%2Fb%3Fc%3Dd");
    player->twitterTexture.reset();  // the players stay for the run; the photo read here does not
}

}  // namespace
}  // namespace zy
