/*
 * Carries HTTP requests out on coroutines and brings their replies back to the game. SendRequest
 * hands a request to a persistent driver component, whose coroutine polls the fetch until it is
 * done or too late and then concludes it. A reply that could be read goes into a queue, which the
 * driver's Update empties by calling ProcessLogic; timeouts and errors are answered straight from
 * the coroutine.
 */
#include "game/services/www_manager.h"

#include "base/date_time.h"
#include "base/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/host/http_fetch.h"
#include "game/frame/debug_ui.h"
#include "game/frame/game_app.h"

namespace zy {
namespace {

constexpr float POLL_SECONDS = 0.5f;
constexpr const char* DRIVER_NAME = "WWWManager";

// A query can hold a password, so only the request's class is ever logged.
void Conclude(const std::shared_ptr<WWWRequest>& request, const HttpFetch& fetch, bool timedOut) {
    const std::string name = TypeName(typeid(*request));
    try {
        if (timedOut) {
            Log("WWW time out: {}", name);
            request->OnTimeOut();
        } else if (fetch.Reply().empty()) {
            Log("{}: {}", name, fetch.Error().empty() ? "the reply is empty" : fetch.Error());
            request->OnResponseError();
        } else {
            BytesBuffer reply(fetch.Reply());
            // A short reply can throw here. The request then gets OnResponseError and is not
            // queued, because the offer comes after the reading.
            request->ReadData(reply);
            GameApp::GetInstance().GetWWWManager().getReceivedPacketCache().offer(request);
        }
    } catch (const std::exception& error) {
        Log("{}\n{}", name, error.what());
        request->OnResponseError();
    }
}

// The request is taken by value so that the coroutine's frame shares its ownership across the
// waits.
Task Exchange(std::shared_ptr<WWWRequest> request, std::optional<Bytes> body) {
    const std::string url = request->GetUrl();
    const HttpFetch fetch(url, std::move(body));
    DebugUI::SetProtocol(url.substr(0, url.find('?')));
    const DateTime start = DateTime::UtcNow();
    bool timedOut = false;
    while (!fetch.IsDone()) {
        // Checked once per poll and only while the fetch is unfinished, so a reply found at the
        // next poll still counts. At exactly 15 seconds the wait goes on; a poll at 15.5 gives up.
        timedOut = (DateTime::UtcNow() - start).TotalSeconds() > WWWRequest::MAX_WAITING_TIME;
        if (timedOut) break;
        co_await Wait(POLL_SECONDS);
    }
    Conclude(request, fetch, timedOut);
}

}  // namespace

// Carries the exchanges from scene to scene.
class WWWBehaviorScript : public Component {
public:
    void Update() override { GameApp::GetInstance().GetWWWManager().ProcessReceivedPackets(); }

    void SendRequest(std::shared_ptr<WWWRequest> request) {
        std::optional<Bytes> bytes;
        try {
            if (const std::optional<BytesBuffer> body = request->GetBody()) bytes = body->GetValidBytes();
        } catch (const std::out_of_range&) {
            return Log("{}: the body is too long to send", TypeName(typeid(*request)));
        }
        StartCoroutine(Exchange(std::move(request), std::move(bytes)));
    }
};

WWWManager::WWWManager() { TakeDriver(); }

// The driver lasts as long as the engine: an engine that is shut down and started again needs a new one.
void WWWManager::TakeDriver() {
    Ref<Object> driver = Scene::Find(DRIVER_NAME);
    // A driver that still lives is taken again, so there is only one object of this name to empty
    // the queue.
    if (!driver) {
        driver = Object::Create(DRIVER_NAME);
        driver->MakePersistent();
        driver->AddComponent<WWWBehaviorScript>();
    }
    mBehavior = driver->GetComponent<WWWBehaviorScript>();
}

void WWWManager::SendRequest(std::shared_ptr<WWWRequest> request) {
    if (!GameApp::GetInstance().IsConnectedToInternet()) return;
    if (!mBehavior) TakeDriver();
    if (mBehavior) mBehavior->SendRequest(std::move(request));
}

// Runs until poll yields a null pointer, so one frame handles all the replies that are waiting.
void WWWManager::ProcessReceivedPackets() {
    while (const std::shared_ptr<WWWRequest> request = mReceivedPacketCache.poll()) request->ProcessLogic();
}

}  // namespace zy
