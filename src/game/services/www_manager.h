// Sends the requests of the HTTP services, and processes their replies on the main thread.
#pragma once

#include <memory>

#include "base/ref.h"
#include "game/net/syn_queue.h"
#include "game/services/www_request.h"

namespace zy {

class WWWBehaviorScript;

class WWWManager {
public:
    using ReplyQueue = SynQueue<std::shared_ptr<WWWRequest>>;

    WWWManager();

    // Does nothing without internet.
    void SendRequest(std::shared_ptr<WWWRequest> request);
    void ProcessReceivedPackets();
    ReplyQueue& getReceivedPacketCache() { return mReceivedPacketCache; }

private:
    void TakeDriver();

    Ref<WWWBehaviorScript> mBehavior;
    ReplyQueue mReceivedPacketCache;
};

}  // namespace zy
