// One HTTP exchange, run in the background from the moment it is made. Destroying it cancels it.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "base/byte_stream.h"

namespace zy {

class HttpFetch {
public:
    // A GET, or with a body a POST. The address is sent as it stands; one without a host fails at once.
    explicit HttpFetch(std::string address, std::optional<Bytes> body = std::nullopt);
    ~HttpFetch();

    bool IsDone() const { return mDone; }
    // Once it is done. Any status but 2xx is an error, and leaves the reply empty. The text never holds the address.
    const std::string& Error() const { return mError; }
    const Bytes& Reply() const { return mReply; }

    // Escapes a text for use as one part of an address.
    static std::string Escape(std::string_view text);

private:
    void Run(const std::string& address, const std::optional<Bytes>& body);

    std::atomic<bool> mDone = false;
    std::atomic<bool> mCancelled = false;
    std::string mError;
    Bytes mReply;
    std::thread mThread;
};

}  // namespace zy
