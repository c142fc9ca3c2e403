/*
 * Asks three offer-wall networks for granted rewards and adds them to the player's mithril. Start
 * makes an object whose RewardWorker builds the signed queries on the main thread and hands them
 * to a background thread. That thread parses the replies into mFetched, guarded by mLock; Update
 * and OnDestroy empty it on the main thread, so the worker thread never touches the profile.
 */
#include "game/services/http_request_thread.h"

#include <atomic>
#include <thread>

#include "base/digest.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/core/object.h"
#include "engine/host/http_fetch.h"
#include "game/frame/game_app.h"
#include "game/profile/game_analysis_manager.h"
#include "game/profile/user_state.h"
#include "game/services/http_request.h"
#include "game/services/service_settings.h"

namespace zy {
namespace {

constexpr int LARGEST_REWARD = 1500;
constexpr size_t AMOUNT_FIELD = 2;

struct Network {
    const char* name;
    const char* appcode;
    const char* adcode;
    const Setting& rewardKey;

    std::string RewardQuery(const std::string& udid) const {
        // No separator stands before the key, as the key brings its own colon: udid U and key ":K"
        // give "ag006:ad001:U:K" for Flurry. The digest covers the raw udid, while the address
        // carries it escaped.
        const std::string digest =
            HttpRequestThread::CryptMD5String(fmt::format("{}:{}:{}{}", appcode, adcode, udid, rewardKey.Text()));
        return ServiceSettings::AdServerUrl(fmt::format("/AdvertServer/GetAward?appcode={}&adcode={}&udid={}&fhash={}",
                                                        appcode, adcode, HttpFetch::Escape(udid), digest));
    }
};

const Network NETWORKS[] = {{"Flurry", "ag006", "ad001", ServiceSettings::FLURRY_KEY},
                            {"SponsorPay", "ag006", "ad002", ServiceSettings::SPONSORPAY_KEY},
                            {"YouMi", "ig006", "ad020", ServiceSettings::YOUMI_KEY}};

struct Reward {
    int amount;
    const char* network;
};

void Credit(const Reward& reward) {
    UserState& profile = GameApp::GetInstance().GetUserState();
    profile.AddMithril(reward.amount);
    profile.AnalysisManager->AddADMithrilAnalysis(reward.amount);
    GameApp::GetInstance().Save();
    profile.rewardNumber = reward.amount;
    profile.rewardAdsName = reward.network;
    profile.showRewardMsg = true;
}

// Its thread only fetches and parses; the rewards are credited on the main thread, at the latest when the game quits.
class RewardWorker : public Component {
public:
    void OnCreate() override {
        std::vector<std::string> queries;
        for (const Network& network : NETWORKS) queries.push_back(network.RewardQuery(GameApp::GetInstance().ADSUUID));
        mThread = std::thread([this, queries] { DoWork(queries); });
    }

    void Update() override {
        // The flag is read before the list is emptied: once it is true, the thread adds nothing
        // more, and this same call credits what is left.
        if (mFinished) Destroy(Owner());
        CreditFetched();
    }

    void OnDestroy() override {
        // Cancel makes a download under way fail, so join need not wait for the network. The list
        // is emptied after join, when nothing can be added any more.
        mClient.Cancel();
        mThread.join();
        CreditFetched();
    }

private:
    void DoWork(const std::vector<std::string>& queries) {
        for (size_t i = 0; i < queries.size(); ++i) {
            // Caught inside the loop, so one network's failure leaves the others their turn.
            // OnCreate fills the queries in table order, hence the shared index.
            try {
                Parse(mClient.Get(queries[i]), NETWORKS[i].name);
            } catch (const std::exception& error) {
                Log("HttpRequest Exception:{}", error.what());
            }
        }
        mFinished = true;
    }

    // The amount is the third field: "a&b&250#a&b&2000" yields 250 and, capped, 1500. A record
    // without a number there throws, but those before it stay fetched.
    void Parse(const std::string& reply, const char* network) {
        if (reply.starts_with("error&") || reply == "ok") return;
        for (const std::string& record : Split(reply, '#')) {
            const std::vector<std::string> fields = Split(record, '&');
            const std::optional<int> amount =
                fields.size() > AMOUNT_FIELD ? ParseInt(fields[AMOUNT_FIELD]) : std::nullopt;
            if (!amount) throw std::runtime_error("a reward record has no amount");
            std::scoped_lock guard(mLock);
            mFetched.push_back({std::min(*amount, LARGEST_REWARD), network});
        }
    }

    void CreditFetched() {
        // Swapping in an empty list under the lock keeps a reward from being credited twice. The
        // lock is released before Credit, so the worker does not wait while the game is saved.
        std::unique_lock guard(mLock);
        const std::vector<Reward> rewards = std::exchange(mFetched, {});
        guard.unlock();
        for (const Reward& reward : rewards) Credit(reward);
    }

    HttpRequest mClient;
    std::mutex mLock;
    std::vector<Reward> mFetched;
    std::atomic<bool> mFinished = false;
    std::thread mThread;
};

}  // namespace

void HttpRequestThread::Start() {
    if (ServiceSettings::AD_SERVER_HOST.Text().empty()) return;
    const Ref<Object> worker = Object::Create("HttpRequestThread");
    worker->MakePersistent();
    worker->AddComponent<RewardWorker>();
}

std::string HttpRequestThread::CryptMD5String(const std::string& text) { return ToUpper(Md5Hex(ToAscii(text))); }

}  // namespace zy
